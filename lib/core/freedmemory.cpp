#include "core/freedmemory.h"

#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemory::release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

// Counts the large messages begun and ended; of the waits started, only one
// that no message has followed releases. Shared by every link, so that one
// whose reader is gone by then still has its message's memory given back.
std::atomic<quint64> largeMessageMark{0};
// The large messages begun and not ended. Nothing is given back while one
// is under way: its reader still builds from it (a list taken in a slice
// per turn goes on long after the message's own handling), and the pages
// given back would be faulted in again at once, by the thread of the
// interface.
std::atomic<int> largeMessagesUnderWay{0};

} // namespace

FreedMemory::AfterMessage::AfterMessage(qsizetype textSize)
    : m_large(textSize >= LargeTextBytes)
{
    if (m_large) {
        ++largeMessageMark;
        ++largeMessagesUnderWay;
    }
}

FreedMemory::AfterMessage::~AfterMessage()
{
    if (!m_large)
        return;
    --largeMessagesUnderWay;
    const quint64 mark = ++largeMessageMark;
    QTimer::singleShot(ReleaseDelayMs, [mark]() {
        if (mark == largeMessageMark && largeMessagesUnderWay == 0)
            QThreadPool::globalInstance()->start([]() { release(); });
    });
}
