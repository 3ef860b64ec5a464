/*
 * Holds the values of one charger and reports a change only where there is one. The setters pass
 * the stored member and the new value to assignChanged(), or to assignChangedFraction() for the
 * two doubles, and emit the member's own signal when that returns true. Setting the same value
 * again therefore stays silent, which keeps bindings and list rows from being refreshed for
 * nothing. The charger id comes in through the constructor and has no setter.
 */
#include "overlay/energy/chargingstate.h"

#include "core/assignchanged.h"

namespace {
// Fractions compare fuzzily; shifted by one so that 0.0 and a tiny fraction
// are not taken as the same, and -1 (unknown) differs from every fraction.
bool assignChangedFraction(double &current, double next)
{
    // qFuzzyCompare() is relative, so it needs the shift to be of use near zero. From -1 to 0.0 it
    // compares 0 with 1 and sees a change; two unknowns compare 0 with 0 and are equal; 0.5 and
    // 0.6 compare as 1.5 and 1.6 and differ.
    if (qFuzzyCompare(current + 1.0, next + 1.0))
        return false;
    // Reached only on a real change, so small drifts are measured against the last announced value
    // and cannot add up unseen.
    current = next;
    return true;
}
}

ChargingState::ChargingState(const QUuid &evChargerThingId, QObject *parent)
    : QObject(parent),
      m_evChargerThingId(evChargerThingId)
{
}

QUuid ChargingState::evChargerThingId() const
{
    return m_evChargerThingId;
}

ChargingState::Mode ChargingState::mode() const
{
    return m_mode;
}

void ChargingState::setMode(Mode mode)
{
    // A new object stands at ModeIdle, so a first call with ModeIdle emits nothing.
    if (assignChanged(m_mode, mode))
        emit modeChanged();
}

bool ChargingState::overloadProtectionActive() const
{
    return m_overloadProtectionActive;
}

void ChargingState::setOverloadProtectionActive(bool overloadProtectionActive)
{
    if (assignChanged(m_overloadProtectionActive, overloadProtectionActive))
        emit overloadProtectionActiveChanged();
}

double ChargingState::overloadProtectionThrottle() const
{
    return m_overloadProtectionThrottle;
}

void ChargingState::setOverloadProtectionThrottle(double overloadProtectionThrottle)
{
    if (assignChangedFraction(m_overloadProtectionThrottle, overloadProtectionThrottle))
        emit overloadProtectionThrottleChanged();
}

int ChargingState::targetTimeOvershot() const
{
    return m_targetTimeOvershot;
}

void ChargingState::setTargetTimeOvershot(int targetTimeOvershot)
{
    if (assignChanged(m_targetTimeOvershot, targetTimeOvershot))
        emit targetTimeOvershotChanged();
}

bool ChargingState::targetPercentageReached() const
{
    return m_targetPercentageReached;
}

void ChargingState::setTargetPercentageReached(bool targetPercentageReached)
{
    if (assignChanged(m_targetPercentageReached, targetPercentageReached))
        emit targetPercentageReachedChanged();
}

int ChargingState::powerLockSeconds() const
{
    return m_powerLockSeconds;
}

void ChargingState::setPowerLockSeconds(int powerLockSeconds)
{
    // Passed on without a range check, as negative values carry a meaning here.
    if (assignChanged(m_powerLockSeconds, powerLockSeconds))
        emit powerLockSecondsChanged();
}

int ChargingState::powerLockDuration() const
{
    return m_powerLockDuration;
}

void ChargingState::setPowerLockDuration(int powerLockDuration)
{
    if (assignChanged(m_powerLockDuration, powerLockDuration))
        emit powerLockDurationChanged();
}

bool ChargingState::batteryLevelConsiderationActive() const
{
    return m_batteryLevelConsiderationActive;
}

void ChargingState::setBatteryLevelConsiderationActive(bool batteryLevelConsiderationActive)
{
    if (assignChanged(m_batteryLevelConsiderationActive, batteryLevelConsiderationActive))
        emit batteryLevelConsiderationActiveChanged();
}

ChargingState::WaitingReason ChargingState::waitingReason() const
{
    return m_waitingReason;
}

void ChargingState::setWaitingReason(WaitingReason waitingReason)
{
    if (assignChanged(m_waitingReason, waitingReason))
        emit waitingReasonChanged();
}

double ChargingState::surplusCoverage() const
{
    return m_surplusCoverage;
}

void ChargingState::setSurplusCoverage(double surplusCoverage)
{
    // Starting from -1, a first coverage of 0.0 is announced, since known and zero is not the same
    // as unknown.
    if (assignChangedFraction(m_surplusCoverage, surplusCoverage))
        emit surplusCoverageChanged();
}
