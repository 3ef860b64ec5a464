/*
 * Builds thing classes, vendors, plugins and their types from the server's maps. The reading is
 * done by templates over W, the form of the map, so variant maps and the lean parser's maps pass
 * through the same code. The public methods pick the form, and the templates then call each other
 * downwards, from the class to its lists and from each event or action type to its param types.
 * List objects are children of what owns them and entries are children of their list, so deleting
 * the top object frees the tree. typesOf walks the same lists without building anything. No state
 * is kept between calls.
 */
#include "things/thingclassreader.h"

#include "core/wireenum.h"
#include "types/actiontype.h"
#include "types/eventtype.h"
#include "types/paramtype.h"
#include "types/plugin.h"
#include "types/statetype.h"
#include "types/vendor.h"
#include "things/wirefields.h"

namespace {

using WireFields::WireForm;
using WireFields::VariantForm;

// Keys are given as QStringLiteral: a key made from Latin-1 text would be a
// new string for every lookup, and thing classes are read by the hundred.

template<typename W>
ParamType *readParamType(const typename W::Map &map, QObject *parent)
{
    auto *paramType = new ParamType(parent);
    paramType->setId(W::uuid(map, QStringLiteral("id")));
    paramType->setName(W::text(map, QStringLiteral("name")));
    paramType->setDisplayName(W::text(map, QStringLiteral("displayName")));
    paramType->setType(W::text(map, QStringLiteral("type")));
    // toInt() gives 0 for a missing or unreadable index, so such a type sorts as if it had index
    // 0.
    paramType->setIndex(W::value(map, QStringLiteral("index")).toInt());
    paramType->setDefaultValue(W::value(map, QStringLiteral("defaultValue")));
    // The limits stay variants: a missing one is not turned into the number 0, which would look
    // like a real limit.
    paramType->setMinValue(W::value(map, QStringLiteral("minValue")));
    paramType->setMaxValue(W::value(map, QStringLiteral("maxValue")));
    paramType->setStepSize(W::value(map, QStringLiteral("stepSize")).toDouble());
    paramType->setAllowedValues(W::variantList(map, QStringLiteral("allowedValues")));
    // An unknown input type becomes the first enum value, whereas an unknown unit below becomes
    // -1.
    paramType->setInputType(ThingClassReader::stringToInputType(W::text(map, QStringLiteral("inputType"))));
    paramType->setReadOnly(W::value(map, QStringLiteral("readOnly")).toBool());
    paramType->setUnit(ThingClassReader::stringToUnit(W::text(map, QStringLiteral("unit"))));
    return paramType;
}

template<typename W>
StateType *readStateType(const typename W::Map &map, QObject *parent)
{
    // The parent owns the new type; in a full read that is the StateTypes list.
    auto *stateType = new StateType(parent);
    stateType->setId(W::uuid(map, QStringLiteral("id")));
    stateType->setName(W::text(map, QStringLiteral("name")));
    stateType->setDisplayName(W::text(map, QStringLiteral("displayName")));
    stateType->setIndex(W::value(map, QStringLiteral("index")).toInt());
    stateType->setDefaultValue(W::value(map, QStringLiteral("defaultValue")));

    // One display name per possible value; the value's own text stands in
    // for a missing one.
    const QVariantList possibleValues = W::variantList(map, QStringLiteral("possibleValues"));
    const QVariantList displayNameList = W::variantList(map, QStringLiteral("possibleValuesDisplayNames"));
    QStringList displayNames;
    displayNames.reserve(possibleValues.count());
    // The loop runs over the values, so both lists end up equally long. With three values and two
    // display names, the third name is possibleValues.at(2) as text; with three values and five
    // names, the last two names are dropped.
    for (int i = 0; i < possibleValues.count(); ++i)
        displayNames.append(i < displayNameList.count() ? displayNameList.at(i).toString()
                                                        : possibleValues.at(i).toString());
    stateType->setPossibleValues(possibleValues, displayNames);

    stateType->setType(W::text(map, QStringLiteral("type")));
    stateType->setMinValue(W::value(map, QStringLiteral("minValue")));
    stateType->setMaxValue(W::value(map, QStringLiteral("maxValue")));
    stateType->setStepSize(W::value(map, QStringLiteral("stepSize")).toDouble());
    stateType->setUnit(ThingClassReader::stringToUnit(W::text(map, QStringLiteral("unit"))));
    // Read with fromKey and not fromKeyOrFirst, so an unknown name does not pass for the first IO
    // type.
    stateType->setIOType(WireEnum::fromKey<Types::IOType>(W::text(map, QStringLiteral("ioType"))));
    return stateType;
}

template<typename W>
ParamTypes *readParamTypes(const typename W::List &maps, QObject *parent)
{
    // Made even when there are no entries, so an owner gets an empty list object and not a null
    // pointer.
    auto *paramTypes = new ParamTypes(parent);
    for (const typename W::Element &entry : maps)
        paramTypes->addParamType(readParamType<W>(W::map(entry), paramTypes));
    return paramTypes;
}

// Event and action types are read alike.
template<typename T, typename W>
T *readEventOrActionType(const typename W::Map &map, QObject *parent)
{
    // T needs the same five setters in both cases. A field that only one of the two types has
    // cannot be read here.
    auto *type = new T(parent);
    type->setId(W::uuid(map, QStringLiteral("id")));
    type->setName(W::text(map, QStringLiteral("name")));
    type->setDisplayName(W::text(map, QStringLiteral("displayName")));
    type->setIndex(W::value(map, QStringLiteral("index")).toInt());
    // The type is the parent of its param types, so they live exactly as long as it does.
    type->setParamTypes(readParamTypes<W>(W::list(map, QStringLiteral("paramTypes")), type));
    return type;
}

template<typename W>
ActionTypes *readActionTypes(const typename W::List &maps, QObject *parent)
{
    auto *actionTypes = new ActionTypes(parent);
    for (const typename W::Element &entry : maps)
        actionTypes->addActionType(readEventOrActionType<ActionType, W>(W::map(entry), actionTypes));
    return actionTypes;
}

template<typename W>
ThingClass *readThingClass(const typename W::Map &map)
{
    // Created first, because each list below takes it as parent.
    auto *thingClass = new ThingClass();
    thingClass->setName(W::text(map, QStringLiteral("name")));
    thingClass->setDisplayName(W::text(map, QStringLiteral("displayName")));
    thingClass->setId(W::uuid(map, QStringLiteral("id")));
    thingClass->setVendorId(W::uuid(map, QStringLiteral("vendorId")));
    thingClass->setBrowsable(W::value(map, QStringLiteral("browsable")).toBool());
    thingClass->setCreateMethods(W::value(map, QStringLiteral("createMethods")).toStringList());
    // An unknown name must not become the first discovery type: ThingDiscovery searches by
    // interface only in classes whose type is DiscoveryTypePrecise. The setup method below does
    // fall back to the first value.
    thingClass->setDiscoveryType(
            WireEnum::fromKey<ThingClass::DiscoveryType>(W::text(map, QStringLiteral("discoveryType"))));
    thingClass->setSetupMethod(ThingClassReader::stringToSetupMethod(W::text(map, QStringLiteral("setupMethod"))));
    thingClass->setInterfaces(W::value(map, QStringLiteral("interfaces")).toStringList());
    thingClass->setProvidedInterfaces(W::value(map, QStringLiteral("providedInterfaces")).toStringList());

    // Param, settings and discovery param types share one reader and differ only in their key and
    // setter.
    thingClass->setParamTypes(readParamTypes<W>(W::list(map, QStringLiteral("paramTypes")), thingClass));
    thingClass->setSettingsTypes(readParamTypes<W>(W::list(map, QStringLiteral("settingsTypes")), thingClass));
    thingClass->setDiscoveryParamTypes(
            readParamTypes<W>(W::list(map, QStringLiteral("discoveryParamTypes")), thingClass));

    // The list is filled before the class receives it, so setStateTypes gets the complete list.
    // The event types below follow the same order.
    auto *stateTypes = new StateTypes(thingClass);
    for (const typename W::Element &entry : W::list(map, QStringLiteral("stateTypes")))
        stateTypes->addStateType(readStateType<W>(W::map(entry), stateTypes));
    thingClass->setStateTypes(stateTypes);

    auto *eventTypes = new EventTypes(thingClass);
    for (const typename W::Element &entry : W::list(map, QStringLiteral("eventTypes")))
        eventTypes->addEventType(readEventOrActionType<EventType, W>(W::map(entry), eventTypes));
    thingClass->setEventTypes(eventTypes);

    thingClass->setActionTypes(readActionTypes<W>(W::list(map, QStringLiteral("actionTypes")), thingClass));
    thingClass->setBrowserItemActionTypes(
            readActionTypes<W>(W::list(map, QStringLiteral("browserItemActionTypes")), thingClass));
    return thingClass;
}

template<typename W>
qsizetype typesOf(const typename W::List &thingClasses)
{
    // Counts by list length alone. A class with 2 param types, 3 state types and one event type
    // with 2 param types gives 2 + 3 + 1 + 2 = 8. The keys here must match those that
    // readThingClass reads: a list added there and not here would be missing from the count.
    qsizetype count = 0;
    for (const typename W::Element &entry : thingClasses) {
        const typename W::Map map = W::map(entry);
        // Entries of these four lists hold no further types, so their length is enough.
        for (const QString &key : {QStringLiteral("paramTypes"), QStringLiteral("settingsTypes"),
                                   QStringLiteral("discoveryParamTypes"), QStringLiteral("stateTypes")})
            count += W::list(map, key).count();
        // Event and action types bring param types of their own, so each entry has to be opened as
        // well.
        for (const QString &key : {QStringLiteral("eventTypes"), QStringLiteral("actionTypes"),
                                   QStringLiteral("browserItemActionTypes")}) {
            const typename W::List types = W::list(map, key);
            count += types.count();
            for (const typename W::Element &type : types)
                count += W::list(W::map(type), QStringLiteral("paramTypes")).count();
        }
    }
    return count;
}

// These two helpers serve the vendor and plugin readers, which take variant maps only.
QString text(const QVariantMap &map, const QString &key)
{
    return VariantForm::text(map, key);
}

QUuid uuid(const QVariantMap &map, const QString &key)
{
    return VariantForm::uuid(map, key);
}

} // namespace

