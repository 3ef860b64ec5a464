// The stretches of time an energy history holds: merged on adding, cut on
// removing, and asked what they miss of a window, checked by hand for the
// edges and against a second-by-second record over random operations.

#include "energy/samplespans.h"

#include <QRandomGenerator>
#include <QTest>

#include <bitset>

namespace {

using Spans = QList<SampleSpans::Span>;

// Adds in the order given, so the order of a row's list is part of the case; the merging under
// test happens here.
SampleSpans spansOf(const Spans &list)
{
    SampleSpans spans;
    for (const SampleSpans::Span &span : list)
        spans.add(span.from, span.to);
    return spans;
}

} // namespace

// Data table columns need their type known to Qt's metatype system; the span lists rest on this
// declaration.
Q_DECLARE_METATYPE(SampleSpans::Span)

namespace QTest {
// QCOMPARE calls this to print spans when a comparison fails. It frees the text with delete[],
// hence qstrdup. The bracket pair says that a span includes its start and excludes its end.
template<>
char *toString(const SampleSpans::Span &span)
{
    return qstrdup(QByteArray("[" + QByteArray::number(span.from) + ", " + QByteArray::number(span.to) + ")").constData());
}
} // namespace QTest

class TestSampleSpans : public QObject
{
    Q_OBJECT

private slots:
    void adding_data()
    {
        QTest::addColumn<Spans>("added");
        QTest::addColumn<Spans>("held");
        QTest::newRow("apart, out of order") << Spans{{20, 30}, {0, 10}} << Spans{{0, 10}, {20, 30}};
        QTest::newRow("touching merge") << Spans{{0, 10}, {10, 20}} << Spans{{0, 20}};
        QTest::newRow("overlapping merge") << Spans{{0, 10}, {5, 20}} << Spans{{0, 20}};
        // The span 1 to 8 overlaps 0 to 2, covers 4 to 6 and touches 8 to 9 at its start, so all
        // four become one.
        QTest::newRow("one swallows several") << Spans{{0, 2}, {4, 6}, {8, 9}, {1, 8}} << Spans{{0, 9}};
        QTest::newRow("inside one") << Spans{{0, 10}, {2, 3}} << Spans{{0, 10}};
        // A span whose end is not after its start adds nothing, whether equal or reversed.
        QTest::newRow("empty is nothing") << Spans{{5, 5}, {7, 3}} << Spans{};
        // The widest span swallows what was held, and both extreme ends must come back unchanged.
        QTest::newRow("all of time")
                << Spans{{0, 10}, {SampleSpans::earliest, SampleSpans::latest}}
                << Spans{{SampleSpans::earliest, SampleSpans::latest}};
    }

    void adding()
    {
        QFETCH(Spans, added);
        QFETCH(Spans, held);
        QCOMPARE(spansOf(added).spans(), held);
    }

    void missingFromAWindow_data()
    {
        QTest::addColumn<Spans>("held");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<Spans>("missing");
        QTest::newRow("nothing held") << Spans{} << qint64(0) << qint64(10) << Spans{{0, 10}};
        QTest::newRow("all held") << Spans{{-5, 15}} << qint64(0) << qint64(10) << Spans{};
        QTest::newRow("both ends") << Spans{{3, 6}} << qint64(0) << qint64(10) << Spans{{0, 3}, {6, 10}};
        QTest::newRow("holes inside") << Spans{{0, 2}, {4, 6}, {8, 10}} << qint64(0) << qint64(10)
                                      << Spans{{2, 4}, {6, 8}};
        // What is held outside the window must neither shorten the gap nor show up in the answer.
        QTest::newRow("held beyond the window") << Spans{{20, 30}} << qint64(0) << qint64(10) << Spans{{0, 10}};
        // The gaps run right up to both extreme values, so cutting them may not step past either
        // end.
        QTest::newRow("the end of all time")
                << Spans{{0, 10}} << SampleSpans::earliest << SampleSpans::latest
                << Spans{{SampleSpans::earliest, 0}, {10, SampleSpans::latest}};
    }

    void missingFromAWindow()
    {
        QFETCH(Spans, held);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(Spans, missing);
        const SampleSpans spans = spansOf(held);
        QCOMPARE(spans.missingFrom(from, to).spans(), missing);
        // The two questions must agree: a window is covered exactly when nothing of it is missing.
        QCOMPARE(spans.covers(from, to), missing.isEmpty());
    }

    // Random adds and removes on a small stretch of time, each answer
    // compared with a record of every second.
    void agreesWithEverySecond()
    {
        // A short stretch makes random spans touch, overlap and split often. Bit s of the record
        // stands for the second from s up to s + 1.
        constexpr int seconds = 64;
        // Each run draws a new seed. A failure prints it, and putting that number here repeats the
        // same sequence.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        const QByteArray context = "seed " + QByteArray::number(seed);
        SampleSpans spans;
        std::bitset<seconds> record;
        for (int step = 0; step < 5000; ++step) {
            // The bound is exclusive, so 64 can be drawn; without it no span could reach the end
            // of the last second. Equal draws give an empty span, which must change nothing.
            const qint64 a = random.bounded(seconds + 1);
            const qint64 b = random.bounded(seconds + 1);
            const qint64 from = std::min(a, b);
            const qint64 to = std::max(a, b);
            // Draws 0, 1 or 2, so about two steps in three add and the rest remove.
            const bool adding = random.bounded(3) != 0;
            if (adding)
                spans.add(from, to);
            else
                spans.remove(from, to);
            for (qint64 s = from; s < to; ++s)
                record[size_t(s)] = adding;

            // Merged, in order, none empty.
            const Spans list = spans.spans();
            for (int i = 0; i < list.count(); ++i) {
                QVERIFY2(list.at(i).from < list.at(i).to, context.constData());
                // Strictly less: spans that merely touch, such as 0 to 3 and 3 to 5, should have
                // been merged and fail here.
                if (i > 0)
                    QVERIFY2(list.at(i - 1).to < list.at(i).from, context.constData());
            }
            for (qint64 s = 0; s < seconds; ++s)
                QVERIFY2(spans.covers(s, s + 1) == record[size_t(s)], context.constData());
            const qint64 c = random.bounded(seconds + 1);
            const qint64 d = random.bounded(seconds + 1);
            const qint64 lo = std::min(c, d);
            const qint64 hi = std::max(c, d);
            // These starting values also settle the empty window: with lo equal to hi the loop
            // does not run, so covers() must say true and intersects() false.
            bool all = true;
            bool any = false;
            for (qint64 s = lo; s < hi; ++s) {
                all = all && record[size_t(s)];
                any = any || record[size_t(s)];
            }
            QVERIFY2(spans.covers(lo, hi) == all, context.constData());
            QVERIFY2(spans.intersects(lo, hi) == any, context.constData());
            // Within the window the two results must complement each other: each second is either
            // missing or held, as the record says.
            const SampleSpans missing = spans.missingFrom(lo, hi);
            const SampleSpans held = spans.within(lo, hi);
            for (qint64 s = lo; s < hi; ++s) {
                QVERIFY2(missing.covers(s, s + 1) == !record[size_t(s)], context.constData());
                QVERIFY2(held.covers(s, s + 1) == record[size_t(s)], context.constData());
            }
        }
    }
};

// Nothing here needs an event loop, so no application object is made.
QTEST_APPLESS_MAIN(TestSampleSpans)

#include "tst_samplespans.moc"
