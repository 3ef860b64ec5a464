#ifndef TIMEEVENTITEMTEMPLATE_H
#define TIMEEVENTITEMTEMPLATE_H

#include <QDateTime>
#include <QObject>
#include <QTime>

class RepeatingOption;
class TimeEventItem;

// A point in time of a template's time descriptor, from which the rule
// editor makes the rule's time event item.
class TimeEventItemTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/repeatingoption.h")
    Q_MOC_INCLUDE("types/timeeventitem.h")
    Q_PROPERTY(QDateTime dateTime READ dateTime CONSTANT)
    Q_PROPERTY(QTime time READ time CONSTANT)
    Q_PROPERTY(RepeatingOption *repeatingOption READ repeatingOption CONSTANT)
    Q_PROPERTY(bool editable READ editable CONSTANT)

public:
    // Takes the repeating option over.
    TimeEventItemTemplate(const QDateTime &dateTime, const QTime &time, RepeatingOption *repeatingOption,
                          bool editable, QObject *parent = nullptr);

    QDateTime dateTime() const;
    QTime time() const;
    RepeatingOption *repeatingOption() const;
    bool editable() const;

    // A new item without parent, which belongs to the caller; it shares no
    // object with the template.
    Q_INVOKABLE TimeEventItem *createTimeEventItem() const;

private:
    QDateTime m_dateTime;
    QTime m_time;
    RepeatingOption *m_repeatingOption = nullptr;
    bool m_editable = true;
};

#endif // TIMEEVENTITEMTEMPLATE_H
