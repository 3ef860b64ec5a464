// The energy section against the demo home: the live balance and the root
// meter with its pending change, the power-balance history with its charts
// filled from the model, and the consumers' charts filled through one
// loader; after a dropped link the history is filled again.

#include "interfacetest.h"

#include "charts/energyseries.h"
#include "energy/energylogs.h"
#include "energy/energymanager.h"
#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include <QQuickItem>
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

    // A thing's name is the server's text: markup in it is shown as typed,
    // and an image tag in it neither crashes the chooser nor is fetched.
    void theRootMeterChooserShowsNamesAsTyped()
    {
        showEnergyPage(0);
        auto *engine = hostView()->property("engine").value<Engine *>();
        QVERIFY(engine);
        auto *manager = qobject_cast<EnergyManager *>(find(QStringLiteral("energyManager")));
        QVERIFY(manager);
        // The demo's root meter is the grid meter.
        QTRY_VERIFY(!manager->rootMeterId().isNull());
        Thing *grid = engine->thingManager()->things()->getThing(manager->rootMeterId());
        QVERIFY(grid);
        const QString name = QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\">Meter");
        const QString meterId = QStringLiteral("{5e1d0c3a-43a4-4c43-9d43-000000000051}");
        server().sendNotification(QStringLiteral("Integrations.ThingAdded"),
                                  {{"thing", QVariantMap{{"id", meterId},
                                                         {"thingClassId", grid->thingClassId().toString()},
                                                         {"name", name},
                                                         {"setupStatus", "ThingSetupStatusComplete"}}}});
        QTRY_VERIFY(engine->thingManager()->things()->getThing(QUuid(meterId)));

        auto *choice = qobject_cast<QQuickItem *>(find(QStringLiteral("rootMeterChoice")));
        QVERIFY(choice);
        QTRY_VERIFY(choice->isEnabled());
        // The chooser lies under the values: the page scrolls to it.
        QObject *nowPage = find(QStringLiteral("energyNowPage"));
        QVERIFY(nowPage);
        nowPage->setProperty("contentY", qMax(0.0, nowPage->property("contentHeight").toDouble()
                                                         - nowPage->property("height").toDouble()));
        QTRY_VERIFY(choice->mapToScene(QPointF(0, choice->height())).y() <= window()->height());
        tap(choice);
        auto *popup = choice->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(choice, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, name)));
        QVERIFY(index >= 0);
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index))
                    && row);
        auto *label = row->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), name);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        shoot(QStringLiteral("energy-root-meter-chooser"));

        // Chosen, the server takes it, and the name shows as typed.
        tap(row);
        QTRY_COMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), name);
        QTRY_VERIFY(choice->isEnabled());
        // A click while the list still fades out would only close it.
        QTRY_VERIFY(!popup->property("visible").toBool());

        // A refusal is answered under the chooser, with the reason.
        server().setReply(QStringLiteral("Energy.SetRootMeter"),
                          TestServerReply::success({{QStringLiteral("energyError"),
                                                     QStringLiteral("EnergyErrorInvalidParameter")}}));
        tap(choice);
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(choice, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, QStringLiteral("Grid meter"))));
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index))
                    && row);
        tap(row);
        QTRY_VERIFY(find(QStringLiteral("rootMeterAnswer"))->property("text").toString().contains(QStringLiteral("not valid")));
        QVERIFY(find(QStringLiteral("rootMeterAnswer"))->property("error").toBool());
        QCOMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), name);
        QTRY_VERIFY(choice->isEnabled());
        shoot(QStringLiteral("energy-root-meter-refused"));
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
        // A day in periods of three hours, with energy in some of them.
        QObject *statistics = find(QStringLiteral("energyStatistics"));
        QVERIFY(statistics);
        QCOMPARE(statistics->property("labels").toStringList().size(), 8);
        QTRY_VERIFY(statistics->property("axisMaximum").toDouble() > 1);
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
