/*
 * Holds a flat list of objects as a Qt model and wraps each change in the row announcements views
 * rely on. Changes go through a few steps in fixed order: m_items is altered, then entered(),
 * left() or reordered() brings the row table and the registered indexes in line, then the change
 * is announced as done and the count hook runs. The row table m_rows is only a cache for rowOf():
 * empty means not built, and changes that shift rows drop it.
 */
#include "types/objectlistmodelbase.h"

#include <atomic>
#include <utility>

namespace {

// One tally for all lists of the process; it orders no other data, so relaxed access is enough.
std::atomic<quint64> s_rowsGoneThrough{0};

} // namespace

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
    // An invalid index has row -1, for which itemAt() gives null.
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

// Below this many rows a row or an item is looked for by going through them.
static constexpr qsizetype FewRows = 16;

// The row of an item, or -1 when it is null or not listed. In a list of 20, the first call after a
// removal scans the rows, the second builds the table, and later ones read it until rows shift
// again.
int ObjectListModelBase::rowOf(const QObject *item) const
{
    if (!item)
        return -1;
    // The first look after a change goes through the rows: a list that
    // drops one row after another then never builds a table it loses again.
    if (m_items.count() < FewRows || (m_rows.isEmpty() && !std::exchange(m_rowAsked, true))) {
        const int row = int(m_items.indexOf(const_cast<QObject *>(item)));
        wentThrough(row < 0 ? m_items.count() : row + 1);
        return row;
    }
    if (m_rows.isEmpty()) {
        wentThrough(m_items.count());
        m_rows.reserve(m_items.count());
        for (int row = 0; row < m_items.count(); ++row)
            m_rows.insert(m_items.at(row), row);
    }
    return m_rows.value(item, -1);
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
    // With no items the range below would end before it starts, which is no valid insertion.
    if (items.isEmpty())
        return;
    if (adoption == Adoption::Adopt) {
        for (QObject *item : items)
            item->setParent(this);
    }
    const int first = int(m_items.count());
    // Within rebuildItems() the surrounding reset announces everything and the count follows once
    // at its end, so only the bookkeeping is done here.
    if (m_rebuilding) {
        m_items.append(items);
        for (int i = 0; i < items.count(); ++i)
            entered(items.at(i), first + i, true);
        return;
    }
    // The last row is inclusive: 3 items added to 5 rows are announced as rows 5 to 7.
    beginInsertRows(QModelIndex(), first, first + int(items.count()) - 1);
    m_items.append(items);
    for (int i = 0; i < items.count(); ++i)
        entered(items.at(i), first + i, true);
    endInsertRows();
    itemCountChanged();
}

