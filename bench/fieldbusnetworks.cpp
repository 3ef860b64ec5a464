// Measures a server with many Z-Wave and Zigbee networks, N distinct ones
// (by default a tenth, half and all of what the program's list of them
// holds: 1 000, 5 000 and 10 000 Z-Wave networks, 500, 2 500 and 5 000
// Zigbee ones), served by the test server over the socket, with the node
// list of each asked for in turn as the managers do (the server answers
// each at once, with one device):
// - the engine and a manager, as the settings page makes it: from giving the
//   manager the engine to the network list taken in, and then to the last
//   node list taken in;
// - the interface loaded as the interface tests load it (offscreen, software
//   rendering): from tapping the entry under Server settings to the frame
//   that shows the network list, and then to the last node list taken in.
// Each time is also given as a ratio to the baseline of the same run: the
// median of 7 warm parses of the same network reply (QJsonDocument), the
// least any client must do with it. Linear work keeps the ratios alike from
// one N to the next; work that grows with N squared multiplies them by the
// growth of N. Beside each, the requests of the fetch that the program
// declared unanswered ("The server did not answer request"), which must be
// none: the server answers each at once.
//
// A Z-Wave network is listed with five keys (about 25 MB for 200 000, within
// the program's limit on the values of one message); --full-maps lists
// every key the server has, which passes that limit above about 150 000.
// A list longer than the program holds (--sizes past the manager's
// NetworkBudget) is refused whole.
//
//     bench_fieldbusnetworks [--sizes N,...] [--only zwave|zigbee] [--no-page] [--full-maps]

#include "interfacetest.h"

#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenodes.h"

#include "fetchbaseline.h"
#include "framewait.h"
#include "testzigbee.h"
#include "testzwave.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// The requests declared unanswered since the last reset.
int g_unanswered = 0;
QtMessageHandler g_previousHandler = nullptr;

