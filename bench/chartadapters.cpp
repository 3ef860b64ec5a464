// Pages the thermostat's temperatures, one a minute, in the older log format
// from the test server into a LogsModel whose XYSeriesAdapter draws them,
// at one-minute samples, into a line series of a shown chart; and pages the
// same log into a LogsModel alone. The models walk back to a view start
// before the oldest entry, as the history charts have their models walk.
// Reports, for 10^4 and 10^5 entries, the walk with the adapter against the
// walk without it, the larger walk against the smaller one, and the frame
// of the chart drawn by the adapter against the frame of a chart whose
// series got the same points in one replace(). The walks of both sizes are
// made several times, taking turns, and their medians compared. The growth
// is given in wall time and in the CPU time of the process (the machine may
// be shared; the test server runs in it too).
//
//     bench_chartadapters

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "logs/logsmodel.h"
#include "logs/xyseriesadapter.h"

#include "fetchbaseline.h"
#include "testolderlogstore.h"
#include "testserver.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineSeries>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <memory>

namespace {

const int pageSize = 1000;
const qint64 minute = 60 * 1000;

struct Timing
{
    double wallMs = 0;
    double cpuMs = 0;
};

// A chart with one line series over the log's span, shown.
struct ShownChart
{
    explicit ShownChart(qint64 first, qint64 last)
    {
        chart->addSeries(series);
        auto *time = new QDateTimeAxis;
        time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
        auto *values = new QValueAxis;
        values->setRange(0, 40);
        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(time);
        series->attachAxis(values);
        chart->legend()->hide();
        view.setChart(chart);
        view.resize(1200, 500);
        view.show();
    }

    // The median of five frames, each painted at once.
    double frameMs()
    {
        QList<double> frames;
        QElapsedTimer clock;
        for (int i = 0; i < 5; ++i) {
            chart->update();
            clock.start();
            view.viewport()->repaint();
            frames.append(clock.nsecsElapsed() / 1e6);
        }
        std::sort(frames.begin(), frames.end());
        return frames.at(2);
    }

    QChart *chart = new QChart;
    QLineSeries *series = new QLineSeries;
    QChartView view;
};

bool connectEngine(Engine &engine, ZintuHosts &hosts, TestServer &server)
{
    ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
    host->setUuid(server.serverUuid());
    engine.jsonRpcClient()->connectToHost(host);
    return server.waitFor([&]() { return engine.jsonRpcClient()->connected(); });
}

// Pages the whole log into a model, with an adapter drawing into the chart
// when one is given; the time of the walk, each page's drawing included.
Timing walk(Engine &engine, int total, qint64 first, ShownChart *chart)
{
    LogsModel model;
    model.classBegin();
    model.setEngine(&engine);
    model.setFetchBlockSize(pageSize);
    model.setViewStartTime(QDateTime::fromMSecsSinceEpoch(first - minute));
    std::unique_ptr<XYSeriesAdapter> adapter;
    if (chart) {
        adapter = std::make_unique<XYSeriesAdapter>();
        adapter->setSampleRate(XYSeriesAdapter::SampleRateMinute);
        adapter->setXySeries(chart->series);
        adapter->setLogsModel(&model);
    }
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = FetchBaseline::processCpuMs();
    // Woken by the walk's end itself, not by a poll.
    QEventLoop walking;
    QObject::connect(&model, &LogsModel::busyChanged, &walking, [&]() {
        if (!model.busy())
            walking.quit();
    });
    QTimer::singleShot(600000, &walking, []() { qFatal("The walk did not end"); });
    model.componentComplete();
    if (model.busy())
        walking.exec();
    // The chart's frame of the adapter's last write.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const Timing timing{clock.nsecsElapsed() / 1e6, FetchBaseline::processCpuMs() - cpuStart};
    if (model.rowCount() != total)
        qFatal("The walk took %d of %d entries", model.rowCount(), total);
    if (chart && chart->series->count() < total)
        qFatal("The series holds %d points for %d entries", int(chart->series->count()), total);
    return timing;
}

// A server with a log of that many entries, one a minute, and an engine
// connected to it.
struct Log
{
    explicit Log(int total)
        : total(total)
        , last(QDateTime::currentMSecsSinceEpoch() - 10 * minute)
        , first(last - qint64(total - 1) * minute)
    {
        server.listen();
        store.install(&server);
        const TestOlderLogStore::Thermostat thermostat(server.home());
        QList<TestOlderLogStore::Entry> entries;
        entries.reserve(total);
        for (int i = 0; i < total; ++i)
            entries.append(TestOlderLogStore::stateChange(thermostat.thingId, thermostat.temperature,
                                                          first + qint64(i) * minute, 15.0 + (i % 40) * 0.25));
        store.addEntries(entries);
        if (!connectEngine(engine, hosts, server))
            qFatal("No session with the test server");
    }

