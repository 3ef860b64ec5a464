/*
 * Sorts and filters a rule list for display. The list passed to setRules becomes the source of the
 * base proxy, which asks filterAcceptsRow about each row. Two independent conditions apply there,
 * the executable flag and the thing id, and a row must pass both. The setters return early on an
 * unchanged value; otherwise they store it, emit the change signal and then have the rows judged
 * again.
 */
#include "rules/rulesfiltermodel.h"

#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactions.h"
#include "types/rules.h"
#include "types/stateevaluator.h"

RulesFilterModel::RulesFilterModel(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortRole(Rules::RoleName);
    // People read "alarm scene" between "Aircon" and "Bell", not after "Zone".
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0, Qt::AscendingOrder);
}

Rules *RulesFilterModel::rules() const
{
    return m_rules;
}

void RulesFilterModel::setRules(Rules *rules)
{
    if (m_rules == rules)
        return;
    // Stored before setSourceList, because filterAcceptsRow reads its rules from m_rules and not
    // from the source model; in the other order rows could be judged against the previous list.
    m_rules = rules;
    setSourceList(rules);
    emit rulesChanged();
    refilter();
    sort(0, Qt::AscendingOrder);
}

QUuid RulesFilterModel::filterThingId() const
{
    return m_filterThingId;
}

void RulesFilterModel::setFilterThingId(const QUuid &filterThingId)
{
    if (m_filterThingId == filterThingId)
        return;
    m_filterThingId = filterThingId;
    emit filterThingIdChanged();
    refilter();
}

bool RulesFilterModel::filterExecutable() const
{
    return m_filterExecutable;
}

void RulesFilterModel::setFilterExecutable(bool filterExecutable)
{
    if (m_filterExecutable == filterExecutable)
        return;
    m_filterExecutable = filterExecutable;
    emit filterExecutableChanged();
    refilter();
}

Rule *RulesFilterModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool RulesFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Rule *rule = m_rules ? m_rules->get(sourceRow) : nullptr;
    // Without a list, or when get finds no rule for the row, the row is hidden.
    if (!rule)
        return false;
    if (m_filterExecutable && !rule->executable())
        return false;
    // A null thing id switches this filter off, so the walk through the rule's parts is skipped.
    return m_filterThingId.isNull() || involvesThing(rule);
}

// Stops at the first match. Events and actions are compared by their own thing id, while the
// condition tree searches itself and may be missing.
bool RulesFilterModel::involvesThing(const Rule *rule) const
{
    const auto namesThing = [this](const auto *part) { return part->thingId() == m_filterThingId; };
    for (const EventDescriptor *event : rule->eventDescriptors()->items()) {
        if (namesThing(event))
            return true;
    }
    if (rule->stateEvaluator() && rule->stateEvaluator()->containsThing(m_filterThingId))
        return true;
    for (const RuleActions *actions : {rule->actions(), rule->exitActions()}) {
        for (const RuleAction *action : actions->items()) {
            if (namesThing(action))
                return true;
        }
    }
    return false;
}
