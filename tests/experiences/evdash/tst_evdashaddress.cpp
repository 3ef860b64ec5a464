// Where the EV dashboard is reached: the server's address from its network
// information, else from its network manager, against the test server.

#include "experiences/evdash/evdashaddress.h"

#include "network/networkinfo.h"
#include "network/networkmanager.h"

#include "enginefixture.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A server with both namespaces, and the three objects of the settings page.
struct Session
{
    Session() : networkInfo(&fixture.server), networkManager(&fixture.server) {}

    bool bind()
    {
        if (!fixture.connect())
            return false;
        info.setEngine(fixture.engine);
        manager.setEngine(fixture.engine);
        address.setNetworkInfo(&info);
        address.setNetworkManager(&manager);
        return QTest::qWaitFor([this]() { return !info.loading() && !manager.loading(); }, 5000) && fixture.sync();
    }

    EngineFixture fixture;
    TestNetworkInfo networkInfo;
    TestNetworkManager networkManager;
    NetworkInfo info;
    NetworkManager manager;
    EvDashAddress address;
};

QVariantMap ipv4(const QString &address)
{
    return TestNetworkInfo::address(address, 24);
}

} // namespace

class TestEvDashAddress : public QObject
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
        QTest::newRow("loopback") << "127.0.0.1" << "";
        QTest::newRow("link-local") << "169.254.3.4" << "";
        QTest::newRow("IPv6") << "2001:db8::1" << "";
        QTest::newRow("a host name") << "dashboard.local" << "";
        QTest::newRow("markup") << "<b>10.0.0.2</b>" << "";
        QTest::newRow("a URL") << "http://10.0.0.2/" << "";
        QTest::newRow("empty") << "" << "";
    }

    void onlyUsableIpv4AddressesAreTaken()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(EvDashAddress::usableAddress(text), address);
    }

    void theInterfacesGiveTheAddressWiredFirst_data()
    {
        QTest::addColumn<QVariantList>("interfaces");
        QTest::addColumn<QString>("address");

        const auto interface = [](int index, const QString &kind, const QVariantList &addresses) {
            return TestNetworkInfo::interfaceMap(index, kind + QString::number(index), kind, QStringLiteral("routable"),
                                                 addresses, {});
        };
        QTest::newRow("the fixture: ethernet") << TestNetworkInfo::fixtureInterfaces() << "192.168.1.20";
        QTest::newRow("wifi before a bridge listed first")
                << QVariantList{interface(1, QStringLiteral("bridge"), {ipv4(QStringLiteral("10.42.0.1"))}),
                                interface(2, QStringLiteral("wifi"), {ipv4(QStringLiteral("192.168.1.30"))})}
                << "192.168.1.30";
        QTest::newRow("the first usable address of an interface")
                << QVariantList{interface(2, QStringLiteral("ethernet"),
                                          {ipv4(QStringLiteral("169.254.1.1")), ipv4(QStringLiteral("192.168.7.2"))})}
                << "192.168.7.2";
        QTest::newRow("another kind when nothing better")
                << QVariantList{interface(1, QStringLiteral("loopback"), {ipv4(QStringLiteral("127.0.0.1"))}),
                                interface(4, QStringLiteral("bridge"), {ipv4(QStringLiteral("10.42.0.1"))})}
                << "10.42.0.1";
    }

    void theInterfacesGiveTheAddressWiredFirst()
    {
        QFETCH(QVariantList, interfaces);
        QFETCH(QString, address);

        Session session;
        session.networkInfo.interfaces = interfaces;
        // The devices would give another address.
        session.networkManager.wiredNetworkDevices.clear();
        QVERIFY(session.bind());
        QCOMPARE(session.address.address(), address);
    }

    void withoutInterfacesTheFirstActivatedDeviceDecides()
    {
        Session session;
        session.networkInfo.supported = false;
        QVERIFY(session.bind());
        QCOMPARE(session.address.address(), QStringLiteral("192.168.1.20"));
        QSignalSpy addressChanged(&session.address, &EvDashAddress::addressChanged);

        // The wired device goes down: the wireless one is next.
        QVERIFY(session.networkManager.changeDevice(QStringLiteral("eth0"), QStringLiteral("state"),
                                                    QStringLiteral("NetworkDeviceStateDisconnected")));
        QTRY_COMPARE(session.address.address(), QStringLiteral("192.168.1.30"));
        QCOMPARE(addressChanged.count(), 1);

        // An activated device without a usable address gives none.
        QVERIFY(session.networkManager.changeDevice(QStringLiteral("wlan0"), QStringLiteral("ipv4Addresses"),
                                                    QStringList{QStringLiteral("fe80::1")}));
        QTRY_COMPARE(session.address.address(), QString());
    }

    void interfacesThatComeLaterTakeOver()
    {
        Session session;
        session.networkInfo.interfaces.clear();
        QVERIFY(session.bind());
        QCOMPARE(session.address.address(), QStringLiteral("192.168.1.20"));

        session.networkInfo.changeInterfaces({TestNetworkInfo::interfaceMap(
                5, QStringLiteral("eth5"), QStringLiteral("ethernet"), QStringLiteral("routable"),
                {ipv4(QStringLiteral("192.168.9.9"))}, {})});
        QTRY_COMPARE(session.address.address(), QStringLiteral("192.168.9.9"));
    }

    void sourcesThatGoLeaveNoAddress()
    {
        auto info = std::make_unique<NetworkInfo>();
        EvDashAddress address;
        address.setNetworkInfo(info.get());
        QCOMPARE(address.address(), QString());
        info.reset();
        QVERIFY(!address.networkInfo());
        QCOMPARE(address.address(), QString());
    }
};

QTEST_MAIN(TestEvDashAddress)
#include "tst_evdashaddress.moc"
