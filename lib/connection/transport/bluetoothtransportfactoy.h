#ifndef BLUETOOTHTRANSPORTFACTOY_H
#define BLUETOOTHTRANSPORTFACTOY_H

#include "connection/transport/zintutransportinterfacefactory.h"

class BluetoothTransportFactoy : public ZintuTransportInterfaceFactory
{
public:
    ZintuTransportInterface *createTransport(QObject *parent = nullptr) const override;
    QStringList supportedSchemes() const override;
};

#endif // BLUETOOTHTRANSPORTFACTOY_H
