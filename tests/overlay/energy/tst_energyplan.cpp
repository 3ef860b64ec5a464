// The scheduler plan, the score-entry ranking and the schedule lists, fed as
// the server's notifications would feed them, at a fixed local time in a time
// zone with daylight saving.

#include "overlay/energy/chargingschedulesproxy.h"
#include "overlay/energy/energyclock.h"
#include "overlay/energy/zintuenergy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

namespace {
// Builds maps in the shape of the server's notifications, feeds them to a fresh ZintuEnergy in
// each test and checks what comes out: the plan's bounds and positions, the ranked score entries,
// the schedule list and a proxy that filters it by charger. The tests share two settings that must
// be in place first: the process time zone, set here during static initialisation, and the clock,
// which init() fixes at the constant now. Expected times are wall-clock times around the night in
// which summer time ends, so clock hours and elapsed hours can differ.
void useViennaTime()
{
    qputenv("TZ", "Europe/Vienna");
    // Makes the C library read TZ again; a zone it had read earlier in the process could otherwise
    // stay in use.
    tzset();
}
// Runs the function while the static objects of this file are initialised. That happens in the
// order they are written, so this line has to stand above now: a local QDateTime made before the
// zone is set could get another UTC offset and shift the epoch seconds.
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

const QDate today(2024, 10, 26); // the night after has 25 hours (summer time ends)
// Lies 37 minutes and 12 seconds past the hour, so a plan that starts at the whole hour, 14:00,
// can be told from one that starts at the current time. A period ending at 14:00 is over, one
// ending at 15:00 is not.
const QDateTime now(today, QTime(14, 37, 12));
const QUuid garage = QUuid::fromString(QStringLiteral("{a43b6b7a-308a-5467-961b-67add2c39e66}"));
const QUuid carport = QUuid::fromString(QStringLiteral("{c2d4e6f8-1a3b-5c7d-9e0f-a1b2c3d4e5f6}"));

// The charger id goes without braces and the times as seconds since the epoch, which carry no
// zone. The current is a QVariant so that a test can send a fraction such as 6.5 as well as the
// default integer 16.
QVariantMap schedule(const QUuid &charger, const QDateTime &start, const QDateTime &end,
                     const QString &issuer = QStringLiteral("ChargingActionIssuerSurplusCharging"),
                     const QVariant &current = 16)
{
    return {{QStringLiteral("evChargerId"), charger.toString(QUuid::WithoutBraces)},
            {QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
            {QStringLiteral("endDateTime"), end.toSecsSinceEpoch()},
            {QStringLiteral("action"), QVariantMap{{QStringLiteral("chargingEnabled"), true},
                                                   {QStringLiteral("maxChargingCurrent"), current},
                                                   {QStringLiteral("issuer"), issuer}}}};
}

QVariantMap scoreEntry(const QDateTime &start, const QDateTime &end, double value, double weighting)
{
    return {{QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
            {QStringLiteral("endDateTime"), end.toSecsSinceEpoch()},
            {QStringLiteral("value"), value},
            {QStringLiteral("weighting"), weighting}};
}

// Local wall-clock time, with the day counted from today. at(1, 4) is 14 clock hours after at(0,
// 14) but 15 elapsed hours, because the hour from 02:00 to 03:00 comes twice in between. A time
// inside that hour on day 1 would be ambiguous.
QDateTime at(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(today.addDays(dayOffset), QTime(hour, minute));
}
}

// Qt Test finds the private slots through the meta-object and pairs a slot with the one of the
// same name ending in _data, so both names must be changed together.
class TestEnergyPlan : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so every run
    // starts from the same fixed time and does not leave its lambda behind.
    void init() { EnergyClock::setClock([]() { return now; }); }
    void cleanup() { EnergyClock::setClock({}); }

    void planCoversTwelveHoursFromTheWholeHourAndTheDataAroundIt_data();
    void planCoversTwelveHoursFromTheWholeHourAndTheDataAroundIt();
    void positionsLieOnThePlanAxis();
    void positionsAreZeroBeforeThePlanExists();
    void scoreEntriesAreRankedByWeightingWithoutReordering();
    void scoreEntriesMergeByStartAndDropEndedPeriods();
    void scoreEntriesOfOneUpdateAreFoundByStart_data();
    void scoreEntriesOfOneUpdateAreFoundByStart();
    void anEmptyScoreUpdateEmptiesTheListAndKeepsThePlan();
    void schedulesAreReplacedAsAWholeAndReadAsTheyCame();
    void scheduleLookupsPreferTheFirstOnATie();
    void proxyShowsOneChargersSchedulesAndFollowsTheList();
};

void TestEnergyPlan::planCoversTwelveHoursFromTheWholeHourAndTheDataAroundIt_data()
{
    QTest::addColumn<QVariantList>("schedules");
    QTest::addColumn<QVariantList>("scores");
    QTest::addColumn<QDateTime>("start");
    // Elapsed hours, not the difference between the clock times: 14:00 to 02:00 reads as 12 but
    // lasts 13 here.
    QTest::addColumn<double>("hours");

    // Summer time ends in the night (03:00 becomes 02:00): twelve hours after
    // 14:00 is 02:00 summer time, and the plan ends at 02:00 winter time.
    QTest::newRow("no data") << QVariantList() << QVariantList() << at(0, 14) << 13.0;
    // From 14:00 summer time to 04:30 winter time is 15.5 elapsed hours; the plan runs on to the
    // next whole hour, 05:00, which makes 16.
    QTest::newRow("a schedule past the twelve hours")
            << QVariantList{schedule(garage, at(0, 20), at(1, 4, 30))} << QVariantList() << at(0, 14) << 16.0;
    // Ending exactly at 04:00, after 15 elapsed hours, still gives 16: the plan goes on to 05:00
    // and does not stop where the schedule does.
    QTest::newRow("a schedule ending on the hour")
            << QVariantList{schedule(garage, at(0, 20), at(1, 4))} << QVariantList() << at(0, 14) << 16.0;
    // The start moves back to 13:00 while the end stays at 02:00 winter time, so the plan grows
    // from 13 hours to 14. An earlier start does not pull the end forward.
    QTest::newRow("a score entry before the current hour")
            << QVariantList() << QVariantList{scoreEntry(at(0, 13), at(0, 15), 10, 1)} << at(0, 13) << 14.0;
}

void TestEnergyPlan::planCoversTwelveHoursFromTheWholeHourAndTheDataAroundIt()
{
    QFETCH(QVariantList, schedules);
    QFETCH(QVariantList, scores);
    QFETCH(QDateTime, start);
    QFETCH(double, hours);

    ZintuEnergy energy;
    // Rows without scores skip this call, so their plan comes from the schedule update alone. That
    // update is sent even with an empty list, and the "no data" row expects it to create the plan.
    if (!scores.isEmpty())
        energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"), scores}});
    energy.updateChargingSchedules({{QStringLiteral("chargingSchedules"), schedules}});

    QCOMPARE(energy.schedulerPlanStartDateTime(), start);
    // addSecs() counts elapsed seconds, so the end is right across the clock change; adding to the
    // clock time would be an hour off.
    QCOMPARE(energy.schedulerPlanEndDateTime(), start.addSecs(qint64(hours) * 3600));
    QCOMPARE(energy.schedulerPlanHoursCount(), hours);
}

void TestEnergyPlan::positionsLieOnThePlanAxis()
{
    ZintuEnergy energy;
    // The schedule ends at midnight, within the twelve clock hours, so the plan keeps its plain
    // length of 13 hours.
    energy.updateChargingSchedules({{QStringLiteral("chargingSchedules"),
                                     QVariantList{schedule(garage, at(0, 20), at(1, 0))}}});
    const QDateTime start = energy.schedulerPlanStartDateTime();
    const QDateTime end = energy.schedulerPlanEndDateTime();

    // With a width of 130 each of the 13 hours takes 10 units: the start lies at 0, the end at 130
    // and the middle, 6.5 hours in, at 65.
    QCOMPARE(energy.schedulerPlanCalculatePosition(start, 130), 0.0);
    QCOMPARE(energy.schedulerPlanCalculatePosition(end, 130), 130.0);
    QCOMPARE(energy.schedulerPlanCalculatePosition(start.addSecs(start.secsTo(end) / 2), 130), 65.0);
    // The clock stands 2232 seconds after the plan's start of 14:00, and the plan lasts 46800
    // seconds: 1300 * 2232 / 46800 = 62.
    QCOMPARE(energy.schedulerPlanCalculateCurrentDateTimeOffset(1300), 1300.0 * (37 * 60 + 12) / (13 * 3600));
    // The second argument is a number of hours from the given time, and a negative one goes back.
    QCOMPARE(energy.schedulerPlanCalculateDateTimeOffset(start, 0), start);
    QCOMPARE(energy.schedulerPlanCalculateDateTimeOffset(start, 3), start.addSecs(3 * 3600));
    QCOMPARE(energy.schedulerPlanCalculateDateTimeOffset(start, -2), start.addSecs(-2 * 3600));
}

void TestEnergyPlan::positionsAreZeroBeforeThePlanExists()
{
    // No update has been sent, so the plan has no length. A plain ratio would divide by zero here;
    // the expected position is 0 for a given time and for the current one.
    ZintuEnergy energy;
    QCOMPARE(energy.schedulerPlanHoursCount(), 0.0);
    QCOMPARE(energy.schedulerPlanCalculatePosition(now, 100), 0.0);
    QCOMPARE(energy.schedulerPlanCalculateCurrentDateTimeOffset(100), 0.0);
}

void TestEnergyPlan::scoreEntriesAreRankedByWeightingWithoutReordering()
{
    ZintuEnergy energy;
    ScoreEntries *entries = energy.spotMarketScoreEntries();
    // Checks the model's consistency whenever it signals a change, and reports a breach as a
    // failure of the running test. It is declared after energy, so it is destroyed before the
    // model it watches.
    QAbstractItemModelTester tester(entries, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The weightings 5, 9 and 7 give the ranks 3, 1 and 2. The values run the other way, with the
    // lowest at the highest weighting, so ranking by value would not pass unnoticed.
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"),
                                QVariantList{scoreEntry(at(0, 15), at(0, 16), 101, 5),
                                             scoreEntry(at(0, 16), at(0, 17), 87, 9),
                                             scoreEntry(at(0, 17), at(0, 18), 95, 7)}}});

    QCOMPARE(entries->rowCount(), 3);
    QCOMPARE(entries->get(0)->weighting(), 5.0);
    QCOMPARE(entries->get(0)->ranking(), 3u);
    QCOMPARE(entries->get(1)->ranking(), 1u);
    QCOMPARE(entries->get(2)->ranking(), 2u);
    // The linear weighting is 1 - rank / count: with three entries, rank 1 gives 2/3, rank 2 gives
    // 1/3 and the last rank gives 0.
    QCOMPARE(entries->get(0)->linearWeighting(), 0.0);
    QCOMPARE(entries->get(1)->linearWeighting(), 1.0 - 1.0 / 3.0);
    QCOMPARE(entries->get(2)->linearWeighting(), 1.0 - 2.0 / 3.0);
    QCOMPARE(entries->data(entries->index(1), entries->roleNames().key("ranking")).toUInt(), 1u);
    // Pins role numbers as well as names: start and end must remain the first two roles from
    // Qt::UserRole on.
    QCOMPARE(entries->roleNames().value(Qt::UserRole), QByteArray("start"));
    QCOMPARE(entries->roleNames().value(Qt::UserRole + 1), QByteArray("end"));
}

