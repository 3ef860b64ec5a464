/*
 * Checks which rows the proxy models for thing classes, vendors and plugins show, in which order
 * and with which count. Most tests let an engine fetch a sample home from the fixture's server and
 * then set filters on a proxy; the vendor test fills its list by hand. The home is extended in
 * init(), before a test connects, so the additions are part of the first fetch. Rows are compared
 * by the text of a named role, and get() is tried at and beyond the ends of the rows.
 */
#include "enginefixture.h"
#include "testthingsetup.h"

#include "things/pluginsproxy.h"
#include "things/thingclassesproxy.h"
#include "things/vendorsproxy.h"
#include "types/plugin.h"
#include "types/plugins.h"
#include "types/vendor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using ProxySetup = std::function<void(ThingClassesProxy *proxy, const SampleHome &home)>;
// Lets QTest carry the function in a data column. A row stores a function and not a finished proxy
// because QTest runs the _data function before init(), when there is no fixture yet; the proxy and
// the home are passed in by the test body.
Q_DECLARE_METATYPE(ProxySetup)

namespace {

const QUuid orphanClass("{44444444-0000-0000-0000-0000000000c1}");

// The rows' texts of one role, read by its name as the interface documents do.
QStringList shownNames(const QAbstractItemModel *proxy, const QByteArray &roleName)
{
    // The fallback of -1 matters: without it an unknown name would give 0, which is
    // Qt::DisplayRole, and the test could read another role's text unnoticed.
    const int role = proxy->roleNames().key(roleName, -1);
    QStringList names;
    for (int row = 0; row < proxy->rowCount(); ++row)
        names.append(proxy->index(row, 0).data(role).toString());
    return names;
}

// Works on its own copy and compares by character code, so "Sample PIN socket" comes before
// "Sample auto gateway". That order is only good for comparing two lists that both went through
// here.
QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class TestSetupProxies : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test and each data row, so protocol version, home and connection never
    // carry over.
    std::unique_ptr<EngineFixture> fixture;

