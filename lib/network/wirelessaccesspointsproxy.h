#ifndef WIRELESSACCESSPOINTSPROXY_H
#define WIRELESSACCESSPOINTSPROXY_H

#include <QPointer>
#include <QSortFilterProxyModel>

class WirelessAccessPoint;
class WirelessAccessPoints;

// Access points strongest first; unless duplicates are asked for, a network
// offered by several radios shows only its strongest radio(s).
class WirelessAccessPointsProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")
    Q_MOC_INCLUDE("network/wirelessaccesspoints.h")
    Q_PROPERTY(WirelessAccessPoints *accessPoints READ accessPoints WRITE setAccessPoints NOTIFY accessPointsChanged)
    Q_PROPERTY(bool showDuplicates READ showDuplicates WRITE setShowDuplicates NOTIFY showDuplicatesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit WirelessAccessPointsProxy(QObject *parent = nullptr);

    WirelessAccessPoints *accessPoints() const;
    void setAccessPoints(WirelessAccessPoints *accessPoints);

    bool showDuplicates() const;
    void setShowDuplicates(bool showDuplicates);

    int count() const;

    Q_INVOKABLE WirelessAccessPoint *get(int index) const;

signals:
    void accessPointsChanged();
    void showDuplicatesChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void refresh();

    QPointer<WirelessAccessPoints> m_accessPoints;
    bool m_showDuplicates = false;
    QMetaObject::Connection m_strengthChanges;
};

#endif // WIRELESSACCESSPOINTSPROXY_H
