/*
 * Keeps the fields for all forms of an action side by side, together with a parameter list that
 * the action owns. Setting one form does not clear another, so code that switches an action from a
 * thing to an interface has to reset the old ids itself. clone() and operator== cover every field,
 * whichever form is in use.
 */
#include "types/ruleaction.h"

#include "types/ruleactionparam.h"
#include "types/rulefields.h"

// The list is made once and never replaced, so callers change its contents through
// ruleActionParams().
RuleAction::RuleAction(QObject *parent)
    : QObject(parent)
    , m_ruleActionParams(new RuleActionParams(this))
{
}

QUuid RuleAction::thingId() const
{
    return m_thingId;
}

void RuleAction::setThingId(const QUuid &thingId)
{
    if (RuleFields::assign(m_thingId, thingId))
        emit thingIdChanged();
}

QUuid RuleAction::actionTypeId() const
{
    return m_actionTypeId;
}

void RuleAction::setActionTypeId(const QUuid &actionTypeId)
{
    if (RuleFields::assign(m_actionTypeId, actionTypeId))
        emit actionTypeIdChanged();
}

QString RuleAction::interfaceName() const
{
    return m_interfaceName;
}

void RuleAction::setInterfaceName(const QString &interfaceName)
{
    if (RuleFields::assign(m_interfaceName, interfaceName))
        emit interfaceNameChanged();
}

QString RuleAction::interfaceAction() const
{
    return m_interfaceAction;
}

void RuleAction::setInterfaceAction(const QString &interfaceAction)
{
    if (RuleFields::assign(m_interfaceAction, interfaceAction))
        emit interfaceActionChanged();
}

QString RuleAction::browserItemId() const
{
    return m_browserItemId;
}

void RuleAction::setBrowserItemId(const QString &browserItemId)
{
    if (RuleFields::assign(m_browserItemId, browserItemId))
        emit browserItemIdChanged();
}

RuleActionParams *RuleAction::ruleActionParams() const
{
    return m_ruleActionParams;
}

// The caller owns the result until it hands it on. The parameters are cloned and added directly,
// because the list's set methods merge by id or name and fill in just one kind of value source.
RuleAction *RuleAction::clone() const
{
    auto *copy = new RuleAction();
    copy->setThingId(m_thingId);
    copy->setActionTypeId(m_actionTypeId);
    copy->setBrowserItemId(m_browserItemId);
    copy->setInterfaceName(m_interfaceName);
    copy->setInterfaceAction(m_interfaceAction);
    for (int row = 0; row < m_ruleActionParams->rowCount(); ++row)
        copy->m_ruleActionParams->addRuleActionParam(m_ruleActionParams->get(row)->clone());
    return copy;
}

// Leftover fields of a form no longer in use count as well: two actions with the same thing and
// action type differ if one still carries an interface name.
bool RuleAction::operator==(RuleAction *other) const
{
    if (!other)
        return false;
    return RuleFields::equalOrLog(m_thingId, other->m_thingId)
            && RuleFields::equalOrLog(m_actionTypeId, other->m_actionTypeId)
            && RuleFields::equalOrLog(m_interfaceName, other->m_interfaceName)
            && RuleFields::equalOrLog(m_interfaceAction, other->m_interfaceAction)
            && RuleFields::equalOrLog(m_browserItemId, other->m_browserItemId)
            && RuleFields::sameObjectOrLog(m_ruleActionParams, other->m_ruleActionParams);
}
