#ifndef HOSTCACHE_H
#define HOSTCACHE_H

#include "connection/discovery/zintudiscovery.h"

#include <QObject>
#include <QUrl>
#include <QUuid>

class Connection;
class TunnelProxyServerConfigurations;
class ZintuDiscovery;
class ZintuHost;
class ZintuHosts;

// The known servers for the interface: the hosts of its discovery (which keeps
// the settings group "HostCache" so that a configured host finds its server
// again after a restart), and the hosts made from addresses the user typed or
// gave on the command line. The discovery searches the network only while its
// "discovering" is set.
class HostCache : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/hosts/zintuhosts.h")
    Q_MOC_INCLUDE("admin/tunnelproxyserverconfigurations.h")
    Q_PROPERTY(ZintuHosts *zintuHosts READ zintuHosts CONSTANT)
    Q_PROPERTY(ZintuDiscovery *discovery READ discovery CONSTANT)

public:
    // The discovery searches the network while no server is connected, with
    // the Bluetooth scan off (it would only write to the log).
    explicit HostCache(QObject *parent = nullptr);

    // The back-ends of every discovery made after this call, in place of the
    // machine's own (ZintuDiscovery::platformBackends()). Set before the root
    // document loads: the interface tests, the screenshots and the
    // program-start tests run on fake or no back-ends so that no test
    // searches a real network.
    static void setDiscoveryBackends(const ZintuDiscovery::Backends &backends);
    static ZintuDiscovery::Backends discoveryBackends();

    ZintuHosts *zintuHosts() const;
    ZintuDiscovery *discovery() const;

    // The URL of an address as the user may type it: a zintu://, zintus://,
    // ws:// or wss:// URL, or a bare host and port, which means zintus://;
    // or a tunnel://, tunnels:// URL of a proxy's host and port with the
    // query item "uuid" of the server, and nothing else.
    // An address without a port gets the scheme's default port: 2222 for
    // zintu:// and zintus:// (and a bare host), 4444 for ws:// and wss://.
    // Invalid for anything else; a tunnel needs its proxy's port.
    Q_INVOKABLE static QUrl urlFromAddress(const QString &address);

    // A new host for a typed address: reached over the internet unless the
    // address is this machine's. A tunnel URL gives a host reached through
    // the proxy (a Cloud connection) with the server's uuid, or the known
    // host of that uuid, which gains the tunnel as a connection. Null for
    // an address urlFromAddress rejects.
    Q_INVOKABLE ZintuHost *createHostForAddress(const QString &address);
    // A new host for the address of the "connect" option, a local network one.
    Q_INVOKABLE ZintuHost *createLanHost(const QString &address);

    Q_INVOKABLE ZintuHost *find(const QUuid &uuid) const;

    // Replaces the cached entry of the host with its name and the best
    // connection per bearer kind. A host without uuid is not cached.
    Q_INVOKABLE void cacheHost(ZintuHost *host);

    // The URL of a tunnel through the proxy at address and port to the server
    // of that uuid: "tunnels" when the link to the proxy is encrypted, else
    // "tunnel". Built with the URL's setters, never by joining texts: invalid
    // for an address that is no host name or IP address, and for a port out
    // of range.
    Q_INVOKABLE static QUrl tunnelUrl(const QString &address, int port, const QUuid &serverUuid, bool encrypted);

    // Makes the host's remote proxy (Cloud) connections those through the
    // server's tunnel proxies: one that is still wanted stays, others go, the
    // missing ones are added (manual, "Remote proxy connection"), and the
    // host is cached again. The connection in use always stays: the session
    // runs over it.
    Q_INVOKABLE void synchroniseTunnelConnections(ZintuHost *host, TunnelProxyServerConfigurations *proxies,
                                                  const QUuid &serverUuid, Connection *inUse);

private:
    ZintuHost *hostForTunnel(const QUrl &url);

    ZintuDiscovery *m_discovery = nullptr;
    ZintuHosts *m_hosts = nullptr;
};

#endif // HOSTCACHE_H
