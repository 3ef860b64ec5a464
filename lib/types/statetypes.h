#ifndef STATETYPES_H
#define STATETYPES_H

#include "core/idhash.h"
#include "types/lazyobjectindex.h"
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

private:
    // A class's types are looked up per state of every thing and per entry
    // that a page or a log shows. Ids and names are set before a type is
    // listed and stay as they are.
    LazyObjectIndex<StateType, HashedUuid> m_byId{this, [](const StateType *t) { return HashedUuid(t->id()); }};
    LazyObjectIndex<StateType, QString> m_byName{this, [](const StateType *t) { return t->name(); }};
};

#endif // STATETYPES_H
