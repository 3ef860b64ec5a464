#ifndef REMOTEPROXYCLIENT_WEBSOCKETCONNECTION_H
#define REMOTEPROXYCLIENT_WEBSOCKETCONNECTION_H

#include "connection/transport/remoteproxy/proxyconnection.h"
#include "connection/transport/websocketdialer.h"
#include "connection/transport/writebacklog.h"

class QWebSocket;

namespace remoteproxyclient {

// A proxy connection over a WebSocket ("ws" or "wss" URL, opened unchanged).
// Every sendData() is one text message; only text messages are received.
class WebSocketConnection : public ProxyConnection
{
    Q_OBJECT

public:
    explicit WebSocketConnection(QObject *parent = nullptr);
    ~WebSocketConnection() override;

    void sendData(const QByteArray &data) override;
    void ignoreSslErrors() override;
    void ignoreSslErrors(const QList<QSslError> &errors) override;

public slots:
    void connectServer(const QUrl &serverUrl) override;
    void disconnectServer() override;

private slots:
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);
    void onStateChanged(QAbstractSocket::SocketState state);
    void onTextMessageReceived(const QString &message);

private:
    void giveUpUnread();

    QWebSocket *m_webSocket = nullptr;
    // The socket is given the proxy's address and the server's only once
    // they are known.
    WebSocketDialer m_dialer{m_webSocket};
    WriteBacklog m_backlog;
    // The HTTP status of the opening request's refusal, once said.
    QString m_refusedUpgrade;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_WEBSOCKETCONNECTION_H
