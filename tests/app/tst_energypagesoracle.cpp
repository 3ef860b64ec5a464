// The energy history and consumers pages, as built, against the server's
// samples over random sequences: periods of every span and chosen ones,
// paged back and forth, holes in the server's log, requests refused or
// left unanswered until the link drops, the link dropped, and "Try again".
// After every step has settled, judged by the server's own record of what
// it answered and what failed, never by what the models say they hold:
// every second of each window was asked for, each chart draws exactly the
// server's samples of the window where the server answered, the rest of the
// window is named as not loaded beside the charts, every bar of energy per
// period is what the server's samples give, or says why it has no value, and
// a consumer's current power is said exactly where its window came whole.
//
// Each sequence has a seed, printed on failure: ZINTU_ORACLE_SEED runs that
// one alone, ZINTU_ORACLE_SEQUENCES sets how many run, a few to each row.

#include "interfacetest.h"

#include "energyhistoryoracle.h"

#include "charts/energyseries.h"
#include "connection/session/jsonrpcclient.h"
#include "energy/energylogs.h"
#include "energy/energystatistics.h"
#include "energy/thingpowerlogs.h"
#include "energy/thingpowerlogsloader.h"
#include "engine/engine.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXYSeries>

#include <optional>
#include <QtTest>

namespace {

// How long the pages have to settle after a step, a cut link and the
// requests it brings again included: unloaded the longest settle takes
// about a second, and a machine busy with other work stretches that many
// times over.
constexpr int settleMs = 60000;

// The sequences of one test row: a row holds alone, and a busy machine runs
// each well within Qt Test's limit for a test function.
constexpr int sequencesPerRow = 3;

// What is left of a deadline, for QTest::qWaitFor.
int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

const QStringList cardNames{QStringLiteral("consumerCard_Garage wallbox"), QStringLiteral("consumerCard_Carport wallbox")};

// What a chart's series draws, in the server's unit.
DrawnValues pointsOf(const EnergySeries *series, double scale)
{
    return series && series->series() ? drawnValues(series->series()->points(), scale) : DrawnValues();
}

} // namespace

class TestEnergyPagesOracle : public InterfaceTest
{
    Q_OBJECT

private:
    std::unique_ptr<EnergyOracleServer> m_oracle;

    JsonRpcClient *client() const
    {
        auto *engine = hostView()->property("engine").value<Engine *>();
        return engine ? engine->jsonRpcClient() : nullptr;
    }

    QObject *historyPage() const { return find(QStringLiteral("energyHistoryPage")); }
    QObject *consumersPage() const { return find(QStringLiteral("energyConsumersPage")); }
    QList<QObject *> periods() const
    {
        return {find(QStringLiteral("energyStatistics"), historyPage()),
                find(QStringLiteral("consumersPeriod"), consumersPage())};
    }

    bool busy() const
    {
        for (QObject *page : {historyPage(), consumersPage()}) {
            QObject *indicator = find(QStringLiteral("energyHistoryBusy"), page);
            if (!indicator || indicator->property("running").toBool())
                return true;
        }
        return false;
    }

    void showTab(int index)
    {
        set(QStringLiteral("energyTabs"), "currentIndex", index);
        QTRY_VERIFY_WITH_TIMEOUT(find(index == 1 ? QStringLiteral("energyHistoryPage") : QStringLiteral("energyConsumersPage")),
                                 10000);
    }

    // Cuts the link and waits until the program has it back.
    bool cutTheLink(const QDeadlineTimer &deadline)
    {
        m_oracle->held.clear();
        server().closeConnections();
        if (!QTest::qWaitFor([this]() { return client() && !client()->connected(); }, remainingMs(deadline)))
            return false;
        m_oracle->forgetRecords();
        return QTest::qWaitFor([this]() { return client() && client()->connected(); }, remainingMs(deadline));
    }

