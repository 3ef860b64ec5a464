/*
 * Builds Rule objects from the maps the server sends, and counts what such a map would build.
 * parseRule() creates a new rule and parseRuleDetails() refills an existing one; both leave the
 * parts to parseRuleParts(), which hands each section of the map to its own method. Nothing here
 * reports an error: a missing key or a wrong type reads as an empty list, a null id, false or 0,
 * and an unknown enum name as -1. partCount() walks the same sections without creating objects, so
 * a change to what the parse methods read has to be made in the counting helpers too.
 */
#include "rules/ruleparser.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "types/calendaritem.h"
#include "types/eventdescriptor.h"
#include "types/paramdescriptor.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/timeeventitem.h"

#include <QLoggingCategory>

namespace {

// The parser's messages go uncategorised; built only when they pass the filter.
const QLoggingCategory &defaultLog()
{
    return *QLoggingCategory::defaultCategory();
}

// -1 for a missing, empty or unknown name; the value is kept as it is.
template <typename Enum>
Enum enumValue(const QVariant &name)
{
    return WireEnum::fromKey<Enum>(name.toString());
}

// A missing or unreadable number becomes 0 and so the start of 1970, which is a valid date.
// Callers therefore check that the key is there before they convert it. The result is in local
// time: 86400 is midnight UTC on 2 January 1970, shown in the zone of this machine.
QDateTime dateTimeValue(const QVariant &secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secondsSinceEpoch.toULongLong()));
}

// Reads "07:30" as well as "07:30:00". Text that is no time gives a null QTime, which the packer
// leaves out when the rule is sent again.
QTime timeValue(const QVariant &text)
{
    return QTime::fromString(text.toString());
}

// The id, name and value that parameter conditions and action parameters
// share; the value is taken unchanged.
template <typename Param>
void readParamKeyAndValue(const QVariantMap &map, Param *param)
{
    // Absent keys still overwrite the param: with a null id, an empty name or an invalid value. An
    // invalid value is normal for an action param that takes its value from an event or a state.
    param->setParamTypeId(map.value(QStringLiteral("paramTypeId")).toUuid());
    param->setParamName(map.value(QStringLiteral("paramName")).toString());
    param->setValue(map.value(QStringLiteral("value")));
}

// Called for items without "repeating" as well, with an empty map. The mode is then -1 and both
// day lists are empty, a state that packRepeatingOption() turns back into an empty map.
void readRepeatingOption(const QVariantMap &map, RepeatingOption *repeatingOption)
{
    repeatingOption->setRepeatingMode(enumValue<RepeatingOption::RepeatingMode>(map.value(QStringLiteral("mode"))));
    repeatingOption->setWeekDays(map.value(QStringLiteral("weekDays")).toList());
    repeatingOption->setMonthDays(map.value(QStringLiteral("monthDays")).toList());
}

// Each entry of the list, and the entries of its own list under paramsKey.
qsizetype entriesWithParams(const QVariant &list, const QString &paramsKey)
{
    const QVariantList entries = list.toList();
    qsizetype count = entries.count();
    for (const QVariant &entry : entries)
        count += entry.toMap().value(paramsKey).toList().count();
    return count;
}

// As parseStateEvaluator() reads them: a map without "stateDescriptor" is
// none, and neither are its children.
qsizetype evaluatorCount(const QVariantMap &stateEvaluatorMap)
{
    if (!stateEvaluatorMap.contains(QStringLiteral("stateDescriptor")))
        return 0;
    qsizetype count = 1;
    for (const QVariant &child : stateEvaluatorMap.value(QStringLiteral("childEvaluators")).toList())
        count += evaluatorCount(child.toMap());
    return count;
}

} // namespace

// The rule is created without a parent, so the caller has to take ownership of it. A map without a
// readable "id" still gives a rule, one with a null id.
Rule *RuleParser::parseRule(const QVariantMap &ruleMap)
{
    auto *rule = new Rule(ruleMap.value(QStringLiteral("id")).toUuid());
    rule->setName(ruleMap.value(QStringLiteral("name")).toString());
    rule->setEnabled(ruleMap.value(QStringLiteral("enabled")).toBool());
    rule->setActive(ruleMap.value(QStringLiteral("active")).toBool());
    rule->setExecutable(ruleMap.value(QStringLiteral("executable")).toBool());
    parseRuleParts(ruleMap, rule);
    return rule;
}

