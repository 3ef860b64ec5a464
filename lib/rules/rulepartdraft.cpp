/*
 * Gathers the values that a person enters for the parameters of an event or action, one entry per
 * parameter type, and writes them into a rule once the part is picked. Reports arrive through
 * setParam, setParamFromEvent and setParamFromState in any order, and a later one for the same
 * parameter overwrites the earlier. addEvent and addAction then copy the entries that belong to
 * the chosen type. They leave the entries in place, so until clear() the same values go into the
 * next part of that type as well. addActionWithParams stands apart: it takes its values from its
 * argument.
 */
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

int RulePartDraft::revision() const
{
    return m_revision;
}

// Finds or makes the entry of a parameter, which keeps m_entries at one entry per type. The
// reference points into the list and holds only until the next append or clear(), so callers write
// to it at once. They turn null away first: an entry whose type was deleted has a null pointer and
// would match it.
RulePartDraft::Entry &RulePartDraft::entryFor(ParamType *paramType)
{
    for (Entry &entry : m_entries) {
        if (entry.paramType == paramType)
            return entry;
    }
    Entry entry;
    entry.paramType = paramType;
    m_entries.append(entry);
    return m_entries.last();
}

void RulePartDraft::setParam(ParamType *paramType, const QVariant &value, int valueOperator, bool used)
{
    if (!paramType)
        return;
    Entry &entry = entryFor(paramType);
    // A plain value takes the parameter back from an event or state. The ids of that source stay
    // in the entry but have no effect while source is SourceValue.
    entry.value = value;
    entry.valueOperator = valueOperator;
    entry.used = used;
    entry.source = SourceValue;
    // The number goes up before the signal, so a binding that reads it in answer to changed()
    // finds a new one.
    ++m_revision;
    emit changed();
}

void RulePartDraft::setSource(ParamType *paramType, Source source, const QVariant &id, const QVariant &memberId)
{
    if (!paramType)
        return;
    Entry &entry = entryFor(paramType);
    entry.used = true;
    entry.source = source;
    // An invalid variant becomes a null id here, which sourcesChosen() takes as not picked yet.
    entry.sourceId = id.toUuid();
    entry.sourceMemberId = memberId.toUuid();
    ++m_revision;
    emit changed();
}

void RulePartDraft::setParamFromEvent(ParamType *paramType, const QVariant &eventTypeId,
                                      const QVariant &eventParamTypeId)
{
    setSource(paramType, SourceEvent, eventTypeId, eventParamTypeId);
}

void RulePartDraft::setParamFromState(ParamType *paramType, const QVariant &thingId, const QVariant &stateTypeId)
{
    setSource(paramType, SourceState, thingId, stateTypeId);
}

void RulePartDraft::clear()
{
    m_entries.clear();
    ++m_revision;
    emit changed();
}

bool RulePartDraft::sourcesChosen(ActionType *actionType) const
{
    if (!actionType || !actionType->paramTypes())
        return true;
    for (const Entry &entry : entriesOf(actionType->paramTypes()->items(), false)) {
        // Both halves are needed: an event type without its parameter still counts as open. A
        // plain value never holds the answer back.
        if (entry.source != SourceValue && (entry.sourceId.isNull() || entry.sourceMemberId.isNull()))
            return false;
    }
    return true;
}

QList<RulePartDraft::Entry> RulePartDraft::entriesOf(const QList<ParamType *> &paramTypes, bool usedOnly) const
{
    QList<Entry> result;
    // The outer loop gives the result the type's order, whatever the order of the reports: reports
    // for C and then A, with a type of A, B and C, give A, C. Types are compared by pointer, not
    // by id.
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
        // setParam() stores the operator number as given, so it must already be a
        // ParamDescriptors::ValueOperator.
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
    // A thing's action is referred to by ids, an interface's by names. If both a thing and an
    // interface name are given, the thing wins.
    if (thing) {
        action->setThingId(thing->id());
        action->setActionTypeId(actionType->id());
    } else {
        action->setInterfaceName(interfaceName);
        action->setInterfaceAction(actionType->name());
    }
    const QList<ParamType *> paramTypes = actionType->paramTypes() ? actionType->paramTypes()->items()
                                                                   : QList<ParamType *>();
    RuleActionParams *params = action->ruleActionParams();
    // The used flag is passed over here, since it only matters for comparing an event's
    // parameters.
    for (const Entry &entry : entriesOf(paramTypes, false)) {
        // The server names the sources of a parameter as text.
        const QString sourceId = entry.sourceId.toString();
        const QString memberId = entry.sourceMemberId.toString();
        switch (entry.source) {
        case SourceValue:
            if (thing)
                params->setRuleActionParam(entry.paramType->id(), entry.value);
            else
                params->setRuleActionParamByName(entry.paramType->name(), entry.value);
            break;
        case SourceEvent:
            if (thing)
                params->setRuleActionParamEvent(entry.paramType->id(), sourceId, memberId);
            else
                params->setRuleActionParamEventByName(entry.paramType->name(), sourceId, memberId);
            break;
        case SourceState:
            if (thing)
                params->setRuleActionParamState(entry.paramType->id(), sourceId, memberId);
            else
                params->setRuleActionParamStateByName(entry.paramType->name(), sourceId, memberId);
            break;
        }
    }
    actions->addRuleAction(action);
    return true;
}

// Nothing from m_entries goes in here, and there is no form for an interface: the thing is
// required.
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
