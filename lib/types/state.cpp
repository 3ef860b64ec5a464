#include "types/state.h"

#include "core/assignchanged.h"
#include "types/states.h"

State::State(const QUuid &thingId, const QUuid &stateTypeId, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_thingId(thingId)
    , m_stateTypeId(stateTypeId)
    , m_value(value)
{
}

QUuid State::thingId() const { return m_thingId; }
QUuid State::stateTypeId() const { return m_stateTypeId; }

QVariant State::value() const { return m_value; }
void State::setValue(const QVariant &value)
{
    if (!assignChanged(m_value, value))
        return;
    emit valueChanged();
    if (auto *list = qobject_cast<States *>(parent()))
        list->announceValueChange(this);
}

QVariant State::minValue() const { return m_minValue; }
void State::setMinValue(const QVariant &minValue)
{
    if (assignChanged(m_minValue, minValue))
        emit minValueChanged();
}

QVariant State::maxValue() const { return m_maxValue; }
void State::setMaxValue(const QVariant &maxValue)
{
    if (assignChanged(m_maxValue, maxValue))
        emit maxValueChanged();
}

QVariantList State::possibleValues() const { return m_possibleValues; }
void State::setPossibleValues(const QVariantList &possibleValues)
{
    if (assignChanged(m_possibleValues, possibleValues))
        emit possibleValuesChanged();
}
