/*
 * Presents the charger configurations as rows, each role read from its entry by a small getter.
 * Adding an entry also connects its change signals, so that a changed field is announced for its
 * row and its role alone. Lookup and removal by charger id go through the index, not through the
 * rows.
 */
#include "overlay/energy/chargingconfigurations.h"

#include <QDebug>

namespace {

// The roles of the list's table and of its change announcements; the
// interface documents read them by name.
enum Role {
    // Numbering starts at Qt::UserRole because the values below it belong to Qt's own roles. The
    // role table and the announcements share these constants, so a new field needs an entry here,
    // a getter in the table and a connection in addChargingConfiguration.
    RoleEvChargerThingId = Qt::UserRole,
    RoleAssignedCarId,
    RoleChargingMode,
    RoleEndDateTime,
    RoleTargetPercentage,
    RoleDischargeFloorPercentage,
    RoleLockOnUnplug,
    RoleDailySpotMarketPercentage,
    RoleStopOnTargetPercentage
};

} // namespace

// Each table entry joins a role number, the name used by the interface and the getter. The
// charging mode goes out as a plain int.
ChargingConfigurations::ChargingConfigurations(QObject *parent)
    : ObjectList({
          {RoleEvChargerThingId, "evChargerThingId",
           [](const ChargingConfiguration *c) { return QVariant(c->evChargerThingId()); }},
          {RoleAssignedCarId, "assignedCarId",
           [](const ChargingConfiguration *c) { return QVariant(c->assignedCarId()); }},
          {RoleChargingMode, "chargingMode",
           [](const ChargingConfiguration *c) { return QVariant(int(c->chargingMode())); }},
          {RoleEndDateTime, "endDateTime", [](const ChargingConfiguration *c) { return QVariant(c->endDateTime()); }},
          {RoleTargetPercentage, "targetPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->targetPercentage()); }},
          {RoleDischargeFloorPercentage, "dischargeFloorPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->dischargeFloorPercentage()); }},
          {RoleLockOnUnplug, "lockOnUnplug",
           [](const ChargingConfiguration *c) { return QVariant(c->lockOnUnplug()); }},
          {RoleDailySpotMarketPercentage, "dailySpotMarketPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->dailySpotMarketPercentage()); }},
          {RoleStopOnTargetPercentage, "stopOnTargetPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->stopOnTargetPercentage()); }},
      }, parent)
{
}

ChargingConfiguration *ChargingConfigurations::getChargingConfiguration(const QUuid &evChargerThingId) const
{
    // The key is the charger id, which an entry keeps from construction on, so the index holds no
    // outdated keys.
    return m_byCharger.value(evChargerThingId);
}

void ChargingConfigurations::addChargingConfiguration(ChargingConfiguration *configuration)
{
    appendItem(configuration);
    // The entry is captured, not its row number: removing an earlier row shifts the later ones,
    // and a stored number would then point at the wrong entry.
    const auto announce = [this, configuration](int role) { announceItemChange(configuration, {role}); };
    connect(configuration, &ChargingConfiguration::assignedCarIdChanged, this,
            [announce]() { announce(RoleAssignedCarId); });
    connect(configuration, &ChargingConfiguration::chargingModeChanged, this,
            [announce]() { announce(RoleChargingMode); });
    connect(configuration, &ChargingConfiguration::endDateTimeChanged, this,
            [announce]() { announce(RoleEndDateTime); });
    connect(configuration, &ChargingConfiguration::targetPercentageChanged, this,
            [announce]() { announce(RoleTargetPercentage); });
    connect(configuration, &ChargingConfiguration::dischargeFloorPercentageChanged, this,
            [announce]() { announce(RoleDischargeFloorPercentage); });
    connect(configuration, &ChargingConfiguration::lockOnUnplugChanged, this,
            [announce]() { announce(RoleLockOnUnplug); });
    connect(configuration, &ChargingConfiguration::dailySpotMarketPercentageChanged, this,
            [announce]() { announce(RoleDailySpotMarketPercentage); });
    connect(configuration, &ChargingConfiguration::stopOnTargetPercentageChanged, this,
            [announce]() { announce(RoleStopOnTargetPercentage); });
    qDebug() << "Charging configuration added." << rowCount();
}

void ChargingConfigurations::removeChargingConfiguration(const QUuid &evChargerThingId)
{
    // The id leads to the entry, the entry to its row, and the row is what gets removed.
    removeItemAt(rowOf(getChargingConfiguration(evChargerThingId)));
}

void ChargingConfigurations::removeUnlisted(const IdSet &listed)
{
    // The test picks the entries to remove: with chargers A, B and C and a set of A and C, B goes.
    // An empty set removes every entry.
    removeAll([&listed](const ChargingConfiguration *c) { return !listed.contains(c->evChargerThingId()); });
}

void ChargingConfigurations::clear()
{
    clearItems(Disposal::DeleteLater);
}
