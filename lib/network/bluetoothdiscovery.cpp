/*
 * Runs the search for nearby Bluetooth devices and keeps the list of results. Two things decide
 * whether a scan runs: the caller's request, held in m_discoveryEnabled, and the power state of
 * the local adapter, which arrives in onBluetoothHostModeChanged(). The scanner exists only while
 * the adapter is powered, so the methods that use it test m_discoveryAgent first. Its results go
 * through deviceDiscovered(), which updates a known entry or adds a new one. Without a usable
 * adapter m_localDevice is not created and the object stays idle.
 */
#include "bluetoothdiscovery.h"

#include "connection/discovery/discoveryloggingcategories.h"
#include "core/wireenum.h"
#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"
#include "bluetooth/bluetoothdevicescanner.h"
#include "bluetooth/bluetoothlocaladapter.h"
#include "bluetooth/bluetoothplatform.h"

BluetoothDiscovery::BluetoothDiscovery(QObject *parent) : BluetoothDiscovery(BluetoothPlatform::system(), parent) {}

BluetoothDiscovery::BluetoothDiscovery(BluetoothPlatform *platform, QObject *parent)
    : QObject(parent), m_platform(platform), m_deviceInfos(new BluetoothDeviceInfos(this))
{
    if (!m_platform->adapterValid()) {
        qCWarning(dcBluetoothDiscovery()) << "No bluetooth device available.";
        return;
    }
    const QList<QBluetoothHostInfo> adapters = m_platform->adapters();
    if (adapters.isEmpty()) {
        qCWarning(dcBluetoothDiscovery()) << "No bluetooth device available currently.";
        return;
    }

    m_bluetoothAvailable = true;
    m_localDevice = m_platform->createLocalAdapter(adapters.first().address(), this);
    connect(m_localDevice, &BluetoothLocalAdapter::hostModeStateChanged, this,
            &BluetoothDiscovery::onBluetoothHostModeChanged);
    // The signal reports only later changes, so the present mode is passed in by hand; on a
    // powered adapter this creates the scanner.
    onBluetoothHostModeChanged(m_localDevice->hostMode());
}

bool BluetoothDiscovery::bluetoothAvailable() const
{
    return m_bluetoothAvailable;
}

