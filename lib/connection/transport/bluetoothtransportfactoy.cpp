#include "bluetoothtransportfactoy.h"

#include "connection/transport/bluetoothtransport.h"

ZintuTransportInterface *BluetoothTransportFactoy::createTransport(QObject *parent) const
{
    return new BluetoothTransport(parent);
}

QStringList BluetoothTransportFactoy::supportedSchemes() const
{
    return {QStringLiteral("rfcom")};
}
