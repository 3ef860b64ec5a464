/*
 * Holds a rule as one object tree, copies it, compares it and prints it for debugging. The event,
 * action, exit action and time parts are created with the rule and stay the same objects for its
 * life; only the state evaluator can be absent or exchanged. clone() rebuilds the tree item by
 * item in a new rule, and operator== walks the same parts, so a field added to one usually belongs
 * in the other. The debug operator writes a headline and then hands each part that is present to a
 * helper, of which printStateEvaluator is recursive.
 */
#include "types/rule.h"

#include "types/calendaritem.h"
#include "types/eventdescriptor.h"
#include "types/paramdescriptor.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/rulefields.h"
#include "types/timeeventitem.h"

// The four parts are children of the rule and no setter replaces them, which is what lets their
// properties be CONSTANT. The state evaluator starts out null: a new rule has no condition.
Rule::Rule(const QUuid &id, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_eventDescriptors(new EventDescriptors(this))
    , m_actions(new RuleActions(this))
    , m_exitActions(new RuleActions(this))
    , m_timeDescriptor(new TimeDescriptor(this))
{
}

QUuid Rule::id() const
{
    return m_id;
}

QString Rule::name() const
{
    return m_name;
}

void Rule::setName(const QString &name)
{
    if (RuleFields::assign(m_name, name))
        emit nameChanged();
}

bool Rule::enabled() const
{
    return m_enabled;
}

void Rule::setEnabled(bool enabled)
{
    if (RuleFields::assign(m_enabled, enabled))
        emit enabledChanged();
}

bool Rule::active() const
{
    return m_active;
}

void Rule::setActive(bool active)
{
    if (RuleFields::assign(m_active, active))
        emit activeChanged();
}

bool Rule::executable() const
{
    return m_executable;
}

void Rule::setExecutable(bool executable)
{
    if (RuleFields::assign(m_executable, executable))
        emit executableChanged();
}

EventDescriptors *Rule::eventDescriptors() const
{
    return m_eventDescriptors;
}

RuleActions *Rule::actions() const
{
    return m_actions;
}

RuleActions *Rule::exitActions() const
{
    return m_exitActions;
}

TimeDescriptor *Rule::timeDescriptor() const
{
    return m_timeDescriptor;
}

StateEvaluator *Rule::stateEvaluator() const
{
    return m_stateEvaluator;
}

void Rule::setStateEvaluator(StateEvaluator *stateEvaluator)
{
    // Releasing the evaluator that is handed in again would leave the rule
    // holding an object about to be deleted.
    if (stateEvaluator == m_stateEvaluator)
        return;
    // The old evaluator lives on until control returns to the event loop, so code that still holds
    // its pointer while handling stateEvaluatorChanged does not touch freed memory.
    if (m_stateEvaluator)
        m_stateEvaluator->deleteLater();
    m_stateEvaluator = stateEvaluator;
    // From here the evaluator is deleted along with the rule, so the caller must not delete it or
    // set it on a second rule.
    if (m_stateEvaluator)
        m_stateEvaluator->setParent(this);
    // Emitted last, when pointer and parent are both in place, so a listener that reads
    // stateEvaluator() gets the new one.
    emit stateEvaluatorChanged();
}

StateEvaluator *Rule::createStateEvaluator() const
{
    return new StateEvaluator();
}

// The caller owns the result, as it has no parent. Since active is left out, the copy of a running
// rule reports active() as false, yet still compares equal because operator== leaves it out too.
Rule *Rule::clone() const
{
    auto *copy = new Rule(m_id);
    copy->setName(m_name);
    copy->setEnabled(m_enabled);
    copy->setExecutable(m_executable);
    // The copy's constructor has already made its empty lists, so the loops only fill them. Each
    // item is cloned rather than shared, so an edit in one rule cannot show up in the other.
    for (int row = 0; row < m_eventDescriptors->rowCount(); ++row)
        copy->m_eventDescriptors->addEventDescriptor(m_eventDescriptors->get(row)->clone());
    TimeEventItems *timeEventItems = m_timeDescriptor->timeEventItems();
    for (int row = 0; row < timeEventItems->rowCount(); ++row)
        copy->m_timeDescriptor->timeEventItems()->addTimeEventItem(timeEventItems->get(row)->clone());
    CalendarItems *calendarItems = m_timeDescriptor->calendarItems();
    for (int row = 0; row < calendarItems->rowCount(); ++row)
        copy->m_timeDescriptor->calendarItems()->addCalendarItem(calendarItems->get(row)->clone());
    // Without this test a rule that has no condition would call clone() on a null pointer. The
    // copy then keeps its own null evaluator.
    if (m_stateEvaluator)
        copy->setStateEvaluator(m_stateEvaluator->clone());
    for (int row = 0; row < m_actions->rowCount(); ++row)
        copy->m_actions->addRuleAction(m_actions->get(row)->clone());
    for (int row = 0; row < m_exitActions->rowCount(); ++row)
        copy->m_exitActions->addRuleAction(m_exitActions->get(row)->clone());
    return copy;
}

// Makes the comparison callable from QML, which cannot call a C++ operator.
bool Rule::compare(Rule *other) const
{
    // other may be null: the debug operator below prints "Rule(null)" for it and operator== then
    // answers false. As this is a const pointer here, it does not match that operator and is not
    // printed in full.
    qDebug() << "comparing rule" << this << "to" << other;
    return *this == other;
}

bool Rule::operator==(Rule *other) const
{
    if (!other)
        return false;
    using RuleFields::equalOrLog;
    using RuleFields::sameObjectOrLog;
    // The plain fields come first, so rules that differ in name or id are told apart without
    // walking their lists.
    if (!equalOrLog(m_id, other->m_id) || !equalOrLog(m_name, other->m_name)
            || !equalOrLog(m_enabled, other->m_enabled) || !equalOrLog(m_executable, other->m_executable)
            || !sameObjectOrLog(m_eventDescriptors, other->m_eventDescriptors)) {
        return false;
    }
    // A condition on one side only makes the rules differ; none on both
    // sides counts as equal.
    if (!m_stateEvaluator != !other->m_stateEvaluator)
        return false;
    // After the test above both evaluators are set or both are null, so checking one is enough
    // before dereferencing the two.
    if (m_stateEvaluator && !sameObjectOrLog(m_stateEvaluator, other->m_stateEvaluator))
        return false;
    return sameObjectOrLog(m_actions, other->m_actions)
            && sameObjectOrLog(m_exitActions, other->m_exitActions)
            && sameObjectOrLog(m_timeDescriptor, other->m_timeDescriptor);
}

namespace {

// Takes an int so that the operator enums of both descriptor classes can be passed. The result is
// a string literal, so nobody has to free it.
const char *operatorSymbol(int valueOperator)
{
    // ParamDescriptor and StateDescriptor share the operator values.
    switch (valueOperator) {
    case ParamDescriptor::ValueOperatorEquals:
        return "=";
    case ParamDescriptor::ValueOperatorNotEquals:
        return "!=";
    case ParamDescriptor::ValueOperatorLess:
        return "<";
    case ParamDescriptor::ValueOperatorGreater:
        return ">";
    case ParamDescriptor::ValueOperatorLessOrEqual:
        return "<=";
    case ParamDescriptor::ValueOperatorGreaterOrEqual:
        return ">=";
    }
    // Reached for a number outside the six operators, so that such a descriptor still prints.
    return "?";
}

void printEventDescriptors(QDebug &debug, EventDescriptors *eventDescriptors)
{
    debug << "Event descriptors:\n";
    for (int i = 0; i < eventDescriptors->rowCount(); ++i) {
        EventDescriptor *descriptor = eventDescriptors->get(i);
        debug << "  " << i << ": ";
        // The thing form needs both ids. A descriptor with only one of them set is printed by its
        // interface and event name instead.
        if (!descriptor->thingId().isNull() && !descriptor->eventTypeId().isNull())
            debug << "Thing ID:" << descriptor->thingId() << "Event Type ID:" << descriptor->eventTypeId() << "\n";
        else
            debug << "Interface Name:" << descriptor->interfaceName() << "Event Name:" << descriptor->interfaceEvent()
                  << "\n";
        ParamDescriptors *params = descriptor->paramDescriptors();
        for (int j = 0; j < params->rowCount(); ++j) {
            ParamDescriptor *param = params->get(j);
            // The value's type is not known here; it may be a password.
            debug << "    Param" << j << ":" << param->paramTypeId() << operatorSymbol(param->operatorType())
                  << "<value not shown>\n";
        }
    }
}

// Serves actions and exit actions alike; only the title tells the two sections apart in the
// output.
void printActions(QDebug &debug, const char *title, RuleActions *actions)
{
    debug << title << "\n";
    for (int i = 0; i < actions->rowCount(); ++i) {
        RuleAction *action = actions->get(i);
        debug << "  " << i << ": ";
        if (!action->thingId().isNull() && !action->actionTypeId().isNull())
            debug << "Thing ID:" << action->thingId() << "Action Type ID:" << action->actionTypeId() << "\n";
        else
            debug << "Interface Name:" << action->interfaceName() << "Action Name:" << action->interfaceAction()
                  << "\n";
        RuleActionParams *params = action->ruleActionParams();
        for (int j = 0; j < params->rowCount(); ++j) {
            RuleActionParam *param = params->get(j);
            debug << "    Param" << j << ":";
            // Only an event type id leads to the first branch. Every other parameter, whether its
            // value is fixed or comes from a state, prints its param type id and a placeholder, so
            // fixed values stay out of the log.
            if (!param->eventTypeId().isEmpty())
                debug << param->eventTypeId() << param->eventParamTypeId() << "\n";
            else
                debug << param->paramTypeId() << "<value not shown>\n";
        }
    }
}

} // namespace

QDebug operator<<(QDebug debug, Rule *rule)
{
    // Puts the caller's spacing and quoting settings back on return, whichever return is taken, so
    // the switches made below do not leak into the rest of the caller's line.
    QDebugStateSaver saver(debug);
    if (!rule)
        return debug << "Rule(null)";
    debug.nospace() << "Rule: " << rule->name() << " (Enabled: " << rule->enabled()
                    << " Active: " << rule->active() << ")\n";
    // Turns automatic spacing on again after nospace(); the helpers rely on it to separate the ids
    // and names they write.
    debug.space();
    // An empty part is skipped together with its heading, so a rule with nothing but a name prints
    // just the first line.
    if (rule->eventDescriptors()->rowCount() > 0)
        printEventDescriptors(debug, rule->eventDescriptors());
    if (rule->stateEvaluator()) {
        debug << "State Evaluator:\n";
        printStateEvaluator(debug, rule->stateEvaluator(), 1);
    }
    if (rule->actions()->rowCount() > 0)
        printActions(debug, "Actions:", rule->actions());
    if (rule->exitActions()->rowCount() > 0)
        printActions(debug, "Exit Actions:", rule->exitActions());
    return debug;
}

// Writes the node's own descriptor, then its children one level deeper. With the depth of 1 passed
// for the root, its children are indented by 2 spaces and their children by 3. A node with neither
// descriptor nor children writes nothing. stateEvaluator must not be null.
QDebug printStateEvaluator(QDebug debug, StateEvaluator *stateEvaluator, int depth)
{
    const QString indent(depth, QLatin1Char(' '));
    if (StateDescriptor *descriptor = stateEvaluator->stateDescriptor()) {
        // QDebug would put the indentation string in quotes, so quoting is off for this part and
        // on again for the names and values that follow.
        debug.noquote() << indent << "State Descriptor:";
        debug.quote();
        if (!descriptor->thingId().isNull() && !descriptor->stateTypeId().isNull())
            debug << descriptor->thingId() << descriptor->stateTypeId();
        else
            debug << descriptor->interfaceName() << descriptor->interfaceState();
        debug << operatorSymbol(descriptor->valueOperator()) << descriptor->value() << "/"
              << descriptor->valueThingId() << descriptor->valueStateTypeId() << "\n";
    }
    StateEvaluators *children = stateEvaluator->childEvaluators();
    if (children->rowCount() > 0) {
        // The operator stands once, above the children it joins, not between them. Anything other
        // than StateOperatorAnd prints as OR.
        debug.noquote() << indent
                        << (stateEvaluator->stateOperator() == StateEvaluator::StateOperatorAnd ? "AND" : "OR")
                        << "\n";
        debug.quote();
        for (int row = 0; row < children->rowCount(); ++row)
            printStateEvaluator(debug, children->get(row), depth + 1);
    }
    return debug;
}
