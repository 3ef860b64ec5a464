// The energy pages' models against the server's samples, over many random
// sequences: windows of every span and chosen periods, paged back and
// forth, across sample rates; holes in the server's log at the start, the
// end, inside or everywhere; requests refused, or left unanswered until the
// link drops; and the link dropped. The models are bound as the pages bind
// them. After every step has settled, judged by the server's own record of
// what it answered and what failed, never by what the models say they
// hold: every second of the window was asked for, every sample held equals
// the server's sample of its moment, everything the server answered within
// the window is held, the rest of the window has failed and is named, no
// stretch the server answered is asked for again, and every bar of energy
// per period is what the server's samples give, or no value where they give
// none or where the server did not answer.
//
// Each sequence has a seed, printed on failure: ZINTU_ORACLE_SEED runs that
// one alone, ZINTU_ORACLE_SEQUENCES sets how many run, a few to each row.

#include "energy/energystatistics.h"
#include "energy/powerbalancelogentry.h"
#include "energy/powerbalancelogs.h"
#include "energy/thingpowerlogentry.h"
#include "energy/thingpowerlogs.h"
#include "energy/thingpowerlogsloader.h"

#include "energyhistoryoracle.h"
#include "energylogsfixture.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// The moment the server's log ends and the pages take as now.
const QDateTime now(QDate(2026, 3, 20), QTime(10, 7));

// How far back the server logs each rate.
const QList<QPair<QString, int>> loggedDays{
        {QStringLiteral("SampleRate15Mins"), 12},
        {QStringLiteral("SampleRate1Hour"), 40},
        {QStringLiteral("SampleRate3Hours"), 130},
        {QStringLiteral("SampleRate1Day"), 800},
};

int sequenceCount(int fallback)
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZINTU_ORACLE_SEQUENCES", &ok);
    return ok && count > 0 ? count : fallback;
}

std::optional<quint32> chosenSeed()
{
    bool ok = false;
    const quint32 seed = quint32(qEnvironmentVariable("ZINTU_ORACLE_SEED").toULong(&ok));
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}

// The models of the history and the consumers page, bound as the pages
// bind them: the engine only while the link is up (the charts go with it
// and are made again once it is back, a turn after the loader was asked),
// or, as a page could, the engine kept across a drop.
struct Pages : QObject
{
    Pages(EnergyLogsFixture *fixture, const QList<QUuid> &things, bool engineKeptAcrossDrops)
        : fixture(fixture),
          things(things),
          keepEngine(engineKeptAcrossDrops)
    {
        balanceTester = std::make_unique<QAbstractItemModelTester>(&balance);
        balance.classBegin();
        balance.componentComplete();
        statistics.setNow(now);
        statistics.setLogs(&balance);
        connect(fixture->engine->jsonRpcClient(), &JsonRpcClient::connectedChanged, this, [this](bool connected) {
            if (!connected && !keepEngine) {
                balance.setEngine(nullptr);
                loader.setEngine(nullptr);
                charts.clear();
                testers.clear();
            }
            if (connected)
                QTimer::singleShot(0, this, &Pages::linkBack);
        });
        bind();
        makeCharts();
        reload();
    }

    void bind()
    {
        balance.setEngine(fixture->engine);
        loader.setEngine(fixture->engine);
    }

    void linkBack()
    {
        bind();
        reload();
        // The things come in after the link: their charts a turn later.
        if (charts.empty())
            QTimer::singleShot(0, this, &Pages::makeCharts);
    }

    void makeCharts()
    {
        for (const QUuid &thing : things) {
            auto chart = std::make_unique<ThingPowerLogs>();
            testers.push_back(std::make_unique<QAbstractItemModelTester>(chart.get()));
            chart->classBegin();
            chart->componentComplete();
            chart->setEngine(fixture->engine);
            chart->setSampleRate(statistics.sampleRate());
            chart->setStartTime(statistics.windowStart());
            chart->setEndTime(statistics.windowEnd());
            chart->setThingId(thing);
            chart->setLoader(&loader);
            charts.push_back(std::move(chart));
        }
    }

    // The window follows the period; then the pages fetch.
    void reload()
    {
        balance.setSampleRate(statistics.sampleRate());
        balance.setStartTime(statistics.windowStart());
        balance.setEndTime(statistics.windowEnd());
        loader.setSampleRate(statistics.sampleRate());
        loader.setStartTime(statistics.windowStart());
        loader.setEndTime(statistics.windowEnd());
        for (const auto &chart : charts) {
            chart->setSampleRate(statistics.sampleRate());
            chart->setStartTime(statistics.windowStart());
            chart->setEndTime(statistics.windowEnd());
        }
        balance.fetchLogs();
        loader.fetchLogs();
    }

    bool busy() const { return balance.fetchingData() || loader.fetchingData(); }

