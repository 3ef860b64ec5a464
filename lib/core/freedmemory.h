#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

namespace FreedMemory {

// Hands the pages that the heap holds free back to the system. A large
// reply is parsed into many small blocks between which the things read from
// it are allocated; once the reply is gone, its pages stay resident until
// someone returns them. Does nothing where the allocator has no such call.
void release();

} // namespace FreedMemory

#endif // FREEDMEMORY_H
