#ifndef SILENTADDRESS_H
#define SILENTADDRESS_H

#include <QHostAddress>

// A port on an address of this machine where links are neither taken nor
// refused: every packet to it seems to vanish, as to a host that is gone
// or behind a firewall that drops. It listens with no room for a link that
// is not yet accepted, and fills that room itself; Linux then drops every
// further link's first packet without a word, and the one who dials waits
// for the system's whole connect time-out. Only executables that compile
// silentaddress.cpp into themselves have it.
class SilentAddress
{
public:
    SilentAddress() = default;
    ~SilentAddress();
    SilentAddress(const SilentAddress &) = delete;
    SilentAddress &operator=(const SilentAddress &) = delete;

    // False when the port cannot be taken at that address, or filled.
    bool open(const QHostAddress &address, quint16 port);

private:
    int m_listener = -1;
    int m_filler = -1;
};

#endif // SILENTADDRESS_H
