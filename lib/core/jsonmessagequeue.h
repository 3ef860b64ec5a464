#ifndef JSONMESSAGEQUEUE_H
#define JSONMESSAGEQUEUE_H

#include "core/jsonmessagesplitter.h"
#include "core/receivelimit.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>

#include <functional>

class QLoggingCategory;

// What a server sent on one link, held until it has been handled: the bytes
// received and not cut yet, then the complete messages waiting for their
// turn. Every link that reads JSON messages from a server keeps to the same
// rules through it:
//
// - Everything held counts against one maximum size. A single message above
//   it, or a link that goes on delivering after it was asked to pause, ends
//   in limitExceeded(): what was held is forgotten and the owner must close
//   the link.
// - Once the held bytes reach the maximum, reading pauses (through the
//   reading control) until everything held has been handled, so that the
//   network's flow control holds the server back instead of this program's
//   memory.
// - Messages are handed out one after the other, each to its end before
//   the next, in batches of bounded time: the rest of a flood goes on in a
//   later turn of the event loop, so that everything else gets its turn.
//
// The handler may clear() the queue (the link closed): nothing more of what
// was held is handed out then. It may also hold() the message it was given,
// to be handled later (taken in on a thread of its own, say): the queue then
// hands out nothing more until resume(), so that the messages keep their
// order, and the held message's bytes still count as held.
class JsonMessageQueue : public QObject
{
    Q_OBJECT

public:
    // Handles one complete message text.
    using MessageHandler = std::function<void(QByteArray message)>;
    // Asks the link to stop (true) or resume (false) reading; false from a
    // link that cannot stop and goes on delivering.
    using ReadingControl = std::function<bool(bool paused)>;

    // Debug lines about pausing go to category.
    explicit JsonMessageQueue(const QLoggingCategory &category,
                              qint64 maximumSize = ReceiveLimit::DefaultMaximumSize, QObject *parent = nullptr);
    ~JsonMessageQueue() override;

    void setMessageHandler(const MessageHandler &handler);
    void setReadingControl(const ReadingControl &control);

    void setMaximumSize(qint64 size);
    qint64 maximumSize() const;
    // Bytes held now; and the most held since the last clear().
    qint64 heldBytes() const;
    qint64 peakHeldBytes() const;
    // Whether bytes were received that have not been handled yet (an
    // unfinished message aside).
    bool hasUnhandled() const;
    // Marks in the stream: one for what has been received so far, and one
    // that has reached it once everything received up to then was handled.
    qint64 receivedMark() const;
    qint64 handledMark() const;

    // Bytes from the link. Complete messages are handled at once, up to the
    // end of the batch.
    void receive(const QByteArray &data);
    // Forgets the bytes and messages held, the held message too, and resumes
    // reading.
    void clear();
    // From inside the handler: the message it was given is handled later.
    void hold();
    // The held message has been handled: the next ones follow in a later
    // turn of the event loop.
    void resume();

signals:
    // Lines that could not start a message were dropped.
    void garbageDropped(int lines);
    // See above; the queue is empty again when this is emitted.
    void limitExceeded();

private:
    void processMessages();
    void scheduleProcessing();
    // Cuts the oldest received chunk into messages; false when there is
    // none, or when the limit was exceeded.
    bool splitNextChunk();
    void exceedLimit();
    void updateReading();

    const QLoggingCategory &m_category;
    MessageHandler m_handler;
    ReadingControl m_readingControl;
    JsonMessageSplitter m_splitter;
    // Received and not cut yet; then cut and not handled yet.
    QQueue<QByteArray> m_chunks;
    qint64 m_chunkBytes = 0;
    QQueue<QByteArray> m_messages;
    qint64 m_messageBytes = 0;
    // The message in the handler; the one held after it returned.
    qint64 m_handedOutBytes = 0;
    qint64 m_heldMessageBytes = 0;
    bool m_holding = false;
    qint64 m_peakHeldBytes = 0;
    qint64 m_receivedChunks = 0;
    qint64 m_splitChunks = 0;
    bool m_readingPaused = false;
    bool m_pauseUnsupported = false;
    bool m_processingScheduled = false;
    bool m_processing = false;
};

#endif // JSONMESSAGEQUEUE_H
