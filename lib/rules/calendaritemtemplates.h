#ifndef CALENDARITEMTEMPLATES_H
#define CALENDARITEMTEMPLATES_H

#include "types/objectlist.h"

class CalendarItemTemplate;

// The items of a template's time descriptor. No roles: read through count
// and get().
class CalendarItemTemplates : public ObjectList<CalendarItemTemplate>
{
    Q_OBJECT

public:
    explicit CalendarItemTemplates(QObject *parent = nullptr);

    Q_INVOKABLE CalendarItemTemplate *get(int index) const;
    void addCalendarItemTemplate(CalendarItemTemplate *item);
};

#endif // CALENDARITEMTEMPLATES_H
