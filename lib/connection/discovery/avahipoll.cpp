/*
 * Implements the library's poll interface on Qt objects. The library calls the functions stored in
 * m_poll to create, change and free watches and time-outs; the Qt signals travel the other way,
 * into the callbacks the library handed over. Each watch or time-out is a heap object that the
 * library holds by pointer and gives back through the matching free function.
 */
#include "avahipoll.h"

#include <avahi-common/timeval.h>

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

struct AvahiWatch
{
    int fd = -1;
    AvahiWatchEvent lastEvents = AvahiWatchEvent(0);
    AvahiWatchCallback callback = nullptr;
    void *userdata = nullptr;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;
};

struct AvahiTimeout
{
    QTimer *timer = nullptr;
    AvahiTimeoutCallback callback = nullptr;
    void *userdata = nullptr;
};

namespace {

// The library may free a watch or time-out from inside its own callback, so
// nothing is touched after the callback returns, and Qt objects are released
// deferred.
void activateWatch(AvahiWatch *watch, AvahiWatchEvent event)
{
    watch->lastEvents = event;
    watch->callback(watch, watch->fd, event, watch->userdata);
}

void updateWatch(AvahiWatch *watch, AvahiWatchEvent events)
{
    watch->readNotifier->setEnabled(events & AVAHI_WATCH_IN);
    watch->writeNotifier->setEnabled(events & AVAHI_WATCH_OUT);
}

AvahiWatch *newWatch(const AvahiPoll *, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void *userdata)
{
    auto *watch = new AvahiWatch;
    watch->fd = fd;
    watch->callback = callback;
    watch->userdata = userdata;
    watch->readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    watch->writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write);
    QObject::connect(watch->readNotifier, &QSocketNotifier::activated,
                     [watch]() { activateWatch(watch, AVAHI_WATCH_IN); });
    QObject::connect(watch->writeNotifier, &QSocketNotifier::activated,
                     [watch]() { activateWatch(watch, AVAHI_WATCH_OUT); });
    // A new QSocketNotifier starts out enabled, so the unwanted directions are switched off before
    // the event loop runs again.
    updateWatch(watch, events);
    return watch;
}

AvahiWatchEvent watchEvents(AvahiWatch *watch)
{
    return watch->lastEvents;
}

void freeWatch(AvahiWatch *watch)
{
    for (QSocketNotifier *notifier : {watch->readNotifier, watch->writeNotifier}) {
        notifier->setEnabled(false);
        // Disconnecting drops the lambda that captured the watch: the notifier lives on until the
        // event loop deletes it, the watch does not.
        notifier->disconnect();
        notifier->deleteLater();
    }
    delete watch;
}

// A null time disarms the time-out but keeps it for a later update. A time 1.5 s ahead has an age
// of -1500000 µs and starts the timer with 1500 ms; a time already past is raised to 0 and fires
// on the next pass of the event loop.
void armTimeout(AvahiTimeout *timeout, const struct timeval *tv)
{
    timeout->timer->stop();
    if (!tv)
        return;
    // avahi_age() is negative for a time in the future.
    const AvahiUsec remaining = -avahi_age(tv);
    timeout->timer->start(int(std::max<AvahiUsec>(0, remaining / 1000)));
}

AvahiTimeout *newTimeout(const AvahiPoll *, const struct timeval *tv, AvahiTimeoutCallback callback, void *userdata)
{
    auto *timeout = new AvahiTimeout;
    timeout->callback = callback;
    timeout->userdata = userdata;
    timeout->timer = new QTimer;
    timeout->timer->setSingleShot(true);
    QObject::connect(timeout->timer, &QTimer::timeout,
                     [timeout]() { timeout->callback(timeout, timeout->userdata); });
    armTimeout(timeout, tv);
    return timeout;
}

void freeTimeout(AvahiTimeout *timeout)
{
    timeout->timer->stop();
    timeout->timer->disconnect();
    timeout->timer->deleteLater();
    delete timeout;
}

} // namespace

AvahiPollAdapter::AvahiPollAdapter()
{
    m_poll.userdata = this;
    m_poll.watch_new = newWatch;
    m_poll.watch_update = updateWatch;
    m_poll.watch_get_events = watchEvents;
    m_poll.watch_free = freeWatch;
    m_poll.timeout_new = newTimeout;
    m_poll.timeout_update = armTimeout;
    m_poll.timeout_free = freeTimeout;
}

const AvahiPoll *AvahiPollAdapter::poll() const
{
    return &m_poll;
}
