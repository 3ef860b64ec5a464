#include "coreregistration.h"

#include "applogcontroller.h"
#include "logmessages.h"
#include "logs/logentry.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"
#include "things/thingmanager.h"
#include "types/browseritems.h"
#include "types/interfaces.h"
#include "types/ioconnections.h"
#include "types/ioinputconnectionwatcher.h"
#include "types/iooutputconnectionwatcher.h"
#include "types/params.h"
#include "types/plugins.h"
#include "types/statetypesproxy.h"
#include "types/thing.h"
#include "types/thingmodel.h"
#include "types/types.h"
#include "types/vendors.h"

#include <QtQml>

namespace Zintu {
namespace Core {

namespace {

QString getItFrom(const char *owner)
{
    return QStringLiteral("Can't create this in QML. Get it from %1.").arg(QLatin1String(owner));
}

} // namespace

void registerQmlTypes()
{
    const char *uri = "Zintu";
    // Registrations are grouped by area, in the order the documents rely on:
    // a later registration of a name replaces an earlier one.

    // Application log capture and its views.
    qmlRegisterSingletonType<AppLogController>(uri, 1, 0, "AppLogController",
                                               AppLogController::appLogControllerProvider);
    qmlRegisterType<LogMessages>(uri, 1, 0, "LogMessages");
    // Singletons. The unit catalogue lives for the whole process, so no
    // engine may take it over; the interface catalogue is a fresh one per
    // engine, tied to no server.
    qmlRegisterSingletonType<Types>(uri, 1, 0, "Types", [](QQmlEngine *, QJSEngine *) -> QObject * {
        Types *types = Types::instance();
        QQmlEngine::setObjectOwnership(types, QQmlEngine::CppOwnership);
        return types;
    });
    qmlRegisterSingletonType<Interfaces>(uri, 1, 0, "Interfaces", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new Interfaces();
    });

    // The engine's managers.
    qmlRegisterUncreatableType<ThingManager>(uri, 1, 0, "ThingManager", getItFrom("the Engine"));

    // Things and their classes.
    qmlRegisterType<StateTypesProxy>(uri, 1, 0, "StateTypesProxy");
    qmlRegisterType<ThingModel>(uri, 1, 0, "ThingModel");
    qmlRegisterType<Param>(uri, 1, 0, "Param");
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType", getItFrom("the ParamTypes"));
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<EventType>(uri, 1, 0, "EventType", getItFrom("the EventTypes"));
    qmlRegisterUncreatableType<EventTypes>(uri, 1, 0, "EventTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<StateType>(uri, 1, 0, "StateType", getItFrom("the StateTypes"));
    qmlRegisterUncreatableType<StateTypes>(uri, 1, 0, "StateTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<ActionType>(uri, 1, 0, "ActionType", getItFrom("the ActionTypes"));
    qmlRegisterUncreatableType<ActionTypes>(uri, 1, 0, "ActionTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<State>(uri, 1, 0, "State", getItFrom("the States"));
    qmlRegisterUncreatableType<States>(uri, 1, 0, "States", getItFrom("the Thing"));
    qmlRegisterUncreatableType<BrowserItems>(uri, 1, 0, "BrowserItems", getItFrom("ThingManager"));
    qmlRegisterUncreatableType<BrowserItem>(uri, 1, 0, "BrowserItem", getItFrom("BrowserItems"));
    qmlRegisterUncreatableType<Vendor>(uri, 1, 0, "Vendor", getItFrom("the Vendors"));
    qmlRegisterUncreatableType<Vendors>(uri, 1, 0, "Vendors", getItFrom("the ThingManager"));
    qmlRegisterUncreatableType<Thing>(uri, 1, 0, "Thing", getItFrom("the Things"));
    qmlRegisterUncreatableType<ThingClass>(uri, 1, 0, "ThingClass", getItFrom("the ThingClasses"));
    qmlRegisterUncreatableType<Plugin>(uri, 1, 0, "Plugin", getItFrom("the Plugins"));
    qmlRegisterUncreatableType<Plugins>(uri, 1, 0, "Plugins", getItFrom("the ThingManager"));

    // IO connections.
    qmlRegisterType<IOInputConnectionWatcher>(uri, 1, 0, "IOInputConnectionWatcher");
    qmlRegisterType<IOOutputConnectionWatcher>(uri, 1, 0, "IOOutputConnectionWatcher");
    qmlRegisterUncreatableType<IOConnections>(uri, 1, 0, "IOConnections", QStringLiteral("Get it from ThingManager"));
    qmlRegisterUncreatableType<IOConnection>(uri, 1, 0, "IOConnection", QStringLiteral("Get it from IOConnections"));

    // Server logs.
    qmlRegisterType<NewLogsModel>(uri, 1, 0, "NewLogsModel");
    qmlRegisterUncreatableType<LogEntry>(uri, 1, 0, "LogEntry", QStringLiteral("Get them from LogsModel"));
    qmlRegisterUncreatableType<NewLogEntry>(uri, 1, 0, "NewLogEntry", QStringLiteral("Get them from NewLogsModel"));

    // Rule types and the interface catalogue. ParamTypes and ParamType come
    // again here; this later registration is the one in effect.
    const QString uncreatable = QStringLiteral("Uncreatable");
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes", uncreatable);
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType", uncreatable);
    qmlRegisterUncreatableType<Interface>(uri, 1, 0, "Interface", uncreatable);
}

} // namespace Core
} // namespace Zintu
