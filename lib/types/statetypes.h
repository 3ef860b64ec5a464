#ifndef STATETYPES_H
#define STATETYPES_H

#include "types/objectlist.h"
#include "types/statetype.h"

// The state types of a class or interface. Clearing deletes the removed
// types later. Role 6 is not used.
class StateTypes : public ObjectList<StateType>
{
    Q_OBJECT

public:
    explicit StateTypes(QObject *parent = nullptr);

    QList<StateType *> stateTypes() const;

    Q_INVOKABLE StateType *getStateType(const QUuid &stateTypeId) const;
    Q_INVOKABLE StateType *findByName(const QString &name) const;

    // The state types of that IO kind, in row order.
    QList<StateType *> ioStateTypes(Types::IOType ioType) const;

    void addStateType(StateType *stateType);
    void clearModel();
};

#endif // STATETYPES_H
