/*
 * Holds a sorted list of names for a view and announces its changes through the model's begin and
 * end calls. setUsers() replaces the list and leaves it in the order that the binary search of
 * addUser() relies on.
 */
#include "experiences/evdash/evdashusers.h"

#include <algorithm>

namespace {

bool comesBefore(const QString &first, const QString &second)
{
    return QString::localeAwareCompare(first, second) < 0;
}

} // namespace

EvDashUsers::EvDashUsers(QObject *parent)
    : QAbstractListModel(parent)
{
}

EvDashUsers::EvDashUsers(const QStringList &users, QObject *parent)
    : QAbstractListModel(parent),
      m_users(users)
{
}

int EvDashUsers::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_users.count());
}

QVariant EvDashUsers::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_users.count())
        return QVariant();
    if (role == RoleName || role == Qt::DisplayRole)
        return m_users.at(index.row());
    return QVariant();
}

QHash<int, QByteArray> EvDashUsers::roleNames() const
{
    return {{RoleName, "name"}};
}

void EvDashUsers::setUsers(const QStringList &users)
{
    QStringList cleaned = users;
    cleaned.removeDuplicates();
    // Sorted before the comparison, so that the given order does not matter: with "anna", "bert"
    // shown, "bert", "anna", "bert" resets nothing.
    std::stable_sort(cleaned.begin(), cleaned.end(), comesBefore);
    if (cleaned == m_users)
        return;
    beginResetModel();
    m_users = cleaned;
    endResetModel();
}

void EvDashUsers::addUser(const QString &username)
{
    if (username.isEmpty() || m_users.contains(username))
        return;
    // Needs a list sorted by the same comparison. With "anna", "carl" listed, "bert" gets row 1;
    // the view must be told that row before the list changes.
    const auto place = std::lower_bound(m_users.begin(), m_users.end(), username, comesBefore);
    const int row = int(place - m_users.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_users.insert(row, username);
    endInsertRows();
}

void EvDashUsers::removeUser(const QString &username)
{
    const int row = int(m_users.indexOf(username));
    // An unlisted name gives -1, which is no row to announce.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_users.removeAt(row);
    endRemoveRows();
}
