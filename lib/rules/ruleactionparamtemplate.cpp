/*
 * Extends an action parameter with the three names that point to an event's parameter. Which
 * constructor is used decides the kind: one sets a value and leaves the event names empty, another
 * sets the event names and no value.
 */
#include "rules/ruleactionparamtemplate.h"

RuleActionParamTemplate::RuleActionParamTemplate(QObject *parent)
    : RuleActionParam(parent)
{
}

RuleActionParamTemplate::RuleActionParamTemplate(const QString &paramName, const QVariant &value, QObject *parent)
    : RuleActionParam(paramName, value, parent)
{
}

RuleActionParamTemplate::RuleActionParamTemplate(const QString &paramName, const QString &eventInterface,
                                                 const QString &eventName, const QString &eventParamName,
                                                 QObject *parent)
    : RuleActionParam(parent)
    , m_eventInterface(eventInterface)
    , m_eventName(eventName)
    , m_eventParamName(eventParamName)
{
    // The base constructor that takes a name also wants a value, which a reference to an event
    // does not have, so the name is set afterwards.
    setParamName(paramName);
}

QString RuleActionParamTemplate::eventInterface() const
{
    return m_eventInterface;
}

// The property is CONSTANT and no signal is emitted, so set it before QML reads it; the same holds
// for the other two setters.
void RuleActionParamTemplate::setEventInterface(const QString &eventInterface)
{
    m_eventInterface = eventInterface;
}

QString RuleActionParamTemplate::eventName() const
{
    return m_eventName;
}

void RuleActionParamTemplate::setEventName(const QString &eventName)
{
    m_eventName = eventName;
}

QString RuleActionParamTemplate::eventParamName() const
{
    return m_eventParamName;
}

void RuleActionParamTemplate::setEventParamName(const QString &eventParamName)
{
    m_eventParamName = eventParamName;
}
