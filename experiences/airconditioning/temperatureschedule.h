#ifndef TEMPERATURESCHEDULE_H
#define TEMPERATURESCHEDULE_H

#include <QObject>
#include <QTime>

// One period of a day with the temperature the zone is to hold in it. The
// period covers its start up to, not including, its end.
//
// A period that runs to midnight ends at 00:00: the server writes hours 00
// to 23 only. No period ends before it begins, so an end of exactly 00:00
// reads as the end of the day, 24:00, after every start ("end after start"
// holds for it, and 00:00 to 00:00 is the whole day). The time itself stays
// 00:00, so the period goes back to the server as it came.
//
// The setters neither reorder the day nor check for overlaps: whoever moves
// a period keeps it between its neighbours.
class TemperatureSchedule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QTime endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(double temperature READ temperature WRITE setTemperature NOTIFY temperatureChanged)
    // The times as minutes of the day for the editor: the end runs to 1440
    // (midnight); writing 1440 as the end stores 00:00.
    Q_PROPERTY(int startMinute READ startMinute WRITE setStartMinute NOTIFY startTimeChanged)
    Q_PROPERTY(int endMinute READ endMinute WRITE setEndMinute NOTIFY endTimeChanged)

public:
    static constexpr int MinutesPerDay = 24 * 60;

    explicit TemperatureSchedule(QObject *parent = nullptr);

    // Where a start or an end lies in the day, in milliseconds; an end of
    // 00:00 lies at the end of the day. -1 for no time.
    static int startOfDayMsecs(const QTime &startTime);
    static int endOfDayMsecs(const QTime &endTime);
    // The time of a minute of the day; 1440 is midnight, 00:00.
    static QTime timeOfMinute(int minute);

    QTime startTime() const;
    void setStartTime(const QTime &startTime);

    QTime endTime() const;
    void setEndTime(const QTime &endTime);

    double temperature() const;
    void setTemperature(double temperature);

    int startMinute() const;
    void setStartMinute(int minute);
    int endMinute() const;
    void setEndMinute(int minute);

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
