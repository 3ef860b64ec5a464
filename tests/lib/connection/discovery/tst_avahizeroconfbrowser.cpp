// The mDNS browser against a daemon played by the test, through the calls
// it makes of the client library: a daemon that starts after the program
// (boot order), one that restarts while browsing, and no system bus at all.
// What the library itself does is the library's; the test keeps to what its
// documentation promises a client created with AVAHI_CLIENT_NO_FAIL: the
// first state from inside the constructor, CONNECTING while no daemon runs,
// S_RUNNING when it does, FAILURE with AVAHI_ERR_DISCONNECTED when it goes.

#include "connection/discovery/avahizeroconfbrowser.h"
#include "connection/discovery/zeroconfdiscovery.h"
#include "connection/hosts/zintuhosts.h"

#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/strlst.h>

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Plays daemon and client library in one object: the functions in the AvahiApi table create and
// free Client, Browser and Resolver records, while start, stop, announce and withdraw call the
// stored callbacks synchronously. The table's functions are static and find their instance through
// the current pointer, so one daemon can be in use at a time. Fixture joins it to a ZintuHosts
// model and a ZeroconfDiscovery whose browsers use this table. A test changes the daemon's state
// and then reads the effect in the hosts and in the lists of live records.
class FakeDaemon
{
public:
    // Filled by position in clientNew, so callback and userdata must stay the first two fields.
    // The error stays 0 until stop() sets it.
    struct Client
    {
        AvahiClientCallback callback = nullptr;
        void *userdata = nullptr;
        int error = 0;
    };
    struct Browser
    {
        Client *client = nullptr;
        QByteArray type;
        AvahiServiceBrowserCallback callback = nullptr;
        void *userdata = nullptr;
    };
    // One query for one service on one interface and protocol. announce() compares all four of
    // interface, protocol, name and type, so a service heard on two interfaces needs two of these.
    struct Resolver
    {
        Client *client = nullptr;
        AvahiIfIndex interface = 0;
        AvahiProtocol protocol = 0;
        QByteArray name;
        QByteArray type;
        AvahiServiceResolverCallback callback = nullptr;
        void *userdata = nullptr;
    };
    struct Service
    {
        QByteArray type;
        AvahiIfIndex interface = 2;
        AvahiProtocol protocol = AVAHI_PROTO_INET;
        QByteArray name;
        QByteArray address;
        quint16 port = 0;
        QList<QByteArray> txt;
    };

    static FakeDaemon *current;
    // Initialised by position below: the functions must stand in the order of AvahiApi's members.
    static const AvahiApi api;

    // The library's handle types are opaque, so a record's address serves as the handle. The
    // table's functions cast it back before they use it.
    static AvahiClient *handle(Client *client) { return reinterpret_cast<AvahiClient *>(client); }
    static AvahiServiceBrowser *handle(Browser *browser) { return reinterpret_cast<AvahiServiceBrowser *>(browser); }
    static AvahiServiceResolver *handle(Resolver *resolver)
    {
        return reinterpret_cast<AvahiServiceResolver *>(resolver);
    }

    bool busPresent = true;
    bool running = false;
    // Counts the clients ever made and does not go down when one is freed, unlike clients.count().
    // A restart thus shows as 4 made with 2 alive.
    int clientsMade = 0;
    // The three lists own their records. A free function takes a record out before deleting it,
    // and the destructor deletes what is left.
    QList<Client *> clients;
    QList<Browser *> browsers;
    QList<Resolver *> resolvers;

    FakeDaemon() { current = this; }
    // Whatever still holds handles must be destroyed before this, because the free functions reach
    // the lists through current, which is null afterwards.
    ~FakeDaemon()
    {
        qDeleteAll(clients);
        qDeleteAll(browsers);
        qDeleteAll(resolvers);
        current = nullptr;
    }

    // running is set first, so a client made from inside a callback starts out running as well.
    // The loop walks a copy of the list because a callback may make or free clients.
    void start()
    {
        running = true;
        for (Client *client : QList<Client *>(clients))
            client->callback(handle(client), AVAHI_CLIENT_S_RUNNING, client->userdata);
    }

    // The daemon goes: every client fails, its browsers and resolvers are
    // dead.
    void stop()
    {
        running = false;
        for (Client *client : QList<Client *>(clients)) {
            // Set before the callback, which may ask for the error through clientErrno while it
            // runs.
            client->error = AVAHI_ERR_DISCONNECTED;
            client->callback(handle(client), AVAHI_CLIENT_FAILURE, client->userdata);
        }
    }

