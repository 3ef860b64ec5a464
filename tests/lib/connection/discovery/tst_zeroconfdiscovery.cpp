// mDNS discovery: which announcements become hosts and connections, and how
// connections follow their services going away. The browser is a fake that
// announces what a test gives it; the real one is only checked for coping
// without an mDNS daemon.

#include "connection/discovery/avahizeroconfbrowser.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include "fakezeroconfbrowser.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Joins a host model, a fake network and the discovery under test. A test emits a browser signal
// through add, update or remove and reads the resulting hosts straight away, without running an
// event loop, so discovery has to handle each announcement synchronously. Every test, and every
// data row, builds a fresh Fixture, so no announcement carries over.
struct Fixture
{
    ZintuHosts hosts;
    // Watches the model for the fixture's whole life: a badly announced row insertion or change
    // fails the running test, even where the test itself only compares values.
    QAbstractItemModelTester tester{&hosts};
    FakeZeroconfNetwork network;
    // Has to stay the last member: its initialiser uses hosts and network, and members are built
    // in declaration order. Destruction runs backwards, so discovery goes while both still exist.
    ZeroconfDiscovery discovery{&hosts, network.factory()};

    // A service of a type no browser asked for is reported by the first,
    // as a daemon might.
    FakeZeroconfBrowser *browser(const QString &type)
    {
        // The fallback lookup is not checked for null, so discovery must have created its
        // _jsonrpc._tcp browser by the time its constructor returns.
        FakeZeroconfBrowser *browser = network.browser(type);
        return browser ? browser : network.browser(QStringLiteral("_jsonrpc._tcp"));
    }
    void add(const ZeroconfService &service) { emit browser(service.type)->serviceAdded(service); }
    void update(const ZeroconfService &service) { emit browser(service.type)->serviceUpdated(service); }
    void remove(const ZeroconfService &service) { emit browser(service.type)->serviceRemoved(service); }
};

// The identity shared by all announcements made here. Tests that prepare a host by hand give it
// this uuid so that announcements match it.
const QUuid serverUuid(QStringLiteral("{2c4b7d5e-1f3a-4b6c-9d8e-7f6a5b4c3d2e}"));

