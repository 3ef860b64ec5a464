/*
 * Puts three singletons into the QML module "Zintu" 1.0, each with a provider function that the
 * QML engine calls when a document first uses the name, so no object is made here.
 */
#include "platformregistration.h"

#include "platformhelper.h"
#include "platformpermissions.h"
#include "pushnotifications.h"

#include <QtQml>

void registerPlatformTypes()
{
    const char *uri = "Zintu";
    qmlRegisterSingletonType<PlatformHelper>(uri, 1, 0, "PlatformHelper", PlatformHelper::platformHelperProvider);
    qmlRegisterSingletonType<PlatformPermissions>(uri, 1, 0, "PlatformPermissions",
                                                  PlatformPermissions::qmlProvider);
    qmlRegisterSingletonType<PushNotifications>(uri, 1, 0, "PushNotifications",
                                                PushNotifications::pushNotificationsProvider);
}
