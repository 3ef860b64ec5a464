/*
 * Accepts client links on loopback over TCP, TLS or WebSocket and leads their bytes into one path.
 * handleData cuts lines out of the stream, handleRequest records and answers them, and an accepted
 * registration makes openTunnel switch the link to raw bytes for good. The kinds of link differ in
 * how they are accepted and in write(). The state of a link sits in a heap-allocated Link that
 * lives until the destructor, so handlers can hold its address and a test can still read a link
 * that has closed.
 */
#include "faketunnelproxy.h"

#include <QJsonDocument>
#include <QSslServer>
#include <QUrlQuery>
#include <QUuid>
#include <QWebSocket>
#include <QWebSocketServer>

FakeTunnelProxy::FakeTunnelProxy(const TestCertificates::Identity &identity, Kind kind, QObject *parent)
    : QObject(parent)
{
    helloResponse = {{"status", "success"},
                     {"params", QVariantMap{{"server", "fake-proxy"}, {"name", "Fake proxy"},
                                            {"version", "0.9"}, {"apiVersion", "0.3"}}}};
    // handleRequest reads these two values back from the reply to decide whether to open the
    // tunnel, so a test that changes either one scripts a refusal.
    registrationResponse = {{"status", "success"},
                            {"params", QVariantMap{{"tunnelProxyError", "TunnelProxyErrorNoError"}}}};

    if (kind == Kind::WebSocket) {
        m_webSocketServer = new QWebSocketServer(QStringLiteral("fake proxy"), QWebSocketServer::NonSecureMode, this);
        connect(m_webSocketServer, &QWebSocketServer::newConnection, this, [this]() {
            while (QWebSocket *socket = m_webSocketServer->nextPendingConnection()) {
                auto *link = new Link;
                link->webSocket = socket;
                link->origin = socket->origin();
                m_links.append(link);
                connect(socket, &QWebSocket::textMessageReceived, this,
                        [this, link](const QString &message) { handleData(link, message.toUtf8()); });
            }
        });
        m_webSocketServer->listen(QHostAddress::LocalHost);
        // The identity plays no part here, and m_server stays null; port() tells the two kinds
        // apart by m_webSocketServer.
        return;
    }

    m_server = TestCertificates::createServer(identity, this);

    // This signal comes when a connection is in the queue. newConnection may come earlier, during
    // a TLS handshake, when nextPendingConnection() still has nothing to give.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            auto *link = new Link;
            link->socket = socket;
            m_links.append(link);
            connect(socket, &QTcpSocket::readyRead, this, [this, link]() { handleData(link, link->socket->readAll()); });
        }
    });
    m_server->listen(QHostAddress::LocalHost);
}

FakeTunnelProxy::~FakeTunnelProxy()
{
    // The sockets close after this, as children; their handlers read links.
    for (Link *link : qAsConst(m_links)) {
        if (link->socket)
            link->socket->disconnect(this);
        if (link->webSocket)
            link->webSocket->disconnect(this);
        // The connection from the client's socket to the relay has the relay as receiver, so it
        // survives these calls, but it reads no Link.
        if (link->relay)
            link->relay->disconnect(this);
    }
    qDeleteAll(m_links);
}

quint16 FakeTunnelProxy::port() const
{
    return m_webSocketServer ? m_webSocketServer->serverPort() : m_server->serverPort();
}

QUrl FakeTunnelProxy::url(const QString &scheme, const QUuid &serverUuid) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    if (!serverUuid.isNull())
        url.setQuery(QStringLiteral("uuid=") + serverUuid.toString(QUuid::WithoutBraces));
    return url;
}

QList<QVariantMap> FakeTunnelProxy::requests(int index) const
{
    return index < m_links.size() ? m_links.at(index)->requests : QList<QVariantMap>();
}

QByteArray FakeTunnelProxy::passedThrough(int index) const
{
    return index < m_links.size() ? m_links.at(index)->passedThrough : QByteArray();
}

void FakeTunnelProxy::send(const QByteArray &data, int index)
{
    if (index < m_links.size())
        write(m_links.at(index), data);
}

