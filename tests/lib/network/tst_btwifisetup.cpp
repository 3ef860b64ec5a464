/*
 * Drives the Wi-Fi set-up client against a simulated device on a fake Bluetooth platform. Calls on
 * the client become characteristic writes, which the device records. Its replies and status
 * notifications come back through the event loop, so results are awaited with QTRY macros while
 * writes can be compared at once. init() builds a fresh platform, device and client for each test,
 * and load() links them and waits for the Loaded status. Device fields set before load() shape
 * what the client finds; those set after it shape the answers to later commands.
 */
#include "fakebluetoothplatform.h"
#include "fakesetupdevice.h"

#include "core/zintuloggingcategories.h"
#include "network/bluetoothdeviceinfo.h"
#include "network/btwifisetup.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The platform finds the simulated device under this address, so the record built in init() has to
// carry the same one.
const QBluetoothAddress deviceAddress(QStringLiteral("AA:BB:CC:DD:EE:01"));
// thePasswordIsNeverLogged() searches the log for this text, so it must not be a word that turns
// up in log messages by chance.
const QString password = QStringLiteral("s3cret-passphrase");

// One byte, as the status and switch characteristics carry. Size and value are given separately
// because 0 is among the values, and a C string would end there.
QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// Every message of every category while it lives.
class MessageRecorder
{
public:
    // The list outlives each recorder, so it is cleared first. The rule switches on debug output
    // of all categories; without it a password in a debug line would go unnoticed.
    MessageRecorder()
    {
        s_messages.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(&MessageRecorder::record);
    }
    // Puts the earlier handler back and empties the filter rules, so that later tests log as
    // usual.
    ~MessageRecorder()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList messages() { return s_messages; }

private:
    // Messages are not passed on to the replaced handler: while a recorder lives, nothing is
    // printed and QTest does not see warnings either. The category in front allows filtering by
    // category as well as by text.
    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        s_messages.append(QString::fromUtf8(context.category) + QLatin1Char(' ') + message);
    }
    // Static because a message handler is a plain function with no object to reach. Two recorders
    // at a time would share the list, and the second would clear it.
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

} // namespace

class TestBtWiFiSetup : public QObject
{
    Q_OBJECT

private:
    // Pointers rather than plain members, so that each test gets newly built objects and
    // thePushButtonNeedsTheSystemService() can start over halfway.
    std::unique_ptr<FakeBluetoothPlatform> platform;
    std::unique_ptr<FakeSetupDevice> device;
    std::unique_ptr<BluetoothDeviceInfo> deviceInfo;
    std::unique_ptr<BtWiFiSetup> setup;
    std::unique_ptr<QAbstractItemModelTester> listTester;