void TestEnergyPlan::scoreEntriesMergeByStartAndDropEndedPeriods()
{
    ZintuEnergy energy;
    ScoreEntries *entries = energy.spotMarketScoreEntries();
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"),
                                QVariantList{scoreEntry(at(0, 15), at(0, 16), 101, 5)}}});
    ScoreEntry *entry = entries->get(0);
    QCOMPARE(entry->ranking(), 1u);
    // A single entry is first and last at once, so 1 - 1/1 leaves 0 although its rank is the best.
    QCOMPARE(entry->linearWeighting(), 0.0);
    QSignalSpy weightingSpy(entry, &ScoreEntry::weightingChanged);

    // The first entry has a known start and is merged into the existing one. The second ended at
    // 11:00, before the fixed time of 14:37, and must not stay in the list.
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"),
                                QVariantList{scoreEntry(at(0, 15), at(0, 16), 120, 8),
                                             scoreEntry(at(0, 10), at(0, 11), 90, 9)}}});

    QCOMPARE(entries->rowCount(), 1);
    // The same object has to survive the merge, since pointers to it and connections such as
    // weightingSpy would otherwise be lost.
    QCOMPARE(entries->get(0), entry);
    QCOMPARE(weightingSpy.count(), 1);
    QCOMPARE(weightingSpy.at(0).at(0).toDouble(), 8.0);
    // The merge takes over the new weighting but not the new value: 101 stays although 120 was
    // sent.
    QCOMPARE(entry->value(), 101.0);
}

