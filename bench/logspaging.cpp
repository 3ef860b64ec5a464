// Pages a large log from the test server into a NewLogsModel over loopback
// TCP, 1000 entries a page, and reports the time per 1000 entries at the
// start and at the end of the walk (equal times mean a cost linear in the
// number of entries), with the test server's query and the model's handling
// of the same pages measured on their own beside it (the rest is JSON and
// the socket on both sides), and the heap memory per entry that the model
// holds afterwards.
//
// The same entries, in the older log format from a server of their own, are
// then walked into a LogsModel and into a LogsModelNg that draws them into a
// line series, measured the same way; each of these walks is set against
// the NewLogsModel walk of the same order and against its own first pages,
// with the store's query left out of both.
//
//     bench_logspaging [entries]      (default 100000)

#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "logs/logsmodel.h"
#include "logs/logsmodelng.h"
#include "logs/newlogsmodel.h"
#include "things/thingmanager.h"
#include "types/vendors.h"

#include "testlogstore.h"
#include "testolderlogstore.h"
#include "testserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QLoggingCategory>
#include <QTextStream>

#include <functional>
#include <memory>

#include <malloc.h>

namespace {

const int pageSize = 1000;

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

double average(const QList<double> &values, int from, int count)
{
    double sum = 0;
    for (int i = from; i < from + count; ++i)
        sum += values.at(i);
    return sum / count;
}

// The times of one walk, per page of 1000 entries.
struct Walk
{
    QList<double> pageMs;
    QList<double> queryMs;
    QList<double> modelMs;
    double heapPerEntry = 0;

    int pages() const { return int(pageMs.count()); }
    int sample() const { return qMin(10, pages()); }
    // The walk without the store's query, per 1000 entries.
    double firstMs() const { return average(pageMs, 0, sample()) - average(queryMs, 0, sample()); }
    double lastMs() const
    {
        return average(pageMs, pages() - sample(), sample()) - average(queryMs, pages() - sample(), sample());
    }
    double wholeMs() const { return average(pageMs, 0, pages()) - average(queryMs, 0, pages()); }

    void report(const QString &title, int total, QTextStream &out) const
    {
        out << title << ": " << total << " entries in " << pages() << " pages\n";
        out << "  ms per 1000 entries, first " << sample() << " pages: " << average(pageMs, 0, sample())
            << " (test server query " << average(queryMs, 0, sample()) << ", model "
            << average(modelMs, 0, sample()) << ")\n";
        out << "  ms per 1000 entries, last " << sample() << " pages:  "
            << average(pageMs, pages() - sample(), sample()) << " (test server query "
            << average(queryMs, pages() - sample(), sample()) << ", model "
            << average(modelMs, pages() - sample(), sample()) << ")\n";
        out << "  heap per entry held by the model: " << heapPerEntry << " bytes\n";
        out.flush();
    }
};

// Walks the model through the whole log, one page at a time: ask() asks for
// the page after the rows held. The time of each page, round trip included.
QList<double> timePages(TestServer &server, const QAbstractItemModel &model, int total,
                        const std::function<void(int rows)> &ask, const std::function<bool()> &busy)
{
    QList<double> pageMs;
    QElapsedTimer clock;
    while (model.rowCount() < total) {
        const int before = model.rowCount();
        clock.start();
        ask(before);
        if (!server.waitFor([&]() { return !busy(); }, 600000))
            qFatal("No reply to the page at %d", before);
        pageMs.append(clock.nsecsElapsed() / 1e6);
        if (model.rowCount() == before)
            qFatal("The walk stopped at %d of %d entries", before, total);
    }
    return pageMs;
}

// The params of the last page's request, at each offset of the walk.
QList<QVariantMap> pageRequests(const TestServer &server, int total)
{
    const TestServerRequest last = server.lastRequest(QStringLiteral("Logging.GetLogEntries"));
    QList<QVariantMap> requests;
    for (int offset = 0; offset < total; offset += pageSize) {
        QVariantMap params = last.params;
        params.insert(QStringLiteral("offset"), offset);
        requests.append(params);
    }
    return requests;
}

// The test server's part: the same queries, on their own.
QList<double> timeQueries(const QList<QVariantMap> &requests, const std::function<QVariantMap(const QVariantMap &)> &query)
{
    QList<double> queryMs;
    QElapsedTimer clock;
    for (const QVariantMap &params : requests) {
        clock.start();
        const QVariantMap reply = query(params);
        queryMs.append(clock.nsecsElapsed() / 1e6);
        Q_UNUSED(reply)
    }
    return queryMs;
}

// The model's part: the same pages handed to the reply slot of a model of
// its own, without sockets and JSON.
QList<double> timeReplies(const QList<QVariantMap> &requests, const std::function<QVariantMap(const QVariantMap &)> &query,
                          QAbstractItemModel &bare, int total)
{
    QList<double> modelMs;
    QElapsedTimer clock;
    for (const QVariantMap &params : requests) {
        const QVariantMap reply = query(params);
        clock.start();
        QMetaObject::invokeMethod(&bare, "logsReply", Q_ARG(int, 0), Q_ARG(QVariantMap, reply));
        modelMs.append(clock.nsecsElapsed() / 1e6);
    }
    if (bare.rowCount() != total)
        qFatal("The model took %d of %d entries", bare.rowCount(), total);
    return modelMs;
}

Walk walk(TestServer &server, TestLogStore &store, Engine &engine, Qt::SortOrder order, QTextStream &out)
{
    const int total = store.count();
    const qint64 heapBefore = heapInUse();
    const auto setUp = [order](NewLogsModel &model) {
        model.setSource(QStringLiteral("core"));
        model.setSortOrder(order);
        model.setFetchBlockSize(pageSize);
    };
    const auto query = [&store](const QVariantMap &params) {
        return QVariantMap{{QStringLiteral("logEntries"), store.query(params)}};
    };
    NewLogsModel model;
    model.setEngine(&engine);
    setUp(model);

    Walk result;
    result.pageMs = timePages(server, model, store.count(), [&model](int) { model.fetchLogs(); },
                              [&model]() { return model.busy(); });
    result.heapPerEntry = double(heapInUse() - heapBefore) / total;
    const QList<QVariantMap> requests = pageRequests(server, total);
    result.queryMs = timeQueries(requests, query);
    NewLogsModel bare;
    setUp(bare);
    result.modelMs = timeReplies(requests, query, bare, total);
    result.report(QStringLiteral("NewLogsModel, ") + (order == Qt::AscendingOrder ? "oldest first" : "newest first"),
                  total, out);
    return result;
}

// A model of the older log format, set up as the interface sets it up: the
// graph model draws into a line series of its own. Both look things up in
// the engine's thing list.
struct OlderModel
{
    OlderModel(bool graph, Engine *engine)
    {
        if (graph) {
            auto *graphModel = new LogsModelNg;
            graphModel->setGraphSeries(&series);
            model.reset(graphModel);
        } else {
            auto *logsModel = new LogsModel;
            logsModel->setFetchBlockSize(pageSize);
            model.reset(logsModel);
        }
        model->setEngine(engine);
    }

