#include "types/statetypesproxy.h"

StateTypesProxy::StateTypesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

StateTypes *StateTypesProxy::stateTypes() const
{
    return m_stateTypes;
}

void StateTypesProxy::setStateTypes(StateTypes *stateTypes)
{
    if (m_stateTypes == stateTypes)
        return;
    if (m_stateTypes)
        m_stateTypes->disconnect(this);
    m_stateTypes = stateTypes;
    setSourceList(stateTypes);
    if (stateTypes) {
        // The proxy drops a destroyed source by itself; the bindings must hear of it.
        connect(stateTypes, &QObject::destroyed, this, &StateTypesProxy::stateTypesChanged);
    }
    emit stateTypesChanged();
}

bool StateTypesProxy::digitalInputs() const { return m_digitalInputs; }
void StateTypesProxy::setDigitalInputs(bool digitalInputs) { setFlag(m_digitalInputs, digitalInputs, &StateTypesProxy::digitalInputsChanged); }

bool StateTypesProxy::digitalOutputs() const { return m_digitalOutputs; }
void StateTypesProxy::setDigitalOutputs(bool digitalOutputs) { setFlag(m_digitalOutputs, digitalOutputs, &StateTypesProxy::digitalOutputsChanged); }

bool StateTypesProxy::analogInputs() const { return m_analogInputs; }
void StateTypesProxy::setAnalogInputs(bool analogInputs) { setFlag(m_analogInputs, analogInputs, &StateTypesProxy::analogInputsChanged); }

bool StateTypesProxy::analogOutputs() const { return m_analogOutputs; }
void StateTypesProxy::setAnalogOutputs(bool analogOutputs) { setFlag(m_analogOutputs, analogOutputs, &StateTypesProxy::analogOutputsChanged); }

StateType *StateTypesProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool StateTypesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_digitalInputs && !m_digitalOutputs && !m_analogInputs && !m_analogOutputs)
        return true;
    const StateType *stateType = m_stateTypes ? m_stateTypes->get(sourceRow) : nullptr;
    if (!stateType)
        return false;
    switch (stateType->ioType()) {
    case Types::IOTypeDigitalInput:
        return m_digitalInputs;
    case Types::IOTypeDigitalOutput:
        return m_digitalOutputs;
    case Types::IOTypeAnalogInput:
        return m_analogInputs;
    case Types::IOTypeAnalogOutput:
        return m_analogOutputs;
    case Types::IOTypeNone:
        break;
    }
    return false;
}

void StateTypesProxy::setFlag(bool &flag, bool on, void (StateTypesProxy::*changed)())
{
    if (flag == on)
        return;
    flag = on;
    emit (this->*changed)();
    refilter();
}
