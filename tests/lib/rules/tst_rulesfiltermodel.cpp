/*
 * Runs a RulesFilterModel on the rules of an engine that is connected to a fixture server, and
 * checks which rules get through, in what order and with how many signals. Before a test, init()
 * fills the sample home and registers its rules with the server. The test then makes a model,
 * waits in connectWithRules() for the rules to arrive and hands them over with setRules(). Later
 * changes come as server notifications or through deletion of the engine, so the model has to
 * follow its source by itself.
 */
#include "enginefixture.h"
#include "rulehome.h"
#include "rules/rulemanager.h"
#include "rules/rulesfiltermodel.h"
#include "ruleserver.h"
#include "types/rule.h"
#include "types/rules.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestRulesFilterModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<RuleServer> m_ruleServer;

    SampleHome &home() { return m_fixture->server.home(); }
    RuleManager *ruleManager() const { return m_fixture->engine->ruleManager(); }

    // Returns false if the rules have not arrived within ten seconds, so callers wrap it in
    // QVERIFY. The row count alone is not enough, as the manager may still be fetching when the
    // last row appears.
    bool connectWithRules()
    {
        m_fixture->connectTo();
        return QTest::qWaitFor([this]() {
            return ruleManager()->rules()->rowCount() == RuleHome::rules(home()).size() && !ruleManager()->fetchingData();
        }, 10000);
    }

    std::unique_ptr<RulesFilterModel> newModel()
    {
        auto model = std::make_unique<RulesFilterModel>();
        // The tester is a child of the model and is deleted with it. Until then it checks the
        // model's signals and indexes as they change and reports a breach as a test failure.
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        return model;
    }

    // Reads through get(), so the names come in the filter model's own row order.
    static QStringList names(const RulesFilterModel *model)
    {
        QStringList result;
        for (int row = 0; row < model->count(); ++row)
            result.append(model->get(row)->name());
        return result;
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        RuleHome::replaceThings(home());
        m_ruleServer = std::make_unique<RuleServer>(&m_fixture->server);
        // The rules must be in place before a test connects, because connectWithRules() compares
        // the engine's rows with this same list.
        m_ruleServer->setRules(RuleHome::rules(home()));
    }

    void cleanup()
    {
        m_fixture.reset();
        m_ruleServer.reset();
    }

    void filtersByThingAndExecutable_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QStringList>("expected");

        // The lower case "alarm scene" comes first only if case is ignored; by character code it
        // would sort after "Value only".
        const QStringList all{"alarm scene", "Bell rings light", "Desk off at night", "Odd operator",
                              "Presence nested", "Value only"};
        QTest::newRow("no filter: all, by name, whatever the case") << QString() << false << all;
        QTest::newRow("a thing in an event") << "Hall button" << false << QStringList{"Bell rings light"};
        QTest::newRow("a thing in actions, not as a comparison value")
                << "Kitchen light" << false << QStringList{"Bell rings light", "Odd operator"};
        QTest::newRow("a thing in an exit action") << "Desk light" << false << QStringList{"Desk off at night"};
        QTest::newRow("a thing in a nested child condition and at the top")
                << "Hall presence" << false << QStringList{"Odd operator", "Presence nested"};
        QTest::newRow("a thing in the top condition") << "Roof producer" << false << QStringList{"Presence nested"};
        QTest::newRow("a thing in no rule") << "Carport charger" << false << QStringList();
        QTest::newRow("executable only")
                << QString() << true << QStringList{"alarm scene", "Bell rings light", "Value only"};
        QTest::newRow("executable and the thing") << "Kitchen light" << true << QStringList{"Bell rings light"};
        // "Hall presence" matches "Odd operator" and "Presence nested", and neither is among the
        // three executable rules. Both filters must hold at once, so nothing is left.
        QTest::newRow("executable but not of the thing") << "Hall presence" << true << QStringList();
    }

    void filtersByThingAndExecutable()
    {
        QFETCH(QString, thing);
        QFETCH(bool, executable);
        QFETCH(QStringList, expected);
        auto model = newModel();
        QVERIFY(connectWithRules());
        model->setRules(ruleManager()->rules());
        // With an empty name the thing filter is never set, so those rows test the model's initial
        // state and not a null id.
        if (!thing.isEmpty())
            model->setFilterThingId(home().thingId(thing));
        model->setFilterExecutable(executable);
        QCOMPARE(names(model.get()), expected);
    }

    void withoutRulesThereIsNothing()
    {
        auto model = newModel();
        QCOMPARE(model->count(), 0);
        QVERIFY(!model->get(0));
        QVERIFY(connectWithRules());
        model->setRules(ruleManager()->rules());
        QCOMPARE(model->count(), 6);
        QVERIFY(!model->get(-1));
        QVERIFY(!model->get(model->count()));
    }

    // No rules are set here, as only the setter matters. The spies start after the first call and
    // therefore see just the repeated one.
    void settingTheSameThingAgainEmitsNothing()
    {
        auto model = newModel();
        model->setFilterThingId(home().thingId("Hall button"));
        QSignalSpy thingChanges(model.get(), &RulesFilterModel::filterThingIdChanged);
        QSignalSpy countChanges(model.get(), &RulesFilterModel::countChanged);
        model->setFilterThingId(home().thingId("Hall button"));
        QCOMPARE(thingChanges.count(), 0);
        QCOMPARE(countChanges.count(), 0);
    }

    void countFollowsPushedRules()
    {
        auto model = newModel();
        QVERIFY(connectWithRules());
        model->setRules(ruleManager()->rules());
        model->setFilterThingId(home().thingId("Hall button"));
        QCOMPARE(model->count(), 1);
        QSignalSpy countChanges(model.get(), &RulesFilterModel::countChanged);

        // The copy keeps the events and actions of the first rule, so it matches the "Hall button"
        // filter too. It needs its own id to count as a further rule.
        QVariantMap added = RuleHome::rules(home()).first();
        added.insert("id", QUuid::createUuid());
        added.insert("name", "Another bell");
        m_fixture->server.sendNotification("Rules.RuleAdded", {{"rule", added}});
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 2, 10000);
        QCOMPARE(countChanges.count(), 1);
        // "Another bell" sorts before "Bell rings light", so the new rule must take row 0 and not
        // be appended.
        QCOMPARE(model->get(0)->name(), QStringLiteral("Another bell"));

        m_fixture->server.sendNotification("Rules.RuleRemoved", {{"ruleId", RuleHome::ruleId("Bell rings light")}});
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 1, 10000);
        QCOMPARE(countChanges.count(), 2);

        // A rule that does not involve the thing changes no row here.
        m_fixture->server.sendNotification("Rules.RuleRemoved", {{"ruleId", RuleHome::ruleId("Value only")}});
        // The filtered count stays at 1 whether or not the removal has been handled. The test
        // therefore waits for the source to reach 5 rows (6 + 1 - 2) before it checks that no
        // signal came.
        QVERIFY(m_fixture->sync());
        QTRY_COMPARE_WITH_TIMEOUT(ruleManager()->rules()->rowCount(), 5, 10000);
        QCOMPARE(countChanges.count(), 2);
    }

    void theEngineGoingAwayLeavesTheModelEmpty()
    {
        auto model = newModel();
        QVERIFY(connectWithRules());
        model->setRules(ruleManager()->rules());
        model->setFilterExecutable(true);
        QCOMPARE(model->count(), 3);
        QSignalSpy countChanges(model.get(), &RulesFilterModel::countChanged);

        // The pointer is cleared after the delete so that the fixture's teardown does not meet a
        // deleted engine. The checks that follow do not wait, so the model must be emptied during
        // the delete itself, going from 3 rows to 0 with one signal.
        delete m_fixture->engine;
        m_fixture->engine = nullptr;
        QCOMPARE(model->count(), 0);
        QCOMPARE(countChanges.count(), 1);
        QVERIFY(!model->rules());
        QVERIFY(!model->get(0));
        // Changing a filter evaluates the model again, which must also work when there is no
        // source left.
        model->setFilterExecutable(false);
        QCOMPARE(model->count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRulesFilterModel)
#include "tst_rulesfiltermodel.moc"
