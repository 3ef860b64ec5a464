#ifndef POWERBALANCELOGS_H
#define POWERBALANCELOGS_H

#include "energy/energylogs.h"

class PowerBalanceLogEntry;

// The household's power balance over time: consumption, production, grid
// acquisition and storage of each sample, with the meters' running totals.
// minValue and maxValue follow the four power values, not the totals.
class PowerBalanceLogs : public EnergyLogs
{
    Q_OBJECT

public:
    explicit PowerBalanceLogs(QObject *parent = nullptr);

protected:
    QString logsName() const override;
    QList<EnergyLogEntry *> unpackEntries(const QVariantMap &params, double *min, double *max) override;
    void notificationReceived(const QVariantMap &data) override;

private:
    PowerBalanceLogEntry *unpack(const QVariantMap &object);
};

#endif // POWERBALANCELOGS_H
