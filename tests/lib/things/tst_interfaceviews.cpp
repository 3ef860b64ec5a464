/*
 * Checks which interface names the views offer for a home, in which order, and how they follow
 * changes. A test first shapes the sample home on the test server, then joins the views to the
 * engine, and mostly sets their options before it connects and fetches, so that the rows build up
 * from what the server sends. The rows are then read back as plain name lists and compared, and
 * signal spies count how often rows moved or the count was announced. The home and the engine live
 * in a fixture that is made afresh for each run, so changes to them don't reach the next one.
 */
#include "enginefixture.h"
#include "filterhome.h"

#include "things/interfacesmodel.h"
#include "things/interfacesproxy.h"
#include "things/interfacessortmodel.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Reads the names through index() and the role rather than through get(), so the same helper
// serves the interfaces model and the sort model on top of it. The list keeps the row order, which
// the comparisons rely on.
QStringList rowsOf(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data(InterfacesModel::RoleName).toString());
    return rows;
}

// One class per entry, implementing those interfaces, with one thing each
// named after its position ("Thing 0", "Thing 1", ...).
void useClasses(SampleHome &home, const QList<QStringList> &interfaceLists)
{
    // Both lists go together: a thing left behind would name a class that the home no longer has.
    home.thingClasses.clear();
    home.things.clear();
    for (int i = 0; i < interfaceLists.count(); ++i) {
        // The one id ties each class to its thing. An empty interface list is allowed and gives a
        // thing of a class without interfaces.
        const QString classId = QUuid::createUuid().toString();
        home.thingClasses.append(QVariantMap{
                {"id", classId},
                {"name", QStringLiteral("class%1").arg(i)},
                {"displayName", QStringLiteral("Class %1").arg(i)},
                {"interfaces", interfaceLists.at(i)},
        });
        home.things.append(QVariantMap{
                {"id", QUuid::createUuid().toString()},
                {"thingClassId", classId},
                {"name", QStringLiteral("Thing %1").arg(i)},
                {"setupStatus", "ThingSetupStatusComplete"},
        });
    }
}

