/*
 * Keeps the classes twice: as rows for the views and in a hash by id for getThingClass. Adding and
 * clearing must change both together, or a lookup would miss a class or return one that is being
 * deleted.
 */
#include "things/thingclasses.h"

ThingClasses::ThingClasses(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const ThingClass *c) { return QVariant(c->id().toString()); }},
          {RoleName, "name", [](const ThingClass *c) { return QVariant(c->name()); }},
          {RoleDisplayName, "displayName", [](const ThingClass *c) { return QVariant(c->displayName()); }},
          {RolePluginId, "pluginId", [](const ThingClass *c) { return QVariant(c->pluginId().toString()); }},
          {RoleVendorId, "vendorId", [](const ThingClass *c) { return QVariant(c->vendorId().toString()); }},
          {RoleInterfaces, "interfaces", [](const ThingClass *c) { return QVariant(c->interfaces()); }},
          {RoleBaseInterface, "baseInterface", [](const ThingClass *c) { return QVariant(c->baseInterface()); }},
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
    // A class with a known id still gets its own row: two classes with one id make two rows but
    // one hash entry.
    appendItem(thingClass);
}

void ThingClasses::clearModel()
{
    // Emptied before the rows, so code that reacts to their removal no longer finds these classes
    // by id.
    m_byId.clear();
    clearItems(Disposal::DeleteLater);
}
