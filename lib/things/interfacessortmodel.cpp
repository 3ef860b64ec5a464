/*
 * Orders interface names by their position in a list that the source model holds. The comparison
 * asks the source for that list on every call and keeps no copy, so a changed list needs only an
 * invalidate() to take effect. Setting the source wires up the signals that keep order and count
 * current, and get() leads a sorted row back to its source row.
 */
#include "things/interfacessortmodel.h"

#include "things/interfacesmodel.h"

namespace {

const QString uncategorized = QStringLiteral("uncategorized");

} // namespace

InterfacesSortModel::InterfacesSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The order follows a list that the source may change at any time.
    setDynamicSortFilter(true);
    // Replacing the source resets this proxy, so bindings to count hear of the swap even though
    // the source itself emitted nothing.
    connect(this, &QAbstractItemModel::modelReset, this, &InterfacesSortModel::countChanged);
}

InterfacesModel *InterfacesSortModel::interfacesModel() const
{
    return m_interfacesModel;
}

void InterfacesSortModel::setInterfacesModel(InterfacesModel *interfacesModel)
{
    if (m_interfacesModel == interfacesModel)
        return;
    if (m_interfacesModel)
        m_interfacesModel->disconnect(this);
    m_interfacesModel = interfacesModel;
    setSourceModel(interfacesModel);
    if (interfacesModel) {
        connect(interfacesModel, &InterfacesModel::countChanged, this, &InterfacesSortModel::countChanged);
        // A new shownInterfaces list orders the same rows anew.
        connect(interfacesModel, &InterfacesModel::shownInterfacesChanged, this, &QSortFilterProxyModel::invalidate);
    }
    setSortRole(InterfacesModel::RoleName);
    sort(0, Qt::AscendingOrder);
    emit interfacesModelChanged();
}

QString InterfacesSortModel::get(int index) const
{
    const QModelIndex source = mapToSource(this->index(index, 0));
    return source.isValid() && m_interfacesModel ? m_interfacesModel->get(source.row()) : QString();
}

bool InterfacesSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString leftName = left.data(InterfacesModel::RoleName).toString();
    const QString rightName = right.data(InterfacesModel::RoleName).toString();
    // Checking the left side first makes two "uncategorized" rows compare as not less in either
    // direction, which a strict ordering needs.
    if (leftName == uncategorized)
        return false;
    if (rightName == uncategorized)
        return true;
    // indexOf() gives -1 for an unlisted name: with the list [a, b], x compares as -1 < 0 and
    // lands before a.
    const QStringList order = m_interfacesModel ? m_interfacesModel->shownInterfaces() : QStringList();
    return order.indexOf(leftName) < order.indexOf(rightName);
}