    // Links and waits for the end of the load sequence.
    void load()
    {
        setup->connectToDevice(deviceInfo.get());
        // On a timeout the macro leaves this helper but not the calling test, whose own checks
        // then run on an unfinished link.
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    // Raw chunks in the order written, so a long command shows up as several entries; requestsOf()
    // counts whole commands instead.
    QList<QByteArray> wirelessWrites() const { return device->writesTo(FakeSetupDevice::wirelessCommand); }

    // load() leaves one request of command 0 and one of command 5, so totals in the tests start
    // from 1 for these. A request without a command number would count as command 0, because
    // toInt() gives 0 for a missing value.
    int requestsOf(int command) const
    {
        int count = 0;
        for (const QJsonObject &request : std::as_const(device->wirelessRequests))
            count += request.value(QStringLiteral("c")).toInt() == command ? 1 : 0;
        return count;
    }

    // One string for each network with name, address and strength, in list order, so a single
    // comparison covers content and order.
    QStringList accessPoints() const
    {
        QStringList result;
        for (int i = 0; i < setup->accessPoints()->count(); ++i) {
            const WirelessAccessPoint *point = setup->accessPoints()->get(i);
            result << QStringLiteral("%1 %2 %3").arg(point->ssid(), point->macAddress()).arg(point->signalStrength());
        }
        return result;
    }

private slots:
    void init()
    {
        platform = std::make_unique<FakeBluetoothPlatform>();
        device = std::make_unique<FakeSetupDevice>();
        // Two networks share a name under different addresses, Cafe is open, and the name and
        // password of the fourth give round chunk sizes. Tests pick networks by index, for
        // instance currentNetwork = 1 for Cafe, so the order matters.
        device->networks = {
                {"Home", "AA:00:00:00:00:01", 80, password, false},
                {"Cafe", "AA:00:00:00:00:02", 40, QString(), false},
                {"Home", "AA:00:00:00:00:03", 60, password, false},
                {"abcd", "AA:00:00:00:00:04", 30, "12345678", false},
        };
        platform->addDevice(deviceAddress, device.get());
        QBluetoothDeviceInfo record(deviceAddress, QStringLiteral("BT WLAN setup"), 0);
        record.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        deviceInfo = std::make_unique<BluetoothDeviceInfo>(record);
        setup = std::make_unique<BtWiFiSetup>(platform.get(), nullptr);
        // The wait before the client asks again for a missing address. At 1, a test that goes
        // through all the retries stays short.
        setup->setCurrentConnectionRetryInterval(1);
        listTester = std::make_unique<QAbstractItemModelTester>(
                setup->accessPoints(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Releases the objects in the reverse order of init(): the tester before the list it watches,
    // and the client before the platform it was given.
    void cleanup()
    {
        listTester.reset();
        setup.reset();
        deviceInfo.reset();
        device.reset();
        platform.reset();
    }

    void logsToItsOwnListedCategory()
    {
        // thePasswordIsNeverLogged() filters its messages by this name, so a renamed category has
        // to be changed there too.
        QVERIFY(zintuLoggingCategories().contains("BtWifi Setup"));
        QVERIFY(zintuLoggingCategories().contains("BluetoothDiscovery"));
    }

    void linkingReadsTheDeviceAndLoadsItsNetworks()
    {
        // The spies exist before load(), so they catch the sequence from the first status on.
        QSignalSpy status(setup.get(), &BtWiFiSetup::bluetoothStatusChanged);
        QSignalSpy current(setup.get(), &BtWiFiSetup::currentConnectionChanged);

        load();

        QCOMPARE(status.count(), 3);
        QCOMPARE(status.at(0).at(0).value<BtWiFiSetup::BluetoothStatus>(), BtWiFiSetup::BluetoothStatusConnectingToBluetooth);
        QCOMPARE(status.at(1).at(0).value<BtWiFiSetup::BluetoothStatus>(), BtWiFiSetup::BluetoothStatusConnectedToBluetooth);
        QCOMPARE(status.at(2).at(0).value<BtWiFiSetup::BluetoothStatus>(), BtWiFiSetup::BluetoothStatusLoaded);
        QCOMPARE(setup->manufacturer(), QString("Zintu GmbH"));
        QCOMPARE(setup->modelNumber(), QString("Zintu Box"));
        QCOMPARE(setup->softwareRevision(), QString("1.14.2"));
        QCOMPARE(setup->firmwareRevision(), QString("fw-7"));
        // The last two bytes are one letter in UTF-8. Read as Latin-1 they would give two
        // characters, and the comparison would fail.
        QCOMPARE(setup->hardwareRevision(), QString::fromUtf8("rev B \xc3\xa4"));
        QCOMPARE(setup->networkStatus(), BtWiFiSetup::NetworkStatusDisconnected);
        QVERIFY(setup->networkingEnabled());
        QVERIFY(setup->wirelessEnabled());
        // Loaded does not wait for the version, which may arrive later, so this value is awaited
        // while the ones above are not.
        QTRY_COMPARE(setup->wirelessServiceVersion(), 2);

        // Subscriptions, in order, each the two bytes 01 00.
        QList<QBluetoothUuid> subscribed;
        for (const FakeSetupDevice::Write &write : std::as_const(device->descriptorWrites)) {
            subscribed << write.characteristic;
            // Bluetooth sends the low byte first, so 01 00 is the number 1, which turns
            // notifications on.
            QCOMPARE(write.value, QByteArray::fromHex("0100"));
        }
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(subscribed, (QList<QBluetoothUuid>{FakeSetupDevice::networkStatus, FakeSetupDevice::networkingEnabled,
                                                    FakeSetupDevice::wirelessEnabled, FakeSetupDevice::wirelessResponse,
                                                    FakeSetupDevice::wirelessStatus, FakeSetupDevice::systemResponse}));

        // GetNetworks, then GetCurrentConnection: one 8-byte chunk each.
        QCOMPARE(wirelessWrites(), (QList<QByteArray>{"{\"c\":0}\n", "{\"c\":5}\n"}));
        QCOMPARE(accessPoints(), (QStringList{"Home AA:00:00:00:00:01 80", "Cafe AA:00:00:00:00:02 40",
                                              "Home AA:00:00:00:00:03 60", "abcd AA:00:00:00:00:04 30"}));
        QVERIFY(setup->accessPoints()->get(0)->isProtected());
        QVERIFY(!setup->accessPoints()->get(1)->isProtected());
        // The device is on no network, so there is no current connection. The signal still comes
        // once although the value stays null.
        QCOMPARE(setup->currentConnection(), nullptr);
        QCOMPARE(current.count(), 1);
    }

    void theWizardSwitchesNetworkingAndWifiOnThenScans()
    {
        device->networking = false;
        device->wireless = false;
        // Status 1 (asleep) and wireless status 2 (unavailable) go with the two switches that are
        // off. Loading completes all the same, with an empty list.
        device->networkState = 1;
        device->wirelessState = 2;
        load();
        QVERIFY(!setup->networkingEnabled());
        QVERIFY(!setup->wirelessEnabled());
        QCOMPARE(setup->accessPoints()->count(), 0);
        QSignalSpy networking(setup.get(), &BtWiFiSetup::networkingEnabledChanged);
        QSignalSpy wireless(setup.get(), &BtWiFiSetup::wirelessEnabledChanged);

        setup->setNetworkingEnabled(true);
        // The write is out when the setter returns. The command bytes are 0 and 1 for networking
        // on and off, 2 and 3 for wireless on and off.
        QCOMPARE(device->writesTo(FakeSetupDevice::networkCommand), QList<QByteArray>{byte(0)});
        QVERIFY(!setup->networkingEnabled()); // until the device reports back
        QTRY_VERIFY(setup->networkingEnabled());
        QCOMPARE(networking.count(), 1);

        setup->setWirelessEnabled(true);
        QCOMPARE(device->writesTo(FakeSetupDevice::networkCommand), (QList<QByteArray>{byte(0), byte(2)}));
        QTRY_VERIFY(setup->wirelessEnabled());
        QCOMPARE(wireless.count(), 1);
        QCOMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusDisconnected);

        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(setup->accessPoints());
        setup->scanWiFi();
        QTRY_COMPARE(setup->accessPoints()->count(), 4);
        QTRY_COMPARE(requestsOf(5), 2);
        // mid(2) skips the two requests of load(). One scan makes three writes: the scan, then
        // GetNetworks once it is answered, then GetCurrentConnection.
        QCOMPARE(wirelessWrites().mid(2), (QList<QByteArray>{"{\"c\":4}\n", "{\"c\":0}\n", "{\"c\":5}\n"}));
        // The proxy has one row for each name. The two Home entries become one, shown by the entry
        // with strength 80 and not the one with 60, so 4 networks give 3 rows.
        QCOMPARE(proxy.count(), 3);
        QCOMPARE(proxy.get(0)->macAddress(), QString("AA:00:00:00:00:01"));
        QCOMPARE(proxy.get(1)->ssid(), QString("Cafe"));

        // Wireless goes first. Once the networking change has been reported, the wireless change
        // has been too, so it needs no wait of its own below.
        setup->setWirelessEnabled(false);
        setup->setNetworkingEnabled(false);
        QCOMPARE(device->writesTo(FakeSetupDevice::networkCommand).mid(2), (QList<QByteArray>{byte(3), byte(1)}));
        QTRY_VERIFY(!setup->networkingEnabled());
        QVERIFY(!setup->wirelessEnabled());
    }

    void aRescanReplacesTheListAndKeepsKnownPoints()
    {
        load();
        // The pointer is compared at the end: an entry whose address is found again is updated in
        // place and not replaced by a new object.
        const WirelessAccessPoint *home = setup->accessPoints()->get(0);
        device->networks[0].signalStrength = 10;
        // Index 1 is Cafe. Within one scan, one network leaves, one is new and one changes its
        // strength.
        device->networks.removeAt(1);
        device->networks.append({"New", "AA:00:00:00:00:09", 55, QString(), false});
        setup->scanWiFi();
        // Waits for the new entry and not for a count, since the old and the new list both have
        // four entries.
        QTRY_VERIFY(accessPoints().contains("New AA:00:00:00:00:09 55"));
        QCOMPARE(accessPoints(), QStringList({"Home AA:00:00:00:00:01 10", "Home AA:00:00:00:00:03 60",
                                              "abcd AA:00:00:00:00:04 30", "New AA:00:00:00:00:09 55"}));
        QCOMPARE(setup->accessPoints()->get(0), home);
    }

    void aNetworkListNobodyAskedForChangesNothing()
    {
        load();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        const QStringList before = accessPoints();
        const int currentConnectionRequests = requestsOf(5);
        device->networks.append({"Pushed", "AA:00:00:00:00:0B", 90, QString(), false});
        // A list is taken only as the answer to a request. Had one of these been taken, the new
        // network would show up and another GetCurrentConnection would go out; the last two checks
        // rule out both.
        for (int i = 0; i < 3; ++i)
            device->sendNetworkListUnasked();
        // Delivered after the lists: an error reply, which is always taken.
        QTest::ignoreMessage(QtWarningMsg, "Error in wifi command WirelessServiceCommandScan : "
                                           "WirelessServiceResponseWirelessNotEnabled");
        device->sendRaw("{\"c\":4,\"r\":5}\n");
        QVERIFY(errors.wait(TestBounds::pageSettles()));
        QCOMPARE(accessPoints(), before);
        QCOMPARE(requestsOf(5), currentConnectionRequests);
    }

    void theListIsBoundedAndHoldsEachAddressOnce()
    {
        device->networks.clear();
        // The last two address bytes count up: i = 10 ends in 00:0a and i = 256 in 01:00. With the
        // extra entry after the first one, the device holds 41 networks more than the limit.
        for (int i = 0; i < BtWiFiSetup::maximumAccessPoints + 40; ++i) {
            const QString mac = QStringLiteral("AA:00:00:00:%1:%2").arg(i / 256, 2, 16, QLatin1Char('0')).arg(i % 256, 2, 16, QLatin1Char('0'));
            device->networks.append({QStringLiteral("Net %1").arg(i), mac, i % 100, QString(), false});
            if (i == 0)
                device->networks.append({QStringLiteral("Same address"), mac, 5, QString(), false});
        }
        // One ignoreMessage covers one message, so it is registered again before the second list.
        // It has to come before load(), during which the warning is printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The device lists .* networks; showing the first"));
        load();
        QCOMPARE(setup->accessPoints()->count(), BtWiFiSetup::maximumAccessPoints);
        QCOMPARE(setup->accessPoints()->get(0)->ssid(), QString("Net 0"));
        // Index 1 would be the duplicate if it had been kept: the first entry for an address wins.
        QCOMPARE(setup->accessPoints()->get(1)->ssid(), QString("Net 1"));

        // A second list is not added to the first.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The device lists .* networks; showing the first"));
        setup->scanWiFi();
        // Command 5 goes out after a list has been taken in, so its second request shows that the
        // second list is done.
        QTRY_COMPARE(requestsOf(5), 2);
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        QCOMPARE(setup->accessPoints()->count(), BtWiFiSetup::maximumAccessPoints);
    }

    void theCurrentNetworkKeepsItsAddressAcrossARescan()
    {
        load();
        setup->connectDeviceToWiFi("Home", password);
        QTRY_VERIFY(setup->currentConnection());
        WirelessAccessPoint *current = setup->currentConnection();
        // The device no longer lists the network it is on.
        device->networks[0].hidden = true;
        setup->scanWiFi();
        QTRY_COMPARE(requestsOf(0), 2);
        QTRY_COMPARE(setup->accessPoints()->count(), 4);
        // Three networks are still listed and the current one is kept behind them, which makes 4
        // again with the current one at index 3. It is the same object, so the address it was
        // given survives.
        QCOMPARE(setup->currentConnection(), current);
        QCOMPARE(current->hostAddress(), QString("192.168.1.23"));
        QCOMPARE(setup->accessPoints()->get(3), current);
    }

    void joiningANetworkReportsItsAddress()
    {
        load();
        QSignalSpy current(setup.get(), &BtWiFiSetup::currentConnectionChanged);
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);

        setup->connectDeviceToWiFi("Home", password);

        QTRY_VERIFY(setup->currentConnection());
        QCOMPARE(setup->currentConnection(), setup->accessPoints()->get(0));
        QCOMPARE(setup->currentConnection()->hostAddress(), QString("192.168.1.23"));
        const QModelIndex first = setup->accessPoints()->index(0);
        // The model role has the address as well, so a view can show it without asking for the
        // current connection.
        QCOMPARE(first.data(WirelessAccessPoints::RoleHostAddress).toString(), QString("192.168.1.23"));
        // Not awaited: the activated status arrives ahead of the reply that carries the address.
        QCOMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusActivated);
        // Requests 0 and 1 are those of load(), so the join is at index 2.
        QCOMPARE(device->wirelessRequests.at(2),
                 (QJsonObject{{"c", 1}, {"p", QJsonObject{{"e", "Home"}, {"p", password}}}}));
        QTRY_COMPARE(setup->networkStatus(), BtWiFiSetup::NetworkStatusGlobal);
        QVERIFY(current.count() >= 1);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    void aWrongPasswordEndsInASetupError()
    {
        load();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        setup->connectDeviceToWiFi("Home", "wrong");
        QTRY_COMPARE(errors.count(), 1);
        // The failed status brings the error. It concerns the Wi-Fi side alone, so the Bluetooth
        // link stays loaded.
        QCOMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusFailed);
        QCOMPARE(setup->currentConnection(), nullptr);
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    void anAddressOnANetworkNotListedAddsIt()
    {
        device->networks.append({"Hidden", "AA:00:00:00:00:0A", 70, password, true});
        // Index 4 is the network just appended. It is hidden, so the device lists four networks
        // but names a fifth as its current one, and the client adds that to the end of the list.
        device->currentNetwork = 4;
        load();
        QCOMPARE(setup->accessPoints()->count(), 5);
        QCOMPARE(setup->currentConnection(), setup->accessPoints()->get(4));
        QCOMPARE(setup->currentConnection()->ssid(), QString("Hidden"));
        QCOMPARE(setup->currentConnection()->hostAddress(), QString("192.168.1.23"));
    }

    void leavingTheNetworkIsReported()
    {
        device->currentNetwork = 1;
        load();
        QVERIFY(setup->currentConnection());
        setup->disconnectDeviceFromWiFi();
        QTRY_COMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusDisconnected);
        // Checked as the last write, since leaving a network must not set off further requests.
        QCOMPARE(wirelessWrites().last(), QByteArray("{\"c\":3}\n"));
        QTRY_COMPARE(setup->networkStatus(), BtWiFiSetup::NetworkStatusDisconnected);
    }

    void commandsGoOutAsFramesInChunksOfTwentyBytes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<QByteArray>>("chunks");

        QTest::newRow("scan") << "scan" << QList<QByteArray>{"{\"c\":4}\n"};
        QTest::newRow("disconnect") << "disconnect" << QList<QByteArray>{"{\"c\":3}\n"};
        // 40 bytes are two full chunks, and no empty third one may follow. The line feed that ends
        // the frame counts as a byte.
        QTest::newRow("connect, 40 bytes")
                << "connect" << QList<QByteArray>{"{\"c\":1,\"p\":{\"e\":\"abc", "d\",\"p\":\"12345678\"}}\n"};
        // The hidden flag adds 9 bytes, so the frame is cut into 20 + 20 + 9. QJsonObject writes
        // its keys in sorted order, which puts the flag between name and password.
        QTest::newRow("connect hidden, 49 bytes")
                << "hidden"
                << QList<QByteArray>{"{\"c\":1,\"p\":{\"e\":\"abc", "d\",\"h\":true,\"p\":\"123", "45678\"}}\n"};
        // Command 0 does not mean GetNetworks here: the system service has its own command numbers
        // and its own characteristic.
        QTest::newRow("push button") << "push" << QList<QByteArray>{"{\"c\":0}\n"};
    }

