// The rule editor's condition tree: the rows it shows for a tree, and what
// each edit leaves on the wire.

#include "../types/rulefixture.h"

#include "rules/ruleconditiontree.h"
#include "rules/rulepacker.h"
#include "rules/ruleparser.h"
#include "types/rule.h"
#include "types/stateevaluator.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using RuleFixture::uuid;

namespace {

using TreeEdit = std::function<void(RuleConditionTree &)>;

// The rows in short: depth, then what the row is, then its path after "@".
QString summary(const QVariantList &rows)
{
    // A row with depth 1, group and any set, empty unset and path "1" becomes "1:any@1"; a plain
    // condition at path "0" becomes "1:cond@0".
    QStringList parts;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        QString kind;
        // The keys any and empty are read for group rows, own for the others, so a wrong value in
        // a key that doesn't fit the row's kind goes unnoticed here.
        if (map.value("group").toBool())
            kind = QLatin1String(map.value("any").toBool() ? "any" : "all")
                    + QLatin1String(map.value("empty").toBool() ? "-empty" : "");
        else
            kind = QLatin1String(map.value("own").toBool() ? "own" : "cond");
        parts.append(QStringLiteral("%1:%2@%3").arg(map.value("depth").toInt()).arg(kind, map.value("path").toString()));
    }
    // No rows give an empty string, which is what the table expects once the whole condition is
    // removed.
    return parts.join(QLatin1Char(' '));
}

// The state type id is the thing's number plus one: leaf(20, ...) holds uuid(20) and uuid(21), the
// pair that addA passes. Numbers used for things therefore go up in steps of two.
QVariantMap leaf(int thing, const char *op, const QVariant &value)
{
    return {{"operator", "StateOperatorAnd"},
            {"stateDescriptor", QVariantMap{{"thingId", uuid(thing)}, {"stateTypeId", uuid(thing + 1)},
                                            {"operator", op}, {"value", value}}},
            {"childEvaluators", QVariantList()}};
}

// The right-hand side is another thing's state, so the two value ids stand where leaf has "value".
// comparison(24, 26) matches what addC adds: 24 and 25 against 26 and 27.
QVariantMap comparison(int thing, int otherThing)
{
    return {{"operator", "StateOperatorAnd"},
            {"stateDescriptor", QVariantMap{{"thingId", uuid(thing)}, {"stateTypeId", uuid(thing + 1)},
                                            {"operator", "ValueOperatorLess"}, {"valueThingId", uuid(otherThing)},
                                            {"valueStateTypeId", uuid(otherThing + 1)}}},
            {"childEvaluators", QVariantList()}};
}

// A group may carry a comparison of its own beside its children. It is passed as a whole leaf, of
// which just the stateDescriptor is used; the leaf's operator and child list are dropped.
QVariantMap group(const char *op, const QVariantList &children, const QVariantMap &own = {})
{
    // The comparison with the packed rule is key by key, so a group without its own comparison
    // must have exactly these keys, with no thingId, stateTypeId or value.
    const QVariantMap blank{{"interface", ""}, {"interfaceState", ""}, {"operator", "ValueOperatorEquals"},
                            {"valueThingId", QUuid()}, {"valueStateTypeId", QUuid()}};
    return {{"operator", op},
            {"stateDescriptor", own.isEmpty() ? blank : own.value("stateDescriptor")},
            {"childEvaluators", children}};
}

// Operator 0 is expected on the wire as ValueOperatorEquals, the 3 in addB as ValueOperatorGreater
// and the 2 in addC as ValueOperatorLess. A failed QVERIFY leaves just this helper; the calling
// edit goes on.
void addA(RuleConditionTree &tree, const QString &path = QString())
{
    QVERIFY(tree.addCondition(path, uuid(20), uuid(21), 0, true));
}

void addB(RuleConditionTree &tree, const QString &path = QString())
{
    QVERIFY(tree.addCondition(path, uuid(22), uuid(23), 3, 100));
}

