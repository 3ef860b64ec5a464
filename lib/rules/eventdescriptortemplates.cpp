/*
 * Keeps the event templates of a rule template in an object list and derives from them, at each
 * call of interfaces(), the distinct interface names they use.
 */
#include "rules/eventdescriptortemplates.h"

#include "rules/eventdescriptortemplate.h"
#include "rules/templateinterfaces.h"

EventDescriptorTemplates::EventDescriptorTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

EventDescriptorTemplate *EventDescriptorTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void EventDescriptorTemplates::addEventDescriptorTemplate(EventDescriptorTemplate *eventDescriptorTemplate)
{
    appendItem(eventDescriptorTemplate);
}

QStringList EventDescriptorTemplates::interfaces() const
{
    return uniqueInterfaceNames(this);
}
