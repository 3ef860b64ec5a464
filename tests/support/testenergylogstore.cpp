/*
 * Serves energy logs to tests from samples held in memory, grouped by sample rate and sorted by
 * timestamp in seconds. Samples come in through the add, fill and log methods, and the log methods
 * also notify clients. install() registers one handler for both log requests, which answers at
 * once, fails, or queues the request while replies are held. Queued requests are answered on
 * release, from the samples and the failing state of that moment.
 */
#include "testenergylogstore.h"

#include "testserver.h"

#include <QSet>
#include <QtMath>

#include <limits>

namespace {

const QString powerBalanceMethod = QStringLiteral("Energy.GetPowerBalanceLogs");
const QString thingPowerMethod = QStringLiteral("Energy.GetThingPowerLogs");

// Gives the part of the UTC day that has passed, from 0 up to but not including 1 for timestamps
// from 1970 on. Noon, 43200 seconds into the day, gives 0.5.
double dayFraction(qint64 timestamp)
{
    return double(timestamp % 86400) / 86400.0;
}

} // namespace

TestEnergyLogStore::TestEnergyLogStore(QObject *parent)
    : QObject(parent)
{
}

void TestEnergyLogStore::install(TestServer *server)
{
    m_server = server;
    for (const QString &method : {powerBalanceMethod, thingPowerMethod}) {
        server->setHandler(method, [this](const TestServerRequest &request) {
            // Holding is checked before failing, so a held request is not failed here. Whether it
            // fails is decided when it is released.
            if (m_hold) {
                m_held.append(request);
                return TestServerReply::none();
            }
            if (m_failing)
                return TestServerReply::error(QStringLiteral("Energy logs are not available"));
            return TestServerReply::success(answer(request.method, request.params));
        });
    }
}

// A month counts as 30 days and a year as 365. An unknown name gives 0, and the fill methods
// divide by this width, so they need one of the names listed here.
qint64 TestEnergyLogStore::sampleSeconds(const QString &sampleRate)
{
    static const QHash<QString, qint64> minutes{
            {QStringLiteral("SampleRate1Min"), 1},       {QStringLiteral("SampleRate15Mins"), 15},
            {QStringLiteral("SampleRate1Hour"), 60},     {QStringLiteral("SampleRate3Hours"), 180},
            {QStringLiteral("SampleRate1Day"), 1440},    {QStringLiteral("SampleRate1Week"), 10080},
            {QStringLiteral("SampleRate1Month"), 43200}, {QStringLiteral("SampleRate1Year"), 525600},
    };
    return minutes.value(sampleRate) * 60;
}

// Depends on the timestamp alone, so a test can compute the expected sample again. At noon
// consumption is 450 and production 1800; half the surplus would be 675, so storage is capped at
// 600, and acquisition is 450 - 1800 + 600 = -750. At midnight production is 0, storage gives 225
// and acquisition is 225.
QVariantMap TestEnergyLogStore::powerBalanceSample(qint64 timestamp)
{
    const double day = dayFraction(timestamp);
    const double consumption = 450 + 250 * qSin(2 * M_PI * day) + 150 * qSin(6 * M_PI * day);
    // Sun from six to six.
    const double production = qMax(0.0, 1800 * qSin(2 * M_PI * (day - 0.25)));
    const double storage = qBound(-600.0, (production - consumption) / 2, 600.0);
    // Positive storage is charging and adds to what is drawn; a negative acquisition is a surplus
    // given away. Production is still positive here and changes sign only in the map.
    const double acquisition = consumption - production + storage;
    // The totals grow steadily with the hours since 1970, so later samples never have lower
    // counters. Their rates fit together: 0.35 produced + 0.2 acquired - 0.1 returned = 0.45
    // consumed.
    const double hours = double(timestamp) / 3600.0;
    return {
            {QStringLiteral("timestamp"), timestamp},
            {QStringLiteral("consumption"), consumption},
            {QStringLiteral("production"), -production},
            {QStringLiteral("acquisition"), acquisition},
            {QStringLiteral("storage"), storage},
            {QStringLiteral("totalConsumption"), hours * 0.45},
            {QStringLiteral("totalProduction"), hours * 0.35},
            {QStringLiteral("totalAcquisition"), hours * 0.2},
            {QStringLiteral("totalReturn"), hours * 0.1},
    };
}

// The power swings between 20 and 100 percent of basePower, with the peak at 0.55 of the day. A
// base of 1000 gives 1000 at 13:12 UTC and 200 at 01:12.
QVariantMap TestEnergyLogStore::thingPowerSample(const QUuid &thingId, qint64 timestamp, double basePower)
{
    const double day = dayFraction(timestamp);
    const double power = qMax(0.0, basePower * (0.6 + 0.4 * qSin(2 * M_PI * (day - 0.3))));
    const double hours = double(timestamp) / 3600.0;
    return {
            {QStringLiteral("thingId"), thingId},
            {QStringLiteral("timestamp"), timestamp},
            {QStringLiteral("currentPower"), power},
            {QStringLiteral("totalConsumption"), hours * basePower / 2000.0},
            {QStringLiteral("totalProduction"), 0.0},
    };
}

// There is one sample per rate and timestamp, so adding another for the same time replaces the
// first.
void TestEnergyLogStore::addPowerBalance(const QString &sampleRate, const QVariantMap &sample)
{
    m_powerBalance[sampleRate].insert(sample.value(QStringLiteral("timestamp")).toLongLong(), sample);
}

// Samples of several things share a timestamp, so they are appended to a list. Adding the same
// thing and time twice keeps both entries.
void TestEnergyLogStore::addThingPower(const QString &sampleRate, const QVariantMap &sample)
{
    m_thingPower[sampleRate][sample.value(QStringLiteral("timestamp")).toLongLong()].append(sample);
}

