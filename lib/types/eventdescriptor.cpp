/*
 * Holds the event part of a rule as plain fields plus an owned list of parameter conditions.
 * Setters emit their signal when the assignment reports a change. Cloning and comparing walk the
 * same five parts, so a new field must be added to both.
 */
#include "types/eventdescriptor.h"

#include "types/paramdescriptor.h"
#include "types/rulefields.h"

EventDescriptor::EventDescriptor(QObject *parent)
    : QObject(parent)
    , m_paramDescriptors(new ParamDescriptors(this))
{
}

QUuid EventDescriptor::thingId() const
{
    return m_thingId;
}

void EventDescriptor::setThingId(const QUuid &thingId)
{
    if (RuleFields::assign(m_thingId, thingId))
        emit thingIdChanged();
}

QUuid EventDescriptor::eventTypeId() const
{
    return m_eventTypeId;
}

void EventDescriptor::setEventTypeId(const QUuid &eventTypeId)
{
    if (RuleFields::assign(m_eventTypeId, eventTypeId))
        emit eventTypeIdChanged();
}

QString EventDescriptor::interfaceName() const
{
    return m_interfaceName;
}

void EventDescriptor::setInterfaceName(const QString &interfaceName)
{
    if (RuleFields::assign(m_interfaceName, interfaceName))
        emit interfaceNameChanged();
}

QString EventDescriptor::interfaceEvent() const
{
    return m_interfaceEvent;
}

void EventDescriptor::setInterfaceEvent(const QString &interfaceEvent)
{
    if (RuleFields::assign(m_interfaceEvent, interfaceEvent))
        emit interfaceEventChanged();
}

ParamDescriptors *EventDescriptor::paramDescriptors() const
{
    return m_paramDescriptors;
}

EventDescriptor *EventDescriptor::clone() const
{
    // Created without a parent, so the caller has to take ownership. The constructor has already
    // given the copy an empty condition list, which is filled below.
    auto *copy = new EventDescriptor();
    copy->setThingId(m_thingId);
    copy->setEventTypeId(m_eventTypeId);
    copy->setInterfaceName(m_interfaceName);
    copy->setInterfaceEvent(m_interfaceEvent);
    // Each condition is cloned, because sharing the pointers would let an edit of the copy change
    // this descriptor. Rows are added in order.
    for (int row = 0; row < m_paramDescriptors->rowCount(); ++row)
        copy->m_paramDescriptors->addParamDescriptor(m_paramDescriptors->get(row)->clone());
    return copy;
}

bool EventDescriptor::operator==(EventDescriptor *other) const
{
    if (!other)
        return false;
    // Compares both the thing form and the interface form, whichever is in use, and stops at the
    // first difference.
    return RuleFields::equalOrLog(m_thingId, other->m_thingId)
            && RuleFields::equalOrLog(m_eventTypeId, other->m_eventTypeId)
            && RuleFields::equalOrLog(m_interfaceName, other->m_interfaceName)
            && RuleFields::equalOrLog(m_interfaceEvent, other->m_interfaceEvent)
            && RuleFields::sameObjectOrLog(m_paramDescriptors, other->m_paramDescriptors);
}
