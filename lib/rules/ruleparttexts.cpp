/*
 * Puts the parts of a rule into words for the user: events, conditions, actions, times and errors.
 * For an event, state or action it first finds the type, either by ids through the thing and its
 * class or by names through the interface catalogue, and then joins the type's display name with
 * the formatted values in a translated phrase. Things and interfaces are set from outside and read
 * anew at each call, so a text made earlier does not follow a later change. A type that cannot be
 * found gets words such as "unknown event", and the rest of the sentence is still built.
 */
#include "rules/ruleparttexts.h"

#include "core/localetexts.h"
#include "rules/rulemanager.h"
#include "things/thing.h"
#include "things/things.h"
#include "things/valueformatter.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/calendaritem.h"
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
#include "types/repeatingoption.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/timeeventitem.h"
#include "types/types.h"

#include <QLocale>

namespace {

// A part of a kind of thing names its parameters, a thing's part gives their
// ids.
const ParamType *paramTypeOf(const ParamTypes *paramTypes, const QUuid &paramTypeId, const QString &paramName)
{
    if (!paramTypes)
        return nullptr;
    // A null id is what tells the two forms apart; with an id present the name is not looked at.
    return paramTypeId.isNull() ? paramTypes->findByName(paramName) : paramTypes->getParamType(paramTypeId);
}

} // namespace

RulePartTexts::RulePartTexts(QObject *parent)
    : QObject(parent)
{
}

Things *RulePartTexts::things() const
{
    return m_things;
}

void RulePartTexts::setThings(Things *things)
{
    // Setting the same list again sends no signal, which spares bindings a needless second run.
    if (m_things == things)
        return;
    m_things = things;
    emit thingsChanged();
}

Interfaces *RulePartTexts::interfaces() const
{
    return m_interfaces;
}

void RulePartTexts::setInterfaces(Interfaces *interfaces)
{
    if (m_interfaces == interfaces)
        return;
    m_interfaces = interfaces;
    emit interfacesChanged();
}

// The position in the list is the operator's number: operatorText(1) gives "≠" and operatorText(4)
// gives "≤". Both the parameter operators of events and the value operators of states are looked
// up here, so the order must stay in step with both enums. A swapped pair would make rules read as
// the wrong comparison.
QStringList RulePartTexts::operatorSigns() const
{
    return {QStringLiteral("="), QStringLiteral("≠"), QStringLiteral("<"), QStringLiteral(">"),
            QStringLiteral("≤"), QStringLiteral("≥")};
}

Thing *RulePartTexts::thingOf(const QUuid &thingId) const
{
    return m_things ? m_things->getThing(thingId) : nullptr;
}

// An unknown id still gives words, so that the sentence around it stays whole.
QString RulePartTexts::thingName(const QUuid &thingId) const
{
    const Thing *thing = thingOf(thingId);
    return thing ? thing->name() : tr("Unknown thing");
}

// For sentences that need a subject: general words step in where knownInterfaceName() has none.
// interfaceList() wants the empty text instead, to leave such a kind out, and calls
// knownInterfaceName() itself.
QString RulePartTexts::interfaceName(const QString &name) const
{
    const QString words = knownInterfaceName(name);
    return words.isEmpty() ? tr("Things of another kind") : words;
}

// The entry belongs to its catalogue, so callers neither delete nor keep it. The two catalogues
// are not mixed: once m_interfaces is set, a kind that it lacks is not sought in the built-in one.
// Callers therefore check for null.
const Interface *RulePartTexts::catalogueEntry(const QString &name) const
{
    // Before an engine is set the built-in catalogue names the kinds. It
    // lives as long as the program: the texts may be asked for up to the end.
    static Interfaces *const builtIn = new Interfaces();
    const Interfaces *catalogue = m_interfaces ? m_interfaces.data() : builtIn;
    return catalogue->findByName(name);
}

