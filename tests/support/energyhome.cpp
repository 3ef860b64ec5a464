/*
 * Plays the energy part of a home for a test server: the constructor loads sample data, and
 * install() registers request handlers that read and write the same member values. A set request
 * changes a member and answers with a changed notification attached, so the next get request
 * returns the new value. The handlers look the members up on every request, which lets a test
 * alter them before or after install(). They capture the object by pointer, so it has to live for
 * as long as the server may call them.
 */
#include "energyhome.h"

#include "testserver.h"

#include <QFile>
#include <QJsonDocument>

namespace {
const QString dataFile = QStringLiteral(":/zintutestserver/samplehome/energyhome.json");

// The method name goes in whole, with its namespace, as in "Energy.RootMeterChanged"; the changed
// values stay together one level down under "params".
QVariantMap notificationMessage(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// Refusals use the same key: they too go out as successful replies, and only the text under
// "energyError" tells a client that the request was turned down.
QVariantMap noError()
{
    return {{QStringLiteral("energyError"), QStringLiteral("EnergyErrorNoError")}};
}
}

EnergyHome::EnergyHome(TestServer &server)
    : m_server(server)
{
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("EnergyHome: cannot read %s", qPrintable(dataFile));
    // After a failed open nothing is read, the JSON gives an empty map and the values below stay
    // empty, so the test goes on with a warning instead of stopping here.
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    server.home().thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    server.home().things.append(data.value(QStringLiteral("things")).toList());

    QVariantMap energy = data.value(QStringLiteral("zintuEnergy")).toMap();
    // take() removes each entry that has a member of its own, so what is left in the map becomes
    // the household settings. With "providers" and "phasePowerLimit" in the map, only
    // "phasePowerLimit" reaches household. The assignment to household therefore has to come after
    // all four calls.
    chargingConfigurations = energy.take(QStringLiteral("chargingConfigurations")).toList();
    chargingStates = energy.take(QStringLiteral("chargingStates")).toList();
    providers = energy.take(QStringLiteral("providers")).toList();
    spotMarketConfiguration = energy.take(QStringLiteral("spotMarketConfiguration")).toMap();
    household = energy;
}

// The id is looked up by name on each call, so the text here has to agree with the name of a thing
// in the server's home.
QUuid EnergyHome::garageWallboxId() const
{
    return m_server.home().thingId(QStringLiteral("Garage wallbox"));
}

QUuid EnergyHome::carportWallboxId() const
{
    return m_server.home().thingId(QStringLiteral("Carport wallbox"));
}

QUuid EnergyHome::familyCarId() const
{
    return m_server.home().thingId(QStringLiteral("Family car"));
}

QUuid EnergyHome::companyCarId() const
{
    return m_server.home().thingId(QStringLiteral("Company car"));
}

// Compares parsed uuids rather than text, so upper or lower case digits make no difference. The
// first match wins, and -1 tells the callers that the charger is unknown.
int EnergyHome::indexOfCharger(const QUuid &evChargerId) const
{
    for (int i = 0; i < chargingConfigurations.count(); ++i) {
        if (chargingConfigurations.at(i).toMap().value(QStringLiteral("evChargerId")).toUuid() == evChargerId)
            return i;
    }
    return -1;
}

QVariantMap EnergyHome::chargingConfiguration(const QUuid &evChargerId) const
{
    const int index = indexOfCharger(evChargerId);
    return index < 0 ? QVariantMap() : chargingConfigurations.at(index).toMap();
}

// Keys outside the list are dropped, and listed keys missing from the input stay missing instead
// of turning up as null. Both the GetChargingInfos answer and the ChargingInfoChanged notification
// are made here, which keeps their form the same.
QVariantMap EnergyHome::toChargingInfo(const QVariantMap &chargingConfiguration)
{
    QVariantMap info;
    for (const char *key : {"evChargerId", "chargingMode", "endDateTime", "repeatDays", "targetPercentage",
                            "assignedCarId", "dailySpotMarketPercentage"}) {
        const QString name = QString::fromLatin1(key);
        if (chargingConfiguration.contains(name))
            info.insert(name, chargingConfiguration.value(name));
    }
    // A constant of this form, not a stored value; the charging set handler discards it when a
    // client sends it back.
    info.insert(QStringLiteral("spotMarketChargingEnabled"), true);
    return info;
}

// energyVersion is read once, here, so a test that wants another version has to set it before this
// call.
void EnergyHome::install(const QString &version)
{
    m_server.setExperience(QStringLiteral("Energy"), energyVersion);
    m_server.setExperience(QStringLiteral("ZintuEnergy"), version);
    installGetters();
    installSetters();
}

// Changing powerBalance sends nothing by itself; a test sets the values first and then calls this.
void EnergyHome::pushPowerBalance()
{
    m_server.sendNotification(QStringLiteral("Energy.PowerBalanceChanged"), powerBalance);
}

void EnergyHome::installGetters()
{
    // keys is captured by value because the list passed in is gone by the time a request arrives.
    // A key that household lacks is still sent, with a null value.
    const auto serveHousehold = [this](const QString &method, const QStringList &keys) {
        m_server.setHandler(method, [this, keys](const TestServerRequest &) {
            QVariantMap params;
            for (const QString &key : keys)
                params.insert(key, household.value(key));
            return TestServerReply::success(params);
        });
    };
    serveHousehold(QStringLiteral("Energy.GetRootMeter"), {QStringLiteral("rootMeterThingId")});
    m_server.setHandler(QStringLiteral("Energy.GetPowerBalance"), [this](const TestServerRequest &) {
        return TestServerReply::success(powerBalance);
    });
    serveHousehold(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), {QStringLiteral("phasePowerLimit")});
    serveHousehold(QStringLiteral("ZintuEnergy.GetAcquisitionTolerance"), {QStringLiteral("acquisitionTolerance")});
    serveHousehold(QStringLiteral("ZintuEnergy.GetBatteryLevelLimits"),
                   {QStringLiteral("batteryLevelLowerLimit"), QStringLiteral("batteryLevelUpperLimit")});
    serveHousehold(QStringLiteral("ZintuEnergy.GetLockOnUnplug"), {QStringLiteral("lockOnUnplug")});
    // Has no stored value of its own but answers with the lower limit, so SetBatteryLevelLimits
    // moves this answer too: after a lower limit of 20, batteryLevelConsideration is 20.
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetBatteryLevelConsideration"), [this](const TestServerRequest &) {
        return TestServerReply::success(
                {{QStringLiteral("batteryLevelConsideration"), household.value(QStringLiteral("batteryLevelLowerLimit"))}});
    });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetChargingConfigurations"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("chargingConfigurations"), chargingConfigurations}});
    });
    // Converted anew for each request, so only one form is stored and a change made through either
    // charging set method shows in both lists.
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetChargingInfos"), [this](const TestServerRequest &) {
        QVariantList infos;
        // Iterating over a const view keeps the loop from detaching, and so copying, a shared
        // list.
        for (const QVariant &configuration : qAsConst(chargingConfigurations))
            infos.append(toChargingInfo(configuration.toMap()));
        return TestServerReply::success({{QStringLiteral("chargingInfos"), infos}});
    });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetChargingStates"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("chargingStates"), chargingStates}});
    });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetChargingSchedules"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("chargingSchedules"), chargingSchedules}});
    });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetAvailableSpotMarketProviders"),
                        [this](const TestServerRequest &) {
                            return TestServerReply::success({{QStringLiteral("providers"), providers}});
                        });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetSpotMarketConfiguration"), [this](const TestServerRequest &) {
        return TestServerReply::success(spotMarketConfiguration);
    });
    m_server.setHandler(QStringLiteral("ZintuEnergy.GetSpotMarketScoreEntries"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("spotMarketScoreEntries"), scoreEntries}});
    });
}

