// Measures the power-balance history against the test server over loopback
// TCP: from fetchLogs() to fetchingData turning false for a year of
// 15-minute samples (35 040) and a tenth of it, beside QJsonDocument::fromJson
// plus toVariant() of the same reply bytes; and the chart helper's rebuild
// of one series from the filled model beside one QXYSeries::replace with as
// many points made beforehand. Each reply is serialised before the clock
// starts. Prints medians and the ratios.
//
//     bench_energylogs [runs]

#include "charts/energyseries.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "energy/powerbalancelogs.h"
#include "engine/engine.h"

#include "testenergylogstore.h"
#include "testserver.h"

#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLineSeries>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>

namespace {

// Takes the list by value, as it sorts it, and needs at least one entry. An even count gives the
// mean of the middle two: 1, 2, 4 and 10 give 3.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Reads nanoseconds, so that steps shorter than a millisecond do not come out as 0.
double msecsOf(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The medians for one log size, in milliseconds.
struct Result
{
    int entries = 0;
    double fetch = 0;
    double parse = 0;
    double rebuild = 0;
    double replace = 0;
};

// Connects once, then makes all four measurements in each run, so that a slow spell of the machine
// does not fall on one kind alone.
Result measure(int entries, int runs)
{
    // Seconds in 15 minutes; start and end are in seconds too.
    const qint64 width = 900;
    // Whole samples since the epoch, ending on a fixed day.
    const qint64 end = 1767225600;
    // Both ends are samples, hence one step less than entries: 35040 samples span 35039 steps, 900
    // seconds short of 365 days.
    const qint64 start = end - qint64(entries - 1) * width;
    TestEnergyLogStore store;
    store.fillPowerBalance(QStringLiteral("SampleRate15Mins"), start, end);
    const QVariantMap params{{QStringLiteral("sampleRate"), QStringLiteral("SampleRate15Mins")},
                             {QStringLiteral("from"), start},
                             {QStringLiteral("to"), end}};
    // The handler and the parse below both use these bytes, so fetch and parse are measured on the
    // same payload.
    const QByteArray replyParams = QJsonDocument::fromVariant(
                                           store.answer(QStringLiteral("Energy.GetPowerBalanceLogs"), params))
                                           .toJson(QJsonDocument::Compact);

    TestServer server;
    server.setExperience(QStringLiteral("Energy"), QStringLiteral("1.2"));
    server.listen();
    // Answers with the prepared bytes and puts in the id of the request, by which a reply is
    // matched to its call. Only this joining falls within the measured fetch, not the making of
    // the entries. The captured bytes are declared before the server and so outlive it.
    server.setHandler(QStringLiteral("Energy.GetPowerBalanceLogs"), [&](const TestServerRequest &request) {
        QByteArray data = "{\"id\":" + QByteArray::number(request.commandId()) + ",\"status\":\"success\",\"params\":";
        data += replyParams;
        data += "}\n";
        return TestServerReply::raw(data);
    });
    ZintuHosts hosts;
    Engine engine;
    ZintuHost *host = hosts.createLanHost(QStringLiteral("Bench"), server.url(QStringLiteral("zintu")));
    host->setUuid(server.serverUuid());
    engine.jsonRpcClient()->connectToHost(host);
    // The connection is set up outside the clock and shared by all runs.
    server.waitFor([&]() { return engine.jsonRpcClient()->connected(); }, 60000);

    QList<double> fetches, parses, rebuilds, replaces;
    for (int run = 0; run < runs; ++run) {
        // A new model for each run, so that none starts with the entries of the run before.
        PowerBalanceLogs logs;
        // The QML engine makes these two calls for the objects it creates; here they are made by
        // hand.
        logs.classBegin();
        logs.componentComplete();
        logs.setEngine(&engine);
        logs.setStartTime(QDateTime::fromSecsSinceEpoch(start));
        logs.setEndTime(QDateTime::fromSecsSinceEpoch(end));
        QElapsedTimer clock;
        clock.start();
        logs.fetchLogs();
        server.waitFor([&]() { return !logs.fetchingData(); }, 600000);
        fetches.append(msecsOf(clock));
        // An incomplete log would make the fetch and the rebuild look faster than they are.
        if (logs.count() != entries)
            qFatal("expected %d entries, got %d", entries, logs.count());

        // Both series in a chart with axes, as on the page.
        QChart chart;
        // The chart takes ownership of the axes and series added to it, and frees them at the end
        // of the run.
        auto *timeAxis = new QDateTimeAxis;
        auto *valueAxis = new QValueAxis;
        chart.addAxis(timeAxis, Qt::AlignBottom);
        chart.addAxis(valueAxis, Qt::AlignLeft);
        auto *series = new QLineSeries;
        auto *plain = new QLineSeries;
        // Both lines get the same axes, so that neither update has less to do for its attachments.
        for (QLineSeries *line : {series, plain}) {
            chart.addSeries(line);
            line->attachAxis(timeAxis);
            line->attachAxis(valueAxis);
        }
        EnergySeries feeder;
        feeder.setSeries(series);
        feeder.setValueName(QStringLiteral("consumption"));
        feeder.setLogs(&logs);
        // Restarted after the setters, so that whatever they do stays out of the time of
        // rebuild().
        clock.restart();
        feeder.rebuild();
        rebuilds.append(msecsOf(clock));

        QList<QPointF> points;
        points.reserve(entries);
        // A time axis counts in milliseconds: neighbouring points lie 900 * 1000 = 900000 apart.
        // The value is just the index.
        for (int i = 0; i < entries; ++i)
            points.append(QPointF(double(start + i * width) * 1000, i));
        clock.restart();
        plain->replace(points);
        replaces.append(msecsOf(clock));

        // Joined before the clock restarts; apart from the id it has the form of the handler's
        // reply.
        QByteArray message = "{\"id\":1,\"status\":\"success\",\"params\":" + replyParams + "}";
        clock.restart();
        const QVariant variant = QJsonDocument::fromJson(message).toVariant();
        parses.append(msecsOf(clock));
        if (variant.toMap().isEmpty())
            qFatal("the reply did not parse");
    }
    // The order must follow the fields of Result: they are all doubles after the first, so a swap
    // would compile unnoticed.
    return {entries, median(fetches), median(parses), median(rebuilds), median(replaces)};
}

} // namespace

int main(int argc, char *argv[])
{
    // QChart is a graphics widget, which needs the widgets application rather than
    // QGuiApplication.
    QApplication application(argc, argv);
    // Log output would be written within the measured spans and add to them.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;

    QTextStream out(stdout);
    QList<Result> results;
    // The smaller size comes first, as the growth line relies on index 0 being the tenth.
    for (int entries : {3504, 35040})
        results.append(measure(entries, runs));
    out << "entries  fetch ms  parse ms  ratio  rebuild ms  replace ms  ratio\n";
    for (const Result &r : results) {
        // Each ratio sets a step against its baseline: a fetch of 30 ms beside a parse of 20 ms
        // prints 1.50.
        out << QString::asprintf("%7d  %8.2f  %8.2f  %5.2f  %10.3f  %10.3f  %5.2f\n", r.entries, r.fetch, r.parse,
                                 r.fetch / r.parse, r.rebuild, r.replace, r.rebuild / r.replace);
    }
    // With ten times the entries, a cost in step with the size shows as about 10, a quadratic one
    // as about 100.
    out << QString::asprintf("growth 3504 -> 35040: fetch %.2f x, rebuild %.2f x\n",
                             results.at(1).fetch / results.at(0).fetch, results.at(1).rebuild / results.at(0).rebuild);
    return 0;
}
