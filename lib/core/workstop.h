#ifndef WORKSTOP_H
#define WORKSTOP_H

#include <atomic>

// Lets long work over many values end soon after another thread abandoned
// it: the flag is read once every few thousand values, which costs nothing
// beside the work and still ends it within a millisecond or so. Without a
// flag the work is never stopped.
class WorkStop
{
public:
    WorkStop() = default;
    explicit WorkStop(const std::atomic<bool> *abandoned)
        : m_abandoned(abandoned)
    {
    }

    // One more value; true once the work is to end, from then on.
    bool next()
    {
        if (m_stopped)
            return true;
        if (!m_abandoned || ++m_values % CheckEvery != 0)
            return false;
        m_stopped = m_abandoned->load(std::memory_order_relaxed);
        return m_stopped;
    }

    // Asks now, whatever the count.
    bool abandoned()
    {
        m_stopped = m_stopped || (m_abandoned && m_abandoned->load(std::memory_order_relaxed));
        return m_stopped;
    }

    bool stopped() const { return m_stopped; }

private:
    static constexpr unsigned CheckEvery = 4096;
    const std::atomic<bool> *m_abandoned = nullptr;
    unsigned m_values = 0;
    bool m_stopped = false;
};

#endif // WORKSTOP_H
