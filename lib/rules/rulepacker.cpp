/*
 * Turns a Rule and the objects it holds into nested QVariantMaps and lists, the shape in which a
 * rule travels to the server. packRule() drives the work: it resets the stored error, packs the
 * parts one by one and looks at the error at the end. The part methods return plain maps and lists
 * and have no failure result of their own. A failing operator is noted in m_error by
 * operatorKey(), however deep it sits, and that note makes packRule() drop the finished map. The
 * objects are read through const pointers and stay as they are.
 */
#include "rules/rulepacker.h"

#include "core/wireenum.h"
#include "types/calendaritem.h"
#include "types/eventdescriptor.h"
#include "types/paramdescriptor.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/timeeventitem.h"

namespace {

// The server's time-of-day format: hours and minutes, 24-hour clock.
const QString timeFormat = QStringLiteral("hh:mm");

// Both ids must be set for the thing form. A descriptor with a thingId but a null typeId goes out
// in the interface form, with whatever interface names it holds, even empty ones. The callers pass
// the key names because they differ: "eventTypeId" and "interfaceEvent" for events, "stateTypeId"
// and "interfaceState" for states.
void writeThingOrInterface(QVariantMap &map, const QUuid &thingId, const char *typeIdKey, const QUuid &typeId,
                           const char *interfaceKey, const QString &interfaceName, const QString &interfaceMember)
{
    if (!thingId.isNull() && !typeId.isNull()) {
        map.insert(QStringLiteral("thingId"), thingId);
        map.insert(QString::fromLatin1(typeIdKey), typeId);
    } else {
        map.insert(QStringLiteral("interface"), interfaceName);
        map.insert(QString::fromLatin1(interfaceKey), interfaceMember);
    }
}

// The type id wins over the name when a param holds both. With a null id the name is written even
// when it is empty, so a param entry carries exactly one of the two keys.
void writeParamKey(QVariantMap &map, const QUuid &paramTypeId, const QString &paramName)
{
    if (!paramTypeId.isNull())
        map.insert(QStringLiteral("paramTypeId"), paramTypeId);
    else
        map.insert(QStringLiteral("paramName"), paramName);
}

} // namespace

// An operator without a name does not stop the packing: the empty key is returned and lands in the
// map, which packRule() then discards. Only the first failure is kept, so errorString() names the
// first bad operator in packing order, for example "Param operator -1 has no name on the wire" for
// the -1 that the parser stores for an unknown name.
template <typename Enum>
QString RulePacker::operatorKey(Enum value, const char *what)
{
    const QString key = WireEnum::toKey(value);
    if (key.isEmpty() && m_error.isEmpty())
        m_error = QStringLiteral("%1 %2 has no name on the wire").arg(QLatin1String(what)).arg(int(value));
    return key;
}

std::optional<QVariantMap> RulePacker::packRule(const Rule *rule)
{
    // Without this reset, one refused rule would make the same packer refuse the rules after it.
    // The part methods do not reset the error, so a failure in one of them called directly stays
    // until the next packRule().
    m_error.clear();
    QVariantMap map;
    if (!rule->id().isNull())
        map.insert(QStringLiteral("ruleId"), rule->id());
    map.insert(QStringLiteral("name"), rule->name());
    map.insert(QStringLiteral("enabled"), rule->enabled());
    map.insert(QStringLiteral("executable"), rule->executable());
    // Empty lists are left out here, since packRuleActions() would answer an empty list and the
    // key would still be written.
    if (rule->actions()->rowCount() > 0)
        map.insert(QStringLiteral("actions"), packRuleActions(rule->actions()));
    if (rule->exitActions()->rowCount() > 0)
        map.insert(QStringLiteral("exitActions"), packRuleActions(rule->exitActions()));
    if (rule->eventDescriptors()->rowCount() > 0)
        map.insert(QStringLiteral("eventDescriptors"), packEventDescriptors(rule->eventDescriptors()));
    // The time descriptor is used without a null check, so a rule must have one even when it holds
    // no items. The state evaluator, in contrast, may be null.
    const TimeDescriptor *timeDescriptor = rule->timeDescriptor();
    if (timeDescriptor->timeEventItems()->rowCount() > 0 || timeDescriptor->calendarItems()->rowCount() > 0)
        map.insert(QStringLiteral("timeDescriptor"), packTimeDescriptor(timeDescriptor));
    if (rule->stateEvaluator())
        map.insert(QStringLiteral("stateEvaluator"), packStateEvaluator(rule->stateEvaluator()));
    // Checked after the last part, because operators occur in event params and at each level of
    // the evaluator tree. A new part that uses operatorKey() has to be packed before this line.
    if (!m_error.isEmpty())
        return std::nullopt;
    return map;
}

