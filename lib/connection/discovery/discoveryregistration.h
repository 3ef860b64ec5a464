#ifndef DISCOVERYREGISTRATION_H
#define DISCOVERYREGISTRATION_H

// Registers the host discovery, its filter model and the known hosts with
// their connections in the module uri, version 1.0.
void registerDiscoveryQmlTypes(const char *uri);

#endif // DISCOVERYREGISTRATION_H
