/*
 * Offers plugins as a list model with a name and an id role; listing, counting, adding and
 * clearing go through the shared list base, while getPlugin asks the index m_byId.
 */
#include "types/plugins.h"

Plugins::Plugins(QObject *parent)
    : ObjectList({
          {RoleName, "name", [](const Plugin *p) { return QVariant(p->name()); }},
          {RolePluginId, "pluginId", [](const Plugin *p) { return QVariant(p->pluginId()); }},
      }, parent)
{
}

QList<Plugin *> Plugins::plugins() const
{
    return items();
}

int Plugins::count() const
{
    return rowCount();
}

Plugin *Plugins::getPlugin(const QUuid &pluginId) const
{
    return m_byId.value(pluginId);
}

void Plugins::addPlugin(Plugin *plugin)
{
    appendItem(plugin, Adoption::KeepParent);
}

void Plugins::clearModel()
{
    clearItems(Disposal::DeleteLater);
}
