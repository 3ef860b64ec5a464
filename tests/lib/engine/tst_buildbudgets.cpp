// What one reply may make the program build is bounded: a reply that would
// build more than the program holds is refused as one that cannot be read,
// builds nothing, and the next session fetches anew; a large real home
// still loads whole. First the lists of the first fetch, then every other
// list that a reply fills, one over its budget and exactly at it.

#include "barelists.h"
#include "enginefixture.h"
#include "filledlists.h"
#include "generatedhome.h"
#include "testbounds.h"

#include "rules/rulemanager.h"
#include "things/thingclasses.h"
#include "types/plugins.h"
#include "types/rule.h"
#include "types/ruleactions.h"
#include "types/rules.h"
#include "types/states.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The list of the engine that a reply fills.
using ListOf = std::function<QAbstractItemModel *(Engine *engine)>;

QAbstractItemModel *rulesOf(Engine *engine)
{
    return engine->ruleManager()->rules();
}

QAbstractItemModel *thingClassesOf(Engine *engine)
{
    return engine->thingManager()->thingClasses();
}

QAbstractItemModel *thingsOf(Engine *engine)
{
    return engine->thingManager()->things();
}

// The details of the rule that the request asks for, of ten parts: two
// events and four actions of one param each.
TestServerReply detailsOfTenParts(const TestServerRequest &request)
{
    const QByteArray id = request.params.value(QStringLiteral("ruleId")).toUuid().toByteArray();
    const QByteArray action = "{\"interface\":\"light\",\"interfaceAction\":\"power\","
                              "\"ruleActionParams\":[{\"paramName\":\"power\",\"value\":true}]}";
    return TestServerReply::successWithParamsText(
            "{\"rule\":{\"id\":\"" + id + "\",\"eventDescriptors\":[{},{}],\"actions\":["
            + (action + ',').repeated(3) + action + "]}}");
}

// Makes the next reply that fills the list one of count bare entries. A
// list the first fetch does not ask for is served once that fetch is over;
// false if it never ends.
bool serve(const FilledList &list, qsizetype count, EngineFixture *fixture)
{
    if (list.prepare)
        list.prepare(fixture->server);
    if (!list.inFirstFetch && !fixture->connectAndFetch())
        return false;
    fixture->server.setReply(list.method, fixture->server.requestCount(list.method) + 1,
                             TestServerReply::successWithParamsText(list.params(count)));
    return true;
}

// A row for each list, by the request that fills it.
void addFilledLists()
{
    QTest::addColumn<FilledList>("list");
    for (const FilledList &list : FilledLists::all())
        QTest::newRow(qPrintable(list.method)) << list;
}

} // namespace

Q_DECLARE_METATYPE(ListOf)
Q_DECLARE_METATYPE(FilledList)

class TestBuildBudgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program logs: a debug dump of every reply would make the
        // large ones take many times as long.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    }

    void aReplyBeyondWhatTheProgramHoldsBuildsNothingAndTheNextSessionLoads_data()
    {
        using namespace BareLists;
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<ListOf>("list");
        QTest::addColumn<QString>("refusal");
        const auto row = [](const char *name, const char *method, const char *key, const QByteArray &entries,
                            const ListOf &list, const BuildBudget &budget, qsizetype listed) {
            QTest::newRow(name) << QString::fromLatin1(method) << params(key, entries) << list
                                << refusal(budget, listed);
        };
        const ListOf plugins = [](Engine *engine) -> QAbstractItemModel * {
            return engine->thingManager()->plugins();
        };
        const ListOf vendors = [](Engine *engine) -> QAbstractItemModel * {
            return engine->thingManager()->vendors();
        };
        const QByteArray ofALight =
                ",\"thingClassId\":\"" + SampleHome().thingClassId("sampleDimmableLight").toByteArray() + '"';

        // 47.5 MB of 1 980 006 values, within the session's limit: 3.5 GB
        // of rules and their details before it was bounded.
        row("the field report's 990 000 rule ids", "Rules.GetRules", "ruleDescriptions", withIds(990000), rulesOf,
            RuleManager::RuleBudget, 990000);

        const qsizetype classes = ThingManager::ThingClassBudget.most + 1;
        row("more thing classes than it holds", "Integrations.GetThingClasses", "thingClasses", withIds(classes),
            thingClassesOf, ThingManager::ThingClassBudget, classes);
        const qsizetype stateTypes = ThingManager::ThingClassTypeBudget.most / 4 + 1;
        row("four thing classes of more types than it holds", "Integrations.GetThingClasses", "thingClasses",
            withIds(4, ",\"stateTypes\":" + empties(stateTypes)), thingClassesOf,
            ThingManager::ThingClassTypeBudget, 4 * stateTypes);

        const qsizetype things = ThingManager::ThingBudget.most + 1;
        row("more things than it holds", "Integrations.GetThings", "things", withIds(things, ofALight), thingsOf,
            ThingManager::ThingBudget, things);
        const qsizetype pluginCount = ThingManager::PluginBudget.most + 1;
        row("more plugins than it holds", "Integrations.GetPlugins", "plugins", empties(pluginCount), plugins,
            ThingManager::PluginBudget, pluginCount);
        const qsizetype paramTypes = ThingManager::PluginParamTypeBudget.most + 1;
        row("a plugin of more param types than it holds", "Integrations.GetPlugins", "plugins",
            withIds(1, ",\"paramTypes\":" + empties(paramTypes)), plugins, ThingManager::PluginParamTypeBudget,
            paramTypes);
        const qsizetype vendorCount = ThingManager::VendorBudget.most + 1;
        row("more vendors than it holds", "Integrations.GetVendors", "vendors", empties(vendorCount), vendors,
            ThingManager::VendorBudget, vendorCount);
    }

    void aReplyBeyondWhatTheProgramHoldsBuildsNothingAndTheNextSessionLoads()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, params);
        QFETCH(ListOf, list);
        QFETCH(QString, refusal);
        EngineFixture fixture;
        fixture.server.setReply(method, 1, TestServerReply::successWithParamsText(params));
        QAbstractItemModel *refused = list(fixture.engine);
        QAbstractItemModelTester tester(refused, QAbstractItemModelTester::FailureReportingMode::QtTest);
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        QObject watching;
        int rowsWhenRefused = -1;
        connect(client, &JsonRpcClient::sessionErrorChanged, &watching, [&]() {
            if (client->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer && rowsWhenRefused < 0)
                rowsWhenRefused = refused->rowCount();
        });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));

        fixture.connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(rowsWhenRefused >= 0 || refused->rowCount() > 0, TestBounds::allowing(5000));
        QVERIFY2(rowsWhenRefused == 0,
                 qPrintable(QStringLiteral("%1 rows of the reply were built")
                                    .arg(rowsWhenRefused < 0 ? refused->rowCount() : rowsWhenRefused)));

        // The next session fetches everything, the refused list too.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.thingManager()->vendors()->rowCount(), 4, TestBounds::sessionStarts());
        QCOMPARE(fixture.thingManager()->things()->rowCount(), 4);
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(client->sessionError(), JsonRpcClient::SessionErrorNone);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Rules.GetRuleDetails")), 0);
    }

    void aListOneOverItsBudgetIsRefusedAndBuildsNothing_data() { addFilledLists(); }

    void aListOneOverItsBudgetIsRefusedAndBuildsNothing()
    {
        QFETCH(FilledList, list);
        EngineFixture fixture;
        QObject owner;
        const qsizetype listed = list.budget.most + 1;
        QVERIFY(serve(list, listed, &fixture));
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        std::function<QAbstractItemModel *()> filled;
        int rowsWhenRefused = -1;
        connect(client, &JsonRpcClient::sessionErrorChanged, &owner, [&]() {
            if (client->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer && rowsWhenRefused < 0)
                rowsWhenRefused = filled && filled() ? filled()->rowCount() : 0;
        });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(BareLists::refusal(list.budget, listed)));

        filled = list.open(fixture.engine, &owner);
        std::unique_ptr<QAbstractItemModelTester> tester;
        if (filled())
            tester = std::make_unique<QAbstractItemModelTester>(filled(),
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (list.inFirstFetch)
            fixture.connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(rowsWhenRefused >= 0 || (filled() && filled()->rowCount() > 0), TestBounds::allowing(15000));
        QVERIFY2(rowsWhenRefused == 0,
                 qPrintable(QStringLiteral("%1 rows of the reply were built")
                                    .arg(rowsWhenRefused < 0 ? filled()->rowCount() : rowsWhenRefused)));
        QCOMPARE(client->sessionError(), JsonRpcClient::SessionErrorUnreadableAnswer);
    }

    void aListAtItsBudgetLoadsWhole_data() { addFilledLists(); }

    void aListAtItsBudgetLoadsWhole()
    {
        QFETCH(FilledList, list);
        EngineFixture fixture;
        QObject owner;
        const int listed = int(list.budget.most);
        const int rows = int(list.rowsAtBudget < 0 ? listed : list.rowsAtBudget);
        QVERIFY(serve(list, listed, &fixture));

        const std::function<QAbstractItemModel *()> filled = list.open(fixture.engine, &owner);
        if (list.inFirstFetch)
            fixture.connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(filled(), TestBounds::sessionStarts());
        QTRY_COMPARE_WITH_TIMEOUT(filled()->rowCount(), rows, TestBounds::allowing(15000));
        QAbstractItemModelTester tester(filled(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(fixture.engine->jsonRpcClient()->sessionError(), JsonRpcClient::SessionErrorNone);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("JSONRPC.Hello")), 1);
    }

    // The generated home's things have 68 values each: 29 411 of them are
    // the most that one message of the session may hold.
    void aLargeHomeLoadsWhole_data()
    {
        QTest::addColumn<int>("classes");
        QTest::addColumn<int>("things");
        QTest::newRow("10 000 things over 2 000 classes") << 2000 << 10000;
        QTest::newRow("29 411 things, all that one message holds") << 2000 << 29411;
    }

    void aLargeHomeLoadsWhole()
    {
        QFETCH(int, classes);
        QFETCH(int, things);
        EngineFixture fixture;
        {
            const GeneratedHome home(classes, things);
            fixture.server.home().thingClasses = home.thingClasses;
            fixture.server.home().things = home.things;
        }
        ThingManager *manager = fixture.thingManager();
        QAbstractItemModelTester classesTester(manager->thingClasses(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester thingsTester(manager->things(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        fixture.connectTo();
        QTRY_COMPARE_WITH_TIMEOUT(manager->vendors()->rowCount(), 4, TestBounds::allowing(15000));
        QCOMPARE(manager->thingClasses()->rowCount(), classes);
        QCOMPARE(manager->things()->rowCount(), things);
        const Thing *last = manager->things()->get(things - 1);
        QCOMPARE(last->name(), QStringLiteral("Thing %1").arg(things - 1));
        QCOMPARE(last->states()->rowCount(), 15);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("JSONRPC.Hello")), 1);
    }

    // The most rules, and the most parts of them, that one fetch may bring:
    // a home of thousands of rules lies well within.
    void asManyRulesAndPartsAsTheProgramHoldsLoadWhole()
    {
        const int listed = int(RuleManager::RuleBudget.most);
        QCOMPARE(RuleManager::RulePartBudget.most, 10 * RuleManager::RuleBudget.most);
        EngineFixture fixture;
        fixture.server.setReply(QStringLiteral("Rules.GetRules"),
                                TestServerReply::successWithParamsText(BareLists::params(
                                        "ruleDescriptions", BareLists::withIds(listed, ",\"name\":\"Rule\""))));
        fixture.server.setHandler(QStringLiteral("Rules.GetRuleDetails"), detailsOfTenParts);
        RuleManager *manager = fixture.engine->ruleManager();
        // No model tester here: it walks the whole list at every change, and
        // each rule's details change its row. The rule list's own test runs
        // one over the same changes.

        fixture.connectTo();
        QTRY_COMPARE_WITH_TIMEOUT(manager->rules()->rowCount(), listed, TestBounds::sessionStarts());
        QTRY_VERIFY_WITH_TIMEOUT(!manager->fetchingData(), TestBounds::allowing(15000));
        QCOMPARE(manager->rules()->rowCount(), listed);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Rules.GetRuleDetails")), listed);
        QCOMPARE(manager->rules()->get(listed - 1)->actions()->rowCount(), 4);
        QCOMPARE(fixture.engine->jsonRpcClient()->sessionError(), JsonRpcClient::SessionErrorNone);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("JSONRPC.Hello")), 1);
    }
};

QTEST_MAIN(TestBuildBudgets)
#include "tst_buildbudgets.moc"
