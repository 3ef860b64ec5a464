/*
 * Carries the ids of one link and its inverted flag, all fixed at construction. With no setters, a
 * changed link is represented by a new object, which IOConnections::upsertIOConnection puts in
 * place of the old.
 */
#include "types/ioconnection.h"

// Four neighbouring arguments share the type QUuid, so the compiler won't notice swapped ends.
IOConnection::IOConnection(const QUuid &id, const QUuid &inputThingId, const QUuid &inputStateTypeId,
                           const QUuid &outputThingId, const QUuid &outputStateTypeId, bool inverted,
                           QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_inputThingId(inputThingId)
    , m_inputStateTypeId(inputStateTypeId)
    , m_outputThingId(outputThingId)
    , m_outputStateTypeId(outputStateTypeId)
    , m_inverted(inverted)
{
}

QUuid IOConnection::id() const { return m_id; }
QUuid IOConnection::inputThingId() const { return m_inputThingId; }
QUuid IOConnection::inputStateTypeId() const { return m_inputStateTypeId; }
QUuid IOConnection::outputThingId() const { return m_outputThingId; }
QUuid IOConnection::outputStateTypeId() const { return m_outputStateTypeId; }
bool IOConnection::inverted() const { return m_inverted; }
