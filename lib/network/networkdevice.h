#ifndef NETWORKDEVICE_H
#define NETWORKDEVICE_H

#include <QObject>
#include <QString>
#include <QStringList>

// One network interface of the server as its network manager reports it.
// The interface name identifies the device in the lists; the other fields
// are set by the network manager client and announce only real changes.
class NetworkDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString interface READ interface CONSTANT)
    Q_PROPERTY(QStringList ipv4Addresses READ ipv4Addresses NOTIFY ipv4AddressesChanged)
    Q_PROPERTY(QStringList ipv6Addresses READ ipv6Addresses NOTIFY ipv6AddressesChanged)
    Q_PROPERTY(QString bitRate READ bitRate NOTIFY bitRateChanged)
    Q_PROPERTY(NetworkDeviceState state READ state NOTIFY stateChanged)

public:
    // A key name the enum lacks arrives as -1 and is kept as such: the
    // fixed underlying type makes that value well defined.
    enum NetworkDeviceState : int {
        NetworkDeviceStateUnknown = 0,
        NetworkDeviceStateUnmanaged = 10,
        NetworkDeviceStateUnavailable = 20,
        NetworkDeviceStateDisconnected = 30,
        NetworkDeviceStatePrepare = 40,
        NetworkDeviceStateConfig = 50,
        NetworkDeviceStateNeedAuth = 60,
        NetworkDeviceStateIpConfig = 70,
        NetworkDeviceStateIpCheck = 80,
        NetworkDeviceStateSecondaries = 90,
        NetworkDeviceStateActivated = 100,
        NetworkDeviceStateDeactivating = 110,
        NetworkDeviceStateFailed = 120,
    };
    Q_ENUM(NetworkDeviceState)

    NetworkDevice(const QString &macAddress, const QString &interface, QObject *parent = nullptr);

    QString macAddress() const;
    QString interface() const;

    QStringList ipv4Addresses() const;
    void setIpv4Addresses(const QStringList &ipv4Addresses);

    QStringList ipv6Addresses() const;
    void setIpv6Addresses(const QStringList &ipv6Addresses);

    // A display text of the server's, such as "1000 Mb/s".
    QString bitRate() const;
    void setBitRate(const QString &bitRate);

    NetworkDeviceState state() const;
    void setState(NetworkDeviceState state);

signals:
    void ipv4AddressesChanged();
    void ipv6AddressesChanged();
    void bitRateChanged();
    void stateChanged();

private:
    QString m_macAddress;
    QString m_interface;
    QStringList m_ipv4Addresses;
    QStringList m_ipv6Addresses;
    QString m_bitRate;
    NetworkDeviceState m_state = NetworkDeviceStateUnknown;
};

#endif // NETWORKDEVICE_H
