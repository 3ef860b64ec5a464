#include "overlay/energy/chargingstates.h"

ChargingStates::ChargingStates(QObject *parent)
    : ObjectList({
          {0, "evChargerThingId", [](const ChargingState *s) { return QVariant(s->evChargerThingId()); }},
          {1, "mode", [](const ChargingState *s) { return QVariant(int(s->mode())); }},
          {2, "overloadProtectionActive", [](const ChargingState *s) { return QVariant(s->overloadProtectionActive()); }},
          {3, "overloadProtectionThrottle",
           [](const ChargingState *s) { return QVariant(s->overloadProtectionThrottle()); }},
          {4, "targetTimeOvershot", [](const ChargingState *s) { return QVariant(s->targetTimeOvershot()); }},
          {5, "targetPercentageReached", [](const ChargingState *s) { return QVariant(s->targetPercentageReached()); }},
          {6, "powerLockSeconds", [](const ChargingState *s) { return QVariant(s->powerLockSeconds()); }},
          {7, "powerLockDuration", [](const ChargingState *s) { return QVariant(s->powerLockDuration()); }},
          {8, "batteryLevelConsiderationActive",
           [](const ChargingState *s) { return QVariant(s->batteryLevelConsiderationActive()); }},
          {9, "waitingReason", [](const ChargingState *s) { return QVariant(int(s->waitingReason())); }},
          {10, "surplusCoverage", [](const ChargingState *s) { return QVariant(s->surplusCoverage()); }},
      }, parent)
{
}

ChargingState *ChargingStates::getChargingState(const QUuid &evChargerThingId) const
{
    return findFirst([&evChargerThingId](const ChargingState *s) { return s->evChargerThingId() == evChargerThingId; });
}

void ChargingStates::addChargingState(ChargingState *state)
{
    appendItem(state);
    const auto announce = [this, state](int role) {
        const int row = rowOf(state);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {role});
    };
    connect(state, &ChargingState::modeChanged, this, [announce]() { announce(1); });
    connect(state, &ChargingState::overloadProtectionActiveChanged, this, [announce]() { announce(2); });
    connect(state, &ChargingState::overloadProtectionThrottleChanged, this, [announce]() { announce(3); });
    connect(state, &ChargingState::targetTimeOvershotChanged, this, [announce]() { announce(4); });
    connect(state, &ChargingState::targetPercentageReachedChanged, this, [announce]() { announce(5); });
    connect(state, &ChargingState::powerLockSecondsChanged, this, [announce]() { announce(6); });
    connect(state, &ChargingState::powerLockDurationChanged, this, [announce]() { announce(7); });
    connect(state, &ChargingState::batteryLevelConsiderationActiveChanged, this, [announce]() { announce(8); });
    connect(state, &ChargingState::waitingReasonChanged, this, [announce]() { announce(9); });
    connect(state, &ChargingState::surplusCoverageChanged, this, [announce]() { announce(10); });
}

void ChargingStates::removeChargingState(const QUuid &evChargerThingId)
{
    removeItemAt(rowOf(getChargingState(evChargerThingId)));
}

void ChargingStates::clear()
{
    clearItems(Disposal::DeleteLater);
}
