/*
 * Runs NetworkInfo against a test server and checks its state, its model of interfaces and the
 * requests it sends. Setting a connected engine makes it ask for the back-end info first and, once
 * that is answered, for the interfaces; notifications then keep both up to date. Losing the
 * connection or the engine puts it back to knowing nothing. Tests that need a server build their
 * own Session, so replies, held requests and counters are not shared. Replies are set or held back
 * before the step that triggers the request, otherwise the answer could be out already.
 */
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "network/networkinfo.h"
#include "network/networkinterfaces.h"

#include "enginefixture.h"
#include "testnetworkinfo.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A server with the "Network" namespace and an engine for it.
struct Session
{
    TestServer &server() { return fixture.server; }
    Engine *engine() const { return fixture.engine; }

    QStringList notificationNamespaces() const { return fixture.notificationNamespaces(); }

    // Connects, hands over the engine and waits until the interfaces are in.
    // The first fetch is over by then, so that no request of it comes later.
    bool start(NetworkInfo &info)
    {
        if (!fixture.connectAndFetch())
            return false;
        info.setEngine(fixture.engine);
        // Not loading is not enough on its own: an info whose engine is still unconnected is not
        // loading either. With an empty interface list on the server this therefore runs into the
        // timeout and returns false.
        return QTest::qWaitFor([&info]() { return !info.loading() && info.interfaces()->count() > 0; }, 5000);
    }

    // Must stay declared before network, which takes the address of its server; members are built
    // in this order and destroyed in reverse.
    EngineFixture fixture;
    TestNetworkInfo network{&fixture.server};
};

// Reads through get() in row order, so that comparing the result checks the sorting as well as the
// content.
QStringList names(const NetworkInterfaces *interfaces)
{
    QStringList result;
    for (int row = 0; row < interfaces->count(); ++row)
        result.append(interfaces->get(row).value(QStringLiteral("name")).toString());
    return result;
}

QVariantMap backendInfo(const QString &backend, bool available, const QStringList &features)
{
    return {{QStringLiteral("backend"), backend},
            {QStringLiteral("available"), available},
            {QStringLiteral("features"), features}};
}

} // namespace

class TestNetworkInfoClient : public QObject
{
    Q_OBJECT

private slots:
    void newInfoKnowsNothing()
    {
        NetworkInfo info;
        QVERIFY(!info.engine());
        QVERIFY(!info.loading());
        QVERIFY(!info.supported());
        QVERIFY(info.backend().isEmpty());
        QVERIFY(!info.backendAvailable());
        QVERIFY(info.features().isEmpty());
        // The model belongs to the info through the QObject parent and goes away with it.
        QCOMPARE(info.interfaces()->parent(), &info);
    }

    // The states, as the server's answers (held back or given) drive them.
    void statesFollowTheServersAnswers_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("holdBack"); // the method not answered (yet)
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("isSupported");
        QTest::addColumn<QStringList>("interfaces");

