#ifndef ENERGYHISTORYORACLE_H
#define ENERGYHISTORYORACLE_H

#include "energy/energylogentry.h"
#include "energy/energylogs.h"
#include "energy/energystatistics.h"

#include "testenergylogstore.h"
#include "testserver.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QPointF>
#include <QStringList>

#include <algorithm>

// The server's side of the tests that hold the energy pages against the
// server's samples: the samples of a TestEnergyLogStore less holes, the
// faults it is told to make, and a record of what it answered and what
// failed; and the comparisons of what a page holds and draws with it.

inline QString oracleBalanceMethod()
{
    return QStringLiteral("Energy.GetPowerBalanceLogs");
}

inline QString oracleThingMethod()
{
    return QStringLiteral("Energy.GetThingPowerLogs");
}

inline QString oracleRefusal()
{
    return QStringLiteral("Refused by the test");
}

// What the server does with the next request.
enum class OracleFault { Answer, Refuse, Hold };

// Stretches of seconds, each [from, to), as the test server recorded them:
// kept as they came, apart from the program's own bookkeeping of spans, so
// that a fault there cannot hide itself in the yardstick.
struct OracleStretches
{
    using Stretch = QPair<qint64, qint64>;

    void add(qint64 from, qint64 to)
    {
        if (from < to)
            stretches.append({from, to});
    }

    void add(const OracleStretches &other) { stretches.append(other.stretches); }

    bool isEmpty() const { return stretches.isEmpty(); }

    // The parts of [from, to) that no stretch takes in, in order.
    QList<Stretch> gapsIn(qint64 from, qint64 to) const
    {
        QList<Stretch> sorted = stretches;
        std::sort(sorted.begin(), sorted.end());
        QList<Stretch> gaps;
        qint64 next = from;
        for (const Stretch &stretch : qAsConst(sorted)) {
            if (next >= to || stretch.first >= to)
                break;
            if (stretch.second <= next)
                continue;
            if (stretch.first > next)
                gaps.append({next, stretch.first});
            next = stretch.second;
        }
        if (next < to)
            gaps.append({next, to});
        return gaps;
    }

    bool covers(qint64 from, qint64 to) const { return gapsIn(from, to).isEmpty(); }

    bool intersects(qint64 from, qint64 to) const
    {
        return std::any_of(stretches.cbegin(), stretches.cend(),
                           [from, to](const Stretch &stretch) { return stretch.first < to && stretch.second > from; });
    }

    QList<Stretch> stretches;
};

// The server of one run: the store's samples less the holes of the
// sequence, the faults it was told to make, and a record of what it
// answered and what failed, per history (the balance, or a thing) and rate,
// since the models last had reason to ask again.
struct EnergyOracleServer
{
    EnergyOracleServer(TestServer *server, TestEnergyLogStore *store)
        : store(store)
    {
        for (const QString &method : {oracleBalanceMethod(), oracleThingMethod()})
            server->setHandler(method, [this](const TestServerRequest &request) { return handle(request); });
    }

    TestServerReply handle(const TestServerRequest &request)
    {
        const OracleFault fault = faults.isEmpty() ? OracleFault::Answer : faults.takeFirst();
        const QString rate = request.params.value(QStringLiteral("sampleRate")).toString();
        const qint64 from = request.params.value(QStringLiteral("from")).toLongLong();
        const qint64 to = request.params.value(QStringLiteral("to")).toLongLong() + 1;
        QStringList keys;
        if (request.method == oracleBalanceMethod()) {
            keys.append(QStringLiteral("balance"));
        } else {
            for (const QVariant &id : request.params.value(QStringLiteral("thingIds")).toList())
                keys.append(id.toUuid().toString());
        }
        for (const QString &key : qAsConst(keys)) {
            // A history asked at another rate than before was emptied by
            // that change: what it was answered before says nothing now.
            if (lastRates.value(key, rate) != rate) {
                const QString stale = key + QLatin1Char(' ') + lastRates.value(key);
                answered.remove(stale);
                failed.remove(stale);
            }
            lastRates.insert(key, rate);
            const QString history = key + QLatin1Char(' ') + rate;
            if (fault == OracleFault::Answer) {
                if (answered[history].intersects(from, to) && problem.isEmpty())
                    problem = QStringLiteral("%1 was asked again for %2 - %3, answered before")
                                      .arg(history, QDateTime::fromSecsSinceEpoch(from).toString(Qt::ISODate),
                                           QDateTime::fromSecsSinceEpoch(to).toString(Qt::ISODate));
                answered[history].add(from, to);
            } else {
                failed[history].add(from, to);
            }
        }
        switch (fault) {
        case OracleFault::Refuse:
            return TestServerReply::error(oracleRefusal());
        case OracleFault::Hold:
            held.append(request);
            return TestServerReply::none();
        case OracleFault::Answer:
            break;
        }
        return TestServerReply::success(samplesOf(request.method, request.params));
    }

