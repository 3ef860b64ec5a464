// The gateway-LAN manager against the test server's gateway over a real
// socket: binding to engines, the configuration read from replies and
// notifications, the one request with its errors, and changes made quickly
// one after the other.

#include "experiences/ngw/ngwmanager.h"

#include "enginefixture.h"
#include "testngw.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The method names as they go over the wire, used to wait for requests, hold them back and set
// their replies.
const QString getLanConfiguration = QStringLiteral("Ngw.GetLanConfiguration");
const QString setLanConfiguration = QStringLiteral("Ngw.SetLanConfiguration");

// One server with the gateway LAN, an engine that connects to it and a
// manager, with the order of its signals.
struct Session
{
    // The gateway is given the address of the fixture's server, so the fixture must be constructed
    // before it.
    Session() : ngw(&fixture.server)
    {
        // The three lambdas write to one list, which shows the order between different signals;
        // separate spies could only count them. They hold this, so a Session has to stay where it
        // was made.
        QObject::connect(&manager, &NgwManager::configurationChanged, [this]() { signalOrder.append("configuration"); });
        QObject::connect(&manager, &NgwManager::loadingChanged, [this]() { signalOrder.append("loading"); });
        QObject::connect(&manager, &NgwManager::setLanConfigurationReply,
                         [this]() { signalOrder.append("reply"); });
    }

    // Connects, binds the manager and waits until the read is handled.
    bool bind()
    {
        if (!fixture.connect())
            return false;
        // The engine is connected before the manager gets it, so the read goes out at once and the
        // wait below can see it.
        manager.setEngine(fixture.engine);
        // The wait only tells that the read reached the server; the sync after it lets the answer
        // come back. A bound session therefore has "configuration" and "loading" in signalOrder
        // already, and tests clear the list or skip those two.
        return fixture.server.waitForRequest(getLanConfiguration) && fixture.sync();
    }

    TestServer &server() { return fixture.server; }

    // The three settings as the manager holds them.
    QVariantList settings() const
    {
        // The access is turned into an int so that the list compares as plain values with the one
        // the free settings() builds.
        return {manager.enabled(), int(manager.gatewayServicesAccess()), manager.internetSharing()};
    }

    // Those the next change builds on.
    QVariantList requested() const
    {
        return {manager.requestedEnabled(), int(manager.requestedGatewayServicesAccess()),
                manager.requestedInternetSharing()};
    }

    // The order of these members matters. The fixture comes first because ngw works on its server,
    // and it is destroyed last, after the manager that may still be bound to its engine.
    EngineFixture fixture;
    TestNgw ngw;
    NgwManager manager;
    QByteArrayList signalOrder;
};

// The expected values in the same form as Session::settings() and Session::requested(): enabled,
// access as an int, internet sharing.
QVariantList settings(bool enabled, NgwManager::GatewayServicesAccess access, bool internetSharing)
{
    return {enabled, int(access), internetSharing};
}

// What a request carried, in the same order. Here the access is the key's name as sent, not a
// number, so this list is compared with strings such as "GatewayServicesAccessAllPorts" and not
// with settings().
QVariantList sentSettings(const TestServerRequest &request)
{
    return {request.params.value(QStringLiteral("enabled")), request.params.value(QStringLiteral("gatewayServicesAccess")),
            request.params.value(QStringLiteral("internetSharing"))};
}