        // Each row stops the exchange at another point. With the back-end answer held back nothing
        // is known yet; with the interfaces held back, support is already true while loading goes
        // on.
        QTest::newRow("asking back-end") << true << "Network.GetBackendInfo" << true << false << QStringList();
        QTest::newRow("asking interfaces") << true << "Network.GetInterfaces" << true << true << QStringList();
        QTest::newRow("ready") << true << "" << false << true << QStringList({"lo", "eth0", "wlan0", "br0"});
        QTest::newRow("unsupported") << false << "" << false << false << QStringList();
    }

    void statesFollowTheServersAnswers()
    {
        QFETCH(bool, supported);
        QFETCH(QString, holdBack);
        QFETCH(bool, loading);
        QFETCH(bool, isSupported);
        QFETCH(QStringList, interfaces);

        Session session;
        session.network.supported = supported;
        // Held back before the engine is set, as the request goes out soon after that.
        if (!holdBack.isEmpty())
            session.server().holdBack(holdBack);
        QVERIFY(session.fixture.connect());
        NetworkInfo info;
        QAbstractItemModelTester tester(info.interfaces(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loadingChanged(&info, &NetworkInfo::loadingChanged);
        // Has to be announced before the message appears. QTest also fails the test if the message
        // never comes.
        if (!supported)
            QTest::ignoreMessage(QtInfoMsg, "The server does not support the Network API.");

        info.setEngine(session.engine());
        // Checked without running the event loop in between: setEngine() itself turns loading on,
        // before an answer can arrive.
        QVERIFY(info.loading());
        QVERIFY(session.server().waitForRequest("Network.GetBackendInfo"));
        if (holdBack.isEmpty())
            QTRY_VERIFY(!info.loading());
        else
            QVERIFY(session.server().waitForRequest(holdBack));
        QVERIFY(session.fixture.sync());

        QCOMPARE(info.loading(), loading);
        // One signal means it went to true and stayed there, two that it came back to false.
        QCOMPARE(loadingChanged.count(), loading ? 1 : 2);
        QCOMPARE(info.supported(), isSupported);
        QCOMPARE(names(info.interfaces()), interfaces);
        // The interfaces are requested only after a good back-end answer, so the count is 0 both
        // while that answer is outstanding and when the API is unsupported.
        QCOMPARE(session.server().requestCount("Network.GetInterfaces"), isSupported ? 1 : 0);
        QVERIFY(session.server().lastRequest("Network.GetBackendInfo").params.isEmpty());
        if (isSupported) {
            QCOMPARE(info.backend(), QStringLiteral("networkd"));
            QVERIFY(info.backendAvailable());
            QCOMPARE(info.features(), QStringList({"interfaces", "addresses"}));
        }
        // Holds for the unsupported row too: the registration does not depend on the back-end
        // answer.
        QVERIFY(session.notificationNamespaces().contains(QStringLiteral("Network")));
    }

    // Without a connection setEngine() only remembers the engine; loading does not even flicker.
    // The later connect starts the fetch, with exactly one back-end request.
    void anUnconnectedEngineIsAskedOnceItConnects()
    {
        Session session;
        NetworkInfo info;
        QSignalSpy loading(&info, &NetworkInfo::loadingChanged);
        info.setEngine(session.engine());
        QVERIFY(!info.loading());
        QVERIFY(!info.supported());
        QCOMPARE(loading.count(), 0);

        QVERIFY(session.fixture.connect());
        QTRY_COMPARE(info.interfaces()->count(), 4);
        QVERIFY(!info.loading());
        QCOMPARE(session.server().requestCount("Network.GetBackendInfo"), 1);
    }

    // Support follows from getting a successful answer, not from what it contains. An empty map
    // leaves the back-end name empty and available false, yet the interfaces are still fetched,
    // which start() waits for.
    void anEmptyBackendInfoStillCountsAsSupport()
    {
        Session session;
        session.network.backendInfo = QVariantMap();
        NetworkInfo info;
        QVERIFY(session.start(info));
        QVERIFY(info.supported());
        QVERIFY(info.backend().isEmpty());
        QVERIFY(!info.backendAvailable());
    }

    void anInterfaceReplyWithoutInterfacesEndsLoading()
    {
        Session session;
        // A successful reply that lacks the "interfaces" key, which has to end loading as a
        // failure while support stays.
        session.server().setReply("Network.GetInterfaces", TestServerReply::success({{"something", "else"}}));
        QVERIFY(session.fixture.connect());
        NetworkInfo info;
        QTest::ignoreMessage(QtWarningMsg, "Failed to fetch network interfaces.");
        info.setEngine(session.engine());
        QTRY_VERIFY(!info.loading());
        QVERIFY(info.supported());
        QCOMPARE(info.interfaces()->count(), 0);
        // Not a server without interfaces: one whose list did not come.
        QVERIFY(info.loadFailures().contains(QStringLiteral("interfaces")));
    }

    void aDisconnectWhileTheInterfacesArePendingStartsOver()
    {
        Session session;
        NetworkInfo info;
        QVERIFY(session.start(info));
        // Set after start(), so that the first fetch completes and the one following the reconnect
        // gets stuck.
        session.server().holdBack("Network.GetInterfaces");
        // A new start: the same engine counts only once, a reconnect starts over.
        session.server().closeConnections();
        QTRY_VERIFY(!session.engine()->jsonRpcClient()->connected());
        QVERIFY(!info.loading());
        QVERIFY(!info.supported());
        QCOMPARE(info.interfaces()->count(), 0);
        // Nothing here calls connect again: the engine comes back by itself, the back-end info is
        // answered anew and the interface request is the one being held.
        QTRY_COMPARE(session.server().heldRequests().count(), 1);
        QVERIFY(info.loading());
        QVERIFY(info.supported());

        // Created once support is back, so the single signal counted below is the loss of it.
        QSignalSpy supported(&info, &NetworkInfo::supportedChanged);
        session.server().closeConnections();
        QTRY_VERIFY(!session.engine()->jsonRpcClient()->connected());
        QVERIFY(!info.loading());
        QVERIFY(!info.supported());
        QCOMPARE(supported.count(), 1);

        // The late answer carries an id of before the restart.
        QMetaObject::invokeMethod(&info, "getInterfacesResponse", Q_ARG(int, session.server().heldRequests().first().commandId()),
                                  Q_ARG(QVariantMap, QVariantMap({{"interfaces", TestNetworkInfo::fixtureInterfaces()}})));
        QCOMPARE(info.interfaces()->count(), 0);
    }

    void backendNotificationsAnnounceOnlyChanges()
    {
        Session session;
        NetworkInfo info;
        QVERIFY(session.start(info));
        QSignalSpy changed(&info, &NetworkInfo::backendInfoChanged);
        QSignalSpy supported(&info, &NetworkInfo::supportedChanged);

        session.network.changeBackendInfo(backendInfo("networkmanager", false, {"a", "b"}));
        // The same values again must not signal: two notifications, one change.
        session.network.changeBackendInfo(backendInfo("networkmanager", false, {"a", "b"}));
        QVERIFY(session.fixture.sync());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(info.backend(), QStringLiteral("networkmanager"));
        QVERIFY(!info.backendAvailable());

        // The features are compared as a list, so a new order alone is a change. Support stays
        // untouched throughout, even with the back-end unavailable.
        session.network.changeBackendInfo(backendInfo("networkmanager", false, {"b", "a"}));
        QVERIFY(session.fixture.sync());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(info.features(), QStringList({"b", "a"}));
        QCOMPARE(supported.count(), 0);
    }

    void interfaceNotificationsUpdateTheList()
    {
        Session session;
        NetworkInfo info;
        QVERIFY(session.start(info));
        QAbstractItemModelTester tester(info.interfaces(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(info.interfaces(), &QAbstractItemModel::modelReset);

        QVariantList interfaces = TestNetworkInfo::fixtureInterfaces();
        // Takes out br0, the last of the four.
        interfaces.removeAt(3);
        session.network.changeInterfaces(interfaces);
        // An unknown notification of the same namespace, which must leave the list alone.
        session.server().sendNotification("Network.SomethingElse", {});
        QTRY_COMPARE(names(info.interfaces()), QStringList({"lo", "eth0", "wlan0"}));
        // The new list arrives as row changes; a reset would cost views their selection and scroll
        // position.
        QCOMPARE(reset.count(), 0);
    }

    void theSameEngineTwiceSendsNothing()
    {
        Session session;
        NetworkInfo info;
        QVERIFY(session.start(info));
        QSignalSpy engineChanged(&info, &NetworkInfo::engineChanged);
        // Turns a matching warning into a failure, so it has to be in place before the engine is
        // set again.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("already registered")));
        const int requests = int(session.server().requests().count());

        info.setEngine(session.engine());
        QVERIFY(session.fixture.sync());
        QCOMPARE(engineChanged.count(), 0);
        QCOMPARE(session.server().requests().count(), requests + 1); // the sync
        QCOMPARE(info.interfaces()->count(), 4);
    }

    void repliesOfThePreviousEngineAreDropped()
    {
        Session first;
        Session second;
        // Only eth0, so that the lists of the two servers can be told apart.
        second.network.interfaces = {TestNetworkInfo::fixtureInterfaces().at(1)};
        first.server().holdBack("Network.GetInterfaces");
        QVERIFY(first.fixture.connect());
        NetworkInfo info;
        info.setEngine(first.engine());
        QTRY_COMPARE(first.server().heldRequests().count(), 1);

        QVERIFY(second.start(info));
        QCOMPARE(names(info.interfaces()), QStringList({"eth0"}));
        QTRY_VERIFY(!first.notificationNamespaces().contains(QStringLiteral("Network")));
        // The late reply would bring four rows and the notification after it none; if eth0 still
        // stands alone, neither got through.
        first.server().reply(first.server().heldRequests().first(), TestServerReply::success({{"interfaces", TestNetworkInfo::fixtureInterfaces()}}));
        first.network.changeInterfaces({});
        QVERIFY(first.fixture.sync());
        QCOMPARE(names(info.interfaces()), QStringList({"eth0"}));
    }

    void anEngineDestroyedIsLetGo()
    {
        Session session;
        NetworkInfo info;
        QVERIFY(session.start(info));
        session.server().setReply("Network.GetInterfaces", TestServerReply::none());
        QSignalSpy engineChanged(&info, &NetworkInfo::engineChanged);

        delete session.fixture.engine;
        // Cleared so that the fixture keeps no pointer to the deleted engine.
        session.fixture.engine = nullptr;
        QVERIFY(!info.engine());
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!info.loading());
        QVERIFY(!info.supported());
        QCOMPARE(info.interfaces()->count(), 0);

        // The engine is already null by then, so setting null is no further change.
        info.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
    }

    void noEngineUnregistersAndStops()
    {
        Session session;
        // On the heap, so that the info can be destroyed while the session lives on.
        auto info = std::make_unique<NetworkInfo>();
        QVERIFY(session.start(*info));
        info->setEngine(nullptr);
        QVERIFY(!info->engine());
        QVERIFY(!info->supported());
        QCOMPARE(info->interfaces()->count(), 0);
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("Network")));

        // Letting go is not final: the same engine can be set again and is fetched from afresh.
        info->setEngine(session.engine());
        QTRY_COMPARE(info->interfaces()->count(), 4);
        // Destroying the info has to unregister it just as setting no engine does.
        info.reset();
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("Network")));
    }
};

// Supplies the application object and with it the event loop that the connections and the QTRY_
// macros rely on. The .moc include is needed because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestNetworkInfoClient)
#include "tst_networkinfo.moc"
