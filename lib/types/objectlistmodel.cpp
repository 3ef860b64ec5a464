/*
 * Turns the base's hook for count changes into the countChanged signal.
 */
#include "types/objectlistmodel.h"

int ObjectListModel::count() const
{
    return rowCount();
}

void ObjectListModel::itemCountChanged()
{
    emit countChanged();
}
