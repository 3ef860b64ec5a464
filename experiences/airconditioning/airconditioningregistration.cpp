/*
 * Makes the air-conditioning types known to QML as version 1.0 of one module. QML may create the
 * manager, the texts, and the proxy and draft used for choosing things; zones and schedules come
 * only from a manager.
 */
#include "airconditioningregistration.h"

#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/airconditioningtexts.h"
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/airconditioning/zonethingsdraft.h"
#include "experiences/airconditioning/zonethingsproxy.h"

#include <QtQml>

namespace Zintu {
namespace AirConditioning {

// Has to run before QML that imports the module is loaded, or the import fails.
void registerQmlTypes()
{
    const char *uri = "Zintu.AirConditioning";
    // QML reports this text when it tries to create one of the types registered as uncreatable.
    const QString reason = QStringLiteral("Get it from AirConditioningManager");
    qmlRegisterType<AirConditioningManager>(uri, 1, 0, "AirConditioningManager");
    // Registered although QML cannot create them, so that QML can still refer to these types by
    // name.
    qmlRegisterUncreatableType<ZoneInfos>(uri, 1, 0, "ZoneInfos", reason);
    qmlRegisterUncreatableType<ZoneInfo>(uri, 1, 0, "ZoneInfo", reason);
    qmlRegisterUncreatableType<TemperatureSchedule>(uri, 1, 0, "TemperatureSchedule", reason);
    qmlRegisterUncreatableType<TemperatureDaySchedule>(uri, 1, 0, "TemperatureDaySchedule", reason);
    qmlRegisterUncreatableType<TemperatureWeekSchedule>(uri, 1, 0, "TemperatureWeekSchedule", reason);
    // The pages choose the things of a zone from it.
    qmlRegisterType<ZoneThingsProxy>(uri, 1, 0, "ZoneThingsProxy");
    qmlRegisterType<AirConditioningTexts>(uri, 1, 0, "AirConditioningTexts");
    qmlRegisterType<ZoneThingsDraft>(uri, 1, 0, "ZoneThingsDraft");
}

} // namespace AirConditioning
} // namespace Zintu
