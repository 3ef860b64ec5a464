#ifndef OWNEDLISTS_H
#define OWNEDLISTS_H

#include <QObject>
#include <QPointer>

namespace OwnedLists {

// Puts next in place of current; false when next is already current. Lists
// are shared (an event and an action hold one parameter list, a thing class
// may point at lists of someone else), so the previous list is deleted later
// only when owner is its QObject parent.
// current is a QPointer, or a plain pointer where owner is sure to outlive
// every list it points at.
template<typename Holder, typename T>
bool replace(const QObject *owner, Holder &current, T *next)
{
    if (current == next)
        return false;
    if (current && current->parent() == owner)
        current->deleteLater();
    current = next;
    return true;
}

} // namespace OwnedLists

#endif // OWNEDLISTS_H
