#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/networkinformationbackend.h"
#include "connection/transport/networkreachabilitymonitor.h"

#include "fakenetworkinformationsource.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using Reachability = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;

class TestNetworkReachabilityMonitor : public QObject
{
    Q_OBJECT

private slots:
    // Before any backend is loaded, as on a platform that has none.
    void withoutABackendEveryBearerCountsAsAvailable()
    {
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
        QTest::newRow("unknown medium, reachable") << Reachability::Online << Medium::Unknown
                                                   << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeAll);
        QTest::newRow("unknown reachability") << Reachability::Unknown << Medium::WiFi
                                              << ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi);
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

    void everyEvaluationIsAnnouncedAndOnlyChangesAreChanges()
    {
        auto *source = new FakeNetworkInformationSource(Reachability::Online, Medium::Ethernet);
        NetworkReachabilityMonitor monitor(source);
        QSignalSpy changed(&monitor, &NetworkReachabilityMonitor::availableBearerTypesChanged);
        QSignalSpy updated(&monitor, &NetworkReachabilityMonitor::availableBearerTypesUpdated);

        source->setTransportMedium(Medium::WiFi);
        QCOMPARE(monitor.availableBearerTypes(), ZintuConnection::BearerTypes(ZintuConnection::BearerTypeWiFi));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(updated.count(), 1);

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
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(updated.count(), 2);
    }

    // Last: it loads the application-wide backend for good.
    void startUpLoadsSomeBackendWhereOneWorks()
    {
        const bool loaded = loadNetworkInformationBackend(dcZintuConnection());
        QCOMPARE(loaded, QNetworkInformation::instance() != nullptr);
        if (!loaded)
            QSKIP("No network-information backend can be loaded here");
        NetworkReachabilityMonitor monitor;
        QVERIFY(monitor.availableBearerTypes() != ZintuConnection::BearerTypeNone
                || QNetworkInformation::instance()->reachability() == Reachability::Disconnected);
    }
};

QTEST_MAIN(TestNetworkReachabilityMonitor)
#include "tst_networkreachabilitymonitor.moc"
