// Measures the lists where a person waits for the next frame, in the
// interface loaded as the interface tests load it (offscreen, software
// rendering, so that the rendering is work of this process):
// - the things page with a generated home of 10 000 things: each step of a
//   search typed character by character, then cleared, to the frame that
//   shows it;
// - the rules section with 1000 rules: from pressing its tab to the frame
//   that shows the list.
// Each as the median with its spread over the runs, in wall time and in
// CPU time of this process (the machine may be shared; CPU time tells the
// program's own work). Beside them, as the baseline of the same run, the
// frame after a change of one label's text on the same window.
//
//     bench_listsshown [runs] [--things N] [--rules N]

#include "interfacetest.h"

#include "ruleserver.h"
#include "fetchbaseline.h"
#include "framewait.h"
#include "generatedhome.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

struct Timing
{
    QList<double> wall;
    QList<double> cpu;
};

QString row(const QString &what, const Timing &timing)
{
    const auto [wallLow, wallHigh] = FetchBaseline::spread(timing.wall);
    const auto [cpuLow, cpuHigh] = FetchBaseline::spread(timing.cpu);
    return QString::asprintf("%-28s  %7.1f [%.1f-%.1f]  %7.1f [%.1f-%.1f]\n", qPrintable(what),
                             FetchBaseline::median(timing.wall), wallLow, wallHigh,
                             FetchBaseline::median(timing.cpu), cpuLow, cpuHigh);
}

QVariantMap generatedRule(int n)
{
    return {{"id", QUuid::createUuidV5(GeneratedHomeWire::nameSpace, QStringLiteral("rule%1").arg(n))},
            {"name", QStringLiteral("Rule %1").arg(n)},
            {"enabled", n % 3 != 0},
            {"active", false},
            {"executable", n % 2 == 0},
            {"eventDescriptors", QVariantList()},
            {"actions", QVariantList()},
            {"exitActions", QVariantList()}};
}

class ListsShown : public InterfaceTest
{
public:
    bool startWith(int thingCount, int ruleCount)
    {
        const GeneratedHome home(150, thingCount);
        const QByteArray classes = QJsonDocument::fromVariant(QVariantMap{{"thingClasses", home.thingClasses}})
                                           .toJson(QJsonDocument::Compact);
        const QByteArray things = QJsonDocument::fromVariant(QVariantMap{{"things", home.things}})
                                          .toJson(QJsonDocument::Compact);
        server().setHandler("Integrations.GetThingClasses", [classes](const TestServerRequest &request) {
            return TestServerReply::raw(FetchBaseline::replyMessage(classes, request.commandId()));
        });
        server().setHandler("Integrations.GetThings", [things](const TestServerRequest &request) {
            return TestServerReply::raw(FetchBaseline::replyMessage(things, request.commandId()));
        });
        m_rules = std::make_unique<RuleServer>(&server());
        QList<QVariantMap> rules;
        for (int n = 0; n < ruleCount; ++n)
            rules << generatedRule(n);
        m_rules->setRules(rules);
        m_thingCount = thingCount;
        m_ruleCount = ruleCount;
        if (!server().listen())
            return false;
        server().setPieceDelay(0);
        return start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()})
                && runUntil([this]() { return listCount("thingsList") == m_thingCount; }, 600000);
    }

    // Until the next frame after act(); the frame must come from the act.
    std::pair<double, double> toTheFrame(const std::function<void()> &act)
    {
        // A frame already due goes first.
        waitForFrame(window());
        bool swapped = false;
        const auto connection = QObject::connect(window(), &QQuickWindow::frameSwapped, window(),
                                                 [&swapped]() { swapped = true; });
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = FetchBaseline::processCpuMs();
        act();
        window()->requestUpdate();
        runUntil([&swapped]() { return swapped; }, 60000);
        const std::pair<double, double> result{clock.nsecsElapsed() / 1e6, FetchBaseline::processCpuMs() - cpuStart};
        QObject::disconnect(connection);
        return result;
    }

    void measureSearch(int runs, QTextStream &out)
    {
        const QStringList typed{"T", "Th", "Thing 1", "Thing 12", "Thing 123", ""};
        QList<Timing> steps(typed.size());
        Timing baseline;
        QObject *search = find(QStringLiteral("thingSearch"));
        QObject *placeholder = search;
        for (int run = 0; run < runs; ++run) {
            const auto base = toTheFrame([placeholder, run]() {
                placeholder->setProperty("placeholderText", QStringLiteral("Search %1").arg(run));
            });
            baseline.wall << base.first;
            baseline.cpu << base.second;
            for (int step = 0; step < typed.size(); ++step) {
                const auto [wall, cpu] = toTheFrame([search, &typed, step]() {
                    search->setProperty("text", typed.at(step));
                });
                steps[step].wall << wall;
                steps[step].cpu << cpu;
            }
        }
        out << "things search at " << m_thingCount << " things          wall ms [spread]     CPU ms [spread]\n";
        out << row(QStringLiteral("baseline (a label's text)"), baseline);
        for (int step = 0; step < typed.size(); ++step)
            out << row(typed.at(step).isEmpty() ? QStringLiteral("(cleared)") : QStringLiteral("\"%1\"").arg(typed.at(step)),
                       steps.at(step));
        out.flush();
    }

    void measureRules(int runs, QTextStream &out)
    {
        Timing shown;
        for (int run = 0; run < runs; ++run) {
            if (!restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()})
                || !runUntil([this]() { return listCount("thingsList") == m_thingCount; }, 600000))
                qFatal("The things did not come back");
            QObject *engine = hostView()->property("engine").value<QObject *>();
            QObject *ruleManager = engine ? engine->property("ruleManager").value<QObject *>() : nullptr;
            if (!ruleManager || !runUntil([ruleManager]() { return !ruleManager->property("fetchingData").toBool(); }, 600000))
                qFatal("The rules did not come");
            QObject *tab = find(QStringLiteral("rulesTab"));
            // The section is made while the press is handled; a search
            // through all objects for the list would count with it.
            const auto [wall, cpu] = toTheFrame([this, tab]() { tap(tab); });
            if (listCount("rulesList") != m_ruleCount)
                qFatal("The rules list does not show %d rules", m_ruleCount);
            shown.wall << wall;
            shown.cpu << cpu;
        }
        out << "rules list first shown, " << m_ruleCount << " rules\n";
        out << row(QStringLiteral("tab pressed to the frame"), shown);
        out.flush();
    }

private:
    int listCount(const char *name) const
    {
        QObject *list = find(QString::fromLatin1(name));
        return list ? list->property("count").toInt() : -1;
    }

    std::unique_ptr<RuleServer> m_rules;
    int m_thingCount = 0;
    int m_ruleCount = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    FetchBaseline::drawInThisProcess();
    QGuiApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    const QStringList arguments = app.arguments();
    const int runs = FetchBaseline::runsAsked(arguments);
    const auto option = [&arguments](const QString &name, int fallback) {
        return FetchBaseline::optionAsked(arguments, name, fallback);
    };
    ListsShown lists;
    if (!lists.startWith(option(QStringLiteral("--things"), 10000), option(QStringLiteral("--rules"), 1000)))
        qFatal("The program did not show the things");
    QTextStream out(stdout);
    lists.measureSearch(std::max(runs, 1), out);
    lists.measureRules(std::max(runs, 1), out);
    return 0;
}
