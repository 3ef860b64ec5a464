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
    return m_byId.value(ruleId);
}

void Rules::insert(Rule *rule)
{
    indexById(rule);
    appendItem(rule);
    watch(rule);
}

void Rules::insert(const QList<Rule *> &rules)
{
    m_byId.reserve(m_byId.size() + rules.size());
    for (Rule *rule : rules)
        indexById(rule);
    appendItems(QList<QObject *>(rules.cbegin(), rules.cend()));
    for (Rule *rule : rules)
        watch(rule);
}

void Rules::remove(const QUuid &ruleId)
{
    Rule *rule = m_byId.take(ruleId);
    if (!rule)
        return;
    removeItemAt(rowOf(rule));
    // Another row with that id, added as given, is now the first.
    if (Rule *next = findFirst([&ruleId](const Rule *r) { return r->id() == ruleId; }))
        m_byId.insert(ruleId, next);
}

void Rules::clear()
{
    m_byId.clear();
    clearItems(Disposal::DeleteLater);
}

void Rules::watch(Rule *rule)
{
    // The rule is bound in, not looked up through sender(): that walks every
    // connection into the list, and a list of thousands of rules hears from
    // each of them while their details come in.
    const auto flagsChanged = [this, rule] { ruleChanged(rule); };
    connect(rule, &Rule::enabledChanged, this, flagsChanged);
    connect(rule, &Rule::activeChanged, this, flagsChanged);
    connect(rule, &Rule::nameChanged, this, flagsChanged);
    connect(rule, &Rule::executableChanged, this, flagsChanged);
    connect(rule, &Rule::detailsChanged, this, [this, rule] { ruleDetailsChanged(rule); });
}

void Rules::indexById(Rule *rule)
{
    // An id listed already keeps its first row.
    if (!m_byId.contains(rule->id()))
        m_byId.insert(rule->id(), rule);
}

void Rules::ruleChanged(Rule *rule)
{
    // Whichever flag changed, the row's four changeable roles are announced.
    if (!announceItemChange(rule, {RoleActive, RoleEnabled, RoleName, RoleExecutable}))
        qDebug() << "Rule not found in list. Discarding changed event.";
}

void Rules::ruleDetailsChanged(Rule *rule)
{
    // No role holds the parts; views that read them (which things a rule
    // involves, when it runs) look at the whole row again.
    announceItemChange(rule, {});
}
