// The Bluetooth service scan: when scans start, repeat and stop, and that what
// it finds stays in the log. The adapter and the scan are the fake platform's
// (there is no adapter here); the real platform is only checked for refusing
// to start without an adapter.

#include "connection/discovery/bluetoothservicediscovery.h"
#include "connection/hosts/zintuhosts.h"

#include "fakebluetoothplatform.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives BluetoothServiceDiscovery through a fake platform, whose adapter the tests switch on and
// off and whose scanner counts starts and stops and ends a scan on finish(). This helper builds a
// found service with a chosen list of service classes. The platform's settings are made before the
// discovery is constructed, and afterwards platform.adapter and platform.serviceScanner point to
// the objects made for it. A scan starts only some time after discover(), so the tests check the
// request at once and the start with QTRY_COMPARE.
QBluetoothServiceInfo serviceWithClasses(const QList<QBluetoothUuid> &classes)
{
    QBluetoothServiceInfo info;
    info.setServiceName(QStringLiteral("zintu"));
    info.setServiceUuid(BluetoothServiceDiscovery::serviceUuid());
    QBluetoothServiceInfo::Sequence classIds;
    for (const QBluetoothUuid &uuid : classes)
        classIds << QVariant::fromValue(uuid);
    info.setAttribute(QBluetoothServiceInfo::ServiceClassIds, classIds);
    return info;
}

} // namespace

class TestBluetoothServiceDiscovery : public QObject
{
    Q_OBJECT

private:
    FakeBluetoothPlatform platform;

    // Needs a discovery to have been constructed, since the adapter is made for it.
    void switchPower(bool on)
    {
        platform.adapter->setHostMode(on ? QBluetoothLocalDevice::HostConnectable
                                         : QBluetoothLocalDevice::HostPoweredOff);
    }

private slots:
    // Runs before every test and every data row, so no setting leaks from one to the next. One
    // default host info is enough to count as a listed adapter.
    void init()
    {
        platform = FakeBluetoothPlatform();
        platform.hostInfos = {QBluetoothHostInfo()};
    }

    void theScanRunsOnTheFirstAdapter()
    {
        QBluetoothHostInfo first;
        first.setAddress(QBluetoothAddress(QStringLiteral("00:1A:7D:DA:71:01")));
        QBluetoothHostInfo second;
        second.setAddress(QBluetoothAddress(QStringLiteral("00:1A:7D:DA:71:02")));
        platform.hostInfos = {first, second};
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        QCOMPARE(platform.serviceScanner->adapter, first.address());
        // Both objects are children of the discovery and are deleted with it, so the platform's
        // pointers must not be used after that.
        QCOMPARE(platform.serviceScanner->parent(), &discovery);
        QCOMPARE(platform.adapter->parent(), &discovery);
    }

