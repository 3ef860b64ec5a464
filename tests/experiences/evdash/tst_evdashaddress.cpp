// Where the EV dashboard is reached: the server's address from its network
// information, else from its network manager, against the test server. How
// the address is found is the server address lookup's; this is the
// dashboard page's view of it.

#include "experiences/evdash/evdashaddress.h"

#include "addresslookupsession.h"

#include <QSignalSpy>
#include <QTest>

using Session = AddressLookupSession<EvDashAddress>;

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
        QCOMPARE(session.lookup.address(), QStringLiteral("192.168.1.20"));
    }

    void withoutNetworkInformationTheDevicesTell()
    {
        Session session;
        session.networkInfo.supported = false;
        QVERIFY(session.bind());
        QCOMPARE(session.lookup.address(), QStringLiteral("192.168.1.20"));
        QSignalSpy addressChanged(&session.lookup, &EvDashAddress::addressChanged);

        QVERIFY(session.networkManager.changeDevice(QStringLiteral("eth0"), QStringLiteral("state"),
                                                    QStringLiteral("NetworkDeviceStateDisconnected")));
        QTRY_COMPARE(session.lookup.address(), QStringLiteral("192.168.1.30"));
        QCOMPARE(addressChanged.count(), 1);
    }
};

QTEST_MAIN(TestEvDashAddress)
#include "tst_evdashaddress.moc"