// What a manager holds that a fresh one does not, one entry per value;
// empty for a manager in its first state.
QString initialDifference(const NgwManager &manager)
{
    QStringList held;
    // Each value is printed through QVariant, so bools, enums and lists can share one check. The
    // QDebug is a temporary and is gone at the end of its statement, so text is complete when it
    // is appended.
    const auto check = [&held](bool initial, const char *what, const QVariant &value) {
        if (!initial) {
            QString text;
            QDebug(&text).nospace() << what << " is " << value;
            held.append(text);
        }
    };
    // Loading, the engine and the requested settings are not part of this check; tests that care
    // about them ask for them separately. A value added to the manager needs a line here, or the
    // tests for a reset will not notice it.
    check(!manager.enabled(), "enabled", manager.enabled());
    check(manager.gatewayServicesAccess() == NgwManager::GatewayServicesAccessDisabled, "gatewayServicesAccess",
          QVariant::fromValue(manager.gatewayServicesAccess()));
    check(!manager.internetSharing(), "internetSharing", manager.internetSharing());
    check(manager.lanInterface().isEmpty(), "lanInterface", manager.lanInterface());
    check(manager.wanInterface().isEmpty(), "wanInterface", manager.wanInterface());
    check(manager.configuredGatewayPorts().isEmpty(), "configuredGatewayPorts",
          QVariant::fromValue(manager.configuredGatewayPorts()));
    check(manager.lanCidr().isEmpty(), "lanCidr", manager.lanCidr());
    check(manager.lanAddress().isEmpty(), "lanAddress", manager.lanAddress());
    check(manager.dhcpStart().isEmpty(), "dhcpStart", manager.dhcpStart());
    check(manager.dhcpEnd().isEmpty(), "dhcpEnd", manager.dhcpEnd());
    return held.join(QStringLiteral("; "));
}

} // namespace

// The functions share no state. Each one that needs a server makes its own Session, so a changed
// configuration, a held reply or a set error does not reach the next function.
class TestNgwManager : public QObject
{
    Q_OBJECT

private slots:
    // The reply signal carries an NgwError, and QSignalSpy can only record argument types that the
    // meta-type system knows.
    void initTestCase() { qRegisterMetaType<NgwManager::NgwError>(); }

    void aFreshManagerIsLoadingWithNothing()
    {
        NgwManager manager;
        // Loading is true before there is any engine. It ends with the first answer to a read,
        // whether that succeeds or fails.
        QVERIFY(manager.loading());
        QVERIFY(!manager.engine());
        QVERIFY2(initialDifference(manager).isEmpty(), qPrintable(initialDifference(manager)));
    }

    void theSameEngineTwiceReadsOnce()
    {
        Session session;
        QVERIFY(session.fixture.connect());
        QSignalSpy engineChanged(&session.manager, &NgwManager::engineChanged);

        session.manager.setEngine(session.fixture.engine);
        // The second call with the same engine must do nothing: one engineChanged and one request
        // are counted below. The sync comes before the counting so that a second read would have
        // reached the server by then.
        session.manager.setEngine(session.fixture.engine);
        QTRY_VERIFY(!session.manager.loading());
        QVERIFY(session.fixture.sync());

        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(session.server().requestCount(getLanConfiguration), 1);
        // The configuration is announced before loading ends, so whoever waits for loadingChanged
        // finds the values in place.
        QCOMPARE(session.signalOrder, (QByteArrayList{"configuration", "loading"}));
        QCOMPARE(session.settings(), settings(true, NgwManager::GatewayServicesAccessConfiguredPorts, false));
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
        QCOMPARE(session.manager.wanInterface(), QStringLiteral("eth0"));
        QCOMPARE(session.manager.configuredGatewayPorts(), (QVariantList{80, 1883}));
        QCOMPARE(session.manager.lanCidr(), QStringLiteral("10.10.0.0/24"));
        QCOMPARE(session.manager.lanAddress(), QStringLiteral("10.10.0.1"));
        QCOMPARE(session.manager.dhcpStart(), QStringLiteral("10.10.0.100"));
        QCOMPARE(session.manager.dhcpEnd(), QStringLiteral("10.10.0.200"));
        // Binding also asks the server for the notifications of the "Ngw" namespace. This is
        // polled because it need not be settled when the read is answered.
        QTRY_VERIFY(session.fixture.notificationNamespaces().contains(QStringLiteral("Ngw")));
    }

    void theAccessIsReadByItsKey_data()
    {
        QTest::addColumn<QVariant>("access");
        QTest::addColumn<NgwManager::GatewayServicesAccess>("read");

        // The gateway starts with GatewayServicesAccessConfiguredPorts, so none of these rows can
        // pass on the value that was there anyway. A name that is no key and a missing one both
        // fall back to GatewayServicesAccessDisabled.
        QTest::newRow("all ports") << QVariant(QStringLiteral("GatewayServicesAccessAllPorts"))
                                   << NgwManager::GatewayServicesAccessAllPorts;
        QTest::newRow("a name that is no key") << QVariant(QStringLiteral("GatewayServicesAccessSome"))
                                               << NgwManager::GatewayServicesAccessDisabled;
        QTest::newRow("missing") << QVariant() << NgwManager::GatewayServicesAccessDisabled;
    }

