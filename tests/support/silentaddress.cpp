/*
 * Takes a port with a raw listening socket and then dials it once itself, so that the one waiting
 * place is used up. Plain system sockets are needed here: a QTcpServer accepts links by itself and
 * would free that place again. Both descriptors stay open until the destructor.
 */
#include "silentaddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// The socket address of address:port, and its length.
socklen_t socketAddress(const QHostAddress &address, quint16 port, sockaddr_storage &storage)
{
    std::memset(&storage, 0, sizeof(storage));
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *ipv6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&ipv6->sin6_addr, &bytes, sizeof(bytes));
        return sizeof(sockaddr_in6);
    }
    auto *ipv4 = reinterpret_cast<sockaddr_in *>(&storage);
    ipv4->sin_family = AF_INET;
    ipv4->sin_port = htons(port);
    // toIPv4Address() gives the number in host order, hence htonl; the IPv6 bytes above are
    // already in network order.
    ipv4->sin_addr.s_addr = htonl(address.toIPv4Address());
    return sizeof(sockaddr_in);
}

} // namespace

SilentAddress::~SilentAddress()
{
    // -1 marks a socket never made, so a half-failed open() is cleaned up too.
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
}

bool SilentAddress::open(const QHostAddress &address, quint16 port)
{
    sockaddr_storage storage;
    const socklen_t length = socketAddress(address, port, storage);
    const int family = storage.ss_family;
    m_listener = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&storage), length) != 0
        || ::listen(m_listener, 0) != 0)
        return false;
    // The one link that the queue holds, never accepted: the dial completes
    // as soon as the listener has answered it.
    m_filler = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Blocks until the link stands.
    return m_filler >= 0 && ::connect(m_filler, reinterpret_cast<sockaddr *>(&storage), length) == 0;
}
