#ifndef TESTOLDERLOGSTORE_H
#define TESTOLDERLOGSTORE_H

#include "testlogstorebase.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

class SampleHome;

// The server's log in the older log format, for the test server: what
// things' states, events and actions did, and what the system and the rules
// did, each entry stamped in milliseconds since the epoch.
//
// install() makes it answer "Logging.GetLogEntries" as a server below
// protocol 8.0 does (TestLogStore answers the newer form; a test installs
// one of the two): the entries that match every filter given, newest first,
// at most "limit" of them (all without it) from "offset" on, in a reply of
// "offset", "count" (the entries it holds) and "logEntries". The filters:
//   - "thingIds" and "typeIds": uuids, braced or not;
//   - "loggingSources": LogEntry::LoggingSource key names; an empty list
//     matches nothing;
//   - "timeFilters": maps of "startDate" and "endDate" in seconds since the
//     epoch, either of them optional; an entry matches when the second it
//     lies in is within one of them, bounds included.
//
// logEntry() logs an entry as the server does: it joins the list at once,
// shifting the newest-first pages of later requests, and goes out live in a
// "Logging.LogEntryAdded" notification. With holdReplies() on, requests are
// answered only by releaseHeldReplies(), from the entries as they are then,
// which lets a test log entries while a page is pending.
class TestOlderLogStore : public TestLogStoreBase
{
    Q_OBJECT

public:
    struct Entry
    {
        qint64 timestamp = 0;
        QUuid thingId;
        QUuid typeId;
        QString source;
        QString eventType = QStringLiteral("LoggingEventTypeTrigger");
        // For an active change, whether it became active ("active").
        QVariant value;
        QString errorCode;

        // The log-entry map of the wire.
        QVariantMap toMap() const;
    };

    // The sample home's bathroom thermostat, whose log the fixtures write:
    // a numeric state in degrees Celsius, a bool state, its "connected"
    // state, an event and an action.
    struct Thermostat
    {
        QUuid thingId;
        QUuid temperature;
        QUuid heatingOn;
        QUuid connected;
        QUuid mode;
        QUuid buttonPressed;
        QUuid boost;

        explicit Thermostat(const SampleHome &home);
    };

    // The thermostat's modes up to end (thermostatday.h).
    static QList<Entry> thermostatModes(const Thermostat &thermostat, qint64 end);
    static Entry stateChange(const QUuid &thingId, const QUuid &stateTypeId, qint64 timestamp, const QVariant &value);
    static Entry event(const QUuid &thingId, const QUuid &eventTypeId, qint64 timestamp);
    static Entry action(const QUuid &thingId, const QUuid &actionTypeId, qint64 timestamp,
                        const QString &errorCode = QStringLiteral("ThingErrorNoError"));
    static Entry ruleActiveChange(const QUuid &ruleId, qint64 timestamp, bool active);
    static Entry systemActiveChange(qint64 timestamp, bool active);
    // count entries of the thermostat, step apart from first on, by turns a
    // temperature, heating on or off, the button pressed, a boost and
    // connected or not.
    static QList<Entry> thermostatHistory(const Thermostat &thermostat, qint64 first, qint64 step, int count);
    // The thermostat's day up to end (thermostatday.h).
    static QList<Entry> thermostatDay(const Thermostat &thermostat, qint64 end);

    explicit TestOlderLogStore(QObject *parent = nullptr);

    // Adds entries without announcing them.
    void addEntry(const Entry &entry);
    void addEntries(const QList<Entry> &entries);
    // Adds an entry and sends it as a live "Logging" notification.
    void logEntry(const Entry &entry);
    // All entries, oldest first.
    QList<Entry> entries() const { return m_entries; }
    int count() const { return int(m_entries.count()); }

    // The reply params that a request with these params gets.
    QVariantMap query(const QVariantMap &params) const;

protected:
    QVariantMap answer(const QVariantMap &params) const override;

private:
    static Entry entryOf(const QString &source, qint64 timestamp, const QUuid &thingId, const QUuid &typeId);

    QList<Entry> m_entries;
    // Where the last query stopped, newest first, so that a walk's next
    // page is read from there and not counted out from the newest again.
    struct Resume
    {
        QVariantMap filter;
        qint64 matched = -1;
        qsizetype examined = 0;
    };
    mutable Resume m_resume;
};

#endif // TESTOLDERLOGSTORE_H
