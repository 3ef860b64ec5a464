#ifndef RULEACTION_H
#define RULEACTION_H

#include <QObject>
#include <QString>
#include <QUuid>

#include "types/ruleactionparams.h"

// What a rule does when it fires (or, as an exit action, when its condition
// stops holding): a thing's action (thingId, actionTypeId), an interface
// action (interfaceName, interfaceAction) or a browser item of a thing
// (thingId, browserItemId). All forms are held; users decide which is meant.
class RuleAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(QUuid actionTypeId READ actionTypeId WRITE setActionTypeId NOTIFY actionTypeIdChanged)
    Q_PROPERTY(QString interfaceName READ interfaceName WRITE setInterfaceName NOTIFY interfaceNameChanged)
    Q_PROPERTY(QString interfaceAction READ interfaceAction WRITE setInterfaceAction NOTIFY interfaceActionChanged)
    Q_PROPERTY(QString browserItemId READ browserItemId WRITE setBrowserItemId NOTIFY browserItemIdChanged)
    Q_PROPERTY(RuleActionParams *ruleActionParams READ ruleActionParams CONSTANT)

public:
    explicit RuleAction(QObject *parent = nullptr);

    QUuid thingId() const;
    void setThingId(const QUuid &thingId);

    QUuid actionTypeId() const;
    void setActionTypeId(const QUuid &actionTypeId);

    QString interfaceName() const;
    void setInterfaceName(const QString &interfaceName);

    QString interfaceAction() const;
    void setInterfaceAction(const QString &interfaceAction);

    QString browserItemId() const;
    void setBrowserItemId(const QString &browserItemId);

    RuleActionParams *ruleActionParams() const;

    RuleAction *clone() const;
    bool operator==(RuleAction *other) const;

signals:
    void thingIdChanged();
    void actionTypeIdChanged();
    void interfaceNameChanged();
    void interfaceActionChanged();
    void browserItemIdChanged();

private:
    QUuid m_thingId;
    QUuid m_actionTypeId;
    QString m_interfaceName;
    QString m_interfaceAction;
    QString m_browserItemId;
    RuleActionParams *m_ruleActionParams = nullptr;
};

#endif // RULEACTION_H
