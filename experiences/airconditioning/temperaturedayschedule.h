#ifndef TEMPERATUREDAYSCHEDULE_H
#define TEMPERATUREDAYSCHEDULE_H

#include "experiences/airconditioning/temperatureschedule.h"
#include "types/objectlist.h"

#include <QList>
#include <QTime>

// The periods of one day, ordered by start and free of overlaps as long as
// they are made with createSchedule(). Touching periods are fine: one may
// begin where another ends.
class TemperatureDaySchedule : public ObjectList<TemperatureSchedule>
{
    Q_OBJECT

public:
    // A period as the server lists it.
    struct Period
    {
        QTime startTime;
        QTime endTime;
        double temperature = 0;
    };

    enum Roles { RoleStartTime = Qt::UserRole, RoleEndTime, RoleTemperature };
    Q_ENUM(Roles)

    explicit TemperatureDaySchedule(QObject *parent = nullptr);

    Q_INVOKABLE TemperatureSchedule *get(int index) const;
    // The row of that period; -1 when it is not one of this day.
    Q_INVOKABLE int indexOf(TemperatureSchedule *schedule) const;

    // Makes the period and puts it in its place; null, with a warning and
    // the day unchanged, when a time is invalid, when the start is not
    // before the end, or when it would share a moment with another period.
    // An end of 00:00 is midnight at the end of the day (see
    // TemperatureSchedule).
    Q_INVOKABLE TemperatureSchedule *createSchedule(const QTime &startTime, const QTime &endTime, double temperature);
    // The same with minutes of the day, as the editor holds them: 1440 ends
    // at midnight.
    Q_INVOKABLE TemperatureSchedule *createPeriod(int startMinute, int endMinute, double temperature);
    // Empties the day and takes in the periods that createSchedule() would
    // take, called for each in turn: one that collides with a period taken
    // before it is left out, with the same warnings. They arrive in one
    // insertion, in their order. False when any period was left out.
    bool replacePeriods(const QList<Period> &periods);
    // Removes that very period; one of another day changes nothing.
    Q_INVOKABLE void removeSchedule(TemperatureSchedule *schedule);
    Q_INVOKABLE void clear();
    // The same periods, copied, in a day without a parent; the caller owns it.
    Q_INVOKABLE TemperatureDaySchedule *clone() const;

    // Appends without any check; for copies of a day that is in order.
    void addSchedule(TemperatureSchedule *schedule);

    // The same number of periods with the same times and temperatures.
    bool samePeriodsAs(const TemperatureDaySchedule *other) const;

private:
    // The period's span in milliseconds of the day; false, with a warning,
    // for one that createSchedule() refuses whatever the day holds.
    static bool readSpan(const QTime &startTime, const QTime &endTime, int *start, int *end);
    TemperatureSchedule *makeSchedule(const QTime &startTime, const QTime &endTime, double temperature);
    void follow(TemperatureSchedule *schedule);
};

#endif // TEMPERATUREDAYSCHEDULE_H
