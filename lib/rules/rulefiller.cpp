/*
 * Turns a rule template into a filled rule by way of a few questions. The template's events,
 * states and actions refer to things by slot number; slotList gathers those slots, and the choose
 * methods answer them one step at a time. Once no slot is left to ask, questionList offers the
 * action params that the template leaves open, and setAnswer keeps their values by key. fill then
 * writes name, events, time items, conditions and actions into the rule, events before actions,
 * because action params may refer to them. Choices and answers last until restart, which a new
 * template also brings about.
 */
#include "rules/rulefiller.h"

#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactionparamtemplate.h"
#include "rules/ruleactionparamtemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/ruletemplate.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/stateevaluatortemplates.h"
#include "rules/timedescriptortemplate.h"
#include "rules/timeeventitemtemplate.h"
#include "rules/timeeventitemtemplates.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/eventtype.h"
#include "types/eventtypes.h"
#include "types/interface.h"
#include "types/interfaces.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/timedescriptor.h"
#include "types/timeeventitem.h"
#include "types/timeeventitems.h"

#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

// The event and state templates share their selection modes; an unknown key
// was stored as -1, and one thing is the safe reading of it.
RuleFiller::SlotMode eventOrStateMode(int mode)
{
    switch (mode) {
    case EventDescriptorTemplate::SelectionModeAny:
        return RuleFiller::SlotModeAny;
    case EventDescriptorTemplate::SelectionModeInterface:
        return RuleFiller::SlotModeInterface;
    default:
        return RuleFiller::SlotModeDevice;
    }
}

RuleFiller::SlotMode actionMode(RuleActionTemplate::SelectionMode mode)
{
    switch (mode) {
    case RuleActionTemplate::SelectionModeAny:
        return RuleFiller::SlotModeAny;
    case RuleActionTemplate::SelectionModeDevices:
        return RuleFiller::SlotModeDevices;
    case RuleActionTemplate::SelectionModeInterface:
        return RuleFiller::SlotModeInterface;
    default:
        return RuleFiller::SlotModeDevice;
    }
}

// Takes a node's own state before those of its children, depth first. slotList keeps this order,
// so it is also the order in which the slots are asked.
void collectStateTemplates(const StateEvaluatorTemplate *evaluatorTemplate, QList<StateDescriptorTemplate *> &into)
{
    if (!evaluatorTemplate)
        return;
    if (evaluatorTemplate->stateDescriptorTemplate())
        into.append(evaluatorTemplate->stateDescriptorTemplate());
    for (const StateEvaluatorTemplate *child : evaluatorTemplate->childEvaluatorTemplates()->items())
        collectStateTemplates(child, into);
}

QString names(const QList<Thing *> &things)
{
    QStringList result;
    for (const Thing *thing : things)
        result.append(thing->name());
    return result.join(QStringLiteral(", "));
}

// Replaces each marker followed by a slot number with what replacement gives;
// numbers it has nothing for stay as they are. Nothing is evaluated.
QString replaceSlots(const QString &text, QChar marker,
                     const std::function<std::optional<QString>(int)> &replacement)
{
    // The marker is escaped because "$" would otherwise be an anchor in the pattern. All digits
    // that follow are taken, so "%12" is slot 12 and never slot 1 followed by a 2.
    const QRegularExpression pattern(QRegularExpression::escape(QString(marker)) + QStringLiteral("(\\d+)"));
    QString result;
    qsizetype from = 0;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.mid(from, match.capturedStart() - from);
        bool ok = false;
        // A number too large for an int fails here, and its text then stays as it was.
        const int selectionId = match.captured(1).toInt(&ok);
        const std::optional<QString> found = ok ? replacement(selectionId) : std::nullopt;
        // What is put in goes straight to the result and is not searched again in this pass, so a
        // thing whose name holds "%2" keeps that name.
        result += found ? *found : match.captured(0);
        from = match.capturedEnd();
    }
    result += text.mid(from);
    return result;
}

