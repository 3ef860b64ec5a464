/*
 * Holds one moment's powers and running totals as plain values. They are set at construction and
 * have no setters, which is why the properties can be CONSTANT and a view needs no change signal.
 * A changed sample therefore means a new object.
 */
#ifndef POWERBALANCELOGENTRY_H
#define POWERBALANCELOGENTRY_H

#include "energy/energylogentry.h"

// One sample of the household's power balance, with values and signs as the
// server reports them.
class PowerBalanceLogEntry : public EnergyLogEntry
{
    Q_OBJECT
    Q_PROPERTY(double consumption READ consumption CONSTANT)
    Q_PROPERTY(double production READ production CONSTANT)
    Q_PROPERTY(double acquisition READ acquisition CONSTANT)
    Q_PROPERTY(double storage READ storage CONSTANT)
    Q_PROPERTY(double totalConsumption READ totalConsumption CONSTANT)
    Q_PROPERTY(double totalProduction READ totalProduction CONSTANT)
    Q_PROPERTY(double totalAcquisition READ totalAcquisition CONSTANT)
    Q_PROPERTY(double totalReturn READ totalReturn CONSTANT)

public:
    // Leaves every power and total at the zero given to the members below.
    explicit PowerBalanceLogEntry(QObject *parent = nullptr);
    PowerBalanceLogEntry(const QDateTime &timestamp, double consumption, double production, double acquisition,
                         double storage, double totalConsumption, double totalProduction, double totalAcquisition,
                         double totalReturn, QObject *parent = nullptr);

    // The first four values are powers at the sample's moment.
    double consumption() const { return m_consumption; }
    double production() const { return m_production; }
    double acquisition() const { return m_acquisition; }
    double storage() const { return m_storage; }
    // The totals keep running from sample to sample, so energy is a difference: totals of 120.5
    // and 123 mean 2.5 between the two samples.
    double totalConsumption() const { return m_totalConsumption; }
    double totalProduction() const { return m_totalProduction; }
    double totalAcquisition() const { return m_totalAcquisition; }
    double totalReturn() const { return m_totalReturn; }

private:
    double m_consumption = 0;
    double m_production = 0;
    double m_acquisition = 0;
    double m_storage = 0;
    double m_totalConsumption = 0;
    double m_totalProduction = 0;
    double m_totalAcquisition = 0;
    double m_totalReturn = 0;
};

#endif // POWERBALANCELOGENTRY_H
