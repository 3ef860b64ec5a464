/*
 * Takes week schedules in the server's form, unpacks them into a zone and packs them again,
 * expecting the same entries back. The input is a list of days, each a list of periods with a
 * start, an end and a temperature. A failed packing gives no value and a reason, which the tests
 * print or inspect. The special cases are a period that ends at midnight, times with seconds, and
 * a period that lacks a time.
 */
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zonewireform.h"

#include <QtTest>

#include <memory>

namespace {

// One period as the server writes it. The temperature is a double even where a test passes a whole
// number such as 22, and the packed entry has to hold exactly these three keys to compare equal.
QVariantMap entry(const QString &start, const QString &end, double temperature)
{
    return {{QStringLiteral("startTime"), start},
            {QStringLiteral("endTime"), end},
            {QStringLiteral("temperature"), temperature}};
}

} // namespace

// The week schedule read from the server and packed again, without the
// server: the manager's tests take the same ways over the socket.
class TestZoneWireForm : public QObject
{
    Q_OBJECT

private slots:
    void aWeekReadAndPackedComesBackAsItWas()
    {
        // A day's place in the list is its weekday, so the empty days have to come back as empty
        // lists. The periods 08:00 to 09:00 and 09:00 to 10:00 touch and still have to stay two.
        const QVariantList week = {QVariantList{entry("06:00", "08:30", 21.5), entry("17:00", "22:00", 22)},
                                   QVariantList(),
                                   QVariantList{entry("00:00", "23:59", 19)},
                                   QVariantList{entry("08:00", "09:00", 20), entry("09:00", "10:00", 20.5)},
                                   QVariantList(),
                                   QVariantList{entry("10:15", "12:45", 23)},
                                   QVariantList()};
        // unpackZone() hands over a plain pointer that the caller has to delete, so the unique_ptr
        // takes it at once.
        std::unique_ptr<ZoneInfo> zone(ZoneWireForm::unpackZone({{QStringLiteral("weekSchedule"), week}}));
        QVERIFY(zone->incompleteDays().isEmpty());

        QString reason;
        const std::optional<QVariantList> packed = ZoneWireForm::packWeekSchedule(zone->weekSchedule(), zone.get(),
                                                                                  &reason);
        QVERIFY2(packed, qPrintable(reason));
        QCOMPARE(*packed, week);
    }

    void aPeriodUpToMidnightComesBackAsItWas_data()
    {
        QTest::addColumn<QVariantList>("day");
        QTest::addColumn<int>("lastEndMinute");

        // The last minute is counted from the start of the day: midnight as an end is 24 * 60 =
        // 1440, not 0, while 23:59 is 1439.
        QTest::newRow("a period to midnight")
                << QVariantList{entry("06:00", "08:00", 21), entry("18:00", "00:00", 19.5)} << 24 * 60;
        // Start and end are the same text here, yet the period runs from minute 0 to minute 1440
        // and is not empty.
        QTest::newRow("the whole day, 00:00 to 24:00") << QVariantList{entry("00:00", "00:00", 18)} << 24 * 60;
        QTest::newRow("a start at 23:30") << QVariantList{entry("23:30", "00:00", 17)} << 24 * 60;
        QTest::newRow("up to a minute before midnight") << QVariantList{entry("22:00", "23:59", 20)} << 23 * 60 + 59;
    }

    // The server writes the end of the day as 00:00; the day holds it as
    // the end of the day and sends it back the same.
    void aPeriodUpToMidnightComesBackAsItWas()
    {
        QFETCH(QVariantList, day);
        QFETCH(int, lastEndMinute);

        // The week holds a single day, which becomes day 0; only that day is compared after
        // packing.
        std::unique_ptr<ZoneInfo> zone(ZoneWireForm::unpackZone({{QStringLiteral("weekSchedule"), QVariantList{day}}}));
        QVERIFY(zone->incompleteDays().isEmpty());
        const TemperatureDaySchedule *monday = zone->weekSchedule()->get(0);
        QCOMPARE(monday->count(), day.count());
        QCOMPARE(monday->get(monday->count() - 1)->endMinute(), lastEndMinute);

        QString reason;
        const std::optional<QVariantList> packed = ZoneWireForm::packWeekSchedule(zone->weekSchedule(), zone.get(),
                                                                                  &reason);
        QVERIFY2(packed, qPrintable(reason));
        QCOMPARE(packed->first().toList(), day);
    }

    void secondsAreReadAndDroppedOnTheWayBack()
    {
        const QVariantList day = {entry("06:00:30", "07:15:59", 20)};
        std::unique_ptr<ZoneInfo> zone(ZoneWireForm::unpackZone({{QStringLiteral("weekSchedule"), QVariantList{day}}}));
        // The day keeps the seconds it read; they go only when the times are packed.
        QCOMPARE(zone->weekSchedule()->get(0)->get(0)->startTime(), QTime(6, 0, 30));
        QCOMPARE(zone->weekSchedule()->get(0)->get(0)->endTime(), QTime(7, 15, 59));

        QString reason;
        const std::optional<QVariantList> packed = ZoneWireForm::packWeekSchedule(zone->weekSchedule(), zone.get(),
                                                                                  &reason);
        QVERIFY(packed);
        // The seconds are cut off, not rounded: 07:15:59 goes back as 07:15.
        QCOMPARE(packed->first().toList(), (QVariantList{entry("06:00", "07:15", 20)}));
    }

    void aPeriodWithoutATimeIsNotPacked()
    {
        TemperatureWeekSchedule week;
        // The period is created whole and then loses its end, since an invalid QTime stands for a
        // time that is not set.
        week.get(2)->createSchedule(QTime(6, 0), QTime(7, 0), 20)->setEndTime(QTime());
        QString reason;
        QVERIFY(!ZoneWireForm::packWeekSchedule(&week, nullptr, &reason));
        // The reason names the day by its index from 0, the same 2 that was passed to get().
        QVERIFY(reason.contains(QStringLiteral("day 2")));
    }
};

QTEST_GUILESS_MAIN(TestZoneWireForm)
#include "tst_zonewireform.moc"
