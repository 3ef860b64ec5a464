#include "types/objectlistmodelbase.h"

#include <utility>

ObjectListModelBase::ObjectListModelBase(const QList<Role> &roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(roles)
{
}

int ObjectListModelBase::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_items.count();
}

QVariant ObjectListModelBase::data(const QModelIndex &index, int role) const
{
    const QObject *item = itemAt(index.row());
    if (!item)
        return QVariant();
    for (const Role &entry : m_roles) {
        if (entry.role == role)
            return entry.value(item);
    }
    return QVariant();
}

QHash<int, QByteArray> ObjectListModelBase::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const Role &role : m_roles)
        names.insert(role.role, QByteArray(role.name));
    return names;
}

QObject *ObjectListModelBase::get(int index) const
{
    return itemAt(index);
}

QObject *ObjectListModelBase::itemAt(int row) const
{
    if (row < 0 || row >= m_items.count())
        return nullptr;
    return m_items.at(row);
}

int ObjectListModelBase::rowOf(const QObject *item) const
{
    return m_items.indexOf(const_cast<QObject *>(item));
}

const QList<QObject *> &ObjectListModelBase::itemList() const
{
    return m_items;
}

void ObjectListModelBase::appendItem(QObject *item, Adoption adoption)
{
    insertItem(m_items.count(), item, adoption);
}

void ObjectListModelBase::appendItems(const QList<QObject *> &items, Adoption adoption)
{
    if (items.isEmpty())
        return;
    if (adoption == Adoption::Adopt) {
        for (QObject *item : items)
            item->setParent(this);
    }
    if (m_rebuilding) {
        m_items.append(items);
        return;
    }
    beginInsertRows(QModelIndex(), m_items.count(), m_items.count() + items.count() - 1);
    m_items.append(items);
    endInsertRows();
    itemCountChanged();
}

void ObjectListModelBase::insertItem(int row, QObject *item, Adoption adoption)
{
    if (row < 0 || row > m_items.count())
        row = m_items.count();
    if (adoption == Adoption::Adopt)
        item->setParent(this);
    if (m_rebuilding) {
        m_items.insert(row, item);
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
    itemCountChanged();
}

void ObjectListModelBase::removeItemAt(int row)
{
    if (row < 0 || row >= m_items.count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.takeAt(row)->deleteLater();
    endRemoveRows();
    itemCountChanged();
}

QObject *ObjectListModelBase::takeItemAt(int row)
{
    if (row < 0 || row >= m_items.count())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    QObject *item = m_items.takeAt(row);
    endRemoveRows();
    itemCountChanged();
    return item;
}

bool ObjectListModelBase::moveItem(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_items.count() || to >= m_items.count())
        return false;
    // Moving down, the row-move announcement names the row after the target.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_items.move(from, to);
    endMoveRows();
    return true;
}

void ObjectListModelBase::replaceItemAt(int row, QObject *item, Adoption adoption)
{
    if (row < 0 || row >= m_items.count())
        return;
    if (adoption == Adoption::Adopt)
        item->setParent(this);
    QObject *previous = std::exchange(m_items[row], item);
    if (previous != item)
        previous->deleteLater();
    emit dataChanged(index(row), index(row));
}

void ObjectListModelBase::clearItems(Disposal disposal)
{
    beginResetModel();
    dispose(disposal);
    endResetModel();
    itemCountChanged();
}

void ObjectListModelBase::rebuildItems(Disposal disposal, const std::function<void()> &fill)
{
    beginResetModel();
    dispose(disposal);
    m_rebuilding = true;
    fill();
    m_rebuilding = false;
    endResetModel();
    itemCountChanged();
}

bool ObjectListModelBase::announceItemChange(const QObject *item, const QList<int> &roles)
{
    const int row = rowOf(item);
    if (row < 0)
        return false;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, roles);
    return true;
}

void ObjectListModelBase::itemCountChanged()
{
}

void ObjectListModelBase::dispose(Disposal disposal)
{
    // Taken out of the list first, so that nothing reached from a destructor
    // finds a half-deleted list.
    const QList<QObject *> items = std::exchange(m_items, {});
    for (QObject *item : items) {
        if (disposal == Disposal::DeleteLater)
            item->deleteLater();
        else if (disposal == Disposal::DeleteNow)
            delete item;
    }
}
