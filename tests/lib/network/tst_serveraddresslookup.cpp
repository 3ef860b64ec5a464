// Where the server is reached on its local network: its addresses from its
// network information, else from its network manager, against the test
// server; and the links built on them.

#include "network/networkinfo.h"
#include "network/serveraddresslookup.h"

#include "addresslookupsession.h"
#include "testnetworkinfo.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The session with the lookup, and the addresses it found in order as
// "interfaceName address".
struct Session : AddressLookupSession<ServerAddressLookup>
{
    // Each address is a map inside a QVariant. The local const copy keeps the loop from detaching
    // the list.
    QStringList found() const
    {
        QStringList list;
        const QVariantList addresses = lookup.addresses();
        for (const QVariant &address : addresses) {
            const QVariantMap map = address.toMap();
            list << map.value(QStringLiteral("interfaceName")).toString() + QLatin1Char(' ')
                            + map.value(QStringLiteral("address")).toString();
        }
        return list;
    }
};

QVariantMap ipv4(const QString &address)
{
    return TestNetworkInfo::address(address, 24);
}

// The name is the kind followed by the index, so kind "wifi" with index 2 becomes "wifi2". That
// lets the expected lists below show both which interface was taken and where it stood.
QVariantMap interface(int index, const QString &kind, const QVariantList &addresses)
{
    return TestNetworkInfo::interfaceMap(index, kind + QString::number(index), kind, QStringLiteral("routable"),
                                         addresses, {});
}

} // namespace

// Each test that needs a server fills a fresh Session with the server's data, calls bind() and
// reads the lookup. What changes after bind() reaches the lookup only through the event loop, so
// those tests wait with QTRY_COMPARE or a spy before they compare.
class TestServerAddressLookup : public QObject
{
    Q_OBJECT

private slots:
    void onlyUsableIpv4AddressesAreTaken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");

