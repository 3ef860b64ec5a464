/*
 * Exposes permission states to QML as one property per permission, next to invokable operations
 * for checking and requesting one. The property getters are not virtual and lead to
 * checkPermission(), which is the place a platform substitutes. The base class does not emit the
 * change signals, so a platform whose answers can change has to emit the matching one for bindings
 * to update.
 */
#ifndef PLATFORMPERMISSIONS_H
#define PLATFORMPERMISSIONS_H

#include <QObject>

class QQmlEngine;
class QJSEngine;

// The state of the permissions the application may need. Systems without
// permission prompts grant everything; a platform with prompts overrides the
// virtual operations.
class PlatformPermissions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PermissionStatus localNetworkPermission READ localNetworkPermission
               NOTIFY localNetworkPermissionChanged)
    Q_PROPERTY(PermissionStatus bluetoothPermission READ bluetoothPermission NOTIFY bluetoothPermissionChanged)
    Q_PROPERTY(PermissionStatus locationPermission READ locationPermission NOTIFY locationPermissionChanged)
    Q_PROPERTY(PermissionStatus backgroundLocationPermission READ backgroundLocationPermission
               NOTIFY backgroundLocationPermissionChanged)
    Q_PROPERTY(PermissionStatus notificationsPermission READ notificationsPermission
               NOTIFY notificationsPermissionChanged)

public:
    // Each permission has its own bit so that several fit in one Permissions value:
    // PermissionBluetooth | PermissionLocation is 0x02 | 0x04 = 0x06.
    enum Permission {
        PermissionNone = 0x00,
        PermissionLocalNetwork = 0x01,
        PermissionBluetooth = 0x02,
        PermissionLocation = 0x04,
        PermissionBackgroundLocation = 0x08,
        PermissionNotifications = 0x10
    };
    Q_DECLARE_FLAGS(Permissions, Permission)
    Q_FLAG(Permissions)

    enum PermissionStatus {
        PermissionStatusNotDetermined = 0,
        PermissionStatusGranted = 1,
        PermissionStatusDenied = 2
    };
    Q_ENUM(PermissionStatus)

    static PlatformPermissions *instance();
    static QObject *qmlProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    PermissionStatus localNetworkPermission() const;
    PermissionStatus bluetoothPermission() const;
    PermissionStatus locationPermission() const;
    PermissionStatus backgroundLocationPermission() const;
    PermissionStatus notificationsPermission() const;

    // Takes a single permission, not a combination of flags.
    Q_INVOKABLE virtual PlatformPermissions::PermissionStatus
    checkPermission(PlatformPermissions::Permission permission) const;
    Q_INVOKABLE virtual void requestPermission(PlatformPermissions::Permission permission);
    Q_INVOKABLE virtual void openPermissionSettings();

signals:
    void localNetworkPermissionChanged();
    void bluetoothPermissionChanged();
    void locationPermissionChanged();
    void backgroundLocationPermissionChanged();
    void notificationsPermissionChanged();

protected:
    // Protected, to leave creation to instance() and to subclasses.
    explicit PlatformPermissions(QObject *parent = nullptr);
};

// Makes | on two Permission values yield Permissions instead of a plain int; it has to stand
// outside the class.
Q_DECLARE_OPERATORS_FOR_FLAGS(PlatformPermissions::Permissions)

#endif // PLATFORMPERMISSIONS_H
