#ifndef ACTIONTYPES_H
#define ACTIONTYPES_H

#include "core/idhash.h"
#include "types/actiontype.h"
#include "types/lazyobjectindex.h"
#include "types/objectlist.h"

// The action types of a class or interface. Clearing keeps the removed types
// alive as children of the list.
class ActionTypes : public ObjectList<ActionType>
{
    Q_OBJECT

public:
    explicit ActionTypes(QObject *parent = nullptr);

    QList<ActionType *> actionTypes() const;

    Q_INVOKABLE ActionType *getActionType(const QUuid &actionTypeId) const;
    Q_INVOKABLE ActionType *findByName(const QString &name) const;

    void addActionType(ActionType *actionType);
    void clearModel();

private:
    // A class's types are looked up per state of every thing and per entry
    // that a page or a log shows. Ids and names are set before a type is
    // listed and stay as they are.
    LazyObjectIndex<ActionType, HashedUuid> m_byId{this, [](const ActionType *t) { return HashedUuid(t->id()); }};
    LazyObjectIndex<ActionType, QString> m_byName{this, [](const ActionType *t) { return t->name(); }};
};

#endif // ACTIONTYPES_H
