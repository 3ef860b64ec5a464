/*
 * Fills two sample homes with the data of one charger and builds such data singly for tests.
 * addTo() appends the classes and things of a JSON resource to the sample home, then a
 * configuration and an idle charging state to the energy home, tied together by
 * poolHouseChargerId(). chargingState() and schedule() keep nothing between calls; they return
 * variant maps in which an id is the text of QUuid::toString().
 */
#include "chargerpanelhome.h"

#include "energyhome.h"
#include "samplehome.h"

#include <QFile>
#include <QJsonDocument>

void ChargerPanelHome::addTo(SampleHome &home, EnergyHome &energy)
{
    QFile file(QStringLiteral(":/zintutestserver/samplehome/chargerpanelhome.json"));
    // Without the resource built in, this warning is the sole sign: the return comes before the
    // first append, so both homes stay as they were.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("ChargerPanelHome: cannot read %s", qPrintable(file.fileName()));
        return;
    }
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    home.thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    home.things.append(data.value(QStringLiteral("things")).toList());

    const QString charger = poolHouseChargerId().toString();
    energy.chargingConfigurations.append(QVariantMap{
            {QStringLiteral("evChargerId"), charger},
            {QStringLiteral("assignedCarId"), QString()},
            {QStringLiteral("chargingMode"), QStringLiteral("ChargingModeEco")},
            {QStringLiteral("endDateTime"), 1718694000},
            {QStringLiteral("repeatDays"), QVariantList()},
            {QStringLiteral("targetPercentage"), 80},
            {QStringLiteral("dischargeFloorPercentage"), 30},
            {QStringLiteral("lockOnUnplug"), false},
            {QStringLiteral("stopOnTargetPercentage"), false},
            {QStringLiteral("dailySpotMarketPercentage"), 0},
    });
    energy.chargingStates.append(chargingState(poolHouseChargerId()));
}

// The configuration and the state name the charger by this id alone, so it has to stay equal to
// the id of the charger's thing in the JSON resource.
QUuid ChargerPanelHome::poolHouseChargerId()
{
    return QUuid(QStringLiteral("{5b1c3e9a-4f6d-5a81-8cb2-3d4e5f607182}"));
}

QVariantMap ChargerPanelHome::chargingState(const QUuid &evChargerId, const QVariantMap &changes)
{
    QVariantMap state = {
            {QStringLiteral("evChargerId"), evChargerId.toString()},
            {QStringLiteral("mode"), QStringLiteral("ModeIdle")},
            {QStringLiteral("overloadProtectionActive"), false},
            {QStringLiteral("overloadProtectionThrottle"), -1},
            {QStringLiteral("targetTimeOvershot"), 0},
            {QStringLiteral("targetPercentageReached"), false},
            {QStringLiteral("powerLockDuration"), 300},
            {QStringLiteral("powerLockSeconds"), -1},
            {QStringLiteral("batteryLevelConsiderationActive"), false},
            {QStringLiteral("surplusCoverage"), -1},
            {QStringLiteral("waitingReason"), QStringLiteral("WaitingReasonNone")},
    };
    // Applied last, so a given key wins over the default: {"mode": x} replaces "ModeIdle" and
    // leaves the rest. A key not listed above is added.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        state.insert(it.key(), it.value());
    return state;
}

QVariantMap ChargerPanelHome::schedule(const QUuid &evChargerId, const QString &issuer, const QDateTime &start,
                                       const QDateTime &end)
{
    // Times go in as whole seconds since the epoch, whatever the time zone of start and end;
    // milliseconds are dropped. The issuer sits inside "action", not beside the times.
    return {
            {QStringLiteral("evChargerId"), evChargerId.toString()},
            {QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
            {QStringLiteral("endDateTime"), end.toSecsSinceEpoch()},
            {QStringLiteral("action"), QVariantMap{{QStringLiteral("chargingEnabled"), true},
                                                   {QStringLiteral("maxChargingCurrent"), 16},
                                                   {QStringLiteral("issuer"), issuer}}},
    };
}
