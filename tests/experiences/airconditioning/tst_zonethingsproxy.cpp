#include "experiences/airconditioning/zonethingsproxy.h"

#include "things/thing.h"
#include "things/things.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

Thing *thing(int n, const QString &name)
{
    auto *made = new Thing(nullptr, nullptr);
    made->setId(QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'))));
    made->setName(name);
    return made;
}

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
        Things things;
        ZoneThingsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&proxy, &ZoneThingsProxy::countChanged);
        proxy.setThings(&things);
        Thing *thermostat = thing(1, QStringLiteral("Thermostat"));
        Thing *meter = thing(2, QStringLiteral("Grid meter"));
        things.addThings({thermostat, meter, thing(3, QStringLiteral("Window contact"))});
        QCOMPARE(namesOf(proxy), (QStringList{"Grid meter", "Thermostat", "Window contact"}));

        proxy.setExcludedThingIds({thermostat->id(), meter->id()});
        QCOMPARE(namesOf(proxy), QStringList{"Window contact"});
        QCOMPARE(proxy.property("count").toInt(), 1);
        QVERIFY(!proxy.get(1));

        // A new name moves the thing to its place.
        proxy.setExcludedThingIds({});
        meter->setName(QStringLiteral("Zenith meter"));
        QCOMPARE(namesOf(proxy), (QStringList{"Thermostat", "Window contact", "Zenith meter"}));
        QVERIFY(countChanged.count() >= 3);
    }

    void thingsThatGoLeaveNothingBehind()
    {
        auto things = std::make_unique<Things>();
        ZoneThingsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setThings(things.get());
        things->addThing(thing(1, QStringLiteral("Thermostat")));
        QSignalSpy thingsChanged(&proxy, &ZoneThingsProxy::thingsChanged);
        things.reset();
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.things());
        QCOMPARE(thingsChanged.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZoneThingsProxy)
#include "tst_zonethingsproxy.moc"
