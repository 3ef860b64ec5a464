#include "things/thingreader.h"

#include "things/paramwireform.h"
#include "things/thingclasses.h"
#include "things/thing.h"
#include "core/idhash.h"
#include "core/wireenum.h"
#include "things/wirefields.h"

#include <QDebug>

namespace {

using WireFields::WireForm;
using WireFields::VariantForm;

template<typename W>
QList<QUuid> uuidList(const typename W::Map &map, const QString &key)
{
    const typename W::List entries = W::list(map, key);
    QList<QUuid> result;
    result.reserve(entries.count());
    for (const typename W::Element &entry : entries)
        result.append(W::uuid(entry));
    return result;
}

// The entries made while reading one list of a thing, before they are
// listed, found by id: the first made with an id is the one found. A few
// are looked through; a thing of thousands of states finds each through a
// table, as its list does.
template<typename T>
class PendingEntries
{
public:
    PendingEntries(QUuid (T::*idOf)() const, qsizetype expected)
        : m_idOf(idOf)
    {
        m_entries.reserve(expected);
    }

    const QList<T *> &entries() const { return m_entries; }

    void append(T *entry)
    {
        m_entries.append(entry);
        if (!m_byId.isEmpty())
            m_byId.insert((entry->*m_idOf)(), entry);
    }

    T *value(const QUuid &id) const
    {
        if (m_entries.count() < FewEntries) {
            for (T *entry : m_entries) {
                if ((entry->*m_idOf)() == id)
                    return entry;
            }
            return nullptr;
        }
        if (m_byId.isEmpty()) {
            m_byId.reserve(m_entries.capacity());
            for (T *entry : m_entries)
                m_byId.insert((entry->*m_idOf)(), entry);
        }
        return m_byId.value(id);
    }

private:
    static constexpr qsizetype FewEntries = 16;

