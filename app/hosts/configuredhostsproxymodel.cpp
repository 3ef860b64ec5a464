#include "hosts/configuredhostsproxymodel.h"

#include "hosts/configuredhostsmodel.h"

ConfiguredHostsProxyModel::ConfiguredHostsProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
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
    setSourceModel(model);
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
    if (!m_model)
        return nullptr;
    const QModelIndex source = mapToSource(this->index(index, 0));
    return source.isValid() ? m_model->get(source.row()) : nullptr;
}

bool ConfiguredHostsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto isCurrent = [this](const QModelIndex &index) {
        return !m_currentHost.isNull() && index.data(ConfiguredHostsModel::RoleUuid).toUuid() == m_currentHost;
    };
    const bool leftCurrent = isCurrent(left);
    const bool rightCurrent = isCurrent(right);
    if (leftCurrent != rightCurrent)
        return leftCurrent;
    return left.row() < right.row();
}
