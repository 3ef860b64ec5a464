// A long list is taken in a slice per turn of the event loop, in order, and
// listed a batch at a time within the slice; a short one within the call,
// as before; changes that come meanwhile are made after the last entry, in
// their order; an intake abandoned, restarted or destroyed takes nothing
// more.

#include "core/slicedintake.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Entries that take this long each make every slice end at its least count.
constexpr qint64 SlowEntryNanoseconds = 1000000;

void spend(qint64 nanoseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < nanoseconds) {
    }
}

// What an intake did, in the order it did it: entries by their index, "|"
// after a slice, changes by their name, "done".
struct Record
{
    QStringList steps;
    int taken = 0;

    std::function<void(qsizetype)> take(qint64 nanoseconds = 0)
    {
        return [this, nanoseconds](qsizetype index) {
            spend(nanoseconds);
            steps.append(QString::number(index));
            ++taken;
        };
    }
    std::function<void()> step(const QString &name)
    {
        return [this, name]() { steps.append(name); };
    }
    QStringList entries() const
    {
        QStringList found;
        for (const QString &step : steps) {
            bool number = false;
            step.toInt(&number);
            if (number)
                found.append(step);
        }
        return found;
    }
};

QStringList indexes(int count)
{
    QStringList all;
    for (int i = 0; i < count; ++i)
        all.append(QString::number(i));
    return all;
}

// Lets the event loop turn this many times: an intake that was to go on
// would have taken its next slices meanwhile.
void letTurn(int turns)
{
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks]() { ++ticks; });
    ticker.start();
    QTRY_VERIFY(ticks >= turns);
}

} // namespace

class TestSlicedIntake : public QObject
{
    Q_OBJECT

private slots:
    void aShortListIsTakenInWithinTheCall()
    {
        SlicedIntake intake;
        Record record;
        QSignalSpy running(&intake, &SlicedIntake::runningChanged);
        const int count = int(SlicedIntake::LeastEntriesPerSlice);
        intake.start(count, record.take(SlowEntryNanoseconds), record.step(QStringLiteral("|")),
                     record.step(QStringLiteral("done")));
        QCOMPARE(record.steps, indexes(count) << QStringLiteral("|") << QStringLiteral("done"));
        QVERIFY(!intake.isRunning());
        QCOMPARE(running.count(), 2);
    }

    void anEmptyListIsDoneAtOnce()
    {
        SlicedIntake intake;
        Record record;
        intake.start(0, record.take(), nullptr, record.step(QStringLiteral("done")));
        QCOMPARE(record.steps, QStringList{QStringLiteral("done")});
        QVERIFY(!intake.isRunning());
    }

    void aLongListIsTakenInSlicesInItsOrder()
    {
        SlicedIntake intake;
        Record record;
        const int count = int(3 * SlicedIntake::LeastEntriesPerSlice + 1);
        bool turnedBetween = false;
        intake.start(
                count,
                [&](qsizetype index) {
                    // What the event loop has to do meanwhile is done before
                    // the next slice.
                    if (index == 0)
                        QMetaObject::invokeMethod(&intake, [&]() { turnedBetween = record.taken < count; },
                                                  Qt::QueuedConnection);
                    record.take(SlowEntryNanoseconds)(index);
                },
                record.step(QStringLiteral("|")), record.step(QStringLiteral("done")));
        QCOMPARE(record.taken, int(SlicedIntake::LeastEntriesPerSlice));
        QVERIFY(intake.isRunning());

        QTRY_VERIFY(record.steps.contains(QStringLiteral("done")));
        QVERIFY(turnedBetween);
        QCOMPARE(record.entries(), indexes(count));
        QCOMPARE(record.steps.count(QStringLiteral("|")), 4);
        QCOMPARE(record.steps.last(), QStringLiteral("done"));
        QVERIFY(!intake.isRunning());
    }

