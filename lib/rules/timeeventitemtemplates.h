#ifndef TIMEEVENTITEMTEMPLATES_H
#define TIMEEVENTITEMTEMPLATES_H

#include "types/objectlist.h"

class TimeEventItemTemplate;

// The items of a template's time descriptor. No roles: read through count
// and get().
class TimeEventItemTemplates : public ObjectList<TimeEventItemTemplate>
{
    Q_OBJECT

public:
    explicit TimeEventItemTemplates(QObject *parent = nullptr);

    Q_INVOKABLE TimeEventItemTemplate *get(int index) const;
    void addTimeEventItemTemplate(TimeEventItemTemplate *item);
};

#endif // TIMEEVENTITEMTEMPLATES_H