// Builds an announcement that discovery accepts as it stands; tests then change the one thing they
// are about. Interface, protocol and the remote flag keep the defaults of ZeroconfService. The TLS
// flag is raw bytes, so that rows can try different spellings of it.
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
        QCOMPARE(fixture.network.browserCount(), 2);
        QVERIFY(fixture.browser(QStringLiteral("_jsonrpc._tcp")));
        QVERIFY(fixture.browser(QStringLiteral("_ws._tcp")));
        QVERIFY(fixture.discovery.discovering());
        // Discovery stays available while at least one of its two browsers exists: true after the
        // first is switched off, false after the second. No signal is sent here, so available()
        // has to reflect the browsers' state at the time of the call.
        fixture.browser(QStringLiteral("_jsonrpc._tcp"))->exists = false;
        QVERIFY(fixture.discovery.available());
        fixture.browser(QStringLiteral("_ws._tcp"))->exists = false;
        QVERIFY(!fixture.discovery.available());
    }

    // The service type picks the scheme pair, zintu/zintus or ws/wss, and the TLS flag picks
    // within the pair. Address and port go into the URL unchanged, and the address alone decides
    // the bearer type.
    void anAnnouncementBecomesAHostWithAConnection_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("sslEnabled");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("bearerType");
        QTest::addColumn<bool>("secure");

        // Qt Test stores a bare string literal in a row as a QString. That suits the QString
        // columns, but the flag column holds a QByteArray, so its values need the explicit
        // constructor or the row fails on a type mismatch.
        QTest::newRow("TCP") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("false") << "zintu://192.168.0.2:2222"
                             << int(Connection::BearerTypeLan) << false;
        QTest::newRow("TLS") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("true") << "zintus://192.168.0.2:2222"
                             << int(Connection::BearerTypeLan) << true;
        QTest::newRow("WebSocket") << "_ws._tcp" << "192.168.0.2" << QByteArray("") << "ws://192.168.0.2:2222"
                                   << int(Connection::BearerTypeLan) << false;
        QTest::newRow("secure WebSocket") << "_ws._tcp" << "192.168.0.2" << QByteArray("true")
                                          << "wss://192.168.0.2:2222" << int(Connection::BearerTypeLan) << true;
        QTest::newRow("TLS flag capitalised") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("True")
                                              << "zintus://192.168.0.2:2222" << int(Connection::BearerTypeLan) << true;
        QTest::newRow("TLS flag in capitals") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("TRUE")
                                              << "zintus://192.168.0.2:2222" << int(Connection::BearerTypeLan) << true;
        QTest::newRow("TLS flag as digit") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("1")
                                           << "zintus://192.168.0.2:2222" << int(Connection::BearerTypeLan) << true;
        // Together with the "yes" row this bounds what switches TLS on: "true" in any of the
        // tested cases and "1" do, while other values that merely look affirmative give a plain
        // connection.
        QTest::newRow("TLS flag as other digit") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("2")
                                                 << "zintu://192.168.0.2:2222" << int(Connection::BearerTypeLan) << false;
        QTest::newRow("TLS flag as yes") << "_jsonrpc._tcp" << "192.168.0.2" << QByteArray("yes")
                                         << "zintu://192.168.0.2:2222" << int(Connection::BearerTypeLan) << false;
        QTest::newRow("loopback") << "_jsonrpc._tcp" << "127.0.0.5" << QByteArray("true") << "zintus://127.0.0.5:2222"
                                  << int(Connection::BearerTypeLoopback) << true;
        // The scheme must come out as for the bare type, so matching the type may not demand an
        // exact string.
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
        // This pointer is used again after the withdrawal and the second announcement. Discovery
        // must therefore keep the Connection object and only switch its online state; deleting and
        // recreating it would leave the pointer dangling.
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
        // The second arrival has to find the existing connection by its URL. Adding blindly would
        // give two rows with the same address.
        fixture.add(service(type, address, 2222, sslEnabled));
        QCOMPARE(host->connections()->rowCount(), 1);
        QVERIFY(connection->online());
    }

    void announcementsOfOtherKindsAreSkipped_data()
    {
        QTest::addColumn<ZeroconfService>("entry");

        // Each row starts from the accepted default and spoils one property, so an entry that is
        // skipped can only have been skipped for that property. The variable is reset before each
        // change for the same reason.
        ZeroconfService entry = service();
        // Only the instance name changes; the "name" in the TXT record is still "Cellar". The
        // check is thus on the instance name, and it is case-sensitive.
        entry.name = QStringLiteral("Zintu-cellar");
        QTest::newRow("name in another case") << entry;
        entry = service();
        entry.name = QStringLiteral("printer");
        QTest::newRow("another product") << entry;
        entry = service();
        entry.ip = QHostAddress();
        QTest::newRow("no address") << entry;
        // An fe80:: address is valid only on one link and needs a scope to be reachable, which
        // this one lacks.
        QTest::newRow("link-local") << service(QStringLiteral("_jsonrpc._tcp"), QStringLiteral("fe80::1"));
        entry = service();
        entry.txt.remove("uuid");
        QTest::newRow("no uuid") << entry;
        // This entry arrives through a browser for another type, so discovery has to judge the
        // type in the entry and cannot rely on which browser reported it.
        QTest::newRow("unknown type") << service(QStringLiteral("_http._tcp"));
        QTest::newRow("port 0") << service(QStringLiteral("_jsonrpc._tcp"), QStringLiteral("192.168.0.2"), 0);
    }

    void announcementsOfOtherKindsAreSkipped()
    {
        QFETCH(ZeroconfService, entry);
        Fixture fixture;
        fixture.add(entry);
        QCOMPARE(fixture.hosts.rowCount(), 0);
    }

    // The shared uuid merges the two announcements into one host, while their differing URLs keep
    // the connections apart. Rows follow the order of arrival, which the index-based checks below
    // depend on.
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

    // An update replaces the name even when the new TXT record has none: "Cellar" becomes empty
    // instead of lingering. Uuid and URL are unchanged, so the existing connection is found and
    // not doubled.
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

    void namesLoseControlAndDirectionCharacters_data()
    {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Cellar" << "Cellar";
        QTest::newRow("line break and tab") << "Cel\nlar\t" << "Cellar";
        QTest::newRow("escape and delete") << QString("Cel") + QChar(0x1b) + "lar" + QChar(0x7f) << "Cellar";
        // Only the override character is dropped. The letters keep their announced order, so the
        // result is "ralleC" and not a reversed "Cellar".
        QTest::newRow("right-to-left override") << QString(QChar(0x202e)) + "ralleC" << "ralleC";
        QTest::newRow("isolates and marks") << QString(QChar(0x2067)) + "Cellar" + QChar(0x2069) + QChar(0x200f)
                                            << "Cellar";
        QTest::newRow("zero-width space, joiners and word joiner")
                << QString("Cel") + QChar(0x200b) + "l" + QChar(0x200c) + QChar(0x200d) + "ar" + QChar(0x2060) << "Cellar";
        QTest::newRow("byte-order mark and soft hyphen") << QString(QChar(0xfeff)) + "Cel" + QChar(0x00ad) + "lar"
                                                         << "Cellar";
        QTest::newRow("line and paragraph separators") << QString("Cel") + QChar(0x2028) + "lar" + QChar(0x2029)
                                                       << "Cellar";
        // Guards against filtering too much: an accented letter and a Hebrew one must survive,
        // although the latter is itself written right to left.
        QTest::newRow("letters of other scripts stay") << "Keller \u00e4\u05d0" << "Keller \u00e4\u05d0";
    }

    void namesLoseControlAndDirectionCharacters()
    {
        QFETCH(QString, announced);
        QFETCH(QString, shown);
        Fixture fixture;
        ZeroconfService entry = service();
        // Replaces the default "Cellar". The name travels as UTF-8 bytes, so discovery must decode
        // it as UTF-8 before removing characters, or the rows beyond ASCII would fail.
        entry.txt.insert("name", announced.toUtf8());
        fixture.add(entry);
        QCOMPARE(fixture.hosts.get(0)->name(), shown);
    }

    // A name the server itself gave in a handshake is not taken over by
    // whoever announces its uuid.
    void anAnnouncementDoesNotRenameAHostNamedByItsServer()
    {
        Fixture fixture;
        auto *host = new ZintuHost;
        // Without the matching uuid the announcement would create a second host and leave this one
        // untouched, and the name check would prove nothing.
        host->setUuid(serverUuid);
        host->setConfirmedName(QStringLiteral("Home"));
        fixture.hosts.addHost(host);

        ZeroconfService entry = service();
        entry.txt.insert("name", "Pay here");
        fixture.add(entry);
        QCOMPARE(host->name(), QStringLiteral("Home"));
        // Only the name is refused; the announced connection is still added to the host.
        QCOMPARE(host->connections()->rowCount(), 1);
    }

    // One server is heard once per interface and IP protocol, under each of
    // its instance names; its connection stays online while any such
    // announcement is left. Each step: "+" announced, "-" withdrawn, "~"
    // updated to another address, then interface/protocol/instance name,
    // then "@address" where it is not 192.168.0.2.
    void aConnectionGoesOfflineOnlyWhenItsLastAnnouncementGoes_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The URLs expected to be online after the last step, in the order of the connection rows.
        // An empty list means that the host is left with offline connections only.
        QTest::addColumn<QStringList>("online");
        const QString first = QStringLiteral("zintu://192.168.0.2:2222");
        const QString moved = QStringLiteral("zintu://192.168.0.9:2222");

        QTest::newRow("one announcement withdrawn") << QStringList{"+2/0/zintu-cellar", "-2/0/zintu-cellar"}
                                                    << QStringList();
        QTest::newRow("Ethernet goes down, Wi-Fi stays")
                << QStringList{"+2/0/zintu-cellar", "+3/0/zintu-cellar", "-2/0/zintu-cellar"} << QStringList{first};
        QTest::newRow("both interfaces go down")
                << QStringList{"+2/0/zintu-cellar", "+3/0/zintu-cellar", "-2/0/zintu-cellar", "-3/0/zintu-cellar"}
                << QStringList();
        // The instance name is part of an announcement's identity. Were it ignored, withdrawing
        // "zintu-cellar" would also take away "zintu-basement" and put the connection offline.
        QTest::newRow("renamed: the new name before the old goes")
                << QStringList{"+2/0/zintu-cellar", "+2/0/zintu-basement", "-2/0/zintu-cellar"} << QStringList{first};
        QTest::newRow("the same interface over two protocols")
                << QStringList{"+2/0/zintu-cellar", "+2/1/zintu-cellar", "-2/1/zintu-cellar"} << QStringList{first};
        // Announcements have to be remembered individually, not just counted: a counter would go
        // 1, 2, 1, 0 here and put the connection offline although interface 3 still announces it.
        QTest::newRow("a withdrawal repeated counts once")
                << QStringList{"+2/0/zintu-cellar", "+3/0/zintu-cellar", "-2/0/zintu-cellar", "-2/0/zintu-cellar"}
                << QStringList{first};
        // The reverse case: a counter would reach 2 and stop at 1 after the withdrawal, leaving
        // the connection online with no announcement behind it.
        QTest::newRow("an update repeated counts once")
                << QStringList{"+2/0/zintu-cellar", "+2/0/zintu-cellar", "-2/0/zintu-cellar"} << QStringList();
        QTest::newRow("withdrawn and announced again")
                << QStringList{"+2/0/zintu-cellar", "-2/0/zintu-cellar", "+2/0/zintu-cellar"} << QStringList{first};
        QTest::newRow("moved to another address") << QStringList{"+2/0/zintu-cellar", "~2/0/zintu-cellar@192.168.0.9"}
                                                  << QStringList{moved};
        QTest::newRow("moved on one interface, still heard on the other")
                << QStringList{"+2/0/zintu-cellar", "+3/0/zintu-cellar", "~2/0/zintu-cellar@192.168.0.9"}
                << QStringList{first, moved};
    }

    void aConnectionGoesOfflineOnlyWhenItsLastAnnouncementGoes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, online);
        Fixture fixture;
        for (const QString &step : std::as_const(steps)) {
            const QStringList where = step.mid(1).split('@');
            const QStringList parts = where.first().split('/');
            ZeroconfService entry = service(QStringLiteral("_jsonrpc._tcp"), where.value(1, "192.168.0.2"));
            entry.interfaceIndex = parts.at(0).toInt();
            entry.protocol = parts.at(1).toInt();
            entry.name = parts.at(2);
            if (step.startsWith('+'))
                fixture.add(entry);
            else if (step.startsWith('~'))
                fixture.update(entry);
            else
                fixture.remove(entry);
        }
        // Holds for every row, including those where everything was withdrawn: the host outlives
        // its announcements, and neither a new instance name nor a new address makes a second one.
        QCOMPARE(fixture.hosts.rowCount(), 1);
        QStringList onlineUrls;
        Connections *connections = fixture.hosts.get(0)->connections();
        for (int i = 0; i < connections->rowCount(); ++i) {
            if (connections->get(i)->online())
                onlineUrls.append(connections->get(i)->url().toString());
        }
        QCOMPARE(onlineUrls, online);
    }

    // Another machine cannot name this one's loopback as its own address.
    void anotherMachinesLoopbackAddressIsSkipped()
    {
        Fixture fixture;
        ZeroconfService entry = service(QStringLiteral("_jsonrpc._tcp"), QStringLiteral("127.0.0.1"));
        entry.remote = true;
        fixture.add(entry);
        QCOMPARE(fixture.hosts.rowCount(), 0);
        // The same entry is accepted once it counts as local, so the flag alone caused the
        // refusal, and the refused attempt has not blocked the later one.
        entry.remote = false;
        fixture.add(entry);
        QCOMPARE(fixture.hosts.rowCount(), 1);
        QCOMPARE(fixture.hosts.get(0)->connections()->get(0)->bearerType(), Connection::BearerTypeLoopback);
    }

    void removalsOfUnknownServicesChangeNothing()
    {
        Fixture fixture;
        fixture.remove(service());
        QCOMPARE(fixture.hosts.rowCount(), 0);
        fixture.add(service());
        // Uuid, instance name and address equal those of the known service; only type and port
        // differ. Matching a withdrawal by server alone would wrongly put the _jsonrpc._tcp
        // connection offline.
        fixture.remove(service(QStringLiteral("_ws._tcp"), QStringLiteral("192.168.0.2"), 4444));
        QVERIFY(fixture.hosts.get(0)->connections()->get(0)->online());
    }

    // Boot order: the daemon may come later. The browser exists and waits
    // (here not even the system bus is there, so it tries again later);
    // tst_avahizeroconfbrowser plays the daemon coming and going.
    void withoutAnMdnsDaemonTheRealBrowserWaitsForOne()
    {
        ZintuHosts hosts;
        // Both expectations must precede the construction of discovery, which logs these lines. Qt
        // Test fails the test if an expected message never comes, so the texts have to change
        // together with the log output.
        QTest::ignoreMessage(QtInfoMsg, "Created service browser for _jsonrpc._tcp: true");
        QTest::ignoreMessage(QtInfoMsg, "Created service browser for _ws._tcp: true");
        ZeroconfDiscovery discovery(&hosts);
        QVERIFY(discovery.available());
        QVERIFY(discovery.discovering());
        AvahiZeroconfBrowser browser;
        browser.startBrowser(QStringLiteral("_jsonrpc._tcp"));
        QVERIFY(browser.browserExists());
        // Existing and browsing are separate states: without a daemon the browser counts as
        // available but is not yet browsing.
        QVERIFY(!browser.browsing());
    }

    // An address typed in (or given at the start) is a host of its own,
    // which its server's handshake names; the server may be known from
    // before as another host. Both hear of its announced connections.
    void anAnnouncementReachesEveryHostOfItsServer()
    {
        Fixture fixture;
        fixture.add(service());
        ZintuHost *found = fixture.hosts.get(0);
        ZintuHost *typed = fixture.hosts.createLanHost(QStringLiteral("10.0.0.9"), QUrl("zintu://10.0.0.9:2222"));
        typed->setUuid(serverUuid);
        // Gets no uuid, so nothing links it to the announced server. It is the control: its single
        // connection must remain the only one.
        ZintuHost *other = fixture.hosts.createLanHost(QStringLiteral("10.0.0.7"), QUrl("zintu://10.0.0.7:2222"));

        // The announcement is already known from the add above, yet it must still reach the host
        // that received the uuid since then. Thus found keeps its one connection while typed goes
        // from one to two.
        fixture.update(service());
        QCOMPARE(fixture.hosts.rowCount(), 3);
        QCOMPARE(found->connections()->rowCount(), 1);
        QCOMPARE(typed->connections()->rowCount(), 2);
        Connection *announced = typed->connections()->find(QUrl("zintu://192.168.0.2:2222"));
        QVERIFY(announced);
        QVERIFY(announced->online());
        QCOMPARE(announced->displayName(), QStringLiteral("mDNS"));
        QCOMPARE(other->connections()->rowCount(), 1);

        fixture.remove(service());
        QVERIFY(!announced->online());
        QVERIFY(!found->connections()->get(0)->online());
        // The withdrawal puts the announced URL offline on both hosts but must not touch the typed
        // address, which no announcement ever supplied.
        QVERIFY(typed->connections()->find(QUrl("zintu://10.0.0.9:2222"))->online());
    }
};

// The real browser reaches the daemon over the system bus. libdbus reads the
// bus address once, so it points nowhere before the first browser of this
// process is made: a machine with a running daemon gives the same result.
int main(int argc, char *argv[])
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zintu-test-no-system-bus");
    QCoreApplication app(argc, argv);
    TestZeroconfDiscovery test;
    // Normally done by the QTEST_MAIN family of macros. With a handwritten main it has to be
    // repeated so that Qt Test knows the source directory when looking up test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zeroconfdiscovery.moc"
