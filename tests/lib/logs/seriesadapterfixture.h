#ifndef SERIESADAPTERFIXTURE_H
#define SERIESADAPTERFIXTURE_H

#include "logs/batchedseriespoints.h"
#include "logs/logsmodel.h"

#include "enginefixture.h"
#include "testbounds.h"
#include "testolderlogstore.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QXYSeries>
#include <QtTest>

#include <ctime>
#include <memory>
#include <optional>

using OlderEntry = TestOlderLogStore::Entry;

namespace SeriesAdapters {

// The grids follow the local clock: the tests run in a zone whose clock
// changes twice a year.
inline void useViennaTime()
{
    qputenv("TZ", "Europe/Vienna");
    tzset();
}
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

inline constexpr qint64 second = 1000;
inline constexpr qint64 minute = 60 * second;

inline qint64 msecsOf(const QDateTime &moment)
{
    return moment.toMSecsSinceEpoch();
}

// A local moment of the fixed time zone the tests run in.
inline QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// A connected engine, the thermostat's older-format log on the test server,
// and live LogsModels of it, declared as the history pages declare them.
struct Fixture
{
    bool start()
    {
        store.install(&session.server);
        return session.connect();
    }

    // The same, with the engine's things fetched, among which the unit of
    // an entry's state is found.
    bool startWithThings()
    {
        store.install(&session.server);
        return session.connectAndFetch();
    }

    // A live model of the thermostat's entries of those types, in that
    // window when one is given; the document's declaration is open: the
    // test hands it to an adapter, then complete()s it.
    LogsModel *declareModel(const QList<QUuid> &typeIds, const QDateTime &startTime = {},
                            const QDateTime &endTime = {})
    {
        auto *model = new LogsModel();
        models.emplace_back(model);
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        // Pages come only when a test asks for them.
        testers.back()->setUseFetchMore(false);
        model->classBegin();
        model->setEngine(session.engine);
        model->setLive(true);
        model->setThingId(thermostat.thingId);
        QStringList ids;
        for (const QUuid &id : typeIds)
            ids.append(id.toString());
        model->setTypeIds(ids);
        model->setStartTime(startTime);
        model->setEndTime(endTime);
        return model;
    }

    // Ends the declaration and waits until the first page was handled.
    bool complete(LogsModel *model)
    {
        const int before = session.server.requestCount(QStringLiteral("Logging.GetLogEntries"));
        model->componentComplete();
        return session.server.waitForRequests(QStringLiteral("Logging.GetLogEntries"), before + 1)
                && QTest::qWaitFor([model]() { return !model->busy(); }, 10000) && written();
    }

    // Ends the declaration and waits until the model is no longer busy;
    // the series' points at that moment, before anything else ran, or
    // nothing when the model stayed busy. Adapters set on the model before
    // see its end first.
    static std::optional<QList<QPointF>> pointsWhenIdle(LogsModel *model, const QXYSeries &series)
    {
        std::optional<QList<QPointF>> points;
        QObject context;
        QObject::connect(model, &LogsModel::busyChanged, &context, [&]() {
            if (!model->busy())
                points = series.points();
        });
        model->componentComplete();
        if (!QTest::qWaitFor([&]() { return points.has_value(); }, 10000))
            return std::nullopt;
        return points;
    }

    // Logs the entries live and returns once the client has handled them and
    // the adapters have written their series.
    bool log(const QList<OlderEntry> &entries)
    {
        for (const OlderEntry &entry : entries)
            store.logEntry(entry);
        return session.sync() && written();
    }

    // The adapters write their series once per turn of the event loop, and
    // after a costly write (a long curve on a busy machine) only once a
    // pause has passed: the points are read once every write is made.
    static bool written()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return QTest::qWaitFor([]() { return BatchedSeriesPoints::writesWaiting() == 0; }, TestBounds::allowing(1000));
    }

    // Releases what the models let go of at a reset.
    static void releaseDeferred()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    OlderEntry temperature(const QDateTime &moment, const QVariant &value) const
    {
        return TestOlderLogStore::stateChange(thermostat.thingId, thermostat.temperature, msecsOf(moment), value);
    }
    OlderEntry heatingOn(const QDateTime &moment, bool on) const
    {
        return TestOlderLogStore::stateChange(thermostat.thingId, thermostat.heatingOn, msecsOf(moment), on);
    }
    OlderEntry targetTemperature(const QDateTime &moment, double value) const
    {
        return TestOlderLogStore::stateChange(thermostat.thingId, targetTemperatureId, msecsOf(moment), value);
    }

    EngineFixture session;
    TestOlderLogStore store;
    TestOlderLogStore::Thermostat thermostat{session.server.home()};
    QUuid targetTemperatureId = session.server.home().stateTypeId(QStringLiteral("sampleThermostat"),
                                                                  QStringLiteral("targetTemperature"));
    std::vector<std::unique_ptr<LogsModel>> models;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace SeriesAdapters

#endif // SERIESADAPTERFIXTURE_H