    QLineSeries series;
    std::unique_ptr<PagedLogEntriesModel> model;
};

Walk walkOlder(TestServer &server, TestOlderLogStore &store, Engine &engine, bool graph, QTextStream &out)
{
    const int total = store.count();
    const qint64 heapBefore = heapInUse();
    const auto query = [&store](const QVariantMap &params) { return store.query(params); };
    OlderModel walked(graph, &engine);
    PagedLogEntriesModel &model = *walked.model;

    Walk result;
    // Completing the declaration asks for the first page.
    result.pageMs = timePages(
            server, model, total,
            [&model](int rows) {
                if (rows == 0)
                    model.componentComplete();
                else
                    model.fetchMore(QModelIndex());
            },
            [&model]() { return model.busy(); });
    if (graph && walked.series.count() != total + 1)
        qFatal("The series holds %d points for %d entries", int(walked.series.count()), total);
    result.heapPerEntry = double(heapInUse() - heapBefore) / total;
    const QList<QVariantMap> requests = pageRequests(server, total);
    result.queryMs = timeQueries(requests, query);
    OlderModel bare(graph, &engine);
    result.modelMs = timeReplies(requests, query, *bare.model, total);
    result.report(graph ? QStringLiteral("LogsModelNg drawing a line series, newest first")
                        : QStringLiteral("LogsModel, newest first"),
                  total, out);
    return result;
}

void compare(const QString &title, const Walk &older, const Walk &newer, QTextStream &out)
{
    out << title << ", the store's query left out:\n";
    out << "  against the NewLogsModel walk: " << older.wholeMs() / newer.wholeMs() << " times (aim: within 2)\n";
    out << "  last pages against its first: " << older.lastMs() / older.firstMs() << " times (aim: within 1.25)\n";
    out.flush();
}

bool connectEngine(Engine &engine, ZintuHosts &hosts, TestServer &server, bool withThings)
{
    ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
    host->setUuid(server.serverUuid());
    engine.jsonRpcClient()->connectToHost(host);
    return server.waitFor([&]() {
        return engine.jsonRpcClient()->connected()
                && (!withThings || engine.thingManager()->vendors()->rowCount() > 0);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt Charts needs the widgets application.
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int total = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    TestServer server;
    server.listen();
    TestLogStore store;
    store.install(&server);
    QList<TestLogStore::Entry> entries;
    entries.reserve(total);
    const qint64 first = QDateTime::currentMSecsSinceEpoch() - qint64(total) * 1000 - 3600000;
    for (int i = 0; i < total; ++i)
        entries.append({QStringLiteral("core"), first + qint64(i) * 1000, {{QStringLiteral("power"), i * 0.5}}});
    store.addEntries(entries);

    // The same moments and values as the thermostat's temperature, in the
    // older format.
    TestServer olderServer;
    olderServer.listen();
    TestOlderLogStore olderStore;
    olderStore.install(&olderServer);
    const TestOlderLogStore::Thermostat thermostat(olderServer.home());
    QList<TestOlderLogStore::Entry> olderEntries;
    olderEntries.reserve(total);
    for (const TestLogStore::Entry &entry : qAsConst(entries)) {
        olderEntries.append(TestOlderLogStore::stateChange(thermostat.thingId, thermostat.temperature, entry.timestamp,
                                                           entry.values.value(QStringLiteral("power"))));
    }
    olderStore.addEntries(olderEntries);

    ZintuHosts hosts;
    Engine engine;
    Engine olderEngine;
    if (!connectEngine(engine, hosts, server, false) || !connectEngine(olderEngine, hosts, olderServer, true))
        qFatal("No session with the test servers");

    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    const Walk newestFirst = walk(server, store, engine, Qt::DescendingOrder, out);
    walk(server, store, engine, Qt::AscendingOrder, out);
    const Walk logs = walkOlder(olderServer, olderStore, olderEngine, false, out);
    const Walk graph = walkOlder(olderServer, olderStore, olderEngine, true, out);
    compare(QStringLiteral("LogsModel"), logs, newestFirst, out);
    compare(QStringLiteral("LogsModelNg"), graph, newestFirst, out);
    return 0;
}
