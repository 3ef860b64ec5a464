#ifndef ENERGYLOGSFIXTURE_H
#define ENERGYLOGSFIXTURE_H

#include "energy/energylogs.h"

#include "enginefixture.h"
#include "testenergylogstore.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

// Windows are local times of a fixed day; the zone has a daylight-saving
// change, set before the application reads it.
void useViennaTime()
{
    qputenv("TZ", "Europe/Vienna");
    tzset();
}
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

const QDate day(2026, 3, 10);

QDateTime at(int hour, int minute = 0, int second = 0, const QDate &date = day)
{
    return QDateTime(date, QTime(hour, minute, second));
}

qint64 secs(const QDateTime &time)
{
    return time.toSecsSinceEpoch();
}

// A server with the "Energy" experience at a version of the test's choice
// and an energy log store holding 15-minute samples of the fixed day and
// the days around it, and an engine for it.
struct EnergyLogsFixture : EngineFixture
{
    explicit EnergyLogsFixture(const QString &energyVersion = QStringLiteral("1.2"))
    {
        server.setExperience(QStringLiteral("Energy"), energyVersion);
        store.install(&server);
        store.fillPowerBalance(QStringLiteral("SampleRate15Mins"), secs(at(0).addDays(-2)), secs(at(0).addDays(3)));
    }

    // A model as a document makes it: completed, with a tester attached
    // before it holds anything.
    template<typename Logs>
    std::unique_ptr<Logs> makeLogs(bool bind = true)
    {
        auto logs = std::make_unique<Logs>();
        testers.push_back(std::make_unique<QAbstractItemModelTester>(logs.get()));
        logs->classBegin();
        logs->componentComplete();
        if (bind)
            logs->setEngine(engine);
        return logs;
    }

    // Sets the window, fetches and waits until the model's request ends.
    bool fetch(EnergyLogs *logs, const QDateTime &start, const QDateTime &end)
    {
        logs->setStartTime(start);
        logs->setEndTime(end);
        logs->fetchLogs();
        return QTest::qWaitFor([logs]() { return !logs->fetchingData(); }, 10000) && sync();
    }

    // Holds the store's replies back, sets the window and fetches; true once
    // the request is at the server.
    bool startHeldFetch(EnergyLogs *logs, const QDateTime &start, const QDateTime &end)
    {
        store.holdReplies(true);
        const int before = logRequestCount();
        logs->setStartTime(start);
        logs->setEndTime(end);
        logs->fetchLogs();
        return server.waitFor([this, before]() { return logRequestCount() > before; }, 10000);
    }

    int logRequestCount() const
    {
        return server.requestCount(QStringLiteral("Energy.GetPowerBalanceLogs"))
                + server.requestCount(QStringLiteral("Energy.GetThingPowerLogs"));
    }

    // "from" and "to" of the latest request of the method, or empty when
    // it has none.
    QList<qint64> lastSpan(const QString &method) const
    {
        const QVariantMap params = server.lastRequest(method).params;
        if (!params.contains(QStringLiteral("from")))
            return {};
        return {params.value(QStringLiteral("from")).toLongLong(), params.value(QStringLiteral("to")).toLongLong()};
    }

    TestEnergyLogStore store;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace

#endif // ENERGYLOGSFIXTURE_H
