#include "overlay/energy/chargingconfigurations.h"

#include <QDebug>

ChargingConfigurations::ChargingConfigurations(QObject *parent)
    : ObjectList({
          {0, "evChargerThingId", [](const ChargingConfiguration *c) { return QVariant(c->evChargerThingId()); }},
          {1, "assignedCarId", [](const ChargingConfiguration *c) { return QVariant(c->assignedCarId()); }},
          {2, "chargingMode", [](const ChargingConfiguration *c) { return QVariant(int(c->chargingMode())); }},
          {3, "endDateTime", [](const ChargingConfiguration *c) { return QVariant(c->endDateTime()); }},
          {4, "targetPercentage", [](const ChargingConfiguration *c) { return QVariant(c->targetPercentage()); }},
          {5, "dischargeFloorPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->dischargeFloorPercentage()); }},
          {6, "lockOnUnplug", [](const ChargingConfiguration *c) { return QVariant(c->lockOnUnplug()); }},
          {7, "dailySpotMarketPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->dailySpotMarketPercentage()); }},
          {8, "stopOnTargetPercentage",
           [](const ChargingConfiguration *c) { return QVariant(c->stopOnTargetPercentage()); }},
      }, parent)
{
}

ChargingConfiguration *ChargingConfigurations::getChargingConfiguration(const QUuid &evChargerThingId) const
{
    return findFirst([&evChargerThingId](const ChargingConfiguration *c) {
        return c->evChargerThingId() == evChargerThingId;
    });
}

void ChargingConfigurations::addChargingConfiguration(ChargingConfiguration *configuration)
{
    appendItem(configuration);
    const auto announce = [this, configuration](int role) {
        const int row = rowOf(configuration);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {role});
    };
    connect(configuration, &ChargingConfiguration::assignedCarIdChanged, this, [announce]() { announce(1); });
    connect(configuration, &ChargingConfiguration::chargingModeChanged, this, [announce]() { announce(2); });
    connect(configuration, &ChargingConfiguration::endDateTimeChanged, this, [announce]() { announce(3); });
    connect(configuration, &ChargingConfiguration::targetPercentageChanged, this, [announce]() { announce(4); });
    connect(configuration, &ChargingConfiguration::dischargeFloorPercentageChanged, this,
            [announce]() { announce(5); });
    connect(configuration, &ChargingConfiguration::lockOnUnplugChanged, this, [announce]() { announce(6); });
    connect(configuration, &ChargingConfiguration::dailySpotMarketPercentageChanged, this,
            [announce]() { announce(7); });
    connect(configuration, &ChargingConfiguration::stopOnTargetPercentageChanged, this,
            [announce]() { announce(8); });
    qDebug() << "Charging configuration added." << rowCount();
}

void ChargingConfigurations::removeChargingConfiguration(const QUuid &evChargerThingId)
{
    removeItemAt(rowOf(getChargingConfiguration(evChargerThingId)));
}

void ChargingConfigurations::clear()
{
    clearItems(Disposal::DeleteLater);
}