    // The server's samples for a request: the store's, less the holes.
    QVariantMap samplesOf(const QString &method, const QVariantMap &params) const
    {
        QVariantMap reply = store->answer(method, params);
        const QString key = method == oracleBalanceMethod() ? QStringLiteral("powerBalanceLogEntries")
                                                    : QStringLiteral("thingPowerLogEntries");
        QVariantList kept;
        for (const QVariant &sample : reply.value(key).toList()) {
            if (!inHole(sample.toMap().value(QStringLiteral("timestamp")).toLongLong()))
                kept.append(sample);
        }
        reply.insert(key, kept);
        return reply;
    }

    // The server's samples of a history in [from, to), by time.
    QMap<qint64, QVariantMap> samplesIn(const QString &key, const QString &rate, qint64 from, qint64 to) const
    {
        QVariantMap params{{QStringLiteral("sampleRate"), rate}, {QStringLiteral("from"), from},
                           {QStringLiteral("to"), to - 1}};
        const bool balance = key == QLatin1String("balance");
        if (!balance)
            params.insert(QStringLiteral("thingIds"), QVariantList{QUuid(key)});
        const QVariantMap reply = samplesOf(balance ? oracleBalanceMethod() : oracleThingMethod(), params);
        QMap<qint64, QVariantMap> samples;
        const QString list = balance ? QStringLiteral("powerBalanceLogEntries") : QStringLiteral("thingPowerLogEntries");
        for (const QVariant &sample : reply.value(list).toList())
            samples.insert(sample.toMap().value(QStringLiteral("timestamp")).toLongLong(), sample.toMap());
        return samples;
    }

    bool inHole(qint64 timestamp) const
    {
        return std::any_of(holes.cbegin(), holes.cend(), [timestamp](const QPair<qint64, qint64> &hole) {
            return timestamp >= hole.first && timestamp < hole.second;
        });
    }

    static QString historyOf(const QString &key, const QString &rate) { return key + QLatin1Char(' ') + rate; }

    // What the server was asked of a history within [from, to), answered
    // or failed.
    OracleStretches asked(const QString &history) const
    {
        OracleStretches all = answered.value(history);
        all.add(failed.value(history));
        return all;
    }

    // The models have reason to ask for everything again.
    void forgetRecords()
    {
        answered.clear();
        failed.clear();
        lastRates.clear();
    }

    void reset()
    {
        forgetRecords();
        holes.clear();
        faults.clear();
        held.clear();
        problem.clear();
    }

    TestEnergyLogStore *store;
    QList<QPair<qint64, qint64>> holes;
    QList<OracleFault> faults;
    QList<TestServerRequest> held;
    // By history and rate ("balance SampleRate1Hour", or a thing id and
    // its rate).
    QHash<QString, OracleStretches> answered;
    QHash<QString, OracleStretches> failed;
    // The rate each history was last asked at.
    QHash<QString, QString> lastRates;
    // The first stretch asked for twice.
    QString problem;
};

inline QString moment(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(Qt::ISODate);
}

// A history's values at their moments, in whole seconds: its rows, or the
// points of its chart.
using DrawnValues = QMap<qint64, double>;

// The points of a chart, x in milliseconds, y drawn at scale times the
// server's value.
inline DrawnValues drawnValues(const QList<QPointF> &points, double scale)
{
    DrawnValues values;
    for (const QPointF &point : points)
        values.insert(qint64(point.x()) / 1000, point.y() / scale);
    return values;
}

inline DrawnValues rowsOf(const EnergyLogs &logs, const char *valueName)
{
    DrawnValues values;
    for (const EnergyLogEntry *entry : logs.entries())
        values.insert(entry->timestamp().toSecsSinceEpoch(), entry->property(valueName).toDouble());
    return values;
}

