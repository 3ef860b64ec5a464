#ifndef GROWTHRATIO_H
#define GROWTHRATIO_H

#include <QString>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>

// Checks that taking in ten times the entries takes about ten times as
// long: work that goes through what it holds for each new entry takes a
// hundred times as long. takeIn(entries) takes that many in and returns the
// nanoseconds it took, or -1 once it has recorded a failure. The best of
// three runs of each size counts, so that a run slowed by other work on a
// busy machine does not decide; the bound of 30 leaves room for the rest.
inline void verifyAboutTenTimesAsLong(int entries, const std::function<qint64(int entries)> &takeIn)
{
    const auto best = [&takeIn](int count) {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3 && !QTest::currentTestFailed(); ++run) {
            const qint64 nanoseconds = takeIn(count);
            if (nanoseconds < 0 && !QTest::currentTestFailed())
                QTest::qFail("The entries were not taken in", __FILE__, __LINE__);
            fastest = std::min(fastest, nanoseconds);
        }
        return fastest;
    };
    const qint64 small = best(entries / 10);
    if (QTest::currentTestFailed())
        return;
    const qint64 large = best(entries);
    if (QTest::currentTestFailed())
        return;
    const double ratio = double(large) / double(std::max<qint64>(small, 1));
    qInfo("%d entries: %.1f ms, %d entries: %.1f ms, %.1f times", entries / 10, double(small) / 1e6, entries,
          double(large) / 1e6, ratio);
    if (ratio >= 30) {
        QTest::qFail(qPrintable(QStringLiteral("%1 entries took %2 ms, %3 times the %4 ms of %5")
                                        .arg(entries)
                                        .arg(double(large) / 1e6, 0, 'f', 1)
                                        .arg(ratio, 0, 'f', 1)
                                        .arg(double(small) / 1e6, 0, 'f', 1)
                                        .arg(entries / 10)),
                     __FILE__, __LINE__);
    }
}

#endif // GROWTHRATIO_H
