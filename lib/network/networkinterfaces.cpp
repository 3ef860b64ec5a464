/*
 * Keeps a flat list of interface maps in one fixed shape and serves it to views by role. A
 * complete list from the server is normalized, stripped of duplicates and sorted, and then merged
 * into m_entries row by row. The merge and the search by identity build their keys with the same
 * function, so they agree on when two maps mean the same interface. The count signal of a merge
 * comes after the last row has settled.
 */
#include "network/networkinterfaces.h"

#include <QSet>

#include <algorithm>

namespace {

const QString indexKey = QStringLiteral("index");
const QString nameKey = QStringLiteral("name");
const QString unknown = QStringLiteral("unknown");

// A missing key gives an invalid variant whose text is empty, so absent and empty values both end
// up as "unknown".
QString textOrUnknown(const QVariantMap &map, const QString &key)
{
    const QString text = map.value(key).toString();
    return text.isEmpty() ? unknown : text;
}

// A value that is no list converts to an empty one, and so gives an empty result. An address
// without a prefix length is kept with 0.
QVariantList addresses(const QVariant &list)
{
    QVariantList result;
    const QVariantList source = list.toList();
    for (const QVariant &element : source) {
        const QVariantMap address = element.toMap();
        const QString text = address.value(QStringLiteral("address")).toString();
        if (text.isEmpty())
            continue;
        result.append(QVariantMap({{QStringLiteral("address"), text},
                                   {QStringLiteral("prefixLength"),
                                    address.value(QStringLiteral("prefixLength")).toInt()}}));
    }
    return result;
}

// An entry without an index counts as 0 and so comes before those numbered from 1; among equal
// indexes the name decides. Names compare character by character, so "eth10" comes before "eth2".
bool ordered(const QVariantMap &left, const QVariantMap &right)
{
    const int leftIndex = left.value(indexKey).toInt();
    const int rightIndex = right.value(indexKey).toInt();
    if (leftIndex != rightIndex)
        return leftIndex < rightIndex;
    return left.value(nameKey).toString() < right.value(nameKey).toString();
}

} // namespace

NetworkInterfaces::NetworkInterfaces(QObject *parent)
    : QAbstractListModel(parent)
{
}

int NetworkInterfaces::count() const
{
    return int(m_entries.count());
}

int NetworkInterfaces::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has to give 0, or a view that asks for children would find
    // the whole list again under each row.
    return parent.isValid() ? 0 : count();
}

