#ifndef THINGCLASSREADER_H
#define THINGCLASSREADER_H

#include "types/thingclass.h"
#include "types/types.h"
#include "things/wirefields.h"

#include <QVariantMap>

class ActionType;
class EventType;
class ParamType;
class Plugin;
class StateType;
class Vendor;

// Turns the server's descriptions of thing classes, vendors and plugins into
// objects. Every map yields an object: a missing key reads as an empty value,
// and all seven type lists of a class exist, possibly empty.
class ThingClassReader
{
public:
    // New, without parent; the caller takes ownership.
    static ThingClass *unpackThingClass(const QVariantMap &thingClassMap);
    // The same from a reply that the lean parser read, read alike.
    static ThingClass *unpackThingClassObject(const WireFields::WireForm::Map &thingClassObject);
    static Vendor *unpackVendor(const QVariantMap &vendorMap);
    static Plugin *unpackPlugin(const QVariantMap &pluginMap, QObject *parent);

    static ParamType *unpackParamType(const QVariantMap &paramTypeMap, QObject *parent);
    static StateType *unpackStateType(const QVariantMap &stateTypeMap, QObject *parent);
    static EventType *unpackEventType(const QVariantMap &eventTypeMap, QObject *parent);
    static ActionType *unpackActionType(const QVariantMap &actionTypeMap, QObject *parent);

    // The param, state, event and action types (the param types of events
    // and actions among them) that reading the classes would make, from the
    // lengths of their lists, before any is made.
    static qsizetype typeCount(const QVariantList &thingClasses);
    static qsizetype typeCount(const WireFields::WireForm::List &thingClasses);
    // The same for the param types of plugins.
    static qsizetype pluginParamTypeCount(const QVariantList &plugins);

    // Unknown names give the first value of the enum.
    static ThingClass::SetupMethod stringToSetupMethod(const QString &setupMethod);
    static Types::InputType stringToInputType(const QString &inputType);
    // Unknown names give -1, which is no unit.
    static Types::Unit stringToUnit(const QString &unit);
};

#endif // THINGCLASSREADER_H
