#ifndef ENERGYCLOCK_H
#define ENERGYCLOCK_H

#include <QDateTime>

#include <functional>

// The time source of the energy overlay: the scheduler plan, the pruning of
// past score entries and the end-time workaround read the current local time
// from here, so that tests can fix it.
class EnergyClock
{
public:
    using Clock = std::function<QDateTime()>;
    // Replaces the time source; an empty clock restores the system clock.
    static void setClock(const Clock &clock);
    static QDateTime now();
};

#endif // ENERGYCLOCK_H
