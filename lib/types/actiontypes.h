#ifndef ACTIONTYPES_H
#define ACTIONTYPES_H

#include "types/actiontype.h"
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
};

#endif // ACTIONTYPES_H