    EnergyLogsFixture *fixture;
    QList<QUuid> things;
    bool keepEngine;
    EnergyStatistics statistics;
    PowerBalanceLogs balance;
    ThingPowerLogsLoader loader;
    std::vector<std::unique_ptr<ThingPowerLogs>> charts;
    std::unique_ptr<QAbstractItemModelTester> balanceTester;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// How long the pages have to settle after a step, a cut link and the
// requests it brings again included: unloaded the longest settle takes
// well under a second, and a machine busy with other work stretches that
// many times over.
constexpr int settleMs = 60000;

// The sequences of one test row: a row holds alone, and a busy machine runs
// each well within Qt Test's limit for a test function.
constexpr int sequencesPerRow = 25;

// Runs the event loop until the condition holds or the deadline passes,
// woken by each event rather than polling: a sequence waits for hundreds of
// round trips.
bool waitUntil(const std::function<bool()> &condition, const QDeadlineTimer &deadline)
{
    // Wakes the loop now and then to see the deadline.
    QTimer wake;
    wake.start(50);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// One round trip: everything the server sent before its answer is handled.
bool roundTrip(JsonRpcClient *client, const QDeadlineTimer &deadline)
{
    bool answered = false;
    const int commandId = client->sendCommand(QStringLiteral("Test.Sync"));
    const QMetaObject::Connection connection = QObject::connect(
            client, &JsonRpcClient::responseReceived, client, [&answered, commandId](int id) {
                answered = answered || id == commandId;
            });
    const bool done = waitUntil([&answered]() { return answered; }, deadline);
    QObject::disconnect(connection);
    return done;
}

} // namespace

class TestEnergyHistoryOracle : public QObject
{
    Q_OBJECT

    const QList<QUuid> things{QUuid::createUuid(), QUuid::createUuid()};

private:
    // Waits until the pages have asked for everything and every answer is
    // in. A request the server holds is lost with the link, which is then
    // made again.
    bool settle(EnergyLogsFixture &fixture, EnergyOracleServer &server, Pages &pages)
    {
        const QDeadlineTimer deadline(settleMs);
        for (int round = 0; round < 50; ++round) {
            if (!server.held.isEmpty()) {
                server.held.clear();
                if (!cutTheLink(fixture, server, deadline))
                    return false;
                continue;
            }
            if (!waitUntil([&]() { return !pages.busy() || !server.held.isEmpty(); }, deadline))
                return false;
            if (!server.held.isEmpty())
                continue;
            // What was queued for the next turn goes out within two round
            // trips.
            JsonRpcClient *client = fixture.engine->jsonRpcClient();
            if (!roundTrip(client, deadline) || !roundTrip(client, deadline))
                return false;
            if (!pages.busy() && server.held.isEmpty())
                return true;
        }
        return false;
    }

    bool cutTheLink(EnergyLogsFixture &fixture, EnergyOracleServer &server, const QDeadlineTimer &deadline)
    {
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        fixture.server.closeConnections();
        if (!waitUntil([client]() { return !client->connected(); }, deadline))
            return false;
        // The models ask for the window again once the link is back.
        server.forgetRecords();
        fixture.connectTo();
        return waitUntil([client]() { return client->connected(); }, deadline);
    }

