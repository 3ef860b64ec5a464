/*
 * Builds a rule around a single calendar item: its actions switch the power on, its exit actions
 * switch it off. powerAction() decides which things qualify, for both canWater() and createRule().
 * In the other direction, describe() and wateringEnd() read start and duration back from a rule's
 * one calendar item. The class keeps no state of its own.
 */
#include "things/oneshotwatering.h"

#include "core/localetexts.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/repeatingoption.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/thingclass.h"
#include "types/timedescriptor.h"

#include <QLocale>

namespace {

ActionType *powerAction(Thing *thing)
{
    // A null thing or a thing without a class ends here, so callers may pass either unchecked.
    if (!thing || !thing->thingClass() || !thing->thingClass()->interfaces().contains(QStringLiteral("irrigation")))
        return nullptr;
    return thing->thingClass()->actionTypes()->findByName(QStringLiteral("power"));
}

// The power action of the thing with one param, "power", set to on or off.
RuleAction *switching(Thing *thing, const ActionType *power, bool on)
{
    auto *action = new RuleAction();
    action->setThingId(thing->id());
    action->setActionTypeId(power->id());
    // A writable state's action carries one param with the state's id.
    action->ruleActionParams()->setRuleActionParam(power->id(), on);
    return action;
}

} // namespace

OneShotWatering::OneShotWatering(QObject *parent)
    : QObject(parent)
{
}

bool OneShotWatering::canWater(Thing *thing) const
{
    return powerAction(thing) != nullptr;
}

Rule *OneShotWatering::createRule(Thing *thing, const QDateTime &start, int minutes) const
{
    const ActionType *power = powerAction(thing);
    // A null power also covers a null thing, which is why the thing is used without a check
    // further down.
    if (!power || minutes <= 0 || !start.isValid())
        return nullptr;

    auto *rule = new Rule();
    rule->setName(ruleName(thing));
    auto *once = new CalendarItem();
    once->setDateTime(start);
    once->setDuration(minutes);
    once->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeNone);
    rule->timeDescriptor()->calendarItems()->addCalendarItem(once);
    // Both actions address the same action type and differ only in the value of their param.
    rule->actions()->addRuleAction(switching(thing, power, true));
    rule->exitActions()->addRuleAction(switching(thing, power, false));
    return rule;
}

QString OneShotWatering::ruleName(Thing *thing) const
{
    return thing ? tr("Water %1 once").arg(thing->name()) : QString();
}

QString OneShotWatering::describe(Rule *rule) const
{
    if (!rule || rule->timeDescriptor()->calendarItems()->rowCount() != 1)
        return QString();
    const CalendarItem *once = rule->timeDescriptor()->calendarItems()->get(0);
    // Without a valid start there is no day or time to put into words, whatever the duration says.
    if (!once->dateTime().isValid())
        return QString();
    const QLocale locale;
    const QDateTime start = once->dateTime().toLocalTime();
    // The duration is widened before multiplying, as 35791395 minutes times 60 would already
    // exceed a 32-bit int. A start at 23:30 with 60 minutes ends at 00:30 the next day, while the
    // text names only the day of the start.
    const QDateTime end = start.addSecs(qint64(once->duration()) * 60);
    // Passing all three texts to one arg() call fills the places in a single pass, so a percent
    // sign inside one text is not taken for a place.
    return tr("%1, %2 to %3")
            .arg(locale.toString(start.date(), QLocale::ShortFormat), shortTimeText(start.time()), shortTimeText(end.time()));
}

QDateTime OneShotWatering::wateringEnd(const Rule *rule)
{
    if (!rule || rule->timeDescriptor()->calendarItems()->rowCount() != 1)
        return QDateTime();
    const CalendarItem *once = rule->timeDescriptor()->calendarItems()->get(0);
    if (!once->dateTime().isValid())
        return QDateTime();
    // The end stays in the time zone of the stored start; describe() converts to local time
    // because it is meant for reading.
    return once->dateTime().addSecs(qint64(once->duration()) * 60);
}

QDateTime OneShotWatering::proposedStart(const QDateTime &now) const
{
    const qint64 quarter = 15 * 60;
    const qint64 seconds = now.toSecsSinceEpoch();
    // The integer division drops the begun quarter and the added one moves to the next: 1000
    // seconds give 1000 / 900 = 1, then 2 * 900 = 1800. A time exactly on a quarter also moves on,
    // so 10:15 proposes 10:30 and the result is later than now.
    return QDateTime::fromSecsSinceEpoch((seconds / quarter + 1) * quarter);
}
