/*
 * Runs a service scan on the default local adapter by passing calls to a Qt discovery agent and
 * repeating its signals.
 */
#include "bluetoothservicescanner.h"

#include <QBluetoothServiceDiscoveryAgent>

// Members are initialised in declaration order, so m_localDevice has to be declared before
// m_agent, whose construction reads its address.
PlatformBluetoothServiceScanner::PlatformBluetoothServiceScanner(QObject *parent)
    : BluetoothServiceScanner(parent)
    , m_localDevice(new QBluetoothLocalDevice(this))
    , m_agent(new QBluetoothServiceDiscoveryAgent(m_localDevice->address(), this))
{
    connect(m_localDevice, &QBluetoothLocalDevice::hostModeStateChanged, this,
            &BluetoothServiceScanner::hostModeChanged);
    connect(m_agent, &QBluetoothServiceDiscoveryAgent::serviceDiscovered, this,
            &BluetoothServiceScanner::serviceDiscovered);
    connect(m_agent, &QBluetoothServiceDiscoveryAgent::finished, this, &BluetoothServiceScanner::finished);
}

bool PlatformBluetoothServiceScanner::adapterAvailable() const
{
    // Validity is checked first, so a machine without an adapter gives false; the connectable and
    // discoverable modes both count as available.
    return m_localDevice->isValid() && m_localDevice->hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void PlatformBluetoothServiceScanner::setUuidFilter(const QBluetoothUuid &uuid)
{
    m_agent->setUuidFilter(uuid);
}

void PlatformBluetoothServiceScanner::start()
{
    m_agent->start(QBluetoothServiceDiscoveryAgent::FullDiscovery);
}

void PlatformBluetoothServiceScanner::stop()
{
    m_agent->stop();
}

QList<QBluetoothServiceInfo> PlatformBluetoothServiceScanner::discoveredServices() const
{
    return m_agent->discoveredServices();
}
