// What the replies of a first fetch make the program build, and keep: the
// engine fetches from a server in a process of its own over loopback TCP,
// and each scenario runs in a process of its own as well, so that memory
// freed by one is not reused by the next and hides its peak. Printed per
// scenario: the rows listed, whether the session refused the answer, the
// resident size that the fetch added at its peak ("VmHWM", reset through
// clear_refs) and what it still holds once the memory freed has been given
// back, the peak as a ratio to the resident size before the fetch, the
// longest the event loop was kept from a 10 ms timer meanwhile, in ticks of
// it (what a termination signal or the interface would have waited for),
// and the time to the end of the fetch or to the refusal. A list at its
// budget ("full") also gives that longest turn in runs of the reference
// that the table of intakes judges it by (see TurnReference): the same
// thread making the text of a reply of 1000 things into variants, just
// before and just after the fetch. After a refusal
// the benchmark goes no further: the program would connect again, and each
// attempt costs the same.
//
//     bench_replybudget                      every scenario below, then the costs
//     bench_replybudget rules N              N rules of nothing but an id, each
//                                            detail answered with a bare rule
//     bench_replybudget things N             N things of nothing but an id and
//                                            a class, in one reply
//     bench_replybudget home THINGS CLASSES  the generated home (GeneratedHome)
//     bench_replybudget list METHOD [N]      N bare entries of the list that
//                                            the method's reply fills (see
//                                            FilledLists), by default as
//                                            many as the value limit lets
//                                            through; each list in turn when
//                                            run without arguments
//     bench_replybudget full NAME            the list of that name (see
//                                            FullLists) at its budget, of
//                                            full entries as a server sends
//                                            them; each list in turn when
//                                            NAME is "all"
//     bench_replybudget bare METHOD N        N empty objects ({},{},...) in
//                                            the list that the method's
//                                            reply fills: three bytes an
//                                            entry, the most entries a
//                                            message of the value limit holds
//     bench_replybudget costs                the heap that one bare entry of
//                                            each kind takes once read and listed
//
// The costs are the bytes in use by the allocator (mallinfo2) per entry of
// 20 000 read as the managers read them, beside what the entry takes on the
// wire: the ratio of the two is what a reply of such entries makes of the
// bytes the session lets through.

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "core/freedmemory.h"
#include "engine/engine.h"
#include "rules/ruleparser.h"
#include "rules/rulemanager.h"
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thingmanager.h"
#include "things/thingreader.h"
#include "things/things.h"
#include "types/ioconnection.h"
#include "types/ioconnections.h"
#include "types/plugin.h"
#include "types/plugins.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/rules.h"
#include "types/vendor.h"
#include "types/vendors.h"

#include "connection/session/jsonrpcmessagepump.h"

#include "fetchbaseline.h"
#include "filledlists.h"
#include "fulllists.h"
#include "generatedhome.h"
#include "residentsize.h"
#include "turnreference.h"
#include "testserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTextStream>
#include <QThreadPool>
#include <QtCore/qtestsupport_core.h>
#include <QTimer>

#include <ctime>
#include <functional>
#include <memory>

#include <malloc.h>

namespace {

QByteArray id(qsizetype n)
{
    return "\"{00000000-0000-4000-8000-" + QByteArray::number(n).rightJustified(12, '0') + "}\"";
}

// [{"id":...<members>},...]
QByteArray entriesWithIds(qsizetype count, const QByteArray &members)
{
    QByteArray text;
    text.reserve(count * (54 + members.size()) + 2);
    text += '[';
    for (qsizetype i = 1; i <= count; ++i)
        text += (i > 1 ? ",{\"id\":" : "{\"id\":") + id(i) + members + '}';
    text += ']';
    return text;
}

// The list of the table that the method's reply fills.
FilledList filledList(const QString &method)
{
    for (const FilledList &list : FilledLists::all()) {
        if (list.method == method)
            return list;
    }
    qFatal("No list is filled by %s", qPrintable(method));
}

// As many entries as the session's value limit lets through in one reply:
// the entry itself and each of its members is a value.
qsizetype entriesAtTheValueLimit(const FilledList &list)
{
    const qsizetype values = list.entries(1).count(':') + 1;
    return JsonRpcMessagePump::MaximumValues * 99 / 100 / values;
}

qsizetype listedCount(const QStringList &scenario)
{
    return scenario.size() > 2 ? scenario.value(2).toLongLong() : entriesAtTheValueLimit(filledList(scenario.value(1)));
}

// --- The server, in a process of its own

// The demo home, which answers every request the managers send, and the
// table of the lists at their budgets.
struct FullListsServed
{
    explicit FullListsServed(TestServer &server)
        : demo(server)
    {
        // The backups come with protocol 9.0, the report profiles with 0.2.
        server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0"));
        demo.chargingSessions().setVersion(QStringLiteral("0.2"));
        lists = FullLists::all(demo, server);
    }

