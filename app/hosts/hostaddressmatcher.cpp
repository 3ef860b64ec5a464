/*
 * Looks up a server by IP address in three steps that build on each other: findHost walks the
 * hosts, matchingConnection walks one host's connections, and sameAddress compares two texts as
 * parsed addresses. Nothing is stored between calls.
 */
#include "hosts/hostaddressmatcher.h"

#include "connection/hosts/connection.h"
#include "connection/hosts/connections.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QHostAddress>

HostAddressMatcher::HostAddressMatcher(QObject *parent) : QObject(parent) {}

bool HostAddressMatcher::sameAddress(const QString &first, const QString &second)
{
    QHostAddress firstAddress;
    QHostAddress secondAddress;
    // setAddress does no name lookup, so a connection whose address is a host name matches
    // nothing, not even the same name.
    if (!firstAddress.setAddress(first.trimmed()) || !secondAddress.setAddress(second.trimmed()))
        return false;
    // An IPv4 address written as IPv6 (::ffff:a.b.c.d) is the same address;
    // loopback and "any" stay apart by family.
    return firstAddress.isEqual(secondAddress, QHostAddress::ConvertV4MappedToIPv4);
}

Connection *HostAddressMatcher::matchingConnection(ZintuHost *host, const QString &address)
{
    if (!host)
        return nullptr;
    Connection *best = nullptr;
    Connections *connections = host->connections();
    for (int row = 0; row < connections->rowCount(); ++row) {
        Connection *connection = connections->get(row);
        if (!sameAddress(connection->hostAddress(), address))
            continue;
        // Strictly greater, so the earlier row wins a tie: priorities 5, 9, 9 give the second
        // connection.
        if (!best || connection->priority() > best->priority())
            best = connection;
    }
    return best;
}

ZintuHost *HostAddressMatcher::findHost(ZintuHosts *hosts, const QString &address)
{
    if (!hosts)
        return nullptr;
    for (int row = 0; row < hosts->rowCount(); ++row) {
        ZintuHost *host = hosts->get(row);
        // A null host in the list yields null here and is passed over.
        if (matchingConnection(host, address))
            return host;
    }
    return nullptr;
}
