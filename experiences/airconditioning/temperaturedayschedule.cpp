/*
 * Keeps the periods of one day as a list model and decides which new periods fit in. Single
 * periods go through a span check and then a search for their row; a whole day from the server
 * goes through the same span check, is sorted in a map and is inserted at once. Both work on
 * milliseconds of the day, where an end of 00:00 counts as 24:00. Periods that enter the list are
 * first connected to the model, so later changes through their setters reach the views. Copies
 * skip the checks and rely on the order of their source.
 */
#include "experiences/airconditioning/temperaturedayschedule.h"

#include <QDebug>

#include <iterator>
#include <map>
#include <utility>

// Each role pairs its name for QML with a function that reads the value from the period when a
// view asks, so the model stores no second copy.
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
    int start = 0;
    int end = 0;
    if (!readSpan(startTime, endTime, &start, &end))
        return nullptr;

    // Without a later period in the day, the new one goes to the end.
    int index = count();
    for (int row = 0; row < count(); ++row) {
        const TemperatureSchedule *period = get(row);
        const int periodStart = TemperatureSchedule::startOfDayMsecs(period->startTime());
        // Against a period from 08:00 to 10:00, a new one from 07:00 to 08:00 passes, as its end
        // is not past 08:00, and one from 10:00 to 12:00 passes, as it does not start before
        // 10:00. 09:00 to 11:00 collides, and so does an equal start, which takes the second
        // branch.
        const bool collides = start < periodStart ? end > periodStart
                                                  : start < TemperatureSchedule::endOfDayMsecs(period->endTime());
        if (collides) {
            qWarning() << "Collision detected. Not creating schedule";
            return nullptr;
        }
        // The first period that starts later marks the row. The rows before it have passed the
        // check already, and those after it start later still, so the search can stop. This holds
        // only while the day is in order.
        if (start < periodStart) {
            index = row;
            break;
        }
    }

    TemperatureSchedule *schedule = makeSchedule(startTime, endTime, temperature);
    insertItem(index, schedule);
    return schedule;
}

bool TemperatureDaySchedule::replacePeriods(const QList<Period> &periods)
{
    // The old periods go first, so an empty or wholly refused list leaves an empty day.
    clear();
    // The periods taken so far by start, with their end and their place in
    // the list: as they never overlap, a new period can only collide with
    // the last one starting at or before it, or with the first one after.
    std::map<int, std::pair<int, qsizetype>> taken;
    bool complete = true;
    for (qsizetype i = 0; i < periods.count(); ++i) {
        const Period &period = periods.at(i);
        int start = 0;
        int end = 0;
        if (!readSpan(period.startTime, period.endTime, &start, &end)) {
            complete = false;
            continue;
        }
        // This finds the first taken period that starts after the new one; the one before it
        // starts earlier or at the same time. With 06:00 to 08:00 taken, a new 07:00 to 09:00
        // finds none after it, but its start lies before the end at 08:00, so it collides.
        const auto after = taken.upper_bound(start);
        const bool collides = (after != taken.end() && end > after->first)
                || (after != taken.begin() && start < std::prev(after)->second.first);
        if (collides) {
            qWarning() << "Collision detected. Not creating schedule";
            complete = false;
            continue;
        }
        // The start cannot be in the map yet: a period with an equal start would have collided
        // above. The index leads back to the times and the temperature.
        taken.emplace_hint(after, start, std::make_pair(end, i));
    }
    QList<QObject *> schedules;
    schedules.reserve(qsizetype(taken.size()));
    // The map runs by start, so the periods are made in the order of the day, whatever order the
    // server listed them in.
    for (const auto &entry : taken) {
        const Period &period = periods.at(entry.second.second);
        schedules.append(makeSchedule(period.startTime, period.endTime, period.temperature));
    }
    appendItems(schedules);
    return complete;
}

bool TemperatureDaySchedule::readSpan(const QTime &startTime, const QTime &endTime, int *start, int *end)
{
    // A period without a time would travel as an empty text.
    if (!startTime.isValid() || !endTime.isValid()) {
        qWarning() << "Invalid time. Not creating schedule";
        return false;
    }
    *start = TemperatureSchedule::startOfDayMsecs(startTime);
    *end = TemperatureSchedule::endOfDayMsecs(endTime);
    // 22:00 to 00:00 passes as 79200000 to 86400000. Equal times other than 00:00 are refused, as
    // the period would be empty.
    if (!(*start < *end)) {
        qWarning() << "Starttime is greater endTime. Not creating schedule";
        return false;
    }
    return true;
}

TemperatureSchedule *TemperatureDaySchedule::makeSchedule(const QTime &startTime, const QTime &endTime,
                                                          double temperature)
{
    auto *schedule = new TemperatureSchedule(this);
    schedule->setStartTime(startTime);
    schedule->setEndTime(endTime);
    schedule->setTemperature(temperature);
    // The connections come after the setters, so filling in the values announces no change for a
    // period that has no row yet.
    follow(schedule);
    return schedule;
}

// Minute 1440 becomes 0 as a start but stays 1440 as an end, so 1320 to 1440 is 22:00 to midnight.
// An end outside 0 to 1440 or a negative start gives an invalid time, which createSchedule()
// refuses with null.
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
    // An empty day still announces a reset, so whoever listens for one hears of each call.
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
    // The copies are appended in row order and so keep the order of this day. The new day follows
    // its own copies, not the periods here.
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
    // Rows are compared pairwise, so the same periods in another order count as different.
    for (int row = 0; row < count(); ++row) {
        if (!get(row)->sameAs(other->get(row)))
            return false;
    }
    return true;
}

// Each signal is narrowed to its own role, so views read only that value again. The connections
// end when the period or this day is destroyed, which keeps the captured pointers from being used
// afterwards.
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
