#ifndef THINGSREGISTRATION_H
#define THINGSREGISTRATION_H

// Registers the thing manager, the things and their classes with the value
// types they hand out, and the IO connections, in the module uri, version 1.0.
void registerThingsQmlTypes(const char *uri);

#endif // THINGSREGISTRATION_H
