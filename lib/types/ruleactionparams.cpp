/*
 * Keeps the parameters of one action and lets callers set them by param type id or by name without
 * caring whether they exist. Each set method follows the same path: paramFor or paramForName finds
 * or creates the parameter, the setters fill it, and appendIfNew adds it if it is not yet in the
 * list. A null id or empty name ends that path before anything changes.
 */
#include "types/ruleactionparams.h"

#include "types/ruleactionparam.h"
#include "types/rulefields.h"

// Names and state ids have no role here; they are read from the object that get() returns.
RuleActionParams::RuleActionParams(QObject *parent)
    : ObjectList({
          {RoleParamTypeId, "paramTypeId", [](const RuleActionParam *p) { return QVariant(p->paramTypeId()); }},
          {RoleValue, "value", [](const RuleActionParam *p) { return p->value(); }},
          {RoleEventTypeId, "eventTypeId", [](const RuleActionParam *p) { return QVariant(p->eventTypeId()); }},
          {RoleEventParamTypeId, "eventParamTypeId",
           [](const RuleActionParam *p) { return QVariant(p->eventParamTypeId()); }},
      }, parent)
{
}

void RuleActionParams::setRuleActionParam(const QUuid &paramTypeId, const QVariant &value)
{
    if (RuleActionParam *param = paramFor(paramTypeId)) {
        // Filled before it is appended, so whatever reacts to the new row finds the value already
        // there.
        param->setValue(value);
        appendIfNew(param);
    }
}

void RuleActionParams::setRuleActionParamByName(const QString &paramName, const QVariant &value)
{
    if (RuleActionParam *param = paramForName(paramName)) {
        param->setValue(value);
        appendIfNew(param);
    }
}

void RuleActionParams::setRuleActionParamEvent(const QUuid &paramTypeId, const QString &eventTypeId,
                                               const QString &eventParamTypeId)
{
    if (RuleActionParam *param = paramFor(paramTypeId)) {
        // A fixed value set earlier stays. After setRuleActionParam(id, 5) and then this call with
        // the same id, there is one row that is both value based and event based.
        param->setEventTypeId(eventTypeId);
        param->setEventParamTypeId(eventParamTypeId);
        appendIfNew(param);
    }
}

void RuleActionParams::setRuleActionParamEventByName(const QString &paramName, const QString &eventTypeId,
                                                     const QString &eventParamTypeId)
{
    if (RuleActionParam *param = paramForName(paramName)) {
        param->setEventTypeId(eventTypeId);
        param->setEventParamTypeId(eventParamTypeId);
        appendIfNew(param);
    }
}

void RuleActionParams::setRuleActionParamState(const QUuid &paramTypeId, const QString &stateThingId,
                                               const QString &stateTypeId)
{
    if (RuleActionParam *param = paramFor(paramTypeId)) {
        param->setStateThingId(stateThingId);
        param->setStateTypeId(stateTypeId);
        appendIfNew(param);
    }
}

void RuleActionParams::setRuleActionParamStateByName(const QString &paramName, const QString &stateThingId,
                                                     const QString &stateTypeId)
{
    if (RuleActionParam *param = paramForName(paramName)) {
        // As with events, other sources already in the parameter are left as they are.
        param->setStateThingId(stateThingId);
        param->setStateTypeId(stateTypeId);
        appendIfNew(param);
    }
}

RuleActionParam *RuleActionParams::get(int index) const
{
    // The qualifier matters: a bare get(index) would call this method again without end.
    return ObjectList::get(index);
}

RuleActionParam *RuleActionParams::getParam(const QUuid &paramTypeId) const
{
    // Parameters known only by name have a null param type id, so without this test a null id
    // would match the first of them.
    if (paramTypeId.isNull())
        return nullptr;
    for (int row = 0; row < count(); ++row) {
        if (get(row)->paramTypeId() == paramTypeId)
            return get(row);
    }
    return nullptr;
}

bool RuleActionParams::hasRuleActionParam(const QUuid &paramTypeId) const
{
    return getParam(paramTypeId) != nullptr;
}

void RuleActionParams::clear()
{
    clearItems(Disposal::DeleteLater);
}

// Does not look for a parameter with the same id or name, unlike the set methods. If two share an
// id, getParam returns the one in the lower row.
void RuleActionParams::addRuleActionParam(RuleActionParam *ruleActionParam)
{
    appendItem(ruleActionParam);
}

bool RuleActionParams::operator==(RuleActionParams *other) const
{
    return RuleFields::sameItems(this, other);
}

RuleActionParam *RuleActionParams::getParamByName(const QString &paramName) const
{
    if (paramName.isEmpty())
        return nullptr;
    for (int row = 0; row < count(); ++row) {
        if (get(row)->paramName() == paramName)
            return get(row);
    }
    return nullptr;
}

// A new parameter is already a child of this list but has no row yet, so each caller must finish
// with appendIfNew. Otherwise the parameter would stay allocated yet unseen, and the next call
// with that id would create another.
RuleActionParam *RuleActionParams::paramFor(const QUuid &paramTypeId)
{
    if (paramTypeId.isNull()) {
        qWarning() << "Refusing an action parameter without param type id";
        return nullptr;
    }
    if (RuleActionParam *param = getParam(paramTypeId))
        return param;
    auto *param = new RuleActionParam(this);
    param->setParamTypeId(paramTypeId);
    return param;
}

RuleActionParam *RuleActionParams::paramForName(const QString &paramName)
{
    if (paramName.isEmpty()) {
        qWarning() << "Refusing an action parameter without param name";
        return nullptr;
    }
    // Looks at names only. A parameter that was set by id and has no name is not found, so setting
    // it by name as well adds a second row.
    if (RuleActionParam *param = getParamByName(paramName))
        return param;
    auto *param = new RuleActionParam(this);
    param->setParamName(paramName);
    return param;
}

// A negative row means the parameter is not in the list, which is how one just created is told
// from one found; a found one keeps its place.
void RuleActionParams::appendIfNew(RuleActionParam *param)
{
    if (rowOf(param) < 0)
        addRuleActionParam(param);
}
