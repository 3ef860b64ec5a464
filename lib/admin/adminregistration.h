#ifndef ADMINREGISTRATION_H
#define ADMINREGISTRATION_H

// The QML types of the server's administration: its configuration with the
// listeners and MQTT policies, and its debug logging categories.
void registerAdminQmlTypes(const char *uri);

#endif // ADMINREGISTRATION_H
