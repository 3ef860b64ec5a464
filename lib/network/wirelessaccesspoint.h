#ifndef WIRELESSACCESSPOINT_H
#define WIRELESSACCESSPOINT_H

#include <QObject>
#include <QString>

// One Wi-Fi network (one radio cell, identified by its MAC address) that a
// server can see. A plain observable value; the program's own code fills it.
class WirelessAccessPoint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ssid READ ssid NOTIFY ssidChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(QString hostAddress READ hostAddress NOTIFY hostAddressChanged)
    Q_PROPERTY(int signalStrength READ signalStrength NOTIFY signalStrengthChanged)
    Q_PROPERTY(bool isProtected READ isProtected NOTIFY isProtectedChanged)
    Q_PROPERTY(double frequency READ frequency NOTIFY frequencyChanged)

public:
    explicit WirelessAccessPoint(QObject *parent = nullptr);

    QString ssid() const;
    void setSsid(const QString &ssid);

    QString macAddress() const;
    void setMacAddress(const QString &macAddress);

    // The server's IP address on this network; only the Bluetooth set-up knows it.
    QString hostAddress() const;
    void setHostAddress(const QString &hostAddress);

    int signalStrength() const;
    void setSignalStrength(int signalStrength);

    bool isProtected() const;
    void setProtected(bool isProtected);

    // In GHz.
    double frequency() const;
    void setFrequency(double frequency);

signals:
    void ssidChanged(const QString &ssid);
    void macAddressChanged(const QString &macAddress);
    void hostAddressChanged(const QString &hostAddress);
    void signalStrengthChanged(int signalStrength);
    void isProtectedChanged(bool isProtected);
    void frequencyChanged();

private:
    QString m_ssid;
    QString m_macAddress;
    QString m_hostAddress;
    int m_signalStrength = 0;
    bool m_isProtected = false;
    double m_frequency = 0;
};

#endif // WIRELESSACCESSPOINT_H