    // Valid only between init() and cleanup(), as it reaches into the current fixture.
    SampleHome &home() { return fixture->server.home(); }

private slots:
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        TestThingSetup::addSetupHome(home());
        // A copy of an existing class, so the orphan has all the usual fields and differs only in
        // those replaced below. The original stays as it is.
        QVariantMap orphan = home().thingClass("sampleButtonBridge");
        orphan.insert("id", orphanClass.toString());
        orphan.insert("name", "sampleOrphan");
        orphan.insert("displayName", "Sample orphan");
        // A fresh random id that belongs to no vendor of the home, which makes this the class of
        // an unknown vendor.
        orphan.insert("vendorId", QUuid::createUuid().toString());
        home().thingClasses.append(orphan);
        // The lower-case name shows whether plugins sort by case, and the empty paramTypes make
        // this a plugin with nothing to configure.
        home().plugins.append(QVariantMap{{"id", QUuid::createUuid().toString()}, {"name", "alpha tools"},
                                          {"paramTypes", QVariantList()}});
    }

    void cleanup()
    {
        // Frees the old server and engine before the next init(). Assigning a new fixture there
        // would build the new one first and have both alive for a moment.
        fixture.reset();
    }

    void thingClassesAreFiltered_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<ProxySetup>("setupProxy");
        QTest::addColumn<QStringList>("shown");

        // Looks ids up by name when the row runs, from the home that is passed in.
        const auto id = [](const SampleHome &home, const char *name) { return home.thingClassId(name); };
        // Without a filter the orphan is listed too. The class sampleAutoSensor is left out, and a
        // later row shows that naming its id does not bring it back.
        QTest::newRow("all but those made only by the server")
                << "8.4" << ProxySetup([](ThingClassesProxy *, const SampleHome &) {})
                << QStringList{"Sample auto gateway", "Sample button bridge", "Sample charger gateway",
                               "Sample cloud account", "Sample dimmable light", "Sample energy meter",
                               "Sample mail notifier", "Sample orphan", "Sample PIN socket", "Sample thermostat",
                               "Sample wallbox", "Sample weak plug", "Sample weather service"};
        QTest::newRow("interface, exact")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterInterface("evcharger"); })
                << QStringList{"Sample wallbox"};
        QTest::newRow("interface, also provided")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) {
                       p->setFilterInterface("evcharger");
                       p->setIncludeProvidedInterfaces(true);
                   })
                << QStringList{"Sample charger gateway", "Sample wallbox"};
        // This row and the next differ only in setMatchEquivalentInterfaces(): "chargers" alone
        // finds nothing, and with equivalents it finds the wallbox, which the rows above find
        // under "evcharger".
        QTest::newRow("the charger family's common name, exact")
                << "10.0" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterInterface("chargers"); })
                << QStringList();
        QTest::newRow("the charger family's common name, with equivalents")
                << "10.0" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) {
                       p->setFilterInterface("chargers");
                       p->setMatchEquivalentInterfaces(true);
                   })
                << QStringList{"Sample wallbox"};
        // None of the four display names contains "climate", so they can only be found through
        // their vendor, and the capitals show that case is ignored.
        QTest::newRow("search text matches the vendor")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterString("CLIMATE"); })
                << QStringList{"Sample auto gateway", "Sample cloud account", "Sample thermostat", "Sample weather service"};
        QTest::newRow("search text matches vendor or class")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterString("light"); })
                << QStringList{"Sample button bridge", "Sample dimmable light", "Sample PIN socket", "Sample weak plug"};
        // The text does occur in the display name "Sample orphan", yet the class is not shown,
        // since a search also has to look up the vendor. Without a search text the same class is
        // listed.
        QTest::newRow("search hides a class of an unknown vendor")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterString("orphan"); })
                << QStringList();
        QTest::newRow("display name")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterDisplayName("GATEWAY"); })
                << QStringList{"Sample auto gateway", "Sample charger gateway"};
        QTest::newRow("vendor id")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) {
                       p->setFilterVendorId(QUuid("{2d60958f-7ecc-572e-8e48-9da2c4db5a80}"));
                   })
                << QStringList{"Sample energy meter", "Sample mail notifier"};
        QTest::newRow("vendor name")
                << "8.4" << ProxySetup([](ThingClassesProxy *p, const SampleHome &) { p->setFilterVendorName("Charg"); })
                << QStringList{"Sample charger gateway", "Sample wallbox"};
        QTest::newRow("shown ids, never one made only by the server")
                << "8.4" << ProxySetup([id](ThingClassesProxy *p, const SampleHome &home) {
                       p->setShownThingClassIds({id(home, "sampleWallbox"), id(home, "sampleAutoSensor")});
                   })
                << QStringList{"Sample wallbox"};
        // Two filters work together: the vendor name leaves the charger gateway and the wallbox,
        // and the hidden id then takes the wallbox away.
        QTest::newRow("hidden ids")
                << "8.4" << ProxySetup([id](ThingClassesProxy *p, const SampleHome &home) {
                       p->setFilterVendorName("charging");
                       p->setHiddenThingClassIds({id(home, "sampleWallbox")});
                   })
                << QStringList{"Sample charger gateway"};
    }

    void thingClassesAreFiltered()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(ProxySetup, setupProxy);
        QFETCH(QStringList, shown);
        // Has to come before connectAndFetch(), because the version is part of the server's
        // greeting.
        fixture->server.setHelloValue("protocol version", protocolVersion);
        ThingClassesProxy proxy;
        // The tester is a child of the proxy and goes with it. Until then it checks the model's
        // signals and indexes on every change and reports a breach as a test failure.
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        // Without an engine the proxy has to answer as an empty model.
        QVERIFY(!proxy.get(0));
        QCOMPARE(proxy.count(), 0);
        proxy.setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        // Only this row announces the warning, since QTest fails a test whose announced message
        // does not come. It stands before setupProxy() because setting the search text is what
        // triggers the lookup.
        if (QTest::currentDataTag() == QByteArray("search hides a class of an unknown vendor"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid vendor for thingClass: \"sampleOrphan\""));
        setupProxy(&proxy, home());
        // Both sides are sorted, so these rows say nothing about order; that is checked in
        // thingClassesSortByNameOrGroup().
        QCOMPARE(sorted(shownNames(&proxy, "displayName")), sorted(shown));
        QCOMPARE(proxy.count(), shown.count());
        // The last row tells whether get() counts in the proxy's rows: an index into the
        // unfiltered classes would usually give a different class.
        if (!shown.isEmpty())
            QCOMPARE(proxy.get(shown.count() - 1)->displayName(), shownNames(&proxy, "displayName").last());
        QVERIFY(!proxy.get(shown.count()));
        QVERIFY(!proxy.get(-1));
    }

    void thingClassesSortByNameOrGroup()
    {
        ThingClassesProxy proxy;
        proxy.setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        proxy.setFilterVendorId(QUuid("{2d60958f-7ecc-572e-8e48-9da2c4db5a80}"));
        QCOMPARE(shownNames(&proxy, "displayName"), (QStringList{"Sample energy meter", "Sample mail notifier"}));
        QSignalSpy countChanged(&proxy, &ThingClassesProxy::countChanged);
        proxy.setGroupByInterface(true);
        // "notifications" comes before the meter's "uncategorized".
        QCOMPARE(shownNames(&proxy, "displayName"), (QStringList{"Sample mail notifier", "Sample energy meter"}));
        // Grouping only moves the two rows, so the count must not be announced as changed.
        QCOMPARE(countChanged.count(), 0);
    }

    void resetFilterKeepsTheSearchTextQuietly()
    {
        ThingClassesProxy proxy;
        proxy.setEngine(fixture->engine);
        QVERIFY(fixture->connectAndFetch());
        proxy.setFilterString("climate");
        // Taken with the search text alone, as the number that resetFilter() has to bring back.
        const int climate = proxy.count();
        proxy.setFilterInterface("gateway");
        proxy.setFilterDisplayName("cloud");
        // Of the classes that match "climate", only "Sample cloud account" has "cloud" in its
        // display name.
        QCOMPARE(proxy.count(), 1);
        // The spies are created after the filters are set, so they record only what resetFilter()
        // emits.
        QSignalSpy interfaceChanged(&proxy, &ThingClassesProxy::filterInterfaceChanged);
        QSignalSpy displayNameChanged(&proxy, &ThingClassesProxy::filterDisplayNameChanged);
        QSignalSpy vendorIdChanged(&proxy, &ThingClassesProxy::filterVendorIdChanged);
        QSignalSpy vendorNameChanged(&proxy, &ThingClassesProxy::filterVendorNameChanged);
        QSignalSpy countChanged(&proxy, &ThingClassesProxy::countChanged);
        proxy.resetFilter();
        QCOMPARE(proxy.count(), climate);
        // Two filters are cleared, but the count goes from 1 to its old value in one step. One
        // signal for each cleared filter would show the interface a state in between.
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(proxy.filterString(), QString("climate"));
        QVERIFY(proxy.filterInterface().isEmpty());
        QVERIFY(proxy.filterDisplayName().isEmpty());
        QCOMPARE(interfaceChanged.count() + displayNameChanged.count() + vendorIdChanged.count()
                         + vendorNameChanged.count(), 0);
    }

    void thingClassesGoWithTheEngine()
    {
        // On the heap and apart from the fixture's engine, because the test deletes it while the
        // proxy lives on.
        auto *engine = new Engine();
        ThingClassesProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        proxy.setEngine(engine);
        QVERIFY(fixture->connectAnother(engine));
        // The classes arrive through the event loop after the connection is made, so the test
        // waits for rows, up to ten seconds.
        QVERIFY(QTest::qWaitFor([&]() { return proxy.count() > 0; }, 10000));
        delete engine;
        // The proxy must drop its pointer and its rows when the engine goes, so that a view still
        // bound to it does not reach into freed memory.
        QVERIFY(!proxy.engine());
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.get(0));
    }

    void vendorsSortIgnoringCase()
    {
        // Declared before the proxy, so it is destroyed after it.
        Vendors vendors;
        VendorsProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        QVERIFY(!proxy.get(0));
        vendors.addVendor(new Vendor(QUuid::createUuid(), "b"));
        vendors.addVendor(new Vendor(QUuid::createUuid(), "a1"));
        vendors.addVendor(new Vendor(QUuid::createUuid(), "a2"));
        // "alpha" and "Alpha" are equal when case is ignored and keep the order in which they were
        // added, a1 before a2. By character code "Alpha" would come first and give a2, a1, b.
        vendors.get(0)->setDisplayName("beta");
        vendors.get(1)->setDisplayName("alpha");
        vendors.get(2)->setDisplayName("Alpha");
        QSignalSpy countChanged(&proxy, &VendorsProxy::countChanged);
        proxy.setVendors(&vendors);
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(shownNames(&proxy, "name"), (QStringList{"a1", "a2", "b"}));
        QCOMPARE(proxy.get(2)->name(), QString("b"));
        QVERIFY(!proxy.get(3));
        // Added after setVendors(), to show that the proxy follows its source.
        auto *zeta = new Vendor(QUuid::createUuid(), "z");
        zeta->setDisplayName("Zeta");
        vendors.addVendor(zeta);
        QCOMPARE(proxy.count(), 4);
    }

    void pluginsAreFiltered_data()
    {
        QTest::addColumn<bool>("onlyConfigurable");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        // "alpha tools" comes last because the capital S has a lower character code than the small
        // a.
        QTest::newRow("all, case-sensitive order") << false << ""
                << QStringList{"Sample charging", "Sample cloud", "Sample home devices", "alpha tools"};
        QTest::newRow("only configurable") << true << "" << QStringList{"Sample charging", "Sample home devices"};
        QTest::newRow("search ignores case") << false << "CLOUD" << QStringList{"Sample cloud"};
        // A plugin has to pass both filters: "Sample cloud" matches the text but is not
        // configurable, so nothing is left.
        QTest::newRow("both") << true << "cloud" << QStringList();
    }

    void pluginsAreFiltered()
    {
        QFETCH(bool, onlyConfigurable);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        QVERIFY(fixture->connectAndFetch());
        PluginsProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        QVERIFY(!proxy.get(0));
        proxy.setPlugins(fixture->thingManager()->plugins());
        // Set after the plugins, and still in force.
        proxy.setShowOnlyConfigurable(onlyConfigurable);
        proxy.setFilter(filter);
        // Compared unsorted, unlike the thing classes, so the order of the rows is part of the
        // check.
        QCOMPARE(shownNames(&proxy, "name"), shown);
        if (!shown.isEmpty())
            QCOMPARE(proxy.get(0)->name(), shown.first());
        QVERIFY(!proxy.get(shown.count()));
        QVERIFY(!proxy.get(-1));
        // indexOfProperty() gives -1 for a name that is not declared, so this test fails as soon
        // as the proxy gets a "count" property.
        QCOMPARE(proxy.metaObject()->indexOfProperty("count"), -1);
    }
};

QTEST_GUILESS_MAIN(TestSetupProxies)
#include "tst_setupproxies.moc"
