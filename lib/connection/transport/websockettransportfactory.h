/*
 * Lets ZintuConnection find WebsocketTransport by URL scheme; a factory registered there is
 * deleted by it, not by the caller.
 */
#ifndef WEBSOCKETTRANSPORTFACTORY_H
#define WEBSOCKETTRANSPORTFACTORY_H

#include "connection/transport/zintutransportinterfacefactory.h"

class WebsocketTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    ZintuTransportInterface *createTransport(QObject *parent = nullptr) const override;
    QStringList supportedSchemes() const override;
};

#endif // WEBSOCKETTRANSPORTFACTORY_H
