#ifndef TESTENERGYLOGSTORE_H
#define TESTENERGYLOGSTORE_H

#include "testserverrequest.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

class TestServer;

// The server's energy history for the test server: power-balance samples
// of the household and power samples of things, each kept per sample rate
// (its key name, "SampleRate15Mins" ...) and stamped in whole seconds since
// the epoch.
//
// install() makes the server answer "Energy.GetPowerBalanceLogs" and
// "Energy.GetThingPowerLogs" as the server does: the samples of the asked
// rate within ["from", "to"] (inclusive; all when either is absent), of the
// listed "thingIds", with the things' current values under
// "currentEntries" when "includeCurrent" is true. logPowerBalance() and
// logThingPower() add a sample and push it as "Energy.PowerBalanceLogEntryAdded"
// or "Energy.ThingPowerLogEntryAdded".
//
// With holdReplies() on, requests wait for releaseHeldReplies() (all, in
// order) or releaseHeldReply() (one, in any order), and are then answered
// from the samples as they are; failing() answers every request with an
// error instead.
class TestEnergyLogStore : public QObject
{
    Q_OBJECT

public:
    explicit TestEnergyLogStore(QObject *parent = nullptr);

    void install(TestServer *server);

    // One sample's width in seconds for a rate's key name; 0 for others.
    static qint64 sampleSeconds(const QString &sampleRate);

    // A power-balance object of the wire: values drawn from the time of day,
    // with totals that grow steadily.
    static QVariantMap powerBalanceSample(qint64 timestamp);
    // A thing power object of the wire, around the base power.
    static QVariantMap thingPowerSample(const QUuid &thingId, qint64 timestamp, double basePower);

    void addPowerBalance(const QString &sampleRate, const QVariantMap &sample);
    void addThingPower(const QString &sampleRate, const QVariantMap &sample);
    // Adds the generated samples of every whole multiple of the width in
    // [from, to].
    void fillPowerBalance(const QString &sampleRate, qint64 from, qint64 to);
    void fillThingPower(const QString &sampleRate, const QUuid &thingId, double basePower, qint64 from, qint64 to);
    void clearSamples();
    // Drops the samples of every rate within [from, to]: the server was off
    // then, and logged nothing.
    void removeSamples(qint64 from, qint64 to);

    // Adds a sample and pushes it live.
    void logPowerBalance(const QString &sampleRate, const QVariantMap &sample);
    void logThingPower(const QString &sampleRate, const QVariantMap &sample);

    // The current values of things, by thing id.
    QHash<QUuid, QVariantMap> currentEntries;

    void holdReplies(bool hold);
    int heldReplyCount() const { return int(m_held.count()); }
    QList<TestServerRequest> heldRequests() const { return m_held; }
    void releaseHeldReplies();
    void releaseHeldReply(int index);
    void setFailing(bool failing);

    // The reply params for a request of that method.
    QVariantMap answer(const QString &method, const QVariantMap &params) const;

private:
    void answerLater(const TestServerRequest &request);

    QPointer<TestServer> m_server;
    // By rate, then by timestamp.
    QHash<QString, QMap<qint64, QVariantMap>> m_powerBalance;
    QHash<QString, QMap<qint64, QList<QVariantMap>>> m_thingPower;
    bool m_hold = false;
    bool m_failing = false;
    QList<TestServerRequest> m_held;
};

#endif // TESTENERGYLOGSTORE_H
