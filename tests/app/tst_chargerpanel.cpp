// The status panels of the chargers page against the demo home with the
// panel's things: the messages the view adds, the line, its dots and its
// pop-up, the road of a pushed state, a state taken away and given back,
// and the short panel of servers whose energy experience is older.

#include "interfacetest.h"

#include "overlay/energy/chargerpanelinfosproxy.h"
#include "overlay/energy/chargingstate.h"
#include "things/thingsproxy.h"

#include "chargerpanelhome.h"

#include <QtTest>

namespace {
// The base texts in the order in which the view adds the messages, with "%1" left unfilled. The
// place in the list matters to the tests: the second entry is the one a charger can do without,
// and the first two together are the whole of the short panel. The order is not that of rank on
// the line: the mode lock comes before "Charging from surplus" here, yet the surplus message is
// the one shown on top.
const QStringList fullTexts = {
        QStringLiteral("The charger is not available"),
        QStringLiteral("No car assigned"),
        QStringLiteral("Overload protection is active"),
        QStringLiteral("Car not plugged in"),
        QStringLiteral("Charging target reached"),
        QStringLiteral("Charging mode locked for %1"),
        QStringLiteral("Unreachable charging target"),
        QStringLiteral("Prioritizing home storage"),
        QStringLiteral("Waiting for surplus energy"),
        QStringLiteral("Waiting for cheap energy"),
        QStringLiteral("Waiting for target time"),
        QStringLiteral("Vehicle status unavailable"),
        QStringLiteral("Waiting for phase limit"),
        QStringLiteral("Charging from surplus"),
        QStringLiteral("Charging from spot market"),
        QStringLiteral("Forced charging"),
        QStringLiteral("Surplus available"),
        QStringLiteral("Cheap energy price"),
};
}

// Follows a charging state from the server's notification through the panel's proxy to the line on
// the card, and checks it at both ends. The tests run in the order they are declared and share one
// app, one server and one home; the last one installs another energy version and starts the app
// again, so a test that needs the full panel has to stand before it. proxyOf() gives the messages
// behind a card, shownLine() the text a person reads.
class TestChargerPanel : public InterfaceTest
{
    Q_OBJECT

private:
    QObject *card(const QString &charger) { return find(QStringLiteral("chargerCard_") + charger); }

    // Null when the panel is missing, and also when its proxy property holds some other type. Ask
    // again after a restart, as an earlier pointer belongs to the app that was closed.
    ChargerPanelInfosProxy *proxyOf(const QString &charger)
    {
        QObject *panel = find(QStringLiteral("chargerPanel"), card(charger));
        return panel ? panel->property("proxy").value<ChargerPanelInfosProxy *>() : nullptr;
    }

    // The messages as added, by their base texts.
    static QStringList addedTexts(const ChargerPanelInfosProxy *proxy)
    {
        QStringList texts;
        for (const ChargerPanelInfo *info : proxy->chargerPanelInfos()->items())
            texts.append(info->baseText());
        return texts;
    }

    // An empty text also stands for a line that is not there, so a QTRY_COMPARE can poll while the
    // page is still being built.
    QString shownLine(const QString &charger)
    {
        QObject *text = find(QStringLiteral("chargerPanelText"), card(charger));
        return text ? text->property("text").toString() : QString();
    }

    // A complete state of the garage wallbox with the given changes, since the notification
    // carries a whole state and not single fields.
    QVariantMap garageState(const QVariantMap &changes)
    {
        return ChargerPanelHome::chargingState(home().energy().garageWallboxId(), changes);
    }

    // Needed after each start, as the app opens with another tab. Waiting for both cards here lets
    // the tests ask for their proxies straight away.
    void showChargers()
    {
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QTRY_VERIFY(card(QStringLiteral("Garage wallbox")));
        QTRY_VERIFY(card(QStringLiteral("Pool house charger")));
    }

private slots:
    void initTestCase()
    {
        // The panel's things join the home before the server listens, so the app finds them when
        // it first loads.
        ChargerPanelHome::addTo(server().home(), home().energy());
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        showChargers();
    }

