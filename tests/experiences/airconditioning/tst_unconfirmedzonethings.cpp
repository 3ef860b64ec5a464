/*
 * Checks the record of thing lists that were sent for a zone and not yet confirmed. A request is
 * added under its number with its zone and lists, and latest() gives the newest lists for that
 * zone until a reply, a failure, a change notification or the zone's removal settles them. The
 * tests feed these events in by hand, in different orders, and look at whether latest() still has
 * a value.
 */
#include "experiences/airconditioning/unconfirmedzonethings.h"

#include <QtTest>

namespace {

// Pads the number with zeros to twelve decimal digits, so id(7) ends in 000000000007. Equal
// numbers give equal ids, and id(0) would be the null id.
QUuid id(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// Lists with only the thermostats set.
ZoneThingLists thermostats(const QList<QUuid> &uuids)
{
    return ZoneThingLists(uuids, {}, {}, {}, {}, {});
}

} // namespace

// Makes the type known to QVariant, so that it can be a column of the test data below.
Q_DECLARE_METATYPE(ZoneThingLists)

// When a zone's thing lists sent to the server count as settled, whichever of
// the reply and the zone's change notification comes first.
class TestUnconfirmedZoneThings : public QObject
{
    Q_OBJECT

private slots:
    void theLatestRequestOfAZoneCounts()
    {
        UnconfirmedZoneThings unconfirmed;
        QVERIFY(!unconfirmed.latest(id(1)));
        unconfirmed.add(1, id(1), thermostats({id(7)}));
        unconfirmed.add(2, id(2), thermostats({id(8)}));
        // A second request for zone 1 takes the place of the first in latest(), while the request
        // of zone 2 stays as it was.
        unconfirmed.add(3, id(1), thermostats({id(7), id(9)}));
        QCOMPARE(*unconfirmed.latest(id(1)), thermostats({id(7), id(9)}));
        QCOMPARE(*unconfirmed.latest(id(2)), thermostats({id(8)}));
    }

    void aRequestIsSettled_data()
    {
        QTest::addColumn<bool>("replied");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<ZoneThingLists>("notified");
        QTest::addColumn<bool>("settled");

        QTest::newRow("by a notification that shows its lists, before the reply")
                << false << false << thermostats({id(7)}) << true;
        QTest::newRow("not by a notification of other lists before the reply")
                << false << false << thermostats({}) << false;
        // The request asked for thing 7 and the notification shows no things. After the reply that
        // is enough; before the reply, the row above, the same lists settle nothing.
        QTest::newRow("by any notification after its reply") << true << false << thermostats({}) << true;
        QTest::newRow("by a failure, without a notification") << false << true << ZoneThingLists() << true;
    }

    void aRequestIsSettled()
    {
        QFETCH(bool, replied);
        QFETCH(bool, failed);
        QFETCH(ZoneThingLists, notified);
        QFETCH(bool, settled);

        UnconfirmedZoneThings unconfirmed;
        unconfirmed.add(1, id(1), thermostats({id(7)}));
        // The reply goes in ahead of the notification, which is the order the "after its reply"
        // row depends on.
        if (replied)
            unconfirmed.replySucceeded(1);
        if (failed)
            unconfirmed.replyFailed(1);
        else
            unconfirmed.changeNotified(id(1), notified);
        QCOMPARE(!unconfirmed.latest(id(1)).has_value(), settled);
    }

    void aNotificationOfAnotherZoneSettlesNothing()
    {
        UnconfirmedZoneThings unconfirmed;
        unconfirmed.add(1, id(1), thermostats({id(7)}));
        unconfirmed.replySucceeded(1);
        // The lists are the same as those sent and the reply is in, so the zone id alone keeps
        // this from settling the request.
        unconfirmed.changeNotified(id(2), thermostats({id(7)}));
        QVERIFY(unconfirmed.latest(id(1)));
        unconfirmed.zoneRemoved(id(1));
        QVERIFY(!unconfirmed.latest(id(1)));
    }
};

QTEST_GUILESS_MAIN(TestUnconfirmedZoneThings)
#include "tst_unconfirmedzonethings.moc"