// The first way in which a history (key: "balance" or a thing id) at a
// rate (its key name) differs from the server within the window [from, to),
// judged by what the server itself answered and failed: every second of
// the window was asked for; every sample the server answered within it is
// drawn (valueName of the drawn values), and nothing else; what was not
// answered is named by the page (failureText) with the reason, and nothing
// is named when all was. Empty when it does not differ.
inline QString compareHistory(const EnergyOracleServer &server, const QString &key, const QString &rate,
                              const SampleSpans::Span &window, const QString &failureText, const DrawnValues &drawn,
                              const char *valueName)
{
    const QString history = EnergyOracleServer::historyOf(key, rate);
    const QList<OracleStretches::Stretch> unasked = server.asked(history).gapsIn(window.from, window.to);
    if (!unasked.isEmpty())
        return QStringLiteral("%1 never asked for %2 - %3 (%4 stretches of the window unasked)")
                .arg(history, moment(unasked.first().first), moment(unasked.first().second))
                .arg(unasked.count());
    // The window less what the server answered: what failed.
    const QList<OracleStretches::Stretch> unanswered = server.answered.value(history).gapsIn(window.from, window.to);
    if (unanswered.isEmpty() != failureText.isEmpty())
        return QStringLiteral("%1: the server did not answer %2 stretches of the window (the first %3 - %4), and the page says \"%5\"")
                .arg(history)
                .arg(unanswered.count())
                .arg(unanswered.isEmpty() ? QString() : moment(unanswered.first().first),
                     unanswered.isEmpty() ? QString() : moment(unanswered.first().second), failureText);
    if (!unanswered.isEmpty() && !failureText.contains(oracleRefusal())
        && !failureText.endsWith(QStringLiteral("The connection was lost before the server answered."))
        && !failureText.endsWith(QStringLiteral("The server did not answer in time.")))
        return QStringLiteral("%1: the page does not say why: \"%2\"").arg(history, failureText);

    // Every sample drawn within the window is the server's, and every one
    // the server answered is drawn.
    const QMap<qint64, QVariantMap> samples = server.samplesIn(key, rate, window.from, window.to);
    int inWindow = 0;
    for (auto it = drawn.lowerBound(window.from); it != drawn.cend() && it.key() < window.to; ++it) {
        ++inWindow;
        if (!samples.contains(it.key()))
            return QStringLiteral("%1 draws a sample at %2 that the server does not have").arg(history, moment(it.key()));
        const double expected = samples.value(it.key()).value(QLatin1String(valueName)).toDouble();
        if (!qFuzzyCompare(1 + it.value(), 1 + expected))
            return QStringLiteral("%1 draws %2 %3 at %4, the server has %5")
                    .arg(history, QLatin1String(valueName))
                    .arg(it.value())
                    .arg(moment(it.key()))
                    .arg(expected);
    }
    // Both in order of time: the gaps walked beside the samples.
    auto gap = unanswered.cbegin();
    for (auto it = samples.cbegin(); it != samples.cend(); ++it) {
        while (gap != unanswered.cend() && gap->second <= it.key())
            ++gap;
        const bool answered = gap == unanswered.cend() || it.key() < gap->first;
        if (answered && !drawn.contains(it.key()))
            return QStringLiteral("%1 lacks the sample at %2: %3 of the server's %4 drawn")
                    .arg(history, moment(it.key()))
                    .arg(inWindow)
                    .arg(samples.count());
    }
    return QString();
}

// The first bar that is not what the server's samples give; empty when
// each is.
inline QString compareBars(const EnergyOracleServer &server, const EnergyStatistics &statistics)
{
    const QString rate = EnergyLogs::sampleRateKey(statistics.sampleRate());
    const OracleStretches answered = server.answered.value(EnergyOracleServer::historyOf(QStringLiteral("balance"), rate));
    const QStringList notes = statistics.notes();
    const QVariantList consumed = statistics.consumed();
    const qint64 start = statistics.windowStart().toSecsSinceEpoch();
    const qint64 end = statistics.windowEnd().toSecsSinceEpoch();
    const qint64 length = qint64(statistics.periodHours()) * 3600;
    const QStringList labels = statistics.labels();
    int index = 0;
    for (qint64 from = start; from < end; from += length, ++index) {
        const qint64 to = std::min(from + length, end);
        if (index >= notes.size())
            return QStringLiteral("%1 bars for a window of more periods").arg(notes.size());
        QString expectedNote;
        double expected = 0;
        // A period takes in the sample at its end.
        if (!answered.covers(from, to + 1)) {
            expectedNote = QStringLiteral("not loaded");
        } else {
            const QMap<qint64, QVariantMap> samples = server.samplesIn(QStringLiteral("balance"), rate, from, to + 1);
            if (samples.count() < 2)
                expectedNote = QStringLiteral("no data");
            else
                expected = samples.last().value(QStringLiteral("totalConsumption")).toDouble()
                        - samples.first().value(QStringLiteral("totalConsumption")).toDouble();
        }
        const QString label = labels.value(index);
        if (notes.at(index) != expectedNote)
            return QStringLiteral("the bar of %1 reads \"%2\" (%3), not \"%4\" (%5)")
                    .arg(label, notes.at(index))
                    .arg(consumed.value(index).toDouble())
                    .arg(expectedNote)
                    .arg(expected);
        if (!qFuzzyCompare(1 + consumed.value(index).toDouble(), 1 + expected))
            return QStringLiteral("the bar of %1 reads %2, the server's samples give %3")
                    .arg(label)
                    .arg(consumed.value(index).toDouble())
                    .arg(expected);
    }
    if (index != notes.size())
        return QStringLiteral("%1 bars for %2 periods").arg(notes.size()).arg(index);
    return QString();
}

#endif // ENERGYHISTORYORACLE_H
