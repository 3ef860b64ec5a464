/*
 * Serves scripted pages and redirects over plain HTTP. Each accepted socket collects bytes in
 * m_pending until the request head is complete; readFrom() then records the request, has answer()
 * reply and close, and emits requestReceived(). Waiting runs a nested event loop, so requests are
 * served in the meantime.
 */
#include "testwebserver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace {

QString pathOf(const QString &pathAndQuery)
{
    return pathAndQuery.section(QLatin1Char('?'), 0, 0);
}

} // namespace

TestWebServer::TestWebServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        // One signal may stand for several waiting connections, so the queue is drained.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                // The buffer is keyed by the socket pointer and must go before the socket does.
                // Deletion is deferred because the socket is still emitting this signal.
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool TestWebServer::listen()
{
    // No port is given, so the system picks a free one; url() is meaningful after this succeeded.
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl TestWebServer::url(const QString &pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
}

void TestWebServer::setPage(const QString &path, const QByteArray &html)
{
    // A path has either a page or a redirect. A leftover redirect would hide the page, as answer()
    // looks there first.
    m_redirects.remove(path);
    m_pages.insert(path, html);
}

void TestWebServer::setRedirect(const QString &path, const QUrl &location)
{
    m_pages.remove(path);
    m_redirects.insert(path, location);
}

bool TestWebServer::waitForRequests(const QString &path, int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (requestCount(path) < count) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        // Wakes the loop every 20 ms, so the deadline is noticed even when no request arrives.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        connect(this, &TestWebServer::requestReceived, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

int TestWebServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const QString &request : m_requests) {
        if (pathOf(request) == path)
            ++count;
    }
    return count;
}

void TestWebServer::readFrom(QTcpSocket *socket)
{
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    // No TLS here: a secure address on this port is refused at once, as
    // where nothing listens, rather than left to time out.
    if (!data.isEmpty() && !QChar::isLetter(uchar(data.at(0)))) {
        // A TLS handshake starts with the byte 0x16, whereas an HTTP method starts with a letter.
        m_pending.remove(socket);
        socket->abort();
        return;
    }
    if (!data.contains("\r\n\r\n"))
        return;
    // "GET /path?query HTTP/1.1"
    const QList<QByteArray> requestLine = data.left(data.indexOf("\r\n")).split(' ');
    // This invalidates the reference data, so the request line has to be split off before.
    m_pending.remove(socket);
    const QString pathAndQuery = requestLine.size() == 3 ? QString::fromUtf8(requestLine.at(1)) : QString();
    if (requestLine.value(0) != "GET" || pathAndQuery.isEmpty()) {
        socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    // Recorded before the signal, so that listeners already find the request counted.
    m_requests.append(pathAndQuery);
    answer(socket, pathAndQuery);
    emit requestReceived(pathAndQuery);
}

void TestWebServer::answer(QTcpSocket *socket, const QString &pathAndQuery)
{
    const QString path = pathOf(pathAndQuery);
    QByteArray head;
    QByteArray body;
    if (m_redirects.contains(path)) {
        head = "HTTP/1.1 302 Found\r\nLocation: " + m_redirects.value(path).toEncoded() + "\r\n";
    } else if (m_pages.contains(path)) {
        head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n";
        body = m_pages.value(path);
    } else {
        head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
        body = "Not found";
    }
    socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes once the written bytes are sent.
    socket->disconnectFromHost();
}