    QUuid (T::*m_idOf)() const;
    QList<T *> m_entries;
    mutable IdHash<T *> m_byId;
};

// The entry of that id among those already listed, or else among those
// still to be added; null when there is none.
template<typename T, typename List>
T *listedOrPending(const List *list, T *(List::*get)(const QUuid &) const, const PendingEntries<T> &pending,
                   const QUuid &id)
{
    if (T *listed = (list->*get)(id))
        return listed;
    return pending.value(id);
}

// Merges the maps into the list: a param of a known type id is updated, any
// other is appended. The new ones arrive as one insertion of rows: a new
// thing's list would otherwise announce every param on its own.
template<typename W>
void mergeParams(Params *params, const typename W::List &maps)
{
    PendingEntries<Param> added(&Param::paramTypeId, maps.count());
    for (const typename W::Element &entry : maps) {
        const typename W::Map map = W::map(entry);
        const QUuid paramTypeId = W::uuid(map, QStringLiteral("paramTypeId"));
        Param *param = listedOrPending(params, &Params::getParam, added, paramTypeId);
        if (!param) {
            // Made with its id rather than given it: a param of the list
            // that changes its id makes the list build its table again.
            param = new Param(paramTypeId, QVariant(), params);
            added.append(param);
        }
        // As ParamWireForm::unpackParam does it.
        param->setValue(W::value(map, QStringLiteral("value")));
    }
    params->addParams(added.entries());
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
template<typename W>
void mergeStates(Thing *thing, States *states, const typename W::List &maps, bool typedValues)
{
    const StateTypes *stateTypes = thing->thingClass() ? thing->thingClass()->stateTypes() : nullptr;
    // As with params: the new states arrive as one insertion of rows.
    PendingEntries<State> added(&State::stateTypeId, maps.count());
    for (const typename W::Element &entry : maps) {
        const typename W::Map map = W::map(entry);
        const QUuid stateTypeId = W::uuid(map, QStringLiteral("stateTypeId"));
        const StateType *stateType = stateTypes ? stateTypes->getStateType(stateTypeId) : nullptr;
        if (typedValues && !stateType)
            qWarning() << "Can't find a statetype for this state";
        const QVariant value = stateValue(typedValues ? stateType : nullptr, W::value(map, QStringLiteral("value")));
        State *state = listedOrPending(states, &States::getState, added, stateTypeId);
        if (state) {
            state->setValue(value);
        } else {
            state = new State(stateTypeId, value, states);
            state->setStateType(stateType);
            added.append(state);
        }

        // The map's own limits win; the class's state type fills the gaps. A
        // state that the class does not describe keeps only what the map says.
        if (W::contains(map, QStringLiteral("minValue")))
            state->setMinValue(W::value(map, QStringLiteral("minValue")));
        else if (stateType)
            state->setMinValue(stateType->minValue());
        if (W::contains(map, QStringLiteral("maxValue")))
            state->setMaxValue(W::value(map, QStringLiteral("maxValue")));
        else if (stateType)
            state->setMaxValue(stateType->maxValue());
        if (W::contains(map, QStringLiteral("possibleValues")))
            state->setPossibleValues(W::variantList(map, QStringLiteral("possibleValues")));
        else if (stateType)
            state->setPossibleValues(stateType->possibleValues());
    }
    states->addStates(added.entries());
}


template<typename W>
Thing *readThing(ThingManager *thingManager, const typename W::Map &thingMap, ThingClasses *thingClasses,
                 Thing *thing, ThingReader::StateValues stateValues)
{
    ThingClass *thingClass = thingClasses->getThingClass(W::uuid(thingMap, QStringLiteral("thingClassId")));
    if (!thingClass) {
        qWarning() << "Cannot find a thing class for this thing";
        return nullptr;
    }
    if (!thing)
        thing = new Thing(thingManager, thingClass, W::uuid(thingMap, QStringLiteral("parentId")), nullptr);

    thing->setName(W::text(thingMap, QStringLiteral("name")));
    thing->setId(W::uuid(thingMap, QStringLiteral("id")));

    if (W::contains(thingMap, QStringLiteral("setupStatus"))) {
        const auto status = WireEnum::fromKey<Thing::ThingSetupStatus>(W::text(thingMap, QStringLiteral("setupStatus")));
        if (int(status) != -1)
            thing->setSetupStatus(status, W::text(thingMap, QStringLiteral("setupDisplayMessage")));
    } else {
        const bool complete = W::value(thingMap, QStringLiteral("setupComplete")).toBool();
        thing->setSetupStatus(complete ? Thing::ThingSetupStatusComplete : Thing::ThingSetupStatusNone, QString());
    }

    Params *params = thing->params() ? thing->params() : new Params(thing);
    mergeParams<W>(params, W::list(thingMap, QStringLiteral("params")));
    thing->setParams(params);

    // The list of settings is made only for a thing that has some.
    const typename W::List settings = W::list(thingMap, QStringLiteral("settings"));
    if (settings.count() > 0)
        mergeParams<W>(thing->settings(), settings);

    States *states = thing->states() ? thing->states() : new States(thing);
    mergeStates<W>(thing, states, W::list(thingMap, QStringLiteral("states")),
                   stateValues == ThingReader::StateValues::Typed);
    thing->setStates(states);

    thing->setLoggedStateTypeIds(uuidList<W>(thingMap, QStringLiteral("loggedStateTypeIds")));
    thing->setLoggedEventTypeIds(uuidList<W>(thingMap, QStringLiteral("loggedEventTypeIds")));
    thing->setLoggedActionTypeIds(uuidList<W>(thingMap, QStringLiteral("loggedActionTypeIds")));
    return thing;
}

} // namespace

Thing *ThingReader::unpackThing(ThingManager *thingManager, const QVariantMap &thingMap,
                                ThingClasses *thingClasses, Thing *thing, StateValues stateValues)
{
    return readThing<VariantForm>(thingManager, thingMap, thingClasses, thing, stateValues);
}

Thing *ThingReader::unpackThingObject(ThingManager *thingManager, const WireForm::Map &thingObject,
                                      ThingClasses *thingClasses, Thing *thing, StateValues stateValues)
{
    return readThing<WireForm>(thingManager, thingObject, thingClasses, thing, stateValues);
}