void TestEnergyPlan::scoreEntriesOfOneUpdateAreFoundByStart_data()
{
    QTest::addColumn<QVariantList>("first");
    QTest::addColumn<QVariantList>("second");
    QTest::addColumn<QList<QDateTime>>("starts");
    QTest::addColumn<QList<double>>("weightings");

    const QVariantList none;
    // The third map repeats the start of the first, so it changes that entry's weighting from 5 to
    // 8 and adds no row.
    QTest::newRow("a start twice in one update is one entry with the last weighting")
            << none
            << QVariantList{scoreEntry(at(0, 15), at(0, 16), 101, 5), scoreEntry(at(0, 16), at(0, 17), 90, 2),
                            scoreEntry(at(0, 15), at(0, 16), 120, 8)}
            << QList<QDateTime>{at(0, 15), at(0, 16)} << QList<double>{8, 2};
    // The ended entries stand first, in the middle and last, so removing them shifts rows around
    // the two that stay. Those must keep their order, and lookups by start must still find them.
    QTest::newRow("ended entries go in one pass, the others keep their rows")
            << none
            << QVariantList{scoreEntry(at(0, 10), at(0, 11), 1, 1), scoreEntry(at(0, 15), at(0, 16), 2, 2),
                            scoreEntry(at(0, 11), at(0, 12), 3, 3), scoreEntry(at(0, 16), at(0, 17), 4, 4),
                            scoreEntry(at(0, 12), at(0, 13), 5, 5)}
            << QList<QDateTime>{at(0, 15), at(0, 16)} << QList<double>{2, 4};
    // The period from 13:00 to 14:00 is over and leaves the list. The same start with an end at
    // 15:00 is still running, so it is added behind the 15:00 entry, which stays with weighting 2
    // although the second update does not name it.
    QTest::newRow("a start whose entry ended comes back as a new entry")
            << QVariantList{scoreEntry(at(0, 13), at(0, 14), 1, 1), scoreEntry(at(0, 15), at(0, 16), 2, 2)}
            << QVariantList{scoreEntry(at(0, 13), at(0, 15), 3, 3)}
            << QList<QDateTime>{at(0, 15), at(0, 13)} << QList<double>{2, 3};
}

