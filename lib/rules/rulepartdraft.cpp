#include "rules/rulepartdraft.h"

#include "things/thing.h"
#include "types/actiontype.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/eventtype.h"
#include "types/paramdescriptors.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"

RulePartDraft::RulePartDraft(QObject *parent)
    : QObject(parent)
{
}

void RulePartDraft::setParam(ParamType *paramType, const QVariant &value, int valueOperator, bool used)
{
    if (!paramType)
        return;
    for (Entry &entry : m_entries) {
        if (entry.paramType == paramType) {
            entry.value = value;
            entry.valueOperator = valueOperator;
            entry.used = used;
            return;
        }
    }
    m_entries.append(Entry{paramType, value, valueOperator, used});
}

void RulePartDraft::clear()
{
    m_entries.clear();
}

QList<RulePartDraft::Entry> RulePartDraft::entriesOf(const QList<ParamType *> &paramTypes, bool usedOnly) const
{
    QList<Entry> result;
    for (const ParamType *paramType : paramTypes) {
        for (const Entry &entry : m_entries) {
            if (entry.paramType == paramType && (entry.used || !usedOnly))
                result.append(entry);
        }
    }
    return result;
}

bool RulePartDraft::addEvent(Rule *rule, Thing *thing, EventType *eventType) const
{
    if (!rule || !thing || !eventType)
        return false;
    EventDescriptors *descriptors = rule->eventDescriptors();
    EventDescriptor *descriptor = descriptors->createNewEventDescriptor();
    descriptor->setThingId(thing->id());
    descriptor->setEventTypeId(eventType->id());
    const QList<ParamType *> paramTypes = eventType->paramTypes() ? eventType->paramTypes()->items()
                                                                  : QList<ParamType *>();
    for (const Entry &entry : entriesOf(paramTypes, true)) {
        descriptor->paramDescriptors()->setParamDescriptor(
                entry.paramType->id(), entry.value, static_cast<ParamDescriptors::ValueOperator>(entry.valueOperator));
    }
    descriptors->addEventDescriptor(descriptor);
    return true;
}

bool RulePartDraft::addAction(RuleActions *actions, Thing *thing, ActionType *actionType,
                              const QString &interfaceName) const
{
    if (!actions || !actionType || (!thing && interfaceName.isEmpty()))
        return false;
    RuleAction *action = actions->createNewRuleAction();
    if (thing) {
        action->setThingId(thing->id());
        action->setActionTypeId(actionType->id());
    } else {
        action->setInterfaceName(interfaceName);
        action->setInterfaceAction(actionType->name());
    }
    const QList<ParamType *> paramTypes = actionType->paramTypes() ? actionType->paramTypes()->items()
                                                                   : QList<ParamType *>();
    for (const Entry &entry : entriesOf(paramTypes, false)) {
        if (thing)
            action->ruleActionParams()->setRuleActionParam(entry.paramType->id(), entry.value);
        else
            action->ruleActionParams()->setRuleActionParamByName(entry.paramType->name(), entry.value);
    }
    actions->addRuleAction(action);
    return true;
}

bool RulePartDraft::addActionWithParams(RuleActions *actions, Thing *thing, ActionType *actionType,
                                        const QVariantList &params) const
{
    if (!actions || !thing || !actionType)
        return false;
    RuleAction *action = actions->createNewRuleAction();
    action->setThingId(thing->id());
    action->setActionTypeId(actionType->id());
    for (const QVariant &param : params) {
        const QVariantMap map = param.toMap();
        action->ruleActionParams()->setRuleActionParam(QUuid(map.value(QStringLiteral("paramTypeId")).toString()),
                                                       map.value(QStringLiteral("value")));
    }
    actions->addRuleAction(action);
    return true;
}