// Only the two action parts have open params, so anything but an exit action counts as a plain
// action.
QString partKey(RuleFiller::Part part)
{
    return part == RuleFiller::PartExitAction ? QStringLiteral("exitAction") : QStringLiteral("action");
}

} // namespace

RuleFiller::RuleFiller(QObject *parent)
    : QObject(parent)
{
}

RuleFiller::~RuleFiller() = default;

RuleTemplate *RuleFiller::ruleTemplate() const
{
    return m_ruleTemplate;
}

void RuleFiller::setRuleTemplate(RuleTemplate *ruleTemplate)
{
    if (m_ruleTemplate == ruleTemplate)
        return;
    m_ruleTemplate = ruleTemplate;
    // Old items go before new ones are made, as both live in the same lists.
    dropTimeItems();
    if (m_ruleTemplate && m_ruleTemplate->timeDescriptorTemplate()) {
        const TimeDescriptorTemplate *time = m_ruleTemplate->timeDescriptorTemplate();
        for (const CalendarItemTemplate *item : time->calendarItemTemplates()->items()) {
            // Made now rather than in fill, so that they can be shown and changed while the slots
            // are being chosen. Until a rule takes them over, this object is their parent and
            // cleans them up.
            CalendarItem *made = item->createCalendarItem();
            made->setParent(this);
            m_calendarItems.append(made);
        }
        for (const TimeEventItemTemplate *item : time->timeEventItemTemplates()->items()) {
            TimeEventItem *made = item->createTimeEventItem();
            made->setParent(this);
            m_timeEventItems.append(made);
        }
    }
    // Must come after the template is set, since it reads the new template's slots. The signals
    // follow last, so that whoever listens finds steps, choices and time items already in line.
    restart();
    emit ruleTemplateChanged();
    emit stepChanged();
}

Interfaces *RuleFiller::interfaces() const
{
    return m_interfaces;
}

void RuleFiller::setInterfaces(Interfaces *interfaces)
{
    if (m_interfaces == interfaces)
        return;
    m_interfaces = interfaces;
    emit interfacesChanged();
    // The slot's title and the open values are looked up there.
    emit stepChanged();
}

// Goes back to the first step and forgets choices, answers and ticks, but keeps the time items as
// they are.
void RuleFiller::restart()
{
    m_step = 0;
    m_choices.clear();
    m_answers.clear();
    m_checked.clear();
    // Interface slots count as chosen from the start.
    for (const Slot &slot : slotList()) {
        // An entry with no things still makes hasChoice true, so a text can name such a slot as
        // any thing although it is never asked.
        if (slot.mode == SlotModeInterface)
            m_choices.insert(slot.selectionId, {});
    }
}

void RuleFiller::dropTimeItems()
{
    // Items already handed to a rule belong to it.
    for (const auto &item : std::as_const(m_calendarItems)) {
        // The pointer is null when the item was deleted elsewhere, and the parent tells whether it
        // is still ours to delete.
        if (item && item->parent() == this)
            delete item.data();
    }
    for (const auto &item : std::as_const(m_timeEventItems)) {
        if (item && item->parent() == this)
            delete item.data();
    }
    m_calendarItems.clear();
    m_timeEventItems.clear();
}

