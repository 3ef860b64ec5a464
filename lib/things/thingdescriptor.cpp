/*
 * Holds one discovery result: the plain values are set in the constructor and only read
 * afterwards, while the params object starts empty and is filled through params().
 */
#include "things/thingdescriptor.h"

#include "types/params.h"

// The Params object is a child of the descriptor and is deleted with it.
ThingDescriptor::ThingDescriptor(const QUuid &id, const QUuid &thingClassId, const QUuid &thingId,
                                 const QString &name, const QString &description, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_thingClassId(thingClassId)
    , m_thingId(thingId)
    , m_name(name)
    , m_description(description)
    , m_params(new Params(this))
{
}

QUuid ThingDescriptor::id() const { return m_id; }
QUuid ThingDescriptor::thingClassId() const { return m_thingClassId; }
QUuid ThingDescriptor::thingId() const { return m_thingId; }
QString ThingDescriptor::name() const { return m_name; }
QString ThingDescriptor::description() const { return m_description; }
Params *ThingDescriptor::params() const { return m_params; }
