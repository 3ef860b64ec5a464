// What a person sees when the connection to a server drops and comes back,
// and when a first connection fails, against the demo home.

#include "interfacetest.h"

#include "connection/hosts/connections.h"
#include "connection/hosts/zintuhost.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"
#include "engine/engine.h"
#include "utils/stillpicture.h"

#include "fakezeroconfbrowser.h"
#include "hostfront.h"
#include "silentport.h"
#include "tcpforwarder.h"

#include <QQuickItem>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

namespace {

const QString light = QStringLiteral("Living room light");

} // namespace

class TestReconnecting : public InterfaceTest
{
    Q_OBJECT

private:
    // The mDNS of the network the program finds servers on; nothing is
    // announced until a test does.
    FakeZeroconfNetwork m_network;

    JsonRpcClient *client() { return hostView()->property("engine").value<Engine *>()->jsonRpcClient(); }

    QQuickItem *item(const QString &name, QObject *within = nullptr)
    {
        return qobject_cast<QQuickItem *>(find(name, within));
    }

    // Drops the link; the client connects again by itself.
    void dropAndWaitForTheBar()
    {
        QQuickItem *bar = item(QStringLiteral("reconnectingBar"));
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        server().closeConnections();
        QTRY_VERIFY(bar->isVisible());
    }

    // What the window shows of the item now.
    QImage sectionsAsDrawn(QQuickItem *sections)
    {
        const QImage whole = window()->grabWindow();
        const qreal ratio = whole.devicePixelRatio();
        const QRectF area = sections->mapRectToScene(sections->boundingRect());
        return whole.copy(QRect((area.topLeft() * ratio).toPoint(), (area.size() * ratio).toSize()));
    }