    void commandsGoOutAsFramesInChunksOfTwentyBytes()
    {
        QFETCH(QString, command);
        QFETCH(QList<QByteArray>, chunks);
        load();
        const int before = device->writes.count();

        if (command == "scan")
            setup->scanWiFi();
        else if (command == "disconnect")
            setup->disconnectDeviceFromWiFi();
        else if (command == "connect")
            setup->connectDeviceToWiFi("abcd", "12345678");
        else if (command == "hidden")
            setup->connectDeviceToWiFi("abcd", "12345678", true);
        else
            QVERIFY(setup->pressPushButton());

        const QBluetoothUuid target = command == "push" ? FakeSetupDevice::systemCommand
                                                         : FakeSetupDevice::wirelessCommand;
        QList<QByteArray> written;
        // Looks at all writes since the call, whatever their target, so one to a wrong
        // characteristic is noticed. The chunks are written during the call, so there is nothing
        // to wait for.
        for (const FakeSetupDevice::Write &write : device->writes.mid(before)) {
            QCOMPARE(write.characteristic, target);
            written << write.value;
        }
        QCOMPARE(written, chunks);
    }

    void thePushButtonNeedsTheSystemService()
    {
        load();
        QVERIFY(setup->pressPushButton());
        QTRY_COMPARE(device->systemRequests.count(), 1);
        QCOMPARE(device->systemRequests.first(), (QJsonObject{{"c", 0}}));

        // Starts over with new objects, so the second half links to a device without the system
        // service. That service is optional: load() still reaches Loaded, and the button gives
        // false without writing anything.
        cleanup();
        init();
        device->services.remove(FakeSetupDevice::systemService);
        load();
        QTest::ignoreMessage(QtWarningMsg, "System service not available. Cannot perform push button pairing");
        QVERIFY(!setup->pressPushButton());
        QCOMPARE(device->writesTo(FakeSetupDevice::systemCommand).count(), 0);
    }

