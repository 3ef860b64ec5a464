#ifndef TESTLOGSTORE_H
#define TESTLOGSTORE_H

#include "testlogstorebase.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariantMap>

// The server's log in the newer format, for the test server: entries of
// named sources ("core", "state-<thing id>-<state name>", ...), each with a
// timestamp in milliseconds since the epoch and a map of values.
//
// install() makes it answer "Logging.GetLogEntries" on a TestServer the way
// the server does in its three modes:
//   - "sampleRate" given: resampled over ["startTime", "endTime"], one entry
//     per source and sample, stamped with the sample's start and carrying
//     the values of the source's latest entry up to the sample's end (a
//     simple stand-in for the server's resampling; samples before a source's
//     first entry are left out);
//   - "startTime" and "endTime" without a sample rate: every entry in that
//     window;
//   - "limit": the page of that many entries from "offset" on (0 when
//     absent), of the entries up to "endTime" when given.
// Only entries of the listed "sources" count (all when the list is empty);
// bounds are inclusive; "sortOrder" "DescendingOrder" lists newest first,
// anything else oldest first. "columns" and "filter" are not applied.
//
// logEntry() adds an entry and announces it live with a "Logging"
// notification whose "logEntry" carries it. With holdReplies() on, requests
// are answered only by releaseHeldReplies(), from the entries as they are
// then, which lets a test log entries while a request is pending.
class TestLogStore : public TestLogStoreBase
{
    Q_OBJECT

public:
    struct Entry
    {
        QString source;
        qint64 timestamp = 0;
        QVariantMap values;

        QVariantMap toMap() const;
    };

    explicit TestLogStore(QObject *parent = nullptr);

    // The sources of a thing's state, event or action, as the server names
    // them: "state-", "event-" or "action-", the thing id without braces, a
    // dash and the type's name.
    static QString stateSource(const QUuid &thingId, const QString &stateName);
    static QString eventSource(const QUuid &thingId, const QString &eventName);
    static QString actionSource(const QUuid &thingId, const QString &actionName);
    // The bathroom thermostat's day up to end (thermostatday.h): each
    // state's value under the state's name, the result of each action under
    // "status".
    static QList<Entry> thermostatDay(const QUuid &thingId, qint64 end);
    // The thermostat's modes up to end, under "mode".
    static QList<Entry> thermostatModes(const QUuid &thingId, qint64 end);

    // Adds entries without announcing them.
    void addEntry(const Entry &entry);
    void addEntries(const QList<Entry> &entries);
    // Adds an entry and sends it as a live "Logging" notification.
    void logEntry(const Entry &entry);
    // All entries, oldest first.
    QList<Entry> entries() const { return m_entries; }
    int count() const { return int(m_entries.count()); }

    // The "logEntries" that a request with these params gets.
    QVariantList query(const QVariantMap &params) const;

    // The length of a sample in minutes for a "sampleRate" key name; 0 for
    // "SampleRateAny" and unknown names.
    static int sampleMinutes(const QString &sampleRate);

protected:
    QVariantMap answer(const QVariantMap &params) const override;

private:
    QVariantList resampled(const QSet<QString> &sources, qint64 startTime, qint64 endTime, int minutes) const;

    QList<Entry> m_entries;
};

#endif // TESTLOGSTORE_H
