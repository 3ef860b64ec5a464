/*
 * Collects the bytes of a connection until a whole HTTP request is there, then parses, records and
 * answers it. readFrom() does this on incoming data, keeping partial requests per socket in
 * m_pending. With a status of 0 the socket is parked in m_held until answerHeld() replies.
 * listen() must come before endpointUrl(), which needs the port.
 */
#include "testmailservice.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace {

// Lines without a name before a colon are skipped, and a repeated name keeps its last value.
// Trimming also removes the carriage return left by splitting at line feeds.
QMap<QByteArray, QByteArray> readHeaders(const QList<QByteArray> &lines)
{
    QMap<QByteArray, QByteArray> headers;
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return headers;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 401:
        return "Unauthorized";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

TestMailService::TestMailService(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool TestMailService::listen()
{
    // No port is named, so the system picks a free one.
    return m_server.listen(QHostAddress::LocalHost);
}

QString TestMailService::endpointUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/v3/support.example.invalid/messages").arg(m_server.serverPort());
}

bool TestMailService::waitForRequests(int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < count) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        // Wakes the loop after 20 ms even if no request comes, so that the deadline is checked
        // again.
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        connect(this, &TestMailService::requestReceived, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void TestMailService::readFrom(QTcpSocket *socket)
{
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    const int headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    QList<QByteArray> lines = data.left(headerEnd).split('\n');
    for (QByteArray &line : lines)
        line = line.trimmed();
    Request request;
    request.requestLine = lines.takeFirst();
    request.headers = readHeaders(lines);
    const int length = request.headers.value("content-length").toInt();
    // Waits for more data until the body is complete: with the blank line found at 100 and a
    // length of 10, 114 bytes are needed. A missing length counts as 0.
    if (data.size() < headerEnd + 4 + length)
        return;
    request.body = data.mid(headerEnd + 4, length);
    // This ends the life of the buffer that data refers to, so data must not be used below.
    m_pending.remove(socket);

    const QByteArray contentType = request.headers.value("content-type");
    const int boundaryAt = contentType.indexOf("boundary=");
    // Everything after "boundary=" is taken as it stands, so the boundary has to be unquoted and
    // the last parameter.
    if (boundaryAt >= 0)
        request.parts = splitParts(request.body, contentType.mid(boundaryAt + 9));
    m_requests.append(request);
    emit requestReceived();

    // Read after the signal, so a slot called directly by it can still choose the status of this
    // answer.
    if (status == 0) {
        m_held.append(socket);
        return;
    }
    answer(socket, status);
}

void TestMailService::answerHeld(int heldStatus)
{
    // The list is emptied before answering. The QPointer turns null when a client has disconnected
    // and its socket was deleted; such requests are skipped.
    const QList<QPointer<QTcpSocket>> held = std::exchange(m_held, {});
    for (const QPointer<QTcpSocket> &socket : held) {
        if (socket)
            answer(socket, heldStatus);
    }
}

void TestMailService::answer(QTcpSocket *socket, int status)
{
    const QByteArray answer = status == 200 ? QByteArray(R"({"id":"<1@example.invalid>","message":"Queued."})")
                                            : QByteArray(R"({"message":"Refused."})");
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                  + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                  + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
    // Pending data is still written out before the connection closes.
    socket->disconnectFromHost();
}

// For the boundary "b" and the body "--b\r\nH: 1\r\n\r\nx\r\n--b--", start is 3 and next is 14, so
// the chunk is the 9 bytes from 5 on: header H with value 1, body "x". The scan resumes at 16,
// where the "--" after the delimiter ends it.
QList<TestMailService::Part> TestMailService::splitParts(const QByteArray &body, const QByteArray &boundary)
{
    QList<Part> parts;
    const QByteArray delimiter = "--" + boundary;
    int at = body.indexOf(delimiter);
    while (at >= 0) {
        const int start = at + delimiter.size();
        if (body.mid(start, 2) == "--")
            break;
        const int next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        // Past the line break after the delimiter, up to the one before the next.
        const QByteArray chunk = body.mid(start + 2, next - start - 2);
        const int headerEnd = chunk.indexOf("\r\n\r\n");
        Part part;
        if (headerEnd >= 0) {
            part.headers = readHeaders(chunk.left(headerEnd).split('\n'));
            part.body = chunk.mid(headerEnd + 4);
        }
        parts.append(part);
        // Skips only the line break, leaving the position on the next delimiter.
        at = next + 2;
    }
    return parts;
}
