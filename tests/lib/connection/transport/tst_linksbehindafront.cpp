/*
 * Sends WebSocket links through a local front that picks its site by the Host header, and checks
 * which name the request carries and what is reported when the front refuses it. A hosts file
 * written once before the tests maps the test names to loopback addresses, so each link goes from
 * name to address to HostFront and, if the name is served, on to the Site behind it. The first
 * test runs the same checks on a plain transport and on the tunnel-proxy client, with
 * WebSocketLink hiding the difference. The second goes through ZintuConnection, to see the failure
 * as the rest of the program gets it.
 */
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/transport/remoteproxy/tunnelproxyremoteconnection.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintuconnection.h"

#include "fakenetworkinformationsource.h"
#include "faketunnelproxy.h"
#include "hostfront.h"
#include "schemetransport.h"
#include "silentaddress.h"
#include "testcertificates.h"
#include "testhostsfile.h"
#include "testserver.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using remoteproxyclient::TunnelProxyRemoteConnection;

namespace {

// Names as the name server answers them, each line an address in its order.
const char *const namedHosts = "127.0.0.1 front-one.zintu.test\n"
                               // The second address refuses: it is never asked.
                               "127.0.0.1 front-pair.zintu.test\n"
                               "127.0.0.2 front-pair.zintu.test\n"
                               "127.0.0.3 front-silentfirst.zintu.test\n"
                               "127.0.0.1 front-silentfirst.zintu.test\n"
                               "127.0.0.1 elsewhere.zintu.test\n";

// What sits behind the front: the test server's WebSocket, or the tunnel
// proxy's.
class Site
{
public:
    // Starts one of the two sites. The tunnel proxy has no listen call here, so a port of 0 is
    // taken as its failure to start.
    bool listen(bool tunnelProxy)
    {
        if (tunnelProxy) {
            m_tunnelProxy = std::make_unique<FakeTunnelProxy>(TestCertificates::Identity(),
                                                              FakeTunnelProxy::Kind::WebSocket);
            return m_tunnelProxy->port() != 0;
        }
        return m_server.listen();
    }
    // The tunnel proxy's existence decides, so this is meaningful only after listen(). For the
    // test server it is the plain ws port even when the link is wss: the certificate is given to
    // the front, and TLS ends there.
    quint16 port() const { return m_tunnelProxy ? m_tunnelProxy->port() : m_server.port(QStringLiteral("ws")); }
    // Listens only after listen(false); with a tunnel proxy the object exists but was never
    // started.
    TestServer &server() { return m_server; }

private:
    TestServer m_server;
    std::unique_ptr<FakeTunnelProxy> m_tunnelProxy;
};

// A link over WebSocket of the transport's or of the tunnel-proxy client's:
// whether it came up, and how it ended when it did not.
class WebSocketLink : public QObject
{
public:
    // Sets exactly one of m_tunnel and m_transport, and the other stays null; noteAndIgnore() and
    // transport() rely on that. The signals are connected before the link is started, so that no
    // early state change is missed.
    WebSocketLink(bool tunnelProxy, const QUrl &url)
    {
        if (tunnelProxy) {
            m_tunnel = std::make_unique<TunnelProxyRemoteConnection>(
                    QUuid::createUuid(), QStringLiteral("QJ-energy"), TunnelProxyRemoteConnection::ConnectionTypeWebSocket);
            QObject::connect(m_tunnel.get(), &TunnelProxyRemoteConnection::sslErrors, this,
                             [this](const QList<QSslError> &errors) { noteAndIgnore(errors); });
            QObject::connect(m_tunnel.get(), &TunnelProxyRemoteConnection::stateChanged, this,
                             [this](TunnelProxyRemoteConnection::State state) {
                                 if (state == TunnelProxyRemoteConnection::StateRemoteConnected)
                                     m_up = true;
                                 if (state == TunnelProxyRemoteConnection::StateDisconnected)
                                     m_ended = true;
                             });
            m_tunnel->connectServer(url, QUuid::createUuid());
            return;
        }
        m_transport = transportFor(url.scheme());
        QObject::connect(m_transport.get(), &ZintuTransportInterface::sslErrors, this,
                         [this](const QList<QSslError> &errors) { noteAndIgnore(errors); });
        QObject::connect(m_transport.get(), &ZintuTransportInterface::connected, this, [this]() { m_up = true; });
        QObject::connect(m_transport.get(), &ZintuTransportInterface::disconnected, this, [this]() { m_ended = true; });
        m_transport->connect(url);
    }

