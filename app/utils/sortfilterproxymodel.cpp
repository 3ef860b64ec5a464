/*
 * Filters and sorts a source model by role names, which are turned into role numbers anew for each
 * row or comparison. The filter and sort role setters store the new value, tell the interface and
 * then have the rows judged again through filterAcceptsRow() or lessThan(). Rows passed to
 * modelData() and mapToSourceIndex() count in the proxy, after filtering and sorting.
 */
#include "utils/sortfilterproxymodel.h"

SortFilterProxyModel::SortFilterProxyModel(QObject *parent)
    : ObjectListProxyBase(parent)
{
}

QString SortFilterProxyModel::filterRoleName() const
{
    return m_filterRoleName;
}

void SortFilterProxyModel::setFilterRoleName(const QString &filterRoleName)
{
    if (m_filterRoleName == filterRoleName)
        return;
    m_filterRoleName = filterRoleName;
    emit filterRoleNameChanged();
    refilter();
}

QStringList SortFilterProxyModel::filterList() const
{
    return m_filterList;
}

void SortFilterProxyModel::setFilterList(const QStringList &filterList)
{
    if (m_filterList == filterList)
        return;
    m_filterList = filterList;
    emit filterListChanged();
    refilter();
}

QString SortFilterProxyModel::sortRoleName() const
{
    return m_sortRoleName;
}

void SortFilterProxyModel::setSortRoleName(const QString &sortRoleName)
{
    if (m_sortRoleName == sortRoleName)
        return;
    m_sortRoleName = sortRoleName;
    emit sortRoleNameChanged();
    // Sorting starts with the first sort setting; until then the source
    // order stands.
    sort(0, sortOrder());
    // Needed from the second role name on: sort() may return at once when column and order are the
    // ones already in force, and would leave the rows in the old role's order.
    invalidate();
}

Qt::SortOrder SortFilterProxyModel::sortOrder() const
{
    return QSortFilterProxyModel::sortOrder();
}

// Also starts the sorting when no sort role is named yet; the texts compared are then those of the
// display role.
void SortFilterProxyModel::setSortOrder(Qt::SortOrder order)
{
    sort(0, order);
    emit sortOrderChanged();
}

QVariant SortFilterProxyModel::modelData(int row, const QString &roleName) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return data(index(row, 0), roleOf(this, roleName));
}

int SortFilterProxyModel::mapToSourceIndex(int index) const
{
    if (index < 0 || index >= rowCount())
        return -1;
    return mapToSource(this->index(index, 0)).row();
}

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty list or an empty role name turns this filter off: all rows pass it, rather than
    // none.
    if (!m_filterList.isEmpty() && !m_filterRoleName.isEmpty()) {
        const QAbstractItemModel *source = sourceModel();
        const QString text = source->data(source->index(sourceRow, 0, sourceParent), roleOf(source, m_filterRoleName))
                                     .toString();
        // Whole texts are compared, with case: a list of "Light" drops both "light" and "Lights".
        if (!m_filterList.contains(text))
            return false;
    }
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool SortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Both indexes belong to the source, so the role is looked up there. The values are compared
    // as text, so "10" comes before "9".
    const int role = roleOf(sourceModel(), m_sortRoleName);
    return left.data(role).toString() < right.data(role).toString();
}

int SortFilterProxyModel::roleOf(const QAbstractItemModel *model, const QString &roleName) const
{
    if (!model)
        return Qt::DisplayRole;
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return Qt::DisplayRole;
}
