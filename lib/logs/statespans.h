#ifndef STATESPANS_H
#define STATESPANS_H

#include <QDateTime>
#include <QList>
#include <QVariant>

// A state's values over a period as spans: each from one change to the
// next, the first from the period's start (with the value in force then,
// when an entry before it tells it), the last up to the period's end. An
// entry that repeats the value in force is no change: as in the on/off
// curves, a value logged again does not cut its span in two.
class StateSpans
{
public:
    struct Change
    {
        QDateTime moment;
        QVariant value;
    };

    struct Span
    {
        QDateTime start;
        QDateTime end;
        QVariant value;

        bool operator==(const Span &other) const
        {
            return start == other.start && end == other.end && value == other.value;
        }
    };

    // The spans within from..to of the changes, given in any order; none
    // when the period is empty or nothing is known of it.
    static QList<Span> build(QList<Change> changes, const QDateTime &from, const QDateTime &to);
};

#endif // STATESPANS_H
