/*
 * Drives a NetworkManager client against an in-process test server and checks what it asks for,
 * what it stores and which signals it gives. A Session joins server, engine and the server's
 * network namespace; a test normally connects it, hands its engine to a manager, waits for the
 * status and device fetch, and then sends requests or notifications and compares the result.
 * Devices are flattened to text by describe, so that one comparison covers fields as well as row
 * order. Replies can be scripted or held back, which has to be arranged before the request in
 * question goes out. Checks that nothing happened come after a sync with the server, since
 * otherwise they could pass simply by being early.
 */
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevice.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"

#include "enginefixture.h"
#include "testnetworkmanager.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The status name a successful answer carries under "networkManagerError". Scripted replies use it
// to be accepted, and the request table expects it back in the reply signals.
const QString noError = QStringLiteral("NetworkManagerErrorNoError");
// Matches the warning expected when a status reply is not a success. Tests that provoke one have
// to announce it first with QTest::ignoreMessage.
const QRegularExpression statusWarning(QStringLiteral("^NetworkManager error:"));

// A server with the "NetworkManager" namespace and an engine for it.
struct Session
{
    // The version is part of the server's hello, so it has to be in place before the client
    // connects. Without an argument the server's own hello value is left as it is.
    explicit Session(const QString &protocolVersion = QString())
    {
        if (!protocolVersion.isEmpty())
            fixture.server.setHelloValue(QStringLiteral("protocol version"), protocolVersion);
    }

    // Returned by reference and not const, because tests script replies, hold requests back and
    // close connections through it.
    TestServer &server() { return fixture.server; }
    Engine *engine() const { return fixture.engine; }

    // Connects, hands the manager the engine and waits for the fetch.
    bool start(NetworkManager &manager)
    {
        // Connecting first means that setEngine finds a live connection and starts the fetch at
        // once. The opposite order is tested separately in
        // anUnconnectedEngineIsAskedOnceItConnects.
        if (!fixture.connect())
            return false;
        manager.setEngine(fixture.engine);
        return waitForFetch(manager);
    }

    // The loading flag alone does not tell that the devices are in, as they come with a reply of
    // their own, so both lists must have a row too. It therefore times out after 5000 ms,
    // returning false, on a server that lists no wired or no wireless device; tests with such a
    // server wait for the flags themselves.
    bool waitForFetch(NetworkManager &manager)
    {
        return QTest::qWaitFor([&manager]() {
            return !manager.loading() && manager.wiredNetworkDevices()->count() > 0
                    && manager.wirelessNetworkDevices()->count() > 0;
        }, 5000);
    }

    // The namespaces the server currently holds a subscription for, which is how tests see that a
    // manager has registered or unregistered.
    QStringList notificationNamespaces() const { return fixture.notificationNamespaces(); }

    // The manager's own requests among those since the mark.
    QStringList managerRequests(int since) const
    {
        // The mark is the number of requests recorded at some earlier moment, so mid(since) leaves
        // those that came later. The prefix test drops other traffic, such as the JSONRPC requests
        // of a reconnect.
        QStringList methods;
        for (const TestServerRequest &request : fixture.server.requests().mid(since)) {
            if (request.method.startsWith(QLatin1String("NetworkManager.")))
                methods.append(request.method);
        }
        return methods;
    }

    // Has to stay declared before network, which takes the address of its server: members are
    // constructed in this order and destroyed in the reverse one, so the server outlives the
    // namespace that points to it.
    EngineFixture fixture;
    TestNetworkManager network{&fixture.server};
};

QString describe(const NetworkDevice *device)
{
    // The last three values go in through one arg call, which replaces its markers in a single
    // pass; a percent sign within one of them cannot be taken for a marker of the next.
    QString text = QStringLiteral("%1 state=%2 bitRate=%3 ipv4=%4 ipv6=%5")
                           .arg(device->interface())
                           .arg(int(device->state()))
                           .arg(device->bitRate(), device->ipv4Addresses().join(QLatin1Char(',')),
                                device->ipv6Addresses().join(QLatin1Char(',')));
    // The casts pick the part that depends on the kind of device, so that callers can pass items
    // of either list as plain NetworkDevice pointers.
    if (const auto *wired = qobject_cast<const WiredNetworkDevice *>(device))
        text += QStringLiteral(" pluggedIn=%1").arg(wired->pluggedIn());
    if (const auto *wireless = qobject_cast<const WirelessNetworkDevice *>(device)) {
        // Expects a wireless device to have an access point object. Its fields are printed as
        // ssid, address, protected, signal and frequency, so the Home network reads
        // "Home/a0:00:00:00:00:01/1/82/2.437".
        const WirelessAccessPoint *current = wireless->currentAccessPoint();
        text += QStringLiteral(" mode=%1 ap=%2/%3/%4/%5/%6")
                        .arg(int(wireless->wirelessMode()))
                        .arg(current->ssid(), current->macAddress())
                        .arg(current->isProtected())
                        .arg(current->signalStrength())
                        .arg(current->frequency());
    }
    return text;
}

// Keeps the order of the list, so comparing the result checks the rows' positions and their number
// together with their fields.
QStringList describe(const NetworkDevices *devices)
{
    QStringList result;
    for (const NetworkDevice *device : devices->items())
        result.append(describe(device));
    return result;
}

// Takes the map by value, so the fixture passed in stays unchanged. An existing key is replaced
// and a new one added, and calls can be nested to alter several fields of one device.
QVariantMap withValue(QVariantMap map, const QString &key, const QVariant &value)
{
    map.insert(key, value);
    return map;
}

// Reads through the proxy and not the list behind it, so the rows show the proxy's sorting and
// merging. A network with an empty name gives a row such as "/65".
QStringList accessPointRows(const WirelessAccessPointsProxy &proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy.count(); ++row)
        rows.append(QStringLiteral("%1/%2").arg(proxy.get(row)->ssid()).arg(proxy.get(row)->signalStrength()));
    return rows;
}

// Counts the signals of some objects, except their destruction.
class SignalCounter
{
public:
    explicit SignalCounter(const QList<QObject *> &objects)
    {
        for (QObject *object : objects) {
            // The method list of a meta object includes what its base classes declare, so model
            // signals such as rowsInserted are counted too, not just those of the object's own
            // class.
            const QMetaObject *metaObject = object->metaObject();
            for (int i = 0; i < metaObject->methodCount(); ++i) {
                const QMetaMethod method = metaObject->method(i);
                // Destruction is left out because it is no change of a value, and a removed device
                // would otherwise add to the count for that reason alone.
                if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed")
                    m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
            }
        }
    }

    // Sums the emissions since construction. A counter must therefore be made after the initial
    // fetch, or the signals of that fetch would be part of the total.
    int count() const
    {
        int total = 0;
        for (const auto &spy : m_spies)
            total += int(spy->count());
        return total;
    }

private:
    // One spy per signal, held by pointer because QSignalSpy is a QObject and cannot be copied
    // when the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

using Request = std::function<int(NetworkManager *)>;

// Every line the program logs while it lives, in every category.
class LogCapture
{
public:
    // The list is set before the handler goes in, so that the first message already has a place to
    // go. The filter rule switches on debug output in the logging categories, since text that a
    // default run would suppress must be captured too.
    LogCapture()
    {
        s_lines = &m_lines;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Undoes the constructor's steps: the previous handler returns first, so that no later message
    // is routed to a list about to be destroyed, and the filter rules are cleared so that
    // following tests do not log more than usual.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    QStringList lines() const { return m_lines; }

private:
    // Qt takes a plain function pointer as handler, hence a static function that finds the list
    // through a static pointer. Messages are not passed on to the previous handler, so while a
    // capture lives the test framework sees none of them and QTest::ignoreMessage would wait in
    // vain.
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (s_lines)
            s_lines->append(QLatin1String(context.category) + QStringLiteral(": ") + message);
    }

    // Shared by all captures, so two of them must not overlap: the inner one would take over the
    // lines, and its end would leave the outer one without any.
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// Needed to keep the two types in a QVariant, which is how the columns of the data-driven tests
// store them and how QFETCH gets them back.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(TestServerReply)

class TestNetworkManagerClient : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the state before any engine is set. Other tests build on it, for instance by expecting
    // no stateChanged when a reply leaves the state at its initial value.
    void newManagerKnowsNothing()
    {
        NetworkManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.loading());
        QVERIFY(!manager.available());
        QCOMPARE(manager.state(), NetworkManager::NetworkManagerStateUnknown);
        QVERIFY(!manager.networkingEnabled());
        QVERIFY(!manager.wirelessNetworkingEnabled());
        // The lists are children of the manager, so they live exactly as long as it does unless
        // someone deletes them; pointers to them may be kept across a change of engine.
        QCOMPARE(manager.wiredNetworkDevices()->parent(), &manager);
        QCOMPARE(manager.wirelessNetworkDevices()->parent(), &manager);
    }

