#include "energy/energylogentry.h"

EnergyLogEntry::EnergyLogEntry(QObject *parent)
    : QObject(parent)
{
}

EnergyLogEntry::EnergyLogEntry(const QDateTime &timestamp, QObject *parent)
    : QObject(parent),
      m_timestamp(timestamp)
{
}

QDateTime EnergyLogEntry::timestamp() const
{
    return m_timestamp;
}
