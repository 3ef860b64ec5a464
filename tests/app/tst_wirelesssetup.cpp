// Putting a new server device on Wi-Fi from the servers page: the device is
// a scripted Bluetooth LE set-up device behind a fake Bluetooth platform,
// the local network a fake mDNS, and the server that comes up on it the
// test server.
//
// With ZINTU_SCREENSHOT_DIR set, every page of the wizard is saved there;
// see interfacetest.h.

#include "interfacetest.h"

#include "bluetooth/bluetoothplatform.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/connection.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "hosts/hostcache.h"
#include "network/btwifisetup.h"
#include "network/wirelessaccesspoint.h"

#include "fakebluetoothplatform.h"
#include "fakesetupdevice.h"
#include "fakezeroconfbrowser.h"
#include "testlogcapture.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

const QString deviceAddress = QStringLiteral("00:1A:7D:DA:71:13");
const QString homePassword = QStringLiteral("kitchen-window-7731");
const QBluetoothUuid setupService(QStringLiteral("e081fec0-f757-4449-b9c9-bfa83133f7fc"));

QBluetoothDeviceInfo advertisement(const QString &address, const QString &name, const QList<QBluetoothUuid> &services)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setServiceUuids(services);
    info.setRssi(-55);
    return info;
}

} // namespace

class TestWirelessSetup : public InterfaceTest
{
    Q_OBJECT

private:
    // Every message of the run, at every level.
    std::unique_ptr<TestLogCapture> m_log;
    FakeZeroconfNetwork m_network;
    // Made once and never freed: the window and the set-up objects, which
    // the harness destroys after this class's members, may still reach them.
    FakeBluetoothPlatform *m_platform = new FakeBluetoothPlatform;
    QPointer<FakeSetupDevice> m_device;

    // A new device in set-up mode at the fixed address, on no network yet.
    FakeSetupDevice *freshDevice()
    {
        if (m_device)
            m_device->deleteLater();
        m_device = new FakeSetupDevice;
        m_device->networks = {{QStringLiteral("Home"), QStringLiteral("AA:BB:CC:00:00:01"), 80, homePassword},
                              {QStringLiteral("Neighbour <b>5G</b>"), QStringLiteral("AA:BB:CC:00:00:02"), 40,
                               QString()}};
        m_device->ipAddress = QStringLiteral("127.0.0.1");
        m_platform->addDevice(QBluetoothAddress(deviceAddress), m_device);
        return m_device;
    }

    BtWiFiSetup *wifiSetup() const { return hostView()->property("wifiSetup").value<BtWiFiSetup *>(); }
    HostCache *hostCache() const { return qobject_cast<HostCache *>(find(QStringLiteral("hostCache"))); }
    JsonRpcClient *client() const { return hostView()->property("client").value<JsonRpcClient *>(); }

    QString wizardPage() const
    {
        QObject *stack = find(QStringLiteral("wirelessSetupStack"));
        auto *current = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
        return current ? current->objectName() : QString();
    }

    QString errorText() const
    {
        QObject *banner = find(QStringLiteral("wirelessSetupError"));
        return banner ? banner->property("text").toString() : QString();
    }

    int listedDevices() const
    {
        QObject *list = find(QStringLiteral("setupDevicesList"));
        return list ? list->property("count").toInt() : -1;
    }

    void openWizard()
    {
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        click(find(QStringLiteral("wirelessSetupButton")));
        QTRY_COMPARE(page(), QStringLiteral("wirelesssetup"));
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessDevicesPage"));
    }

    // Back to the devices (which ends a link), then out of the wizard.
    void closeWizard()
    {
        if (wizardPage() != QStringLiteral("wirelessDevicesPage")) {
            click(find(QStringLiteral("backButton")));
            QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessDevicesPage"));
        }
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QTRY_VERIFY(!wifiSetup());
    }

