/*
 * Turns a charger's plain input values into one line of text. Each setter goes through a single
 * change step, which stores the value, announces it, rebuilds the line from the whole situation
 * and announces the text only if it differs. The line comes from an ordered chain of checks in
 * which the first match wins, so the order of the checks is the priority of the messages. The
 * helpers for car, session and power texts use none of that state and can be called without an
 * object.
 */
#include "overlay/energy/chargerstatusline.h"

#include "energy/energyflows.h"
#include "overlay/energy/chargingstate.h"
#include "overlay/energy/zintuenergyutils.h"

#include <QLocale>
#include <QTime>
#include <QtMath>

namespace {

// Takes a fraction, not a percentage: 0.746 gives "75 %". Values outside 0 to 1 are clamped, so
// 1.2 reads "100 %".
QString percentText(double fraction)
{
    const int percent = qBound(0, qRound(fraction * 100), 100);
    return ChargerStatusLine::tr("%1 %").arg(percent);
}

QString chargingText(const ChargerStatusLine::Situation &s)
{
    // A car can be reported as charging while the power is 0 or -1; the sentence then leaves the
    // figure out.
    const bool powerKnown = s.power > 0;
    const QString power = ChargerStatusLine::powerText(s.power);
    // Tested before the mode, so the overload wording replaces the surplus, cheap energy and
    // ready-in-time wordings while the protection is active.
    if (s.overloadProtectionActive)
        return powerKnown ? ChargerStatusLine::tr("Charging at %1, held back by overload protection").arg(power)
                          : ChargerStatusLine::tr("Charging, held back by overload protection");
    switch (s.stateMode) {
    case ChargingState::ModeSurplusCharging:
        // A coverage of 0 counts as known and is shown; only a negative one falls back to the
        // power. When both are known the coverage wins.
        if (s.surplusCoverage >= 0)
            return ChargerStatusLine::tr("Charging from surplus (%1)").arg(percentText(s.surplusCoverage));
        return powerKnown ? ChargerStatusLine::tr("Charging from surplus at %1").arg(power)
                          : ChargerStatusLine::tr("Charging from surplus");
    case ChargingState::ModeSpotMarketCharging:
        return powerKnown ? ChargerStatusLine::tr("Charging on cheap energy at %1").arg(power)
                          : ChargerStatusLine::tr("Charging on cheap energy");
    case ChargingState::ModeTimeRequirement:
        return powerKnown ? ChargerStatusLine::tr("Charging to be ready in time, at %1").arg(power)
                          : ChargerStatusLine::tr("Charging to be ready in time");
    // Also taken for -1, so a charger without a reported mode still gets a line.
    default:
        return powerKnown ? ChargerStatusLine::tr("Charging at %1").arg(power) : ChargerStatusLine::tr("Charging");
    }
}

QString waitingText(int waitingReason)
{
    switch (waitingReason) {
    case ChargingState::WaitingReasonSurplusPower:
        return ChargerStatusLine::tr("Waiting for surplus energy");
    case ChargingState::WaitingReasonHomeBattery:
        return ChargerStatusLine::tr("Waiting while the home storage charges first");
    case ChargingState::WaitingReasonSpotMarketWindow:
        return ChargerStatusLine::tr("Waiting for cheap energy");
    case ChargingState::WaitingReasonTargetTimeWindow:
        return ChargerStatusLine::tr("Waiting for the planned start");
    case ChargingState::WaitingReasonChargerUnavailable:
        return ChargerStatusLine::tr("Charger unavailable");
    case ChargingState::WaitingReasonVehicleUnavailable:
        return ChargerStatusLine::tr("Waiting for the car to answer");
    case ChargingState::WaitingReasonPhasePowerLimit:
        return ChargerStatusLine::tr("Waiting for the phase power limit");
    // An empty result means that there is no reason to show, -1 included; describe() then goes on
    // to its later checks.
    default:
        return QString();
    }
}

} // namespace

// The text is built from the default situation, so it is filled before any input is bound: with no
// charger connected it starts as "Charger unavailable". This relies on m_situation being declared
// before m_text.
ChargerStatusLine::ChargerStatusLine(QObject *parent)
    : QObject(parent)
    , m_text(describe(m_situation))
{
}

