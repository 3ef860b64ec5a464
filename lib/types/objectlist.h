#ifndef OBJECTLIST_H
#define OBJECTLIST_H

#include "types/objectlistmodel.h"

#include <QMutex>

#include <algorithm>
#include <initializer_list>
#include <utility>

// Typed access to a list of T over the contract of ObjectListModelBase. A list
// derives from ObjectList<T> (or ObjectList<T, ObjectListModelBase> when it
// has no count), passes its role table, and states its own lookups and its
// add and clear operations with the helpers below.
template<typename T, typename Base = ObjectListModel>
class ObjectList : public Base
{
public:
    // A role read from a T; turned into the untyped role of the base. The
    // reader is a plain function (a lambda without captures), which the
    // untyped role holds without an allocation of its own.
    struct TypedRole
    {
        int role;
        const char *name;
        QVariant (*value)(const T *item);
    };

    // The item at that row; null out of range. Hides the untyped get() of the
    // base for C++ callers; the interface documents use that one.
    T *get(int index) const { return static_cast<T *>(Base::itemAt(index)); }

    // All items in row order.
    QList<T *> items() const
    {
        QList<T *> result;
        result.reserve(Base::itemList().count());
        for (QObject *item : Base::itemList())
            result.append(static_cast<T *>(item));
        return result;
    }

    // The first item in row order for which matches(item) holds, or null.
    template<typename Predicate>
    T *findFirst(Predicate matches) const
    {
        for (QObject *item : Base::itemList()) {
            T *typed = static_cast<T *>(item);
            if (matches(typed))
                return typed;
        }
        return nullptr;
    }

    // The first item whose name equals name exactly (case-sensitive), or null.
    T *findFirstByName(const QString &name) const
    {
        return findFirst([&name](const T *item) { return item->name() == name; });
    }

protected:
    ObjectList(std::initializer_list<TypedRole> roles, QObject *parent)
        : Base(untyped(roles), parent)
    {
    }

    // Removes the first item in row order for which matches(item) holds, and
    // deletes it later; false when there is none. Its connections to the
    // list go first: an item waiting for its deletion speaks for no row.
    template<typename Predicate>
    bool removeFirst(Predicate matches)
    {
        const int row = Base::rowOf(findFirst(matches));
        if (row < 0)
            return false;
        Base::itemAt(row)->disconnect(this);
        Base::removeItemAt(row);
        return true;
    }

    // Empties the list within one reset and deletes the items later, after
    // their connections to the list are gone.
    void clearAndDeleteLater()
    {
        for (QObject *item : Base::itemList())
            item->disconnect(this);
        Base::clearItems(Base::Disposal::DeleteLater);
    }

private:
    // Lists are made by the thousand (every thing has its params and
    // states): all lists of one role table share one copy of it.
    static QList<ObjectListModelBase::Role> untyped(std::initializer_list<TypedRole> roles)
    {
        static QMutex mutex;
        static QList<std::pair<QList<TypedRole>, QList<ObjectListModelBase::Role>>> tables;
        const QMutexLocker locker(&mutex);
        for (const auto &[typed, table] : std::as_const(tables)) {
            if (std::equal(typed.cbegin(), typed.cend(), roles.begin(), roles.end(), sameRole))
                return table;
        }
        QList<ObjectListModelBase::Role> result;
        result.reserve(qsizetype(roles.size()));
        for (const TypedRole &role : roles) {
            const auto value = role.value;
            result.append({role.role, role.name, [value](const QObject *item) {
                               return value(static_cast<const T *>(item));
                           }});
        }
        tables.append({QList<TypedRole>(roles.begin(), roles.end()), result});
        return result;
    }

    static bool sameRole(const TypedRole &left, const TypedRole &right)
    {
        return left.role == right.role && qstrcmp(left.name, right.name) == 0 && left.value == right.value;
    }
};

#endif // OBJECTLIST_H
