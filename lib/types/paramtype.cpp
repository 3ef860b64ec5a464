/*
 * Stores the description of one parameter as plain values. The setters emit no signal, so whoever
 * reads a property earlier does not learn of a later change; fill the object before handing it
 * out.
 */
#include "types/paramtype.h"

#include "core/metatypetext.h"

ParamType::ParamType(QObject *parent)
    : QObject(parent)
{
}

// Sets only name, type text and default value. The id stays null, the limits invalid and the index
// 0 until their setters are called.
ParamType::ParamType(const QString &name, QMetaType::Type type, const QVariant &defaultValue,
                     QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_type(metaTypeText(type))
    , m_defaultValue(defaultValue)
{
}

QUuid ParamType::id() const { return m_id; }
// ParamTypes indexes its items by id and name, and no signal would tell it of a change, so set
// both before adding the type to a list.
void ParamType::setId(const QUuid &id) { m_id = id; }

QString ParamType::name() const { return m_name; }
void ParamType::setName(const QString &name) { m_name = name; }

QString ParamType::displayName() const { return m_displayName; }
void ParamType::setDisplayName(const QString &displayName) { m_displayName = displayName; }

QString ParamType::type() const { return m_type; }
void ParamType::setType(const QString &type) { m_type = type; }

int ParamType::index() const { return m_index; }
void ParamType::setIndex(int index) { m_index = index; }

QVariant ParamType::defaultValue() const { return m_defaultValue; }
void ParamType::setDefaultValue(const QVariant &defaultValue) { m_defaultValue = defaultValue; }

QVariant ParamType::minValue() const { return m_minValue; }
// Until this is called the limit is an invalid QVariant, which isValid() tells apart from a limit
// of 0.
void ParamType::setMinValue(const QVariant &minValue) { m_minValue = minValue; }

QVariant ParamType::maxValue() const { return m_maxValue; }
void ParamType::setMaxValue(const QVariant &maxValue) { m_maxValue = maxValue; }

double ParamType::stepSize() const { return m_stepSize; }
void ParamType::setStepSize(double stepSize) { m_stepSize = stepSize; }

Types::InputType ParamType::inputType() const { return m_inputType; }
void ParamType::setInputType(Types::InputType inputType) { m_inputType = inputType; }

Types::Unit ParamType::unit() const { return m_unit; }
void ParamType::setUnit(Types::Unit unit) { m_unit = unit; }

QVariantList ParamType::allowedValues() const { return m_allowedValues; }
void ParamType::setAllowedValues(const QVariantList &allowedValues) { m_allowedValues = allowedValues; }

bool ParamType::readOnly() const { return m_readOnly; }
void ParamType::setReadOnly(bool readOnly) { m_readOnly = readOnly; }
