#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/transport/serverroutelookup.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransport.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintuconnection.h"

#include "connectproxy.h"
#include "linkdestination.h"
#include "silentaddress.h"
#include "socks5proxy.h"
#include "testhostsfile.h"
#include "fakenetworkinformationsource.h"
#include "faketunnelproxy.h"
#include "schemetransport.h"
#include "testserver.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

namespace {

// Outside every private range, and unknown to every name server: only the
// stand-in proxy can reach it.
const QString publicName = QStringLiteral("home.zintu.example");

// Names as a home network's resolver gives them: its router answers for
// its own domain and for the names of the devices it serves.
const char *const homeNetworkHosts = "127.0.0.1 homeserver.lan homeserver zintu.home.arpa box.internal fritz.box\n"
                                     "127.0.0.1 zintu.example.net\n"
                                     "100.64.7.1 zintu-vpn.example.net\n"
                                     "198.51.100.7 public.zintu.example\n"
                                     // Public addresses that only a proxy reaches, the first of
                                     // two silent there.
                                     "198.51.100.20 socks-one.zintu.example\n"
                                     "198.51.100.21 socks-two.zintu.example\n"
                                     "198.51.100.22 socks-two.zintu.example\n"
                                     // Its name server takes the query and never answers.
                                     // One name a row: a lookup of the name is not
                                     // shared with the row before.
                                     "silent quiet-zintu.zintu.example quiet-zintus.zintu.example"
                                     " quiet-ws.zintu.example quiet-wss.zintu.example\n";

// A port on which nothing listens.
quint16 deadPort()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return closed.serverPort();
}

// A connection manager on a wired network, with the transports of servers.
std::unique_ptr<ZintuConnection> wiredManager()
{
    auto manager = std::make_unique<ZintuConnection>(new FakeNetworkInformationSource(
            QNetworkInformation::Reachability::Online, QNetworkInformation::TransportMedium::Ethernet));
    manager->registerTransport(new TcpSocketTransportFactory());
    manager->registerTransport(new WebsocketTransportFactory());
    return manager;
}

} // namespace

