/*
 * Orders the configured hosts for display without touching the source list. setModel attaches the
 * list and turns sorting on, and lessThan then decides each row's place. A change of current host
 * only invalidates the proxy, which runs the same comparison again.
 */
#include "hosts/configuredhostsproxymodel.h"

#include "hosts/configuredhostsmodel.h"

ConfiguredHostsProxyModel::ConfiguredHostsProxyModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

ConfiguredHostsModel *ConfiguredHostsProxyModel::model() const
{
    return m_model;
}

void ConfiguredHostsProxyModel::setModel(ConfiguredHostsModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    emit modelChanged();
    setSourceList(model);
    // The base proxy keeps source order and does not consult lessThan until a sort column is set.
    sort(0, Qt::AscendingOrder);
}

QUuid ConfiguredHostsProxyModel::currentHost() const
{
    return m_currentHost;
}

void ConfiguredHostsProxyModel::setCurrentHost(const QUuid &currentHost)
{
    if (m_currentHost == currentHost)
        return;
    m_currentHost = currentHost;
    emit currentHostChanged();
    invalidate();
}

ConfiguredHost *ConfiguredHostsProxyModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ConfiguredHostsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto isCurrent = [this](const QModelIndex &index) {
        // Without the null check, a null current host would match every slot with a null uuid and
        // pull those to the front.
        return !m_currentHost.isNull() && index.data(ConfiguredHostsModel::RoleUuid).toUuid() == m_currentHost;
    };
    const bool leftCurrent = isCurrent(left);
    const bool rightCurrent = isCurrent(right);
    if (leftCurrent != rightCurrent)
        return leftCurrent;
    // With source rows A, B, C and C current, the order becomes C, A, B.
    return left.row() < right.row();
}
