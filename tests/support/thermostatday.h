#ifndef THERMOSTATDAY_H
#define THERMOSTATDAY_H

#include <QList>
#include <QString>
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

// The thermostat's "mode" over the three days up to end, oldest first:
// automatic by day and manual by night on the local clock, a stretch in a
// mode its class does not list ("away"), and a boost forty minutes ago
// that ended ten minutes ago.
struct ThermostatModeEntry
{
    qint64 timestamp;
    QString mode;
};

QList<ThermostatModeEntry> thermostatModes(qint64 end);

#endif // THERMOSTATDAY_H