    QList<QByteArray> browsedTypes() const
    {
        QList<QByteArray> types;
        for (const Browser *browser : browsers)
            types.append(browser->type);
        // Sorted so that the result does not depend on the order in which the browsers were made.
        // A type browsed twice would appear twice.
        std::sort(types.begin(), types.end());
        return types;
    }

    // Works in two passes, as one discovery does: the browsers of the service's type hear of a new
    // service and may make resolvers from inside that callback, then the matching resolvers get
    // the address, port and TXT entries. A service for which nobody makes a resolver goes no
    // further than the first pass.
    void announce(const Service &service)
    {
        for (Browser *browser : QList<Browser *>(browsers)) {
            if (browser->type == service.type)
                browser->callback(handle(browser), service.interface, service.protocol, AVAHI_BROWSER_NEW,
                                  service.name, service.type, "local", AvahiLookupResultFlags(0), browser->userdata);
        }
        AvahiAddress address;
        avahi_address_parse(service.address, AVAHI_PROTO_INET, &address);
        // avahi_string_list_add puts each entry in front of the list, so the entries arrive in
        // reverse: for cellar(), sslEnabled comes first and uuid last.
        AvahiStringList *txt = nullptr;
        for (const QByteArray &entry : service.txt)
            txt = avahi_string_list_add(txt, entry.constData());
        // This copy is taken after the browsers were called, so it includes the resolvers they
        // have just made.
        for (Resolver *resolver : QList<Resolver *>(resolvers)) {
            if (resolver->name == service.name && resolver->type == service.type
                && resolver->interface == service.interface && resolver->protocol == service.protocol)
                resolver->callback(handle(resolver), service.interface, service.protocol, AVAHI_RESOLVER_FOUND,
                                   service.name, service.type, "local", "cellar.local", &address, service.port, txt,
                                   AvahiLookupResultFlags(0), resolver->userdata);
        }
        // The address and the TXT list live only for the length of the callbacks; a receiver has
        // to copy what it keeps.
        avahi_string_list_free(txt);
    }

    // Tells the browsers only. The resolver made for the service stays in the list until the code
    // under test frees it, which is what the tests count.
    void withdraw(const Service &service)
    {
        for (Browser *browser : QList<Browser *>(browsers)) {
            if (browser->type == service.type)
                browser->callback(handle(browser), service.interface, service.protocol, AVAHI_BROWSER_REMOVE,
                                  service.name, service.type, "local", AvahiLookupResultFlags(0), browser->userdata);
        }
    }

private:
    // Three outcomes: without a bus, or without a daemon when the caller does not wait, the result
    // is null with an error; otherwise the client starts as CONNECTING or S_RUNNING. The callback
    // runs before this returns, so the caller has not stored the handle yet and has to work with
    // the one passed to the callback.
    static AvahiClient *clientNew(const AvahiPoll *, AvahiClientFlags flags, AvahiClientCallback callback,
                                  void *userdata, int *error)
    {
        // Without AVAHI_CLIENT_NO_FAIL a missing daemon is a failure.
        const bool waits = flags & AVAHI_CLIENT_NO_FAIL;
        if (!current->busPresent || (!waits && !current->running)) {
            *error = current->busPresent ? AVAHI_ERR_NO_DAEMON : AVAHI_ERR_DBUS_ERROR;
            return nullptr;
        }
        auto *client = new Client{callback, userdata};
        // Listed before the callback runs, so that a client freed from inside it would already be
        // known to clientFree.
        current->clients.append(client);
        ++current->clientsMade;
        callback(handle(client), current->running ? AVAHI_CLIENT_S_RUNNING : AVAHI_CLIENT_CONNECTING, userdata);
        return handle(client);
    }
    // An unknown handle fails the test and returns before anything is deleted. Browsers and
    // resolvers that the caller freed beforehand have already left the lists, so the loops do not
    // delete them twice. Handles to the remaining ones are dead after this call.
    static void clientFree(AvahiClient *handle)
    {
        auto *client = reinterpret_cast<Client *>(handle);
        QVERIFY(current->clients.removeOne(client));
        // The library frees what the client still had.
        for (Browser *browser : QList<Browser *>(current->browsers)) {
            if (browser->client == client)
                delete current->browsers.takeAt(current->browsers.indexOf(browser));
        }
        for (Resolver *resolver : QList<Resolver *>(current->resolvers)) {
            if (resolver->client == client)
                delete current->resolvers.takeAt(current->resolvers.indexOf(resolver));
        }
        delete client;
    }
    static int clientErrno(AvahiClient *handle) { return reinterpret_cast<Client *>(handle)->error; }
    static AvahiServiceBrowser *browserNew(AvahiClient *client, AvahiIfIndex, AvahiProtocol, const char *type,
                                           const char *, AvahiLookupFlags, AvahiServiceBrowserCallback callback,
                                           void *userdata)
    {
        auto *browser = new Browser{reinterpret_cast<Client *>(client), type, callback, userdata};
        current->browsers.append(browser);
        return handle(browser);
    }
    // Ends the program on an unknown handle: QVERIFY returns without a value on failure, which a
    // function with an int result cannot do.
    static int browserFree(AvahiServiceBrowser *handle)
    {
        auto *browser = reinterpret_cast<Browser *>(handle);
        if (!current->browsers.removeOne(browser))
            qFatal("A browser freed twice or never made");
        delete browser;
        return 0;
    }
    // Name and type are copied into the record, so the caller's strings need not outlive the call.
    static AvahiServiceResolver *resolverNew(AvahiClient *client, AvahiIfIndex interface, AvahiProtocol protocol,
                                             const char *name, const char *type, const char *, AvahiProtocol,
                                             AvahiLookupFlags, AvahiServiceResolverCallback callback, void *userdata)
    {
        auto *resolver = new Resolver{reinterpret_cast<Client *>(client), interface, protocol, name, type, callback,
                                      userdata};
        current->resolvers.append(resolver);
        return handle(resolver);
    }
    static int resolverFree(AvahiServiceResolver *handle)
    {
        auto *resolver = reinterpret_cast<Resolver *>(handle);
        if (!current->resolvers.removeOne(resolver))
            qFatal("A resolver freed twice or never made");
        delete resolver;
        return 0;
    }
};

