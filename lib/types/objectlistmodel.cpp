#include "types/objectlistmodel.h"

void ObjectListModel::itemCountChanged()
{
    emit countChanged();
}
