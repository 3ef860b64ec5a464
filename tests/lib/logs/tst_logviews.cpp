#include "logs/barslots.h"
#include "logs/logentry.h"
#include "logs/logtexts.h"
#include "logs/sparkline.h"
#include "things/thing.h"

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
        QTest::newRow("list") << QVariant(QVariantList{1, 2}) << "[1,2]";
        QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << "{\"a\":1}";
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
        QCOMPARE(texts.valuesText(values), QStringLiteral("humidity: 40, temperature: 21"));
        // How an action ended, in words.
        QCOMPARE(texts.valuesText({{"status", "ThingErrorNoError"}}), QStringLiteral("Done"));
        QVERIFY(texts.valuesText({{"status", "ThingErrorHardwareNotAvailable"}}).startsWith(QStringLiteral("Failed: ")));
        QVERIFY(!texts.valuesText({{"status", "ThingErrorHardwareNotAvailable"}}).contains(QStringLiteral("ThingError")));
        QCOMPARE(texts.valuesText({{"status", "ThingErrorSomethingNew"}}),
                 QStringLiteral("Failed: The server reported an error this app does not know."));
        QCOMPARE(texts.sampleValue(values, QStringLiteral("temperature")), QVariant(21));
        // Without that name, the first by key.
        QCOMPARE(texts.sampleValue(values, QStringLiteral("power")), QVariant(40));
        QVERIFY(!texts.sampleValue({}, QStringLiteral("power")).isValid());
        QCOMPARE(texts.escaped(QStringLiteral("<b>A&B</b>")), QStringLiteral("&lt;b&gt;A&amp;B&lt;/b&gt;"));
    }

    void serverLogEntriesShowTheirMessage_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("text");

        QTest::newRow("message alone") << QVariantMap{{"message", "Server started"}} << "Server started";
        QTest::newRow("message first") << QVariantMap{{"level", 2}, {"message", "Backup written"}}
                                       << "Backup written · Level: 2";
        QTest::newRow("no message") << QVariantMap{{"uptime", 5}} << "Uptime: 5";
        QTest::newRow("keys in words") << QVariantMap{{"message", "Stopped"}, {"errorCode", 3}, {"thing_id", "a"}}
                                       << "Stopped · Error code: 3, Thing id: a";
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

    void slotsOfTheWindow_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("firstLabel");

        const QDate day(2026, 3, 10);
        QTest::newRow("minutes") << 60 << QDateTime(day, QTime(10, 30, 45)) << 20
                                 << QDateTime(day, QTime(10, 11)) << QDateTime(day, QTime(10, 31)) << "10:11";
        QTest::newRow("hours") << 3600 << QDateTime(day, QTime(10, 30)) << 24
                               << QDateTime(day.addDays(-1), QTime(11, 0)) << QDateTime(day, QTime(11, 0)) << "11";
        QTest::newRow("days") << 86400 << QDateTime(day, QTime(10, 30)) << 7
                              << QDateTime(day.addDays(-6), QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0))
                              << "04.03.";
    }

    void slotsOfTheWindow()
    {
        QFETCH(int, interval);
        QFETCH(QDateTime, now);
        QFETCH(int, count);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, firstLabel);
        BarSlots bars;
        bars.setInterval(interval);
        bars.setNow(now);
        QCOMPARE(bars.slotCount(), count);
        QCOMPARE(bars.windowStart(), start);
        QCOMPARE(bars.windowEnd(), end);
        QCOMPARE(bars.categories().size(), count);
        QCOMPARE(bars.categories().first(), firstLabel);
        QCOMPARE(bars.values().size(), count);
        // A value in the last slot, none before the window or after it.
        QVERIFY(bars.place(double(end.toMSecsSinceEpoch() - 1000), 5));
        QCOMPARE(bars.values().last().toDouble(), 5.0);
        QVERIFY(!bars.place(double(start.toMSecsSinceEpoch() - 1000), 7));
        QVERIFY(!bars.place(double(end.toMSecsSinceEpoch()), 7));
        QCOMPARE(bars.highest(), 5.0);
    }

    void anIntervalNotOfTheChartIsRefused()
    {
        BarSlots bars;
        bars.setInterval(60);
        bars.setInterval(120);
        QCOMPARE(bars.interval(), 60);
    }

    void theWindowMovesOnlyWithANewSlot()
    {
        BarSlots bars;
        bars.setInterval(3600);
        bars.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 5)));
        QSignalSpy moved(&bars, &BarSlots::slotsChanged);
        bars.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 55)));
        QCOMPARE(moved.count(), 0);
        bars.setNow(QDateTime(QDate(2026, 3, 10), QTime(11, 0)));
        QCOMPARE(moved.count(), 1);
    }

    void theAxisReachesOverTheHighestInRoundSteps_data()
    {
        QTest::addColumn<double>("reach");
        QTest::addColumn<double>("top");

        QTest::newRow("nothing") << 0.0 << 1.0;
        QTest::newRow("not a number") << qQNaN() << 1.0;
        QTest::newRow("small") << 1.1 << 1.2;
        QTest::newRow("tens") << 33.0 << 40.0;
        QTest::newRow("exact") << 400.0 << 400.0;
        QTest::newRow("between") << 2300.0 << 2400.0;
    }

    void theAxisReachesOverTheHighestInRoundSteps()
    {
        QFETCH(double, reach);
        QFETCH(double, top);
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
        QTest::newRow("flat along the foot") << QVariantList{3, 3}
                                             << QList<QPointF>{QPointF(1, 101), QPointF(201, 101)};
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

QTEST_GUILESS_MAIN(TestLogViews)

#include "tst_logviews.moc"
