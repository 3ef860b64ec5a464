/*
 * Tells whether a rule has a name, something that starts it and an action, and words what is
 * lacking. missingParts() computes this from scratch as a set of flags; update() stores the result
 * and emits changed() only when it differs. follow() connects the rule, its lists and its whole
 * condition tree to update(), and is run again whenever the rule or the tree's shape changes, so
 * that new nodes are watched too.
 */
#include "rulecompleteness.h"

#include "rules/ruleconditiontree.h"

#include "types/calendaritems.h"
#include "types/eventdescriptors.h"
#include "types/rule.h"
#include "types/ruleactions.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/timedescriptor.h"
#include "types/timeeventitems.h"

#include <QStringList>

RuleCompleteness::RuleCompleteness(QObject *parent)
    : QObject(parent)
{
}

Rule *RuleCompleteness::rule() const
{
    return m_rule;
}

void RuleCompleteness::setRule(Rule *rule)
{
    if (m_rule == rule)
        return;
    m_rule = rule;
    follow();
    emit ruleChanged();
    update();
}

bool RuleCompleteness::complete() const
{
    return !m_missing;
}

QString RuleCompleteness::missingText() const
{
    return missingText(m_missing);
}

RuleCompleteness::Parts RuleCompleteness::missingParts(const Rule *rule)
{
    // No rule counts as lacking all three parts, so complete() is false once update() has run.
    if (!rule)
        return Parts(PartName | PartTrigger | PartAction);
    Parts missing;
    if (rule->name().trimmed().isEmpty())
        missing |= PartName;
    // Any one of these is enough. An evaluator alone does not count: its tree has to hold a
    // condition.
    const bool started = rule->executable() || rule->eventDescriptors()->count() > 0
            || RuleConditionTree::holdsCondition(rule->stateEvaluator()) || rule->timeDescriptor()->calendarItems()->count() > 0
            || rule->timeDescriptor()->timeEventItems()->count() > 0;
    if (!started)
        missing |= PartTrigger;
    if (rule->actions()->count() == 0)
        missing |= PartAction;
    return missing;
}

QString RuleCompleteness::missingText(Parts parts)
{
    QStringList words;
    if (parts.testFlag(PartName))
        words.append(tr("a name"));
    if (parts.testFlag(PartTrigger))
        words.append(tr("what starts it (an event, a time or a condition) or “Can be run by hand”"));
    if (parts.testFlag(PartAction))
        words.append(tr("an action"));
    if (words.isEmpty())
        return QString();
    // The last word is split off so that it is joined with "and" and the others with commas: three
    // parts read "a name, what starts it … and an action", two use only "and", and one stands
    // alone.
    const QString last = words.takeLast();
    const QString list = words.isEmpty() ? last : tr("%1 and %2").arg(words.join(tr(", ")), last);
    return tr("Still missing: %1.").arg(list);
}

void RuleCompleteness::follow()
{
    // Every earlier connection is dropped first; otherwise each new run would add a second set and
    // update() would be called several times for a change.
    for (const QMetaObject::Connection &watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    if (!m_rule)
        return;
    Rule *rule = m_rule;
    m_watches << connect(rule, &Rule::nameChanged, this, &RuleCompleteness::update)
              << connect(rule, &Rule::executableChanged, this, &RuleCompleteness::update)
              << connect(rule, &Rule::stateEvaluatorChanged, this, [this]() {
                     // The new evaluator brings its own nodes, which nothing watches yet, so
                     // follow() comes before the recount.
                     follow();
                     update();
                 })
              << connect(rule, &QObject::destroyed, this, [this]() {
                     // Qt removes the connections of a destroyed object itself; only the stored
                     // handles are left to clear.
                     m_watches.clear();
                     update();
                 });
    for (ObjectListModel *list : std::initializer_list<ObjectListModel *>{
                 rule->eventDescriptors(), rule->actions(), rule->timeDescriptor()->calendarItems(),
                 rule->timeDescriptor()->timeEventItems()})
        m_watches << connect(list, &ObjectListModel::countChanged, this, &RuleCompleteness::update);
    followConditions(rule->stateEvaluator());
}

void RuleCompleteness::followConditions(StateEvaluator *evaluator)
{
    if (!evaluator)
        return;
    // A change of the tree's shape or of what a node names can make the tree
    // hold a condition or none: follow the tree anew.
    const auto retrace = [this]() {
        follow();
        update();
    };
    StateDescriptor *descriptor = evaluator->stateDescriptor();
    m_watches << connect(evaluator->childEvaluators(), &ObjectListModel::countChanged, this, retrace)
              << connect(descriptor, &StateDescriptor::thingIdChanged, this, retrace)
              << connect(descriptor, &StateDescriptor::stateTypeIdChanged, this, retrace)
              << connect(descriptor, &StateDescriptor::interfaceNameChanged, this, retrace)
              << connect(descriptor, &StateDescriptor::interfaceStateChanged, this, retrace);
    // Goes down the tree depth first, so a condition nested at any level is watched.
    for (StateEvaluator *child : evaluator->childEvaluators()->items())
        followConditions(child);
}

void RuleCompleteness::update()
{
    const Parts missing = missingParts(m_rule);
    // Adding a second action, for instance, gets here through countChanged but leaves the flags as
    // they were, so no signal is sent.
    if (missing == m_missing)
        return;
    m_missing = missing;
    emit changed();
}
