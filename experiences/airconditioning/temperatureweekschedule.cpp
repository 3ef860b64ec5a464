/*
 * Groups seven day schedules into a week that can be copied and compared. The constructor fills in
 * all the days, and the other methods count on them being there. Copying and comparing go day by
 * day and row by row.
 */
#include "experiences/airconditioning/temperatureweekschedule.h"

TemperatureWeekSchedule::TemperatureWeekSchedule(QObject *parent)
    : ObjectList({}, parent)
{
    // clone() and sameAs() use the result of get() for days 0 to 6 without a null check, so the
    // days must exist from here on.
    for (int day = 0; day < DayCount; ++day)
        appendItem(new TemperatureDaySchedule());
}

int TemperatureWeekSchedule::count() const
{
    return rowCount();
}

TemperatureDaySchedule *TemperatureWeekSchedule::get(int index) const
{
    return ObjectList::get(index);
}

TemperatureWeekSchedule *TemperatureWeekSchedule::clone() const
{
    auto *copy = new TemperatureWeekSchedule();
    for (int day = 0; day < DayCount; ++day) {
        const TemperatureDaySchedule *source = get(day);
        // The new week already has its empty days; they are filled, not replaced.
        TemperatureDaySchedule *target = copy->get(day);
        for (int row = 0; row < source->count(); ++row)
            target->addSchedule(source->get(row)->clone());
    }
    return copy;
}

bool TemperatureWeekSchedule::sameAs(const TemperatureWeekSchedule *other) const
{
    if (!other)
        return false;
    for (int day = 0; day < DayCount; ++day) {
        const TemperatureDaySchedule *mine = get(day);
        const TemperatureDaySchedule *theirs = other->get(day);
        // Equal counts keep the row index below valid for both days.
        if (mine->count() != theirs->count())
            return false;
        for (int row = 0; row < mine->count(); ++row) {
            if (!mine->get(row)->sameAs(theirs->get(row)))
                return false;
        }
    }
    return true;
}
