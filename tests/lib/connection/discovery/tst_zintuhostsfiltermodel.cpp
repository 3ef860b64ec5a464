// The host view of the connection wizards: hosts this device cannot reach
// over its bearers, and hosts with no connection online, are hidden.

#include "fakenetworkinformationsource.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/discovery/zintuhostsfiltermodel.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

namespace {

// One connection to create for a host. A manual connection has to be asked for with a third value;
// two values give a discovered one.
struct HostSpec
{
    Connection::BearerType bearer;
    bool online;
    bool manual = false;
};

// A discovery with one host per spec (a spec with bearer None stands for a
// host without connections), and a client whose device network a test sets.
struct Fixture
{
    // The source is handed to the client, and the plain pointer is kept so that a test can change
    // the network later. By default the device is online over Ethernet.
    explicit Fixture(Reachability reachability = Reachability::Online, Medium medium = Medium::Ethernet)
        : source(new FakeNetworkInformationSource(reachability, medium))
        , client(source)
    {
    }

    // Builds the host completely before adding it to the list, so the filter first meets it with
    // its connections and their online states in place. Returns the host for tests that change it
    // later.
    ZintuHost *addHost(const QString &name, const QList<HostSpec> &specs)
    {
        auto *host = new ZintuHost;
        host->setUuid(QUuid::createUuid());
        host->setName(name);
        // Gives each connection of a host its own URL, 2222, then 2223 and so on. The count starts
        // again for the next host.
        int port = 2222;
        for (const HostSpec &spec : specs) {
            if (spec.bearer == Connection::BearerTypeNone)
                continue;
            auto *connection = new Connection(QUrl(QStringLiteral("zintu://192.168.0.2:%1").arg(port++)),
                                              spec.bearer, false, QStringLiteral("test"));
            connection->setOnline(spec.online);
            connection->setManual(spec.manual);
            host->connections()->addConnection(connection);
        }
        discovery.zintuHosts()->addHost(host);
        return host;
    }

    // The names come in row order, so comparing this list checks the order of the hosts as well as
    // which ones are visible.
    QStringList shown() const
    {
        QStringList names;
        for (int i = 0; i < filter.rowCount(); ++i)
            names.append(filter.get(i)->name());
        return names;
    }

    // Must stay declared before client: members are initialised in the order of declaration, and
    // the client's initialiser reads this pointer.
    FakeNetworkInformationSource *source;
    JsonRpcClient client;
    // Constructing this loads the host cache, so the settings have to be cleared before a fixture
    // is made. It also comes before the filter, which is therefore destroyed first and never
    // outlives its source.
    ZintuDiscovery discovery{ZintuDiscovery::Backends{}};
    ZintuHostsFilterModel filter;
    // Attached before a test touches the filter, so every later change of discovery, client or
    // hosts is checked for consistent model signals.
    QAbstractItemModelTester tester{&filter};
};

} // namespace

class TestZintuHostsFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
    }

    void hostsAreShownByBearerAndOnlineState_data()
    {
        // The enums travel as ints and are cast back when the fixture is made.
        QTest::addColumn<int>("reachability");
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("showUnreachableHosts");
        QTest::addColumn<QStringList>("shown");

        // Hosts: "lan" and "wan", "cloud", "loopback", "unknown" each with one
        // online connection of that bearer; "offline" an offline LAN one;
        // "typed" a manual WAN one; "empty" none at all.
        QTest::newRow("ethernet") << int(Reachability::Online) << int(Medium::Ethernet) << false
                                  << QStringList({"lan", "wan", "cloud", "loopback", "unknown", "typed"});
        // Mobile data takes away only "lan". "typed" stays although its connection is offline:
        // being manual counts in place of being online.
        QTest::newRow("mobile data only") << int(Reachability::Online) << int(Medium::Cellular) << false
                                          << QStringList({"wan", "cloud", "loopback", "unknown", "typed"});
        // Without a network the medium no longer matters, although it still says Ethernet. LAN,
        // WAN and cloud all drop out, and "typed" with them, because being manual does not replace
        // the bearer. Loopback and unknown bearers need no network.
        QTest::newRow("no bearer at all") << int(Reachability::Disconnected) << int(Medium::Ethernet) << false
                                          << QStringList({"loopback", "unknown"});
        // WiFi reaches LAN hosts as Ethernet does. The switch brings in "offline" but not "empty",
        // which still fails the bearer test.
        QTest::newRow("offline hosts too") << int(Reachability::Online) << int(Medium::WiFi) << true
                                           << QStringList({"lan", "wan", "cloud", "loopback", "unknown", "offline",
                                                           "typed"});
    }

    void hostsAreShownByBearerAndOnlineState()
    {
        QFETCH(int, reachability);
        QFETCH(int, medium);
        QFETCH(bool, showUnreachableHosts);
        QFETCH(QStringList, shown);

        Fixture fixture{Reachability(reachability), Medium(medium)};
        fixture.addHost("lan", {{Connection::BearerTypeLan, true}});
        fixture.addHost("wan", {{Connection::BearerTypeWan, true}});
        fixture.addHost("cloud", {{Connection::BearerTypeCloud, true}});
        fixture.addHost("loopback", {{Connection::BearerTypeLoopback, true}});
        fixture.addHost("unknown", {{Connection::BearerTypeUnknown, true}});
        fixture.addHost("offline", {{Connection::BearerTypeLan, false}});
        fixture.addHost("typed", {{Connection::BearerTypeWan, false, true}});
        fixture.addHost("empty", {{Connection::BearerTypeNone, false}});
        // The hosts are already in the list at this point, so the filter has to take over existing
        // rows and not just follow insertions.
        fixture.filter.setDiscovery(&fixture.discovery);
        fixture.filter.setShowUnreachableHosts(showUnreachableHosts);
        fixture.filter.setJsonRpcClient(&fixture.client);

        QCOMPARE(fixture.shown(), shown);
        // Read by property name, as the documents do, and it must agree with the number of visible
        // rows.
        QCOMPARE(fixture.filter.property("count").toInt(), shown.count());
    }

    void withoutAClientOnlyOnlineStateCounts()
    {
        // The device is disconnected, yet "lan" is shown at first: without a client the filter
        // knows of no bearers and skips that test.
        Fixture fixture(Reachability::Disconnected);
        fixture.addHost("lan", {{Connection::BearerTypeLan, true}});
        fixture.addHost("offline", {{Connection::BearerTypeLan, false}});
        fixture.addHost("empty", {});
        fixture.filter.setDiscovery(&fixture.discovery);
        QCOMPARE(fixture.shown(), QStringList({"lan"}));

        fixture.filter.setShowUnreachableHosts(true);
        QCOMPARE(fixture.shown(), QStringList({"lan", "offline", "empty"}));
        // With a client, a host without connections fails the bearer test.
        fixture.filter.setJsonRpcClient(&fixture.client);
        // This switch turns the bearer test off again, so setting the client does not change the
        // view.
        fixture.filter.setShowUnreachableBearers(true);
        QCOMPARE(fixture.shown(), QStringList({"lan", "offline", "empty"}));
        // Both tests must pass. Unreachable hosts are still allowed here, but the disconnected
        // device has no bearer for the two LAN hosts, and "empty" has no connection that could
        // pass.
        fixture.filter.setShowUnreachableBearers(false);
        QCOMPARE(fixture.shown(), QStringList());
    }

    void theViewFollowsConnectionsAndBearers()
    {
        Fixture fixture(Reachability::Online, Medium::Cellular);
        ZintuHost *host = fixture.addHost("lan", {{Connection::BearerTypeLan, false}});
        fixture.filter.setDiscovery(&fixture.discovery);
        fixture.filter.setJsonRpcClient(&fixture.client);
        // Created after the setters, so it counts only what the changes below cause.
        QSignalSpy countChanged(&fixture.filter, &ZintuHostsFilterModel::countChanged);
        QCOMPARE(fixture.filter.rowCount(), 0);

        // Online now, but over a bearer this device lacks: still hidden, and
        // a count that did not change is not announced.
        host->connections()->get(0)->setOnline(true);
        QCOMPARE(fixture.filter.rowCount(), 0);
        QCOMPARE(countChanged.count(), 0);
        // Only the device's network changes here, not the host, and the filter must notice through
        // the client that LAN is now within reach.
        fixture.source->setTransportMedium(Medium::WiFi);
        QCOMPARE(fixture.shown(), QStringList({"lan"}));
        QCOMPARE(countChanged.count(), 1);
        host->connections()->get(0)->setOnline(false);
        QCOMPARE(fixture.shown(), QStringList());
        QCOMPARE(countChanged.count(), 2);
        host->connections()->get(0)->setOnline(true);

        // New hosts arrive as rows of the proxy.
        fixture.addHost("wan", {{Connection::BearerTypeWan, true}});
        QCOMPARE(fixture.shown(), QStringList({"lan", "wan"}));
        // The four are: shown on WiFi, hidden when offline, shown when online again, and the new
        // "wan" host.
        QCOMPARE(countChanged.count(), 4);
    }

    // The documents read count: it follows rows that come and go with the
    // hosts list, not only re-filtering.
    void theCountFollowsHostsAddedToAndRemovedFromTheList()
    {
        Fixture fixture(Reachability::Online, Medium::WiFi);
        fixture.filter.setDiscovery(&fixture.discovery);
        fixture.filter.setJsonRpcClient(&fixture.client);
        QSignalSpy countChanged(&fixture.filter, &ZintuHostsFilterModel::countChanged);

        ZintuHost *host = fixture.addHost("lan", {{Connection::BearerTypeLan, true}});
        QCOMPARE(fixture.filter.property("count").toInt(), 1);
        QCOMPARE(countChanged.count(), 1);
        // The hosts list grows, but the new row is filtered out, so the count stays at 1 and must
        // not be announced.
        fixture.addHost("offline", {{Connection::BearerTypeLan, false}});
        QCOMPARE(countChanged.count(), 1);

        // The host is still online and reachable, so only its removal from the list can take the
        // row away.
        fixture.discovery.zintuHosts()->removeHost(host);
        QCOMPARE(fixture.filter.property("count").toInt(), 0);
        QCOMPARE(countChanged.count(), 2);
        // removeHost() takes the host out of the list without deleting it, which leaves it to the
        // caller. It is deleted only after the view has let go of it.
        delete host;
    }

    void settersEmitOnlyOnChange()
    {
        Fixture fixture;
        QSignalSpy discoveryChanged(&fixture.filter, &ZintuHostsFilterModel::discoveryChanged);
        QSignalSpy clientChanged(&fixture.filter, &ZintuHostsFilterModel::jsonRpcClientChanged);
        QSignalSpy bearersChanged(&fixture.filter, &ZintuHostsFilterModel::showUnreachableBearersChanged);
        QSignalSpy hostsChanged(&fixture.filter, &ZintuHostsFilterModel::showUnreachableHostsChanged);
        // The first pass changes all four values and the second sets the same ones again, so a
        // count of 2 would mean a setter that does not compare. It also shows that both switches
        // start out as false.
        for (int i = 0; i < 2; ++i) {
            fixture.filter.setDiscovery(&fixture.discovery);
            fixture.filter.setJsonRpcClient(&fixture.client);
            fixture.filter.setShowUnreachableBearers(true);
            fixture.filter.setShowUnreachableHosts(true);
        }
        QCOMPARE(discoveryChanged.count(), 1);
        QCOMPARE(clientChanged.count(), 1);
        QCOMPARE(bearersChanged.count(), 1);
        QCOMPARE(hostsChanged.count(), 1);
    }

    void getOutsideTheViewOrWithoutDiscoveryGivesNull()
    {
        Fixture fixture;
        // No discovery is set yet, so even row 0 does not exist.
        QVERIFY(!fixture.filter.get(0));
        fixture.addHost("lan", {{Connection::BearerTypeLan, true}});
        fixture.filter.setDiscovery(&fixture.discovery);
        QVERIFY(fixture.filter.get(0));
        // With one visible host, row 0 is the only valid one; the row just past the end and a
        // negative row both give null.
        QVERIFY(!fixture.filter.get(1));
        QVERIFY(!fixture.filter.get(-1));
        // Taking the discovery away empties the view, although the host is still in the
        // discovery's own list.
        fixture.filter.setDiscovery(nullptr);
        QCOMPARE(fixture.filter.rowCount(), 0);
        QVERIFY(!fixture.filter.get(0));
    }
};

QTEST_MAIN(TestZintuHostsFilterModel)
#include "tst_zintuhostsfiltermodel.moc"
