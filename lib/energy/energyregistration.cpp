/*
 * Makes the energy classes known to QML under the given uri, as version 1.0. It has to run before
 * QML that imports them from there is loaded, since the names cannot be resolved otherwise.
 */
#include "energy/energyregistration.h"

#include "energy/energylogentry.h"
#include "energy/energylogs.h"
#include "energy/energyflows.h"
#include "energy/energymanager.h"
#include "energy/niceticks.h"
#include "energy/energystatistics.h"
#include "energy/energytexts.h"
#include "energy/powerbalancelogentry.h"
#include "energy/powerbalancelogs.h"
#include "energy/thingpowerlogentry.h"
#include "energy/thingpowerlogs.h"
#include "energy/thingpowerlogsloader.h"

#include <QtQml>

void registerEnergyQmlTypes(const char *uri)
{
    qmlRegisterType<EnergyFlows>(uri, 1, 0, "EnergyFlows");
    qmlRegisterType<EnergyManager>(uri, 1, 0, "EnergyManager");
    qmlRegisterType<NiceTicks>(uri, 1, 0, "NiceTicks");
    qmlRegisterType<EnergyStatistics>(uri, 1, 0, "EnergyStatistics");
    qmlRegisterType<EnergyTexts>(uri, 1, 0, "EnergyTexts");
    qmlRegisterType<PowerBalanceLogs>(uri, 1, 0, "PowerBalanceLogs");
    qmlRegisterType<PowerBalanceLogEntry>(uri, 1, 0, "PowerBalanceLogEntry");
    qmlRegisterType<ThingPowerLogEntry>(uri, 1, 0, "ThingPowerLogEntry");
    qmlRegisterType<ThingPowerLogs>(uri, 1, 0, "ThingPowerLogs");
    qmlRegisterType<ThingPowerLogsLoader>(uri, 1, 0, "ThingPowerLogsLoader");
    // qmlRegisterType must be able to construct the class, which an abstract one does not allow.
    // Registered this way, QML can still name the type, for example for a property, and shows the
    // given message when it tries to create one.
    qmlRegisterUncreatableType<EnergyLogEntry>(uri, 1, 0, "EnergyLogEntry",
                                               QStringLiteral("EnergyLogentry is an abstract class"));
    qmlRegisterUncreatableType<EnergyLogs>(uri, 1, 0, "EnergyLogs", QStringLiteral("EnergyLogs is an abstract class"));
}