ThingClass *ThingClassReader::unpackThingClass(const QVariantMap &thingClassMap)
{
    return readThingClass<VariantForm>(thingClassMap);
}

// Uses the same template as the variant version, so a field added to readThingClass is read from
// both forms.
ThingClass *ThingClassReader::unpackThingClassObject(const WireForm::Map &thingClassObject)
{
    return readThingClass<WireForm>(thingClassObject);
}

// Id and name go in through the constructor, the display name through its setter. The vendor has
// no parent, unlike the plugin below.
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
    // The plugin must exist by now, as it becomes the parent of the list.
    plugin->setParamTypes(readParamTypes<VariantForm>(VariantForm::list(pluginMap, QStringLiteral("paramTypes")), plugin));
    return plugin;
}

ParamType *ThingClassReader::unpackParamType(const QVariantMap &paramTypeMap, QObject *parent)
{
    return readParamType<VariantForm>(paramTypeMap, parent);
}

StateType *ThingClassReader::unpackStateType(const QVariantMap &stateTypeMap, QObject *parent)
{
    return readStateType<VariantForm>(stateTypeMap, parent);
}

// Event and action types differ only in the template argument; both bring their param types with
// them.
EventType *ThingClassReader::unpackEventType(const QVariantMap &eventTypeMap, QObject *parent)
{
    return readEventOrActionType<EventType, VariantForm>(eventTypeMap, parent);
}

ActionType *ThingClassReader::unpackActionType(const QVariantMap &actionTypeMap, QObject *parent)
{
    return readEventOrActionType<ActionType, VariantForm>(actionTypeMap, parent);
}

qsizetype ThingClassReader::typeCount(const QVariantList &thingClasses)
{
    return typesOf<VariantForm>(thingClasses);
}

qsizetype ThingClassReader::typeCount(const WireForm::List &thingClasses)
{
    return typesOf<WireForm>(thingClasses);
}

qsizetype ThingClassReader::pluginParamTypeCount(const QVariantList &plugins)
{
    // Plugins with 3, 0 and 2 param types give 5. An entry that is not a map converts to an empty
    // one and adds nothing.
    qsizetype count = 0;
    for (const QVariant &plugin : plugins)
        count += VariantForm::list(plugin.toMap(), QStringLiteral("paramTypes")).count();
    return count;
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
    // The result can lie outside the named units, so a switch over it needs a path for that.
    return WireEnum::fromKey<Types::Unit>(unit);
}
