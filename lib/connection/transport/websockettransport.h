#ifndef WEBSOCKETTRANSPORT_H
#define WEBSOCKETTRANSPORT_H

#include "connection/transport/websocketdialer.h"
#include "connection/transport/writebacklog.h"
#include "connection/transport/serverroutelookup.h"
#include "connection/transport/zintutransportinterface.h"

class QWebSocket;

// Link to a server's WebSocket interface ("ws", or "wss" over TLS). Every
// sendData() is one text frame; every received text frame is one dataReady().
class WebsocketTransport : public ZintuTransportInterface
{
    Q_OBJECT

public:
    explicit WebsocketTransport(QObject *parent = nullptr);

    bool connect(const QUrl &url) override;
    QUrl url() const override;
    void disconnect() override;
    ConnectionState connectionState() const override;
    void sendData(const QByteArray &data) override;
    void ignoreSslErrors(const QList<QSslError> &errors) override;
    bool isEncrypted() const override;
    QSslCertificate serverCertificate() const override;
    void setMaximumMessageSize(qint64 size) override;
    bool awaitingTlsHandshake() const override;
    bool choosingRoute() const override;
    bool awaitingProxy() const override;
    void setWriteLimit(qint64 bytes) override;
    bool probePeer() override;
    QString proxyName() const override;
    QString errorText() const override;
    QString refusedUpgrade() const override;

private slots:
    void onTextMessageReceived(const QString &data);
    void onDisconnected();
    void onError(QAbstractSocket::SocketError error);

private:
    void giveUpUnread();

    void open(const ServerProxyPolicy::Choice &proxy);

    ServerRouteLookup m_route;
    QUrl m_url;
    QString m_proxyName;
    QString m_dialErrorText;
    QString m_refusedUpgrade;
    QWebSocket *m_socket = nullptr;
    // A name that is not found, or none of whose addresses answers, fails
    // here.
    WebSocketDialer m_dialer{m_socket};
    WriteBacklog m_backlog;
};

#endif // WEBSOCKETTRANSPORT_H