    // Back on the servers page, whatever the function before left open: out
    // of the wizard one page at a time, off a server it connected to.
    void backToTheServers()
    {
        while (page() == QStringLiteral("wirelesssetup")) {
            const QString from = wizardPage();
            click(find(QStringLiteral("backButton")));
            QTRY_VERIFY(page() != QStringLiteral("wirelesssetup") || wizardPage() != from);
        }
        QTRY_VERIFY(!wifiSetup());
        if (page() == QStringLiteral("main"))
            leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // The device advertises itself beside one that offers no set-up; only
    // the first is listed.
    void advertiseDevices()
    {
        QTRY_VERIFY(m_platform->scanner && m_platform->scanner->active);
        m_platform->scanner->report(advertisement(QStringLiteral("5C:F3:70:11:22:33"), QStringLiteral("Headphones"), {}));
        m_platform->scanner->report(advertisement(deviceAddress, QStringLiteral("Zintu Box"), {setupService}));
        QTRY_COMPARE(listedDevices(), 1);
    }

    void linkToDevice()
    {
        openWizard();
        advertiseDevices();
        click(find(QStringLiteral("setupDevice_") + deviceAddress));
        QTRY_COMPARE_WITH_TIMEOUT(wizardPage(), QStringLiteral("wirelessNetworksPage"), TestBounds::pageSettles());
        QObject *networks = nullptr;
        QTRY_VERIFY((networks = find(QStringLiteral("setupNetworksList"))));
        QTRY_COMPARE(networks->property("count").toInt(), 2);
    }

    // A new device linked, its networks listed, and "Home" joined with its
    // password: the wizard shows that the device is on the network.
    void joinedHome()
    {
        freshDevice();
        linkToDevice();
        joinHome(homePassword);
        QTRY_COMPARE_WITH_TIMEOUT(wizardPage(), QStringLiteral("wirelessConnectedPage"), TestBounds::pageSettles());
    }

    // The test server, announced on the local network at the device's
    // address, the one the wizard takes once the device is on the network.
    void announceTheServer()
    {
        const QUuid uuid = server().serverUuid();
        announce(QHostAddress(QHostAddress::LocalHost), quint16(server().url(QStringLiteral("zintu")).port()), uuid,
                 server().helloParams().value(QStringLiteral("name")).toString());
    }

    void joinHome(const QString &password)
    {
        click(find(QStringLiteral("setupNetwork_Home")));
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessPasswordPage"));
        set(QStringLiteral("setupPasswordField"), "text", password);
        shoot(QStringLiteral("wireless-password"));
        click(find(QStringLiteral("setupJoinButton")));
    }

    void announce(const QHostAddress &address, quint16 port, const QUuid &uuid, const QString &name)
    {
        m_network.add(FakeZeroconfNetwork::serverService(QStringLiteral("_jsonrpc._tcp"), address, port, uuid, name,
                                                         QStringLiteral("1.14.2"), false));
    }

    QList<QByteArray> networkCommands() const { return m_device->writesTo(FakeSetupDevice::networkCommand); }

private slots:
    void initTestCase()
    {
        // Over Qt Test's own handler, which it installs when the run starts.
        m_log = std::make_unique<TestLogCapture>(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        m_platform->hostInfos = {QBluetoothHostInfo()};
        BluetoothPlatform::replaceSystemForTests(m_platform);
        freshDevice();

        QVERIFY(server().listen());
        setDiscoveryBackends(m_network.discoveryBackends());
        QVERIFY(start());
        // The program's log capture chose its own levels.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void init()
    {
        returnHome();
        backToTheServers();
    }

    void theSetUpDeviceIsListedPickedAndLoaded()
    {
        m_device->networking = false;
        m_device->wireless = false;
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QVERIFY(find(QStringLiteral("wirelessSetupButton"))->property("visible").toBool());
        shoot(QStringLiteral("wireless-servers-entry"));
        openWizard();
        QVERIFY(wifiSetup());
        QTRY_VERIFY(find(QStringLiteral("bluetoothDiscovery"))->property("discovering").toBool());
        QVERIFY(!find(QStringLiteral("bluetoothUnavailableHint"))->property("visible").toBool());
        advertiseDevices();
        QObject *address = find(QStringLiteral("setupDeviceAddress"), find(QStringLiteral("setupDevice_") + deviceAddress));
        QCOMPARE(address->property("text").toString(), deviceAddress);
        shoot(QStringLiteral("wireless-devices"));

        click(find(QStringLiteral("setupDevice_") + deviceAddress));
        QTRY_COMPARE_WITH_TIMEOUT(wizardPage(), QStringLiteral("wirelessNetworksPage"), TestBounds::pageSettles());
        QCOMPARE(wifiSetup()->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        // The search pauses while the device's pages are in front.
        QTRY_VERIFY(!find(QStringLiteral("bluetoothDiscovery"))->property("discoveryEnabled").toBool());

        // Networking first, then Wi-Fi, each only because it was off.
        QCOMPARE(networkCommands(), (QList<QByteArray>{QByteArray(1, '\x00'), QByteArray(1, '\x02')}));
        QTRY_VERIFY(wifiSetup()->networkingEnabled() && wifiSetup()->wirelessEnabled());

        QTRY_COMPARE(find(QStringLiteral("setupDeviceModel"))->property("text").toString(),
                     QStringLiteral("Zintu GmbH Zintu Box"));
        QCOMPARE(find(QStringLiteral("setupDeviceSoftware"))->property("text").toString(), QStringLiteral("1.14.2"));
        QCOMPARE(find(QStringLiteral("setupDeviceFirmware"))->property("text").toString(), QStringLiteral("fw-7"));
        QCOMPARE(find(QStringLiteral("setupDeviceHardware"))->property("text").toString(),
                 QString::fromUtf8("rev B \xc3\xa4"));

        // The list asked the device to scan when it opened.
        bool scanned = false;
        for (const QJsonObject &request : m_device->wirelessRequests)
            scanned = scanned || request.value(QStringLiteral("c")).toInt() == 4;
        QVERIFY(scanned);
        QObject *list = find(QStringLiteral("setupNetworksList"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QVERIFY(find(QStringLiteral("setupNetwork_Neighbour <b>5G</b>")));
        shoot(QStringLiteral("wireless-networks"));
    }

    void aNetworkIsJoinedWithThePassword()
    {
        joinedHome();

        QJsonObject connect;
        for (const QJsonObject &request : m_device->wirelessRequests) {
            if (request.value(QStringLiteral("c")).toInt() == 1)
                connect = request.value(QStringLiteral("p")).toObject();
        }
        QCOMPARE(connect.value(QStringLiteral("e")).toString(), QStringLiteral("Home"));
        QCOMPARE(connect.value(QStringLiteral("p")).toString(), homePassword);
        QVERIFY(!connect.contains(QStringLiteral("h")));
        QCOMPARE(wifiSetup()->currentConnection()->hostAddress(), QStringLiteral("127.0.0.1"));
        QVERIFY(find(QStringLiteral("setupJoinedText"))->property("text").toString().contains(QStringLiteral("127.0.0.1")));
        shoot(QStringLiteral("wireless-connected"));
    }

    void aServerAtALongerAddressIsNotTaken()
    {
        joinedHome();
        const QUuid attic(QStringLiteral("{7d0c2b9e-3a41-4f6b-8e2d-5c1a9f0b4e37}"));
        announce(QHostAddress(QStringLiteral("127.0.0.10")), 2222, attic, QStringLiteral("Attic"));
        ZintuHost *host = nullptr;
        QTRY_VERIFY((host = hostCache()->find(attic)) && host->connections()->rowCount() > 0);
        // The page decides as the host arrives; one more turn for anything
        // queued behind it.
        QCoreApplication::processEvents();
        QCOMPARE(page(), QStringLiteral("wirelesssetup"));
        QCOMPARE(wizardPage(), QStringLiteral("wirelessConnectedPage"));
        QVERIFY(!client()->currentHost());
    }

    void theWizardEndsConnectedToTheServerAtTheReportedAddress()
    {
        joinedHome();
        const QUuid uuid = server().serverUuid();
        announceTheServer();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);

        QCOMPARE(client()->currentHost()->uuid(), uuid);
        QCOMPARE(client()->currentConnection()->hostAddress(), QStringLiteral("127.0.0.1"));
        // The slot keeps the server, as any server chosen on the servers page.
        auto *configuredHost = hostView()->property("configuredHost").value<QObject *>();
        QTRY_COMPARE(configuredHost->property("uuid").toUuid(), uuid);
        // The link to the device ends with the wizard.
        QTRY_VERIFY(!wifiSetup());
        QTRY_VERIFY(!m_device->controller || !m_device->controller->linked);

        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aLostLinkReturnsToTheDevices()
    {
        freshDevice();
        linkToDevice();
        m_device->dropLink();
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessDevicesPage"));
        QCOMPARE(wifiSetup()->bluetoothStatus(), BtWiFiSetup::BluetoothStatusDisconnected);
        // Searching again.
        QTRY_VERIFY(find(QStringLiteral("bluetoothDiscovery"))->property("discoveryEnabled").toBool());
        closeWizard();
    }

    void aBluetoothErrorOpensTheErrorPage()
    {
        openWizard();
        QTRY_VERIFY(m_platform->scanner && m_platform->scanner->active);
        // Nothing answers at this address.
        const QString gone = QStringLiteral("00:1A:7D:DA:71:99");
        m_platform->scanner->report(advertisement(gone, QStringLiteral("Zintu Box"), {setupService}));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("setupDevice_") + gone)));
        click(row);
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessErrorPage"));
        QCOMPARE(find(QStringLiteral("wirelessErrorText"))->property("text").toString(),
                 QStringLiteral("An error happened in the Bluetooth connection. Please try again."));
        shoot(QStringLiteral("wireless-bluetooth-error"));
        click(find(QStringLiteral("wirelessErrorBackButton")));
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessDevicesPage"));
        closeWizard();
    }

    void aFailedWifiStepIsShownAndThePageStays()
    {
        freshDevice();
        linkToDevice();
        // The device refuses the next scan: its Wi-Fi is not enabled.
        m_device->scriptedResults.insert(4, 5);
        click(find(QStringLiteral("setupScanButton")));
        QTRY_VERIFY(!errorText().isEmpty());
        QCOMPARE(wizardPage(), QStringLiteral("wirelessNetworksPage"));
        QCOMPARE(wifiSetup()->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        shoot(QStringLiteral("wireless-setup-error"));
    }

    void aFailedJoinGoesBackOnePage()
    {
        freshDevice();
        linkToDevice();
        QCOMPARE(wizardPage(), QStringLiteral("wirelessNetworksPage"));
        joinHome(QStringLiteral("not-the-password"));
        QTRY_COMPARE(wifiSetup()->wirelessStatus(), BtWiFiSetup::WirelessStatusFailed);
        QTRY_COMPARE(wizardPage(), QStringLiteral("wirelessNetworksPage"));
        QVERIFY(errorText().contains(QStringLiteral("could not join")));
        QCOMPARE(page(), QStringLiteral("wirelesssetup"));
        closeWizard();
    }

    void theHiddenNetworkEntryNeedsServiceVersionTwo_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("offered");
        QTest::newRow("version 1") << QByteArray("1") << false;
        QTest::newRow("version 2") << QByteArray("2") << true;
    }

    void theHiddenNetworkEntryNeedsServiceVersionTwo()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, offered);
        freshDevice()->version = version;
        linkToDevice();
        QTRY_COMPARE(wifiSetup()->wirelessServiceVersion(), version.toInt());
        // Both switches were on: nothing was written to them.
        QVERIFY(networkCommands().isEmpty());
        QCOMPARE(find(QStringLiteral("hiddenWifiEntry"))->property("visible").toBool(), offered);
        closeWizard();
    }

    void bluetoothSwitchedOffIsOfferedToBeSwitchedOn()
    {
        m_platform->initialHostMode = QBluetoothLocalDevice::HostPoweredOff;
        openWizard();
        QObject *hint = find(QStringLiteral("bluetoothOffHint"));
        QTRY_VERIFY(hint->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("bluetoothDiscovery"))->property("discovering").toBool());
        shoot(QStringLiteral("wireless-bluetooth-off"));

        click(find(QStringLiteral("enableBluetoothButton")));
        QTRY_VERIFY(!hint->property("visible").toBool());
        // The search starts with the adapter.
        QTRY_VERIFY(m_platform->scanner && m_platform->scanner->active);
        m_platform->initialHostMode = QBluetoothLocalDevice::HostConnectable;
        closeWizard();
    }

