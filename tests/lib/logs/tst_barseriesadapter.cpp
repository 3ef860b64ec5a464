// BarSeriesAdapter over a live LogsModel of the test server's older-format
// log: the grid of slots over the model's window, the mean of each slot, a
// window past walked back to its start, and a fresh bar set whenever the
// model, the series or the interval changes.

#include "core/localetexts.h"
#include "logs/barseriesadapter.h"

#include "seriesadapterfixture.h"
#include "types/types.h"

#include <QBarSeries>
#include <QBarSet>
#include <QScopeGuard>

#include <numeric>

using namespace SeriesAdapters;

namespace {

// Feeds log entries to a BarSeriesAdapter through a test server and a LogsModel, then compares the
// slots and bars it made with values worked out by hand or from the same entries. A test usually
// declares a model, hands it and a bar series to an adapter, and only then completes the model, so
// that the first page reaches the adapter as newly inserted rows. Entries put in the store
// beforehand arrive with a page, and those passed to log() arrive live. The fixture's waits end
// once the series is written, so the bars can be read right after them.
struct Logged
{
    QDateTime moment;
    // A QVariant, so that a row can also log text where a number is expected.
    QVariant value;
};

// Gives an empty list unless the series holds exactly one set, so a missing or surplus set shows
// up as a failed comparison of the bars.
QList<double> barsOf(const QAbstractBarSeries &series)
{
    QList<double> values;
    if (series.count() != 1)
        return values;
    const QBarSet *set = series.barSets().constFirst();
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// The steps are elapsed time, not clock time: hourly steps from midnight on 27 October 2024 pass
// 02:00 twice, as the grid is expected to.
QList<QDateTime> minutesFrom(const QDateTime &first, int count, qint64 step = minute)
{
    QList<QDateTime> starts;
    for (int i = 0; i < count; ++i)
        starts.append(first.addMSecs(i * step));
    return starts;
}

} // namespace

// Has to stand outside the anonymous namespace, since it specializes a Qt template. The
// QList<Logged> columns below rely on it.
Q_DECLARE_METATYPE(Logged)

class TestBarSeriesAdapter : public QObject
{
    Q_OBJECT

private slots:
    void theGridAndItsBars_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("startTime");
        QTest::addColumn<QDateTime>("endTime");
        QTest::addColumn<QList<Logged>>("paged");
        QTest::addColumn<QList<Logged>>("live");
        QTest::addColumn<QList<QDateTime>>("starts");
        QTest::addColumn<QList<double>>("bars");