FakeDaemon *FakeDaemon::current = nullptr;
const AvahiApi FakeDaemon::api = {clientNew,  clientFree,  clientErrno, browserNew,
                                  browserFree, resolverNew, resolverFree};

const QByteArray uuid = "2c4b7d5e-1f3a-4b6c-9d8e-7f6a5b4c3d2e";

FakeDaemon::Service cellar(const QByteArray &type = "_jsonrpc._tcp", AvahiIfIndex interface = 2)
{
    FakeDaemon::Service service;
    service.type = type;
    service.interface = interface;
    service.name = "zintu-cellar";
    service.address = "192.168.0.2";
    service.port = type == "_ws._tcp" ? 4444 : 2222;
    service.txt = {"uuid=" + uuid, "name=Cellar", "serverVersion=1.14.2", "sslEnabled=false"};
    return service;
}

// The order of the members matters. They are destroyed from the last to the first, so the
// discovery frees its clients while the daemon and the hosts still exist.
struct Fixture
{
    FakeDaemon daemon;
    ZintuHosts hosts;
    QAbstractItemModelTester tester{&hosts};
    std::unique_ptr<ZeroconfDiscovery> discovery;

    // Kept apart from the construction so that a test can first decide whether the bus and the
    // daemon are there.
    void startDiscovery()
    {
        discovery = std::make_unique<ZeroconfDiscovery>(&hosts, [](QObject *parent) {
            auto *browser = new AvahiZeroconfBrowser(FakeDaemon::api, parent);
            // A short interval, so that a new attempt falls well within the time QTRY_COMPARE
            // waits.
            browser->setRetryInterval(20);
            return browser;
        });
    }

    // Null when either the host or the connection with this URL is missing.
    Connection *connection(const QString &url)
    {
        ZintuHost *host = hosts.find(QUuid(QString::fromLatin1(uuid)));
        return host ? host->connections()->find(QUrl(url)) : nullptr;
    }
};

const QList<QByteArray> bothTypes = {"_jsonrpc._tcp", "_ws._tcp"};

} // namespace

class TestAvahiZeroconfBrowser : public QObject
{
    Q_OBJECT

private slots:
    void aDaemonThatStartsLaterIsBrowsedWhenItComes()
    {
        Fixture fixture;
        fixture.startDiscovery();
        // Waiting, not failed: disabling zeroconf still finds it to delete.
        QVERIFY(fixture.discovery->discovering());
        // One client for each of the two browsed types. Neither has a browser yet, as no daemon
        // runs.
        QCOMPARE(fixture.daemon.clientsMade, 2);
        QCOMPARE(fixture.daemon.browsedTypes(), QList<QByteArray>());

        fixture.daemon.start();
        QCOMPARE(fixture.daemon.browsedTypes(), bothTypes);
        fixture.daemon.announce(cellar());
        Connection *connection = fixture.connection("zintu://192.168.0.2:2222");
        QVERIFY(connection);
        QVERIFY(connection->online());
        // Still two: the waiting clients were used when the daemon came, not replaced.
        QCOMPARE(fixture.daemon.clientsMade, 2);
    }

