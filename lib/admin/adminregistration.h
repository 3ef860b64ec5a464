#ifndef ADMINREGISTRATION_H
#define ADMINREGISTRATION_H

// Registers the system controller with its packages and repositories, and
// the user manager with its accounts and tokens, in the module uri, version
// 1.0.
void registerAdminQmlTypes(const char *uri);

#endif // ADMINREGISTRATION_H
