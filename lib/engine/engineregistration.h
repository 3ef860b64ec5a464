#ifndef ENGINEREGISTRATION_H
#define ENGINEREGISTRATION_H

// Registers the engine (creatable) and the client and connection it hands
// out in the module uri, version 1.0.
void registerEngineQmlTypes(const char *uri);

#endif // ENGINEREGISTRATION_H
