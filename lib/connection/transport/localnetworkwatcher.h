#ifndef LOCALNETWORKWATCHER_H
#define LOCALNETWORKWATCHER_H

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>

#include <functional>

// One address of an interface of this machine that is up, with the network
// it opens.
struct LocalNetwork
{
    QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
    QHostAddress ip;
    int prefixLength = -1;

    bool operator==(const LocalNetwork &other) const
    {
        return type == other.type && ip == other.ip && prefixLength == other.prefixLength;
    }
};

QDebug operator<<(QDebug debug, const LocalNetwork &network);

// Watches the addresses of this machine's interfaces. A platform's network
// information may call a network without a default route "disconnected" and
// may not report a route that comes later; the interfaces themselves tell
// whether a local network is there to reach servers on.
class LocalNetworkWatcher : public QObject
{
    Q_OBJECT

public:
    using Provider = std::function<QList<LocalNetwork>()>;

    // The usable addresses of the interfaces that are up and running: not
    // loopback, and IPv6 only beyond the link.
    static QList<LocalNetwork> platformNetworks();

    // Looks at the platform's interfaces every 2 s.
    explicit LocalNetworkWatcher(QObject *parent = nullptr);
    // Looks at what provider gives every intervalMs milliseconds.
    LocalNetworkWatcher(const Provider &provider, int intervalMs, QObject *parent = nullptr);

    QList<LocalNetwork> networks() const;
    // Whether an interface of this machine lies on the address's network;
    // a loopback address always is.
    bool reaches(const QHostAddress &address) const;

signals:
    void networksChanged();

private:
    void poll();

    Provider m_provider;
    QList<LocalNetwork> m_networks;
    QTimer m_timer;
};

#endif // LOCALNETWORKWATCHER_H
