#ifndef JSONMESSAGESPLITTER_H
#define JSONMESSAGESPLITTER_H

#include "core/receivelimit.h"

#include <QByteArray>
#include <QList>

// Cuts a byte stream of JSON-RPC messages into message texts.
//
// A message is one complete top-level JSON object or array. Its end is found
// by counting braces and brackets outside strings (with backslash escapes
// inside strings), so compact messages followed by "\n", indented multi-line
// messages and messages without any line break (one WebSocket frame) are all
// cut correctly. Whitespace between messages, and so the line break after a
// message, is skipped. The splitter does not parse: a balanced "{...}" that
// is not valid JSON is still handed out, and the caller's parser rejects it.
//
// Bytes at top level that cannot start a message (anything but whitespace,
// "{" or "[") are a garbage line: they are dropped up to and including the
// next "\n" and counted, so that the caller can warn.
//
// The work is linear in the bytes received: the scan position and the scan
// state (depth, inside a string, after a backslash) survive between calls to
// append(), and no byte is looked at twice.
//
// The buffer is bounded. When an unfinished message reaches the maximum
// size (a message may be that long, but then it has ended), the buffer is cleared and overflowed() turns true; from then on all
// input is dropped until clear(), since the stream has lost its framing and
// the caller is expected to close the link.
class JsonMessageSplitter
{
public:
    static constexpr qsizetype DefaultMaximumSize = ReceiveLimit::DefaultMaximumSize;

    explicit JsonMessageSplitter(qsizetype maximumSize = DefaultMaximumSize);

    // Appends received bytes and returns the message texts completed by them,
    // in stream order, without surrounding whitespace.
    QList<QByteArray> append(const QByteArray &data);

    // True once the maximum size was exceeded; stays true until clear().
    bool overflowed() const { return m_overflowed; }

    // The number of garbage lines dropped since the last call; resets it.
    int takeDroppedGarbageCount();

    // Forgets all buffered bytes, the scan state and an overflow.
    void clear();

    // The bytes of the unfinished message, for a reader that hands the rest
    // of the stream to someone else; the splitter starts afresh.
    QByteArray takeBuffer();

    // Bytes held for an unfinished message.
    qsizetype bufferedSize() const { return m_bufferedSize; }
    qsizetype maximumSize() const { return m_maximumSize; }
    // Applies from the next byte on.
    void setMaximumSize(qsizetype maximumSize) { m_maximumSize = maximumSize; }

    // Every byte ever passed to append() is scanned exactly once; the tests
    // read this to show that the work stays linear.
    qint64 scannedBytes() const { return m_scannedBytes; }

private:
    enum class Mode { BetweenMessages, InMessage, InGarbage, Overflowed };

    // Scans bytes[from, to) of a message; the index of its closing byte, or
    // to when it does not end there.
    qsizetype scanMessage(const char *bytes, qsizetype from, qsizetype to);
    void overflow();
    // The buffered pieces and then tail, joined in one allocation.
    QByteArray joinedBuffer(const char *tail = nullptr, qsizetype tailSize = 0);

    qsizetype m_maximumSize;
    // The unfinished message, from its first byte, as the pieces it came in:
    // mostly whole received chunks, which are shared, not copied. A message
    // of many megabytes is copied once, when it is complete, instead of
    // again at every growth of one buffer.
    QList<QByteArray> m_buffer;
    qsizetype m_bufferedSize = 0;
    Mode m_mode = Mode::BetweenMessages;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escaped = false;
    bool m_overflowed = false;
    int m_droppedGarbage = 0;
    qint64 m_scannedBytes = 0;
};

#endif // JSONMESSAGESPLITTER_H
