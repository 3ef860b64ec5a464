/*
 * Checks how a window of past time is placed, paged and divided into axis ticks, with the expected
 * local times written out by hand. A test gives a HistoryPeriod its current moment first, then a
 * fixed span or a chosen range, because both are laid out or cut against that moment. It then
 * pages with back and forward and reads the two ends again. The last test compares roundTimeTicks
 * directly and then the same ticks as the period hands them out. Expectations over a change of the
 * clocks hold only in the zone set in initTestCase, which the tests share through the process
 * environment.
 */
#include "core/timeticks.h"
#include "logs/historyperiod.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace {

// Local times in the zone the test pins, where the clocks go forward on
// 29 March 2026 at 02:00 and back on 25 October 2026 at 03:00.
QDateTime local(const QString &text)
{
    // The pattern has no zone, so the text is read in the process's local zone at the time of the
    // call. A text that doesn't fit the pattern gives an invalid QDateTime rather than an error.
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm"));
}

} // namespace

// QtTest runs the private slots. One whose name ends in _data fills a table, and its namesake runs
// once for each row. The rows keep moments as text, which the test bodies turn into times through
// local().
class TestHistoryPeriod : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QtTest calls this before the other slots, so the zone is in force before a local time is
        // parsed. On another zone's rules the rows with 23 or 25 hour days would fail.
        qputenv("TZ", "Europe/Vienna");
        // Makes the C library read TZ again; changing the variable alone need not affect
        // conversions after it has been read once.
        tzset();
    }

    void aFixedSpanEndsNowAndPagesByItsLength_data()
    {
        // The span travels as an int and is cast back to HistoryPeriod::Span in the test.
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("backStart");
        QTest::addColumn<QString>("backEnd");
        // Has the type secsTo returns, since QCOMPARE needs the same type on both sides.
        QTest::addColumn<qint64>("hours");

        // Paging back puts the new end on the old start: 06:00 to 12:00 becomes 00:00 to 06:00,
        // with no gap or overlap.
        QTest::newRow("6 hours") << int(HistoryPeriod::SpanSixHours) << "2026-06-10 12:00" << "2026-06-10 06:00"
                                 << "2026-06-10 00:00" << "2026-06-10 06:00" << qint64(6);
        // Hours are lengths of time: a day over the change of the clocks
        // starts an hour later on the clock.
        QTest::newRow("24 hours over spring forward") << int(HistoryPeriod::SpanDay) << "2026-03-29 12:00"
                                                      << "2026-03-28 11:00" << "2026-03-27 11:00"
                                                      << "2026-03-28 11:00" << qint64(24);
        // 12:00 on 25 October is winter time, 11:00 UTC. 24 hours earlier is 11:00 UTC on the
        // 24th, still summer time, so the clock shows 13:00.
        QTest::newRow("24 hours over fall back") << int(HistoryPeriod::SpanDay) << "2026-10-25 12:00"
                                                 << "2026-10-24 13:00" << "2026-10-23 13:00" << "2026-10-24 13:00"
                                                 << qint64(24);
        // Days are days of the calendar: the same time of day a week ago.
        QTest::newRow("7 days over spring forward") << int(HistoryPeriod::SpanWeek) << "2026-04-01 12:00"
                                                    << "2026-03-25 12:00" << "2026-03-18 12:00"
                                                    << "2026-03-25 12:00" << qint64(167);
        // Seven calendar days holding the 25-hour day: 7 * 24 + 1 = 169 hours. The spring row
        // above loses an hour instead and has 167.
        QTest::newRow("7 days over fall back") << int(HistoryPeriod::SpanWeek) << "2026-10-28 09:30"
                                               << "2026-10-21 09:30" << "2026-10-14 09:30" << "2026-10-21 09:30"
                                               << qint64(169);
    }

    void aFixedSpanEndsNowAndPagesByItsLength()
    {
        QFETCH(int, span);
        QFETCH(QString, now);
        QFETCH(QString, start);
        QFETCH(QString, backStart);
        QFETCH(QString, backEnd);
        QFETCH(qint64, hours);

        HistoryPeriod period;
        // The moment goes in before the span, so that the expected ends can be worked out from the
        // row and not from the real clock.
        period.setNow(local(now));
        period.setSpan(HistoryPeriod::Span(span));
        QCOMPARE(period.end(), local(now));
        QCOMPARE(period.start(), local(start));
        // secsTo counts elapsed time, not the difference on the clock face, so this is what tells
        // a span of hours from a span of days over a change. The division drops a part hour; the
        // rows are whole hours.
        QCOMPARE(period.start().secsTo(period.end()) / 3600, hours);
        QVERIFY(period.atPresent());

        // The window now ends in the past, one length before now, so it must stop counting as
        // present.
        period.back();
        QCOMPARE(period.start(), local(backStart));
        QCOMPARE(period.end(), local(backEnd));
        QVERIFY(!period.atPresent());

        // Forward again ends now, and follows the clock from there.
        period.forward();
        QCOMPARE(period.end(), local(now));
        QCOMPARE(period.start(), local(start));
        QVERIFY(period.atPresent());
        // Being back at the present is more than having the right end: a minute later on the
        // clock, the end must have moved by that minute too.
        period.setNow(local(now).addSecs(60));
        QCOMPARE(period.end(), local(now).addSecs(60));
    }

    void aChosenRangePagesByItsOwnLength_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("backFrom");
        QTest::addColumn<QString>("backTo");

        // The range is two and a half hours long, so its earlier neighbour runs from 05:45 to
        // 08:15.
        QTest::newRow("hours") << "2026-06-10 12:00" << "2026-06-09 08:15" << "2026-06-09 10:45"
                               << "2026-06-09 05:45" << "2026-06-09 08:15";
        // Two whole days over the clocks going back (49 hours) page by two
        // days of the calendar.
        QTest::newRow("whole days over fall back") << "2026-11-10 12:00" << "2026-10-24 00:00" << "2026-10-26 00:00"
                                                   << "2026-10-22 00:00" << "2026-10-24 00:00";
        QTest::newRow("whole days into spring forward") << "2026-11-10 12:00" << "2026-03-30 06:00"
                                                        << "2026-03-31 06:00" << "2026-03-29 06:00"
                                                        << "2026-03-30 06:00";
        // Hours over the change keep their length: 3 hours back from 04:00
        // on the day the clocks go forward is 00:00.
        QTest::newRow("hours over spring forward") << "2026-06-10 12:00" << "2026-03-29 04:00"
                                                   << "2026-03-29 07:00" << "2026-03-29 00:00"
                                                   << "2026-03-29 04:00";
    }

    void aChosenRangePagesByItsOwnLength()
    {
        QFETCH(QString, now);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, backFrom);
        QFETCH(QString, backTo);

        HistoryPeriod period;
        period.setNow(local(now));
        // The spy starts after setNow, so it counts what choose does alone. Both ends and the span
        // change there, yet one signal must cover them.
        QSignalSpy changes(&period, &HistoryPeriod::periodChanged);
        QVERIFY(period.choose(local(from), local(to)));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(period.span(), HistoryPeriod::SpanChosen);
        QCOMPARE(period.start(), local(from));
        QCOMPARE(period.end(), local(to));
        // The rows end before their now, so a chosen range isn't at the present merely because it
        // was just chosen.
        QVERIFY(!period.atPresent());

        period.back();
        QCOMPARE(period.start(), local(backFrom));
        QCOMPARE(period.end(), local(backTo));
        // There is room for a full page before now, so forward must undo back exactly. For the
        // whole days in October this means going from a 48-hour page to the 49-hour one again.
        period.forward();
        QCOMPARE(period.start(), local(from));
        QCOMPARE(period.end(), local(to));
    }

    void pagingForwardStopsAtNow()
    {
        HistoryPeriod period;
        period.setNow(local("2026-06-10 12:00"));
        QVERIFY(period.choose(local("2026-06-10 02:00"), local("2026-06-10 10:00")));
        period.forward();
        // Eight hours, ending now rather than at 18:00.
        QCOMPARE(period.end(), local("2026-06-10 12:00"));
        // The start moves with the capped end so that the length is kept: 12:00 less eight hours
        // is 04:00. The new page therefore overlaps the old one, 02:00 to 10:00, by six hours.
        QCOMPARE(period.start(), local("2026-06-10 04:00"));
        QVERIFY(period.atPresent());

        // At now, forward stays.
        QSignalSpy changes(&period, &HistoryPeriod::periodChanged);
        // A step that can't move must also be silent, so listeners get no change to act on.
        period.forward();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(period.end(), local("2026-06-10 12:00"));
    }

    // The column taken is what choose returns. When it is false, start and end are those of the
    // day span set beforehand, not of the refused range.
    void aChosenRangeEndsNoLaterThanNow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");

        // Just the end is cut, from 18:00 to 12:00. The start stays at 09:00, so the range gets
        // shorter instead of sliding back.
        QTest::newRow("ending later is cut at now") << "2026-06-10 09:00" << "2026-06-10 18:00" << true
                                                   << "2026-06-10 09:00" << "2026-06-10 12:00";
        QTest::newRow("ending before it starts") << "2026-06-10 09:00" << "2026-06-10 08:00" << false
                                                 << "2026-06-09 12:00" << "2026-06-10 12:00";
        // A range of no length is refused; the end must lie after the start.
        QTest::newRow("empty") << "2026-06-10 09:00" << "2026-06-10 09:00" << false << "2026-06-09 12:00"
                               << "2026-06-10 12:00";
        // Cutting this one at 12:00 would leave its end before its start, so it is refused as a
        // whole.
        QTest::newRow("starting after now") << "2026-06-10 13:00" << "2026-06-10 15:00" << false
                                            << "2026-06-09 12:00" << "2026-06-10 12:00";
    }

    void aChosenRangeEndsNoLaterThanNow()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, taken);
        QFETCH(QString, start);
        QFETCH(QString, end);

        HistoryPeriod period;
        period.setNow(local("2026-06-10 12:00"));
        // Gives the period a known state, 9 June 12:00 to 10 June 12:00, which a refused choice
        // must leave as it was.
        period.setSpan(HistoryPeriod::SpanDay);
        QCOMPARE(period.choose(local(from), local(to)), taken);
        QCOMPARE(period.start(), local(start));
        QCOMPARE(period.end(), local(end));
        // A chosen range that was cut at now counts as present, just as the day span does after a
        // refusal.
        QCOMPARE(period.atPresent(), local(end) == period.now());
    }

    void theSampleRateAndAxisFollowTheLength_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<NewLogsModel::SampleRate>("sampleRate");
        QTest::addColumn<QString>("timeFormat");

        // The rate grows coarser with the length, which keeps the number of samples moderate: 6
        // hours by the minute are 360, a day by quarter hours 96, a week by hours 168, a month by
        // three hours 240 and a year by days 365. From a week on, the axis shows dates instead of
        // times.
        QTest::newRow("6 hours") << 6 << NewLogsModel::SampleRate1Min << "HH:mm";
        QTest::newRow("a day") << 24 << NewLogsModel::SampleRate15Mins << "HH:mm";
        QTest::newRow("a week") << 7 * 24 << NewLogsModel::SampleRate1Hour << "d MMM";
        QTest::newRow("a month") << 30 * 24 << NewLogsModel::SampleRate3Hours << "d MMM";
        QTest::newRow("a year") << 365 * 24 << NewLogsModel::SampleRate1Day << "d MMM";
    }

    void theSampleRateAndAxisFollowTheLength()
    {
        QFETCH(int, hours);
        QFETCH(NewLogsModel::SampleRate, sampleRate);
        QFETCH(QString, timeFormat);

        HistoryPeriod period;
        const QDateTime now = local("2027-06-10 12:00");
        period.setNow(now);
        // Subtracts elapsed seconds, so the length is exactly the row's hours. The range ends at
        // now itself, which choose accepts without cutting.
        QVERIFY(period.choose(now.addSecs(-qint64(hours) * 3600), now));
        QCOMPARE(period.sampleRate(), sampleRate);
        QCOMPARE(period.timeFormat(), timeFormat);
        // The wording is left open; there just has to be some.
        QVERIFY(!period.text().isEmpty());
    }

    void ticksLieOnRoundMomentsOfTheClock_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("first");

        // A tick may lie on either end of the range: six hours at hourly steps give seven ticks,
        // with 06:00 and 12:00 both included.
        QTest::newRow("hours") << "2026-06-10 06:00" << "2026-06-10 12:00"
                               << QStringList{"06:00", "07:00", "08:00", "09:00", "10:00", "11:00", "12:00"}
                               << "2026-06-10 06:00";
        // The ends themselves get no ticks here. The first is the next quarter hour after 06:07
        // and the last is the one before 07:52.
        QTest::newRow("uneven ends") << "2026-06-10 06:07" << "2026-06-10 07:52"
                                     << QStringList{"06:15", "06:30", "06:45", "07:00", "07:15", "07:30", "07:45"}
                                     << "2026-06-10 06:15";
        // Over the change of the clocks the ticks stay on the clock's
        // quarters of the day; midnight shows its date.
        QTest::newRow("a day over spring forward") << "2026-03-28 11:00" << "2026-03-29 12:00"
                                                   << QStringList{"12:00", "18:00", "29 Mar", "06:00", "12:00"}
                                                   << "2026-03-28 12:00";
        // Daily ticks lie on midnights, so the first comes twelve hours after the start at noon.
        QTest::newRow("a week") << "2026-03-25 12:00" << "2026-04-01 12:00"
                                << QStringList{"26 Mar", "27 Mar", "28 Mar", "29 Mar", "30 Mar", "31 Mar", "1 Apr"}
                                << "2026-03-26 00:00";
    }

    void ticksLieOnRoundMomentsOfTheClock()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, labels);
        QFETCH(QString, first);

        // The rows have seven labels at most, matching the 7 passed here.
        const QList<TimeTick> ticks = roundTimeTicks(local(from), local(to), 7);
        QStringList shown;
        for (const TimeTick &tick : ticks)
            shown.append(tick.label);
        QCOMPARE(shown, labels);
        // first() needs a list that isn't empty. The comparison above leaves the test on a
        // mismatch, and the rows all expect labels, so the order of these two lines matters.
        QCOMPARE(ticks.first().moment, local(first));

        // As the period hands them to an axis: fractions of its length.
        HistoryPeriod period;
        // Puts now a day past the range, so that choose doesn't cut its end and the fractions
        // refer to the full length.
        period.setNow(local(to).addDays(1));
        QVERIFY(period.choose(local(from), local(to)));
        const QVariantList axis = period.ticks();
        QCOMPARE(axis.size(), labels.size());
        const double firstFraction = axis.first().toMap().value("fraction").toDouble();
        // For 06:07 to 07:52 the first tick is 8 of 105 minutes in, about 0.076. The cast matters:
        // dividing the two whole numbers would give 0.
        QCOMPARE(firstFraction, double(local(from).msecsTo(local(first))) / local(from).msecsTo(local(to)));
        QVERIFY(axis.last().toMap().value("fraction").toDouble() <= 1.0);
    }
};

// Needs no display, as a core application is enough. The class with Q_OBJECT is defined in this
// source file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestHistoryPeriod)

#include "tst_historyperiod.moc"
