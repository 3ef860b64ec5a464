/*
 * Answers every permission query with granted and makes requests do nothing, for systems that
 * never prompt. The named getters all go through the virtual checkPermission(), so a platform that
 * overrides it changes every property at once. instance() builds this base class on the first call
 * and hands out the same object from then on.
 */
#include "platform/platformpermissions.h"

#include <QQmlEngine>

PlatformPermissions::PlatformPermissions(QObject *parent)
    : QObject(parent)
{
}

PlatformPermissions *PlatformPermissions::instance()
{
    // Not deleted here, so it stays valid during shutdown as well.
    static PlatformPermissions *permissions = new PlatformPermissions();
    return permissions;
}

QObject *PlatformPermissions::qmlProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    PlatformPermissions *permissions = instance();
    // Outlives every QML engine.
    QQmlEngine::setObjectOwnership(permissions, QQmlEngine::CppOwnership);
    return permissions;
}

PlatformPermissions::PermissionStatus PlatformPermissions::localNetworkPermission() const
{
    return checkPermission(PermissionLocalNetwork);
}

PlatformPermissions::PermissionStatus PlatformPermissions::bluetoothPermission() const
{
    return checkPermission(PermissionBluetooth);
}

PlatformPermissions::PermissionStatus PlatformPermissions::locationPermission() const
{
    return checkPermission(PermissionLocation);
}

PlatformPermissions::PermissionStatus PlatformPermissions::backgroundLocationPermission() const
{
    return checkPermission(PermissionBackgroundLocation);
}

PlatformPermissions::PermissionStatus PlatformPermissions::notificationsPermission() const
{
    return checkPermission(PermissionNotifications);
}

PlatformPermissions::PermissionStatus PlatformPermissions::checkPermission(Permission permission) const
{
    Q_UNUSED(permission)
    return PermissionStatusGranted;
}

// Nothing is pending after this call and no change signal follows, as the answer is already
// granted.
void PlatformPermissions::requestPermission(Permission permission)
{
    Q_UNUSED(permission)
}

void PlatformPermissions::openPermissionSettings()
{
}