    // Listing the entries can cost more than taking them: a batch at a
    // time is listed within the slice's time, so that a slice of cheap
    // entries and a dear listing still ends in time.
    void aSliceListsItsEntriesABatchAtATimeWithinItsTime()
    {
        SlicedIntake intake;
        Record record;
        const int count = int(3 * SlicedIntake::LeastEntriesPerSlice + 1);
        const auto list = [&record]() {
            spend(2 * qint64(SlicedIntake::SliceMilliseconds) * 1000000);
            record.steps.append(QStringLiteral("|"));
        };
        intake.start(count, record.take(), list, record.step(QStringLiteral("done")));
        QCOMPARE(record.taken, int(SlicedIntake::LeastEntriesPerSlice));
        QCOMPARE(record.steps.last(), QStringLiteral("|"));

        QTRY_VERIFY(record.steps.contains(QStringLiteral("done")));
        QCOMPARE(record.entries(), indexes(count));
        int unlisted = 0;
        for (const QString &step : std::as_const(record.steps)) {
            unlisted = step == QStringLiteral("|") ? 0 : unlisted + 1;
            QVERIFY(unlisted <= SlicedIntake::LeastEntriesPerSlice || step == QStringLiteral("done"));
        }
        QCOMPARE(record.steps.count(QStringLiteral("|")), 4);
    }

    void changesMeanwhileComeAfterTheLastEntryInTheirOrder()
    {
        SlicedIntake intake;
        Record record;
        const int count = int(2 * SlicedIntake::LeastEntriesPerSlice);
        intake.start(count, record.take(SlowEntryNanoseconds), nullptr, record.step(QStringLiteral("done")));
        intake.afterIntake(record.step(QStringLiteral("first")));
        intake.afterIntake(record.step(QStringLiteral("second")));
        QVERIFY(!record.steps.contains(QStringLiteral("first")));

        QTRY_VERIFY(record.steps.contains(QStringLiteral("done")));
        QCOMPARE(record.steps, indexes(count) << QStringLiteral("first") << QStringLiteral("second")
                                              << QStringLiteral("done"));

        // With no intake under way, a change is made at once.
        intake.afterIntake(record.step(QStringLiteral("third")));
        QCOMPARE(record.steps.last(), QStringLiteral("third"));
    }

    void anAbandonedIntakeTakesNothingMore()
    {
        SlicedIntake intake;
        Record record;
        const int count = int(3 * SlicedIntake::LeastEntriesPerSlice);
        intake.start(count, record.take(SlowEntryNanoseconds), nullptr, record.step(QStringLiteral("done")));
        intake.afterIntake(record.step(QStringLiteral("held")));
        const int taken = record.taken;
        QVERIFY(taken < count);

        intake.abandon();
        QVERIFY(!intake.isRunning());
        letTurn(20);
        QCOMPARE(record.taken, taken);
        QVERIFY(!record.steps.contains(QStringLiteral("held")));
        QVERIFY(!record.steps.contains(QStringLiteral("done")));
    }

    void aNewListAbandonsThePreviousOne()
    {
        SlicedIntake intake;
        Record previous;
        Record next;
        const int count = int(3 * SlicedIntake::LeastEntriesPerSlice);
        intake.start(count, previous.take(SlowEntryNanoseconds), nullptr, previous.step(QStringLiteral("done")));
        // A change the new list already holds.
        intake.afterIntake(previous.step(QStringLiteral("held")));
        const int taken = previous.taken;

        intake.start(count, next.take(SlowEntryNanoseconds), nullptr, next.step(QStringLiteral("done")));
        QTRY_VERIFY(next.steps.contains(QStringLiteral("done")));
        QCOMPARE(next.entries(), indexes(count));
        QCOMPARE(previous.taken, taken);
        QCOMPARE(previous.steps, indexes(taken));
    }

    void anIntakeRestartedFromAnEntryStopsThere()
    {
        SlicedIntake intake;
        Record record;
        Record restarted;
        const int count = int(SlicedIntake::LeastEntriesPerSlice);
        intake.start(
                count,
                [&](qsizetype index) {
                    record.take()(index);
                    if (index == 5)
                        intake.start(3, restarted.take(), nullptr, restarted.step(QStringLiteral("done")));
                },
                record.step(QStringLiteral("|")), record.step(QStringLiteral("done")));
        QCOMPARE(record.steps, indexes(6));
        QCOMPARE(restarted.steps, indexes(3) << QStringLiteral("done"));
    }

    void aDestroyedIntakeTakesNothingMore()
    {
        auto intake = std::make_unique<SlicedIntake>();
        Record record;
        const int count = int(3 * SlicedIntake::LeastEntriesPerSlice);
        intake->start(count, record.take(SlowEntryNanoseconds), nullptr, record.step(QStringLiteral("done")));
        const int taken = record.taken;
        intake.reset();
        letTurn(20);
        QCOMPARE(record.taken, taken);
        QVERIFY(!record.steps.contains(QStringLiteral("done")));
    }
};

QTEST_GUILESS_MAIN(TestSlicedIntake)
#include "tst_slicedintake.moc"