    // A walk without the adapter, then one drawing into a new chart.
    void walkBoth()
    {
        without.append(walk(engine, total, first, nullptr));
        drawn = std::make_unique<ShownChart>(first, last);
        // Its first, empty frame is not part of the walk.
        QCoreApplication::processEvents();
        withAdapter.append(walk(engine, total, first, drawn.get()));
    }

    // Both walks' medians and the frames of the last chart drawn.
    void report(QTextStream &out)
    {
        const QList<double> walls = valuesOf(withAdapter, &Timing::wallMs);
        const double withMs = FetchBaseline::median(walls);
        const double withoutMs = FetchBaseline::median(valuesOf(without, &Timing::wallMs));
        const auto [low, high] = FetchBaseline::spread(walls);
        out << total << " entries: walk with the adapter " << withMs << " ms (" << low << "-" << high << " over "
            << walls.count() << "), without " << withoutMs << " ms: " << withMs / withoutMs
            << " times (aim: within 2)\n";

        const double adapterFrameMs = drawn->frameMs();
        ShownChart replaced(first, last);
        replaced.series->replace(drawn->series->points());
        QCoreApplication::processEvents();
        const double replacedFrameMs = replaced.frameMs();
        out << "  frame of the adapter's " << drawn->series->count() << " points " << adapterFrameMs
            << " ms, of the same points set by one replace() " << replacedFrameMs << " ms: "
            << adapterFrameMs / replacedFrameMs << " times (aim: within 1.5)\n";
        out.flush();
    }

    static QList<double> valuesOf(const QList<Timing> &timings, double Timing::*measure)
    {
        QList<double> values;
        for (const Timing &timing : timings)
            values.append(timing.*measure);
        return values;
    }

    const int total;
    const qint64 last;
    const qint64 first;
    TestServer server;
    TestOlderLogStore store;
    ZintuHosts hosts;
    Engine engine;
    QList<Timing> withAdapter;
    QList<Timing> without;
    std::unique_ptr<ShownChart> drawn;
};

} // namespace

int main(int argc, char *argv[])
{
    // Qt Charts needs the widgets application.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);

    // The machine may be shared, and slower for seconds at a time: the
    // walks of both sizes take turns, and each larger walk is set against
    // the smaller ones just before and after it.
    const int rounds = 5;
    Log small(10000);
    Log large(100000);
    for (int round = 0; round < rounds; ++round) {
        small.walkBoth();
        large.walkBoth();
    }
    small.walkBoth();
    small.report(out);
    large.report(out);

    QList<double> wallGrowth;
    QList<double> cpuGrowth;
    for (int round = 0; round < rounds; ++round) {
        const Timing &before = small.withAdapter.at(round);
        const Timing &after = small.withAdapter.at(round + 1);
        const Timing &larger = large.withAdapter.at(round);
        wallGrowth.append(larger.wallMs * 2 / (before.wallMs + after.wallMs));
        cpuGrowth.append(larger.cpuMs * 2 / (before.cpuMs + after.cpuMs));
    }
    const auto [low, high] = FetchBaseline::spread(wallGrowth);
    out << "10^5 against 10^4 entries, with the adapter: " << FetchBaseline::median(wallGrowth) << " times (" << low
        << "-" << high << "), CPU " << FetchBaseline::median(cpuGrowth) << " times (aim: within 11)\n";
    return 0;
}
