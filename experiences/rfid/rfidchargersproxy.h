#ifndef RFIDCHARGERSPROXY_H
#define RFIDCHARGERSPROXY_H

#include "things/thingsbynameproxy.h"

// The server's EV chargers, the things at which a new tag can be enrolled:
// those whose class implements "evcharger", sorted by name.
class RfidChargersProxy : public ThingsByNameProxy
{
    Q_OBJECT

public:
    explicit RfidChargersProxy(QObject *parent = nullptr);

protected:
    bool showsThing(const Thing *thing) const override;
};

#endif // RFIDCHARGERSPROXY_H
