/*
 * Builds a balance sample in one go: the timestamp goes to the base class, the four powers and
 * four running totals to the members.
 */
#include "energy/powerbalancelogentry.h"

PowerBalanceLogEntry::PowerBalanceLogEntry(QObject *parent)
    : EnergyLogEntry(parent)
{
}

// Eight doubles in a row are easily swapped without a compiler error: the powers come first, then
// the totals.
PowerBalanceLogEntry::PowerBalanceLogEntry(const QDateTime &timestamp, double consumption, double production,
                                           double acquisition, double storage, double totalConsumption,
                                           double totalProduction, double totalAcquisition, double totalReturn,
                                           QObject *parent)
    : EnergyLogEntry(timestamp, parent),
      m_consumption(consumption),
      m_production(production),
      m_acquisition(acquisition),
      m_storage(storage),
      m_totalConsumption(totalConsumption),
      m_totalProduction(totalProduction),
      m_totalAcquisition(totalAcquisition),
      m_totalReturn(totalReturn)
{
}