    void theViewAddsEveryMessageInOrder()
    {
        ChargerPanelInfosProxy *garage = proxyOf(QStringLiteral("Garage wallbox"));
        QVERIFY(garage);
        QCOMPARE(addedTexts(garage), fullTexts);
        QCOMPARE(garage->chargerPanelInfos()->getByType(ChargerPanelInfo::TypePowerLockActive)->baseDescription(),
                 QStringLiteral("To avoid frequent charging interruptions, the current charging mode is fixed.\n\n"
                                "Background: Some vehicles classify the energy source as unreliable in the event of "
                                "frequent interruptions and block the charging process."));
        // This type exists but the view adds no message for it, so looking it up gives null.
        QVERIFY(!garage->chargerPanelInfos()->getByType(ChargerPanelInfo::TypeIdle));

        // A charger that speaks for its car needs none assigned.
        ChargerPanelInfosProxy *pool = proxyOf(QStringLiteral("Pool house charger"));
        QVERIFY(pool);
        QStringList withoutNoCar = fullTexts;
        // Takes out "No car assigned", the second entry; the order of the rest must stay the same.
        withoutNoCar.removeAt(1);
        QCOMPARE(addedTexts(pool), withoutNoCar);
        QVERIFY(pool->energyStorages());
        QCOMPARE(pool->energyStorages()->count(), 2);
        QVERIFY(pool->chargerConnected());
        QVERIFY(pool->carConnected());
    }

    void theLineShowsTheTopMessageWithADotForEach()
    {
        // The demo's garage charges from surplus under a power lock.
        ChargerPanelInfosProxy *garage = proxyOf(QStringLiteral("Garage wallbox"));
        // The two are the surplus message and the mode lock. Only the top one is on the line, with
        // the share of surplus behind it: a coverage of 0.75 reads as 75%.
        QTRY_COMPARE(garage->count(), 2);
        QCOMPARE(shownLine(QStringLiteral("Garage wallbox")), QStringLiteral("Charging from surplus (75%)"));
        QObject *dots = find(QStringLiteral("chargerPanelDots"), card(QStringLiteral("Garage wallbox")));
        QVERIFY(dots && dots->property("visible").toBool());
        // The carport charges in the normal mode, where the energy manager
        // has no message: the line says what it does, without dots.
        const QString carport = QStringLiteral("Carport wallbox");
        // With no message the line comes from the charger's own status, and the dots have nothing
        // to count.
        QCOMPARE(proxyOf(carport)->count(), 0);
        QTRY_COMPARE(find(QStringLiteral("chargerStatusText"), card(carport))->property("text").toString(),
                     QStringLiteral("Charging at 11.0 kW"));
        QVERIFY(!find(QStringLiteral("chargerPanelDots"), card(carport))->property("visible").toBool());
        shoot(QStringLiteral("charger-panels"));

        // A tap on the line opens every shown message with its description.
        tap(find(QStringLiteral("chargerPanel"), card(QStringLiteral("Garage wallbox"))));
        QObject *details = find(QStringLiteral("chargerPanelDetails"), card(QStringLiteral("Garage wallbox")));
        QVERIFY(details);
        QTRY_VERIFY(details->property("opened").toBool());
        QObject *list = find(QStringLiteral("chargerPanelDetailsList"), details);
        // As many entries as the proxy counts, not the whole list of messages that were added.
        QTRY_COMPARE(list->property("count").toInt(), 2);
        shoot(QStringLiteral("charger-panel-details"));
        QVERIFY(QMetaObject::invokeMethod(details, "close"));
        // The pop-up has to be gone entirely before the next test looks at the line.
        QTRY_VERIFY(!details->property("visible").toBool());
    }

