/*
 * Names an input by two ids and finds its connection through the list's lookup by input; as the
 * result hangs on both ids, a change of either also announces the connection.
 */
#include "types/ioinputconnectionwatcher.h"

#include "core/assignchanged.h"

IOInputConnectionWatcher::IOInputConnectionWatcher(QObject *parent)
    : IOConnectionWatcher(parent)
{
}

QUuid IOInputConnectionWatcher::inputThingId() const
{
    return m_inputThingId;
}

void IOInputConnectionWatcher::setInputThingId(const QUuid &inputThingId)
{
    if (!assignChanged(m_inputThingId, inputThingId))
        return;
    emit inputThingIdChanged();
    emit ioConnectionChanged();
}

QUuid IOInputConnectionWatcher::inputStateTypeId() const
{
    return m_inputStateTypeId;
}

void IOInputConnectionWatcher::setInputStateTypeId(const QUuid &inputStateTypeId)
{
    // When the thing id was set just before, this brings the second announcement: in between, the
    // lookup paired the new thing with the old state type.
    if (!assignChanged(m_inputStateTypeId, inputStateTypeId))
        return;
    emit inputStateTypeIdChanged();
    emit ioConnectionChanged();
}

IOConnection *IOInputConnectionWatcher::find(const IOConnections *ioConnections) const
{
    return ioConnections->findIOConnectionByInput(m_inputThingId, m_inputStateTypeId);
}
