#ifndef INSERTIONORDER_H
#define INSERTIONORDER_H

#include <QHash>
#include <QList>
#include <QMetaObject>

#include <functional>

class QAbstractItemModel;
class QObject;

// In which order the items of a list came while a proxy watched it, for
// proxies that show the newest first. Items are known by their object: one
// that leaves the list is forgotten before a later item could take its
// address, and a reset or the end of the list forgets them all. Items that
// were there before the watch began count as old.
class InsertionOrder
{
public:
    // The object at a row of the watched list.
    using ItemReader = std::function<const QObject *(int row)>;

    InsertionOrder() = default;
    ~InsertionOrder();

    InsertionOrder(const InsertionOrder &) = delete;
    InsertionOrder &operator=(const InsertionOrder &) = delete;

    // Watches list from now on, in place of any list before, with
    // connections that live no longer than context. Called before the list
    // becomes the proxy's source, so that a new row is stamped before the
    // proxy places it.
    void watch(QAbstractItemModel *list, const QObject *context, ItemReader itemAt);
    // Stops watching and forgets every item.
    void forget();

    // Negative when left goes first (it is new and right is not, or both are
    // new and left is newer), positive when right does, 0 when both are old.
    int compare(const QObject *left, const QObject *right) const;

private:
    QList<QMetaObject::Connection> m_connections;
    QHash<const QObject *, quint64> m_stamps;
    // A running number rather than a time: two items that come within the
    // same event still have an order.
    quint64 m_last = 0;
};

#endif // INSERTIONORDER_H
