#ifndef THERMOSTATDAY_H
#define THERMOSTATDAY_H

#include <QList>
#include <QVariant>

// A day of the sample home's bathroom thermostat, the 24 hours up to a given
// moment, as both log formats record it: its temperature every ten minutes
// (following the local clock, so that a day across a change of the clock has
// 23 or 25 hours of it), its heating switching on below 19.2 °C and off
// above, forty minutes without connection in the afternoon, button presses
// and boosts.
struct ThermostatDayEntry
{
    enum Kind { Temperature, HeatingOn, Connected, ButtonPressed, Boost };

    Kind kind;
    qint64 timestamp;
    QVariant value;
};

QList<ThermostatDayEntry> thermostatDay(qint64 end);

#endif // THERMOSTATDAY_H
