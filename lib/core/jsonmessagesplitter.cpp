#include "core/jsonmessagesplitter.h"

#include <algorithm>
#include <cstring>

namespace {

bool isWhitespace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

JsonMessageSplitter::JsonMessageSplitter(qsizetype maximumSize)
    : m_maximumSize(maximumSize)
{
}

QList<QByteArray> JsonMessageSplitter::append(const QByteArray &data)
{
    QList<QByteArray> messages;
    if (m_mode == Mode::Overflowed)
        return messages;

    const char *bytes = data.constData();
    const qsizetype size = data.size();
    m_scannedBytes += size;

    // Start of the current message within data; 0 when the message began in
    // an earlier append and its first part waits in m_buffer.
    qsizetype start = 0;

    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        switch (m_mode) {
        case Mode::BetweenMessages:
            if (c == '{' || c == '[') {
                m_mode = Mode::InMessage;
                m_depth = 1;
                m_inString = false;
                m_escaped = false;
                start = i;
            } else if (!isWhitespace(c)) {
                m_mode = Mode::InGarbage;
                ++m_droppedGarbage;
            }
            break;

        case Mode::InGarbage:
            if (c == '\n')
                m_mode = Mode::BetweenMessages;
            break;

        case Mode::InMessage: {
            // Bytes from the first one that would make the message too long.
            const qsizetype limit = std::min(size, start + (m_maximumSize - m_bufferedSize));
            if (limit <= i) {
                overflow();
                return messages;
            }
            const qsizetype end = scanMessage(bytes, i, limit);
            if (end == limit) {
                // Unfinished: once it fills the maximum, its end can only lie
                // beyond it. Waiting for that end would wait for ever where
                // the reader stops reading at the maximum.
                if (limit < size || m_bufferedSize + (limit - start) >= m_maximumSize) {
                    overflow();
                    return messages;
                }
                // The message goes on beyond these bytes: buffered below.
                i = size - 1;
                break;
            }
            if (m_buffer.isEmpty()) {
                messages.append(data.mid(start, end - start + 1));
            } else {
                messages.append(joinedBuffer(bytes + start, end - start + 1));
            }
            m_mode = Mode::BetweenMessages;
            i = end;
            break;
        }

        case Mode::Overflowed:
            break;
        }
    }

    if (m_mode == Mode::InMessage) {
        m_buffer.append(start == 0 ? data : data.sliced(start));
        m_bufferedSize += size - start;
    }
    return messages;
}

qsizetype JsonMessageSplitter::scanMessage(const char *bytes, qsizetype from, qsizetype to)
{
    // Most bytes are inside messages: the scan state is kept in locals here,
    // which the compiler holds in registers, and stored once at the end.
    int depth = m_depth;
    bool inString = m_inString;
    bool escaped = m_escaped;
    qsizetype i = from;
    for (; i < to; ++i) {
        const char c = bytes[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            break;
        }
    }
    m_depth = depth;
    m_inString = inString;
    m_escaped = escaped;
    return i;
}

int JsonMessageSplitter::takeDroppedGarbageCount()
{
    const int count = m_droppedGarbage;
    m_droppedGarbage = 0;
    return count;
}

QByteArray JsonMessageSplitter::joinedBuffer(const char *tail, qsizetype tailSize)
{
    // Room after the end lets a parser that reads a little past it (the
    // lean one, see WireObject) take a large message where it is, instead of
    // copying it first.
    constexpr qsizetype readAheadRoom = 64;
    QByteArray joined;
    joined.reserve(m_bufferedSize + tailSize + readAheadRoom);
    joined.resize(m_bufferedSize + tailSize);
    char *to = joined.data();
    for (const QByteArray &piece : qAsConst(m_buffer)) {
        memcpy(to, piece.constData(), piece.size());
        to += piece.size();
    }
    if (tailSize > 0)
        memcpy(to, tail, tailSize);
    m_buffer.clear();
    m_bufferedSize = 0;
    return joined;
}

void JsonMessageSplitter::clear()
{
    m_buffer.clear();
    m_bufferedSize = 0;
    m_mode = Mode::BetweenMessages;
    m_depth = 0;
    m_inString = false;
    m_escaped = false;
    m_overflowed = false;
}

QByteArray JsonMessageSplitter::takeBuffer()
{
    QByteArray buffer = joinedBuffer();
    clear();
    return buffer;
}

void JsonMessageSplitter::overflow()
{
    // Release the memory, not only the contents.
    m_buffer = QList<QByteArray>();
    m_bufferedSize = 0;
    m_mode = Mode::Overflowed;
    m_overflowed = true;
}
