#include "experiences/airconditioning/temperatureweekschedule.h"

TemperatureWeekSchedule::TemperatureWeekSchedule(QObject *parent)
    : ObjectList({}, parent)
{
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
        TemperatureDaySchedule *target = copy->get(day);
        for (int row = 0; row < source->count(); ++row)
            target->addSchedule(source->get(row)->clone());
    }
    return copy;
}