        QTest::newRow("an address") << "192.168.1.5" << "192.168.1.5";
        QTest::newRow("with its prefix") << "192.168.1.5/24" << "192.168.1.5";
        QTest::newRow("blanks around it") << " 10.0.0.2 " << "10.0.0.2";
        // From here to multicast the texts are well-formed IPv4 addresses that do not name this
        // server to another machine on the network, so each gives an empty string.
        QTest::newRow("loopback") << "127.0.0.1" << "";
        QTest::newRow("link-local") << "169.254.3.4" << "";
        QTest::newRow("unspecified") << "0.0.0.0" << "";
        QTest::newRow("broadcast") << "255.255.255.255" << "";
        QTest::newRow("multicast") << "239.255.255.250" << "";
        QTest::newRow("IPv6") << "2001:db8::1" << "";
        QTest::newRow("a host name") << "dashboard.local" << "";
        // The whole text has to be an address. One that merely contains an address, as markup or
        // in a URL, is refused and not searched for it.
        QTest::newRow("markup") << "<b>10.0.0.2</b>" << "";
        QTest::newRow("a URL") << "http://10.0.0.2/" << "";
        QTest::newRow("empty") << "" << "";
    }

    void onlyUsableIpv4AddressesAreTaken()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        // An empty result means not usable. The function is static, so neither a session nor a
        // lookup object is needed.
        QCOMPARE(ServerAddressLookup::usableAddress(text), address);
    }

    void theInterfacesGiveTheAddressesWiredFirst_data()
    {
        QTest::addColumn<QVariantList>("interfaces");
        QTest::addColumn<QStringList>("found");

        QTest::newRow("the fixture: ethernet, wifi, bridge; no loopback")
                << TestNetworkInfo::fixtureInterfaces()
                << QStringList{"eth0 192.168.1.20", "wlan0 192.168.1.30", "br0 10.42.0.1"};
        // The kind counts before the position: the wifi interface has the higher index and is
        // listed second, but still comes before the bridge.
        QTest::newRow("wifi before a bridge listed first")
                << QVariantList{interface(1, QStringLiteral("bridge"), {ipv4(QStringLiteral("10.42.0.1"))}),
                                interface(2, QStringLiteral("wifi"), {ipv4(QStringLiteral("192.168.1.30"))})}
                << QStringList{"wifi2 192.168.1.30", "bridge1 10.42.0.1"};
        QTest::newRow("the usable addresses of an interface, in its order")
                << QVariantList{interface(2, QStringLiteral("ethernet"),
                                          {ipv4(QStringLiteral("169.254.1.1")), ipv4(QStringLiteral("192.168.7.2")),
                                           ipv4(QStringLiteral("10.1.1.1"))})}
                << QStringList{"ethernet2 192.168.7.2", "ethernet2 10.1.1.1"};
        // The interface list keeps the interfaces by their index.
        QTest::newRow("two of a kind in the list's order")
                << QVariantList{interface(3, QStringLiteral("ethernet"), {ipv4(QStringLiteral("10.0.0.3"))}),
                                interface(2, QStringLiteral("ethernet"), {ipv4(QStringLiteral("10.0.0.2"))})}
                << QStringList{"ethernet2 10.0.0.2", "ethernet3 10.0.0.3"};
        // The loopback interface has no usable address, which leaves the bridge. A kind that ranks
        // low is still taken when it is all there is.
        QTest::newRow("another kind when nothing better")
                << QVariantList{interface(1, QStringLiteral("loopback"), {ipv4(QStringLiteral("127.0.0.1"))}),
                                interface(4, QStringLiteral("bridge"), {ipv4(QStringLiteral("10.42.0.1"))})}
                << QStringList{"bridge4 10.42.0.1"};
    }

    void theInterfacesGiveTheAddressesWiredFirst()
    {
        QFETCH(QVariantList, interfaces);
        QFETCH(QStringList, found);

        Session session;
        session.networkInfo.interfaces = interfaces;
        // The devices would give another address.
        session.networkManager.wiredNetworkDevices.clear();
        // The data above is set before bind(), so the lookup starts out with it and no waiting is
        // needed afterwards.
        QVERIFY(session.bind());
        QCOMPARE(session.found(), found);
        QCOMPARE(session.lookup.address(), found.first().section(QLatin1Char(' '), 1));
    }

    void withoutInterfacesTheFirstActivatedDeviceDecides()
    {
        Session session;
        session.networkInfo.supported = false;
        QVERIFY(session.bind());
        // The devices give only the address of the first activated one, not a list over all of
        // them: wlan0 has a usable address too but does not appear while eth0 is up.
        QCOMPARE(session.found(), QStringList{"eth0 192.168.1.20"});
        // The spy starts after bind(), so finding the first address is not counted.
        QSignalSpy addressChanged(&session.lookup, &ServerAddressLookup::addressChanged);

        // The wired device goes down: the wireless one is next.
        QVERIFY(session.networkManager.changeDevice(QStringLiteral("eth0"), QStringLiteral("state"),
                                                    QStringLiteral("NetworkDeviceStateDisconnected")));
        QTRY_COMPARE(session.lookup.address(), QStringLiteral("192.168.1.30"));
        // One signal means the address went straight from that of eth0 to that of wlan0, with no
        // empty address announced in between.
        QCOMPARE(addressChanged.count(), 1);
        QCOMPARE(session.found(), QStringList{"wlan0 192.168.1.30"});

        // An activated device without a usable address gives none.
        QVERIFY(session.networkManager.changeDevice(QStringLiteral("wlan0"), QStringLiteral("ipv4Addresses"),
                                                    QStringList{QStringLiteral("fe80::1")}));
        // fe80::1 is IPv6 and therefore not usable, and eth0 is already down, so nothing is left
        // to fall back to.
        QTRY_COMPARE(session.lookup.address(), QString());
        QVERIFY(session.lookup.addresses().isEmpty());
    }

    void interfacesThatComeLaterTakeOver()
    {
        Session session;
        // Without any interface in the list the lookup turns to the devices, which give the
        // address of eth0 at first.
        session.networkInfo.interfaces.clear();
        QVERIFY(session.bind());
        QCOMPARE(session.lookup.address(), QStringLiteral("192.168.1.20"));
        QSignalSpy addressesChanged(&session.lookup, &ServerAddressLookup::addressesChanged);

        session.networkInfo.changeInterfaces({interface(5, QStringLiteral("ethernet"),
                                                        {ipv4(QStringLiteral("192.168.9.9"))})});
        QTRY_COMPARE(session.lookup.address(), QStringLiteral("192.168.9.9"));
        QCOMPARE(session.found(), QStringList{"ethernet5 192.168.9.9"});
        // Moving from the devices to the interfaces is announced once, with the new list already
        // in place.
        QCOMPARE(addressesChanged.count(), 1);
    }

    void anotherAddressBehindTheBestOneChangesOnlyTheList()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy addressChanged(&session.lookup, &ServerAddressLookup::addressChanged);
        QSignalSpy addressesChanged(&session.lookup, &ServerAddressLookup::addressesChanged);

        QVariantList interfaces = TestNetworkInfo::fixtureInterfaces();
        // The last interface of the fixture is the bridge br0, which ranks behind eth0 and wlan0,
        // so the best address stays the same.
        interfaces.removeLast();
        session.networkInfo.changeInterfaces(interfaces);
        // The best address does not change and can't be polled for, so the test waits for the
        // list's signal. Only after it has come does a count of zero for addressChanged say
        // anything.
        QVERIFY(addressesChanged.wait(TestBounds::pageSettles()));
        QCOMPARE(session.found(), (QStringList{"eth0 192.168.1.20", "wlan0 192.168.1.30"}));
        QCOMPARE(addressChanged.count(), 0);
    }

    void sourcesThatGoLeaveNoAddress()
    {
        auto info = std::make_unique<NetworkInfo>();
        ServerAddressLookup lookup;
        lookup.setNetworkInfo(info.get());
        QCOMPARE(lookup.address(), QString());
        // The lookup does not own its source. When the source is deleted, networkInfo() has to
        // become null, or the next read of the address would use a dangling pointer.
        info.reset();
        QVERIFY(!lookup.networkInfo());
        QCOMPARE(lookup.address(), QString());
    }

    void linksLeadToTheServersWebPages_data()
    {
        QTest::addColumn<QString>("listenAddress");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");

        QTest::newRow("every address: the one found") << "0.0.0.0" << 80 << false << "/debug"
                                                      << "http://192.168.1.20:80/debug";
        QTest::newRow("secure") << "0.0.0.0" << 443 << true << "/debug" << "https://192.168.1.20:443/debug";
        // A server that listens on one address is reached only there, so that address wins over
        // the one found.
        QTest::newRow("one address: that one") << "10.42.0.1" << 8080 << false << "/debug"
                                               << "http://10.42.0.1:8080/debug";
        // Loopback would lead to the reader's own machine, so the address found is used. The path
        // comes without its leading slash here, and the link still gets one.
        QTest::newRow("loopback: the one found") << "127.0.0.1" << 80 << false << "debug"
                                                 << "http://192.168.1.20:80/debug";
        // Text that is not an address never gets into the link. It is treated like a listen
        // address that names none, and the one found is used.
        QTest::newRow("a name is no address") << "evil.example.com/x?" << 80 << false << "/debug"
                                              << "http://192.168.1.20:80/debug";
        // A port has to lie between 1 and 65535. For 0 and 70000 there is no link at all, rather
        // than one with a default port.
        QTest::newRow("no port") << "0.0.0.0" << 0 << false << "/debug" << "";
        QTest::newRow("a port out of range") << "0.0.0.0" << 70000 << false << "/debug" << "";
    }

    void linksLeadToTheServersWebPages()
    {
        QFETCH(QString, listenAddress);
        QFETCH(int, port);
        QFETCH(bool, secure);
        QFETCH(QString, path);
        QFETCH(QString, url);

        Session session;
        QVERIFY(session.bind());
        QCOMPARE(session.lookup.webUrl(session.lookup.address(), listenAddress, port, secure, path), url);
    }

    void withoutAnAddressThereIsNoLink()
    {
        ServerAddressLookup lookup;
        QCOMPARE(lookup.webUrl(lookup.address(), QStringLiteral("0.0.0.0"), 80, false, QStringLiteral("/debug")),
                 QString());
        // A listen address that can be used itself is enough for a link, even when the lookup has
        // found nothing.
        QCOMPARE(lookup.webUrl(lookup.address(), QStringLiteral("10.0.0.7"), 80, false, QStringLiteral("/debug")),
                 QStringLiteral("http://10.0.0.7:80/debug"));
        // Only an address is taken for one.
        QCOMPARE(lookup.webUrl(QStringLiteral("evil.example.com"), QStringLiteral("0.0.0.0"), 80, false,
                               QStringLiteral("/debug")),
                 QString());
    }
};

QTEST_MAIN(TestServerAddressLookup)
#include "tst_serveraddresslookup.moc"
