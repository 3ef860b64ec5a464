/*
 * Lets ZintuConnection find TunnelProxyTransport by URL scheme, one new transport per attempt; a
 * factory registered there is deleted by it.
 */
#ifndef TUNNELPROXYTRANSPORTFACTORY_H
#define TUNNELPROXYTRANSPORTFACTORY_H

#include "connection/transport/zintutransportinterfacefactory.h"

class TunnelProxyTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    ~TunnelProxyTransportFactory() override = default;

    ZintuTransportInterface *createTransport(QObject *parent = nullptr) const override;
    QStringList supportedSchemes() const override;
};

#endif // TUNNELPROXYTRANSPORTFACTORY_H