    // Follows one complete fetch, from setEngine through the two requests to the stored devices.
    // The session is connected by hand instead of through start, so that the model testers and the
    // spy exist before the first row is inserted.
    void theFetchFillsStatusAndDevices()
    {
        Session session;
        QVERIFY(session.fixture.connect());
        NetworkManager manager;
        // The model tester checks the model's consistency with every change it signals, and in
        // this mode reports a broken rule as a test failure. It has to be attached before the
        // changes it is meant to watch.
        QAbstractItemModelTester wiredTester(manager.wiredNetworkDevices(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester wirelessTester(manager.wirelessNetworkDevices(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loading(&manager, &NetworkManager::loadingChanged);

        manager.setEngine(session.engine());
        // Tested without a turn of the event loop in between: loading must be true as soon as
        // setEngine returns, so that a user interface never shows an idle manager with nothing in
        // it.
        QVERIFY(manager.loading());
        QVERIFY(session.waitForFetch(manager));
        // One change to true and one to false. A third would mean that the two replies toggled the
        // flag separately.
        QCOMPARE(loading.count(), 2);

        const TestServerRequest status = session.server().lastRequest("NetworkManager.GetNetworkStatus");
        const TestServerRequest devices = session.server().lastRequest("NetworkManager.GetNetworkDevices");
        QVERIFY(status.isValid() && devices.isValid());
        // The server numbers requests in the order they arrive, so this pins the status request
        // ahead of the device request.
        QVERIFY(status.sequence < devices.sequence);
        QVERIFY(status.params.isEmpty());
        QVERIFY(devices.params.isEmpty());
        QVERIFY(session.notificationNamespaces().contains(QStringLiteral("NetworkManager")));

        QVERIFY(manager.available());
        QCOMPARE(manager.state(), NetworkManager::NetworkManagerStateConnectedGlobal);
        QVERIFY(manager.networkingEnabled());
        QVERIFY(manager.wirelessNetworkingEnabled());

        QCOMPARE(describe(manager.wiredNetworkDevices()),
                 QStringList({"eth0 state=100 bitRate=1000 Mb/s ipv4=192.168.1.20 ipv6=fe80::ba27:ebff:fe00:1 "
                              "pluggedIn=1"}));
        QCOMPARE(describe(manager.wirelessNetworkDevices()),
                 QStringList({"wlan0 state=100 bitRate=72 Mb/s ipv4=192.168.1.30 ipv6= mode=2 "
                              "ap=Home/a0:00:00:00:00:01/1/82/2.437"}));
        const auto *wired = manager.wiredNetworkDevices()->getWiredNetworkDevice("eth0");
        QCOMPARE(wired->macAddress(), QStringLiteral("b8:27:eb:00:00:01"));
        QCOMPARE(wired->parent(), manager.wiredNetworkDevices());
        const auto *wireless = manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0");
        // The capability names of the fixture end as a set of flags, 8 + 32 + 64 + 512 = 616. They
        // are part of the fetch reply; notifications do not bring them, as
        // capabilitiesFollowTheProtocolVersion shows.
        QCOMPARE(wireless->wirelessCapabilities().toInt(), 8 | 32 | 64 | 512);
        // The device reply fills the current access point but not the list of networks in reach,
        // which stays empty until refreshWifis asks for it.
        QCOMPARE(wireless->accessPoints()->count(), 0);
    }

    void theDevicesReplyListsEachInterfaceOnce_data()
    {
        QTest::addColumn<bool>("wireless");
        QTest::newRow("wired") << false;
        QTest::newRow("wireless") << true;
    }

    // A device the server announced before the reply keeps its row, an
    // interface the reply names twice is one device with the later fields,
    // and the others come as one insertion in the server's order.
    void theDevicesReplyListsEachInterfaceOnce()
    {
        QFETCH(bool, wireless);
        Session session;
        QVERIFY(session.fixture.connect());
        NetworkManager manager;
        // Both arms are cast to the base class because the two list types are different pointers
        // and the conditional needs a common one. The rest of the test can then treat both kinds
        // alike.
        NetworkDevices *devices = wireless ? static_cast<NetworkDevices *>(manager.wirelessNetworkDevices())
                                           : static_cast<NetworkDevices *>(manager.wiredNetworkDevices());
        QAbstractItemModelTester tester(devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Has to come before setEngine. The request is then recorded but not answered, which
        // leaves a gap in which the notification below can overtake the reply.
        session.server().holdBack("NetworkManager.GetNetworkDevices");
        manager.setEngine(session.engine());
        QVERIFY(session.server().waitForRequest("NetworkManager.GetNetworkDevices"));

        const QVariantMap fixture = wireless ? TestNetworkManager::fixtureWirelessDevice()
                                             : TestNetworkManager::fixtureWiredDevice();
        // Builds a device named after its kind and number, so device(7, "1 Mb/s") is eth7 or
        // wlan7. The bit rate serves as a mark that tells which message last wrote the device.
        const auto device = [&fixture, wireless](int n, const QString &bitRate) {
            return withValue(withValue(fixture, "interface", QStringLiteral("%1%2").arg(wireless ? "wlan" : "eth").arg(n)),
                             "bitRate", bitRate);
        };
        const QString added = wireless ? "NetworkManager.WirelessNetworkDeviceAdded"
                                       : "NetworkManager.WiredNetworkDeviceAdded";
        const QString key = wireless ? "wirelessNetworkDevice" : "wiredNetworkDevice";
        session.server().sendNotification(added, {{key, device(7, "1 Mb/s")}});
        // Waits until the client has handled what the server sent before, so the count below is of
        // a list that has already seen the notification.
        QVERIFY(session.fixture.sync());
        QCOMPARE(devices->count(), 1);
        // Made after device 7 has been inserted, so that it counts the insertions of the reply
        // alone.
        QSignalSpy inserted(devices, &QAbstractItemModel::rowsInserted);

        QVariantList list;
        // Lists numbers 1 to 30, which includes the 7 that is already known, and then 3 once more.
        // That makes 31 entries for 30 different interfaces.
        for (int n = 1; n <= 30; ++n)
            list.append(device(n, QStringLiteral("%1 Mb/s").arg(n)));
        list.append(device(3, "3000 Mb/s"));
        session.server().reply(session.server().heldRequests().constFirst(),
                               TestServerReply::success({{"networkManagerError", noError},
                                                         {wireless ? "wiredNetworkDevices" : "wirelessNetworkDevices",
                                                          QVariantList()},
                                                         {key + "s", list}}));
        QTRY_COMPARE(devices->count(), 30);
        // The 29 interfaces that are new come as one block of rows. Inserting them one at a time
        // would give 29 signals.
        QCOMPARE(inserted.count(), 1);
        // Device 7 stays in row 0, where the notification put it, but takes the reply's fields: "7
        // Mb/s" has replaced the announced "1 Mb/s".
        QCOMPARE(devices->get(0)->bitRate(), QStringLiteral("7 Mb/s"));
        QCOMPARE(devices->get(1)->interface(), wireless ? QStringLiteral("wlan1") : QStringLiteral("eth1"));
        // Rows 1 to 29 hold 1 to 6 and then 8 to 30, which is why the last row is number 30.
        QCOMPARE(devices->get(29)->interface(), wireless ? QStringLiteral("wlan30") : QStringLiteral("eth30"));
        QCOMPARE(devices->getNetworkDevice(wireless ? "wlan3" : "eth3")->bitRate(), QStringLiteral("3000 Mb/s"));
        // Row 0 is device 7, so number 3 sits in row 3 behind 1 and 2. The second entry for it
        // changed the fields without moving it or adding a row.
        QCOMPARE(devices->getNetworkDevice(wireless ? "wlan3" : "eth3"), devices->get(3));
    }

    // A long list of devices comes a slice per turn of the event loop. What
    // the server changed right after it listed them, sent behind the list,
    // ends as the server meant it, and the devices are loading until the
    // last slice is in.
    void changesAnnouncedWhileALongListIsTakenInEndAsTheServerMeantThem()
    {
        // Enough that the list takes several turns, and the changes sent
        // behind it arrive meanwhile.
        static constexpr int Each = 20000;
        Session session;
        QVERIFY(session.fixture.connect());
        NetworkManager manager;
        session.server().holdBack("NetworkManager.GetNetworkDevices");
        manager.setEngine(session.engine());
        QVERIFY(session.server().waitForRequest("NetworkManager.GetNetworkDevices"));
        // The devices have a loading flag of their own, which stays true while their reply is held
        // back, whatever becomes of the status.
        QVERIFY(manager.devicesLoading());

        const auto numbered = [](QVariantMap device, const QString &interface, int n) {
            return withValue(device, "interface", interface + QString::number(n));
        };
        const QVariantMap wiredDevice = TestNetworkManager::fixtureWiredDevice();
        const QVariantMap wirelessDevice = TestNetworkManager::fixtureWirelessDevice();
        QVariantList wired;
        QVariantList wireless;
        for (int n = 0; n < Each; ++n) {
            wired.append(numbered(wiredDevice, "eth", n));
            wireless.append(numbered(wirelessDevice, "wlan", n));
        }
        // The changes aim at both ends of the lists. With 20000 each, eth19999 and wlan19998
        // belong to the end of the list and eth0 to its start, so a change may name a device whose
        // slice is still to come or one already inserted. wlan20000 is not in the reply at all.
        const QList<QVariantMap> changes = {
                TestServer::notification("NetworkManager.WiredNetworkDeviceChanged",
                                         {{"wiredNetworkDevice", withValue(numbered(wiredDevice, "eth", Each - 1),
                                                                          "bitRate", "10 Mb/s")}}),
                TestServer::notification("NetworkManager.WirelessNetworkDeviceRemoved",
                                         {{"interface", QStringLiteral("wlan%1").arg(Each - 2)}}),
                TestServer::notification("NetworkManager.WirelessNetworkDeviceAdded",
                                         {{"wirelessNetworkDevice", numbered(wirelessDevice, "wlan", Each)}}),
                TestServer::notification("NetworkManager.WiredNetworkDeviceChanged",
                                         {{"wiredNetworkDevice", withValue(numbered(wiredDevice, "eth", 0),
                                                                          "bitRate", "1 Mb/s")}}),
        };
        // Counted when the devices stop loading: all of them are in by then.
        QList<int> countsWhenLoaded;
        // Records the sizes at the very moment the flag falls. A later check could not tell
        // whether the flag had fallen before the last slice was in.
        connect(&manager, &NetworkManager::devicesLoadingChanged, this, [&manager, &countsWhenLoaded]() {
            if (!manager.devicesLoading())
                countsWhenLoaded << manager.wiredNetworkDevices()->count() << manager.wirelessNetworkDevices()->count();
        });
        // Sends the changes directly behind the reply, so that they reach the client while it is
        // still working through the list.
        session.server().reply(session.server().heldRequests().constFirst(),
                               TestServerReply::success({{"networkManagerError", noError},
                                                         {"wiredNetworkDevices", wired},
                                                         {"wirelessNetworkDevices", wireless}})
                                       .coalescedWith(changes));

        const WirelessNetworkDevices *wirelessListed = manager.wirelessNetworkDevices();
        const QString added = QStringLiteral("wlan%1").arg(Each);
        // Waits for the added device as well as for the flag, because the flag tells that the list
        // is in, not that the changes behind it have been applied.
        QTRY_VERIFY_WITH_TIMEOUT(!manager.devicesLoading() && wirelessListed->getNetworkDevice(added),
                                 TestBounds::allowing(5000));
        QVERIFY(session.fixture.sync());
        // The wireless count is 20000 whether or not the changes are applied by then, as one
        // removal and one addition cancel out.
        QCOMPARE(countsWhenLoaded, QList<int>({Each, Each}));
        const WiredNetworkDevices *wiredListed = manager.wiredNetworkDevices();
        QCOMPARE(wiredListed->count(), Each);
        QCOMPARE(wiredListed->get(0)->bitRate(), QStringLiteral("1 Mb/s"));
        QCOMPARE(wiredListed->get(Each - 1)->bitRate(), QStringLiteral("10 Mb/s"));
        QCOMPARE(wirelessListed->count(), Each);
        QVERIFY(!wirelessListed->getNetworkDevice(QStringLiteral("wlan%1").arg(Each - 2)));
        // With row 19998 gone, wlan19999 moves up into it, and wlan20000 follows in row 19999. An
        // addition applied before the rest of the list, or a removal that got lost, would show in
        // these two rows.
        QCOMPARE(wirelessListed->get(Each - 2)->interface(), QStringLiteral("wlan%1").arg(Each - 1));
        QCOMPARE(wirelessListed->get(Each - 1)->interface(), added);
    }

    // Setting an engine without a connection must neither claim to be loading nor send anything.
    // The fetch starts with the connection instead, and the counts of 1 show that the earlier
    // setEngine did not leave a second one behind.
    void anUnconnectedEngineIsAskedOnceItConnects()
    {
        Session session;
        NetworkManager manager;
        QSignalSpy loading(&manager, &NetworkManager::loadingChanged);
        manager.setEngine(session.engine());
        QVERIFY(!manager.loading());
        QCOMPARE(loading.count(), 0);

        QVERIFY(session.fixture.connect());
        QVERIFY(session.waitForFetch(manager));
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkStatus"), 1);
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkDevices"), 1);
    }

    void statusRepliesSetAvailableAndTheSwitches_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("switches");

        // Used by the failing rows as well, with both switches on. Those rows expect false and
        // state 0, which shows that the status of a reply is ignored unless its error key reports
        // success.
        const QVariantMap status = {{"state", "NetworkManagerStateConnectedSite"},
                                    {"networkingEnabled", true},
                                    {"wirelessNetworkingEnabled", true}};
        QTest::newRow("success") << TestServerReply::success({{"networkManagerError", noError}, {"status", status}})
                                 << true << 60 << true;
        QTest::newRow("without the error key") << TestServerReply::success({{"status", status}}) << false << 0
                                               << false;
        QTest::newRow("an error status")
                << TestServerReply::success({{"networkManagerError", "NetworkManagerErrorNetworkManagerNotAvailable"},
                                             {"status", status}})
                << false << 0 << false;
        QTest::newRow("the error reply of a server without the namespace")
                << TestServerReply::error("Unknown namespace NetworkManager") << false << 0 << false;
        // The name matches no enum key and ends as -1 rather than as the initial 0. The reply
        // still counts as a success, so available and the switches are taken from it.
        QTest::newRow("a state name that is no key")
                << TestServerReply::success({{"networkManagerError", noError},
                                             {"status", withValue(status, "state", "NetworkManagerStateWarp")}})
                << true << -1 << true;
    }

    void statusRepliesSetAvailableAndTheSwitches()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(bool, available);
        QFETCH(int, state);
        QFETCH(bool, switches);

        Session session;
        // Scripted before the engine is handed over, because the status request goes out as soon
        // as that happens.
        session.server().setReply("NetworkManager.GetNetworkStatus", reply);
        QVERIFY(session.fixture.connect());
        NetworkManager manager;
        QSignalSpy loading(&manager, &NetworkManager::loadingChanged);
        QSignalSpy availableChanged(&manager, &NetworkManager::availableChanged);
        QSignalSpy stateChanged(&manager, &NetworkManager::stateChanged);
        // The warning must be announced before it is logged, and QTest fails the test if it does
        // not come. So the failing rows also check that the failure is reported.
        if (!available)
            QTest::ignoreMessage(QtWarningMsg, statusWarning);

        manager.setEngine(session.engine());
        // Waits for the second change and not for the flag being false, so a manager that never
        // began to load cannot pass.
        QTRY_COMPARE(loading.count(), 2);
        QVERIFY(!manager.loading());
        // Announced with every status reply, changed or not.
        QCOMPARE(availableChanged.count(), 1);
        QCOMPARE(manager.available(), available);
        QCOMPARE(int(manager.state()), state);
        // State 0 is what the manager starts with, so a reply that leaves it there gives no
        // signal, while 60 and -1 each give one. In contrast, availableChanged comes even when the
        // value stays false.
        QCOMPARE(stateChanged.count(), state == 0 ? 0 : 1);
        QCOMPARE(manager.networkingEnabled(), switches);
        QCOMPARE(manager.wirelessNetworkingEnabled(), switches);
    }

    void capabilitiesFollowTheProtocolVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("capabilities");

        const QStringList names = {"WirelessCapabilityWPA", "WirelessCapabilityAP", "WirelessCapability5Ghz"};
        // The same three names are expected to be ignored at 8.1 and taken from 8.2 on, as 16 + 64
        // + 1024 = 1104. The versions 8.10 and 10.0 guard the comparison: read as a decimal number
        // 8.10 would fall below 8.2, and read as text so would both.
        QTest::newRow("8.1") << "8.1" << names << 0;
        QTest::newRow("8.2") << "8.2" << names << (16 | 64 | 1024);
        QTest::newRow("8.10") << "8.10" << names << (16 | 64 | 1024);
        QTest::newRow("10.0") << "10.0" << names << (16 | 64 | 1024);
        // A name that is no enum key is left out and the known ones are kept, here the access
        // point flag 64. Adding the -1 of a failed lookup would set all the bits.
        QTest::newRow("a name that is no key is skipped")
                << "8.4" << QStringList({"WirelessCapabilityAP", "WirelessCapabilityWarp"}) << 64;
        QTest::newRow("none") << "8.4" << QStringList() << 0;
    }

    void capabilitiesFollowTheProtocolVersion()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, names);
        QFETCH(int, capabilities);

        // The version goes into the hello and the device list is replaced before start, since both
        // are read while connecting and fetching.
        Session session(version);
        session.network.wirelessNetworkDevices = {
                withValue(TestNetworkManager::fixtureWirelessDevice(), "capabilities", names)};
        NetworkManager manager;
        QVERIFY(session.start(manager));
        // Makes sure that the scripted version has reached the client, as the expected
        // capabilities below would otherwise be judged against another one.
        QCOMPARE(session.engine()->jsonRpcClient()->jsonRpcVersion(), version);
        const WirelessNetworkDevice *device = manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0");
        QCOMPARE(device->wirelessCapabilities().toInt(), capabilities);

        // Notifications never carry them.
        session.server().sendNotification("NetworkManager.WirelessNetworkDeviceAdded",
                                          {{"wirelessNetworkDevice",
                                            withValue(withValue(TestNetworkManager::fixtureWirelessDevice(),
                                                                "interface", "wlan1"),
                                                      "capabilities", names)}});
        // The announced device comes with the same names and yet ends with 0, even at versions
        // where the fetched device has its flags.
        QTRY_COMPARE(manager.wirelessNetworkDevices()->count(), 2);
        QCOMPARE(manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan1")->wirelessCapabilities().toInt(),
                 0);
    }

