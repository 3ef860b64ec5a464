#ifndef GROWTHRATIO_H
#define GROWTHRATIO_H

#include "types/objectlistmodelbase.h"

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

// What each entry beyond the fixed cost of an intake costs at the large
// size against the small one, in the same run. best(count) takes that many
// in and returns the nanoseconds it took, or the largest value once it has
// recorded a failure. The fewest and the small size take turns, the best of
// rounds each, so that the best of each comes from the same stretch of the
// machine's load: a burst of other work that slowed every run of the fewest
// entries, and none of the others, made the entries in between look
// several times cheaper than they are. The large size runs again, up to
// three times, only while it seems too slow: a cache shared with other busy
// processes can slow a run, but a square part stays in all three.
struct CostPerEntry
{
    double growth = 0;
    // The figures, for the log and for a failure.
    QString figures;
};

inline CostPerEntry compareCostPerEntry(int few, int small, int large, int rounds, double bound,
                                        const std::function<qint64(int count)> &best)
{
    CostPerEntry compared;
    qint64 fixed = std::numeric_limits<qint64>::max();
    qint64 smallTaken = std::numeric_limits<qint64>::max();
    for (int round = 0; round < rounds && !QTest::currentTestFailed(); ++round) {
        fixed = std::min(fixed, best(few));
        smallTaken = std::min(smallTaken, best(small));
    }
    if (QTest::currentTestFailed())
        return compared;
    const double smallEach = double(std::max<qint64>(smallTaken - fixed, 1000)) / (small - few);
    qint64 largeTaken = std::numeric_limits<qint64>::max();
    double largeEach = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        largeTaken = std::min(largeTaken, best(large));
        if (QTest::currentTestFailed())
            return compared;
        largeEach = double(std::max<qint64>(largeTaken - fixed, 0)) / (large - few);
        compared.growth = largeEach / smallEach;
        if (compared.growth < bound || compared.growth >= 3 * bound)
            break;
    }
    compared.figures =
            QStringLiteral("%1 entries took %2 ms of processor time; beyond the %3 ms of %4, each entry "
                           "cost %5 us, %6 times the %7 us each of %8 (at most %9 times)")
                    .arg(large)
                    .arg(double(largeTaken) / 1e6, 0, 'f', 1)
                    .arg(double(fixed) / 1e6, 0, 'f', 2)
                    .arg(few)
                    .arg(largeEach / 1e3, 0, 'f', 2)
                    .arg(compared.growth, 0, 'f', 2)
                    .arg(smallEach / 1e3, 0, 'f', 2)
                    .arg(small)
                    .arg(bound, 0, 'f', 1);
    qInfo("%s", qPrintable(compared.figures));
    return compared;
}

// Checks that each entry costs about as much in a large intake as in a
// small one: work that goes through what it holds for each new entry costs
// more per entry the more there are, and at a hundred times the entries it
// costs tens of times as much per entry.
// takeIn(count) takes that many in and returns the nanoseconds of a
// CpuClock started just before the act, or -1 once it has recorded a
// failure. Three sizes are taken in: a tenth of a percent of the entries
// (at least two), one percent, and all. What an intake costs whatever its
// size (a reply's message, a signal, a timer of the event loop) is the cost
// of the first, so that a small intake which is mostly that cost does not
// make the large one look slow. Each entry beyond that costs what the
// differences say.
// The smaller sizes are cheap and have the most noise (caches not yet
// warm, a timer of the event loop), so the best of five counts, the two
// sizes taking turns. The large size runs again, up to three times, only
// while it seems too slow: a cache shared with other busy processes can
// slow a run, but a square part stays in all three. Linear intakes come out
// at 0.2 to 5 times the cost per entry beside other work (the tables
// outgrow the caches). A walk through the rows for each entry comes out at
// 40 to 100 times where the entry's own work is cheap, but at only a few
// times where reading the entry costs most of it: so the rows that lists go
// through are counted as well, and a test compares with an intake of the
// same size without the walk where a list keeps tables of its own.
inline void verifyEachEntryCostsAboutTheSame(int entries, const std::function<qint64(int entries)> &takeIn)
{
    static constexpr double Bound = 8;
    const int few = std::max(2, entries / 1000);
    const int some = entries / 100;
    // The rows of lists gone through one by one in a run of each size
    // (see ObjectListModelBase::rowsGoneThrough()): the same in every run.
    QHash<int, quint64> goneThrough;
    const auto best = [&takeIn, &goneThrough](int count) {
        const quint64 rowsBefore = ObjectListModelBase::rowsGoneThrough();
        const qint64 taken = takeIn(count);
        goneThrough.insert(count, ObjectListModelBase::rowsGoneThrough() - rowsBefore);
        if (taken < 0 && !QTest::currentTestFailed())
            QTest::qFail("The entries were not taken in", __FILE__, __LINE__);
        return taken < 0 ? std::numeric_limits<qint64>::max() : taken;
    };
    const CostPerEntry compared = compareCostPerEntry(few, some, entries, 5, Bound, best);
    if (QTest::currentTestFailed())
        return;
    // Going through a few rows per entry (a short list of each entry's
    // own, a table made once) stays; going through those listed before
    // grows with the entries. The count decides first: it shows a walk
    // whatever the machine does.
    static constexpr double RowsBound = 4;
    const auto rowsEach = [&goneThrough](int count) { return double(goneThrough.value(count)) / count; };
    const QString rows = QStringLiteral("each of %1 entries went through %2 rows of lists, each of %3 through %4")
                                 .arg(entries)
                                 .arg(rowsEach(entries), 0, 'f', 1)
                                 .arg(some)
                                 .arg(rowsEach(some), 0, 'f', 1);
    qInfo("%s", qPrintable(rows));
    if (rowsEach(entries) > RowsBound * std::max(rowsEach(some), 1.0))
        QTest::qFail(qPrintable(rows), __FILE__, __LINE__);
    else if (compared.growth >= Bound)
        QTest::qFail(qPrintable(compared.figures), __FILE__, __LINE__);
}

// Checks that each entry of an intake of large entries costs at most bound
// times what each costs in one of small entries, in the same run: for a row
// whose own reading of an entry costs little, so that a walk through the
// entries taken so far is most of the large intake and a bound of a few
// times tells it from the noise. takeIn(count) is as above; it is also
// called with a tenth of small, whose cost is what an intake costs whatever
// its size. The small sizes take turns, the best of three each; the large
// runs again, up to three times, only while it seems too slow.
inline void verifyGrowthBetweenTwoSizes(int small, int large, double bound,
                                        const std::function<qint64(int entries)> &takeIn)
{
    const auto once = [&takeIn](int count) {
        const qint64 taken = takeIn(count);
        if (taken < 0 && !QTest::currentTestFailed())
            QTest::qFail("The entries were not taken in", __FILE__, __LINE__);
        return taken < 0 ? std::numeric_limits<qint64>::max() : taken;
    };
    const CostPerEntry compared = compareCostPerEntry(std::max(2, small / 10), small, large, 3, bound, once);
    if (!QTest::currentTestFailed() && compared.growth >= bound)
        QTest::qFail(qPrintable(compared.figures), __FILE__, __LINE__);
}

#endif // GROWTHRATIO_H