// Works the slots out anew from the template on each call, in the order events, states, actions,
// exit actions. A number used in several places makes one slot.
QList<RuleFiller::Slot> RuleFiller::slotList() const
{
    QList<Slot> result;
    if (!m_ruleTemplate)
        return result;
    QList<int> seen;
    auto add = [&](int selectionId, const QString &interfaceName, Part part, const QString &memberName,
                   SlotMode mode) {
        // The first use decides how the slot is asked: when an event and an action both name slot
        // 0, the person is asked once, with the question, interface and mode of the event.
        if (seen.contains(selectionId))
            return;
        seen.append(selectionId);
        result.append(Slot{selectionId, interfaceName, part, memberName, mode});
    };
    for (const EventDescriptorTemplate *t : m_ruleTemplate->eventDescriptorTemplates()->items())
        add(t->selectionId(), t->interfaceName(), PartEvent, t->eventName(), eventOrStateMode(t->selectionMode()));
    QList<StateDescriptorTemplate *> states;
    collectStateTemplates(m_ruleTemplate->stateEvaluatorTemplate(), states);
    for (const StateDescriptorTemplate *t : std::as_const(states))
        add(t->selectionId(), t->interfaceName(), PartState, t->stateName(), eventOrStateMode(t->selectionMode()));
    for (const RuleActionTemplate *t : m_ruleTemplate->ruleActionTemplates()->items())
        add(t->selectionId(), t->interfaceName(), PartAction, t->actionName(), actionMode(t->selectionMode()));
    for (const RuleActionTemplate *t : m_ruleTemplate->ruleExitActionTemplates()->items())
        add(t->selectionId(), t->interfaceName(), PartExitAction, t->actionName(), actionMode(t->selectionMode()));
    return result;
}

// m_step counts within this list, not within slotList: of the slots 0, 1 and 2, with 1 in
// interface mode, step 1 asks for slot 2.
QList<RuleFiller::Slot> RuleFiller::askedSlots() const
{
    QList<Slot> result;
    for (const Slot &slot : slotList()) {
        if (slot.mode != SlotModeInterface)
            result.append(slot);
    }
    return result;
}

int RuleFiller::slotCount() const
{
    return int(slotList().size());
}

int RuleFiller::askedSlotCount() const
{
    return int(askedSlots().size());
}

int RuleFiller::step() const
{
    return m_step;
}

// False without a template too, as there are then no slots at all.
bool RuleFiller::choosing() const
{
    return m_step < askedSlotCount();
}

// Past the last step there is no slot to describe, and the mode reads as interface, the one mode
// that asks nothing.
RuleFiller::SlotMode RuleFiller::slotMode() const
{
    const QList<Slot> asked = askedSlots();
    return m_step < asked.size() ? asked.at(m_step).mode : SlotModeInterface;
}

QString RuleFiller::slotInterfaceName() const
{
    const QList<Slot> asked = askedSlots();
    return m_step < asked.size() ? asked.at(m_step).interfaceName : QString();
}

QString RuleFiller::slotTitle() const
{
    const QString name = slotInterfaceName();
    return name.isEmpty() ? QString() : interfaceDisplayName(name);
}

QString RuleFiller::slotQuestion() const
{
    const QList<Slot> asked = askedSlots();
    if (m_step >= asked.size())
        return QString();
    const Slot &slot = asked.at(m_step);
    return slotQuestion(slot.interfaceName, slotTitle(), slot.part, slot.mode);
}

// Words the question by part and mode; only SlotModeDevices asks in the plural. Buttons and power
// switches get a sentence that names the kind of thing itself, so these return early, without the
// title in front. For the others a title, if there is one, leads: "Lights: Which one should act?"
QString RuleFiller::slotQuestion(const QString &interfaceName, const QString &title, Part part, SlotMode mode)
{
    const bool several = mode == SlotModeDevices;
    static const QStringList buttons = {QStringLiteral("button"), QStringLiteral("longpressbutton"),
                                        QStringLiteral("multibutton")};
    QString question;
    switch (part) {
    case PartEvent:
        if (buttons.contains(interfaceName))
            return several ? tr("Which buttons start the rule when pressed?")
                           : tr("Which button starts the rule when pressed?");
        if (interfaceName == QLatin1String("powerswitch"))
            return several ? tr("Which switches start the rule when switched?")
                           : tr("Which switch starts the rule when switched?");
        question = several ? tr("Which ones start the rule?") : tr("Which one starts the rule?");
        break;
    case PartState:
        question = several ? tr("Which ones does the rule look at?") : tr("Which one does the rule look at?");
        break;
    case PartAction:
    case PartExitAction:
        question = several ? tr("Which ones should act?") : tr("Which one should act?");
        break;
    }
    // Both values go into one arg call, which replaces them in a single pass, so a "%2" inside the
    // title is not taken for a placeholder.
    return title.isEmpty() ? question : tr("%1: %2").arg(title, question);
}

