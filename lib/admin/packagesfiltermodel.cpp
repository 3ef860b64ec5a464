/*
 * Gives a view of a Packages list that is sorted by display name and narrowed by two criteria.
 * Each criterion's setter stores the value, announces it, filters again and announces the count
 * last, so whoever reads the count then gets the new one. filterAcceptsRow() reads both criteria
 * for each row it is asked about.
 */
#include "admin/packagesfiltermodel.h"

#include "admin/packages.h"

PackagesFilterModel::PackagesFilterModel(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortRole(Packages::RoleDisplayName);
    // The proxy keeps the source's order until sort() names a column, so this call puts the role
    // above to use.
    sort(0, Qt::AscendingOrder);
}

Packages *PackagesFilterModel::packages() const
{
    return m_packages;
}

void PackagesFilterModel::setPackages(Packages *packages)
{
    if (m_packages == packages)
        return;
    // Stored before the source is attached, because filterAcceptsRow() looks rows up in m_packages
    // and would otherwise ask the previous list.
    m_packages = packages;
    setSourceList(packages);
    // Setting list A, then B, then A again would connect A twice without the unique flag.
    if (packages)
        connect(packages, &Packages::countChanged, this, &PackagesFilterModel::countChanged, Qt::UniqueConnection);
    emit packagesChanged();
    emit countChanged();
    invalidate();
}

bool PackagesFilterModel::updatesOnly() const
{
    return m_updatesOnly;
}

void PackagesFilterModel::setUpdatesOnly(bool updatesOnly)
{
    if (m_updatesOnly == updatesOnly)
        return;
    m_updatesOnly = updatesOnly;
    emit updatesOnlyChanged();
    refilter();
    emit countChanged();
}

QString PackagesFilterModel::nameFilter() const
{
    return m_nameFilter;
}

void PackagesFilterModel::setNameFilter(const QString &nameFilter)
{
    if (m_nameFilter == nameFilter)
        return;
    m_nameFilter = nameFilter;
    emit nameFilterChanged();
    refilter();
    emit countChanged();
}

Package *PackagesFilterModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool PackagesFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Package *package = m_packages ? m_packages->get(sourceRow) : nullptr;
    // The pointer turns null when the list is destroyed; no row is accepted then.
    if (!package)
        return false;
    if (m_updatesOnly && !package->updateAvailable())
        return false;
    // The id is not searched: people look for what they read.
    return m_nameFilter.isEmpty() || package->displayName().toLower().contains(m_nameFilter.toLower());
}