// Refills the parts of a rule in place, so pointers to the rule and to its lists stay good while
// the entries are replaced. The name and the flags are not touched, even when the map has them.
// The lists must be cleared first because the parse methods append: reading three actions twice
// would otherwise leave six. The state evaluator needs no clearing, as parseRuleParts() sets it
// anew.
void RuleParser::parseRuleDetails(const QVariantMap &ruleMap, Rule *rule)
{
    rule->eventDescriptors()->clear();
    rule->actions()->clear();
    rule->exitActions()->clear();
    rule->timeDescriptor()->timeEventItems()->clear();
    rule->timeDescriptor()->calendarItems()->clear();
    parseRuleParts(ruleMap, rule);
    // Emitted once, after the last part is set, so a listener that reads the rule in response sees
    // the new details complete.
    emit rule->detailsChanged();
}

// Expects a rule whose lists are empty, either new or just cleared, since four of the five steps
// append.
void RuleParser::parseRuleParts(const QVariantMap &ruleMap, Rule *rule)
{
    parseEventDescriptors(ruleMap.value(QStringLiteral("eventDescriptors")).toList(), rule);
    parseRuleActions(ruleMap.value(QStringLiteral("actions")).toList(), rule);
    parseRuleExitActions(ruleMap.value(QStringLiteral("exitActions")).toList(), rule);
    parseTimeDescriptor(ruleMap.value(QStringLiteral("timeDescriptor")).toMap(), rule);
    // A map without a state evaluator gives null here, which also takes away the evaluator that an
    // earlier parse had set.
    rule->setStateEvaluator(parseStateEvaluator(ruleMap.value(QStringLiteral("stateEvaluator")).toMap()));
}

void RuleParser::parseEventDescriptors(const QVariantList &list, Rule *rule)
{
    for (const QVariant &element : list) {
        const QVariantMap map = element.toMap();
        // The ids and the interface names are both read, with no choice between the two forms.
        // That choice is made when the rule is packed, where the ids win if both are set.
        auto *descriptor = new EventDescriptor(rule);
        descriptor->setThingId(map.value(QStringLiteral("thingId")).toUuid());
        descriptor->setEventTypeId(map.value(QStringLiteral("eventTypeId")).toUuid());
        descriptor->setInterfaceName(map.value(QStringLiteral("interface")).toString());
        descriptor->setInterfaceEvent(map.value(QStringLiteral("interfaceEvent")).toString());
        const QVariantList params = map.value(QStringLiteral("paramDescriptors")).toList();
        for (const QVariant &paramElement : params) {
            const QVariantMap paramMap = paramElement.toMap();
            auto *param = new ParamDescriptor();
            readParamKeyAndValue(paramMap, param);
            param->setOperatorType(enumValue<ParamDescriptor::ValueOperator>(paramMap.value(QStringLiteral("operator"))));
            descriptor->paramDescriptors()->addParamDescriptor(param);
        }
        // Added after its fields and params are filled in, so whatever watches the list does not
        // meet a half-read descriptor.
        rule->eventDescriptors()->addEventDescriptor(descriptor);
    }
}

void RuleParser::parseRuleActions(const QVariantList &list, Rule *rule)
{
    appendRuleActions(list, rule->actions());
}

void RuleParser::parseRuleExitActions(const QVariantList &list, Rule *rule)
{
    appendRuleActions(list, rule->exitActions());
}

// Actions and exit actions have the same format and differ only in the list they end up in.
void RuleParser::appendRuleActions(const QVariantList &list, RuleActions *ruleActions)
{
    for (const QVariant &element : list)
        ruleActions->addRuleAction(parseRuleAction(element.toMap()));
}

