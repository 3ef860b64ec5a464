/*
 * Exercises ZigbeeAdaptersProxy, a filtered and sorted view of a manager's adapters, against a
 * test server instead of real hardware. Before each test, init() builds a server, a connected
 * engine and a ZigbeeManager whose fetch has ended with four adapters. A test sets filters on a
 * proxy of its own, gives it that manager and reads back the serial ports in row order. Spies
 * count the change signals, and later events on the server, such as an adapter unplugged, are
 * followed through the manager to the proxy's rows.
 */
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeeadaptersproxy.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetworks.h"

#include "enginefixture.h"
#include "testzigbee.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Walks the rows through count() and get(), so the result keeps the row order and a comparison
// with it checks the sorting as well as the filtering. Each row below count() must yield an
// adapter, as the pointer is used unchecked.
QStringList shown(const ZigbeeAdaptersProxy &proxy)
{
    QStringList serialPorts;
    for (int row = 0; row < proxy.count(); ++row)
        serialPorts.append(proxy.get(row)->serialPort());
    return serialPorts;
}

} // namespace

class TestZigbeeAdaptersProxy : public QObject
{
    Q_OBJECT

private:
    // The fixture's adapters and networks in a manager: "/dev/ttyUSB0"
    // (recognised) and "/dev/ttyS0" (plain) free, "/dev/ttyACM0" and
    // "/dev/ttyUSB1" (recognised) used by networks.
    std::unique_ptr<EngineFixture> m_fixture;
    // Takes a pointer to the fixture's server, so it is created after the fixture and reset before
    // it.
    std::unique_ptr<TestZigbee> m_zigbee;
    std::unique_ptr<ZigbeeManager> m_manager;

private slots:
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        m_zigbee = std::make_unique<TestZigbee>(&m_fixture->server);
        QVERIFY(m_fixture->connect());
        m_manager = std::make_unique<ZigbeeManager>();
        m_manager->setEngine(m_fixture->engine);
        // Waits for the end of the fetch and for all four adapters, so that late replies do not
        // add to the signals a test counts.
        QTRY_VERIFY(!m_manager->fetchingData() && m_manager->adapters()->count() == 4);
    }

    void cleanup()
    {
        // The reverse of the order in init(): the manager goes while its engine still exists.
        // Resetting a manager that a test has already destroyed does nothing.
        m_manager.reset();
        m_zigbee.reset();
        m_fixture.reset();
    }

    void theProxyFilters_data()
    {
        QTest::addColumn<int>("hardwareFilter");
        QTest::addColumn<bool>("onlyUnused");
        QTest::addColumn<QString>("serialPortFilter");
        QTest::addColumn<QStringList>("shown");

        // The column is declared as int, so the enum values are stored as int here and cast back
        // in the test.
        const int none = ZigbeeAdaptersProxy::HardwareFilterNone;
        const int recognized = ZigbeeAdaptersProxy::HardwareFilterRecognized;
        const int unrecognized = ZigbeeAdaptersProxy::HardwareFilterUnrecognized;
        // Descending and case-sensitive: "U" before "S" before "A".
        QTest::newRow("all, by serial port descending")
                << none << false << QString()
                << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyACM0"};
        QTest::newRow("recognised and free") << recognized << true << QString() << QStringList{"/dev/ttyUSB0"};
        QTest::newRow("plain and free") << unrecognized << true << QString() << QStringList{"/dev/ttyS0"};
        QTest::newRow("recognised") << recognized << false << QString()
                                    << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyACM0"};
        QTest::newRow("free") << none << true << QString() << QStringList{"/dev/ttyUSB0", "/dev/ttyS0"};
        QTest::newRow("a network's adapter") << none << false << "/dev/ttyACM0" << QStringList{"/dev/ttyACM0"};
        // The serial port matches but the adapter is in use, so nothing is left: an adapter has to
        // pass all the filters at once.
        QTest::newRow("a network's adapter, if free") << none << true << "/dev/ttyACM0" << QStringList{};
        QTest::newRow("a serial port in other letter case") << none << false << "/dev/ttyacm0" << QStringList{};
    }

    void theProxyFilters()
    {
        QFETCH(int, hardwareFilter);
        QFETCH(bool, onlyUnused);
        QFETCH(QString, serialPortFilter);
        QFETCH(QStringList, shown);

        ZigbeeAdaptersProxy proxy;
        // Attached before the first change, so that it checks the model's signals against its rows
        // through the whole test.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy hardwareFilterChanged(&proxy, &ZigbeeAdaptersProxy::hardwareFilterChanged);
        proxy.setHardwareFilter(ZigbeeAdaptersProxy::HardwareFilter(hardwareFilter));
        proxy.setOnlyUnused(onlyUnused);
        proxy.setSerialPortFilter(serialPortFilter);
        // HardwareFilterNone is the value a new proxy starts with, so setting it is no change and
        // sends no signal.
        QCOMPARE(hardwareFilterChanged.count(), hardwareFilter == ZigbeeAdaptersProxy::HardwareFilterNone ? 0 : 1);
        QCOMPARE(proxy.count(), 0);

        QSignalSpy managerChanged(&proxy, &ZigbeeAdaptersProxy::managerChanged);
        proxy.setManager(m_manager.get());
        QCOMPARE(managerChanged.count(), 1);
        QCOMPARE(proxy.manager(), m_manager.get());
        // The fetched column hides the helper of the same name, hence the scope operator.
        QCOMPARE(::shown(proxy), shown);
        // The count is the first row past the end: with one adapter shown, get(1) must give null,
        // as must a negative row.
        QVERIFY(!proxy.get(shown.count()));
        QVERIFY(!proxy.get(-1));
    }

    void settersAnnounceChangesAndTheCount()
    {
        ZigbeeAdaptersProxy proxy;
        proxy.setManager(m_manager.get());
        // The spies start after the manager is set, so the step from no adapters to four is not
        // counted.
        QSignalSpy count(&proxy, &ZigbeeAdaptersProxy::countChanged);
        QSignalSpy hardwareFilter(&proxy, &ZigbeeAdaptersProxy::hardwareFilterChanged);
        QSignalSpy onlyUnused(&proxy, &ZigbeeAdaptersProxy::onlyUnusedChanged);
        QSignalSpy serialPortFilter(&proxy, &ZigbeeAdaptersProxy::serialPortFilterChanged);

        proxy.setHardwareFilter(ZigbeeAdaptersProxy::HardwareFilterRecognized);
        QCOMPARE(hardwareFilter.count(), 1);
        QCOMPARE(hardwareFilter.first().at(0).value<ZigbeeAdaptersProxy::HardwareFilter>(),
                 ZigbeeAdaptersProxy::HardwareFilterRecognized);
        // Four adapters become three here. The next filter leaves one and the one after it none,
        // with one signal for each step.
        QCOMPARE(count.count(), 1);
        proxy.setOnlyUnused(true);
        QCOMPARE(onlyUnused.count(), 1);
        QCOMPARE(count.count(), 2);
        proxy.setSerialPortFilter(QStringLiteral("/dev/ttyUSB9"));
        QCOMPARE(serialPortFilter.count(), 1);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 3);
        // An empty filter shows every adapter that passes the others.
        proxy.setSerialPortFilter(QString());
        QCOMPARE(shown(proxy), QStringList({"/dev/ttyUSB0"}));

        // Setting the same values again sends nothing. The serial port filter stands at two
        // signals, set and cleared, and the count at four: 4 to 3, to 1, to 0 and back to 1.
        proxy.setHardwareFilter(ZigbeeAdaptersProxy::HardwareFilterRecognized);
        proxy.setOnlyUnused(true);
        proxy.setSerialPortFilter(QString());
        QCOMPARE(hardwareFilter.count(), 1);
        QCOMPARE(onlyUnused.count(), 1);
        QCOMPARE(serialPortFilter.count(), 2);
        QCOMPARE(count.count(), 4);
    }

    void anAdapterLeavesWhileANetworkRunsOnItAndComesBackAfter()
    {
        ZigbeeAdaptersProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setHardwareFilter(ZigbeeAdaptersProxy::HardwareFilterRecognized);
        proxy.setOnlyUnused(true);
        proxy.setManager(m_manager.get());
        QCOMPARE(shown(proxy), QStringList({"/dev/ttyUSB0"}));
        QSignalSpy count(&proxy, &ZigbeeAdaptersProxy::countChanged);

        m_manager->addNetwork(QStringLiteral("/dev/ttyUSB0"), 38400, QStringLiteral("deCONZ"),
                              ZigbeeManager::ZigbeeChannelAll);
        QTRY_COMPARE(m_manager->networks()->count(), 3);
        // Checked without waiting: the proxy must have dropped the adapter by the time the third
        // network is listed.
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 1);

        // The fixture has two networks, so the new one stands at index 2.
        m_manager->removeNetwork(m_manager->networks()->get(2)->networkUuid());
        QTRY_COMPARE(m_manager->networks()->count(), 2);
        QCOMPARE(shown(proxy), QStringList({"/dev/ttyUSB0"}));
        QCOMPARE(count.count(), 2);

        // Adapters plugged in and out reach the proxy in their place.
        m_zigbee->plugInAdapter(TestZigbee::adapterMap(QStringLiteral("/dev/ttyUSB2"), QStringLiteral("Sonoff"),
                                                       QStringLiteral("Sonoff Zigbee 3.0"), true,
                                                       QStringLiteral("deCONZ")));
        QTRY_COMPARE(shown(proxy), QStringList({"/dev/ttyUSB2", "/dev/ttyUSB0"}));
        m_zigbee->unplugAdapter(QStringLiteral("/dev/ttyUSB0"));
        QTRY_COMPARE(shown(proxy), QStringList({"/dev/ttyUSB2"}));
    }

    void withoutAManagerItShowsNothing()
    {
        ZigbeeAdaptersProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!proxy.manager());
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.get(0));
        proxy.setManager(m_manager.get());
        QCOMPARE(proxy.count(), 4);

        QSignalSpy managerChanged(&proxy, &ZigbeeAdaptersProxy::managerChanged);
        QSignalSpy count(&proxy, &ZigbeeAdaptersProxy::countChanged);
        proxy.setManager(nullptr);
        QCOMPARE(managerChanged.count(), 1);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 1);

        // A manager that goes with its page leaves the proxy empty.
        proxy.setManager(m_manager.get());
        QCOMPARE(proxy.count(), 4);
        m_manager.reset();
        QVERIFY(!proxy.manager());
        // Three signals since the spy was made: manager set to null, set again, and destroyed.
        QCOMPARE(managerChanged.count(), 3);
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.get(0));
    }
};

QTEST_MAIN(TestZigbeeAdaptersProxy)
#include "tst_zigbeeadaptersproxy.moc"
