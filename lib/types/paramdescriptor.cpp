/*
 * Holds one parameter condition in four fields and signals from their setters. The setters for id,
 * name and operator emit only when RuleFields::assign() returns true, while setValue() emits on
 * each call. clone() and operator==() cover the same four fields, so a new field must be added to
 * both.
 */
#include "types/paramdescriptor.h"

#include "types/rulefields.h"

ParamDescriptor::ParamDescriptor(QObject *parent)
    : QObject(parent)
{
}

QUuid ParamDescriptor::paramTypeId() const
{
    return m_paramTypeId;
}

void ParamDescriptor::setParamTypeId(const QUuid &paramTypeId)
{
    if (RuleFields::assign(m_paramTypeId, paramTypeId))
        emit paramTypeIdChanged();
}

QVariant ParamDescriptor::value() const
{
    return m_value;
}

void ParamDescriptor::setValue(const QVariant &value)
{
    m_value = value;
    emit valueChanged();
}

QString ParamDescriptor::paramName() const
{
    return m_paramName;
}

void ParamDescriptor::setParamName(const QString &paramName)
{
    if (RuleFields::assign(m_paramName, paramName))
        emit paramNameChanged();
}

ParamDescriptor::ValueOperator ParamDescriptor::operatorType() const
{
    return m_operatorType;
}

void ParamDescriptor::setOperatorType(ValueOperator operatorType)
{
    if (RuleFields::assign(m_operatorType, operatorType))
        emit operatorTypeChanged();
}

// The copy has no parent, so the caller owns it until a list adopts it.
ParamDescriptor *ParamDescriptor::clone() const
{
    auto *copy = new ParamDescriptor();
    copy->setParamTypeId(m_paramTypeId);
    copy->setParamName(m_paramName);
    copy->setValue(m_value);
    copy->setOperatorType(m_operatorType);
    return copy;
}

// Takes a pointer, so null compares as unequal. The chain stops at the first differing field and
// leaves the later ones uncompared.
bool ParamDescriptor::operator==(ParamDescriptor *other) const
{
    if (!other)
        return false;
    return RuleFields::equalOrLog(m_paramTypeId, other->m_paramTypeId)
            && RuleFields::equalOrLog(m_paramName, other->m_paramName)
            && RuleFields::equalOrLog(m_value, other->m_value)
            && RuleFields::equalOrLog(m_operatorType, other->m_operatorType);
}
