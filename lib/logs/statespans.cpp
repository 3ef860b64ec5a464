/*
 * Turns a list of dated values into adjoining spans by walking it in time order: each change of
 * value closes the span before it and opens one that provisionally lasts to the period's end.
 */
#include "logs/statespans.h"

#include <algorithm>

QList<StateSpans::Span> StateSpans::build(QList<Change> changes, const QDateTime &from, const QDateTime &to)
{
    QList<Span> spans;
    if (!from.isValid() || !to.isValid() || from >= to)
        return spans;
    // Stable, so that among changes at one moment the one given last decides the value.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change &first, const Change &second) { return first.moment < second.moment; });
    for (const Change &change : std::as_const(changes)) {
        if (!change.moment.isValid() || change.moment >= to)
            continue;
        const QDateTime start = qMax(change.moment, from);
        if (!spans.isEmpty()) {
            Span &last = spans.last();
            if (last.value == change.value)
                continue;
            // Changes at or before the start, or at one moment: the later
            // one holds.
            if (last.start == start) {
                last.value = change.value;
                // The new value may equal that of the span before: A at 1, B at 2 and A at 2
                // become one span of A, its end moved back out to the period's end.
                if (spans.size() > 1 && spans.at(spans.size() - 2).value == change.value) {
                    spans.removeLast();
                    spans.last().end = to;
                }
                continue;
            }
            last.end = start;
        }
        spans.append({start, to, change.value});
    }
    return spans;
}
