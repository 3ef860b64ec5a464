/*
 * Computes sample log entries for a thermostat, counted back from a given end moment. The
 * temperature is a sine over the local time of day, and the heating switch is derived from it
 * sample by sample. Connection, button and boost entries sit at set distances before the end,
 * while the modes walk over calendar days.
 */
#include "thermostatday.h"

#include <QDateTime>

#include <cmath>

namespace {

const qint64 minute = 60 * 1000;
const qint64 hour = 60 * minute;

double temperatureAt(qint64 msecs)
{
    const QTime time = QDateTime::fromMSecsSinceEpoch(msecs).time();
    const double hours = time.hour() + time.minute() / 60.0;
    // The curve peaks at 15:00 with 21.0 and is lowest at 03:00 with 18.0, so it crosses both
    // heating thresholds.
    const double degrees = 19.5 + 1.5 * std::sin(2 * M_PI * (hours - 9) / 24);
    return std::round(degrees * 10) / 10;
}

} // namespace

QList<ThermostatDayEntry> thermostatDay(qint64 end)
{
    QList<ThermostatDayEntry> entries;
    const qint64 start = end - 24 * hour;
    bool heating = false;
    for (qint64 moment = start; moment <= end; moment += 10 * minute) {
        const double temperature = temperatureAt(moment);
        entries.append({ThermostatDayEntry::Temperature, moment, temperature});
        // Between the two thresholds the switch stays as it was: at 19.5 it is still on while
        // warming up and still off while cooling down.
        const bool heatingNow = heating ? temperature < 19.8 : temperature < 19.2;
        if (moment == start || heatingNow != heating)
            entries.append({ThermostatDayEntry::HeatingOn, moment + 1000, heatingNow});
        heating = heatingNow;
    }
    // These come after all samples, so the list as a whole is not in time order.
    entries.append({ThermostatDayEntry::Connected, start, true});
    entries.append({ThermostatDayEntry::Connected, end - 6 * hour, false});
    entries.append({ThermostatDayEntry::Connected, end - 6 * hour + 40 * minute, true});
    for (qint64 ago : {3 * hour, 90 * minute})
        entries.append({ThermostatDayEntry::ButtonPressed, end - ago, QVariant()});
    for (qint64 ago : {2 * hour, 40 * minute})
        entries.append({ThermostatDayEntry::Boost, end - ago, QVariant()});
    return entries;
}

QList<ThermostatModeEntry> thermostatModes(qint64 end)
{
    QList<ThermostatModeEntry> entries;
    const QDate today = QDateTime::fromMSecsSinceEpoch(end).date();
    const qint64 boostStart = end - 40 * minute;
    for (QDate day = today.addDays(-3); day <= today; day = day.addDays(1)) {
        const qint64 morning = QDateTime(day, QTime(6, 30)).toMSecsSinceEpoch();
        const qint64 evening = QDateTime(day, QTime(21, 45)).toMSecsSinceEpoch();
        // Leaving out what is not before the boost keeps the list oldest first: with an end at
        // 00:20 the boost starts at 23:40 and today adds neither entry.
        if (morning < boostStart)
            entries.append({morning, QStringLiteral("auto")});
        if (day == today.addDays(-2))
            entries.append({QDateTime(day, QTime(13, 0)).toMSecsSinceEpoch(), QStringLiteral("away")});
        if (evening < boostStart)
            entries.append({evening, QStringLiteral("manual")});
    }
    entries.append({boostStart, QStringLiteral("boost")});
    entries.append({end - 10 * minute, QStringLiteral("auto")});
    return entries;
}