QString ChargerStatusLine::describe(const Situation &s)
{
    if (!s.chargerConnected)
        return tr("Charger unavailable");
    // What the charger itself reports wins: a car takes power whatever the
    // energy manager planned. A charger switched off may still report its
    // last power for a moment.
    if (s.chargingEnabled && (s.charging || s.power > 0))
        return chargingText(s);
    // Must precede the car check, or a discharge reported without a plugged-in car would read
    // "Waiting for the car".
    if (s.stateMode == ChargingState::ModeDischarging)
        return tr("Giving energy to the home");
    if (!s.carConnected)
        return tr("Waiting for the car");
    if (s.targetPercentageReached)
        return tr("Charging target reached");
    // Ranks above the switched-off check: a charger that is off but has a waiting reason shows the
    // reason.
    const QString waiting = waitingText(s.waitingReason);
    if (!waiting.isEmpty())
        return waiting;
    if (!s.chargingEnabled)
        return tr("Charging switched off");
    // A countdown at nothing left is over, not a lock.
    if (s.powerLockSeconds > 0)
        return tr("Charging mode locked for %1")
                .arg(QTime(0, 0).addSecs(s.powerLockSeconds).toString(QStringLiteral("mm:ss")));
    if (s.chargingMode == ZintuEnergyUtils::ChargingModeNormal)
        return tr("Car plugged in, not charging");
    // The normal mode has already returned, so this is any other known mode; an unknown one (-1)
    // gets the neutral line below.
    if (s.stateMode == ChargingState::ModeIdle && s.chargingMode >= 0)
        return tr("Car plugged in, waiting for a good time to charge");
    return tr("Car plugged in");
}

QString ChargerStatusLine::powerText(double watts)
{
    return EnergyFlows::powerText(watts);
}

QString ChargerStatusLine::carText(const QString &name, double batteryLevel, bool pluggedIn)
{
    // The level arrives as a percentage and percentText() wants a fraction: 64 becomes 0.64 and
    // reads "64 %".
    const QString level = batteryLevel >= 0 ? percentText(batteryLevel / 100) : QString();
    if (name.isEmpty()) {
        if (!pluggedIn)
            return tr("No car assigned");
        return level.isEmpty() ? tr("A car is plugged in") : tr("A car is plugged in, %1").arg(level);
    }
    const QString car = pluggedIn ? tr("%1, plugged in").arg(name) : name;
    // Both values go into one arg() call, so a "%2" inside the car's name is not taken for the
    // level's placeholder.
    return level.isEmpty() ? car : tr("%1, %2").arg(car, level);
}

QString ChargerStatusLine::sessionText(double kilowattHours, double minutes)
{
    const QLocale locale;
    const QString energy = tr("%1 kWh").arg(locale.toString(qMax(0.0, kilowattHours), 'f', 1));
    if (minutes < 0)
        return tr("%1 this session").arg(energy);
    // Rounded before the split, so 59.6 minutes become 60 and read "1 h 0 min" rather than "60
    // min"; 85 gives 85 / 60 = 1 and 85 % 60 = 25.
    const int whole = qRound(minutes);
    const QString duration = whole >= 60 ? tr("%1 h %2 min").arg(whole / 60).arg(whole % 60)
                                         : tr("%1 min").arg(whole);
    return tr("%1 in %2").arg(energy, duration);
}

// The field must belong to m_situation, since the text is rebuilt from there. During inputChanged,
// text() still returns the previous line; textChanged follows once the new one is stored.
template<typename T>
void ChargerStatusLine::change(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    emit inputChanged();
    const QString text = describe(m_situation);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void ChargerStatusLine::setChargerConnected(bool value) { change(m_situation.chargerConnected, value); }
void ChargerStatusLine::setCarConnected(bool value) { change(m_situation.carConnected, value); }
void ChargerStatusLine::setCharging(bool value) { change(m_situation.charging, value); }
void ChargerStatusLine::setChargingEnabled(bool value) { change(m_situation.chargingEnabled, value); }
void ChargerStatusLine::setPower(double value) { change(m_situation.power, value); }
void ChargerStatusLine::setChargingMode(int value) { change(m_situation.chargingMode, value); }
void ChargerStatusLine::setStateMode(int value) { change(m_situation.stateMode, value); }
void ChargerStatusLine::setWaitingReason(int value) { change(m_situation.waitingReason, value); }
void ChargerStatusLine::setSurplusCoverage(double value) { change(m_situation.surplusCoverage, value); }
void ChargerStatusLine::setOverloadProtectionActive(bool value) { change(m_situation.overloadProtectionActive, value); }
void ChargerStatusLine::setTargetPercentageReached(bool value) { change(m_situation.targetPercentageReached, value); }
void ChargerStatusLine::setPowerLockSeconds(int value) { change(m_situation.powerLockSeconds, value); }

QString ChargerStatusLine::text() const
{
    return m_text;
}
