/*
 * Measures how long the event loop goes between turns, with a zero-interval timer whose timeouts
 * compare two clocks with their last readings. start() sets the baselines and stop() takes in the
 * final stretch. The getters then give the maxima.
 */
#ifndef TURNPROBE_H
#define TURNPROBE_H

#include <QElapsedTimer>
#include <QTimer>

#include <ctime>

inline qint64 threadNanoseconds()
{
    timespec spent{};
    // This clock advances only while the calling thread runs, so sleeping adds nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return qint64(spent.tv_sec) * 1000000000 + spent.tv_nsec;
}

// Ticks at every turn of the event loop and keeps the longest time between
// two ticks: in processor time of this thread and on the wall clock.
class TurnProbe
{
public:
    TurnProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { tick(); });
    }

    void start()
    {
        m_wall.start();
        m_lastProcessor = threadNanoseconds();
        m_timer.start();
    }
    void stop()
    {
        // Counts the stretch since the last timeout, which would otherwise be lost.
        tick();
        m_timer.stop();
    }

    qint64 longestProcessorNs() const { return m_longestProcessor; }
    // Division drops the fraction: 2900000 ns gives 2.
    qint64 longestProcessorMs() const { return m_longestProcessor / 1000000; }
    qint64 longestWallMs() const { return m_longestWall / 1000000; }

private:
    void tick()
    {
        const qint64 processor = threadNanoseconds();
        const qint64 wall = m_wall.nsecsElapsed();
        // The two maxima are kept apart and may come from different turns.
        m_longestProcessor = qMax(m_longestProcessor, processor - m_lastProcessor);
        m_longestWall = qMax(m_longestWall, wall - m_lastWall);
        m_lastProcessor = processor;
        m_lastWall = wall;
    }

    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_lastProcessor = 0;
    qint64 m_lastWall = 0;
    qint64 m_longestProcessor = 0;
    qint64 m_longestWall = 0;
};

#endif // TURNPROBE_H