    void theAccessIsReadByItsKey()
    {
        QFETCH(QVariant, access);
        QFETCH(NgwManager::GatewayServicesAccess, read);

        Session session;
        // An invalid QVariant stands for a missing entry, so the key is taken out rather than set
        // to null. This has to happen before bind(), which makes the one read the test looks at.
        if (access.isValid())
            session.ngw.configuration.insert(QStringLiteral("gatewayServicesAccess"), access);
        else
            session.ngw.configuration.remove(QStringLiteral("gatewayServicesAccess"));
        QVERIFY(session.bind());
        QCOMPARE(session.manager.gatewayServicesAccess(), read);
        QVERIFY(!session.manager.loading());
        // An access that cannot be read is not a failed read: the rest is taken over and the
        // signals come as usual.
        QCOMPARE(session.signalOrder, (QByteArrayList{"configuration", "loading"}));
    }

    void aNullEngineKeepsEverythingAndHearsNoMore()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &NgwManager::engineChanged);
        session.signalOrder.clear();

        // Letting go of the engine is not a reset. The values stay and loading stays false,
        // whereas another engine clears the values and starts loading again.
        session.manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!session.manager.loading());
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
        // The server's value really changes here. After the sync a notification would have
        // arrived, so the old "eth1" and the empty signalOrder show that the manager no longer
        // listens.
        session.ngw.change(QStringLiteral("lanInterface"), QStringLiteral("eth9"));
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
        QVERIFY(session.signalOrder.isEmpty());
        QTRY_VERIFY(!session.fixture.notificationNamespaces().contains(QStringLiteral("Ngw")));
        // The expected warning has to be announced before the call that prints it, and the test
        // fails if it does not come. A request that could not be sent has -1 in place of a command
        // id.
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Ngw.SetLanConfiguration\" without an engine");
        QCOMPARE(session.manager.changeEnabled(false), -1);
    }

    void anotherEngineStartsOverAndDropsLateReplies()
    {
        Session first;
        QVERIFY(first.bind());
        // The reply is held so that the change is still unanswered when the engine is replaced.
        // That gives the manager both a late reply to drop and a requested value to forget.
        first.server().holdBack(setLanConfiguration);
        QSignalSpy replies(&first.manager, &NgwManager::setLanConfigurationReply);
        QVERIFY(first.manager.changeInternetSharing(true) >= 0);
        QVERIFY(first.server().waitForRequest(setLanConfiguration));

        Session second;
        // The first server says "eth1", so "eth2" shows later whose configuration the manager
        // holds.
        second.ngw.configuration.insert(QStringLiteral("lanInterface"), QStringLiteral("eth2"));
        // With the second server's answer held back as well, the state between the two engines
        // lasts long enough to be checked.
        second.server().holdBack(getLanConfiguration);
        QVERIFY(second.fixture.connect());
        first.signalOrder.clear();

        first.manager.setEngine(second.fixture.engine);
        // Back to the start, in one change, loading until the new answer.
        QVERIFY2(initialDifference(first.manager).isEmpty(), qPrintable(initialDifference(first.manager)));
        QVERIFY(first.manager.loading());
        // All values go back in a single configurationChanged. Loading is announced too, because
        // it had ended for the first engine and starts again for the second.
        QCOMPARE(first.signalOrder, (QByteArrayList{"configuration", "loading"}));
        QVERIFY(second.server().waitForRequest(getLanConfiguration));

        // The first server now answers late, with ports of its own and a notification of its whole
        // configuration along with the reply. Neither may touch a manager bound to the second
        // engine. Port 22 would show in initialDifference if the reply were still read.
        first.server().reply(first.server().heldRequests().first(),
                             TestServerReply::success({{QStringLiteral("ngwError"), QStringLiteral("NgwErrorNoError")},
                                                       {QStringLiteral("configuredGatewayPorts"), QVariantList{22}}})
                                     .coalescedWith(TestServer::notification(
                                             QStringLiteral("Ngw.LanConfigurationChanged"),
                                             {{QStringLiteral("configuration"), first.ngw.configuration}})));
        // The sync runs on the first connection, since that is where the late reply travels.
        // Without it, the count of 0 could merely mean that nothing had arrived yet.
        QVERIFY(first.fixture.sync());
        QCOMPARE(replies.count(), 0);
        QVERIFY2(initialDifference(first.manager).isEmpty(), qPrintable(initialDifference(first.manager)));

        second.server().reply(second.server().heldRequests().first(),
                              TestServerReply::success(second.ngw.configuration));
        QTRY_VERIFY(!first.manager.loading());
        QCOMPARE(first.manager.lanInterface(), QStringLiteral("eth2"));
        // Nothing of the first server's unconfirmed change is carried over.
        QVERIFY(first.manager.changeGatewayServicesAccess(NgwManager::GatewayServicesAccessAllPorts) >= 0);
        QVERIFY(second.server().waitForRequest(setLanConfiguration));
        // The first server was asked for internet sharing, so a leftover of that request would
        // make the last value true. It is false, as the second server's configuration has it.
        QCOMPARE(sentSettings(second.server().lastRequest(setLanConfiguration)),
                 (QVariantList{true, QStringLiteral("GatewayServicesAccessAllPorts"), false}));
        // second is declared after first and so destroyed before it. The manager is unbound while
        // the second engine still exists.
        first.manager.setEngine(nullptr);
    }

    void anEngineDestroyedUnderTheManagerIsLetGo()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &NgwManager::engineChanged);

        // The engine is deleted without a setEngine(nullptr) beforehand. The manager's engine()
        // must turn null by itself; it does so without engineChanged, and the configuration stays
        // as with a null engine.
        delete session.fixture.engine;
        // The fixture keeps its own pointer, which has to be cleared by hand so that nothing uses
        // the deleted engine through it.
        session.fixture.engine = nullptr;
        QVERIFY(!session.manager.engine());
        QCOMPARE(engineChanged.count(), 0);
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Ngw.SetLanConfiguration\" without an engine");
        QCOMPARE(session.manager.setLanConfiguration(true, NgwManager::GatewayServicesAccessAllPorts, true), -1);

        session.fixture.engine = new Engine();
        QVERIFY(session.fixture.connect());
        // The manager can be bound again after its engine has vanished. It starts loading anew,
        // although the values it kept are the same ones it will read.
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.manager.loading());
        QTRY_VERIFY(!session.manager.loading());
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
    }

    void theRequestCarriesAllThreeAndChangesNothing()
    {
        Session session;
        // The server begins with enabled false, so that the request for true would show if the
        // manager took it over by itself.
        session.ngw.configuration.insert(QStringLiteral("enabled"), false);
        // Without notifications the reply is the only thing that comes back, and whatever changes
        // in the manager must come from it.
        session.ngw.notifyChanges = false;
        QVERIFY(session.bind());
        QSignalSpy configurationChanged(&session.manager, &NgwManager::configurationChanged);
        QSignalSpy replies(&session.manager, &NgwManager::setLanConfigurationReply);

        const int commandId =
                session.manager.setLanConfiguration(true, NgwManager::GatewayServicesAccessConfiguredPorts, false);
        QVERIFY(session.server().waitForRequest(setLanConfiguration));
        const TestServerRequest sent = session.server().lastRequest(setLanConfiguration);
        QCOMPARE(sent.commandId(), commandId);
        // The parameters are compared as a whole, so an extra key fails the test as well as a
        // missing one.
        QCOMPARE(QJsonValue::fromVariant(sent.params),
                 QJsonValue::fromVariant(QVariantMap{{QStringLiteral("enabled"), true},
                                                     {QStringLiteral("gatewayServicesAccess"),
                                                      QStringLiteral("GatewayServicesAccessConfiguredPorts")},
                                                     {QStringLiteral("internetSharing"), false}}));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<NgwManager::NgwError>(), NgwManager::NgwErrorNoError);
        // Even a successful reply does not move the setting; the manager waits for the server to
        // report its configuration.
        QVERIFY(!session.manager.enabled());

        // The ports the reply carries are all it changes.
        QCOMPARE(configurationChanged.count(), 1);
        // The first two entries come from bind(). Of the remaining ones the configuration is
        // first, so a handler of the reply already sees the ports that came with it.
        QCOMPARE(session.signalOrder.mid(2), (QByteArrayList{"configuration", "reply"}));
    }

    void anAccessThatIsNoKeyIsSentEmpty()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &NgwManager::setLanConfigurationReply);
        // 7 is no value of the enum and has no key. The request still goes out, with an empty
        // string for the access, and it is the server that refuses it.
        session.manager.setLanConfiguration(true, NgwManager::GatewayServicesAccess(7), false);
        QVERIFY(session.server().waitForRequest(setLanConfiguration));
        QCOMPARE(session.server().lastRequest(setLanConfiguration).params.value(QStringLiteral("gatewayServicesAccess")),
                 QVariant(QString()));
        QTRY_COMPARE(replies.count(), 1);
        // The error arrives as -1, and the server's message tells what was wrong.
        QCOMPARE(replies.first().at(1).toInt(), -1);
        QCOMPARE(replies.first().at(2).toString(), QStringLiteral("Unknown gateway services access"));
    }

    void replyErrors_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantList>("ports");

        const QVariantList fixturePorts = {80, 1883};
        // A success that brings no ports leaves the known ones, 80 and 1883, as they are; the next
        // row replaces them with 443.
        QTest::newRow("success") << TestServerReply::success({{QStringLiteral("ngwError"), QStringLiteral("NgwErrorNoError")}})
                                 << 0 << QString() << fixturePorts;
        QTest::newRow("success with ports")
                << TestServerReply::success({{QStringLiteral("ngwError"), QStringLiteral("NgwErrorNoError")},
                                             {QStringLiteral("configuredGatewayPorts"), QVariantList{443}}})
                << 0 << QString() << QVariantList{443};
        // A reply without an ngwError is not taken as a success, even though the call itself went
        // through.
        QTest::newRow("no key") << TestServerReply::success() << -1 << QString() << fixturePorts;
        // The ports in a refusal are ignored, so 443 must not appear. The message is handed on
        // exactly as sent, markup included, and whoever shows it decides how to treat that.
        QTest::newRow("the server's error with its message")
                << TestServerReply::success({{QStringLiteral("ngwError"), QStringLiteral("NgwErrorInterfaceBusy")},
                                             {QStringLiteral("message"), QStringLiteral("eth1 is <b>busy</b>")},
                                             {QStringLiteral("configuredGatewayPorts"), QVariantList{443}}})
                << -1 << "eth1 is <b>busy</b>" << fixturePorts;
        // The status of the reply outweighs its contents: the claimed NgwErrorNoError counts for
        // nothing, the ports are dropped, and the error text is not passed on as a message.
        QTest::newRow("an error reply that claims success")
                << TestServerReply::error(QStringLiteral("Internal error"),
                                          {{QStringLiteral("ngwError"), QStringLiteral("NgwErrorNoError")},
                                           {QStringLiteral("configuredGatewayPorts"), QVariantList{443}}})
                << -1 << QString() << fixturePorts;
        // Nothing is sent for this row; the test closes the connection instead. The request must
        // still end with exactly one reply signal, or a caller would wait for it forever.
        QTest::newRow("lost with the link") << TestServerReply::none() << -1 << QString() << fixturePorts;
    }

    void replyErrors()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(int, error);
        QFETCH(QString, message);
        QFETCH(QVariantList, ports);

        Session session;
        QVERIFY(session.bind());
        // Set after bind(), and for the change only, so the first read is answered normally and
        // the ports start at 80 and 1883.
        session.server().setReply(setLanConfiguration, reply);
        QSignalSpy replies(&session.manager, &NgwManager::setLanConfigurationReply);

        const int commandId = session.manager.changeEnabled(false);
        QVERIFY(session.server().waitForRequest(setLanConfiguration));
        if (!reply.send)
            session.server().closeConnections();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), error);
        QCOMPARE(replies.first().at(2).toString(), message);
        QCOMPARE(session.manager.configuredGatewayPorts(), ports);
        // The request asked for false, yet enabled is still true in every row, the successful ones
        // included, because a reply alone does not change it.
        QVERIFY(session.manager.enabled());
    }

    void aNotificationWithoutConfigurationResetsEverything()
    {
        Session session;
        QVERIFY(session.bind());
        session.signalOrder.clear();
        // The parameters hold no "configuration" entry. That is read as an empty configuration, so
        // each value falls back to its first state instead of being kept.
        session.server().sendNotification(QStringLiteral("Ngw.LanConfigurationChanged"),
                                          {{QStringLiteral("something"), true}});
        QVERIFY(session.fixture.sync());
        QVERIFY2(initialDifference(session.manager).isEmpty(), qPrintable(initialDifference(session.manager)));
        // The reset is announced once for all values, and a notification does not touch loading.
        QCOMPARE(session.signalOrder, QByteArrayList{"configuration"});

        // The configuration under its key is read whole.
        session.ngw.change(QStringLiteral("gatewayServicesAccess"), QStringLiteral("GatewayServicesAccessAllPorts"));
        QTRY_COMPARE(session.manager.gatewayServicesAccess(), NgwManager::GatewayServicesAccessAllPorts);
        // Only the access was changed on the server, while the interface had been cleared above.
        // That "eth1" is back shows that a notification brings the whole configuration and not
        // just the changed value.
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
    }

    void aFailedReadKeepsTheConfigurationAndEndsLoading_data()
    {
        QTest::addColumn<TestServerReply>("reply");

        // A read can fail in two ways: the reply itself is an error, or it is a success whose
        // ngwError names one. Both must end alike.
        QTest::newRow("an error reply") << TestServerReply::error(QStringLiteral("Internal error"));
        QTest::newRow("the server's error")
                << TestServerReply::success({{QStringLiteral("ngwError"), QStringLiteral("NgwErrorNotAvailable")},
                                             {QStringLiteral("message"), QStringLiteral("No LAN interface")}});
    }

    void aFailedReadKeepsTheConfigurationAndEndsLoading()
    {
        QFETCH(TestServerReply, reply);

        Session session;
        // Held before the engine is bound, as binding sends the read at once.
        session.server().holdBack(getLanConfiguration);
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.server().waitForRequest(getLanConfiguration));
        // While the read is on its way, the server reports its configuration.
        session.ngw.change(QStringLiteral("internetSharing"), true);
        QTRY_VERIFY(session.manager.internetSharing());
        // A notification fills in the values but does not end loading; only the answer to the read
        // does.
        QVERIFY(session.manager.loading());
        session.signalOrder.clear();

        // One pattern covers the warnings of both rows, which begin differently: "did not answer"
        // or "refused".
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The server (did not answer|refused)")));
        session.server().reply(session.server().heldRequests().first(), reply);
        QTRY_VERIFY(!session.manager.loading());
        // Only loading is announced. The failed read brings no values, and what the notification
        // delivered is neither cleared nor announced again.
        QCOMPARE(session.signalOrder, QByteArrayList{"loading"});
        QVERIFY(session.manager.internetSharing());
        QCOMPARE(session.manager.lanInterface(), QStringLiteral("eth1"));
    }

    void theLinkDroppedDuringTheFirstReadEndsLoading()
    {
        Session session;
        session.server().holdBack(getLanConfiguration);
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.server().waitForRequest(getLanConfiguration));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The server did not answer")));
        // The read is still held, so closing the connection is what ends it. The manager must not
        // stay in loading, although no configuration ever came.
        session.server().closeConnections();
        QTRY_VERIFY(!session.manager.loading());
        QVERIFY2(initialDifference(session.manager).isEmpty(), qPrintable(initialDifference(session.manager)));
        QCOMPARE(session.signalOrder, QByteArrayList{"loading"});
    }

    void aChangeBeforeTheServersWordCarriesTheOneBefore()
    {
        Session session;
        QVERIFY(session.bind());
        // With the replies held, both changes are made while the server has confirmed nothing.
        session.server().holdBack(setLanConfiguration);

        QVERIFY(session.manager.changeGatewayServicesAccess(NgwManager::GatewayServicesAccessAllPorts) >= 0);
        // A request always carries all three settings, so this one must include the access asked
        // for just before. Built from the manager's values it would send
        // GatewayServicesAccessConfiguredPorts and undo the first change.
        QVERIFY(session.manager.changeInternetSharing(true) >= 0);
        QVERIFY(session.server().waitForRequests(setLanConfiguration, 2));
        const QList<TestServerRequest> sent = session.server().requests(setLanConfiguration);
        QCOMPARE(sentSettings(sent.at(0)), (QVariantList{true, QStringLiteral("GatewayServicesAccessAllPorts"), false}));
        QCOMPARE(sentSettings(sent.at(1)), (QVariantList{true, QStringLiteral("GatewayServicesAccessAllPorts"), true}));
        // Neither changed the manager's values; both are what it builds on.
        QCOMPARE(session.settings(), settings(true, NgwManager::GatewayServicesAccessConfiguredPorts, false));
        QCOMPARE(session.requested(), settings(true, NgwManager::GatewayServicesAccessAllPorts, true));

        // Both go through; then a change starts from the server's word.
        QSignalSpy replies(&session.manager, &NgwManager::setLanConfigurationReply);
        // The replies confirm the requests but carry no settings. The values come from the two
        // changes made on the server below, which it reports by notification.
        for (const TestServerRequest &request : session.server().heldRequests()) {
            session.server().reply(request, TestServerReply::success({{QStringLiteral("ngwError"),
                                                                       QStringLiteral("NgwErrorNoError")}}));
        }
        session.ngw.change(QStringLiteral("gatewayServicesAccess"), QStringLiteral("GatewayServicesAccessAllPorts"));
        session.ngw.change(QStringLiteral("internetSharing"), true);
        QTRY_COMPARE(session.settings(), settings(true, NgwManager::GatewayServicesAccessAllPorts, true));
        // Both replies have to be in before the next step: with no change left unanswered, the
        // requested settings follow the server again.
        QTRY_COMPARE(replies.count(), 2);
        session.ngw.change(QStringLiteral("internetSharing"), false);
        QTRY_VERIFY(!session.manager.internetSharing());
        // The server has turned sharing off on its own account, and the true requested earlier
        // must not hold against that.
        QCOMPARE(session.requested(), settings(true, NgwManager::GatewayServicesAccessAllPorts, false));
        // Enabled is true already, but the request is sent all the same. It serves to show which
        // values a new change starts from.
        session.manager.changeEnabled(true);
        QVERIFY(session.server().waitForRequests(setLanConfiguration, 3));
        QCOMPARE(sentSettings(session.server().lastRequest(setLanConfiguration)),
                 (QVariantList{true, QStringLiteral("GatewayServicesAccessAllPorts"), false}));
    }

    void aRefusedChangeIsNotCarriedAlong()
    {
        Session session;
        // The error is set for the change only, so the read in bind() still succeeds.
        session.ngw.setError(setLanConfiguration, QStringLiteral("NgwErrorBusy"), QStringLiteral("Busy"));
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &NgwManager::setLanConfigurationReply);

        QSignalSpy requestedChanged(&session.manager, &NgwManager::requestedSettingsChanged);
        session.manager.changeInternetSharing(true);
        // The requested value counts from the moment of the call, before the server has answered.
        QCOMPARE(session.requested(), settings(true, NgwManager::GatewayServicesAccessConfiguredPorts, true));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(2).toString(), QStringLiteral("Busy"));
        // Refused, it is no longer what the next change builds on.
        QCOMPARE(session.requested(), session.settings());
        // One signal for the request and one for its withdrawal, so a view that shows the
        // requested settings goes back when the server refuses.
        QCOMPARE(requestedChanged.count(), 2);
        session.manager.changeGatewayServicesAccess(NgwManager::GatewayServicesAccessDisabled);
        QVERIFY(session.server().waitForRequests(setLanConfiguration, 2));
        // The refused sharing would appear as true in the last place. Only the new access differs
        // from the server's configuration.
        QCOMPARE(sentSettings(session.server().lastRequest(setLanConfiguration)),
                 (QVariantList{true, QStringLiteral("GatewayServicesAccessDisabled"), false}));
    }
};

QTEST_MAIN(TestNgwManager)
#include "tst_ngwmanager.moc"