    DemoHome demo;
    QList<FullList> lists;
};

FullList fullList(const FullListsServed &served, const QString &name)
{
    for (const FullList &list : served.lists) {
        if (QLatin1String(list.name) == name)
            return list;
    }
    qFatal("No list is named %s", qPrintable(name));
}

int serve(const QStringList &scenario)
{
    TestServer server;
    server.setPieceDelay(0);
    std::unique_ptr<FullListsServed> served;
    if (scenario.value(0) == QLatin1String("full"))
        served = std::make_unique<FullListsServed>(server);
    if (!server.listen())
        return 1;
    const QString kind = scenario.value(0);
    const qsizetype count = scenario.value(1).toLongLong();
    if (kind == QLatin1String("rules")) {
        const QByteArray list = "{\"ruleDescriptions\":" + entriesWithIds(count, QByteArray()) + '}';
        server.setReply(QStringLiteral("Rules.GetRules"), TestServerReply::successWithParamsText(list));
        server.setHandler(QStringLiteral("Rules.GetRuleDetails"), [&server](const TestServerRequest &request) {
            const QByteArray ruleId = request.params.value(QStringLiteral("ruleId")).toUuid().toByteArray();
            // Nothing of it is kept: a million requests would fill the server.
            server.clearRequests();
            return TestServerReply::successWithParamsText("{\"rule\":{\"id\":\"" + ruleId + "\"}}");
        });
    } else if (kind == QLatin1String("things")) {
        const QByteArray light = server.home().thingClassId(QStringLiteral("sampleDimmableLight")).toByteArray();
        const QByteArray list = entriesWithIds(count, ",\"thingClassId\":\"" + light + '"');
        server.setReply(QStringLiteral("Integrations.GetThings"),
                        TestServerReply::successWithParamsText("{\"things\":" + list + '}'));
    } else if (kind == QLatin1String("list") || kind == QLatin1String("bare")) {
        const FilledList list = filledList(scenario.value(1));
        if (list.prepare)
            list.prepare(server);
        const qsizetype listed = listedCount(scenario);
        const QByteArray params = kind == QLatin1String("bare")
                ? BareLists::params(list.key, BareLists::empties(listed), list.otherParams)
                : list.params(listed);
        server.setReply(list.method, TestServerReply::successWithParamsText(params));
    } else if (kind == QLatin1String("full")) {
        const FullList list = fullList(*served, scenario.value(1));
        if (list.prepare)
            list.prepare(served->demo);
        server.setReply(list.method, TestServerReply::successWithParamsText(list.params()));
    } else if (kind == QLatin1String("home")) {
        const GeneratedHome home(scenario.value(2).toInt(), int(count));
        server.home().thingClasses = home.thingClasses;
        server.home().things = home.things;
    }
    QTextStream(stdout) << server.url(QStringLiteral("zintu")).toString() << ' ' << server.serverUuid().toString()
                        << Qt::endl;
    return QCoreApplication::exec();
}

// --- The program's side

void measure(const QStringList &scenario)
{
    QProcess serverProcess;
    serverProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serverProcess.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--serve")} + scenario);
    if (!serverProcess.waitForReadyRead(600000))
        qFatal("The server did not start");
    const QList<QByteArray> address = serverProcess.readLine().trimmed().split(' ');

    ZintuHosts hosts;
    Engine engine;
    ZintuHost *host = hosts.createLanHost(QStringLiteral("bench"), QUrl(QString::fromLatin1(address.value(0))));
    host->setUuid(QUuid(QString::fromLatin1(address.value(1))));
    JsonRpcClient *client = engine.jsonRpcClient();
    const QString kind = scenario.value(0);
    std::function<QAbstractItemModel *()> listed = [&engine, kind]() -> QAbstractItemModel * {
        if (kind == QLatin1String("rules"))
            return engine.ruleManager()->rules();
        return engine.thingManager()->things();
    };
    // The fetch is over once the things and rules are in, and the vendors,
    // the end of the thing manager's chain.
    const auto fetched = [&]() {
        return client->connected() && !engine.thingManager()->fetchingData() && !engine.ruleManager()->fetchingData()
                && engine.thingManager()->vendors()->rowCount() > 0;
    };
    // A list of the table is asked for with the first fetch, or once it is
    // over, as the page that shows it does.
    QObject owner;
    std::function<bool()> done = fetched;
    const bool ofTheTable = kind == QLatin1String("list") || kind == QLatin1String("bare");
    bool askedInTheFirstFetch = false;
    qsizetype rowsListed = 0;
    // The client's copy of the table, for the lists' managers; its server
    // serves nothing.
    TestServer unserved;
    std::unique_ptr<FullListsServed> fullTable;
    // How a list of either table is opened, and the rows it then holds.
    std::function<std::function<QAbstractItemModel *()>(Engine *, QObject *)> openList;
    if (kind == QLatin1String("full")) {
        fullTable = std::make_unique<FullListsServed>(unserved);
        const FullList list = fullList(*fullTable, scenario.value(1));
        openList = list.open;
        askedInTheFirstFetch = list.fetchedBySession;
        rowsListed = list.rowsOf(list.length());
    } else if (ofTheTable) {
        const FilledList list = filledList(scenario.value(1));
        openList = list.open;
        askedInTheFirstFetch = list.inFirstFetch;
        rowsListed = listedCount(scenario);
    }
    if (openList) {
        if (askedInTheFirstFetch) {
            listed = openList(&engine, &owner);
        } else {
            client->connectToHost(host);
            if (!QTest::qWaitFor(fetched, 600000))
                qFatal("The first fetch did not end");
        }
        done = [&listed, rowsListed]() { return listed() && listed()->rowCount() >= rowsListed; };
    }

    // For a list at its budget: the turn reference, before and after.
    std::unique_ptr<TurnReference> reference;
    if (fullTable) {
        const FullList &things = fullTable->lists.at(0);
        reference = std::make_unique<TurnReference>(TurnReference::replyText(things.key, 1000, things.entryAt));
        reference->sample(5);
        FreedMemory::release();
    }
    const double before = ResidentSize::megabytes("VmRSS:");
    ResidentSize::resetPeak();
    QElapsedTimer clock;
    clock.start();
    bool refused = false;
    QEventLoop fetching;
    QObject::connect(client, &JsonRpcClient::sessionErrorChanged, &fetching, [&]() {
        if (client->sessionError() == JsonRpcClient::SessionErrorNone)
            return;
        refused = true;
        fetching.quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &fetching, [&]() {
        if (done())
            fetching.quit();
    });
    poll.start(50);
    // A timer as the interface and the termination signals have them: the
    // longest gap between its ticks is the longest the event loop was held.
    constexpr int tickMs = 10;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    qint64 longestGapMs = 0;
    // The same gap in processor time of this thread, which other processes'
    // load does not stretch.
    const auto threadNanoseconds = []() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return qint64(spent.tv_sec) * 1000000000 + spent.tv_nsec;
    };
    qint64 lastTickProcessor = threadNanoseconds();
    qint64 longestProcessorNs = 0;
    QObject::connect(&ticks, &QTimer::timeout, &fetching, [&]() {
        longestGapMs = std::max(longestGapMs, sinceTick.restart());
        const qint64 processor = threadNanoseconds();
        longestProcessorNs = std::max(longestProcessorNs, processor - lastTickProcessor);
        lastTickProcessor = processor;
    });
    ticks.start(tickMs);
    sinceTick.start();
    if (openList && client->connected())
        listed = openList(&engine, &owner);
    else
        client->connectToHost(host);
    fetching.exec();
    const qint64 ms = clock.elapsed();
    longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
    longestProcessorNs = std::max(longestProcessorNs, threadNanoseconds() - lastTickProcessor);
    ticks.stop();
    const qsizetype rows = listed() ? listed()->rowCount() : 0;
    if (refused)
        client->disconnectFromHost();

    // What is left once the freed memory has been given back, as the
    // session has it given back a moment after the last large message.
    QEventLoop settling;
    QTimer::singleShot(4 * FreedMemory::ReleaseDelayMs, &settling, &QEventLoop::quit);
    settling.exec();
    QThreadPool::globalInstance()->waitForDone();
    const double peak = ResidentSize::megabytes("VmHWM:");
    QString inRuns;
    if (reference) {
        reference->sample(5);
        inRuns = QStringLiteral(", %1 runs of the reference's %2 ms")
                         .arg(reference->runsIn(longestProcessorNs), 0, 'f', 1)
                         .arg(reference->milliseconds(), 0, 'f', 1);
    }
    QTextStream(stdout) << QStringLiteral("%1  %2 rows  %3  peak +%4 MB (%5x before)  held +%6 MB  "
                                          "event loop held %7 ticks (%9 ms of processor time%10)  %8 ms\n")
                                   .arg(scenario.join(QLatin1Char(' ')), -44)
                                   .arg(rows, 7)
                                   .arg(refused ? QStringLiteral("refused") : QStringLiteral("fetched"), -7)
                                   .arg(peak - before, 6, 'f', 0)
                                   .arg(peak / before, 4, 'f', 1)
                                   .arg(ResidentSize::megabytes("VmRSS:") - before, 6, 'f', 0)
                                   .arg(double(longestGapMs) / tickMs, 5, 'f', 1)
                                   .arg(ms, 6)
                                   .arg(longestProcessorNs / 1000000, 5)
                                   .arg(inRuns);
    serverProcess.kill();
    serverProcess.waitForFinished();
}

// --- The cost of one bare entry

// Large blocks are mapped apart from the heap, and counted apart.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

QVariantList bareMaps(int count, const QVariantMap &map = QVariantMap())
{
    return QVariantList(count, map);
}

void printCosts()
{
    // The readers warn of every state whose type their class lacks.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int n = 20000;
    QTextStream out(stdout);
    // The entry's text with its ids written out, and the comma that parts
    // it from the next.
    const auto print = [&](const char *entry, const char *wire, int values, double bytes) {
        const qsizetype wireBytes =
                QByteArray(wire).replace("{...}", "{00000000-0000-4000-8000-000000000001}").size() + 1;
        out << QStringLiteral("%1  %2 B  on the wire %3 B in %4 values  %5 B per byte on the wire\n")
                       .arg(QLatin1String(entry), -36)
                       .arg(bytes / n, 5, 'f', 0)
                       .arg(wireBytes, 2)
                       .arg(values)
                       .arg(bytes / n / double(wireBytes), 4, 'f', 0);
        out.flush();
    };
    // The heap that building n entries takes.
    const auto cost = [](const std::function<void()> &build) {
        const double start = heapInUse();
        build();
        return heapInUse() - start;
    };
    const QString uuid = QStringLiteral("{00000000-0000-4000-8000-%1}");
    const auto idOf = [&uuid](int i) { return QUuid(uuid.arg(i, 12, 10, QLatin1Char('0'))); };

    Rules rules;
    QList<Rule *> listedRules;
    print("a rule, listed from its id", R"({"id":"{...}"})", 2, cost([&]() {
              for (int i = 0; i < n; ++i)
                  listedRules.append(new Rule(idOf(i), &rules));
              rules.insert(listedRules);
          }));
    Rule *rule = listedRules.first();
    const QVariantList empties = bareMaps(n);
    print("  an action of its details", "{}", 1, cost([&]() { RuleParser::parseRuleActions(empties, rule); }));
    print("  an event of its details", "{}", 1, cost([&]() { RuleParser::parseEventDescriptors(empties, rule); }));
    RuleAction *action = nullptr;
    print("  a param of an action", "{}", 1, cost([&]() {
              action = RuleParser::parseRuleAction({{QStringLiteral("ruleActionParams"), empties}});
          }));
    delete action;
    StateEvaluator *evaluator = nullptr;
    const QVariantMap condition{{QStringLiteral("stateDescriptor"), QVariantMap()}};
    print("  a condition", R"({"stateDescriptor":{}})", 2, cost([&]() {
              evaluator = RuleParser::parseStateEvaluator(
                      {{QStringLiteral("stateDescriptor"), QVariantMap()},
                       {QStringLiteral("childEvaluators"), bareMaps(n - 1, condition)}});
          }));
    delete evaluator;

    ThingClasses thingClasses;
    print("a thing class", "{}", 1, cost([&]() {
              for (int i = 0; i < n; ++i)
                  thingClasses.addThingClass(ThingClassReader::unpackThingClass({}));
          }));
    for (const char *key : {"paramTypes", "stateTypes", "eventTypes", "actionTypes"}) {
        ThingClass *thingClass = nullptr;
        const QByteArray entry = "  one of its " + QByteArray(key);
        print(entry.constData(), "{}", 1, cost([&]() {
                  thingClass = ThingClassReader::unpackThingClass({{QLatin1String(key), empties}});
              }));
        delete thingClass;
    }

    ThingClasses ofTheThings;
    ThingClass *light = ThingClassReader::unpackThingClass({{QStringLiteral("id"), idOf(0)}});
    ofTheThings.addThingClass(light);
    Things things;
    const auto readThings = [&](int count, int first, const QString &partsKey, const QString &partIdKey) {
        QVariantList parts;
        for (int i = 0; i < 15 && !partsKey.isEmpty(); ++i)
            parts.append(QVariantMap{{partIdKey, idOf(n + i)}});
        QList<Thing *> read;
        for (int i = 0; i < count; ++i) {
            QVariantMap map{{QStringLiteral("id"), idOf(first + i)}, {QStringLiteral("thingClassId"), light->id()}};
            if (!partsKey.isEmpty())
                map.insert(partsKey, parts);
            read.append(ThingReader::unpackThing(nullptr, map, &ofTheThings, nullptr, ThingReader::StateValues::Typed));
        }
        things.addThings(read);
    };
    print("a thing", R"({"id":"{...}","thingClassId":"{...}"})", 3,
          cost([&]() { readThings(n, 1, QString(), QString()); }));
    const double bare = cost([&]() { readThings(n / 15, n, QString(), QString()); });
    print("  one of its states", R"({"stateTypeId":"{...}"})", 2, cost([&]() {
              readThings(n / 15, 2 * n, QStringLiteral("states"), QStringLiteral("stateTypeId"));
          }) - bare);
    print("  one of its params", R"({"paramTypeId":"{...}"})", 2, cost([&]() {
              readThings(n / 15, 3 * n, QStringLiteral("params"), QStringLiteral("paramTypeId"));
          }) - bare);

    IOConnections ioConnections;
    print("an IO connection", R"({"id":"{...}"})", 2, cost([&]() {
              for (int i = 0; i < n; ++i)
                  ioConnections.addIOConnection(new IOConnection(idOf(i), {}, {}, {}, {}, false));
          }));
    Vendors vendors;
    print("a vendor", "{}", 1, cost([&]() {
              for (int i = 0; i < n; ++i)
                  vendors.addVendor(ThingClassReader::unpackVendor({}));
          }));
    Plugins plugins;
    print("a plugin", "{}", 1, cost([&]() {
              for (int i = 0; i < n; ++i)
                  plugins.addPlugin(ThingClassReader::unpackPlugin({}, &plugins));
          }));
    // What the session made of the same entries before any reader saw them.
    QList<QVariantList> variants;
    for (const char *entry : {"{}", R"({"id":"{...}"})", R"({"id":"{...}","thingClassId":"{...}"})"}) {
        const QByteArray text = QByteArray(entry).replace("{...}", "{00000000-0000-4000-8000-000000000001}");
        const QByteArray list = '[' + (text + ',').repeated(n - 1) + text + ']';
        const QByteArray name = QByteArray("the variants of ") + entry;
        print(name.constData(), entry, int(text.count(':') + 1),
              cost([&]() { variants.append(QJsonDocument::fromJson(list).toVariant().toList()); }));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The engine and its lists need no window system.
    QCoreApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--serve"))
        return serve(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("costs")) {
        printCosts();
        return 0;
    }
    if (arguments.value(0) == QLatin1String("full") && arguments.value(1) == QLatin1String("all")) {
        TestServer unserved;
        const FullListsServed table(unserved);
        for (const FullList &list : table.lists) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(app.applicationFilePath(), {QStringLiteral("full"), QString::fromLatin1(list.name)});
            run.waitForFinished(-1);
        }
        return 0;
    }
    if (!arguments.isEmpty()) {
        measure(arguments);
        return 0;
    }
    QList<QStringList> scenarios{{"home", "10000", "2000"}, {"things", "600000"}, {"rules", "250000"},
                                 {"rules", "500000"}, {"rules", "990000"}};
    for (const FilledList &list : FilledLists::all())
        scenarios.append({QStringLiteral("list"), list.method});
    // The field report's replies: refused, and to be given up at any moment.
    scenarios.append({QStringLiteral("bare"), QStringLiteral("Configuration.GetMqttPolicies"), QStringLiteral("990000")});
    scenarios.append({QStringLiteral("bare"), QStringLiteral("Scripts.GetScripts"), QStringLiteral("990000")});
    scenarios.append({QStringLiteral("costs")});
    for (const QStringList &scenario : scenarios) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(app.applicationFilePath(), scenario);
        run.waitForFinished(-1);
    }
    return 0;
}
