// Where the EV dashboard is reached: the server's address from its network
// information, else from its network manager, against the test server. How
// the address is found is the server address lookup's; this is the
// dashboard page's view of it.

#include "experiences/evdash/evdashaddress.h"

#include "network/networkinfo.h"
#include "network/networkmanager.h"

#include "enginefixture.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"

#include <QSignalSpy>
#include <QTest>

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

} // namespace

class TestEvDashAddress : public QObject
{
    Q_OBJECT

private slots:
    void theDashboardIsReachedAtTheWiredInterfacesAddress()
    {
        Session session;
        // The devices would give another address.
        session.networkManager.wiredNetworkDevices.clear();
        QVERIFY(session.bind());
        QCOMPARE(session.address.address(), QStringLiteral("192.168.1.20"));
    }

    void withoutNetworkInformationTheDevicesTell()
    {
        Session session;
        session.networkInfo.supported = false;
        QVERIFY(session.bind());
        QCOMPARE(session.address.address(), QStringLiteral("192.168.1.20"));
        QSignalSpy addressChanged(&session.address, &EvDashAddress::addressChanged);

        QVERIFY(session.networkManager.changeDevice(QStringLiteral("eth0"), QStringLiteral("state"),
                                                    QStringLiteral("NetworkDeviceStateDisconnected")));
        QTRY_COMPARE(session.address.address(), QStringLiteral("192.168.1.30"));
        QCOMPARE(addressChanged.count(), 1);
    }
};

QTEST_MAIN(TestEvDashAddress)
#include "tst_evdashaddress.moc"
