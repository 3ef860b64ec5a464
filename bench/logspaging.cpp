// Pages a large log from the test server into a NewLogsModel over loopback
// TCP, 1000 entries a page, and reports the time per 1000 entries at the
// start and at the end of the walk (equal times mean a cost linear in the
// number of entries), with the test server's query and the model's handling
// of the same pages measured on their own beside it (the rest is JSON and
// the socket on both sides), and the heap memory per entry that the model
// holds afterwards.
//
//     bench_logspaging [entries]      (default 100000)

#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "logs/newlogsmodel.h"

#include "testlogstore.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextStream>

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

void walk(TestServer &server, TestLogStore &store, Engine &engine, Qt::SortOrder order, QTextStream &out)
{
    const int total = store.count();
    const qint64 heapBefore = heapInUse();
    QList<double> pageMs;
    QList<double> queryMs;
    QList<double> modelMs;
    {
        NewLogsModel model;
        model.setEngine(&engine);
        model.setSource(QStringLiteral("core"));
        model.setSortOrder(order);
        model.setFetchBlockSize(pageSize);

        QElapsedTimer clock;
        while (model.rowCount() < total) {
            const int before = model.rowCount();
            clock.start();
            model.fetchLogs();
            if (!server.waitFor([&]() { return !model.busy(); }, 600000))
                qFatal("No reply to the page at %d", before);
            pageMs.append(clock.nsecsElapsed() / 1e6);
            if (model.rowCount() == before)
                qFatal("The walk stopped at %d of %d entries", before, total);
        }

        const qint64 heapWithRows = heapInUse();

        // The test server's part: the same queries, on their own.
        const TestServerRequest last = server.lastRequest(QStringLiteral("Logging.GetLogEntries"));
        for (int offset = 0; offset < total; offset += pageSize) {
            QVariantMap params = last.params;
            params.insert(QStringLiteral("offset"), offset);
            clock.start();
            const QVariantList page = store.query(params);
            queryMs.append(clock.nsecsElapsed() / 1e6);
            Q_UNUSED(page)
        }

        // The model's part: the same pages handed to its reply slot, into
        // a model of its own, without sockets and JSON.
        NewLogsModel bare;
        bare.setSource(QStringLiteral("core"));
        bare.setSortOrder(order);
        bare.setFetchBlockSize(pageSize);
        for (int offset = 0; offset < total; offset += pageSize) {
            QVariantMap params = last.params;
            params.insert(QStringLiteral("offset"), offset);
            const QVariantMap reply{{QStringLiteral("logEntries"), store.query(params)}};
            clock.start();
            QMetaObject::invokeMethod(&bare, "logsReply", Q_ARG(int, 0), Q_ARG(QVariantMap, reply));
            modelMs.append(clock.nsecsElapsed() / 1e6);
        }
        if (bare.rowCount() != total)
            qFatal("The model took %d of %d entries", bare.rowCount(), total);

        const int pages = int(pageMs.count());
        const int sample = qMin(10, pages);
        out << (order == Qt::AscendingOrder ? "oldest first" : "newest first") << ": " << total << " entries in "
            << pages << " pages\n";
        out << "  ms per 1000 entries, first " << sample << " pages: " << average(pageMs, 0, sample)
            << " (test server query " << average(queryMs, 0, sample) << ", model "
            << average(modelMs, 0, sample) << ")\n";
        out << "  ms per 1000 entries, last " << sample << " pages:  " << average(pageMs, pages - sample, sample)
            << " (test server query " << average(queryMs, pages - sample, sample) << ", model "
            << average(modelMs, pages - sample, sample) << ")\n";
        out << "  heap per entry held by the model: " << double(heapWithRows - heapBefore) / total << " bytes\n";
        out.flush();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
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

    ZintuHosts hosts;
    Engine engine;
    ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
    host->setUuid(server.serverUuid());
    engine.jsonRpcClient()->connectToHost(host);
    if (!server.waitFor([&]() { return engine.jsonRpcClient()->connected(); }))
        qFatal("No session with the test server");

    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    walk(server, store, engine, Qt::DescendingOrder, out);
    walk(server, store, engine, Qt::AscendingOrder, out);
    return 0;
}
