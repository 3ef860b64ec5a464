#ifndef TIMEEVENTITEMS_H
#define TIMEEVENTITEMS_H

#include "types/objectlist.h"

class TimeEventItem;

// The time-event items of a rule's time descriptor. No roles: views fetch
// each item with get().
class TimeEventItems : public ObjectList<TimeEventItem>
{
    Q_OBJECT

public:
    explicit TimeEventItems(QObject *parent = nullptr);

    Q_INVOKABLE void addTimeEventItem(TimeEventItem *timeEventItem);
    // Ignores a row that does not exist.
    Q_INVOKABLE void removeTimeEventItem(int index);
    // Empties the list; the items are deleted later.
    void clear();
    Q_INVOKABLE TimeEventItem *get(int index) const;
    // A new item with defaults and without parent; not added to the list.
    Q_INVOKABLE TimeEventItem *createNewTimeEventItem() const;

    bool operator==(TimeEventItems *other) const;
};

#endif // TIMEEVENTITEMS_H
