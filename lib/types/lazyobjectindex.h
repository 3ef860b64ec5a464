#ifndef LAZYOBJECTINDEX_H
#define LAZYOBJECTINDEX_H

#include "types/objectlist.h"

#include <memory>

// An ObjectIndex<T, Key> that is made only when its list, with more than a
// few rows, is first searched; until then a lookup goes through the rows.
// For lists made by the thousand and nearly all short (every thing has its
// states and params, every class and every event and action type its list
// of types): an index made with each, and registered with it, would cost a
// home of 10 000 things megabytes for tables it never builds.
template<typename T, typename Key>
class LazyObjectIndex
{
public:
    using KeyOf = typename ObjectIndex<T, Key>::KeyOf;

    LazyObjectIndex(ObjectListModelBase *list, KeyOf keyOf)
        : m_list(list)
        , m_keyOf(keyOf)
    {
    }

    // The first item in row order with that key, or null.
    T *value(const Key &key) const
    {
        if (!m_index) {
            const int rows = m_list->rowCount();
            if (rows < FewRows) {
                for (int row = 0; row < rows; ++row) {
                    T *item = static_cast<T *>(m_list->get(row));
                    if (m_keyOf(item) == key) {
                        ObjectListModelBase::wentThrough(row + 1);
                        return item;
                    }
                }
                ObjectListModelBase::wentThrough(rows);
                return nullptr;
            }
            m_index = std::make_unique<ObjectIndex<T, Key>>(m_list, m_keyOf);
        }
        return m_index->value(key);
    }

    // An item's key changed.
    void keyChanged()
    {
        if (m_index)
            m_index->keyChanged();
    }

private:
    static constexpr int FewRows = 16;

    ObjectListModelBase *m_list;
    KeyOf m_keyOf;
    mutable std::unique_ptr<ObjectIndex<T, Key>> m_index;
};

#endif // LAZYOBJECTINDEX_H
