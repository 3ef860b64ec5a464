#ifndef FREEDMEMORY_H
#define FREEDMEMORY_H

#include <QJsonDocument>

class QByteArray;
struct QJsonParseError;

namespace FreedMemory {

// Hands the pages that the heap holds free back to the system. A large
// reply is parsed into many small blocks between which the things read from
// it are allocated; once the reply is gone, its pages stay resident until
// someone returns them. Does nothing where the allocator has no such call.
void release();

// QJsonDocument::fromJson, for a text so large that its document is many
// thousand blocks that live only until the text has been read into objects.
// The document is built by a thread of its own, which the allocator gives a
// heap of its own: the objects read from the document afterwards do not end
// up between its blocks, and once it is freed its pages are whole again and
// release() hands them back. The call waits for the document.
QJsonDocument parseApart(const QByteArray &text, QJsonParseError *error);

} // namespace FreedMemory

#endif // FREEDMEMORY_H
