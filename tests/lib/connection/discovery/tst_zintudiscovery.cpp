// The discovery coordinator: the host cache it loads and writes, and how it
// switches its back-ends on and off.

#include "connection/discovery/discoverybackend.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A back-end that only counts what the coordinator asks of it.
class FakeBackend : public DiscoveryBackend
{
    Q_OBJECT

public:
    using DiscoveryBackend::DiscoveryBackend;
    // The coordinator sees the state through this method, while the factory and the tests reach
    // the field directly.
    bool discovering() const override { return running; }
    // Each call is counted even if the back-end already runs, so a repeated start shows up in the
    // counter instead of being hidden by the flag.
    void discover() override
    {
        ++starts;
        running = true;
    }
    void stopDiscovery() override
    {
        ++stops;
        running = false;
    }

    bool running = false;
    int starts = 0;
    int stops = 0;
};

// Records the back-ends made through the factories, one list per kind. The lists do not own them:
// a QPointer turns null when its back-end is destroyed, but the entry stays, so count() tells how
// many were ever made, not how many are alive.
struct FakeBackends
{
    QList<QPointer<FakeBackend>> upnp;
    QList<QPointer<FakeBackend>> zeroconf;
    QList<QPointer<FakeBackend>> bluetooth;

    // The factories keep pointers to the lists of this object, so it must outlive the discovery
    // that calls them. The tests declare it first, which makes it the last of the two to be
    // destroyed. The order of the result is UPnP, mDNS, Bluetooth.
    ZintuDiscovery::Backends factories()
    {
        // Builds one factory per list. The pointer and the flag are captured by value, because the
        // returned lambda lives on after this call has ended.
        auto make = [](QList<QPointer<FakeBackend>> *made, bool browsing) {
            return [made, browsing](ZintuHosts *, QObject *parent) -> DiscoveryBackend * {
                auto *backend = new FakeBackend(parent);
                // Set before the back-end is handed over, so the coordinator never sees an mDNS
                // back-end that is not browsing yet.
                backend->running = browsing;
                made->append(backend);
                return backend;
            };
        };
        // mDNS browses from its creation on.
        return {make(&upnp, false), make(&zeroconf, true), make(&bluetooth, false)};
    }
};

// Returns the connection so that a caller can go on setting it up, as the cache test does with
// setManual(). The display name "test" is what that test reads back from the settings.
Connection *addConnection(ZintuHost *host, const QString &url, Connection::BearerType bearer, bool secure = false)
{
    auto *connection = new Connection(QUrl(url), bearer, secure, QStringLiteral("test"));
    host->connections()->addConnection(connection);
    return connection;
}

} // namespace

class TestZintuDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function. A discovery loads the host cache when it is
    // constructed, so a host left over from one test would turn up in the next.
    void init()
    {
        QSettings().clear();
    }

    void aHostIsCachedWithItsBestConnectionPerBearerInBearerOrder()
    {
        // Declared outside the block because the settings group and the second discovery are both
        // looked up by it.
        const QUuid uuid = QUuid::createUuid();
        {
            // Empty back-ends leave only the cache at work. The block destroys this discovery and
            // its host before anything is read back, so what follows can only come from the
            // settings.
            ZintuDiscovery discovery(ZintuDiscovery::Backends{});
            auto *host = new ZintuHost;
            host->setUuid(uuid);
            host->setName(QStringLiteral("Cellar"));
            // The connections are added as loopback, LAN, LAN, cloud but expected as cloud,
            // loopback, LAN, so an index that merely followed the order of adding would fail.
            addConnection(host, QStringLiteral("zintu://127.0.0.1:2222"), Connection::BearerTypeLoopback);
            addConnection(host, QStringLiteral("zintu://192.168.0.2:2222"), Connection::BearerTypeLan);
            addConnection(host, QStringLiteral("zintus://192.168.0.2:2223"), Connection::BearerTypeLan, true);
            addConnection(host, QStringLiteral("tunnels://proxy.example:443"), Connection::BearerTypeCloud, true)
                    ->setManual(true);
            discovery.zintuHosts()->addHost(host);
            discovery.cacheHost(host);
        }

        QSettings settings;
        settings.beginGroup(QStringLiteral("HostCache/") + uuid.toString(QUuid::WithBraces));
        QCOMPARE(settings.value(QStringLiteral("name")).toString(), QStringLiteral("Cellar"));
        // Four connections give three groups, since the two LAN ones compete for a single place.
        QCOMPARE(settings.childGroups(), QStringList({"0", "1", "2"}));
        QCOMPARE(settings.value(QStringLiteral("0/url")).toUrl(), QUrl(QStringLiteral("tunnels://proxy.example:443")));
        QCOMPARE(settings.value(QStringLiteral("0/manual")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("1/url")).toUrl(), QUrl(QStringLiteral("zintu://127.0.0.1:2222")));
        QCOMPARE(settings.value(QStringLiteral("1/bearerType")).toInt(), int(Connection::BearerTypeLoopback));
        // Of two LAN connections only the secure one, which ranks higher.
        QCOMPARE(settings.value(QStringLiteral("2/url")).toUrl(), QUrl(QStringLiteral("zintus://192.168.0.2:2223")));
        QCOMPARE(settings.value(QStringLiteral("2/secure")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("2/displayName")).toString(), QStringLiteral("test"));
        settings.endGroup();

        ZintuDiscovery discovery(ZintuDiscovery::Backends{});
        // Checks the hosts model for consistency while the loaded hosts are read from it.
        QAbstractItemModelTester tester(discovery.zintuHosts());
        ZintuHost *host = discovery.zintuHosts()->find(uuid);
        QVERIFY(host);
        QCOMPARE(host->name(), QStringLiteral("Cellar"));
        // No call asks for loading: the constructor alone has brought back the host and its three
        // cached connections, in the cached order.
        QCOMPARE(host->connections()->rowCount(), 3);
        Connection *cloud = host->connections()->get(0);
        QCOMPARE(cloud->bearerType(), Connection::BearerTypeCloud);
        QVERIFY(cloud->manual());
        // Discovery marks connections online; the cache never does.
        QVERIFY(!host->connections()->get(1)->online());
        QVERIFY(host->connections()->get(2)->secure());
    }

    void aHostWithoutConnectionsIsCachedByNameOnly()
    {
        const QUuid uuid = QUuid::createUuid();
        {
            ZintuDiscovery discovery(ZintuDiscovery::Backends{});
            // This host is on the stack and is not added to the hosts list; cacheHost() needs only
            // the host itself.
            ZintuHost host;
            host.setUuid(uuid);
            host.setName(QStringLiteral("Attic"));
            discovery.cacheHost(&host);
        }
        ZintuDiscovery discovery(ZintuDiscovery::Backends{});
        // The name entry is enough for the group to exist and for the host to be found again by
        // its id.
        QVERIFY(discovery.zintuHosts()->find(uuid));
        QCOMPARE(discovery.zintuHosts()->find(uuid)->connections()->rowCount(), 0);
    }

    void aHostWithoutIdentityIsNeitherCachedNorLoaded()
    {
        {
            ZintuDiscovery discovery(ZintuDiscovery::Backends{});
            // No setUuid() here: without an id there is no group name to store the host under, so
            // the call must write nothing. A null host must be ignored in the same way.
            ZintuHost host;
            host.setName(QStringLiteral("Typed in"));
            discovery.cacheHost(&host);
            discovery.cacheHost(nullptr);
        }
        QSettings settings;
        QVERIFY(settings.childGroups().isEmpty());
        // The name and the URL are well formed, so only the group name, which does not parse as a
        // UUID, can be the reason to leave this host out.
        settings.setValue(QStringLiteral("HostCache/not-a-uuid/name"), QStringLiteral("Broken"));
        settings.setValue(QStringLiteral("HostCache/not-a-uuid/0/url"), QUrl(QStringLiteral("zintu://10.0.0.1:2222")));
        settings.sync();

        ZintuDiscovery discovery(ZintuDiscovery::Backends{});
        QCOMPARE(discovery.zintuHosts()->rowCount(), 0);
    }

    void aCachedUrlThatTheHostAlreadyHasIsNotAddedTwice()
    {
        const QString group = QStringLiteral("HostCache/") + QUuid::createUuid().toString();
        QSettings settings;
        // Both groups hold the same URL and bearer. The first makes the connection and the second
        // must be skipped, which leaves one row. No name, secure or manual entry is written, so
        // loading must cope without them.
        for (const QString &index : {QStringLiteral("0"), QStringLiteral("1")}) {
            settings.setValue(group + "/" + index + "/url", QUrl(QStringLiteral("zintu://10.0.0.1:2222")));
            settings.setValue(group + "/" + index + "/bearerType", int(Connection::BearerTypeLan));
        }
        settings.sync();

        ZintuDiscovery discovery(ZintuDiscovery::Backends{});
        QCOMPARE(discovery.zintuHosts()->rowCount(), 1);
        QCOMPARE(discovery.zintuHosts()->get(0)->connections()->rowCount(), 1);
    }

    void startingDiscoveryStartsEachEnabledBackendOnce()
    {
        FakeBackends backends;
        ZintuDiscovery discovery(backends.factories());
        QSignalSpy changed(&discovery, &ZintuDiscovery::discoveringChanged);
        // Passing the factories makes nothing yet; the back-ends come into being with the first
        // start.
        QVERIFY(backends.upnp.isEmpty() && backends.zeroconf.isEmpty() && backends.bluetooth.isEmpty());

        discovery.setDiscovering(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(backends.upnp.count(), 1);
        QCOMPARE(backends.zeroconf.count(), 1);
        QCOMPARE(backends.bluetooth.count(), 1);
        QCOMPARE(backends.upnp.at(0)->starts, 1);
        QCOMPARE(backends.bluetooth.at(0)->starts, 1);

        // Asking for the state that already holds is a no-op: no signal, and no second start of a
        // running back-end.
        discovery.setDiscovering(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(backends.upnp.at(0)->starts, 1);

        // Stopping leaves mDNS browsing; a new start reuses the back-ends.
        discovery.setDiscovering(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(backends.upnp.at(0)->stops, 1);
        QCOMPARE(backends.bluetooth.at(0)->stops, 1);
        // The fake was created running and only stopDiscovery() clears the flag, so this shows
        // that mDNS was not told to stop.
        QVERIFY(backends.zeroconf.at(0)->running);
        discovery.setDiscovering(true);
        // The list lengths stay at 1 while starts goes to 2: the same objects were started again.
        QCOMPARE(backends.upnp.count(), 1);
        QCOMPARE(backends.zeroconf.count(), 1);
        QCOMPARE(backends.upnp.at(0)->starts, 2);
    }

    void withEveryBackendDisabledStartingMakesNoneButIsAnnounced()
    {
        FakeBackends backends;
        ZintuDiscovery discovery(backends.factories());
        // The switches are set before the first start, so no factory may be called at all.
        discovery.setUpnpDiscoveryEnabled(false);
        discovery.setZeroconfDiscoveryEnabled(false);
        discovery.setBluetoothDiscoveryEnabled(false);
        QSignalSpy changed(&discovery, &ZintuDiscovery::discoveringChanged);
        discovery.setDiscovering(true);
        QCOMPARE(changed.count(), 1);
        // discovering() reports what was asked for. It cannot be derived from running back-ends,
        // as there are none here.
        QVERIFY(discovery.discovering());
        QVERIFY(backends.upnp.isEmpty() && backends.zeroconf.isEmpty() && backends.bluetooth.isEmpty());
    }

    void disablingUpnpWhileDiscoveringStopsItUntilTheNextStart()
    {
        FakeBackends backends;
        ZintuDiscovery discovery(backends.factories());
        discovery.setDiscovering(true);
        QSignalSpy enabledChanged(&discovery, &ZintuDiscovery::upnpDiscoveryEnabledChanged);

        discovery.setUpnpDiscoveryEnabled(false);
        QCOMPARE(enabledChanged.count(), 1);
        // The signal carries the new value as its argument.
        QCOMPARE(enabledChanged.at(0).at(0).toBool(), false);
        QCOMPARE(backends.upnp.at(0)->stops, 1);

        // Enabling alone does not resume a running discovery: starts stays at 1. It takes a stop
        // and a new start to reach 2, and the stop cannot be left out, because a repeated
        // setDiscovering(true) does nothing.
        discovery.setUpnpDiscoveryEnabled(true);
        QCOMPARE(backends.upnp.at(0)->starts, 1);
        discovery.setDiscovering(false);
        discovery.setDiscovering(true);
        QCOMPARE(backends.upnp.at(0)->starts, 2);
    }

    void disablingZeroconfWhileBrowsingDropsItsBackend()
    {
        FakeBackends backends;
        ZintuDiscovery discovery(backends.factories());
        discovery.setDiscovering(true);
        // A copy of the tracked pointer, which turns null when the back-end is destroyed. Unlike
        // UPnP and Bluetooth, mDNS is ended by dropping the object.
        QPointer<FakeBackend> first = backends.zeroconf.at(0);

        discovery.setZeroconfDiscoveryEnabled(false);
        // QTRY_VERIFY keeps processing events until the condition holds, so the back-end may also
        // be deleted later, from the event loop.
        QTRY_VERIFY(first.isNull());
        discovery.setZeroconfDiscoveryEnabled(true);
        // Still 1, because the entry of the destroyed back-end stays in the list and enabling
        // makes no new one. The next start does, which gives 2.
        QCOMPARE(backends.zeroconf.count(), 1);
        discovery.setDiscovering(false);
        discovery.setDiscovering(true);
        QCOMPARE(backends.zeroconf.count(), 2);
    }

    void disablingBluetoothWhileScanningStopsIt()
    {
        FakeBackends backends;
        ZintuDiscovery discovery(backends.factories());
        discovery.setDiscovering(true);
        discovery.setBluetoothDiscoveryEnabled(false);
        // The counter can still be read, so the back-end was stopped but kept.
        QCOMPARE(backends.bluetooth.at(0)->stops, 1);
        QVERIFY(!discovery.bluetoothDiscoveryEnabled());
    }
};

// The classes with Q_OBJECT are defined in this source file, so their moc output has to be
// included after them.
QTEST_GUILESS_MAIN(TestZintuDiscovery)
#include "tst_zintudiscovery.moc"
