#include "types/rules.h"

#include "types/rule.h"

Rules::Rules(QObject *parent)
    : RuleListModel(parent)
{
}

QHash<int, QByteArray> Rules::roleNames() const
{
    return {{RoleName, "name"},
            {RoleId, "id"},
            {RoleEnabled, "enabled"},
            {RoleActive, "active"},
            {RoleExecutable, "executable"}};
}

QVariant Rules::itemData(QObject *item, int role) const
{
    auto *rule = static_cast<Rule *>(item);
    switch (role) {
    case RoleName:
        return rule->name();
    case RoleId:
        return rule->id();
    case RoleEnabled:
        return rule->enabled();
    case RoleActive:
        return rule->active();
    case RoleExecutable:
        return rule->executable();
    }
    return QVariant();
}

Rule *Rules::get(int index) const
{
    return static_cast<Rule *>(itemAt(index));
}

Rule *Rules::getRule(const QUuid &ruleId) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->id() == ruleId)
            return get(row);
    }
    return nullptr;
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
    for (int row = 0; row < count(); ++row) {
        if (get(row)->id() == ruleId) {
            removeItem(row);
            return;
        }
    }
}

void Rules::ruleChanged()
{
    auto *rule = qobject_cast<Rule *>(sender());
    if (!rule)
        return;
    // Whichever flag changed, the row's four changeable roles are announced.
    if (!itemChanged(rule, {RoleActive, RoleEnabled, RoleName, RoleExecutable}))
        qDebug() << "Rule not found in list. Discarding changed event.";
}
