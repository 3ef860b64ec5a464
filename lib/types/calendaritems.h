#ifndef CALENDARITEMS_H
#define CALENDARITEMS_H

#include "types/objectlist.h"

class CalendarItem;

// The calendar items of a rule's time descriptor. No roles: views fetch
// each item with get().
class CalendarItems : public ObjectList<CalendarItem>
{
    Q_OBJECT

public:
    explicit CalendarItems(QObject *parent = nullptr);

    Q_INVOKABLE void addCalendarItem(CalendarItem *calendarItem);
    // Ignores a row that does not exist.
    Q_INVOKABLE void removeCalendarItem(int index);
    // Empties the list; the items are deleted later.
    void clear();
    Q_INVOKABLE CalendarItem *get(int index) const;
    // A new item with defaults and without parent; not added to the list.
    Q_INVOKABLE CalendarItem *createNewCalendarItem() const;

    bool operator==(CalendarItems *other) const;
};

#endif // CALENDARITEMS_H
