#ifndef TCPSOCKETTRANSPORT_H
#define TCPSOCKETTRANSPORT_H

#include "connection/transport/writebacklog.h"
#include "connection/transport/serverroutelookup.h"
#include "connection/transport/socketdialer.h"
#include "connection/transport/zintutransportinterface.h"

#include <QSslSocket>

// TCP link to a server's JSON-RPC port: plain for "zintu", TLS for "zintus".
class TcpSocketTransport : public ZintuTransportInterface
{
    Q_OBJECT

public:
    explicit TcpSocketTransport(QObject *parent = nullptr);
    ~TcpSocketTransport() override;

    bool connect(const QUrl &url) override;
    QUrl url() const override;
    void disconnect() override;
    ConnectionState connectionState() const override;
    void sendData(const QByteArray &data) override;
    void ignoreSslErrors(const QList<QSslError> &errors) override;
    bool isEncrypted() const override;
    QSslCertificate serverCertificate() const override;
    bool awaitingTlsHandshake() const override;
    bool choosingRoute() const override;
    bool awaitingProxy() const override;
    void setWriteLimit(qint64 bytes) override;
    bool setReadingPaused(bool paused) override;
    QString proxyName() const override;
    QString errorText() const override;

private slots:
    void onConnected();
    void onEncrypted();
    void socketReadyRead();
    void onSocketStateChanged(QAbstractSocket::SocketState state);

private:
    void open(const ServerProxyPolicy::Choice &proxy);
    // The dialer's link becomes the transport's socket.
    void adopt(QSslSocket *link);
    void failQueued(QAbstractSocket::SocketError error);
    void onError(QAbstractSocket::SocketError error);
    void giveUpUnread();

    ServerRouteLookup m_route;
    // Until the dialer hands over the link, an idle socket that never
    // connects: what the transport says of its link needs no case of its
    // own before there is one.
    QSslSocket *m_socket = nullptr;
    SocketDialer m_dialer;
    WriteBacklog m_backlog;
    QUrl m_url;
    QString m_proxyName;
    bool m_readingPaused = false;
};

#endif // TCPSOCKETTRANSPORT_H