// The catalogue's own display name comes first; the fixed words serve only where there is no entry
// or its name is empty. An empty result means that there are no words for the kind, and the caller
// decides what to say then.
QString RulePartTexts::knownInterfaceName(const QString &name) const
{
    const Interface *found = catalogueEntry(name);
    if (found && !found->displayName().isEmpty())
        return found->displayName();
    // Kinds that the templates name but that the catalogue of an older
    // server (or no server yet) lacks.
    if (name == QLatin1String("chargers") || name == QLatin1String("evcharger"))
        return tr("EV chargers");
    if (name == QLatin1String("extendedsmartmeterproducer") || name == QLatin1String("smartmeterproducer"))
        return tr("Smart meters");
    return QString();
}

// Tries the table of phrases, then the kind's name in quotes, then general words. "dimmablelight"
// is in the table and gives "Every dimmable light". "smartmeterproducer" is not, and without a
// name in the catalogue it becomes "Every thing of the kind “Smart meters”".
QString RulePartTexts::everyKindText(const QString &name) const
{
    // Whole phrases rather than "Every" before a noun: the word for every
    // takes the noun's gender in many languages, and the catalogue's names
    // are plural ("Lights").
    static const struct { const char *kind; const char *words; } phrases[] = {
        {"alert", QT_TR_NOOP("Every thing that can alert")},
        {"simpleclosable", QT_TR_NOOP("Every closable thing")},
        {"closable", QT_TR_NOOP("Every closable thing")},
        {"extendedclosable", QT_TR_NOOP("Every closable thing")},
        {"awning", QT_TR_NOOP("Every awning")},
        {"extendedawning", QT_TR_NOOP("Every awning")},
        {"blind", QT_TR_NOOP("Every blind")},
        {"extendedblind", QT_TR_NOOP("Every blind")},
        {"shutter", QT_TR_NOOP("Every shutter")},
        {"extendedshutter", QT_TR_NOOP("Every shutter")},
        {"garagedoor", QT_TR_NOOP("Every garage door")},
        {"impulsegaragedoor", QT_TR_NOOP("Every garage door")},
        {"simplegaragedoor", QT_TR_NOOP("Every garage door")},
        {"statefulgaragedoor", QT_TR_NOOP("Every garage door")},
        {"extendedstatefulgaragedoor", QT_TR_NOOP("Every garage door")},
        {"garagegate", QT_TR_NOOP("Every garage door")},
        {"cleaningrobot", QT_TR_NOOP("Every cleaning robot")},
        {"power", QT_TR_NOOP("Every powered thing")},
        {"light", QT_TR_NOOP("Every light")},
        {"dimmablelight", QT_TR_NOOP("Every dimmable light")},
        {"colortemperaturelight", QT_TR_NOOP("Every color temperature light")},
        {"colorlight", QT_TR_NOOP("Every color light")},
        {"irrigation", QT_TR_NOOP("Every irrigation system")},
        {"ventilation", QT_TR_NOOP("Every ventilation unit")},
        {"powerswitch", QT_TR_NOOP("Every power switch")},
        {"chargers", QT_TR_NOOP("Every EV charger")},
        {"evcharger", QT_TR_NOOP("Every EV charger")},
        {"evchargerac", QT_TR_NOOP("Every EV charger")},
        {"evchargerdc", QT_TR_NOOP("Every EV charger")},
        {"heating", QT_TR_NOOP("Every heater")},
        {"cooling", QT_TR_NOOP("Every cooling unit")},
        {"mediacontroller", QT_TR_NOOP("Every media controller")},
        {"mediaplayer", QT_TR_NOOP("Every media player")},
        {"navigationpad", QT_TR_NOOP("Every navigation pad")},
        {"extendednavigationpad", QT_TR_NOOP("Every navigation pad")},
        {"useraccesscontrol", QT_TR_NOOP("Every user access control system")},
        {"fingerprintreader", QT_TR_NOOP("Every fingerprint reader")},
        {"notifications", QT_TR_NOOP("Every notification service")},
        {"outputtrigger", QT_TR_NOOP("Every outgoing event")},
        {"powersocket", QT_TR_NOOP("Every power socket")},
        {"smartlock", QT_TR_NOOP("Every smart lock")},
        {"thermostat", QT_TR_NOOP("Every thermostat")},
        {"volumecontroller", QT_TR_NOOP("Every speaker")},
    };
    // QT_TR_NOOP only marks the phrases for translation. They are translated here at each call, so
    // a language loaded after the static table was made still counts.
    for (const auto &phrase : phrases) {
        if (name == QLatin1String(phrase.kind))
            return tr(phrase.words);
    }
    const QString words = knownInterfaceName(name);
    return words.isEmpty() ? tr("Every thing of another kind") : tr("Every thing of the kind “%1”").arg(words);
}

