/*
 * Lists parameter types and answers lookups by id and by name from two separate indexes over the
 * same rows. Adding and clearing go through the base list, which tells the indexes what enters and
 * leaves.
 */
#include "types/paramtypes.h"

// The role numbers are written out, so leaving out number 4 does not shift the later ones. Default
// value, step size, unit and index have no role and are read from the item itself.
ParamTypes::ParamTypes(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "name", [](const ParamType *t) { return QVariant(t->name()); }},
          {Qt::UserRole + 1, "displayName", [](const ParamType *t) { return QVariant(t->displayName()); }},
          {Qt::UserRole + 2, "id", [](const ParamType *t) { return QVariant(t->id()); }},
          {Qt::UserRole + 3, "type", [](const ParamType *t) { return QVariant(t->type()); }},
          {Qt::UserRole + 5, "minValue", [](const ParamType *t) { return t->minValue(); }},
          {Qt::UserRole + 6, "maxValue", [](const ParamType *t) { return t->maxValue(); }},
          {Qt::UserRole + 7, "inputType", [](const ParamType *t) { return QVariant(t->inputType()); }},
          {Qt::UserRole + 8, "allowedValues", [](const ParamType *t) { return QVariant(t->allowedValues()); }},
          {Qt::UserRole + 9, "readOnly", [](const ParamType *t) { return QVariant(t->readOnly()); }},
      }, parent)
{
}

QList<ParamType *> ParamTypes::paramTypes() const
{
    return items();
}

ParamType *ParamTypes::getParamType(const QUuid &id) const
{
    return m_byId.value(id);
}

ParamType *ParamTypes::findByName(const QString &name) const
{
    return m_byName.value(name);
}

void ParamTypes::addParamType(ParamType *paramType)
{
    appendItem(paramType);
}

void ParamTypes::clearModel()
{
    // Keep leaves the removed types undeleted, so pointers to them held elsewhere stay valid.
    clearItems(Disposal::Keep);
}