    // Waits until both pages have asked for everything and drawn every
    // answer; a request the server holds is lost with the link.
    bool settle()
    {
        const QDeadlineTimer deadline(settleMs);
        for (int round = 0; round < 50; ++round) {
            if (!m_oracle->held.isEmpty()) {
                if (!cutTheLink(deadline))
                    return false;
                continue;
            }
            if (!QTest::qWaitFor([this]() { return !busy() || !m_oracle->held.isEmpty(); }, remainingMs(deadline)))
                return false;
            if (!m_oracle->held.isEmpty())
                continue;
            // The cards come a turn after the things, their requests and
            // the series' redraws a turn after that.
            if (!sync() || !sync())
                return false;
            bool cardsIn = true;
            for (const QString &card : cardNames)
                cardsIn = cardsIn && find(card, consumersPage());
            if (cardsIn && !busy() && m_oracle->held.isEmpty())
                return true;
        }
        return false;
    }

    // The first difference between the pages and the server; empty when
    // there is none.
    QString compare()
    {
        if (!settle())
            return QStringLiteral("the pages did not settle");
        if (!m_oracle->problem.isEmpty())
            return m_oracle->problem;

        auto *logs = qobject_cast<EnergyLogs *>(find(QStringLiteral("powerBalanceLogs"), historyPage()));
        auto *statistics = qobject_cast<EnergyStatistics *>(find(QStringLiteral("energyStatistics"), historyPage()));
        if (!logs || !statistics)
            return QStringLiteral("the history page has no logs");
        const QString rate = EnergyLogs::sampleRateKey(statistics->sampleRate());
        const SampleSpans::Span window{statistics->windowStart().toSecsSinceEpoch(),
                                       statistics->windowEnd().toSecsSinceEpoch() + 1};
        QObject *failure = find(QStringLiteral("energyHistoryFailure"), historyPage());
        // The page in the other tab is not visible: what it says is its text.
        const QString shown = failure->property("text").toString();
        QString difference = compareHistory(*m_oracle, QStringLiteral("balance"), rate, window, shown,
                                            pointsOf(qobject_cast<EnergySeries *>(
                                                             find(QStringLiteral("consumptionSeries"), historyPage())),
                                                     0.001),
                                            "consumption");
        if (!difference.isEmpty())
            return QStringLiteral("history: ") + difference;
        difference = compareBars(*m_oracle, *statistics);
        if (!difference.isEmpty())
            return QStringLiteral("history: ") + difference;
        // The bars without a value say why, in the chart.
        QStringList notes;
        std::function<void(const QQuickItem *)> collect = [&](const QQuickItem *item) {
            for (const QQuickItem *child : item->childItems()) {
                if (child->objectName() == QLatin1String("energyBarNote") && !child->property("text").toString().isEmpty())
                    notes.append(child->property("text").toString());
                collect(child);
            }
        };
        collect(qobject_cast<QQuickItem *>(find(QStringLiteral("energyStatisticsChart"), historyPage())));
        const QStringList expectedNotes = statistics->notes().filter(QRegularExpression(QStringLiteral(".+")));
        if (notes.count() != expectedNotes.count())
            return QStringLiteral("history: %1 bars say why they have no value, %2 have none")
                    .arg(notes.count())
                    .arg(expectedNotes.count());

        auto *period = qobject_cast<EnergyStatistics *>(find(QStringLiteral("consumersPeriod"), consumersPage()));
        auto *loader = qobject_cast<ThingPowerLogsLoader *>(find(QStringLiteral("thingPowerLogsLoader"), consumersPage()));
        const QString consumersRate = EnergyLogs::sampleRateKey(period->sampleRate());
        const SampleSpans::Span loaderWindow{period->windowStart().toSecsSinceEpoch(),
                                             period->windowEnd().toSecsSinceEpoch()};
        QObject *consumersFailure = find(QStringLiteral("energyConsumersFailure"), consumersPage());
        const QString said = consumersFailure->property("text").toString();
        bool chartsFailed = false;
        for (const QString &name : cardNames) {
            QObject *card = find(name, consumersPage());
            auto *chart = qobject_cast<ThingPowerLogs *>(find(QStringLiteral("thingPowerLogs"), card));
            if (!chart)
                return QStringLiteral("consumers: %1 has no chart").arg(name);
            const QString key = chart->thingId().toString();
            const OracleStretches answered = m_oracle->answered.value(EnergyOracleServer::historyOf(key, consumersRate));
            const bool failed = !answered.covers(loaderWindow.from, loaderWindow.to);
            chartsFailed = chartsFailed || failed;
            difference = compareHistory(*m_oracle, key, consumersRate, loaderWindow, failed ? said : QString(),
                                        pointsOf(qobject_cast<EnergySeries *>(find(QStringLiteral("consumerSeries"), card)), 1),
                                        "currentPower");
            if (!difference.isEmpty())
                return QStringLiteral("consumers, %1: %2").arg(name, difference);
            // Every answer brings the current values, and the card says them
            // once its whole window is answered: not while a stretch of it
            // failed, whatever came of the rest.
            const QString power = find(QStringLiteral("consumerCurrentPower"), card)->property("text").toString();
            if (power.isEmpty() != failed)
                return failed ? QStringLiteral("consumers, %1: \"%2\" drawn from a window not loaded whole").arg(name, power)
                              : QStringLiteral("consumers, %1: no current power").arg(name);
        }
        if (chartsFailed == said.isEmpty())
            return QStringLiteral("consumers: the page says \"%1\" while its charts %2")
                    .arg(said, chartsFailed ? QStringLiteral("failed") : QStringLiteral("did not fail"));
        if (!loader)
            return QStringLiteral("consumers: the page has no loader");
        return QString();
    }

