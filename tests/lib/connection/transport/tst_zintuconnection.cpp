/*
 * Checks how the connection manager picks, races, keeps, replaces and retries the links to a host.
 * In most tests the Fixture gives it a scripted network and fake transports: connectToHost()
 * starts attempts that a log records, and the test makes each succeed, fail or drop by name. Much
 * of the manager's reaction is expected within the same call, while retries and the deletion of
 * transports need the event loop, hence the QTRY checks and spy waits. The later tests use real
 * TCP, TLS and WebSocket links on loopback. Reconnect delays are often set very short or very
 * long, so that a test either sees many retries or none.
 */
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintuconnection.h"

#include "fakenetworkinformationsource.h"
#include "faketransport.h"
#include "silentport.h"
#include "testcertificates.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QSslServer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

// Lets a list of SSL errors be a column of test data and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<QSslError::SslError>)

namespace {

// A manager on a scripted network, racing fake transports for the schemes
// "fake" and "fakes", towards one host.
struct Fixture
{
    // Online is the default, so a test names the reachability only when it matters. The source is
    // created here and handed to the manager; the fixture keeps a pointer to it for changing the
    // network later.
    explicit Fixture(Medium medium, Reachability reachability = Reachability::Online)
        : source(new FakeNetworkInformationSource(reachability, medium)),
          manager(source)
    {
        manager.registerTransport(new FakeTransportFactory(&log));
    }

    Connection *add(const QString &name, Connection::BearerType bearerType, const QString &scheme = "fake")
    {
        auto *connection = new Connection(QUrl(scheme + "://" + name + ":1"), bearerType, scheme.endsWith('s'), name);
        connection->setManual(true);
        host.connections()->addConnection(connection);
        return connection;
    }

    // Members are destroyed in reverse order: the manager goes first, while the host it is
    // connected to and the log its transports write to still exist. Keep the manager last.
    FakeTransportLog log;
    ZintuHost host;
    FakeNetworkInformationSource *source;
    ZintuConnection manager;
};

// Records the order of the manager's signals for as long as it lives.
std::shared_ptr<QStringList> recordSignals(ZintuConnection *manager)
{
    // The lambdas hold the list by shared pointer, so it stays valid for as long as either the
    // manager's connections or the caller needs it.
    auto events = std::make_shared<QStringList>();
    QObject::connect(manager, &ZintuConnection::currentConnectionChanged, manager,
                     [events]() { events->append("currentConnection"); });
    QObject::connect(manager, &ZintuConnection::connectedChanged, manager,
                     [events](bool connected) { events->append(connected ? "connected" : "disconnected"); });
    QObject::connect(manager, &ZintuConnection::currentHostChanged, manager,
                     [events]() { events->append("currentHost"); });
    return events;
}

// The system picks a free port, and the server's destructor closes it on return. Connecting to it
// is then refused for as long as nothing else listens there; some tests later open a server on it
// on purpose.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// A self-signed certificate for localhost that is only good for client
// authentication: a fault that the manager does not accept.
TestCertificates::Identity clientOnlyIdentity()
{
    // The folder and both files vanish when the function returns, so the key and certificate are
    // read into memory before that.
    QTemporaryDir folder;
    QProcess openssl;
    // The key is written without a passphrase, so that QSslKey can read it directly. The subject
    // and alternative names fit localhost, which leaves the client-only purpose as the fault
    // besides the certificate being self-signed.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                              "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                              "-addext", "extendedKeyUsage=clientAuth",
                              "-keyout", folder.filePath("key.pem"), "-out", folder.filePath("certificate.pem")});
    // An openssl program that cannot be started, takes over a minute or fails gives an empty
    // identity. The caller has to check isValid() before using it.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return TestCertificates::Identity();
    QFile key(folder.filePath("key.pem"));
    QFile certificate(folder.filePath("certificate.pem"));
    if (!key.open(QIODevice::ReadOnly) || !certificate.open(QIODevice::ReadOnly))
        return TestCertificates::Identity();
    TestCertificates::Identity identity;
    identity.certificate = QSslCertificate(certificate.readAll());
    identity.privateKey = QSslKey(key.readAll(), QSsl::Rsa);
    return identity;
}

// Plain TCP or TLS on loopback; keeps every accepted socket.
class LoopbackServer : public QObject
{
public:
    explicit LoopbackServer(const TestCertificates::Identity &identity = TestCertificates::Identity())
    {
        server = TestCertificates::createServer(identity, this);
        // This signal comes once a socket is in the pending queue, so the loop finds it there.
        // Taking the sockets off the queue at once also lets count() follow the accepted links.
        connect(server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
            while (QTcpSocket *socket = server->nextPendingConnection())
                sockets.append(socket);
        });
        server->listen(QHostAddress::LocalHost);
    }

    QTcpServer *server = nullptr;
    // A closed link keeps its entry, which turns null if the socket is deleted. The count is
    // therefore that of all links accepted so far, so 2 after one reconnect.
    QList<QPointer<QTcpSocket>> sockets;
};

// The plain TCP connection of a server on this machine's loopback port.
void addLoopbackConnection(ZintuHost &host, quint16 port)
{
    // The address is loopback, but the connection is declared as LAN. The manager then applies its
    // LAN rules and tries it only when a bearer for LAN is there.
    host.connections()->addConnection(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(port)),
                                      Connection::BearerTypeLan, false, "lan", true);
}

} // namespace

class TestZintuConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Makes the error type known to the meta-object system by name, so that signals carrying
        // it can be recorded and queued.
        qRegisterMetaType<QAbstractSocket::SocketError>();
    }

    void candidatesFollowTheAvailableBearers_data()
    {
        QTest::addColumn<Medium>("medium");
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<bool>("withCloud");
        QTest::addColumn<bool>("withLoopback");
        // The names of the hosts in the order in which their attempts started. The lists are
        // compared as a whole, so a wrong order or an extra attempt fails the row.
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<ZintuConnection::ConnectionStatus>("status");

        const auto connecting = ZintuConnection::ConnectionStatusConnecting;
        QTest::newRow("Wi-Fi: the better of LAN and WAN, and the cloud")
                << Medium::WiFi << Reachability::Online << true << false << QStringList({"lan", "cloud"}) << connecting;
        QTest::newRow("Ethernet, local network only")
                << Medium::Ethernet << Reachability::Local << true << false << QStringList({"lan", "cloud"}) << connecting;
        QTest::newRow("mobile data only: WAN, not LAN")
                << Medium::Cellular << Reachability::Online << true << false << QStringList({"wan", "cloud"}) << connecting;
        QTest::newRow("no bearer: the cloud is always tried")
                << Medium::WiFi << Reachability::Disconnected << true << false << QStringList({"cloud"}) << connecting;
        // With no candidate left the manager does not stay at connecting but says that no bearer
        // is available.
        QTest::newRow("no bearer and no cloud: nothing to try")
                << Medium::WiFi << Reachability::Disconnected << false << false << QStringList()
                << ZintuConnection::ConnectionStatusNoBearerAvailable;
        QTest::newRow("loopback first, whatever the bearers")
                << Medium::Cellular << Reachability::Disconnected << true << true
                << QStringList({"loopback", "cloud"}) << connecting;
        // Only LAN is started although WAN and Bluetooth would be allowed too, as one connection
        // is picked among the direct ones.
        QTest::newRow("unknown medium counts as every bearer")
                << Medium::Unknown << Reachability::Online << false << false << QStringList({"lan"}) << connecting;
    }

    void candidatesFollowTheAvailableBearers()
    {
        QFETCH(Medium, medium);
        QFETCH(Reachability, reachability);
        QFETCH(bool, withCloud);
        QFETCH(bool, withLoopback);
        QFETCH(QStringList, started);
        QFETCH(ZintuConnection::ConnectionStatus, status);

        Fixture fixture(medium, reachability);
        // WAN is added before LAN, and loopback last of all. An expected list with lan in place of
        // wan, or with loopback in front, therefore shows a choice by bearer type and not by order
        // of adding.
        fixture.add("wan", Connection::BearerTypeWan);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.add("bluetooth", Connection::BearerTypeBluetooth);
        if (withCloud)
            fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        if (withLoopback)
            fixture.add("loopback", Connection::BearerTypeLoopback);

        QSignalSpy hostChanged(&fixture.manager, &ZintuConnection::currentHostChanged);
        fixture.manager.connectToHost(&fixture.host);
        // No event loop runs between connectToHost() and these checks, so the host change, the
        // choice of candidates and the start of the attempts all happen within the call.
        QCOMPARE(hostChanged.count(), 1);
        QCOMPARE(fixture.manager.currentHost(), &fixture.host);
        QCOMPARE(fixture.log.startedHosts(), started);
        QCOMPARE(fixture.manager.connectionStatus(), status);
        QVERIFY(!fixture.manager.connected());
        QCOMPARE(fixture.manager.currentConnection(), nullptr);
    }

    void theFirstConnectedWinsAndLaterOnesAreDropped()
    {
        Fixture fixture(Medium::WiFi);
        Connection *lan = fixture.add("lan", Connection::BearerTypeLan);
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        QSignalSpy data(&fixture.manager, &ZintuConnection::dataAvailable);
        fixture.manager.connectToHost(&fixture.host);

        fixture.log.latest("lan")->succeed();
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QVERIFY(fixture.manager.connected());
        QCOMPARE(fixture.manager.currentConnection(), lan);
        // An open link leaves the status at connecting, so connected() is the call that tells
        // whether a link is up.
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        QVERIFY(!fixture.manager.isEncrypted());

        // Guarded, because the manager disposes of the loser. Its deletion waits for the event
        // loop, which is why it can still be made to send data after losing.
        QPointer<FakeTransport> cloud = fixture.log.latest("cloud");
        cloud->succeed();
        // Whatever it sends before it is gone is not the session's.
        cloud->receive("from the loser");
        QCOMPARE(connected.count(), 1);
        QCOMPARE(fixture.manager.currentConnection(), lan);
        QTRY_VERIFY(!cloud);
        // The event loop has run by now, so data that was merely delayed would have shown up too.
        QCOMPARE(data.count(), 0);

        fixture.log.latest("lan")->receive("from the winner");
        // Still nothing right after receive(), then one signal once the event loop runs: the
        // manager passes data on later and not from within the transport's call.
        QCOMPARE(data.count(), 0);
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("from the winner"));
    }

    void dataIsSentOnlyOverAConnectedCurrentTransport()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        FakeTransport *lan = fixture.log.latest("lan");

        QTest::ignoreMessage(QtWarningMsg, "Connection: Not connected. Cannot send.");
        // Nothing is queued for later: the text sent during the race is dropped with a warning,
        // and the list at the end holds only the request sent once the link was up.
        fixture.manager.sendData("during the race");
        QVERIFY(lan->sent.isEmpty());

        lan->succeed();
        fixture.manager.sendData("request");
        QCOMPARE(lan->sent, QList<QByteArray>({"request"}));
    }

    void aPreferredConnectionIsTheOnlyOneTried()
    {
        Fixture fixture(Medium::Bluetooth);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        Connection *bluetooth = fixture.add("bluetooth", Connection::BearerTypeBluetooth);
        // Bluetooth is the available bearer here, so the preference can be followed. The cloud,
        // which the ordinary choice includes whatever the bearers, is left out as well.
        fixture.manager.connectToHost(&fixture.host, bluetooth);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"bluetooth"}));
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
    }

    void aPreferredConnectionWithoutItsBearerFallsBackToTheOrdinaryChoice()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        Connection *bluetooth = fixture.add("bluetooth", Connection::BearerTypeBluetooth);
        QTest::ignoreMessage(QtWarningMsg, "Preferred connection set but no bearer available for it.");
        // Wi-Fi offers no Bluetooth bearer. The preference costs a warning, and the choice goes on
        // as if none had been given.
        fixture.manager.connectToHost(&fixture.host, bluetooth);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan"}));
    }

    void aPreferredConnectionOfAnotherHostIsNotUsed()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        // Never added to the fixture's host, so the pointer is valid but the host's list does not
        // contain it. Its bearer would be available, which makes membership the only reason to
        // turn it down.
        Connection stranger(QUrl("fake://stranger:1"), Connection::BearerTypeLan, false, "stranger");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a candidate for .* Not setting preferred connection.$"));
        fixture.manager.connectToHost(&fixture.host, &stranger);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan"}));
    }

    void aPreferredConnectionWithoutTransportIsNotTried()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        Connection *other = fixture.add("other", Connection::BearerTypeLan, "nope");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot connect to urls of scheme \"nope\" Supported schemes are"));
        // The bearer for this connection is there, so it is taken as the only candidate. Only then
        // does the lookup of a transport for its scheme fail, and lan is not started in its place.
        fixture.manager.connectToHost(&fixture.host, other);
        QCOMPARE(fixture.log.startedHosts(), QStringList());
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
    }

    void aDestroyedPreferredConnectionIsForgotten()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        Connection *bluetooth = fixture.add("bluetooth", Connection::BearerTypeBluetooth);
        QTest::ignoreMessage(QtWarningMsg, "Preferred connection set but no bearer available for it.");
        fixture.manager.connectToHost(&fixture.host, bluetooth);
        QTest::ignoreMessage(QtWarningMsg, "Unsetting preferred connection as it was destroyed.");
        // Removing a connection deletes it by way of the event loop, so the test waits for
        // destroyed before it goes on.
        QSignalSpy destroyed(bluetooth, &QObject::destroyed);
        fixture.host.connections()->removeConnection(bluetooth);
        QVERIFY(destroyed.wait(TestBounds::pageSettles()));
        // Leaving the host first makes the manager choose from scratch. A preference kept by
        // mistake would be a dangling pointer at this point.
        fixture.manager.disconnectFromHost();
        fixture.manager.connectToHost(&fixture.host);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan", "lan"}));
    }

    void roamingToAnotherLiveTransportIsANewSession()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        Connection *cloud = fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        fixture.manager.connectToHost(&fixture.host);
        fixture.log.latest("lan")->succeed();
        // The cloud link is up but still in its handshake.
        fixture.log.latest("cloud")->setConnectedQuietly();

        // Recording starts after lan has won, so the list holds only what the switch emits.
        const std::shared_ptr<QStringList> events = recordSignals(&fixture.manager);
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        // The switch is complete when drop() returns: the events are compared without running the
        // event loop.
        fixture.log.latest("lan")->drop();

        // The client sees the old link go and the new one come, so that it
        // runs its handshake and certificate check again.
        QCOMPARE(*events, QStringList({"currentConnection", "disconnected", "currentConnection", "connected"}));
        QVERIFY(fixture.manager.connected());
        QCOMPARE(fixture.manager.currentConnection(), cloud);
        QVERIFY(fixture.manager.isEncrypted());

        // Its own connected signal later changes nothing.
        fixture.log.latest("cloud")->succeed();
        // One signal for false and one for true, both from the switch. The late signal of the
        // cloud transport adds no third.
        QCOMPARE(connected.count(), 2);
    }

    void aDroppedLinkIsRetried500msLater()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        fixture.log.latest("lan")->succeed();
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        // Created after the first attempt, so it counts only the retry.
        QSignalSpy started(&fixture.log, &FakeTransportLog::started);

        fixture.log.latest("lan")->drop();
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), false);
        QCOMPARE(fixture.manager.currentConnection(), nullptr);
        // The loss is announced within drop(), the retry is not started there. The wait below lets
        // the reconnect timer run out.
        QCOMPARE(started.count(), 0);

        QVERIFY(started.wait(TestBounds::pageSettles()));
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan", "lan"}));
        fixture.log.latest("lan")->succeed();
        QVERIFY(fixture.manager.connected());
    }

    void retriesBackOffUpToTheLongestDelay()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        // The built-in first delay, read before the test replaces it.
        QCOMPARE(fixture.manager.reconnectDelay(), 500);
        // Shortened from 500 ms and 30 s, to count the steps.
        fixture.manager.setReconnectDelays(10, 80);
        fixture.manager.connectToHost(&fixture.host);
        QSignalSpy started(&fixture.log, &FakeTransportLog::started);
        QList<int> delays;
        for (int i = 0; i < 5; ++i) {
            // Read before the failure, so each value is the wait that the next retry will use.
            // After 10, 20, 40 and 80 the next doubling would give 160, and the cap holds it at
            // 80.
            delays.append(fixture.manager.reconnectDelay());
            fixture.log.latest("lan")->fail(QAbstractSocket::ConnectionRefusedError);
            // The next round needs the new attempt, because latest() would otherwise return the
            // transport that has already failed.
            QVERIFY(started.wait(TestBounds::pageSettles()));
        }
        QCOMPARE(delays, QList<int>({10, 20, 40, 80, 80}));
    }

    void theBackOffStartsAgain_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("a session set up") << "session";
        QTest::newRow("a network change") << "network";
        QTest::newRow("a return from the background") << "foreground";
        QTest::newRow("the user choosing the server") << "user";
    }

    void theBackOffStartsAgain()
    {
        QFETCH(QString, event);
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.setReconnectDelays(10, 1000);
        fixture.manager.connectToHost(&fixture.host);
        QSignalSpy started(&fixture.log, &FakeTransportLog::started);
        for (int i = 0; i < 2; ++i) {
            fixture.log.latest("lan")->fail(QAbstractSocket::ConnectionRefusedError);
            QVERIFY(started.wait(TestBounds::pageSettles()));
        }
        // Two failures have doubled the delay from 10 to 20 and then to 40, well below the cap of
        // 1000, so a fall back to 10 cannot be missed.
        QCOMPARE(fixture.manager.reconnectDelay(), 40);

        if (event == "session") {
            fixture.log.latest("lan")->succeed();
            // A link that is up is followed here by an explicit reset, the call that marks the
            // session as set up.
            fixture.manager.resetReconnectDelay();
        } else if (event == "network") {
            // A change from Wi-Fi to Ethernet changes the available bearers, which makes earlier
            // failures meaningless.
            fixture.source->setTransportMedium(Medium::Ethernet);
        } else if (event == "foreground") {
            // The states are emitted by hand, since the test process is not really sent to the
            // background. The manager sees them as it would see the platform's own.
            emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
            emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        } else {
            // Choosing the host that is already current counts as a wish to connect now, so it
            // resets the delay too.
            fixture.manager.connectToHost(&fixture.host);
        }
        QCOMPARE(fixture.manager.reconnectDelay(), 10);
    }

    void onlyTheFirstFailureInARowIsAWarning()
    {
        // A message handler is a plain function pointer, so the lambda may not capture anything.
        // It reaches the local list through this static pointer instead.
        static QList<QPair<QtMsgType, QString>> *messages = nullptr;
        QList<QPair<QtMsgType, QString>> captured;
        messages = &captured;
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &, const QString &text) { messages->append({type, text}); });
        // Repeated failures are logged at debug level, which has to be switched on for this
        // category to be captured.
        QLoggingCategory::setFilterRules(QStringLiteral("ZintuConnection.debug=true"));

        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.setReconnectDelays(10, 10);
        fixture.manager.connectToHost(&fixture.host);
        QSignalSpy started(&fixture.log, &FakeTransportLog::started);
        // Fails the running attempt and waits for its successor, so that each call meets a fresh
        // transport. Returns false if no retry starts in time.
        const auto failOnce = [&]() {
            fixture.log.latest("lan")->fail(QAbstractSocket::ConnectionRefusedError);
            return started.wait(TestBounds::pageSettles());
        };
        // The results are collected and checked later. A QVERIFY that failed here would leave the
        // function with the handler still installed and its pointer aimed at a list that is gone.
        bool restarted = true;
        for (int i = 0; i < 4; ++i)
            restarted = restarted && failOnce();
        // A session on the link: the next failure is news again.
        fixture.log.latest("lan")->succeed();
        fixture.manager.resetReconnectDelay();
        // The loss of a live link is not a transport error. It only brings the manager to the next
        // attempt, whose failure is the one to be reported.
        fixture.log.latest("lan")->drop();
        restarted = restarted && started.wait(TestBounds::pageSettles());
        restarted = restarted && failOnce();

        QLoggingCategory::setFilterRules(QString());
        // The old handler comes back before the pointer is cleared, as a message in between would
        // go through a null pointer.
        qInstallMessageHandler(previous);
        messages = nullptr;
        QVERIFY(restarted);

        QStringList warnings;
        QStringList counted;
        for (const auto &message : qAsConst(captured)) {
            // Other messages are captured too, and only those about transport errors count.
            if (!message.second.contains(QStringLiteral("A transport error happened")))
                continue;
            if (message.first == QtWarningMsg)
                warnings.append(message.second);
            else if (message.first == QtDebugMsg)
                counted.append(message.second);
        }
        // The four failures in a row give one warning and three debug messages, the last of them
        // numbered 4. The failure after the session starts a new row and gives the second warning.
        QCOMPARE(warnings.count(), 2);
        QCOMPARE(counted.count(), 3);
        QVERIFY2(counted.last().contains(QStringLiteral("failure 4 in a row")), qPrintable(counted.last()));
    }

    void theLastFailedAttemptSetsTheStatus_data()
    {
        QTest::addColumn<QAbstractSocket::SocketError>("error");
        QTest::addColumn<ZintuConnection::ConnectionStatus>("status");

        QTest::newRow("refused") << QAbstractSocket::ConnectionRefusedError << ZintuConnection::ConnectionStatusConnectionRefused;
        QTest::newRow("remote closed") << QAbstractSocket::RemoteHostClosedError << ZintuConnection::ConnectionStatusRemoteHostClosed;
        QTest::newRow("host not found") << QAbstractSocket::HostNotFoundError << ZintuConnection::ConnectionStatusHostNotFound;
        QTest::newRow("timeout") << QAbstractSocket::SocketTimeoutError << ZintuConnection::ConnectionStatusTimeout;
        QTest::newRow("network") << QAbstractSocket::NetworkError << ZintuConnection::ConnectionStatusBearerFailed;
        // A failed handshake is shown as an untrusted server, while the other two TLS errors share
        // the general SSL status.
        QTest::newRow("TLS handshake") << QAbstractSocket::SslHandshakeFailedError << ZintuConnection::ConnectionStatusSslUntrusted;
        QTest::newRow("TLS internal") << QAbstractSocket::SslInternalError << ZintuConnection::ConnectionStatusSslError;
        QTest::newRow("TLS user data") << QAbstractSocket::SslInvalidUserDataError << ZintuConnection::ConnectionStatusSslError;
        // Errors without a status of their own end up as unknown.
        QTest::newRow("proxy") << QAbstractSocket::ProxyConnectionRefusedError << ZintuConnection::ConnectionStatusUnknownError;
        QTest::newRow("unknown") << QAbstractSocket::UnknownSocketError << ZintuConnection::ConnectionStatusUnknownError;
    }

    void theLastFailedAttemptSetsTheStatus()
    {
        QFETCH(QAbstractSocket::SocketError, error);
        QFETCH(ZintuConnection::ConnectionStatus, status);

        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        fixture.manager.connectToHost(&fixture.host);

        fixture.log.latest("lan")->fail(QAbstractSocket::ConnectionRefusedError);
        // One attempt has failed but the other still runs, so the status may not show a failure
        // yet. It is the error of the last one to fail that counts, here the cloud's.
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        fixture.log.latest("cloud")->fail(error);
        QCOMPARE(fixture.manager.connectionStatus(), status);
    }

    void theCurrentTransportFailingSetsTheStatus()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        // Once the link has won, its failure takes another path than that of a failed attempt and
        // is logged as critical.
        fixture.log.latest("lan")->succeed();
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Current transport failed:"));
        fixture.log.latest("lan")->fail(QAbstractSocket::NetworkError);
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusBearerFailed);
        // Just one signal, for the loss. The retry has not started yet.
        QCOMPARE(connected.count(), 1);
        QVERIFY(!fixture.manager.connected());
    }

    void certificateFaultsAreAcceptedOnlyWhenAllAreKnown_data()
    {
        QTest::addColumn<QList<QSslError::SslError>>("errors");
        QTest::addColumn<bool>("accepted");

        using Errors = QList<QSslError::SslError>;
        // A fault is acceptable alone or together with other acceptable ones. A single fault
        // outside this group, such as an expired date next to self-signed, spoils the whole list.
        QTest::newRow("self-signed") << Errors({QSslError::SelfSignedCertificate}) << true;
        QTest::newRow("untrusted") << Errors({QSslError::CertificateUntrusted}) << true;
        QTest::newRow("host name mismatch") << Errors({QSslError::HostNameMismatch}) << true;
        QTest::newRow("self-signed for another host") << Errors({QSslError::SelfSignedCertificate, QSslError::HostNameMismatch}) << true;
        QTest::newRow("self-signed further up the chain") << Errors({QSslError::SelfSignedCertificateInChain}) << false;
        QTest::newRow("expired") << Errors({QSslError::CertificateExpired}) << false;
        QTest::newRow("self-signed and expired") << Errors({QSslError::SelfSignedCertificate, QSslError::CertificateExpired}) << false;
        QTest::newRow("revoked") << Errors({QSslError::CertificateRevoked}) << false;
    }

    void certificateFaultsAreAcceptedOnlyWhenAllAreKnown()
    {
        QFETCH(QList<QSslError::SslError>, errors);
        QFETCH(bool, accepted);

        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan, "fakes");
        fixture.manager.connectToHost(&fixture.host);
        QList<QSslError> sslErrors;
        // The errors carry only their code and no certificate, so the decision can rest on the
        // kind of error alone.
        for (QSslError::SslError error : errors)
            sslErrors.append(QSslError(error));
        fixture.log.latest("lan")->reportSslErrors(sslErrors);
        // Either the complete list is ignored or nothing is. Ignoring only the known part of a
        // mixed list would fail here.
        QCOMPARE(fixture.log.latest("lan")->ignoredErrors, accepted ? sslErrors : QList<QSslError>());
    }

    void disconnectingFromTheHostEndsTheSession()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        QPointer<FakeTransport> lan = fixture.log.latest("lan");
        lan->succeed();

        const std::shared_ptr<QStringList> events = recordSignals(&fixture.manager);
        fixture.manager.disconnectFromHost();
        // The order matters to listeners: the connection is already gone when disconnected
        // arrives, and the host changes last, after the link to it has been reported as closed.
        QCOMPARE(*events, QStringList({"currentConnection", "disconnected", "currentHost"}));
        QCOMPARE(fixture.manager.currentHost(), nullptr);
        // The transport is deleted through the event loop and not inside disconnectFromHost().
        QTRY_VERIFY(!lan);
    }

    void aDestroyedCurrentHostLeavesNothingBehind()
    {
        Fixture fixture(Medium::WiFi);
        // On the heap, so that the test can delete it while it is the current host. The fixture's
        // own host lives as long as the manager.
        auto *host = new ZintuHost();
        host->connections()->addConnection(QUrl("fake://lan:1"), Connection::BearerTypeLan, false, "lan", true);
        fixture.manager.connectToHost(host);
        QPointer<FakeTransport> lan = fixture.log.latest("lan");
        lan->succeed();
        QSignalSpy hostChanged(&fixture.manager, &ZintuConnection::currentHostChanged);
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);

        // The manager has to react within the destructor, since the host pointer is worthless
        // afterwards. The checks follow without an event loop in between; only the transport may
        // go later.
        delete host;
        QCOMPARE(hostChanged.count(), 1);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(fixture.manager.currentHost(), nullptr);
        QCOMPARE(fixture.manager.currentConnection(), nullptr);
        QTRY_VERIFY(!lan);
    }

    void removingTheCurrentConnectionFromItsHostIsAnnounced()
    {
        Fixture fixture(Medium::WiFi);
        Connection *lan = fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        fixture.log.latest("lan")->succeed();
        QSignalSpy currentConnection(&fixture.manager, &ZintuConnection::currentConnectionChanged);
        fixture.host.connections()->removeConnection(lan);
        // The connection object is deleted through the event loop, so the change is not expected
        // right after the removal.
        QTRY_COMPARE(currentConnection.count(), 1);
        QCOMPARE(fixture.manager.currentConnection(), nullptr);
    }

    void newBearersRetryAHostWithoutConnection()
    {
        // Without reachability even Wi-Fi counts as no bearer, and this host has no cloud
        // connection that could be tried anyway.
        Fixture fixture(Medium::WiFi, Reachability::Disconnected);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.manager.connectToHost(&fixture.host);
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusNoBearerAvailable);
        QSignalSpy bearers(&fixture.manager, &ZintuConnection::availableBearerTypesChanged);

        fixture.source->setReachability(Reachability::Online);
        // The change of reachability is worked through at once: new bearers, a new attempt and a
        // new status, all before setReachability() returns.
        QCOMPARE(bearers.count(), 1);
        QCOMPARE(fixture.manager.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi));
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan"}));
        QCOMPARE(fixture.manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
    }

    // A kiosk or a home network without internet: the platform says
    // "disconnected" (or cannot tell) while an interface is up on the LAN.
    void aLanServerIsReachedWhatEverThePlatformSays_data()
    {
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<Medium>("medium");
        QTest::newRow("disconnected") << Reachability::Disconnected << Medium::Ethernet;
        QTest::newRow("unknown, over cellular") << Reachability::Unknown << Medium::Cellular;
    }

    void aLanServerIsReachedWhatEverThePlatformSays()
    {
        QFETCH(Reachability, reachability);
        QFETCH(Medium, medium);
        LoopbackServer server;
        ZintuHost host;
        addLoopbackConnection(host, server.server->serverPort());
        auto *source = new FakeNetworkInformationSource(reachability, medium);
        // This scripted network only tells the manager that an interface is up. The link itself
        // runs over loopback, so the address need not exist on the machine.
        source->networks = {{QNetworkInterface::Ethernet, QHostAddress("192.168.1.20"), 24}};
        // The networks are set before the watch starts. At so long an interval a second look would
        // come too late for this test, so the first one has to find them.
        source->watchLocalNetworks(60000);
        ZintuConnection manager(source);
        manager.registerTransport(new TcpSocketTransportFactory());
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        manager.connectToHost(&host);
        QCOMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        // The client may be connected before the server has handed out its socket, hence the
        // retrying check.
        QTRY_COMPARE(server.sockets.count(), 1);
    }

    // The platform reports nothing when the network comes later: the
    // manager's own watch of the interfaces starts the attempt.
    void aNetworkThatAppearsLaterStartsTheAttempt()
    {
        LoopbackServer server;
        ZintuHost host;
        addLoopbackConnection(host, server.server->serverPort());
        auto *source = new FakeNetworkInformationSource(Reachability::Disconnected, Medium::Unknown);
        // A short interval, so that the watch soon notices the network that is added below.
        source->watchLocalNetworks(20);
        ZintuConnection manager(source);
        manager.registerTransport(new TcpSocketTransportFactory());
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        // With neither a usable network nor a cloud connection there is nothing to start, and the
        // manager says so in a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No available bearers available for host"));
        manager.connectToHost(&host);
        QCOMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusNoBearerAvailable);
        QCOMPARE(server.sockets.count(), 0);

        // Assigning the list sends no signal, so only the regular look at the interfaces can
        // discover the change.
        source->networks = {{QNetworkInterface::Wifi, QHostAddress("192.168.1.20"), 24}};
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QVERIFY(manager.connected());
        QTRY_COMPARE(server.sockets.count(), 1);
    }

    void aConnectionFoundDuringTheRaceJoinsIt()
    {
        Fixture fixture(Medium::WiFi);
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        fixture.manager.connectToHost(&fixture.host);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"cloud"}));
        // Adding the connection is enough: its attempt starts within this call, next to the cloud
        // attempt that goes on running.
        fixture.add("lan", Connection::BearerTypeLan);
        QCOMPARE(fixture.log.startedHosts(), QStringList({"cloud", "lan"}));
    }

    void comingBackFromTheBackgroundRestartsStaleAttempts_data()
    {
        QTest::addColumn<Qt::ApplicationState>("background");
        QTest::newRow("suspended") << Qt::ApplicationSuspended;
        QTest::newRow("hidden") << Qt::ApplicationHidden;
    }

    void comingBackFromTheBackgroundRestartsStaleAttempts()
    {
        QFETCH(Qt::ApplicationState, background);
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan);
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        fixture.manager.connectToHost(&fixture.host);
        // Plain pointers are fine here, because the event loop does not run before the last check
        // and a deferred deletion cannot happen earlier.
        FakeTransport *lan = fixture.log.latest("lan");
        FakeTransport *cloud = fixture.log.latest("cloud");
        lan->succeed();
        emit qGuiApp->applicationStateChanged(background);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // The live link is kept. Only the attempt that was still running when the application went
        // to the background is cut off, as it may have stalled there.
        QCOMPARE(lan->disconnectCalls, 0);
        QCOMPARE(cloud->disconnectCalls, 1);
        QVERIFY(fixture.manager.connected());
    }

    void theWindowBecomingActiveKeepsTheAttemptsRunning()
    {
        // At start-up the window becomes active while the first attempts
        // run (a TLS handshake takes a while): they must go on.
        Fixture fixture(Medium::WiFi);
        fixture.add("lan", Connection::BearerTypeLan, "fakes");
        fixture.add("cloud", Connection::BearerTypeCloud, "fakes");
        fixture.manager.connectToHost(&fixture.host);
        // Inactive means that the window lost the focus and not that the application was
        // suspended, so the pair is no return from the background.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(fixture.log.latest("lan")->disconnectCalls, 0);
        QCOMPARE(fixture.log.latest("cloud")->disconnectCalls, 0);

        // Attempts started after a return from the background are not stale.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // This time the attempts did run across a suspension, so they are cut off once each.
        QCOMPARE(fixture.log.latest("lan")->disconnectCalls, 1);
        // No new attempts yet: the restart comes later through the event loop, and the next line
        // waits for it.
        QCOMPARE(fixture.log.startedHosts(), QStringList({"lan", "cloud"}));
        QTRY_COMPARE(fixture.log.startedHosts(), QStringList({"lan", "cloud", "lan", "cloud"}));
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // latest() now returns the second lan transport. Had the manager kept its note of the
        // earlier suspension, this one would have been cut off as well.
        QCOMPARE(fixture.log.latest("lan")->disconnectCalls, 0);
        fixture.log.latest("lan")->succeed();
        QVERIFY(fixture.manager.connected());
    }

    // Real links on loopback from here on.

    void theRaceOnLoopbackKeepsTheFirstLink()
    {
        LoopbackServer tcp;
        QWebSocketServer webSocketServer("cloud", QWebSocketServer::NonSecureMode);
        QVERIFY(webSocketServer.listen(QHostAddress::LocalHost));
        QList<QPointer<QWebSocket>> webSockets;
        // The sockets have to be taken from the server and kept, as the test looks at their state
        // after the race.
        connect(&webSocketServer, &QWebSocketServer::newConnection, this, [&]() {
            while (QWebSocket *socket = webSocketServer.nextPendingConnection())
                webSockets.append(socket);
        });

        ZintuHost host;
        addLoopbackConnection(host, tcp.server->serverPort());
        host.connections()->addConnection(webSocketServer.serverUrl(), Connection::BearerTypeCloud, false, "cloud", true);
        // The scripted network covers only the choice of bearers. With the real factories
        // registered below, the links themselves are genuine.
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::Ethernet));
        manager.registerTransport(new TcpSocketTransportFactory());
        manager.registerTransport(new WebsocketTransportFactory());
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);

        manager.connectToHost(&host);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        // Both servers must have seen a link before the loser is judged, otherwise the race would
        // not have been one.
        QTRY_COMPARE(tcp.sockets.count(), 1);
        QTRY_COMPARE(webSockets.count(), 1);
        // The loser's link is closed by the client.
        const bool tcpWon = manager.currentConnection() == host.connections()->get(0);
        // Which link is up first is not fixed on loopback, so either may win. A socket that has
        // been deleted meanwhile counts as closed too.
        if (tcpWon)
            QTRY_VERIFY(!webSockets.first() || webSockets.first()->state() == QAbstractSocket::UnconnectedState);
        else
            QTRY_VERIFY(!tcp.sockets.first() || tcp.sockets.first()->state() == QAbstractSocket::UnconnectedState);
        // Still a single signal: closing the loser must not look like a lost connection.
        QCOMPARE(connected.count(), 1);
        QVERIFY(manager.connected());
        qDeleteAll(webSockets);
    }

    void afterTheServerClosesTheLinkTheManagerReconnects()
    {
        LoopbackServer server;
        ZintuHost host;
        addLoopbackConnection(host, server.server->serverPort());
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        manager.connectToHost(&host);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(server.sockets.count(), 1);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Current transport failed:"));
        // The server ends the link, which the client sees as an error of its current transport and
        // not as a plain disconnect.
        server.sockets.first()->disconnectFromHost();
        QTRY_COMPARE(connected.count(), 2);
        QCOMPARE(connected.at(1).at(0).toBool(), false);
        // The first retry waits 500 ms by default, which leaves the reason for the loss readable
        // until then.
        QCOMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusRemoteHostClosed);

        // The spy has now seen connected, lost and connected again. The closed socket keeps its
        // entry, so the server counts two links.
        QTRY_COMPARE(connected.count(), 3);
        QCOMPARE(connected.at(2).at(0).toBool(), true);
        QCOMPARE(server.sockets.count(), 2);
    }

    // The server goes away (its port refuses) and comes back on the same
    // port; the back-off waits at most the cap that fits the window.
    void theWaitIsCappedShorterWhileTheWindowIsVisible_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("cap");
        QTest::newRow("window hidden") << false << 320;
        QTest::newRow("window visible") << true << 40;
    }

    void theWaitIsCappedShorterWhileTheWindowIsVisible()
    {
        QFETCH(bool, visible);
        QFETCH(int, cap);
        LoopbackServer server;
        const quint16 port = server.server->serverPort();
        ZintuHost host;
        addLoopbackConnection(host, port);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        // First delay 10 ms, cap 320 ms, cap with a visible window 40 ms. Hidden, the delay runs
        // through 10, 20, 40, 80, 160 and 320; visible, it stops at 40.
        manager.setReconnectDelays(10, 320, 40);
        manager.setWindowVisible(visible);
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        manager.connectToHost(&host);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(server.sockets.count(), 1);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Current transport failed:"));
        // The port is closed before the link is cut, so the very first retry is refused already
        // and cannot slip through.
        server.server->close();
        server.sockets.first()->disconnectFromHost();
        QTRY_VERIFY(!manager.connected());
        // Each refused retry doubles the wait, up to the cap and no further.
        QTRY_COMPARE_WITH_TIMEOUT(manager.reconnectDelay(), cap, 10000);
        // Even the longer cap of 320 ms is less than a second, so the countdown shows one at most.
        QVERIFY(manager.secondsUntilRetry() <= 1);

        // The same port has to be used again, because the host's connection still points to it.
        QVERIFY(server.server->listen(QHostAddress::LocalHost, port));
        QTRY_VERIFY_WITH_TIMEOUT(manager.connected(), 10000);
        // The first link and the one after the return. Refused attempts never reached the server
        // and are not in its list.
        QCOMPARE(server.sockets.count(), 2);
    }

    // A long wait that began while the window was hidden ends at the short
    // cap once the window shows; the wait counts down in whole seconds.
    void showingTheWindowCutsALongWaitShort()
    {
        LoopbackServer server;
        const quint16 port = server.server->serverPort();
        // The server existed only to find a free port. With it closed the first attempt is
        // refused.
        server.server->close();
        ZintuHost host;
        addLoopbackConnection(host, port);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        // A minute for the first delay and the cap, so no retry comes by itself during the test,
        // and 50 ms once the window is visible.
        manager.setReconnectDelays(60000, 60000, 50);
        QSignalSpy countdown(&manager, &ZintuConnection::secondsUntilRetryChanged);
        // The value -1 means that no retry is waiting.
        QCOMPARE(manager.secondsUntilRetry(), -1);
        manager.connectToHost(&host);
        QTRY_COMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusConnectionRefused);
        // The 60000 ms are shown as 60, and the 59 a little later proves that the countdown moves
        // without any other event.
        QTRY_COMPARE(manager.secondsUntilRetry(), 60);
        QVERIFY(countdown.count() > 0);
        QTRY_COMPARE(manager.secondsUntilRetry(), 59);

        // The server is back before the window shows, so the retry brought forward finds it.
        QVERIFY(server.server->listen(QHostAddress::LocalHost, port));
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        manager.setWindowVisible(true);
        // The wait under way is shortened right in the call, from nearly a minute to 50 ms, and
        // does not first run out.
        QVERIFY(manager.secondsUntilRetry() <= 1);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QVERIFY(manager.connected());
        QCOMPARE(manager.secondsUntilRetry(), -1);
    }

    // "Try now": the retry that waits runs at once, and finds the server
    // that is back.
    void tryingNowReachesAServerThatIsBack()
    {
        LoopbackServer server;
        const quint16 port = server.server->serverPort();
        server.server->close();
        ZintuHost host;
        addLoopbackConnection(host, port);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        // The cap for a visible window is not given, so its default applies. It is the 10 seconds
        // seen further down, in place of the 60 asked for here.
        manager.setReconnectDelays(60000, 60000);
        manager.setWindowVisible(true);
        // Nothing to try without a host.
        manager.tryNow();
        QCOMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusUnconnected);

        manager.connectToHost(&host);
        QTRY_COMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusConnectionRefused);
        // The visible cap bounds even a long first delay.
        QTRY_COMPARE(manager.secondsUntilRetry(), 10);

        QVERIFY(server.server->listen(QHostAddress::LocalHost, port));
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        // The attempt starts inside the call and takes the place of the waiting retry: the status
        // is back at connecting and the countdown at -1 before the event loop runs.
        manager.tryNow();
        QCOMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        QCOMPARE(manager.secondsUntilRetry(), -1);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QVERIFY(manager.connected());
        QTRY_COMPARE(server.sockets.count(), 1);
        // With a link up there is nothing to retry.
        manager.tryNow();
        QVERIFY(manager.connected());
        // Still the same connection, so trying now did not disturb a link that works.
        QCOMPARE(manager.currentConnection()->url().port(), int(port));
    }

    void failingLinksOnLoopbackSetTheStatus_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<ZintuConnection::ConnectionStatus>("status");
        // closedPort() is called while the rows are built, so the port is already closed again
        // when the test function runs.
        QTest::newRow("refused port") << QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(closedPort()))
                                      << ZintuConnection::ConnectionStatusConnectionRefused;
        // Without a port there is nothing to connect to, and both schemes report that as host not
        // found.
        QTest::newRow("no port") << QUrl("zintu://127.0.0.1") << ZintuConnection::ConnectionStatusHostNotFound;
        QTest::newRow("no port, TLS") << QUrl("zintus://127.0.0.1") << ZintuConnection::ConnectionStatusHostNotFound;
    }

    void failingLinksOnLoopbackSetTheStatus()
    {
        QFETCH(QUrl, url);
        QFETCH(ZintuConnection::ConnectionStatus, status);
        ZintuHost host;
        host.connections()->addConnection(url, Connection::BearerTypeLan, false, "lan", true);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        manager.connectToHost(&host);
        // Polled, because the refusal comes from the system after connectToHost() has returned.
        QTRY_COMPARE(manager.connectionStatus(), status);
        QVERIFY(!manager.connected());
    }

    void tlsCertificatesOnLoopback_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("self-signed") << "localhost" << "localhost" << true;
        // The server is reached by its address while the certificate names another host. This adds
        // the mismatch to the self-signed fault, and the pair is still accepted.
        QTest::newRow("host name mismatch") << "another.example" << "127.0.0.1" << true;
        QTest::newRow("not meant for servers") << "client-only" << "localhost" << false;
    }

    void tlsCertificatesOnLoopback()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        const TestCertificates::Identity identity = certificate == "client-only"
                ? clientOnlyIdentity() : TestCertificates::identity(certificate);
        // Stops the test here if openssl was not available or failed, as an empty identity would
        // give a server without TLS.
        QVERIFY(identity.isValid());
        LoopbackServer server(identity);

        ZintuHost zintuHost;
        zintuHost.connections()->addConnection(QUrl(QStringLiteral("zintus://%1:%2").arg(host).arg(server.server->serverPort())),
                                               Connection::BearerTypeLan, true, "lan", true);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        QSignalSpy connected(&manager, &ZintuConnection::connectedChanged);
        QSignalSpy status(&manager, &ZintuConnection::connectionStatusChanged);
        manager.connectToHost(&zintuHost);

        if (accepted) {
            QVERIFY(connected.wait(TestBounds::pageSettles()));
            QVERIFY(manager.isEncrypted());
            // The certificate the manager reports is the one the server sent, so a caller can
            // compare it with what it knows.
            QCOMPARE(manager.sslCertificate(), identity.certificate);
        } else {
            // A certificate meant only for clients is no fault of the accepted kinds. The
            // handshake fails, the link never counts as connected, and the status says untrusted.
            QTRY_COMPARE(manager.connectionStatus(), ZintuConnection::ConnectionStatusSslUntrusted);
            QCOMPARE(connected.count(), 0);
        }
    }

    // The reason that stays in sight between attempts is that of an attempt:
    // the link coming up again proves nothing until its session says that
    // the server answered, and a live link that drops is no failed attempt.
    void onlyAFailedAttemptIsTheLastFailure()
    {
        const quint16 port = closedPort();
        ZintuHost host;
        addLoopbackConnection(host, port);
        ZintuConnection manager(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        manager.registerTransport(new TcpSocketTransportFactory());
        // Both delays are 20 ms, so retries follow quickly and soon find the port open.
        manager.setReconnectDelays(20, 20);
        manager.connectToHost(&host);
        QTRY_COMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusConnectionRefused);

        SilentPort silent;
        // Opening the port that refused so far lets the next retry succeed, while no session is
        // ever set up on it.
        QVERIFY(silent.listen(port));
        QTRY_VERIFY(manager.connected());
        // The link is up, yet the old reason stays. Only attemptSucceeded() clears it, and
        // ConnectionStatusUnconnected then means that there is no failure.
        QCOMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusConnectionRefused);
        manager.attemptSucceeded();
        QCOMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusUnconnected);

        QSignalSpy failures(&manager, &ZintuConnection::lastFailureChanged);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Current transport failed:"));
        // Cuts the links but leaves the port open, so the retry after 20 ms connects again and no
        // attempt fails in between.
        silent.closeLinks();
        QTRY_VERIFY(!manager.connected());
        QTRY_VERIFY(manager.connected());
        QCOMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusUnconnected);
        // Counted over the loss and the reconnect together: a reason that was set briefly and
        // cleared again would show up here.
        QCOMPARE(failures.count(), 0);

        manager.disconnectFromHost();
        // With the port closed once more the same host fails again, which gives the last step a
        // reason that has to be forgotten.
        silent.close();
        manager.connectToHost(&host);
        QTRY_COMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusConnectionRefused);
        // Another host: what failed for the one before says nothing of it.
        ZintuHost other;
        addLoopbackConnection(other, closedPort());
        // The check follows without an event loop, so the new host's own attempt, which will be
        // refused too, cannot have failed yet.
        manager.connectToHost(&other);
        QCOMPARE(manager.lastFailure(), ZintuConnection::ConnectionStatusUnconnected);
    }
};

// With Qt GUI linked this runs a QGuiApplication, whose application state
// the manager follows.
QTEST_MAIN(TestZintuConnection)

#include "tst_zintuconnection.moc"
