#include "types/param.h"

#include "types/params.h"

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
    // A list adopts the params it holds; it finds them by this id. Told
    // directly: a thing has a list of params, a home thousands of things,
    // and a connection per param would cost more than the param itself.
    if (auto *list = qobject_cast<Params *>(parent()))
        list->announceParamTypeIdChange();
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
