/*
 * Presents the charging states as list rows for documents and keeps the rows in step with their
 * objects. The constructor gives the base list a table of roles, each with its name and a function
 * that reads the value from an entry. When an entry is added, its change signals are tied to the
 * matching roles, so a setter call on a state ends as a change of one role in one row. Lookups and
 * removals by charger id go through the index declared in the header.
 */
#include "overlay/energy/chargingstates.h"

namespace {

// The roles of the list's table and of its change announcements; the
// interface documents read them by name.
enum Role {
    // Counting on from Qt::UserRole (256) keeps clear of Qt's own roles: RoleMode is 257 and
    // RoleSurplusCoverage, the last, 266. A new role also needs a table row in the constructor and
    // a connection in addChargingState().
    RoleEvChargerThingId = Qt::UserRole,
    RoleMode,
    RoleOverloadProtectionActive,
    RoleOverloadProtectionThrottle,
    RoleTargetTimeOvershot,
    RoleTargetPercentageReached,
    RolePowerLockSeconds,
    RolePowerLockDuration,
    RoleBatteryLevelConsiderationActive,
    RoleWaitingReason,
    RoleSurplusCoverage
};

} // namespace

// The two enum values are cast to int, so that documents get plain numbers from the roles. The
// readers run on demand, which is why the list holds no copies of the values.
ChargingStates::ChargingStates(QObject *parent)
    : ObjectList({
          {RoleEvChargerThingId, "evChargerThingId",
           [](const ChargingState *s) { return QVariant(s->evChargerThingId()); }},
          {RoleMode, "mode", [](const ChargingState *s) { return QVariant(int(s->mode())); }},
          {RoleOverloadProtectionActive, "overloadProtectionActive",
           [](const ChargingState *s) { return QVariant(s->overloadProtectionActive()); }},
          {RoleOverloadProtectionThrottle, "overloadProtectionThrottle",
           [](const ChargingState *s) { return QVariant(s->overloadProtectionThrottle()); }},
          {RoleTargetTimeOvershot, "targetTimeOvershot",
           [](const ChargingState *s) { return QVariant(s->targetTimeOvershot()); }},
          {RoleTargetPercentageReached, "targetPercentageReached",
           [](const ChargingState *s) { return QVariant(s->targetPercentageReached()); }},
          {RolePowerLockSeconds, "powerLockSeconds",
           [](const ChargingState *s) { return QVariant(s->powerLockSeconds()); }},
          {RolePowerLockDuration, "powerLockDuration",
           [](const ChargingState *s) { return QVariant(s->powerLockDuration()); }},
          {RoleBatteryLevelConsiderationActive, "batteryLevelConsiderationActive",
           [](const ChargingState *s) { return QVariant(s->batteryLevelConsiderationActive()); }},
          {RoleWaitingReason, "waitingReason",
           [](const ChargingState *s) { return QVariant(int(s->waitingReason())); }},
          {RoleSurplusCoverage, "surplusCoverage",
           [](const ChargingState *s) { return QVariant(s->surplusCoverage()); }},
      }, parent)
{
}

ChargingState *ChargingStates::getChargingState(const QUuid &evChargerThingId) const
{
    return m_byCharger.value(evChargerThingId);
}

void ChargingStates::addChargingState(ChargingState *state)
{
    // Comes before the connections, so that an announced change concerns an entry that is already
    // in the list.
    appendItem(state);
    // For example, setMode() with a new mode emits modeChanged(), which calls this with RoleMode,
    // and only that role of the row is announced. The charger id has no connection because it
    // cannot change.
    const auto announce = [this, state](int role) { announceItemChange(state, {role}); };
    connect(state, &ChargingState::modeChanged, this, [announce]() { announce(RoleMode); });
    connect(state, &ChargingState::overloadProtectionActiveChanged, this,
            [announce]() { announce(RoleOverloadProtectionActive); });
    connect(state, &ChargingState::overloadProtectionThrottleChanged, this,
            [announce]() { announce(RoleOverloadProtectionThrottle); });
    connect(state, &ChargingState::targetTimeOvershotChanged, this, [announce]() { announce(RoleTargetTimeOvershot); });
    connect(state, &ChargingState::targetPercentageReachedChanged, this,
            [announce]() { announce(RoleTargetPercentageReached); });
    connect(state, &ChargingState::powerLockSecondsChanged, this, [announce]() { announce(RolePowerLockSeconds); });
    connect(state, &ChargingState::powerLockDurationChanged, this, [announce]() { announce(RolePowerLockDuration); });
    connect(state, &ChargingState::batteryLevelConsiderationActiveChanged, this,
            [announce]() { announce(RoleBatteryLevelConsiderationActive); });
    connect(state, &ChargingState::waitingReasonChanged, this, [announce]() { announce(RoleWaitingReason); });
    connect(state, &ChargingState::surplusCoverageChanged, this, [announce]() { announce(RoleSurplusCoverage); });
}

void ChargingStates::removeChargingState(const QUuid &evChargerThingId)
{
    // Goes from id to entry to row, as the base list removes by row.
    removeItemAt(rowOf(getChargingState(evChargerThingId)));
}

void ChargingStates::removeUnlisted(const IdSet &listed)
{
    // The test is true for entries that must go: with chargers A and B held and only A listed, B
    // is removed. An empty set removes them all.
    removeAll([&listed](const ChargingState *s) { return !listed.contains(s->evChargerThingId()); });
}

void ChargingStates::clear()
{
    // Later deletion lets code that is still running with a pointer to an entry finish first.
    clearItems(Disposal::DeleteLater);
}
