#include "enginefixture.h"
#include "rulehome.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/ruletemplatesfiltermodel.h"
#include "testlogcapture.h"
#include "things/thingsproxy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestRuleTemplatesFilterModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> m_fixture;
    RuleTemplates m_templates;

    SampleHome &home() { return m_fixture->server.home(); }

    bool connectWithThings()
    {
        m_fixture->connectTo();
        return QTest::qWaitFor([this]() {
            return m_fixture->engine->thingManager()->things()->rowCount() == home().things.size();
        }, 10000);
    }

    // A proxy of the engine showing only the named things; no name at all
    // shows none.
    std::unique_ptr<ThingsProxy> thingsProxy(const QStringList &thingNames)
    {
        auto proxy = std::make_unique<ThingsProxy>();
        QStringList ids{QUuid::createUuid().toString()};
        for (const QString &name : thingNames)
            ids.append(home().thingId(name).toString());
        proxy->setShownThingIds(ids);
        proxy->setEngine(m_fixture->engine);
        return proxy;
    }

    std::unique_ptr<RuleTemplatesFilterModel> newModel()
    {
        auto model = std::make_unique<RuleTemplatesFilterModel>();
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        model->setRuleTemplates(&m_templates);
        return model;
    }

    static QStringList descriptions(const RuleTemplatesFilterModel *model)
    {
        QStringList result;
        for (int row = 0; row < model->count(); ++row)
            result.append(model->get(row)->description());
        return result;
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        RuleHome::replaceThings(home());
    }

    void cleanup() { m_fixture.reset(); }

    void withOnlyTheCatalogueAllPass()
    {
        auto model = newModel();
        QCOMPARE(model->count(), 31);
        QCOMPARE(model->get(0), m_templates.get(0));
        QCOMPARE(model->get(30), m_templates.get(30));
        QVERIFY(!model->get(-1));
        QVERIFY(!model->get(31));
    }

    void thingsDecideWhatIsOffered_data()
    {
        QTest::addColumn<QStringList>("things");
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no thing serves any template") << QStringList() << "8.4" << QStringList();
        QTest::newRow("a button and two lights serve the button and light templates")
                << QStringList{"Hall button", "Kitchen light", "Desk light"} << "8.4"
                << QStringList{"Turn on lights", "Turn off lights", "Switch a light", "Turn off all lights",
                               "Wake up with light"};
        QTest::newRow("a doorbell without the event rejects the doorbell template")
                << QStringList{"Front door", "Hall siren"} << "8.4" << QStringList();
        QTest::newRow("the event on an unrelated thing is enough")
                << QStringList{"Front door", "Hall siren", "Doorbell sound"} << "8.4"
                << QStringList{"Alert on doorbell ring"};
        QTest::newRow("an AC charger is one of the chargers from 10.0")
                << QStringList{"Roof producer", "Carport charger"} << "10.0"
                << QStringList{"Charge my car while producing energy"};
        QTest::newRow("an AC charger is not one of the chargers before 10.0")
                << QStringList{"Roof producer", "Carport charger"} << "9.9" << QStringList();
    }

    void thingsDecideWhatIsOffered()
    {
        QFETCH(QStringList, things);
        QFETCH(QString, protocolVersion);
        QFETCH(QStringList, expected);
        m_fixture->server.setHelloValue("protocol version", protocolVersion);
        QVERIFY(connectWithThings());
        auto proxy = thingsProxy(things);
        QCOMPARE(proxy->count(), things.size());
        auto model = newModel();
        model->setFilterByThings(proxy.get());
        QCOMPARE(descriptions(model.get()), expected);
    }

    void anEmptyProxyTellsWhy()
    {
        QVERIFY(connectWithThings());
        auto proxy = thingsProxy({});
        auto model = newModel();
        TestLogCapture log(QStringLiteral("RuleManager.debug=true\ndefault.debug=true"));
        model->setFilterByThings(proxy.get());
        QCOMPARE(model->count(), 0);
        QVERIFY2(log.lines("RuleManager").contains("No thing to satisfy interface \"accesscontrol\" 0"),
                 qPrintable(log.text()));
        QVERIFY(log.lines("default").contains("Filtering out \"Alert on doorbell ring\" because required no thing "
                                              "in the provided filter proxy satisfies definitions"));
    }

    void interfaceNamesNarrowTheOffer_data()
    {
        QTest::addColumn<bool>("withThings");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("with the engine, an equivalent name matches")
                << true << QStringList{"evcharger"} << QStringList{"Charge my car while producing energy"};
        QTest::newRow("with the engine, a name of the thing's class")
                << true << QStringList{"alert", "doorbell"} << QStringList{"Alert on doorbell ring"};
        QTest::newRow("without an engine, only the same name matches")
                << false << QStringList{"evcharger"} << QStringList();
        QTest::newRow("without an engine, the same name")
                << false << QStringList{"chargers"} << QStringList{"Charge my car while producing energy"};
        QTest::newRow("without an engine, any name of several")
                << false << QStringList{"thermostat", "irrigation"}
                << QStringList{"Schedule an irrigation", "Set temperature while I'm home"};
    }

    void interfaceNamesNarrowTheOffer()
    {
        QFETCH(bool, withThings);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, expected);
        m_fixture->server.setHelloValue("protocol version", "10.0");
        QVERIFY(connectWithThings());
        auto proxy = thingsProxy({
                "Hall button", "Kitchen light", "Desk light", "Hall presence", "Roof producer", "Carport charger",
                "Doorbell sound", "Front door", "Hall siren"});
        auto model = newModel();
        if (withThings)
            model->setFilterByThings(proxy.get());
        model->setFilterInterfaceNames(filter);
        QCOMPARE(descriptions(model.get()), expected);
    }

    void anEqualListEmitsNothing()
    {
        auto model = newModel();
        model->setFilterInterfaceNames({"light"});
        QSignalSpy filterChanges(model.get(), &RuleTemplatesFilterModel::filterInterfaceNamesChanged);
        QSignalSpy countChanges(model.get(), &RuleTemplatesFilterModel::countChanged);
        model->setFilterInterfaceNames({"light"});
        QCOMPARE(filterChanges.count(), 0);
        QCOMPARE(countChanges.count(), 0);
    }

    void countFollowsThingsArriving()
    {
        ThingsProxy proxy;
        proxy.setEngine(m_fixture->engine);
        auto model = newModel();
        QSignalSpy thingsChanges(model.get(), &RuleTemplatesFilterModel::filterByThingsChanged);
        QSignalSpy countChanges(model.get(), &RuleTemplatesFilterModel::countChanged);
        model->setFilterByThings(&proxy);
        QCOMPARE(thingsChanges.count(), 1);
        QCOMPARE(model->count(), 0);
        QCOMPARE(countChanges.count(), 1);

        QVERIFY(connectWithThings());
        QTRY_VERIFY_WITH_TIMEOUT(model->count() > 0, TestBounds::pageSettles());
        QVERIFY(descriptions(model.get()).contains("Turn on lights"));
        QVERIFY(countChanges.count() >= 2);

        // Things that leave with the engine take their templates along.
        delete m_fixture->engine;
        m_fixture->engine = nullptr;
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 0, TestBounds::pageSettles());
    }

    void aDestroyedThingsProxyReadsAsNone()
    {
        QVERIFY(connectWithThings());
        auto proxy = thingsProxy({});
        auto model = newModel();
        model->setFilterByThings(proxy.get());
        QCOMPARE(model->count(), 0);
        QSignalSpy countChanges(model.get(), &RuleTemplatesFilterModel::countChanged);
        proxy.reset();
        QVERIFY(!model->filterByThings());
        QCOMPARE(model->count(), 31);
        QCOMPARE(countChanges.count(), 1);
    }

    void aDestroyedCatalogueReadsAsNone()
    {
        auto templates = std::make_unique<RuleTemplates>();
        RuleTemplatesFilterModel model;
        model.setRuleTemplates(templates.get());
        QCOMPARE(model.count(), 31);
        QSignalSpy countChanges(&model, &RuleTemplatesFilterModel::countChanged);
        templates.reset();
        QCOMPARE(model.count(), 0);
        QCOMPARE(countChanges.count(), 1);
        QVERIFY(!model.ruleTemplates());
        QVERIFY(!model.get(0));
    }
};

QTEST_MAIN(TestRuleTemplatesFilterModel)
#include "tst_ruletemplatesfiltermodel.moc"