    QString runSequence(quint32 seed)
    {
        QRandomGenerator random(seed);
        m_oracle->reset();
        const qint64 newest = QDateTime::currentSecsSinceEpoch();
        switch (random.bounded(4)) {
        case 1:
            m_oracle->holes.append({newest - qint64(random.bounded(1, 30)) * 3600, newest + 3600});
            break;
        case 2: {
            const qint64 from = newest - qint64(random.bounded(1, 8 * 24)) * 3600;
            m_oracle->holes.append({from, from + qint64(random.bounded(1, 30)) * 3600});
            break;
        }
        case 3:
            for (int i = 0; i < 20; ++i) {
                const qint64 from = newest - qint64(random.bounded(1, 30 * 24)) * 3600;
                m_oracle->holes.append({from, from + qint64(random.bounded(1, 8)) * 3600});
            }
            break;
        }
        // What the pages hold of the last sequence's server goes with the
        // link; they start with a day, as they open.
        for (QObject *period : periods()) {
            period->setProperty("span", int(EnergyStatistics::SpanDay));
            period->setProperty("offset", 0);
        }
        QStringList steps{QStringLiteral("open")};
        if (!cutTheLink(QDeadlineTimer(settleMs)))
            return QStringLiteral("seed %1: the link did not come back").arg(seed);
        QString difference = compare();
        for (int step = 0; difference.isEmpty() && step < 6; ++step) {
            switch (random.bounded(9)) {
            case 0:
            case 1: {
                const qint64 length = qint64(random.bounded(3, 24 * 20)) * 3600;
                const qint64 from = newest - length - qint64(random.bounded(0, 24 * 6)) * 3600;
                for (QObject *period : periods())
                    QMetaObject::invokeMethod(period, "choose", Q_ARG(QDateTime, QDateTime::fromSecsSinceEpoch(from)),
                                              Q_ARG(QDateTime, QDateTime::fromSecsSinceEpoch(from + length)));
                steps.append(QStringLiteral("choose %1 - %2").arg(moment(from), moment(from + length)));
                break;
            }
            case 2: {
                // Day, week or month: the demo logs a month at three hours.
                const int span = random.bounded(3);
                for (QObject *period : periods()) {
                    period->setProperty("span", span);
                    period->setProperty("offset", 0);
                }
                steps.append(QStringLiteral("span %1").arg(span));
                break;
            }
            case 3: {
                const int offset = std::clamp(periods().first()->property("offset").toInt() + (random.bounded(3) == 0 ? -1 : 1), 0, 2);
                for (QObject *period : periods())
                    period->setProperty("offset", offset);
                steps.append(QStringLiteral("offset %1").arg(offset));
                break;
            }
            case 4:
            case 5: {
                m_oracle->faults.append(OracleFault::Refuse);
                if (random.bounded(2) == 0)
                    m_oracle->faults.append(OracleFault::Refuse);
                const int offset = std::min(periods().first()->property("offset").toInt() + 1, 2);
                for (QObject *period : periods())
                    period->setProperty("offset", offset);
                steps.append(QStringLiteral("refused, offset %1").arg(offset));
                break;
            }
            case 6:
                m_oracle->faults.append(OracleFault::Hold);
                for (QObject *period : periods())
                    period->setProperty("offset", std::max(0, period->property("offset").toInt() - 1));
                steps.append(QStringLiteral("unanswered"));
                break;
            case 7:
                steps.append(QStringLiteral("drop"));
                if (!cutTheLink(QDeadlineTimer(settleMs)))
                    return QStringLiteral("seed %1: the link did not come back").arg(seed);
                break;
            case 8:
                steps.append(QStringLiteral("try again"));
                for (int tab : {1, 2}) {
                    showTab(tab);
                    QObject *page = tab == 1 ? historyPage() : consumersPage();
                    QObject *button = find(tab == 1 ? QStringLiteral("energyHistoryFailureFetchAgain")
                                                    : QStringLiteral("energyConsumersFailureFetchAgain"),
                                           page);
                    if (button && button->property("visible").toBool() && button->property("width").toDouble() > 0)
                        tap(button);
                }
                break;
            }
            difference = compare();
        }
        if (difference.isEmpty())
            return QString();
        return QStringLiteral("seed %1, holes %2, after %3: %4")
                .arg(seed)
                .arg(m_oracle->holes.count())
                .arg(steps.join(QStringLiteral(", ")), difference);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        m_oracle = std::make_unique<EnergyOracleServer>(&server(), &home().energyLogs());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void thePagesDrawWhatTheServerHolds_data()
    {
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("sequences");
        bool chosen = false;
        const quint32 only = quint32(qEnvironmentVariable("ZINTU_ORACLE_SEED").toULong(&chosen));
        if (chosen) {
            QTest::addRow("seed %u", only) << only << 1;
            return;
        }
        bool counted = false;
        const int count = qEnvironmentVariableIntValue("ZINTU_ORACLE_SEQUENCES", &counted);
        const int total = counted && count > 0 ? count : 24;
        const quint32 firstSeed = QRandomGenerator::global()->generate();
        for (int first = 0; first < total; first += sequencesPerRow) {
            const int rowCount = std::min(sequencesPerRow, total - first);
            QTest::addRow("sequences %d-%d", first + 1, first + rowCount) << firstSeed + quint32(first) << rowCount;
        }
    }

    void thePagesDrawWhatTheServerHolds()
    {
        QFETCH(quint32, firstSeed);
        QFETCH(int, sequences);
        showSection(QStringLiteral("energyTab"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("energyView")), TestBounds::pageSettles());
        showTab(1);
        showTab(2);
        for (int i = 0; i < sequences; ++i) {
            const QString difference = runSequence(firstSeed + quint32(i));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void cleanup()
    {
        // Faults left unspent do not reach the next row.
        m_oracle->faults.clear();
    }
};

QTEST_MAIN(TestEnergyPagesOracle)

#include "tst_energypagesoracle.moc"
