#ifndef CALENDARITEMTEMPLATE_H
#define CALENDARITEMTEMPLATE_H

#include <QDateTime>
#include <QObject>
#include <QTime>

class CalendarItem;
class RepeatingOption;

// A period of a template's time descriptor, from which the rule editor
// makes the rule's calendar item.
class CalendarItemTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/repeatingoption.h")
    Q_MOC_INCLUDE("types/calendaritem.h")
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(QDateTime dateTime READ dateTime CONSTANT)
    Q_PROPERTY(QTime startTime READ startTime CONSTANT)
    Q_PROPERTY(RepeatingOption *repeatingOption READ repeatingOption CONSTANT)
    Q_PROPERTY(bool editable READ editable CONSTANT)

public:
    // Takes the repeating option over.
    CalendarItemTemplate(int duration, const QDateTime &dateTime, const QTime &startTime,
                         RepeatingOption *repeatingOption, bool editable, QObject *parent = nullptr);

    int duration() const;
    QDateTime dateTime() const;
    QTime startTime() const;
    RepeatingOption *repeatingOption() const;
    bool editable() const;

    // A new item without parent, which belongs to the caller; it shares no
    // object with the template.
    Q_INVOKABLE CalendarItem *createCalendarItem() const;

private:
    int m_duration = 0;
    QDateTime m_dateTime;
    QTime m_startTime;
    RepeatingOption *m_repeatingOption = nullptr;
    bool m_editable = true;
};

#endif // CALENDARITEMTEMPLATE_H
