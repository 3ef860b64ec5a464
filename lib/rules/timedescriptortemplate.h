/*
 * Declares a holder of two lists that are filled through its getters after construction, since the
 * constructor takes no entries.
 */
#ifndef TIMEDESCRIPTORTEMPLATE_H
#define TIMEDESCRIPTORTEMPLATE_H

#include <QObject>

// Forward declarations suffice for the pointers here; the Q_MOC_INCLUDE lines give the generated
// meta-object code the full types.
class CalendarItemTemplates;
class TimeEventItemTemplates;

// The time part of a rule template: its periods and points in time.
class TimeDescriptorTemplate : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/calendaritemtemplates.h")
    Q_MOC_INCLUDE("rules/timeeventitemtemplates.h")
    Q_PROPERTY(CalendarItemTemplates *calendarItemTemplates READ calendarItemTemplates CONSTANT)
    Q_PROPERTY(TimeEventItemTemplates *timeEventItemTemplates READ timeEventItemTemplates CONSTANT)

public:
    explicit TimeDescriptorTemplate(QObject *parent = nullptr);

    CalendarItemTemplates *calendarItemTemplates() const;
    TimeEventItemTemplates *timeEventItemTemplates() const;

private:
    // The pointers stay the same for the object's lifetime, which the CONSTANT properties rely on.
    CalendarItemTemplates *m_calendarItemTemplates = nullptr;
    TimeEventItemTemplates *m_timeEventItemTemplates = nullptr;
};

#endif // TIMEDESCRIPTORTEMPLATE_H
