#ifndef TIMETICKS_H
#define TIMETICKS_H

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// A labelled moment on a time axis.
struct TimeTick
{
    QDateTime moment;
    QString label;
};

// At most maxCount round moments of the local clock within from..to: whole
// quarter hours to half days, midnights every day to every two weeks, or
// the first days of months; a midnight within a day's ticks is labelled
// with its date.
QList<TimeTick> roundTimeTicks(const QDateTime &from, const QDateTime &to, int maxCount);

// The same ticks for an axis drawn over from..to: maps of "fraction" (0 at
// from, 1 at to) and "label".
QVariantList timeAxisTicks(const QDateTime &from, const QDateTime &to, int maxCount);

#endif // TIMETICKS_H
