/*
 * Stores a sample's moment twice, as a QDateTime and as milliseconds computed once in the
 * constructor, so that reading many entries converts nothing again.
 */
#include "energy/energylogentry.h"

EnergyLogEntry::EnergyLogEntry(QObject *parent)
    : QObject(parent)
{
}

EnergyLogEntry::EnergyLogEntry(const QDateTime &timestamp, QObject *parent)
    : QObject(parent),
      m_timestamp(timestamp),
      m_msecs(timestamp.toMSecsSinceEpoch())
{
}

QDateTime EnergyLogEntry::timestamp() const
{
    return m_timestamp;
}

QDateTime EnergyLogEntry::timestampFromWire(const QVariant &seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC);
}