// Writes a value about whose type nothing is known. The shortest form of a floating point number
// has no more digits than it needs, 21.5 and not 21.500000. Whole numbers and texts fall through
// to toString(), so 1500 stays "1500" without grouping of digits.
QString RulePartTexts::valueText(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("—");
    // A flag has to be caught before toString(), which would give the untranslated "true" or
    // "false".
    if (value.typeId() == QMetaType::Bool)
        return ValueFormatter().format(QStringLiteral("bool"), Types::UnitNone, value);
    // Numbers as the user's locale writes them ("21,5" in German).
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QLocale().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString RulePartTexts::valueWithUnit(const QVariant &value, int unit) const
{
    const auto typedUnit = static_cast<Types::Unit>(unit);
    // Only numbers get a unit. Flags and texts are ruled out by type because QVariant can convert
    // both to double, so the text "21" stays as it is. An invalid value cannot be converted and
    // ends as the dash of valueText().
    const bool isNumber = value.typeId() != QMetaType::Bool && value.typeId() != QMetaType::QString
            && value.canConvert<double>();
    if (!isNumber || typedUnit == Types::UnitNone)
        return valueText(value);
    // Unit and number have to go through the same conversion: toUiValue() gives the value in the
    // unit that toUiUnit() names. One without the other would show a wrong quantity.
    const QString unitText = Types::instance()->toUiUnit(typedUnit);
    const QString number = valueText(Types::instance()->toUiValue(value, typedUnit));
    return unitText.isEmpty() ? number : number + QLatin1Char(' ') + unitText;
}

QString RulePartTexts::paramValueText(const ParamType *paramType, const QVariant &value) const
{
    if (!paramType)
        return valueText(value);
    // Flags and listed values in the thing page's words ("On", "No"). A
    // number stays as it is: rounded as the page rounds a live value, a
    // threshold would read as another one.
    const ValueFormatter formatter;
    // The first match wins: flag, then listed value, then plain value with its unit.
    if (isFlag(paramType->type(), value))
        return formatter.format(paramType->type(), paramType->unit(), value, paramType->name());
    // The formatter takes the type as a variant that holds a non-const pointer, hence the cast. An
    // index below zero means that the value is not among the listed ones.
    const QVariant type = QVariant::fromValue(const_cast<ParamType *>(paramType));
    const int listed = formatter.listedIndex(type, value);
    if (listed >= 0)
        return formatter.listedNames(type).value(listed);
    return valueWithUnit(value, paramType->unit());
}

// Takes the same steps as paramValueText(), with the state's possible values as the list. A value
// outside that list is written as it is, with the state's unit if it is a number.
QString RulePartTexts::stateValueText(const StateType *stateType, const QVariant &value) const
{
    if (!stateType)
        return valueText(value);
    if (isFlag(stateType->type(), value) || stateType->possibleValues().contains(value))
        return ValueFormatter().stateText(const_cast<StateType *>(stateType), value);
    return valueWithUnit(value, stateType->unit());
}

// Either sign is enough: a value that is a bool whatever its type is called, or a type called
// "Bool" or "bool" whose value came as a text or number.
bool RulePartTexts::isFlag(const QString &type, const QVariant &value)
{
    return value.typeId() == QMetaType::Bool || type.compare(QLatin1String("bool"), Qt::CaseInsensitive) == 0;
}

// Numbers outside 0 to 5 give "?", among them the -1 that RuleParser leaves for a missing or
// unknown operator name.
QString RulePartTexts::operatorText(int valueOperator) const
{
    const QStringList signs = operatorSigns();
    return valueOperator >= 0 && valueOperator < signs.size() ? signs.at(valueOperator) : QStringLiteral("?");
}

// An interface name in the descriptor decides for the lookup by names; without one the ids count.
// If the lookup fails, type stays null and the parameters are called "a value", but their
// operators and values are still shown.
QString RulePartTexts::eventText(EventDescriptor *descriptor) const
{
    if (!descriptor)
        return QString();
    const EventType *type = nullptr;
    QString text;
    if (!descriptor->interfaceName().isEmpty()) {
        const Interface *entry = catalogueEntry(descriptor->interfaceName());
        type = entry ? entry->eventTypes()->findByName(descriptor->interfaceEvent()) : nullptr;
        text = tr("Any %1: %2").arg(interfaceName(descriptor->interfaceName()),
                                    type ? type->displayName() : tr("unknown event"));
    } else {
        const Thing *thing = thingOf(descriptor->thingId());
        type = thing && thing->thingClass() ? thing->thingClass()->eventTypes()->getEventType(descriptor->eventTypeId())
                                            : nullptr;
        text = tr("%1: %2").arg(thingName(descriptor->thingId()), type ? type->displayName() : tr("unknown event"));
    }
    // Each round puts the text so far in as %1, so two parameters give for example "Meter:
    // Changed, Power > 100, Phase = 2". Handing all texts to one arg() call fills the markers in a
    // single pass. With chained calls, a thing whose name contains "%2" would have that filled in
    // too.
    for (const ParamDescriptor *p : descriptor->paramDescriptors()->items()) {
        const ParamType *paramType = type ? paramTypeOf(type->paramTypes(), p->paramTypeId(), p->paramName()) : nullptr;
        // "%3" is a sign such as "=" or "≥" between the parameter and its value.
        text = tr("%1, %2 %3 %4").arg(text, paramType ? paramType->displayName() : tr("a value"),
                                       operatorText(p->operatorType()), paramValueText(paramType, p->value()));
    }
    return text;
}

// Builds "left sign right", such as "Heater: Temperature ≥ 21.5" or, against a second state,
// "Room: Temperature < Garden: Temperature". If the descriptor has both a value and another
// thing's state, the value wins. The type is kept besides the left text because the value on the
// right needs its unit and words.
QString RulePartTexts::stateText(StateDescriptor *descriptor) const
{
    if (!descriptor)
        return QString();
    QString left;
    const StateType *type = nullptr;
    if (!descriptor->interfaceName().isEmpty()) {
        const Interface *entry = catalogueEntry(descriptor->interfaceName());
        type = entry ? entry->stateTypes()->findByName(descriptor->interfaceState()) : nullptr;
        left = tr("Any %1: %2").arg(interfaceName(descriptor->interfaceName()),
                                    type ? type->displayName() : tr("unknown state"));
    } else {
        const Thing *thing = thingOf(descriptor->thingId());
        type = thing && thing->thingClass() ? thing->thingClass()->stateTypes()->getStateType(descriptor->stateTypeId())
                                            : nullptr;
        left = thingStateName(descriptor->thingId(), descriptor->stateTypeId());
    }
    // Without a value the right side is another thing's state.
    const QString right = !descriptor->value().isNull() || descriptor->valueThingId().isNull()
            ? stateValueText(type, descriptor->value())
            : thingStateName(descriptor->valueThingId(), descriptor->valueStateTypeId());
    // "%2" is a sign such as "=" or "≥" between a state and its value.
    return tr("%1 %2 %3").arg(left, operatorText(descriptor->valueOperator()), right);
}

// The two halves fall back separately: a known thing without the state gives "Lamp: unknown
// state".
QString RulePartTexts::thingStateName(const QUuid &thingId, const QUuid &stateTypeId) const
{
    const Thing *thing = thingOf(thingId);
    const StateType *type = thing && thing->thingClass() ? thing->thingClass()->stateTypes()->getStateType(stateTypeId)
                                                         : nullptr;
    return tr("%1: %2").arg(thingName(thingId), type ? type->displayName() : tr("unknown state"));
}

// An action that takes its value from an event refers to the event type and its parameter but not
// to a thing, so the things are searched until the class of one has both. The first hit is enough,
// as the ids stand for the same parameter wherever they occur. Without a hit the text is empty,
// and actionText() then says just "from the event".
QString RulePartTexts::eventParamName(const QUuid &eventTypeId, const QUuid &paramTypeId) const
{
    if (!m_things)
        return QString();
    for (const Thing *thing : m_things->items()) {
        const EventType *type = thing->thingClass() ? thing->thingClass()->eventTypes()->getEventType(eventTypeId)
                                                    : nullptr;
        const ParamType *paramType = type && type->paramTypes() ? type->paramTypes()->getParamType(paramTypeId)
                                                                : nullptr;
        if (paramType)
            return paramType->displayName();
    }
    return QString();
}

// An evaluator is its own state followed by its children, joined by its own operator; an operator
// other than StateOperatorOr reads as "and". The method calls itself for each child, so the depth
// of the calls is that of the condition.
QString RulePartTexts::evaluatorText(StateEvaluator *evaluator) const
{
    if (!evaluator)
        return QString();
    QStringList parts{stateText(evaluator->stateDescriptor())};
    for (StateEvaluator *child : evaluator->childEvaluators()->items()) {
        const QString text = evaluatorText(child);
        // Only a child with children of its own is put in brackets, as only there a second
        // operator comes into play. A with "or" over B and over a child C that has D under "and"
        // reads "A or B or (C and D)".
        parts.append(child->childEvaluators()->rowCount() > 0 ? tr("(%1)").arg(text) : text);
    }
    return parts.join(evaluator->stateOperator() == StateEvaluator::StateOperatorOr ? tr(" or ") : tr(" and "));
}

QString RulePartTexts::actionText(RuleAction *action) const
{
    if (!action)
        return QString();
    const ActionType *type = nullptr;
    QString text;
    // The same two ways as in eventText(), but the subject is "Every" kind instead of "Any": the
    // action goes to all things of the interface.
    if (!action->interfaceName().isEmpty()) {
        const Interface *entry = catalogueEntry(action->interfaceName());
        type = entry ? entry->actionTypes()->findByName(action->interfaceAction()) : nullptr;
        text = tr("%1: %2").arg(everyKindText(action->interfaceName()),
                                type ? type->displayName() : tr("unknown action"));
    } else {
        const Thing *thing = thingOf(action->thingId());
        type = thing && thing->thingClass() ? thing->thingClass()->actionTypes()->getActionType(action->actionTypeId())
                                            : nullptr;
        text = tr("%1: %2").arg(thingName(action->thingId()), type ? type->displayName() : tr("unknown action"));
    }
    // The one parameter of an action is what the action sets: its name,
    // often the state's as a sentence ("Light is turned on"), would only
    // repeat the action's. Where the action takes several, each is named.
    const int paramCount = type && type->paramTypes() ? type->paramTypes()->rowCount()
                                                      : action->ruleActionParams()->rowCount();
    // The type's own count goes first, so an action that takes two parameters names them even when
    // the rule sets only one: "Lamp: Set color, Brightness: 50". With a single parameter it is
    // "Lamp: Set power: On". The number of parameters in the rule counts only while the type is
    // unknown.
    const bool named = paramCount > 1;
    for (const RuleActionParam *p : action->ruleActionParams()->items()) {
        const ParamType *paramType = type ? paramTypeOf(type->paramTypes(), p->paramTypeId(), p->paramName()) : nullptr;
        const QString name = paramType ? paramType->displayName() : tr("a value");
        if (p->isValueBased()) {
            // The second text given to tr() keeps this "%1: %2" apart from the one for a thing and
            // its part, so that translators can word the two differently.
            const QString value = paramValueText(paramType, p->value());
            text = named ? tr("%1, %2: %3", "an action, a parameter and its value").arg(text, name, value)
                         : tr("%1: %2", "an action and the value it sets").arg(text, value);
            continue;
        }
        QString source;
        // What is neither a value nor taken from an event is read as taken from a state. The
        // parameter holds its source ids as text, and text that is no uuid becomes a null id.
        if (p->isEventParamBased()) {
            const QString eventParam = eventParamName(QUuid(p->eventTypeId()), QUuid(p->eventParamTypeId()));
            source = eventParam.isEmpty() ? tr("from the event") : tr("from the event's %1").arg(eventParam);
        } else {
            source = tr("from %1").arg(thingStateName(QUuid(p->stateThingId()), QUuid(p->stateTypeId())));
        }
        // "%3" says where the value comes from.
        text = named ? tr("%1, %2 %3").arg(text, name, source)
                     : tr("%1 %2", "an action and where the value it sets comes from").arg(text, source);
    }
    return text;
}

// Offers the parameters of the rule's events as sources for an action's parameter. Each choice has
// a text to show and the two ids that RulePartDraft::setParamFromEvent() takes. Events are looked
// up by thing and event type id, and one whose type is not found, or has no parameters, adds no
// choice. An event with two parameters adds two, told apart by the name after the comma.
QVariantList RulePartTexts::eventParamChoices(Rule *rule) const
{
    QVariantList choices;
    if (!rule)
        return choices;
    const EventDescriptors *descriptors = rule->eventDescriptors();
    for (int row = 0; row < descriptors->rowCount(); ++row) {
        const EventDescriptor *descriptor = descriptors->get(row);
        const Thing *thing = thingOf(descriptor->thingId());
        const EventType *type = thing && thing->thingClass()
                ? thing->thingClass()->eventTypes()->getEventType(descriptor->eventTypeId()) : nullptr;
        if (!type || !type->paramTypes())
            continue;
        // The event names its only parameter: a state's change carries the
        // state's new value.
        const bool several = type->paramTypes()->rowCount() > 1;
        for (const ParamType *paramType : type->paramTypes()->items()) {
            const QString event = tr("%1: %2").arg(thing->name(), type->displayName());
            choices.append(QVariantMap{
                    {QStringLiteral("text"), several ? tr("%1, %2").arg(event, paramType->displayName()) : event},
                    {QStringLiteral("paramName"), paramType->displayName()},
                    {QStringLiteral("eventTypeId"), type->id()},
                    {QStringLiteral("paramTypeId"), paramType->id()}});
        }
    }
    return choices;
}

QString RulePartTexts::repeatingText(RepeatingOption *option) const
{
    if (!option)
        return tr("unknown repetition");
    // There is no default branch, so that compilers can warn of a mode without words. A number
    // outside the enum, such as the -1 of RuleParser, leaves the switch and ends as "unknown
    // repetition".
    switch (option->repeatingMode()) {
    case RepeatingOption::RepeatingModeNone: return tr("once");
    case RepeatingOption::RepeatingModeHourly: return tr("every hour");
    case RepeatingOption::RepeatingModeDaily: return tr("every day");
    case RepeatingOption::RepeatingModeWeekly: return tr("every week");
    case RepeatingOption::RepeatingModeMonthly: return tr("every month");
    case RepeatingOption::RepeatingModeYearly: return tr("every year");
    }
    return tr("unknown repetition");
}

QString RulePartTexts::timeText(const QTime &time) const
{
    // A QTime that was never set is invalid and shows as dashes; midnight is valid and shows as a
    // time.
    return time.isValid() ? shortTimeText(time) : QStringLiteral("--:--");
}

QString RulePartTexts::calendarText(CalendarItem *item) const
{
    if (!item)
        return QString();
    // tr() itself replaces %n with the duration and picks the plural form for it, while %1 and %2
    // are left for arg(). Long periods stay in minutes: 90 is not turned into an hour and a half.
    return tr("From %1 for %n minute(s), %2", nullptr, item->duration())
            .arg(timeText(item->startTime()), repeatingText(item->repeatingOption()));
}

QString RulePartTexts::timeEventText(TimeEventItem *item) const
{
    if (!item)
        return QString();
    // An item without a repeating option still gets a full sentence, since repeatingText() accepts
    // null.
    return tr("At %1, %2").arg(timeText(item->time()), repeatingText(item->repeatingOption()));
}

QString RulePartTexts::interfaceList(const QStringList &interfaceNames) const
{
    // Each kind once, in words; a kind without words is left out.
    QStringList words;
    for (const QString &name : interfaceNames) {
        const QString word = knownInterfaceName(name);
        // Compared by word and not by name, because several kinds can share one: where the
        // catalogue has no name for them, "chargers" and "evcharger" both give "EV chargers",
        // which is then listed once.
        if (!word.isEmpty() && !words.contains(word))
            words.append(word);
    }
    return words.join(QStringLiteral(", "));
}

QString RulePartTexts::errorText(int ruleError) const
{
    // The error comes as a plain number, so codes outside the enum are possible too. They take the
    // default branch, like the enum's values without a case here.
    switch (ruleError) {
    case RuleManager::RuleErrorInvalidRuleId: return tr("The rule's id is not valid.");
    case RuleManager::RuleErrorRuleNotFound: return tr("The server does not know this rule.");
    case RuleManager::RuleErrorThingNotFound: return tr("A thing of the rule does not exist.");
    case RuleManager::RuleErrorEventTypeNotFound: return tr("An event of the rule does not exist.");
    case RuleManager::RuleErrorStateTypeNotFound: return tr("A state of the rule does not exist.");
    case RuleManager::RuleErrorActionTypeNotFound: return tr("An action of the rule does not exist.");
    case RuleManager::RuleErrorInvalidParameter: return tr("A parameter of the rule is not valid.");
    case RuleManager::RuleErrorInvalidRuleFormat: return tr("The rule is not built correctly.");
    case RuleManager::RuleErrorMissingParameter: return tr("A parameter of the rule is missing.");
    case RuleManager::RuleErrorInvalidRuleActionParameter: return tr("An action parameter is not valid.");
    case RuleManager::RuleErrorInvalidStateEvaluatorValue: return tr("A value of the condition is not valid.");
    case RuleManager::RuleErrorTypesNotMatching: return tr("The types of the rule do not match.");
    case RuleManager::RuleErrorNotExecutable: return tr("The rule cannot be run by hand.");
    case RuleManager::RuleErrorInvalidTimeDescriptor: return tr("The times of the rule are not valid.");
    case RuleManager::RuleErrorInvalidRepeatingOption: return tr("The repetition of the rule is not valid.");
    case RuleManager::RuleErrorInvalidCalendarItem: return tr("A period of the rule is not valid.");
    case RuleManager::RuleErrorInvalidTimeEventItem: return tr("A time of the rule is not valid.");
    case RuleManager::RuleErrorContainsEventBasesAction:
        return tr("An action takes a value from an event, which this rule cannot give.");
    case RuleManager::RuleErrorNoExitActions: return tr("The rule has no exit actions.");
    case RuleManager::RuleErrorInterfaceNotFound: return tr("An interface of the rule does not exist.");
    default: break;
    }
    // No words for an error the namespace does not name: the request tracker
    // then gives the server's own reason, or says it gave none.
    return QString();
}
