/*
 * Checks the list models of network devices against real device objects: the roles they serve, the
 * signals they pass on, how they remove and clear, and how lookups narrow by device kind. Helpers
 * build unparented devices in a known state; adding one to a list makes the list its parent, so
 * the tests delete none themselves. Changes made to a device afterwards must show up as model
 * signals, which are checked with signal spies or with a recorder that keeps their order. Removed
 * devices are deleted later, so those tests hold guarded pointers and let the event loop run.
 */
#include "network/networkdevice.h"
#include "network/networkdevices.h"
#include "network/wirednetworkdevice.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Change = std::function<void(NetworkDevice *)>;

// The signals of one device and its list, in the order they came, as
// "stateChanged", "dataChanged 1 [state]" (row and role names) or "countChanged".
// Made before the device joins the list, so that a device's signal is
// recorded before what the list makes of it.
class SignalRecorder
{
public:
    SignalRecorder(NetworkDevice *device, NetworkDevices *list)
    {
        record(device, &NetworkDevice::stateChanged, "stateChanged");
        record(device, &NetworkDevice::bitRateChanged, "bitRateChanged");
        record(device, &NetworkDevice::ipv4AddressesChanged, "ipv4AddressesChanged");
        record(device, &NetworkDevice::ipv6AddressesChanged, "ipv6AddressesChanged");
        // Kind-specific signals can only be connected through the concrete type; for another kind
        // the cast gives null and the connection is skipped.
        if (auto *wiredDevice = qobject_cast<WiredNetworkDevice *>(device))
            record(wiredDevice, &WiredNetworkDevice::pluggedInChanged, "pluggedInChanged");
        if (auto *wirelessDevice = qobject_cast<WirelessNetworkDevice *>(device)) {
            record(wirelessDevice, &WirelessNetworkDevice::wirelessModeChanged, "wirelessModeChanged");
            record(wirelessDevice, &WirelessNetworkDevice::wirelessCapabilitiesChanged,
                   "wirelessCapabilitiesChanged");
        }
        // The list is captured for its role names, so it has to outlive the recorder. The tests
        // declare the recorder after the list, which gives that order of destruction.
        QObject::connect(list, &QAbstractItemModel::dataChanged, &m_context,
                         [this, list](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles) {
                             QStringList names;
                             for (int role : roles)
                                 names.append(QString::fromLatin1(list->roleNames().value(role)));
                             // Only the top row is written out: a change of the state role in the
                             // second row becomes "dataChanged 1 [state]". A role missing from
                             // roleNames() would leave an empty name between the brackets.
                             m_events.append(QStringLiteral("dataChanged %1 [%2]")
                                                     .arg(topLeft.row())
                                                     .arg(names.join(QLatin1Char(','))));
                             // No expected sequence contains this text, so an update spanning
                             // several cells makes the comparison fail instead of passing as a
                             // one-row update.
                             if (bottomRight != topLeft)
                                 m_events.append(QStringLiteral("more than one row"));
                         });
        record(list, &ObjectListModel::countChanged, "countChanged");
    }

    QStringList events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    // The lambda takes no arguments, so signals with any parameters fit. It keeps the bare name
    // pointer, which therefore has to be a string literal or something else that outlives the
    // connection.
    template<typename Sender, typename Signal>
    void record(Sender *sender, Signal signal, const char *name)
    {
        QObject::connect(sender, signal, &m_context, [this, name]() { m_events.append(QLatin1String(name)); });
    }

    // Receiver of all the connections. Its destruction cuts them, so no lambda runs on a recorder
    // that is gone.
    QObject m_context;
    QStringList m_events;
};

// The device starts as Activated, set before anything listens, and has no parent until a list
// takes it. The row "the same state" depends on this starting state.
WiredNetworkDevice *wired(const QString &interface, const QString &macAddress = QStringLiteral("b8:27:eb:00:00:01"))
{
    auto *device = new WiredNetworkDevice(macAddress, interface);
    device->setState(NetworkDevice::NetworkDeviceStateActivated);
    return device;
}

// Like wired(), but starting as Disconnected and with a fixed MAC address.
WirelessNetworkDevice *wireless(const QString &interface)
{
    auto *device = new WirelessNetworkDevice(QStringLiteral("b8:27:eb:00:00:02"), interface);
    device->setState(NetworkDevice::NetworkDeviceStateDisconnected);
    return device;
}

} // namespace

