/*
 * Judges each connection once, by its first request head. The head is only peeked at, so that a
 * request for the site can be handed on whole over a second socket to the backend; the others get
 * a short answer and are closed. Client sockets belong to the front and each backend socket to its
 * client, so they are destroyed together.
 */
#include "hostfront.h"

#include "tunnelsplice.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Where a front stops reading a head that never ends.
constexpr qsizetype largestHead = 16 * 1024;

// The host of a Host value, without the port.
QString hostOf(const QString &value)
{
    // "[::1]:8080" gives "::1" and "a.test:8080" gives "a.test", so an IPv6 site has to be named
    // without brackets. A bracket that never closes leaves the value as it is.
    if (value.startsWith(QLatin1Char('['))) {
        const qsizetype end = value.indexOf(QLatin1Char(']'));
        return end < 0 ? value : value.mid(1, end - 1);
    }
    return value.section(QLatin1Char(':'), 0, 0);
}

} // namespace

HostFront::HostFront(const QString &site, quint16 backendPort, const TestCertificates::Identity &identity,
                     QObject *parent)
    : QObject(parent)
    , m_site(site.toLower())
    , m_backendPort(backendPort)
    , m_server(TestCertificates::createServer(identity, this))
{
    // Announced once a TLS link's handshake is done, too.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &HostFront::onNewConnection);
}

HostFront::~HostFront() = default;

bool HostFront::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port);
}

quint16 HostFront::port() const
{
    return m_server->serverPort();
}

void HostFront::onNewConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, [this, client]() { readHead(client); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        // Bytes that came before the connect above may have had their readyRead already, and a
        // client that has sent its whole request would then wait for good.
        if (client->bytesAvailable() > 0)
            readHead(client);
    }
}

void HostFront::readHead(QTcpSocket *client)
{
    const QByteArray head = client->peek(largestHead);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() >= largestHead)
            refuse(client, "431 Request Header Fields Too Large");
        return;
    }
    // What follows the head must not have it judged and recorded a second time.
    QObject::disconnect(client, &QTcpSocket::readyRead, this, nullptr);
    QStringList hosts;
    const QList<QByteArray> lines = head.left(end).split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("host", Qt::CaseInsensitive) == 0)
            hosts.append(QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    // Recorded before the decision, so refused requests are listed too.
    m_hosts.append(hosts.isEmpty() ? QString() : hosts.join(QLatin1String(", ")));
    if (hosts.size() > 1) {
        refuse(client, "400 Bad Request");
        return;
    }
    if (hosts.isEmpty() || hostOf(hosts.first()).toLower() != m_site) {
        refuse(client, "404 Not Found");
        return;
    }
    // Counted before the backend is reached, so a request that ends in a 502 counts as well.
    ++m_passed;
    // The head goes on with the rest: nothing was read off the socket yet.
    auto *backend = new QTcpSocket(client);
    connect(backend, &QTcpSocket::connected, client, [client, backend]() { spliceTunnel(client, backend, {}); });
    // Once the link is up, a status line written here would land among the backend's own bytes.
    connect(backend, &QTcpSocket::errorOccurred, client, [this, client, backend]() {
        if (backend->state() != QAbstractSocket::ConnectedState)
            refuse(client, "502 Bad Gateway");
    });
    backend->connectToHost(QHostAddress::LocalHost, m_backendPort);
}

void HostFront::refuse(QTcpSocket *client, const QByteArray &status)
{
    // Content-Length is the size of "not here\n", nine bytes, and has to change with that text.
    client->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n"
                  "Connection: close\r\n\r\nnot here\n");
    client->disconnectFromHost();
}
