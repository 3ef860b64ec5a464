/*
 * Builds a small fixed smart home and a set of rules over it, as the variant maps a server would
 * send. Plain names are the source of everything: idFor() hashes them into ids, thingClass() makes
 * a class with its state, event and action types, and thing() makes a thing that starts with its
 * class's default values. RuleHome::addTo() appends these to a SampleHome. RuleHome::rules() then
 * looks the ids up again by name in that home, so the things must have been added before the rules
 * are asked for.
 */
#include "rulehome.h"

#include "samplehome.h"

#include <QHash>


namespace {

// A version 5 UUID is a hash of the namespace id and the text, so the same text gives the same id
// in each run and nothing has to be stored. The callers put the kind into the text
// ("ruleLight/state/power", "thing/Kitchen light", "rule/Value only"), which keeps a class, a
// thing and a rule apart even where they share a name. A change to the namespace id or to one of
// these paths changes the ids made from it.
QUuid idFor(const QString &text)
{
    return QUuid::createUuidV5(QUuid(QStringLiteral("{5a1ad0b2-61b1-4a8e-9b61-2c5d1f0e7a11}")), text);
}

QString braced(const QUuid &id)
{
    return id.toString(QUuid::WithBraces);
}

// The server's words for the rule home's states, events and actions, as a
// plugin gives them; a state's change event is named after them.
QString displayName(const QString &name)
{
    static const QHash<QString, QString> words = {
            {"isPresent", "Present"}, {"currentPower", "Current power"}, {"power", "Power"},
            {"brightness", "Brightness"}, {"temperature", "Temperature"}, {"pressed", "Pressed"},
            {"doorbellPressed", "Doorbell pressed"}, {"alert", "Alert"},
    };
    // A name without an entry is shown as it stands, so a new state or event works before it has
    // words of its own.
    return words.value(name, name);
}

// Looked up by the state's name alone, not by its class: two classes with a "temperature" state
// get the same unit. Names without an entry have "UnitNone".
QString unitOf(const QString &name)
{
    static const QHash<QString, QString> units = {
            {"currentPower", "UnitWatt"}, {"brightness", "UnitPercentage"}, {"temperature", "UnitDegreeCelsius"},
    };
    return units.value(name, "UnitNone");
}

// One state of a thing class, from which thingClass() makes a state type, an event type and
// perhaps an action type.
struct StateSpec
{
    const char *name;
    const char *type;
    // Serves twice: as the default value in the class and, through thing(), as the value a new
    // thing starts with. Its C++ type should fit the type named above, as 0.0 does for "double"
    // and 50 for "int".
    QVariant value;
    // True adds an action type that sets the state.
    bool writable;
};

// The index is 0 because each list that takes this parameter holds no other.
QVariantMap paramType(const QUuid &id, const QString &name, const QString &type, const QVariant &defaultValue)
{
    return {{"id", braced(id)}, {"name", name}, {"displayName", displayName(name)}, {"type", type},
            {"index", 0}, {"defaultValue", defaultValue}, {"unit", unitOf(name)}};
}

// Makes the class's types in three passes, states first, then plain events, then plain actions,
// with one index counting through all of them. The order of the arguments therefore decides the
// indexes.
QVariantMap thingClass(const QString &name, const QStringList &interfaces, const QList<StateSpec> &states,
                       const QStringList &events, const QStringList &actions)
{
    QVariantList stateTypes, eventTypes, actionTypes;
    int index = 0;
    for (const StateSpec &state : states) {
        // This one id stands for the state type, its change event, its action and the single
        // parameter of both. thingAction() relies on that when it uses the action type's id as the
        // parameter's id too.
        const QUuid id = idFor(name + "/state/" + state.name);
        stateTypes.append(QVariantMap{{"id", braced(id)}, {"name", state.name},
                                      {"displayName", displayName(state.name)}, {"type", state.type},
                                      {"defaultValue", state.value}, {"index", index}, {"unit", unitOf(state.name)}});
        // For "brightness" the event reads "Brightness changed" and carries the new value as its
        // parameter; the action below reads "Set brightness".
        eventTypes.append(QVariantMap{{"id", braced(id)}, {"name", state.name},
                                      {"displayName", displayName(state.name) + " changed"},
                                      {"index", index},
                                      {"paramTypes", QVariantList{paramType(id, state.name, state.type, state.value)}}});
        if (state.writable) {
            actionTypes.append(QVariantMap{{"id", braced(id)}, {"name", state.name},
                                           {"displayName", "Set " + displayName(state.name).toLower()},
                                           {"index", index},
                                           {"paramTypes",
                                            QVariantList{paramType(id, state.name, state.type, state.value)}}});
        }
        // Moves on only after the state, its event and its action have used the same index: in
        // "ruleDimmableLight" all three of "power" have 0 and all three of "brightness" have 1.
        ++index;
    }
    // Events that belong to no state have ids of their own and no parameters. The index goes on
    // from the states; "ruleSound" has none, so its "doorbellPressed" gets 0.
    for (const QString &event : events) {
        eventTypes.append(QVariantMap{{"id", braced(idFor(name + "/event/" + event))}, {"name", event},
                                      {"displayName", displayName(event)}, {"index", index++},
                                      {"paramTypes", QVariantList{}}});
    }
    for (const QString &action : actions) {
        actionTypes.append(QVariantMap{{"id", braced(idFor(name + "/action/" + action))}, {"name", action},
                                       {"displayName", displayName(action)}, {"index", index++},
                                       {"paramTypes", QVariantList{}}});
    }
    return {{"id", braced(idFor(name))}, {"name", name}, {"displayName", name},
            {"vendorId", "{80650f5f-eec1-50c2-9400-29ea327da275}"}, {"browsable", false},
            {"createMethods", QStringList{"CreateMethodUser"}}, {"discoveryType", "DiscoveryTypePrecise"},
            {"setupMethod", "SetupMethodJustAdd"}, {"interfaces", interfaces},
            {"providedInterfaces", QStringList{}}, {"paramTypes", QVariantList{}},
            {"settingsTypes", QVariantList{}}, {"discoveryParamTypes", QVariantList{}},
            {"stateTypes", stateTypes}, {"eventTypes", eventTypes}, {"actionTypes", actionTypes},
            {"browserItemActionTypes", QVariantList{}}};
}

// A thing of the given class, with one state for each state type there. "Desk light" thus starts
// with power false and brightness 50, "Garden weather" with temperature 12.5.
QVariantMap thing(const QString &name, const QVariantMap &thingClass)
{
    QVariantList states;
    for (const QVariant &stateType : thingClass.value("stateTypes").toList()) {
        const QVariantMap map = stateType.toMap();
        states.append(QVariantMap{{"stateTypeId", map.value("id")}, {"value", map.value("defaultValue")}});
    }
    return {{"id", braced(idFor("thing/" + name))}, {"thingClassId", thingClass.value("id")}, {"name", name},
            {"setupStatus", "ThingSetupStatusComplete"}, {"setupDisplayMessage", ""},
            {"params", QVariantList{}}, {"settings", QVariantList{}}, {"states", states},
            {"loggedStateTypeIds", QVariantList{}}, {"loggedEventTypeIds", QVariantList{}},
            {"loggedActionTypeIds", QVariantList{}}};
}

// The fields each rule has, with the parts that differ laid over them. The id is held as a QUuid
// here, not as a braced string as in the classes and things.
QVariantMap rule(const QString &name, bool executable, const QVariantMap &parts)
{
    QVariantMap map{{"id", RuleHome::ruleId(name)}, {"name", name}, {"enabled", true}, {"active", false},
                    {"executable", executable}};
    // Inserted last, so a part with the key of a common field, such as "enabled", replaces that
    // field's value.
    for (auto it = parts.cbegin(); it != parts.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// An action on one thing with one parameter. It fits only actions that come from a writable state,
// since those share their id with their parameter; a plain action such as "alert" of "ruleSiren"
// has no parameter to set.
QVariantMap thingAction(const SampleHome &home, const QString &thingName, const QString &className,
                        const QString &action, const QVariant &value)
{
    const QUuid typeId = home.actionTypeId(className, action);
    return {{"thingId", home.thingId(thingName)}, {"actionTypeId", typeId},
            {"ruleActionParams", QVariantList{QVariantMap{{"paramTypeId", typeId}, {"value", value}}}}};
}

// A condition on one state of one thing. The class name has to be that of the thing's own class,
// because the state type is looked up by class and the thing by its name, each without regard to
// the other.
QVariantMap thingState(const SampleHome &home, const QString &thingName, const QString &className,
                       const QString &state, const QVariant &value, const QString &op = "ValueOperatorEquals")
{
    return {{"thingId", home.thingId(thingName)}, {"stateTypeId", home.stateTypeId(className, state)},
            {"operator", op}, {"value", value}};
}

} // namespace

// Empties only these three lists before adding; whatever else the home holds stays as it was.
void RuleHome::replaceThings(SampleHome &home)
{
    home.thingClasses.clear();
    home.things.clear();
    home.ioConnections.clear();
    addTo(home);
}

// Appends without a look at what is there. As the ids come from the names, a second call on the
// same home would list each class and thing twice under the same id.
void RuleHome::addTo(SampleHome &home)
{
    // The lists after the name are, in order, interfaces, states, events and actions.
    const QVariantMap button = thingClass("ruleButton", {"button"}, {}, {"pressed"}, {});
    const QVariantMap light = thingClass("ruleLight", {"light"}, {{"power", "bool", false, true}}, {}, {});
    const QVariantMap dimmable = thingClass("ruleDimmableLight", {"dimmablelight", "light"},
                                            {{"power", "bool", false, true}, {"brightness", "int", 50, true}}, {}, {});
    const QVariantMap presence = thingClass("rulePresenceSensor", {"presencesensor"},
                                            {{"isPresent", "bool", false, false}}, {}, {});
    const QVariantMap producer = thingClass("ruleProducer", {"extendedsmartmeterproducer"},
                                            {{"currentPower", "double", 0.0, false}}, {}, {});
    const QVariantMap charger = thingClass("ruleAcCharger", {"evchargerac"}, {{"power", "bool", false, true}}, {}, {});
    const QVariantMap sound = thingClass("ruleSound", {}, {}, {"doorbellPressed"}, {});
    const QVariantMap doorbell = thingClass("ruleDoorbell", {"doorbell"}, {}, {}, {});
    const QVariantMap siren = thingClass("ruleSiren", {"alert"}, {}, {}, {"alert"});
    const QVariantMap weather = thingClass("ruleWeather", {"weather"}, {{"temperature", "double", 12.5, false}}, {}, {});
    home.thingClasses += {button, light, dimmable, presence, producer, charger, sound, doorbell, siren, weather};
    home.things += {thing("Hall button", button),     thing("Kitchen light", light),
                    thing("Desk light", dimmable),     thing("Hall presence", presence),
                    thing("Roof producer", producer), thing("Carport charger", charger),
                    thing("Doorbell sound", sound),   thing("Front door", doorbell),
                    thing("Hall siren", siren),       thing("Garden weather", weather)};
}

// Works from the name alone, without a home, and gives an id for a name that no rule here has as
// well.
QUuid RuleHome::ruleId(const QString &name)
{
    return idFor("rule/" + name);
}

QList<QVariantMap> RuleHome::rules(const SampleHome &home)
{
    // The one event condition used below. "pressed" is a plain event, so it has no parameters to
    // match.
    const QVariantMap pressed{{"thingId", home.thingId("Hall button")},
                              {"eventTypeId", home.eventTypeId("ruleButton", "pressed")}};
    // With the things' starting values neither side of "Presence nested" holds: the producer's 0.0
    // is not greater than 100, and the nested condition wants isPresent true where it is false.
    // The list is not sorted by name: "alarm scene", in lower case, would come first in a sort
    // that ignores case and last in one that does not.
    return {
        rule("Bell rings light", true,
             {{"eventDescriptors", QVariantList{pressed}},
              {"actions", QVariantList{thingAction(home, "Kitchen light", "ruleLight", "power", true)}}}),
        rule("Desk off at night", false,
             {{"timeDescriptor",
               QVariantMap{{"calendarItems",
                            QVariantList{QVariantMap{{"startTime", "22:00"}, {"duration", 60},
                                                     {"repeating", QVariantMap{{"mode", "RepeatingModeDaily"}}}}}}}},
              {"actions", QVariantList{QVariantMap{{"interface", "light"}, {"interfaceAction", "power"},
                                                   {"ruleActionParams",
                                                    QVariantList{QVariantMap{{"paramName", "power"},
                                                                             {"value", true}}}}}}},
              {"exitActions", QVariantList{thingAction(home, "Desk light", "ruleDimmableLight", "power", false)}}}),
        rule("Presence nested", false,
             {{"stateEvaluator",
               QVariantMap{{"operator", "StateOperatorOr"},
                           {"stateDescriptor", thingState(home, "Roof producer", "ruleProducer", "currentPower",
                                                          100, "ValueOperatorGreater")},
                           {"childEvaluators",
                            QVariantList{QVariantMap{
                                    {"operator", "StateOperatorAnd"},
                                    {"stateDescriptor",
                                     thingState(home, "Hall presence", "rulePresenceSensor", "isPresent", true)}}}}}},
              {"actions", QVariantList{QVariantMap{{"interface", "notifications"}, {"interfaceAction", "notify"},
                                                   {"ruleActionParams",
                                                    QVariantList{QVariantMap{{"paramName", "title"},
                                                                             {"value", "Someone is home"}}}}}}}}),
        rule("Value only", true,
             {{"stateEvaluator",
               QVariantMap{{"operator", "StateOperatorAnd"},
                           {"stateDescriptor",
                            QVariantMap{{"interface", "light"}, {"interfaceState", "power"},
                                        {"operator", "ValueOperatorEquals"},
                                        {"valueThingId", home.thingId("Kitchen light")},
                                        {"valueStateTypeId", home.stateTypeId("ruleLight", "power")}}}}},
              {"actions", QVariantList{QVariantMap{{"interface", "alert"}, {"interfaceAction", "alert"}}}}}),
        rule("alarm scene", true,
             {{"actions", QVariantList{QVariantMap{{"interface", "light"}, {"interfaceAction", "power"},
                                                   {"ruleActionParams",
                                                    QVariantList{QVariantMap{{"paramName", "power"},
                                                                             {"value", true}}}}}}}}),
        rule("Odd operator", false,
             {{"stateEvaluator",
               QVariantMap{{"operator", "StateOperatorAnd"},
                           {"stateDescriptor", thingState(home, "Hall presence", "rulePresenceSensor", "isPresent",
                                                          true, "ValueOperatorAround")}}},
              {"actions", QVariantList{thingAction(home, "Kitchen light", "ruleLight", "power", false)}}}),
    };
}
