#include "experiences/airconditioning/temperaturedayschedule.h"

#include <QDebug>

TemperatureDaySchedule::TemperatureDaySchedule(QObject *parent)
    : ObjectList({{RoleStartTime, "startTime", [](const TemperatureSchedule *s) { return QVariant(s->startTime()); }},
                  {RoleEndTime, "endTime", [](const TemperatureSchedule *s) { return QVariant(s->endTime()); }},
                  {RoleTemperature, "temperature",
                   [](const TemperatureSchedule *s) { return QVariant(s->temperature()); }}},
                 parent)
{
}

TemperatureSchedule *TemperatureDaySchedule::get(int index) const
{
    return ObjectList::get(index);
}

int TemperatureDaySchedule::indexOf(TemperatureSchedule *schedule) const
{
    return rowOf(schedule);
}

TemperatureSchedule *TemperatureDaySchedule::createSchedule(const QTime &startTime, const QTime &endTime,
                                                            double temperature)
{
    // A period without a time would travel as an empty text.
    if (!startTime.isValid() || !endTime.isValid()) {
        qWarning() << "Invalid time. Not creating schedule";
        return nullptr;
    }
    const int start = TemperatureSchedule::startOfDayMsecs(startTime);
    const int end = TemperatureSchedule::endOfDayMsecs(endTime);
    if (!(start < end)) {
        qWarning() << "Starttime is greater endTime. Not creating schedule";
        return nullptr;
    }

    int index = count();
    for (int row = 0; row < count(); ++row) {
        const TemperatureSchedule *period = get(row);
        const int periodStart = TemperatureSchedule::startOfDayMsecs(period->startTime());
        const bool collides = start < periodStart ? end > periodStart
                                                  : start < TemperatureSchedule::endOfDayMsecs(period->endTime());
        if (collides) {
            qWarning() << "Collision detected. Not creating schedule";
            return nullptr;
        }
        if (start < periodStart) {
            index = row;
            break;
        }
    }

    auto *schedule = new TemperatureSchedule(this);
    schedule->setStartTime(startTime);
    schedule->setEndTime(endTime);
    schedule->setTemperature(temperature);
    follow(schedule);
    insertItem(index, schedule);
    return schedule;
}

TemperatureSchedule *TemperatureDaySchedule::createPeriod(int startMinute, int endMinute, double temperature)
{
    // Midnight as a start is the day's first minute.
    return createSchedule(TemperatureSchedule::timeOfMinute(startMinute % TemperatureSchedule::MinutesPerDay),
                          TemperatureSchedule::timeOfMinute(endMinute), temperature);
}

void TemperatureDaySchedule::removeSchedule(TemperatureSchedule *schedule)
{
    const int row = rowOf(schedule);
    if (row >= 0)
        removeItemAt(row);
}

void TemperatureDaySchedule::clear()
{
    if (count() == 0) {
        beginResetModel();
        endResetModel();
        return;
    }
    clearItems(Disposal::DeleteLater);
}

TemperatureDaySchedule *TemperatureDaySchedule::clone() const
{
    auto *copy = new TemperatureDaySchedule();
    for (const TemperatureSchedule *schedule : items())
        copy->addSchedule(schedule->clone());
    return copy;
}

void TemperatureDaySchedule::addSchedule(TemperatureSchedule *schedule)
{
    follow(schedule);
    appendItem(schedule);
}

bool TemperatureDaySchedule::samePeriodsAs(const TemperatureDaySchedule *other) const
{
    if (!other || other->count() != count())
        return false;
    for (int row = 0; row < count(); ++row) {
        if (!get(row)->sameAs(other->get(row)))
            return false;
    }
    return true;
}

void TemperatureDaySchedule::follow(TemperatureSchedule *schedule)
{
    // The editor moves periods through their setters; views of the day see it.
    connect(schedule, &TemperatureSchedule::startTimeChanged, this,
            [this, schedule]() { announceItemChange(schedule, {RoleStartTime}); });
    connect(schedule, &TemperatureSchedule::endTimeChanged, this,
            [this, schedule]() { announceItemChange(schedule, {RoleEndTime}); });
    connect(schedule, &TemperatureSchedule::temperatureChanged, this,
            [this, schedule]() { announceItemChange(schedule, {RoleTemperature}); });
}
