// The fixed vocabulary of the script language that the editor completes.

#include "scripts/codecompletion.h"

namespace {

// The tables are filled by position in vocabulary(), so the order of these members matters.
// Neighbours share a type, and swapping two of them would still compile while sending lookups to
// the wrong table.
struct Vocabulary
{
    QHash<QString, ClassInfo> classes;
    QHash<QString, ClassInfo> attachedClasses;
    QHash<QString, ClassInfo> jsClasses;
    QHash<QString, QString> keywords;
    QHash<QString, QString> jsKeywords;
};

// Taking the key from the info itself keeps key and name equal. A second entry of the same name in
// one table replaces the first without notice, so names must be unique per table; "Alarm" and
// "Thing" may stand in two tables.
void add(QHash<QString, ClassInfo> &table, const ClassInfo &info)
{
    table.insert(info.name, info);
}

// Each entry gives the name, then the properties, the read-only properties, the methods and the
// event handlers, in that order. An empty pair of braces holds the place of a list with nothing in
// it; leaving one out in the middle would shift the later lists into the wrong role.
QHash<QString, ClassInfo> objectTypes()
{
    // Only PropertyAnimation and ColorAnimation take this full property list. The sequential,
    // parallel and pause animations spell out shorter ones but share the three lists below, so a
    // change to those reaches all five types.
    const QStringList animationProperties{"id", "target", "targets", "property", "properties", "value", "from",
                                          "to", "easing", "exclude", "duration", "alwaysRunToEnd", "loops"};
    const QStringList animationReadOnly{"paused", "running"};
    const QStringList animationMethods{"start", "stop", "pause", "resume", "complete"};
    const QStringList animationEvents{"onStarted", "onStopped", "onFinished", "onRunningChanged"};

    QHash<QString, ClassInfo> table;
    add(table, {"Item", {"id"}, {}, {}, {}});
    add(table, {"ThingAction", {"id", "thingId", "actionTypeId", "actionName"}, {}, {"execute"}, {"onExecuted"}});
    add(table, {"ThingState", {"id", "thingId", "stateTypeId", "stateName", "value"},
                {"minimumValue", "maximumValue"}, {}, {"onValueChanged"}});
    add(table, {"ThingEvent", {"id", "thingId", "eventTypeId", "eventName"}, {}, {}, {"onTriggered"}});
    add(table, {"InterfaceAction", {"id", "interfaceName", "actionName"}, {}, {"execute"}, {}});
    add(table, {"InterfaceEvent", {"id", "interfaceName", "eventName"}, {}, {}, {"onTriggered"}});
    add(table, {"InterfaceState", {"id", "interfaceName", "stateName"}, {}, {}, {"onStateChanged"}});
    add(table, {"Thing", {"id", "thingId"}, {"name"}, {"executeAction", "setStateValue"},
                {"onEventTriggered", "onStateValueChanged", "onActionExecuted"}});
    add(table, {"Things", {"id", "filterInterface"}, {"count"}, {"get", "getThing"},
                {"onThingAdded", "onThingRemoved", "onCountChanged"}});
    add(table, {"Timer", {"id", "interval", "running", "repeat"}, {}, {"start", "stop", "restart"}, {"onTriggered"}});
    // This entry describes an Alarm object with its times and handlers. The weekday values belong
    // to the type's name and are kept under the same key in attachedTypes().
    add(table, {"Alarm", {"id", "time", "endTime", "weekDays"}, {"active"}, {}, {"onTriggered", "onActiveChanged"}});
    add(table, {"PropertyAnimation", animationProperties, animationReadOnly, animationMethods, animationEvents});
    add(table, {"ColorAnimation", animationProperties, animationReadOnly, animationMethods, animationEvents});
    add(table, {"SequentialAnimation", {"id", "alwaysRunToEnd", "loops"}, animationReadOnly, animationMethods,
                animationEvents});
    add(table, {"ParallelAnimation", {"id", "alwaysRunToEnd", "loops"}, animationReadOnly, animationMethods,
                animationEvents});
    add(table, {"PauseAnimation", {"id", "duration", "alwaysRunToEnd", "loops"}, animationReadOnly,
                animationMethods, animationEvents});
    add(table, {"ListModel", {}, {"count"}, {"clear", "append", "get"}, {}});
    // Even with every list empty the entry is needed, since it is what puts the name into the
    // table.
    add(table, {"ListElement", {}, {}, {}, {}});
    add(table, {"Repeater", {"model", "delegate"}, {"count"}, {"itemAt"}, {"onCountChanged"}});
    return table;
}

// What is reached through the name of a type, not through an object of it. Constants take the
// place of the properties, as with "Monday" under Alarm, while Component fills only the list of
// handlers.
QHash<QString, ClassInfo> attachedTypes()
{
    QHash<QString, ClassInfo> table;
    add(table, {"Component", {}, {}, {}, {"onCompleted", "onDestruction", "onDestroyed"}});
    add(table, {"Alarm",
                {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "AllDays"},
                {}, {}, {}});
    add(table, {"Animation", {"Infinite"}, {}, {}, {}});
    add(table, {"Action", {"TriggeredByUser", "TriggeredByRule", "TriggeredByScript"}, {}, {}, {}});
    // The thing errors, as the server names them.
    add(table, {"Thing",
                {"ThingErrorNoError", "ThingErrorPluginNotFound", "ThingErrorVendorNotFound",
                 "ThingErrorThingNotFound", "ThingErrorThingClassNotFound", "ThingErrorActionTypeNotFound",
                 "ThingErrorStateTypeNotFound", "ThingErrorEventTypeNotFound",
                 "ThingErrorThingDescriptorNotFound", "ThingErrorMissingParameter", "ThingErrorInvalidParameter",
                 "ThingErrorSetupFailed", "ThingErrorDuplicateUuid", "ThingErrorCreationMethodNotSupported",
                 "ThingErrorSetupMethodNotSupported", "ThingErrorHardwareNotAvailable",
                 "ThingErrorHardwareFailure", "ThingErrorAuthenticationFailure", "ThingErrorThingInUse",
                 "ThingErrorThingInRule", "ThingErrorThingIsChild", "ThingErrorPairingTransactionIdNotFound",
                 "ThingErrorParameterNotWritable", "ThingErrorItemNotFound", "ThingErrorItemNotExecutable",
                 "ThingErrorUnsupportedFeature", "ThingErrorTimeout"},
                {}, {}, {}});
    return table;
}

// Objects of the script language itself. Both entries have methods only, so the names go into the
// fourth place.
QHash<QString, ClassInfo> scriptObjects()
{
    QHash<QString, ClassInfo> table;
    add(table, {"console", {}, {}, {"log", "warn"}, {}});
    // Apart from stringify and parse, these are the methods that JavaScript objects inherit from
    // Object.prototype.
    add(table, {"JSON", {}, {},
                {"stringify", "parse", "hasOwnProperty", "isPrototypeOf", "toString", "valueOf", "toLocaleString",
                 "propertyIsEnumerable"},
                {}});
    return table;
}

// The tables are built on the first call and then shared by every CodeCompletion. C++ runs the
// initialization of a local static once, even with several threads calling, and nothing changes
// the tables afterwards.
const Vocabulary &vocabulary()
{
    // The values follow the member order of Vocabulary. In the two keyword tables the key is the
    // bare word and the value the same word with its trailing blank, if it has one: "while" leads
    // to "while ", "for" to "for".
    static const Vocabulary tables{
        objectTypes(),
        attachedTypes(),
        scriptObjects(),
        {{"property", "property "}, {"function", "function "}},
        // A blank follows only where the statement goes on on the same line.
        {{"for", "for"}, {"var", "var"}, {"while", "while "}, {"do", "do "}, {"if", "if "}, {"else", "else "},
         {"print", "print"}},
    };
    return tables;
}

} // namespace

// Like the four accessors below, returns a reference into the shared tables. It copies nothing and
// stays valid after the object it was asked from is gone.
const QHash<QString, ClassInfo> &CodeCompletion::classes() const
{
    return vocabulary().classes;
}

const QHash<QString, ClassInfo> &CodeCompletion::attachedClasses() const
{
    return vocabulary().attachedClasses;
}

const QHash<QString, ClassInfo> &CodeCompletion::jsClasses() const
{
    return vocabulary().jsClasses;
}

const QHash<QString, QString> &CodeCompletion::keywords() const
{
    return vocabulary().keywords;
}

// Kept apart from keywords(), which holds only "property" and "function"; no word is in both
// tables.
const QHash<QString, QString> &CodeCompletion::jsKeywords() const
{
    return vocabulary().jsKeywords;
}