void ObjectListModelBase::insertItem(int row, QObject *item, Adoption adoption)
{
    // Any row out of range, negative ones included, means appending.
    if (row < 0 || row > m_items.count())
        row = m_items.count();
    if (adoption == Adoption::Adopt)
        item->setParent(this);
    // Settled before the insertion changes the count. Appending leaves the known rows valid;
    // inserting further up shifts those below, so the table has to go.
    const bool appended = row == m_items.count();
    if (!appended)
        forgetRows();
    if (m_rebuilding) {
        m_items.insert(row, item);
        entered(item, row, appended);
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    entered(item, row, appended);
    endInsertRows();
    itemCountChanged();
}

void ObjectListModelBase::removeItemAt(int row)
{
    if (row < 0 || row >= m_items.count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    QObject *item = m_items.takeAt(row);
    // Told only after the item has left m_items, so that an index searching for the next item with
    // its key cannot find this one again.
    left(item);
    item->deleteLater();
    endRemoveRows();
    itemCountChanged();
}

quint64 ObjectListModelBase::rowsGoneThrough()
{
    return s_rowsGoneThrough.load(std::memory_order_relaxed);
}

void ObjectListModelBase::wentThrough(qsizetype rows)
{
    s_rowsGoneThrough.fetch_add(quint64(rows), std::memory_order_relaxed);
}

// Asks matches once per row, in row order, before anything is changed, and returns the number
// removed.
int ObjectListModelBase::removeItems(const std::function<bool(const QObject *item)> &matches)
{
    wentThrough(m_items.count());
    QList<QObject *> kept;
    QList<QObject *> removed;
    // Rows to remove as runs of neighbours, first row and length.
    QList<std::pair<int, int>> runs;
    for (int row = 0; row < m_items.count(); ++row) {
        QObject *item = m_items.at(row);
        if (!matches(item)) {
            kept.append(item);
            continue;
        }
        removed.append(item);
        // A match directly after the last run lengthens it: rows 2, 3, 4 and 7 give the runs (2,
        // 3) and (7, 1).
        if (!runs.isEmpty() && runs.last().first + runs.last().second == row)
            ++runs.last().second;
        else
            runs.append({row, 1});
    }
    if (removed.isEmpty())
        return 0;
    // Each run moves the rows after it; many runs are one reset instead.
    static constexpr qsizetype MostRuns = 8;
    if (runs.count() > MostRuns) {
        beginResetModel();
        m_items = kept;
        reordered();
        endResetModel();
    } else {
        // From the last run to the first, so that the rows of the runs still to come stay right:
        // with (2, 3) removed first, row 7 would have become row 4.
        for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
            beginRemoveRows(QModelIndex(), run->first, run->first + run->second - 1);
            const QList<QObject *> gone = m_items.mid(run->first, run->second);
            m_items.remove(run->first, run->second);
            for (QObject *item : gone)
                left(item);
            endRemoveRows();
        }
    }
    // Deletion comes last, since the indexes still read the keys of the removed items in left().
    for (QObject *item : std::as_const(removed))
        item->deleteLater();
    itemCountChanged();
    return int(removed.count());
}

// Hands the item out without deleting it or changing its parent: an adopted item is still the
// list's child until the caller gives it another parent.
QObject *ObjectListModelBase::takeItemAt(int row)
{
    if (row < 0 || row >= m_items.count())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    QObject *item = m_items.takeAt(row);
    left(item);
    endRemoveRows();
    itemCountChanged();
    return item;
}

// The target is the row the item has afterwards: moving row 1 to 3 is announced with destination
// 4, moving 3 to 1 with 1. False when nothing moves; the count stays the same and is not
// announced.
bool ObjectListModelBase::moveItem(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_items.count() || to >= m_items.count())
        return false;
    // Moving down, the row-move announcement names the row after the target.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_items.move(from, to);
    reordered();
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
    if (previous != item) {
        m_rows.remove(previous);
        // An empty table means not built; a single entry would pass for the full table and make
        // rowOf() answer -1 for the other items.
        if (!m_rows.isEmpty())
            m_rows.insert(item, row);
        // The new item is already in its row and in the row table, as an index may ask for that
        // row; the previous one still lives, so its key can be read.
        for (Index *index : std::as_const(m_indexes))
            index->replaced(previous, item);
        previous->deleteLater();
    }
    // Sent also when the same item is put in again; without a role list it stands for all roles.
    emit dataChanged(index(row), index(row));
}

void ObjectListModelBase::clearItems(Disposal disposal)
{
    beginResetModel();
    dispose(disposal);
    endResetModel();
    itemCountChanged();
}

// Refills the list within one reset and one count announcement. The fill function should only
// append or insert: the other operations do not look at m_rebuilding and would announce their own
// changes inside the reset.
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

// Nothing to do for a list without a count; ObjectListModel overrides this.
void ObjectListModelBase::itemCountChanged()
{
}

void ObjectListModelBase::entered(QObject *item, int row, bool appended)
{
    // Only a table already built is extended; for a row put in further up, insertItem() has
    // dropped it before.
    if (appended && !m_rows.isEmpty())
        m_rows.insert(item, row);
    for (Index *index : std::as_const(m_indexes))
        index->entered(item, appended);
}

// Expects the item to be out of m_items but not yet deleted.
void ObjectListModelBase::left(QObject *item)
{
    forgetRows();
    for (Index *index : std::as_const(m_indexes))
        index->left(item);
}

void ObjectListModelBase::reordered()
{
    forgetRows();
    for (Index *index : std::as_const(m_indexes))
        index->reset();
}

// Clearing the flag too makes the next rowOf() scan once more before a table is built.
void ObjectListModelBase::forgetRows()
{
    m_rows.clear();
    m_rowAsked = false;
}

ObjectListModelBase::Index::Index(ObjectListModelBase *list)
    : m_list(list)
{
    m_list->m_indexes.append(this);
}

// Uses the list, so an index must not outlive it; as a member of a class derived from the list it
// is destroyed before the base part.
ObjectListModelBase::Index::~Index()
{
    m_list->m_indexes.removeOne(this);
}

void ObjectListModelBase::dispose(Disposal disposal)
{
    // Taken out of the list first, so that nothing reached from a destructor
    // finds a half-deleted list.
    const QList<QObject *> items = std::exchange(m_items, {});
    // The indexes let go of their pointers before the items are deleted.
    reordered();
    for (QObject *item : items) {
        // Any other disposal just empties the list and leaves the items alive.
        if (disposal == Disposal::DeleteLater)
            item->deleteLater();
        else if (disposal == Disposal::DeleteNow)
            delete item;
    }
}
