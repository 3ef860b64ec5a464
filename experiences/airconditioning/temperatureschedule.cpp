#include "experiences/airconditioning/temperatureschedule.h"

#include "core/assignchanged.h"

TemperatureSchedule::TemperatureSchedule(QObject *parent)
    : QObject(parent)
{
}

QTime TemperatureSchedule::startTime() const
{
    return m_startTime;
}

void TemperatureSchedule::setStartTime(const QTime &startTime)
{
    if (assignChanged(m_startTime, startTime))
        emit startTimeChanged();
}

QTime TemperatureSchedule::endTime() const
{
    return m_endTime;
}

void TemperatureSchedule::setEndTime(const QTime &endTime)
{
    if (assignChanged(m_endTime, endTime))
        emit endTimeChanged();
}

double TemperatureSchedule::temperature() const
{
    return m_temperature;
}

void TemperatureSchedule::setTemperature(double temperature)
{
    if (assignChanged(m_temperature, temperature))
        emit temperatureChanged();
}

TemperatureSchedule *TemperatureSchedule::clone() const
{
    auto *copy = new TemperatureSchedule();
    copy->m_startTime = m_startTime;
    copy->m_endTime = m_endTime;
    copy->m_temperature = m_temperature;
    return copy;
}

bool TemperatureSchedule::sameAs(const TemperatureSchedule *other) const
{
    return other && m_startTime == other->m_startTime && m_endTime == other->m_endTime
            && m_temperature == other->m_temperature;
}
