// What a rule needs before the editor lets it be saved, and the words that
// say what is missing.

#include "rules/rulecompleteness.h"

#include "types/calendaritems.h"
#include "types/eventdescriptors.h"
#include "types/rule.h"
#include "types/ruleactions.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/timedescriptor.h"
#include "types/timeeventitems.h"

#include <QSignalSpy>
#include <QtTest>

// Each test builds its own rule and checker, so the slots can run alone or in any order. The table
// test checks the answer for a finished rule; the later ones edit a rule that is already being
// watched.
class TestRuleCompleteness : public QObject
{
    Q_OBJECT

private:
    // Builds a rule from the letters of parts: n name, e event, c condition,
    // g a group without conditions, t point in time, s time span, x run by
    // hand, a action, o exit action.
    static void fill(Rule *rule, const QString &parts)
    {
        // Letters are looked up, not read in sequence: "ea" and "ae" build the same rule, and a
        // letter given twice adds nothing more.
        if (parts.contains('n'))
            rule->setName(QStringLiteral("Evening"));
        // The descriptor goes in just as it was created, with no thing or event type set. The
        // "nea" row still expects a complete rule, so an event counts by being there.
        if (parts.contains('e'))
            rule->eventDescriptors()->addEventDescriptor(rule->eventDescriptors()->createNewEventDescriptor());
        // Both letters need an evaluator, but a "g" on its own leaves its state descriptor
        // unnamed, and the "nga" row expects that not to count as a start.
        if (parts.contains('c') || parts.contains('g'))
            rule->setStateEvaluator(rule->createStateEvaluator());
        // Relies on the evaluator made in the step before; without it there is no descriptor to
        // name.
        if (parts.contains('c'))
            nameState(rule->stateEvaluator()->stateDescriptor());
        if (parts.contains('t')) {
            TimeEventItems *items = rule->timeDescriptor()->timeEventItems();
            items->addTimeEventItem(items->createNewTimeEventItem());
        }
        if (parts.contains('s')) {
            CalendarItems *items = rule->timeDescriptor()->calendarItems();
            items->addCalendarItem(items->createNewCalendarItem());
        }
        if (parts.contains('x'))
            rule->setExecutable(true);
        if (parts.contains('a'))
            rule->actions()->addRuleAction(rule->actions()->createNewRuleAction());
        // Exit actions go into a list of their own, which lets the "nco" row show that they don't
        // stand in for an action.
        if (parts.contains('o'))
            rule->exitActions()->addRuleAction(rule->exitActions()->createNewRuleAction());
    }

    // Random ids are enough here: what matters is that both are set, not which thing or state they
    // point to.
    static void nameState(StateDescriptor *descriptor)
    {
        descriptor->setThingId(QUuid::createUuid());
        descriptor->setStateTypeId(QUuid::createUuid());
    }

private slots:
    // The expected text is the whole sentence, which pins the order of the parts and the words
    // that join them. An empty text stands for a complete rule.
    void whatIsMissingIsSaid_data()
    {
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("missing");
        // With three parts missing, a comma follows the first and "and" comes before the last;
        // with two, as in the next row, "and" alone joins them.
        QTest::newRow("blank") << ""
            << "Still missing: a name, what starts it (an event, a time or a condition) or “Can be run by hand”"
               " and an action.";
        QTest::newRow("only a name") << "n"
            << "Still missing: what starts it (an event, a time or a condition) or “Can be run by hand” and an action.";
        QTest::newRow("no name") << "ea" << "Still missing: a name.";
        QTest::newRow("no action") << "ne" << "Still missing: an action.";
        QTest::newRow("an exit action is not an action") << "nco" << "Still missing: an action.";
        QTest::newRow("name and action, nothing starts it") << "na"
            << "Still missing: what starts it (an event, a time or a condition) or “Can be run by hand”.";
        QTest::newRow("started by an event") << "nea" << "";
        QTest::newRow("started by a condition") << "nca" << "";
        QTest::newRow("a group without conditions starts nothing") << "nga"
                << "Still missing: what starts it (an event, a time or a condition) or “Can be run by hand”.";
        QTest::newRow("started at a point in time") << "nta" << "";
        QTest::newRow("active in a time span") << "nsa" << "";
        QTest::newRow("run by hand") << "nxa" << "";
        QTest::newRow("run by hand, no name") << "xa" << "Still missing: a name.";
    }

