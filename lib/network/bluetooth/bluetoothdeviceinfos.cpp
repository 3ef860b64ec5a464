/*
 * Exposes a flat list of Bluetooth devices to Qt views and keeps the views in step with it.
 * Devices are appended by addBluetoothDeviceInfo(), which also turns each later deviceChanged into
 * a dataChanged for that row; clearModel() empties the list and schedules the devices for
 * deletion. Each change to the list lies between the begin and end calls of the model, and
 * countChanged follows.
 */
#include "bluetoothdeviceinfos.h"

#include "network/bluetooth/bluetoothdeviceinfo.h"

#include <QDebug>

BluetoothDeviceInfos::BluetoothDeviceInfos(QObject *parent) : QAbstractListModel(parent) {}

QList<BluetoothDeviceInfo *> BluetoothDeviceInfos::deviceInfos() const
{
    return m_deviceInfos;
}

int BluetoothDeviceInfos::rowCount(const QModelIndex &parent) const
{
    // Only the root has rows; a valid parent is a device, which has no children.
    return parent.isValid() ? 0 : m_deviceInfos.count();
}

QVariant BluetoothDeviceInfos::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_deviceInfos.count())
        return QVariant();

    const BluetoothDeviceInfo *deviceInfo = m_deviceInfos.at(index.row());
    switch (role) {
    case BluetoothDeviceInfoRoleName:
        return deviceInfo->name();
    case BluetoothDeviceInfoRoleAddress:
        return deviceInfo->address();
    case BluetoothDeviceInfoRoleLe:
        return deviceInfo->isLowEnergy();
    case BluetoothDeviceInfoRoleSignalStrength:
        return deviceInfo->signalStrength();
    }
    return QVariant();
}

QHash<int, QByteArray> BluetoothDeviceInfos::roleNames() const
{
    return {
            {BluetoothDeviceInfoRoleName, "name"},
            {BluetoothDeviceInfoRoleAddress, "address"},
            {BluetoothDeviceInfoRoleLe, "lowEnergy"},
            {BluetoothDeviceInfoRoleSignalStrength, "signalStrength"},
    };
}

int BluetoothDeviceInfos::count() const
{
    return m_deviceInfos.count();
}

BluetoothDeviceInfo *BluetoothDeviceInfos::get(int index) const
{
    if (index < 0 || index >= m_deviceInfos.count())
        return nullptr;
    return m_deviceInfos.at(index);
}

void BluetoothDeviceInfos::clearModel()
{
    beginResetModel();
    for (BluetoothDeviceInfo *deviceInfo : std::as_const(m_deviceInfos)) {
        // deleteLater() leaves the device alive until the event loop runs, so its signals are cut
        // off first.
        deviceInfo->disconnect(this);
        deviceInfo->deleteLater();
    }
    m_deviceInfos.clear();
    endResetModel();
    emit countChanged();
}

void BluetoothDeviceInfos::addBluetoothDeviceInfo(BluetoothDeviceInfo *deviceInfo)
{
    qDebug() << "Adding device" << deviceInfo->name();
    deviceInfo->setParent(this);
    const int row = m_deviceInfos.count();
    beginInsertRows(QModelIndex(), row, row);
    m_deviceInfos.append(deviceInfo);
    endInsertRows();

    connect(deviceInfo, &BluetoothDeviceInfo::deviceChanged, this, [this, deviceInfo]() {
        // The row is looked up by pointer at each change, as one stored on connecting would not
        // follow a reset of the list.
        const int changedRow = m_deviceInfos.indexOf(deviceInfo);
        if (changedRow < 0)
            return;
        const QModelIndex changed = index(changedRow);
        emit dataChanged(changed, changed);
    });
    emit countChanged();
}
