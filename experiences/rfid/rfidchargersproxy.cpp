/*
 * Picks the chargers by the interfaces of each thing's class; a thing without a class is left out.
 */
#include "experiences/rfid/rfidchargersproxy.h"

#include "types/thingclass.h"

RfidChargersProxy::RfidChargersProxy(QObject *parent)
    : ThingsByNameProxy(parent)
{
}

bool RfidChargersProxy::showsThing(const Thing *thing) const
{
    const ThingClass *thingClass = thing->thingClass();
    return thingClass && thingClass->interfaces().contains(QStringLiteral("evcharger"));
}
