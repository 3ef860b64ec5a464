#include "types/rules.h"

#include "types/rule.h"

Rules::Rules(QObject *parent)
    : ObjectList({
          {RoleName, "name", [](const Rule *r) { return QVariant(r->name()); }},
          {RoleId, "id", [](const Rule *r) { return QVariant(r->id()); }},
          {RoleEnabled, "enabled", [](const Rule *r) { return QVariant(r->enabled()); }},
          {RoleActive, "active", [](const Rule *r) { return QVariant(r->active()); }},
          {RoleExecutable, "executable", [](const Rule *r) { return QVariant(r->executable()); }},
      }, parent)
{
}

Rule *Rules::get(int index) const
{
    return ObjectList::get(index);
}

Rule *Rules::getRule(const QUuid &ruleId) const
{
    return findFirst([&ruleId](const Rule *r) { return r->id() == ruleId; });
}

void Rules::insert(Rule *rule)
{
    appendItem(rule);
    connect(rule, &Rule::enabledChanged, this, &Rules::ruleChanged);
    connect(rule, &Rule::activeChanged, this, &Rules::ruleChanged);
    connect(rule, &Rule::nameChanged, this, &Rules::ruleChanged);
    connect(rule, &Rule::executableChanged, this, &Rules::ruleChanged);
}

void Rules::remove(const QUuid &ruleId)
{
    removeItemAt(rowOf(getRule(ruleId)));
}

void Rules::clear()
{
    clearItems(Disposal::DeleteLater);
}

void Rules::ruleChanged()
{
    auto *rule = qobject_cast<Rule *>(sender());
    if (!rule)
        return;
    // Whichever flag changed, the row's four changeable roles are announced.
    if (!announceItemChange(rule, {RoleActive, RoleEnabled, RoleName, RoleExecutable}))
        qDebug() << "Rule not found in list. Discarding changed event.";
}
