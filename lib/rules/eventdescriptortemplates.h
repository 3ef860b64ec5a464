#ifndef EVENTDESCRIPTORTEMPLATES_H
#define EVENTDESCRIPTORTEMPLATES_H

#include "types/objectlist.h"

#include <QStringList>

class EventDescriptorTemplate;

// The event parts of a rule template. No roles: read through count and get().
class EventDescriptorTemplates : public ObjectList<EventDescriptorTemplate>
{
    Q_OBJECT
    Q_PROPERTY(QStringList interfaces READ interfaces CONSTANT)

public:
    explicit EventDescriptorTemplates(QObject *parent = nullptr);

    Q_INVOKABLE EventDescriptorTemplate *get(int index) const;
    void addEventDescriptorTemplate(EventDescriptorTemplate *eventDescriptorTemplate);

    // The items' interfaces in list order, each once.
    QStringList interfaces() const;
};

#endif // EVENTDESCRIPTORTEMPLATES_H
