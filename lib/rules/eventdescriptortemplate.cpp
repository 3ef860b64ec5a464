/*
 * Stores which event a rule template refers to and which slot its thing fills, all fixed at
 * construction except the content of the parameter descriptors. The constructor takes no
 * descriptors: it creates their list as a child, and entries are added through paramDescriptors().
 */
#include "rules/eventdescriptortemplate.h"

#include "types/paramdescriptors.h"

EventDescriptorTemplate::EventDescriptorTemplate(const QString &interfaceName, const QString &eventName,
                                                 int selectionId, SelectionMode selectionMode, QObject *parent)
    : QObject(parent)
    , m_interfaceName(interfaceName)
    , m_eventName(eventName)
    , m_selectionId(selectionId)
    , m_selectionMode(selectionMode)
    , m_paramDescriptors(new ParamDescriptors(this))
{
}

QString EventDescriptorTemplate::interfaceName() const
{
    return m_interfaceName;
}

QString EventDescriptorTemplate::eventName() const
{
    return m_eventName;
}

int EventDescriptorTemplate::selectionId() const
{
    return m_selectionId;
}

EventDescriptorTemplate::SelectionMode EventDescriptorTemplate::selectionMode() const
{
    return m_selectionMode;
}

ParamDescriptors *EventDescriptorTemplate::paramDescriptors() const
{
    return m_paramDescriptors;
}
