/*
 * Fills a charger panel list with the fixed set of status messages that the panel tests choose
 * from. Each entry gets a type, by which it is found again, an icon type, a title and a
 * description. The texts are the starting point: those with %1, %2 or %3 are templates for live
 * values, and some plain ones are replaced once a value is known. Because the tests compare full
 * strings, a changed wording here has to be changed in their expectations too.
 */
#ifndef CHARGERPANELMESSAGES_H
#define CHARGERPANELMESSAGES_H

#include "overlay/energy/chargerpanelinfos.h"

// The messages as the charger view adds them, in its order and with its
// English texts.
inline void addChargerPanelMessages(ChargerPanelInfos *infos, bool hlcCharger = false)
{
    using I = ChargerPanelInfo;
    infos->addPanelInfo(I::TypeChargerNotConnectedWarning, I::IconTypeError, QStringLiteral("The charger is not available"),
                        QStringLiteral("Please make sure the charger is connected and reachable."));
    // With hlcCharger set the message about the missing car is left out of the list altogether, so
    // it can't show up even in eco mode without a car.
    if (!hlcCharger) {
        infos->addPanelInfo(I::TypeNoCarSelected, I::IconTypeError, QStringLiteral("No car assigned"),
                            QStringLiteral("The eco mode is only available if there is a car assigned to the charger. "
                                           "Assign an existing car to the charger or add a new one."));
    }
    // Title and description stay like this while the throttle level is unknown. With a level of
    // 0.374 the title ends in (37%) and the description is replaced as well.
    infos->addPanelInfo(I::TypeOverloadProtectionActive, I::IconTypeWarning, QStringLiteral("Overload protection is active"),
                        QStringLiteral("One or more phases have reached the limit and charging has been throttled."));
    infos->addPanelInfo(I::TypeIdleRecommended, I::IconTypeInfo, QStringLiteral("Car not plugged in"),
                        QStringLiteral("The car is currently not plugged into the charger."));
    infos->addPanelInfo(I::TypeTargetPercentageReached, I::IconTypeLock, QStringLiteral("Charging target reached"),
                        QStringLiteral("Continue charging has been disabled in the charger settings."));
    // The placeholder sits in the title, not in the description. It takes the time left, so 125
    // seconds read "Charging mode locked for 02:05".
    infos->addPanelInfo(I::TypePowerLockActive, I::IconTypeLock, QStringLiteral("Charging mode locked for %1"),
                        QStringLiteral("To avoid frequent charging interruptions, the current charging mode is fixed.\n\n"
                                       "Background: Some vehicles classify the energy source as unreliable in the "
                                       "event of frequent interruptions and block the charging process."));
    infos->addPanelInfo(I::TypeTargetTimeOvershot, I::IconTypeWarning, QStringLiteral("Unreachable charging target"),
                        QStringLiteral("It is not possible to reach the desired target in time. It would take "
                                       "additional %1 to reach the desired target."));
    // The placeholders are the present level, the rest up to the limit and the limit. The percent
    // sign after each number is plain text: "%1%" becomes "46%".
    infos->addPanelInfo(I::TypeBatteryLevelConsiderationActive, I::IconTypeInfo, QStringLiteral("Prioritizing home storage"),
                        QStringLiteral("Home storage is at %1%. %2% remain until the configured storage priority "
                                       "limit of %3% is reached."));
    infos->addPanelInfo(I::TypeWaitingForSurplusPower, I::IconTypeSurplus, QStringLiteral("Waiting for surplus energy"),
                        QStringLiteral("Vehicle charging will start when enough surplus energy is available."));
    // With no matching window there is nothing to fill in, and the tests expect another sentence
    // without placeholders instead of this one.
    infos->addPanelInfo(I::TypeWaitingForSpotMarketWindow, I::IconTypeSpotMarket, QStringLiteral("Waiting for cheap energy"),
                        QStringLiteral("Vehicle charging is scheduled for the next cheaper spot market window from "
                                       "%1 to %2."));
    infos->addPanelInfo(I::TypeWaitingForTargetTimeWindow, I::IconTypeTimeRequirement, QStringLiteral("Waiting for target time"),
                        QStringLiteral("Vehicle charging will start at %1, the latest planned time to meet the "
                                       "configured target."));
    infos->addPanelInfo(I::TypeVehicleUnavailable, I::IconTypeWarning, QStringLiteral("Vehicle status unavailable"),
                        QStringLiteral("The energy manager cannot determine the current vehicle charging status."));
    infos->addPanelInfo(I::TypeWaitingForPhasePowerLimit, I::IconTypeWarning, QStringLiteral("Waiting for phase limit"),
                        QStringLiteral("Charging is paused because the configured phase power limit does not allow "
                                       "the minimum charging current."));
    // Added after the lock and the storage message, yet shown before both: the order in the panel
    // is not the order of adding. Among messages with the same icon type, the tests expect the
    // order of adding.
    infos->addPanelInfo(I::TypeSurplusCharging, I::IconTypeSurplus, QStringLiteral("Charging from surplus"),
                        QStringLiteral("The car is currently charging using surplus energy."));
    infos->addPanelInfo(I::TypeSpotMarketCharging, I::IconTypeSpotMarket, QStringLiteral("Charging from spot market"),
                        QStringLiteral("The car is currently charging from cheap spot market energy."));
    infos->addPanelInfo(I::TypeTimeRequirementCharging, I::IconTypeTimeRequirement, QStringLiteral("Forced charging"),
                        QStringLiteral("Charging as fast as possible in order to meet the charging target in time."));
    // This description is the same as that of the next message, so the two can be told apart by
    // type or title but not by description.
    infos->addPanelInfo(I::TypeSurplusRecommended, I::IconTypeSurplus, QStringLiteral("Surplus available"),
                        QStringLiteral("Charging is recommended."));
    infos->addPanelInfo(I::TypeSpotMarketRecommended, I::IconTypeSpotMarket, QStringLiteral("Cheap energy price"),
                        QStringLiteral("Charging is recommended."));
}

#endif // CHARGERPANELMESSAGES_H
