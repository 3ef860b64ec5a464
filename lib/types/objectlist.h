#ifndef OBJECTLIST_H
#define OBJECTLIST_H

#include "types/objectlistmodel.h"

#include <QHash>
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
        qsizetype rows = 0;
        for (QObject *item : Base::itemList()) {
            ++rows;
            T *typed = static_cast<T *>(item);
            if (matches(typed)) {
                ObjectListModelBase::wentThrough(rows);
                return typed;
            }
        }
        ObjectListModelBase::wentThrough(rows);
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

    // Removes every item for which matches(item) holds in one pass, and
    // deletes them later after their connections to the list are gone; the
    // number removed.
    template<typename Predicate>
    int removeAll(Predicate matches)
    {
        return Base::removeItems([this, &matches](const QObject *item) {
            if (!matches(static_cast<const T *>(item)))
                return false;
            const_cast<QObject *>(item)->disconnect(this);
            return true;
        });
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

// The first item in row order with each key, for a list whose items are
// looked up by a key (an id, a name) once per entry of a reply: a list of
// 200 000 found each by going through the rows takes minutes. A member of
// the list, made with it:
//     ObjectIndex<Network, HashedUuid> m_byUuid{this, [](const Network *n) { return HashedUuid(n->uuid()); }};
// The table is made on the first lookup in a list of more than a few rows
// and then kept up as rows come and go. A key that an item may change is
// announced with keyChanged(), after which the table is made again when
// next asked.
template<typename T, typename Key>
class ObjectIndex final : public ObjectListModelBase::Index
{
public:
    using KeyOf = Key (*)(const T *item);

    ObjectIndex(ObjectListModelBase *list, KeyOf keyOf)
        : Index(list)
        , m_keyOf(keyOf)
    {
    }

    // The first item in row order with that key, or null.
    T *value(const Key &key) const
    {
        if (!m_built) {
            if (rows().count() < FewRows)
                return firstAfter(key, -1);
            build();
        }
        return m_first.value(key);
    }

    // An item's key changed: the table no longer holds.
    void keyChanged() { reset(); }

protected:
    void entered(QObject *item, bool appended) override
    {
        if (!m_built)
            return;
        const Key key = m_keyOf(static_cast<const T *>(item));
        const auto first = m_first.constFind(key);
        if (first == m_first.cend()) {
            m_first.insert(key, static_cast<T *>(item));
            return;
        }
        ++m_others[key];
        // Put in before the first one with its key, it may be the first now.
        if (!appended)
            reset();
    }

    void left(QObject *item) override
    {
        if (!m_built)
            return;
        const Key key = m_keyOf(static_cast<const T *>(item));
        const auto others = m_others.find(key);
        const bool more = others != m_others.end();
        if (more && --others.value() == 0)
            m_others.erase(others);
        if (m_first.value(key) != item)
            return;
        if (!more) {
            m_first.remove(key);
            return;
        }
        // Another row has that key: the first of them takes its place.
        if (T *next = firstAfter(key, -1))
            m_first.insert(key, next);
        else
            m_first.remove(key);
    }

    void replaced(QObject *previous, QObject *item) override
    {
        if (!m_built)
            return;
        const Key before = m_keyOf(static_cast<const T *>(previous));
        const Key key = m_keyOf(static_cast<const T *>(item));
        // The same key in the same row: the first with it stays where it is.
        if (before == key) {
            const auto first = m_first.find(key);
            if (first != m_first.end() && first.value() == previous)
                first.value() = static_cast<T *>(item);
            return;
        }
        // Another key, as when a reply lists an entry again under the key of
        // one further down: settled by the row, without building the table
        // again for every entry.
        const int row = rowOf(item);
        const auto others = m_others.find(before);
        const bool more = others != m_others.end();
        if (more && --others.value() == 0)
            m_others.erase(others);
        if (m_first.value(before) == previous) {
            // The others with that key are all further down.
            if (T *next = more ? firstAfter(before, row) : nullptr)
                m_first.insert(before, next);
            else
                m_first.remove(before);
        }
        const auto first = m_first.find(key);
        if (first == m_first.end()) {
            m_first.insert(key, static_cast<T *>(item));
            return;
        }
        ++m_others[key];
        if (row < rowOf(first.value()))
            first.value() = static_cast<T *>(item);
    }

    void reset() override
    {
        m_first = {};
        m_others = {};
        m_built = false;
    }

private:
    static constexpr qsizetype FewRows = 16;

    T *firstAfter(const Key &key, qsizetype row) const
    {
        const QList<QObject *> &items = rows();
        for (qsizetype i = row + 1; i < items.count(); ++i) {
            T *typed = static_cast<T *>(items.at(i));
            if (m_keyOf(typed) == key) {
                ObjectListModelBase::wentThrough(i - row);
                return typed;
            }
        }
        ObjectListModelBase::wentThrough(items.count() - row - 1);
        return nullptr;
    }

    void build() const
    {
        const QList<QObject *> &items = rows();
        ObjectListModelBase::wentThrough(items.count());
        m_first.reserve(items.count());
        for (QObject *item : items) {
            T *typed = static_cast<T *>(item);
            const Key key = m_keyOf(typed);
            if (m_first.contains(key))
                ++m_others[key];
            else
                m_first.insert(key, typed);
        }
        m_built = true;
    }

    KeyOf m_keyOf;
    mutable QHash<Key, T *> m_first;
    // How many more rows than the first have a key, for keys held twice.
    mutable QHash<Key, int> m_others;
    mutable bool m_built = false;
};

#endif // OBJECTLIST_H