// Links to servers under the proxy variables of the environment, against a
// real proxy process on loopback.
class TestProxiedLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_hosts.open());
        m_hosts.write(homeNetworkHosts);
        m_hosts.flush();
        TestHostsFile::use(m_hosts.fileName());
    }

    void cleanup()
    {
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "NO_PROXY", "HTTP_PROXY"})
            qunsetenv(name);
        ServerRouteLookup::setTimeLimit(ServerRouteLookup::DefaultTimeLimitMs);
        TestHostsFile::releaseSilentLookups();
    }

    void aLinkGoesThroughTheProxyOnlyOutsideTheHomeNetwork_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("serverAddress");
        QTest::addColumn<bool>("publicHost");
        for (const QString &scheme : TestServer::schemes()) {
            QTest::addRow("%s to 127.0.0.1", qPrintable(scheme)) << scheme << "127.0.0.1" << false;
            // Proxy settings commonly spare "localhost" and 127.0.0.1 alone;
            // the rest of the range stands here for the home network.
            QTest::addRow("%s to 127.0.0.2", qPrintable(scheme)) << scheme << "127.0.0.2" << false;
            QTest::addRow("%s to a public name", qPrintable(scheme)) << scheme << "127.0.0.1" << true;
        }
    }

    void aLinkGoesThroughTheProxyOnlyOutsideTheHomeNetwork()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, serverAddress);
        QFETCH(bool, publicHost);
        TestServer server;
        QVERIFY(server.listen(QHostAddress(serverAddress)));
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(publicName, QHostAddress::LocalHost);
        qputenv("http_proxy", proxy.url().toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy data(transport.get(), &ZintuTransportInterface::dataReady);
        // The test certificate names neither loopback nor the public name.
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport](const QList<QSslError> &errors) { transport->ignoreSslErrors(errors); });
        const QUrl url = publicHost ? withHost(server.url(scheme), publicName) : server.url(scheme);
        QVERIFY(transport->connect(url));
        QVERIFY(connected.wait(10000));

        // A whole round trip, so that the bytes are known to have crossed.
        transport->sendData("{\"id\":1,\"method\":\"JSONRPC.Version\"}\n");
        QVERIFY(server.waitForRequest(QStringLiteral("JSONRPC.Version")));
        QTRY_VERIFY(data.count() > 0);

        if (publicHost) {
            QCOMPARE(proxy.targets(), QStringList({QStringLiteral("%1:%2").arg(publicName).arg(url.port())}));
            QCOMPARE(transport->proxyName(), proxy.url());
        } else {
            QCOMPARE(proxy.targets(), QStringList());
            QCOMPARE(transport->proxyName(), QString());
        }
    }

    void aHomeNetworkServerIsNeverReachedThroughTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        const QStringList hosts = {"192.168.77.1", "10.77.0.1",     "172.20.0.1",           "169.254.77.1",
                                   "fd00::77",     "100.64.77.1",   "zintu-vpn.example.net", "zintu-home.local"};
        for (const QString &scheme : TestServer::schemes()) {
            for (const QString &host : hosts)
                QTest::addRow("%s to %s", qPrintable(scheme), qPrintable(host)) << scheme << host;
        }
    }

    void aHomeNetworkServerIsNeverReachedThroughTheProxy()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        TestServer server;
        QVERIFY(server.listen());
        // Only the proxy could reach the server at that address: this
        // machine has only loopback.
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(host, QHostAddress::LocalHost);
        qputenv("http_proxy", proxy.url().toUtf8());
        qputenv("https_proxy", proxy.url().toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport](const QList<QSslError> &errors) { transport->ignoreSslErrors(errors); });
        QVERIFY(transport->connect(withHost(server.url(scheme), host)));
        QTRY_VERIFY_WITH_TIMEOUT(connected.count() + error.count() > 0, 20000);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(proxy.targets(), QStringList());
    }

    void aHomeServerNamedByTheHomeNetworkIsReachedDirectly_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("throughProxy");
        const QStringList homeNames = {"homeserver.lan", "homeserver",   "zintu.home.arpa",
                                       "box.internal",   "fritz.box",    "zintu.example.net"};
        for (const QString &scheme : TestServer::schemes()) {
            for (const QString &host : homeNames)
                QTest::addRow("%s to %s", qPrintable(scheme), qPrintable(host)) << scheme << host << false;
            // A public address stays behind the proxy, which alone reaches
            // it here.
            QTest::addRow("%s to a name of a public address", qPrintable(scheme))
                    << scheme << "public.zintu.example" << true;
        }
    }

    void aHomeServerNamedByTheHomeNetworkIsReachedDirectly()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(bool, throughProxy);
        TestServer server;
        QVERIFY(server.listen());
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(host, QHostAddress::LocalHost);
        qputenv("http_proxy", proxy.url().toUtf8());
        qputenv("https_proxy", proxy.url().toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport](const QList<QSslError> &errors) { transport->ignoreSslErrors(errors); });
        const QUrl url = withHost(server.url(scheme), host);
        QVERIFY(transport->connect(url));
        QCOMPARE(transport->connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
        QVERIFY(connected.wait(10000));
        transport->sendData("{\"id\":1,\"method\":\"JSONRPC.Version\"}\n");
        QVERIFY(server.waitForRequest(QStringLiteral("JSONRPC.Version")));

        const QStringList tunnels = throughProxy ? QStringList{QStringLiteral("%1:%2").arg(host).arg(url.port())}
                                                 : QStringList();
        QCOMPARE(proxy.targets(), tunnels);
        QCOMPARE(transport->proxyName(), throughProxy ? proxy.url() : QString());
    }

    // Through a SOCKS5 proxy (an SSH tunnel's, say) the link is the socket
    // that asked the proxy for it, whichever of the name's addresses
    // answered: the session reaches the server through the proxy, and the
    // certificate is checked against the server's name.
    void aLinkThroughASocksProxyCarriesTheSession_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("proxyScheme");
        QTest::addColumn<QString>("host");
        // What the proxy is asked for, "%1" standing for the port.
        QTest::addColumn<QStringList>("asked");
        for (const QString &scheme : TestServer::schemes() + QStringList{"tunnel"}) {
            const bool webSocket = scheme.startsWith(QLatin1String("ws"));
            QTest::addRow("%s, socks5, one address", qPrintable(scheme))
                    << scheme << "socks5" << "socks-one.zintu.example" << QStringList{"198.51.100.20:%1"};
            // A WebSocket cannot take over the link that won: it asks for
            // one of its own to the address that answered.
            QStringList twoAsked{"198.51.100.21:%1", "198.51.100.22:%1"};
            if (webSocket)
                twoAsked.append("198.51.100.22:%1");
            QTest::addRow("%s, socks5, first of two addresses silent", qPrintable(scheme))
                    << scheme << "socks5" << "socks-two.zintu.example" << twoAsked;
            QTest::addRow("%s, socks5h", qPrintable(scheme))
                    << scheme << "socks5h" << "socks-one.zintu.example" << QStringList{"socks-one.zintu.example:%1"};
        }
    }

    void aLinkThroughASocksProxyCarriesTheSession()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, proxyScheme);
        QFETCH(QString, host);
        QFETCH(QStringList, asked);
        LinkDestination destination;
        QVERIFY(destination.listen(scheme, QHostAddress::LocalHost, host));
        const quint16 port = destination.port();
        SilentAddress silent;
        QVERIFY(silent.open(QHostAddress(QStringLiteral("127.0.0.3")), port));
        Socks5Proxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(QStringLiteral("198.51.100.20"), QHostAddress::LocalHost);
        proxy.mapTo(QStringLiteral("198.51.100.21"), QHostAddress(QStringLiteral("127.0.0.3")));
        proxy.mapTo(QStringLiteral("198.51.100.22"), QHostAddress::LocalHost);
        proxy.mapTo(QStringLiteral("socks-one.zintu.example"), QHostAddress::LocalHost);
        qputenv("all_proxy", proxy.url(proxyScheme).toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy data(transport.get(), &ZintuTransportInterface::dataReady);
        QList<QSslError::SslError> seen;
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport, &seen](const QList<QSslError> &errors) {
                    for (const QSslError &sslError : errors)
                        seen.append(sslError.error());
                    transport->ignoreSslErrors(errors);
                });
        QVERIFY(transport->connect(withHost(destination.url(), host)));
        QVERIFY(connected.wait(10000));

        // A whole round trip, so that the session is known to have crossed.
        transport->sendData("{\"id\":1,\"method\":\"JSONRPC.Version\"}\n");
        QVERIFY(destination.server().waitForRequest(QStringLiteral("JSONRPC.Version")));
        QTRY_VERIFY(data.count() > 0);
        // In any order: a busy machine may hold the first runner back.
        QStringList expected;
        for (const QString &target : asked)
            expected.append(target.arg(port));
        QStringList targets = proxy.targets();
        targets.sort();
        expected.sort();
        QCOMPARE(targets, expected);
        QVERIFY(!seen.contains(QSslError::HostNameMismatch));
    }

    void aPlainLinkIgnoresHttpProxyInCapitals()
    {
        TestServer server;
        QVERIFY(server.listen());
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(publicName, QHostAddress::LocalHost);
        // What a web server's CGI makes of a request's "Proxy:" header.
        qputenv("HTTP_PROXY", proxy.url().toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(QStringLiteral("ws"));
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        QVERIFY(transport->connect(withHost(server.url(QStringLiteral("ws")), publicName)));
        // Directly, the name is unknown: only the proxy knew it.
        QVERIFY(error.wait(20000));
        QCOMPARE(proxy.targets(), QStringList());
        QCOMPARE(transport->proxyName(), QString());
    }

    void noProxyKeepsAServerOffTheProxy_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact name") << "no_proxy" << "other.example," + publicName;
        QTest::newRow("domain suffix") << "no_proxy" << "zintu.example";
        QTest::newRow("domain with dot") << "NO_PROXY" << ".zintu.example";
        QTest::newRow("wildcard") << "no_proxy" << "*";
        QTest::newRow("domain with star") << "no_proxy" << "*.zintu.example";
        QTest::newRow("name and port") << "no_proxy" << publicName + ":%1";
    }

    void noProxyKeepsAServerOffTheProxy()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        TestServer server;
        QVERIFY(server.listen());
        value.replace(QLatin1String("%1"), QString::number(server.url().port()));
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(publicName, QHostAddress::LocalHost);
        qputenv("http_proxy", proxy.url().toUtf8());
        qputenv(variable.toLatin1().constData(), value.toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(QStringLiteral("zintu"));
        QSignalSpy error(transport.get(), &ZintuTransportInterface::error);
        QVERIFY(transport->connect(withHost(server.url(), publicName)));
        // Directly, the name is unknown: only the proxy knew it.
        QVERIFY(error.wait(20000));
        QCOMPARE(error.first().first().value<QAbstractSocket::SocketError>(), QAbstractSocket::HostNotFoundError);
        QCOMPARE(proxy.targets(), QStringList());
        QCOMPARE(transport->proxyName(), QString());
    }

    void aDeadProxyLeavesTheHomeNetworkReachable_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("serverAddress");
        for (const QString &scheme : TestServer::schemes()) {
            QTest::addRow("%s at 127.0.0.1", qPrintable(scheme)) << scheme << "127.0.0.1";
            QTest::addRow("%s at 127.0.0.2", qPrintable(scheme)) << scheme << "127.0.0.2";
        }
    }

    void aDeadProxyLeavesTheHomeNetworkReachable()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, serverAddress);
        TestServer server;
        QVERIFY(server.listen(QHostAddress(serverAddress)));
        qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(deadPort()).toUtf8());
        qputenv("https_proxy", QStringLiteral("http://127.0.0.1:%1").arg(deadPort()).toUtf8());

        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport](const QList<QSslError> &errors) { transport->ignoreSslErrors(errors); });
        QVERIFY(transport->connect(server.url(scheme)));
        QVERIFY(connected.wait(10000));
    }

    void aFailureAtTheProxyNamesTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("failingProxy");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<bool>("saysWhy");
        const QString dead = QStringLiteral("http://127.0.0.1:%1").arg(deadPort());
        // A kind of proxy that cannot be used: the link is not opened
        // around it.
        const QString unusable = QStringLiteral("https://127.0.0.1:%1").arg(deadPort());
        const QString unknown = QStringLiteral("http://proxy.zintu.invalid:3128");
        for (const QString &scheme : TestServer::schemes()) {
            QTest::addRow("%s, dead proxy", qPrintable(scheme)) << scheme << dead << QByteArray() << true;
            QTest::addRow("%s, unusable proxy", qPrintable(scheme)) << scheme << unusable << QByteArray() << false;
            QTest::addRow("%s, proxy name unknown", qPrintable(scheme)) << scheme << unknown << QByteArray() << true;
            // As a proxy that carries tunnels to port 443 only answers.
            QTest::addRow("%s, tunnel refused", qPrintable(scheme)) << scheme << QString() << QByteArray("403 Forbidden")
                                                                   << true;
            QTest::addRow("%s, server unknown to the proxy", qPrintable(scheme))
                    << scheme << QString() << QByteArray("404 Not Found") << true;
            QTest::addRow("%s, server refused the proxy", qPrintable(scheme))
                    << scheme << QString() << QByteArray("503 Service Unavailable") << true;
            // It takes the request for the tunnel and never answers (no
            // refusal): the server never had a chance.
            QTest::addRow("%s, proxy never answers", qPrintable(scheme)) << scheme << QString() << QByteArray() << true;
        }
    }

    void aFailureAtTheProxyNamesTheProxy()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, failingProxy);
        QFETCH(QByteArray, refusal);
        QFETCH(bool, saysWhy);
        ConnectProxy proxy;
        if (failingProxy.isEmpty()) {
            QVERIFY(proxy.listen());
            if (refusal.isEmpty())
                proxy.stayQuiet();
            else
                proxy.refuseWith(refusal);
            failingProxy = proxy.url();
        }
        qputenv("all_proxy", failingProxy.toUtf8());

        const std::unique_ptr<ZintuConnection> wired = wiredManager();
        ZintuConnection &manager = *wired;
        manager.setHandshakeTimeout(500);
        ZintuHosts hosts;
        ZintuHost *host = hosts.createWanHost(QStringLiteral("Far away"),
                                              QUrl(QStringLiteral("%1://%2:2222").arg(scheme, publicName)));
        QSignalSpy status(&manager, &ZintuConnection::connectionStatusChanged);
        manager.connectToHost(host);
        QTRY_COMPARE_WITH_TIMEOUT(manager.connectionStatus(), ZintuConnection::ConnectionStatusProxyFailed, 10000);
        QCOMPARE(manager.failedProxy(), failingProxy);
        QVERIFY2(manager.failedProxyReason().isEmpty() != saysWhy, qPrintable(manager.failedProxyReason()));
        if (failingProxy == proxy.url() && refusal.isEmpty()) {
            QCOMPARE(manager.failedProxyReason(), QStringLiteral("The proxy did not answer in time"));
            // It had taken the connection and the request.
            QCOMPARE(proxy.targets().value(0), QStringLiteral("%1:2222").arg(publicName));
        }
        QVERIFY(!manager.connected());
        manager.disconnectFromHost();
    }

    // Whether a name stands for a home address is asked of the name server
    // before a proxy is chosen; one that never answers leaves the link to
    // the proxy once the lookup's own bound has passed, and the attempt's
    // time counts from there: here it is shorter than the lookup's bound.
    void aNameServerThatNeverAnswersLeavesTheLinkToTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

    void aNameServerThatNeverAnswersLeavesTheLinkToTheProxy()
    {
        QFETCH(QString, scheme);
        const QString quietName = QStringLiteral("quiet-%1.zintu.example").arg(scheme);
        TestServer server;
        QVERIFY(server.listen());
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(quietName, QHostAddress::LocalHost);
        qputenv("all_proxy", proxy.url().toUtf8());
        ServerRouteLookup::setTimeLimit(1000);

        const std::unique_ptr<ZintuConnection> wired = wiredManager();
        ZintuConnection &manager = *wired;
        manager.setHandshakeTimeout(800);
        manager.setReconnectDelays(10, 100);
        // The test certificate names neither loopback nor the name; it is
        // one the user trusted before.
        const QByteArray trusted = server.identity().certificate.toPem();
        manager.setPinnedCertificates([](const QUuid &) { return QByteArray(); },
                                      [trusted](const QByteArray &pem) { return pem == trusted; });
        QList<ZintuConnection::ConnectionStatus> failures;
        connect(&manager, &ZintuConnection::connectionStatusChanged, this, [&manager, &failures]() {
            if (manager.connectionStatus() != ZintuConnection::ConnectionStatusConnecting)
                failures.append(manager.connectionStatus());
        });
        ZintuHosts hosts;
        const QUrl url = withHost(server.url(scheme), quietName);
        manager.connectToHost(hosts.createWanHost(QStringLiteral("Far away"), url));

        QTRY_VERIFY_WITH_TIMEOUT(manager.connected(), 10000);
        QCOMPARE(proxy.targets(), QStringList({QStringLiteral("%1:%2").arg(quietName).arg(url.port())}));
        QCOMPARE(failures, QList<ZintuConnection::ConnectionStatus>());
        // The link did not wait for the name server, which still has not
        // answered.
        QVERIFY(TestHostsFile::silentLookups() > 0);
        manager.disconnectFromHost();
    }

    void aTunnelProxyOutsideIsReachedThroughTheSystemProxy()
    {
        const QUuid serverUuid = QUuid::createUuid();
        FakeTunnelProxy tunnelProxy;
        ConnectProxy proxy;
        QVERIFY(proxy.listen());
        proxy.mapTo(QStringLiteral("relay.zintu.example"), QHostAddress::LocalHost);
        qputenv("http_proxy", proxy.url().toUtf8());

        TunnelProxyTransport transport;
        QSignalSpy requests(&tunnelProxy, &FakeTunnelProxy::requestReceived);
        QVERIFY(transport.connect(withHost(tunnelProxy.url(QStringLiteral("tunnel"), serverUuid),
                                           QStringLiteral("relay.zintu.example"))));
        QVERIFY(requests.wait(10000));
        QCOMPARE(proxy.targets(),
                 QStringList({QStringLiteral("relay.zintu.example:%1").arg(tunnelProxy.port())}));
    }

private:
    QTemporaryFile m_hosts;
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestProxiedLinks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_proxiedlinks.moc"