void TestEnergyLogStore::fillPowerBalance(const QString &sampleRate, qint64 from, qint64 to)
{
    const qint64 width = sampleSeconds(sampleRate);
    // Rounds the start up to a multiple of the width and includes the end. With 15 minutes (900
    // seconds), a start of 1000 gives (1000 + 899) / 900 * 900 = 1800, while 900 stays 900.
    for (qint64 t = (from + width - 1) / width * width; t <= to; t += width)
        addPowerBalance(sampleRate, powerBalanceSample(t));
}

void TestEnergyLogStore::fillThingPower(const QString &sampleRate, const QUuid &thingId, double basePower,
                                        qint64 from, qint64 to)
{
    const qint64 width = sampleSeconds(sampleRate);
    for (qint64 t = (from + width - 1) / width * width; t <= to; t += width)
        addThingPower(sampleRate, thingPowerSample(thingId, t, basePower));
}

void TestEnergyLogStore::clearSamples()
{
    m_powerBalance.clear();
    m_thingPower.clear();
}

void TestEnergyLogStore::removeSamples(qint64 from, qint64 to)
{
    // Takes auto because the two stores hold different value types. Both ends of the range are
    // removed, and erase() returns the next sample, so the loop must not advance by itself.
    const auto cut = [from, to](auto &byRate) {
        for (auto &samples : byRate) {
            auto it = samples.lowerBound(from);
            while (it != samples.end() && it.key() <= to)
                it = samples.erase(it);
        }
    };
    cut(m_powerBalance);
    cut(m_thingPower);
}

void TestEnergyLogStore::logPowerBalance(const QString &sampleRate, const QVariantMap &sample)
{
    // Stored before the notification goes out, so a client that reacts by fetching the logs finds
    // the new sample. Without a server the sample is just stored.
    addPowerBalance(sampleRate, sample);
    if (m_server)
        m_server->sendNotification(QStringLiteral("Energy.PowerBalanceLogEntryAdded"),
                                   {{QStringLiteral("sampleRate"), sampleRate},
                                    {QStringLiteral("powerBalanceLogEntry"), sample}});
}

void TestEnergyLogStore::logThingPower(const QString &sampleRate, const QVariantMap &sample)
{
    addThingPower(sampleRate, sample);
    if (m_server)
        m_server->sendNotification(QStringLiteral("Energy.ThingPowerLogEntryAdded"),
                                   {{QStringLiteral("sampleRate"), sampleRate},
                                    {QStringLiteral("thingPowerLogEntry"), sample}});
}

// Switching this off affects new requests alone. Those already queued wait for one of the release
// methods.
void TestEnergyLogStore::holdReplies(bool hold)
{
    m_hold = hold;
}

void TestEnergyLogStore::releaseHeldReplies()
{
    while (!m_held.isEmpty())
        releaseHeldReply(0);
}

// Later requests move up by one, so after releasing index 0 the former index 1 is the new 0.
// Releasing a higher index first lets a test have replies arrive out of order.
void TestEnergyLogStore::releaseHeldReply(int index)
{
    if (index < 0 || index >= m_held.count())
        return;
    answerLater(m_held.takeAt(index));
}

void TestEnergyLogStore::setFailing(bool failing)
{
    m_failing = failing;
}

void TestEnergyLogStore::answerLater(const TestServerRequest &request)
{
    if (!m_server)
        return;
    if (m_failing)
        m_server->reply(request, TestServerReply::error(QStringLiteral("Energy logs are not available")));
    else
        m_server->reply(request, TestServerReply::success(answer(request.method, request.params)));
}

QVariantMap TestEnergyLogStore::answer(const QString &method, const QVariantMap &params) const
{
    const QString rate = params.value(QStringLiteral("sampleRate")).toString();
    // The range counts only when both ends are given; with one of them missing, all samples of the
    // rate are returned.
    const bool bounded = params.contains(QStringLiteral("from")) && params.contains(QStringLiteral("to"));
    const qint64 from = bounded ? params.value(QStringLiteral("from")).toLongLong() : std::numeric_limits<qint64>::min();
    const qint64 to = bounded ? params.value(QStringLiteral("to")).toLongLong() : std::numeric_limits<qint64>::max();

    if (method == powerBalanceMethod) {
        QVariantList entries;
        const QMap<qint64, QVariantMap> samples = m_powerBalance.value(rate);
        for (auto it = samples.lowerBound(from); it != samples.cend() && it.key() <= to; ++it)
            entries.append(it.value());
        return {{QStringLiteral("powerBalanceLogEntries"), entries}};
    }

    // A set drops repeated ids but does not keep the order of the request, so the current entries
    // can come in any order. The log entries stay sorted by time.
    QSet<QUuid> things;
    for (const QVariant &id : params.value(QStringLiteral("thingIds")).toList())
        things.insert(id.toUuid());
    QVariantList entries;
    const QMap<qint64, QList<QVariantMap>> samples = m_thingPower.value(rate);
    for (auto it = samples.lowerBound(from); it != samples.cend() && it.key() <= to; ++it) {
        for (const QVariantMap &sample : it.value()) {
            if (things.contains(sample.value(QStringLiteral("thingId")).toUuid()))
                entries.append(sample);
        }
    }
    QVariantMap reply{{QStringLiteral("thingPowerLogEntries"), entries}};
    if (params.value(QStringLiteral("includeCurrent")).toBool()) {
        QVariantList current;
        for (const QUuid &thing : qAsConst(things)) {
            // A thing without a current entry is left out, so the list can be shorter than the
            // requested ids.
            if (currentEntries.contains(thing))
                current.append(currentEntries.value(thing));
        }
        reply.insert(QStringLiteral("currentEntries"), current);
    }
    return reply;
}
