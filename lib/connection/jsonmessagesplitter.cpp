/*
 * Cuts a byte stream into complete top-level JSON objects and arrays by counting brackets outside
 * strings, without parsing them. The mode, depth and string flags survive between calls of
 * append(), so a message may arrive in pieces, and its unfinished part waits in m_buffer. A
 * message over the maximum size stops the splitter until clear() is called.
 */
#include "connection/jsonmessagesplitter.h"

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
                // The rest of the line is skipped, opening brackets included, so a run of garbage
                // up to its newline counts once.
                m_mode = Mode::InGarbage;
                ++m_droppedGarbage;
            }
            break;

        case Mode::InGarbage:
            if (c == '\n')
                m_mode = Mode::BetweenMessages;
            break;

        case Mode::InMessage:
            // The sum includes the current byte. With 8 bytes buffered, start 0 and a maximum of
            // 10, i = 1 still fits and i = 2 overflows. Messages completed earlier in this call
            // are still returned.
            if (m_buffer.size() + (i - start) + 1 > m_maximumSize) {
                overflow();
                return messages;
            }
            if (m_inString) {
                // An escape covers one character, so in "a\"}" neither the inner quote ends the
                // string nor the brace the message.
                if (m_escaped)
                    m_escaped = false;
                else if (c == '\\')
                    m_escaped = true;
                else if (c == '"')
                    m_inString = false;
            } else if (c == '"') {
                m_inString = true;
            } else if (c == '{' || c == '[') {
                // Both bracket kinds share the counter: {"a":[1]} runs through 1, 2, 1, 0.
                ++m_depth;
            } else if ((c == '}' || c == ']') && --m_depth == 0) {
                if (m_buffer.isEmpty()) {
                    messages.append(data.mid(start, i - start + 1));
                } else {
                    m_buffer.append(bytes + start, i - start + 1);
                    messages.append(m_buffer);
                    m_buffer.clear();
                }
                m_mode = Mode::BetweenMessages;
            }
            break;

        case Mode::Overflowed:
            break;
        }
    }

    if (m_mode == Mode::InMessage)
        m_buffer.append(bytes + start, size - start);
    return messages;
}

int JsonMessageSplitter::takeDroppedGarbageCount()
{
    const int count = m_droppedGarbage;
    m_droppedGarbage = 0;
    return count;
}

void JsonMessageSplitter::clear()
{
    m_buffer.clear();
    m_mode = Mode::BetweenMessages;
    m_depth = 0;
    m_inString = false;
    m_escaped = false;
    m_overflowed = false;
}

void JsonMessageSplitter::overflow()
{
    // Release the memory, not only the contents.
    m_buffer = QByteArray();
    m_mode = Mode::Overflowed;
    m_overflowed = true;
}
