// Finding servers and reaching them from an empty slot: servers announced on
// a network that exists only in this test (a fake mDNS), a tunnel through a
// fake remote proxy, and how safe each link is, in words.
//
// With ZINTU_SCREENSHOT_DIR set, the servers page with found servers, the
// remote-proxy form and the security of a verified and of a tunnelled link
// are saved there; see interfacetest.h.

#include "interfacetest.h"

#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "hosts/hostcache.h"

#include "faketunnelproxy.h"
#include "fakezeroconfbrowser.h"
#include "testcertificates.h"

#include <QQuickItem>
#include <QSettings>
#include <QSslConfiguration>
#include <QtTest>

class TestServerDiscovery : public InterfaceTest
{
    Q_OBJECT

private:
    FakeZeroconfNetwork m_network;
    const QUuid m_otherServer = QUuid(QStringLiteral("{7d0c2b9e-3a41-4f6b-8e2d-5c1a9f0b4e37}"));

    QList<QQuickItem *> serverRows()
    {
        QList<QQuickItem *> rows;
        auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("knownServersList")));
        if (!list)
            return rows;
        const QList<QQuickItem *> children = list->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *row : children) {
            if (row->isVisible() && row->property("host").value<QObject *>())
                rows.append(row);
        }
        return rows;
    }

    // The rows of the server with that uuid on the servers page.
    QList<QQuickItem *> rowsOf(const QUuid &uuid)
    {
        QList<QQuickItem *> rows;
        for (QQuickItem *row : serverRows()) {
            if (row->property("host").value<QObject *>()->property("uuid").toUuid() == uuid)
                rows.append(row);
        }
        return rows;
    }

    HostCache *hostCache() const { return qobject_cast<HostCache *>(find(QStringLiteral("hostCache"))); }

    // The security of the link as the server's menu says it; the menu stays
    // open for a picture.
    QString menuSecurityText()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *entry = nullptr;
        if (!QTest::qWaitFor([&]() { return (entry = find(QStringLiteral("linkSecurityEntry"))) != nullptr; }, 10000))
            return QString();
        QObject *text = find(QStringLiteral("linkSecurityText"), entry);
        return text ? text->property("text").toString() : QString();
    }

    void closeMenuAndLeave()
    {
        key(Qt::Key_Escape);
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // The test server announces itself on the network twice, by both its
    // link kinds, and the "Attic" server once, encrypted. The browsers hear
    // them as a daemon reports each announcement, also a repeated one.
    void announceServers()
    {
        QTRY_COMPARE(m_network.browserCount(), 2);
        const QHostAddress loopback(QHostAddress::LocalHost);
        const QUuid uuid = server().serverUuid();
        const QString name = server().helloParams().value(QStringLiteral("name")).toString();
        m_network.add(FakeZeroconfNetwork::serverService(QStringLiteral("_jsonrpc._tcp"), loopback,
                                                         quint16(server().url(QStringLiteral("zintu")).port()), uuid,
                                                         name, QStringLiteral("1.14.2"), false));
        m_network.add(FakeZeroconfNetwork::serverService(QStringLiteral("_ws._tcp"), loopback,
                                                         quint16(server().url(QStringLiteral("ws")).port()), uuid,
                                                         name, QStringLiteral("1.14.2"), false));
        const QHostAddress attic(QStringLiteral("127.0.0.3"));
        m_network.add(FakeZeroconfNetwork::serverService(QStringLiteral("_jsonrpc._tcp"), attic, 2223, m_otherServer,
                                                         QStringLiteral("Attic"), QStringLiteral("1.13.0"), true));
    }

    void connectToTypedAddress(const QString &address)
    {
        set(QStringLiteral("addressField"), "text", address);
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);
    }

