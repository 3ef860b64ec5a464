/*
 * Measures what a socket still has to send and reports once when that passes the limit. The owner
 * calls watch() for each newly opened socket and check() after its writes; with afterReads,
 * incoming data leads to the same check() through scheduleCheck(). Once passed, the limit stays
 * passed until the next watch().
 */
#include "connection/transport/writebacklog.h"

#include "connection/transport/transportloggingcategories.h"

#include <QSslSocket>
#include <QWebSocket>

WriteBacklog::WriteBacklog(std::function<void()> onExceeded, QObject *parent)
    : QObject(parent)
    , m_onExceeded(std::move(onExceeded))
{
}

void WriteBacklog::watch(QAbstractSocket *socket, bool afterReads)
{
    // Otherwise reads on the former socket would go on triggering checks of the new one.
    disconnect(m_readWatch);
    m_socket = socket;
    m_exceeded = false;
    // Queued: the WebSocket answers what it read in its own turn, after
    // the socket announced the data.
    if (socket && afterReads)
        m_readWatch = connect(socket, &QIODevice::readyRead, this, &WriteBacklog::scheduleCheck);
}

QAbstractSocket *WriteBacklog::socketOf(const QWebSocket *webSocket)
{
    // The WebSocket makes its socket as its own child when it opens and
    // offers no other way to it.
    return webSocket->findChild<QAbstractSocket *>(QString(), Qt::FindDirectChildrenOnly);
}

void WriteBacklog::setLimit(qint64 bytes)
{
    m_limit = bytes;
}

qint64 WriteBacklog::limit() const
{
    return m_limit;
}

qint64 WriteBacklog::pendingBytes() const
{
    if (!m_socket)
        return 0;
    qint64 pending = m_socket->bytesToWrite();
    // Over TLS, bytes wait first as plain text, then encrypted; both buffers count.
    if (const auto *ssl = qobject_cast<const QSslSocket *>(m_socket.data()))
        pending += ssl->encryptedBytesToWrite();
    return pending;
}

bool WriteBacklog::check()
{
    if (m_exceeded)
        return false;
    const qint64 pending = pendingBytes();
    // Exactly the limit still passes; one byte more gives up the link.
    if (pending <= m_limit)
        return true;
    m_exceeded = true;
    qCWarning(dcTcpTransport) << "The peer takes nothing of what this link writes:" << pending
                              << "bytes wait to be written. Giving up the link.";
    // Queued, because the owner's callback may abort the socket while its write is still on the
    // stack.
    QMetaObject::invokeMethod(this, [this]() {
        if (m_onExceeded)
            m_onExceeded();
    }, Qt::QueuedConnection);
    return false;
}

bool WriteBacklog::exceeded() const
{
    return m_exceeded;
}

void WriteBacklog::scheduleCheck()
{
    // Several reads in one turn share a single check.
    if (m_checkScheduled || m_exceeded)
        return;
    m_checkScheduled = true;
    QMetaObject::invokeMethod(this, [this]() {
        m_checkScheduled = false;
        check();
    }, Qt::QueuedConnection);
}