    void repliesAreCutAtEachLineFeed_data()
    {
        QTest::addColumn<int>("notificationSize");
        QTest::newRow("split in many notifications") << 7;
        QTest::newRow("one byte each") << 1;
        QTest::newRow("whole replies") << 4096;
    }

    void repliesAreCutAtEachLineFeed()
    {
        QFETCH(int, notificationSize);
        // Set before load(), so the replies to GetNetworks and GetCurrentConnection are both cut
        // to this size. The ends of notifications say nothing about the ends of replies; the line
        // feed alone does.
        device->notificationSize = notificationSize;
        device->currentNetwork = 2;
        load();
        QCOMPARE(setup->accessPoints()->count(), 4);
        QCOMPARE(setup->currentConnection()->macAddress(), QString("AA:00:00:00:00:03"));
    }

    void aReplySplitInsideTheAddressIsHandledOnceComplete()
    {
        load();
        QSignalSpy current(setup.get(), &BtWiFiSetup::currentConnectionChanged);
        // Stops inside the address and has no line feed, so the client has to keep it and wait for
        // the rest.
        device->sendRaw("{\"c\":5,\"p\":{\"e\":\"Home\",\"i\":\"10.0.0.7\",\"m\":\"AA:00:");
        // The status travels behind the fragment. Once it shows, the fragment has arrived as well,
        // so the signal count of 0 below really is the answer to it.
        device->notifyValue(FakeSetupDevice::wirelessStatus, byte(3));
        QTRY_COMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusDisconnected);
        QCOMPARE(current.count(), 0);

