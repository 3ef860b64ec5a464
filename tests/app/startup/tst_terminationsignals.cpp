// A termination signal quits the event loop whenever it comes: while the
// loop runs, and during the start, which delivers events of its own before
// the loop runs; nothing but a signal does. Real signals, raised in the
// test's own process.

#include "startup/terminationsignals.h"

#include "testlogcapture.h"

#include <QTimer>
#include <QtTest>

#include <QDir>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

enum class Signal { None, BeforeTheLoop, WhileTheLoopRuns, StrayBytes };

// What the loop ends with when nothing quits it within the limit.
constexpr int StillRunning = 99;
// What the loop ends with when the test itself quits it.
constexpr int QuitByTheTest = 3;

// The process's open descriptors that are local sockets.
QList<int> localSockets()
{
    QList<int> sockets;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &entry : entries) {
        const int descriptor = entry.toInt();
        sockaddr_storage address = {};
        socklen_t length = sizeof address;
        if (::getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length) == 0
                && address.ss_family == AF_UNIX)
            sockets.append(descriptor);
    }
    return sockets;
}

} // namespace

Q_DECLARE_METATYPE(Signal)

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Those that catching the signals opened: where its handler writes.
        const QList<int> before = localSockets();
        catchTerminationSignals();
        for (int descriptor : localSockets()) {
            if (!before.contains(descriptor))
                m_signalSockets.append(descriptor);
        }
        QVERIFY(!m_signalSockets.isEmpty());
    }

    void aTerminationSignalQuitsTheEventLoop_data()
    {
        QTest::addColumn<Signal>("signal");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("during the start, with events delivered since") << Signal::BeforeTheLoop << 0;
        QTest::newRow("while the loop runs") << Signal::WhileTheLoopRuns << 0;
        QTest::newRow("none: the loop runs until it is quit") << Signal::None << QuitByTheTest;
        // As code that writes to a descriptor it took for another would.
        QTest::newRow("bytes that no signal wrote") << Signal::StrayBytes << QuitByTheTest;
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
        QTimer strayBytesRead;
        if (signal == Signal::StrayBytes) {
            for (int descriptor : qAsConst(m_signalSockets))
                QCOMPARE(::write(descriptor, "{\"id\":1}\n", 9), ssize_t(9));
            // Quit once the loop has read them and said so.
            connect(&strayBytesRead, &QTimer::timeout, this, [&log] {
                if (log.text().contains(QStringLiteral("that no signal wrote")))
                    QCoreApplication::exit(QuitByTheTest);
            });
            strayBytesRead.start(10);
        }
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, this, [] { QCoreApplication::exit(StillRunning); });
        limit.start(10000);

        QCOMPARE(runEventLoop(QCoreApplication::instance()), exitCode);
        const bool signalled = signal == Signal::BeforeTheLoop || signal == Signal::WhileTheLoopRuns;
        QCOMPARE(log.lines(QStringLiteral("Application")).contains(QStringLiteral("Quitting on SIGTERM")), signalled);
    }

private:
    QList<int> m_signalSockets;
};

QTEST_GUILESS_MAIN(TestTerminationSignals)

#include "tst_terminationsignals.moc"