        const QDateTime ten = local(2024, 5, 14, 10, 0);
        // The window runs from 10:00:30 to 10:05:10. Its start is cut to 10:00 and the minute of
        // its end is included, which makes six slots, 10:00 to 10:05. The entry at 10:02:15 falls
        // in the third.
        QTest::newRow("minutes: the worked example")
                << int(BarSeriesAdapter::IntervalMinutes) << ten.addSecs(30) << ten.addSecs(5 * 60 + 10)
                << QList<Logged>{} << QList<Logged>{{ten.addSecs(2 * 60 + 15), 21.5}} << minutesFrom(ten, 6)
                << QList<double>{0, 0, 21.5, 0, 0, 0};
        // Both entries lie in the minute of 10:01, so the second bar is (2 + 4) / 2 = 3.
        QTest::newRow("minutes: the mean of a slot, paged")
                << int(BarSeriesAdapter::IntervalMinutes) << ten.addSecs(30) << ten.addSecs(5 * 60 + 10)
                << QList<Logged>{{ten.addSecs(60 + 5), 2}, {ten.addSecs(60 + 20), 4}} << QList<Logged>{}
                << minutesFrom(ten, 6) << QList<double>{0, 3, 0, 0, 0, 0};
        // The paged entries alone give 3. The live one makes it (2 + 4 + 6) / 3 = 4, where
        // averaging the old bar with the new value would give 4.5.
        QTest::newRow("minutes: a live entry joins the paged ones")
                << int(BarSeriesAdapter::IntervalMinutes) << ten.addSecs(30) << ten.addSecs(5 * 60 + 10)
                << QList<Logged>{{ten.addSecs(60 + 5), 2}, {ten.addSecs(60 + 20), 4}}
                << QList<Logged>{{ten.addSecs(60 + 40), 6}} << minutesFrom(ten, 6) << QList<double>{0, 4, 0, 0, 0, 0};
        // The text counts as an entry of value 0 and is not skipped: (8 + 0) / 2 = 4.
        QTest::newRow("minutes: what is no number counts as 0")
                << int(BarSeriesAdapter::IntervalMinutes) << ten.addSecs(30) << ten.addSecs(5 * 60 + 10)
                << QList<Logged>{} << QList<Logged>{{ten.addSecs(3 * 60), 8}, {ten.addSecs(3 * 60 + 1), "warm"}}
                << minutesFrom(ten, 6) << QList<double>{0, 0, 0, 4, 0, 0};
        // The end at 13:45:10 lies in the slot of 13:00, which is the last of four. The entry at
        // 10:20 goes to the first slot and the one at 13:40 to the last.
        QTest::newRow("hours: the end cut to its hour")
                << int(BarSeriesAdapter::IntervalHours) << ten.addSecs(30) << local(2024, 5, 14, 13, 45, 10)
                << QList<Logged>{} << QList<Logged>{{ten.addSecs(20 * 60), 1}, {local(2024, 5, 14, 13, 40), 5}}
                << minutesFrom(ten, 4, 60 * minute) << QList<double>{1, 0, 0, 5};
        // 25 hours: the hour after 02:59 summer time is 02:00 winter time.
        const QDateTime autumnNight = local(2024, 10, 27, 0, 0);
        // The first two entries both read 02:30 on the clock, an hour apart, and must land in
        // separate slots. The grid is 00:00, 01:00, 02:00 twice, 03:00, 04:00 and 05:00, so 05:10
        // is in the seventh slot.
        QTest::newRow("hours: the night the clock goes back")
                << int(BarSeriesAdapter::IntervalHours) << autumnNight << local(2024, 10, 27, 5, 30)
                << QList<Logged>{}
                << QList<Logged>{{autumnNight.addSecs(2 * 3600 + 1800), 1}, {autumnNight.addSecs(3 * 3600 + 1800), 2},
                                 {local(2024, 10, 27, 5, 10), 3}}
                << minutesFrom(autumnNight, 7, 60 * minute) << QList<double>{0, 0, 1, 2, 0, 0, 3};
        // The day of the change has 23 hours; a grid counted in 24-hour
        // steps would put the last entry in the day before.
        QTest::newRow("days: across the clock's change in spring")
                << int(BarSeriesAdapter::IntervalDays) << local(2024, 3, 30, 0, 0) << local(2024, 4, 1, 12, 0)
                << QList<Logged>{{local(2024, 3, 30, 12, 0), 10}, {local(2024, 3, 31, 23, 30), 20}}
                << QList<Logged>{{local(2024, 4, 1, 0, 30), 30}}
                << QList<QDateTime>{local(2024, 3, 30, 0, 0), local(2024, 3, 31, 0, 0), local(2024, 4, 1, 0, 0)}
                << QList<double>{10, 20, 30};
        // The start at 08:00 is cut to midnight. 27 October has 25 hours, so steps of 24 hours
        // would begin the third slot at 23:00 that day and wrongly take in the entry of 23:59.
        QTest::newRow("days: across the clock's change in autumn")
                << int(BarSeriesAdapter::IntervalDays) << local(2024, 10, 26, 8, 0) << local(2024, 10, 28, 8, 0)
                << QList<Logged>{{local(2024, 10, 27, 23, 59), 4}} << QList<Logged>{{local(2024, 10, 28, 0, 1), 6}}
                << QList<QDateTime>{local(2024, 10, 26, 0, 0), local(2024, 10, 27, 0, 0), local(2024, 10, 28, 0, 0)}
                << QList<double>{0, 4, 6};
        // Null times leave the window open. The grid then runs from the minute of the oldest
        // entry, 10:02, to that of the newest, 10:04, with an empty slot for 10:03 between them.
        QTest::newRow("without a window, the grid covers the entries")
                << int(BarSeriesAdapter::IntervalMinutes) << QDateTime() << QDateTime()
                << QList<Logged>{{ten.addSecs(2 * 60), 1}} << QList<Logged>{{ten.addSecs(4 * 60 + 59), 3}}
                << minutesFrom(ten.addSecs(2 * 60), 3) << QList<double>{1, 0, 3};
    }

