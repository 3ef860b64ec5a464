/*
 * Answers with the time from a replaceable function, or from the system clock while none is set.
 */
#include "overlay/energy/energyclock.h"

namespace {
EnergyClock::Clock &clockStorage()
{
    static EnergyClock::Clock clock;
    return clock;
}
}

void EnergyClock::setClock(const Clock &clock)
{
    clockStorage() = clock;
}

QDateTime EnergyClock::now()
{
    const Clock &clock = clockStorage();
    return clock ? clock() : QDateTime::currentDateTime();
}
