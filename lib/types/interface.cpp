/*
 * Holds the entry lists of one interface and can turn them into a stand-alone thing class. The
 * constructor makes three empty lists, which are filled from outside through the getters.
 * createThingClass then copies them entry by entry with the helpers below, so that the class
 * shares no object with the interface.
 */
#include "types/interface.h"

#include "types/thingclass.h"

namespace {

// A null source gives an empty list, not null, so a type copied by copyTypes has a parameter list
// even where the original had none.
ParamTypes *copyParamTypes(const ParamTypes *source, QObject *parent)
{
    auto *copy = new ParamTypes(parent);
    if (!source)
        return copy;
    for (const ParamType *paramType : source->paramTypes()) {
        auto *entry = new ParamType();
        entry->setId(paramType->id());
        entry->setName(paramType->name());
        entry->setDisplayName(paramType->displayName());
        entry->setType(paramType->type());
        entry->setIndex(paramType->index());
        entry->setDefaultValue(paramType->defaultValue());
        entry->setMinValue(paramType->minValue());
        entry->setMaxValue(paramType->maxValue());
        entry->setStepSize(paramType->stepSize());
        entry->setInputType(paramType->inputType());
        entry->setUnit(paramType->unit());
        entry->setAllowedValues(paramType->allowedValues());
        entry->setReadOnly(paramType->readOnly());
        copy->addParamType(entry);
    }
    return copy;
}

// Unlike copyParamTypes this needs a source that is not null; the constructor of Interface makes
// sure of that.
StateTypes *copyStateTypes(const StateTypes *source, QObject *parent)
{
    auto *copy = new StateTypes(parent);
    for (const StateType *stateType : source->stateTypes()) {
        auto *entry = new StateType();
        entry->setId(stateType->id());
        entry->setName(stateType->name());
        entry->setDisplayName(stateType->displayName());
        entry->setType(stateType->type());
        entry->setIndex(stateType->index());
        entry->setDefaultValue(stateType->defaultValue());
        entry->setMinValue(stateType->minValue());
        entry->setMaxValue(stateType->maxValue());
        entry->setStepSize(stateType->stepSize());
        // Values and their display names go in through one call, as the setter takes the two lists
        // together.
        entry->setPossibleValues(stateType->possibleValues(), stateType->possibleValuesDisplayNames());
        entry->setUnit(stateType->unit());
        entry->setIOType(stateType->ioType());
        copy->addStateType(entry);
    }
    return copy;
}

// Events and actions carry the same fields.
template<typename Type, typename TypeList>
TypeList *copyTypes(const TypeList *source, QObject *parent, void (TypeList::*add)(Type *))
{
    // The add method comes in as a member pointer because the two list classes name it
    // differently: addEventType and addActionType.
    auto *copy = new TypeList(parent);
    for (const Type *type : source->items()) {
        auto *entry = new Type();
        entry->setId(type->id());
        entry->setName(type->name());
        entry->setDisplayName(type->displayName());
        entry->setIndex(type->index());
        // The copy starts without a parent and is handed to the new entry. An event and an action
        // that share one list in the interface get a separate copy each.
        entry->setParamTypes(copyParamTypes(type->paramTypes(), nullptr));
        (copy->*add)(entry);
    }
    return copy;
}

} // namespace

Interface::Interface(const QString &name, const QString &displayName, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_displayName(displayName)
    , m_eventTypes(new EventTypes(this))
    , m_stateTypes(new StateTypes(this))
    , m_actionTypes(new ActionTypes(this))
{
}

QString Interface::name() const { return m_name; }
QString Interface::displayName() const { return m_displayName; }
EventTypes *Interface::eventTypes() const { return m_eventTypes; }
StateTypes *Interface::stateTypes() const { return m_stateTypes; }
ActionTypes *Interface::actionTypes() const { return m_actionTypes; }

ThingClass *Interface::createThingClass() const
{
    auto *thingClass = new ThingClass();
    thingClass->setName(m_name);
    // An interface has no parameters or settings of its own, so the class gets empty lists in
    // place of null ones.
    thingClass->setParamTypes(new ParamTypes(thingClass));
    thingClass->setSettingsTypes(new ParamTypes(thingClass));
    thingClass->setDisplayName(m_displayName);
    thingClass->setEventTypes(copyTypes<EventType>(m_eventTypes, thingClass, &EventTypes::addEventType));
    thingClass->setStateTypes(copyStateTypes(m_stateTypes, thingClass));
    thingClass->setActionTypes(copyTypes<ActionType>(m_actionTypes, thingClass, &ActionTypes::addActionType));
    return thingClass;
}
