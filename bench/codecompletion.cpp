// Measures one context analysis of the script editor (CodeCompletion's
// update()) at the end of generated scripts of 200 and 2000 lines, with a
// connected engine that knows 100 or 1000 things, in two contexts: a thing
// being named (thingId: "...) and an id followed by a dot (action0.ex, the
// id declared at the top); for comparison also in an object block (r inside
// a Timer), where most typing happens. Each call follows an edit, so that
// the analysis runs. Beside it, on the same document, one search of the
// whole document for a regular expression (QTextDocument::find without a
// match), the unit of the ratios. Times are the best of the runs: the
// machine may be busy with other work.
//
//     bench_codecompletion [runs] [--only LINES THINGS]      (default 21 runs)
//
// With --only, just that configuration is measured (for a profiler, e.g.
// `perf record bench_codecompletion 200 --only 2000 100`).

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "scripts/codecompletion.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include "generatedhome.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

double best(const QList<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// A root block of ThingAction and Timer blocks, ten lines each, and at the
// end the line with the cursor in a block of its own.
QString script(int lines, int things, const QString &lastBlock)
{
    QString text = QStringLiteral("import QtQuick 2.0\nimport Zintu 1.0\n\nItem {\n");
    for (int unit = 0; text.count(QLatin1Char('\n')) < lines - 8; ++unit) {
        const QString thingId = GeneratedHomeWire::id(QStringLiteral("thing%1").arg(unit % things));
        text += QStringLiteral("    ThingAction {\n"
                               "        id: action%1\n"
                               "        thingId: \"%2\" // Thing %3\n"
                               "        actionName: \"state0\"\n"
                               "    }\n"
                               "    Timer {\n"
                               "        id: timer%1\n"
                               "        interval: 1000\n"
                               "        onTriggered: action%1.execute({\"state0\": 1})\n"
                               "    }\n")
                        .arg(unit)
                        .arg(thingId)
                        .arg(unit % things);
    }
    return text + lastBlock + QStringLiteral("}\n");
}

const QString cursorMark = QStringLiteral("|");

struct Context
{
    QString name;
    QString lastBlock;
};

const QList<Context> contexts{
    {"thing", "    ThingState {\n        thingId: \"Thing 1|\n    }\n"},
    {"id", "    Timer {\n        onTriggered: {\n            action0.ex|\n        }\n    }\n"},
    // Not asked for; the most common place to type, for comparison.
    {"block", "    Timer {\n        interval: 5\n        r|\n    }\n"},
};

struct Result
{
    double updateMs = 0;
    double findMs = 0;
};

Result measure(Engine *engine, int lines, int things, const Context &context, int runs)
{
    QString text = script(lines, things, context.lastBlock);
    const int cursor = int(text.indexOf(cursorMark));
    text.remove(cursor, 1);
    QTextDocument document(text);
    CodeCompletion completion;
    completion.setEngine(engine);
    completion.setTextDocument(&document);

    QList<double> updates;
    for (int run = 0; run < runs; ++run) {
        // An edit after the cursor, which analyses there; then the measured
        // one.
        QTextCursor editor(&document);
        editor.movePosition(QTextCursor::End);
        editor.insertText(QStringLiteral(" "));
        editor.deletePreviousChar();
        completion.setCursorPosition(cursor);
        QElapsedTimer clock;
        clock.start();
        completion.update();
        updates << clock.nsecsElapsed() / 1e6;
    }
    if (completion.model()->count() == 0)
        qFatal("The %s context offered nothing", qPrintable(context.name));

    const QRegularExpression absent(QStringLiteral("x[0-9]{3}y"));
    QList<double> finds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!document.find(absent, 0).isNull())
            qFatal("The pattern of the baseline matched");
        finds << clock.nsecsElapsed() / 1e6;
    }
    return {best(updates), best(finds)};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList arguments = app.arguments();
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt() : 21;
    QList<int> thingCounts{100, 1000};
    QList<int> lineCounts{200, 2000};
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    if (only > 0 && only + 2 < arguments.size()) {
        lineCounts = {arguments.at(only + 1).toInt()};
        thingCounts = {arguments.at(only + 2).toInt()};
    }

    QTextStream out(stdout);
    out << "lines  things  context  update ms  find ms  update/find\n";
    std::map<std::tuple<int, int, QString>, Result> results;
    for (const int things : thingCounts) {
        const GeneratedHome home(10, things);
        TestServer server;
        server.home().thingClasses = home.thingClasses;
        server.home().things = home.things;
        server.listen();
        ZintuHosts hosts;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), server.url(QStringLiteral("zintu")));
        host->setUuid(server.serverUuid());
        Engine engine;
        engine.jsonRpcClient()->connectToHost(host);
        server.waitFor([&]() { return engine.thingManager()->things()->rowCount() == things; }, 600000);

        for (const int lines : lineCounts) {
            for (const Context &context : contexts) {
                const Result r = measure(&engine, lines, things, context, runs);
                results[{lines, things, context.name}] = r;
                out << QString::asprintf("%5d  %6d  %7s  %9.3f  %7.3f  %11.1f\n", lines, things,
                                         qPrintable(context.name), r.updateMs, r.findMs, r.updateMs / r.findMs);
                out.flush();
            }
        }
    }
    if (results.size() < 12)
        return 0;
    for (const Context &context : contexts) {
        const Result &base = results[{200, 100, context.name}];
        const Result &longer = results[{2000, 100, context.name}];
        out << QString::asprintf("%s context, growth of update(): 10x lines %.2f (of one find: %.2f), "
                                 "10x things %.2f\n",
                                 qPrintable(context.name), longer.updateMs / base.updateMs,
                                 longer.findMs / base.findMs,
                                 results[{200, 1000, context.name}].updateMs / base.updateMs);
    }
    return 0;
}
