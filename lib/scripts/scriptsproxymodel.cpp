/*
 * Narrows a script list to the names that contain a filter text. A new list becomes the base's
 * source, a new text calls refilter(), and filterAcceptsRow() decides row by row.
 */
#include "scripts/scriptsproxymodel.h"

#include "scripts/scripts.h"

ScriptsProxyModel::ScriptsProxyModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

Scripts *ScriptsProxyModel::scripts() const
{
    return m_scripts;
}

void ScriptsProxyModel::setScripts(Scripts *scripts)
{
    if (m_scripts == scripts)
        return;
    disconnect(m_scriptsDestroyed);
    // Set before the base gets the list, because filterAcceptsRow() reads m_scripts.
    m_scripts = scripts;
    setSourceList(scripts);
    // The base drops a destroyed list by itself; the property follows.
    if (scripts)
        m_scriptsDestroyed = connect(scripts, &QObject::destroyed, this, &ScriptsProxyModel::scriptsChanged);
    emit scriptsChanged();
}

QString ScriptsProxyModel::filterName() const
{
    return m_filterName;
}

void ScriptsProxyModel::setFilterName(const QString &filterName)
{
    if (m_filterName == filterName)
        return;
    m_filterName = filterName;
    emit filterNameChanged();
    refilter();
}

Script *ScriptsProxyModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ScriptsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_filterName.isEmpty())
        return true;
    // sourceRow counts rows of the unfiltered list, so the lookup goes to m_scripts and not to
    // get(), which takes rows of the proxy.
    const Script *script = m_scripts ? m_scripts->get(sourceRow) : nullptr;
    return script && script->name().contains(m_filterName, Qt::CaseSensitive);
}