    void aDaemonThatRestartsSetsItsServersOfflineUntilAnnouncedAgain()
    {
        Fixture fixture;
        fixture.daemon.start();
        fixture.startDiscovery();
        QCOMPARE(fixture.daemon.browsedTypes(), bothTypes);
        fixture.daemon.announce(cellar());
        fixture.daemon.announce(cellar("_ws._tcp"));
        Connection *tcp = fixture.connection("zintu://192.168.0.2:2222");
        Connection *webSocket = fixture.connection("ws://192.168.0.2:4444");
        QVERIFY(tcp && tcp->online());
        QVERIFY(webSocket && webSocket->online());

        // Each ignoreMessage takes one message and fails the test if it does not come, so two of
        // them ask for one warning from each client.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The mDNS daemon went away"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The mDNS daemon went away"));
        fixture.daemon.stop();
        // What the lost daemon announced is not known to be there.
        QVERIFY(!tcp->online());
        QVERIFY(!webSocket->online());
        QCOMPARE(fixture.daemon.browsedTypes(), QList<QByteArray>());
        // New clients wait for the daemon to come back.
        QTRY_COMPARE(fixture.daemon.clientsMade, 4);
        // Four made and two alive: the failed clients were freed when they were replaced.
        QCOMPARE(fixture.daemon.clients.count(), 2);
        QCOMPARE(fixture.daemon.resolvers.count(), 0);

        fixture.daemon.start();
        QCOMPARE(fixture.daemon.browsedTypes(), bothTypes);
        // A daemon that is back says nothing about its services. The connection stays offline
        // until its own announcement, and the other one below stays offline because it gets none.
        QVERIFY(!tcp->online());
        fixture.daemon.announce(cellar());
        QVERIFY(tcp->online());
        QVERIFY(!webSocket->online());
        // The repeated announcement found the known host by its uuid and added no second one.
        QCOMPARE(fixture.hosts.rowCount(), 1);
    }

    void withoutASystemBusTheBrowserTriesAgain()
    {
        Fixture fixture;
        fixture.daemon.busPresent = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot reach the mDNS daemon"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot reach the mDNS daemon"));
        fixture.startDiscovery();
        QVERIFY(fixture.discovery->discovering());
        QCOMPARE(fixture.daemon.clientsMade, 0);

        // Set directly instead of through start(), since there is no client to call. The next
        // attempt finds both in place and begins in S_RUNNING.
        fixture.daemon.busPresent = true;
        fixture.daemon.running = true;
        QTRY_COMPARE(fixture.daemon.browsedTypes(), bothTypes);
        fixture.daemon.announce(cellar());
        QVERIFY(fixture.connection("zintu://192.168.0.2:2222"));
    }

    void aWithdrawnServiceIsRemovedAndItsResolverFreed()
    {
        Fixture fixture;
        fixture.daemon.start();
        fixture.startDiscovery();
        // Both announcements give the same URL, so two resolvers stand behind one connection.
        fixture.daemon.announce(cellar("_jsonrpc._tcp", 2));
        fixture.daemon.announce(cellar("_jsonrpc._tcp", 3));
        QCOMPARE(fixture.daemon.resolvers.count(), 2);
        Connection *connection = fixture.connection("zintu://192.168.0.2:2222");

        // Heard on two interfaces: one going leaves it online.
        fixture.daemon.withdraw(cellar("_jsonrpc._tcp", 2));
        QCOMPARE(fixture.daemon.resolvers.count(), 1);
        QVERIFY(connection->online());
        fixture.daemon.withdraw(cellar("_jsonrpc._tcp", 3));
        QCOMPARE(fixture.daemon.resolvers.count(), 0);
        QVERIFY(!connection->online());
    }

    void destroyingTheBrowserFreesEverything()
    {
        Fixture fixture;
        fixture.daemon.start();
        fixture.startDiscovery();
        fixture.daemon.announce(cellar());
        // The daemon is still alive here, so empty lists mean that the destructors freed
        // everything through the table, not that the daemon cleaned up.
        fixture.discovery.reset();
        QCOMPARE(fixture.daemon.clients.count(), 0);
        QCOMPARE(fixture.daemon.browsers.count(), 0);
        QCOMPARE(fixture.daemon.resolvers.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAvahiZeroconfBrowser)
#include "tst_avahizeroconfbrowser.moc"
