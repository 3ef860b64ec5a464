#ifndef SERVERADDRESSLOOKUP_H
#define SERVERADDRESSLOOKUP_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class NetworkDevice;
class NetworkInfo;
class NetworkManager;
class QAbstractItemModel;

// Where the server is reached on its local network: its IPv4 addresses.
// They come from the network information's interfaces (wired before
// wireless before the other kinds, loopback left out) or, when those give
// none, from the network manager's devices: the wired, then the wireless
// list, the first device that is activated. Only a text that parses as an
// IPv4 address (a "/prefix" cut off) that is neither loopback, link-local
// nor unspecified is taken. Pages that link to the server's own web pages
// (the EV dashboard, the debug interface) read the address from here.
class ServerAddressLookup : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/networkinfo.h")
    Q_MOC_INCLUDE("network/networkmanager.h")
    Q_PROPERTY(NetworkInfo *networkInfo READ networkInfo WRITE setNetworkInfo NOTIFY networkInfoChanged)
    Q_PROPERTY(NetworkManager *networkManager READ networkManager WRITE setNetworkManager
                       NOTIFY networkManagerChanged)
    // The best address; empty while there is none.
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    // Every address found, the best first: maps of "interfaceName" (the
    // server's name for it) and "address".
    Q_PROPERTY(QVariantList addresses READ addresses NOTIFY addressesChanged)

public:
    explicit ServerAddressLookup(QObject *parent = nullptr);

    NetworkInfo *networkInfo() const;
    void setNetworkInfo(NetworkInfo *networkInfo);
    NetworkManager *networkManager() const;
    void setNetworkManager(NetworkManager *networkManager);

    QString address() const;
    QVariantList addresses() const;

    // The address a server's text stands for, or empty when it is no
    // usable IPv4 address.
    static QString usableAddress(const QString &text);

    // A link to one of the server's web pages: at the address the web
    // server listens on when that is one address, else at the server's
    // address (the one found here; a page passes it, so that its link
    // follows it). Empty while there is no address to link to or the port
    // is none.
    Q_INVOKABLE QString webUrl(const QString &serverAddress, const QString &listenAddress, int port, bool secure,
                               const QString &path) const;

signals:
    void networkInfoChanged();
    void networkManagerChanged();
    void addressChanged();
    void addressesChanged();

private:
    void follow(QAbstractItemModel *list);
    void update();
    QVariantList fromInterfaces() const;
    QVariantList fromDevices();
    // Watches the addresses and state of the devices looked at last.
    void watchDevices(const QList<NetworkDevice *> &devices);

    QPointer<NetworkInfo> m_networkInfo;
    QPointer<NetworkManager> m_networkManager;
    QList<QMetaObject::Connection> m_listWatches;
    QList<QMetaObject::Connection> m_deviceWatches;
    QVariantList m_addresses;
};

#endif // SERVERADDRESSLOOKUP_H
