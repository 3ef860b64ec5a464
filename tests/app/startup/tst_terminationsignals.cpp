// A termination signal quits the event loop whenever it comes: while the
// loop runs, and during the start, which delivers events of its own before
// the loop runs. Real signals, raised in the test's own process.

#include "startup/terminationsignals.h"

#include "testlogcapture.h"

#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {

enum class Signal { None, BeforeTheLoop, WhileTheLoopRuns };

// What the loop ends with when nothing quits it within the limit.
constexpr int StillRunning = 99;
// What the loop ends with when the test itself quits it.
constexpr int QuitByTheTest = 3;

} // namespace

Q_DECLARE_METATYPE(Signal)

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { catchTerminationSignals(); }

    void aTerminationSignalQuitsTheEventLoop_data()
    {
        QTest::addColumn<Signal>("signal");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("during the start, with events delivered since") << Signal::BeforeTheLoop << 0;
        QTest::newRow("while the loop runs") << Signal::WhileTheLoopRuns << 0;
        QTest::newRow("none: the loop runs until it is quit") << Signal::None << QuitByTheTest;
    }

    void aTerminationSignalQuitsTheEventLoop()
    {
        QFETCH(Signal, signal);
        QFETCH(int, exitCode);

        TestLogCapture log(QStringLiteral("Application.info=true"));
        if (signal == Signal::BeforeTheLoop) {
            ::raise(SIGTERM);
            // As the start does when it starts connecting.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        if (signal == Signal::WhileTheLoopRuns)
            QTimer::singleShot(0, this, [] { ::raise(SIGTERM); });
        if (signal == Signal::None)
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(QuitByTheTest); });
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [] { QCoreApplication::exit(StillRunning); });
        limit.start(10000);

        QCOMPARE(runEventLoop(QCoreApplication::instance()), exitCode);
        QCOMPARE(log.lines(QStringLiteral("Application")).contains(QStringLiteral("Quitting on SIGTERM")),
                 signal != Signal::None);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)

#include "tst_terminationsignals.moc"
