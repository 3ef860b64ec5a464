/*
 * Keeps QObject items in one ordered list and tells views about each change to it. Items enter
 * through appendItem, which makes the list their parent, and leave through takeItem, removeItem or
 * clear. Each change of m_items sits between the matching begin and end calls, and countChanged
 * follows once the model is consistent again.
 */
#include "types/rulelistmodel.h"

RuleListModel::RuleListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int RuleListModel::count() const
{
    return m_items.count();
}

int RuleListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_items.count();
}

QVariant RuleListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_items.count())
        return QVariant();
    return itemData(m_items.at(index.row()), role);
}

void RuleListModel::clear()
{
    beginResetModel();
    // The items stay alive until control returns to the event loop, so handlers of the reset may
    // still touch pointers they hold.
    for (QObject *item : std::as_const(m_items))
        item->deleteLater();
    m_items.clear();
    endResetModel();
    emit countChanged();
}

QVariant RuleListModel::itemData(QObject *item, int role) const
{
    Q_UNUSED(item)
    Q_UNUSED(role)
    return QVariant();
}

QObject *RuleListModel::itemAt(int row) const
{
    if (row < 0 || row >= m_items.count())
        return nullptr;
    return m_items.at(row);
}

int RuleListModel::rowOf(const QObject *item) const
{
    for (int row = 0; row < m_items.count(); ++row) {
        if (m_items.at(row) == item)
            return row;
    }
    return -1;
}

void RuleListModel::appendItem(QObject *item)
{
    item->setParent(this);
    // First and last row are inclusive: with 3 items both are 3, the row the new item gets.
    beginInsertRows(QModelIndex(), m_items.count(), m_items.count());
    m_items.append(item);
    endInsertRows();
    emit countChanged();
}

QObject *RuleListModel::takeItem(int row)
{
    if (row < 0 || row >= m_items.count())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    QObject *item = m_items.takeAt(row);
    endRemoveRows();
    emit countChanged();
    // Otherwise the list would still delete the item as its child.
    item->setParent(nullptr);
    return item;
}

void RuleListModel::removeItem(int row)
{
    if (QObject *item = takeItem(row))
        item->deleteLater();
}

bool RuleListModel::itemChanged(QObject *item, const QList<int> &roles)
{
    const int row = rowOf(item);
    if (row < 0)
        return false;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, roles);
    return true;
}