    // Neither flag is ever reset, so a link that came up and was lost later reports both up() and
    // ended().
    bool up() const { return m_up; }
    bool ended() const { return m_ended; }
    // Null for a link of the tunnel-proxy client, which has no transport to ask.
    ZintuTransportInterface *transport() const { return m_transport.get(); }
    QList<QSslError::SslError> sslErrors() const { return m_sslErrors; }

private:
    // Records the errors and then lets the handshake go on, so a link that is up says nothing
    // about its certificate; a test has to look at sslErrors() for that. The ignoring is done
    // inside the signal's handler because a Qt TLS socket gives up the handshake if the errors
    // still stand when the handlers return.
    void noteAndIgnore(const QList<QSslError> &errors)
    {
        for (const QSslError &error : errors)
            m_sslErrors.append(error.error());
        if (m_tunnel)
            m_tunnel->ignoreSslErrors(errors);
        else
            m_transport->ignoreSslErrors(errors);
    }

    std::unique_ptr<ZintuTransportInterface> m_transport;
    std::unique_ptr<TunnelProxyRemoteConnection> m_tunnel;
    QList<QSslError::SslError> m_sslErrors;
    bool m_up = false;
    bool m_ended = false;
};

} // namespace

// A server or a tunnel proxy behind a front that serves several sites on
// one port, routed by the name in the request's Host header, as a reverse
// proxy or a cloud ingress does.
class TestLinksBehindAFront : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QTemporaryFile has a name only once it is open. The flush below matters as well:
        // whoever opens the file by that name would not see text still in the buffer.
        QVERIFY(m_hosts.open());
        m_hosts.write(namedHosts);
        m_hosts.flush();
        TestHostsFile::use(m_hosts.fileName());
    }

    // The request names the server wherever the name's first address
    // answers; only a link that had to pass over a dead address is opened
    // on the one that answered, and its request names that address, which
    // a front routing by name does not serve.
    void theRequestNamesTheServer_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("tunnelProxy");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("byName");
        // Two kinds of site, two schemes and three names make twelve rows. Only the name whose
        // first address is silent expects the request to carry an address.
        for (const bool tunnelProxy : {false, true}) {
            for (const QString &scheme : {QStringLiteral("ws"), QStringLiteral("wss")}) {
                const char *what = tunnelProxy ? "tunnel proxy" : "server";
                QTest::addRow("%s, %s, one address", what, qPrintable(scheme))
                        << scheme << tunnelProxy << "front-one.zintu.test" << true;
                QTest::addRow("%s, %s, first of two addresses answers", what, qPrintable(scheme))
                        << scheme << tunnelProxy << "front-pair.zintu.test" << true;
                QTest::addRow("%s, %s, first of two addresses silent", what, qPrintable(scheme))
                        << scheme << tunnelProxy << "front-silentfirst.zintu.test" << false;
            }
        }
    }

    void theRequestNamesTheServer()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, tunnelProxy);
        QFETCH(QString, host);
        QFETCH(bool, byName);
        Site site;
        QVERIFY(site.listen(tunnelProxy));
        const bool secure = scheme == QLatin1String("wss");
        // For wss the certificate is made out to the name in the URL, so a check against the
        // address would show up as a mismatch.
        HostFront front(host, site.port(), secure ? TestCertificates::identity(host) : TestCertificates::Identity());
        QVERIFY(front.listen());
        SilentAddress silent;
        // Opened on the front's own port, which is known only after front.listen(). It is there in
        // every row but matters only to the name that lists this address first.
        QVERIFY(silent.open(QHostAddress(QStringLiteral("127.0.0.3")), front.port()));
        if (!byName) {
            // Set up before the link exists, since the messages come while it connects. This is a
            // check too: QTest fails a test whose expected message never arrives. The second one
            // is for the tunnel-proxy client alone; the transport's text is read from errorText()
            // at the end.
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("request names that address")));
            if (tunnelProxy) {
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                        "The server's address answered 404 Not Found to the WebSocket request")));
            }
        }

        WebSocketLink link(tunnelProxy, QUrl(QStringLiteral("%1://%2:%3").arg(scheme, host).arg(front.port())));
        // Waits for either outcome, so that a row expecting a refusal goes on as soon as the link
        // has ended.
        QTRY_VERIFY_WITH_TIMEOUT(link.up() || link.ended(), 10000);

        // With the front on port 5000, a row with byName true expects the single entry
        // "front-one.zintu.test:5000", and one with it false expects the loopback address followed
        // by ":5000". Comparing the whole list also proves that just one request was made.
        const QString named = byName ? host : QStringLiteral("127.0.0.1");
        QCOMPARE(front.hosts(), QStringList{QStringLiteral("%1:%2").arg(named).arg(front.port())});
        QCOMPARE(link.up(), byName);
        // The certificate is the server's name's, and checked against it,
        // also where the request names the address.
        QVERIFY(!link.sslErrors().contains(QSslError::HostNameMismatch));
        // Rows with a tunnel proxy end here; what follows needs the transport and the test server.
        if (!link.transport())
            return;
        if (byName) {
            // An open link is not enough: the request has to pass through the front and arrive at
            // the server behind it.
            link.transport()->sendData("{\"id\":1,\"method\":\"JSONRPC.Version\"}\n");
            QVERIFY(site.server().waitForRequest(QStringLiteral("JSONRPC.Version")));
        } else {
            QCOMPARE(link.transport()->refusedUpgrade(), QStringLiteral("404 Not Found"));
            QCOMPARE(link.transport()->errorText(),
                     QStringLiteral("The server's address answered 404 Not Found to the WebSocket request"));
        }
    }

    // What the user reads of a front that does not serve the name: its
    // answer, not a refused connection.
    void aRefusedUpgradeIsSaidWithItsStatus_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("ws") << "ws";
        QTest::newRow("wss") << "wss";
    }

    void aRefusedUpgradeIsSaidWithItsStatus()
    {
        QFETCH(QString, scheme);
        TestServer server;
        QVERIFY(server.listen());
        const bool secure = scheme == QLatin1String("wss");
        const QString served = QStringLiteral("front-one.zintu.test");
        // The front serves one name while the link below asks for another that leads to the same
        // address. Over wss the certificate is therefore for the wrong name too, and accepting it
        // through setPinnedCertificates() is what lets the link get as far as the front's HTTP
        // answer.
        HostFront front(served, server.port(QStringLiteral("ws")),
                        secure ? TestCertificates::identity(served) : TestCertificates::Identity());
        QVERIFY(front.listen());

        ZintuConnection manager(new FakeNetworkInformationSource(QNetworkInformation::Reachability::Online,
                                                                 QNetworkInformation::TransportMedium::Ethernet));
        manager.registerTransport(new WebsocketTransportFactory());
        // Longer than the ten seconds waited below, so no second attempt can add an entry to
        // front.hosts() or replace the failure being checked.
        manager.setReconnectDelays(60000, 60000);
        // The certificate is one the user trusted before.
        manager.setPinnedCertificates([](const QUuid &) { return QByteArray(); },
                                      [](const QByteArray &) { return true; });
        ZintuHosts hosts;
        const QUrl url(QStringLiteral("%1://elsewhere.zintu.test:%2").arg(scheme).arg(front.port()));
        manager.connectToHost(hosts.createWanHost(QStringLiteral("Behind a front"), url));

        QTRY_COMPARE_WITH_TIMEOUT(manager.lastFailure(), ZintuConnection::ConnectionStatusUpgradeRefused, 10000);
        QCOMPARE(manager.refusedUpgrade(), QStringLiteral("404 Not Found"));
        QCOMPARE(front.hosts(), QStringList{QStringLiteral("elsewhere.zintu.test:%1").arg(front.port())});
        QVERIFY(!manager.connected());
        // Calls off the attempt that would otherwise still be due.
        manager.disconnectFromHost();
    }

private:
    // A member, because the file is removed with this object and the lookups of every test read
    // it.
    QTemporaryFile m_hosts;
};

// The application is created before the test object and outlives it, as sockets and timers need
// its event dispatcher. The result of qExec() becomes the exit code, which is 0 only if no test
// failed.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    TestLinksBehindAFront test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linksbehindafront.moc"
