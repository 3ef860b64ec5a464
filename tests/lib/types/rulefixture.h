/*
 * Builds one fully filled Rule from fixed values, so two calls set the same content on separate
 * objects. fullRule goes through the parts in turn, taking its ids from uuid and its one date from
 * moment. Events, actions and time items follow two steps: a list creates an empty item, and the
 * item is added to that same list once it is filled. The functions are inline so that several
 * sources can include them without clashing definitions.
 */
#ifndef RULEFIXTURE_H
#define RULEFIXTURE_H

// A rule that uses every part a rule can hold: both event forms with
// parameter conditions, a three-level condition tree, the three action forms
// with the three parameter sources, an exit action, and time-event and
// calendar items. Header-only, shared by the rule tests.

#include "types/calendaritem.h"
#include "types/eventdescriptor.h"
#include "types/paramdescriptor.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/timeeventitem.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

#include <functional>

namespace RuleFixture {

// Changes one part of a rule.
using Edit = std::function<void(Rule *)>;

// Pads n in base ten to the twelve digits of the last group, so uuid(31) ends in 000000000031.
// Pass numbers above zero: 0 gives the null id, and a minus sign breaks the format.
inline QUuid uuid(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// 2024-03-01 06:00:00 UTC, whole seconds as the server sends them.
inline QDateTime moment()
{
    // The instant is the same everywhere, but QDateTime holds it in local time here, so its wall
    // clock may differ from 06:00.
    return QDateTime::fromSecsSinceEpoch(1709272800);
}

// The caller owns the result, which gets no parent. Ids are grouped by tens: 10 to 13 for events,
// 20 to 25 for conditions, 30 to 37 for actions.
inline Rule *fullRule()
{
    auto *rule = new Rule(uuid(1));
    rule->setName(QStringLiteral("Evening lights"));
    rule->setEnabled(true);
    rule->setExecutable(true);

    EventDescriptor *thingEvent = rule->eventDescriptors()->createNewEventDescriptor();
    thingEvent->setThingId(uuid(10));
    thingEvent->setEventTypeId(uuid(11));
    thingEvent->paramDescriptors()->setParamDescriptor(uuid(12), 5, ParamDescriptors::ValueOperatorGreater);
    thingEvent->paramDescriptors()->setParamDescriptor(uuid(13), QStringLiteral("on"), ParamDescriptors::ValueOperatorEquals);
    rule->eventDescriptors()->addEventDescriptor(thingEvent);

    EventDescriptor *interfaceEvent = rule->eventDescriptors()->createNewEventDescriptor();
    interfaceEvent->setInterfaceName(QStringLiteral("button"));
    interfaceEvent->setInterfaceEvent(QStringLiteral("pressed"));
    interfaceEvent->paramDescriptors()->setParamDescriptorByName(QStringLiteral("buttonName"), QStringLiteral("A"),
                                                                 ParamDescriptors::ValueOperatorNotEquals);
    rule->eventDescriptors()->addEventDescriptor(interfaceEvent);

    // The root compares with the literal 20.5, the child with another state named by ids 22 and
    // 23, and the grandchild sets no operator and keeps the default. Children need no separate add
    // step, unlike the list items.
    StateEvaluator *root = rule->createStateEvaluator();
    root->setStateOperator(StateEvaluator::StateOperatorOr);
    root->stateDescriptor()->setThingId(uuid(20));
    root->stateDescriptor()->setStateTypeId(uuid(21));
    root->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorLessOrEqual);
    root->stateDescriptor()->setValue(20.5);
    StateEvaluator *child = root->addChildEvaluator();
    child->stateDescriptor()->setInterfaceName(QStringLiteral("temperaturesensor"));
    child->stateDescriptor()->setInterfaceState(QStringLiteral("temperature"));
    child->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorGreater);
    child->stateDescriptor()->setValueThingId(uuid(22));
    child->stateDescriptor()->setValueStateTypeId(uuid(23));
    StateEvaluator *grandchild = child->addChildEvaluator();
    grandchild->stateDescriptor()->setThingId(uuid(24));
    grandchild->stateDescriptor()->setStateTypeId(uuid(25));
    grandchild->stateDescriptor()->setValue(true);
    rule->setStateEvaluator(root);

    RuleAction *thingAction = rule->actions()->createNewRuleAction();
    thingAction->setThingId(uuid(30));
    thingAction->setActionTypeId(uuid(31));
    thingAction->ruleActionParams()->setRuleActionParam(uuid(32), 80);
    // Ids 11 and 12 are the event type and parameter of thingEvent, and in the next call 20 and 21
    // are the thing and state type of the root condition. Change them there and these references
    // point at nothing in the rule.
    thingAction->ruleActionParams()->setRuleActionParamEvent(uuid(33), uuid(11).toString(), uuid(12).toString());
    thingAction->ruleActionParams()->setRuleActionParamState(uuid(34), uuid(20).toString(), uuid(21).toString());
    rule->actions()->addRuleAction(thingAction);

    RuleAction *browserAction = rule->actions()->createNewRuleAction();
    browserAction->setThingId(uuid(35));
    browserAction->setBrowserItemId(QStringLiteral("playlist/7"));
    rule->actions()->addRuleAction(browserAction);

    RuleAction *interfaceAction = rule->actions()->createNewRuleAction();
    interfaceAction->setInterfaceName(QStringLiteral("notifications"));
    interfaceAction->setInterfaceAction(QStringLiteral("notify"));
    interfaceAction->ruleActionParams()->setRuleActionParamByName(QStringLiteral("title"), QStringLiteral("Good evening"));
    rule->actions()->addRuleAction(interfaceAction);

    // Uses the same thing as thingAction with another action type, so the two lists can be told
    // apart by their content.
    RuleAction *exitAction = rule->exitActions()->createNewRuleAction();
    exitAction->setThingId(uuid(30));
    exitAction->setActionTypeId(uuid(36));
    exitAction->ruleActionParams()->setRuleActionParam(uuid(37), false);
    rule->exitActions()->addRuleAction(exitAction);

    TimeEventItem *once = rule->timeDescriptor()->timeEventItems()->createNewTimeEventItem();
    once->setDateTime(moment());
    once->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeNone);
    rule->timeDescriptor()->timeEventItems()->addTimeEventItem(once);

    TimeEventItem *weekly = rule->timeDescriptor()->timeEventItems()->createNewTimeEventItem();
    weekly->setTime(QTime(7, 30));
    weekly->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeWeekly);
    weekly->repeatingOption()->setWeekDays({1, 3, 5});
    rule->timeDescriptor()->timeEventItems()->addTimeEventItem(weekly);

    CalendarItem *monthly = rule->timeDescriptor()->calendarItems()->createNewCalendarItem();
    monthly->setStartTime(QTime(22, 0));
    monthly->setDuration(90);
    monthly->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeMonthly);
    monthly->repeatingOption()->setMonthDays({1, 15});
    rule->timeDescriptor()->calendarItems()->addCalendarItem(monthly);

    return rule;
}

} // namespace RuleFixture

// Lets an Edit travel in a QVariant, and so in a column of a table-driven test. The macro
// specialises a template of Qt's global scope, so it has to stand outside the namespace.
Q_DECLARE_METATYPE(RuleFixture::Edit)

#endif // RULEFIXTURE_H
