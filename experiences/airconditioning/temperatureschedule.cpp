/*
 * Holds one period of a day and converts its times between QTime, minutes and milliseconds.
 * Minutes are only a view of the stored times: their setters go through the QTime setters and so
 * emit the same signals. The static conversions carry the rule that an end of 00:00 means 24:00,
 * which the day schedule uses for its checks too.
 */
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

int TemperatureSchedule::startOfDayMsecs(const QTime &startTime)
{
    return startTime.isValid() ? startTime.msecsSinceStartOfDay() : -1;
}

int TemperatureSchedule::endOfDayMsecs(const QTime &endTime)
{
    if (!endTime.isValid())
        return -1;
    // Only exactly 00:00 moves to 86400000; 00:01 stays at 60000.
    return endTime == QTime(0, 0) ? MinutesPerDay * 60 * 1000 : endTime.msecsSinceStartOfDay();
}

QTime TemperatureSchedule::timeOfMinute(int minute)
{
    // 1440 is let through and wraps to 00:00 below; beyond the range the result is an invalid
    // time, not a wrapped one.
    if (minute < 0 || minute > MinutesPerDay)
        return QTime();
    return QTime(0, 0).addSecs((minute % MinutesPerDay) * 60);
}

int TemperatureSchedule::startMinute() const
{
    // The division drops seconds: 07:30:59 reads as 450. A missing time reads as 0, just as
    // midnight does.
    return m_startTime.isValid() ? startOfDayMsecs(m_startTime) / 60000 : 0;
}

void TemperatureSchedule::setStartMinute(int minute)
{
    // A start at midnight is the day's first minute, not its end.
    setStartTime(timeOfMinute(minute % MinutesPerDay));
}

int TemperatureSchedule::endMinute() const
{
    return m_endTime.isValid() ? endOfDayMsecs(m_endTime) / 60000 : 0;
}

void TemperatureSchedule::setEndMinute(int minute)
{
    // No remainder is taken here, unlike for the start: a minute past 1440 stores an invalid time.
    setEndTime(timeOfMinute(minute));
}

TemperatureSchedule *TemperatureSchedule::clone() const
{
    // The fields are set directly, as nobody can be connected to the copy yet.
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
