/*
 * Shows a manager's Zigbee adapters sorted by serial port, narrowed by recognised hardware, by use
 * and by serial port. The conditions are joined, so a row has to pass each one that is set.
 * Setting a manager moves the connections, the source list and the sort order over to it. The
 * filter also depends on the manager's networks, so a change in their count runs it again, as does
 * each filter setter when its value changes.
 */
#include "fieldbus/zigbee/zigbeeadaptersproxy.h"

#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetworks.h"

ZigbeeAdaptersProxy::ZigbeeAdaptersProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

ZigbeeManager *ZigbeeAdaptersProxy::manager() const
{
    return m_manager;
}

void ZigbeeAdaptersProxy::setManager(ZigbeeManager *manager)
{
    if (m_manager == manager)
        return;
    // The previous manager may still be alive, and its networks must no longer trigger the filter
    // here.
    for (const QMetaObject::Connection &connection : qAsConst(m_managerConnections))
        disconnect(connection);
    m_managerConnections.clear();
    // The filter reaches adapters and networks through m_manager, so this is set before the new
    // source list goes in.
    m_manager = manager;
    emit managerChanged();

    if (manager) {
        // A network added on or removed from a serial port changes which
        // adapters are free.
        m_managerConnections.append(connect(manager->networks(), &ZigbeeNetworks::countChanged, this,
                                            &ZigbeeAdaptersProxy::refilter));
        // The base drops the destroyed adapter list by itself; the property follows.
        m_managerConnections.append(connect(manager, &QObject::destroyed, this, [this]() {
            // By now the QPointer reads null, so manager() gives null to those who listen.
            m_managerConnections.clear();
            emit managerChanged();
        }));
    }
    // Without a manager the source becomes null and the proxy has no rows to show.
    setSourceList(manager ? manager->adapters() : nullptr);
    setSortRole(ZigbeeAdapters::RoleSerialPort);
    sort(0, Qt::DescendingOrder);
    refilter();
}

ZigbeeAdaptersProxy::HardwareFilter ZigbeeAdaptersProxy::hardwareFilter() const
{
    return m_hardwareFilter;
}

void ZigbeeAdaptersProxy::setHardwareFilter(HardwareFilter hardwareFilter)
{
    if (m_hardwareFilter == hardwareFilter)
        return;
    // Stored before the signal and the refilter, since the filter reads the member.
    m_hardwareFilter = hardwareFilter;
    emit hardwareFilterChanged(hardwareFilter);
    refilter();
}

bool ZigbeeAdaptersProxy::onlyUnused() const
{
    return m_onlyUnused;
}

void ZigbeeAdaptersProxy::setOnlyUnused(bool onlyUnused)
{
    if (m_onlyUnused == onlyUnused)
        return;
    m_onlyUnused = onlyUnused;
    emit onlyUnusedChanged();
    refilter();
}

QString ZigbeeAdaptersProxy::serialPortFilter() const
{
    return m_serialPortFilter;
}

void ZigbeeAdaptersProxy::setSerialPortFilter(const QString &serialPortFilter)
{
    if (m_serialPortFilter == serialPortFilter)
        return;
    m_serialPortFilter = serialPortFilter;
    emit serialPortFilterChanged();
    refilter();
}

ZigbeeAdapter *ZigbeeAdaptersProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ZigbeeAdaptersProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const ZigbeeAdapter *adapter = m_manager ? m_manager->adapters()->get(sourceRow) : nullptr;
    // Without a manager, or for a row its list does not have, there is nothing to show.
    if (!adapter)
        return false;
    if (m_hardwareFilter == HardwareFilterRecognized && !adapter->hardwareRecognized())
        return false;
    if (m_hardwareFilter == HardwareFilterUnrecognized && adapter->hardwareRecognized())
        return false;
    // An adapter counts as used when a network sits on its serial port. With recognised adapters
    // on ttyUSB0 and ttyACM0 and a network on ttyUSB0, only ttyACM0 passes.
    if (m_onlyUnused && m_manager->networks()->findBySerialPort(adapter->serialPort()))
        return false;
    // An empty filter lets any serial port through; otherwise the whole text must match.
    return m_serialPortFilter.isEmpty() || adapter->serialPort() == m_serialPortFilter;
}