void TestEnergyPlan::scoreEntriesOfOneUpdateAreFoundByStart()
{
    QFETCH(QVariantList, first);
    QFETCH(QVariantList, second);
    QFETCH(QList<QDateTime>, starts);
    QFETCH(QList<double>, weightings);

    ZintuEnergy energy;
    ScoreEntries *entries = energy.spotMarketScoreEntries();
    QAbstractItemModelTester tester(entries, QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (!first.isEmpty())
        energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"), first}});
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"), second}});

    QCOMPARE(entries->rowCount(), starts.count());
    for (int row = 0; row < starts.count(); ++row) {
        QCOMPARE(entries->get(row)->startDateTime(), starts.at(row));
        // Lookup by start and lookup by row must give the same object, also after rows have been
        // removed or merged.
        QCOMPARE(entries->getByStart(starts.at(row)), entries->get(row));
        QCOMPARE(entries->get(row)->weighting(), weightings.at(row));
    }
    // No row of the data leaves an entry starting at 10:00: where one is sent it has already
    // ended, so the lookup must not return a removed entry.
    QCOMPARE(entries->getByStart(at(0, 10)), nullptr);
}

void TestEnergyPlan::anEmptyScoreUpdateEmptiesTheListAndKeepsThePlan()
{
    ZintuEnergy energy;
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"),
                                QVariantList{scoreEntry(at(0, 13), at(0, 15), 10, 1)}}});
    QCOMPARE(energy.schedulerPlanStartDateTime(), at(0, 13));
    QSignalSpy countSpy(energy.spotMarketScoreEntries(), &ScoreEntries::countChanged);
    QSignalSpy resetSpy(energy.spotMarketScoreEntries(), &QAbstractItemModel::modelReset);

    // An empty list clears all entries, whereas a filled one leaves unnamed entries that have not
    // ended in place. The model is to report this as one reset and one change of count.
    energy.updateScoreEntries({{QStringLiteral("spotMarketScoreEntries"), QVariantList()}});

    QCOMPARE(energy.spotMarketScoreEntries()->rowCount(), 0);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(resetSpy.count(), 1);
    // The plan still begins at 13:00, although the entry that moved it there is gone.
    QCOMPARE(energy.schedulerPlanStartDateTime(), at(0, 13));
}