    void aPushedStateChangesTheTopMessage()
    {
        // Two rounds, as the second changes nothing but the number: the first shows that the
        // overload message passes the surplus one, the second that 42% becomes 61% while the same
        // message stays on top.
        for (const double throttle : {0.42, 0.61}) {
            server().sendNotification(
                    QStringLiteral("ZintuEnergy.ChargingStateChanged"),
                    {{QStringLiteral("chargingState"),
                      garageState({{QStringLiteral("mode"), QStringLiteral("ModeSurplusCharging")},
                                   {QStringLiteral("surplusCoverage"), 0.75},
                                   {QStringLiteral("overloadProtectionActive"), true},
                                   {QStringLiteral("overloadProtectionThrottle"), throttle}})}});
            QTRY_COMPARE(shownLine(QStringLiteral("Garage wallbox")),
                         QStringLiteral("Overload protection is active (%1%)").arg(qRound(throttle * 100)));
        }
    }

    void aStateTakenAwayAndGivenBackReachesThePanel()
    {
        const QUuid pool = ChargerPanelHome::poolHouseChargerId();
        ChargerPanelInfosProxy *proxy = proxyOf(QStringLiteral("Pool house charger"));
        QVERIFY(proxy->chargingState());
        server().sendNotification(QStringLiteral("ZintuEnergy.ChargingStateRemoved"),
                                  {{QStringLiteral("evChargerThingId"), pool}});
        // The state must be seen to go before a new one is sent. Otherwise the check for a state
        // further down would be satisfied by the old one.
        QTRY_VERIFY(!proxy->chargingState());
        // Eco without a car, the hlc charger has no message for it: what
        // needs no state is nothing here.
        QTRY_COMPARE(proxy->count(), 0);

        server().sendNotification(
                QStringLiteral("ZintuEnergy.ChargingStateAdded"),
                {{QStringLiteral("chargingState"),
                  ChargerPanelHome::chargingState(pool, {{QStringLiteral("waitingReason"),
                                                          QStringLiteral("WaitingReasonPhasePowerLimit")}})}});
        // The same proxy, fetched once at the top, has to pick up the new state; the panel is not
        // built again for it.
        QTRY_VERIFY(proxy->chargingState());
        QCOMPARE(proxy->chargingState()->evChargerThingId(), pool);
        QTRY_COMPARE(shownLine(QStringLiteral("Pool house charger")), QStringLiteral("Waiting for phase limit"));
    }

    void olderServersGetTheShortPanel()
    {
        // The version is changed before the restart, because the app is to meet the older one from
        // its first connection on. It stays in the home afterwards, which is why this test comes
        // last.
        home().energy().install(QStringLiteral("0.9"));
        QVERIFY(restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        showChargers();
        for (const QString &charger : {QStringLiteral("Garage wallbox"), QStringLiteral("Pool house charger")}) {
            ChargerPanelInfosProxy *proxy = proxyOf(charger);
            QVERIFY(proxy);
            // Both proxies have the same C++ type, so the object name is what tells the short
            // panel's from the full one's.
            QCOMPARE(proxy->objectName(), QStringLiteral("chargerPanelBasicProxy"));
            // The short panel has "No car assigned" for the pool house charger too, which the full
            // panel leaves out for it.
            QCOMPARE(addedTexts(proxy), fullTexts.mid(0, 2));
            // Neither the energy manager nor the storages are handed to the short panel's proxy,
            // so its messages have to do without them.
            QVERIFY(!proxy->zintuEnergy());
            QVERIFY(!proxy->energyStorages());
        }
        // The pool house charger is set to eco without a car.
        QTRY_COMPARE(shownLine(QStringLiteral("Pool house charger")), QStringLiteral("No car assigned"));
        shoot(QStringLiteral("charger-panels-older-server"));
    }
};

// The .moc below belongs to the Q_OBJECT class of this .cpp file and has to come after the class.
QTEST_MAIN(TestChargerPanel)
#include "tst_chargerpanel.moc"
