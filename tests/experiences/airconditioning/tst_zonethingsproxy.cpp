/*
 * Runs the zone things proxy over a list filled by hand, with no server or engine. Each test
 * attaches the proxy to its source first and adds the things afterwards, so that rows arrive
 * through the proxy's own change handling, while a model tester stops the run at the first
 * inconsistent signal. The names are then read back in row order, which checks filtering and
 * sorting in one comparison. Together the tests cover excluded ids, the interfaces each role
 * accepts, and a source list destroyed while the proxy still points to it.
 */
#include "experiences/airconditioning/zonethingsproxy.h"

#include "things/thing.h"
#include "types/thingclass.h"
#include "things/things.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Makes a thing without a class, so it has no interfaces a role could match. The number has to be
// unique within a test, since exclusion goes by id.
Thing *thing(int n, const QString &name)
{
    auto *made = new Thing(nullptr, nullptr);
    // The number is padded to the twelve digits of the last UUID group: 3 gives 000000000003.
    // Without the padding the text would not parse and the id would be null.
    made->setId(QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'))));
    made->setName(name);
    return made;
}

// A thing of a class of its own that implements the interfaces given.
Thing *thingOf(int n, const QString &name, const QStringList &interfaces, QObject *classes)
{
    // The class hangs on the object passed in, not on the thing, so that object has to outlive the
    // things that point to the class.
    auto *thingClass = new ThingClass(classes);
    thingClass->setInterfaces(interfaces);
    auto *made = new Thing(nullptr, thingClass);
    made->setId(QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'))));
    made->setName(name);
    return made;
}

// Reads through count() and get() and keeps the row order, so a comparison with the result checks
// the sorting too.
QStringList namesOf(const ZoneThingsProxy &proxy)
{
    QStringList names;
    for (int row = 0; row < proxy.count(); ++row)
        names.append(proxy.get(row)->name());
    return names;
}

} // namespace

// The things a zone's role may still take: all but the assigned ones, by name.
class TestZoneThingsProxy : public QObject
{
    Q_OBJECT

private slots:
    void assignedThingsAreLeftOutAndTheRestSorted()
    {
        // The list is declared before the proxy and the proxy before its tester, so they are
        // destroyed in the opposite order and none outlives what it watches.
        Things things;
        ZoneThingsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&proxy, &ZoneThingsProxy::countChanged);
        proxy.setThings(&things);
        Thing *thermostat = thing(1, QStringLiteral("Thermostat"));
        Thing *meter = thing(2, QStringLiteral("Grid meter"));
        // Added out of order and after setThings(), so the proxy has to sort rows that come in
        // later.
        things.addThings({thermostat, meter, thing(3, QStringLiteral("Window contact"))});
        QCOMPARE(namesOf(proxy), (QStringList{"Grid meter", "Thermostat", "Window contact"}));

        proxy.setExcludedThingIds({thermostat->id(), meter->id()});
        QCOMPARE(namesOf(proxy), QStringList{"Window contact"});
        QCOMPARE(proxy.property("count").toInt(), 1);
        // One row is left, so row 1 is past the end and get() answers with null.
        QVERIFY(!proxy.get(1));

        // A new name moves the thing to its place.
        proxy.setExcludedThingIds({});
        // The exclusions are cleared first, so the meter is a row again. As "Grid meter" it stood
        // first; as "Zenith meter" it has to end up last.
        meter->setName(QStringLiteral("Zenith meter"));
        QCOMPARE(namesOf(proxy), (QStringList{"Thermostat", "Window contact", "Zenith meter"}));
        // The count went from 0 to 3, to 1 and back to 3, which is three changes at least. More
        // are accepted, since rows may be reported one by one.
        QVERIFY(countChanged.count() >= 3);
    }

    void eachRoleOffersTheThingsThatServeIt_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("thermostats") << "thermostats" << QStringList{"Radiator", "Wall thermostat"};
        // Wider than the thermostats: "Floor heating" has no thermostat interface and comes in
        // through "heating".
        QTest::newRow("valves") << "valves" << QStringList{"Floor heating", "Radiator", "Wall thermostat"};
        QTest::newRow("window sensors") << "windowSensors" << QStringList{"Window contact"};
        // A temperature, humidity or CO2 sensor interface is enough here. The plain "sensor" is
        // not, or "Window contact" would be listed.
        QTest::newRow("indoor sensors") << "indoorSensors" << QStringList{"Air quality", "Room climate", "Wall thermostat"};
        // Compared with indoors, "Weather" comes in and "Air quality", which has only the CO2
        // interface, drops out.
        QTest::newRow("outdoor sensors") << "outdoorSensors" << QStringList{"Room climate", "Wall thermostat", "Weather"};
        QTest::newRow("notifications") << "notifications" << QStringList{"Phone"};
        QTest::newRow("no role, every thing")
                << "" << QStringList{"Air quality", "Floor heating", "Grid meter", "Phone", "Radiator", "Room climate",
                                     "Thing without class", "Wall thermostat", "Weather", "Window contact"};
        // A role name the proxy does not know filters nothing, just like the empty one, so even
        // the thing without a class stays.
        QTest::newRow("a role of a newer server, every thing")
                << "dehumidifiers" << QStringList{"Air quality", "Floor heating", "Grid meter", "Phone", "Radiator",
                                                  "Room climate", "Thing without class", "Wall thermostat", "Weather",
                                                  "Window contact"};
    }

    void eachRoleOffersTheThingsThatServeIt()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, names);

        // Parent of all the thing classes. Declared before the list, it is destroyed after it.
        QObject classes;
        Things things;
        ZoneThingsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setThings(&things);
        things.addThings({thingOf(1, "Wall thermostat", {"thermostat", "temperaturesensor"}, &classes),
                          thingOf(2, "Radiator", {"thermostat"}, &classes),
                          thingOf(3, "Floor heating", {"heating", "power"}, &classes),
                          thingOf(4, "Window contact", {"closablesensor", "sensor", "battery"}, &classes),
                          thingOf(5, "Room climate", {"humiditysensor", "sensor"}, &classes),
                          thingOf(6, "Air quality", {"co2sensor", "sensor"}, &classes),
                          thingOf(7, "Weather", {"weather"}, &classes),
                          thingOf(8, "Phone", {"notifications"}, &classes),
                          thingOf(9, "Grid meter", {"smartmeter", "energymeter"}, &classes),
                          thing(10, QStringLiteral("Thing without class"))});
        QSignalSpy roleChanged(&proxy, &ZoneThingsProxy::roleChanged);
        // Set once the things are in, so the rows already shown have to be filtered anew.
        proxy.setRole(role);
        // The role is empty from the start, so setting an empty one is no change and sends no
        // signal.
        QCOMPARE(roleChanged.count(), role.isEmpty() ? 0 : 1);
        QCOMPARE(namesOf(proxy), names);
        QCOMPARE(proxy.count(), names.size());
    }

    void thingsThatGoLeaveNothingBehind()
    {
        // Held by pointer so that the list can be destroyed while the proxy is still alive.
        auto things = std::make_unique<Things>();
        ZoneThingsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setThings(things.get());
        things->addThing(thing(1, QStringLiteral("Thermostat")));
        // Created after setThings(), so it counts only the signal that the destruction causes.
        QSignalSpy thingsChanged(&proxy, &ZoneThingsProxy::thingsChanged);
        things.reset();
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.things());
        QCOMPARE(thingsChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZoneThingsProxy)
#include "tst_zonethingsproxy.moc"
