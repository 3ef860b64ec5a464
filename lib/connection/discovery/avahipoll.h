#ifndef AVAHIPOLL_H
#define AVAHIPOLL_H

#include <avahi-common/watch.h>

// Runs the mDNS client library on the Qt event loop: its file-descriptor
// watches become socket notifiers and its time-outs single-shot timers, so no
// thread of its own is needed.
class AvahiPollAdapter
{
public:
    AvahiPollAdapter();
    AvahiPollAdapter(const AvahiPollAdapter &) = delete;
    AvahiPollAdapter &operator=(const AvahiPollAdapter &) = delete;

    const AvahiPoll *poll() const;

private:
    AvahiPoll m_poll;
};

#endif // AVAHIPOLL_H
