/*
 * Sorts a plugin list by name and hides the rows that fail either of two conditions, the
 * configurable-only switch and the search text. The setters of both store the value, emit their
 * signal and have the filter run again, but only on a real change. get() maps a visible row back
 * to the source list to return the plugin itself.
 */
#include "things/pluginsproxy.h"

#include "core/assignchanged.h"
#include "types/paramtypes.h"
#include "types/plugin.h"
#include "types/plugins.h"

PluginsProxy::PluginsProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(Plugins::RoleName);
}

Plugins *PluginsProxy::plugins() const
{
    return m_plugins;
}

void PluginsProxy::setPlugins(Plugins *plugins)
{
    const bool changed = m_plugins != plugins;
    // Assigned before setSourceModel(), since filterAcceptsRow() looks rows up through m_plugins
    // and would otherwise consult the previous list.
    m_plugins = plugins;
    setSourceModel(plugins);
    sort(0, Qt::AscendingOrder);
    if (changed)
        emit pluginsChanged();
}

bool PluginsProxy::showOnlyConfigurable() const
{
    return m_showOnlyConfigurable;
}

void PluginsProxy::setShowOnlyConfigurable(bool showOnlyConfigurable)
{
    if (!assignChanged(m_showOnlyConfigurable, showOnlyConfigurable))
        return;
    emit showOnlyConfigurableChanged();
    invalidateFilter();
}

QString PluginsProxy::filter() const
{
    return m_filter;
}

void PluginsProxy::setFilter(const QString &filter)
{
    if (!assignChanged(m_filter, filter))
        return;
    emit filterChanged();
    invalidateFilter();
}

Plugin *PluginsProxy::get(int index) const
{
    // The source model must be the same list as m_plugins, or a row mapped through one would be
    // looked up in the other.
    if (!m_plugins || sourceModel() != m_plugins || index < 0 || index >= rowCount())
        return nullptr;
    return m_plugins->get(mapToSource(this->index(index, 0)).row());
}

bool PluginsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Plugin *plugin = m_plugins ? m_plugins->get(sourceRow) : nullptr;
    if (!plugin)
        return false;
    // A plugin with no param type list at all is treated like one with an empty list.
    if (m_showOnlyConfigurable && (!plugin->paramTypes() || plugin->paramTypes()->rowCount() == 0))
        return false;
    // Both sides are lowered, so "MAIL" finds "E-mail".
    return m_filter.isEmpty() || plugin->name().toLower().contains(m_filter.toLower());
}
