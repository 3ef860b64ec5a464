#ifndef REMOTEPROXYCLIENT_TCPSOCKETCONNECTION_H
#define REMOTEPROXYCLIENT_TCPSOCKETCONNECTION_H

#include "connection/transport/remoteproxy/proxyconnection.h"
#include "connection/transport/socketdialer.h"
#include "connection/transport/writebacklog.h"

#include <QSslSocket>

namespace remoteproxyclient {

// A proxy connection over TCP: plain for the URL scheme "tcp", TLS for any
// other. A TLS connection counts as connected only once its handshake is done.
class TcpSocketConnection : public ProxyConnection
{
    Q_OBJECT

public:
    explicit TcpSocketConnection(QObject *parent = nullptr);
    ~TcpSocketConnection() override;

    void sendData(const QByteArray &data) override;
    void ignoreSslErrors() override;
    void ignoreSslErrors(const QList<QSslError> &errors) override;

public slots:
    void connectServer(const QUrl &serverUrl) override;
    void disconnectServer() override;

private slots:
    void onConnected();
    void onDisconnected();
    void onEncrypted();
    void onError(QAbstractSocket::SocketError error);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onReadyRead();

private:
    void giveUpUnread();
    // The dialer's link becomes the connection's socket.
    void adopt(QSslSocket *link);

    // Until the dialer hands over the link, an idle socket that never
    // connects.
    QSslSocket *m_tcpSocket = nullptr;
    SocketDialer *m_dialer = nullptr;
    WriteBacklog m_backlog;
    bool m_encrypted = false;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_TCPSOCKETCONNECTION_H
