/*
 * Serves access points as rows of a model, with a table that ties each role to a function reading
 * it from the point. The adding methods also watch the points, so that a new signal strength or
 * host address is announced for the row. Before the whole content is exchanged or cleared, the
 * watches are cut, so that points that have left no longer report to this list.
 */
#include "wirelessaccesspoints.h"

#include "wirelessaccesspoint.h"

#include <QDebug>
#include <QSet>

WirelessAccessPoints::WirelessAccessPoints(QObject *parent)
    : ObjectList({
          {RoleSsid, "ssid", [](const WirelessAccessPoint *p) { return QVariant(p->ssid()); }},
          {RoleMacAddress, "macAddress", [](const WirelessAccessPoint *p) { return QVariant(p->macAddress()); }},
          {RoleHostAddress, "hostAddress", [](const WirelessAccessPoint *p) { return QVariant(p->hostAddress()); }},
          {RoleSignalStrength, "signalStrength",
           [](const WirelessAccessPoint *p) { return QVariant(p->signalStrength()); }},
          {RoleProtected, "protected", [](const WirelessAccessPoint *p) { return QVariant(p->isProtected()); }},
          {RoleFrequency, "frequency", [](const WirelessAccessPoint *p) { return QVariant(p->frequency()); }},
      }, parent)
{
}

QList<WirelessAccessPoint *> WirelessAccessPoints::wirelessAccessPoints() const
{
    return items();
}

void WirelessAccessPoints::setWirelessAccessPoints(const QList<WirelessAccessPoint *> &wirelessAccessPoints)
{
    // unwatchAll() walks items(), so it has to run while the old points are still listed.
    unwatchAll();
    rebuildItems(Disposal::DeleteLater, [this, &wirelessAccessPoints]() {
        for (WirelessAccessPoint *accessPoint : wirelessAccessPoints)
            appendItem(accessPoint, Adoption::KeepParent);
    });
}

void WirelessAccessPoints::addWirelessAccessPoint(WirelessAccessPoint *accessPoint)
{
    watch(accessPoint);
    appendItem(accessPoint);
    qDebug() << "WirelessAccessPoints: access point added" << accessPoint->ssid() << accessPoint->macAddress();
}

void WirelessAccessPoints::addWirelessAccessPoints(const QList<WirelessAccessPoint *> &accessPoints)
{
    for (WirelessAccessPoint *accessPoint : accessPoints)
        watch(accessPoint);
    appendItems({accessPoints.cbegin(), accessPoints.cend()});
}

void WirelessAccessPoints::replaceWirelessAccessPoints(const QList<WirelessAccessPoint *> &accessPoints)
{
    // Copied before the rebuild, since items() gives the new content afterwards.
    const QList<WirelessAccessPoint *> previous = items();
    unwatchAll();
    // Nothing is disposed of here, because a point may be in both the old and the new list; the
    // loop at the end picks out those to delete.
    rebuildItems(Disposal::Keep, [this, &accessPoints]() {
        for (WirelessAccessPoint *accessPoint : accessPoints)
            appendItem(accessPoint);
    });
    // Every old watch was cut above, so a point that stays is not connected a second time and
    // announces each change once.
    for (WirelessAccessPoint *accessPoint : accessPoints)
        watch(accessPoint);
    // With A and B before and B and C now, only A is deleted, once control is back in the event
    // loop.
    const QSet<WirelessAccessPoint *> kept(accessPoints.cbegin(), accessPoints.cend());
    for (WirelessAccessPoint *accessPoint : previous) {
        if (!kept.contains(accessPoint))
            accessPoint->deleteLater();
    }
}

// Each signal announces only its own role, so a view need not read the whole row again.
void WirelessAccessPoints::watch(WirelessAccessPoint *accessPoint)
{
    connect(accessPoint, &WirelessAccessPoint::signalStrengthChanged, this,
            [this, accessPoint]() { announceItemChange(accessPoint, {RoleSignalStrength}); });
    connect(accessPoint, &WirelessAccessPoint::hostAddressChanged, this,
            [this, accessPoint]() { announceItemChange(accessPoint, {RoleHostAddress}); });
}

void WirelessAccessPoints::removeWirelessAccessPoint(WirelessAccessPoint *accessPoint)
{
    // When no item was taken, the method ends before it touches the point.
    if (!takeItemAt(rowOf(accessPoint)))
        return;
    // The point lives on outside the list, and its later changes must not be announced for a row
    // it no longer has.
    accessPoint->disconnect(this);
    qDebug() << "WirelessAccessPoints: access point removed" << accessPoint->ssid() << accessPoint->macAddress();
}

void WirelessAccessPoints::clearModel()
{
    unwatchAll();
    clearItems(Disposal::DeleteLater);
}

WirelessAccessPoint *WirelessAccessPoints::get(int index) const
{
    return ObjectList::get(index);
}

// Several radio cells can share one SSID; this gives a single match, not all of them.
WirelessAccessPoint *WirelessAccessPoints::getAccessPoint(const QString &ssid) const
{
    return findFirst([&ssid](const WirelessAccessPoint *p) { return p->ssid() == ssid; });
}

void WirelessAccessPoints::unwatchAll()
{
    // Cuts every connection from the point to this list, not just those made by watch().
    for (WirelessAccessPoint *accessPoint : items())
        accessPoint->disconnect(this);
}
