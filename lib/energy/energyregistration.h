#ifndef ENERGYREGISTRATION_H
#define ENERGYREGISTRATION_H

// Registers the live power balance and the energy history models in the
// module uri, version 1.0.
void registerEnergyQmlTypes(const char *uri);

#endif // ENERGYREGISTRATION_H
