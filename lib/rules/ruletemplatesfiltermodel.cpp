/*
 * Narrows a catalogue of rule templates to those that the things at hand can fill and that use one
 * of the wanted interfaces. Each setter returns early on an unchanged value; otherwise it stores
 * the value, emits its signal and calls refilter, and filterAcceptsRow judges the source rows by
 * the stored values. The things test goes through a template's interfaces, events, condition
 * states, actions and exit actions and looks for a thing for each name. The proxy's count changes
 * and its destruction also lead to refilter, so the rows follow the things without another setter
 * call.
 */
#include "rules/ruletemplatesfiltermodel.h"

#include "engine/engine.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/rulesloggingcategories.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/stateevaluatortemplates.h"
#include "things/thing.h"
#include "things/thingsproxy.h"
#include "types/actiontypes.h"
#include "types/eventtypes.h"
#include "types/interfaces.h"
#include "types/statetypes.h"
#include "types/thingclass.h"

namespace {

// Whether some thing of the proxy, in row order, fits.
template<typename Predicate>
bool anyThing(ThingsProxy *things, Predicate fits)
{
    // Stops at the first fit. A thing without a class is passed over and so fills nothing, and an
    // empty proxy gives false.
    for (int row = 0; row < things->rowCount(); ++row) {
        const Thing *thing = things->get(row);
        if (thing && thing->thingClass() && fits(thing->thingClass()))
            return true;
    }
    return false;
}

bool anyThingHasEvent(ThingsProxy *things, const QString &name)
{
    return anyThing(things, [&name](const ThingClass *thingClass) {
        // A class without a list of event types counts as one that lacks the event; the state and
        // action helpers below treat their lists alike.
        return thingClass->eventTypes() && thingClass->eventTypes()->findByName(name);
    });
}

bool anyThingHasState(ThingsProxy *things, const QString &name)
{
    return anyThing(things, [&name](const ThingClass *thingClass) {
        return thingClass->stateTypes() && thingClass->stateTypes()->findByName(name);
    });
}

bool anyThingHasAction(ThingsProxy *things, const QString &name)
{
    return anyThing(things, [&name](const ThingClass *thingClass) {
        return thingClass->actionTypes() && thingClass->actionTypes()->findByName(name);
    });
}

} // namespace

RuleTemplatesFilterModel::RuleTemplatesFilterModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

RuleTemplates *RuleTemplatesFilterModel::ruleTemplates() const
{
    return m_ruleTemplates;
}

void RuleTemplatesFilterModel::setRuleTemplates(RuleTemplates *ruleTemplates)
{
    if (m_ruleTemplates == ruleTemplates)
        return;
    // Stored before setSourceList, because filterAcceptsRow looks its rows up in m_ruleTemplates:
    // with the old pointer still in place, row numbers of the new list would be read from the old
    // catalogue.
    m_ruleTemplates = ruleTemplates;
    setSourceList(ruleTemplates);
    emit ruleTemplatesChanged();
    refilter();
}

QStringList RuleTemplatesFilterModel::filterInterfaceNames() const
{
    return m_filterInterfaceNames;
}

void RuleTemplatesFilterModel::setFilterInterfaceNames(const QStringList &filterInterfaceNames)
{
    if (m_filterInterfaceNames == filterInterfaceNames)
        return;
    m_filterInterfaceNames = filterInterfaceNames;
    emit filterInterfaceNamesChanged();
    refilter();
}

ThingsProxy *RuleTemplatesFilterModel::filterByThings() const
{
    return m_filterByThings;
}

void RuleTemplatesFilterModel::setFilterByThings(ThingsProxy *filterByThings)
{
    if (m_filterByThings == filterByThings)
        return;
    // The former proxy has to be let go first, or its count changes would go on refiltering this
    // model. Before the first proxy is set both handles are empty and disconnecting them does
    // nothing.
    disconnect(m_thingsCountConnection);
    disconnect(m_thingsDestroyedConnection);
    m_filterByThings = filterByThings;
    emit filterByThingsChanged();
    if (filterByThings) {
        // Pages die in any order: without its proxy the filter has no things
        // to ask, and says so at once.
        m_thingsDestroyedConnection = connect(filterByThings, &QObject::destroyed, this, [this]() {
            // The QPointer is already null when destroyed is emitted, so whoever reads
            // filterByThings on this signal gets null, and the refilter that follows skips the
            // things test.
            emit filterByThingsChanged();
            refilter();
        });
        qCDebug(dcRuleManager) << "Setting things proxy:" << filterByThings->rowCount();
        // Things arrive after a reconnection and leave with a removed host:
        // what can be filled changes with them.
        m_thingsCountConnection = connect(filterByThings, &ThingsProxy::countChanged, this, [this]() {
            qCDebug(dcRuleManager) << "proxy count hcanged";
            refilter();
        });
    }
    // Also runs for a null proxy, which lifts the restriction to fillable templates.
    refilter();
}

