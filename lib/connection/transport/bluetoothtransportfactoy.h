#ifndef BLUETOOTHTRANSPORTFACTOY_H
#define BLUETOOTHTRANSPORTFACTOY_H

#include "connection/transport/zintutransportinterfacefactory.h"

class BluetoothPlatform;

class BluetoothTransportFactoy : public ZintuTransportInterfaceFactory
{
public:
    // Transports over Qt Bluetooth.
    BluetoothTransportFactoy();
    // Transports over the sockets that the platform makes.
    explicit BluetoothTransportFactoy(BluetoothPlatform *platform);

    ZintuTransportInterface *createTransport(QObject *parent = nullptr) const override;
    QStringList supportedSchemes() const override;

private:
    BluetoothPlatform *m_platform;
};

#endif // BLUETOOTHTRANSPORTFACTOY_H
