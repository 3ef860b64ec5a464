/*
 * Builds a sample of a single thing's power, with the thing's id and its two running totals; the
 * base class takes the timestamp.
 */
#include "energy/thingpowerlogentry.h"

ThingPowerLogEntry::ThingPowerLogEntry(QObject *parent)
    : EnergyLogEntry(parent)
{
}

ThingPowerLogEntry::ThingPowerLogEntry(const QDateTime &timestamp, const QUuid &thingId, double currentPower,
                                       double totalConsumption, double totalProduction, QObject *parent)
    : EnergyLogEntry(timestamp, parent),
      m_thingId(thingId),
      m_currentPower(currentPower),
      m_totalConsumption(totalConsumption),
      m_totalProduction(totalProduction)
{
}
