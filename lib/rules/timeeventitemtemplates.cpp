/*
 * Adds items to the base list and reads them from it, giving it no roles; nothing is stored here.
 */
#include "rules/timeeventitemtemplates.h"

#include "rules/timeeventitemtemplate.h"

TimeEventItemTemplates::TimeEventItemTemplates(QObject *parent)
    : ObjectList({}, parent)
{
}

TimeEventItemTemplate *TimeEventItemTemplates::get(int index) const
{
    return ObjectList::get(index);
}

void TimeEventItemTemplates::addTimeEventItemTemplate(TimeEventItemTemplate *item)
{
    appendItem(item);
}
