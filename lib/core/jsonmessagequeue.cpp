#include "core/jsonmessagequeue.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>

namespace {

// A batch of messages ends after this long, so that the event loop (the
// interface, the sockets) gets its turn between batches of a flood.
constexpr qint64 batchTimeMs = 8;

} // namespace

JsonMessageQueue::JsonMessageQueue(const QLoggingCategory &category, qint64 maximumSize, QObject *parent)
    : QObject(parent)
    , m_category(category)
    , m_splitter(maximumSize)
{
}

JsonMessageQueue::~JsonMessageQueue() = default;

void JsonMessageQueue::setMessageHandler(const MessageHandler &handler)
{
    m_handler = handler;
}

void JsonMessageQueue::setReadingControl(const ReadingControl &control)
{
    m_readingControl = control;
}

void JsonMessageQueue::setMaximumSize(qint64 size)
{
    m_splitter.setMaximumSize(size);
}

qint64 JsonMessageQueue::maximumSize() const
{
    return m_splitter.maximumSize();
}

qint64 JsonMessageQueue::heldBytes() const
{
    return m_chunkBytes + m_messageBytes + m_heldMessageBytes + m_splitter.bufferedSize();
}

qint64 JsonMessageQueue::peakHeldBytes() const
{
    return m_peakHeldBytes;
}

bool JsonMessageQueue::hasUnhandled() const
{
    return !m_chunks.isEmpty() || !m_messages.isEmpty() || m_holding;
}

qint64 JsonMessageQueue::receivedMark() const
{
    return m_receivedChunks;
}

qint64 JsonMessageQueue::handledMark() const
{
    // A chunk is cut only once the messages of the one before have all
    // been handled.
    return m_messages.isEmpty() && !m_holding ? m_splitChunks : m_splitChunks - 1;
}

void JsonMessageQueue::receive(const QByteArray &data)
{
    // Kept as it came and cut into messages only when its turn comes: a
    // queue of small messages would cost several times its bytes.
    m_chunks.enqueue(data);
    m_chunkBytes += data.size();
    ++m_receivedChunks;
    m_peakHeldBytes = std::max(m_peakHeldBytes, heldBytes());
    updateReading();
    // Once reading pauses, what was already on its way still comes (at most
    // twice the limit is taken for that). A link that cannot pause goes on
    // delivering: the limit then holds as it is.
    if (heldBytes() > (m_pauseUnsupported ? maximumSize() : 2 * maximumSize())) {
        exceedLimit();
        return;
    }
    if (!m_processingScheduled && !m_processing)
        processMessages();
}

void JsonMessageQueue::clear()
{
    m_splitter.clear();
    m_chunks.clear();
    m_chunkBytes = 0;
    m_splitChunks = m_receivedChunks;
    m_messages.clear();
    m_messageBytes = 0;
    m_heldMessageBytes = 0;
    m_holding = false;
    m_peakHeldBytes = 0;
    updateReading();
}

void JsonMessageQueue::hold()
{
    m_holding = true;
    m_heldMessageBytes = m_handedOutBytes;
}

void JsonMessageQueue::resume()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_heldMessageBytes = 0;
    updateReading();
    scheduleProcessing();
}

void JsonMessageQueue::exceedLimit()
{
    clear();
    emit limitExceeded();
}

void JsonMessageQueue::updateReading()
{
    bool paused = m_readingPaused;
    if (heldBytes() >= maximumSize())
        paused = true;
    else if (!hasUnhandled())
        paused = false;
    if (paused == m_readingPaused)
        return;
    m_readingPaused = paused;
    qCDebug(m_category) << (paused ? "Pausing" : "Resuming") << "reading from the server;" << heldBytes()
                        << "bytes held";
    const bool holdsBack = !m_readingControl || m_readingControl(paused);
    m_pauseUnsupported = paused && !holdsBack;
}

void JsonMessageQueue::scheduleProcessing()
{
    if (m_processingScheduled)
        return;
    m_processingScheduled = true;
    QMetaObject::invokeMethod(this, &JsonMessageQueue::processMessages, Qt::QueuedConnection);
}

bool JsonMessageQueue::splitNextChunk()
{
    if (m_chunks.isEmpty())
        return false;
    const QByteArray chunk = m_chunks.dequeue();
    m_chunkBytes -= chunk.size();
    ++m_splitChunks;
    const QList<QByteArray> messages = m_splitter.append(chunk);
    for (const QByteArray &message : messages) {
        m_messageBytes += message.size();
        m_messages.enqueue(message);
    }
    if (const int garbage = m_splitter.takeDroppedGarbageCount())
        emit garbageDropped(garbage);
    if (m_splitter.overflowed()) {
        exceedLimit();
        return false;
    }
    return true;
}

void JsonMessageQueue::processMessages()
{
    m_processingScheduled = false;
    if (m_processing)
        return;
    m_processing = true;
    QElapsedTimer batch;
    batch.start();
    while (!m_holding && (!m_messages.isEmpty() || splitNextChunk())) {
        if (m_messages.isEmpty())
            continue;
        if (batch.elapsed() >= batchTimeMs) {
            scheduleProcessing();
            break;
        }
        QByteArray message = m_messages.dequeue();
        m_messageBytes -= message.size();
        m_handedOutBytes = message.size();
        if (m_handler)
            m_handler(std::move(message));
        m_handedOutBytes = 0;
    }
    m_processing = false;
    updateReading();
}
