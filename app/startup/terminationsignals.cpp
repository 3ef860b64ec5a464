#include "startup/terminationsignals.h"

#include "startup/applicationloggingcategories.h"
#include "startup/workatquit.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read by the event loop: a signal handler may do
// little more than write(). What is written stays in the pair until the
// loop reads it, however early in the start the signal came.
int signalPipe[2] = {-1, -1};

// The signal that was given and not acted on yet, set by the handler alone.
// The bytes in the pair only wake the loop: they are not what it acts on,
// so that nothing else written there (by code that wrote to a descriptor it
// took for another) can end the program.
std::atomic<int> caughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

void onTerminationSignal(int signalNumber)
{
    // The handler may interrupt code that reads errno next.
    const int savedErrno = errno;
    // The first one since the loop last acted is the one that ends it.
    int none = 0;
    caughtSignal.compare_exchange_strong(none, signalNumber);
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    }
    return "a termination signal";
}

} // namespace

void catchTerminationSignals()
{
    if (signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        qCWarning(dcApplication) << "Cannot watch for termination signals; a SIGTERM ends the program at once.";
        return;
    }

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        // Ignored by whoever started the program (nohup, a background job
        // of a script): that one meant the program to outlive the signal.
        struct sigaction inherited = {};
        if (::sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signalNumber, &action, nullptr);
    }
}

int runEventLoop(QCoreApplication *application)
{
    // Watched only from here: QCoreApplication::quit() does nothing before
    // exec(), so a signal read by an event that the start delivered would be
    // dropped. A signal already caught makes the pair readable at once.
    static QPointer<QSocketNotifier> notifier;
    if (signalPipe[1] >= 0 && !notifier) {
        notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, application);
        QObject::connect(notifier, &QSocketNotifier::activated, application, [application]() {
            char bytes[64];
            qsizetype read = 0;
            ssize_t count = 0;
            while ((count = ::read(signalPipe[1], bytes, sizeof bytes)) > 0)
                read += count;
            if (count == 0) {
                // The other end is gone: nothing can wake the loop from
                // here any more, and an idle read end would be reported
                // readable for ever.
                notifier->setEnabled(false);
            }
            const int signalNumber = caughtSignal.exchange(0);
            if (signalNumber == 0) {
                qCWarning(dcApplication) << "Ignoring" << read
                                         << "bytes on the termination signals' socket that no signal wrote";
                return;
            }
            // One who signals again does not want to wait for the work
            // that the first one's quit waits for.
            if (WorkAtQuit::quitHeld()) {
                qCInfo(dcApplication).noquote() << "Quitting at once on" << signalName(signalNumber);
                application->exit(0);
                return;
            }
            qCInfo(dcApplication).noquote() << "Quitting on" << signalName(signalNumber);
            application->quit();
        });
    }
    return application->exec();
}
