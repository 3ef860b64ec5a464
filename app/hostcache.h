#ifndef HOSTCACHE_H
#define HOSTCACHE_H

#include <QObject>
#include <QUrl>

class ZintuHost;
class ZintuHosts;

// The servers the program has reached before, kept in the settings group
// "HostCache" so that a configured host finds its server again after a
// restart, and the hosts made from addresses the user typed or gave on the
// command line. This is the cache half of host discovery only: it searches
// the network for nothing.
class HostCache : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/zintuhosts.h")
    Q_PROPERTY(ZintuHosts *zintuHosts READ zintuHosts CONSTANT)

public:
    explicit HostCache(QObject *parent = nullptr);

    ZintuHosts *zintuHosts() const;

    // The URL of an address as the user may type it: a zintu://, zintus://,
    // ws:// or wss:// URL, or a bare host and port, which means zintus://.
    // Invalid for anything else, and for an address without port.
    Q_INVOKABLE static QUrl urlFromAddress(const QString &address);

    // A new host for a typed address: reached over the internet unless the
    // address is this machine's. Null for an address urlFromAddress rejects.
    Q_INVOKABLE ZintuHost *createHostForAddress(const QString &address);
    // A new host for the address of the "connect" option, a local network one.
    Q_INVOKABLE ZintuHost *createLanHost(const QString &address);

    Q_INVOKABLE ZintuHost *find(const QUuid &uuid) const;

    // Replaces the cached entry of the host with its name and the best
    // connection per bearer kind. A host without uuid is not cached.
    Q_INVOKABLE void cacheHost(ZintuHost *host);

private:
    void loadFromDisk();

    ZintuHosts *m_hosts = nullptr;
};

#endif // HOSTCACHE_H
