// The energy section against the demo home: the live balance and the root
// meter with its pending change, the power-balance history with its charts
// filled from the model, and the consumers' charts filled through one
// loader; after a dropped link the history is filled again.

#include "interfacetest.h"

#include "charts/energyseries.h"
#include "energy/energylogs.h"
#include "energy/energymanager.h"

#include <QtTest>

class TestEnergyView : public InterfaceTest
{
    Q_OBJECT

private:
    int pointsOf(const QString &seriesName, QObject *within = nullptr)
    {
        auto *series = qobject_cast<EnergySeries *>(find(seriesName, within));
        return series ? series->pointCount() : -1;
    }

    void showEnergyPage(int index)
    {
        QObject *tab = find(QStringLiteral("energyTab"));
        QVERIFY(tab);
        // A tab button is checked by the press of a pointer, not by its
        // clicked() signal.
        tap(tab);
        QTRY_VERIFY(tab->property("checked").toBool());
        QTRY_VERIFY(find(QStringLiteral("energyView")));
        set(QStringLiteral("energyTabs"), "currentIndex", index);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void theLiveBalanceAndTheRootMeter()
    {
        showEnergyPage(0);
        auto *manager = qobject_cast<EnergyManager *>(find(QStringLiteral("energyManager")));
        QVERIFY(manager);
        QTRY_VERIFY_WITH_TIMEOUT(manager->currentPowerConsumption() != 0, 10000);
        QTRY_COMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), QStringLiteral("Grid meter"));
        QVERIFY(!find(QStringLiteral("energyValue_totalConsumption"))->property("text").toString().isEmpty());
        shoot(QStringLiteral("energy-now"));

    }

    void theHistoryChartsTheBalance()
    {
        showEnergyPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("energyHistoryPage")), 10000);
        // A day at 15 minutes: 97 samples when the window ends on a sample.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
        QVERIFY(pointsOf(QStringLiteral("productionSeries")) > 90);
        QVERIFY(pointsOf(QStringLiteral("acquisitionSeries")) > 90);
        QVERIFY(pointsOf(QStringLiteral("storageSeries")) > 90);
        QTRY_VERIFY(!find(QStringLiteral("energyHistoryBusy"))->property("running").toBool());
        shoot(QStringLiteral("energy-history"));

        set(QStringLiteral("energySpanChoice"), "currentIndex", 1);
        QMetaObject::invokeMethod(find(QStringLiteral("energySpanChoice")), "activated", Q_ARG(int, 1));
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 160, 20000);
        shoot(QStringLiteral("energy-history-week"));
        QMetaObject::invokeMethod(find(QStringLiteral("energySpanChoice")), "activated", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90
                                         && pointsOf(QStringLiteral("consumptionSeries")) < 100, 20000);
    }

    void theConsumersShareOneRequest()
    {
        const int before = server().requestCount(QStringLiteral("Energy.GetThingPowerLogs"));
        showEnergyPage(2);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("consumerCard_Garage wallbox")), 10000);
        QObject *garage = find(QStringLiteral("consumerCard_Garage wallbox"));
        QObject *carport = find(QStringLiteral("consumerCard_Carport wallbox"));
        QVERIFY(carport);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), garage) > 90, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), carport) > 90, 20000);
        QCOMPARE(server().requestCount(QStringLiteral("Energy.GetThingPowerLogs")), before + 1);
        QTRY_VERIFY(!find(QStringLiteral("consumerCurrentPower"), garage)->property("text").toString().isEmpty());
        shoot(QStringLiteral("energy-consumers"));
    }

    void theHistoryIsFilledAgainAfterADrop()
    {
        showEnergyPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
        const int before = server().requestCount(QStringLiteral("Energy.GetPowerBalanceLogs"));
        server().closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")), 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount(QStringLiteral("Energy.GetPowerBalanceLogs")) > before, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
    }
};

QTEST_MAIN(TestEnergyView)

#include "tst_energyview.moc"
