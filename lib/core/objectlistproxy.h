#ifndef OBJECTLISTPROXY_H
#define OBJECTLISTPROXY_H

#include "core/objectlistproxybase.h"

#include <type_traits>
#include <utility>

// A proxy over a list of T: the count of ObjectListProxyBase and a typed
// get(). A proxy derives from ObjectListProxy<T>, sets its list with
// setSourceList(), and declares its own Q_INVOKABLE get returning T (a
// template cannot carry the invokable) that calls this one.
template<typename T>
class ObjectListProxy : public ObjectListProxyBase
{
public:
    // The item shown at that row; null out of range or without a list.
    T *get(int index) const { return static_cast<T *>(itemAt(index)); }

protected:
    using ObjectListProxyBase::ObjectListProxyBase;

    // Makes list the source; its items are read through its own get(int),
    // which must give a T. Works for any list model with such an accessor,
    // also for those below the list contract.
    template<typename List>
    void setSourceList(List *list)
    {
        static_assert(std::is_convertible_v<decltype(std::declval<const List &>().get(0)), T *>,
                      "the list's get(int) must give the proxy's item type");
        ObjectListProxyBase::setSourceList(list, [](const QAbstractItemModel *model, int sourceRow) -> QObject * {
            return static_cast<const List *>(model)->get(sourceRow);
        });
    }
};

#endif // OBJECTLISTPROXY_H