// Lets the callable travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestNetworkDevices : public QObject
{
    Q_OBJECT

private slots:
    // Role 1000 is the one role that differs between the two kinds; each row gives its name and
    // the value expected from it.
    void eachListServesItsRoles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("kindRoleName");
        QTest::addColumn<QVariant>("kindRoleValue");

        QTest::newRow("wired") << "wired" << QByteArray("pluggedIn") << QVariant(true);
        QTest::newRow("wireless") << "wireless" << QByteArray("wirelessMode")
                                  << QVariant(int(WirelessNetworkDevice::WirelessModeInfrastructure));
    }

    void eachListServesItsRoles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, kindRoleName);
        QFETCH(QVariant, kindRoleValue);

        std::unique_ptr<NetworkDevices> list;
        if (kind == QLatin1String("wired"))
            list = std::make_unique<WiredNetworkDevices>();
        else
            list = std::make_unique<WirelessNetworkDevices>();
        // Checks the model's consistency on every signal and reports violations as test failures.
        // Created before the device is added, so the insertion is checked too, and after the list,
        // so it is destroyed first.
        QAbstractItemModelTester tester(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        NetworkDevice *device = nullptr;
        if (auto *wiredList = qobject_cast<WiredNetworkDevices *>(list.get())) {
            WiredNetworkDevice *wiredDevice = wired(QStringLiteral("eth0"));
            wiredDevice->setPluggedIn(true);
            wiredList->addWiredNetworkDevice(wiredDevice);
            device = wiredDevice;
        } else {
            WirelessNetworkDevice *wirelessDevice = wireless(QStringLiteral("wlan0"));
            wirelessDevice->setWirelessMode(WirelessNetworkDevice::WirelessModeInfrastructure);
            list->addNetworkDevice(wirelessDevice);
            device = wirelessDevice;
        }
        // Set after the device has joined, so the checks below also prove that data() shows values
        // that changed later.
        device->setBitRate(QStringLiteral("100 Mb/s"));
        device->setIpv4Addresses({QStringLiteral("192.168.1.20")});
        device->setIpv6Addresses({QStringLiteral("fe80::1")});

        // The whole table is compared, so an extra role fails the test just as a missing or
        // renamed one does.
        QHash<int, QByteArray> roles = {{NetworkDevices::RoleMacAddress, "macAddress"},
                                        {NetworkDevices::RoleInterface, "interface"},
                                        {NetworkDevices::RoleBitRate, "bitRate"},
                                        {NetworkDevices::RoleState, "state"},
                                        {NetworkDevices::RoleIpv4Addresses, "ipv4Addresses"},
                                        {NetworkDevices::RoleIpv6Addresses, "ipv6Addresses"},
                                        {1000, kindRoleName}};
        QCOMPARE(list->roleNames(), roles);
        QCOMPARE(int(NetworkDevices::RoleMacAddress), int(Qt::UserRole));
        const QModelIndex row = list->index(0);
        QCOMPARE(list->data(row, NetworkDevices::RoleMacAddress).toString(), device->macAddress());
        QCOMPARE(list->data(row, NetworkDevices::RoleInterface).toString(), device->interface());
        QCOMPARE(list->data(row, NetworkDevices::RoleBitRate).toString(), QStringLiteral("100 Mb/s"));
        QCOMPARE(list->data(row, NetworkDevices::RoleState).toInt(), int(device->state()));
        QCOMPARE(list->data(row, NetworkDevices::RoleIpv4Addresses).toStringList(),
                 QStringList{QStringLiteral("192.168.1.20")});
        QCOMPARE(list->data(row, NetworkDevices::RoleIpv6Addresses).toStringList(),
                 QStringList{QStringLiteral("fe80::1")});
        QCOMPARE(list->data(row, 1000), kindRoleValue);
        // RolePluggedIn names a role under which nothing is served.
        QVERIFY(!list->data(row, NetworkDevices::RolePluggedIn).isValid());
        // With a single device, row 1 is just past the end; get() is probed on both sides of the
        // valid range below.
        QVERIFY(!list->data(list->index(1), NetworkDevices::RoleMacAddress).isValid());
        QCOMPARE(list->get(0), device);
        QCOMPARE(list->get(-1), nullptr);
        QCOMPARE(list->get(1), nullptr);
        // The list has become the owner, which is why the device is never deleted here.
        QCOMPARE(device->parent(), list.get());
    }

    // Each row pairs one change with the full signal sequence it must cause, in order. An update
    // of a row also announces countChanged, although the number of rows stays at two.
    void rowUpdatesFollowTheDevices_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("a new state") << Change([](NetworkDevice *d) {
            d->setState(NetworkDevice::NetworkDeviceStateFailed);
        }) << QStringList{"stateChanged", "dataChanged 1 [state]", "countChanged"};
        QTest::newRow("the same state") << Change([](NetworkDevice *d) {
            d->setState(NetworkDevice::NetworkDeviceStateActivated);
        }) << QStringList{};
        // No enumerator stands behind -1, yet the sequence must equal that of an ordinary new
        // state.
        QTest::newRow("a state without key") << Change([](NetworkDevice *d) {
            d->setState(static_cast<NetworkDevice::NetworkDeviceState>(-1));
        }) << QStringList{"stateChanged", "dataChanged 1 [state]", "countChanged"};
        QTest::newRow("a new bit rate") << Change([](NetworkDevice *d) { d->setBitRate("10 Mb/s"); })
                                        << QStringList{"bitRateChanged", "dataChanged 1 [bitRate]", "countChanged"};
        // The cast is valid because the test hands every change a wired device.
        QTest::newRow("plugged in") << Change([](NetworkDevice *d) {
            static_cast<WiredNetworkDevice *>(d)->setPluggedIn(true);
        }) << QStringList{"pluggedInChanged", "dataChanged 1 [pluggedIn]", "countChanged"};
        // The devices announce new addresses, but the list sends no dataChanged for them, even
        // though it serves both as roles.
        QTest::newRow("new addresses, no row update") << Change([](NetworkDevice *d) {
            d->setIpv4Addresses({"10.0.0.2"});
            d->setIpv6Addresses({"fe80::2"});
        }) << QStringList{"ipv4AddressesChanged", "ipv6AddressesChanged"};
        // A fresh device has no addresses, so setting empty lists changes nothing and must stay
        // silent.
        QTest::newRow("the same addresses") << Change([](NetworkDevice *d) {
            d->setIpv4Addresses({});
            d->setIpv6Addresses({});
        }) << QStringList{};
    }

    void rowUpdatesFollowTheDevices()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);

        WiredNetworkDevices list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Fills row 0, so that the observed device sits in row 1 and an update that named the
        // first row regardless would be noticed.
        list.addWiredNetworkDevice(wired(QStringLiteral("eth0")));
        WiredNetworkDevice *device = wired(QStringLiteral("eth1"));
        // Qt calls slots in the order they were connected. Connecting before the list does puts
        // "stateChanged" ahead of "dataChanged"; after the add, the two would swap.
        SignalRecorder recorder(device, &list);
        list.addWiredNetworkDevice(device);
        // Drops what joining the list recorded, leaving only the effects of the change.
        recorder.clear();

        change(device);
        QCOMPARE(recorder.events(), expected);
    }

    // Mode and capabilities are announced by the device alone: the recorder also listens to the
    // list, and neither dataChanged nor countChanged may appear.
    void wirelessFieldsChangeNoRow()
    {
        WirelessNetworkDevices list;
        WirelessNetworkDevice *device = wireless(QStringLiteral("wlan0"));
        SignalRecorder recorder(device, &list);
        list.addNetworkDevice(device);
        recorder.clear();

        device->setWirelessMode(WirelessNetworkDevice::WirelessModeAccessPoint);
        device->setWirelessCapabilities(WirelessNetworkDevice::WirelessCapabilityAP
                                        | WirelessNetworkDevice::WirelessCapability5Ghz);
        // Same flags again, so the expected list holds wirelessCapabilitiesChanged just once.
        device->setWirelessCapabilities(WirelessNetworkDevice::WirelessCapabilityAP
                                        | WirelessNetworkDevice::WirelessCapability5Ghz);
        QCOMPARE(recorder.events(), QStringList({"wirelessModeChanged", "wirelessCapabilitiesChanged"}));
        // Both access point objects belong to the device and go when it does.
        QCOMPARE(device->accessPoints()->parent(), device);
        QCOMPARE(device->currentAccessPoint()->parent(), device);
        // Pins the numeric flag values: 64 | 1024 is 1088.
        QCOMPARE(device->wirelessCapabilities().toInt(), 64 | 1024);
    }

    void removalTakesTheFirstMatchAndDeletesItLater()
    {
        WiredNetworkDevices list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both devices share the interface eth0 and differ in MAC address only. The guarded
        // pointer turns null once the first is deleted.
        QPointer<WiredNetworkDevice> first = wired(QStringLiteral("eth0"), QStringLiteral("first"));
        WiredNetworkDevice *second = wired(QStringLiteral("eth0"), QStringLiteral("second"));
        list.addWiredNetworkDevice(first);
        list.addWiredNetworkDevice(second);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy count(&list, &ObjectListModel::countChanged);

        QCOMPARE(list.getNetworkDevice(QStringLiteral("eth0")), first.data());
        list.removeNetworkDevice(QStringLiteral("eth0"));
        QCOMPARE(removed.count(), 1);
        // Argument 1 of rowsRemoved is the first removed row, here row 0.
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.get(0), second);

        // Still usable until the event loop runs; it no longer updates a row.
        QVERIFY(first);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        first->setState(NetworkDevice::NetworkDeviceStateFailed);
        first->setPluggedIn(true);
        QCOMPARE(changed.count(), 0);
        // Runs the event loop until the deferred deletion has happened, or fails on timeout.
        QTRY_VERIFY(!first);

        // An unknown interface removes nothing and emits nothing. The count still being 1 also
        // shows that the changes to the removed device caused no countChanged.
        list.removeNetworkDevice(QStringLiteral("eth9"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(count.count(), 1);
    }

    void clearingResetsEvenAnEmptyListAndDeletesLater()
    {
        WirelessNetworkDevices list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy count(&list, &ObjectListModel::countChanged);

        // Clearing an empty list still emits one reset and one countChanged.
        list.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);

        QPointer<WirelessNetworkDevice> device = wireless(QStringLiteral("wlan0"));
        list.addNetworkDevice(device);
        list.clear();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(list.count(), 0);
        // Off the list but not yet deleted, so its access point list can still be read.
        QVERIFY(device);
        QCOMPARE(device->accessPoints()->count(), 0);
        QTRY_VERIFY(!device);
    }

    // The wired list accepts a wireless device through the general add, so its typed lookup has to
    // filter by kind as well as by interface.
    void lookupsNarrowToTheirKind()
    {
        WiredNetworkDevices list;
        WirelessNetworkDevice *radio = wireless(QStringLiteral("wlan0"));
        WiredNetworkDevice *unnamed = wired(QString());
        WiredNetworkDevice *cable = wired(QStringLiteral("eth0"));
        list.addNetworkDevice(radio);
        list.addWiredNetworkDevice(unnamed);
        list.addWiredNetworkDevice(cable);

        QCOMPARE(list.getNetworkDevice(QStringLiteral("wlan0")), radio);
        // The interface exists, but its device is not wired, so the typed lookup gives null where
        // the general one finds it.
        QCOMPARE(list.getWiredNetworkDevice(QStringLiteral("wlan0")), nullptr);
        QCOMPARE(list.getWiredNetworkDevice(QStringLiteral("eth0")), cable);
        QCOMPARE(list.getWiredNetworkDevice(QString()), unnamed);
        // Interface names are matched with regard to case.
        QCOMPARE(list.getWiredNetworkDevice(QStringLiteral("ETH0")), nullptr);
        // Row 0 holds the wireless device, which has no value for the wired list's own role.
        QVERIFY(!list.data(list.index(0), 1000).isValid());

        WirelessNetworkDevices radios;
        radios.addNetworkDevice(wireless(QStringLiteral("wlan0")));
        QCOMPARE(radios.getWirelessNetworkDevice(QStringLiteral("wlan0")), radios.get(0));
        QCOMPARE(radios.getWirelessNetworkDevice(QStringLiteral("wlan1")), nullptr);
    }

    // Calls the accessors by name through the meta-object. That works only while they are
    // invokable and their return types match the ones given here; otherwise invokeMethod returns
    // false.
    void documentsSeeTheTypedAccessors()
    {
        WirelessNetworkDevices list;
        WirelessNetworkDevice *device = wireless(QStringLiteral("wlan0"));
        list.addNetworkDevice(device);
        NetworkDevice *viaGet = nullptr;
        QVERIFY(QMetaObject::invokeMethod(&list, "get", Q_RETURN_ARG(NetworkDevice *, viaGet), Q_ARG(int, 0)));
        QCOMPARE(viaGet, device);
        WirelessNetworkDevice *viaLookup = nullptr;
        QVERIFY(QMetaObject::invokeMethod(&list, "getWirelessNetworkDevice",
                                          Q_RETURN_ARG(WirelessNetworkDevice *, viaLookup),
                                          Q_ARG(QString, QStringLiteral("wlan0"))));
        QCOMPARE(viaLookup, device);
    }
};

// Needs no display, but still creates the application object whose event loop carries out the
// deferred deletions.
QTEST_GUILESS_MAIN(TestNetworkDevices)
#include "tst_networkdevices.moc"