        device->sendRaw("00:00:00:01\",\"p\":true,\"s\":80},\"r\":0}\n");
        QTRY_COMPARE(current.count(), 1);
        QCOMPARE(setup->currentConnection()->hostAddress(), QString("10.0.0.7"));
    }

    void twoRepliesInOneNotificationAreBothHandled()
    {
        load();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        // Both replies come in one value, so the client has to go on reading after the first line
        // feed.
        device->joinNextReplies(2);
        // Maps a command to the result it will get: the scan (4) ends with 5 and the disconnect
        // (3) with 7.
        device->scriptedResults = {{4, 5}, {3, 7}};

        QTest::ignoreMessage(QtWarningMsg, "Error in wifi command WirelessServiceCommandScan : "
                                           "WirelessServiceResponseWirelessNotEnabled");
        QTest::ignoreMessage(QtWarningMsg, "Error in wifi command WirelessServiceCommandDisconnect : "
                                           "WirelessServiceResponseUnknownError");
        setup->scanWiFi();
        setup->disconnectDeviceFromWiFi();

        QTRY_COMPARE(errors.count(), 2);
        // An error reply leads to nothing else.
        QCOMPARE(requestsOf(0), 1);
    }

    void leftoverReplyDataDoesNotReachTheNextLink()
    {
        load();
        // The start of a reply, cut in the middle of a name. If it stayed in the buffer, the first
        // reply on the next link would be joined to it and could not be parsed, which drops the
        // link.
        device->sendRaw("{\"c\":0,\"p\":[{\"e\":\"Ho");
        device->dropLink();
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusDisconnected);

        load();
        QCOMPARE(setup->accessPoints()->count(), 4);
    }

    void malformedOrEndlessReplyDataDropsTheLink_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The line feed marks this reply as complete, so it reaches the parser and fails there.
        // The other row has no line feed and is caught by its size, one byte over the limit.
        QTest::newRow("cut-off object") << QByteArray("{\"c\":0,\"p\":[\n");
        QTest::newRow("no line feed, ever") << QByteArray(BtWiFiSetup::maximumReplySize + 1, ' ');
    }

    void malformedOrEndlessReplyDataDropsTheLink()
    {
        QFETCH(QByteArray, data);
        load();
        // The first alternative belongs to the cut-off object, the second to the size limit.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid json data received|exceeds"));
        device->sendRaw(data);
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusDisconnected);
        QCOMPARE(setup->accessPoints()->count(), 0);
    }

    void aLostCommandEndsInASetupErrorAndKeepsTheLink_data()
    {
        // Each row sets one flag: the write reports a failure, the write gets lost, or it arrives
        // and the device does not answer. Each must end in one error.
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("writeLost");
        QTest::addColumn<bool>("deviceSilent");
        QTest::newRow("write fails") << true << false << false;
        QTest::newRow("write lost") << false << true << false;
        QTest::newRow("no reply") << false << false << true;
    }

    void aLostCommandEndsInASetupErrorAndKeepsTheLink()
    {
        QFETCH(bool, writeFails);
        QFETCH(bool, writeLost);
        QFETCH(bool, deviceSilent);
        load();
        // Set after load(), so the short timeout applies to the scan under test and not to the
        // load sequence.
        setup->setReplyTimeout(50);
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        device->failingWrites = writeFails ? 1 : 0;
        device->lostWrites = writeLost ? 1 : 0;
        // A scripted result of -1 stands for no reply. It serves for one scan, since the second
        // scan below is answered.
        if (deviceSilent)
            device->scriptedResults.insert(4, -1);

        setup->scanWiFi();

        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        // The link still works.
        setup->setReplyTimeout(BtWiFiSetup::defaultReplyTimeout);
        setup->scanWiFi();
        // The second GetNetworks follows a scan that was answered, so the lost command does not
        // block the ones after it.
        QTRY_COMPARE(requestsOf(0), 2);
    }

    void failedSwitchAndPushButtonWritesAreReported()
    {
        load();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        device->failingWrites = 1;
        setup->setNetworkingEnabled(true);
        QTRY_COMPARE(errors.count(), 1);

        // The failed write has used up the count, so it is set again for the push button.
        device->failingWrites = 1;
        // True says that the command was sent off; that its write failed is reported later by the
        // signal.
        QVERIFY(setup->pressPushButton());
        QTRY_COMPARE(errors.count(), 2);
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    void aMissingCommandCharacteristicIsAFailedWrite()
    {
        device->missingCharacteristics = {FakeSetupDevice::networkCommand};
        load();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        // Wireless is switched through the network command characteristic, which is the missing
        // one. With nothing to write to, the error comes during the call and not through the event
        // loop.
        setup->setWirelessEnabled(true);
        QCOMPARE(errors.count(), 1);
    }

    void theAddressIsAskedForAgainAtAPace()
    {
        device->currentNetwork = 0;
        device->repliesWithoutAddress = 1;
        // One hour between requests means no retry within the test. The first reply lacks the
        // address, so the load sequence stays open.
        setup->setCurrentConnectionRetryInterval(60 * 60 * 1000);
        setup->connectToDevice(deviceInfo.get());
        QTRY_COMPARE(requestsOf(5), 1);
        // A status notification sent after the address-less reply arrives after
        // it; by then no second request has gone out.
        device->notifyValue(FakeSetupDevice::wirelessStatus, byte(9));
        QTRY_COMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusSecondaries);
        QCOMPARE(requestsOf(5), 1);
        // The device is on a network but its address is not known yet, and Loaded has to wait for
        // it.
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusConnectedToBluetooth);

        setup->setCurrentConnectionRetryInterval(1);
        device->notifyValue(FakeSetupDevice::wirelessStatus, byte(10));
        // Just one reply was to come without the address, so the next one has it and completes the
        // load.
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        QCOMPARE(setup->currentConnection()->hostAddress(), QString("192.168.1.23"));
    }

    void theAddressIsAcceptedOnlyAsAnIpLiteral_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("IPv4") << "192.168.1.23" << "192.168.1.23";
        QTest::newRow("IPv6") << "fe80::1" << "fe80::1";
        QTest::newRow("host name") << "evil.example" << QString();
        // 300 is above 255, the highest value of one part of an IPv4 address.
        QTest::newRow("out of range") << "192.168.1.300" << QString();
        // A valid address at the start is not enough; the whole text has to be one.
        QTest::newRow("with more text") << "192.168.1.2/x" << QString();
    }

    void theAddressIsAcceptedOnlyAsAnIpLiteral()
    {
        QFETCH(QString, reported);
        QFETCH(QString, accepted);
        device->currentNetwork = 0;
        device->reportedAddress = reported;
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        setup->connectToDevice(deviceInfo.get());

        if (!accepted.isEmpty()) {
            QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
            QCOMPARE(setup->currentConnection()->hostAddress(), accepted);
            return;
        }
        // Asked again 29 times, then given up.
        QTRY_COMPARE(errors.count(), 1);
        // The limit counts the first request as well: 1 + 29.
        QCOMPARE(requestsOf(5), BtWiFiSetup::currentConnectionRetryLimit);
        // The link stays up without becoming loaded, and the rejected text appears neither as a
        // current connection nor in the list entry.
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusConnectedToBluetooth);
        QCOMPARE(setup->currentConnection(), nullptr);
        QCOMPARE(setup->accessPoints()->get(0)->hostAddress(), QString());
    }

    // The last two columns count what comes on top of load(). Network statuses 7 and 5 and
    // wireless status 10 make the client ask for the current connection, 1 and 2 turn the matching
    // switch off, and 12 is an error.
    void statusNotificationsDriveTheSwitchesAndTheCurrentConnection_data()
    {
        QTest::addColumn<QBluetoothUuid>("characteristic");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("networking");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<int>("currentConnectionRequests");
        QTest::addColumn<int>("errors");

        QTest::newRow("network global") << FakeSetupDevice::networkStatus << 7 << true << true << 1 << 0;
        QTest::newRow("network local") << FakeSetupDevice::networkStatus << 5 << true << true << 1 << 0;
        QTest::newRow("network asleep") << FakeSetupDevice::networkStatus << 1 << false << true << 0 << 0;
        QTest::newRow("wireless unavailable") << FakeSetupDevice::wirelessStatus << 2 << true << false << 0 << 0;
        QTest::newRow("wireless activated") << FakeSetupDevice::wirelessStatus << 10 << true << true << 1 << 0;
        QTest::newRow("wireless failed") << FakeSetupDevice::wirelessStatus << 12 << true << true << 0 << 1;
    }

    void statusNotificationsDriveTheSwitchesAndTheCurrentConnection()
    {
        QFETCH(QBluetoothUuid, characteristic);
        QFETCH(int, value);
        QFETCH(bool, networking);
        QFETCH(bool, wireless);
        QFETCH(int, currentConnectionRequests);
        QFETCH(int, errors);
        load();
        QSignalSpy errorSpy(setup.get(), &BtWiFiSetup::wifiSetupError);
        // Both signals need the same parameter list; otherwise the two pointers have no common
        // type and the expression does not compile.
        QSignalSpy statusSpy(setup.get(), characteristic == FakeSetupDevice::networkStatus
                                                  ? &BtWiFiSetup::networkStatusChanged
                                                  : &BtWiFiSetup::wirelessStatusChanged);

        device->notifyValue(characteristic, byte(value));
        // The switches and the error count are read without a further wait, so the client has to
        // update them while it handles the same notification.
        QTRY_COMPARE(statusSpy.count(), 1);
        QCOMPARE(setup->networkingEnabled(), networking);
        QCOMPARE(setup->wirelessEnabled(), wireless);
        QCOMPARE(errorSpy.count(), errors);
        QTRY_COMPARE(requestsOf(5), 1 + currentConnectionRequests);
    }

    void statusesOutsideTheProtocolReadAsUnknown_data()
    {
        QTest::addColumn<QBluetoothUuid>("characteristic");
        QTest::addColumn<QByteArray>("value");
        // 12 is the highest wireless status and 7 the highest network status, so 13 and 8 are the
        // first values outside.
        QTest::newRow("wireless 13") << FakeSetupDevice::wirelessStatus << byte(13);
        QTest::newRow("wireless 255") << FakeSetupDevice::wirelessStatus << byte(255);
        QTest::newRow("network 8") << FakeSetupDevice::networkStatus << byte(8);
        // Each of the two bytes would be a valid status by itself, 1 or 7, but a value of more
        // than one byte is none, and no part of it may be picked out.
        QTest::newRow("network two bytes") << FakeSetupDevice::networkStatus << QByteArray("\x01\x07", 2);
        QTest::newRow("network five bytes") << FakeSetupDevice::networkStatus << QByteArray(5, '\x7f');
    }

    void statusesOutsideTheProtocolReadAsUnknown()
    {
        QFETCH(QBluetoothUuid, characteristic);
        QFETCH(QByteArray, value);
        load();
        const bool network = characteristic == FakeSetupDevice::networkStatus;
        // Away from unknown first, so that the change to it shows.
        device->notifyValue(characteristic, byte(network ? 7 : 10));
        // network decides which of the two statuses is compared; both are cast to int because the
        // enum types differ.
        QTRY_COMPARE(network ? int(setup->networkStatus()) : int(setup->wirelessStatus()), network ? 7 : 10);
        QSignalSpy statusSpy(setup.get(), network ? &BtWiFiSetup::networkStatusChanged
                                                  : &BtWiFiSetup::wirelessStatusChanged);

        device->notifyValue(characteristic, value);
        QTRY_COMPARE(statusSpy.count(), 1);
        if (network)
            QCOMPARE(setup->networkStatus(), BtWiFiSetup::NetworkStatusUnknown);
        else
            QCOMPARE(setup->wirelessStatus(), BtWiFiSetup::WirelessStatusUnknown);
    }

    void repliesOutsideTheProtocolAreNoData()
    {
        load();
        const QStringList before = accessPoints();
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);

        // An unknown command, and results that are none of the protocol's
        // (4294967296 is 0 cut to 32 bits).
        device->sendRaw("{\"c\":99,\"r\":0,\"p\":[]}\n{\"c\":0,\"r\":4294967296,\"p\":[]}\n"
                        "{\"c\":0,\"r\":42,\"p\":[]}\n");
        // Three replies but two errors: the unknown command is passed over in silence. If the
        // large result were cut to 32 bits it would pass for success, and one error would be
        // missing.
        QTRY_COMPARE(errors.count(), 2);
        QCOMPARE(accessPoints(), before);
    }

    void theServiceVersionIsReadAsADecimalNumber_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("version");
        QTest::newRow("2") << QByteArray("2") << 2;
        QTest::newRow("no number") << QByteArray("x") << 0;
    }

    void theServiceVersionIsReadAsADecimalNumber()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, version);
        device->version = value;
        QSignalSpy changed(setup.get(), &BtWiFiSetup::wirelessServiceVersionChanged);
        load();
        // A link starts with version 1, so both 2 and 0 are a change and give one signal. A row
        // with version 1 would wait here in vain.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(setup->wirelessServiceVersion(), version);
    }

    void aDeviceWithoutRequiredServicesIsDroppedAfterFourDiscoveries()
    {
        device->services.remove(FakeSetupDevice::wirelessService);
        QSignalSpy status(setup.get(), &BtWiFiSetup::bluetoothStatusChanged);
        setup->connectToDevice(deviceInfo.get());
        // Connecting, connected, disconnected: the missing service is noticed once the link is up,
        // and Loaded is not reached.
        QTRY_COMPARE(status.count(), 3);
        QCOMPARE(status.at(1).at(0).toInt(), int(BtWiFiSetup::BluetoothStatusConnectedToBluetooth));
        QCOMPARE(status.at(2).at(0).toInt(), int(BtWiFiSetup::BluetoothStatusDisconnected));
        // The first discovery and three more.
        QCOMPARE(device->serviceDiscoveries, 4);
    }

    void aNetworkServiceWithoutItsStatusIsDropped()
    {
        // The service itself is found here. One missing status characteristic is enough to drop
        // the link, whereas a missing command characteristic lets it load and shows up as an error
        // on writing.
        device->missingCharacteristics = {FakeSetupDevice::networkStatus};
        QSignalSpy status(setup.get(), &BtWiFiSetup::bluetoothStatusChanged);
        setup->connectToDevice(deviceInfo.get());
        QTRY_COMPARE(status.count(), 3);
        QCOMPARE(status.at(1).at(0).toInt(), int(BtWiFiSetup::BluetoothStatusConnectedToBluetooth));
        QCOMPARE(status.at(2).at(0).toInt(), int(BtWiFiSetup::BluetoothStatusDisconnected));
    }

    void theDeviceEndingTheLinkClearsTheNetworks()
    {
        device->currentNetwork = 0;
        load();
        QSignalSpy current(setup.get(), &BtWiFiSetup::currentConnectionChanged);
        device->dropLink();
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusDisconnected);
        QCOMPARE(current.count(), 1);
        QCOMPARE(setup->currentConnection(), nullptr);
        QCOMPARE(setup->accessPoints()->count(), 0);
        // What was read about the device outlives the link, unlike the networks and the current
        // connection.
        QCOMPARE(setup->manufacturer(), QString("Zintu GmbH"));
    }

    void commandsNeedTheLink()
    {
        // These calls come before there is any link; the ones after connectToDevice() come while
        // it is still being made. Neither group may write anything.
        setup->scanWiFi();
        setup->disconnectDeviceFromWiFi();
        setup->connectDeviceToWiFi("Home", password);
        setup->setNetworkingEnabled(true);
        setup->setWirelessEnabled(true);
        QVERIFY(!setup->pressPushButton());
        setup->connectToDevice(deviceInfo.get());
        setup->scanWiFi();
        setup->connectDeviceToWiFi("Home", password);
        // No events are processed between connectToDevice() and this count, so writes of the load
        // sequence cannot be mixed in.
        QCOMPARE(device->writes.count(), 0);
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    void aNewLinkResetsTheOldOneInOrder()
    {
        device->currentNetwork = 0;
        load();
        // Waits for version 2, so that the reset to 1 is a change and gives a signal.
        QTRY_COMPARE(setup->wirelessServiceVersion(), 2);
        QStringList events;
        connect(setup.get(), &BtWiFiSetup::currentConnectionChanged, this, [&]() { events << "current"; });
        connect(setup->accessPoints(), &WirelessAccessPoints::modelReset, this, [&]() { events << "cleared"; });
        connect(setup.get(), &BtWiFiSetup::bluetoothStatusChanged, this,
                [&](BtWiFiSetup::BluetoothStatus status) { events << QStringLiteral("status %1").arg(status); });
        connect(setup.get(), &BtWiFiSetup::wirelessServiceVersionChanged, this,
                [&]() { events << QStringLiteral("version %1").arg(setup->wirelessServiceVersion()); });

        setup->connectToDevice(deviceInfo.get());

        // Compared without waiting, so the whole reset takes place inside connectToDevice(). The
        // current connection goes before the list is cleared, so listeners have let go of the
        // entry by then. Status 0 is disconnected and 1 is connecting.
        QCOMPARE(events, (QStringList{"current", "cleared", "status 0", "version 1", "status 1"}));
        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        QCOMPARE(device->connects, 2);
    }

    void eventsOfAReplacedLinkAreIgnored()
    {
        load();
        // The controller of the first link. A QPointer turns null if its object is deleted.
        QPointer<FakeLeController> old = device->controller;
        QSignalSpy linkErrors(setup.get(), &BtWiFiSetup::bluetoothConnectionError);
        QSignalSpy status(setup.get(), &BtWiFiSetup::bluetoothStatusChanged);

        // Queued, not yet handled, when the link is replaced.
        old->emitDisconnected();
        old->emitError(QLowEnergyController::RemoteHostClosedError);
        old->emitConnected();
        setup->connectToDevice(deviceInfo.get());

        QTRY_COMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
        QCOMPARE(linkErrors.count(), 0);
        QList<int> statuses;
        for (const QList<QVariant> &arguments : std::as_const(status))
            statuses << arguments.at(0).toInt();
        // One plain run from disconnected to loaded. An old event that got through would add
        // another 0 or 2.
        QCOMPARE(statuses, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(setup->accessPoints()->count(), 4);
    }

    void aControllerErrorIsReportedAndKeepsTheStatus()
    {
        load();
        QSignalSpy linkErrors(setup.get(), &BtWiFiSetup::bluetoothConnectionError);
        QTest::ignoreMessage(QtWarningMsg, "Bluetooth error: RemoteHostClosedError");
        device->controller->emitError(QLowEnergyController::RemoteHostClosedError);
        QTRY_COMPARE(linkErrors.count(), 1);
        // An error alone does not end the link; the status follows the disconnect event, as with
        // dropLink().
        QCOMPARE(setup->bluetoothStatus(), BtWiFiSetup::BluetoothStatusLoaded);
    }

    void withoutAnAdapterTheRealLinkReportsAnError()
    {
        // Built without a platform, so it uses the system's, and the test expects a machine
        // without a Bluetooth adapter.
        BtWiFiSetup real;
        QSignalSpy linkErrors(&real, &BtWiFiSetup::bluetoothConnectionError);
        real.connectToDevice(deviceInfo.get());
        QTRY_COMPARE(linkErrors.count(), 1);
        QCOMPARE(real.bluetoothStatus(), BtWiFiSetup::BluetoothStatusConnectingToBluetooth);
    }

    void thePasswordIsNeverLogged()
    {
        // Created before load(), so that the messages of the linking are recorded too.
        MessageRecorder recorder;
        load();
        setup->setReplyTimeout(50);
        // The wrong password contains the right one, so the search at the end finds either of
        // them.
        setup->connectDeviceToWiFi("Home", "wrong-" + password);
        setup->connectDeviceToWiFi("Home", password, true);
        // The next join is a frame of 49 bytes, which makes three chunks. All three get lost, so
        // the command runs into the short timeout and what is logged on that path is covered too.
        device->lostWrites = 3;
        setup->connectDeviceToWiFi("Home", password);
        QSignalSpy errors(setup.get(), &BtWiFiSetup::wifiSetupError);
        // The wrong password and the lost command both end in an error, so these paths have run
        // before the messages are read.
        QTRY_VERIFY(errors.count() >= 2);
        QTRY_VERIFY(setup->currentConnection());

        const QStringList messages = MessageRecorder::messages();
        // Guards against an empty record, which would pass the next check without showing
        // anything. filter() matches parts of a message, so the password is found wherever it
        // stands in a line.
        QVERIFY(messages.filter("BtWifi Setup").count() > 10);
        QCOMPARE(messages.filter(password), QStringList());
    }

    void theDeviceSearchLooksForTheSetUpService()
    {
        // The search filters devices by the UUID from this function. If it differed from the
        // service on the device, the search would hide the very devices the client can set up.
        QCOMPARE(QBluetoothUuid(BtWiFiSetup::wirelessServiceUuid()), FakeSetupDevice::wirelessService);
    }
};

// No GUI is needed, but the event loop of QCoreApplication is: it delivers the replies and
// notifications that the QTRY macros wait for.
QTEST_GUILESS_MAIN(TestBtWiFiSetup)
#include "tst_btwifisetup.moc"
