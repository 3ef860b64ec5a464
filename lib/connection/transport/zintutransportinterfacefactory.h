#ifndef ZINTUTRANSPORTINTERFACEFACTORY_H
#define ZINTUTRANSPORTINTERFACEFACTORY_H

#include <QStringList>

class QObject;
class ZintuTransportInterface;

// Creates the transports of one kind for the URL schemes it lists.
class ZintuTransportInterfaceFactory
{
public:
    virtual ~ZintuTransportInterfaceFactory() = default;

    virtual ZintuTransportInterface *createTransport(QObject *parent = nullptr) const = 0;
    virtual QStringList supportedSchemes() const = 0;
};

#endif // ZINTUTRANSPORTINTERFACEFACTORY_H
