/*
 * Stamps each row inserted into the watched model with a rising number and orders two items by
 * their stamps. The model's signals keep the stamps current, and an item without one counts as
 * old. The connected lambdas capture this, so the destructor disconnects them before the members
 * go.
 */
#include "core/insertionorder.h"

#include <QAbstractItemModel>

InsertionOrder::~InsertionOrder()
{
    forget();
}

void InsertionOrder::watch(QAbstractItemModel *list, const QObject *context, ItemReader itemAt)
{
    forget();
    m_connections.append(QObject::connect(list, &QAbstractItemModel::rowsInserted, context,
                                          [this, itemAt](const QModelIndex &, int first, int last) {
                                              // Within one insertion the later row counts as
                                              // newer: rows 3 to 5 get stamps 1, 2 and 3, so row 5
                                              // goes first.
                                              for (int row = first; row <= last; ++row)
                                                  m_stamps.insert(itemAt(row), ++m_last);
                                          }));
    // Connected to the signal before the removal, while itemAt can still read the rows.
    m_connections.append(QObject::connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, context,
                                          [this, itemAt](const QModelIndex &, int first, int last) {
                                              for (int row = first; row <= last; ++row)
                                                  m_stamps.remove(itemAt(row));
                                          }));
    m_connections.append(QObject::connect(list, &QAbstractItemModel::modelAboutToBeReset, context,
                                          [this]() { m_stamps.clear(); }));
    m_connections.append(QObject::connect(list, &QObject::destroyed, context, [this]() { forget(); }));
}

void InsertionOrder::forget()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_stamps.clear();
}

int InsertionOrder::compare(const QObject *left, const QObject *right) const
{
    const auto leftStamp = m_stamps.constFind(left);
    const auto rightStamp = m_stamps.constFind(right);
    const bool leftIsNew = leftStamp != m_stamps.constEnd();
    const bool rightIsNew = rightStamp != m_stamps.constEnd();
    if (leftIsNew != rightIsNew)
        return leftIsNew ? -1 : 1;
    // No stamp is given twice, so two new items tie only when both are the same object.
    if (!leftIsNew || *leftStamp == *rightStamp)
        return 0;
    return *leftStamp > *rightStamp ? -1 : 1;
}
