#ifndef ZIGBEEADAPTERSPROXY_H
#define ZIGBEEADAPTERSPROXY_H

#include "core/objectlistproxy.h"

#include <QPointer>

class ZigbeeAdapter;
class ZigbeeManager;

// The adapters of a manager, optionally only those with (or without)
// recognised hardware, only those no network uses, or only the one on a
// given serial port; sorted by serial port in descending order. The proxy
// does not own the manager or its lists.
class ZigbeeAdaptersProxy : public ObjectListProxy<ZigbeeAdapter>
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeemanager.h")
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeeadapter.h")
    Q_PROPERTY(ZigbeeManager *manager READ manager WRITE setManager NOTIFY managerChanged)
    Q_PROPERTY(HardwareFilter hardwareFilter READ hardwareFilter WRITE setHardwareFilter
                       NOTIFY hardwareFilterChanged)
    Q_PROPERTY(bool onlyUnused READ onlyUnused WRITE setOnlyUnused NOTIFY onlyUnusedChanged)
    Q_PROPERTY(QString serialPortFilter READ serialPortFilter WRITE setSerialPortFilter
                       NOTIFY serialPortFilterChanged)

public:
    enum HardwareFilter {
        HardwareFilterNone = 0,
        HardwareFilterRecognized = 1,
        HardwareFilterUnrecognized = 2
    };
    Q_ENUM(HardwareFilter)

    explicit ZigbeeAdaptersProxy(QObject *parent = nullptr);

    ZigbeeManager *manager() const;
    void setManager(ZigbeeManager *manager);

    HardwareFilter hardwareFilter() const;
    void setHardwareFilter(HardwareFilter hardwareFilter);

    // Hides the adapters on whose serial port a network runs.
    bool onlyUnused() const;
    void setOnlyUnused(bool onlyUnused);

    // Empty for every serial port; else exactly this one.
    QString serialPortFilter() const;
    void setSerialPortFilter(const QString &serialPortFilter);

    // The adapter shown at that row, or null.
    Q_INVOKABLE ZigbeeAdapter *get(int index) const;

signals:
    void managerChanged();
    void hardwareFilterChanged(ZigbeeAdaptersProxy::HardwareFilter hardwareFilter);
    void onlyUnusedChanged();
    void serialPortFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<ZigbeeManager> m_manager;
    QList<QMetaObject::Connection> m_managerConnections;
    HardwareFilter m_hardwareFilter = HardwareFilterNone;
    bool m_onlyUnused = false;
    QString m_serialPortFilter;
};

#endif // ZIGBEEADAPTERSPROXY_H
