// Pages the thermostat's temperatures, one a minute, in the older log format
// from the test server into a LogsModel whose XYSeriesAdapter draws them,
// at one-minute samples, into a line series of a shown chart; and pages the
// same log into a LogsModel alone. Reports, for 10^4 and 10^5 entries, the
// walk with the adapter against the walk without it, the larger walk
// against the smaller one, and the frame of the chart drawn by the adapter
// against the frame of a chart whose series got the same points in one
// replace().
//
//     bench_chartadapters

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "logs/logsmodel.h"
#include "logs/xyseriesadapter.h"

#include "testolderlogstore.h"
#include "testserver.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QLoggingCategory>
#include <QTextStream>
#include <QValueAxis>

#include <algorithm>
#include <memory>

namespace {

const int pageSize = 1000;
const qint64 minute = 60 * 1000;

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
double walk(TestServer &server, Engine &engine, int total, ShownChart *chart)
{
    LogsModel model;
    model.classBegin();
    model.setEngine(&engine);
    model.setFetchBlockSize(pageSize);
    std::unique_ptr<XYSeriesAdapter> adapter;
    if (chart) {
        adapter = std::make_unique<XYSeriesAdapter>();
        adapter->setSampleRate(XYSeriesAdapter::SampleRateMinute);
        adapter->setXySeries(chart->series);
        adapter->setLogsModel(&model);
    }
    QElapsedTimer clock;
    clock.start();
    model.componentComplete();
    while (true) {
        if (!server.waitFor([&]() { return !model.busy(); }, 600000))
            qFatal("No reply to the page at %d", model.rowCount());
        if (model.rowCount() >= total || !model.canFetchMore(QModelIndex()))
            break;
        model.fetchMore(QModelIndex());
    }
    // The last write of the adapter (which waits a little after a costly
    // one), and the chart's frame of it.
    if (chart && !server.waitFor([&]() { return chart->series->count() >= total; }, 600000))
        qFatal("The series never held all %d entries", total);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (model.rowCount() != total)
        qFatal("The walk took %d of %d entries", model.rowCount(), total);
    if (chart && chart->series->count() < total)
        qFatal("The series holds %d points for %d entries", int(chart->series->count()), total);
    return ms;
}

struct Result
{
    double withAdapterMs = 0;
    double withoutMs = 0;
    double adapterFrameMs = 0;
    double replacedFrameMs = 0;
};

Result run(int total, QTextStream &out)
{
    TestServer server;
    server.listen();
    TestOlderLogStore store;
    store.install(&server);
    const TestOlderLogStore::Thermostat thermostat(server.home());
    const qint64 last = QDateTime::currentMSecsSinceEpoch() - 10 * minute;
    const qint64 first = last - qint64(total - 1) * minute;
    QList<TestOlderLogStore::Entry> entries;
    entries.reserve(total);
    for (int i = 0; i < total; ++i)
        entries.append(TestOlderLogStore::stateChange(thermostat.thingId, thermostat.temperature,
                                                      first + qint64(i) * minute, 15.0 + (i % 40) * 0.25));
    store.addEntries(entries);

    ZintuHosts hosts;
    Engine engine;
    if (!connectEngine(engine, hosts, server))
        qFatal("No session with the test server");

    Result result;
    result.withoutMs = walk(server, engine, total, nullptr);
    ShownChart drawn(first, last);
    result.withAdapterMs = walk(server, engine, total, &drawn);
    result.adapterFrameMs = drawn.frameMs();

    ShownChart replaced(first, last);
    replaced.series->replace(drawn.series->points());
    QCoreApplication::processEvents();
    result.replacedFrameMs = replaced.frameMs();

    out << total << " entries: walk with the adapter " << result.withAdapterMs << " ms, without "
        << result.withoutMs << " ms: " << result.withAdapterMs / result.withoutMs << " times (aim: within 2)\n";
    out << "  frame of the adapter's " << drawn.series->count() << " points " << result.adapterFrameMs
        << " ms, of the same points set by one replace() " << result.replacedFrameMs << " ms: "
        << result.adapterFrameMs / result.replacedFrameMs << " times (aim: within 1.5)\n";
    out.flush();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt Charts needs the widgets application.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);

    const Result small = run(10000, out);
    const Result large = run(100000, out);
    out << "10^5 against 10^4 entries, with the adapter: " << large.withAdapterMs / small.withAdapterMs
        << " times (aim: within 11)\n";
    return 0;
}
