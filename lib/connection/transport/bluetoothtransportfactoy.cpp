/*
 * Makes Bluetooth transports for rfcom URLs. Every transport from one factory gets the same
 * platform: the one passed in, or the system's when the factory is made without one.
 */
#include "bluetoothtransportfactoy.h"

#include "bluetooth/bluetoothplatform.h"
#include "connection/transport/bluetoothtransport.h"

BluetoothTransportFactoy::BluetoothTransportFactoy()
    : BluetoothTransportFactoy(BluetoothPlatform::system())
{
}

BluetoothTransportFactoy::BluetoothTransportFactoy(BluetoothPlatform *platform)
    : m_platform(platform)
{
}

ZintuTransportInterface *BluetoothTransportFactoy::createTransport(QObject *parent) const
{
    return new BluetoothTransport(m_platform, parent);
}

QStringList BluetoothTransportFactoy::supportedSchemes() const
{
    return {QStringLiteral("rfcom")};
}