    void theGridAndItsBars()
    {
        QFETCH(int, interval);
        QFETCH(QDateTime, startTime);
        QFETCH(QDateTime, endTime);
        QFETCH(QList<Logged>, paged);
        QFETCH(QList<Logged>, live);
        QFETCH(QList<QDateTime>, starts);
        QFETCH(QList<double>, bars);

        Fixture fixture;
        QVERIFY(fixture.start());
        // Stored before the model asks for its first page, so these entries come with it.
        for (const Logged &entry : paged)
            fixture.store.addEntry(fixture.temperature(entry.moment, entry.value));
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, startTime, endTime);
        QBarSeries series;
        // The name is set before the adapter gets the series, and is expected as the label of the
        // bar set at the end.
        series.setName(QStringLiteral("Temperature"));
        BarSeriesAdapter adapter;
        adapter.setInterval(BarSeriesAdapter::Interval(interval));
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));
        QList<OlderEntry> entries;
        for (const Logged &entry : live)
            entries.append(fixture.temperature(entry.moment, entry.value));
        // Rows without live entries pass an empty list here; the call then still waits for the
        // adapter's writes.
        QVERIFY(fixture.log(entries));

        // Tells entries that never reached the model from entries the adapter put in the wrong
        // slot.
        QCOMPARE(model->rowCount(), paged.count() + live.count());
        QCOMPARE(adapter.slotStarts(), starts);
        QCOMPARE(barsOf(series), bars);
        QCOMPARE(series.barSets().constFirst()->label(), QStringLiteral("Temperature"));
    }

    // The store's day up to noon after the night the clock went forward:
    // 24 hours on 25 hourly slots, none of them for the hour that was
    // skipped, each the mean of the temperatures of its hour.
    void hoursOfTheThermostatsDayAcrossTheClockChange()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        // Noon is summer time, so 24 elapsed hours before it is 11:00 winter time on the 30th.
        // That gives 13 slots on the 30th, 11:00 to 23:00, and 12 on the 31st, 00:00 to 12:00
        // without 02:00.
        const QDateTime end = local(2024, 3, 31, 12, 0);
        const QList<OlderEntry> day = TestOlderLogStore::thermostatDay(fixture.thermostat, msecsOf(end));
        fixture.store.addEntries(day);
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, end.addSecs(-24 * 3600), end);
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setInterval(BarSeriesAdapter::IntervalHours);
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));

        // A QMap keeps its keys sorted, so its keys can be compared with the slot starts directly
        // and its values walked alongside the bars.
        QMap<QDateTime, QList<double>> byHour;
        for (const OlderEntry &entry : day) {
            // The day also holds entries of other types, which the model does not ask for.
            if (entry.typeId != fixture.thermostat.temperature)
                continue;
            const QDateTime moment = QDateTime::fromMSecsSinceEpoch(entry.timestamp);
            // Cutting to the hour by the clock works because no hour repeats on this day. On the
            // autumn night it would merge the two hours from 02:00.
            byHour[QDateTime(moment.date(), QTime(moment.time().hour(), 0))].append(entry.value.toDouble());
        }
        QCOMPARE(byHour.count(), 25);
        QCOMPARE(adapter.slotStarts(), byHour.keys());
        const QList<double> bars = barsOf(series);
        QCOMPARE(bars.count(), 25);
        int slot = 0;
        for (const QList<double> &values : qAsConst(byHour)) {
            const double mean = std::accumulate(values.cbegin(), values.cend(), 0.0) / values.count();
            QVERIFY2(qFuzzyCompare(bars.at(slot), mean), qPrintable(QString::number(slot)));
            ++slot;
        }
    }

    // A window moved on by the document takes the grid to the entries past
    // its old end.
    void anEntryPastTheWindowExtendsTheGrid()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, ten.addSecs(30),
                                                ten.addSecs(5 * 60 + 10));
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(2 * 60 + 15), 21.5)}));

        // The end is moved before the entry is logged, so that 10:07:10 lies inside the new
        // window, which ends at 10:07:20.
        model->setEndTime(ten.addSecs(7 * 60 + 20));
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(7 * 60 + 10), 23)}));
        // Six slots have become eight, 10:00 to 10:07. No interval was set, so the minutes are the
        // adapter's default.
        QCOMPARE(adapter.slotStarts(), minutesFrom(ten, 8));
        // The value counted before the move keeps its slot, and the new minute without an entry,
        // 10:06, reads 0.
        QCOMPARE(barsOf(series), QList<double>({0, 0, 21.5, 0, 0, 0, 0, 23}));
    }

    // The adapter counts rows as they are inserted and does not go through those a model already
    // has. This is why the other tests attach it before they complete the model.
    void rowsHeldBeforeAreNotCounted()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        fixture.store.addEntry(fixture.temperature(ten.addSecs(60), 20));
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, ten, ten.addSecs(3 * 60));
        QVERIFY(fixture.complete(model));
        QCOMPARE(model->rowCount(), 1);

        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        // The set is there as soon as the adapter has a series, before any value is counted.
        QCOMPARE(series.count(), 1);
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(2 * 60), 22)}));
        // The window from 10:00 to 10:03 has four slots, as the minute of its end counts. The 20
        // held at 10:01 is missing, and only the live 22 at 10:02 is drawn.
        QCOMPARE(barsOf(series), QList<double>({0, 0, 22, 0}));
    }

    // Each change starts over with one empty set in the series shown; the
    // entries counted before are not carried into it.
    void aChangeStartsANewBarSet_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QDateTime>>("starts");
        QTest::addColumn<QList<double>>("bars");
        // The old series keeps one set, a fresh one, while it is still the series shown, and none
        // once another has taken its place.
        QTest::addColumn<int>("setsInOldSeries");

        const QDateTime ten = local(2024, 5, 14, 10, 0);
        // The window from 10:00 to 11:00 makes two hourly slots. The 5 logged at 10:01:30 before
        // the change is not carried over, so the first bar is 0; the 7 logged at 11:00 fills the
        // second.
        QTest::newRow("another interval") << "interval" << minutesFrom(ten, 2, 60 * minute) << QList<double>{0, 7}
                                          << 1;
        // Empty bars mean that only the last of the 61 slots is compared, the one of 11:00 with
        // the 7 in it.
        QTest::newRow("another model") << "model" << minutesFrom(ten, 61) << QList<double>{} << 1;
        QTest::newRow("another series") << "series" << minutesFrom(ten, 61) << QList<double>{} << 0;
    }

    void aChangeStartsANewBarSet()
    {
        QFETCH(QString, change);
        QFETCH(QList<QDateTime>, starts);
        QFETCH(QList<double>, bars);
        QFETCH(int, setsInOldSeries);

        Fixture fixture;
        QVERIFY(fixture.start());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, ten, ten.addSecs(3600));
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(90), 5)}));
        QCOMPARE(adapter.slotStarts().count(), 61);
        QBarSet *first = series.barSets().constFirst();
        // Turns null by itself when the set is destroyed, so the check after the change can tell a
        // deleted set from one merely taken out of the series.
        QPointer<QBarSet> firstSet = first;

        QBarSeries otherSeries;
        QAbstractBarSeries *shown = &series;
        LogsModel *current = model;
        if (change == QLatin1String("interval")) {
            adapter.setInterval(BarSeriesAdapter::IntervalHours);
        } else if (change == QLatin1String("model")) {
            // The window and the type are the same as before, so a difference can only come from
            // the model being another one.
            current = fixture.declareModel({fixture.thermostat.temperature}, ten, ten.addSecs(3600));
            adapter.setLogsModel(current);
        } else {
            adapter.setBarSeries(&otherSeries);
            shown = &otherSeries;
        }
        QVERIFY2(!firstSet, "the earlier set is taken out and released");
        QCOMPARE(series.count(), setsInOldSeries);
        QCOMPARE(shown->count(), 1);
        // The slots are gone too, although the window is known: they come back with the first
        // entry counted.
        QVERIFY(adapter.slotStarts().isEmpty());
        // The new model's first page is drawn: it arrives after the change.
        if (current != model)
            QVERIFY(fixture.complete(current));

        // Only the model held now is followed.
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(3600), 7)}));
        QCOMPARE(adapter.slotStarts(), starts);
        // value(60) gives 0 for a list that is too short, so a missing slot fails the comparison
        // instead of stopping the program.
        if (!bars.isEmpty())
            QCOMPARE(barsOf(*shown), bars);
        else
            QCOMPARE(barsOf(*shown).value(60), 7.0);
        QCOMPARE(barsOf(*shown).count(), starts.count());
    }

    // The bars count in the user's units, as the line of the same state
    // draws: degrees Fahrenheit where the user counts in them; a value of
    // a state the engine does not know stays as logged.
    void theBarsCountInTheUsersUnits_data()
    {
        QTest::addColumn<int>("unitSystem");
        QTest::addColumn<bool>("knownState");
        QTest::addColumn<QList<double>>("bars");
        // The values the adapter announces, one for each entry: first the paged one, then the live
        // one.
        QTest::addColumn<QList<double>>("counted");

        QTest::newRow("metric") << int(Types::UnitSystemMetric) << true << QList<double>{0, 21, 0}
                                << QList<double>{20, 22};
        // 20 °C is 68 °F and 22 °C is 71.6 °F; their mean is 69.8, which is 21 °C converted.
        QTest::newRow("imperial") << int(Types::UnitSystemImperial) << true << QList<double>{0, 69.8, 0}
                                  << QList<double>{68, 71.6};
        QTest::newRow("imperial, a state unknown") << int(Types::UnitSystemImperial) << false
                                                   << QList<double>{0, 21, 0} << QList<double>{20, 22};
    }

    void theBarsCountInTheUsersUnits()
    {
        QFETCH(int, unitSystem);
        QFETCH(bool, knownState);
        QFETCH(QList<double>, bars);
        QFETCH(QList<double>, counted);

        // The unit system belongs to a single shared object. The guard below sets it back even
        // when a failed check leaves the function early, as the rows after this one would
        // otherwise start with the wrong units.
        Types::instance()->setUnitSystem(Types::UnitSystem(unitSystem));
        const auto metricAgain = qScopeGuard([]() { Types::instance()->setUnitSystem(Types::UnitSystemMetric); });
        Fixture fixture;
        QVERIFY(fixture.startWithThings());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        // A new random id belongs to no state of the engine's things, so there is no unit to
        // convert from.
        const QUuid typeId = knownState ? fixture.thermostat.temperature : QUuid::createUuid();
        const auto logged = [&](qint64 seconds, double value) {
            return TestOlderLogStore::stateChange(fixture.thermostat.thingId, typeId, msecsOf(ten.addSecs(seconds)),
                                                  value);
        };
        fixture.store.addEntry(logged(60 + 5, 20));
        LogsModel *model = fixture.declareModel({typeId}, ten, ten.addSecs(2 * 60));
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        // Set up before the model is completed, or the value of the first page would be missed.
        QSignalSpy valueCounted(&adapter, &BarSeriesAdapter::valueCounted);
        QVERIFY(fixture.complete(model));
        QVERIFY(fixture.log({logged(60 + 30, 22)}));

        const QList<double> drawn = barsOf(series);
        // The counts are compared first, since at() in the loop must not go past the end of the
        // list.
        QCOMPARE(drawn.count(), bars.count());
        for (int i = 0; i < bars.count(); ++i)
            QVERIFY2(qAbs(drawn.at(i) - bars.at(i)) < 1e-9, qPrintable(QStringLiteral("bar %1: %2").arg(i).arg(drawn.at(i))));
        QCOMPARE(valueCounted.count(), counted.count());
        for (int i = 0; i < counted.count(); ++i)
            QVERIFY(qAbs(valueCounted.at(i).at(0).toDouble() - counted.at(i)) < 1e-9);
        // The rows keep the server's value.
        QCOMPARE(model->get(0)->value().toDouble(), 22.0);
    }

    // A window past is walked back to its start, page after page as each
    // is taken in: every bar is the mean of the server's values in its
    // minute. The walk ends where the server has nothing older, or where a
    // page is refused, which is not asked for again: the bars then count
    // what came, none of the values before the oldest one that came (nor
    // any, when none came), and the adapter says from when they are
    // missing. A window that ends now keeps its first page.
    void aPastWindowIsWalkedBackToItsStart_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("live");
        // The window's page the server refuses, from 1; 0 for none.
        QTest::addColumn<int>("refusedPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("cutShort");

        // Pages hold 1000 entries, so 2500 come as 1000, 1000 and 500.
        QTest::newRow("three pages") << 2500 << false << 0 << 3 << false;
        QTest::newRow("one page") << 300 << false << 0 << 1 << false;
        // Two full pages bring all 2000 entries, but a full page does not show that nothing older
        // exists. It takes a third, empty one to end the walk.
        QTest::newRow("entries ending exactly at a page") << 2000 << false << 0 << 3 << false;
        // The first page came, so 1000 entries are counted; the refused request is the second and
        // last one.
        QTest::newRow("the second page refused") << 2500 << false << 2 << 2 << true;
        QTest::newRow("the first page refused") << 2500 << false << 1 << 1 << true;
        QTest::newRow("a window that ends now") << 2500 << true << 0 << 1 << false;
    }

    void aPastWindowIsWalkedBackToItsStart()
    {
        QFETCH(int, entries);
        QFETCH(bool, live);
        QFETCH(int, refusedPage);
        QFETCH(int, pages);
        QFETCH(bool, cutShort);
        Fixture fixture;
        QVERIFY(fixture.start());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        // Four hours, which makes 240 slots of a minute.
        const qint64 length = 4 * 60 * minute;
        // Newest first, as the pages bring them; the values tell a slot
        // that misses one of its entries from one that has them all.
        QList<OlderEntry> history;
        // An entry every 5 seconds, back from 13:59:57, puts 12 in a full minute. The values
        // repeat after 7, so neighbouring minutes have different means.
        for (int i = 0; i < entries; ++i)
            history.append(fixture.temperature(ten.addMSecs(length - 3 * second - i * 5 * second), 1 + i % 7));
        // Entries before the window would not be served and would upset the counts below. At this
        // spacing up to 2880 entries fit; 2500 reach back to 10:31:42.
        QVERIFY(history.constLast().timestamp > msecsOf(ten));
        fixture.store.addEntries(history);

        const QString method = QStringLiteral("Logging.GetLogEntries");
        // Has to equal the model's default block size, which is checked below: the handler works
        // out from it which offset belongs to the refused page, such as 1000 for the second.
        const int blockSize = 1000;
        fixture.session.server.setHandler(method, [&](const TestServerRequest &request) {
            if (refusedPage > 0
                && request.params.value(QStringLiteral("offset")).toLongLong() == (refusedPage - 1) * blockSize)
                return TestServerReply::error(QStringLiteral("Logging is busy"));
            return TestServerReply::success(fixture.store.query(request.params));
        });

        // Declared as the chart declares a window: to the second before its
        // end.
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, ten,
                                                ten.addMSecs(length - second));
        // declareModel() has made the model live. This has to be changed before complete(), as it
        // decides whether the window is walked back or keeps its first page.
        model->setLive(live);
        QCOMPARE(model->fetchBlockSize(), blockSize);
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));
        // A walk still going on, or a refused page asked for again, would
        // have asked before this round trip is answered.
        QVERIFY(fixture.session.sync());
        QVERIFY(!model->busy());

        const QDateTime unknownBefore = adapter.property("unknownBefore").toDateTime();
        QCOMPARE(unknownBefore.isValid(), cutShort);
        QCOMPARE(adapter.property("unknownText").toString().isEmpty(), !cutShort);
        // What came: the pages before the refused one, or the first alone.
        const int fetched = qMin(entries, (refusedPage > 0 ? refusedPage - 1 : live ? 1 : pages) * blockSize);
        // With the second page refused, the oldest entry that came is number 999 counted from 0,
        // at 12:36:42, and values are missing before it. With the first refused nothing came, and
        // the moment is 14:00, the end of the minute in which the window ends.
        if (cutShort) {
            const qint64 expected = fetched > 0 ? history.at(fetched - 1).timestamp : msecsOf(ten.addMSecs(length));
            QCOMPARE(msecsOf(unknownBefore), expected);
            const QDateTime shownFrom = unknownBefore.toLocalTime();
            QCOMPARE(adapter.property("unknownText").toString(),
                     fetched > 0 ? QStringLiteral("Values before %1 %2 could not be fetched and are missing from the bars.")
                                           .arg(dayMonthText(shownFrom.date()), shortTimeText(shownFrom.time()))
                                 : QStringLiteral("The values of this period could not be fetched."));
        }
        // Works out the expected means from the entries that came, keyed by whole minutes since
        // 10:00: the entry at 12:36:42 has key 156.
        QMap<qint64, QList<double>> bySlot;
        for (int i = 0; i < fetched; ++i)
            bySlot[(history.at(i).timestamp - msecsOf(ten)) / minute].append(history.at(i).value.toDouble());
        const QList<double> drawn = barsOf(series);
        // A walk cut short still draws the full grid, with 0 in the minutes that nothing came for.
        // There are no bars only when no entry came.
        QCOMPARE(drawn.count(), fetched > 0 ? 240 : 0);
        for (int slot = 0; slot < drawn.count(); ++slot) {
            const QList<double> values = bySlot.value(slot);
            const double mean = values.isEmpty() ? 0 : std::accumulate(values.cbegin(), values.cend(), 0.0) / values.count();
            QVERIFY2(qAbs(drawn.at(slot) - mean) < 1e-9,
                     qPrintable(QStringLiteral("the bar of %1 reads %2, the server's %3 values there %4")
                                        .arg(ten.addMSecs(slot * minute).toString(QStringLiteral("HH:mm")))
                                        .arg(drawn.at(slot))
                                        .arg(values.count())
                                        .arg(mean)));
        }
        QCOMPARE(model->rowCount(), fetched);
        // A refused page counts as one request, so a second try would make this number too high.
        QCOMPARE(fixture.session.server.requestCount(method), pages);
    }

    void anIntervalOutsideItsEnumIsRefused()
    {
        BarSeriesAdapter adapter;
        adapter.setInterval(BarSeriesAdapter::IntervalHours);
        QSignalSpy changed(&adapter, &BarSeriesAdapter::intervalChanged);
        // The test also fails when this warning does not come, so the refusal has to be reported
        // and not just made.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing the bar interval 0")));
        adapter.setInterval(BarSeriesAdapter::Interval(0));
        QCOMPARE(adapter.interval(), BarSeriesAdapter::IntervalHours);
        QCOMPARE(changed.count(), 0);
    }

    // The bars hold values: entries released by a reset, or with their
    // model, are never read again.
    void aResetOrADestroyedModelLeavesTheBarsAsTheyWere()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        const QDateTime ten = local(2024, 5, 14, 10, 0);
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature}, ten, ten.addSecs(3 * 60));
        QBarSeries series;
        BarSeriesAdapter adapter;
        adapter.setLogsModel(model);
        adapter.setBarSeries(&series);
        QVERIFY(fixture.complete(model));
        QVERIFY(fixture.log({fixture.temperature(ten.addSecs(60), 4)}));

        // Changing the type makes the model drop its rows and ask again. The store has no target
        // temperatures yet, so it ends up with none.
        model->setTypeIds({fixture.targetTemperatureId.toString()});
        QVERIFY(QTest::qWaitFor([model]() { return !model->busy(); }, 10000));
        // Destroys the dropped entries now, so that the write after the next entry happens when
        // they are really gone.
        Fixture::releaseDeferred();
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(fixture.log({fixture.targetTemperature(ten.addSecs(70), 8)}));
        // The slot of 10:01 still counts the 4 from before the reset and adds the 8 logged at
        // 10:01:10: (4 + 8) / 2 = 6.
        QCOMPARE(barsOf(series), QList<double>({0, 6, 0, 0}));

        QSignalSpy modelChanged(&adapter, &BarSeriesAdapter::logsModelChanged);
        // The testers go first because each watches one of the models.
        fixture.testers.clear();
        fixture.models.clear();
        QCOMPARE(modelChanged.count(), 1);
        QCOMPARE(adapter.logsModel(), nullptr);
        // Unlike a reset, the end of the model takes the bar set out of the series, and the
        // adapter reports the change once.
        QCOMPARE(series.count(), 0);
    }
};

QTEST_MAIN(TestBarSeriesAdapter)

#include "tst_barseriesadapter.moc"
