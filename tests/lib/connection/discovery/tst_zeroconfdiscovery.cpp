// mDNS discovery: which announcements become hosts and connections, and how
// connections follow their services going away. The browser is a fake that
// announces what a test gives it; the real one is only checked for coping
// without an mDNS daemon.

#include "connection/discovery/avahizeroconfbrowser.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Announces services as the mDNS daemon reports them.
class FakeZeroconfBrowser : public ZeroconfBrowser
{
    Q_OBJECT

public:
    using ZeroconfBrowser::ZeroconfBrowser;
    void startBrowser(const QString &browsedType) override { type = browsedType; }
    bool browserExists() const override { return exists; }

    QString type;
    bool exists = true;
};

struct Fixture
{
    ZintuHosts hosts;
    QAbstractItemModelTester tester{&hosts};
    QList<FakeZeroconfBrowser *> browsers;
    ZeroconfDiscovery discovery{&hosts, [this](QObject *parent) {
                                    auto *browser = new FakeZeroconfBrowser(parent);
                                    browsers.append(browser);
                                    return browser;
                                }};

    FakeZeroconfBrowser *browser(const QString &type)
    {
        for (FakeZeroconfBrowser *browser : std::as_const(browsers)) {
            if (type.startsWith(browser->type))
                return browser;
        }
        return nullptr;
    }
    void add(const ZeroconfService &service) { emit browser(service.type)->serviceAdded(service); }
    void update(const ZeroconfService &service) { emit browser(service.type)->serviceUpdated(service); }
    void remove(const ZeroconfService &service) { emit browser(service.type)->serviceRemoved(service); }
};

const QUuid serverUuid(QStringLiteral("{2c4b7d5e-1f3a-4b6c-9d8e-7f6a5b4c3d2e}"));

ZeroconfService service(const QString &type = QStringLiteral("_jsonrpc._tcp"),
                        const QString &address = QStringLiteral("192.168.0.2"), quint16 port = 2222,
                        const QByteArray &sslEnabled = "false")
{
    ZeroconfService entry;
    entry.name = QStringLiteral("zintu-cellar");
    entry.type = type;
    entry.ip = QHostAddress(address);
    entry.port = port;
    entry.txt = {{"uuid", serverUuid.toByteArray(QUuid::WithoutBraces)},
                 {"name", "Cellar"},
                 {"serverVersion", "1.14.2"},
                 {"sslEnabled", sslEnabled}};
    return entry;
}

} // namespace

class TestZeroconfDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void bothServiceTypesAreBrowsedFromTheStart()
    {
        Fixture fixture;
        QCOMPARE(fixture.browsers.count(), 2);
        QCOMPARE(fixture.browsers.at(0)->type, QStringLiteral("_jsonrpc._tcp"));
        QCOMPARE(fixture.browsers.at(1)->type, QStringLiteral("_ws._tcp"));
        QVERIFY(fixture.discovery.discovering());
        fixture.browsers.at(0)->exists = false;
        QVERIFY(fixture.discovery.available());
        fixture.browsers.at(1)->exists = false;
        QVERIFY(!fixture.discovery.available());
    }

    void anAnnouncementBecomesAHostWithAConnection_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("sslEnabled");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("bearerType");
        QTest::addColumn<bool>("secure");

        QTest::newRow("TCP") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("false") << "zintu://192.168.0.2:2222"
                             << int(Connection::BearerTypeLan) << false;
        QTest::newRow("TLS") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("true") << "zintus://192.168.0.2:2222"
                             << int(Connection::BearerTypeLan) << true;
        QTest::newRow("WebSocket") << "_ws._tcp" << "192.168.0.2" << QByteArray("") << "ws://192.168.0.2:2222"
                                   << int(Connection::BearerTypeLan) << false;
        QTest::newRow("secure WebSocket") << "_ws._tcp" << "192.168.0.2" << QByteArray("true")
                                          << "wss://192.168.0.2:2222" << int(Connection::BearerTypeLan) << true;
        QTest::newRow("TLS flag capitalised") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("True")
                                              << "zintu://192.168.0.2:2222" << int(Connection::BearerTypeLan) << false;
        QTest::newRow("TLS flag as digit") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("1")
                                           << "zintu://192.168.0.2:2222" << int(Connection::BearerTypeLan) << false;
        QTest::newRow("loopback") << "_jsonrpc._tcp" << "127.0.0.5" << QByteArray("true") << "zintus://127.0.0.5:2222"
                                  << int(Connection::BearerTypeLoopback) << true;
        QTest::newRow("type with domain") << "_jsonrpc._tcp.local." << "192.168.0.2" << QByteArray("false")
                                          << "zintu://192.168.0.2:2222" << int(Connection::BearerTypeLan) << false;
    }

    void anAnnouncementBecomesAHostWithAConnection()
    {
        QFETCH(QString, type);
        QFETCH(QString, address);
        QFETCH(QByteArray, sslEnabled);
        QFETCH(QString, url);
        QFETCH(int, bearerType);
        QFETCH(bool, secure);

        Fixture fixture;
        fixture.add(service(type, address, 2222, sslEnabled));
        QCOMPARE(fixture.hosts.rowCount(), 1);
        ZintuHost *host = fixture.hosts.get(0);
        QCOMPARE(host->uuid(), serverUuid);
        QCOMPARE(host->name(), QStringLiteral("Cellar"));
        QCOMPARE(host->version(), QStringLiteral("1.14.2"));
        QCOMPARE(host->connections()->rowCount(), 1);
        Connection *connection = host->connections()->get(0);
        QCOMPARE(connection->url(), QUrl(url));
        QCOMPARE(int(connection->bearerType()), bearerType);
        QCOMPARE(connection->secure(), secure);
        QCOMPARE(connection->displayName(), QStringLiteral("mDNS"));
        QVERIFY(connection->online());

        // Going away leaves the connection, offline; the same test of the
        // type finds it as on arrival.
        fixture.remove(service(type, address, 2222, sslEnabled));
        QVERIFY(!connection->online());
        QCOMPARE(host->connections()->rowCount(), 1);
        fixture.add(service(type, address, 2222, sslEnabled));
        QCOMPARE(host->connections()->rowCount(), 1);
        QVERIFY(connection->online());
    }

    void announcementsOfOtherKindsAreSkipped_data()
    {
        QTest::addColumn<ZeroconfService>("entry");

        ZeroconfService entry = service();
        entry.name = QStringLiteral("Zintu-cellar");
        QTest::newRow("name in another case") << entry;
        entry = service();
        entry.name = QStringLiteral("printer");
        QTest::newRow("another product") << entry;
        entry = service();
        entry.ip = QHostAddress();
        QTest::newRow("no address") << entry;
        QTest::newRow("link-local") << service(QStringLiteral("_jsonrpc._tcp"), QStringLiteral("fe80::1"));
        entry = service();
        entry.txt.remove("uuid");
        QTest::newRow("no uuid") << entry;
    }

    void announcementsOfOtherKindsAreSkipped()
    {
        QFETCH(ZeroconfService, entry);
        Fixture fixture;
        fixture.add(entry);
        QCOMPARE(fixture.hosts.rowCount(), 0);
    }

    void oneServerOnBothTypesIsOneHostWithTwoConnections()
    {
        Fixture fixture;
        fixture.add(service(QStringLiteral("_jsonrpc._tcp"), QStringLiteral("192.168.0.2"), 2223, "true"));
        fixture.add(service(QStringLiteral("_ws._tcp"), QStringLiteral("192.168.0.2"), 4445, "true"));
        QCOMPARE(fixture.hosts.rowCount(), 1);
        Connections *connections = fixture.hosts.get(0)->connections();
        QCOMPARE(connections->rowCount(), 2);
        QCOMPARE(connections->get(0)->url(), QUrl(QStringLiteral("zintus://192.168.0.2:2223")));
        QCOMPARE(connections->get(1)->url(), QUrl(QStringLiteral("wss://192.168.0.2:4445")));
    }

    void anUpdateWithoutNameEmptiesTheHostsName()
    {
        Fixture fixture;
        fixture.add(service());
        ZeroconfService updated = service();
        updated.txt.remove("name");
        fixture.update(updated);
        QCOMPARE(fixture.hosts.get(0)->name(), QString());
        QCOMPARE(fixture.hosts.get(0)->connections()->rowCount(), 1);
    }

    void removalsOfUnknownServicesChangeNothing()
    {
        Fixture fixture;
        fixture.remove(service());
        QCOMPARE(fixture.hosts.rowCount(), 0);
        fixture.add(service());
        fixture.remove(service(QStringLiteral("_ws._tcp"), QStringLiteral("192.168.0.2"), 4444));
        QVERIFY(fixture.hosts.get(0)->connections()->get(0)->online());
    }

    void withoutAnMdnsDaemonTheRealBrowserDoesNotExist()
    {
        ZintuHosts hosts;
        ZeroconfDiscovery discovery(&hosts);
        QVERIFY(!discovery.available());
        QVERIFY(!discovery.discovering());
        AvahiZeroconfBrowser browser;
        browser.startBrowser(QStringLiteral("_jsonrpc._tcp"));
        QVERIFY(!browser.browserExists());
    }
};

QTEST_GUILESS_MAIN(TestZeroconfDiscovery)
#include "tst_zeroconfdiscovery.moc"
