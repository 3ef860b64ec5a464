#ifndef TIMEDESCRIPTOR_H
#define TIMEDESCRIPTOR_H

#include <QObject>

#include "types/calendaritems.h"
#include "types/timeeventitems.h"

// The time side of a rule: the points in time at which it fires and the
// spans during which its condition holds. The client schedules nothing.
class TimeDescriptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TimeEventItems *timeEventItems READ timeEventItems CONSTANT)
    Q_PROPERTY(CalendarItems *calendarItems READ calendarItems CONSTANT)

public:
    explicit TimeDescriptor(QObject *parent = nullptr);

    TimeEventItems *timeEventItems() const;
    CalendarItems *calendarItems() const;

    bool operator==(TimeDescriptor *other) const;

private:
    TimeEventItems *m_timeEventItems = nullptr;
    CalendarItems *m_calendarItems = nullptr;
};

#endif // TIMEDESCRIPTOR_H
