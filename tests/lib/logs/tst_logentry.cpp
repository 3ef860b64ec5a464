/*
 * Checks how log entries are built from variant maps in two formats, and how an entry's moment is
 * turned into short texts. Maps go through the fromMap functions of LogEntry and NewLogEntry,
 * including maps with absent, unknown or wrongly typed fields, which must yield defaults and not a
 * failure. The text tests switch the process's time zone for the length of a row, since the same
 * timestamp reads differently in Berlin and New York. That zone is shared state, so a guard object
 * puts it back afterwards.
 */
#include "logs/logentry.h"
#include "logs/newlogentry.h"

#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// Sets the process's local time zone (a POSIX TZ text, which needs no zone
// database) and restores the previous one when it goes.
class LocalTimeZone
{
public:
    // The old setting is saved in the initialisers, before the body overwrites it.
    explicit LocalTimeZone(const QByteArray &zone)
        : m_previous(qgetenv("TZ"))
        , m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Has to follow the change of the variable, or the C library may keep converting by the
        // old zone.
        tzset();
    }
    // Runs on an early return too, so a failed QCOMPARE doesn't leak its zone into the next row.
    ~LocalTimeZone()
    {
        if (m_hadPrevious)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    // Tells a TZ that was set but empty from one that wasn't set; these are different settings, so
    // the destructor must either write the variable or remove it.
    bool m_hadPrevious;
};

// The sign counts west of Greenwich, so CET-1 is one hour ahead of UTC. Summer time runs from the
// last Sunday in March at 02:00, the default hour, to the last Sunday in October at 03:00.
const char *const berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// Five hours behind UTC, with summer time from the second Sunday in March to the first Sunday in
// November.
const char *const newYork = "EST5EDT,M3.2.0,M11.1.0";

qint64 utc(const QString &isoText)
{
    // The texts passed in end in Z, so the result doesn't depend on the local zone. The _data
    // functions can therefore work it out before a row's zone is set.
    return QDateTime::fromString(isoText, Qt::ISODate).toMSecsSinceEpoch();
}

} // namespace

class TestLogEntry : public QObject
{
    Q_OBJECT

private slots:
    void mapBecomesEntry_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<QVariant>("value");
        // Source and event type are ints so that a row can hold -1, the result for a text that is
        // absent or unknown.
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("eventType");
        QTest::addColumn<QString>("errorCode");

