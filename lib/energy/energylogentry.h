#ifndef ENERGYLOGENTRY_H
#define ENERGYLOGENTRY_H

#include <QDateTime>
#include <QObject>

// One sample of an energy history: what every kind of sample shares.
class EnergyLogEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime timestamp READ timestamp CONSTANT)

public:
    explicit EnergyLogEntry(QObject *parent = nullptr);
    EnergyLogEntry(const QDateTime &timestamp, QObject *parent = nullptr);

    QDateTime timestamp() const;

private:
    QDateTime m_timestamp;
};

#endif // ENERGYLOGENTRY_H