    void waitForTheReconnect()
    {
        QQuickItem *bar = item(QStringLiteral("reconnectingBar"));
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 15000);
        QVERIFY(client()->connected());
    }

    // The test server's plain listener on that port.
    QTcpServer *plainListener(quint16 port)
    {
        const QList<QTcpServer *> listeners = server().findChildren<QTcpServer *>();
        for (QTcpServer *candidate : listeners) {
            if (candidate->isListening() && candidate->serverPort() == port && !candidate->inherits("QSslServer"))
                return candidate;
        }
        return nullptr;
    }

    // The light's page on top of the things list, with its states shown.
    void lightPageShown()
    {
        openThing(light);
        QTRY_VERIFY(find(QStringLiteral("stateRow_power")));
    }

    // The server is listening, and the program is on its page. A test before
    // may have stopped the server, or left it.
    void serverShown()
    {
        if (server().port(QStringLiteral("zintu")) == 0)
            QVERIFY(server().listen());
        if (page() == QLatin1String("main") && client()->connected())
            return;
        if (page() == QLatin1String("main"))
            leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // The address typed on the servers page: the connecting page says in
    // words why it fails, and the server is reached again after.
    void typeAnAddressThatFails(const QString &address, const QString &words, const QString &shot)
    {
        client()->setHelloTimeout(1000);
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text", address);
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QTRY_VERIFY(find(QStringLiteral("connectionStatusText"))->property("text").toString().contains(words));
        shoot(shot);
        click(find(QStringLiteral("cancelConnectingButton")));
        serverShown();
    }

private slots:
    void initTestCase()
    {
        requireLogin();
        setDiscoveryBackends(m_network.discoveryBackends());
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("login"));
        set(QStringLiteral("loginUsername"), "text", username());
        set(QStringLiteral("loginPassword"), "text", password());
        click(find(QStringLiteral("loginButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function starts at the things list, or where the function before
    // left the program when that was no server's main page.
    void init() { returnHome(); }

    void aDropKeepsThePageGreyedUnderABarAndRestoresItAfterTheReconnect()
    {
        QObject *search = find(QStringLiteral("thingSearch"));
        search->setProperty("text", QStringLiteral("room"));
        openThing(light);
        QObject *thingPage = topPage();
        QSignalSpy pageChanges(hostView(), SIGNAL(pageChanged()));
        const int hellos = server().requestCount(QStringLiteral("JSONRPC.Hello"));
        auto *picture = qobject_cast<StillPicture *>(find(QStringLiteral("sectionsPicture")));
        QVERIFY(picture);
        QVERIFY(!picture->taken());
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        const QImage before = sectionsAsDrawn(picture->sourceItem());

        // The picture is taken before the server answers again.
        TestServerRequest heldHello;
        server().setHandler(QStringLiteral("JSONRPC.Hello"), hellos + 1, [&heldHello](const TestServerRequest &request) {
            heldHello = request;
            return TestServerReply::none();
        });
        dropAndWaitForTheBar();
        QCOMPARE(page(), QStringLiteral("main"));
        QCOMPARE(thingsStack()->property("depth").toInt(), 2);
        QCOMPARE(topPage(), thingPage);
        // The page as it was stays in view, though the models behind it are
        // empty until the fetch, and nothing takes input meanwhile.
        QVERIFY(picture->taken());
        QCOMPARE(picture->picture(), before);
        QVERIFY(!thingPage->property("thing").value<QObject *>());
        QVERIFY(!thingsStack()->property("enabled").toBool());
        QVERIFY(!find(QStringLiteral("sectionTabs"))->property("enabled").toBool());
        QVERIFY(item(QStringLiteral("reconnectingVeil"))->isVisible());
        QVERIFY(server().waitForRequests(QStringLiteral("JSONRPC.Hello"), hellos + 1));
        QVERIFY(find(QStringLiteral("reconnectingText"))->property("text").toString().contains(QStringLiteral("Reconnecting")));
        shoot(QStringLiteral("reconnecting"));
        server().reply(heldHello, server().defaultReply(heldHello));

        waitForTheReconnect();
        QVERIFY(server().requestCount(QStringLiteral("JSONRPC.Hello")) > hellos);
        // The same page, with the thing of the new session.
        QCOMPARE(topPage(), thingPage);
        QObject *thing = thingPage->property("thing").value<QObject *>();
        QVERIFY(thing);
        QCOMPARE(thing->property("name").toString(), light);
        QTRY_VERIFY(find(QStringLiteral("stateRow_power")));
        QVERIFY(thingsStack()->property("enabled").toBool());
        QVERIFY(!picture->taken());
        QCOMPARE(search->property("text").toString(), QStringLiteral("room"));
        QCOMPARE(pageChanges.count(), 0);
    }

    // A dialog open at the drop is not part of the picture: it stays above
    // it, as it is, and nothing of it is left behind once it closes.
    void aDialogOpenAtTheDropStaysAboveThePicture()
    {
        lightPageShown();
        QCOMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        auto *picture = qobject_cast<StillPicture *>(find(QStringLiteral("sectionsPicture")));
        QVERIFY(picture);
        const QImage before = sectionsAsDrawn(picture->sourceItem());
        QObject *dialog = find(QStringLiteral("removeIOLinkDialog"), topPage());
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());

        dropAndWaitForTheBar();
        QVERIFY(picture->taken());
        QCOMPARE(picture->picture(), before);
        QVERIFY(dialog->property("opened").toBool());
        auto *overlay = qobject_cast<QQuickItem *>(dialog->property("parent").value<QObject *>());
        QVERIFY(overlay);
        QCOMPARE(overlay->opacity(), 1.0);
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        waitForTheReconnect();
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void aPageWhoseThingIsGoneClosesAfterTheReconnect()
    {
        lightPageShown();
        const QVariantList things = server().home().things;
        QVariantList without;
        for (const QVariant &thing : things) {
            if (thing.toMap().value(QStringLiteral("name")).toString() != light)
                without.append(thing);
        }
        server().home().things = without;

        dropAndWaitForTheBar();
        QCOMPARE(thingsStack()->property("depth").toInt(), 2);
        waitForTheReconnect();
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QCOMPARE(page(), QStringLiteral("main"));

        server().home().things = things;
        find(QStringLiteral("thingSearch"))->setProperty("text", QString());
        dropAndWaitForTheBar();
        waitForTheReconnect();
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
    }

    // The same thing page, reached through its category instead of the
    // list, comes back with the category's page under it.
    void aThingPageOpenedThroughACategoryTileComesBack()
    {
        backToThings();
        QObject *tile = nullptr;
        QTRY_VERIFY((tile = find(QStringLiteral("categoryTile_light"))));
        tap(tile);
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("interfacePage"));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("interfaceThingRow_") + light)));
        click(row);
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QObject *thingPage = topPage();
        QCOMPARE(thingsStack()->property("depth").toInt(), 3);

        dropAndWaitForTheBar();
        waitForTheReconnect();
        QCOMPARE(thingsStack()->property("depth").toInt(), 3);
        QCOMPARE(topPage(), thingPage);
        QObject *thing = thingPage->property("thing").value<QObject *>();
        QVERIFY(thing);
        QCOMPARE(thing->property("name").toString(), light);
        QTRY_VERIFY(find(QStringLiteral("stateRow_power")));
        backToThings();
    }

    // A server that stays away: the bar counts down to the next attempt,
    // and "Try now" reaches the server as soon as it is back.
    void theBarCountsDownAndTriesNow()
    {
        QQuickItem *bar = item(QStringLiteral("reconnectingBar"));
        QVERIFY(!bar->isVisible());
        // The server's port stops answering, and answers again later on the
        // same port.
        const quint16 port = server().port(QStringLiteral("zintu"));
        QTcpServer *listener = plainListener(port);
        QVERIFY(listener);
        listener->close();
        server().closeConnections();
        QTRY_VERIFY(bar->isVisible());
        QObject *countdown = nullptr;
        QTRY_VERIFY((countdown = find(QStringLiteral("reconnectCountdown"), bar))
                    && countdown->property("visible").toBool());
        QVERIFY(countdown->property("text").toString().startsWith(QStringLiteral("Next try in ")));
        // The window is on screen: the wait never grows past 10 s.
        QVERIFY(client()->connection()->windowVisible());
        QTRY_VERIFY_WITH_TIMEOUT(client()->connection()->secondsUntilRetry() >= 2, 20000);
        QVERIFY(client()->connection()->secondsUntilRetry() <= 10);
        QObject *tryNow = find(QStringLiteral("reconnectTryNowButton"), bar);
        QVERIFY(tryNow->property("visible").toBool());
        shoot(QStringLiteral("reconnect-countdown"));

        QVERIFY(listener->listen(QHostAddress::LocalHost, port));
        QVERIFY(client()->connection()->secondsUntilRetry() >= 1);
        click(tryNow);
        QTRY_VERIFY(client()->connected());
        waitForTheReconnect();
        QCOMPARE(page(), QStringLiteral("main"));
    }

    void aServerBackAtAnotherAddressIsSaid_data()
    {
        QTest::addColumn<bool>("moves");
        QTest::newRow("same address") << false;
        QTest::newRow("another port") << true;
    }

    void aServerBackAtAnotherAddressIsSaid()
    {
        QFETCH(bool, moves);
        QQuickItem *bar = item(QStringLiteral("reconnectingBar"));
        QVERIFY(!bar->isVisible());
        const quint16 port = server().port(QStringLiteral("zintu"));
        QTcpServer *listener = plainListener(port);
        QVERIFY(listener);
        if (moves)
            listener->close();
        server().closeConnections();
        QTRY_VERIFY(bar->isVisible());
        if (moves) {
            // The old port refuses; the server is found again on another,
            // as discovery would report it.
            QVERIFY(listener->listen(QHostAddress::LocalHost, 0));
            Connections *connections = client()->connection()->currentHost()->connections();
            Connection *old = connections->find(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(port)));
            QVERIFY(old);
            connections->addConnection(new Connection(
                    QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(listener->serverPort())), old->bearerType(),
                    false, QStringLiteral("Test")));
            connections->removeConnection(old);
        }
        waitForTheReconnect();
        QObject *notice = find(QStringLiteral("reconnectAddressNotice"));
        QVERIFY(notice);
        QCOMPARE(notice->property("visible").toBool(), moves);
        if (!moves)
            return;
        const QString text = find(QStringLiteral("reconnectAddressText"), notice)->property("text").toString();
        QCOMPARE(text, QStringLiteral("Reconnected to %1 at 127.0.0.1:%2 (was 127.0.0.1:%3).")
                               .arg(client()->serverName())
                               .arg(listener->serverPort())
                               .arg(port));
        shoot(QStringLiteral("reconnect-address-notice"));
        click(find(QStringLiteral("reconnectAddressClose"), notice));
        QTRY_VERIFY(!notice->property("visible").toBool());
    }

    void aPageWithNothingToFetchStaysAndTheChargersFetchAgain()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("serverSettingsPage"));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        const int fetches = server().requestCount(QStringLiteral("ZintuEnergy.GetChargingConfigurations"));
        QVERIFY(fetches > 0);

        dropAndWaitForTheBar();
        // Nothing opens while the page waits; the bar offers leaving.
        QVERIFY(!find(QStringLiteral("serverMenuButton"))->property("enabled").toBool());
        waitForTheReconnect();
        QCOMPARE(topPage()->objectName(), QStringLiteral("serverSettingsPage"));
        QVERIFY(server().waitForRequests(QStringLiteral("ZintuEnergy.GetChargingConfigurations"), fetches + 1));
        backToThings();
    }

    // The session gives a Hello 15 s; the test a fraction of it.
    void aPeerThatNeverCompletesTheHandshakeIsNamed()
    {
        client()->setHelloTimeout(1000);
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        TestServer silent;
        silent.setReply(QStringLiteral("JSONRPC.Hello"), TestServerReply::none());
        QVERIFY(silent.listen());
        set(QStringLiteral("addressField"), "text", silent.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QTRY_COMPARE_WITH_TIMEOUT(client()->sessionError(), JsonRpcClient::SessionErrorNotAServer, 20000);
        QTRY_COMPARE(page(), QStringLiteral("problem"));
        QTRY_VERIFY(find(QStringLiteral("problemText"))->property("text").toString()
                            .contains(QStringLiteral("not as a home server")));
        shoot(QStringLiteral("not-a-home-server"));
        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));

        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("knownServersList"))));
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // The proxy comes from this machine's settings, not from the server: the
    // page says which one failed, also when it takes the connection and
    // never answers (the server never had a chance). A typed name without a
    // port takes the server's usual one.
    void aFailureAtTheSystemsProxyNamesTheProxy_data()
    {
        QTest::addColumn<bool>("proxyListens");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shot");
        QTest::newRow("proxy not reachable") << false << QString() << QStringLiteral("proxy-failed");
        QTest::newRow("proxy never answers") << true << QStringLiteral("did not answer in time")
                                             << QStringLiteral("proxy-silent");
    }

    void aFailureAtTheSystemsProxyNamesTheProxy()
    {
        QFETCH(bool, proxyListens);
        QFETCH(QString, reason);
        QFETCH(QString, shot);
        client()->setHelloTimeout(1000);
        // What it takes stays pending there, open and silent.
        QTcpServer proxyServer;
        QVERIFY(proxyServer.listen(QHostAddress::LocalHost));
        const QString proxy = QStringLiteral("http://127.0.0.1:%1").arg(proxyServer.serverPort());
        if (!proxyListens)
            proxyServer.close();
        qputenv("all_proxy", proxy.toUtf8());
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text", QStringLiteral("home.zintu.example"));
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QVERIFY(client()->currentHost());
        QCOMPARE(client()->currentHost()->connections()->get(0)->url(),
                 QUrl(QStringLiteral("zintus://home.zintu.example:2222")));
        QTRY_COMPARE(client()->connectionStatus(), ZintuConnection::ConnectionStatusProxyFailed);
        QObject *status = find(QStringLiteral("connectionStatusText"));
        QTRY_VERIFY(status->property("text").toString().contains(proxy));
        QVERIFY2(status->property("text").toString().contains(reason), qPrintable(status->property("text").toString()));
        QCOMPARE(proxyServer.hasPendingConnections(), proxyListens);
        shoot(shot);
        qunsetenv("all_proxy");

        click(find(QStringLiteral("cancelConnectingButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // A typed address asks for TLS unless it says otherwise; a port that
    // takes the connection and never answers the TLS handshake is named.
    void aPortThatSpeaksNoTlsIsNamed()
    {
        SilentPort plain;
        QVERIFY(plain.listen());
        typeAnAddressThatFails(QStringLiteral("zintus://127.0.0.1:%1").arg(plain.port()),
                               QStringLiteral("does not speak TLS"), QStringLiteral("no-tls"));
    }

    // Something at the address takes the link and answers the WebSocket
    // request as a web server for another site would: its answer is named,
    // not a refused connection.
    void aFrontThatServesAnotherSiteIsNamed()
    {
        HostFront front(QStringLiteral("home.zintu.example"), server().port(QStringLiteral("ws")));
        QVERIFY(front.listen());
        typeAnAddressThatFails(QStringLiteral("ws://127.0.0.1:%1").arg(front.port()),
                               QStringLiteral("answered 404 Not Found to the WebSocket request"),
                               QStringLiteral("upgrade-refused"));
        // Every attempt, the ones that came again before the user gave up
        // included, named what was typed.
        QVERIFY(!front.hosts().isEmpty());
        QCOMPARE(front.hosts().filter(QStringLiteral("127.0.0.1:%1").arg(front.port())), front.hosts());
    }

    // Last: the server stops listening, so the session cannot come back.
    void aServerThatStopsAnsweringIsNotBlamedForItsPort()
    {
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));

        server().close();
        QQuickItem *bar = nullptr;
        QTRY_VERIFY((bar = item(QStringLiteral("reconnectingBar"))) && bar->isVisible());
        QObject *text = find(QStringLiteral("reconnectingText"), bar);
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("not answering")));
        QVERIFY(!text->property("text").toString().contains(QStringLiteral("port")));
        QCOMPARE(page(), QStringLiteral("main"));
        shoot(QStringLiteral("reconnect-failing"));

        click(find(QStringLiteral("reconnectLeaveButton"), bar));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // The program was started with an address that only forwards to the
    // server, and the network announces the server at its own port: at the
    // first start, or with the server known from before. When the
    // forwarding stops, the program is back at once at the server's own
    // port, found by discovery, and says so, also after a sign-in; its menu
    // names where it is connected. The user who then leaves and chooses the
    // server is not told.
    void aServerFoundAtItsOwnPortAfterTheGivenAddressStopsIsSaid_data()
    {
        QTest::addColumn<bool>("knownBefore");
        QTest::newRow("first start") << false;
        QTest::newRow("known from before") << true;
    }

    void aServerFoundAtItsOwnPortAfterTheGivenAddressStopsIsSaid()
    {
        QFETCH(bool, knownBefore);
        if (server().port(QStringLiteral("zintu")) == 0)
            QVERIFY(server().listen());
        const QUuid uuid = server().serverUuid();
        {
            QSettings settings;
            settings.beginGroup(QStringLiteral("HostCache"));
            // Every connection of the tests before cached it.
            QVERIFY(settings.childGroups().contains(uuid.toString()));
            if (!knownBefore)
                settings.remove(uuid.toString());
        }
        const quint16 port = server().port(QStringLiteral("zintu"));
        TcpForwarder forwarder(port);
        QVERIFY(forwarder.listen());
        const QString given = QStringLiteral("127.0.0.1:%1").arg(forwarder.port());
        QVERIFY(restart({QStringLiteral("--connect"), QStringLiteral("zintu://") + given}));
        // Signed in before: the token stored for the server is used.
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
        QVERIFY(client()->currentConnection());
        QCOMPARE(client()->currentConnection()->url(), QUrl(QStringLiteral("zintu://") + given));

        QTRY_COMPARE(m_network.browserCount(), 2);
        m_network.add(FakeZeroconfNetwork::serverService(
                QStringLiteral("_jsonrpc._tcp"), QHostAddress(QHostAddress::LocalHost), port, uuid,
                server().helloParams().value(QStringLiteral("name")).toString(), QStringLiteral("1.14.2"), false));

        QQuickItem *bar = item(QStringLiteral("reconnectingBar"));
        forwarder.stop();
        QTRY_VERIFY(bar->isVisible());
        // A plain address that the network announced gets no token: the
        // user signs in again there.
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("login"), 15000);
        set(QStringLiteral("loginUsername"), "text", username());
        set(QStringLiteral("loginPassword"), "text", password());
        click(find(QStringLiteral("loginButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(client()->connected());
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
        const QString own = QStringLiteral("127.0.0.1:%1").arg(port);
        QCOMPARE(client()->currentConnection()->url(), QUrl(QStringLiteral("zintu://") + own));
        QObject *notice = find(QStringLiteral("reconnectAddressNotice"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("reconnectAddressText"), notice)->property("text").toString(),
                 QStringLiteral("Reconnected to %1 at %2 (was %3).").arg(client()->serverName(), own, given));
        if (knownBefore)
            shoot(QStringLiteral("reconnect-address-notice-discovered"));

        click(find(QStringLiteral("serverMenuButton")));
        QObject *address = nullptr;
        QTRY_VERIFY((address = find(QStringLiteral("serverAddressText"))));
        QTRY_VERIFY(address->property("text").toString().contains(own));
        if (knownBefore)
            shoot(QStringLiteral("server-menu-address"));
        key(Qt::Key_Escape);

        click(find(QStringLiteral("reconnectAddressClose"), notice));
        QTRY_VERIFY(!notice->property("visible").toBool());
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("ws")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
        notice = find(QStringLiteral("reconnectAddressNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->property("visible").toBool());
    }

    // An attempt that failed is named, and the next one, which hangs at a
    // port that takes the link and never answers, keeps that reason under
    // "Connecting…" while it runs: a server found on the network, chosen
    // from the servers page.
    void theLastFailureStaysUnderConnectingWhileTheNextAttemptRuns()
    {
        serverShown();
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        const ZeroconfService attic = FakeZeroconfNetwork::serverService(
                QStringLiteral("_jsonrpc._tcp"), QHostAddress(QHostAddress::LocalHost), port,
                QUuid(QStringLiteral("{5b8e1c0a-7d2f-4e93-a6b1-3c9d0f2e8a47}")), QStringLiteral("Attic"),
                QStringLiteral("1.14.2"), false);
        QTRY_COMPARE(m_network.browserCount(), 2);
        m_network.add(attic);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("knownServer_Attic"))));
        tap(row);
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QTRY_VERIFY(find(QStringLiteral("connectionStatusText"))->property("text").toString()
                            .contains(QStringLiteral("refused")));

        // The next attempt reaches a port that takes the link and says
        // nothing: it waits for the server's handshake.
        SilentPort silent;
        QSignalSpy taken(&silent, &SilentPort::linkTaken);
        QVERIFY(silent.listen(port));
        QVERIFY(taken.wait(20000));
        QCOMPARE(client()->connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        QTRY_COMPARE(find(QStringLiteral("connectionStatusText"))->property("text").toString(),
                     QStringLiteral("Connecting…"));
        QObject *reason = find(QStringLiteral("connectionLastFailureText"));
        QVERIFY(reason);
        QVERIFY(reason->property("visible").toBool());
        QVERIFY2(reason->property("text").toString().contains(QStringLiteral("refused")),
                 qPrintable(reason->property("text").toString()));
        shoot(QStringLiteral("connecting-last-failure"));

        click(find(QStringLiteral("cancelConnectingButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        m_network.remove(attic);
        silent.close();
        serverShown();
    }
};

QTEST_MAIN(TestReconnecting)
#include "tst_reconnecting.moc"
