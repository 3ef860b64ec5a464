/*
 * Holds a state's value and answers its range and possible values from the state type until own
 * ones are set. The getters look first in m_own, then in the type, and end with an invalid or
 * empty value. The three setters share assignOwn, which compares with what reads now, stores or
 * drops the own value, and reports whether to emit.
 */
#include "types/state.h"

#include "types/states.h"
#include "types/statetype.h"

#include <optional>

// An empty optional lets the type's value read; a filled one overrides it, even when it holds an
// invalid QVariant.
struct State::OwnValues
{
    std::optional<QVariant> minValue;
    std::optional<QVariant> maxValue;
    std::optional<QVariantList> possibleValues;
};

namespace {

// Makes next the value that reads: kept as the state's own (make() gives
// room for it), or, when it is what the type says anyway, the own one is
// forgotten. False when next reads already.
template<typename T, typename Own, typename Make>
bool assignOwn(Own *own, Make make, std::optional<T> Own::*slot, const T &current, const T &next,
               const std::optional<T> &typed)
{
    if (current == next)
        return false;
    // With a type maximum of 100 and an own one of 80, setting 90 stores 90, while setting 100
    // drops the own value. Without a type there is nothing to fall back on, so next is stored.
    if (!typed || *typed != next)
        make().*slot = next;
    else if (own)
        (own->*slot).reset();
    return true;
}

} // namespace

State::State(const QUuid &stateTypeId, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_stateTypeId(stateTypeId)
    , m_value(value)
{
}

State::~State() = default;

void State::setStateType(const StateType *stateType)
{
    m_stateType = stateType;
}

State::OwnValues &State::ownValues()
{
    if (!m_own)
        m_own = std::make_unique<OwnValues>();
    return *m_own;
}

QUuid State::thingId() const
{
    // Asked of its thing: a home has tens of thousands of states, each of
    // which would otherwise hold the id again.
    const QObject *owner = parent();
    // A listed state has the thing two levels up, a group's state only one.
    if (qobject_cast<const States *>(owner))
        owner = owner->parent();
    return owner ? owner->property("id").toUuid() : QUuid();
}
QUuid State::stateTypeId() const { return m_stateTypeId; }

QVariant State::value() const { return m_value; }
void State::setValue(const QVariant &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    // The list hears of it after m_value is set, so whoever reads the state in response gets the
    // new value.
    if (auto *list = qobject_cast<States *>(parent()))
        list->announceValueChange(this);
}

QVariant State::minValue() const
{
    if (m_own && m_own->minValue)
        return *m_own->minValue;
    return m_stateType ? m_stateType->minValue() : QVariant();
}

void State::setMinValue(const QVariant &minValue)
{
    // The optional keeps "no type" apart from a type whose minimum is an invalid QVariant.
    const auto typed = m_stateType ? std::optional(m_stateType->minValue()) : std::nullopt;
    if (assignOwn(m_own.get(), [this]() -> OwnValues & { return ownValues(); }, &OwnValues::minValue, this->minValue(),
                  minValue, typed))
        emit minValueChanged();
}

QVariant State::maxValue() const
{
    if (m_own && m_own->maxValue)
        return *m_own->maxValue;
    return m_stateType ? m_stateType->maxValue() : QVariant();
}

void State::setMaxValue(const QVariant &maxValue)
{
    const auto typed = m_stateType ? std::optional(m_stateType->maxValue()) : std::nullopt;
    if (assignOwn(m_own.get(), [this]() -> OwnValues & { return ownValues(); }, &OwnValues::maxValue, this->maxValue(),
                  maxValue, typed))
        emit maxValueChanged();
}

QVariantList State::possibleValues() const
{
    if (m_own && m_own->possibleValues)
        return *m_own->possibleValues;
    return m_stateType ? m_stateType->possibleValues() : QVariantList();
}

void State::setPossibleValues(const QVariantList &possibleValues)
{
    const auto typed = m_stateType ? std::optional(m_stateType->possibleValues()) : std::nullopt;
    if (assignOwn(m_own.get(), [this]() -> OwnValues & { return ownValues(); }, &OwnValues::possibleValues, this->possibleValues(),
                  possibleValues, typed))
        emit possibleValuesChanged();
}