void FakeTunnelProxy::closeLinks()
{
    for (Link *link : qAsConst(m_links)) {
        if (link->socket)
            link->socket->disconnectFromHost();
        if (link->webSocket)
            link->webSocket->close();
    }
}

void FakeTunnelProxy::write(Link *link, const QByteArray &data)
{
    // Both pointers turn null when their socket is deleted, and the data is then dropped. A
    // WebSocket link sends text, so its bytes have to be valid UTF-8 to arrive unchanged.
    if (link->socket)
        link->socket->write(data);
    else if (link->webSocket)
        link->webSocket->sendTextMessage(QString::fromUtf8(data));
}

void FakeTunnelProxy::handleData(Link *link, const QByteArray &data)
{
    link->buffer += data;
    // The flag is tested again after each line because handleRequest may set it. With
    // "<registration>\nabc" in the buffer, the first round takes the line and opens the tunnel,
    // the loop ends, and "abc" goes on as tunnel data instead of waiting for a newline.
    while (!link->tunnelled) {
        const qsizetype end = link->buffer.indexOf('\n');
        if (end < 0)
            return;
        const QByteArray line = link->buffer.left(end);
        link->buffer.remove(0, end + 1);
        // A line that is not a JSON object becomes an empty map, which is recorded and answered as
        // an unknown method.
        handleRequest(link, QJsonDocument::fromJson(line).toVariant().toMap());
    }

    const QByteArray tunnelled = std::exchange(link->buffer, QByteArray());
    if (tunnelled.isEmpty())
        return;
    link->passedThrough += tunnelled;
    if (link->relay && link->relay->state() == QAbstractSocket::ConnectedState)
        link->relay->write(tunnelled);
    else
        link->pendingForRelay += tunnelled;
}

void FakeTunnelProxy::handleRequest(Link *link, const QVariantMap &request)
{
    link->requests.append(request);
    // Emitted after recording and before the reply is chosen, so a directly connected slot finds
    // the request in requests() and can still change the reply to it.
    emit requestReceived(request);

    const QString method = request.value("method").toString();
    QVariantMap response;
    if (method == QLatin1String("RemoteProxy.Hello")) {
        response = helloResponse;
    } else if (method == QLatin1String("TunnelProxy.RegisterClient")) {
        if (!answerRegistration)
            return;
        response = registrationResponse;
    } else {
        response = {{"status", "error"}, {"error", "Unknown method"}};
    }
    response.insert("id", request.value("id"));

    QByteArray data = QJsonDocument::fromVariant(response).toJson(QJsonDocument::Compact) + '\n';
    const bool accepted = method == QLatin1String("TunnelProxy.RegisterClient")
            && response.value("status").toString() == QLatin1String("success")
            && response.value("params").toMap().value("tunnelProxyError").toString()
                    == QLatin1String("TunnelProxyErrorNoError");
    if (accepted)
        data += sentAfterRegistration;
    // The reply has to leave before the tunnel opens, or bytes sent by a slot of tunnelOpened()
    // would reach the client ahead of it.
    write(link, data);
    if (accepted)
        openTunnel(link);
}

void FakeTunnelProxy::openTunnel(Link *link)
{
    link->tunnelled = true;
    emit tunnelOpened();
    if (coreServer.isEmpty())
        return;

    auto *relay = new QTcpSocket(this);
    link->relay = relay;
    // Client bytes that came while the relay was connecting are flushed here, ahead of later ones,
    // which handleData writes straight to the relay.
    connect(relay, &QTcpSocket::connected, this, [link, relay]() {
        relay->write(std::exchange(link->pendingForRelay, QByteArray()));
    });
    connect(relay, &QTcpSocket::readyRead, this, [this, link, relay]() { write(link, relay->readAll()); });
    connect(relay, &QTcpSocket::disconnected, this, [link]() {
        if (link->socket)
            link->socket->disconnectFromHost();
    });
    if (link->socket)
        connect(link->socket, &QTcpSocket::disconnected, relay, &QTcpSocket::disconnectFromHost);
    relay->connectToHost(coreServer.host(), quint16(coreServer.port()));
}