// One wire key serves as request parameter, household entry and notification value, so the getter
// for that key answers with what was set.
void EnergyHome::setHousehold(const QString &method, const QStringList &keys, const QString &notification)
{
    m_server.setHandler(method, [this, keys, notification](const TestServerRequest &request) {
        QVariantMap changed;
        for (const QString &key : keys) {
            if (!request.params.contains(key))
                return TestServerReply::success(
                        {{QStringLiteral("energyError"), QStringLiteral("EnergyErrorMissingParameter")}});
            household.insert(key, request.params.value(key));
            changed.insert(key, request.params.value(key));
        }
        TestServerReply reply = TestServerReply::success(noError());
        // Read per request, so a test can switch notifications off and on between two set
        // requests.
        return notifyChanges ? reply.coalescedWith(notificationMessage(notification, changed)) : reply;
    });
}

void EnergyHome::installSetters()
{
    setHousehold(QStringLiteral("Energy.SetRootMeter"), {QStringLiteral("rootMeterThingId")},
                 QStringLiteral("Energy.RootMeterChanged"));
    setHousehold(QStringLiteral("ZintuEnergy.SetPhasePowerLimit"), {QStringLiteral("phasePowerLimit")},
                 QStringLiteral("ZintuEnergy.PhasePowerLimitChanged"));
    setHousehold(QStringLiteral("ZintuEnergy.SetAcquisitionTolerance"), {QStringLiteral("acquisitionTolerance")},
                 QStringLiteral("ZintuEnergy.AcquisitionToleranceChanged"));
    setHousehold(QStringLiteral("ZintuEnergy.SetBatteryLevelLimits"),
                 {QStringLiteral("batteryLevelLowerLimit"), QStringLiteral("batteryLevelUpperLimit")},
                 QStringLiteral("ZintuEnergy.BatteryLevelLimitsChanged"));
    setHousehold(QStringLiteral("ZintuEnergy.SetLockOnUnplug"), {QStringLiteral("lockOnUnplug")},
                 QStringLiteral("ZintuEnergy.LockOnUnplugChanged"));

    // key names the parameter that holds the object and also picks the form of the notification,
    // so both set methods can share one merge.
    const auto setCharging = [this](const QString &method, const QString &key, const QString &notification) {
        m_server.setHandler(method, [this, key, notification](const TestServerRequest &request) {
            const QVariantMap object = request.params.value(key).toMap();
            const int index = indexOfCharger(object.value(QStringLiteral("evChargerId")).toUuid());
            // An object without evChargerId gives a null uuid, which ends here as well unless a
            // stored configuration has a null id. Nothing has been changed yet at this point.
            if (index < 0)
                return TestServerReply::success(
                        {{QStringLiteral("energyError"), QStringLiteral("EnergyErrorInvalidParameter")}});
            // Merges into the stored entry instead of replacing it, so fields the client left out
            // survive. With targetPercentage 80 and a chargingMode stored, an object holding
            // evChargerId and targetPercentage 60 changes the percentage only.
            QVariantMap stored = chargingConfigurations.at(index).toMap();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                if (it.key() != QLatin1String("spotMarketChargingEnabled"))
                    stored.insert(it.key(), it.value());
            }
            chargingConfigurations[index] = stored;
            // The notification carries the whole merged entry, not just the fields received.
            const QVariantMap sent = key == QLatin1String("chargingInfo") ? toChargingInfo(stored) : stored;
            TestServerReply reply = TestServerReply::success(noError());
            return notifyChanges ? reply.coalescedWith(notificationMessage(notification, {{key, sent}})) : reply;
        });
    };
    setCharging(QStringLiteral("ZintuEnergy.SetChargingConfiguration"), QStringLiteral("chargingConfiguration"),
                QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"));
    setCharging(QStringLiteral("ZintuEnergy.SetChargingInfo"), QStringLiteral("chargingInfo"),
                QStringLiteral("ZintuEnergy.ChargingInfoChanged"));

    // A request without providerId keeps the provider chosen before, and the notification holds
    // the complete configuration, not only what changed.
    m_server.setHandler(QStringLiteral("ZintuEnergy.SetSpotMarketConfiguration"), [this](const TestServerRequest &request) {
        spotMarketConfiguration.insert(QStringLiteral("enabled"), request.params.value(QStringLiteral("enabled")));
        if (request.params.contains(QStringLiteral("providerId")))
            spotMarketConfiguration.insert(QStringLiteral("providerId"), request.params.value(QStringLiteral("providerId")));
        TestServerReply reply = TestServerReply::success(noError());
        return notifyChanges
                ? reply.coalescedWith(notificationMessage(QStringLiteral("ZintuEnergy.SpotMarketConfigurationChanged"),
                                                          spotMarketConfiguration))
                : reply;
    });
}
