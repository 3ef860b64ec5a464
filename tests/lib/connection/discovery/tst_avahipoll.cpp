// The event-loop adapter that runs the mDNS client library: its watches and
// time-outs must call back from the Qt event loop, also when the library
// frees them from inside the callback.

#include "connection/discovery/avahipoll.h"

#include <avahi-common/timeval.h>

#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the adapter's function table against real socket pairs and short time-outs and counts the
// callbacks in a Calls record. Each test passes the record's address as userdata, so onWatch and
// onTimeout can note the call and, with freeInCallback set, free their own handle through the same
// table. The record's poll pointer must be set before a callback can run, and the record must
// outlive the handle. The tests turn the event loop with QTRY_COMPARE or processEvents between an
// action and its check.
struct Calls
{
    int count = 0;
    AvahiWatchEvent event = AvahiWatchEvent(0);
    const AvahiPoll *poll = nullptr;
    bool freeInCallback = false;
};

void onWatch(AvahiWatch *watch, int fd, AvahiWatchEvent event, void *userdata)
{
    auto *calls = static_cast<Calls *>(userdata);
    ++calls->count;
    calls->event = event;
    char byte = 0;
    // Taking the byte empties the socket. Left unread, it would keep the descriptor readable. A
    // call for writability alone has nothing to read.
    if (event & AVAHI_WATCH_IN)
        QCOMPARE(::read(fd, &byte, 1), ssize_t(1));
    // Has to stand before the free below, after which the handle is gone.
    QCOMPARE(calls->poll->watch_get_events(watch), event);
    if (calls->freeInCallback)
        calls->poll->watch_free(watch);
}

void onTimeout(AvahiTimeout *timeout, void *userdata)
{
    auto *calls = static_cast<Calls *>(userdata);
    ++calls->count;
    if (calls->freeInCallback)
        calls->poll->timeout_free(timeout);
}

} // namespace

class TestAvahiPoll : public QObject
{
    Q_OBJECT

private slots:
    void aReadableDescriptorCallsItsWatchUntilFreed()
    {
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        AvahiPollAdapter adapter;
        Calls calls;
        calls.poll = adapter.poll();
        calls.freeInCallback = true;
        adapter.poll()->watch_new(adapter.poll(), fds[0], AVAHI_WATCH_IN, onWatch, &calls);

        QCOMPARE(::write(fds[1], "x", 1), ssize_t(1));
        QTRY_COMPARE(calls.count, 1);
        QCOMPARE(calls.event, AVAHI_WATCH_IN);
        // Freed inside the callback: later data reaches nobody.
        QCOMPARE(::write(fds[1], "y", 1), ssize_t(1));
        QCoreApplication::processEvents();
        QCOMPARE(calls.count, 1);
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void aWatchCanBeSwitchedToWritable()
    {
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        AvahiPollAdapter adapter;
        Calls calls;
        calls.poll = adapter.poll();
        // A mask of 0 asks for no event, so the new socket, writable from the start, must not
        // cause a call until watch_update asks for AVAHI_WATCH_OUT.
        AvahiWatch *watch = adapter.poll()->watch_new(adapter.poll(), fds[0], AvahiWatchEvent(0), onWatch, &calls);
        QCoreApplication::processEvents();
        QCOMPARE(calls.count, 0);
        // The socket stays writable, so the watch frees itself on its first call; otherwise the
        // count could pass 1.
        calls.freeInCallback = true;
        adapter.poll()->watch_update(watch, AVAHI_WATCH_OUT);
        QTRY_COMPARE(calls.count, 1);
        QCOMPARE(calls.event, AVAHI_WATCH_OUT);
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void aTimeoutFiresOnceAtItsTimeAndNotWhenDisarmed()
    {
        AvahiPollAdapter adapter;
        Calls calls;
        calls.poll = adapter.poll();
        struct timeval soon;
        // The absolute time 10 ms from now, without jitter.
        avahi_elapse_time(&soon, 10, 0);
        AvahiTimeout *timeout = adapter.poll()->timeout_new(adapter.poll(), &soon, onTimeout, &calls);
        QTRY_COMPARE(calls.count, 1);

        // Re-armed in the past it fires at once; disarmed it never fires.
        struct timeval past;
        avahi_elapse_time(&past, 0, 0);
        adapter.poll()->timeout_update(timeout, &past);
        QTRY_COMPARE(calls.count, 2);
        // A null time disarms the time-out but keeps the handle, which still has to be freed.
        adapter.poll()->timeout_update(timeout, nullptr);
        adapter.poll()->timeout_free(timeout);

        Calls unarmed;
        unarmed.poll = adapter.poll();
        unarmed.freeInCallback = true;
        AvahiTimeout *never = adapter.poll()->timeout_new(adapter.poll(), nullptr, onTimeout, &unarmed);
        QCoreApplication::processEvents();
        QCOMPARE(unarmed.count, 0);
        adapter.poll()->timeout_free(never);
    }
};

QTEST_GUILESS_MAIN(TestAvahiPoll)
#include "tst_avahipoll.moc"
