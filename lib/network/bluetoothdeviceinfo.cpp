/*
 * Wraps one QBluetoothDeviceInfo for QML, works out each getter's answer from it on every call and
 * reports through deviceChanged when setBluetoothDeviceInfo() replaces it.
 */
#include "bluetoothdeviceinfo.h"

#include "core/displayablename.h"

#include <QBluetoothAddress>
#include <QDebug>

BluetoothDeviceInfo::BluetoothDeviceInfo() = default;

BluetoothDeviceInfo::BluetoothDeviceInfo(const QBluetoothDeviceInfo &deviceInfo) : m_deviceInfo(deviceInfo) {}

BluetoothDeviceInfo::~BluetoothDeviceInfo()
{
    qDebug() << "~BluetoothDeviceInfo";
}

QString BluetoothDeviceInfo::name() const
{
    // Any device nearby chooses its name.
    return displayableName(m_deviceInfo.name());
}

QString BluetoothDeviceInfo::address() const
{
    return m_deviceInfo.address().toString();
}

int BluetoothDeviceInfo::signalStrength() const
{
    // The result is not clamped: -110 dBm gives -20.
    return 2 * m_deviceInfo.rssi() + 200;
}

bool BluetoothDeviceInfo::isLowEnergy() const
{
    // A device with both classic and Low Energy support has this flag set too.
    return m_deviceInfo.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
}

QBluetoothDeviceInfo BluetoothDeviceInfo::bluetoothDeviceInfo() const
{
    return m_deviceInfo;
}

void BluetoothDeviceInfo::setBluetoothDeviceInfo(const QBluetoothDeviceInfo &deviceInfo)
{
    m_deviceInfo = deviceInfo;
    // Sent without comparing old and new, so an equal record also notifies.
    emit deviceChanged();
}