// Replaces an earlier choice for the slot and does not move the step. Null things are dropped, and
// an empty list is still a choice: it stands for any thing. The things are kept as QPointer, so
// one that is deleted later drops out by itself.
void RuleFiller::choose(int selectionId, const QList<Thing *> &things)
{
    QList<QPointer<Thing>> kept;
    for (Thing *thing : things) {
        if (thing)
            kept.append(thing);
    }
    m_choices.insert(selectionId, kept);
}

void RuleFiller::chooseThing(Thing *thing)
{
    const QList<Slot> asked = askedSlots();
    if (m_step >= asked.size())
        return;
    choose(asked.at(m_step).selectionId, {thing});
    advance();
}

// The empty list has chosenThings return nothing, and fill then describes the part by its
// interface instead of by a thing.
void RuleFiller::chooseAny()
{
    const QList<Slot> asked = askedSlots();
    if (m_step >= asked.size())
        return;
    choose(asked.at(m_step).selectionId, {});
    advance();
}

// Leaving early when nothing would change keeps a thing from being in the list twice. The order of
// ticking is kept and becomes the order of the names and of the actions made.
void RuleFiller::setChecked(Thing *thing, bool checked)
{
    if (!thing || isChecked(thing) == checked)
        return;
    if (checked)
        m_checked.append(thing);
    else
        m_checked.removeAll(thing);
    emit checkedChanged();
}

bool RuleFiller::isChecked(Thing *thing) const
{
    return thing && m_checked.contains(thing);
}

// Counts only things that still exist; a deleted one leaves a null entry behind, so the size of
// the list could be too high.
int RuleFiller::checkedCount() const
{
    int count = 0;
    for (const auto &thing : m_checked)
        count += thing ? 1 : 0;
    return count;
}

bool RuleFiller::chooseChecked()
{
    const QList<Slot> asked = askedSlots();
    // Goes by checkedCount, so that a list holding only deleted things does not pass as a choice,
    // which would come to mean any thing.
    if (m_step >= asked.size() || checkedCount() == 0)
        return false;
    QList<Thing *> things;
    for (const auto &thing : std::as_const(m_checked)) {
        if (thing)
            things.append(thing);
    }
    // Takes a list of its own, since advance empties m_checked.
    choose(asked.at(m_step).selectionId, things);
    advance();
    return true;
}

// The callers have made sure that there is a slot at the current step. Ticks belong to one slot,
// so the next one starts without them.
void RuleFiller::advance()
{
    ++m_step;
    if (!m_checked.isEmpty()) {
        m_checked.clear();
        emit checkedChanged();
    }
    emit stepChanged();
}

// Tells a slot that was answered with any thing, which is true here, from one not answered yet;
// chosenThings returns an empty list for both.
bool RuleFiller::hasChoice(int selectionId) const
{
    return m_choices.contains(selectionId);
}

QList<Thing *> RuleFiller::chosenThings(int selectionId) const
{
    QList<Thing *> things;
    for (const auto &thing : m_choices.value(selectionId)) {
        if (thing)
            things.append(thing);
    }
    return things;
}

// Falls back to the raw interface name while the interfaces are not set, or when the interface is
// unknown or has no display name.
QString RuleFiller::interfaceDisplayName(const QString &interfaceName) const
{
    const Interface *found = m_interfaces ? m_interfaces->findByName(interfaceName) : nullptr;
    return found && !found->displayName().isEmpty() ? found->displayName() : interfaceName;
}

// For the first action and a param named "power" this gives "action/0/power"; the same in an exit
// action gives "exitAction/0/power". The index is the action's place in its template list, so two
// actions with the same param keep separate answers. questionList and fillAction must build the
// key alike, or answers are not found.
QString RuleFiller::questionKey(Part part, int index, const QString &paramName)
{
    return partKey(part) + QLatin1Char('/') + QString::number(index) + QLatin1Char('/') + paramName;
}

