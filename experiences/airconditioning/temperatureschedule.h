#ifndef TEMPERATURESCHEDULE_H
#define TEMPERATURESCHEDULE_H

#include <QObject>
#include <QTime>

// One period of a day with the temperature the zone is to hold in it. The
// period covers its start up to, not including, its end.
//
// The setters neither reorder the day nor check for overlaps: whoever moves
// a period keeps it between its neighbours.
class TemperatureSchedule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(double temperature READ temperature WRITE setTemperature NOTIFY temperatureChanged)

public:
    explicit TemperatureSchedule(QObject *parent = nullptr);

    QTime startTime() const;
    void setStartTime(const QTime &startTime);

    QTime endTime() const;
    void setEndTime(const QTime &endTime);

    double temperature() const;
    void setTemperature(double temperature);

    // The same period without a parent; the caller owns it.
    TemperatureSchedule *clone() const;

    // Same start, end and temperature.
    bool sameAs(const TemperatureSchedule *other) const;

signals:
    void startTimeChanged();
    void endTimeChanged();
    void temperatureChanged();

private:
    QTime m_startTime;
    QTime m_endTime;
    double m_temperature = 0;
};

#endif // TEMPERATURESCHEDULE_H
