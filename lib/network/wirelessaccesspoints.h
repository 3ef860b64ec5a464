#ifndef WIRELESSACCESSPOINTS_H
#define WIRELESSACCESSPOINTS_H

#include <QAbstractListModel>
#include <QList>

class WirelessAccessPoint;

// The access points one owner (a wireless network device or the Bluetooth
// set-up) has seen, in the order they were added. The list owns its points.
class WirelessAccessPoints : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        RoleSsid = 0,
        RoleMacAddress = 1,
        RoleHostAddress = 2,
        RoleSignalStrength = 3,
        RoleProtected = 4,
        RoleFrequency = 5,
    };
    Q_ENUM(Role)

    explicit WirelessAccessPoints(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<WirelessAccessPoint *> wirelessAccessPoints() const;
    // Takes the given points over as they are: not re-parented, not watched.
    void setWirelessAccessPoints(const QList<WirelessAccessPoint *> &wirelessAccessPoints);

    void addWirelessAccessPoint(WirelessAccessPoint *accessPoint);
    // Removes the row only; the point is neither deleted nor re-parented.
    void removeWirelessAccessPoint(WirelessAccessPoint *accessPoint);
    void clearModel();

    Q_INVOKABLE WirelessAccessPoint *get(int index) const;
    Q_INVOKABLE WirelessAccessPoint *getAccessPoint(const QString &ssid) const;

    int count() const;

signals:
    void countChanged();

private:
    void rowChanged(WirelessAccessPoint *accessPoint, int role);

    QList<WirelessAccessPoint *> m_wirelessAccessPoints;
};

#endif // WIRELESSACCESSPOINTS_H
