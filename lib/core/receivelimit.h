#ifndef RECEIVELIMIT_H
#define RECEIVELIMIT_H

#include <QtGlobal>

// The most a server can make this program hold for it at once: the message
// being received plus the complete messages that wait to be handled. A
// single message above it closes the link; a queue that reaches it stops
// the reading until the queue has drained.
namespace ReceiveLimit {

constexpr qint64 DefaultMaximumSize = 64 * 1024 * 1024;

} // namespace ReceiveLimit

#endif // RECEIVELIMIT_H
