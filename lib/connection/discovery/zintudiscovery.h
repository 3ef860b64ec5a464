#ifndef ZINTUDISCOVERY_H
#define ZINTUDISCOVERY_H

#include <QObject>
#include <QPointer>

#include <functional>

class DiscoveryBackend;
class ZintuHost;
class ZintuHosts;

// The one object that knows about servers before any connection exists: it
// owns the list of known hosts, fills it from the host cache at start, and
// switches the SSDP, mDNS and Bluetooth back-ends on and off.
class ZintuDiscovery : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/hosts/zintuhosts.h")
    Q_PROPERTY(bool discovering READ discovering WRITE setDiscovering NOTIFY discoveringChanged)
    Q_PROPERTY(bool bluetoothDiscoveryEnabled READ bluetoothDiscoveryEnabled WRITE setBluetoothDiscoveryEnabled
                       NOTIFY bluetoothDiscoveryEnabledChanged)
    Q_PROPERTY(bool zeroconfDiscoveryEnabled READ zeroconfDiscoveryEnable WRITE setZeroconfDiscoveryEnabled
                       NOTIFY zeroconfDiscoveryEnabledChanged)
    Q_PROPERTY(bool upnpDiscoveryEnabled READ upnpDiscoveryEnabled WRITE setUpnpDiscoveryEnabled
                       NOTIFY upnpDiscoveryEnabledChanged)
    Q_PROPERTY(ZintuHosts *zintuHosts READ zintuHosts CONSTANT)

public:
    // Makes one back-end for the hosts list, as a child of the coordinator.
    using BackendFactory = std::function<DiscoveryBackend *(ZintuHosts *hosts, QObject *parent)>;
    struct Backends
    {
        BackendFactory upnp;
        BackendFactory zeroconf;
        BackendFactory bluetooth;
    };
    // The back-ends on the machine's own network interfaces and adapter.
    static Backends platformBackends();

    explicit ZintuDiscovery(QObject *parent = nullptr);
    // A factory may be empty; that kind of back-end is then never made.
    explicit ZintuDiscovery(const Backends &backends, QObject *parent = nullptr);

    bool discovering() const;
    bool bluetoothDiscoveryEnabled() const;
    bool zeroconfDiscoveryEnable() const;
    bool upnpDiscoveryEnabled() const;
    ZintuHosts *zintuHosts() const;

    // Replaces the cached entry of the host with its name and its best
    // connection per bearer kind. Hosts without uuid are not cached.
    Q_INVOKABLE void cacheHost(ZintuHost *host);

public slots:
    void setDiscovering(bool discovering);
    void setBluetoothDiscoveryEnabled(bool enabled);
    void setZeroconfDiscoveryEnabled(bool enabled);
    void setUpnpDiscoveryEnabled(bool enabled);

signals:
    void discoveringChanged();
    void bluetoothDiscoveryEnabledChanged(bool enabled);
    void zeroconfDiscoveryEnabledChanged(bool enabled);
    void upnpDiscoveryEnabledChanged(bool enabled);

private slots:
    void loadFromDisk();

private:
    DiscoveryBackend *ensureBackend(QPointer<DiscoveryBackend> &backend, const BackendFactory &factory);

    Backends m_factories;
    ZintuHosts *m_hosts = nullptr;
    QPointer<DiscoveryBackend> m_upnp;
    QPointer<DiscoveryBackend> m_zeroconf;
    QPointer<DiscoveryBackend> m_bluetooth;
    bool m_discovering = false;
    bool m_bluetoothEnabled = true;
    bool m_zeroconfEnabled = true;
    bool m_upnpEnabled = true;
};

#endif // ZINTUDISCOVERY_H
