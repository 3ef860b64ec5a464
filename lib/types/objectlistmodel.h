#ifndef OBJECTLISTMODEL_H
#define OBJECTLISTMODEL_H

#include "types/objectlistmodelbase.h"

// The list contract with its count: a read-only property equal to the row
// count, announced after every added or removed row and after every clearing.
class ObjectListModel : public ObjectListModelBase
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const;

signals:
    void countChanged();

protected:
    using ObjectListModelBase::ObjectListModelBase;
    void itemCountChanged() override;
};

#endif // OBJECTLISTMODEL_H
