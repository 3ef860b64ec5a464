#ifndef THINGREADER_H
#define THINGREADER_H

#include "things/wirefields.h"

#include <QVariantMap>

class Thing;
class ThingClasses;
class ThingManager;

// Turns the server's map of one thing into a Thing, or merges it into the
// thing the client already holds.
class ThingReader
{
public:
    // With thing null, builds a new thing (no parent) of the class that
    // "thingClassId" names in thingClasses; otherwise updates that thing in
    // place, keeping its class and parent id. Params, settings and states are
    // merged: entries the map mentions are updated or appended, none is
    // removed. Null, with nothing changed, when the class is not known.
    //
    // State values are kept as the JSON parser made them, or, with
    // StateValues::Typed (the first fetch), the values of "Bool", "Double" and
    // "Int" states of the map's class are converted to that type first; a
    // state whose type that class lacks is warned about and kept as it came.
    enum class StateValues { AsParsed, Typed };
    static Thing *unpackThing(ThingManager *thingManager, const QVariantMap &thingMap,
                              ThingClasses *thingClasses, Thing *thing,
                              StateValues stateValues = StateValues::AsParsed);
    // The same from a reply that the lean parser read, read alike.
    static Thing *unpackThingObject(ThingManager *thingManager, const WireFields::WireForm::Map &thingObject,
                                    ThingClasses *thingClasses, Thing *thing,
                                    StateValues stateValues = StateValues::AsParsed);
};

#endif // THINGREADER_H
