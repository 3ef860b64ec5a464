// The chargers page against the demo home: its cards follow the server's
// chargers in the order of their names, also when the server adds or
// removes one while the page is open.

#include "interfacetest.h"

#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include <QQuickItem>
#include <QtTest>

// Runs the program against the test server and compares the y of the cards to tell their order.
// The functions share one program and one connection: initTestCase() opens the chargers' tab and
// waits for both wallboxes, which the later functions take as present. The last function takes
// away the charger it added, so the list ends as it began.
class TestChargersList : public InterfaceTest
{
    Q_OBJECT

private:
    // Null when no such item is found, so wait for the card before reading its y.
    QQuickItem *card(const QString &name) { return qobject_cast<QQuickItem *>(find(QStringLiteral("chargerCard_") + name)); }

    Engine *programEngine() const
    {
        return hostView() ? hostView()->property("engine").value<Engine *>() : nullptr;
    }

    const QUuid annexWallboxId{QStringLiteral("{5e1d0c3a-43a4-4c43-9d43-000000000043}")};

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QTRY_VERIFY(card(QStringLiteral("Garage wallbox")));
        QTRY_VERIFY(card(QStringLiteral("Carport wallbox")));
    }

    void theChargersAreListedByName()
    {
        QTRY_VERIFY(card(QStringLiteral("Carport wallbox"))->y() < card(QStringLiteral("Garage wallbox"))->y());
        shoot(QStringLiteral("chargers-by-name"));
    }

    void aChargerAddedByTheServerTakesItsPlaceAndARemovedOneGoes()
    {
        // The garage wallbox lends its class id, so the new thing is of the same kind as one the
        // page already shows.
        Thing *garage = programEngine()->thingManager()->things()->getThing(home().energy().garageWallboxId());
        QVERIFY(garage);
        server().sendNotification(QStringLiteral("Integrations.ThingAdded"),
                                  {{"thing", QVariantMap{{"id", annexWallboxId.toString()},
                                                         {"thingClassId", garage->thingClassId().toString()},
                                                         {"name", "Annex wallbox"},
                                                         {"setupStatus", "ThingSetupStatusComplete"}}}});
        QTRY_VERIFY(card(QStringLiteral("Annex wallbox")));
        // "Annex" sorts before "Carport", so a card merely appended at the end would fail here.
        QTRY_VERIFY(card(QStringLiteral("Annex wallbox"))->y() < card(QStringLiteral("Carport wallbox"))->y());
        shoot(QStringLiteral("chargers-added"));

        server().sendNotification(QStringLiteral("Integrations.ThingRemoved"), {{"thingId", annexWallboxId.toString()}});
        QTRY_VERIFY(!card(QStringLiteral("Annex wallbox")));
        // Checked after the annex card has gone, so a removal that emptied the list would show.
        QVERIFY(card(QStringLiteral("Carport wallbox")));
        QVERIFY(card(QStringLiteral("Garage wallbox")));
    }
};

QTEST_MAIN(TestChargersList)
#include "tst_chargerslist.moc"
