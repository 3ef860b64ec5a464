#ifndef WRITEBACKLOG_H
#define WRITEBACKLOG_H

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractSocket;
class QWebSocket;

// Bounds what a link holds to be written. A peer that stops reading leaves
// every write in this program's memory; over WebSocket a peer that pings
// and never reads does so without any write of ours, since each ping is
// answered by the socket itself. Past the limit the link is given up:
// the owner hears of it once, from the event loop, and closes it as lost.
class WriteBacklog : public QObject
{
    Q_OBJECT

public:
    // Far above the largest request this program sends, and far below what
    // would strain a small device.
    static constexpr qint64 DefaultLimit = 64 * 1024 * 1024;

    explicit WriteBacklog(std::function<void()> onExceeded, QObject *parent = nullptr);

    // The socket whose buffers count, before and after encryption. With
    // afterReads it is checked after each read as well: for a link that
    // answers the peer by itself.
    void watch(QAbstractSocket *socket, bool afterReads);
    // The socket a WebSocket reads and writes through, once it was opened.
    static QAbstractSocket *socketOf(const QWebSocket *webSocket);

    void setLimit(qint64 bytes);
    qint64 limit() const;
    qint64 pendingBytes() const;

    // After a write: false once the limit was passed; nothing more is worth
    // writing then, the link is going.
    bool check();
    bool exceeded() const;

private:
    void scheduleCheck();

    std::function<void()> m_onExceeded;
    QPointer<QAbstractSocket> m_socket;
    QMetaObject::Connection m_readWatch;
    qint64 m_limit = DefaultLimit;
    bool m_exceeded = false;
    bool m_checkScheduled = false;
};

#endif // WRITEBACKLOG_H