// Goes by the mode of this action, not by that of the slot, which may come from an earlier part
// sharing the number. With three things chosen, an action in devices mode gets all three and one
// in device mode only the first. Empty means that the action is to be described by its interface.
QList<Thing *> RuleFiller::actionThings(const RuleActionTemplate *actionTemplate) const
{
    const SlotMode mode = actionMode(actionTemplate->selectionMode());
    if (mode == SlotModeInterface)
        return {};
    const QList<Thing *> things = chosenThings(actionTemplate->selectionId());
    // One thing per action, except where the template takes several.
    return mode == SlotModeDevices ? things : things.mid(0, 1);
}

ActionType *RuleFiller::actionTypeOf(Thing *thing, const QString &interfaceName, const QString &actionName) const
{
    // A given thing is the only source: if its class lacks the action, the result is null and the
    // interface is not tried.
    if (thing)
        return thing->thingClass() ? thing->thingClass()->actionTypes()->findByName(actionName) : nullptr;
    const Interface *found = m_interfaces ? m_interfaces->findByName(interfaceName) : nullptr;
    return found ? found->actionTypes()->findByName(actionName) : nullptr;
}

// Collects the params that an action type has and its template does not mention.
QList<RuleFiller::Question> RuleFiller::questionList() const
{
    QList<Question> result;
    // Which params there are depends on the class of the chosen thing, so nothing is asked while
    // slots are still open.
    if (!m_ruleTemplate || choosing())
        return result;
    auto ask = [&](Part part, const RuleActionTemplates *list) {
        const QList<RuleActionTemplate *> templates = list->items();
        for (int index = 0; index < templates.size(); ++index) {
            const RuleActionTemplate *t = templates.at(index);
            const QList<Thing *> things = actionThings(t);
            QStringList given;
            for (const RuleActionParamTemplate *p : t->ruleActionParamTemplates()->items())
                given.append(p->paramName());
            // The first thing stands for all things of the action, and each param is asked once
            // for all of them. Without a thing, value gives null and the interface's action type
            // is used.
            const ActionType *actionType = actionTypeOf(things.value(0), t->interfaceName(), t->actionName());
            if (!actionType || !actionType->paramTypes())
                continue;
            for (ParamType *paramType : actionType->paramTypes()->items()) {
                // Params the template names are skipped, whether they have a fixed value or take
                // theirs from an event.
                if (given.contains(paramType->name()))
                    continue;
                result.append(Question{questionKey(part, index, paramType->name()), paramType,
                                       actionType->displayName(), names(things)});
            }
        }
    };
    ask(PartAction, m_ruleTemplate->ruleActionTemplates());
    ask(PartExitAction, m_ruleTemplate->ruleExitActionTemplates());
    return result;
}

QVariantList RuleFiller::questions() const
{
    QVariantList result;
    for (const Question &question : questionList()) {
        // Things are named only if there are some; an action that goes by its interface has none
        // to show in brackets.
        const QString text = question.thingNames.isEmpty()
                ? tr("%1 of %2").arg(question.paramType->displayName(), question.actionName)
                : tr("%1 of %2 (%3)").arg(question.paramType->displayName(), question.actionName,
                                          question.thingNames);
        result.append(QVariantMap{
            {QStringLiteral("key"), question.key},
            {QStringLiteral("paramType"), QVariant::fromValue(question.paramType)},
            {QStringLiteral("text"), text},
        });
    }
    return result;
}

// Stores the value without comparing the key to the open questions. An invalid value counts as no
// answer, and fillAction then takes the param's default.
void RuleFiller::setAnswer(const QString &key, const QVariant &value)
{
    m_answers.insert(key, value);
}

QVariantList RuleFiller::calendarItems() const
{
    QVariantList result;
    for (const auto &item : m_calendarItems) {
        if (item)
            result.append(QVariant::fromValue(item.data()));
    }
    return result;
}

QVariantList RuleFiller::timeEventItems() const
{
    QVariantList result;
    for (const auto &item : m_timeEventItems) {
        if (item)
            result.append(QVariant::fromValue(item.data()));
    }
    return result;
}

