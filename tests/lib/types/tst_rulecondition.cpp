/*
 * Checks, on objects built in memory, when the setters of conditions, rules and repeating options
 * signal a change and who owns an object handed to them. An object that is set gets its new holder
 * as parent, and a displaced one dies only once its deferred delete is handled. The tests follow
 * such objects through QPointer, which turns null on deletion, and either wait with QTRY_VERIFY or
 * deliver the delete events by hand. Ids come from uuid(), which gives equal ids for equal
 * numbers.
 */
#include "rulefixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using RuleFixture::uuid;

class TestRuleCondition : public QObject
{
    Q_OBJECT

private slots:
    void aFreshNodeHoldsADefaultDescriptor()
    {
        StateEvaluator node;
        QCOMPARE(node.stateOperator(), StateEvaluator::StateOperatorAnd);
        QCOMPARE(node.childEvaluators()->count(), 0);
        StateDescriptor *descriptor = node.stateDescriptor();
        QVERIFY(descriptor);
        QVERIFY(descriptor->thingId().isNull());
        QVERIFY(descriptor->interfaceName().isEmpty());
        QCOMPARE(descriptor->valueOperator(), StateDescriptor::ValueOperatorEquals);
        QVERIFY(!descriptor->value().isValid());
    }

    void settingTheHeldValueSignalsNothing()
    {
        StateDescriptor descriptor(uuid(1), uuid(2), StateDescriptor::ValueOperatorLess, 3);
        QSignalSpy thing(&descriptor, &StateDescriptor::thingIdChanged);
        QSignalSpy value(&descriptor, &StateDescriptor::valueChanged);
        QSignalSpy op(&descriptor, &StateDescriptor::valueOperatorChanged);
        descriptor.setThingId(uuid(1));
        descriptor.setValue(3);
        descriptor.setValueOperator(StateDescriptor::ValueOperatorLess);
        // Counts cannot be negative, so a sum of 0 means that none of the three setters signalled.
        QCOMPARE(thing.count() + value.count() + op.count(), 0);
        descriptor.setValue(4);
        QCOMPARE(value.count(), 1);
    }

    void containsThingSearchesTheLeftSideOfEveryNode()
    {
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        StateEvaluator *root = rule->stateEvaluator();
        QVERIFY(root->containsThing(uuid(20)));
        QVERIFY(root->containsThing(uuid(24)));  // a grandchild's thing
        QVERIFY(!root->containsThing(uuid(22))); // named only as valueThingId
        QVERIFY(!root->containsThing(uuid(99)));
    }

    void settingAnotherDescriptorReleasesThePreviousLater()
    {
        StateEvaluator node;
        QPointer<StateDescriptor> previous = node.stateDescriptor();
        // Created without a parent; the setter makes the node its parent, so the node on the stack
        // deletes it when the test ends.
        auto *next = new StateDescriptor(QStringLiteral("light"), QStringLiteral("power"),
                                         StateDescriptor::ValueOperatorEquals, true);
        node.setStateDescriptor(next);
        QCOMPARE(node.stateDescriptor(), next);
        QCOMPARE(next->parent(), &node);
        // The old descriptor outlives the call, so a pointer fetched just before stays usable
        // until control returns to the event loop, which QTRY_VERIFY below runs.
        QVERIFY(!previous.isNull());
        QTRY_VERIFY(previous.isNull());
    }

    void theHeldDescriptorOrNoneIsIgnored()
    {
        StateEvaluator node;
        QPointer<StateDescriptor> held = node.stateDescriptor();
        node.setStateDescriptor(held);
        node.setStateDescriptor(nullptr);
        // Delivers deferred deletes now. Without this step a descriptor wrongly scheduled for
        // deletion would still be alive at the next check, and the test would pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!held.isNull());
        QCOMPARE(node.stateDescriptor(), held.data());
    }

    void aRuleTakesItsConditionOverAndNullRemovesIt()
    {
        Rule rule(uuid(1));
        QSignalSpy changes(&rule, &Rule::stateEvaluatorChanged);
        StateEvaluator *condition = rule.createStateEvaluator();
        // Creating a condition does not attach it: until setStateEvaluator() it has no parent and
        // belongs to the caller.
        QCOMPARE(condition->parent(), nullptr);

        rule.setStateEvaluator(condition);
        QCOMPARE(condition->parent(), &rule);
        QCOMPARE(changes.count(), 1);

        QPointer<StateEvaluator> removed = condition;
        // Null is a real value here and counts as the second change, whereas setStateDescriptor()
        // of a node ignores it.
        rule.setStateEvaluator(nullptr);
        QCOMPARE(rule.stateEvaluator(), nullptr);
        QCOMPARE(changes.count(), 2);
        QTRY_VERIFY(removed.isNull());
    }

    void handingARuleItsOwnConditionChangesNothing()
    {
        Rule rule(uuid(1));
        StateEvaluator *condition = rule.createStateEvaluator();
        rule.setStateEvaluator(condition);
        // Starts after the first set, so the count covers just the repeated one.
        QSignalSpy changes(&rule, &Rule::stateEvaluatorChanged);
        QPointer<StateEvaluator> held = condition;

        rule.setStateEvaluator(condition);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!held.isNull());
        QCOMPARE(rule.stateEvaluator(), condition);
        QCOMPARE(changes.count(), 0);
    }

    void aNewRuleHasTheDefaults()
    {
        Rule rule(uuid(3));
        QCOMPARE(rule.id(), uuid(3));
        QVERIFY(rule.name().isEmpty());
        QVERIFY(rule.enabled());
        QVERIFY(!rule.active());
        QVERIFY(!rule.executable());
        QCOMPARE(rule.stateEvaluator(), nullptr);
        QVERIFY(rule.timeDescriptor());
        QCOMPARE(rule.eventDescriptors()->count() + rule.actions()->count() + rule.exitActions()->count(), 0);
        // Both lists are empty, so only comparing the pointers shows that they are two separate
        // objects.
        QVERIFY(rule.actions() != rule.exitActions());
    }

    void aRepeatingOptionSignalsOnlyDifferentDayLists()
    {
        RepeatingOption option;
        QCOMPARE(option.repeatingMode(), RepeatingOption::RepeatingModeDaily);
        QVERIFY(option.weekDays().isEmpty() && option.monthDays().isEmpty());
        option.setWeekDays({2, 1});
        QSignalSpy weekDays(&option, &RepeatingOption::weekDaysChanged);
        option.setWeekDays({2, 1});
        QCOMPARE(weekDays.count(), 0);
        // The same two days in another order make a different list, since {1, 2} and {2, 1} differ
        // by position.
        option.setWeekDays({1, 2});
        QCOMPARE(weekDays.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRuleCondition)
#include "tst_rulecondition.moc"
