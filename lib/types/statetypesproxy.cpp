/*
 * Filters a list of state types by two tests that a row must both pass: its type compares with
 * comparableWith, and its IO kind is switched on. The filter setters return early when nothing
 * changes; otherwise they store, signal and filter again.
 */
#include "types/statetypesproxy.h"

#include <QStringList>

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
    // Drops the destroyed connection made below, so that the death of a list no longer shown does
    // not signal a change here.
    if (m_stateTypes)
        m_stateTypes->disconnect(this);
    // Set before the source is attached, because filterAcceptsRow reads the types through this
    // pointer.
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

QString StateTypesProxy::comparableWith() const
{
    return m_comparableWith;
}

void StateTypesProxy::setComparableWith(const QString &type)
{
    if (m_comparableWith == type)
        return;
    m_comparableWith = type;
    emit comparableWithChanged();
    refilter();
}

bool StateTypesProxy::comparable(const QString &type, const QString &other)
{
    static const QStringList numbers{QStringLiteral("int"), QStringLiteral("uint"), QStringLiteral("double"),
                                     QStringLiteral("qlonglong"), QStringLiteral("qulonglong")};
    // Equal names match even outside the table, such as Bool and bool. Int and double differ but
    // match below as two numbers; Int and String do not match.
    if (type.compare(other, Qt::CaseInsensitive) == 0)
        return true;
    return numbers.contains(type, Qt::CaseInsensitive) && numbers.contains(other, Qt::CaseInsensitive);
}

StateType *StateTypesProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

// sourceRow counts rows of the source list, so the type is fetched from m_stateTypes; this class's
// own get() takes rows as they stand after filtering.
bool StateTypesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const StateType *stateType = m_stateTypes ? m_stateTypes->get(sourceRow) : nullptr;
    // An empty comparableWith switches this test off.
    if (!m_comparableWith.isEmpty() && (!stateType || !comparable(m_comparableWith, stateType->type())))
        return false;
    if (!m_digitalInputs && !m_digitalOutputs && !m_analogInputs && !m_analogOutputs)
        return true;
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
    // A type without an IO kind is refused here, so it shows only while all four flags are off.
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
    // The signal goes out before the rows are filtered again, so a handler that counts them at
    // once still sees the old ones.
    emit (this->*changed)();
    refilter();
}