QString RulePacker::errorString() const
{
    return m_error;
}

// Keeps the order of the rows. The list comes back complete even when a param operator has no
// name, so a direct caller has to ask errorString() as well.
QVariantList RulePacker::packEventDescriptors(const EventDescriptors *eventDescriptors)
{
    QVariantList list;
    for (int row = 0; row < eventDescriptors->rowCount(); ++row) {
        const EventDescriptor *descriptor = eventDescriptors->get(row);
        QVariantMap map;
        writeThingOrInterface(map, descriptor->thingId(), "eventTypeId", descriptor->eventTypeId(), "interfaceEvent",
                              descriptor->interfaceName(), descriptor->interfaceEvent());
        const ParamDescriptors *params = descriptor->paramDescriptors();
        if (params->rowCount() > 0) {
            QVariantList paramList;
            for (int i = 0; i < params->rowCount(); ++i) {
                const ParamDescriptor *param = params->get(i);
                QVariantMap paramMap;
                writeParamKey(paramMap, param->paramTypeId(), param->paramName());
                paramMap.insert(QStringLiteral("value"), param->value());
                paramMap.insert(QStringLiteral("operator"), operatorKey(param->operatorType(), "Param operator"));
                paramList.append(paramMap);
            }
            map.insert(QStringLiteral("paramDescriptors"), paramList);
        }
        list.append(map);
    }
    return list;
}

QVariantList RulePacker::packRuleActions(const RuleActions *ruleActions)
{
    QVariantList list;
    for (int row = 0; row < ruleActions->rowCount(); ++row) {
        const RuleAction *action = ruleActions->get(row);
        QVariantMap map;
        // The first matching form is used. An action with a thing, an action type and a browser
        // item goes out with "thingId" and "actionTypeId" alone, and one with a thing but neither
        // of the others falls through to the interface form.
        if (!action->thingId().isNull() && !action->actionTypeId().isNull()) {
            map.insert(QStringLiteral("thingId"), action->thingId());
            map.insert(QStringLiteral("actionTypeId"), action->actionTypeId());
        } else if (!action->thingId().isNull() && !action->browserItemId().isEmpty()) {
            map.insert(QStringLiteral("thingId"), action->thingId());
            map.insert(QStringLiteral("browserItemId"), action->browserItemId());
        } else {
            map.insert(QStringLiteral("interface"), action->interfaceName());
            map.insert(QStringLiteral("interfaceAction"), action->interfaceAction());
        }
        const RuleActionParams *params = action->ruleActionParams();
        if (params->rowCount() > 0) {
            QVariantList paramList;
            for (int i = 0; i < params->rowCount(); ++i) {
                const RuleActionParam *param = params->get(i);
                QVariantMap paramMap;
                writeParamKey(paramMap, param->paramTypeId(), param->paramName());
                // One source only, in this order of precedence.
                if (param->isValueBased()) {
                    paramMap.insert(QStringLiteral("value"), param->value());
                } else if (param->isEventParamBased()) {
                    paramMap.insert(QStringLiteral("eventTypeId"), param->eventTypeId());
                    paramMap.insert(QStringLiteral("eventParamTypeId"), param->eventParamTypeId());
                } else {
                    // The state source is the fallback: a param that is neither value based nor
                    // event based is written with both state ids, without a check that they are
                    // set.
                    paramMap.insert(QStringLiteral("stateThingId"), param->stateThingId());
                    paramMap.insert(QStringLiteral("stateTypeId"), param->stateTypeId());
                }
                paramList.append(paramMap);
            }
            map.insert(QStringLiteral("ruleActionParams"), paramList);
        }
        list.append(map);
    }
    return list;
}

// Answers an empty map when there are neither time events nor calendar items. packRule() tests the
// same two lists first and so does not send an empty "timeDescriptor".
QVariantMap RulePacker::packTimeDescriptor(const TimeDescriptor *timeDescriptor)
{
    QVariantMap map;
    QVariantList timeEventItems;
    for (int row = 0; row < timeDescriptor->timeEventItems()->rowCount(); ++row)
        timeEventItems.append(packTimeEventItem(timeDescriptor->timeEventItems()->get(row)));
    if (!timeEventItems.isEmpty())
        map.insert(QStringLiteral("timeEventItems"), timeEventItems);
    QVariantList calendarItems;
    for (int row = 0; row < timeDescriptor->calendarItems()->rowCount(); ++row)
        calendarItems.append(packCalendarItem(timeDescriptor->calendarItems()->get(row)));
    if (!calendarItems.isEmpty())
        map.insert(QStringLiteral("calendarItems"), calendarItems);
    return map;
}

