/*
 * Checks the device list, its filtering proxy and the discovery that fills the list, with a fake
 * platform object in place of the Bluetooth stack. A device reported by the fake scanner goes
 * through the discovery into its list and is read there with get() or by role. The list and proxy
 * tests leave the discovery out and add devices by hand. The tests share one platform member,
 * which init() replaces before each of them, and a discovery lives inside its test function, so it
 * is gone by then. One test uses the real platform and expects a machine without an adapter.
 */
#include "fakebluetoothplatform.h"

#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"
#include "network/bluetoothdeviceinfosproxy.h"
#include "network/bluetoothdiscovery.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One device in proxyFilters() advertises this service and the service rows search for it, so both
// sides have to use the same value.
const QBluetoothUuid wifiSetupService(QStringLiteral("e081fec0-f757-4449-b9c9-bfa83133f7fc"));

// Builds a record such as a scan reports. The default is a low energy device without services, and
// its rssi of -60 reads as a signal strength of (-60 + 100) * 2 = 80.
QBluetoothDeviceInfo device(const QString &name, const QString &address, bool lowEnergy = true,
                            const QList<QBluetoothUuid> &services = {}, qint16 rssi = -60)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(lowEnergy ? QBluetoothDeviceInfo::LowEnergyCoreConfiguration
                                         : QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    info.setServiceUuids(services);
    info.setRssi(rssi);
    return info;
}

// Some platforms hide the address and identify a device by a UUID instead. Such a record has no
// address, so the UUID is all that tells two devices apart.
QBluetoothDeviceInfo deviceWithUuid(const QString &name, const QBluetoothUuid &uuid, qint16 rssi)
{
    QBluetoothDeviceInfo info(uuid, name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(rssi);
    return info;
}

} // namespace

class TestBluetoothDiscovery : public QObject
{
    Q_OBJECT

private:
    // Held by value and passed on by pointer: its address stays the same when init() assigns a
    // fresh object to it.
    FakeBluetoothPlatform platform;

    // Reads through count() and get() in row order, so comparing the result checks which devices
    // pass and also their order.
    static QStringList names(const BluetoothDeviceInfosProxy &proxy)
    {
        QStringList result;
        for (int row = 0; row < proxy.count(); ++row)
            result << proxy.get(row)->name();
        return result;
    }

private slots:
    // The assignment drops the scanner, counters and host list left by the previous test. One host
    // info, even a default one, is enough for the discovery to find an adapter.
    void init()
    {
        platform = FakeBluetoothPlatform();
        platform.hostInfos = {QBluetoothHostInfo()};
    }

    // The strength grows by 2 for each dBm above -100: -50 gives (-50 + 100) * 2 = 100, and -100
    // gives 0. The address comes back in upper case though it was given in lower case.
    void deviceInfoReadsItsRecord()
    {
        BluetoothDeviceInfo info(device("Box", "aa:bb:cc:dd:ee:0f", true, {}, -50));
        QCOMPARE(info.address(), QString("AA:BB:CC:DD:EE:0F"));
        QCOMPARE(info.signalStrength(), 100);
        QVERIFY(info.isLowEnergy());
        info.setBluetoothDeviceInfo(device("Box", "aa:bb:cc:dd:ee:0f", false, {}, -100));
        QCOMPARE(info.signalStrength(), 0);
        QVERIFY(!info.isLowEnergy());
    }

    void listServesRolesFromZero()
    {
        BluetoothDeviceInfos list;
        // The tester checks the model's signals and indexes on each change and turns a breach into
        // a test failure. It has to exist before the first device is added to see that insertion.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("Box", "AA:BB:CC:DD:EE:01", true, {}, -70)));
        const QModelIndex row = list.index(0);
        QCOMPARE(list.data(row, BluetoothDeviceInfos::BluetoothDeviceInfoRoleName).toString(), QString("Box"));
        QCOMPARE(list.data(row, BluetoothDeviceInfos::BluetoothDeviceInfoRoleAddress).toString(),
                 QString("AA:BB:CC:DD:EE:01"));
        QCOMPARE(list.data(row, BluetoothDeviceInfos::BluetoothDeviceInfoRoleLe).toBool(), true);
        QCOMPARE(list.data(row, BluetoothDeviceInfos::BluetoothDeviceInfoRoleSignalStrength).toInt(), 60);
        // The strength role is the last one, so the next number is no role and must give an
        // invalid value. A role added behind it needs a new bound here.
        QVERIFY(!list.data(row, BluetoothDeviceInfos::BluetoothDeviceInfoRoleSignalStrength + 1).isValid());
        QCOMPARE(list.roleNames().value(BluetoothDeviceInfos::BluetoothDeviceInfoRoleLe), QByteArray("lowEnergy"));
        // One past the last row and a negative row both give null instead of reaching outside the
        // list.
        QCOMPARE(list.get(1), nullptr);
        QCOMPARE(list.get(-1), nullptr);
    }

