/*
 * Lets ZintuConnection find TcpSocketTransport by URL scheme; a factory registered there is
 * deleted by it, not by the caller.
 */
#ifndef TCPSOCKETTRANSPORTFACTORY_H
#define TCPSOCKETTRANSPORTFACTORY_H

#include "connection/transport/zintutransportinterfacefactory.h"

class TcpSocketTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    ZintuTransportInterface *createTransport(QObject *parent = nullptr) const override;
    QStringList supportedSchemes() const override;
};

#endif // TCPSOCKETTRANSPORTFACTORY_H