QVariantMap RulePacker::packTimeEventItem(const TimeEventItem *timeEventItem)
{
    QVariantMap map;
    // Midnight is a valid time and not a null one, so it goes out as "00:00". Seconds are cut off
    // by the format: 07:30:45 becomes "07:30".
    if (!timeEventItem->time().isNull())
        map.insert(QStringLiteral("time"), timeEventItem->time().toString(timeFormat));
    // Whole seconds since 1970 in UTC, whatever time zone the QDateTime is in; one day after the
    // epoch is 86400. The parser reads the same unit back.
    if (!timeEventItem->dateTime().isNull())
        map.insert(QStringLiteral("datetime"), timeEventItem->dateTime().toSecsSinceEpoch());
    const QVariantMap repeating = packRepeatingOption(timeEventItem->repeatingOption());
    if (!repeating.isEmpty())
        map.insert(QStringLiteral("repeating"), repeating);
    return map;
}

QVariantMap RulePacker::packCalendarItem(const CalendarItem *calendarItem)
{
    QVariantMap map;
    // Written unconditionally, so a duration of 0 is sent too, while the start is sent only when
    // it is set.
    map.insert(QStringLiteral("duration"), calendarItem->duration());
    if (!calendarItem->dateTime().isNull())
        map.insert(QStringLiteral("datetime"), calendarItem->dateTime().toSecsSinceEpoch());
    if (!calendarItem->startTime().isNull())
        map.insert(QStringLiteral("startTime"), calendarItem->startTime().toString(timeFormat));
    const QVariantMap repeating = packRepeatingOption(calendarItem->repeatingOption());
    if (!repeating.isEmpty())
        map.insert(QStringLiteral("repeating"), repeating);
    return map;
}

QVariantMap RulePacker::packRepeatingOption(const RepeatingOption *repeatingOption)
{
    // An item read without a repeating option holds a mode without name and
    // no days; it goes back as it came, without a mode (and so, with nothing
    // else in the map, without "repeating").
    QVariantMap map;
    // Asks WireEnum directly instead of operatorKey(), because a mode without a name is allowed
    // here and must not make packRule() refuse the rule.
    const QString mode = WireEnum::toKey(repeatingOption->repeatingMode());
    if (!mode.isEmpty())
        map.insert(QStringLiteral("mode"), mode);
    if (!repeatingOption->weekDays().isEmpty())
        map.insert(QStringLiteral("weekDays"), repeatingOption->weekDays());
    if (!repeatingOption->monthDays().isEmpty())
        map.insert(QStringLiteral("monthDays"), repeatingOption->monthDays());
    return map;
}

// Calls itself for the children, so the nesting of the maps follows the evaluator tree: an
// evaluator with two leaf children gives one map whose "childEvaluators" holds two maps. Each
// evaluator needs a state descriptor, which is used without a null check.
QVariantMap RulePacker::packStateEvaluator(const StateEvaluator *stateEvaluator)
{
    QVariantMap map;
    map.insert(QStringLiteral("operator"), operatorKey(stateEvaluator->stateOperator(), "State operator"));

    const StateDescriptor *descriptor = stateEvaluator->stateDescriptor();
    QVariantMap descriptorMap;
    writeThingOrInterface(descriptorMap, descriptor->thingId(), "stateTypeId", descriptor->stateTypeId(),
                          "interfaceState", descriptor->interfaceName(), descriptor->interfaceState());
    descriptorMap.insert(QStringLiteral("operator"), operatorKey(descriptor->valueOperator(), "State value operator"));
    // A state is compared either with a fixed value or with the state of another thing, and the
    // fixed value wins when both are held. 0 and false are values and not null, so they are sent
    // as "value". Without a value both ids are written, set or not.
    if (!descriptor->value().isNull()) {
        descriptorMap.insert(QStringLiteral("value"), descriptor->value());
    } else {
        descriptorMap.insert(QStringLiteral("valueThingId"), descriptor->valueThingId());
        descriptorMap.insert(QStringLiteral("valueStateTypeId"), descriptor->valueStateTypeId());
    }
    map.insert(QStringLiteral("stateDescriptor"), descriptorMap);

    QVariantList children;
    const StateEvaluators *childEvaluators = stateEvaluator->childEvaluators();
    for (int row = 0; row < childEvaluators->rowCount(); ++row)
        children.append(packStateEvaluator(childEvaluators->get(row)));
    // Unlike the lists in packRule(), this one is written even when it is empty, so a leaf carries
    // an empty "childEvaluators".
    map.insert(QStringLiteral("childEvaluators"), children);
    return map;
}
