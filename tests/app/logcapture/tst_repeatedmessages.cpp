/*
 * Floods a repeat filter with log messages at times the test picks, and checks which copies pass
 * and which are counted instead. No clock runs: accept() takes the current time in milliseconds
 * and decides about one copy, and takeDue() hands out the summaries of windows that have ended by
 * the time given. A summary can also come out of accept() itself, through its list argument, when
 * a copy arrives after its window ended. Each test builds its own filter, so no counts carry over.
 */
#include "logcapture/repeatedmessages.h"

#include <QtTest>

namespace {

constexpr auto Warning = AppLogController::LogLevelWarning;
constexpr int Passed = RepeatedMessages::PassedCopies;
constexpr qint64 Window = RepeatedMessages::WindowMs;

// Sends one text repeatedly at a single moment and returns how many copies got through. Summaries
// that fall due on the way land in the list, if one is given.
int acceptedCopies(RepeatedMessages &repeats, const QString &message, int copies, qint64 nowMs,
                   QList<RepeatedMessages::Summary> *due = nullptr)
{
    int accepted = 0;
    for (int i = 0; i < copies; ++i)
        accepted += repeats.accept(QStringLiteral("Things"), message, Warning, nowMs, due) ? 1 : 0;
    return accepted;
}

} // namespace

class TestRepeatedMessages : public QObject
{
    Q_OBJECT

private slots:
    void theFirstFewCopiesPassAndTheRestAreCountedOnce()
    {
        RepeatedMessages repeats;
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("no such state"), 1000, 0), Passed);
        QVERIFY(repeats.takeDue(Window - 1).isEmpty());

        // A window that began at 0 is over at exactly WindowMs; the call above shows it still open
        // one millisecond earlier.
        const QList<RepeatedMessages::Summary> due = repeats.takeDue(Window);
        QCOMPARE(due.count(), 1);
        QCOMPARE(due.at(0).category, QStringLiteral("Things"));
        QCOMPARE(due.at(0).level, Warning);
        QCOMPARE(due.at(0).heldBack, 1000 - Passed);
        QCOMPARE(due.at(0).text(), QStringLiteral("no such state (repeated %1 more times)").arg(1000 - Passed));
        QVERIFY(repeats.isEmpty());
    }

    void aFloodThatGoesOnIsCountedPerWindow()
    {
        RepeatedMessages repeats;
        QList<RepeatedMessages::Summary> due;
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("no such state"), 100, 0, &due), Passed);
        QVERIFY(due.isEmpty());

        // The next window starts with the count of the last one.
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("no such state"), 100, Window, &due), Passed);
        QCOMPARE(due.count(), 1);
        QCOMPARE(due.at(0).heldBack, 100 - Passed);
    }

    void copiesThatStayFewGiveNoCount()
    {
        RepeatedMessages repeats;
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("rare"), Passed, 0), Passed);
        QVERIFY(repeats.takeDue(Window).isEmpty());
        QVERIFY(repeats.isEmpty());
    }

    void messagesDifferingInCategoryLevelOrTextAreCountedApart()
    {
        RepeatedMessages repeats;
        for (int i = 0; i < Passed; ++i)
            QVERIFY(repeats.accept(QStringLiteral("Things"), QStringLiteral("text"), Warning, 0, nullptr));
        // The allowance of this text is now used up. The three calls that follow change one of
        // category, level and text at a time, and pass because each combination has its own count.
        QVERIFY(!repeats.accept(QStringLiteral("Things"), QStringLiteral("text"), Warning, 0, nullptr));
        QVERIFY(repeats.accept(QStringLiteral("Rules"), QStringLiteral("text"), Warning, 0, nullptr));
        QVERIFY(repeats.accept(QStringLiteral("Things"), QStringLiteral("text"), AppLogController::LogLevelCritical,
                               0, nullptr));
        QVERIFY(repeats.accept(QStringLiteral("Things"), QStringLiteral("other text"), Warning, 0, nullptr));
    }

    void takingAllCountsAtOnceEndsEveryWindow()
    {
        RepeatedMessages repeats;
        acceptedCopies(repeats, QStringLiteral("no such state"), 10, 0);
        // A negative time hands over windows that are still open, without waiting for their end.
        const QList<RepeatedMessages::Summary> due = repeats.takeDue(-1);
        QCOMPARE(due.count(), 1);
        QCOMPARE(due.at(0).heldBack, 10 - Passed);
        QVERIFY(repeats.isEmpty());
    }

    void aFloodOfDifferentTextsKeepsTheTableBounded()
    {
        RepeatedMessages repeats;
        for (int i = 0; i < RepeatedMessages::MaximumTracked + 500; ++i)
            QVERIFY(repeats.accept(QStringLiteral("Things"), QString::number(i), Warning, 0, nullptr));
        // Untracked texts pass; the tracked ones are still held back.
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("untracked"), 20, 0), 20);
        // The loop already let one copy of "0" through, so Passed - 1 of these pass and 20 -
        // (Passed - 1) are held back.
        QCOMPARE(acceptedCopies(repeats, QStringLiteral("0"), 20, 0), Passed - 1);
        // Texts without held-back copies leave the table silently, so "0" alone yields a summary.
        QVERIFY(repeats.takeDue(Window).count() == 1);
        QVERIFY(repeats.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRepeatedMessages)
#include "tst_repeatedmessages.moc"
