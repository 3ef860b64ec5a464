#ifndef WIRELESSACCESSPOINTS_H
#define WIRELESSACCESSPOINTS_H

#include "types/objectlist.h"

#include <QList>

class WirelessAccessPoint;

// The access points one owner (a wireless network device or the Bluetooth
// set-up) has seen, in the order they were added. The list owns its points.
class WirelessAccessPoints : public ObjectList<WirelessAccessPoint>
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")

public:
    enum Role {
        RoleSsid = Qt::UserRole,
        RoleMacAddress = Qt::UserRole + 1,
        RoleHostAddress = Qt::UserRole + 2,
        RoleSignalStrength = Qt::UserRole + 3,
        RoleProtected = Qt::UserRole + 4,
        RoleFrequency = Qt::UserRole + 5,
    };
    Q_ENUM(Role)

    explicit WirelessAccessPoints(QObject *parent = nullptr);

    QList<WirelessAccessPoint *> wirelessAccessPoints() const;
    // Takes the given points over as they are: not re-parented, not watched.
    void setWirelessAccessPoints(const QList<WirelessAccessPoint *> &wirelessAccessPoints);

    void addWirelessAccessPoint(WirelessAccessPoint *accessPoint);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addWirelessAccessPoints(const QList<WirelessAccessPoint *> &accessPoints);
    // Puts the given points in place of the whole content, in one reset. The
    // list takes them over; points of the list that are not among them are
    // deleted later.
    void replaceWirelessAccessPoints(const QList<WirelessAccessPoint *> &accessPoints);
    // Removes the row only; the point is neither deleted nor re-parented.
    void removeWirelessAccessPoint(WirelessAccessPoint *accessPoint);
    void clearModel();

    Q_INVOKABLE WirelessAccessPoint *get(int index) const;
    Q_INVOKABLE WirelessAccessPoint *getAccessPoint(const QString &ssid) const;

private:
    void watch(WirelessAccessPoint *accessPoint);
    void unwatchAll();
};

#endif // WIRELESSACCESSPOINTS_H