RuleAction *RuleParser::parseRuleAction(const QVariantMap &actionMap)
{
    auto *action = new RuleAction();
    const QString thingIdKey = QStringLiteral("thingId");
    // The form is chosen by which keys are present, in the same order of precedence as in
    // packRuleActions(). An action with "thingId" and "browserItemId" but no "actionTypeId" takes
    // the second branch, and one with "thingId" alone is read as an interface action, its thing id
    // ignored.
    if (actionMap.contains(thingIdKey) && actionMap.contains(QStringLiteral("actionTypeId"))) {
        action->setThingId(actionMap.value(thingIdKey).toUuid());
        action->setActionTypeId(actionMap.value(QStringLiteral("actionTypeId")).toUuid());
    } else if (actionMap.contains(thingIdKey) && actionMap.contains(QStringLiteral("browserItemId"))) {
        action->setThingId(actionMap.value(thingIdKey).toUuid());
        action->setBrowserItemId(actionMap.value(QStringLiteral("browserItemId")).toString());
    } else {
        action->setInterfaceName(actionMap.value(QStringLiteral("interface")).toString());
        action->setInterfaceAction(actionMap.value(QStringLiteral("interfaceAction")).toString());
    }
    const QVariantList params = actionMap.value(QStringLiteral("ruleActionParams")).toList();
    for (const QVariant &element : params) {
        const QVariantMap paramMap = element.toMap();
        auto *param = new RuleActionParam();
        readParamKeyAndValue(paramMap, param);
        // The event and state sources are read side by side with the value, and absent ones become
        // empty text. Nothing is decided here: the packer later picks one source by asking the
        // param what it is based on.
        param->setEventTypeId(paramMap.value(QStringLiteral("eventTypeId")).toString());
        param->setEventParamTypeId(paramMap.value(QStringLiteral("eventParamTypeId")).toString());
        param->setStateThingId(paramMap.value(QStringLiteral("stateThingId")).toString());
        param->setStateTypeId(paramMap.value(QStringLiteral("stateTypeId")).toString());
        action->ruleActionParams()->addRuleActionParam(param);
    }
    return action;
}

void RuleParser::parseTimeDescriptor(const QVariantMap &timeDescriptorMap, Rule *rule)
{
    const QString dateTimeKey = QStringLiteral("datetime");
    const QString repeatingKey = QStringLiteral("repeating");
    const QVariantList timeEventItems = timeDescriptorMap.value(QStringLiteral("timeEventItems")).toList();
    for (const QVariant &element : timeEventItems) {
        const QVariantMap map = element.toMap();
        auto *item = new TimeEventItem();
        // Without this check a missing "datetime" would be read as 0 and become a date in 1970,
        // and the packer would send it back as a real one. Left unset, the item depends on its
        // "time" and its repeating option.
        if (map.contains(dateTimeKey))
            item->setDateTime(dateTimeValue(map.value(dateTimeKey)));
        if (map.contains(QStringLiteral("time")))
            item->setTime(timeValue(map.value(QStringLiteral("time"))));
        readRepeatingOption(map.value(repeatingKey).toMap(), item->repeatingOption());
        rule->timeDescriptor()->timeEventItems()->addTimeEventItem(item);
    }
    const QVariantList calendarItems = timeDescriptorMap.value(QStringLiteral("calendarItems")).toList();
    for (const QVariant &element : calendarItems) {
        const QVariantMap map = element.toMap();
        auto *item = new CalendarItem();
        if (map.contains(dateTimeKey))
            item->setDateTime(dateTimeValue(map.value(dateTimeKey)));
        if (map.contains(QStringLiteral("startTime")))
            item->setStartTime(timeValue(map.value(QStringLiteral("startTime"))));
        // A calendar item without a readable duration gets 0, and the packer sends that 0 back.
        item->setDuration(map.value(QStringLiteral("duration")).toInt());
        readRepeatingOption(map.value(repeatingKey).toMap(), item->repeatingOption());
        rule->timeDescriptor()->calendarItems()->addCalendarItem(item);
    }
}

