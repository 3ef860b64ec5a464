/*
 * Holds one comparison as eight independent fields: setting an interface name leaves the thing id
 * as it was. Each setter goes through RuleFields::assign, so it stores and emits only when the
 * value differs. clone and operator== both go through all eight fields; a new field has to be
 * added to both, or copies lose it and edits to it go unnoticed.
 */
#include "types/statedescriptor.h"

#include "types/rulefields.h"

StateDescriptor::StateDescriptor(QObject *parent)
    : QObject(parent)
{
}

// Compares a thing's state with a fixed value; the interface names stay empty and the ids of the
// value's source stay null.
StateDescriptor::StateDescriptor(const QUuid &thingId, const QUuid &stateTypeId, ValueOperator valueOperator,
                                 const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_thingId(thingId)
    , m_stateTypeId(stateTypeId)
    , m_valueOperator(valueOperator)
    , m_value(value)
{
}

// Compares an interface state with a fixed value; all four ids stay null.
StateDescriptor::StateDescriptor(const QString &interfaceName, const QString &interfaceState,
                                 ValueOperator valueOperator, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_interfaceName(interfaceName)
    , m_interfaceState(interfaceState)
    , m_valueOperator(valueOperator)
    , m_value(value)
{
}

QUuid StateDescriptor::thingId() const
{
    return m_thingId;
}

void StateDescriptor::setThingId(const QUuid &thingId)
{
    if (RuleFields::assign(m_thingId, thingId))
        emit thingIdChanged();
}

QUuid StateDescriptor::stateTypeId() const
{
    return m_stateTypeId;
}

void StateDescriptor::setStateTypeId(const QUuid &stateTypeId)
{
    if (RuleFields::assign(m_stateTypeId, stateTypeId))
        emit stateTypeIdChanged();
}

QString StateDescriptor::interfaceName() const
{
    return m_interfaceName;
}

void StateDescriptor::setInterfaceName(const QString &interfaceName)
{
    if (RuleFields::assign(m_interfaceName, interfaceName))
        emit interfaceNameChanged();
}

QString StateDescriptor::interfaceState() const
{
    return m_interfaceState;
}

void StateDescriptor::setInterfaceState(const QString &interfaceState)
{
    if (RuleFields::assign(m_interfaceState, interfaceState))
        emit interfaceStateChanged();
}

StateDescriptor::ValueOperator StateDescriptor::valueOperator() const
{
    return m_valueOperator;
}

void StateDescriptor::setValueOperator(ValueOperator valueOperator)
{
    // A new descriptor starts with ValueOperatorEquals, so setting that again emits nothing, while
    // setting ValueOperatorLess emits once.
    if (RuleFields::assign(m_valueOperator, valueOperator))
        emit valueOperatorChanged();
}

QVariant StateDescriptor::value() const
{
    return m_value;
}

void StateDescriptor::setValue(const QVariant &value)
{
    if (RuleFields::assign(m_value, value))
        emit valueChanged();
}

QUuid StateDescriptor::valueThingId() const
{
    return m_valueThingId;
}

void StateDescriptor::setValueThingId(const QUuid &valueThingId)
{
    if (RuleFields::assign(m_valueThingId, valueThingId))
        emit valueThingIdChanged();
}

QUuid StateDescriptor::valueStateTypeId() const
{
    return m_valueStateTypeId;
}

void StateDescriptor::setValueStateTypeId(const QUuid &valueStateTypeId)
{
    if (RuleFields::assign(m_valueStateTypeId, valueStateTypeId))
        emit valueStateTypeIdChanged();
}

StateDescriptor *StateDescriptor::clone() const
{
    auto *copy = new StateDescriptor(m_thingId, m_stateTypeId, m_valueOperator, m_value);
    // The constructor took four fields, the setters bring the other four. Nobody is connected to
    // the copy yet, so their signals reach no one.
    copy->setInterfaceName(m_interfaceName);
    copy->setInterfaceState(m_interfaceState);
    copy->setValueThingId(m_valueThingId);
    copy->setValueStateTypeId(m_valueStateTypeId);
    return copy;
}

bool StateDescriptor::operator==(StateDescriptor *other) const
{
    if (!other)
        return false;
    using RuleFields::equalOrLog;
    // The chain stops at the first difference, so the log names one field even when several
    // differ. Pairs that are not in use count too: the same thing state with different interface
    // names is unequal.
    return equalOrLog(m_thingId, other->m_thingId)
            && equalOrLog(m_stateTypeId, other->m_stateTypeId)
            && equalOrLog(m_interfaceName, other->m_interfaceName)
            && equalOrLog(m_interfaceState, other->m_interfaceState)
            && equalOrLog(m_valueOperator, other->m_valueOperator)
            && equalOrLog(m_value, other->m_value)
            && equalOrLog(m_valueThingId, other->m_valueThingId)
            && equalOrLog(m_valueStateTypeId, other->m_valueStateTypeId);
}
