/*
 * Stores edited values as a list of id and value pairs, which keeps the order of first setting.
 * The changing methods look an id up by walking the list and emit valuesChanged only when
 * something really changed. The reading methods turn pairs into maps through wireForm(). The
 * initial values are a separate list: replacing them neither fills nor clears the values held.
 */
#include "things/paramvalues.h"

#include "types/param.h"
#include "types/params.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"

ParamValues::ParamValues(QObject *parent)
    : QObject(parent)
{
}

QVariantList ParamValues::initialValues() const
{
    return m_initialValues;
}

void ParamValues::setInitialValues(const QVariantList &initialValues)
{
    if (m_initialValues == initialValues)
        return;
    m_initialValues = initialValues;
    emit initialValuesChanged();
}

int ParamValues::count() const
{
    return int(m_values.size());
}

QVariant ParamValues::initialValue(ParamType *paramType) const
{
    if (!paramType)
        return QVariant();
    // The first entry with a matching id decides, even if its value is missing or null; the type's
    // default serves only when no entry matches.
    for (const QVariant &entry : m_initialValues) {
        const QVariantMap map = entry.toMap();
        // Ids come as uuids or as text, with or without braces.
        if (QUuid(map.value(QStringLiteral("paramTypeId")).toString()) == paramType->id())
            return map.value(QStringLiteral("value"));
    }
    return paramType->defaultValue();
}

void ParamValues::setValue(const QUuid &paramTypeId, const QVariant &value)
{
    // Replacing in place keeps the entry's position: after setting A, B and A again, A still comes
    // first. It also keeps each id to one entry, which unset() relies on.
    for (auto &entry : m_values) {
        if (entry.first == paramTypeId) {
            if (entry.second == value)
                return;
            entry.second = value;
            emit valuesChanged();
            return;
        }
    }
    m_values.append({paramTypeId, value});
    emit valuesChanged();
}

void ParamValues::unset(const QUuid &paramTypeId)
{
    // The loop ends at the first match, since an id has at most one entry and removing it shifts
    // the later indexes.
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).first == paramTypeId) {
            m_values.removeAt(i);
            emit valuesChanged();
            return;
        }
    }
}

void ParamValues::clear()
{
    if (m_values.isEmpty())
        return;
    m_values.clear();
    emit valuesChanged();
}

bool ParamValues::has(const QUuid &paramTypeId) const
{
    // Only the presence of an entry counts, so a value set to null still makes completeFor()
    // regard its type as filled.
    for (const auto &entry : m_values) {
        if (entry.first == paramTypeId)
            return true;
    }
    return false;
}

QVariantMap ParamValues::wireForm(const QUuid &paramTypeId, const QVariant &value)
{
    return {{QStringLiteral("paramTypeId"), paramTypeId}, {QStringLiteral("value"), value}};
}

QVariantList ParamValues::values() const
{
    QVariantList result;
    for (const auto &entry : m_values)
        result.append(wireForm(entry.first, entry.second));
    return result;
}

QVariantList ParamValues::valuesFor(ParamTypes *paramTypes) const
{
    QVariantList result;
    if (!paramTypes)
        return result;
    // Walking the types on the outside gives the result their order: for types A, B, C and values
    // set as C, X, A, the result is A, C. A type without a value is left out, so completeFor() has
    // to be asked separately.
    for (const ParamType *paramType : paramTypes->items()) {
        for (const auto &entry : m_values) {
            if (entry.first == paramType->id())
                result.append(wireForm(entry.first, entry.second));
        }
    }
    return result;
}

bool ParamValues::completeFor(ParamTypes *paramTypes) const
{
    // No list, like an empty one, demands nothing and therefore counts as complete.
    if (!paramTypes)
        return true;
    for (const ParamType *paramType : paramTypes->items()) {
        if (!has(paramType->id()))
            return false;
    }
    return true;
}

QVariantList ParamValues::wireFormOf(Params *params) const
{
    QVariantList result;
    if (!params)
        return result;
    // The maps have the shape that initialValue() searches, so the result can be handed to
    // setInitialValues() as it is.
    for (const Param *param : params->items())
        result.append(wireForm(param->paramTypeId(), param->value()));
    return result;
}
