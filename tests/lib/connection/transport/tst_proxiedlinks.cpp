#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransport.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintuconnection.h"

#include "connectproxy.h"
#include "fakenetworkinformationsource.h"
#include "faketunnelproxy.h"
#include "testserver.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// Outside every private range, and unknown to every name server: only the
// stand-in proxy can reach it.
const QString publicName = QStringLiteral("home.zintu.example");

std::unique_ptr<ZintuTransportInterface> transportFor(const QString &scheme)
{
    if (scheme.startsWith(QLatin1String("ws")))
        return std::unique_ptr<ZintuTransportInterface>(WebsocketTransportFactory().createTransport(nullptr));
    return std::unique_ptr<ZintuTransportInterface>(TcpSocketTransportFactory().createTransport(nullptr));
}

QUrl withHost(QUrl url, const QString &host)
{
    url.setHost(host);
    return url;
}

// A port on which nothing listens.
quint16 deadPort()
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    return closed.serverPort();
}

} // namespace

// Links to servers under the proxy variables of the environment, against a
// real proxy process on loopback.
class TestProxiedLinks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy", "NO_PROXY"})
            qunsetenv(name);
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
        const QStringList hosts = {"192.168.77.1", "10.77.0.1", "172.20.0.1", "169.254.77.1", "fd00::77",
                                   "zintu-home.local"};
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

    void noProxyKeepsAServerOffTheProxy_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact name") << "no_proxy" << "other.example," + publicName;
        QTest::newRow("domain suffix") << "no_proxy" << "zintu.example";
        QTest::newRow("domain with dot") << "NO_PROXY" << ".zintu.example";
        QTest::newRow("wildcard") << "no_proxy" << "*";
    }

    void noProxyKeepsAServerOffTheProxy()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        TestServer server;
        QVERIFY(server.listen());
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
        const QString dead = QStringLiteral("http://127.0.0.1:%1").arg(deadPort());
        // A kind of proxy that cannot be used: the link is not opened
        // around it.
        const QString unusable = QStringLiteral("https://127.0.0.1:%1").arg(deadPort());
        for (const QString &scheme : TestServer::schemes()) {
            QTest::addRow("%s, dead proxy", qPrintable(scheme)) << scheme << dead;
            QTest::addRow("%s, unusable proxy", qPrintable(scheme)) << scheme << unusable;
        }
    }

    void aFailureAtTheProxyNamesTheProxy()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, failingProxy);
        const QString deadProxy = failingProxy;
        qputenv("all_proxy", deadProxy.toUtf8());

        ZintuConnection manager(new FakeNetworkInformationSource(QNetworkInformation::Reachability::Online,
                                                                 QNetworkInformation::TransportMedium::Ethernet));
        manager.registerTransport(new TcpSocketTransportFactory());
        manager.registerTransport(new WebsocketTransportFactory());
        ZintuHosts hosts;
        ZintuHost *host = hosts.createWanHost(QStringLiteral("Far away"),
                                              QUrl(QStringLiteral("%1://%2:2222").arg(scheme, publicName)));
        QSignalSpy status(&manager, &ZintuConnection::connectionStatusChanged);
        manager.connectToHost(host);
        QTRY_COMPARE_WITH_TIMEOUT(manager.connectionStatus(), ZintuConnection::ConnectionStatusProxyFailed, 10000);
        QCOMPARE(manager.failedProxy(), deadProxy);
        QVERIFY(!manager.connected());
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
};

QTEST_MAIN(TestProxiedLinks)
#include "tst_proxiedlinks.moc"
