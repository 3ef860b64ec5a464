/*
 * Shows a list of serial ports sorted by location and, if a filter is set, narrowed to one
 * location. A new list is first detached from the old one's signals, then handed to the base and
 * sorted. Later changes of its count sort the rows again, and a new filter text runs the filter
 * again.
 */
#include "fieldbus/serialportsproxy.h"

#include "fieldbus/serialports.h"

SerialPortsProxy::SerialPortsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

SerialPorts *SerialPortsProxy::serialPorts() const
{
    return m_serialPorts;
}

void SerialPortsProxy::setSerialPorts(SerialPorts *serialPorts)
{
    if (m_serialPorts == serialPorts)
        return;
    // The old list may live on, and its count changes must no longer sort this proxy.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();

    // The filter reads its rows from m_serialPorts, so this must name the new list before the base
    // takes it up.
    m_serialPorts = serialPorts;
    setSourceList(serialPorts);
    emit serialPortsChanged();

    if (serialPorts) {
        m_sourceConnections.append(connect(serialPorts, &SerialPorts::countChanged, this,
                                           [this]() { sort(0, Qt::DescendingOrder); }));
        // The base drops a destroyed source by itself; the property follows.
        m_sourceConnections.append(connect(serialPorts, &QObject::destroyed, this, [this]() {
            // The QPointer already reads null when destroyed() is emitted, so listeners get null
            // from serialPorts().
            m_sourceConnections.clear();
            emit serialPortsChanged();
        }));
    }
    setSortRole(SerialPorts::RoleSystemLocation);
    sort(0, Qt::DescendingOrder);
}

QString SerialPortsProxy::systemLocationFilter() const
{
    return m_systemLocationFilter;
}

void SerialPortsProxy::setSystemLocationFilter(const QString &systemLocationFilter)
{
    if (m_systemLocationFilter == systemLocationFilter)
        return;
    m_systemLocationFilter = systemLocationFilter;
    emit systemLocationFilterChanged();
    refilter();
}

SerialPort *SerialPortsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool SerialPortsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_serialPorts)
        return false;
    if (m_systemLocationFilter.isEmpty())
        return true;
    const SerialPort *serialPort = m_serialPorts->get(sourceRow);
    // The whole location must match: a filter of "/dev/ttyUSB1" hides "/dev/ttyUSB10".
    return serialPort && serialPort->systemLocation() == m_systemLocationFilter;
}
