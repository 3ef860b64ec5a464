#include "things/thingclassreader.h"

#include "core/wireenum.h"
#include "types/actiontype.h"
#include "types/eventtype.h"
#include "types/paramtype.h"
#include "types/plugin.h"
#include "types/statetype.h"
#include "types/vendor.h"

namespace {

// Keys are given as QStringLiteral: a key made from Latin-1 text would be a
// new string for every lookup, and thing classes are read by the hundred.
QString text(const QVariantMap &map, const QString &key)
{
    return map.value(key).toString();
}

QUuid uuid(const QVariantMap &map, const QString &key)
{
    return map.value(key).toUuid();
}

QVariantList list(const QVariantMap &map, const QString &key)
{
    return map.value(key).toList();
}

ParamTypes *readParamTypes(const QVariantList &maps, QObject *parent)
{
    auto *paramTypes = new ParamTypes(parent);
    for (const QVariant &entry : maps)
        paramTypes->addParamType(ThingClassReader::unpackParamType(entry.toMap(), paramTypes));
    return paramTypes;
}

ActionTypes *readActionTypes(const QVariantList &maps, QObject *parent)
{
    auto *actionTypes = new ActionTypes(parent);
    for (const QVariant &entry : maps)
        actionTypes->addActionType(ThingClassReader::unpackActionType(entry.toMap(), actionTypes));
    return actionTypes;
}

// Event and action types are read alike.
template<typename T>
T *readEventOrActionType(const QVariantMap &map, QObject *parent)
{
    auto *type = new T(parent);
    type->setId(uuid(map, QStringLiteral("id")));
    type->setName(text(map, QStringLiteral("name")));
    type->setDisplayName(text(map, QStringLiteral("displayName")));
    type->setIndex(map.value(QStringLiteral("index")).toInt());
    type->setParamTypes(readParamTypes(list(map, QStringLiteral("paramTypes")), type));
    return type;
}

} // namespace

ThingClass *ThingClassReader::unpackThingClass(const QVariantMap &thingClassMap)
{
    const QVariantMap &map = thingClassMap;
    auto *thingClass = new ThingClass();
    thingClass->setName(text(map, QStringLiteral("name")));
    thingClass->setDisplayName(text(map, QStringLiteral("displayName")));
    thingClass->setId(uuid(map, QStringLiteral("id")));
    thingClass->setVendorId(uuid(map, QStringLiteral("vendorId")));
    thingClass->setBrowsable(map.value(QStringLiteral("browsable")).toBool());
    thingClass->setCreateMethods(map.value(QStringLiteral("createMethods")).toStringList());
    thingClass->setDiscoveryType(
            WireEnum::fromKey<ThingClass::DiscoveryType>(text(map, QStringLiteral("discoveryType"))));
    thingClass->setSetupMethod(stringToSetupMethod(text(map, QStringLiteral("setupMethod"))));
    thingClass->setInterfaces(map.value(QStringLiteral("interfaces")).toStringList());
    thingClass->setProvidedInterfaces(map.value(QStringLiteral("providedInterfaces")).toStringList());

    thingClass->setParamTypes(readParamTypes(list(map, QStringLiteral("paramTypes")), thingClass));
    thingClass->setSettingsTypes(readParamTypes(list(map, QStringLiteral("settingsTypes")), thingClass));
    thingClass->setDiscoveryParamTypes(readParamTypes(list(map, QStringLiteral("discoveryParamTypes")), thingClass));

    auto *stateTypes = new StateTypes(thingClass);
    for (const QVariant &entry : list(map, QStringLiteral("stateTypes")))
        stateTypes->addStateType(unpackStateType(entry.toMap(), stateTypes));
    thingClass->setStateTypes(stateTypes);

    auto *eventTypes = new EventTypes(thingClass);
    for (const QVariant &entry : list(map, QStringLiteral("eventTypes")))
        eventTypes->addEventType(unpackEventType(entry.toMap(), eventTypes));
    thingClass->setEventTypes(eventTypes);

    thingClass->setActionTypes(readActionTypes(list(map, QStringLiteral("actionTypes")), thingClass));
    thingClass->setBrowserItemActionTypes(
            readActionTypes(list(map, QStringLiteral("browserItemActionTypes")), thingClass));
    return thingClass;
}

Vendor *ThingClassReader::unpackVendor(const QVariantMap &vendorMap)
{
    auto *vendor = new Vendor(uuid(vendorMap, QStringLiteral("id")), text(vendorMap, QStringLiteral("name")), nullptr);
    vendor->setDisplayName(text(vendorMap, QStringLiteral("displayName")));
    return vendor;
}

