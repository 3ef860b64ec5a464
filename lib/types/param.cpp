#include "types/param.h"

Param::Param(const QUuid &paramTypeId, const QVariant &value, QObject *parent)
    : QObject(parent)
    , m_paramTypeId(paramTypeId)
    , m_value(value)
{
}

Param::Param(QObject *parent)
    : QObject(parent)
{
}

QUuid Param::paramTypeId() const
{
    return m_paramTypeId;
}

void Param::setParamTypeId(const QUuid &paramTypeId)
{
    if (m_paramTypeId == paramTypeId)
        return;
    m_paramTypeId = paramTypeId;
    emit paramTypeIdChanged();
}

QVariant Param::value() const
{
    return m_value;
}

void Param::setValue(const QVariant &value)
{
    m_value = value;
    emit valueChanged();
}
