// The energy history's window and the energy of each period in it: the
// window's end on whole samples for each span and offset, the bars from
// samples with gaps, single samples, the running period and a cut last
// period, and the labels across a change of the clocks.

#include "energy/energystatistics.h"
#include "energy/powerbalancelogentry.h"

#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The labels are local times: a zone that changes its clocks, whatever
// zone the machine runs in.
void useBerlinTime()
{
    // The expected labels further down hold for this zone alone: Berlin is one hour ahead of UTC
    // in winter and two in summer, and in 2026 it changes its clocks on March 29 and October 25.
    qputenv("TZ", "Europe/Berlin");
}
// Runs during static initialisation, before main, so the zone is set before a date is converted to
// local time. Setting it later, in a test, could come after the zone has been read once.
Q_CONSTRUCTOR_FUNCTION(useBerlinTime)

QDateTime utc(const QString &text)
{
    // The texts carry no zone suffix, so they are parsed as local time at first.
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    // Relabels the moment and keeps its digits: "2026-06-10T10:07:30" becomes 10:07:30 UTC.
    // Converting with toUTC() instead would move it two hours back in summer and one in winter.
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// Samples every `step` minutes from `from` on, whose totals grow by `perStep`
// each (production counting down), with the samples of `missing` left out.
struct Samples
{
    // Plain pointers in the form that periods() takes. They point into `owned` and are valid only
    // as long as this object lives.
    QList<EnergyLogEntry *> entries;
    // Holds each entry on the heap by itself, so the addresses in `entries` stay good when the
    // vector grows and moves its elements.
    std::vector<std::unique_ptr<PowerBalanceLogEntry>> owned;

    // Sample i lies i steps after `from` and carries the total i * perStep, so the first total is
    // 0. `count` samples span count - 1 steps: a window of 96 steps needs 97 samples to have one
    // at its end too.
    Samples(const QDateTime &from, int count, int step, double perStep, const QList<int> &missing = {})
    {
        for (int i = 0; i < count; ++i) {
            if (missing.contains(i))
                continue;
            // Taken from the index and not summed up, so a left-out sample leaves a hole in time
            // but not in the counters: without 11 to 13, sample 14 still reads 140 at ten a step.
            const double total = i * perStep;
            // Only the four totals differ from zero. Each has a size or sign of its own (whole,
            // negative whole, half, quarter), so a mix-up of two of them shows in the checks of
            // the periods.
            owned.push_back(std::make_unique<PowerBalanceLogEntry>(from.addSecs(qint64(i) * step * 60), 0, 0, 0, 0,
                                                                   total, -total, total / 2, total / 4));
            entries.append(owned.back().get());
        }
    }
};

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data fills the table of rows for
// the test of the same name, which then runs once per row. The tests either call static functions
// or build a fresh EnergyStatistics and give it a fixed "now", so that no result hangs on the
// machine's clock or on the test before.
class TestEnergyStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Called once before the first test. The expected texts, such as "12/13/26", "6/10" and "10:00
    // AM", are in the American form whatever the machine's own locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void theWindowNamesItsDaysUpToToday_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");

        const QDateTime now(QDate(2026, 12, 13), QTime(17, 5), Qt::LocalTime);
        // The window's end is exclusive and lies ahead of now, so the last day named is that of
        // now, December 13, and not the 14th, on which the end falls.
        QTest::newRow("a year ends today, not at the coming midnight")
                << QDateTime(QDate(2025, 12, 14), QTime(0, 0), Qt::LocalTime)
                << QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::LocalTime) << now << "12/14/25 – 12/13/26";
        // The end, 17:15, is ten minutes ahead of now but on the same day, so nothing is taken off
        // the date.
        QTest::newRow("a day within today")
                << QDateTime(QDate(2026, 12, 12), QTime(17, 15), Qt::LocalTime)
                << QDateTime(QDate(2026, 12, 13), QTime(17, 15), Qt::LocalTime) << now << "12/12/26 – 12/13/26";
        // This end is past, and being midnight it belongs to no sample day of the window: December
        // 7 at 00:00 is named as December 6.
        QTest::newRow("a past week ends the day before its end")
                << QDateTime(QDate(2026, 11, 30), QTime(0, 0), Qt::LocalTime)
                << QDateTime(QDate(2026, 12, 7), QTime(0, 0), Qt::LocalTime) << now << "11/30/26 – 12/6/26";
    }

    void theWindowNamesItsDaysUpToToday()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, now);
        QTEST(EnergyStatistics::windowTextFor(start, end, now), "text");
    }

    void aSampleReadsWithoutSecondsAndWithDirections()
    {
        const QDateTime when(QDate(2026, 12, 13), QTime(12, 15, 42), Qt::LocalTime);
        // The signs turn into words: a negative grid value is exporting, a positive battery value
        // is charging, and solar loses its minus. 726.5 rounds up to 727 W, while 1221.9 is given
        // in kilowatts with one decimal. The 42 seconds are dropped.
        QCOMPARE(EnergyStatistics::sampleText(when, 726.5, -1221.9, -247.7, 247.7),
                 QStringLiteral("12/13/26 12:15 PM: home 727 W, solar 1.2 kW, grid exporting 248 W, battery charging 248 W"));
    }

    // The end is now rounded up to a whole sample of the span, and the start is a fixed length
    // before it. A month counts as 30 days and a year as 365, not as calendar units.
    void theWindowEndsOnTheNextWholeSample_data()
    {
        QTest::addColumn<EnergyStatistics::Span>("span");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        // One moment gives four ends, by the sample rate of each span: 10:15 for the day (15
        // minutes), 11:00 for the week (an hour), 12:00 for the month (three hours) and the next
        // UTC midnight for the year (a day).
        const QDateTime now = utc(QStringLiteral("2026-06-10T10:07:30"));
        QTest::newRow("day") << EnergyStatistics::SpanDay << 0 << now << utc(QStringLiteral("2026-06-09T10:15:00"))
                             << utc(QStringLiteral("2026-06-10T10:15:00"));
        // A now that lies exactly on a sample is itself the end; it is not rounded on to 10:30.
        QTest::newRow("day on a sample") << EnergyStatistics::SpanDay << 0 << utc(QStringLiteral("2026-06-10T10:15:00"))
                                         << utc(QStringLiteral("2026-06-09T10:15:00"))
                                         << utc(QStringLiteral("2026-06-10T10:15:00"));
        // The offset counts whole windows back from the present one, so this window ends where the
        // window at offset 0 starts.
        QTest::newRow("day before") << EnergyStatistics::SpanDay << 1 << now << utc(QStringLiteral("2026-06-08T10:15:00"))
                                    << utc(QStringLiteral("2026-06-09T10:15:00"));
        QTest::newRow("week") << EnergyStatistics::SpanWeek << 0 << now << utc(QStringLiteral("2026-06-03T11:00:00"))
                              << utc(QStringLiteral("2026-06-10T11:00:00"));
        // Two windows of seven days back: June 10 at 11:00 less 14 days is May 27 at 11:00.
        QTest::newRow("two weeks back") << EnergyStatistics::SpanWeek << 2 << now
                                        << utc(QStringLiteral("2026-05-20T11:00:00"))
                                        << utc(QStringLiteral("2026-05-27T11:00:00"));
        QTest::newRow("month") << EnergyStatistics::SpanMonth << 0 << now << utc(QStringLiteral("2026-05-11T12:00:00"))
                               << utc(QStringLiteral("2026-06-10T12:00:00"));
        QTest::newRow("year") << EnergyStatistics::SpanYear << 0 << now << utc(QStringLiteral("2025-06-11T00:00:00"))
                              << utc(QStringLiteral("2026-06-11T00:00:00"));
        // Samples lie on whole UTC spans: the local clock's change moves
        // neither end.
        QTest::newRow("day over the spring change") << EnergyStatistics::SpanDay << 0
                                                    << utc(QStringLiteral("2026-03-29T11:50:00"))
                                                    << utc(QStringLiteral("2026-03-28T12:00:00"))
                                                    << utc(QStringLiteral("2026-03-29T12:00:00"));
    }

    void theWindowEndsOnTheNextWholeSample()
    {
        QFETCH(EnergyStatistics::Span, span);
        QFETCH(int, offset);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);

        EnergyStatistics statistics;
        statistics.setSpan(span);
        statistics.setOffset(offset);
        statistics.setNow(now);
        QCOMPARE(statistics.windowEnd(), end);
        QCOMPARE(statistics.windowStart(), start);
        QCOMPARE(statistics.sampleRate(), EnergyStatistics::spanSampleRate(span));
    }

    // The energy of a period is the last total held in it less the first. At 15 minutes a period
    // of three hours has 12 steps of ten units, hence 120.
    void eachPeriodHasTheEnergyOfItsSamples_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<int>("periodHours");
        QTest::addColumn<int>("windowHours");
        QTest::addColumn<QList<double>>("consumed");

        // Ten units a sample, from the window's start on; -1: no value, as
        // the period holds fewer than two samples.
        QTest::newRow("a whole day at 15 minutes")
                << 15 << 97 << QList<int>{} << 3 << 24 << QList<double>{120, 120, 120, 120, 120, 120, 120, 120};
        // Samples 0, 12 and 24 on the boundaries are held, and the counters run on through the
        // holes, so both periods keep their full 120.
        QTest::newRow("samples missing within a period")
                << 15 << 97 << QList<int>{1, 2, 3, 14, 15} << 3 << 24
                << QList<double>{120, 120, 120, 120, 120, 120, 120, 120};
        // Sample 12 on the boundary is missing. The first period ends with sample 10 (100 - 0) and
        // the second begins with sample 14 (240 - 140). The 40 units between the two belong to
        // neither.
        QTest::newRow("a gap over a boundary")
                << 15 << 97 << QList<int>{11, 12, 13} << 3 << 24
                << QList<double>{100, 100, 120, 120, 120, 120, 120, 120};
        // With hourly samples 0 to 2 gone, the first period holds only sample 3, at its end. That
        // sample also opens the second period, which has 60 - 30 = 30: a boundary sample serves
        // both of its neighbours.
        QTest::newRow("one sample in a period has no energy")
                << 60 << 25 << QList<int>{0, 1, 2} << 3 << 24
                << QList<double>{-1, 30, 30, 30, 30, 30, 30, 30};
        // The samples are 0 to 49, and the fifth period starts at 48: 490 - 480 = 10. The three
        // after it hold no samples at all.
        QTest::newRow("the running period ends with the newest sample")
                << 15 << 50 << QList<int>{} << 3 << 24 << QList<double>{120, 120, 120, 120, 10, -1, -1, -1};
        // The periods come from the window and not from the samples, so all eight are there even
        // with an empty list.
        QTest::newRow("no samples") << 15 << 0 << QList<int>{} << 3 << 24
                                    << QList<double>{-1, -1, -1, -1, -1, -1, -1, -1};
        QTest::newRow("a week of hours") << 60 << 169 << QList<int>{} << 24 << 24 * 7
                                         << QList<double>{240, 240, 240, 240, 240, 240, 240};
        // Five days have 40 steps of three hours, hence 400, and 30 days give six such periods.
        QTest::newRow("a month every three hours")
                << 180 << 241 << QList<int>{} << 24 * 5 << 24 * 30 << QList<double>{400, 400, 400, 400, 400, 400};
        // 365 days in periods of 30: the last one has five days.
        QTest::newRow("a year of days, the last period cut")
                << 24 * 60 << 366 << QList<int>{} << 24 * 30 << 24 * 365
                << QList<double>{300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 50};
    }

    void eachPeriodHasTheEnergyOfItsSamples()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(QList<int>, missing);
        QFETCH(int, periodHours);
        QFETCH(int, windowHours);
        QFETCH(QList<double>, consumed);

        // A start off the full hour shows that periods are counted from the window's start, not
        // from midnight.
        const QDateTime start = utc(QStringLiteral("2026-06-09T10:15:00"));
        const Samples samples(start, count, step, 10, missing);
        // No answered stretches are passed here, so the samples alone decide between measured and
        // no data.
        const QList<EnergyStatistics::Period> periods = EnergyStatistics::periods(
                samples.entries, start, start.addSecs(qint64(windowHours) * 3600), qint64(periodHours) * 3600);
        // Checked before the loop, which reads `consumed` by the index of the period.
        QCOMPARE(periods.size(), consumed.size());
        for (int i = 0; i < periods.size(); ++i) {
            const EnergyStatistics::Period &period = periods.at(i);
            // A negative number in the table marks a period without a value; a measured one is
            // positive in these rows.
            if (consumed.at(i) < 0) {
                // Drawn empty and said, never a measured zero.
                QCOMPARE(period.state, EnergyStatistics::Period::NoData);
                QCOMPARE(period.consumed, 0.0);
                continue;
            }
            QCOMPARE(period.state, EnergyStatistics::Period::Measured);
            // qFuzzyCompare works relative to the size of its arguments and is of no use near
            // zero; adding 1 to both sides keeps it meaningful for small values.
            QVERIFY2(qFuzzyCompare(1 + period.consumed, 1 + consumed.at(i)),
                     qPrintable(QStringLiteral("period %1 consumed %2, not %3").arg(i).arg(period.consumed).arg(consumed.at(i))));
            // Production counts down on the wire and up in the bars.
            QVERIFY2(qFuzzyCompare(1 + period.produced, 1 + consumed.at(i)), qPrintable(QString::number(i)));
            // The samples were built with half and a quarter of the total here: a period of 120
            // must show 60 acquired and 30 returned.
            QVERIFY2(qFuzzyCompare(1 + period.acquired, 1 + consumed.at(i) / 2), qPrintable(QString::number(i)));
            QVERIFY2(qFuzzyCompare(1 + period.returned, 1 + consumed.at(i) / 4), qPrintable(QString::number(i)));
            // A period starts on its boundary even if its first held sample is later. In the row
            // with a gap over a boundary the second period starts at 13:15, though its first
            // sample is from 13:45.
            QCOMPARE(period.start, start.addSecs(qint64(i) * periodHours * 3600));
        }
    }

    void samplesOutsideTheWindowCountNot()
    {
        const QDateTime start = utc(QStringLiteral("2026-06-09T00:00:00"));
        // Samples from a day before to a day after the window.
        const Samples samples(start.addDays(-1), 3 * 96 + 1, 15, 10);
        // The totals already stand at 960 when the window opens and run on after it closes. Each
        // period must still come to 120, so neither the earlier total nor later samples leak into
        // the first or last one.
        const QList<EnergyStatistics::Period> periods =
                EnergyStatistics::periods(samples.entries, start, start.addDays(1), 3 * 3600);
        QCOMPARE(periods.size(), 8);
        for (const EnergyStatistics::Period &period : periods)
            QCOMPARE(period.consumed, 120.0);
    }

    // A period that the server has not answered for whole (its request
    // failed, or has not come back) has no value, whatever samples of it are
    // held; one answered with too few samples has none either, for another
    // reason.
    void aPeriodNotAnsweredForWholeHasNoValue_data()
    {
        // Pairs of hours after the window's start, from and to: {0, 9, 12, 25} is two stretches. A
        // stretch does not cover the sample at its own end.
        QTest::addColumn<QList<int>>("answeredHours");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QStringList>("states");

        const QString m = QStringLiteral("measured");
        const QString n = QStringLiteral("no data");
        const QString l = QStringLiteral("not loaded");
        // The stretch runs to hour 25 because the last period also needs the sample at 24:00,
        // which a stretch ending there would not cover.
        QTest::newRow("all answered") << QList<int>{0, 25} << QList<int>{} << QStringList{m, m, m, m, m, m, m, m};
        // Answered from the start up to 09:00, then from 12:00: the periods
        // ending at 09:00 and 12:00 lack a sample at their end, not held.
        QTest::newRow("a failed stretch")
                << QList<int>{0, 9, 12, 25} << QList<int>{} << QStringList{m, m, l, l, m, m, m, m};
        // Samples 13 to 35 are gone, so the second period holds only sample 12 and the third only
        // sample 36. One sample gives no difference, and since the server did answer, the state is
        // no data and not "not loaded".
        QTest::newRow("a hole the server answered")
                << QList<int>{0, 25} << []() { QList<int> hole; for (int i = 13; i <= 35; ++i) hole.append(i); return hole; }()
                << QStringList{m, n, n, m, m, m, m, m};
        // All 97 samples are held in this row, yet no period is measured: what was answered is
        // decisive before the samples are.
        QTest::newRow("nothing answered") << QList<int>{} << QList<int>{} << QStringList{l, l, l, l, l, l, l, l};
    }

    void aPeriodNotAnsweredForWholeHasNoValue()
    {
        QFETCH(QList<int>, answeredHours);
        QFETCH(QList<int>, missing);
        QFETCH(QStringList, states);

        const QDateTime start = utc(QStringLiteral("2026-06-09T00:00:00"));
        const Samples samples(start, 97, 15, 10, missing);
        SampleSpans answered;
        // Takes the hours two at a time; an empty list adds no stretch.
        for (int i = 0; i + 1 < answeredHours.size(); i += 2) {
            // The last stretch reaches past the window's end, as a request
            // that names its end does.
            const qint64 to = start.toSecsSinceEpoch() + answeredHours.at(i + 1) * 3600;
            answered.add(start.toSecsSinceEpoch() + answeredHours.at(i) * 3600, to);
        }
        // Passing an empty set of stretches is not the same as passing none: here every period
        // would be not loaded, while without the argument the samples alone decide.
        const QList<EnergyStatistics::Period> periods =
                EnergyStatistics::periods(samples.entries, start, start.addDays(1), 3 * 3600, &answered);
        QStringList read;
        for (const EnergyStatistics::Period &period : periods) {
            read.append(period.state == EnergyStatistics::Period::Measured ? QStringLiteral("measured")
                        : period.state == EnergyStatistics::Period::NoData ? QStringLiteral("no data")
                                                                            : QStringLiteral("not loaded"));
            // Both states without a value must leave the energy at zero, even where samples are
            // held.
            if (period.state != EnergyStatistics::Period::Measured)
                QCOMPARE(period.consumed, 0.0);
        }
        QCOMPARE(read, states);
    }

    // The length of the period picks the form: three hours give a time of day, a day or more gives
    // month and day without the year.
    void theLabelsAreLocalTimes_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("periodHours");
        QTest::addColumn<QString>("label");

        QTest::newRow("winter hour") << utc(QStringLiteral("2026-01-15T09:00:00")) << 3 << QStringLiteral("10:00 AM");
        QTest::newRow("summer hour") << utc(QStringLiteral("2026-07-15T09:00:00")) << 3 << QStringLiteral("11:00 AM");
        QTest::newRow("before the spring change") << utc(QStringLiteral("2026-03-29T00:00:00")) << 3
                                                  << QStringLiteral("1:00 AM");
        // The clocks jump at 01:00 UTC. This period starts three hours after the one in the row
        // above, but its label is four hours on, 5:00 instead of 4:00.
        QTest::newRow("after the spring change") << utc(QStringLiteral("2026-03-29T03:00:00")) << 3
                                                 << QStringLiteral("5:00 AM");
        QTest::newRow("after the autumn change") << utc(QStringLiteral("2026-10-25T03:00:00")) << 3
                                                 << QStringLiteral("4:00 AM");
        // 23:00 UTC is already 01:00 on June 10 in Berlin, so the label has the local date and not
        // the UTC one.
        QTest::newRow("a UTC evening is the next local day") << utc(QStringLiteral("2026-06-09T23:00:00")) << 24
                                                            << QStringLiteral("6/10");
        QTest::newRow("new year") << utc(QStringLiteral("2026-12-31T23:30:00")) << 24 * 30
                                  << QStringLiteral("1/1");
    }

    void theLabelsAreLocalTimes()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, periodHours);
        QFETCH(QString, label);
        QCOMPARE(EnergyStatistics::periodLabel(start, periodHours), label);
    }

    // Chosen bounds are widened to whole samples, the start down and the end up, and the rate gets
    // coarser with the length: 15 minutes for two days, an hour for five, three hours for 30 and a
    // day for half a year.
    void aChosenPeriodRunsOverItsWholeSamples_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<EnergyLogs::SampleRate>("rate");
        QTest::addColumn<int>("bars");

        // 08:10 to 17:20 becomes 08:00 to 17:30. These nine and a half hours make ten bars, the
        // last one cut.
        QTest::newRow("hours") << utc(QStringLiteral("2026-06-01T08:10:00")) << utc(QStringLiteral("2026-06-01T17:20:00"))
                               << 0 << utc(QStringLiteral("2026-06-01T08:00:00"))
                               << utc(QStringLiteral("2026-06-01T17:30:00")) << EnergyLogs::SampleRate15Mins << 10;
        // One step back is the length of the widened window, 9.5 hours, so it ends at 08:00 where
        // the chosen one starts, and begins at 22:30 the day before.
        QTest::newRow("hours before") << utc(QStringLiteral("2026-06-01T08:10:00"))
                                      << utc(QStringLiteral("2026-06-01T17:20:00")) << 1
                                      << utc(QStringLiteral("2026-05-31T22:30:00"))
                                      << utc(QStringLiteral("2026-06-01T08:00:00")) << EnergyLogs::SampleRate15Mins << 10;
        QTest::newRow("two days") << utc(QStringLiteral("2026-06-01T00:00:00")) << utc(QStringLiteral("2026-06-03T00:00:00"))
                                  << 0 << utc(QStringLiteral("2026-06-01T00:00:00"))
                                  << utc(QStringLiteral("2026-06-03T00:00:00")) << EnergyLogs::SampleRate15Mins << 8;
        // Widened to whole hours, the five days become 121 hours.
        QTest::newRow("days") << utc(QStringLiteral("2026-05-01T06:30:00")) << utc(QStringLiteral("2026-05-06T06:30:00"))
                              << 0 << utc(QStringLiteral("2026-05-01T06:00:00"))
                              << utc(QStringLiteral("2026-05-06T07:00:00")) << EnergyLogs::SampleRate1Hour << 11;
        QTest::newRow("weeks") << utc(QStringLiteral("2026-04-01T00:00:00")) << utc(QStringLiteral("2026-05-01T00:00:00"))
                               << 0 << utc(QStringLiteral("2026-04-01T00:00:00"))
                               << utc(QStringLiteral("2026-05-01T00:00:00")) << EnergyLogs::SampleRate3Hours << 6;
        // These six months have 182 days, two more than six periods of 30, hence a seventh bar.
        QTest::newRow("months") << utc(QStringLiteral("2025-12-01T00:00:00")) << utc(QStringLiteral("2026-06-01T00:00:00"))
                                << 0 << utc(QStringLiteral("2025-12-01T00:00:00"))
                                << utc(QStringLiteral("2026-06-01T00:00:00")) << EnergyLogs::SampleRate1Day << 7;
        // Forward from a period past: the window after it, up to the one
        // that holds now (below 0).
        QTest::newRow("forward") << utc(QStringLiteral("2026-06-08T00:00:00")) << utc(QStringLiteral("2026-06-09T00:00:00"))
                                 << -1 << utc(QStringLiteral("2026-06-09T00:00:00"))
                                 << utc(QStringLiteral("2026-06-10T00:00:00")) << EnergyLogs::SampleRate15Mins << 8;
        // Five windows forward would be June 13. The offset stops at the window that holds now,
        // June 10 to 11, which keeps its full length although its end is still to come.
        QTest::newRow("not past now") << utc(QStringLiteral("2026-06-08T00:00:00"))
                                      << utc(QStringLiteral("2026-06-09T00:00:00")) << -5
                                      << utc(QStringLiteral("2026-06-10T00:00:00"))
                                      << utc(QStringLiteral("2026-06-11T00:00:00")) << EnergyLogs::SampleRate15Mins << 8;
        // An end chosen later than now is pulled back to the next whole sample, 10:15. The window
        // is then 24 hours and 15 minutes: eight bars of three hours and a ninth for the last
        // quarter of an hour.
        QTest::newRow("cut at now") << utc(QStringLiteral("2026-06-09T10:00:00")) << utc(QStringLiteral("2026-06-12T00:00:00"))
                                    << 0 << utc(QStringLiteral("2026-06-09T10:00:00"))
                                    << utc(QStringLiteral("2026-06-10T10:15:00")) << EnergyLogs::SampleRate15Mins << 9;
    }

    void aChosenPeriodRunsOverItsWholeSamples()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(int, offset);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(EnergyLogs::SampleRate, rate);
        QFETCH(int, bars);

        EnergyStatistics statistics;
        // Has to come before choose(), which measures the bounds against now, both to refuse a
        // period to come and to cut one that runs past it.
        statistics.setNow(utc(QStringLiteral("2026-06-10T10:07:30")));
        QSignalSpy span(&statistics, &EnergyStatistics::spanChanged);
        // Sets the bounds and the span in one go, with a single spanChanged.
        QVERIFY(statistics.choose(from, to));
        QCOMPARE(span.count(), 1);
        QCOMPARE(statistics.span(), EnergyStatistics::SpanChosen);
        // Set after choose(), as the offset counts from the chosen bounds.
        statistics.setOffset(offset);
        QCOMPARE(statistics.windowStart(), start);
        QCOMPARE(statistics.windowEnd(), end);
        QCOMPARE(statistics.sampleRate(), rate);
        QCOMPARE(statistics.labels().size(), bars);
        // Labels are category names: none twice.
        const QStringList labels = statistics.labels();
        // The time of day alone would not do. The row "cut at now" has bars starting at 10:00 on
        // June 9 and again at 10:00 on June 10, and their labels must differ.
        QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), bars);
        // The window is at present only if its end lies after now: true for "cut at now", false
        // for "forward", which ends at the midnight before now.
        QCOMPARE(statistics.atPresent(), end > statistics.now());
    }

    void aPeriodThatEndsBeforeItBeginsOrBeginsAfterNowIsRefused_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");

        QTest::newRow("backwards") << utc(QStringLiteral("2026-06-02T00:00:00")) << utc(QStringLiteral("2026-06-01T00:00:00"));
        // The end must lie strictly after the start; equal bounds are refused like reversed ones.
        QTest::newRow("empty") << utc(QStringLiteral("2026-06-02T00:00:00")) << utc(QStringLiteral("2026-06-02T00:00:00"));
        QTest::newRow("to come") << utc(QStringLiteral("2026-06-11T00:00:00")) << utc(QStringLiteral("2026-06-12T00:00:00"));
        QTest::newRow("invalid") << QDateTime() << utc(QStringLiteral("2026-06-01T00:00:00"));
    }

    void aPeriodThatEndsBeforeItBeginsOrBeginsAfterNowIsRefused()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);

        EnergyStatistics statistics;
        statistics.setNow(utc(QStringLiteral("2026-06-10T10:07:30")));
        // Created after setNow(), which moves the window itself and would otherwise be counted.
        QSignalSpy window(&statistics, &EnergyStatistics::windowChanged);
        // A refusal changes nothing: no signal is sent, and the span stays at the day it starts
        // with.
        QVERIFY(!statistics.choose(from, to));
        QCOMPARE(window.count(), 0);
        QCOMPARE(statistics.span(), EnergyStatistics::SpanDay);
        // Nor is a chosen span set without its bounds.
        statistics.setSpan(EnergyStatistics::SpanChosen);
        QCOMPARE(statistics.span(), EnergyStatistics::SpanDay);
    }

    void theBarsFollowTheWindow()
    {
        EnergyStatistics statistics;
        // Both spies are in place before the first setNow(), so that its change of the window is
        // counted.
        QSignalSpy window(&statistics, &EnergyStatistics::windowChanged);
        QSignalSpy bars(&statistics, &EnergyStatistics::barsChanged);
        statistics.setNow(utc(QStringLiteral("2026-06-10T10:07:30")));
        QCOMPARE(window.count(), 1);
        // Without logs the periods are there, empty: nothing is loaded.
        QCOMPARE(statistics.labels().size(), 8);
        // Bars without a value are zeros in the list, one per label; the notes below tell them
        // apart from a measured zero.
        QCOMPARE(statistics.consumed(), QVariantList(8, 0.0));
        QCOMPARE(statistics.notes(), QStringList(8, QStringLiteral("not loaded")));
        // With no values the axis still has a height of 1, so its range is never empty.
        QCOMPARE(statistics.axisMaximum(), 1.0);

        // Moments within the same sample leave the window as it is.
        statistics.setNow(utc(QStringLiteral("2026-06-10T10:14:59")));
        QCOMPARE(window.count(), 1);

        statistics.setSpan(EnergyStatistics::SpanYear);
        // Twelve periods of 30 days and one of the five days left over.
        QCOMPARE(statistics.labels().size(), 13);
        QCOMPARE(statistics.periodHours(), 24 * 30);
        // The fixed spans end at now, so there is no window ahead and a negative offset becomes 0.
        // Only a chosen period in the past can go below it.
        statistics.setOffset(-3);
        QCOMPARE(statistics.offset(), 0);
        // A lower bound: setting now and changing the span must each renew the bars, and further
        // signals do no harm.
        QVERIFY(bars.count() >= 2);
    }
};

// Gives a main() with a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEnergyStatistics)

#include "tst_energystatistics.moc"
