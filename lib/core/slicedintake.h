#ifndef SLICEDINTAKE_H
#define SLICEDINTAKE_H

#include <QBasicTimer>
#include <QList>
#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>

namespace FreedMemory {
class AfterMessage;
}

// Takes the entries of a long list in a slice per turn of the event loop,
// so that the one thread of the interface and of the termination signals is
// never held for long by a reply that lists thousands of heavy objects
// (zones with their week schedules, Wi-Fi devices with their networks): a
// slice ends once it has taken SliceMilliseconds, and the rest follows
// after the event loop turned. A short list is taken in whole within the
// reply, as it always was, so what reads it right after its reply finds it
// complete.
//
// The entries are taken in their order. A change of the list that comes
// while it is taken in (a notification of the server, which the server sent
// after its reply) is held and made once the last entry is in, in the order
// the changes came, so that the list ends as the server meant it.
//
// Abandoning an intake (another server, a new reply for the same list, the
// owner's end) drops the entries not taken yet and the changes held; its
// done function never runs. Quitting is never held: the event loop ends
// between two slices, and the rest is not taken.
class SlicedIntake : public QObject
{
    Q_OBJECT

public:
    // The most one slice takes of the event loop's thread. Short enough
    // that the interface answers a touch or a key within a frame or two.
    static constexpr int SliceMilliseconds = 20;
    // The entries a slice takes whatever their time: a list this long is
    // taken in within its reply, however loaded the machine.
    static constexpr qsizetype LeastEntriesPerSlice = 100;

    explicit SlicedIntake(QObject *parent = nullptr);
    ~SlicedIntake() override;

    // Takes count entries in, calling take(index) for each in order; the
    // first slice right away, the others in later turns of the event loop.
    // sliceTaken, when given, runs after every LeastEntriesPerSlice entries,
    // and at the end of a slice for those taken since (to list them in one
    // go), within the slice's time; done once every entry is in and the
    // changes held meanwhile are made. An intake under way is abandoned
    // first.
    void start(qsizetype count, std::function<void(qsizetype index)> take, std::function<void()> sliceTaken,
               std::function<void()> done);
    // The same over the entries of a reply, each handed to take with its
    // index. Each is let go once taken in, so that the reply's memory goes
    // a slice at a time too: freeing the variants of thousands of entries
    // at once would hold the event loop for a long turn of its own.
    void start(QVariantList entries, std::function<void(qsizetype index, const QVariant &entry)> take,
               std::function<void()> sliceTaken, std::function<void()> done);
    // Whether entries are still to be taken in.
    bool isRunning() const;
    // Drops the entries not taken in and the changes held; nothing more
    // runs of the intake under way.
    void abandon();
    // Makes a change of the list once the intake under way is done, after
    // those held before it; right away when none is under way.
    void afterIntake(std::function<void()> change);

signals:
    void runningChanged(bool running);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void begin(qsizetype count, std::function<void(qsizetype index)> take, std::function<void()> sliceTaken,
               std::function<void()> done);
    void takeSlice();
    void finish();
    void setRunning(bool running);

    QBasicTimer m_nextSlice;
    qsizetype m_count = 0;
    qsizetype m_next = 0;
    std::function<void(qsizetype)> m_take;
    QVariantList m_entries;
    std::function<void()> m_sliceTaken;
    std::function<void()> m_done;
    QList<std::function<void()>> m_held;
    // Counts the intakes started and abandoned, so that a slice that
    // started or abandoned another from within stops at once.
    quint64 m_generation = 0;
    bool m_running = false;
    // The memory of the reply's entries is given back once they are gone.
    std::unique_ptr<FreedMemory::AfterMessage> m_giveBack;
};

#endif // SLICEDINTAKE_H