// Puts names in for "%N". With Lamp and Fan chosen for slot 1, "Switch %1" becomes "Switch Lamp,
// Fan"; with no things it becomes "any" and the interface's name, also while the slot is still to
// be chosen. A number that is no slot stays as written.
QString RuleFiller::ruleName() const
{
    if (!m_ruleTemplate)
        return QString();
    const QList<Slot> all = slotList();
    return replaceSlots(m_ruleTemplate->ruleNameTemplate(), QLatin1Char('%'),
                        [&](int selectionId) -> std::optional<QString> {
        for (const Slot &slot : all) {
            if (slot.selectionId != selectionId)
                continue;
            const QList<Thing *> things = chosenThings(selectionId);
            if (!things.isEmpty())
                return names(things);
            return tr("any %1").arg(interfaceDisplayName(slot.interfaceName));
        }
        return std::nullopt;
    });
}

// A string value with "%N" as the names of the slot's things ("A thing" for
// an interface slot) and "$N" as their ids. The action's own slot means the
// action's own thing.
QString RuleFiller::paramText(const QString &value, int ownSelectionId, Thing *ownThing) const
{
    // Gives nothing for a slot without a choice, which leaves the marker in the text, and an empty
    // list for a choice of any thing. The own slot comes first, so that with two lamps chosen each
    // lamp's action names that lamp and not both.
    auto thingsOf = [&](int selectionId) -> std::optional<QList<Thing *>> {
        if (selectionId == ownSelectionId && ownThing)
            return QList<Thing *>{ownThing};
        if (!hasChoice(selectionId))
            return std::nullopt;
        return chosenThings(selectionId);
    };
    const QString named = replaceSlots(value, QLatin1Char('%'), [&](int selectionId) -> std::optional<QString> {
        const auto things = thingsOf(selectionId);
        if (!things)
            return std::nullopt;
        return things->isEmpty() ? tr("A thing") : names(*things);
    });
    return replaceSlots(named, QLatin1Char('$'), [&](int selectionId) -> std::optional<QString> {
        const auto things = thingsOf(selectionId);
        // An id needs a real thing: unlike "%N", which turns into "A thing", "$N" stays as it is
        // when the slot has none.
        if (!things || things->isEmpty())
            return std::nullopt;
        QStringList ids;
        for (const Thing *thing : *things)
            ids.append(thing->id().toString());
        return ids.join(QLatin1Char(','));
    });
}

