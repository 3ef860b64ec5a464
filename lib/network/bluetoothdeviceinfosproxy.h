/*
 * Declares a filtered view of a device list whose criteria QML can set and watch. The filters add
 * up: a device that is not on the whitelist must pass each one that is on. As constructed, no
 * filter is on, so once a model is set the proxy accepts its devices.
 */
#ifndef BLUETOOTHDEVICEINFOSPROXY_H
#define BLUETOOTHDEVICEINFOSPROXY_H

#include "core/objectlistproxy.h"

#include <QBluetoothUuid>
#include <QPointer>
#include <QStringList>

class BluetoothDeviceInfo;
class BluetoothDeviceInfos;

// The found devices the interface offers: names on the whitelist always,
// others only when they pass the Bluetooth LE, service and name filters.
class BluetoothDeviceInfosProxy : public ObjectListProxy<BluetoothDeviceInfo>
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/bluetoothdeviceinfo.h")
    Q_MOC_INCLUDE("network/bluetoothdeviceinfos.h")
    Q_PROPERTY(BluetoothDeviceInfos *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QStringList nameWhitelist READ nameWhitelist WRITE setNameWhitelist NOTIFY nameWhitelistChanged)
    Q_PROPERTY(bool filterForLowEnergy READ filterForLowEnergy WRITE setFilterForLowEnergy NOTIFY
                       filterForLowEnergyChanged)
    Q_PROPERTY(QString filterForServiceUUID READ filterForServiceUUID WRITE setFilterForServiceUUID NOTIFY
                       filterForServiceUUIDChanged)
    Q_PROPERTY(QString filterForName READ filterForName WRITE setFilterForName NOTIFY filterForNameChanged)

public:
    explicit BluetoothDeviceInfosProxy(QObject *parent = nullptr);

    BluetoothDeviceInfos *model() const;
    void setModel(BluetoothDeviceInfos *model);

    QStringList nameWhitelist() const;
    // The list exempts names from the filters and hides nothing by itself: with the filters off,
    // unlisted devices are shown as well.
    void setNameWhitelist(const QStringList &nameWhitelist);

    bool filterForLowEnergy() const;
    void setFilterForLowEnergy(bool filterForLowEnergy);

    // Read back in lower case inside braces; text that is no UUID turns the
    // filter off.
    QString filterForServiceUUID() const;
    void setFilterForServiceUUID(const QString &filterForServiceUUID);

    QString filterForName() const;
    void setFilterForName(const QString &filterForName);

    Q_INVOKABLE BluetoothDeviceInfo *get(int index) const;

signals:
    void modelChanged();
    void nameWhitelistChanged();
    void filterForLowEnergyChanged();
    void filterForServiceUUIDChanged();
    void filterForNameChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // A QPointer turns null when the model is destroyed, and filterAcceptsRow() then rejects the
    // row instead of reading freed memory.
    QPointer<BluetoothDeviceInfos> m_model;
    QStringList m_nameWhitelist;
    bool m_filterForLowEnergy = false;
    // The null UUID means no service filter.
    QBluetoothUuid m_filterForServiceUuid;
    // Empty means no name filter; otherwise it is compared with BluetoothDeviceInfo::name(), not
    // with the raw name.
    QString m_filterForName;
};

#endif // BLUETOOTHDEVICEINFOSPROXY_H
