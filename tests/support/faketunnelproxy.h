#ifndef FAKETUNNELPROXY_H
#define FAKETUNNELPROXY_H

#include "testcertificates.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>

class QTcpServer;
class QWebSocket;
class QWebSocketServer;

// A stand-in for the remote tunnel-proxy server, on 127.0.0.1, plain TCP or
// TLS, or a WebSocket (text messages) with Kind::WebSocket. It speaks the proxy's own conversation as the client sees it: each
// request is one compact JSON line; "RemoteProxy.Hello" and
// "TunnelProxy.RegisterClient" are answered with helloResponse and
// registrationResponse (their "id" filled in). Once it has accepted a
// registration, the link carries raw bytes: relayed to coreServer when one is
// set (as the real proxy relays to the registered server), otherwise kept in
// passedThrough().
class FakeTunnelProxy : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Socket, WebSocket };

    struct Link {
        QPointer<QTcpSocket> socket;
        QPointer<QWebSocket> webSocket;
        QString origin; // of a WebSocket link
        QPointer<QTcpSocket> relay;
        QByteArray buffer;
        QByteArray pendingForRelay;
        QByteArray passedThrough;
        QList<QVariantMap> requests;
        bool tunnelled = false;
    };

    // With a valid identity the proxy speaks TLS.
    explicit FakeTunnelProxy(const TestCertificates::Identity &identity = TestCertificates::Identity(),
                             Kind kind = Kind::Socket, QObject *parent = nullptr);
    ~FakeTunnelProxy() override;

    quint16 port() const;
    QUrl url(const QString &scheme, const QUuid &serverUuid = QUuid()) const;

    QVariantMap helloResponse;
    QVariantMap registrationResponse;
    // False: the registration request stays unanswered.
    bool answerRegistration = true;
    // Written in the same write as the registration response.
    QByteArray sentAfterRegistration;
    // Where accepted tunnels lead; empty: the bytes are only recorded.
    QUrl coreServer;

    int linkCount() const { return int(m_links.size()); }
    const Link &link(int index) const { return *m_links.at(index); }
    QList<QVariantMap> requests(int index = 0) const;
    QByteArray passedThrough(int index = 0) const;
    void send(const QByteArray &data, int index = 0);
    void closeLinks();

signals:
    void requestReceived(const QVariantMap &request);
    void tunnelOpened();

private:
    void handleData(Link *link, const QByteArray &data);
    void write(Link *link, const QByteArray &data);
    void handleRequest(Link *link, const QVariantMap &request);
    void openTunnel(Link *link);

    QTcpServer *m_server = nullptr;
    QWebSocketServer *m_webSocketServer = nullptr;
    QList<Link *> m_links;
};

#endif // FAKETUNNELPROXY_H
