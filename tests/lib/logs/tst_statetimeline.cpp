/*
 * Checks how timestamped state changes turn into spans of one value over a period.
 * StateSpans::build is tested directly with lists of changes, then StateTimeline is tested as an
 * item model whose rows are those spans. The timeline gets its entries from FakeLogs, which
 * imitates either log format, or from a NewLogsModel that pages through a test server's store. Row
 * changes are awaited with the QTRY macros, because the timeline need not have rebuilt by the time
 * a setter or an insertion returns.
 */
#include "logs/newlogsmodel.h"
#include "logs/statespans.h"
#include "logs/statetimeline.h"
#include "types/statetype.h"

#include "enginefixture.h"
#include "testlogstore.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <ctime>

using Span = StateSpans::Span;
using Change = StateSpans::Change;

namespace {

const QDateTime origin = QDateTime::fromMSecsSinceEpoch(1780000000000);

// Widened to 64 bits before the multiplication. Negative minutes give moments before the period's
// start.
QDateTime at(int minutes)
{
    return origin.addSecs(qint64(minutes) * 60);
}

// OlderValue puts the bare value under the role "value". NewerValues puts a map under "values",
// from which the reader has to pick the entry by its name.
enum class LogShape { OlderValue, NewerValues };

// A log model with the roles of one of the two formats, its rows newest
// first as the log models list them.
class FakeLogs : public QStandardItemModel
{
public:
    explicit FakeLogs(LogShape shape)
        : m_shape(shape)
    {
        setItemRoleNames(
                {{TimestampRole, "timestamp"}, {ValueRole, m_shape == LogShape::OlderValue ? "value" : "values"}});
    }

    // Rows stay newest first only if calls come with rising minutes, since the moment itself is
    // not compared.
    void log(int minutes, const QVariant &value)
    {
        auto *item = new QStandardItem;
        item->setData(at(minutes), TimestampRole);
        // The map carries a second key, "other", so a reader that takes the first value instead of
        // the named one gets 1.
        if (m_shape == LogShape::OlderValue)
            item->setData(value, ValueRole);
        else
            item->setData(QVariantMap{{QStringLiteral("other"), 1}, {QStringLiteral("mode"), value}}, ValueRole);
        // Inserted only once both roles are filled, so whoever reacts to the insertion reads a
        // complete entry. The model owns the item from here on.
        insertRow(0, item);
    }

private:
    // Numbered as the log models number them; read by name.
    static constexpr int TimestampRole = Qt::UserRole;
    static constexpr int ValueRole = Qt::UserRole + 1;

    LogShape m_shape;
};

} // namespace

// Test columns are stored as QVariant, which needs the enum as a metatype.
Q_DECLARE_METATYPE(LogShape)

class TestStateTimeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spans of a test lie within one day of this zone.
        qputenv("TZ", "UTC");
        // Makes the C library take up the changed TZ variable.
        tzset();
    }

    void spansRunFromChangeToChange_data()
    {
        QTest::addColumn<QList<Change>>("changes");
        QTest::addColumn<QList<Span>>("spans");

        // The period: minute 0 to minute 60.
        QTest::newRow("no entries") << QList<Change>{} << QList<Span>{};
        // Nothing is known of minutes 0 to 10, so that stretch gets no span rather than an empty
        // one.
        QTest::newRow("one entry within") << QList<Change>{{at(10), "auto"}}
                                          << QList<Span>{{at(10), at(60), "auto"}};
        QTest::newRow("one entry before the start") << QList<Change>{{at(-30), "auto"}}
                                                    << QList<Span>{{at(0), at(60), "auto"}};
        QTest::newRow("the latest entry before the start holds from it")
                << QList<Change>{{at(-30), "auto"}, {at(-5), "boost"}, {at(20), "manual"}}
                << QList<Span>{{at(0), at(20), "boost"}, {at(20), at(60), "manual"}};
        // The list begins with minute 40, so the result depends on build ordering the changes by
        // moment itself.
        QTest::newRow("entries in any order")
                << QList<Change>{{at(40), "auto"}, {at(-5), "boost"}, {at(20), "manual"}}
                << QList<Span>{{at(0), at(20), "boost"}, {at(20), at(40), "manual"}, {at(40), at(60), "auto"}};
        // The entry at 0 takes over from the one carried in; no zero-length "auto" span is left at
        // the start.
        QTest::newRow("an entry at the start") << QList<Change>{{at(-10), "auto"}, {at(0), "manual"}}
                                               << QList<Span>{{at(0), at(60), "manual"}};
        // A value logged again is no change.
        QTest::newRow("equal values merge")
                << QList<Change>{{at(5), "auto"}, {at(15), "auto"}, {at(25), "manual"}, {at(35), "manual"}}
                << QList<Span>{{at(5), at(25), "auto"}, {at(25), at(60), "manual"}};
        QTest::newRow("equal values across the start merge")
                << QList<Change>{{at(-10), "auto"}, {at(10), "auto"}}
                << QList<Span>{{at(0), at(60), "auto"}};
        // The end is exclusive: the entry at exactly 60 opens no span either.
        QTest::newRow("entries after the end are left out")
                << QList<Change>{{at(30), "auto"}, {at(60), "manual"}, {at(90), "boost"}}
                << QList<Span>{{at(30), at(60), "auto"}};
        // "manual" would last from 30 to 30 and vanishes; the "auto" after it then merges with the
        // span from 10. Entries of equal moment must therefore keep their listed order.
        QTest::newRow("two entries at one moment: the later listed holds")
                << QList<Change>{{at(10), "auto"}, {at(30), "manual"}, {at(30), "auto"}}
                << QList<Span>{{at(10), at(60), "auto"}};
    }

    void spansRunFromChangeToChange()
    {
        QFETCH(QList<Change>, changes);
        QFETCH(QList<Span>, spans);
        QCOMPARE(StateSpans::build(changes, at(0), at(60)), spans);
    }

    void aSpanOverMidnightNamesBothDays()
    {
        // One hour on is 23:30 of the same day, so the end shows no date; two hours on is 00:30 of
        // the next day, so it does.
        const QDateTime evening(QDate(2026, 6, 10), QTime(22, 30));
        QCOMPARE(StateTimeline::timeText(evening, evening.addSecs(3600)), QStringLiteral("10 Jun 22:30 – 23:30"));
        QCOMPARE(StateTimeline::timeText(evening, evening.addSecs(7200)), QStringLiteral("10 Jun 22:30 – 11 Jun 00:30"));
    }

    void anEmptyPeriodHasNoSpans()
    {
        // The change precedes the periods below, so it would yield a span if an empty, reversed or
        // invalid period were not turned away.
        const QList<Change> changes{{at(-10), "auto"}};
        QVERIFY(StateSpans::build(changes, at(0), at(0)).isEmpty());
        QVERIFY(StateSpans::build(changes, at(10), at(0)).isEmpty());
        QVERIFY(StateSpans::build(changes, QDateTime(), at(0)).isEmpty());
    }

    void theTimelineLabelsSpansWithTheClassTexts_data()
    {
        QTest::addColumn<LogShape>("shape");
        QTest::newRow("older value") << LogShape::OlderValue;
        QTest::newRow("newer values") << LogShape::NewerValues;
    }

    void theTimelineLabelsSpansWithTheClassTexts()
    {
        QFETCH(LogShape, shape);

        // Declared before the timeline, as the log model is: locals are destroyed in reverse
        // order, so both outlive the timeline that was given their addresses.
        StateType mode;
        mode.setName(QStringLiteral("mode"));
        // Values and texts pair up by position, so "manual" is at index 1 and "boost" at index 2,
        // the shades expected below.
        mode.setPossibleValues({"auto", "manual", "boost"}, {"Automatic", "Manual", "Boost"});
        FakeLogs logs(shape);
        StateTimeline timeline;
        // Checks the model's consistency as its signals arrive and reports a breach as a test
        // failure.
        QAbstractItemModelTester tester(&timeline, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&timeline, &StateTimeline::countChanged);
        timeline.setStateType(&mode);
        timeline.setValueName(QStringLiteral("mode"));
        timeline.setFrom(at(0));
        timeline.setTo(at(60));
        // Set while still empty, so the entries below can reach the timeline only as insertions.
        timeline.setLogs(&logs);

        // Expected spans: "manual" from 0 to 15, cut at the start, "<b>party</b>" from 15 to 45
        // and "boost" from 45 to 60.
        logs.log(-20, "manual");
        logs.log(15, "<b>party</b>");
        logs.log(45, "boost");
        QTRY_COMPARE(timeline.rowCount(), 3);
        // A lower bound, as the three entries may be taken up in one rebuild or in several.
        QVERIFY(counts.count() >= 1);

        const auto role = [&timeline](int row, StateTimeline::Role role) {
            return timeline.data(timeline.index(row), role);
        };
        QCOMPARE(role(0, StateTimeline::RoleLabel).toString(), QStringLiteral("Manual"));
        QCOMPARE(role(0, StateTimeline::RoleStart).toDateTime(), at(0));
        QCOMPARE(role(0, StateTimeline::RoleEnd).toDateTime(), at(15));
        // A value the class does not list shows as it is.
        QCOMPARE(role(1, StateTimeline::RoleLabel).toString(), QStringLiteral("<b>party</b>"));
        QCOMPARE(timeline.labelAt(2), QStringLiteral("Boost"));
        QCOMPARE(role(2, StateTimeline::RoleEnd).toDateTime(), at(60));
        QCOMPARE(role(0, StateTimeline::RoleStartFraction).toDouble(), 0.0);
        // Fractions are of the whole period: 15 / 60 = 0.25 for the start, (45 - 15) / 60 = 0.5
        // for the width.
        QCOMPARE(role(1, StateTimeline::RoleStartFraction).toDouble(), 0.25);
        QCOMPARE(role(1, StateTimeline::RoleWidthFraction).toDouble(), 0.5);
        // A possible value keeps its place's shade; another takes the next
        // one among those shown.
        QCOMPARE(role(0, StateTimeline::RoleShade).toInt(), 1);
        QCOMPARE(role(2, StateTimeline::RoleShade).toInt(), 2);
        // One past the last row gives an empty text.
        QCOMPARE(timeline.labelAt(3), QString());
        QCOMPARE(role(1, StateTimeline::RoleTimeText).toString(),
                 at(15).toString("d MMM HH:mm") + QStringLiteral(" – ") + at(45).toString("HH:mm"));

        // The period moving on: the last span ends with it.
        timeline.setTo(at(90));
        // The row count stays at 3 here, so the wait is on the end itself.
        QTRY_COMPARE(role(2, StateTimeline::RoleEnd).toDateTime(), at(90));
        // A live entry ends the span before.
        logs.log(70, "auto");
        // The span from 45 to 90 splits at 70 into "boost" and "auto".
        QTRY_COMPARE(timeline.rowCount(), 4);
        QCOMPARE(role(2, StateTimeline::RoleEnd).toDateTime(), at(70));
        QCOMPARE(timeline.labelAt(3), QStringLiteral("Automatic"));
    }

    void theTimelinePagesBackToThePeriodsStart()
    {
        EngineFixture session;
        TestLogStore store;
        store.install(&session.server);
        const QUuid thingId = QUuid::createUuid();
        const QString source = TestLogStore::stateSource(thingId, QStringLiteral("mode"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 hour = 3600 * 1000;
        // A change every hour for two days; the period is the day before
        // the last 6 hours.
        const QStringList values{"auto", "manual", "boost"};
        // Neighbouring hours differ in i % 3, so no two spans merge and rows can be counted from
        // the hours.
        for (int i = 48; i > 0; --i)
            store.addEntry({source, now - i * hour, {{QStringLiteral("mode"), values.at(i % 3)}}});
        QVERIFY(session.connect());

        NewLogsModel logs;
        logs.setSource(source);
        logs.setSortOrder(Qt::DescendingOrder);
        // At five entries a page, one page covers five hours; reaching the start more than 30
        // hours back takes several.
        logs.setFetchBlockSize(5);
        // These two calls are made by the QML engine for a declared object; here they are made by
        // hand, after the properties are set.
        logs.classBegin();
        logs.componentComplete();
        logs.setEngine(session.engine);
        StateTimeline timeline;
        QAbstractItemModelTester tester(&timeline, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The half hour puts the start between the entries 31 and 30 hours old. Those 30 to 7
        // hours old lie within, which is 24; the one 6 hours old falls on the exclusive end.
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(now - 30 * hour - hour / 2);
        const QDateTime to = QDateTime::fromMSecsSinceEpoch(now - 6 * hour);
        timeline.setValueName(QStringLiteral("mode"));
        timeline.setFrom(from);
        timeline.setTo(to);
        timeline.setLogs(&logs);

        // 24 changes within, and the one before the start.
        QTRY_COMPARE_WITH_TIMEOUT(timeline.rowCount(), 25, 10000);
        const QModelIndex first = timeline.index(0);
        QCOMPARE(timeline.data(first, StateTimeline::RoleStart).toDateTime(), from);
        // The entry 31 hours old holds at the start, and 31 % 3 = 1 makes it "manual". Without a
        // state type the label is the raw value.
        QCOMPARE(timeline.labelAt(0), values.at(31 % 3));
        QCOMPARE(timeline.data(timeline.index(24), StateTimeline::RoleEnd).toDateTime(), to);
        // It stopped at the first page that reached the start.
        QVERIFY(logs.rowCount() < 48);
    }
};

QTEST_MAIN(TestStateTimeline)

#include "tst_statetimeline.moc"