private slots:
    void initTestCase()
    {
        // A "tunnels" proxy must be trusted by the system; in this process
        // the test certificate is.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(TestCertificates::identity().certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);

        QVERIFY(server().listen());
        setDiscoveryBackends(m_network.discoveryBackends());
        QVERIFY(start());
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void whileNothingIsFoundThePageSaysItSearches()
    {
        QVERIFY(hostCache()->discovery()->discovering());
        QVERIFY(!hostCache()->discovery()->bluetoothDiscoveryEnabled());
        QTRY_COMPARE(m_network.browserCount(), 2);
        QObject *searching = nullptr;
        QTRY_VERIFY((searching = find(QStringLiteral("searchingText"))));
        QVERIFY(searching->property("visible").toBool());
        QCOMPARE(serverRows().size(), 0);
    }

    void aServerAnnouncedOnTheNetworkIsOfferedOnce()
    {
        const QUuid uuid = server().serverUuid();
        announceServers();
        QTRY_COMPARE(serverRows().size(), 2);
        QCOMPARE(rowsOf(uuid).size(), 1);
        QCOMPARE(rowsOf(m_otherServer).size(), 1);
        QTRY_VERIFY(!find(QStringLiteral("searchingText"))->property("visible").toBool());
        QObject *details = find(QStringLiteral("serverDetails"), rowsOf(m_otherServer).first());
        QVERIFY(details->property("text").toString().contains(QStringLiteral("1.13.0")));
        QVERIFY(find(QStringLiteral("encryptedMark"), rowsOf(m_otherServer).first())->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("encryptedMark"), rowsOf(uuid).first())->property("visible").toBool());
        shoot(QStringLiteral("servers-found"));
    }

    void choosingAFoundServerConnectsAndCachesIt()
    {
        const QUuid uuid = server().serverUuid();
        announceServers();
        QTRY_COMPARE(rowsOf(uuid).size(), 1);
        click(rowsOf(uuid).first());
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);
        // While a server is connected the network is not searched.
        QTRY_VERIFY(!hostCache()->discovery()->discovering());

        QSettings settings;
        settings.beginGroup(QStringLiteral("HostCache"));
        QVERIFY(settings.childGroups().contains(uuid.toString()));

        QVERIFY(menuSecurityText().startsWith(QStringLiteral("Not encrypted")));
        closeMenuAndLeave();

        // Known now, and still found: the same one row.
        QTRY_VERIFY(hostCache()->discovery()->discovering());
        QTRY_COMPARE(rowsOf(uuid).size(), 1);
        QCOMPARE(serverRows().size(), 2);
    }

    void anEncryptedLinkSaysWhetherTheCertificateIsTheRememberedOne()
    {
        const QString address = server().url(QStringLiteral("zintus")).toString();
        connectToTypedAddress(address);
        QVERIFY(menuSecurityText().contains(QStringLiteral("remembered at this first connection")));
        closeMenuAndLeave();

        connectToTypedAddress(address);
        QVERIFY(menuSecurityText().contains(QStringLiteral("is the one remembered")));
        shoot(QStringLiteral("security-verified"));
        closeMenuAndLeave();
        // The typed address led to the server already offered: one row.
        QTRY_COMPARE(rowsOf(server().serverUuid()).size(), 1);
    }

    void aTunnelEnteredInTheFormConnectsThroughTheProxy()
    {
        FakeTunnelProxy proxy(TestCertificates::identity());
        proxy.coreServer = server().url(QStringLiteral("zintu"));

        set(QStringLiteral("remoteProxyToggle"), "checked", true);
        QTRY_VERIFY(find(QStringLiteral("remoteProxyForm"))->property("visible").toBool());
        QVERIFY(find(QStringLiteral("proxyEncryptedSwitch"))->property("checked").toBool());
        set(QStringLiteral("proxyAddressField"), "text", QStringLiteral("127.0.0.1"));
        set(QStringLiteral("proxyPortField"), "text", QString::number(proxy.port()));
        set(QStringLiteral("proxyServerUuidField"), "text", server().serverUuid().toString(QUuid::WithoutBraces));
        // Tall enough to show the whole form below the servers.
        const QSize size = window()->size();
        resize(size.width(), 1150);
        shoot(QStringLiteral("remote-proxy-form"));
        resize(size.width(), size.height());

        click(find(QStringLiteral("proxyConnectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), 15000);
        QCOMPARE(proxy.linkCount(), 1);
        const QString text = menuSecurityText();
        QVERIFY2(text.contains(QStringLiteral("encrypted only as far as the proxy")), qPrintable(text));
        shoot(QStringLiteral("security-tunnel"));
        closeMenuAndLeave();
    }

    void aTypedTunnelUrlGivesAHostWithACloudConnection()
    {
        FakeTunnelProxy proxy;
        proxy.coreServer = server().url(QStringLiteral("zintu"));
        const QUrl url = proxy.url(QStringLiteral("tunnel"), server().serverUuid());

        connectToTypedAddress(url.toString());
        QCOMPARE(proxy.linkCount(), 1);
        QCOMPARE(menuSecurityText(), QStringLiteral("Through a remote proxy, not encrypted."));
        ZintuHost *host = hostCache()->find(server().serverUuid());
        QVERIFY(host);
        Connection *tunnel = host->connections()->find(HostCache::urlFromAddress(url.toString()));
        QVERIFY(tunnel);
        QCOMPARE(tunnel->bearerType(), Connection::BearerTypeCloud);
        QVERIFY(tunnel->manual());
        closeMenuAndLeave();
    }
};

QTEST_MAIN(TestServerDiscovery)
#include "tst_serverdiscovery.moc"
