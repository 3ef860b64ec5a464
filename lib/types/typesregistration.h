#ifndef TYPESREGISTRATION_H
#define TYPESREGISTRATION_H

// The value classes are registered by the areas that hand them out; these two
// cover what belongs to no manager, each at its own place in the order.

// The catalogues as singletons in the module uri, version 1.0: "Types", the
// process-wide unit catalogue, and "Interfaces", a catalogue of its own per
// QML engine, tied to no server.
void registerCatalogueQmlTypes(const char *uri);

// The interface catalogue's Interface and, again, ParamTypes and ParamType,
// all with the reason "Uncreatable", in the module uri, version 1.0. Must come
// after the things' registrations: the later registration of a name is the
// one in effect.
void registerInterfaceQmlTypes(const char *uri);

#endif // TYPESREGISTRATION_H
