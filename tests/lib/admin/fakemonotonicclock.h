#ifndef FAKEMONOTONICCLOCK_H
#define FAKEMONOTONICCLOCK_H

#include "admin/monotonicclock.h"

// A monotonic clock that stands still until the test moves it.
class FakeMonotonicClock : public MonotonicClock
{
    Q_OBJECT

public:
    using MonotonicClock::MonotonicClock;

    qint64 elapsed() const override { return m_elapsed; }
    void advance(qint64 milliseconds) { m_elapsed += milliseconds; }

private:
    qint64 m_elapsed = 1000000;
};

#endif // FAKEMONOTONICCLOCK_H