    // One random sequence; the first difference from the server, with the
    // step it came at, or empty.
    QString runSequence(EnergyLogsFixture &fixture, EnergyOracleServer &server, quint32 seed)
    {
        QRandomGenerator random(seed);
        server.reset();
        // Holes: none, at the start of what is logged, at its end (the last
        // hours), inside, or many.
        const qint64 newest = secs(now);
        const qint64 oldest = secs(now.addDays(-loggedDays.last().second));
        switch (random.bounded(5)) {
        case 1:
            server.holes.append({oldest, oldest + qint64(random.bounded(1, 60)) * 86400});
            break;
        case 2:
            server.holes.append({newest - qint64(random.bounded(1, 72)) * 3600, newest + 1});
            break;
        case 3: {
            const qint64 from = newest - qint64(random.bounded(1, 40 * 24)) * 3600;
            server.holes.append({from, from + qint64(random.bounded(1, 30)) * 3600});
            break;
        }
        case 4:
            for (int i = 0; i < 40; ++i) {
                const qint64 from = newest - qint64(random.bounded(1, 130 * 24)) * 3600;
                server.holes.append({from, from + qint64(random.bounded(1, 8)) * 3600});
            }
            break;
        }
        // The engine kept across drops in some sequences, as a page could.
        Pages pages(&fixture, things, random.bounded(4) == 0);
        QStringList steps{QStringLiteral("open")};
        const auto check = [&]() -> QString {
            if (!settle(fixture, server, pages))
                return QStringLiteral("did not settle");
            if (!server.problem.isEmpty())
                return server.problem;
            const QString rate = EnergyLogs::sampleRateKey(pages.statistics.sampleRate());
            const SampleSpans::Span window{pages.statistics.windowStart().toSecsSinceEpoch(),
                                           pages.statistics.windowEnd().toSecsSinceEpoch() + 1};
            QString difference = compareHistory(server, QStringLiteral("balance"), rate, window,
                                                pages.balance.failureText(),
                                                rowsOf(pages.balance, "totalConsumption"), "totalConsumption");
            if (!difference.isEmpty())
                return difference;
            difference = compareBars(server, pages.statistics);
            if (!difference.isEmpty())
                return difference;
            // The loader asks up to the window's end, not including it.
            const SampleSpans::Span loaderWindow{window.from, window.to - 1};
            if (pages.charts.empty())
                return QStringLiteral("the charts were not made again");
            bool chartsFailed = false;
            for (const auto &chart : pages.charts) {
                const QString key = chart->thingId().toString();
                difference = compareHistory(server, key, rate, loaderWindow, chart->failureText(),
                                            rowsOf(*chart, "currentPower"), "currentPower");
                if (!difference.isEmpty())
                    return difference;
                chartsFailed = chartsFailed
                        || !server.answered.value(EnergyOracleServer::historyOf(key, rate))
                                    .covers(loaderWindow.from, loaderWindow.to);
            }
            // The page says it once, for all its charts.
            if (chartsFailed == pages.loader.failureText().isEmpty())
                return QStringLiteral("the consumers page says \"%1\" while its charts %2")
                        .arg(pages.loader.failureText(), chartsFailed ? QStringLiteral("failed") : QStringLiteral("did not fail"));
            return QString();
        };
        QString difference = check();
        for (int step = 0; difference.isEmpty() && step < 10; ++step) {
            switch (random.bounded(10)) {
            case 0:
            case 1:
            case 2: {
                // A chosen period of hours to months, within the log.
                const qint64 length = qint64(random.bounded(3, 24 * 75)) * 3600;
                const qint64 from = newest - length - qint64(random.bounded(0, 24 * 40)) * 3600;
                pages.statistics.choose(QDateTime::fromSecsSinceEpoch(from), QDateTime::fromSecsSinceEpoch(from + length));
                steps.append(QStringLiteral("choose %1 - %2").arg(moment(from), moment(from + length)));
                break;
            }
            case 3: {
                const auto span = EnergyStatistics::Span(random.bounded(4));
                pages.statistics.setSpan(span);
                pages.statistics.setOffset(0);
                steps.append(QStringLiteral("span %1").arg(int(span)));
                break;
            }
            case 4:
            case 5: {
                const int offset = pages.statistics.offset() + (random.bounded(3) == 0 ? -1 : 1);
                pages.statistics.setOffset(std::min(offset, 3));
                steps.append(QStringLiteral("offset %1").arg(pages.statistics.offset()));
                break;
            }
            case 6: {
                const int count = random.bounded(1, 3);
                for (int i = 0; i < count; ++i)
                    server.faults.append(OracleFault::Refuse);
                steps.append(QStringLiteral("refuse %1").arg(count));
                // Refused on the way to the window before.
                pages.statistics.setOffset(std::min(pages.statistics.offset() + 1, 3));
                break;
            }
            case 7:
                server.faults.append(OracleFault::Hold);
                pages.statistics.setOffset(std::max(0, pages.statistics.offset() - 1));
                steps.append(QStringLiteral("unanswered"));
                break;
            case 8:
                steps.append(QStringLiteral("drop"));
                if (!cutTheLink(fixture, server, QDeadlineTimer(settleMs)))
                    return QStringLiteral("%1: the link did not come back").arg(steps.join(QStringLiteral(", ")));
                break;
            case 9:
                steps.append(QStringLiteral("try again"));
                pages.balance.retry();
                pages.loader.retry();
                break;
            }
            pages.reload();
            difference = check();
        }
        if (difference.isEmpty())
            return QString();
        return QStringLiteral("seed %1, holes %2, after %3: %4")
                .arg(seed)
                .arg(server.holes.count())
                .arg(steps.join(QStringLiteral(", ")), difference);
    }

private slots:
    void thePagesDrawWhatTheServerHolds_data()
    {
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("sequences");
        if (const std::optional<quint32> only = chosenSeed()) {
            QTest::addRow("seed %u", *only) << *only << 1;
            return;
        }
        const int total = sequenceCount(250);
        const quint32 firstSeed = QRandomGenerator::global()->generate();
        for (int first = 0; first < total; first += sequencesPerRow) {
            const int count = std::min(sequencesPerRow, total - first);
            QTest::addRow("sequences %d-%d", first + 1, first + count) << firstSeed + quint32(first) << count;
        }
    }

    void thePagesDrawWhatTheServerHolds()
    {
        QFETCH(quint32, firstSeed);
        QFETCH(int, sequences);
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        EnergyOracleServer server(&fixture.server, &fixture.store);
        for (const auto &rate : loggedDays) {
            const qint64 from = secs(now.addDays(-rate.second));
            fixture.store.fillPowerBalance(rate.first, from, secs(now));
            for (int i = 0; i < things.size(); ++i)
                fixture.store.fillThingPower(rate.first, things.at(i), 800 + 900 * i, from, secs(now));
        }
        for (int i = 0; i < sequences; ++i) {
            const QString difference = runSequence(fixture, server, firstSeed + quint32(i));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            // Faults left unspent do not reach the next sequence.
            server.faults.clear();
        }
    }
};

QTEST_MAIN(TestEnergyHistoryOracle)

#include "tst_energyhistoryoracle.moc"
