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

    QList<QObject *> m_items;
    // A handful of roles, searched in order. Lists are made by the thousand
    // (every thing has its params and states), so the table is kept small:
    // no hash and no allocation per role.
    QList<Role> m_roles;
    bool m_rebuilding = false;
};

#endif // OBJECTLISTMODELBASE_H
