#ifndef ENERGYOVERLAYREGISTRATION_H
#define ENERGYOVERLAYREGISTRATION_H

// Registers the energy overlay's types in the module and version the caller
// names (the program uses "Zintu" 1.0). Called once per process, after the
// application's own registrations and before the root document loads.
void registerOverlayTypes(const char *uri, int versionMajor, int versionMinor);

#endif // ENERGYOVERLAYREGISTRATION_H