QVariant NetworkInterfaces::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= count())
        return QVariant();
    const QVariantMap &entry = m_entries.at(row);
    switch (role) {
    case RoleIndex:
        return entry.value(indexKey);
    case RoleName:
        return entry.value(nameKey);
    case RoleKind:
        return entry.value(QStringLiteral("kind"));
    case RoleMacAddress:
        return entry.value(QStringLiteral("macAddress"));
    case RoleAdministrativeState:
        return entry.value(QStringLiteral("administrativeState"));
    case RoleOperationalState:
        return entry.value(QStringLiteral("operationalState"));
    case RoleManagementStatus:
        return entry.value(QStringLiteral("managementStatus"));
    case RoleIpv4Addresses:
        return entry.value(QStringLiteral("ipv4Addresses"));
    case RoleIpv6Addresses:
        return entry.value(QStringLiteral("ipv6Addresses"));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> NetworkInterfaces::roleNames() const
{
    // The index role is not "index", which views use for the row.
    return {{RoleIndex, "interfaceIndex"},
            {RoleName, "name"},
            {RoleKind, "kind"},
            {RoleMacAddress, "macAddress"},
            {RoleAdministrativeState, "administrativeState"},
            {RoleOperationalState, "operationalState"},
            {RoleManagementStatus, "managementStatus"},
            {RoleIpv4Addresses, "ipv4Addresses"},
            {RoleIpv6Addresses, "ipv6Addresses"}};
}

// Merges in three passes: rows whose key is gone are removed, the target is walked and each entry
// matched or inserted at its row, and leftovers are cut from the end. Going from keys 1, 3 to 1,
// 2, 3, row 0 matches, 2 is inserted at row 1, and 3 then matches at row 2.
void NetworkInterfaces::applySnapshot(const QVariantList &snapshot)
{
    QList<QVariantMap> target;
    QSet<QString> targetKeys;
    for (const QVariant &element : snapshot) {
        const QVariantMap entry = normalize(element.toMap());
        // An entry without a name is dropped even when it has a usable index.
        if (entry.value(nameKey).toString().isEmpty())
            continue;
        const QString entryKey = key(entry);
        // The first of two entries with one identity wins.
        if (targetKeys.contains(entryKey))
            continue;
        targetKeys.insert(entryKey);
        target.append(entry);
    }
    std::stable_sort(target.begin(), target.end(), ordered);

    const int previousCount = count();
    // Runs backwards so that a removal does not shift the rows still to be visited.
    for (int row = count() - 1; row >= 0; --row) {
        if (targetKeys.contains(key(m_entries.at(row))))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_entries.removeAt(row);
        endRemoveRows();
    }

    // An entry that moved is inserted at its new place here; its old row
    // falls into the surplus below.
    for (int i = 0; i < target.count(); ++i) {
        const QVariantMap &entry = target.at(i);
        if (i < count() && key(m_entries.at(i)) == key(entry)) {
            // An entry equal to its row is left alone, so a repeated snapshot makes views redraw
            // nothing.
            if (m_entries.at(i) != entry) {
                m_entries[i] = entry;
                emit dataChanged(index(i), index(i));
            }
            continue;
        }
        // If the rows are "name:a", "name:b" and the target is b, a, then b is inserted at row 0,
        // a matches at row 1, and the old b is left at row 2.
        beginInsertRows(QModelIndex(), i, i);
        m_entries.insert(i, entry);
        endInsertRows();
    }

    // By now the first target.count() rows equal the target, so what lies beyond them can go in
    // one removal.
    if (count() > target.count()) {
        beginRemoveRows(QModelIndex(), int(target.count()), count() - 1);
        m_entries.erase(m_entries.begin() + target.count(), m_entries.end());
        endRemoveRows();
    }

    // One interface replaced by another changes rows but not the count, and this signal stays
    // quiet.
    if (count() != previousCount)
        emit countChanged();
}

void NetworkInterfaces::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit countChanged();
}

QVariantMap NetworkInterfaces::get(int row) const
{
    if (row < 0 || row >= count())
        return QVariantMap();
    return m_entries.at(row);
}

QVariantMap NetworkInterfaces::find(int interfaceIndex, const QString &name) const
{
    // With an index of 1 or more the name plays no part, so a renamed interface is still found.
    const QString wanted = key({{indexKey, interfaceIndex}, {nameKey, name}});
    for (const QVariantMap &entry : m_entries) {
        if (key(entry) == wanted)
            return entry;
    }
    return QVariantMap();
}

QVariantMap NetworkInterfaces::normalize(const QVariantMap &interfaceMap) const
{
    // Each value is converted to a fixed type and other keys are left behind, so the comparison in
    // applySnapshot does not see a change in a field the model does not carry.
    return {{indexKey, interfaceMap.value(indexKey).toInt()},
            {nameKey, interfaceMap.value(nameKey).toString()},
            {QStringLiteral("macAddress"), interfaceMap.value(QStringLiteral("macAddress")).toString()},
            {QStringLiteral("kind"), textOrUnknown(interfaceMap, QStringLiteral("kind"))},
            {QStringLiteral("administrativeState"),
             textOrUnknown(interfaceMap, QStringLiteral("administrativeState"))},
            {QStringLiteral("operationalState"), textOrUnknown(interfaceMap, QStringLiteral("operationalState"))},
            {QStringLiteral("managementStatus"), textOrUnknown(interfaceMap, QStringLiteral("managementStatus"))},
            {QStringLiteral("ipv4Addresses"), addresses(interfaceMap.value(QStringLiteral("ipv4Addresses")))},
            {QStringLiteral("ipv6Addresses"), addresses(interfaceMap.value(QStringLiteral("ipv6Addresses")))}};
}

QString NetworkInterfaces::key(const QVariantMap &entry) const
{
    const int interfaceIndex = entry.value(indexKey).toInt();
    if (interfaceIndex >= 1)
        return QString::number(interfaceIndex);
    // The prefix keeps an interface named "3" without an index apart from the one whose index is
    // 3.
    return QStringLiteral("name:") + entry.value(nameKey).toString();
}
