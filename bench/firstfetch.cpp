// Measures the handshake and first fetch of a generated home against the test
// server over loopback TCP: from connecting to the thing manager's
// fetchingData turning false. Beside it, in the same run, the time that
// QJsonDocument::fromJson alone takes for the same reply bytes, and that plus
// the conversion to a variant map, each as the median of 7 warm runs (the
// baseline that bench_programfetch uses too).
//
//     bench_firstfetch [runs] [--only THINGS]
//
// With --only, just that many things with whole writes are measured (for a
// profiler, e.g. `valgrind --tool=callgrind bench_firstfetch 1 --only 1000`).
//
// The last row fetches 10 000 things whose ids are numbered in a pattern
// ("{0000000a-nnnn-4000-8000-nnnnnnnnnnnn}") instead of name-based ones:
// beside the row of 10 000 with such random ids, it shows whether id-keyed
// lookups stay lookups whatever ids the server chooses.
//
// Also the heap that the fetched home keeps (bytes in use by the allocator
// once the fetch has ended and its replies are freed, against before
// connecting), per thing from the growth between the two sizes: what the
// things hold, without what the allocator keeps of freed memory.

#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include "fetchbaseline.h"
#include "generatedhome.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

#include <malloc.h>

namespace {

// A reply whose "params" are serialised once; only the id is put in per request.
struct SerialisedReply
{
    QByteArray params;

    explicit SerialisedReply(const QVariantMap &replyParams)
        : params(QJsonDocument::fromVariant(replyParams).toJson(QJsonDocument::Compact))
    {
    }

    QByteArray message(int id) const { return FetchBaseline::replyMessage(params, id); }
};

struct Result
{
    int things = 0;
    qsizetype bytes = 0;
    double fetchMs = 0;
    double parseMs = 0;
    double parseAndMapMs = 0;
    double heapKeptMb = 0;
};

double heapInUseMb()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

Result measure(int classCount, int thingCount, int runs, bool inPieces,
               GeneratedHome::ThingIds thingIds = GeneratedHome::ThingIds::Random)
{
    const GeneratedHome home(classCount, thingCount, thingIds);
    const SerialisedReply classesReply({{"thingClasses", home.thingClasses}});
    const SerialisedReply thingsReply({{"things", home.things}});
    const int pieceSize = 64 * 1024;

    TestServer server;
    server.setPieceDelay(0);
    server.listen();
    const auto rawReply = [inPieces, pieceSize](const SerialisedReply &reply, int commandId) {
        const QByteArray data = reply.message(commandId);
        TestServerReply raw = TestServerReply::raw(data);
        if (inPieces)
            raw = raw.splitInto(int((data.size() + pieceSize - 1) / pieceSize));
        return raw;
    };
    server.setHandler("Integrations.GetThingClasses", [&](const TestServerRequest &request) {
        return rawReply(classesReply, request.commandId());
    });
    server.setHandler("Integrations.GetThings", [&](const TestServerRequest &request) {
        return rawReply(thingsReply, request.commandId());
    });

    Result result;
    result.things = thingCount;
    result.bytes = classesReply.params.size() + thingsReply.params.size();

    QList<double> fetches;
    QList<double> heapKept;
    ZintuHosts hosts;
    for (int run = 0; run < runs; ++run) {
        const double heapBefore = heapInUseMb();
        Engine engine;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
        host->setUuid(server.serverUuid());
        QElapsedTimer clock;
        double elapsed = -1;
        QObject::connect(engine.thingManager(), &ThingManager::fetchingDataChanged, [&]() {
            if (!engine.thingManager()->fetchingData())
                elapsed = clock.nsecsElapsed() / 1e6;
        });
        clock.start();
        engine.jsonRpcClient()->connectToHost(host);
        server.waitFor([&]() { return elapsed >= 0; }, 600000);
        if (engine.thingManager()->things()->rowCount() != thingCount)
            qFatal("Fetched %d things, expected %d", engine.thingManager()->things()->rowCount(), thingCount);
        fetches << elapsed;
        // The replies' documents are kept a quarter second for the interface
        // to show what they brought, then a worker frees them.
        QEventLoop settling;
        QTimer::singleShot(500, &settling, &QEventLoop::quit);
        settling.exec();
        QThreadPool::globalInstance()->waitForDone();
        heapKept << heapInUseMb() - heapBefore;
        engine.jsonRpcClient()->disconnectFromHost();
        server.waitForNoConnections();
    }
    result.fetchMs = FetchBaseline::median(fetches);
    result.heapKeptMb = FetchBaseline::median(heapKept);

    const QList<QByteArray> messages{classesReply.message(3), thingsReply.message(4)};
    result.parseMs = FetchBaseline::warmMedianMs(messages, [](const QByteArray &message) {
        if (!QJsonDocument::fromJson(message).isObject())
            qFatal("Reply does not parse");
    });
    result.parseAndMapMs = FetchBaseline::warmMedianMs(messages, [](const QByteArray &message) {
        if (QJsonDocument::fromJson(message).toVariant().toMap().isEmpty())
            qFatal("Reply has no keys");
    });
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    const QStringList arguments = app.arguments();
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt() : 5;
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    QList<std::pair<int, bool>> configurations{{1000, false}, {10000, false}, {1000, true}, {10000, true}};
    if (only > 0 && only + 1 < arguments.size())
        configurations = {{arguments.at(only + 1).toInt(), false}};

    QTextStream out(stdout);
    out << "things  pieces  ids       reply MB  first fetch ms  fromJson ms  +toMap ms  fetch/fromJson"
           "  fetch/(+toMap)  heap kept MB\n";
    const auto print = [&out](const Result &r, bool pieces, const char *ids) {
        out << QString::asprintf("%6d  %6s  %-8s  %8.1f  %14.1f  %11.1f  %9.1f  %14.2f  %14.2f  %12.1f\n",
                                 r.things, pieces ? "64KiB" : "whole", ids, r.bytes / 1e6, r.fetchMs, r.parseMs,
                                 r.parseAndMapMs, r.fetchMs / r.parseMs, r.fetchMs / r.parseAndMapMs, r.heapKeptMb);
        out.flush();
    };
    QList<Result> results;
    for (const auto &[things, pieces] : configurations) {
        const Result r = measure(150, things, runs, pieces);
        results << r;
        print(r, pieces, "random");
    }
    if (results.size() < 4)
        return 0;
    const Result numbered = measure(150, 10000, runs, false, GeneratedHome::ThingIds::Numbered);
    print(numbered, false, "numbered");
    out << QString::asprintf("numbered ids against random ones, 10000 things: %.2f\n",
                             numbered.fetchMs / results.at(1).fetchMs);
    out << QString::asprintf("growth 1000 -> 10000 things: %.2f (whole), %.2f (64 KiB pieces); "
                             "heap kept %.2f KB per thing\n",
                             results.at(1).fetchMs / results.at(0).fetchMs,
                             results.at(3).fetchMs / results.at(2).fetchMs,
                             (results.at(1).heapKeptMb - results.at(0).heapKeptMb) * 1024 / 9000);
    return 0;
}
