#include "wirelessaccesspoints.h"

#include "wirelessaccesspoint.h"

#include <QDebug>

WirelessAccessPoints::WirelessAccessPoints(QObject *parent) : QAbstractListModel(parent) {}

int WirelessAccessPoints::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_wirelessAccessPoints.count();
}

QVariant WirelessAccessPoints::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_wirelessAccessPoints.count())
        return QVariant();

    const WirelessAccessPoint *accessPoint = m_wirelessAccessPoints.at(index.row());
    switch (role) {
    case RoleSsid:
        return accessPoint->ssid();
    case RoleMacAddress:
        return accessPoint->macAddress();
    case RoleHostAddress:
        return accessPoint->hostAddress();
    case RoleSignalStrength:
        return accessPoint->signalStrength();
    case RoleProtected:
        return accessPoint->isProtected();
    case RoleFrequency:
        return accessPoint->frequency();
    }
    return QVariant();
}

QHash<int, QByteArray> WirelessAccessPoints::roleNames() const
{
    return {
            {RoleSsid, "ssid"},
            {RoleMacAddress, "macAddress"},
            {RoleHostAddress, "hostAddress"},
            {RoleSignalStrength, "signalStrength"},
            {RoleProtected, "protected"},
            {RoleFrequency, "frequency"},
    };
}

QList<WirelessAccessPoint *> WirelessAccessPoints::wirelessAccessPoints() const
{
    return m_wirelessAccessPoints;
}

void WirelessAccessPoints::setWirelessAccessPoints(const QList<WirelessAccessPoint *> &wirelessAccessPoints)
{
    beginResetModel();
    for (WirelessAccessPoint *accessPoint : std::as_const(m_wirelessAccessPoints)) {
        accessPoint->disconnect(this);
        accessPoint->deleteLater();
    }
    m_wirelessAccessPoints = wirelessAccessPoints;
    endResetModel();
    emit countChanged();
}

void WirelessAccessPoints::addWirelessAccessPoint(WirelessAccessPoint *accessPoint)
{
    accessPoint->setParent(this);
    const int row = m_wirelessAccessPoints.count();
    beginInsertRows(QModelIndex(), row, row);
    m_wirelessAccessPoints.append(accessPoint);
    endInsertRows();
    qDebug() << "WirelessAccessPoints: access point added" << accessPoint->ssid() << accessPoint->macAddress();

    connect(accessPoint, &WirelessAccessPoint::signalStrengthChanged, this,
            [this, accessPoint]() { rowChanged(accessPoint, RoleSignalStrength); });
    connect(accessPoint, &WirelessAccessPoint::hostAddressChanged, this,
            [this, accessPoint]() { rowChanged(accessPoint, RoleHostAddress); });
    emit countChanged();
}

void WirelessAccessPoints::removeWirelessAccessPoint(WirelessAccessPoint *accessPoint)
{
    const int row = m_wirelessAccessPoints.indexOf(accessPoint);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_wirelessAccessPoints.removeAt(row);
    endRemoveRows();
    accessPoint->disconnect(this);
    qDebug() << "WirelessAccessPoints: access point removed" << accessPoint->ssid() << accessPoint->macAddress();
    emit countChanged();
}

void WirelessAccessPoints::clearModel()
{
    beginResetModel();
    for (WirelessAccessPoint *accessPoint : std::as_const(m_wirelessAccessPoints)) {
        accessPoint->disconnect(this);
        accessPoint->deleteLater();
    }
    m_wirelessAccessPoints.clear();
    endResetModel();
    emit countChanged();
}

WirelessAccessPoint *WirelessAccessPoints::get(int index) const
{
    if (index < 0 || index >= m_wirelessAccessPoints.count())
        return nullptr;
    return m_wirelessAccessPoints.at(index);
}

WirelessAccessPoint *WirelessAccessPoints::getAccessPoint(const QString &ssid) const
{
    for (WirelessAccessPoint *accessPoint : m_wirelessAccessPoints) {
        if (accessPoint->ssid() == ssid)
            return accessPoint;
    }
    return nullptr;
}

int WirelessAccessPoints::count() const
{
    return m_wirelessAccessPoints.count();
}

void WirelessAccessPoints::rowChanged(WirelessAccessPoint *accessPoint, int role)
{
    const int row = m_wirelessAccessPoints.indexOf(accessPoint);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {role});
}