    void whatIsMissingIsSaid()
    {
        QFETCH(QString, parts);
        QFETCH(QString, missing);
        Rule rule;
        // The rule is filled before the checker sees it, so these rows test the first reading of a
        // rule and not the following of edits.
        fill(&rule, parts);
        RuleCompleteness completeness;
        completeness.setRule(&rule);
        QCOMPARE(completeness.missingText(), missing);
        // Ties the flag to the sentence: a rule may not be complete while something is named as
        // missing, nor the other way round.
        QCOMPARE(completeness.complete(), missing.isEmpty());
    }

    void aBlankNameCountsAsNone()
    {
        Rule rule;
        fill(&rule, QStringLiteral("ea"));
        // Spaces alone leave the name missing. The event and action from "ea" are there, so the
        // flags must equal PartName and hold nothing else.
        rule.setName(QStringLiteral("   "));
        QCOMPARE(RuleCompleteness::missingParts(&rule), RuleCompleteness::Parts(RuleCompleteness::PartName));
    }

    void noRuleIsNotComplete()
    {
        RuleCompleteness completeness;
        QVERIFY(!completeness.complete());
        QVERIFY(!completeness.missingText().isEmpty());
    }

    // The editor binds to it: every edit that changes the answer is told.
    void editsAreFollowed()
    {
        Rule rule;
        RuleCompleteness completeness;
        completeness.setRule(&rule);
        // The spy is attached after setRule, so the counts below start at zero and hold the edits
        // alone. Each of the first three edits supplies one missing part and must give exactly one
        // signal.
        QSignalSpy changed(&completeness, &RuleCompleteness::changed);
        rule.setName(QStringLiteral("Evening"));
        QCOMPARE(changed.count(), 1);
        rule.actions()->addRuleAction(rule.actions()->createNewRuleAction());
        QCOMPARE(changed.count(), 2);
        rule.timeDescriptor()->timeEventItems()->addTimeEventItem(
                rule.timeDescriptor()->timeEventItems()->createNewTimeEventItem());
        QCOMPARE(changed.count(), 3);
        QVERIFY(completeness.complete());
        // The time item was the rule's one start, so removing it makes the rule incomplete again;
        // the executable flag then takes its place.
        rule.timeDescriptor()->timeEventItems()->removeTimeEventItem(0);
        QVERIFY(!completeness.complete());
        rule.setExecutable(true);
        QVERIFY(completeness.complete());
        rule.actions()->removeRuleAction(0);
        QCOMPARE(completeness.missingText(), QStringLiteral("Still missing: an action."));
    }

    // Conditions added, named or removed deep in the tree are followed.
    void conditionsInsideGroupsAreFollowed()
    {
        Rule rule;
        fill(&rule, QStringLiteral("nga"));
        RuleCompleteness completeness;
        completeness.setRule(&rule);
        QVERIFY(!completeness.complete());
        // A new child has no state named yet, so neither this group nor the one inside it makes
        // the rule complete.
        StateEvaluator *group = rule.stateEvaluator()->addChildEvaluator();
        QVERIFY(!completeness.complete());
        StateEvaluator *inner = group->addChildEvaluator();
        QVERIFY(!completeness.complete());
        // This evaluator sits two levels below the root and was added after setRule, so the
        // checker has to follow nodes that appear later as well as those it met first.
        nameState(inner->stateDescriptor());
        QVERIFY(completeness.complete());
        group->childEvaluators()->remove(0);
        QVERIFY(!completeness.complete());
        StateEvaluator *other = group->addChildEvaluator();
        // An interface name with an interface state names a condition just as a thing id with a
        // state type id does. The answer is checked once both are set.
        other->stateDescriptor()->setInterfaceName(QStringLiteral("light"));
        other->stateDescriptor()->setInterfaceState(QStringLiteral("power"));
        QVERIFY(completeness.complete());
        rule.setStateEvaluator(nullptr);
        QVERIFY(!completeness.complete());
    }

    void aRuleThatGoesLeavesNothingComplete()
    {
        // Made on the heap so that the test can end the rule while the checker still watches it;
        // afterwards the checker must hold null instead of the old address.
        auto *rule = new Rule;
        fill(rule, QStringLiteral("nea"));
        RuleCompleteness completeness;
        completeness.setRule(rule);
        QVERIFY(completeness.complete());
        delete rule;
        QVERIFY(!completeness.complete());
        QCOMPARE(completeness.rule(), nullptr);
    }
};

QTEST_MAIN(TestRuleCompleteness)

#include "tst_rulecompleteness.moc"
