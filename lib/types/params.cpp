/*
 * Lists params and finds them by type id through an index instead of a scan. A param whose id
 * changes tells its parent list, which passes this on to the index.
 */
#include "types/params.h"

Params::Params(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "id", [](const Param *p) { return QVariant(p->paramTypeId()); }},
          {Qt::UserRole + 1, "value", [](const Param *p) { return p->value(); }},
      }, parent)
{
}

QList<Param *> Params::params() const
{
    return items();
}

int Params::count() const
{
    return rowCount();
}

int Params::paramCount() const
{
    return rowCount();
}

Param *Params::getParam(const QUuid &paramTypeId) const
{
    return m_byParamTypeId.value(paramTypeId);
}

void Params::addParam(Param *param)
{
    appendItem(param);
}

void Params::addParams(const QList<Param *> &params)
{
    // A list of Param pointers does not convert to one of QObject pointers, so the elements are
    // copied.
    appendItems(QList<QObject *>(params.cbegin(), params.cend()));
}

void Params::clearModel()
{
    clearItems(Disposal::Keep);
}

void Params::announceParamTypeIdChange()
{
    m_byParamTypeId.keyChanged();
}