RuleTemplate *RuleTemplatesFilterModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool RuleTemplatesFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    RuleTemplate *ruleTemplate = m_ruleTemplates ? m_ruleTemplates->get(sourceRow) : nullptr;
    if (!ruleTemplate)
        return false;
    // Without a proxy this test is skipped rather than failed, so the interface names alone
    // decide.
    if (m_filterByThings && !thingsSatisfyRuleTemplate(ruleTemplate, m_filterByThings)) {
        qDebug() << "Filtering out" << ruleTemplate->description()
                 << "because required no thing in the provided filter proxy satisfies definitions";
        return false;
    }
    if (m_filterInterfaceNames.isEmpty())
        return true;
    const QStringList templateInterfaces = ruleTemplate->interfaces();
    // One common name is enough: a template with interfaces a and b passes the filter b, c through
    // b. A template without interfaces fails any filter that isn't empty.
    for (const QString &filterName : m_filterInterfaceNames) {
        for (const QString &name : templateInterfaces) {
            if (interfaceNamesMatch(name, filterName))
                return true;
        }
    }
    return false;
}

// Each name is looked up on its own over all things, so a template that needs an event of one
// thing and an action of another passes when the proxy holds both. A template that names nothing
// passes even with an empty proxy; a null argument gives false.
bool RuleTemplatesFilterModel::thingsSatisfyRuleTemplate(RuleTemplate *ruleTemplate, ThingsProxy *things) const
{
    if (!ruleTemplate || !things)
        return false;
    // Taken from the proxy passed in, not from m_filterByThings, since callers may ask about any
    // proxy.
    const Interfaces *catalogue = interfacesOf(things);
    for (const QString &name : ruleTemplate->interfaces()) {
        const bool served = anyThing(things, [catalogue, &name](ThingClass *thingClass) {
            if (catalogue)
                return catalogue->thingClassSupportsInterface(thingClass, name);
            // Without a catalogue only the exact name counts, found among either the class's own
            // or its provided interfaces.
            return thingClass->interfaces().contains(name) || thingClass->providedInterfaces().contains(name);
        });
        if (!served) {
            qCDebug(dcRuleManager) << "No thing to satisfy interface" << name << things->rowCount();
            return false;
        }
    }
    for (const EventDescriptorTemplate *event : ruleTemplate->eventDescriptorTemplates()->items()) {
        if (!anyThingHasEvent(things, event->eventName())) {
            qCDebug(dcRuleManager) << "No thing to satisfy event" << event->eventName();
            return false;
        }
    }
    // A template without a condition has no evaluator and skips this step; the check for null is
    // needed because the function called answers false for it.
    if (ruleTemplate->stateEvaluatorTemplate()
        && !thingsSatisfyStateEvaluatorTemplate(ruleTemplate->stateEvaluatorTemplate(), things)) {
        qCDebug(dcRuleManager) << "No thing to satisfy state evaluator template";
        return false;
    }
    for (const RuleActionTemplate *action : ruleTemplate->ruleActionTemplates()->items()) {
        if (!anyThingHasAction(things, action->actionName())) {
            qCDebug(dcRuleManager) << "No thing to satisfy action" << action->actionName();
            return false;
        }
    }
    // Exit actions are held to the same test as the actions: a template whose exit action no thing
    // offers is left out, even if everything else can be filled.
    for (const RuleActionTemplate *action : ruleTemplate->ruleExitActionTemplates()->items()) {
        if (!anyThingHasAction(things, action->actionName())) {
            qCDebug(dcRuleManager) << "No thing to satisfy exit action" << action->actionName();
            return false;
        }
    }
    return true;
}

// Walks the condition tree depth first and stops at the first state name that no thing has. A node
// without a descriptor only passes on the verdict of its children.
bool RuleTemplatesFilterModel::thingsSatisfyStateEvaluatorTemplate(StateEvaluatorTemplate *stateEvaluatorTemplate,
                                                                   ThingsProxy *things) const
{
    if (!stateEvaluatorTemplate || !things)
        return false;
    const StateDescriptorTemplate *descriptor = stateEvaluatorTemplate->stateDescriptorTemplate();
    if (descriptor && !anyThingHasState(things, descriptor->stateName()))
        return false;
    // The node's operator isn't consulted: with two children joined by Or, both states must still
    // exist on some thing.
    for (StateEvaluatorTemplate *child : stateEvaluatorTemplate->childEvaluatorTemplates()->items()) {
        if (!thingsSatisfyStateEvaluatorTemplate(child, things))
            return false;
    }
    return true;
}

// True as soon as the node or a descendant compares a state of one of the given interfaces; an
// empty list of names therefore gives false.
bool RuleTemplatesFilterModel::stateEvaluatorTemplateContainsInterface(StateEvaluatorTemplate *stateEvaluatorTemplate,
                                                                       const QStringList &interfaceNames) const
{
    if (!stateEvaluatorTemplate)
        return false;
    if (const StateDescriptorTemplate *descriptor = stateEvaluatorTemplate->stateDescriptorTemplate()) {
        for (const QString &name : interfaceNames) {
            if (interfaceNamesMatch(descriptor->interfaceName(), name))
                return true;
        }
    }
    for (StateEvaluatorTemplate *child : stateEvaluatorTemplate->childEvaluatorTemplates()->items()) {
        if (stateEvaluatorTemplateContainsInterface(child, interfaceNames))
            return true;
    }
    return false;
}

Interfaces *RuleTemplatesFilterModel::interfacesOf(const ThingsProxy *things)
{
    return things && things->engine() ? things->engine()->interfaces() : nullptr;
}

// Uses the catalogue of the current filter proxy, so the same two names can match with a proxy set
// and differ without one, when only equal strings count.
bool RuleTemplatesFilterModel::interfaceNamesMatch(const QString &left, const QString &right) const
{
    if (const Interfaces *catalogue = interfacesOf(m_filterByThings))
        return catalogue->interfaceNamesMatch(left, right);
    return left == right;
}
