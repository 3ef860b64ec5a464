#include "things/thingclasses.h"

ThingClasses::ThingClasses(QObject *parent)
    : ObjectList({
          {0, "id", [](const ThingClass *c) { return QVariant(c->id().toString()); }},
          {1, "name", [](const ThingClass *c) { return QVariant(c->name()); }},
          {2, "displayName", [](const ThingClass *c) { return QVariant(c->displayName()); }},
          {3, "pluginId", [](const ThingClass *c) { return QVariant(c->pluginId().toString()); }},
          {4, "vendorId", [](const ThingClass *c) { return QVariant(c->vendorId().toString()); }},
          {5, "interfaces", [](const ThingClass *c) { return QVariant(c->interfaces()); }},
          {6, "baseInterface", [](const ThingClass *c) { return QVariant(c->baseInterface()); }},
      }, parent)
{
}

int ThingClasses::count() const
{
    return rowCount();
}

ThingClass *ThingClasses::get(int index) const
{
    return ObjectList::get(index);
}

ThingClass *ThingClasses::getThingClass(const QUuid &thingClassId) const
{
    return m_byId.value(thingClassId);
}

QList<ThingClass *> ThingClasses::thingClasses() const
{
    return items();
}

void ThingClasses::addThingClass(ThingClass *thingClass)
{
    // The first of several classes with one id stays the one found.
    if (!m_byId.contains(thingClass->id()))
        m_byId.insert(thingClass->id(), thingClass);
    appendItem(thingClass);
}

void ThingClasses::clearModel()
{
    m_byId.clear();
    clearItems(Disposal::DeleteLater);
}
