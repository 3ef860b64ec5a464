#ifndef SAMPLESPANS_H
#define SAMPLESPANS_H

#include <QList>
#include <QtGlobal>

#include <limits>

// Stretches of time in whole seconds since the epoch, each from its first
// second up to (not including) its end, kept merged and in order: the
// stretches an energy history has been answered for, or could not get.
class SampleSpans
{
public:
    struct Span
    {
        qint64 from = 0;
        qint64 to = 0;
        bool operator==(const Span &other) const { return from == other.from && to == other.to; }
    };

    // The bounds of a request without a window: all of time.
    static constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    static constexpr qint64 latest = std::numeric_limits<qint64>::max();

    bool isEmpty() const { return m_spans.isEmpty(); }
    QList<Span> spans() const { return m_spans; }
    void clear() { m_spans.clear(); }

    void add(qint64 from, qint64 to);
    void add(const SampleSpans &other);
    void remove(qint64 from, qint64 to);
    // Whether every second of [from, to) is held.
    bool covers(qint64 from, qint64 to) const;
    bool intersects(qint64 from, qint64 to) const;
    // The parts of [from, to) that are not held, in order.
    SampleSpans missingFrom(qint64 from, qint64 to) const;
    // The parts of [from, to) that are held, in order.
    SampleSpans within(qint64 from, qint64 to) const;

private:
    QList<Span> m_spans;
};

#endif // SAMPLESPANS_H
