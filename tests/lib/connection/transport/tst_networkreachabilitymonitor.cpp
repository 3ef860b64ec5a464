/*
 * Checks how network reachability, transport medium and the addresses of local interfaces combine
 * into the set of bearers a connection may use. Most tests hand the monitor a fake source, change
 * that source and then compare the bearer flags, and some also count the monitor's two signals.
 * One test asks a watcher directly which addresses lie on a local network, and another inspects
 * what the real machine reports. The first and last tests use the process-wide network information
 * instance, and Qt Test runs slots in declaration order, so their places in the class matter.
 */
#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/networkinformationbackend.h"
#include "connection/transport/networkreachabilitymonitor.h"

#include "fakenetworkinformationsource.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

// Lists of this type travel through the test-data table as a column, which works by way of the
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LocalNetwork)

namespace {

LocalNetwork network(QNetworkInterface::InterfaceType type, const QString &address, int prefixLength)
{
    return {type, QHostAddress(address), prefixLength};
}

const LocalNetwork ethernet = network(QNetworkInterface::Ethernet, "192.168.1.20", 24);
const LocalNetwork wifi = network(QNetworkInterface::Wifi, "10.0.0.5", 8);

} // namespace

class TestNetworkReachabilityMonitor : public QObject
{
    Q_OBJECT

private slots:
    // Before any backend is loaded, as on a platform that has none.
    void withoutABackendEveryBearerCountsAsAvailable()
    {
        // Guards the precondition: a test placed above this one that loaded a backend would make
        // the result below depend on the machine.
        QVERIFY(!QNetworkInformation::instance());
        NetworkReachabilityMonitor monitor;
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeAll));
    }

    void theBearersFollowReachabilityAndMedium_data()
    {
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<Medium>("medium");
        QTest::addColumn<ZintuConnection::BearerTypes>("bearers");

        QTest::newRow("online over Ethernet") << Reachability::Online << Medium::Ethernet
                                              << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeEthernet);
        QTest::newRow("local network on Wi-Fi") << Reachability::Local << Medium::WiFi
                                                << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi);
        QTest::newRow("site over cellular") << Reachability::Site << Medium::Cellular
                                            << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeMobileData);
        QTest::newRow("Bluetooth") << Reachability::Online << Medium::Bluetooth
                                   << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeBluetooth);
        // With no medium to go by, no bearer may be ruled out, so the full set is expected rather
        // than the empty one.
        QTest::newRow("unknown medium, reachable") << Reachability::Online << Medium::Unknown
                                                   << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeAll);
        // Unknown reachability is not treated as offline; the reported medium still decides.
        QTest::newRow("unknown reachability") << Reachability::Unknown << Medium::WiFi
                                              << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi);
        // Disconnected outranks the medium as long as no local network is supplied; the next table
        // adds networks and gets other results.
        QTest::newRow("disconnected, whatever the medium") << Reachability::Disconnected << Medium::Ethernet
                                                           << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeNone);
    }

    void theBearersFollowReachabilityAndMedium()
    {
        QFETCH(Reachability, reachability);
        QFETCH(Medium, medium);
        QFETCH(ZintuConnection::BearerTypes, bearers);
        NetworkReachabilityMonitor monitor(new FakeNetworkInformationSource(reachability, medium));
        QCOMPARE(monitor.availableBearerTypes(), bearers);
    }

    // A network without a default route is "disconnected" to some
    // platforms; its servers are still next door.
    void aPlatformThatCannotTellDoesNotHideALocalNetwork_data()
    {
        using Bearers = ZintuConnection::BearerTypes;
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<Medium>("medium");
        QTest::addColumn<QList<LocalNetwork>>("networks");
        QTest::addColumn<Bearers>("bearers");

        QTest::newRow("disconnected, no interface up")
                << Reachability::Disconnected << Medium::Ethernet << QList<LocalNetwork>() << Bearers();
        QTest::newRow("disconnected, Ethernet up") << Reachability::Disconnected << Medium::Ethernet
                                                   << QList<LocalNetwork>{ethernet}
                                                   << Bearers(ZintuConnection::BearerTypeEthernet);
        // The medium says nothing here, so the Wi-Fi flag can come only from the interface's type.
        QTest::newRow("disconnected, Wi-Fi up") << Reachability::Disconnected << Medium::Unknown
                                                << QList<LocalNetwork>{wifi} << Bearers(ZintuConnection::BearerTypeWiFi);
        // Each interface adds its own flag, and the reported medium does not narrow the union to
        // Ethernet.
        QTest::newRow("disconnected, both up")
                << Reachability::Disconnected << Medium::Ethernet << QList<LocalNetwork>{wifi, ethernet}
                << (ZintuConnection::BearerTypeWiFi | ZintuConnection::BearerTypeEthernet);
        QTest::newRow("disconnected, a cable between two devices")
                << Reachability::Disconnected << Medium::Ethernet
                << QList<LocalNetwork>{network(QNetworkInterface::Ethernet, "169.254.10.2", 16)}
                << Bearers(ZintuConnection::BearerTypeEthernet);
        // Loopback leads to no other device, so it must not turn a disconnected state into an
        // available bearer.
        QTest::newRow("disconnected, only loopback")
                << Reachability::Disconnected << Medium::Ethernet
                << QList<LocalNetwork>{network(QNetworkInterface::Loopback, "127.0.0.1", 8)} << Bearers();
        // When reachability is unknown, the interfaces add to the medium's bearer instead of
        // replacing it: mobile data from the medium, Ethernet from the interface.
        QTest::newRow("unknown over cellular, Ethernet up")
                << Reachability::Unknown << Medium::Cellular << QList<LocalNetwork>{ethernet}
                << (ZintuConnection::BearerTypeMobileData | ZintuConnection::BearerTypeEthernet);
        // The same interface as in the row before, but a definite "online" makes the medium the
        // sole authority and Ethernet is left out.
        QTest::newRow("online over cellular: the platform knows")
                << Reachability::Online << Medium::Cellular << QList<LocalNetwork>{ethernet}
                << Bearers(ZintuConnection::BearerTypeMobileData);
    }

    void aPlatformThatCannotTellDoesNotHideALocalNetwork()
    {
        QFETCH(Reachability, reachability);
        QFETCH(Medium, medium);
        QFETCH(QList<LocalNetwork>, networks);
        QFETCH(ZintuConnection::BearerTypes, bearers);
        auto *source = new FakeNetworkInformationSource(reachability, medium);
        // Filled in before the monitor exists, so that its first evaluation already finds these
        // networks. The long watch period keeps a later poll from playing a part.
        source->networks = networks;
        source->watchLocalNetworks(60000);
        NetworkReachabilityMonitor monitor(source);
        QCOMPARE(monitor.availableBearerTypes(), bearers);
    }

    // The platform reports nothing when a route comes: the interfaces are
    // watched, and a change is announced within the watch period.
    void networksComingAndGoingAreSeenWithinTheWatchPeriod()
    {
        auto *source = new FakeNetworkInformationSource(Reachability::Disconnected, Medium::Unknown);
        // A short period, so that several polls fit into each wait below.
        source->watchLocalNetworks(20);
        NetworkReachabilityMonitor monitor(source);
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes());
        // The spies are attached after construction and therefore count only what follows the
        // first evaluation.
        QSignalSpy changed(&monitor, &NetworkReachabilityMonitor::availableBearerTypesChanged);
        QSignalSpy updated(&monitor, &NetworkReachabilityMonitor::availableBearerTypesUpdated);

        // A plain assignment to a field, which emits nothing; only the periodic look at the
        // interfaces can discover it.
        source->networks = {ethernet};
        QVERIFY(changed.wait(TestBounds::pageSettles()));
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeEthernet));

        // A second address on the same kind of network changes no bearer,
        // but is a new chance for a host without connection.
        const int updates = int(updated.count());
        source->networks = {ethernet, network(QNetworkInterface::Ethernet, "192.168.7.3", 24)};
        QVERIFY(updated.wait(TestBounds::pageSettles()));
        // Compared with the count taken before the assignment, so the updates from the first
        // network do not matter. The flags were Ethernet before and after, hence the change count
        // stays at 1.
        QCOMPARE(updated.count(), updates + 1);
        QCOMPARE(changed.count(), 1);

        source->networks = {};
        QVERIFY(changed.wait(TestBounds::pageSettles()));
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes());
    }

    void anAddressIsReachedOnItsOwnNetworkOrOnLoopback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("reached");
        // Neither network in the watcher's list contains a loopback address, so these three rows
        // hold only if loopback is accepted in its own right.
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("other loopback") << "127.5.0.1" << true;
        QTest::newRow("IPv6 loopback") << "::1" << true;
        QTest::newRow("on the Ethernet network") << "192.168.1.200" << true;
        QTest::newRow("on the Wi-Fi network") << "10.200.3.4" << true;
        QTest::newRow("beside the Ethernet network") << "192.168.2.1" << false;
        QTest::newRow("public") << "198.51.100.7" << false;
    }

    void anAddressIsReachedOnItsOwnNetworkOrOnLoopback()
    {
        QFETCH(QString, address);
        QFETCH(bool, reached);
        // The callable takes the place of the platform's interface list, which keeps the rows
        // independent of the machine that runs them.
        LocalNetworkWatcher watcher([]() { return QList<LocalNetwork>{ethernet, wifi}; }, 60000);
        QCOMPARE(watcher.reaches(QHostAddress(address)), reached);
    }

    void thePlatformsNetworksAreUsableAddressesOfInterfacesThatAreUp()
    {
        // Reads the real interfaces, so only properties that hold on any machine are checked. An
        // empty list passes.
        const QList<LocalNetwork> networks = LocalNetworkWatcher::platformNetworks();
        for (const LocalNetwork &network : networks) {
            QVERIFY2(!network.ip.isLoopback(), qPrintable(network.ip.toString()));
            // An IPv6 link-local address is ambiguous without a scope, as every interface has the
            // same fe80::/10 range. The check is limited to IPv6 because IPv4 link-local addresses
            // do count as networks.
            QVERIFY(!(network.ip.protocol() == QAbstractSocket::IPv6Protocol && network.ip.isLinkLocal()));
            // Qt reports a prefix length it cannot determine as -1, which could not be used to
            // match addresses.
            QVERIFY(network.prefixLength >= 0);
        }
    }

    void everyEvaluationIsAnnouncedAndOnlyChangesAreChanges()
    {
        auto *source = new FakeNetworkInformationSource(Reachability::Online, Medium::Ethernet);
        NetworkReachabilityMonitor monitor(source);
        QSignalSpy changed(&monitor, &NetworkReachabilityMonitor::availableBearerTypesChanged);
        QSignalSpy updated(&monitor, &NetworkReachabilityMonitor::availableBearerTypesUpdated);

        source->setTransportMedium(Medium::WiFi);
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi));
        // Read without running the event loop: the monitor has to evaluate and emit within the
        // setter's call.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(updated.count(), 1);

        // Setting the same medium again moves only the update count, from 1 to 2, which tells the
        // two signals apart.
        source->setTransportMedium(Medium::WiFi);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(updated.count(), 2);

        source->setReachability(Reachability::Disconnected);
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeNone));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(updated.count(), 3);
    }

    void aChangeOfApplicationStateReevaluates()
    {
        NetworkReachabilityMonitor monitor(new FakeNetworkInformationSource(Reachability::Online, Medium::WiFi));
        QSignalSpy updated(&monitor, &NetworkReachabilityMonitor::availableBearerTypesUpdated);
        // Emitted by hand, since a test cannot count on the platform to suspend it. The source
        // stays the same throughout, so both updates stem from the application state alone.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(updated.count(), 2);
    }

    // Last: it loads the application-wide backend for good.
    void startUpLoadsSomeBackendWhereOneWorks()
    {
        const bool loaded = loadNetworkInformationBackend(dcZintuConnection());
        // The return value has to agree with the global instance in both outcomes, so this is
        // compared before the skip.
        QCOMPARE(loaded, QNetworkInformation::instance() != nullptr);
        if (!loaded)
            QSKIP("No network-information backend can be loaded here");
        NetworkReachabilityMonitor monitor;
        // The machine's real state is not known in advance: having no bearer is accepted only if
        // the backend itself reports a disconnection.
        QVERIFY(monitor.availableBearerTypes() != ZintuConnection::BearerTypeNone
                || QNetworkInformation::instance()->reachability() == Reachability::Disconnected);
    }
};

// Creates the application object that the application-state test reaches through qGuiApp. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestNetworkReachabilityMonitor)
#include "tst_networkreachabilitymonitor.moc"
