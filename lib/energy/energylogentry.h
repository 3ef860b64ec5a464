#ifndef ENERGYLOGENTRY_H
#define ENERGYLOGENTRY_H

#include <QDateTime>
#include <QObject>
#include <QVariant>

// One sample of an energy history: what every kind of sample shares.
class EnergyLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)

public:
    explicit EnergyLogEntry(QObject *parent = nullptr);
    EnergyLogEntry(const QDateTime &timestamp, QObject *parent = nullptr);

    QDateTime timestamp() const;
    // The same moment, for charts and searches that read many entries.
    qint64 msecsSinceEpoch() const { return m_msecs; }

    // A timestamp of the wire, whole seconds since the epoch. Kept in UTC:
    // the same moment as in local time, but a year of samples is read and
    // drawn without a time-zone lookup for each.
    static QDateTime timestampFromWire(const QVariant &seconds);

private:
    QDateTime m_timestamp;
    qint64 m_msecs = 0;
};

#endif // ENERGYLOGENTRY_H
