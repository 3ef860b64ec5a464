/*
 * Keeps a set of half-open time stretches as a sorted list in which no two overlap or touch. add()
 * and remove() preserve that order, and the queries rely on it: they find their first span by
 * binary search and walk on from there.
 */
#include "energy/samplespans.h"

#include <algorithm>

namespace {

// The first span that ends after the moment.
auto firstEndingAfter(const QList<SampleSpans::Span> &spans, qint64 moment)
{
    // As the spans are sorted and apart, their ends ascend too, which the binary search needs. A
    // span ending exactly at the moment is passed over, since its end is exclusive.
    return std::upper_bound(spans.cbegin(), spans.cend(), moment,
                            [](qint64 value, const SampleSpans::Span &span) { return value < span.to; });
}

} // namespace

void SampleSpans::add(qint64 from, qint64 to)
{
    if (from >= to)
        return;
    // Spans that touch the new one merge with it.
    auto first = std::lower_bound(m_spans.begin(), m_spans.end(), from,
                                  [](const Span &span, qint64 value) { return span.to < value; });
    // With [0, 10) and [20, 30) held, adding [10, 20) touches both and leaves the single span [0,
    // 30).
    auto last = first;
    while (last != m_spans.end() && last->from <= to) {
        from = std::min(from, last->from);
        to = std::max(to, last->to);
        ++last;
    }
    // Taken as an index because erase() invalidates the iterators.
    const qsizetype index = first - m_spans.begin();
    m_spans.erase(first, last);
    m_spans.insert(index, Span{from, to});
}

void SampleSpans::add(const SampleSpans &other)
{
    for (const Span &span : other.m_spans)
        add(span.from, span.to);
}

void SampleSpans::remove(qint64 from, qint64 to)
{
    if (from >= to)
        return;
    QList<Span> kept;
    // Cutting the middle out of one span makes two: [0, 30) without [10, 20) leaves [0, 10) and
    // [20, 30). That can happen to one span at most, hence the one extra place.
    kept.reserve(m_spans.size() + 1);
    for (const Span &span : qAsConst(m_spans)) {
        if (span.to <= from || span.from >= to) {
            kept.append(span);
            continue;
        }
        if (span.from < from)
            kept.append(Span{span.from, from});
        if (span.to > to)
            kept.append(Span{to, span.to});
    }
    m_spans = kept;
}

bool SampleSpans::covers(qint64 from, qint64 to) const
{
    if (from >= to)
        return true;
    // One span has to hold the whole stretch, since two separate spans always have a gap between
    // them.
    const auto span = firstEndingAfter(m_spans, from);
    return span != m_spans.cend() && span->from <= from && span->to >= to;
}

bool SampleSpans::intersects(qint64 from, qint64 to) const
{
    if (from >= to)
        return false;
    const auto span = firstEndingAfter(m_spans, from);
    return span != m_spans.cend() && span->from < to;
}

SampleSpans SampleSpans::missingFrom(qint64 from, qint64 to) const
{
    SampleSpans missing;
    // Everything before next is dealt with. With [10, 20) and [30, 40) held, asking for 0 to 50
    // gives [0, 10), [20, 30) and [40, 50).
    qint64 next = from;
    for (auto span = firstEndingAfter(m_spans, from); span != m_spans.cend() && span->from < to && next < to; ++span) {
        if (span->from > next)
            missing.m_spans.append(Span{next, span->from});
        next = std::max(next, span->to);
    }
    if (next < to)
        missing.m_spans.append(Span{next, to});
    return missing;
}

SampleSpans SampleSpans::within(qint64 from, qint64 to) const
{
    SampleSpans held;
    // Only the outermost spans can be cut by the bounds; the pieces stay in order and apart, so
    // they are appended without add().
    for (auto span = firstEndingAfter(m_spans, from); span != m_spans.cend() && span->from < to; ++span)
        held.m_spans.append(Span{std::max(span->from, from), std::min(span->to, to)});
    return held;
}