// Writes the choices into the rule and returns false, with nothing changed, if the rule or the
// template is missing. Slots without a thing are described by interface.
bool RuleFiller::fill(Rule *rule)
{
    if (!rule || !m_ruleTemplate)
        return false;
    rule->setName(ruleName());

    QList<FilledEvent> events;
    for (const EventDescriptorTemplate *t : m_ruleTemplate->eventDescriptorTemplates()->items()) {
        EventDescriptors *descriptors = rule->eventDescriptors();
        EventDescriptor *descriptor = descriptors->createNewEventDescriptor();
        // An event watches one thing, so the first of the slot counts; value gives null when there
        // is none.
        Thing *thing = chosenThings(t->selectionId()).value(0);
        EventType *eventType = nullptr;
        if (thing) {
            eventType = thing->thingClass() ? thing->thingClass()->eventTypes()->findByName(t->eventName()) : nullptr;
            descriptor->setThingId(thing->id());
            if (eventType)
                descriptor->setEventTypeId(eventType->id());
        } else {
            descriptor->setInterfaceName(t->interfaceName());
            descriptor->setInterfaceEvent(t->eventName());
        }
        for (const ParamDescriptor *p : t->paramDescriptors()->items()) {
            // A name without a value only names the param for an action to use.
            if (!p->value().isValid() || p->value().isNull())
                continue;
            const auto operatorType = static_cast<ParamDescriptors::ValueOperator>(p->operatorType());
            // Only a thing's event type brings param ids. For an event described by interface
            // eventType is null, and the param goes in by name.
            const ParamType *paramType = eventType && eventType->paramTypes()
                    ? eventType->paramTypes()->findByName(p->paramName()) : nullptr;
            if (paramType)
                descriptor->paramDescriptors()->setParamDescriptor(paramType->id(), p->value(), operatorType);
            else
                descriptor->paramDescriptors()->setParamDescriptorByName(p->paramName(), p->value(), operatorType);
        }
        descriptors->addEventDescriptor(descriptor);
        // Kept for fillAction, where a param may take its value from this event. The type is null
        // when the event goes by interface.
        events.append(FilledEvent{t->interfaceName(), t->eventName(), eventType});
    }

    // The rule takes the time items over; the road's changes to them stay.
    for (const auto &item : std::as_const(m_calendarItems)) {
        if (item)
            rule->timeDescriptor()->calendarItems()->addCalendarItem(item);
    }
    for (const auto &item : std::as_const(m_timeEventItems)) {
        if (item)
            rule->timeDescriptor()->timeEventItems()->addTimeEventItem(item);
    }
    // The items are the rule's from here on; emptying the lists keeps dropTimeItems and the item
    // getters away from them.
    m_calendarItems.clear();
    m_timeEventItems.clear();
    // The template is still the same, but the lists of time items are now empty, and views of them
    // have to read them again.
    emit ruleTemplateChanged();

    if (m_ruleTemplate->stateEvaluatorTemplate()) {
        StateEvaluator *evaluator = rule->createStateEvaluator();
        // The whole tree is filled before the rule gets it, so anyone following the rule sees it
        // complete.
        fillEvaluator(evaluator, m_ruleTemplate->stateEvaluatorTemplate());
        rule->setStateEvaluator(evaluator);
    }
    fillActions(rule->actions(), m_ruleTemplate->ruleActionTemplates(), PartAction, events);
    fillActions(rule->exitActions(), m_ruleTemplate->ruleExitActionTemplates(), PartExitAction, events);
    return true;
}

// Copies one node and then its children by calling itself, so the evaluator ends up with the same
// shape as the template.
void RuleFiller::fillEvaluator(StateEvaluator *evaluator, const StateEvaluatorTemplate *evaluatorTemplate) const
{
    evaluator->setStateOperator(static_cast<StateEvaluator::StateOperator>(evaluatorTemplate->stateOperator()));
    if (const StateDescriptorTemplate *t = evaluatorTemplate->stateDescriptorTemplate()) {
        StateDescriptor *descriptor = evaluator->stateDescriptor();
        Thing *thing = chosenThings(t->selectionId()).value(0);
        const StateType *stateType = thing && thing->thingClass()
                ? thing->thingClass()->stateTypes()->findByName(t->stateName()) : nullptr;
        // Sets either both ids or neither, as a thing id without a state type would name no state.
        // Otherwise the condition is described by interface name and state.
        if (thing && stateType) {
            descriptor->setThingId(thing->id());
            descriptor->setStateTypeId(stateType->id());
        } else {
            descriptor->setInterfaceName(t->interfaceName());
            descriptor->setInterfaceState(t->stateName());
        }
        descriptor->setValueOperator(static_cast<StateDescriptor::ValueOperator>(t->valueOperator()));
        descriptor->setValue(t->value());
    }
    for (const StateEvaluatorTemplate *child : evaluatorTemplate->childEvaluatorTemplates()->items())
        fillEvaluator(evaluator->addChildEvaluator(), child);
}

// Makes one action per thing, or a single one by interface when there are none. All actions made
// from one template get the same index and so share the answers: three lamps and one brightness
// question give three actions with the same brightness.
void RuleFiller::fillActions(RuleActions *actions, const RuleActionTemplates *list, Part part,
                             const QList<FilledEvent> &events) const
{
    const QList<RuleActionTemplate *> templates = list->items();
    for (int index = 0; index < templates.size(); ++index) {
        const QList<Thing *> things = actionThings(templates.at(index));
        if (things.isEmpty()) {
            fillAction(actions, templates.at(index), part, index, nullptr, events);
            continue;
        }
        for (Thing *thing : things)
            fillAction(actions, templates.at(index), part, index, thing, events);
    }
}