    void withoutAnAdapterNoScanStarts_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("no adapter can be opened") << false;
        QTest::newRow("no adapter is listed") << true;
    }

    void withoutAnAdapterNoScanStarts()
    {
        QFETCH(bool, valid);
        platform.valid = valid;
        // The list is empty in both rows. The second row keeps valid true, so there the empty list
        // alone has to prevent the scan.
        platform.hostInfos.clear();
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        QVERIFY(!discovery.available());
        QVERIFY(!platform.serviceScanner);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Bluetooth device not available"));
        discovery.discover();
        QVERIFY(!discovery.discovering());
        // Stopping has to work although no scanner was ever made.
        discovery.stopDiscovery();
    }

    void aScanStartsShortlyAfterDiscoverAndOnlyOnce()
    {
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        FakeServiceScanner *scanner = platform.serviceScanner;
        QSignalSpy changed(&discovery, &BluetoothServiceDiscovery::discoveringChanged);

        discovery.discover();
        discovery.discover();
        QVERIFY(discovery.discovering());
        // The second discover() changes nothing and so signals nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scanner->filter, BluetoothServiceDiscovery::serviceUuid());
        // Discovering is already true while the scan itself has not begun; this gap is what the
        // next test cancels in.
        QCOMPARE(scanner->starts, 0);
        QTRY_COMPARE(scanner->starts, 1);
        QCOMPARE(changed.count(), 1);
    }

    void stoppingBeforeTheScanStartsCancelsIt()
    {
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        FakeServiceScanner *scanner = platform.serviceScanner;
        discovery.discover();
        discovery.stopDiscovery();
        QVERIFY(!discovery.discovering());

        // A scan requested later starts later: once it has, the cancelled one
        // would have started too.
        BluetoothServiceDiscovery later(&hosts, &platform);
        // The platform now points to the second discovery's scanner, which is why the first one
        // was kept in a variable.
        FakeServiceScanner *laterScanner = platform.serviceScanner;
        later.discover();
        QTRY_COMPARE(laterScanner->starts, 1);
        QCOMPARE(scanner->starts, 0);
        // Stopping reaches the scanner even though its scan had not started.
        QCOMPARE(scanner->stops, 1);
    }

    void aFinishedScanIsRepeatedWhileWanted()
    {
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        FakeServiceScanner *scanner = platform.serviceScanner;
        // The second service lists another class before the wanted one, so both a single class and
        // several are read.
        scanner->services = {serviceWithClasses({BluetoothServiceDiscovery::serviceUuid()}),
                             serviceWithClasses({QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort),
                                                 BluetoothServiceDiscovery::serviceUuid()})};
        QSignalSpy changed(&discovery, &BluetoothServiceDiscovery::discoveringChanged);
        discovery.discover();
        QTRY_COMPARE(scanner->starts, 1);

        scanner->finish();
        // The first change came with discover(). The finished scan adds two more at once, before
        // the repeated scan starts.
        QCOMPARE(changed.count(), 3); // true, false, and true again
        QVERIFY(discovery.discovering());
        QTRY_COMPARE(scanner->starts, 2);
        // What a scan finds is only logged.
        QCOMPARE(hosts.rowCount(), 0);

        // With the adapter off, the end of a scan must not lead to another one.
        switchPower(false);
        scanner->finish();
        QVERIFY(!discovery.discovering());
    }

    void aScanWaitsForTheAdapterToBeSwitchedOn()
    {
        ZintuHosts hosts;
        // Has to be set before the discovery is made, which starts out with this mode.
        platform.initialHostMode = QBluetoothLocalDevice::HostPoweredOff;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        FakeServiceScanner *scanner = platform.serviceScanner;
        QVERIFY(!discovery.available());
        // The request is remembered although nothing can start. Switching the adapter on below
        // begins the scan without a second discover().
        discovery.discover();
        QVERIFY(!discovery.discovering());

        switchPower(true);
        QVERIFY(discovery.discovering());
        QTRY_COMPARE(scanner->starts, 1);

        switchPower(false);
        // Losing the adapter also stops a scan that is running.
        QCOMPARE(scanner->stops, 1);
    }

    void switchingTheAdapterOnStartsNothingUnlessWanted()
    {
        ZintuHosts hosts;
        platform.initialHostMode = QBluetoothLocalDevice::HostPoweredOff;
        BluetoothServiceDiscovery discovery(&hosts, &platform);
        // The adapter comes on, but discover() was never called, so there is no request to carry
        // out.
        switchPower(true);
        QVERIFY(!discovery.discovering());
    }

    void withoutAnAdapterTheRealScanDoesNotStart()
    {
        ZintuHosts hosts;
        // Without a platform argument the discovery uses the real one.
        BluetoothServiceDiscovery discovery(&hosts);
        QVERIFY(!discovery.available());
        discovery.discover();
        QVERIFY(!discovery.discovering());
        discovery.stopDiscovery();
    }
};

QTEST_GUILESS_MAIN(TestBluetoothServiceDiscovery)
#include "tst_bluetoothservicediscovery.moc"
