/*
 * Holds the description of one state type in plain fields. The setters store without any change
 * signal, so the values have to be in place before the interface binds to them. The one computed
 * answer is localizedValue, which pairs possible values and display names by position.
 */
#include "types/statetype.h"

#include "core/metatypetext.h"

StateType::StateType(QObject *parent)
    : QObject(parent)
{
}

QUuid StateType::id() const { return m_id; }
void StateType::setId(const QUuid &id) { m_id = id; }

QString StateType::name() const { return m_name; }
void StateType::setName(const QString &name) { m_name = name; }

QString StateType::displayName() const { return m_displayName; }
void StateType::setDisplayName(const QString &displayName) { m_displayName = displayName; }

QString StateType::type() const { return m_type; }
void StateType::setType(const QString &type) { m_type = type; }
// Both overloads end in the same text field, so type() does not tell which of them filled it.
void StateType::setType(QMetaType::Type type) { m_type = metaTypeText(type); }

int StateType::index() const { return m_index; }
void StateType::setIndex(int index) { m_index = index; }

QVariant StateType::defaultValue() const { return m_defaultValue; }
void StateType::setDefaultValue(const QVariant &defaultValue) { m_defaultValue = defaultValue; }

QVariant StateType::minValue() const { return m_minValue; }
void StateType::setMinValue(const QVariant &minValue) { m_minValue = minValue; }

QVariant StateType::maxValue() const { return m_maxValue; }
void StateType::setMaxValue(const QVariant &maxValue) { m_maxValue = maxValue; }

double StateType::stepSize() const { return m_stepSize; }
void StateType::setStepSize(double stepSize) { m_stepSize = stepSize; }

QVariantList StateType::possibleValues() const { return m_possibleValues; }
QStringList StateType::possibleValuesDisplayNames() const { return m_possibleValuesDisplayNames; }

void StateType::setPossibleValues(const QVariantList &values, const QStringList &displayNames)
{
    // The two lists are replaced together because their positions belong together; their lengths
    // are not compared here.
    m_possibleValues = values;
    m_possibleValuesDisplayNames = displayNames;
}

Types::Unit StateType::unit() const { return m_unit; }
void StateType::setUnit(Types::Unit unit) { m_unit = unit; }

Types::IOType StateType::ioType() const { return m_ioType; }
void StateType::setIOType(Types::IOType ioType) { m_ioType = ioType; }

QString StateType::localizedValue(const QVariant &value) const
{
    // The server may send fewer display names than values.
    const int position = m_possibleValues.indexOf(value);
    // indexOf gives -1 for a value that is not listed. With the values 0, 1, 2 and the names Off,
    // On, the value 1 gives On, while 2 sits at position 2, which is not below the count of 2, and
    // comes back as its own text.
    if (position < 0 || position >= m_possibleValuesDisplayNames.count())
        return value.toString();
    return m_possibleValuesDisplayNames.at(position);
}
