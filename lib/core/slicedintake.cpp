#include "core/slicedintake.h"

#include "core/freedmemory.h"

#include <QElapsedTimer>
#include <QTimerEvent>

#include <utility>

SlicedIntake::SlicedIntake(QObject *parent)
    : QObject(parent)
{
}

SlicedIntake::~SlicedIntake() = default;

void SlicedIntake::start(qsizetype count, std::function<void(qsizetype)> take, std::function<void()> sliceTaken,
                         std::function<void()> done)
{
    abandon();
    begin(count, std::move(take), std::move(sliceTaken), std::move(done));
    takeSlice();
}

void SlicedIntake::start(QVariantList entries, std::function<void(qsizetype, const QVariant &)> take,
                         std::function<void()> sliceTaken, std::function<void()> done)
{
    abandon();
    const qsizetype count = entries.size();
    m_entries = std::move(entries);
    begin(
            count,
            [this, take = std::move(take)](qsizetype index) {
                const QVariant entry = std::exchange(m_entries[index], QVariant());
                take(index, entry);
            },
            std::move(sliceTaken), std::move(done));
    takeSlice();
}

bool SlicedIntake::isRunning() const
{
    return m_running;
}

void SlicedIntake::abandon()
{
    ++m_generation;
    m_nextSlice.stop();
    m_take = nullptr;
    m_entries.clear();
    m_sliceTaken = nullptr;
    m_done = nullptr;
    m_held.clear();
    m_giveBack.reset();
    setRunning(false);
}

void SlicedIntake::afterIntake(std::function<void()> change)
{
    if (m_running)
        m_held.append(std::move(change));
    else
        change();
}

void SlicedIntake::begin(qsizetype count, std::function<void(qsizetype)> take, std::function<void()> sliceTaken,
                         std::function<void()> done)
{
    m_count = count;
    m_next = 0;
    m_take = std::move(take);
    m_sliceTaken = std::move(sliceTaken);
    m_done = std::move(done);
    setRunning(true);
}

void SlicedIntake::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nextSlice.timerId())
        return QObject::timerEvent(event);
    m_nextSlice.stop();
    takeSlice();
}

void SlicedIntake::takeSlice()
{
    const quint64 generation = m_generation;
    QElapsedTimer clock;
    clock.start();
    const qsizetype first = m_next;
    qsizetype listed = m_next;
    const auto list = [this, &listed, generation]() {
        listed = m_next;
        m_sliceTaken();
        return generation == m_generation;
    };
    while (m_next < m_count) {
        // The index first: take() may start another intake.
        m_take(m_next++);
        if (generation != m_generation)
            return;
        // Listing what was taken can cost more than taking it: it is done
        // within the slice's time.
        if (m_sliceTaken && m_next - listed >= LeastEntriesPerSlice && !list())
            return;
        if (m_next - first >= LeastEntriesPerSlice && clock.hasExpired(SliceMilliseconds))
            break;
    }
    if (m_sliceTaken && (listed < m_next || m_next == first) && !list())
        return;
    if (m_next < m_count) {
        if (!m_giveBack)
            m_giveBack = std::make_unique<FreedMemory::AfterMessage>(FreedMemory::LargeTextBytes);
        // A timer of no interval: the events that came meanwhile (input, the
        // link, a termination signal) are handled before the next slice.
        m_nextSlice.start(0, Qt::PreciseTimer, this);
        return;
    }
    finish();
}

void SlicedIntake::finish()
{
    const quint64 generation = m_generation;
    m_take = nullptr;
    m_entries.clear();
    m_sliceTaken = nullptr;
    const std::function<void()> done = std::exchange(m_done, nullptr);
    const QList<std::function<void()>> held = std::exchange(m_held, {});
    setRunning(false);
    for (qsizetype i = 0; i < held.size(); ++i) {
        held.at(i)();
        // A change that listed the whole list anew: the changes after it
        // wait for that intake, which ends as this one would have.
        if (generation != m_generation) {
            for (qsizetype rest = i + 1; rest < held.size(); ++rest)
                afterIntake(held.at(rest));
            return;
        }
    }
    // The reply's entries, which the take function held, are gone now.
    m_giveBack.reset();
    if (done)
        done();
}

void SlicedIntake::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}
