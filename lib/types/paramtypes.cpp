#include "types/paramtypes.h"

ParamTypes::ParamTypes(QObject *parent)
    : ObjectList({
          {0, "name", [](const ParamType *t) { return QVariant(t->name()); }},
          {1, "displayName", [](const ParamType *t) { return QVariant(t->displayName()); }},
          {2, "id", [](const ParamType *t) { return QVariant(t->id()); }},
          {3, "type", [](const ParamType *t) { return QVariant(t->type()); }},
          {5, "minValue", [](const ParamType *t) { return t->minValue(); }},
          {6, "maxValue", [](const ParamType *t) { return t->maxValue(); }},
          {7, "inputType", [](const ParamType *t) { return QVariant(t->inputType()); }},
          {8, "allowedValues", [](const ParamType *t) { return QVariant(t->allowedValues()); }},
          {9, "readOnly", [](const ParamType *t) { return QVariant(t->readOnly()); }},
      }, parent)
{
}

QList<ParamType *> ParamTypes::paramTypes() const
{
    return items();
}

ParamType *ParamTypes::getParamType(const QUuid &id) const
{
    return findFirst([&id](const ParamType *t) { return t->id() == id; });
}

ParamType *ParamTypes::findByName(const QString &name) const
{
    return findFirstByName(name);
}

void ParamTypes::addParamType(ParamType *paramType)
{
    appendItem(paramType);
}

void ParamTypes::clearModel()
{
    clearItems(Disposal::Keep);
}
