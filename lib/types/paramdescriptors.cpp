/*
 * Keeps parameter conditions as rows that are looked up by type id or by name. Both setters take
 * the same path: they refuse an empty key, search for a descriptor with that key, create one if
 * none is found, and leave the rest to applyCondition(). Lookups walk the rows in order, so the
 * first match wins.
 */
#include "types/paramdescriptors.h"

#include "types/paramdescriptor.h"
#include "types/rulefields.h"

ParamDescriptors::ParamDescriptors(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const ParamDescriptor *d) { return QVariant(d->paramTypeId()); }},
          {RoleValue, "value", [](const ParamDescriptor *d) { return d->value(); }},
          {RoleOperator, "operator",
           [](const ParamDescriptor *d) { return QVariant(static_cast<int>(d->operatorType())); }},
      }, parent)
{
}

ParamDescriptor *ParamDescriptors::get(int index) const
{
    return ObjectList::get(index);
}

void ParamDescriptors::setParamDescriptor(const QUuid &paramTypeId, const QVariant &value,
                                          ValueOperator operatorType)
{
    if (paramTypeId.isNull()) {
        qWarning() << "Refusing a parameter condition without param type id";
        return;
    }
    ParamDescriptor *descriptor = getParamDescriptor(paramTypeId);
    if (!descriptor) {
        // The list is already the parent here, but the descriptor is not a row yet;
        // applyCondition() tells the two apart by rowOf(), not by the parent.
        descriptor = new ParamDescriptor(this);
        descriptor->setParamTypeId(paramTypeId);
    }
    applyCondition(descriptor, value, operatorType);
}

void ParamDescriptors::setParamDescriptorByName(const QString &paramName, const QVariant &value,
                                                ValueOperator operatorType)
{
    if (paramName.isEmpty()) {
        qWarning() << "Refusing a parameter condition without param name";
        return;
    }
    ParamDescriptor *descriptor = getParamDescriptorByName(paramName);
    if (!descriptor) {
        descriptor = new ParamDescriptor(this);
        descriptor->setParamName(paramName);
    }
    applyCondition(descriptor, value, operatorType);
}

void ParamDescriptors::applyCondition(ParamDescriptor *descriptor, const QVariant &value, ValueOperator operatorType)
{
    descriptor->setValue(value);
    // The two enums share their numbers, so the cast keeps the meaning: ValueOperatorLess is 2 in
    // both.
    descriptor->setOperatorType(static_cast<ParamDescriptor::ValueOperator>(operatorType));
    // A negative row marks a descriptor just created. It is appended last, so that key, value and
    // operator are complete when the insertion is announced; a descriptor found by the lookup
    // keeps its row.
    if (rowOf(descriptor) < 0)
        addParamDescriptor(descriptor);
}

void ParamDescriptors::clear()
{
    clearItems(Disposal::DeleteLater);
}

ParamDescriptor *ParamDescriptors::getParamDescriptor(const QUuid &paramTypeId) const
{
    qDebug() << "getParamDescriptor" << paramTypeId;
    // Descriptors keyed by name have a null type id, so without this check a null id would match
    // the first of them.
    if (paramTypeId.isNull())
        return nullptr;
    for (int row = 0; row < count(); ++row) {
        ParamDescriptor *descriptor = get(row);
        qDebug() << "have param descriptor:" << descriptor->paramTypeId();
        if (descriptor->paramTypeId() == paramTypeId)
            return descriptor;
    }
    return nullptr;
}

ParamDescriptor *ParamDescriptors::getParamDescriptorByName(const QString &paramName) const
{
    qDebug() << "getParamDescriptorByName" << paramName;
    // Likewise, descriptors keyed by type id have an empty name.
    if (paramName.isEmpty())
        return nullptr;
    for (int row = 0; row < count(); ++row) {
        ParamDescriptor *descriptor = get(row);
        qDebug() << "have param descriptor:" << descriptor->paramName();
        if (descriptor->paramName() == paramName)
            return descriptor;
    }
    return nullptr;
}

ParamDescriptor *ParamDescriptors::createNewParamDescriptor() const
{
    return new ParamDescriptor();
}

// The list becomes the parent. The key is not compared with the rows here; with two equal keys the
// lookups return the earlier row.
void ParamDescriptors::addParamDescriptor(ParamDescriptor *paramDescriptor)
{
    appendItem(paramDescriptor);
}

bool ParamDescriptors::operator==(ParamDescriptors *other) const
{
    return RuleFields::sameItems(this, other);
}
