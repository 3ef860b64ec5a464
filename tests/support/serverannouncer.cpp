/*
 * Answers SSDP searches on a UDP socket and serves an XML device description over HTTP from a TCP
 * server. The answer carries location(), which leads the searcher to the description. Both texts
 * are built afresh at each call from the values given to the constructor. listen() has to succeed
 * first, as location() reads the address and port back from the HTTP server. After that everything
 * runs from the sockets' signals, so the thread needs a running event loop.
 */
#include "serverannouncer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

ServerAnnouncer::ServerAnnouncer(const QUuid &uuid, const QString &name, const QString &version,
                                 const QList<QUrl> &urls, QObject *parent)
    : QObject(parent)
    , m_uuid(uuid)
    , m_name(name)
    , m_version(version)
    , m_urls(urls)
    , m_ssdp(new QUdpSocket(this))
    , m_http(new QTcpServer(this))
{
    connect(m_ssdp, &QUdpSocket::readyRead, this, &ServerAnnouncer::readSearches);
    connect(m_http, &QTcpServer::newConnection, this, &ServerAnnouncer::serveDescription);
}

bool ServerAnnouncer::listen(const QHostAddress &address, quint16 ssdpPort)
{
    // Another responder of this machine may hold the port on all addresses.
    if (!m_ssdp->bind(address, ssdpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    // Port 0 lets the system pick a free port, which location() then reports.
    return m_http->listen(address, 0);
}

quint16 ServerAnnouncer::ssdpPort() const
{
    return m_ssdp->localPort();
}

QUrl ServerAnnouncer::location() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_http->serverAddress().toString());
    url.setPort(m_http->serverPort());
    // The path is not checked on arrival: serveDescription() sends the same document for whatever
    // is requested.
    url.setPath(QStringLiteral("/server.xml"));
    return url;
}

// The search target is always upnp:rootdevice, whatever the search asked for. The closing empty
// line ends the headers.
QByteArray ServerAnnouncer::answer() const
{
    const QByteArray uuid = m_uuid.toByteArray(QUuid::WithoutBraces);
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age=1800\r\n"
           "EXT:\r\n"
           "LOCATION: " + location().toEncoded() + "\r\n"
           "SERVER: Linux UPnP/1.1 zintu/" + m_version.toUtf8() + "\r\n"
           "ST: upnp:rootdevice\r\n"
           "USN: uuid:" + uuid + "::upnp:rootdevice\r\n"
           "\r\n";
}

QByteArray ServerAnnouncer::description() const
{
    QByteArray urls;
    for (const QUrl &url : m_urls) {
        // Both ws and wss start with "ws" and become a websocketURL; a url of another scheme is
        // listed as a zintuRpcURL.
        const char *element = url.scheme().startsWith(QLatin1String("ws")) ? "websocketURL" : "zintuRpcURL";
        urls += "    <" + QByteArray(element) + ">" + url.toEncoded() + "</" + element + ">\n";
    }
    return "<?xml version=\"1.0\"?>\n"
           "<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\n"
           "  <device>\n"
           "    <friendlyName>" + m_name.toHtmlEscaped().toUtf8() + "</friendlyName>\n"
           "    <modelNumber>" + m_version.toHtmlEscaped().toUtf8() + "</modelNumber>\n"
           "    <UDN>uuid:" + m_uuid.toByteArray(QUuid::WithoutBraces) + "</UDN>\n"
           + urls +
           "  </device>\n"
           "</root>\n";
}

void ServerAnnouncer::readSearches()
{
    // Reads until the queue is empty, since readyRead does not come again while a datagram is left
    // unread.
    while (m_ssdp->hasPendingDatagrams()) {
        // The size is -1 when no datagram can be had, and qMax keeps that from becoming a buffer
        // size.
        QByteArray datagram(qMax<qint64>(0, m_ssdp->pendingDatagramSize()), Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        m_ssdp->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        // Other SSDP traffic, such as NOTIFY announcements, also arrives at this port and gets no
        // answer.
        if (!datagram.startsWith("M-SEARCH") || !datagram.contains("ssdp:discover"))
            continue;
        m_ssdp->writeDatagram(answer(), sender, senderPort);
        emit searchAnswered();
    }
}

void ServerAnnouncer::serveDescription()
{
    while (QTcpSocket *socket = m_http->nextPendingConnection()) {
        // The server owns the socket; without this, finished connections would pile up until the
        // server itself is deleted.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            // One request per connection; its headers end with an empty line.
            if (!socket->peek(8192).contains("\r\n\r\n"))
                return;
            // Until here the request was just peeked at, so that one arriving in pieces is seen
            // from its start each time. Its headers have to end within the first 8192 bytes.
            socket->readAll();
            // Built before the headers because Content-Length counts the encoded bytes, which can
            // outnumber the characters of the name.
            const QByteArray body = description();
            socket->write("HTTP/1.1 200 OK\r\n"
                          "Content-Type: text/xml; charset=\"utf-8\"\r\n"
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                          "Connection: close\r\n"
                          "\r\n" + body);
            // Closes after the pending bytes are written, so the body is not cut off.
            socket->disconnectFromHost();
            emit descriptionServed();
        });
    }
}
