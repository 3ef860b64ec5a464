/*
 * Keeps no connection of its own: changes of the watched list become ioConnectionChanged, upon
 * which readers call ioConnection() again and the subclass's find() searches the current list.
 */
#include "types/ioconnectionwatcher.h"

IOConnectionWatcher::IOConnectionWatcher(QObject *parent)
    : QObject(parent)
{
}

IOConnections *IOConnectionWatcher::ioConnections() const
{
    return m_ioConnections;
}

void IOConnectionWatcher::setIOConnections(IOConnections *ioConnections)
{
    if (m_ioConnections == ioConnections)
        return;
    // A replaced list may live on; without this its changes would still be announced here.
    if (m_ioConnections)
        m_ioConnections->disconnect(this);
    m_ioConnections = ioConnections;
    emit ioConnectionsChanged();
    emit ioConnectionChanged();
    if (ioConnections) {
        connect(ioConnections, &IOConnections::countChanged, this, &IOConnectionWatcher::ioConnectionChanged);
        // A connection announced again replaces its row in place.
        connect(ioConnections, &IOConnections::dataChanged, this, &IOConnectionWatcher::ioConnectionChanged);
        // The guarded pointer is already null when destroyed is emitted, so readers answering
        // these signals get null.
        connect(ioConnections, &QObject::destroyed, this, [this]() {
            emit ioConnectionsChanged();
            emit ioConnectionChanged();
        });
    }
}

IOConnection *IOConnectionWatcher::ioConnection() const
{
    return m_ioConnections ? find(m_ioConnections) : nullptr;
}