bool BluetoothDiscovery::bluetoothEnabled() const
{
    qCDebug(dcBluetoothDiscovery()) << "bluetoothEnabled(): m_bluetoothAvailable:"
                                    << (m_bluetoothAvailable ? "true" : "false");
    if (!m_localDevice)
        return false;
    return m_localDevice->hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void BluetoothDiscovery::setBluetoothEnabled(bool enabled)
{
    if (!m_localDevice)
        return;
    // Only a request to the adapter is made here; the scanner, the device list and
    // bluetoothEnabledChanged follow when it reports its new mode.
    const bool poweredOff = m_localDevice->hostMode() == QBluetoothLocalDevice::HostPoweredOff;
    if (enabled && poweredOff)
        m_localDevice->powerOn();
    else if (!enabled && !poweredOff)
        m_localDevice->setHostMode(QBluetoothLocalDevice::HostPoweredOff);
}

bool BluetoothDiscovery::discoveryEnabled() const
{
    return m_discoveryEnabled;
}

void BluetoothDiscovery::setDiscoveryEnabled(bool enabled)
{
    if (m_discoveryEnabled != enabled) {
        m_discoveryEnabled = enabled;
        emit discoveryEnabledChanged(enabled);
    }
    // Also when unchanged: asking again restarts a running discovery.
    if (m_discoveryEnabled)
        start();
    else
        stop();
}

bool BluetoothDiscovery::discovering() const
{
    return m_discoveryAgent && m_discoveryAgent->isActive();
}

BluetoothDeviceInfos *BluetoothDiscovery::deviceInfos() const
{
    return m_deviceInfos;
}

void BluetoothDiscovery::start()
{
    if (!m_discoveryAgent || !bluetoothEnabled())
        return;

    if (m_discoveryAgent->isActive())
        m_discoveryAgent->stop();

    const QList<QBluetoothDeviceInfo> known = m_discoveryAgent->discoveredDevices();
    // Devices the scanner already knows are passed on again, in case the list lacks them; those
    // already listed are updated, so no second entry appears.
    for (const QBluetoothDeviceInfo &deviceInfo : known) {
        qCDebug(dcBluetoothDiscovery()) << "Already discovered device:" << deviceInfo.name();
        deviceDiscovered(deviceInfo);
    }

    qCDebug(dcBluetoothDiscovery()) << "Starting discovery.";
    m_discoveryAgent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    emit discoveringChanged();
}

// m_discoveryEnabled is left alone, so a scan ended by switching the adapter off starts again once
// it is powered.
void BluetoothDiscovery::stop()
{
    if (!m_discoveryAgent)
        return;
    qCDebug(dcBluetoothDiscovery()) << "Stopping discovering.";
    m_discoveryAgent->stop();
    emit discoveringChanged();
}

void BluetoothDiscovery::deviceDiscovered(const QBluetoothDeviceInfo &deviceInfo)
{
    qCDebug(dcBluetoothDiscovery()) << "Device discovered:" << deviceInfo.name() << deviceInfo.address().toString()
                                    << deviceInfo.deviceUuid() << deviceInfo.serviceUuids();

    // Platforms that hide addresses report a device UUID instead; only one of
    // the two identifies the device.
    const bool byUuid = !deviceInfo.deviceUuid().isNull();
    const QList<BluetoothDeviceInfo *> entries = m_deviceInfos->deviceInfos();
    for (BluetoothDeviceInfo *entry : entries) {
        const QBluetoothDeviceInfo known = entry->bluetoothDeviceInfo();
        // The new record decides which key is compared: with a UUID the addresses are ignored, and
        // without one the UUIDs are.
        if (byUuid ? known.deviceUuid() == deviceInfo.deviceUuid() : known.address() == deviceInfo.address()) {
            qCDebug(dcBluetoothDiscovery()) << (byUuid ? "Updating discovery result (UUID)"
                                                       : "Updating discovery result (MAC)");
            // The entry keeps its place in the list and its pointer; its deviceChanged signal
            // tells the model to refresh the row.
            entry->setBluetoothDeviceInfo(deviceInfo);
            return;
        }
    }

    auto *entry = new BluetoothDeviceInfo(deviceInfo);
    qCDebug(dcBluetoothDiscovery()) << "[+]" << entry->name() << "(" << entry->address() << ")"
                                    << (entry->isLowEnergy() ? "LE" : "") << deviceInfo.serviceUuids();
    // From here the list owns the entry, which was created without a parent.
    m_deviceInfos->addBluetoothDeviceInfo(entry);
}

void BluetoothDiscovery::discoveryFinished()
{
    qCDebug(dcBluetoothDiscovery()) << "Discovery finished" << (m_discoveryEnabled ? "true" : "false");
    // A scan ends by itself, so it is started again for as long as discovery is wanted and a
    // scanner exists.
    if (m_discoveryEnabled && m_discoveryAgent) {
        qCDebug(dcBluetoothDiscovery()) << "Restarting discovery";
        m_discoveryAgent->start();
    }
}

// Only logged: start() and stop() cancel scans themselves, and a restart from here would work
// against them.
void BluetoothDiscovery::discoveryCancelled()
{
    qCDebug(dcBluetoothDiscovery()) << "Discovery cancelled";
}

void BluetoothDiscovery::onError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qCWarning(dcBluetoothDiscovery()) << "Discovery error:" << qUtf8Printable(WireEnum::toKey(error))
                                      << (m_discoveryAgent ? m_discoveryAgent->errorString() : QString());
    // An error can end the scan, so observers are told to read discovering() again;
    // m_discoveryEnabled stays as it is.
    emit discoveringChanged();
}

void BluetoothDiscovery::onBluetoothHostModeChanged(QBluetoothLocalDevice::HostMode hostMode)
{
    qCDebug(dcBluetoothDiscovery()).noquote() << "Host mode changed" << WireEnum::toKey(hostMode);

    if (hostMode == QBluetoothLocalDevice::HostPoweredOff) {
        if (m_discoveryAgent) {
            stop();
            // The scanner lives on until the event loop deletes it, and a late result from it
            // would refill the list cleared below.
            m_discoveryAgent->disconnect(this);
            m_discoveryAgent->deleteLater();
            m_discoveryAgent = nullptr;
        }
        m_deviceInfos->clearModel();
        emit bluetoothEnabledChanged(false);
        return;
    }

    emit bluetoothEnabledChanged(true);
    // A change between two powered modes, such as connectable to discoverable, finds the scanner
    // in place and keeps it.
    if (!m_discoveryAgent) {
        m_discoveryAgent = m_platform->createDeviceScanner(this);
        connect(m_discoveryAgent, &BluetoothDeviceScanner::deviceDiscovered, this,
                &BluetoothDiscovery::deviceDiscovered);
        // Updates take the same slot, which recognises devices already listed.
        connect(m_discoveryAgent, &BluetoothDeviceScanner::deviceUpdated, this,
                &BluetoothDiscovery::deviceDiscovered);
        connect(m_discoveryAgent, &BluetoothDeviceScanner::errorOccurred, this, &BluetoothDiscovery::onError);
        connect(m_discoveryAgent, &BluetoothDeviceScanner::finished, this, &BluetoothDiscovery::discoveryFinished);
        connect(m_discoveryAgent, &BluetoothDeviceScanner::canceled, this, &BluetoothDiscovery::discoveryCancelled);
    }
    // Picks up a request made while the adapter was off; a running scan is left undisturbed.
    if (m_discoveryEnabled && !m_discoveryAgent->isActive())
        start();
}
