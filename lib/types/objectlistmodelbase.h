#ifndef OBJECTLISTMODELBASE_H
#define OBJECTLISTMODELBASE_H

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>

// The one list-model contract of the program's lists over object pointers:
// rows in insertion order, roles numbered from Qt::UserRole (below it Qt's
// own roles mean text to display, an alignment, a check state, which views
// and proxies read as such), get(index) null out of range, and invalid data
// for unknown rows and roles.
// A list states only its role table and how it adds and drops items; the
// typed helpers are in ObjectList<T>. This base has no count property, because
// one list (Plugins) must not have one; ObjectListModel adds it.
class ObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT

public:
    // One role of a list: its number, its name for the interface documents
    // (static text), and how to read it from an item.
    struct Role
    {
        int role;
        const char *name;
        std::function<QVariant(const QObject *item)> value;
    };

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item at that row; null when the row is negative or not below the count.
    Q_INVOKABLE QObject *get(int index) const;

    // How many rows the lists of the process have gone through one by one,
    // in all: to find an item or its row, or to make a lookup table. A
    // lookup in a table costs none. Reading a reply of n entries goes
    // through about n rows, or a few times n; going through the rows for
    // each entry makes that grow with the square of n, which tests check
    // as a count that a busy machine does not change.
    static quint64 rowsGoneThrough();
    // Adds rows that a list or one of its indexes went through.
    static void wentThrough(qsizetype rows);

    // A lookup of items by a key, kept beside the rows by the list it is
    // made with (a member of that list). The list tells it of every item
    // that enters or leaves; ObjectIndex<T, Key> is the typed one.
    class Index
    {
    public:
        Index(const Index &) = delete;
        Index &operator=(const Index &) = delete;

    protected:
        explicit Index(ObjectListModelBase *list);
        virtual ~Index();

        // The rows of the list, in order.
        const QList<QObject *> &rows() const { return m_list->m_items; }
        // The row of an item of the list; a lookup in the list's own table
        // while rows are only appended or replaced.
        int rowOf(const QObject *item) const { return m_list->rowOf(item); }

        // item is in the list now; appended is false when it was put in
        // before other rows.
        virtual void entered(QObject *item, bool appended) = 0;
        // item is no longer in the list.
        virtual void left(QObject *item) = 0;
        // item took the row of previous, which is no longer in the list.
        virtual void replaced(QObject *previous, QObject *item)
        {
            left(previous);
            entered(item, false);
        }
        // The rows were replaced or reordered as a whole.
        virtual void reset() = 0;

    private:
        friend class ObjectListModelBase;
        ObjectListModelBase *m_list;
    };

protected:
    // Whether adding an item makes the list its QObject parent.
    enum class Adoption { Adopt, KeepParent };
    // What happens to items that leave the list.
    enum class Disposal { Keep, DeleteLater, DeleteNow };

    ObjectListModelBase(const QList<Role> &roles, QObject *parent);

    QObject *itemAt(int row) const;
    int rowOf(const QObject *item) const;
    const QList<QObject *> &itemList() const;

    // Appends a row with the insertion notifications; inside rebuildItems()
    // the surrounding reset covers it and no row is signalled.
    void appendItem(QObject *item, Adoption adoption = Adoption::Adopt);
    // Appends all items as one insertion of rows and one count change; an
    // empty list changes nothing.
    void appendItems(const QList<QObject *> &items, Adoption adoption = Adoption::Adopt);
    // Inserts a row at that position, for lists kept in an order of their
    // own; a row outside 0..count is taken as the end.
    void insertItem(int row, QObject *item, Adoption adoption = Adoption::Adopt);
    // Removes the row; the item is deleted later.
    void removeItemAt(int row);
    // Removes every item for which matches(item) holds, deleted later, in
    // one pass over the rows; the number of items removed.
    int removeItems(const std::function<bool(const QObject *item)> &matches);
    // Removes the row and hands the item to the caller, who disposes of it;
    // null for a row outside the list.
    QObject *takeItemAt(int row);
    // Moves one row so that it ends at position to; false when either row is
    // outside the list or they are equal.
    bool moveItem(int from, int to);
    // Puts item in place of the one at row, which is deleted later; the row
    // reports a change of all its roles.
    void replaceItemAt(int row, QObject *item, Adoption adoption = Adoption::Adopt);
    // Empties the list within a model reset; the count change is announced
    // also when the list was empty.
    void clearItems(Disposal disposal);
    // Replaces the whole content within one model reset: the old items are
    // disposed of first, then fill() appends the new ones with appendItem().
    void rebuildItems(Disposal disposal, const std::function<void()> &fill);

    // Announces a change of the given roles (all roles for an empty list) of
    // the item's row; false when the item is not in the list.
    bool announceItemChange(const QObject *item, const QList<int> &roles);

    // Called after every change of the number of rows that the list
    // announces; lists with a count property emit their signal here.
    virtual void itemCountChanged();

private:
    void dispose(Disposal disposal);
    void entered(QObject *item, int row, bool appended);
    void forgetRows();
    void left(QObject *item);
    void reordered();

    QList<QObject *> m_items;
    // The indexes of the list, and the row of every item once rowOf() was
    // asked in a list of more than a few rows: changes of one item each
    // announce its row, and a reply changes thousands. Appends keep the
    // rows known; any other change of rows forgets them until asked again.
    QList<Index *> m_indexes;
    mutable QHash<const QObject *, int> m_rows;
    mutable bool m_rowAsked = false;
    // A handful of roles, searched in order. Lists are made by the thousand
    // (every thing has its params and states), so the table is kept small:
    // no hash and no allocation per role.
    QList<Role> m_roles;
    bool m_rebuilding = false;
};

#endif // OBJECTLISTMODELBASE_H
