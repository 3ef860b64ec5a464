/*
 * Holds a parameter's identity next to three possible sources of its value, and derives from them
 * the flags that tell which sources are filled in. The flags are computed on each read and not
 * stored, so every setter that touches a source also emits the signal of the flag that depends on
 * it. No setter clears another source.
 */
#include "types/ruleactionparam.h"

#include "types/rulefields.h"

RuleActionParam::RuleActionParam(QObject *parent)
    : QObject(parent)
{
}

// Meant for interface actions, as the param type id stays null. Nothing can be connected yet, so
// the setters' signals reach no one.
RuleActionParam::RuleActionParam(const QString &paramName, const QVariant &value, QObject *parent)
    : RuleActionParam(parent)
{
    setParamName(paramName);
    setValue(value);
}

QUuid RuleActionParam::paramTypeId() const
{
    return m_paramTypeId;
}

void RuleActionParam::setParamTypeId(const QUuid &paramTypeId)
{
    if (RuleFields::assign(m_paramTypeId, paramTypeId))
        emit paramTypeIdChanged();
}

QVariant RuleActionParam::value() const
{
    return m_value;
}

void RuleActionParam::setValue(const QVariant &value)
{
    // Assigned without a comparison: setting 5 twice emits both signals twice.
    m_value = value;
    emit valueChanged();
    // Emitted here rather than through a connection from valueChanged, so
    // that every listener of valueChanged has run before the flag follows.
    emit isValueBasedChanged();
}

QString RuleActionParam::paramName() const
{
    return m_paramName;
}

void RuleActionParam::setParamName(const QString &paramName)
{
    if (RuleFields::assign(m_paramName, paramName))
        emit paramNameChanged();
}

QString RuleActionParam::eventTypeId() const
{
    return m_eventTypeId;
}

// The flag signal says only that the flag may have changed. With no event param type id set yet, a
// first event type id emits it although isEventParamBased() stays false, so listeners have to read
// the flag again.
void RuleActionParam::setEventTypeId(const QString &eventTypeId)
{
    if (!RuleFields::assign(m_eventTypeId, eventTypeId))
        return;
    emit eventTypeIdChanged();
    emit isEventParamBasedChanged();
}

QString RuleActionParam::eventParamTypeId() const
{
    return m_eventParamTypeId;
}

void RuleActionParam::setEventParamTypeId(const QString &eventParamTypeId)
{
    if (!RuleFields::assign(m_eventParamTypeId, eventParamTypeId))
        return;
    emit eventParamTypeIdChanged();
    emit isEventParamBasedChanged();
}

QString RuleActionParam::stateThingId() const
{
    return m_stateThingId;
}

void RuleActionParam::setStateThingId(const QString &stateThingId)
{
    if (!RuleFields::assign(m_stateThingId, stateThingId))
        return;
    emit stateThingIdChanged();
    emit isStateValueBasedChanged();
}

QString RuleActionParam::stateTypeId() const
{
    return m_stateTypeId;
}

void RuleActionParam::setStateTypeId(const QString &stateTypeId)
{
    if (!RuleFields::assign(m_stateTypeId, stateTypeId))
        return;
    emit stateTypeIdChanged();
    emit isStateValueBasedChanged();
}

// Tests for null, not for truth: a value of 0 or false still counts as value based.
bool RuleActionParam::isValueBased() const
{
    return !m_value.isNull();
}

// Both ids are needed. The test is for a null string, so an empty but non-null text held here
// counts as set.
bool RuleActionParam::isEventParamBased() const
{
    return !m_eventTypeId.isNull() && !m_eventParamTypeId.isNull();
}

bool RuleActionParam::isStateValueBased() const
{
    return !m_stateThingId.isNull() && !m_stateTypeId.isNull();
}

// Copies all sources, not just one, because nothing in the object records which is meant. The copy
// has no parent until it is added to a list.
RuleActionParam *RuleActionParam::clone() const
{
    auto *copy = new RuleActionParam();
    copy->setParamTypeId(m_paramTypeId);
    copy->setParamName(m_paramName);
    copy->setValue(m_value);
    copy->setEventTypeId(m_eventTypeId);
    copy->setEventParamTypeId(m_eventParamTypeId);
    copy->setStateThingId(m_stateThingId);
    copy->setStateTypeId(m_stateTypeId);
    return copy;
}

// Sources not in use take part too, so a leftover fixed value makes two parameters unequal even
// when both name the same event.
bool RuleActionParam::operator==(RuleActionParam *other) const
{
    if (!other)
        return false;
    return RuleFields::equalOrLog(m_paramTypeId, other->m_paramTypeId)
            && RuleFields::equalOrLog(m_paramName, other->m_paramName)
            && RuleFields::equalOrLog(m_eventTypeId, other->m_eventTypeId)
            && RuleFields::equalOrLog(m_eventParamTypeId, other->m_eventParamTypeId)
            && RuleFields::equalOrLog(m_stateThingId, other->m_stateThingId)
            && RuleFields::equalOrLog(m_stateTypeId, other->m_stateTypeId)
            && RuleFields::equalOrLog(m_value, other->m_value);
}