    // Each row sets the four filters and names the devices that must remain, in list order. An
    // empty list, an empty string or false leaves that filter off.
    void proxyFilters_data()
    {
        QTest::addColumn<QStringList>("whitelist");
        QTest::addColumn<bool>("lowEnergy");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");

        // The devices: "Setup box" (LE, advertises the set-up service),
        // "BT WLAN setup" (classic, advertises nothing), "bt wlan setup" (LE,
        // advertises nothing), "Headset" (classic, advertises nothing).
        const QString setup = wifiSetupService.toString();
        QTest::newRow("no filter") << QStringList() << false << QString() << QString()
                                   << QStringList{"Setup box", "BT WLAN setup", "bt wlan setup", "Headset"};
        QTest::newRow("low energy") << QStringList() << true << QString() << QString()
                                    << QStringList{"Setup box", "bt wlan setup"};
        // Low energy and service apply together: of the two low energy devices, one advertises the
        // service.
        QTest::newRow("service") << QStringList() << true << setup << QString() << QStringList{"Setup box"};
        // toString() gives 38 characters with the braces; mid(1, 36) leaves the bare UUID, which
        // must filter in the same way.
        QTest::newRow("service without braces") << QStringList() << false << setup.mid(1, 36) << QString()
                                                << QStringList{"Setup box"};
        // The whitelisted device passes although it is classic and advertises nothing. Case counts
        // in the match, so the lower case name gets no such pass and drops out for lack of the
        // service.
        QTest::newRow("whitelist passes every filter, exact names only")
                << QStringList{"BT WLAN setup"} << true << setup << QString()
                << QStringList{"Setup box", "BT WLAN setup"};
        QTest::newRow("name") << QStringList() << false << QString() << QString("Headset") << QStringList{"Headset"};
        // Such text leaves no service to look for, so low energy alone narrows the list: two
        // devices remain, not none.
        QTest::newRow("text that is no uuid turns the service filter off")
                << QStringList() << true << QString("not a uuid") << QString()
                << QStringList{"Setup box", "bt wlan setup"};
    }

    void proxyFilters()
    {
        QFETCH(QStringList, whitelist);
        QFETCH(bool, lowEnergy);
        QFETCH(QString, service);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);