void countUnanswered(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("The server did not answer request")))
        ++g_unanswered;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QUuid networkUuid(int n)
{
    return QUuid(QStringLiteral("{6d1c4a2e-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

QString serialPortOf(int n)
{
    return QStringLiteral("/dev/ttyBench%1").arg(n);
}

// One of the two kinds of network: how the server lists them and their
// nodes, and where the program shows them.
struct Kind
{
    QString name;
    QString getNetworks;
    QString getNodes;
    QString listKey;
    QString entry;
    QString pageName;
    QString managerName;
    QString listName;
    std::function<QVariantMap(int n)> network;
    std::function<TestServerReply(const QUuid &networkUuid)> nodes;
    // The most networks the program's list of them holds.
    qsizetype budget = 0;
};

QVariantMap zwaveNetwork(int n, bool fullMap)
{
    QVariantMap network = TestZWave::networkMap(networkUuid(n), serialPortOf(n), 0xC0DE0000u + uint(n));
    if (fullMap)
        return network;
    const QStringList kept{QStringLiteral("networkUuid"), QStringLiteral("serialPort"), QStringLiteral("homeId"),
                           QStringLiteral("isZWavePlus"), QStringLiteral("networkState")};
    for (const QString &key : network.keys()) {
        if (!kept.contains(key))
            network.remove(key);
    }
    return network;
}

Kind zwave(bool fullMaps)
{
    return {QStringLiteral("Z-Wave"),
            QStringLiteral("ZWave.GetNetworks"),
            QStringLiteral("ZWave.GetNodes"),
            QStringLiteral("networks"),
            QStringLiteral("zwave"),
            QStringLiteral("zwaveSettingsPage"),
            QStringLiteral("zwaveManager"),
            QStringLiteral("zwaveNetworkList"),
            [fullMaps](int n) { return zwaveNetwork(n, fullMaps); },
            [](const QUuid &uuid) {
                const QVariantMap controller = TestZWave::nodeMap(
                        uuid, TestZWave::ControllerId, QStringLiteral("Controller"), QStringLiteral("StaticController"),
                        QStringLiteral("CentralController"), QStringLiteral("CentralController"));
                return TestServerReply::success({{QStringLiteral("zwaveError"), QStringLiteral("ZWaveErrorNoError")},
                                                 {QStringLiteral("nodes"), QVariantList{controller}}});
            },
            ZWaveManager::NetworkBudget.most};
}

Kind zigbee()
{
    return {QStringLiteral("Zigbee"),
            QStringLiteral("Zigbee.GetNetworks"),
            QStringLiteral("Zigbee.GetNodes"),
            QStringLiteral("zigbeeNetworks"),
            QStringLiteral("zigbee"),
            QStringLiteral("zigbeeSettingsPage"),
            QStringLiteral("zigbeeManager"),
            QStringLiteral("zigbeeNetworkList"),
            [](int n) {
                return QVariantMap{{QStringLiteral("networkUuid"), networkUuid(n)},
                                   {QStringLiteral("serialPort"), serialPortOf(n)},
                                   {QStringLiteral("baudRate"), 115200},
                                   {QStringLiteral("backend"), QStringLiteral("deCONZ")},
                                   {QStringLiteral("networkState"), QStringLiteral("ZigbeeNetworkStateOnline")}};
            },
            [](const QUuid &uuid) {
                const QVariantMap coordinator = TestZigbee::nodeMap(
                        uuid, QStringLiteral("00:0d:6f:00:00:00:00:01"), 0, QStringLiteral("ZigbeeNodeTypeCoordinator"),
                        QStringLiteral("Bench"), QStringLiteral("Stick"), true, 255);
                return TestServerReply::success({{QStringLiteral("zigbeeError"), QStringLiteral("ZigbeeErrorNoError")},
                                                 {QStringLiteral("zigbeeNodes"), QVariantList{coordinator}}});
            },
            ZigbeeManager::NetworkBudget.most};
}

// The node count of the network in a row of a manager's list.
int nodeCount(QObject *networks, int row)
{
    if (auto *zwaveNetworks = qobject_cast<ZWaveNetworks *>(networks)) {
        const ZWaveNetwork *network = zwaveNetworks->get(row);
        return network ? network->nodes()->count() : -1;
    }
    if (auto *zigbeeNetworks = qobject_cast<ZigbeeNetworks *>(networks)) {
        const ZigbeeNetwork *network = zigbeeNetworks->get(row);
        return network ? network->nodes()->count() : -1;
    }
    return -1;
}

struct Result
{
    double networksMs = 0;
    double nodesMs = 0;
    int unanswered = 0;
    bool complete = false;
};

class FieldbusNetworks : public InterfaceTest
{
public:
    bool startProgram()
    {
        if (!server().listen())
            return false;
        server().setPieceDelay(0);
        return start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()})
                && runUntil([this]() { return engineOfView() && engineOfView()->jsonRpcClient()->connected(); },
                             60000);
    }

    // Serves n networks of the kind; the baseline of the run, in ms.
    double serve(const Kind &kind, int n)
    {
        QVariantList networks;
        networks.reserve(n);
        for (int i = 0; i < n; ++i)
            networks.append(kind.network(i));
        const QByteArray params =
                QJsonDocument::fromVariant(QVariantMap{{kind.listKey, networks}}).toJson(QJsonDocument::Compact);
        m_replySize = params.size();
        server().setHandler(kind.getNetworks, [params](const TestServerRequest &request) {
            return TestServerReply::raw(FetchBaseline::replyMessage(params, request.commandId()));
        });
        const auto nodes = kind.nodes;
        server().setHandler(kind.getNodes, [nodes](const TestServerRequest &request) {
            return nodes(request.params.value(QStringLiteral("networkUuid")).toUuid());
        });
        return FetchBaseline::warmMedianMs({FetchBaseline::replyMessage(params, 1)}, [](const QByteArray &message) {
            volatile bool parsed = !QJsonDocument::fromJson(message).isNull();
            Q_UNUSED(parsed)
        });
    }

    qsizetype replySize() const { return m_replySize; }

    // A manager of the kind on the program's engine, as the page makes it.
    template<typename Manager>
    Result engineAndManager(int n)
    {
        Result result;
        Manager manager;
        g_unanswered = 0;
        QElapsedTimer clock;
        clock.start();
        manager.setEngine(engineOfView());
        // A reply the program refuses ends the fetch too.
        const bool listed = runUntil([&]() { return !manager.fetchingData(); }, 1800000)
                && manager.networks()->count() == n;
        result.networksMs = clock.nsecsElapsed() / 1e6;
        const bool nodes = listed && runUntil([&]() { return nodeCount(manager.networks(), n - 1) == 1; }, 1800000);
        result.nodesMs = clock.nsecsElapsed() / 1e6;
        result.unanswered = g_unanswered;
        result.complete = nodes && nodeCount(manager.networks(), 0) == 1;
        // The rest of the fetch is answered before the next one starts.
        if (!sync())
            qWarning("The server did not answer a round trip");
        return result;
    }

    // The settings page of the kind, opened from the server menu.
    Result page(const Kind &kind, int n)
    {
        Result result;
        g_unanswered = 0;
        QElapsedTimer clock;
        clock.start();
        QObject *settings = openServerSettingsEntry(kind.entry, kind.pageName);
        QObject *manager = settings ? find(kind.managerName, settings) : nullptr;
        QObject *networks = manager ? manager->property("networks").value<QObject *>() : nullptr;
        QObject *list = settings ? find(kind.listName, settings) : nullptr;
        const bool listed = networks && list
                && runUntil([manager]() { return !manager->property("fetchingData").toBool(); }, 1800000)
                && runUntil([list, n]() { return list->property("count").toInt() == n; }, 10000);
        if (listed)
            waitForFrame(window());
        result.networksMs = clock.nsecsElapsed() / 1e6;
        const bool nodes = listed && runUntil([&]() { return nodeCount(networks, n - 1) == 1; }, 1800000);
        result.nodesMs = clock.nsecsElapsed() / 1e6;
        result.unanswered = g_unanswered;
        result.complete = nodes && nodeCount(networks, 0) == 1;
        if (!sync())
            qWarning("The server did not answer a round trip");
        returnHome();
        // The page and its manager go with the pop.
        runUntil([this, &kind]() { return !find(kind.pageName); }, 60000);
        return result;
    }

private:
    Engine *engineOfView() const { return hostView() ? hostView()->property("engine").value<Engine *>() : nullptr; }

    qsizetype m_replySize = 0;
};

QString row(const QString &what, double ms, double baselineMs, const Result &result)
{
    return QString::asprintf("  %-34s %10.1f ms  %8.1fx%s\n", qPrintable(what), ms, ms / baselineMs,
                             result.complete ? "" : "  (incomplete)");
}

} // namespace

