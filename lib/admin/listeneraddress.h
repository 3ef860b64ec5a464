#ifndef LISTENERADDRESS_H
#define LISTENERADDRESS_H

#include <QHostAddress>
#include <QString>

// How the address a listener is bound to reads: as a literal, as every
// address, or as one only the server itself reaches.
namespace ListenerAddress {

// The address as a literal, with IPv4 inside IPv6 taken as IPv4; null for a
// host name.
QHostAddress literal(const QString &text);
// Empty, 0.0.0.0 or ::.
bool listensEverywhere(const QString &address);
// "localhost" or a loopback literal.
bool isLoopback(const QString &address);

} // namespace ListenerAddress

#endif // LISTENERADDRESS_H
