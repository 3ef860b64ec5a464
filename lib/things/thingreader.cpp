#include "things/thingreader.h"

#include "things/paramwireform.h"
#include "things/thingclasses.h"
#include "things/thing.h"
#include "core/wireenum.h"

#include <QDebug>

namespace {

QList<QUuid> uuidList(const QVariant &value)
{
    const QVariantList entries = value.toList();
    QList<QUuid> result;
    result.reserve(entries.count());
    for (const QVariant &entry : entries)
        result.append(entry.toUuid());
    return result;
}

// The entry of that id among those already listed, or else among those
// still to be added; null when there is none.
template<typename T, typename List>
T *listedOrPending(const List *list, T *(List::*get)(const QUuid &) const, const QList<T *> &pending,
                   const QUuid &id, QUuid (T::*idOf)() const)
{
    if (T *listed = (list->*get)(id))
        return listed;
    for (T *entry : pending) {
        if ((entry->*idOf)() == id)
            return entry;
    }
    return nullptr;
}

// Merges the maps into the list: a param of a known type id is updated, any
// other is appended. The new ones arrive as one insertion of rows: a new
// thing's list would otherwise announce every param on its own.
void mergeParams(Params *params, const QVariantList &maps)
{
    QList<Param *> added;
    for (const QVariant &entry : maps) {
        const QVariantMap map = entry.toMap();
        Param *param = listedOrPending(params, &Params::getParam, added,
                                       map.value(QStringLiteral("paramTypeId")).toUuid(), &Param::paramTypeId);
        if (!param) {
            param = new Param(params);
            added.append(param);
        }
        ParamWireForm::unpackParam(map, param);
    }
    params->addParams(added);
}

QVariant convertedStateValue(const QString &type, const QVariant &value)
{
    if (type == QLatin1String("Bool"))
        return value.toBool();
    if (type == QLatin1String("Double"))
        return value.toDouble();
    if (type == QLatin1String("Int"))
        return value.toInt();
    return value;
}

// The value as its state type names it, when there is one to convert to;
// else as it came.
QVariant stateValue(const StateType *valueType, const QVariant &value)
{
    if (!valueType)
        return value;
    // Converted before it is stored: a state compares an integer with a
    // double of the same value as equal and would keep the value as it came.
    const QVariant typed = convertedStateValue(valueType->type(), value);
    return typed.metaType() == value.metaType() ? value : typed;
}

// With typedValues, values take the type their state types name; without,
// they are kept as they came.
void mergeStates(Thing *thing, States *states, const QVariantList &maps, bool typedValues)
{
    const StateTypes *stateTypes = thing->thingClass() ? thing->thingClass()->stateTypes() : nullptr;
    // As with params: the new states arrive as one insertion of rows.
    QList<State *> added;
    added.reserve(maps.count());
    for (const QVariant &entry : maps) {
        const QVariantMap map = entry.toMap();
        const QUuid stateTypeId = map.value(QStringLiteral("stateTypeId")).toUuid();
        const StateType *stateType = stateTypes ? stateTypes->getStateType(stateTypeId) : nullptr;
        if (typedValues && !stateType)
            qWarning() << "Can't find a statetype for this state";
        const QVariant value = stateValue(typedValues ? stateType : nullptr, map.value(QStringLiteral("value")));
        State *state = listedOrPending(states, &States::getState, added, stateTypeId, &State::stateTypeId);
        if (state) {
            state->setValue(value);
        } else {
            state = new State(thing->id(), stateTypeId, value, states);
            added.append(state);
        }

        // The map's own limits win; the class's state type fills the gaps. A
        // state that the class does not describe keeps only what the map says.
        const auto minValue = map.constFind(QStringLiteral("minValue"));
        if (minValue != map.constEnd())
            state->setMinValue(*minValue);
        else if (stateType)
            state->setMinValue(stateType->minValue());
        const auto maxValue = map.constFind(QStringLiteral("maxValue"));
        if (maxValue != map.constEnd())
            state->setMaxValue(*maxValue);
        else if (stateType)
            state->setMaxValue(stateType->maxValue());
        const auto possibleValues = map.constFind(QStringLiteral("possibleValues"));
        if (possibleValues != map.constEnd())
            state->setPossibleValues(possibleValues->toList());
        else if (stateType)
            state->setPossibleValues(stateType->possibleValues());
    }
    states->addStates(added);
}

} // namespace

Thing *ThingReader::unpackThing(ThingManager *thingManager, const QVariantMap &thingMap,
                                ThingClasses *thingClasses, Thing *thing, StateValues stateValues)
{
    ThingClass *thingClass = thingClasses->getThingClass(thingMap.value(QStringLiteral("thingClassId")).toUuid());
    if (!thingClass) {
        qWarning() << "Cannot find a thing class for this thing";
        return nullptr;
    }
    if (!thing)
        thing = new Thing(thingManager, thingClass, thingMap.value(QStringLiteral("parentId")).toUuid(), nullptr);

    thing->setName(thingMap.value(QStringLiteral("name")).toString());
    thing->setId(thingMap.value(QStringLiteral("id")).toUuid());

    const auto setupStatus = thingMap.constFind(QStringLiteral("setupStatus"));
    if (setupStatus != thingMap.constEnd()) {
        const auto status = WireEnum::fromKey<Thing::ThingSetupStatus>(setupStatus->toString());
        if (int(status) != -1)
            thing->setSetupStatus(status, thingMap.value(QStringLiteral("setupDisplayMessage")).toString());
    } else {
        const bool complete = thingMap.value(QStringLiteral("setupComplete")).toBool();
        thing->setSetupStatus(complete ? Thing::ThingSetupStatusComplete : Thing::ThingSetupStatusNone, QString());
    }

    Params *params = thing->params() ? thing->params() : new Params(thing);
    mergeParams(params, thingMap.value(QStringLiteral("params")).toList());
    thing->setParams(params);

    Params *settings = thing->settings() ? thing->settings() : new Params(thing);
    mergeParams(settings, thingMap.value(QStringLiteral("settings")).toList());
    thing->setSettings(settings);

    States *states = thing->states() ? thing->states() : new States(thing);
    mergeStates(thing, states, thingMap.value(QStringLiteral("states")).toList(),
                stateValues == StateValues::Typed);
    thing->setStates(states);

    thing->setLoggedStateTypeIds(uuidList(thingMap.value(QStringLiteral("loggedStateTypeIds"))));
    thing->setLoggedEventTypeIds(uuidList(thingMap.value(QStringLiteral("loggedEventTypeIds"))));
    thing->setLoggedActionTypeIds(uuidList(thingMap.value(QStringLiteral("loggedActionTypeIds"))));
    return thing;
}