int main(int argc, char *argv[])
{
    FetchBaseline::drawInThisProcess();
    QGuiApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    g_previousHandler = qInstallMessageHandler(countUnanswered);
    const QStringList arguments = app.arguments();
    QList<int> sizes;
    const qsizetype sizesAt = arguments.indexOf(QStringLiteral("--sizes"));
    if (sizesAt > 0 && sizesAt + 1 < arguments.size()) {
        sizes.clear();
        for (const QString &size : arguments.at(sizesAt + 1).split(QLatin1Char(',')))
            sizes.append(size.toInt());
    }
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 && onlyAt + 1 < arguments.size() ? arguments.at(onlyAt + 1) : QString();
    const bool withPage = !arguments.contains(QStringLiteral("--no-page"));

    FieldbusNetworks bench;
    if (!bench.startProgram())
        qFatal("The program did not connect");
    QTextStream out(stdout);
    for (const Kind &kind : {zwave(arguments.contains(QStringLiteral("--full-maps"))), zigbee()}) {
        if (!only.isEmpty() && kind.entry != only)
            continue;
        const QList<int> sizesOfKind = !sizes.isEmpty()
                ? sizes
                : QList<int>{int(kind.budget / 10), int(kind.budget / 2), int(kind.budget)};
        for (int n : sizesOfKind) {
            const double baseline = bench.serve(kind, n);
            out << kind.name << ", " << n << " networks, reply of " << QString::number(bench.replySize() / 1048576.0, 'f', 1)
                << " MB; baseline (parse of the reply) " << QString::number(baseline, 'f', 1) << " ms\n";
            out.flush();
            const Result manager = kind.entry == QLatin1String("zwave") ? bench.engineAndManager<ZWaveManager>(n)
                                                                        : bench.engineAndManager<ZigbeeManager>(n);
            out << row(QStringLiteral("engine+manager: networks listed"), manager.networksMs, baseline, manager);
            out << row(QStringLiteral("engine+manager: last node list in"), manager.nodesMs, baseline, manager);
            out << "  unanswered requests: " << manager.unanswered << "\n";
            out.flush();
            if (!withPage)
                continue;
            const Result shown = bench.page(kind, n);
            out << row(QStringLiteral("page: networks shown (frame)"), shown.networksMs, baseline, shown);
            out << row(QStringLiteral("page: last node list in"), shown.nodesMs, baseline, shown);
            out << "  unanswered requests: " << shown.unanswered << "\n";
            out.flush();
        }
    }
    return 0;
}
