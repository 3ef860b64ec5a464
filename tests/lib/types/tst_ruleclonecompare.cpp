/*
 * Checks that a cloned Rule equals its source, shares no object with it, and stops being equal
 * after any one of a long table of edits. The rules come from RuleFixture::fullRule, which builds
 * a new one per call, and each edit is a function run on the clone alone. Equality is asked
 * through both compare and operator==, which take a pointer to the other rule. The last tests
 * compare rules and their parts built separately, with default values, null or lists of unequal
 * length.
 */
#include "rulefixture.h"

#include <QSet>
#include <QtTest>

#include <memory>

using RuleFixture::Edit;
using RuleFixture::uuid;

namespace {

// The root and everything below it, as findChildren goes down through all levels by default. It
// follows QObject parents, so an object held without a parent would not be in the set.
QSet<QObject *> objectTree(QObject *root)
{
    QSet<QObject *> objects{root};
    const QList<QObject *> children = root->findChildren<QObject *>();
    for (QObject *child : children)
        objects.insert(child);
    return objects;
}

} // namespace

class TestRuleCloneCompare : public QObject
{
    Q_OBJECT

private slots:
    void cloneEqualsItsSourceAndSharesNoObject()
    {
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        std::unique_ptr<Rule> copy(rule->clone());

        // With no parent to delete it, the copy belongs to the caller, which is why a unique_ptr
        // can hold it.
        QVERIFY(copy->parent() == nullptr);
        QVERIFY(rule->compare(copy.get()));
        QVERIFY(*copy == rule.get());
        // One object in both trees is enough to fail: an edit of the copy would then reach the
        // source.
        QVERIFY(!objectTree(rule.get()).intersects(objectTree(copy.get())));
        // Fixed counts, because two lists that were both empty would compare equal as well.
        QCOMPARE(copy->actions()->count(), 3);
        QCOMPARE(copy->stateEvaluator()->childEvaluators()->get(0)->childEvaluators()->count(), 1);
    }

    void cloneLeavesActiveBehind()
    {
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        // Set before cloning, so that the clone has something to leave behind. The two still
        // compare equal below, although their active values differ.
        rule->setActive(true);
        std::unique_ptr<Rule> copy(rule->clone());

        QCOMPARE(copy->active(), false);
        QCOMPARE(copy->id(), rule->id());
        QVERIFY(rule->compare(copy.get()));
    }

    void anEditedCloneDiffersAndTheSourceStaysAsItWas_data()
    {
        // The data is wrapped in Edit because QTest wants the type of the column, and each lambda
        // has a type of its own.
        QTest::addColumn<Edit>("edit");

        // Each row changes one thing, to a value other than the fixture's. If the fixture took on
        // the same value, the clone would stay equal and the row would fail.
        QTest::newRow("name") << Edit([](Rule *r) { r->setName("Morning lights"); });
        QTest::newRow("enabled") << Edit([](Rule *r) { r->setEnabled(false); });
        QTest::newRow("executable") << Edit([](Rule *r) { r->setExecutable(false); });
        QTest::newRow("event thing") << Edit([](Rule *r) { r->eventDescriptors()->get(0)->setThingId(uuid(99)); });
        QTest::newRow("event interface") << Edit([](Rule *r) {
            r->eventDescriptors()->get(1)->setInterfaceEvent("longPressed");
        });
        // Leaves the two lists with different lengths, where the rows above change an item within
        // the list.
        QTest::newRow("event removed") << Edit([](Rule *r) { r->eventDescriptors()->removeEventDescriptor(1); });
        QTest::newRow("event param value") << Edit([](Rule *r) {
            r->eventDescriptors()->get(0)->paramDescriptors()->get(0)->setValue(6);
        });
        QTest::newRow("event param operator") << Edit([](Rule *r) {
            r->eventDescriptors()->get(0)->paramDescriptors()->get(1)->setOperatorType(
                    ParamDescriptor::ValueOperatorNotEquals);
        });
        // Now one rule has a condition and the other has null, so the comparison has to cope with
        // null on one side.
        QTest::newRow("condition removed") << Edit([](Rule *r) { r->setStateEvaluator(nullptr); });
        QTest::newRow("condition operator") << Edit([](Rule *r) {
            r->stateEvaluator()->setStateOperator(StateEvaluator::StateOperatorAnd);
        });
        QTest::newRow("condition value") << Edit([](Rule *r) { r->stateEvaluator()->stateDescriptor()->setValue(21); });
        QTest::newRow("condition state case") << Edit([](Rule *r) {
            r->stateEvaluator()->childEvaluators()->get(0)->stateDescriptor()->setInterfaceState("Temperature");
        });
        QTest::newRow("condition value thing") << Edit([](Rule *r) {
            r->stateEvaluator()->childEvaluators()->get(0)->stateDescriptor()->setValueThingId(uuid(98));
        });
        // Sits two levels below the top evaluator, so it is noticed only if the comparison goes
        // down through the children of children.
        QTest::newRow("grandchild value") << Edit([](Rule *r) {
            r->stateEvaluator()->childEvaluators()->get(0)->childEvaluators()->get(0)->stateDescriptor()->setValue(false);
        });
        QTest::newRow("child added") << Edit([](Rule *r) { r->stateEvaluator()->addChildEvaluator(); });
        QTest::newRow("action thing") << Edit([](Rule *r) { r->actions()->get(0)->setThingId(uuid(97)); });
        QTest::newRow("action browser item") << Edit([](Rule *r) { r->actions()->get(1)->setBrowserItemId("x"); });
        QTest::newRow("action param value") << Edit([](Rule *r) {
            r->actions()->get(0)->ruleActionParams()->setRuleActionParam(uuid(32), 81);
        });
        QTest::newRow("action param event") << Edit([](Rule *r) {
            r->actions()->get(0)->ruleActionParams()->get(1)->setEventParamTypeId(uuid(96).toString());
        });
        QTest::newRow("action param state") << Edit([](Rule *r) {
            r->actions()->get(0)->ruleActionParams()->get(2)->setStateTypeId(uuid(95).toString());
        });
        QTest::newRow("action param added") << Edit([](Rule *r) {
            r->actions()->get(2)->ruleActionParams()->setRuleActionParamByName("body", "text");
        });
        QTest::newRow("actions reordered") << Edit([](Rule *r) {
            // Cloned before the removal, since index 0 names another action afterwards. Actions A,
            // B, C become B, C, A: the same number with the same content, so only a comparison
            // that minds the order sees it.
            RuleAction *first = r->actions()->get(0)->clone();
            r->actions()->removeRuleAction(0);
            r->actions()->addRuleAction(first);
        });
        QTest::newRow("exit action param") << Edit([](Rule *r) {
            r->exitActions()->get(0)->ruleActionParams()->get(0)->setValue(true);
        });
        QTest::newRow("time item time") << Edit([](Rule *r) {
            r->timeDescriptor()->timeEventItems()->get(1)->setTime(QTime(7, 31));
        });
        QTest::newRow("time item week days order") << Edit([](Rule *r) {
            // The days are a list and are compared in order, so the same days listed another way
            // count as a difference.
            r->timeDescriptor()->timeEventItems()->get(1)->repeatingOption()->setWeekDays({5, 3, 1});
        });
        QTest::newRow("time item mode") << Edit([](Rule *r) {
            r->timeDescriptor()->timeEventItems()->get(0)->repeatingOption()->setRepeatingMode(
                    RepeatingOption::RepeatingModeYearly);
        });
        QTest::newRow("calendar duration") << Edit([](Rule *r) {
            r->timeDescriptor()->calendarItems()->get(0)->setDuration(91);
        });
        QTest::newRow("calendar month days") << Edit([](Rule *r) {
            r->timeDescriptor()->calendarItems()->get(0)->repeatingOption()->setMonthDays({1});
        });
        QTest::newRow("calendar item added") << Edit([](Rule *r) {
            // The item keeps its default values; one more entry in the list has to be enough to
            // make the rules differ.
            CalendarItems *items = r->timeDescriptor()->calendarItems();
            items->addCalendarItem(items->createNewCalendarItem());
        });
    }

