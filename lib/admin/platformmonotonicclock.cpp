/*
 * Reports the milliseconds since construction, when the constructor starts the timer.
 */
#include "admin/platformmonotonicclock.h"

PlatformMonotonicClock::PlatformMonotonicClock(QObject *parent)
    : MonotonicClock(parent)
{
    m_timer.start();
}

qint64 PlatformMonotonicClock::elapsed() const
{
    return m_timer.elapsed();
}