Plugin *ThingClassReader::unpackPlugin(const QVariantMap &pluginMap, QObject *parent)
{
    auto *plugin = new Plugin(parent);
    plugin->setName(text(pluginMap, QStringLiteral("name")));
    plugin->setPluginId(uuid(pluginMap, QStringLiteral("id")));
    plugin->setParamTypes(readParamTypes(list(pluginMap, QStringLiteral("paramTypes")), plugin));
    return plugin;
}

ParamType *ThingClassReader::unpackParamType(const QVariantMap &paramTypeMap, QObject *parent)
{
    const QVariantMap &map = paramTypeMap;
    auto *paramType = new ParamType(parent);
    paramType->setId(uuid(map, QStringLiteral("id")));
    paramType->setName(text(map, QStringLiteral("name")));
    paramType->setDisplayName(text(map, QStringLiteral("displayName")));
    paramType->setType(text(map, QStringLiteral("type")));
    paramType->setIndex(map.value(QStringLiteral("index")).toInt());
    paramType->setDefaultValue(map.value(QStringLiteral("defaultValue")));
    paramType->setMinValue(map.value(QStringLiteral("minValue")));
    paramType->setMaxValue(map.value(QStringLiteral("maxValue")));
    paramType->setStepSize(map.value(QStringLiteral("stepSize")).toDouble());
    paramType->setAllowedValues(list(map, QStringLiteral("allowedValues")));
    paramType->setInputType(stringToInputType(text(map, QStringLiteral("inputType"))));
    paramType->setReadOnly(map.value(QStringLiteral("readOnly")).toBool());
    paramType->setUnit(stringToUnit(text(map, QStringLiteral("unit"))));
    return paramType;
}

StateType *ThingClassReader::unpackStateType(const QVariantMap &stateTypeMap, QObject *parent)
{
    const QVariantMap &map = stateTypeMap;
    auto *stateType = new StateType(parent);
    stateType->setId(uuid(map, QStringLiteral("id")));
    stateType->setName(text(map, QStringLiteral("name")));
    stateType->setDisplayName(text(map, QStringLiteral("displayName")));
    stateType->setIndex(map.value(QStringLiteral("index")).toInt());
    stateType->setDefaultValue(map.value(QStringLiteral("defaultValue")));

    // One display name per possible value; the value's own text stands in
    // for a missing one.
    const QVariantList possibleValues = list(map, QStringLiteral("possibleValues"));
    const QVariantList displayNameList = list(map, QStringLiteral("possibleValuesDisplayNames"));
    QStringList displayNames;
    displayNames.reserve(possibleValues.count());
    for (int i = 0; i < possibleValues.count(); ++i)
        displayNames.append(i < displayNameList.count() ? displayNameList.at(i).toString()
                                                        : possibleValues.at(i).toString());
    stateType->setPossibleValues(possibleValues, displayNames);

    stateType->setType(text(map, QStringLiteral("type")));
    stateType->setMinValue(map.value(QStringLiteral("minValue")));
    stateType->setMaxValue(map.value(QStringLiteral("maxValue")));
    stateType->setStepSize(map.value(QStringLiteral("stepSize")).toDouble());
    stateType->setUnit(stringToUnit(text(map, QStringLiteral("unit"))));
    stateType->setIOType(WireEnum::fromKey<Types::IOType>(text(map, QStringLiteral("ioType"))));
    return stateType;
}

EventType *ThingClassReader::unpackEventType(const QVariantMap &eventTypeMap, QObject *parent)
{
    return readEventOrActionType<EventType>(eventTypeMap, parent);
}

ActionType *ThingClassReader::unpackActionType(const QVariantMap &actionTypeMap, QObject *parent)
{
    return readEventOrActionType<ActionType>(actionTypeMap, parent);
}

ThingClass::SetupMethod ThingClassReader::stringToSetupMethod(const QString &setupMethod)
{
    return WireEnum::fromKeyOrFirst<ThingClass::SetupMethod>(setupMethod);
}

Types::InputType ThingClassReader::stringToInputType(const QString &inputType)
{
    return WireEnum::fromKeyOrFirst<Types::InputType>(inputType);
}

Types::Unit ThingClassReader::stringToUnit(const QString &unit)
{
    return WireEnum::fromKey<Types::Unit>(unit);
}
