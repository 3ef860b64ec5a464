#ifndef HOSTADDRESSMATCHER_H
#define HOSTADDRESSMATCHER_H

#include <QObject>
#include <QString>

class Connection;
class ZintuHost;
class ZintuHosts;

// Finds the server that a device just set up reports as its address: a
// host matches when one of its connections is at exactly that IP address.
// Both sides are read as IP addresses, so "192.168.1.1" is neither
// "192.168.1.10" nor a URL that merely mentions it in its path or query,
// and the written forms of one IPv6 address are the same address.
class HostAddressMatcher : public QObject
{
    Q_OBJECT

public:
    explicit HostAddressMatcher(QObject *parent = nullptr);

    // False when either text is no IP address.
    static bool sameAddress(const QString &first, const QString &second);

    // The host's connection at that address, the best ranked one when there
    // are several; null when none is there or the address is no IP address.
    Q_INVOKABLE static Connection *matchingConnection(ZintuHost *host, const QString &address);
    // The first host of the list with a connection at that address, or null.
    Q_INVOKABLE static ZintuHost *findHost(ZintuHosts *hosts, const QString &address);
};

#endif // HOSTADDRESSMATCHER_H
