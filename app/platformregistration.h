#ifndef PLATFORMREGISTRATION_H
#define PLATFORMREGISTRATION_H

// Registers the platform singletons "PlatformHelper", "PlatformPermissions"
// and "PushNotifications" in the module "Zintu" 1.0. Called once by the
// program entry with the application's own types, before the root document
// loads.
void registerPlatformTypes();

#endif // PLATFORMREGISTRATION_H
