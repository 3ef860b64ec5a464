#ifndef SCRIPTSREGISTRATION_H
#define SCRIPTSREGISTRATION_H

// Registers the script manager, the script list and the script editor's
// helpers in the module uri, version 1.0.
void registerScriptsQmlTypes(const char *uri);

#endif // SCRIPTSREGISTRATION_H
