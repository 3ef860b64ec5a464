// Measures the things page's proxy (grouped by interface, sorted by name) over
// a generated home fetched from the test server: a search typed character by
// character, then cleared, as the time each change takes in the proxy, the
// median with its spread over the runs. First, the time a new proxy takes to
// show all things in order (a page makes a dozen of them when it opens).
//
//     bench_thingssearch [runs] [--only THINGS]

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "things/thingsproxy.h"

#include "fetchbaseline.h"
#include "generatedhome.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTextStream>

// The test server runs in this same process, so its replies and the engine's fetch share one
// thread's event loop. Nothing is timed until that fetch is over.
int main(int argc, char *argv[])
{
    // Qt reads the platform when the application object is built, so this has to come first. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    const QStringList arguments = app.arguments();
    // A first argument that begins with a dash is no run count: "--only 500" gives 7 runs over 500
    // things, "3 --only 500" gives 3.
    const int runs = arguments.size() > 1 && !arguments.at(1).startsWith('-') ? arguments.at(1).toInt() : 7;
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    // Index 0 is the program's own path, hence the test for more than 0. With no number after it,
    // the option leaves the default of 10000.
    const int thingCount = only > 0 && only + 1 < arguments.size() ? arguments.at(only + 1).toInt() : 10000;

    const GeneratedHome home(150, thingCount);
    // Both replies are turned into text once, up front. The handlers hold these arrays by
    // reference and add only the id of each request.
    const QByteArray classes = QJsonDocument::fromVariant(QVariantMap{{"thingClasses", home.thingClasses}})
                                       .toJson(QJsonDocument::Compact);
    const QByteArray things =
            QJsonDocument::fromVariant(QVariantMap{{"things", home.things}}).toJson(QJsonDocument::Compact);
    TestServer server;
    server.setPieceDelay(0);
    server.listen();
    server.setHandler("Integrations.GetThingClasses", [&](const TestServerRequest &request) {
        return TestServerReply::raw(FetchBaseline::replyMessage(classes, request.commandId()));
    });
    server.setHandler("Integrations.GetThings", [&](const TestServerRequest &request) {
        return TestServerReply::raw(FetchBaseline::replyMessage(things, request.commandId()));
    });

    Engine engine;
    ZintuHosts hosts;
    ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
    host->setUuid(server.serverUuid());
    engine.jsonRpcClient()->connectToHost(host);
    server.waitFor([&]() { return engine.thingManager()->things()->rowCount() == thingCount; }, 600000);

    QList<double> made;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        // The clock is read before the proxy goes out of scope, so its destruction is not counted.
        // Nanoseconds over 1e6 are milliseconds: 2 500 000 gives 2.5.
        clock.start();
        ThingsProxy fresh;
        fresh.setGroupByInterface(true);
        fresh.setEngine(&engine);
        made << clock.nsecsElapsed() / 1e6;
    }

    ThingsProxy proxy;
    proxy.setGroupByInterface(true);
    proxy.setEngine(&engine);
    // With no filter set every thing has to be listed, or the times below would be those of a
    // smaller list.
    if (proxy.rowCount() != thingCount)
        qFatal("The proxy shows %d of %d things", proxy.rowCount(), thingCount);

    const QStringList typed{"T", "Th", "Thing 1", "Thing 12", "Thing 123"};
    // One slot more than the texts, for the clearing: with five texts, steps 0 to 4 type and step
    // 5 clears.
    QList<QList<double>> times(typed.size() + 1);
    QList<int> shown(typed.size() + 1);
    // One proxy serves all the runs. Each run ends with the filter cleared, so the next "T" again
    // starts from the full list.
    for (int run = 0; run < runs; ++run) {
        for (int step = 0; step <= typed.size(); ++step) {
            QElapsedTimer clock;
            clock.start();
            proxy.setNameFilter(step < typed.size() ? typed.at(step) : QString());
            times[step] << clock.nsecsElapsed() / 1e6;
            // Counted after the clock is read, to stay out of the time. Each run overwrites it, so
            // the last run's count is printed.
            shown[step] = proxy.rowCount();
        }
    }
    QTextStream out(stdout);
    const auto [madeLow, madeHigh] = FetchBaseline::spread(made);
    out << QString::asprintf("%6d things, a new proxy sorted: %.1f ms [%.1f-%.1f]\n", thingCount,
                             FetchBaseline::median(made), madeLow, madeHigh);
    out << "things  search  shown  ms [spread]\n";
    for (int step = 0; step <= typed.size(); ++step) {
        const auto [low, high] = FetchBaseline::spread(times.at(step));
        out << QString::asprintf("%6d  %-9s  %5d  %.1f [%.1f-%.1f]\n", thingCount,
                                 step < typed.size() ? qPrintable(typed.at(step)) : "(cleared)", shown.at(step),
                                 FetchBaseline::median(times.at(step)), low, high);
    }
    return 0;
}
