/*
 * Carries one reading of a thing's power, a momentary figure and two totals, with its time kept by
 * the base class; nothing here can change it once built, so a new reading is a new object and the
 * properties can be CONSTANT.
 */
#ifndef THINGPOWERLOGENTRY_H
#define THINGPOWERLOGENTRY_H

#include "energy/energylogentry.h"

#include <QUuid>

// One sample of a thing's power, or its current values.
class ThingPowerLogEntry : public EnergyLogEntry
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(double currentPower READ currentPower CONSTANT)
    Q_PROPERTY(double totalConsumption READ totalConsumption CONSTANT)
    Q_PROPERTY(double totalProduction READ totalProduction CONSTANT)

public:
    explicit ThingPowerLogEntry(QObject *parent = nullptr);
    ThingPowerLogEntry(const QDateTime &timestamp, const QUuid &thingId, double currentPower,
                       double totalConsumption, double totalProduction, QObject *parent = nullptr);

    QUuid thingId() const { return m_thingId; }
    double currentPower() const { return m_currentPower; }
    double totalConsumption() const { return m_totalConsumption; }
    double totalProduction() const { return m_totalProduction; }

private:
    QUuid m_thingId;
    // Without these zeros an entry built without values could hold indeterminate doubles; the
    // QUuid above starts out null by itself.
    double m_currentPower = 0;
    double m_totalConsumption = 0;
    double m_totalProduction = 0;
};

#endif // THINGPOWERLOGENTRY_H