    void theServerAsksForItsButtonAndTheDevicePressesIt()
    {
        home().requireLogin(QStringLiteral("nobody"), QStringLiteral("unknown"));
        server().setHelloValue(QStringLiteral("pushButtonAuthAvailable"), true);
        server().setReply(QStringLiteral("JSONRPC.RequestPushButtonAuth"),
                          TestServerReply::success({{QStringLiteral("success"), true},
                                                    {QStringLiteral("transactionId"), 9}}));
        // Known from before at that address: taken at once.
        announceTheServer();
        ZintuHost *known = nullptr;
        QTRY_VERIFY((known = hostCache()->find(server().serverUuid())) && known->connections()->rowCount() > 0);
        freshDevice();
        linkToDevice();
        joinHome(homePassword);
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("pushbutton"), 15000);
        QVERIFY(server().waitForAnswer(QStringLiteral("JSONRPC.RequestPushButtonAuth")));
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("devicePushButton"))) && button->property("visible").toBool());
        shoot(QStringLiteral("wireless-pushbutton"));

        click(button);
        QTRY_COMPARE(m_device->systemRequests.size(), 1);
        QCOMPARE(m_device->systemRequests.first(), (QJsonObject{{QStringLiteral("c"), 0}}));
        server().sendNotification(QStringLiteral("JSONRPC.PushButtonAuthFinished"),
                                  {{QStringLiteral("transactionId"), 9},
                                   {QStringLiteral("success"), true},
                                   {QStringLiteral("token"), DemoHome::demoToken()}});
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);
        QTRY_VERIFY(!wifiSetup());

        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void withoutABluetoothAdapterTheWizardSaysSo()
    {
        // Qt's own Bluetooth, on a machine that has no adapter.
        BluetoothPlatform::replaceSystemForTests(nullptr);
        openWizard();
        QObject *hint = find(QStringLiteral("bluetoothUnavailableHint"));
        QTRY_VERIFY(hint->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("bluetoothDiscovery"))->property("discovering").toBool());
        shoot(QStringLiteral("wireless-no-bluetooth"));
        closeWizard();
        BluetoothPlatform::replaceSystemForTests(m_platform);
    }

    void cleanupTestCase()
    {
        const QString log = m_log->text();
        const bool setupLogged = !m_log->lines(QStringLiteral("BtWifi Setup")).isEmpty();
        // Qt Test's handler, underneath, takes no messages once the run ends.
        m_log.reset();
        QVERIFY(setupLogged);
        QVERIFY2(!log.contains(homePassword), "the Wi-Fi password was logged");
        QVERIFY(!log.contains(QStringLiteral("not-the-password")));
    }
};

QTEST_MAIN(TestWirelessSetup)
#include "tst_wirelesssetup.moc"
