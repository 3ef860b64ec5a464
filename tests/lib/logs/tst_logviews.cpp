/*
 * Checks helper classes that turn log data into something to show, without a server or an engine.
 * LogTexts is asked with plain values and returns wording. BarSlots takes a period, derives the
 * slot length from it, rounds the window outwards to whole slots and then sorts placed values into
 * them. Sparkline collects moments and values and scales them into a box on request. The tests are
 * mostly tables, and objects are built anew for each row, so no row depends on another.
 */
#include "logs/barslots.h"
#include "logs/logentry.h"
#include "logs/logtexts.h"
#include "logs/sparkline.h"
#include "things/thing.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

// What the history pages and the dashboard's graph take from C++: the words
// of log entries, the slots of the bar chart and the line of a graph tile.
class TestLogViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected texts are written in the C locale, with a point in 21.5, so the machine's
        // own settings must not come in.
        QLocale::setDefault(QLocale::c());
    }

    void entryWords_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");

        QTest::newRow("system") << int(LogEntry::LoggingSourceSystem) << "System";
        QTest::newRow("states") << int(LogEntry::LoggingSourceStates) << "State";
        QTest::newRow("rules") << int(LogEntry::LoggingSourceRules) << "Rule";
        QTest::newRow("unknown") << 3 << "Unknown";
    }

    void entryWords()
    {
        QFETCH(int, source);
        QFETCH(QString, text);
        LogTexts texts;
        QCOMPARE(texts.sourceText(source), text);
        // Without the thing, an older entry is named by its kind.
        QCOMPARE(texts.olderTitle(source, QUuid::createUuid(), QUuid::createUuid()), text);
    }

    void valuesInWords_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << QVariant() << "";
        QTest::newRow("number") << QVariant(21.5) << "21.5";
        QTest::newRow("flag") << QVariant(true) << "true";
        // Lists and maps are shown as compact JSON, without spaces.
        QTest::newRow("list") << QVariant(QVariantList{1, 2}) << "[1,2]";
        QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << "{\"a\":1}";
        // valueText() does not escape; a view that renders markup has to pass the text through
        // escaped().
        QTest::newRow("markup stays text") << QVariant(QStringLiteral("<img src=x>")) << "<img src=x>";
    }

    void valuesInWords()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(LogTexts().valueText(value), text);
    }

    void newerEntries()
    {
        LogTexts texts;
        const QVariantMap values{{"temperature", 21}, {"humidity", 40}};
        // The map sorts its keys, so humidity comes first although temperature was put in first.
        QCOMPARE(texts.valuesText(values), QStringLiteral("humidity: 40, temperature: 21"));
        // How an action ended, in words.
        QCOMPARE(texts.valuesText({{"status", "ThingErrorNoError"}}), QStringLiteral("Done"));
        QVERIFY(texts.valuesText({{"status", "ThingErrorHardwareNotAvailable"}}).startsWith(QStringLiteral("Failed: ")));
        // The server's code must not show through in the words after the prefix.
        QVERIFY(!texts.valuesText({{"status", "ThingErrorHardwareNotAvailable"}}).contains(QStringLiteral("ThingError")));
        QCOMPARE(texts.valuesText({{"status", "ThingErrorSomethingNew"}}),
                 QStringLiteral("Failed: The server reported an error this app does not know."));
        QCOMPARE(texts.sampleValue(values, QStringLiteral("temperature")), QVariant(21));
        // Without that name, the first by key.
        QCOMPARE(texts.sampleValue(values, QStringLiteral("power")), QVariant(40));
        // An empty map has no first value to fall back on, and the result is an invalid variant.
        QVERIFY(!texts.sampleValue({}, QStringLiteral("power")).isValid());
        // The ampersand is escaped as well, but those that the escaping itself writes are not
        // escaped again.
        QCOMPARE(texts.escaped(QStringLiteral("<b>A&B</b>")), QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;"));
    }

    void serverLogEntriesShowTheirMessage_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("text");

        QTest::newRow("message alone") << QVariantMap{{"message", "Server started"}} << "Server started";
        // By key, level would come before message; the message is taken out and put in front, and
        // the rest follows after the dot.
        QTest::newRow("message first") << QVariantMap{{"level", 2}, {"message", "Backup written"}}
                                       << "Backup written · Level: 2";
        QTest::newRow("no message") << QVariantMap{{"uptime", 5}} << "Uptime: 5";
        // A key is split at capitals and underscores, written in small letters and begun with a
        // capital.
        QTest::newRow("keys in words") << QVariantMap{{"message", "Stopped"}, {"errorCode", 3}, {"thing_id", "a"}}
                                       << "Stopped · Error code: 3, Thing id: a";
        // The last capital of a run begins the next word: IPAddress is read as IP and address.
        QTest::newRow("capitals kept together") << QVariantMap{{"clientIPAddress", "10.0.0.2"}}
                                                << "Client IP address: 10.0.0.2";
        QTest::newRow("empty") << QVariantMap() << "";
    }

    void serverLogEntriesShowTheirMessage()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, text);
        QCOMPARE(LogTexts().serverLogText(values), text);
    }

    void errorsInWords_data()
    {
        QTest::addColumn<QString>("errorCode");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << "" << "";
        // Success is no error and has no text here, unlike in valuesText(), which calls the same
        // code "Done".
        QTest::newRow("no error") << "ThingErrorNoError" << "";
        QTest::newRow("known") << "ThingErrorHardwareNotAvailable" << "The device is not reachable.";
        QTest::newRow("unknown key") << "ThingErrorFromTheFuture" << "The server reported an error this app does not know.";
    }

    void errorsInWords()
    {
        QFETCH(QString, errorCode);
        QFETCH(QString, text);
        QCOMPARE(LogTexts().errorText(errorCode), text);
    }

    void slotsOfThePeriod_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        // The times are local, so a row in days has to give one slot per calendar day even where
        // the clocks change within the period.
        const QDate day(2026, 3, 10);
        QTest::newRow("an hour in minutes")
                << QDateTime(day, QTime(9, 30)) << QDateTime(day, QTime(10, 30)) << 60 << 60
                << QDateTime(day, QTime(9, 30)) << QDateTime(day, QTime(10, 30));
        // One hour is the longest period shown in minutes. The 45 seconds more switch to slots of
        // an hour, and the window grows to 9:00 until 11:00.
        QTest::newRow("a minute more in hours")
                << QDateTime(day, QTime(9, 30)) << QDateTime(day, QTime(10, 30, 45)) << 3600 << 2
                << QDateTime(day, QTime(9, 0)) << QDateTime(day, QTime(11, 0));
        QTest::newRow("6 hours in hours")
                << QDateTime(day, QTime(4, 30)) << QDateTime(day, QTime(10, 30)) << 3600 << 7
                << QDateTime(day, QTime(4, 0)) << QDateTime(day, QTime(11, 0));
        // A period that begins within an hour touches one slot more than its length: 10:00 until
        // 11:00 on the next day is 25 hours. The limit of 24 hours itself still counts in hours.
        QTest::newRow("24 hours in hours")
                << QDateTime(day.addDays(-1), QTime(10, 30)) << QDateTime(day, QTime(10, 30)) << 3600 << 25
                << QDateTime(day.addDays(-1), QTime(10, 0)) << QDateTime(day, QTime(11, 0));
        // The window runs from midnight seven days earlier to the midnight after the last day,
        // which makes eight days.
        QTest::newRow("7 days in days")
                << QDateTime(day.addDays(-7), QTime(10, 30)) << QDateTime(day, QTime(10, 30)) << 86400 << 8
                << QDateTime(day.addDays(-7), QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0));
        // A period that ends on a slot's start does not reach into it.
        QTest::newRow("whole days") << QDateTime(day.addDays(-30), QTime(0, 0)) << QDateTime(day, QTime(0, 0))
                                    << 86400 << 30 << QDateTime(day.addDays(-30), QTime(0, 0))
                                    << QDateTime(day, QTime(0, 0));
        // From 10 March 2025 to 10 March 2026 there is no 29 February, hence 365.
        QTest::newRow("a year in days") << QDateTime(day.addYears(-1), QTime(0, 0)) << QDateTime(day, QTime(0, 0))
                                        << 86400 << 365 << QDateTime(day.addYears(-1), QTime(0, 0))
                                        << QDateTime(day, QTime(0, 0));
    }

    void slotsOfThePeriod()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(int, interval);
        QFETCH(int, count);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        BarSlots bars;
        bars.setPeriodStart(from);
        bars.setPeriodEnd(to);
        QCOMPARE(bars.interval(), interval);
        QCOMPARE(bars.slotCount(), count);
        QCOMPARE(bars.windowStart(), start);
        QCOMPARE(bars.windowEnd(), end);
        QCOMPARE(bars.values().size(), count);
        // A category axis drops a name it has already.
        const QStringList names = bars.categories();
        // Repeated names would collapse in the set and make it smaller than the number of slots.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), count);
        // A value in the last slot, none before the window or after it.
        QVERIFY(bars.place(double(end.toMSecsSinceEpoch() - 1000), 5));
        QCOMPARE(bars.values().last().toDouble(), 5.0);
        QVERIFY(!bars.place(double(start.toMSecsSinceEpoch() - 1000), 7));
        // The end of the window is the first moment outside it, which is why a value one second
        // earlier is taken and this one is refused.
        QVERIFY(!bars.place(double(end.toMSecsSinceEpoch()), 7));
        // The refused 7 must not raise the highest value.
        QCOMPARE(bars.highest(), 5.0);
        // The ticks lie on the axis, at round moments of the window.
        const QVariantList ticks = bars.ticks();
        QVERIFY(!ticks.isEmpty());
        for (const QVariant &tick : ticks) {
            const double fraction = tick.toMap().value(QStringLiteral("fraction")).toDouble();
            // A fraction of 0 is the start of the axis and 1 its end; a tick beyond them would be
            // drawn outside the chart.
            QVERIFY2(fraction >= 0 && fraction <= 1, qPrintable(QString::number(fraction)));
        }
    }

    void theSampleRateGivesOneSamplePerSlot_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("rate");

        QTest::newRow("minutes") << 1 << int(NewLogsModel::SampleRate1Min);
        QTest::newRow("hours") << 24 << int(NewLogsModel::SampleRate1Hour);
        QTest::newRow("days") << 24 * 7 << int(NewLogsModel::SampleRate1Day);
    }

    void theSampleRateGivesOneSamplePerSlot()
    {
        QFETCH(int, hours);
        QFETCH(int, rate);
        const QDateTime end(QDate(2026, 3, 10), QTime(10, 0));
        BarSlots bars;
        // The end is set before the start here, the other way round than in the test of the slots,
        // and the outcome must not depend on that order.
        bars.setPeriodEnd(end);
        bars.setPeriodStart(end.addSecs(-3600 * hours));
        QCOMPARE(int(bars.sampleRate()), rate);
    }

    void theWindowMovesOnlyWithANewSlot()
    {
        const QDateTime start(QDate(2026, 3, 9), QTime(10, 5));
        BarSlots bars;
        bars.setPeriodStart(start);
        bars.setPeriodEnd(start.addDays(1));
        // 11:05 falls into slot 1, since the window starts at 10:00 and its slots last an hour.
        bars.place(double(start.addSecs(3600).toMSecsSinceEpoch()), 3);
        QSignalSpy moved(&bars, &BarSlots::slotsChanged);
        bars.setPeriodStart(start.addSecs(50 * 60));
        bars.setPeriodEnd(start.addDays(1).addSecs(50 * 60));
        // Both ends went from 10:05 to 10:55, within the hours they were in, so the slots and the
        // value placed are kept.
        QCOMPARE(moved.count(), 0);
        QCOMPARE(bars.values().at(1).toDouble(), 3.0);
        bars.setPeriodStart(start.addSecs(60 * 60));
        bars.setPeriodEnd(start.addDays(1).addSecs(60 * 60));
        // Both ends now stand at 11:05. Each setter crossed a full hour and so announced new slots
        // once.
        QCOMPARE(moved.count(), 2);
        // Slot 1 begins at 12:00 now, where nothing was placed; the old value must not stay at its
        // index.
        QCOMPARE(bars.values().at(1).toDouble(), 0.0);
    }

    void theAxisReachesOverTheHighestInRoundSteps_data()
    {
        QTest::addColumn<double>("reach");
        QTest::addColumn<double>("top");

        QTest::newRow("nothing") << 0.0 << 1.0;
        // NaN compares false with everything, so it needs a case of its own to end at 1 like an
        // empty chart.
        QTest::newRow("not a number") << qQNaN() << 1.0;
        QTest::newRow("small") << 1.1 << 1.2;
        QTest::newRow("tens") << 33.0 << 40.0;
        // A value that is round already is its own top and is not raised by a further step.
        QTest::newRow("exact") << 400.0 << 400.0;
        QTest::newRow("between") << 2300.0 << 2400.0;
    }

    void theAxisReachesOverTheHighestInRoundSteps()
    {
        QFETCH(double, reach);
        QFETCH(double, top);
        // Steps such as 0.2 are not exact in binary, hence the fuzzy comparison. It is of use here
        // because no expected top is 0.
        QVERIFY2(qFuzzyCompare(BarSlots::niceTop(reach), top),
                 qPrintable(QStringLiteral("%1 gave %2").arg(reach).arg(BarSlots::niceTop(reach))));
    }

    void theLineFillsItsBox_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QList<QPointF>>("path");

        QTest::newRow("one value draws nothing") << QVariantList{5} << QList<QPointF>{};
        QTest::newRow("rising") << QVariantList{0, 10}
                                << QList<QPointF>{QPointF(1, 101), QPointF(201, 1)};
        // Equal values have no range to scale by; they lie on the foot, at y 101, and nothing is
        // divided by zero.
        QTest::newRow("flat along the foot") << QVariantList{3, 3}
                                             << QList<QPointF>{QPointF(1, 101), QPointF(201, 101)};
        // The values at 1000 and 2000 ms are left out, and the remaining two, at 0 and 3000 ms,
        // still span the full width.
        QTest::newRow("no numbers are passed over") << QVariantList{0, QStringLiteral("off"), QVariant(), 10}
                                                    << QList<QPointF>{QPointF(1, 101), QPointF(201, 1)};
    }

    void theLineFillsItsBox()
    {
        QFETCH(QVariantList, values);
        QFETCH(QList<QPointF>, path);
        Sparkline line;
        for (int i = 0; i < values.size(); ++i)
            line.add(1000.0 * i, values.at(i));
        // The line keeps one unit of margin on each side: a box of 202 by 102 gives x from 1 to
        // 201 and y from 1 to 101. As y grows downwards, the lowest value has the largest y.
        const QVariantList drawn = line.path(202, 102);
        QList<QPointF> points;
        for (const QVariant &point : drawn)
            points.append(point.toPointF());
        // The moments of a passed-over value leave a gap in time only.
        if (values.size() == 4 && points.size() == 2)
            QCOMPARE(points.last().x(), 201.0);
        QCOMPARE(points, path);
        line.clear();
        QCOMPARE(line.count(), 0);
    }
};

// None of the classes tested needs a window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestLogViews)

#include "tst_logviews.moc"
