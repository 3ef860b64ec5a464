/*
 * Holds one state comparison as plain values, all set by the constructor and only read afterwards.
 * It neither compares anything nor checks what it is given; that is left to the code that reads
 * it.
 */
#include "rules/statedescriptortemplate.h"

StateDescriptorTemplate::StateDescriptorTemplate(const QString &interfaceName, const QString &stateName,
                                                 int selectionId, SelectionMode selectionMode,
                                                 ValueOperator valueOperator, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_interfaceName(interfaceName)
    , m_stateName(stateName)
    , m_selectionId(selectionId)
    , m_selectionMode(selectionMode)
    , m_valueOperator(valueOperator)
    , m_value(value)
{
}

QString StateDescriptorTemplate::interfaceName() const
{
    return m_interfaceName;
}

QString StateDescriptorTemplate::stateName() const
{
    return m_stateName;
}

int StateDescriptorTemplate::selectionId() const
{
    return m_selectionId;
}

StateDescriptorTemplate::SelectionMode StateDescriptorTemplate::selectionMode() const
{
    return m_selectionMode;
}

StateDescriptorTemplate::ValueOperator StateDescriptorTemplate::valueOperator() const
{
    return m_valueOperator;
}

// Handed out as the QVariant that was passed in, with its type unchanged, so a reader must be
// ready for an invalid one.
QVariant StateDescriptorTemplate::value() const
{
    return m_value;
}
