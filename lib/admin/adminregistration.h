#ifndef ADMINREGISTRATION_H
#define ADMINREGISTRATION_H

// The QML types of the server's administration: its configuration with the
// listeners and MQTT policies, its debug logging categories, the system
// controller with its packages and repositories, and the user manager with
// its accounts and tokens.
void registerAdminQmlTypes(const char *uri);

#endif // ADMINREGISTRATION_H