    void requestsGoOutInTheirWireFormAndReplyWithTheirStatus_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("replySignal");
        // A reply to give instead of the namespace's own answer.
        QTest::addColumn<QVariant>("scripted");
        QTest::addColumn<QString>("status");

        // The signals are kept as the text the SIGNAL macro makes, so that a table column can hold
        // them and the test can build its spy from whichever one the row names.
        const QByteArray networking = SIGNAL(enableNetworkingReply(int, QString));
        const QByteArray wireless = SIGNAL(enableWirelessNetworkingReply(int, QString));
        const QByteArray join = SIGNAL(connectToWiFiReply(int, QString));
        const QByteArray accessPoint = SIGNAL(startAccessPointReply(int, QString));
        const QByteArray automatic = SIGNAL(createWiredAutoConnectionReply(int, QString));
        const QByteArray manual = SIGNAL(createWiredManualConnectionReply(int, QString));
        const QByteArray shared = SIGNAL(createWiredSharedConnectionReply(int, QString));
        const QByteArray disconnect = SIGNAL(disconnectReply(int, QString));
        // An invalid variant, which tells the test to leave the namespace's own answer in place.
        // Rows with a TestServerReply here override it.
        const QVariant server;
        const QString password = TestNetworkManager::fixturePassword();

        QTest::newRow("networking off") << Request([](NetworkManager *m) { return m->enableNetworking(false); })
                                        << "NetworkManager.EnableNetworking" << QVariantMap({{"enable", false}})
                                        << networking << server << noError;
        QTest::newRow("Wi-Fi on") << Request([](NetworkManager *m) { return m->enableWirelessNetworking(true); })
                                  << "NetworkManager.EnableWirelessNetworking" << QVariantMap({{"enable", true}})
                                  << wireless << server << noError;
        // The password is captured by value, because the request runs in the test function, long
        // after this function has returned.
        QTest::newRow("join") << Request([password](NetworkManager *m) {
            return m->connectToWiFi("wlan0", "Home", password);
        }) << "NetworkManager.ConnectWifiNetwork"
                              << QVariantMap({{"interface", "wlan0"}, {"ssid", "Home"}, {"password", password}})
                              << join << server << noError;
        // The request itself succeeds and the refusal comes as a status name in its reply, which
        // the manager passes on unchanged to the reply signal.
        QTest::newRow("join with a wrong password") << Request([](NetworkManager *m) {
            return m->connectToWiFi("wlan0", "Home", "wrong");
        }) << "NetworkManager.ConnectWifiNetwork"
                                                    << QVariantMap({{"interface", "wlan0"},
                                                                    {"ssid", "Home"},
                                                                    {"password", "wrong"}})
                                                    << join << server
                                                    << "NetworkManagerErrorWirelessConnectionFailed";
        QTest::newRow("join a network out of reach") << Request([](NetworkManager *m) {
            return m->connectToWiFi("wlan0", "Elsewhere", "");
        }) << "NetworkManager.ConnectWifiNetwork"
                                                     << QVariantMap({{"interface", "wlan0"},
                                                                     {"ssid", "Elsewhere"},
                                                                     {"password", ""}})
                                                     << join << server << "NetworkManagerErrorAccessPointNotFound";
        QTest::newRow("open an access point") << Request([](NetworkManager *m) {
            return m->startAccessPoint("wlan0", "Hotspot", "hotspot-1");
        }) << "NetworkManager.StartAccessPoint"
                                              << QVariantMap({{"interface", "wlan0"},
                                                              {"ssid", "Hotspot"},
                                                              {"password", "hotspot-1"}})
                                              << accessPoint << server << noError;
        // An automatic connection sends the interface and the type alone; address fields must not
        // appear, not even empty ones.
        QTest::newRow("automatic wired connection")
                << Request([](NetworkManager *m) { return m->createWiredAutoConnection("eth0"); })
                << "NetworkManager.CreateWiredConnection"
                << QVariantMap({{"interface", "eth0"}, {"type", "WiredNetworkConnectionTypeDHCP"}}) << automatic
                << server << noError;
        // The prefix must go out as the number 24 and not as the text "24", which the JSON
        // comparison in the test tells apart.
        QTest::newRow("manual wired connection, numeric prefix") << Request([](NetworkManager *m) {
            return m->createWiredManualConnection("eth0", "192.168.1.50", 24, "192.168.1.1", "192.168.1.1");
        }) << "NetworkManager.CreateWiredConnection"
                                                                 << QVariantMap({{"interface", "eth0"},
                                                                                 {"type",
                                                                                  "WiredNetworkConnectionTypeManual"},
                                                                                 {"ip", "192.168.1.50"},
                                                                                 {"prefix", 24},
                                                                                 {"gateway", "192.168.1.1"},
                                                                                 {"dns", "192.168.1.1"}})
                                                                 << manual << server << noError;
        // Gateway and DNS are sent even when they are empty, unlike the automatic case. The client
        // does not check the kind of device itself; the server decides and names the error.
        QTest::newRow("manual connection on a Wi-Fi device") << Request([](NetworkManager *m) {
            return m->createWiredManualConnection("wlan0", "192.168.1.50", 24, "", "");
        }) << "NetworkManager.CreateWiredConnection"
                                                             << QVariantMap({{"interface", "wlan0"},
                                                                             {"type",
                                                                              "WiredNetworkConnectionTypeManual"},
                                                                             {"ip", "192.168.1.50"},
                                                                             {"prefix", 24},
                                                                             {"gateway", ""},
                                                                             {"dns", ""}})
                                                             << manual << server
                                                             << "NetworkManagerErrorInvalidNetworkDeviceType";
        // With the interface alone the client fills in an empty address and the prefix 24. The
        // next two rows show that a given address keeps that default prefix and that a given
        // prefix, here 16, replaces it.
        QTest::newRow("shared connection, interface alone")
                << Request([](NetworkManager *m) { return m->createWiredSharedConnection("eth0"); })
                << "NetworkManager.CreateWiredConnection"
                << QVariantMap({{"interface", "eth0"},
                                {"type", "WiredNetworkConnectionTypeShared"},
                                {"ip", ""},
                                {"prefix", 24}})
                << shared << server << noError;
        QTest::newRow("shared connection with an address")
                << Request([](NetworkManager *m) { return m->createWiredSharedConnection("eth0", "10.1.0.1"); })
                << "NetworkManager.CreateWiredConnection"
                << QVariantMap({{"interface", "eth0"},
                                {"type", "WiredNetworkConnectionTypeShared"},
                                {"ip", "10.1.0.1"},
                                {"prefix", 24}})
                << shared << server << noError;
        QTest::newRow("shared connection with an address and a prefix")
                << Request([](NetworkManager *m) { return m->createWiredSharedConnection("eth0", "10.1.0.1", 16); })
                << "NetworkManager.CreateWiredConnection"
                << QVariantMap({{"interface", "eth0"},
                                {"type", "WiredNetworkConnectionTypeShared"},
                                {"ip", "10.1.0.1"},
                                {"prefix", 16}})
                << shared << server << noError;
        QTest::newRow("disconnect") << Request([](NetworkManager *m) { return m->disconnectInterface("wlan0"); })
                                    << "NetworkManager.DisconnectInterface" << QVariantMap({{"interface", "wlan0"}})
                                    << disconnect << server << noError;
        QTest::newRow("disconnect an unknown interface")
                << Request([](NetworkManager *m) { return m->disconnectInterface("eth9"); })
                << "NetworkManager.DisconnectInterface" << QVariantMap({{"interface", "eth9"}}) << disconnect << server
                << "NetworkManagerErrorNetworkInterfaceNotFound";
        // An answer without the error key still ends the request: the signal comes with an empty
        // status, so callers must not take empty for success. A JSON-RPC error, in the last row,
        // ends the same way.
        QTest::newRow("a reply without the error key")
                << Request([](NetworkManager *m) { return m->enableNetworking(true); })
                << "NetworkManager.EnableNetworking" << QVariantMap({{"enable", true}}) << networking
                << QVariant::fromValue(TestServerReply::success()) << "";
        QTest::newRow("an error reply") << Request([](NetworkManager *m) { return m->disconnectInterface("eth0"); })
                                        << "NetworkManager.DisconnectInterface"
                                        << QVariantMap({{"interface", "eth0"}}) << disconnect
                                        << QVariant::fromValue(TestServerReply::error("Internal error")) << "";
    }

    void requestsGoOutInTheirWireFormAndReplyWithTheirStatus()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, replySignal);
        QFETCH(QVariant, scripted);
        QFETCH(QString, status);

        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        // Replaced after start, so that the fetch runs with the namespace's normal answers.
        if (scripted.isValid())
            session.server().setReply(method, scripted.value<TestServerReply>());
        // Made before the request is sent, so that the reply cannot be missed.
        QSignalSpy reply(&manager, replySignal.constData());

        const int commandId = request(&manager);
        // A request that was sent has a positive id; -1 is what the methods return when there is
        // no engine to send it.
        QVERIFY(commandId > 0);
        QTRY_COMPARE(reply.count(), 1);
        // The id returned by the call comes back as the first argument of the signal, which lets a
        // caller with several open requests match them to their replies.
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toString(), status);

        const TestServerRequest sent = session.server().lastRequest(method);
        QCOMPARE(sent.commandId(), commandId);
        // Compared as JSON and not as variant maps, because a number that has travelled as JSON
        // may come back as another variant type than the int in the table.
        QCOMPARE(QJsonDocument::fromVariant(sent.params), QJsonDocument::fromVariant(params));
    }

    void aScanFillsTheDevicesNetworks()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        WirelessNetworkDevice *device = manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0");
        QAbstractItemModelTester listTester(device->accessPoints(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The proxy is attached while the list is still empty, so that it has to follow the refill
        // and not merely read a finished list.
        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(device->accessPoints());

        manager.refreshWifis("wlan0");
        // The list keeps one entry per access point, five in all. The proxy shows four rows,
        // because Home appears twice and is merged into the stronger entry.
        QTRY_COMPARE(device->accessPoints()->count(), 5);
        QCOMPARE(session.server().lastRequest("NetworkManager.GetWirelessAccessPoints").params,
                 QVariantMap({{"interface", "wlan0"}}));
        const WirelessAccessPoint *home = device->accessPoints()->get(0);
        QCOMPARE(home->ssid(), QStringLiteral("Home"));
        QCOMPARE(home->macAddress(), QStringLiteral("a0:00:00:00:00:01"));
        QVERIFY(home->isProtected());
        QCOMPARE(home->signalStrength(), 82);
        QCOMPARE(home->frequency(), 2.437);
        QCOMPARE(home->parent(), device->accessPoints());
        // Strongest first, a network on two radios once.
        QCOMPARE(accessPointRows(proxy), QStringList({"Home/82", "/65", "Cafe/40", "Neighbour/20"}));
    }

    void twoPendingScansEachRefillTheList()
    {
        Session session;
        // Holding back before the session starts is fine here, since the initial fetch does not
        // ask for access points.
        session.server().holdBack("NetworkManager.GetWirelessAccessPoints");
        NetworkManager manager;
        QVERIFY(session.start(manager));
        WirelessAccessPoints *accessPoints =
                manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0")->accessPoints();

        manager.refreshWifis("wlan0");
        manager.refreshWifis("wlan0");
        QTRY_COMPARE(session.server().heldRequests().count(), 2);
        const QList<TestServerRequest> held = session.server().heldRequests();
        const QVariantList all = TestNetworkManager::fixtureAccessPoints();
        // The later request is answered first, with one network, and the earlier one afterwards
        // with two. The count goes from 1 to 2 and not to 3, so a reply replaces the list, and an
        // answer that comes out of order is still taken as one for wlan0.
        session.server().reply(held.at(1), TestServerReply::success({{"networkManagerError", noError},
                                                                     {"wirelessAccessPoints", all.mid(0, 1)}}));
        QTRY_COMPARE(accessPoints->count(), 1);
        session.server().reply(held.at(0), TestServerReply::success({{"networkManagerError", noError},
                                                                     {"wirelessAccessPoints", all.mid(1, 2)}}));
        QTRY_COMPARE(accessPoints->count(), 2);
        // The second reply carries the fixture's entries 1 and 2, so Cafe, which is entry 1, is
        // now the first row.
        QCOMPARE(accessPoints->get(0)->ssid(), QStringLiteral("Cafe"));
    }

    void aScanForADeviceThatWentIsDropped()
    {
        Session session;
        session.server().holdBack("NetworkManager.GetWirelessAccessPoints");
        NetworkManager manager;
        QVERIFY(session.start(manager));
        manager.refreshWifis("wlan0");
        QTRY_COMPARE(session.server().heldRequests().count(), 1);
        const TestServerRequest scan = session.server().heldRequests().first();
        session.server().sendNotification("NetworkManager.WirelessNetworkDeviceRemoved", {{"interface", "wlan0"}});
        // The device must be gone before the reply is sent, or the reply would simply fill its
        // list.
        QTRY_COMPARE(manager.wirelessNetworkDevices()->count(), 0);

        QTest::ignoreMessage(QtWarningMsg, "NetworkManager received wifi list for \"wlan0\" but device disappeared");
        session.server().reply(scan, TestServerReply::success(
                                             {{"networkManagerError", noError},
                                              {"wirelessAccessPoints", TestNetworkManager::fixtureAccessPoints()}}));
        // Gives the late reply time to be handled, so that the warning it causes uses up this
        // ignoreMessage before the next one is set.
        QVERIFY(session.fixture.sync());

        // The pending entry went with it.
        QTest::ignoreMessage(QtWarningMsg, "NetworkManager received a reply for a request we don't know!");
        // Hands the same id to the response slot a second time. The other warning shows that the
        // first reply removed the entry even though the device was gone, so such scans do not pile
        // up. The slot is looked up by its name at run time, so renaming it breaks this call
        // without an error from the compiler.
        QMetaObject::invokeMethod(&manager, "getAccessPointsResponse", Q_ARG(int, scan.commandId()),
                                  Q_ARG(QVariantMap, QVariantMap()));
    }

    void aFailedScanKeepsTheNetworksShown_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        QTest::newRow("an error status")
                << TestServerReply::success({{"networkManagerError", "NetworkManagerErrorWirelessNetworkingDisabled"},
                                             {"wirelessAccessPoints", QVariantList()}});
        QTest::newRow("an error reply") << TestServerReply::error("Internal error");
    }

    void aFailedScanKeepsTheNetworksShown()
    {
        QFETCH(TestServerReply, reply);
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        WirelessAccessPoints *accessPoints =
                manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0")->accessPoints();
        // A good scan comes first, so that there are five networks the failing one could wrongly
        // clear.
        manager.refreshWifis("wlan0");
        QTRY_COMPARE(accessPoints->count(), 5);
        // Holds the pointers, not the names. The comparison at the end therefore also notices a
        // list that was emptied and filled again with equal networks.
        const QList<WirelessAccessPoint *> shown = accessPoints->wirelessAccessPoints();
        QSignalSpy reset(accessPoints, &QAbstractItemModel::modelReset);

        session.server().setReply("NetworkManager.GetWirelessAccessPoints", reply);
        manager.refreshWifis("wlan0");
        // Waits for the second scan to reach the server and then for a sync, so that its reply has
        // been handled before the test claims that nothing changed.
        QVERIFY(session.server().waitForRequests("NetworkManager.GetWirelessAccessPoints", 2));
        QVERIFY(session.fixture.sync());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(accessPoints->wirelessAccessPoints(), shown);
    }

    void notificationsKeepTheDevicesAndTheStatusCurrent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("wired");
        QTest::addColumn<QStringList>("wireless");
        QTest::addColumn<bool>("silent"); // no change signal of any device or list
        QTest::addColumn<QString>("warning");

        // The lines describe gives for the unchanged fixture devices. The rows derive their
        // expectation from them with replace, which leaves every other field to be checked as
        // unchanged.
        const QString eth0 = "eth0 state=100 bitRate=1000 Mb/s ipv4=192.168.1.20 ipv6=fe80::ba27:ebff:fe00:1 "
                             "pluggedIn=1";
        const QString wlan0 = "wlan0 state=100 bitRate=72 Mb/s ipv4=192.168.1.30 ipv6= mode=2 "
                              "ap=Home/a0:00:00:00:00:01/1/82/2.437";
        const QVariantMap wiredDevice = TestNetworkManager::fixtureWiredDevice();
        const QVariantMap wirelessDevice = TestNetworkManager::fixtureWirelessDevice();
        const QVariantMap cafe = TestNetworkManager::fixtureAccessPoints().at(1).toMap();

        QTest::newRow("wired added")
                << "NetworkManager.WiredNetworkDeviceAdded"
                << QVariantMap({{"wiredNetworkDevice",
                                 withValue(withValue(wiredDevice, "interface", "eth1"), "pluggedIn", false)}})
                << QStringList({eth0, QString(eth0).replace("eth0", "eth1").replace("pluggedIn=1", "pluggedIn=0")})
                << QStringList({wlan0}) << false << "";
        // A device that is announced although it is known is updated in its row and not added a
        // second time, so the list still has one line, now with 100 Mb/s.
        QTest::newRow("wired added again updates")
                << "NetworkManager.WiredNetworkDeviceAdded"
                << QVariantMap({{"wiredNetworkDevice", withValue(wiredDevice, "bitRate", "100 Mb/s")}})
                << QStringList({QString(eth0).replace("1000 Mb/s", "100 Mb/s")}) << QStringList({wlan0}) << false
                << "";
        QTest::newRow("wired removed") << "NetworkManager.WiredNetworkDeviceRemoved"
                                       << QVariantMap({{"interface", "eth0"}}) << QStringList()
                                       << QStringList({wlan0}) << false << "";
        // Removing an unknown device is ignored without a warning, whereas a change for an unknown
        // one, further down, is ignored with one.
        QTest::newRow("unknown wired removed") << "NetworkManager.WiredNetworkDeviceRemoved"
                                               << QVariantMap({{"interface", "eth9"}}) << QStringList({eth0})
                                               << QStringList({wlan0}) << true << "";
        QTest::newRow("wired changed")
                << "NetworkManager.WiredNetworkDeviceChanged"
                << QVariantMap({{"wiredNetworkDevice",
                                 withValue(withValue(wiredDevice, "pluggedIn", false), "state",
                                           "NetworkDeviceStateUnavailable")}})
                << QStringList({QString(eth0).replace("pluggedIn=1", "pluggedIn=0").replace("state=100", "state=20")})
                << QStringList({wlan0}) << false << "";
        // Equal values must give no signal at all, neither from the device nor from the list, so
        // that views are not redrawn for nothing.
        QTest::newRow("wired changed to the same values")
                << "NetworkManager.WiredNetworkDeviceChanged" << QVariantMap({{"wiredNetworkDevice", wiredDevice}})
                << QStringList({eth0}) << QStringList({wlan0}) << true << "";
        QTest::newRow("unknown wired changed")
                << "NetworkManager.WiredNetworkDeviceChanged"
                << QVariantMap({{"wiredNetworkDevice", withValue(wiredDevice, "interface", "eth9")}})
                << QStringList({eth0}) << QStringList({wlan0}) << true
                << "^Received a notification for a network device we don't know";
        QTest::newRow("wireless added")
                << "NetworkManager.WirelessNetworkDeviceAdded"
                << QVariantMap({{"wirelessNetworkDevice", withValue(wirelessDevice, "interface", "wlan1")}})
                << QStringList({eth0}) << QStringList({wlan0, QString(wlan0).replace("wlan0", "wlan1")}) << false
                << "";
        // An added notification for a known device takes over the whole access point, including
        // its frequency: 2.437 becomes 2.412.
        QTest::newRow("wireless added again updates")
                << "NetworkManager.WirelessNetworkDeviceAdded"
                << QVariantMap({{"wirelessNetworkDevice", withValue(wirelessDevice, "currentAccessPoint", cafe)}})
                << QStringList({eth0})
                << QStringList({QString(wlan0).replace("Home/a0:00:00:00:00:01/1/82/2.437",
                                                       "Cafe/a0:00:00:00:00:02/0/40/2.412")})
                << false << "";
        QTest::newRow("wireless removed") << "NetworkManager.WirelessNetworkDeviceRemoved"
                                          << QVariantMap({{"interface", "wlan0"}}) << QStringList({eth0})
                                          << QStringList() << false << "";
        // The same data sent as a change updates name, address, protection and signal but leaves
        // the frequency at 2.437. The two rows differ in that one value, so handling both
        // notifications with the same code would break one of them.
        QTest::newRow("wireless changed keeps the frequency")
                << "NetworkManager.WirelessNetworkDeviceChanged"
                << QVariantMap({{"wirelessNetworkDevice", withValue(wirelessDevice, "currentAccessPoint", cafe)}})
                << QStringList({eth0})
                << QStringList({QString(wlan0).replace("Home/a0:00:00:00:00:01/1/82/2.437",
                                                       "Cafe/a0:00:00:00:00:02/0/40/2.437")})
                << false << "";
        QTest::newRow("wireless changed to the same values")
                << "NetworkManager.WirelessNetworkDeviceChanged"
                << QVariantMap({{"wirelessNetworkDevice", wirelessDevice}}) << QStringList({eth0})
                << QStringList({wlan0}) << true << "";
        QTest::newRow("unknown wireless changed")
                << "NetworkManager.WirelessNetworkDeviceChanged"
                << QVariantMap({{"wirelessNetworkDevice", withValue(wirelessDevice, "interface", "wlan9")}})
                << QStringList({eth0}) << QStringList({wlan0}) << true
                << "^Received a notification for a WiFi device we don't know";
        // Counts as silent because the watched objects are the lists, devices and access points.
        // The manager's own signals are not among them, and its new values are checked at the end
        // of the test.
        QTest::newRow("status changed")
                << "NetworkManager.NetworkStatusChanged"
                << QVariantMap({{"status", QVariantMap({{"state", "NetworkManagerStateAsleep"},
                                                        {"networkingEnabled", false},
                                                        {"wirelessNetworkingEnabled", false}})}})
                << QStringList({eth0}) << QStringList({wlan0}) << true << "";
        QTest::newRow("an unknown name") << "NetworkManager.SomethingElse" << QVariantMap() << QStringList({eth0})
                                         << QStringList({wlan0}) << true << "^Unhandled notification received";
    }

    void notificationsKeepTheDevicesAndTheStatusCurrent()
    {
        QFETCH(QString, name);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, wired);
        QFETCH(QStringList, wireless);
        QFETCH(bool, silent);
        QFETCH(QString, warning);

        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        QAbstractItemModelTester wiredTester(manager.wiredNetworkDevices(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester wirelessTester(manager.wirelessNetworkDevices(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Collected after the fetch, when the devices exist. The current access points are watched
        // too, since a change of signal or name shows up in them and not necessarily in the
        // device.
        QList<QObject *> watched = {manager.wiredNetworkDevices(), manager.wirelessNetworkDevices()};
        for (NetworkDevice *device : manager.wiredNetworkDevices()->items())
            watched.append(device);
        // The list hands out base class pointers; the static cast relies on this list holding
        // nothing but wireless devices.
        for (NetworkDevice *device : manager.wirelessNetworkDevices()->items())
            watched << device << static_cast<WirelessNetworkDevice *>(device)->currentAccessPoint();
        SignalCounter changes(watched);
        QSignalSpy available(&manager, &NetworkManager::availableChanged);
        QSignalSpy loading(&manager, &NetworkManager::loadingChanged);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

        session.server().sendNotification(name, params);
        // Needed above all for the silent rows, where there is no change to wait for: after the
        // sync the notification has been handled, and a count of 0 means something.
        QVERIFY(session.fixture.sync());
        QCOMPARE(describe(manager.wiredNetworkDevices()), wired);
        QCOMPARE(describe(manager.wirelessNetworkDevices()), wireless);
        if (silent)
            QCOMPARE(changes.count(), 0);
        else
            QVERIFY(changes.count() > 0);
        // Notifications of any kind leave both untouched: availability is announced with status
        // replies, and loading belongs to fetches.
        QCOMPARE(available.count(), 0);
        QCOMPARE(loading.count(), 0);
        if (name == QLatin1String("NetworkManager.NetworkStatusChanged")) {
            QCOMPARE(manager.state(), NetworkManager::NetworkManagerStateAsleep);
            QVERIFY(!manager.networkingEnabled());
            QVERIFY(!manager.wirelessNetworkingEnabled());
            QVERIFY(manager.available());
        }
    }

    void aStatusNotificationLeavesAvailableAlone()
    {
        Session session;
        // Makes the namespace answer the status request with an error, so the manager starts out
        // as not available.
        session.network.available = false;
        QVERIFY(session.fixture.connect());
        NetworkManager manager;
        QTest::ignoreMessage(QtWarningMsg, statusWarning);
        manager.setEngine(session.engine());
        QTRY_VERIFY(!manager.loading());
        QVERIFY(!manager.available());

        // The new state and switches are taken from the notification, yet available stays false,
        // because it reflects whether the last status request succeeded. Code that needs it true
        // has to wait for a fetch.
        session.network.setStatus("NetworkManagerStateConnectedLocal", true, false);
        QTRY_COMPARE(manager.state(), NetworkManager::NetworkManagerStateConnectedLocal);
        QVERIFY(manager.networkingEnabled());
        QVERIFY(!manager.wirelessNetworkingEnabled());
        QVERIFY(!manager.available());
    }

    void aReconnectFetchesOnce()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        QAbstractItemModelTester tester(manager.wiredNetworkDevices(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sets the counts back to zero, so the 1 expected below stands for the fetch of the
        // reconnect alone.
        session.server().clearRequests();
        QSignalSpy loading(&manager, &NetworkManager::loadingChanged);
        QSignalSpy available(&manager, &NetworkManager::availableChanged);

        session.server().closeConnections();
        QTRY_VERIFY(!session.engine()->jsonRpcClient()->connected());
        // Gone with the link: the devices, not what the server said last.
        QCOMPARE(manager.wiredNetworkDevices()->count(), 0);
        // A lost link empties both lists at once, while the status values stay until a new reply
        // replaces them. No signal for loading or available goes with it.
        QCOMPARE(manager.wirelessNetworkDevices()->count(), 0);
        QVERIFY(manager.available());
        QCOMPARE(manager.state(), NetworkManager::NetworkManagerStateConnectedGlobal);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(available.count(), 0);

        // The client reconnects by itself after a delay, hence the longer limit of 10000 ms.
        QVERIFY(QTest::qWaitFor([&session]() { return session.engine()->jsonRpcClient()->connected(); }, 10000));
        QVERIFY(session.waitForFetch(manager));
        // Lets a second fetch, if one were started, reach the server before the requests are
        // counted.
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkStatus"), 1);
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkDevices"), 1);
        QCOMPARE(manager.wiredNetworkDevices()->count(), 1);
        QCOMPARE(manager.wirelessNetworkDevices()->count(), 1);
    }

    void aStatusThatFailedIsSaidAndAskedAgain_data()
    {
        QTest::addColumn<TestServerReply>("answer");
        QTest::addColumn<QString>("why");
        QTest::newRow("refused") << TestServerReply::error(QStringLiteral("Not now"))
                                 << QStringLiteral("The server refused it: Not now");
        // The answer reports success, but its params are a list where an object is expected. It
        // has to be treated as a failure with a text of its own.
        QTest::newRow("unreadable") << TestServerReply::successWithParamsText("[1]")
                                    << QStringLiteral("The server's answer could not be read.");
    }

    // A status request that failed says nothing of the server's network
    // manager: it is said to have failed, and asked again it comes.
    void aStatusThatFailedIsSaidAndAskedAgain()
    {
        QFETCH(TestServerReply, answer);
        QFETCH(QString, why);
        Session session;
        // The scripted answer serves the first request and then gives way to the namespace's own,
        // which is why asking again succeeds without any change to the server.
        session.server().setReply(QStringLiteral("NetworkManager.GetNetworkStatus"), 1, answer);
        NetworkManager manager;
        // The device request is separate and succeeds, so start returns true although the status
        // has failed.
        QVERIFY(session.start(manager));
        // The failure is filed under the key "status" and consists of a fixed sentence followed by
        // the reason. Comparing the whole map also shows that no entry was made for the devices.
        QCOMPARE(manager.loadFailures(),
                 (QVariantMap{{QStringLiteral("status"),
                               QStringLiteral("The state of the server's network manager could not be loaded. ") + why}}));
        QVERIFY(!manager.available());
        // A refused request must not be mistaken for a server without the namespace: notOffered
        // stays false, so asking again makes sense.
        QVERIFY(!manager.notOffered());

        // The old failure is dropped as soon as the new request starts, not when its answer
        // arrives, so an error and a running fetch are not shown together.
        manager.fetchAgain();
        QVERIFY(manager.loading());
        QVERIFY(manager.loadFailures().isEmpty());
        QTRY_VERIFY(!manager.loading());
        QVERIFY(manager.available());
        QVERIFY(manager.loadFailures().isEmpty());
    }

    // A server without the namespace has no network manager: that is no
    // failure of either list.
    void aServerWithoutTheNamespaceIsSaidNotToOfferIt()
    {
        Session session;
        session.server().setNamespaceOffered(QStringLiteral("NetworkManager"), false);
        NetworkManager manager;
        QVERIFY(session.fixture.connect());
        manager.setEngine(session.engine());
        // Waits for the flags directly, because waitForFetch needs devices in both lists and would
        // run into its time limit here.
        QTRY_VERIFY(!manager.loading() && !manager.devicesLoading());
        QVERIFY(manager.notOffered());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(!manager.available());
    }

    void requestsLostWithTheLinkEndAsFailures()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        // Set after the first fetch, which left available true. Setting the same engine again then
        // starts a second fetch whose status request stays open.
        session.server().holdBack("NetworkManager.GetNetworkStatus");
        session.server().holdBack("NetworkManager.EnableNetworking");
        manager.setEngine(session.engine());
        QVERIFY(manager.loading());
        const int commandId = manager.enableNetworking(false);
        // Makes sure the request is really on its way, so that it is lost with the link and not
        // refused before it was sent.
        QVERIFY(session.server().waitForRequest("NetworkManager.EnableNetworking"));
        QSignalSpy reply(&manager, &NetworkManager::enableNetworkingReply);
        QSignalSpy available(&manager, &NetworkManager::availableChanged);

        // Closed for good, so that no reconnect starts another fetch.
        session.server().close();
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        // A request without an answer still ends in its reply signal, with its own id and an empty
        // status, so a caller waiting for it is not left hanging.
        QCOMPARE(reply.first().at(1).toString(), QString());
        QTRY_VERIFY(!manager.loading());
        // The lost status request ends the loading but says nothing about the server, so available
        // keeps the value of the first fetch and is not announced again. An error reply, by
        // contrast, sets it to false.
        QVERIFY(manager.available());
        QCOMPARE(available.count(), 0);
    }

    void theSameEngineAgainFetchesOnceAndRegistersOnce()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        QSignalSpy engineChanged(&manager, &NetworkManager::engineChanged);
        // Turns a warning about a second registration into a failure. Setting the same engine
        // again has to release the old registration or keep it, not add another.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("already registered")));
        // The number of subscription requests so far. It must be the same after the second
        // setEngine, so the server is not asked to change a subscription that already fits.
        const int subscriptions = session.server().requestCount("JSONRPC.SetNotificationStatus");

        manager.setEngine(session.engine());
        // The signal comes even though the engine is the same object; listeners must not conclude
        // that it is a different one.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(session.waitForFetch(manager));
        QVERIFY(session.fixture.sync());
        // One fetch from start and one from the second setEngine.
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkStatus"), 2);
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkDevices"), 2);
        QCOMPARE(manager.wiredNetworkDevices()->count(), 1);
        QCOMPARE(manager.wirelessNetworkDevices()->count(), 1);
        QCOMPARE(session.server().requestCount("JSONRPC.SetNotificationStatus"), subscriptions);

        // One link to the connection: a reconnect fetches once more.
        session.server().closeConnections();
        QTRY_VERIFY(!session.engine()->jsonRpcClient()->connected());
        QVERIFY(QTest::qWaitFor([&session]() { return session.engine()->jsonRpcClient()->connected(); }, 10000));
        QVERIFY(session.waitForFetch(manager));
        QVERIFY(session.fixture.sync());
        // One more than before. A connection handler that was attached twice would fetch twice
        // here and give 4.
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkStatus"), 3);
        QCOMPARE(session.server().requestCount("NetworkManager.GetNetworkDevices"), 3);
        QCOMPARE(manager.wiredNetworkDevices()->count(), 1);
    }

    void repliesOfThePreviousEngineAreDropped()
    {
        Session first;
        Session second;
        // A device name that the first server does not have, so the list shows which server filled
        // it.
        second.network.wiredNetworkDevices = {
                withValue(TestNetworkManager::fixtureWiredDevice(), "interface", "eth7")};
        first.server().holdBack("NetworkManager.GetNetworkDevices");
        first.server().holdBack("NetworkManager.EnableNetworking");
        first.server().holdBack("NetworkManager.GetWirelessAccessPoints");
        QVERIFY(first.fixture.connect());
        QVERIFY(second.fixture.connect());

        NetworkManager manager;
        QSignalSpy reply(&manager, &NetworkManager::enableNetworkingReply);
        manager.setEngine(first.engine());
        manager.enableNetworking(true);
        manager.refreshWifis("wlan0");
        // The requests are held in the order they were sent: the device list from setEngine, then
        // the switch, then the scan. The indexes used for the replies below depend on it.
        QTRY_COMPARE(first.server().heldRequests().count(), 3);
        const QList<TestServerRequest> held = first.server().heldRequests();

        manager.setEngine(second.engine());
        QVERIFY(second.waitForFetch(manager));
        // Takes just the first four characters, which are the interface name at the start of the
        // description.
        QCOMPARE(describe(manager.wiredNetworkDevices()).join(QString()).left(4), QStringLiteral("eth7"));

        // The first server answers now, with ids the second one used too.
        first.server().reply(held.at(0), TestServerReply::success(
                                                 {{"wiredNetworkDevices", QVariantList{TestNetworkManager::fixtureWiredDevice()}},
                                                  {"wirelessNetworkDevices", QVariantList()}}));
        first.server().reply(held.at(1), TestServerReply::success({{"networkManagerError", noError}}));
        first.server().reply(held.at(2), TestServerReply::success(
                                                 {{"networkManagerError", noError},
                                                  {"wirelessAccessPoints", TestNetworkManager::fixtureAccessPoints()}}));
        // Both links are synced: the first so that its late replies have arrived, the second so
        // that anything they set off there would show as well.
        QVERIFY(first.fixture.sync());
        QVERIFY(second.fixture.sync());
        QCOMPARE(manager.wiredNetworkDevices()->count(), 1);
        QVERIFY(manager.wiredNetworkDevices()->getWiredNetworkDevice("eth7"));
        QCOMPARE(reply.count(), 0);
        // The second manager state also has a wlan0, so a late scan that was matched by id or by
        // interface name would have filled its list.
        QCOMPARE(manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0")->accessPoints()->count(), 0);
    }

    void noEngineEmptiesTheListsAndSendsNothing()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        QSignalSpy engineChanged(&manager, &NetworkManager::engineChanged);
        // Remembers how many requests the server has seen, so that the final check can look at
        // what came after the engine was taken away.
        const int mark = int(session.server().requests().count());

        manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager.engine());
        QCOMPARE(manager.wiredNetworkDevices()->count(), 0);
        QCOMPARE(manager.wirelessNetworkDevices()->count(), 0);
        QVERIFY(!manager.loading());
        // The manager unsubscribes through the engine it is leaving. That needs a round trip to
        // the server, hence the waiting form.
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("NetworkManager")));

        const QRegularExpression noEngine(QStringLiteral("^Cannot send \"NetworkManager\\.\\w+\" without an engine"));
        // An expected message covers one occurrence, and each of the three calls below logs one.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg, noEngine);
        QCOMPARE(manager.enableNetworking(true), -1);
        QCOMPARE(manager.createWiredSharedConnection("eth0"), -1);
        // Returns nothing that is checked here; its proof is the third warning.
        manager.refreshWifis("wlan0");

        // A change of the old client's connection no longer reaches it.
        session.server().sendNotification("NetworkManager.WiredNetworkDeviceAdded",
                                          {{"wiredNetworkDevice", TestNetworkManager::fixtureWiredDevice()}});
        session.server().closeConnections();
        QTRY_VERIFY(!session.engine()->jsonRpcClient()->connected());
        QVERIFY(QTest::qWaitFor([&session]() { return session.engine()->jsonRpcClient()->connected(); }, 10000));
        QVERIFY(session.fixture.sync());
        // Covers the calls made without an engine and also the reconnect of the old client, which
        // must not lead the manager to fetch again.
        QCOMPARE(session.managerRequests(mark), QStringList());
        QCOMPARE(manager.wiredNetworkDevices()->count(), 0);
    }

    void anEngineDestroyedWhileConnectedIsLetGo()
    {
        Session session;
        // Held by a pointer so that the test can destroy the manager at a chosen point, while the
        // session still lives.
        auto manager = std::make_unique<NetworkManager>();
        QVERIFY(session.start(*manager));
        QSignalSpy engineChanged(manager.get(), &NetworkManager::engineChanged);
        QPointer<WiredNetworkDevice> device = manager->wiredNetworkDevices()->getWiredNetworkDevice("eth0");

        delete session.fixture.engine;
        // Cleared so that the fixture does not keep a pointer to the engine that was just deleted.
        session.fixture.engine = nullptr;
        // Checked right after the delete, with no event loop turn: the manager has to notice the
        // destruction at once, as a later call would otherwise use a dead engine.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        QCOMPARE(manager->wiredNetworkDevices()->count(), 0);
        QVERIFY(!manager->loading());
        // The device has left the list but the object still exists, so code that is just using it
        // does not lose it in mid-call. It goes away once the event loop runs, which the last
        // check waits for.
        QVERIFY(device);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot send")));
        QCOMPARE(manager->disconnectInterface("eth0"), -1);
        // Has to cope with an engine that is already gone, so there is nothing left to disconnect
        // from or unregister at.
        manager->setEngine(nullptr);
        manager.reset();
        QTRY_VERIFY(!device);
    }

    void aManagerDestroyedBeforeItsEngineUnregisters()
    {
        Session session;
        auto manager = std::make_unique<NetworkManager>();
        QVERIFY(session.start(*manager));
        QVERIFY(session.notificationNamespaces().contains(QStringLiteral("NetworkManager")));
        // Destroying the manager alone must end its registration with the engine, which lives on.
        // The notification that follows would otherwise be delivered to a deleted object.
        manager.reset();
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("NetworkManager")));
        session.server().sendNotification("NetworkManager.WiredNetworkDeviceRemoved", {{"interface", "eth0"}});
        QVERIFY(session.fixture.sync());
    }

    void passphrasesReachNoLogLine()
    {
        Session session;
        NetworkManager manager;
        QVERIFY(session.start(manager));
        // A text that occurs nowhere else, so finding it in a log line can only mean that the
        // passphrase was written out.
        const QString passphrase = QStringLiteral("hunter2-passphrase");
        QSignalSpy joined(&manager, &NetworkManager::connectToWiFiReply);
        QSignalSpy opened(&manager, &NetworkManager::startAccessPointReply);
        {
            // The block limits the capture to the requests. Outside it the normal message handler
            // is back in place, including for the session's end.
            LogCapture capture;
            // Refused by the namespace, then failing in the JSON-RPC layer,
            // whose dump of the failed request must not show it either.
            manager.connectToWiFi("wlan0", "Home", passphrase);
            QTRY_COMPARE(joined.count(), 1);
            session.server().setReply("NetworkManager.ConnectWifiNetwork", TestServerReply::error("Internal error"));
            session.server().setReply("NetworkManager.StartAccessPoint", TestServerReply::error("Internal error"));
            manager.connectToWiFi("wlan0", "Home", passphrase);
            manager.startAccessPoint("wlan0", "Hotspot", passphrase);
            QTRY_COMPARE(joined.count(), 2);
            QTRY_COMPARE(opened.count(), 1);

            const QStringList lines = capture.lines();
            // Without any lines the loop below would pass without having checked anything, for
            // example if the handler had not been installed.
            QVERIFY(!lines.isEmpty());
            for (const QString &line : lines)
                QVERIFY2(!line.contains(passphrase), qPrintable(line));
            // Shows that the dump of the failed request was among the lines, with the password
            // field masked. So the absence of the passphrase is not due to the request not being
            // logged.
            QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"password\": \"<redacted>\"")));
        }
        // Confirms that the first join took the intended path, refused by the namespace for its
        // password, and not the JSON-RPC error of the second.
        QCOMPARE(joined.at(0).at(1).toString(), QStringLiteral("NetworkManagerErrorWirelessConnectionFailed"));
    }
};

// Supplies the main function that runs the private slots, passing over those that end in _data
// except to fill the tables of their tests. The moc output has to be included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestNetworkManagerClient)
#include "tst_networkmanager.moc"
