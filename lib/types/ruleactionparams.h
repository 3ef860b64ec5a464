#ifndef RULEACTIONPARAMS_H
#define RULEACTIONPARAMS_H

#include <QString>
#include <QUuid>
#include <QVariant>

#include "types/objectlist.h"

class RuleActionParam;

// The parameters of one rule action.
//
// The set operations write into the first parameter with the given key, or
// append a new one holding the key. An empty key (null id, empty name) names
// no parameter: such a call is refused rather than writing into the first
// parameter that was keyed the other way.
class RuleActionParams : public ObjectList<RuleActionParam>
{
    Q_OBJECT

public:
    enum Roles {
        RoleParamTypeId = Qt::UserRole,
        RoleValue = Qt::UserRole + 1,
        RoleEventTypeId = Qt::UserRole + 2,
        RoleEventParamTypeId = Qt::UserRole + 3
    };
    Q_ENUM(Roles)

    explicit RuleActionParams(QObject *parent = nullptr);

    Q_INVOKABLE void setRuleActionParam(const QUuid &paramTypeId, const QVariant &value);
    Q_INVOKABLE void setRuleActionParamByName(const QString &paramName, const QVariant &value);
    Q_INVOKABLE void setRuleActionParamEvent(const QUuid &paramTypeId, const QString &eventTypeId,
                                             const QString &eventParamTypeId);
    Q_INVOKABLE void setRuleActionParamEventByName(const QString &paramName, const QString &eventTypeId,
                                                   const QString &eventParamTypeId);
    Q_INVOKABLE void setRuleActionParamState(const QUuid &paramTypeId, const QString &stateThingId,
                                             const QString &stateTypeId);
    Q_INVOKABLE void setRuleActionParamStateByName(const QString &paramName, const QString &stateThingId,
                                                   const QString &stateTypeId);

    Q_INVOKABLE RuleActionParam *get(int index) const;
    // The first parameter with that id, or null; a null id finds none.
    Q_INVOKABLE RuleActionParam *getParam(const QUuid &paramTypeId) const;
    Q_INVOKABLE bool hasRuleActionParam(const QUuid &paramTypeId) const;
    Q_INVOKABLE void clear();

    void addRuleActionParam(RuleActionParam *ruleActionParam);

    bool operator==(RuleActionParams *other) const;

private:
    RuleActionParam *getParamByName(const QString &paramName) const;
    // The parameter to write into: the first with the key, or a new one
    // holding the key that is not yet a row; null for an empty key.
    RuleActionParam *paramFor(const QUuid &paramTypeId);
    RuleActionParam *paramForName(const QString &paramName);
    void appendIfNew(RuleActionParam *param);
};

#endif // RULEACTIONPARAMS_H
