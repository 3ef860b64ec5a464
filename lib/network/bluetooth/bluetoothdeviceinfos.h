/*
 * Offers found devices to Qt views as a one-column list with four roles, with count and get() for
 * direct use from QML.
 */
#ifndef BLUETOOTHDEVICEINFOS_H
#define BLUETOOTHDEVICEINFOS_H

#include <QAbstractListModel>
#include <QList>

class BluetoothDeviceInfo;

// The Bluetooth devices found so far, in the order they were found. The list
// owns its entries.
class BluetoothDeviceInfos : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/bluetooth/bluetoothdeviceinfo.h")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // A new role also needs a case in data() and an entry in roleNames(), or views cannot read it
    // by name.
    enum BluetoothDeviceInfoRole {
        BluetoothDeviceInfoRoleName = 0,
        BluetoothDeviceInfoRoleAddress = 1,
        BluetoothDeviceInfoRoleLe = 2,
        BluetoothDeviceInfoRoleSignalStrength = 3,
    };
    Q_ENUM(BluetoothDeviceInfoRole)

    explicit BluetoothDeviceInfos(QObject *parent = nullptr);

    // The returned list is a copy, but its pointers are the model's own and last only until the
    // deletion that clearModel() schedules.
    QList<BluetoothDeviceInfo *> deviceInfos() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    Q_INVOKABLE BluetoothDeviceInfo *get(int index) const;
    Q_INVOKABLE void clearModel();

    void addBluetoothDeviceInfo(BluetoothDeviceInfo *deviceInfo);

signals:
    void countChanged();

private:
    QList<BluetoothDeviceInfo *> m_deviceInfos;
};

#endif // BLUETOOTHDEVICEINFOS_H