// Makes one action and sets its params in two rounds: first those the template names, then the
// remaining ones from the answers or defaults.
void RuleFiller::fillAction(RuleActions *actions, const RuleActionTemplate *actionTemplate, Part part, int index,
                            Thing *thing, const QList<FilledEvent> &events) const
{
    RuleAction *action = actions->createNewRuleAction();
    const ActionType *actionType = actionTypeOf(thing, actionTemplate->interfaceName(), actionTemplate->actionName());
    if (thing) {
        action->setThingId(thing->id());
        if (actionType)
            action->setActionTypeId(actionType->id());
    } else {
        action->setInterfaceName(m_interfaces ? m_interfaces->preferredInterfaceName(actionTemplate->interfaceName())
                                              : actionTemplate->interfaceName());
        action->setInterfaceAction(actionTemplate->actionName());
    }
    RuleActionParams *params = action->ruleActionParams();
    // Null without a thing even if the interface's action type is known, so that params of an
    // interface action are set by name and not by id.
    auto paramTypeOf = [&](const QString &name) -> const ParamType * {
        return thing && actionType && actionType->paramTypes() ? actionType->paramTypes()->findByName(name) : nullptr;
    };
    auto setValue = [&](const QString &name, const QVariant &value) {
        if (const ParamType *paramType = paramTypeOf(name))
            params->setRuleActionParam(paramType->id(), value);
        else
            params->setRuleActionParamByName(name, value);
    };

    QStringList given;
    for (const RuleActionParamTemplate *p : actionTemplate->ruleActionParamTemplates()->items()) {
        // Noted before the kinds of value are told apart, so that the second round leaves this
        // param alone whether it has a value or follows an event.
        given.append(p->paramName());
        if (!p->eventInterface().isEmpty()) {
            const EventType *eventType = nullptr;
            // The first filled event with this interface and event name supplies the ids; if the
            // template has two such events, the later one is not used.
            for (const FilledEvent &event : events) {
                if (event.interfaceName == p->eventInterface() && event.eventName == p->eventName()) {
                    eventType = event.eventType;
                    break;
                }
            }
            const ParamType *eventParamType = eventType && eventType->paramTypes()
                    ? eventType->paramTypes()->findByName(p->eventParamName()) : nullptr;
            const QString eventTypeId = eventType ? eventType->id().toString() : QString();
            // Without a param type to take an id from, the event's param goes by its name.
            const QString eventParamTypeId = eventParamType ? eventParamType->id().toString() : p->eventParamName();
            if (const ParamType *paramType = paramTypeOf(p->paramName()))
                params->setRuleActionParamEvent(paramType->id(), eventTypeId, eventParamTypeId);
            else
                params->setRuleActionParamEventByName(p->paramName(), eventTypeId, eventParamTypeId);
            // The param is bound to the event now; going on would set the template's fixed value
            // on it as well.
            continue;
        }
        QVariant value = p->value();
        // Only strings can hold slot markers. Numbers, booleans and other types are passed on
        // unchanged.
        if (value.typeId() == QMetaType::QString)
            value = paramText(value.toString(), actionTemplate->selectionId(), thing);
        setValue(p->paramName(), value);
    }
    // Goes through the params of this thing's own type. Things of one action may differ in class,
    // so a param that the first thing lacks was never asked and gets its default here.
    if (actionType && actionType->paramTypes()) {
        for (const ParamType *paramType : actionType->paramTypes()->items()) {
            if (given.contains(paramType->name()))
                continue;
            const QString key = questionKey(part, index, paramType->name());
            const QVariant answer = m_answers.value(key);
            setValue(paramType->name(), answer.isValid() ? answer : paramType->defaultValue());
        }
    }
    // Added last, so that the list receives an action whose params are already set.
    actions->addRuleAction(action);
}
