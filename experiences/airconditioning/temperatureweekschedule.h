#ifndef TEMPERATUREWEEKSCHEDULE_H
#define TEMPERATUREWEEKSCHEDULE_H

#include "experiences/airconditioning/temperaturedayschedule.h"
#include "types/objectlist.h"
#include "types/objectlistmodelbase.h"

// The seven days of a zone's week, day 0 first; the interface labels them
// Monday to Sunday. The days are made with the week and live as long as it;
// the model has no roles, the days are reached through get().
class TemperatureWeekSchedule : public ObjectList<TemperatureDaySchedule, ObjectListModelBase>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    static constexpr int DayCount = 7;

    explicit TemperatureWeekSchedule(QObject *parent = nullptr);

    int count() const;

    // The day at that index; null outside 0..6.
    Q_INVOKABLE TemperatureDaySchedule *get(int index) const;
    // A week without a parent holding copies of every period, in the same
    // order; the caller owns it. The interface edits such a copy.
    Q_INVOKABLE TemperatureWeekSchedule *clone() const;
    // Whether every day holds the same periods, in the same order, as that
    // week's; false against null. The editor asks before it drops a copy
    // that is no longer the same as the zone's.
    Q_INVOKABLE bool sameAs(const TemperatureWeekSchedule *other) const;
};

#endif // TEMPERATUREWEEKSCHEDULE_H