void TestEnergyPlan::schedulesAreReplacedAsAWholeAndReadAsTheyCame()
{
    ZintuEnergy energy;
    ChargingSchedules *schedules = energy.chargingSchedules();
    QAbstractItemModelTester tester(schedules, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVariantMap params = {{QStringLiteral("chargingSchedules"),
                                 QVariantList{schedule(garage, at(0, 20), at(0, 22),
                                                       QStringLiteral("ChargingActionIssuerTimeRequirement"), 6.5),
                                              schedule(carport, at(0, 21), at(0, 23), QStringLiteral("Sunshine"))}}};
    energy.updateChargingSchedules(params);
    QCOMPARE(schedules->rowCount(), 2);
    const int issuerRole = schedules->roleNames().key("issuer");
    // Issuer names are turned into numbers: the known name gives 3, and a name that is not known
    // gives -1, with the schedule still listed.
    QCOMPARE(schedules->data(schedules->index(0), issuerRole).toInt(), 3);
    QCOMPARE(schedules->data(schedules->index(1), issuerRole).toInt(), -1);
    QCOMPARE(schedules->get(0)->chargingAction().maxChargingCurrent(), 6.5);
    QCOMPARE(schedules->get(0)->startDateTime(), at(0, 20));
    QCOMPARE(schedules->get(at(0, 21)), schedules->get(1));

    // A QPointer becomes null when its object is deleted, so it can be watched safely after the
    // list has let go of the schedule.
    QPointer<ChargingSchedule> old = schedules->get(0);
    QSignalSpy countSpy(schedules, &ChargingSchedules::countChanged);
    energy.updateChargingSchedules(params);
    // The same two schedules are sent again and the count ends at 2 as before, yet three signals
    // are expected. Changing how the list is emptied or filled can alter this number.
    QCOMPARE(countSpy.count(), 3);
    QVERIFY(schedules->get(0) != old);
    // Waits with the event loop running, so the old schedule may be deleted later than the update
    // that replaced it.
    QTRY_VERIFY(old.isNull());
}

void TestEnergyPlan::scheduleLookupsPreferTheFirstOnATie()
{
    ZintuEnergy energy;
    ChargingSchedules *schedules = energy.chargingSchedules();
    // The first two schedules have the same times and differ only in their charger, which makes
    // every choice between them a tie.
    energy.updateChargingSchedules({{QStringLiteral("chargingSchedules"),
                                     QVariantList{schedule(garage, at(0, 18), at(0, 20)),
                                                  schedule(carport, at(0, 18), at(0, 20)),
                                                  schedule(carport, at(0, 21), at(0, 22))}}});
    QCOMPARE(schedules->getEarliest(), schedules->get(0));
    QCOMPARE(schedules->getLatest(), schedules->get(2));
    QCOMPARE(schedules->getNextClosestSchedule(at(0, 21), at(0, 22)), schedules->get(2));
    // Without the exact match, the two schedules from 18:00 to 20:00 are equally near and the one
    // in the lower row wins. With all schedules excluded there is nothing left to return.
    QCOMPARE(schedules->getNextClosestSchedule(at(0, 21), at(0, 22), {schedules->get(2)}), schedules->get(0));
    QCOMPARE(schedules->getNextClosestSchedule(at(0, 21), at(0, 22), schedules->schedules()), nullptr);
}

void TestEnergyPlan::proxyShowsOneChargersSchedulesAndFollowsTheList()
{
    ZintuEnergy energy;
    ChargingSchedulesProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setChargingSchedules(energy.chargingSchedules());
    energy.updateChargingSchedules({{QStringLiteral("chargingSchedules"),
                                     QVariantList{schedule(garage, at(0, 18), at(0, 20)),
                                                  schedule(carport, at(0, 19), at(0, 20))}}});
    // Before a filter is set the proxy shows the schedules of both chargers.
    QCOMPARE(proxy.count(), 2);
    proxy.setEvChargerFilter(carport);
    QCOMPARE(proxy.count(), 1);
    QCOMPARE(proxy.get(0)->evChargerId(), carport);
    // A row past the filtered count gives a null pointer, even though the source list has a second
    // schedule.
    QCOMPARE(proxy.get(1), nullptr);

    QSignalSpy countSpy(&proxy, &ChargingSchedulesProxy::countChanged);
    energy.updateChargingSchedules({{QStringLiteral("chargingSchedules"),
                                     QVariantList{schedule(carport, at(0, 18), at(0, 19)),
                                                  schedule(carport, at(0, 21), at(0, 22))}}});
    QCOMPARE(proxy.count(), 2);
    // The number of signals is left open, as replacing the list may pass through several counts;
    // only the final count and the fact of a signal matter.
    QVERIFY(countSpy.count() > 0);
}

// Runs the tests with a QCoreApplication: no display is needed, but there is an event loop for
// QTRY_VERIFY.
QTEST_GUILESS_MAIN(TestEnergyPlan)

#include "tst_energyplan.moc"