        BluetoothDeviceInfos list;
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("Setup box", "AA:BB:CC:DD:EE:01", true, {wifiSetupService})));
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("BT WLAN setup", "AA:BB:CC:DD:EE:02", false)));
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("bt wlan setup", "AA:BB:CC:DD:EE:03", true)));
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("Headset", "AA:BB:CC:DD:EE:04", false)));

        BluetoothDeviceInfosProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model is set before the filters, so each setter has to filter again the rows that
        // are already there.
        proxy.setModel(&list);
        proxy.setNameWhitelist(whitelist);
        proxy.setFilterForLowEnergy(lowEnergy);
        proxy.setFilterForServiceUUID(service);
        proxy.setFilterForName(name);

        QCOMPARE(names(proxy), expected);
        // One past the last visible row gives null, even where the list behind the proxy has more
        // rows.
        QCOMPARE(proxy.get(expected.count()), nullptr);
    }

    void serviceFilterReadsBackInBracesAndIgnoresTheSameUuid()
    {
        BluetoothDeviceInfosProxy proxy;
        // Without a model there are no rows, and get() has to cope with that.
        QCOMPARE(proxy.get(0), nullptr);
        QSignalSpy changed(&proxy, &BluetoothDeviceInfosProxy::filterForServiceUUIDChanged);
        proxy.setFilterForServiceUUID("e081fec0-f757-4449-b9c9-bfa83133f7fc");
        QCOMPARE(proxy.filterForServiceUUID(), QString("{e081fec0-f757-4449-b9c9-bfa83133f7fc}"));
        // The same UUID in upper case and with braces. Values are compared, not text, so the
        // signal count stays at 1.
        proxy.setFilterForServiceUUID("{E081FEC0-F757-4449-B9C9-BFA83133F7FC}");
        QCOMPARE(changed.count(), 1);
    }

    void proxyCountFollowsTheDevicesItShows()
    {
        BluetoothDeviceInfos list;
        BluetoothDeviceInfosProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setModel(&list);
        proxy.setFilterForLowEnergy(true);
        // Created after the model and the filter are set, so it counts just the changes made by
        // the devices and the later filter switch.
        QSignalSpy count(&proxy, &BluetoothDeviceInfosProxy::countChanged);
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("Box", "AA:BB:CC:DD:EE:01")));
        QCOMPARE(count.count(), 1);
        QCOMPARE(proxy.count(), 1);

        // A device that the filter hides changes the list's count, not the proxy's.
        list.addBluetoothDeviceInfo(new BluetoothDeviceInfo(device("Headset", "AA:BB:CC:DD:EE:02", false)));
        QCOMPARE(count.count(), 1);
        QCOMPARE(proxy.count(), 1);
        // Lifting the filter brings the hidden headset into view: the count goes from 1 to 2
        // without a new device in the list.
        proxy.setFilterForLowEnergy(false);
        QCOMPARE(count.count(), 2);
        QCOMPARE(proxy.count(), 2);
    }

    void withoutAnAdapterTheRealDiscoveryStaysInert()
    {
        // This machine has no Bluetooth adapter and no Bluetooth daemon.
        QTest::ignoreMessage(QtWarningMsg, "No bluetooth device available.");
        BluetoothDiscovery discovery;
        QVERIFY(!discovery.bluetoothAvailable());
        QVERIFY(!discovery.bluetoothEnabled());
        discovery.setBluetoothEnabled(true);
        discovery.setDiscoveryEnabled(true);
        // discoveryEnabled() holds the wish and discovering() the fact; without an adapter the
        // first turns true and the second stays false.
        QVERIFY(discovery.discoveryEnabled());
        QVERIFY(!discovery.discovering());
        QCOMPARE(discovery.deviceInfos()->count(), 0);
    }

    void anAdapterThatListsNoDevicesIsNotAvailable()
    {
        // With no host listed, the discovery gives up before it asks the platform for an adapter
        // object, which is why the fake has none afterwards.
        platform.hostInfos.clear();
        QTest::ignoreMessage(QtWarningMsg, "No bluetooth device available currently.");
        BluetoothDiscovery discovery(&platform, nullptr);
        QVERIFY(!discovery.bluetoothAvailable());
        QVERIFY(!platform.adapter);
    }

    void discoveryRunsLowEnergyWhileEnabledAndRestartsWhenFinished()
    {
        BluetoothDiscovery discovery(&platform, nullptr);
        QVERIFY(discovery.bluetoothAvailable());
        QVERIFY(discovery.bluetoothEnabled());
        QVERIFY(platform.scanner);
        // The scanner is created along with the discovery, but it starts on request only.
        QCOMPARE(platform.scanner->starts, 0);

        discovery.setDiscoveryEnabled(true);
        QVERIFY(discovery.discovering());
        // The first scan uses the low energy method alone. The one that follows finish() includes
        // the classic method.
        QCOMPARE(platform.scanner->startMethods.last(), QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);

        platform.scanner->finish();
        QCOMPARE(platform.scanner->starts, 2);
        QVERIFY(platform.scanner->startMethods.last().testFlag(QBluetoothDeviceDiscoveryAgent::ClassicMethod));

        discovery.setDiscoveryEnabled(false);
        QVERIFY(!discovery.discovering());
        // A scan that ends after discovery was switched off must not start another one, so the
        // count stays at 2.
        platform.scanner->finish();
        QCOMPARE(platform.scanner->starts, 2);
    }

    void enablingAgainRestartsAndReplaysKnownDevices()
    {
        BluetoothDiscovery discovery(&platform, nullptr);
        discovery.setDiscoveryEnabled(true);
        platform.scanner->report(device("Box", "AA:BB:CC:DD:EE:01", true, {}, -80));
        // Empties the visible list alone. The row found at the end comes from the discovery's own
        // record of devices, since the test reports nothing after this.
        discovery.deviceInfos()->clearModel();

        discovery.setDiscoveryEnabled(true);

        QCOMPARE(platform.scanner->stops, 1);
        QCOMPARE(platform.scanner->starts, 2);
        QCOMPARE(discovery.deviceInfos()->count(), 1);
    }

    // The second record has the identity of the first but another name and strength; the third has
    // the name of the second but its own identity. So the identity, not the name, decides whether
    // a row is reused.
    void aDeviceReportedAgainKeepsOneRow_data()
    {
        QTest::addColumn<QBluetoothDeviceInfo>("first");
        QTest::addColumn<QBluetoothDeviceInfo>("again");
        QTest::addColumn<QBluetoothDeviceInfo>("other");

        const QBluetoothUuid uuid = QBluetoothUuid::createUuid();
        QTest::newRow("by device uuid") << deviceWithUuid("Box", uuid, -80) << deviceWithUuid("Box renamed", uuid, -40)
                                        << deviceWithUuid("Box renamed", QBluetoothUuid::createUuid(), -40);
        QTest::newRow("by address") << device("Box", "AA:BB:CC:DD:EE:01", true, {}, -80)
                                    << device("Box renamed", "AA:BB:CC:DD:EE:01", true, {}, -40)
                                    << device("Box renamed", "AA:BB:CC:DD:EE:02", true, {}, -40);
    }

    void aDeviceReportedAgainKeepsOneRow()
    {
        QFETCH(QBluetoothDeviceInfo, first);
        QFETCH(QBluetoothDeviceInfo, again);
        QFETCH(QBluetoothDeviceInfo, other);

        BluetoothDiscovery discovery(&platform, nullptr);
        QAbstractItemModelTester tester(discovery.deviceInfos(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        discovery.setDiscoveryEnabled(true);
        platform.scanner->report(first);
        QSignalSpy rowChanged(discovery.deviceInfos(), &BluetoothDeviceInfos::dataChanged);

        platform.scanner->report(again);

        QCOMPARE(discovery.deviceInfos()->count(), 1);
        QCOMPARE(rowChanged.count(), 1);
        QCOMPARE(discovery.deviceInfos()->get(0)->name(), QString("Box renamed"));
        // (-40 + 100) * 2 = 120: the strength is not capped at 100.
        QCOMPARE(discovery.deviceInfos()->get(0)->signalStrength(), 120);

        platform.scanner->report(other);
        QCOMPARE(discovery.deviceInfos()->count(), 2);
    }

    void switchingBluetoothOffEmptiesTheListAndOnStartsAgain()
    {
        BluetoothDiscovery discovery(&platform, nullptr);
        QAbstractItemModelTester tester(discovery.deviceInfos(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        discovery.setDiscoveryEnabled(true);
        platform.scanner->report(device("Box", "AA:BB:CC:DD:EE:01"));
        QSignalSpy enabled(&discovery, &BluetoothDiscovery::bluetoothEnabledChanged);
        QSignalSpy discovering(&discovery, &BluetoothDiscovery::discoveringChanged);

        discovery.setBluetoothEnabled(false);

        QCOMPARE(enabled.count(), 1);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QVERIFY(!discovery.bluetoothEnabled());
        QVERIFY(!discovery.discovering());
        // How many signals come on the way to the stop is left open; at least one has to.
        QVERIFY(discovering.count() > 0);
        QCOMPARE(discovery.deviceInfos()->count(), 0);

        // Nobody asks for discovery again, yet scanning resumes, and on a new scanner, the second
        // one the platform has created.
        discovery.setBluetoothEnabled(true);
        QCOMPARE(enabled.last().at(0).toBool(), true);
        QCOMPARE(platform.scannersCreated, 2);
        QVERIFY(discovery.discovering());
    }

    void aDiscoveryErrorIsReportedWithoutRetry()
    {
        BluetoothDiscovery discovery(&platform, nullptr);
        discovery.setDiscoveryEnabled(true);
        QSignalSpy discovering(&discovery, &BluetoothDiscovery::discoveringChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Discovery error: PoweredOffError \"radio off\""));

        platform.scanner->fail(QBluetoothDeviceDiscoveryAgent::PoweredOffError, "radio off");

        QCOMPARE(discovering.count(), 1);
        QVERIFY(!discovery.discovering());
        // A scan that finishes is followed by the next one, a scan that fails is not: the count
        // stays at the one start.
        QCOMPARE(platform.scanner->starts, 1);
    }

    void objectsMadeAfterATestReplacesThePlatformUseIt()
    {
        BluetoothPlatform *qtBluetooth = BluetoothPlatform::system();
        QVERIFY(qtBluetooth != &platform);
        // The replacement holds for the whole process, so it has to be taken back before the test
        // ends, or later users of system() would get this fake.
        BluetoothPlatform::replaceSystemForTests(&platform);
        QCOMPARE(BluetoothPlatform::system(), &platform);
        {
            // The inner scope ends the discovery before the platform it uses is taken away.
            BluetoothDiscovery discovery;
            QVERIFY(discovery.bluetoothAvailable());
            QVERIFY(platform.adapter);
            discovery.setDiscoveryEnabled(true);
            QVERIFY(platform.scanner && platform.scanner->active);
        }
        BluetoothPlatform::replaceSystemForTests(nullptr);
        QCOMPARE(BluetoothPlatform::system(), qtBluetooth);
    }
};

// Guiless means a QCoreApplication: an event loop, but no display needed. The moc include after it
// is required because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestBluetoothDiscovery)
#include "tst_bluetoothdiscovery.moc"
