#ifndef FIELDBUSREGISTRATION_H
#define FIELDBUSREGISTRATION_H

// Registers the Zigbee manager with its adapters, networks and nodes, the
// Z-Wave manager with its networks and nodes, the Modbus RTU manager with
// its masters and the serial ports the field-bus managers share, in the
// module uri, version 1.0.
void registerFieldbusQmlTypes(const char *uri);

#endif // FIELDBUSREGISTRATION_H
