#ifndef WIRELESSACCESSPOINTSPROXY_H
#define WIRELESSACCESSPOINTSPROXY_H

#include "core/objectlistproxy.h"

#include <QList>
#include <QHash>
#include <QPointer>

class WirelessAccessPoint;
class WirelessAccessPoints;

// Access points strongest first; unless duplicates are asked for, a network
// offered by several radios shows only its strongest radio(s).
class WirelessAccessPointsProxy : public ObjectListProxy<WirelessAccessPoint>
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")
    Q_MOC_INCLUDE("network/wirelessaccesspoints.h")
    Q_PROPERTY(WirelessAccessPoints *accessPoints READ accessPoints WRITE setAccessPoints NOTIFY accessPointsChanged)
    Q_PROPERTY(bool showDuplicates READ showDuplicates WRITE setShowDuplicates NOTIFY showDuplicatesChanged)

public:
    explicit WirelessAccessPointsProxy(QObject *parent = nullptr);

    WirelessAccessPoints *accessPoints() const;
    void setAccessPoints(WirelessAccessPoints *accessPoints);

    bool showDuplicates() const;
    void setShowDuplicates(bool showDuplicates);

    Q_INVOKABLE WirelessAccessPoint *get(int index) const;

signals:
    void accessPointsChanged();
    void showDuplicatesChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void refresh();
    // The strongest signal among the radios of that network.
    int strongestOf(const QString &ssid) const;

    QPointer<WirelessAccessPoints> m_accessPoints;
    bool m_showDuplicates = false;
    QList<QMetaObject::Connection> m_sourceConnections;
    // The strongest signal of each network, made at the first filtering
    // after a change of the list: going through all radios for each row
    // takes minutes for a long scan.
    mutable QHash<QString, int> m_strongest;
    mutable bool m_strongestKnown = false;
};

#endif // WIRELESSACCESSPOINTSPROXY_H