        const QString thingId = QStringLiteral("2b3c2d1e-0000-4000-8000-000000000001");
        QTest::newRow("a state change") << QVariantMap{{"timestamp", 1700000000123LL}, {"thingId", thingId},
                                                       {"typeId", thingId}, {"source", "LoggingSourceStates"},
                                                       {"eventType", "LoggingEventTypeTrigger"}, {"value", 21.5},
                                                       {"errorCode", "ThingErrorNoError"}}
                                        << qint64(1700000000123LL) << QVariant(21.5)
                                        << int(LogEntry::LoggingSourceStates)
                                        << int(LogEntry::LoggingEventTypeTrigger) << "ThingErrorNoError";
        // For this event type the value comes from "active", and a "value" in the same map has no
        // effect.
        QTest::newRow("an active change takes its value from active only")
                << QVariantMap{{"source", "LoggingSourceRules"}, {"eventType", "LoggingEventTypeActiveChange"},
                               {"active", true}, {"value", "ignored"}}
                << qint64(0) << QVariant(true) << int(LogEntry::LoggingSourceRules)
                << int(LogEntry::LoggingEventTypeActiveChange) << QString();
        // The result is a real false, not an invalid variant, and the true under "value" must not
        // slip in.
        QTest::newRow("an active change without active is false")
                << QVariantMap{{"eventType", "LoggingEventTypeActiveChange"}, {"value", true}} << qint64(0)
                << QVariant(false) << -1 << int(LogEntry::LoggingEventTypeActiveChange) << QString();
        // One unknown text spoils its own field alone; the event type and the value are still
        // read.
        QTest::newRow("an unknown source is -1")
                << QVariantMap{{"source", "LoggingSourceSomewhere"}, {"eventType", "LoggingEventTypeEnabledChange"},
                               {"value", 3}}
                << qint64(0) << QVariant(3) << -1 << int(LogEntry::LoggingEventTypeEnabledChange) << QString();
        // Without a timestamp the entry falls at 0, the epoch, while the value stays an invalid
        // variant.
        QTest::newRow("an empty map") << QVariantMap() << qint64(0) << QVariant() << -1 << -1 << QString();
    }

    void mapBecomesEntry()
    {
        QFETCH(QVariantMap, map);
        QFETCH(qint64, timestamp);
        QFETCH(QVariant, value);
        QFETCH(int, source);
        QFETCH(int, eventType);
        QFETCH(QString, errorCode);

        QObject owner;
        // The parent owns the entry, so it is deleted with owner at the end of the row.
        LogEntry *entry = LogEntry::fromMap(map, &owner);
        QCOMPARE(entry->parent(), &owner);
        QCOMPARE(entry->timestamp().toMSecsSinceEpoch(), timestamp);
        // The moment is checked apart from its form: it must be held as local time, which the
        // time, day and date texts rely on.
        QCOMPARE(entry->timestamp().timeSpec(), Qt::LocalTime);
        QCOMPARE(entry->msecsSinceEpoch(), timestamp);
        // Holds for the rows without a timestamp as well, since 0 is a real moment.
        QVERIFY(entry->hasValidTimestamp());
        QCOMPARE(entry->value(), value);
        QCOMPARE(int(entry->source()), source);
        QCOMPARE(int(entry->loggingEventType()), eventType);
        QCOMPARE(entry->errorCode(), errorCode);
        // For a map without ids both sides are null ids, so absent ids are covered by the same
        // line.
        QCOMPARE(entry->thingId(), map.value("thingId").toUuid());
        QCOMPARE(entry->typeId(), map.value("typeId").toUuid());
    }

    void unreadableIdsAreNull()
    {
        // With no parent the caller owns the entry, hence the unique_ptr. Neither a text that
        // isn't an id nor a number may produce one.
        std::unique_ptr<LogEntry> entry(
                LogEntry::fromMap({{"thingId", "not a uuid"}, {"typeId", 42}}, nullptr));
        QVERIFY(entry->thingId().isNull());
        QVERIFY(entry->typeId().isNull());
    }

    void textsFollowTheLocalTimeZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("date");

        // The spring change in Berlin: 02:00 CET becomes 03:00 CEST on
        // Sunday 31 March 2024; New York changed two weeks before.
        const qint64 beforeChange = utc("2024-03-31T00:30:00Z");
        // One hour after beforeChange, but the Berlin clock goes from 01:30 to 03:30.
        const qint64 afterChange = utc("2024-03-31T01:30:00Z");
        QTest::newRow("Berlin, winter time") << QByteArray(berlin) << beforeChange << "01:30" << "Sun" << "31 Mar";
        QTest::newRow("Berlin, summer time") << QByteArray(berlin) << afterChange << "03:30" << "Sun" << "31 Mar";
        // 00:30 UTC less four hours of summer time is 20:30 on the previous day, so day and date
        // must change along with the time.
        QTest::newRow("New York, the evening before")
                << QByteArray(newYork) << beforeChange << "20:30" << "Sat" << "30 Mar";
        QTest::newRow("Berlin, autumn change, first 02:30")
                << QByteArray(berlin) << utc("2024-10-27T00:30:00Z") << "02:30" << "Sun" << "27 Oct";
        // An hour after the row above, yet with the same texts: 00:30 UTC plus two hours and 01:30
        // UTC plus one are both 02:30. The texts alone can't tell such entries apart.
        QTest::newRow("Berlin, autumn change, second 02:30")
                << QByteArray(berlin) << utc("2024-10-27T01:30:00Z") << "02:30" << "Sun" << "27 Oct";
        QTest::newRow("the epoch in Berlin") << QByteArray(berlin) << qint64(0) << "01:00" << "Thu" << "1 Jan";
        QTest::newRow("the epoch in New York") << QByteArray(newYork) << qint64(0) << "19:00" << "Wed" << "31 Dec";
        // Days of the month have no leading zero, while minutes keep theirs.
        QTest::newRow("a Monday") << QByteArray(berlin) << utc("2024-07-01T09:05:00Z") << "11:05" << "Mon" << "1 Jul";
    }

    void textsFollowTheLocalTimeZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, timestamp);
        QFETCH(QString, time);
        QFETCH(QString, day);
        QFETCH(QString, date);

        // Must exist before the entry and outlive the calls below. It is declared first, so it is
        // destroyed last.
        LocalTimeZone localZone(zone);
        std::unique_ptr<LogEntry> entry(LogEntry::fromMap({{"timestamp", timestamp}}, nullptr));
        QCOMPARE(entry->timeString(), time);
        QCOMPARE(entry->dayString(), day);
        QCOMPARE(entry->dateString(), date);
    }

    void anInvalidTimestampHasNoDay()
    {
        // Built directly, because a map without a timestamp gives the epoch, which is valid.
        LogEntry entry(QDateTime(), QVariant(), QUuid(), QUuid(), LogEntry::LoggingSourceSystem,
                       LogEntry::LoggingEventTypeTrigger, QString());
        QVERIFY(!entry.hasValidTimestamp());
        // The day has a placeholder of its own, whereas time and date are simply empty.
        QCOMPARE(entry.dayString(), QStringLiteral("--"));
        QCOMPARE(entry.timeString(), QString());
        QCOMPARE(entry.dateString(), QString());
    }

    void newFormatMapBecomesEntry_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("source");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<QVariantMap>("values");

        // The key "other" must not turn up among the values, which come from the nested map alone.
        QTest::newRow("complete") << QVariantMap{{"source", "core"}, {"timestamp", 1700000000123LL},
                                                 {"values", QVariantMap{{"power", 3.5}}}, {"other", 1}}
                                  << "core" << qint64(1700000000123LL) << QVariantMap{{"power", 3.5}};
        // A text where a map is expected gives empty values, and the absent fields take their
        // defaults.
        QTest::newRow("malformed") << QVariantMap{{"values", "no map"}} << QString() << qint64(0) << QVariantMap();
    }

    void newFormatMapBecomesEntry()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, source);
        QFETCH(qint64, timestamp);
        QFETCH(QVariantMap, values);

        QObject owner;
        // Follows the same ownership rule as LogEntry: the entry belongs to the parent passed in.
        NewLogEntry *entry = NewLogEntry::fromMap(map, &owner);
        QCOMPARE(entry->parent(), &owner);
        QCOMPARE(entry->source(), source);
        QCOMPARE(entry->timestamp().toMSecsSinceEpoch(), timestamp);
        QCOMPARE(entry->timestamp().timeSpec(), Qt::LocalTime);
        QCOMPARE(entry->msecsSinceEpoch(), timestamp);
        QCOMPARE(entry->values(), values);
    }
};

QTEST_GUILESS_MAIN(TestLogEntry)
#include "tst_logentry.moc"