void addC(RuleConditionTree &tree, const QString &path = QString())
{
    QVERIFY(tree.addComparison(path, uuid(24), uuid(25), 2, uuid(26), uuid(27)));
}

} // namespace

// Lets a test column carry the edit as a QVariant. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(TreeEdit)

class TestRuleConditionTree : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The parser traces every condition it reads.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void editsShowAsRowsAndGoOnTheWire_data()
    {
        QTest::addColumn<TreeEdit>("edit");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVariant>("wire");

        QTest::newRow("a first condition is the rule's own")
                << TreeEdit([](RuleConditionTree &t) { addA(t); }) << "0:cond@"
                << QVariant(leaf(20, "ValueOperatorEquals", true));
        // The first condition stays in the root's own descriptor and the second becomes child 0.
        // The group row and its own row therefore share the empty path and differ in depth and
        // kind.
        QTest::newRow("a second condition joins the first in a group")
                << TreeEdit([](RuleConditionTree &t) { addA(t); addB(t); })
                << "0:all@ 1:own@ 1:cond@0"
                << QVariant(group("StateOperatorAnd", {leaf(22, "ValueOperatorGreater", 100)},
                                  leaf(20, "ValueOperatorEquals", true)));
        QTest::newRow("a group first is an empty group")
                << TreeEdit([](RuleConditionTree &t) { QVERIFY(t.addGroup(QString())); })
                << "0:all-empty@" << QVariant(group("StateOperatorAnd", {}));
        QTest::newRow("groups inside groups, joined by any, with a comparison of two states")
                << TreeEdit([](RuleConditionTree &t) {
                       QVERIFY(t.addGroup(QString()));
                       // The root is already an empty group, so this condition becomes child 0 and
                       // not the root's own comparison, unlike in the first row of the table.
                       addA(t);
                       QVERIFY(t.addGroup(QString()));
                       // The second group is child 1 of the root, so B lands at "1/0", the inner
                       // group at "1/1" and C at "1/1/0".
                       addB(t, QStringLiteral("1"));
                       QVERIFY(t.addGroup(QStringLiteral("1")));
                       addC(t, QStringLiteral("1/1"));
                       // Turns just the group at "1" to StateOperatorOr; the root above it and the
                       // group inside it stay on StateOperatorAnd.
                       QVERIFY(t.setAny(QStringLiteral("1"), true));
                   })
                << "0:all@ 1:cond@0 1:any@1 2:cond@1/0 2:all@1/1 3:cond@1/1/0"
                << QVariant(group("StateOperatorAnd",
                                  {leaf(20, "ValueOperatorEquals", true),
                                   group("StateOperatorOr", {leaf(22, "ValueOperatorGreater", 100),
                                                             group("StateOperatorAnd", {comparison(24, 26)})})}));
        QTest::newRow("removing a group's own comparison keeps its children")
                << TreeEdit([](RuleConditionTree &t) {
                       addA(t);
                       addB(t);
                       // The empty path names both the root group and its own comparison; true
                       // picks the comparison. The group stays a group even with one child left.
                       QVERIFY(t.remove(QString(), true));
                   })
                << "0:all@ 1:cond@0" << QVariant(group("StateOperatorAnd", {leaf(22, "ValueOperatorGreater", 100)}));
        QTest::newRow("removing a group removes what it holds")
                << TreeEdit([](RuleConditionTree &t) {
                       QVERIFY(t.addGroup(QString()));
                       addA(t);
                       QVERIFY(t.addGroup(QString()));
                       addB(t, QStringLiteral("1"));
                       QVERIFY(t.remove(QStringLiteral("1")));
                   })
                << "0:all@ 1:cond@0" << QVariant(group("StateOperatorAnd", {leaf(20, "ValueOperatorEquals", true)}));
        QTest::newRow("removing the rule's own node removes the condition")
                << TreeEdit([](RuleConditionTree &t) {
                       addA(t);
                       addB(t);
                       // Without the flag the same path removes the root, and the rule then packs
                       // with no state evaluator at all.
                       QVERIFY(t.remove(QString()));
                   })
                << "" << QVariant();
        QTest::newRow("paths that name no node change nothing")
                << TreeEdit([](RuleConditionTree &t) {
                       // The tree is a lone root without children, so "3", "0/0" and "1" lead
                       // nowhere and "x" is no index. The last call has a good path but null ids
                       // for the other state, and is refused too.
                       addA(t);
                       QVERIFY(!t.addCondition(QStringLiteral("3"), uuid(22), uuid(23), 0, 1));
                       QVERIFY(!t.addGroup(QStringLiteral("x")));
                       QVERIFY(!t.setAny(QStringLiteral("0/0"), true));
                       QVERIFY(!t.remove(QStringLiteral("1")));
                       QVERIFY(!t.addComparison(QString(), uuid(22), uuid(23), 0, QUuid(), QUuid()));
                   })
                << "0:cond@" << QVariant(leaf(20, "ValueOperatorEquals", true));
    }

    void editsShowAsRowsAndGoOnTheWire()
    {
        QFETCH(TreeEdit, edit);
        QFETCH(QString, rows);
        QFETCH(QVariant, wire);
        Rule rule;
        RuleConditionTree tree;
        tree.setRule(&rule);
        QVERIFY(tree.rows().isEmpty());
        edit(tree);
        QCOMPARE(summary(tree.rows()), rows);
        RulePacker packer;
        const QVariantMap packed = *packer.packRule(&rule);
        // A key that isn't in the packed map reads as an invalid QVariant, which equals the empty
        // one expected when the condition has been removed.
        QCOMPARE(packed.value("stateEvaluator"), wire);
    }

    // A server's tree shows whole and goes back as it came.
    void aServerTreeIsShownAndKept()
    {
        // Both the root and the inner group have a comparison of their own, 20 and 30, beside
        // their children. The rows show it ahead of the children, one level below its group.
        const QVariantMap evaluator = group("StateOperatorOr",
                                            {leaf(22, "ValueOperatorGreater", 100),
                                             group("StateOperatorAnd", {comparison(24, 26),
                                                                        leaf(28, "ValueOperatorEquals", false)},
                                                   leaf(30, "ValueOperatorNotEquals", "x"))},
                                            leaf(20, "ValueOperatorEquals", true));
        std::unique_ptr<Rule> rule(RuleParser::parseRule(
                {{"id", uuid(1)}, {"name", "r"}, {"enabled", true}, {"executable", false}, {"stateEvaluator", evaluator}}));
        RuleConditionTree tree;
        // Attached before setRule, so the one signal expected covers the whole tree and not each
        // node.
        QSignalSpy rowsChanged(&tree, &RuleConditionTree::rowsChanged);
        tree.setRule(rule.get());
        QCOMPARE(rowsChanged.count(), 1);
        QCOMPARE(summary(tree.rows()), QStringLiteral("0:any@ 1:own@ 1:cond@0 1:all@1 2:own@1 2:cond@1/0 2:cond@1/1"));
        RulePacker packer;
        QCOMPARE(packer.packRule(rule.get())->value("stateEvaluator"), QVariant(evaluator));

        // A condition removed elsewhere shows at once.
        rule->setStateEvaluator(nullptr);
        QCOMPARE(rowsChanged.count(), 2);
        QVERIFY(tree.rows().isEmpty());
    }

    void theTreeFollowsTheRuleItIsGiven()
    {
        // The tree is handed a plain pointer while the test keeps ownership, so it can end the
        // rule midway.
        auto rule = std::make_unique<Rule>();
        RuleConditionTree tree;
        tree.setRule(rule.get());
        addA(tree);
        QCOMPARE(tree.rows().size(), 1);
        // After this the tree must report no rule, refuse edits and survive a refresh, which
        // leaves it without rows.
        rule.reset();
        QCOMPARE(tree.rule(), nullptr);
        QVERIFY(!tree.addGroup(QString()));
        tree.refresh();
        QVERIFY(tree.rows().isEmpty());
    }
};

QTEST_MAIN(TestRuleConditionTree)

#include "tst_ruleconditiontree.moc"
