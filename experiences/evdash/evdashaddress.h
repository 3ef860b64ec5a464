#ifndef EVDASHADDRESS_H
#define EVDASHADDRESS_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class NetworkDevice;
class NetworkInfo;
class NetworkManager;
class QAbstractItemModel;

// Where the EV dashboard is reached: the server's IPv4 address on its local
// network. It comes from the network information's interfaces (wired
// before wireless before the other kinds, loopback left out) or, when those
// give none, from the network manager's devices: the wired, then the
// wireless list, the first device that is activated. Only a text that
// parses as an IPv4 address (a "/prefix" cut off) that is neither loopback
// nor link-local is taken; the address is empty while there is none.
class EvDashAddress : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/networkinfo.h")
    Q_MOC_INCLUDE("network/networkmanager.h")
    Q_PROPERTY(NetworkInfo *networkInfo READ networkInfo WRITE setNetworkInfo NOTIFY networkInfoChanged)
    Q_PROPERTY(NetworkManager *networkManager READ networkManager WRITE setNetworkManager
                       NOTIFY networkManagerChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)

public:
    explicit EvDashAddress(QObject *parent = nullptr);

    NetworkInfo *networkInfo() const;
    void setNetworkInfo(NetworkInfo *networkInfo);
    NetworkManager *networkManager() const;
    void setNetworkManager(NetworkManager *networkManager);

    QString address() const;

    // The address a server's text stands for, or empty when it is no
    // usable IPv4 address.
    static QString usableAddress(const QString &text);

signals:
    void networkInfoChanged();
    void networkManagerChanged();
    void addressChanged();

private:
    void follow(QAbstractItemModel *list);
    void update();
    QString fromInterfaces() const;
    QString fromDevices();
    // Watches the addresses and state of the devices looked at last.
    void watchDevices(const QList<NetworkDevice *> &devices);

    QPointer<NetworkInfo> m_networkInfo;
    QPointer<NetworkManager> m_networkManager;
    QList<QMetaObject::Connection> m_listWatches;
    QList<QMetaObject::Connection> m_deviceWatches;
    QString m_address;
};

#endif // EVDASHADDRESS_H