// Drops things only; the home's classes all stay, so a test can still bring in a thing of one of
// them later. The things keep the home's order, whatever the order of the names, and an empty list
// leaves no things. Name each class once: a name given twice would keep its things twice.
void keepThingsOfClasses(SampleHome &home, const QStringList &classNames)
{
    QVariantList kept;
    for (const QVariant &thing : qAsConst(home.things)) {
        for (const QString &className : classNames) {
            if (thing.toMap().value("thingClassId").toUuid() == home.thingClassId(className))
                kept.append(thing);
        }
    }
    home.things = kept;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row; a slot ending in _data fills the table of the test it is named after.
class TestInterfaceViews : public QObject
{
    Q_OBJECT

private:
    // Outlives the views of a test: those are locals of the test function and are gone before
    // cleanup() drops the fixture.
    std::unique_ptr<EngineFixture> fixture;

    // A model over a proxy of all things, watched by the model tester from
    // before it has an engine.
    struct Views
    {
        // Declared before the model, so it is destroyed after it: the model never holds a proxy
        // that went first.
        std::unique_ptr<ThingsProxy> things = std::make_unique<ThingsProxy>();
        std::unique_ptr<InterfacesModel> model = std::make_unique<InterfacesModel>();
    };
    // Gives the engine to the proxy but not to the model; the test does that itself once the
    // model's options are set. Without things the model has no proxy at all and lists the names of
    // the known classes instead.
    std::unique_ptr<Views> makeViews(bool withThings)
    {
        auto views = std::make_unique<Views>();
        // The model is the tester's parent and deletes it, so nothing else has to keep the
        // pointer.
        new QAbstractItemModelTester(views->model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     views->model.get());
        views->things->setEngine(fixture->engine);
        if (withThings)
            views->model->setThings(views->things.get());
        return views;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        // Has to come before a test connects, as the fetch reads the home as it is by then.
        FilterHome::addTo(fixture->server.home());
    }

    void cleanup()
    {
        fixture.reset();
    }

    void modelListsTheThingsInterfaces_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("shownInterfaces");
        QTest::addColumn<bool>("showUncategorized");
        QTest::addColumn<bool>("baseInterfaces");
        // The rows in order, not as a set: names come in the order of the things that bring them,
        // and a name shared by several things has one row. Four lights of one class thus give
        // three rows, not twelve.
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no things") << "8.4" << QStringList() << QStringList() << true << false << QStringList();
        // The two desk lamps, the porch light and the living room light.
        QTest::newRow("things of one class") << "8.4" << QStringList{"sampleDimmableLight"} << QStringList()
                                             << false << false << QStringList{"dimmablelight", "light", "connectable"};
        // This row and the next differ in the protocol version alone. Both names are in the shown
        // list, so the version decides which one appears, not the filter.
        QTest::newRow("chargers below 10.0")
                << "8.4" << QStringList{"sampleWallbox", "sampleAcCharger"} << QStringList{"chargers", "evcharger"}
                << false << false << QStringList{"evcharger"};
        QTest::newRow("chargers from 10.0")
                << "10.0" << QStringList{"sampleWallbox", "sampleAcCharger"} << QStringList{"chargers", "evcharger"}
                << false << false << QStringList{"chargers"};
        // The thermostat, the light and the grid meter, in the server's order.
        QTest::newRow("uncategorized once")
                << "8.4" << QStringList{"sampleThermostat", "sampleEnergyMeter", "sampleDimmableLight"}
                << QStringList{"light"} << true << false << QStringList{"uncategorized", "light"};
        // Neither thing has "light", and with the flag off they leave no row at all, so the model
        // is empty although the home has things.
        QTest::newRow("uncategorized not asked for")
                << "8.4" << QStringList{"sampleThermostat", "sampleEnergyMeter"} << QStringList{"light"} << false
                << false << QStringList();
        // The thermostat is also a temperature sensor, the light also
        // connectable: each names only the kind a list groups it under.
        QTest::newRow("base kinds") << "8.4" << QStringList{"sampleThermostat", "sampleEnergyMeter", "sampleDimmableLight"}
                                    << QStringList() << true << true
                                    << QStringList{"thermostat", "light", "uncategorized"};
        // The thermostat's base kind is not in the shown list, so it falls under "uncategorized"
        // together with the meter: three things, two rows.
        QTest::newRow("base kinds not shown are uncategorized")
                << "8.4" << QStringList{"sampleThermostat", "sampleEnergyMeter", "sampleDimmableLight"}
                << QStringList{"light"} << true << true << QStringList{"uncategorized", "light"};
        // Every charger is of the kind "chargers", whatever the server's
        // catalogue calls the family.
        QTest::newRow("base kind of chargers below 10.0")
                << "8.4" << QStringList{"sampleWallbox", "sampleAcCharger"} << QStringList{"chargers"} << false << true
                << QStringList{"chargers"};
    }

    void modelListsTheThingsInterfaces()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(QStringList, classes);
        QFETCH(QStringList, shownInterfaces);
        QFETCH(bool, showUncategorized);
        QFETCH(bool, baseInterfaces);
        QFETCH(QStringList, expected);

        // The version is part of the server's greeting, so it must be set before the connection is
        // made.
        fixture->server.setHelloValue("protocol version", protocolVersion);
        keepThingsOfClasses(fixture->server.home(), classes);
        auto views = makeViews(true);
        views->model->setShownInterfaces(shownInterfaces);
        views->model->setShowUncategorized(showUncategorized);
        views->model->setBaseInterfaces(baseInterfaces);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());

        QCOMPARE(rowsOf(views->model.get()), expected);
        // Read by property name, the way QML reaches it.
        QCOMPARE(views->model->property("count").toInt(), expected.count());
        // One past the last row gives an empty string. In the row without things this is get(0) on
        // an empty model.
        QCOMPARE(views->model->get(expected.count()), QString());
    }

    void withoutThingsTheModelListsEveryKnownClass()
    {
        // The home has a thing of each class, but the model is not given them: the names come from
        // the classes, in their order and in the order within each list.
        useClasses(fixture->server.home(), {{"light", "connectable"}, {"sensor"}});
        auto views = makeViews(false);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        QCOMPARE(rowsOf(views->model.get()), (QStringList{"light", "connectable", "sensor"}));
    }

    // While the classes come in one by one, the model adds the names of each
    // new one: its rows are those of a model made once they are in, also
    // after the classes went with the connection and came again.
    void withoutThingsTheRowsFollowTheClassesAsTheyCome_data()
    {
        QTest::addColumn<bool>("showUncategorized");
        QTest::addColumn<bool>("baseInterfaces");
        QTest::addColumn<QStringList>("shownInterfaces");

        QTest::newRow("every interface") << false << false << QStringList();
        QTest::newRow("uncategorized too") << true << false << QStringList();
        QTest::newRow("base kinds") << true << true << QStringList();
        QTest::newRow("shown ones only") << true << false << QStringList{"light", "evcharger"};
    }

    void withoutThingsTheRowsFollowTheClassesAsTheyCome()
    {
        QFETCH(bool, showUncategorized);
        QFETCH(bool, baseInterfaces);
        QFETCH(QStringList, shownInterfaces);
        // Names come back in later classes ("light", "connectable", "sensor") and two classes have
        // none, so adding class by class has to skip names already there and show "uncategorized"
        // at most once.
        useClasses(fixture->server.home(), {{"light", "connectable"}, {}, {"sensor", "light"}, {"evcharger"},
                                            {"connectable"}, {}, {"thermostat", "sensor"}});
        // Both models go through the same setters in the same order, so the only difference left
        // is when they got their classes.
        const auto configure = [&](InterfacesModel *model) {
            model->setShowUncategorized(showUncategorized);
            model->setBaseInterfaces(baseInterfaces);
            model->setShownInterfaces(shownInterfaces);
        };
        auto views = makeViews(false);
        configure(views->model.get());
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());

        // The yardstick: it gets its engine after the fetch and so finds all classes at once.
        InterfacesModel afterwards;
        QAbstractItemModelTester tester(&afterwards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        configure(&afterwards);
        afterwards.setEngine(fixture->engine);
        const QStringList rows = rowsOf(&afterwards);
        // Two empty lists would also be equal, and a single row could not show a wrong order.
        QVERIFY(rows.count() > 1);
        QCOMPARE(rowsOf(views->model.get()), rows);

        fixture->server.closeConnections();
        // Waits for the vendors to go before waiting for them to return. Without this step the old
        // ones would satisfy the next wait at once, and the rows would be compared before the
        // reconnection. The vendors' return is taken as the sign that the classes are back.
        QVERIFY(QTest::qWaitFor([this]() { return fixture->thingManager()->vendors()->rowCount() == 0; }, 10000));
        QVERIFY(QTest::qWaitFor([this]() { return fixture->thingManager()->vendors()->rowCount() > 0; }, 10000));
        QCOMPARE(rowsOf(views->model.get()), rows);
        // The yardstick has now lived through the loss and the return as well, and must end with
        // the same rows.
        QCOMPARE(rowsOf(&afterwards), rows);
    }

    void aResyncWithoutChangeMovesNoRowsAndStillAnnouncesTheCount()
    {
        auto views = makeViews(true);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        const QStringList before = rowsOf(views->model.get());
        // With no rows, a resync that moves none would prove nothing.
        QVERIFY(!before.isEmpty());

        // The spies start after the fetch, so the insertions that first filled the model are not
        // counted.
        QSignalSpy inserted(views->model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(views->model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(views->model.get(), &InterfacesModel::countChanged);
        // Called by name through the meta-object, so the method must stay invokable without
        // arguments; a renamed one makes invokeMethod return false and fails here.
        QVERIFY(QMetaObject::invokeMethod(views->model.get(), "syncInterfaces"));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(rowsOf(views->model.get()), before);
    }

    void aThingOfANewClassAppendsItsNamesInOneInsertion()
    {
        SampleHome &home = fixture->server.home();
        // Copied before the next line removes the wallbox from the home. Its class stays, so the
        // notification later brings a thing whose class the engine can already have fetched.
        const QVariantMap wallbox = home.thing("Garage wallbox");
        keepThingsOfClasses(home, {"sampleDimmableLight", "sampleThermostat"});
        auto views = makeViews(true);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        const QStringList before = rowsOf(views->model.get());

        QSignalSpy inserted(views->model.get(), &QAbstractItemModel::rowsInserted);
        fixture->server.sendNotification("Integrations.ThingAdded", {{"thing", wallbox}});
        QVERIFY(QTest::qWaitFor([&]() { return inserted.count() > 0; }, 10000));
        // Counts signals, not rows: both new names have to arrive in one insertion.
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first new row. Equal to the old row count, it means
        // that the names were appended and no earlier row moved.
        QCOMPARE(inserted.first().at(1).toInt(), before.count());
        QCOMPARE(rowsOf(views->model.get()), before + QStringList({"evcharger", "smartmeterconsumer"}));
    }

    void aThingRemovedTakesAwayOnlyTheNamesNoOtherThingHas()
    {
        auto views = makeViews(true);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        QVERIFY(rowsOf(views->model.get()).contains("thermostat"));
        // Set up after the fetch, so it sees only what the removed thing causes.
        QSignalSpy removed(views->model.get(), &QAbstractItemModel::rowsRemoved);
        fixture->server.sendNotification("Integrations.ThingRemoved",
                                         {{"thingId", fixture->server.home().thingId("Bathroom thermostat")}});
        QVERIFY(QTest::qWaitFor([&]() { return !rowsOf(views->model.get()).contains("thermostat"); }, 10000));
        // "battery" stays with the smoke detectors.
        QVERIFY(rowsOf(views->model.get()).contains("battery"));
        // Both removals must have happened by the time "thermostat" is seen to be gone, as nothing
        // waits for the second one.
        QCOMPARE(removed.count(), 2); // "thermostat" and "temperaturesensor"
    }

    void aNullEngineEmptiesTheRows()
    {
        auto views = makeViews(true);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        QVERIFY(views->model->rowCount() > 0);
        // Starts with the rows in place: emptying the model must announce the count once, not once
        // per row.
        QSignalSpy count(views->model.get(), &InterfacesModel::countChanged);
        views->model->setEngine(nullptr);
        QCOMPARE(views->model->rowCount(), 0);
        QCOMPARE(count.count(), 1);
    }

    // Under the sanitizers: the engine deleting its managers while the
    // model still watches their lists.
    void anEngineGoingAwayLeavesTheModelEmpty()
    {
        auto views = makeViews(true);
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        QVERIFY(views->model->rowCount() > 0);
        delete fixture->engine;
        // The fixture holds a plain pointer that would otherwise dangle until cleanup() and beyond
        // this line.
        fixture->engine = nullptr;
        QCOMPARE(views->model->rowCount(), 0);
        // Nobody called setEngine(nullptr) here: the model has to let go of the engine by itself.
        QCOMPARE(views->model->engine(), nullptr);
    }

    void theSortModelOrdersByTheShownList_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<QList<QStringList>>("classes");
        QTest::addColumn<QStringList>("shownInterfaces");
        // The model's own rows are checked next to the sorted ones, so a failure shows whether the
        // model or the sorting went wrong.
        QTest::addColumn<QStringList>("modelRows");
        QTest::addColumn<QStringList>("sorted");

        // "smartmeter" is not in the list and becomes "uncategorized", between the other two in
        // the model. Sorted, "light" is first in the list, "sensor" second, and "uncategorized"
        // goes to the end.
        QTest::newRow("listed order, uncategorized last")
                << "8.4" << QList<QStringList>{{"sensor"}, {"smartmeter"}, {"light"}}
                << QStringList{"light", "sensor"} << QStringList{"sensor", "uncategorized", "light"}
                << QStringList{"light", "sensor", "uncategorized"};
        QTest::newRow("empty list keeps the model's order")
                << "8.4" << QList<QStringList>{{"sensor"}, {"light"}, {"heating"}} << QStringList()
                << QStringList{"sensor", "light", "heating"} << QStringList{"sensor", "light", "heating"};
        // "evcharger" in the list lets the charger through, but its row is called "chargers",
        // which the list does not have. Such a name goes ahead of the listed "light", unlike
        // "uncategorized", which is unlisted too but goes last.
        QTest::newRow("a main name not listed comes first")
                << "10.0" << QList<QStringList>{{"light"}, {"evchargerac"}} << QStringList{"evcharger", "light"}
                << QStringList{"light", "chargers"} << QStringList{"chargers", "light"};
    }

    void theSortModelOrdersByTheShownList()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(QList<QStringList>, classes);
        QFETCH(QStringList, shownInterfaces);
        QFETCH(QStringList, modelRows);
        QFETCH(QStringList, sorted);

        fixture->server.setHelloValue("protocol version", protocolVersion);
        useClasses(fixture->server.home(), classes);
        // Declared before the views and so destroyed after them: the sort model also has to bear
        // its source going away first.
        InterfacesSortModel sortModel;
        new QAbstractItemModelTester(&sortModel, QAbstractItemModelTester::FailureReportingMode::QtTest, &sortModel);
        auto views = makeViews(true);
        views->model->setShownInterfaces(shownInterfaces);
        views->model->setShowUncategorized(true);
        // Joined while the source is still empty, so the rows are sorted as they come in, not in
        // one pass over a full model.
        sortModel.setInterfacesModel(views->model.get());
        views->model->setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());

        QCOMPARE(rowsOf(views->model.get()), modelRows);
        QCOMPARE(rowsOf(&sortModel), sorted);
        QCOMPARE(sortModel.get(0), sorted.first());
        QCOMPARE(sortModel.get(sorted.count()), QString());
        QCOMPARE(sortModel.property("count").toInt(), sorted.count());
    }

    void theProxyFiltersTheCatalogue()
    {
        InterfacesProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        QSignalSpy count(&proxy, &InterfacesProxy::countChanged);
        proxy.setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        // Nothing asked for, nothing shown.
        QCOMPARE(proxy.rowCount(), 0);

        // Drops what the engine and the fetch announced, so that the next check counts the one
        // setter alone.
        count.clear();
        proxy.setShowStates(true);
        QCOMPARE(count.count(), 1);
        QVERIFY(proxy.rowCount() > 0);
        proxy.setThingsFilter(fixture->thingManager()->things());
        // Only what the sample home's things support, with states.
        QVERIFY(proxy.getInterface("dimmablelight"));
        QVERIFY(proxy.getInterface("thermostat"));
        QVERIFY(!proxy.getInterface("smokesensor"));
        QVERIFY(!proxy.getInterface("button"));

        count.clear();
        proxy.setShownInterfaces({"light", "smokesensor"});
        QCOMPARE(count.count(), 1);
        // Two names asked for, one row: the shown list narrows the earlier filters and does not
        // replace them, so "smokesensor" stays out.
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.get(0)->name(), QString("light"));
        // Past the end this get() gives a null pointer, where the other two models give an empty
        // string.
        QCOMPARE(proxy.get(1), nullptr);
        QVERIFY(!proxy.getInterface("thermostat"));

        // The same filter again announces the count again.
        count.clear();
        proxy.setShownInterfaces({"light", "smokesensor"});
        QCOMPARE(count.count(), 1);

        // Lights have actions too; batteries only states and events.
        proxy.setShownInterfaces({"light", "battery"});
        proxy.setShowStates(false);
        proxy.setShowActions(true);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.get(0)->name(), QString("light"));
    }

    void theProxyReadsAThingsProxyAndFollowsARebuiltCatalogue()
    {
        // Declared before the proxy that reads it, so it is still there when that one is
        // destroyed.
        ThingsProxy things;
        things.setEngine(fixture->engine);
        things.setShownInterfaces({"thermostat"});
        InterfacesProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        proxy.setEngine(fixture->engine);
        proxy.setShowEvents(true);
        QVERIFY(fixture->connectAndFetch());
        proxy.setThingsProxyFilter(&things);
        // The things proxy asks for thermostats only, yet "battery" is found: what counts is every
        // interface of the things that are left, not the name they were picked by.
        QVERIFY(proxy.getInterface("battery"));
        QVERIFY(!proxy.getInterface("light"));

        QSignalSpy count(&proxy, &InterfacesProxy::countChanged);
        const int rows = proxy.rowCount();
        // Nothing waits after this call, so the proxy has to follow the rebuilt catalogue within
        // it: the same number of rows, announced once.
        fixture->engine->interfaces()->rebuild();
        QCOMPARE(proxy.rowCount(), rows);
        QCOMPARE(count.count(), 1);
    }
};

QTEST_MAIN(TestInterfaceViews)
#include "tst_interfaceviews.moc"
