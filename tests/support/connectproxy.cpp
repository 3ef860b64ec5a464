/*
 * Runs an HTTP CONNECT proxy on the loopback address and records what passes through it.
 * readRequest() gathers a client's bytes until the header is complete, then leaves it unanswered,
 * refuses it or hands it to openTunnel(), which connects upstream and splices the two sockets. The
 * recorded targets and bytes are shared by all connections, and a name has to be mapped before the
 * request for it arrives.
 */
#include "connectproxy.h"

#include "tunnelsplice.h"

#include <QTcpServer>
#include <QTcpSocket>

ConnectProxy::ConnectProxy(QObject *parent)
    : QObject(parent),
      m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ConnectProxy::onNewConnection);
}

ConnectProxy::~ConnectProxy() = default;

bool ConnectProxy::listen()
{
    // With no port given the system picks a free one, so port() and url() are of use only after
    // this has succeeded.
    return m_server->listen(QHostAddress::LocalHost);
}

quint16 ConnectProxy::port() const
{
    return m_server->serverPort();
}

QString ConnectProxy::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void ConnectProxy::mapTo(const QString &name, const QHostAddress &address)
{
    m_names.insert(name.toLower(), address);
}

void ConnectProxy::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this, client]() { readRequest(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }
}

void ConnectProxy::readRequest(QTcpSocket *client)
{
    // A header may come in pieces, so each client has its own buffer. This reference ends with the
    // remove() below; the words and the rest are taken out before it.
    QByteArray &request = m_requests[client];
    request += client->readAll();
    const int end = int(request.indexOf("\r\n\r\n"));
    if (end < 0)
        return;
    // From here on, bytes belong to the tunnel and must not be read as a request.
    QObject::disconnect(client, &QTcpSocket::readyRead, this, nullptr);
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray rest = request.mid(end + 4);
    m_requests.remove(client);
    if (words.size() < 2 || words.at(0) != "CONNECT") {
        client->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    const QString target = QString::fromLatin1(words.at(1));
    // The last colon, as an IPv6 host has its own: "[::1]:443" gives "[::1]", then "::1" without
    // the brackets.
    const int colon = int(target.lastIndexOf(QLatin1Char(':')));
    QString host = target.left(colon);
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    // Noted before the two checks below, so unanswered and refused targets are recorded as well.
    m_targets.append(target);
    m_passed += rest;
    if (m_quiet)
        return;
    if (!m_refusal.isEmpty()) {
        client->write("HTTP/1.1 " + m_refusal + "\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    openTunnel(client, host, quint16(target.mid(colon + 1).toUInt()), rest);
}

void ConnectProxy::openTunnel(QTcpSocket *client, const QString &host, quint16 port, const QByteArray &early)
{
    QHostAddress address = m_names.value(host.toLower());
    // No DNS lookup is made: a host that is neither mapped nor a literal address ends in the 502
    // below.
    if (address.isNull())
        address = QHostAddress(host);
    if (address.isNull()) {
        client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    auto *upstream = new QTcpSocket(client);
    // The 200 is written before the splice, so that it reaches the client ahead of any upstream
    // byte.
    connect(upstream, &QTcpSocket::connected, client, [this, client, upstream, host, port, early]() {
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        spliceTunnel(client, upstream, early, [this](const QByteArray &data) { m_passed += data; });
        emit tunnelOpened(QStringLiteral("%1:%2").arg(host).arg(port));
    });
    connect(upstream, &QTcpSocket::errorOccurred, client, [client](QAbstractSocket::SocketError error) {
        // Qt reports the remote side's ordinary close as an error too; it gets no 502.
        if (error == QAbstractSocket::RemoteHostClosedError)
            return;
        client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
    });
    upstream->connectToHost(address, port);
}
