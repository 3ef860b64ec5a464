// The Bluetooth service scan: when scans start, repeat and stop, and that what
// it finds stays in the log. The scanner is a fake (there is no adapter here);
// the real one is only checked for refusing to start without an adapter.

#include "connection/discovery/bluetoothservicediscovery.h"
#include "bluetooth/bluetoothservicescanner.h"
#include "connection/hosts/zintuhosts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// An adapter that is there or not, and counts the scans asked of it.
class FakeScanner : public BluetoothServiceScanner
{
    Q_OBJECT

public:
    bool adapterAvailable() const override { return powered; }
    void setUuidFilter(const QBluetoothUuid &uuid) override { filter = uuid; }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    QList<QBluetoothServiceInfo> discoveredServices() const override { return services; }

    void switchPower(bool on)
    {
        powered = on;
        emit hostModeChanged(on ? QBluetoothLocalDevice::HostConnectable : QBluetoothLocalDevice::HostPoweredOff);
    }

    bool powered = true;
    QBluetoothUuid filter;
    int starts = 0;
    int stops = 0;
    QList<QBluetoothServiceInfo> services;
};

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

private slots:
    void aScanStartsShortlyAfterDiscoverAndOnlyOnce()
    {
        ZintuHosts hosts;
        auto *scanner = new FakeScanner;
        BluetoothServiceDiscovery discovery(&hosts, scanner);
        QSignalSpy changed(&discovery, &BluetoothServiceDiscovery::discoveringChanged);

        discovery.discover();
        discovery.discover();
        QVERIFY(discovery.discovering());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scanner->filter, BluetoothServiceDiscovery::serviceUuid());
        QCOMPARE(scanner->starts, 0);
        QTRY_COMPARE(scanner->starts, 1);
        QCOMPARE(changed.count(), 1);
    }

    void stoppingBeforeTheScanStartsCancelsIt()
    {
        ZintuHosts hosts;
        auto *scanner = new FakeScanner;
        BluetoothServiceDiscovery discovery(&hosts, scanner);
        discovery.discover();
        discovery.stopDiscovery();
        QVERIFY(!discovery.discovering());

        // A scan requested later starts later: once it has, the cancelled one
        // would have started too.
        auto *laterScanner = new FakeScanner;
        BluetoothServiceDiscovery later(&hosts, laterScanner);
        later.discover();
        QTRY_COMPARE(laterScanner->starts, 1);
        QCOMPARE(scanner->starts, 0);
        QCOMPARE(scanner->stops, 1);
    }

    void aFinishedScanIsRepeatedWhileWanted()
    {
        ZintuHosts hosts;
        auto *scanner = new FakeScanner;
        scanner->services = {serviceWithClasses({BluetoothServiceDiscovery::serviceUuid()}),
                             serviceWithClasses({QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort),
                                                 BluetoothServiceDiscovery::serviceUuid()})};
        BluetoothServiceDiscovery discovery(&hosts, scanner);
        QSignalSpy changed(&discovery, &BluetoothServiceDiscovery::discoveringChanged);
        discovery.discover();
        QTRY_COMPARE(scanner->starts, 1);

        emit scanner->finished();
        QCOMPARE(changed.count(), 3); // true, false, and true again
        QVERIFY(discovery.discovering());
        QTRY_COMPARE(scanner->starts, 2);
        // What a scan finds is only logged.
        QCOMPARE(hosts.rowCount(), 0);

        scanner->powered = false;
        emit scanner->finished();
        QVERIFY(!discovery.discovering());
    }

    void aScanWaitsForTheAdapterToBeSwitchedOn()
    {
        ZintuHosts hosts;
        auto *scanner = new FakeScanner;
        scanner->powered = false;
        BluetoothServiceDiscovery discovery(&hosts, scanner);
        QVERIFY(!discovery.available());
        discovery.discover();
        QVERIFY(!discovery.discovering());

        scanner->switchPower(true);
        QVERIFY(discovery.discovering());
        QTRY_COMPARE(scanner->starts, 1);

        scanner->switchPower(false);
        QCOMPARE(scanner->stops, 1);
    }

    void switchingTheAdapterOnStartsNothingUnlessWanted()
    {
        ZintuHosts hosts;
        auto *scanner = new FakeScanner;
        scanner->powered = false;
        BluetoothServiceDiscovery discovery(&hosts, scanner);
        scanner->switchPower(true);
        QVERIFY(!discovery.discovering());
    }

    void withoutAnAdapterTheRealScanDoesNotStart()
    {
        ZintuHosts hosts;
        BluetoothServiceDiscovery discovery(&hosts);
        QVERIFY(!discovery.available());
        discovery.discover();
        QVERIFY(!discovery.discovering());
        discovery.stopDiscovery();
    }
};

QTEST_GUILESS_MAIN(TestBluetoothServiceDiscovery)
#include "tst_bluetoothservicediscovery.moc"
