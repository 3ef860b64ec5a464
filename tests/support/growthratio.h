#ifndef GROWTHRATIO_H
#define GROWTHRATIO_H

#include <QString>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The processor time the whole test process has spent, in all its threads,
// with the same start()/nsecsElapsed() as QElapsedTimer. The test server
// answers in the test's own thread, a large message is parsed in a thread
// of its own and joined: both are counted. What other processes take of
// the machine is not, so a loaded machine slows a run but does not make it
// look like more work. Waiting for a message costs nothing.
class CpuClock
{
public:
    void start()
    {
        giveBackFreedMemory();
        m_start = now();
    }
    qint64 nsecsElapsed() const { return now() - m_start; }

private:
    static qint64 now()
    {
        timespec spent{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        return qint64(spent.tv_sec) * 1000000000 + spent.tv_nsec;
    }

    // Every run starts with the freed memory given back to the system, as
    // the program gives it back after a large message: else a small run
    // reuses the pages that the one before it freed while a large one pays
    // the kernel for new ones, and the ratio measures the heap. What the
    // runs before left to the thread pool (deleting a reply, giving memory
    // back) is over first, so that it counts for none.
    static void giveBackFreedMemory()
    {
        QThreadPool::globalInstance()->waitForDone();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    qint64 m_start = (giveBackFreedMemory(), now());
};

// Checks that taking in ten times the entries costs about ten times the
// processor time: work that goes through what it holds for each new entry
// costs a hundred times as much once it dominates. takeIn(entries) takes
// that many in and returns the nanoseconds of a CpuClock started just
// before the act, or -1 once it has recorded a failure.
// The small size is cheap and has the most noise (caches not yet warm, a
// timer of the event loop), so its best of three counts. The large size
// runs once, and again (up to five times) only while it seems too slow: a
// cache shared with other busy processes can slow a run, but a square part
// stays in all five. The bound of 30 leaves a linear intake room for the allocator and
// the caches, which grow slower per entry as the tables outgrow them.
inline void verifyAboutTenTimesAsLong(int entries, const std::function<qint64(int entries)> &takeIn)
{
    static constexpr double Bound = 30;
    const auto run = [&takeIn](int count) {
        const qint64 nanoseconds = takeIn(count);
        if (nanoseconds < 0 && !QTest::currentTestFailed())
            QTest::qFail("The entries were not taken in", __FILE__, __LINE__);
        return nanoseconds;
    };
    qint64 small = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3 && !QTest::currentTestFailed(); ++attempt)
        small = std::min(small, run(entries / 10));
    small = std::max<qint64>(small, 1);
    qint64 large = std::numeric_limits<qint64>::max();
    double ratio = 0;
    for (int attempt = 0; attempt < 5 && !QTest::currentTestFailed(); ++attempt) {
        large = std::min(large, run(entries));
        ratio = double(large) / double(small);
        if (ratio < Bound)
            break;
    }
    if (QTest::currentTestFailed())
        return;
    const QString figures = QStringLiteral("%1 entries took %2 ms of processor time, %3 times the %4 ms of %5")
                                    .arg(entries)
                                    .arg(double(large) / 1e6, 0, 'f', 1)
                                    .arg(ratio, 0, 'f', 1)
                                    .arg(double(small) / 1e6, 0, 'f', 1)
                                    .arg(entries / 10);
    qInfo("%s", qPrintable(figures));
    if (ratio >= Bound)
        QTest::qFail(qPrintable(figures), __FILE__, __LINE__);
}

#endif // GROWTHRATIO_H