    void anEditedCloneDiffersAndTheSourceStaysAsItWas()
    {
        QFETCH(Edit, edit);
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        // Built by the fixture and not cloned, so the check of the source at the end does not lean
        // on clone being right.
        std::unique_ptr<Rule> pristine(RuleFixture::fullRule());
        std::unique_ptr<Rule> copy(rule->clone());

        // Only the copy is edited. Whatever changes in the source as well must have been shared
        // between the two.
        edit(copy.get());

        QVERIFY(!rule->compare(copy.get()));
        QVERIFY(!(*copy == rule.get()));
        // Fails if the edit reached the source through a shared object, even when the checks above
        // pass.
        QVERIFY(*rule == pristine.get());
    }

    void activeTakesNoPartInEquality()
    {
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        std::unique_ptr<Rule> other(RuleFixture::fullRule());
        // Set on one side only, so the rules are equal just as long as active is left out of the
        // comparison.
        other->setActive(true);
        QVERIFY(*rule == other.get());
    }

    void rulesWithoutConditionCompareEqualAndANullRuleDiffers()
    {
        // Only the id is given and it is the same for both, so these are nearly empty rules, the
        // opposite of the full fixture.
        Rule a(uuid(1));
        Rule b(uuid(1));
        QVERIFY(a == &b);
        // A null pointer has to give false, not be followed, in operator== and in compare alike.
        QVERIFY(!(a == nullptr));
        QVERIFY(!a.compare(nullptr));
    }

    void equalItemsBuiltApartCompareEqual()
    {
        TimeEventItem a;
        TimeEventItem b;
        // Two distinct objects with default values: equality has to go by content, not by address.
        // It is asked again once both have been given the same time and week days.
        QVERIFY(a == &b);
        a.setTime(QTime(8, 0));
        a.repeatingOption()->setWeekDays({6, 7});
        b.setTime(QTime(8, 0));
        b.repeatingOption()->setWeekDays({6, 7});
        QVERIFY(a == &b);

        CalendarItem c;
        CalendarItem d;
        QVERIFY(c == &d);

        StateEvaluator e;
        StateEvaluator f;
        QVERIFY(e == &f);
    }

    void timeDescriptorsWithCalendarListsOfDifferentLengthDiffer()
    {
        TimeDescriptor a;
        TimeDescriptor b;
        QVERIFY(a == &b);
        // The longer list is on the right on purpose. A comparison that only went through the
        // items of a would find none to differ and call the two equal, so the lengths have to be
        // compared too.
        b.calendarItems()->addCalendarItem(new CalendarItem);
        QVERIFY(!(a == &b));
    }
};

QTEST_GUILESS_MAIN(TestRuleCloneCompare)
#include "tst_ruleclonecompare.moc"