// Builds the evaluator tree from the top down, calling itself for each child. The caller gets an
// object without a parent, or null for a map that describes no evaluator, and has to handle both.
StateEvaluator *RuleParser::parseStateEvaluator(const QVariantMap &stateEvaluatorMap)
{
    qCDebug(defaultLog).noquote() << "Parsing state evaluator:" << loggableJson(stateEvaluatorMap);
    const QString descriptorKey = QStringLiteral("stateDescriptor");
    // An evaluator is recognised by its descriptor alone. One that has just an operator and
    // children is dropped together with those children, and evaluatorCount() follows the same
    // rule.
    if (!stateEvaluatorMap.contains(descriptorKey))
        return nullptr;

    auto *evaluator = new StateEvaluator();
    const QVariantMap descriptorMap = stateEvaluatorMap.value(descriptorKey).toMap();
    const auto valueOperator = enumValue<StateDescriptor::ValueOperator>(descriptorMap.value(QStringLiteral("operator")));
    const QVariant value = descriptorMap.value(QStringLiteral("value"));
    StateDescriptor *descriptor = nullptr;
    // Both keys are needed for the thing form; with only one of them the descriptor is built from
    // the interface names. The two forms use different constructors, one taking ids and the other
    // strings.
    if (descriptorMap.contains(QStringLiteral("thingId")) && descriptorMap.contains(QStringLiteral("stateTypeId"))) {
        descriptor = new StateDescriptor(descriptorMap.value(QStringLiteral("thingId")).toUuid(),
                                         descriptorMap.value(QStringLiteral("stateTypeId")).toUuid(), valueOperator,
                                         value, evaluator);
    } else {
        descriptor = new StateDescriptor(descriptorMap.value(QStringLiteral("interface")).toString(),
                                         descriptorMap.value(QStringLiteral("interfaceState")).toString(),
                                         valueOperator, value, evaluator);
    }
    // Set only as a pair, and independently of "value". If the server sent both, both are kept,
    // and the packer then writes the value and not the ids.
    if (descriptorMap.contains(QStringLiteral("valueThingId"))
            && descriptorMap.contains(QStringLiteral("valueStateTypeId"))) {
        descriptor->setValueThingId(descriptorMap.value(QStringLiteral("valueThingId")).toUuid());
        descriptor->setValueStateTypeId(descriptorMap.value(QStringLiteral("valueStateTypeId")).toUuid());
    }
    qDebug() << "Parsing stuff" << descriptor->valueThingId() << descriptor->valueStateTypeId();
    evaluator->setStateDescriptor(descriptor);

    const QVariantList children = stateEvaluatorMap.value(QStringLiteral("childEvaluators")).toList();
    for (const QVariant &child : children) {
        // A child that gives null is skipped, so the list holds real evaluators only and the
        // remaining children keep their order.
        if (StateEvaluator *childEvaluator = parseStateEvaluator(child.toMap()))
            evaluator->childEvaluators()->addStateEvaluator(childEvaluator);
    }
    // A missing or unknown operator becomes -1 and is kept. The rule can still be shown, but
    // packRule() refuses it, at whatever level of the tree this evaluator sits.
    evaluator->setStateOperator(enumValue<StateEvaluator::StateOperator>(stateEvaluatorMap.value(QStringLiteral("operator"))));
    return evaluator;
}

// Counts the entries that the parse methods would turn into objects; the rule itself, its name and
// its flags are not included. One event with two params (3), two actions with one param between
// them (3), one time event (1), one calendar item (1) and an evaluator with one child (2) make 10.
qsizetype RuleParser::partCount(const QVariantMap &ruleMap)
{
    const QString actionParams = QStringLiteral("ruleActionParams");
    const QVariantMap timeDescriptor = ruleMap.value(QStringLiteral("timeDescriptor")).toMap();
    return entriesWithParams(ruleMap.value(QStringLiteral("eventDescriptors")), QStringLiteral("paramDescriptors"))
            + entriesWithParams(ruleMap.value(QStringLiteral("actions")), actionParams)
            + entriesWithParams(ruleMap.value(QStringLiteral("exitActions")), actionParams)
            + timeDescriptor.value(QStringLiteral("timeEventItems")).toList().count()
            + timeDescriptor.value(QStringLiteral("calendarItems")).toList().count()
            + evaluatorCount(ruleMap.value(QStringLiteral("stateEvaluator")).toMap());
}
