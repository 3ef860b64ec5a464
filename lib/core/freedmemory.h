#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

#include <QtGlobal>

namespace FreedMemory {

// From this size on a message's text is large: it is taken in apart from
// the event loop (ApartIntake), and the memory that reading it took is given
// back once it has been handled.
constexpr qsizetype LargeTextBytes = 256 * 1024;
// How long after the last large message that is done.
constexpr int ReleaseDelayMs = 250;

// Hands the pages that the heap holds free back to the system. A large
// reply is parsed into many small blocks between which the things read from
// it are allocated; once the reply is gone, its pages stay resident until
// someone returns them. Does nothing where the allocator has no such call.
void release();

// Held by a reader of a link over the handling of each message it takes,
// whether it reads or refuses it (and by a reader that goes on building from
// it after its handling): when the text is large, a worker calls release()
// once no large message has been under way for ReleaseDelayMs. A
// message of many small values otherwise leaves the hundreds of megabytes
// it took resident for good. Not after each one: the next large message
// would have to touch all those pages anew, which makes a run of them take
// half as long again.
class AfterMessage
{
public:
    explicit AfterMessage(qsizetype textSize);
    ~AfterMessage();
    AfterMessage(const AfterMessage &) = delete;
    AfterMessage &operator=(const AfterMessage &) = delete;

private:
    const bool m_large;
};

} // namespace FreedMemory

#endif // FREEDMEMORY_H
