/*
 * Supplies the output side of the watcher: the setters store one id each and announce first that
 * id, then the connection, and find() hands the pair to the list.
 */
#include "types/iooutputconnectionwatcher.h"

#include "core/assignchanged.h"

IOOutputConnectionWatcher::IOOutputConnectionWatcher(QObject *parent)
    : IOConnectionWatcher(parent)
{
}

QUuid IOOutputConnectionWatcher::outputThingId() const
{
    return m_outputThingId;
}

void IOOutputConnectionWatcher::setOutputThingId(const QUuid &outputThingId)
{
    // When assignChanged() returns false neither signal goes out, so bindings are not evaluated
    // again.
    if (!assignChanged(m_outputThingId, outputThingId))
        return;
    emit outputThingIdChanged();
    emit ioConnectionChanged();
}

QUuid IOOutputConnectionWatcher::outputStateTypeId() const
{
    return m_outputStateTypeId;
}

void IOOutputConnectionWatcher::setOutputStateTypeId(const QUuid &outputStateTypeId)
{
    if (!assignChanged(m_outputStateTypeId, outputStateTypeId))
        return;
    emit outputStateTypeIdChanged();
    emit ioConnectionChanged();
}

// The base calls this only with a list, hence no null check.
IOConnection *IOOutputConnectionWatcher::find(const IOConnections *ioConnections) const
{
    return ioConnections->findIOConnectionByOutput(m_outputThingId, m_outputStateTypeId);
}
