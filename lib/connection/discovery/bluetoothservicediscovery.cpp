/*
 * Keeps a Bluetooth service scan going in a loop for as long as it is wanted. discover() arms a
 * short timer, the timer starts the scanner, and the scanner's finished signal leads back to
 * discover(). Two flags steer this: m_wanted is the caller's wish and outlasts a powered-off
 * adapter, while m_discovering covers one round, from arming the timer to the end of the scan.
 * Adapter changes enter through onHostModeChanged(), which takes up a wish that could not be met
 * before.
 */
#include "bluetoothservicediscovery.h"

#include "bluetooth/bluetoothlocaladapter.h"
#include "bluetooth/bluetoothplatform.h"
#include "bluetooth/bluetoothservicescanner.h"
#include "connection/discovery/discoveryloggingcategories.h"
#include "core/wireenum.h"

#include <QBluetoothDeviceInfo>

BluetoothServiceDiscovery::BluetoothServiceDiscovery(ZintuHosts *hosts, QObject *parent)
    : BluetoothServiceDiscovery(hosts, BluetoothPlatform::system(), parent)
{
}

BluetoothServiceDiscovery::BluetoothServiceDiscovery(ZintuHosts *hosts, BluetoothPlatform *platform, QObject *parent)
    : DiscoveryBackend(parent)
    , m_hosts(hosts)
{
    // The adapters are asked for only when the platform reports a valid one; otherwise the list is
    // empty and both pointers stay null.
    const QList<QBluetoothHostInfo> adapters = platform->adapterValid() ? platform->adapters()
                                                                        : QList<QBluetoothHostInfo>();
    if (!adapters.isEmpty()) {
        const QBluetoothAddress address = adapters.first().address();
        // Adapter and scanner are made together for the same address, so a non-null m_adapter
        // implies a scanner. The slots below rely on that and use m_scanner unchecked.
        m_adapter = platform->createLocalAdapter(address, this);
        m_scanner = platform->createServiceScanner(address, this);
        connect(m_adapter, &BluetoothLocalAdapter::hostModeStateChanged, this,
                &BluetoothServiceDiscovery::onHostModeChanged);
        connect(m_scanner, &BluetoothServiceScanner::serviceDiscovered, this,
                &BluetoothServiceDiscovery::onServiceDiscovered);
        connect(m_scanner, &BluetoothServiceScanner::finished, this,
                &BluetoothServiceDiscovery::onServiceDiscoveryFinished);
    }

    // Some adapters need a moment between scans. A stop within that moment
    // cancels the start.
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(500);
    connect(&m_startTimer, &QTimer::timeout, this, [this]() {
        // m_discovering is set only after available() has found an adapter, so the scanner exists
        // here.
        if (m_wanted && m_discovering)
            m_scanner->start();
    });
}

QBluetoothUuid BluetoothServiceDiscovery::serviceUuid()
{
    return QBluetoothUuid(QStringLiteral("997936b5-d2cd-4c57-b41b-c6048320cd2b"));
}

bool BluetoothServiceDiscovery::discovering() const
{
    return m_discovering;
}

// Every mode but powered off counts as available, whether or not the adapter is discoverable.
// Without an adapter it is false.
bool BluetoothServiceDiscovery::available() const
{
    return m_adapter && m_adapter->hostMode() != QBluetoothLocalDevice::HostPoweredOff;
}

void BluetoothServiceDiscovery::discover()
{
    // Recorded before the check below, so that a request made while the adapter is off is taken up
    // once it is switched on.
    m_wanted = true;
    if (!available()) {
        qCWarning(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Bluetooth device not available. Not starting discovery.";
        return;
    }
    m_scanner->setUuidFilter(serviceUuid());
    // A round is already under way; starting the timer again would only postpone its scan.
    if (m_discovering)
        return;
    qCDebug(dcBluetoothDiscovery()).noquote() << "BluetoothServiceDiscovery: Service scan started for service: "
                                              + serviceUuid().toString();
    setDiscovering(true);
    m_startTimer.start();
}

// The order matters: with m_wanted cleared first, a finished signal caused by stopping the scanner
// does not begin another round, and with m_discovering already false it does not report the change
// a second time.
void BluetoothServiceDiscovery::stopDiscovery()
{
    m_wanted = false;
    m_startTimer.stop();
    if (m_discovering)
        setDiscovering(false);
    if (m_scanner)
        m_scanner->stop();
}

// Emits only on a real change, so callers may set the same value repeatedly.
void BluetoothServiceDiscovery::setDiscovering(const bool &discovering)
{
    if (m_discovering == discovering)
        return;
    m_discovering = discovering;
    emit discoveringChanged(discovering);
}

void BluetoothServiceDiscovery::onHostModeChanged(QBluetoothLocalDevice::HostMode mode)
{
    qCDebug(dcBluetoothDiscovery()).noquote() << "Bluetooth host mode changed" << WireEnum::toKey(mode);
    if (mode != QBluetoothLocalDevice::HostPoweredOff) {
        // Without a standing wish, switching the adapter on starts nothing.
        if (m_wanted) {
            qCDebug(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Bluetooth device available. Starting discovery.";
            discover();
        }
        return;
    }
    qCDebug(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Bluetooth adapter disabled. Stopping discovering";
    // m_wanted is left alone, so that the change back from powered off calls discover() again.
    m_scanner->stop();
}

// Called for each find during a scan and again for the whole list at its end. It only writes to
// the log.
void BluetoothServiceDiscovery::onServiceDiscovered(const QBluetoothServiceInfo &info)
{
    qCDebug(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Discovered service on" << info.device().name()
                                    << info.device().address().toString();
    qCDebug(dcBluetoothDiscovery()) << "\tDevive name:" << info.device().name();
    qCDebug(dcBluetoothDiscovery()) << "\tService name:" << info.attribute(QBluetoothServiceInfo::ServiceName).toString();
    qCDebug(dcBluetoothDiscovery()) << "\tDescription:"
                                    << info.attribute(QBluetoothServiceInfo::ServiceDescription).toString();
    qCDebug(dcBluetoothDiscovery()) << "\tProvider:" << info.attribute(QBluetoothServiceInfo::ServiceProvider).toString();
    qCDebug(dcBluetoothDiscovery()) << "\tDocumentation:"
                                    << info.attribute(QBluetoothServiceInfo::DocumentationUrl).toString();
    qCDebug(dcBluetoothDiscovery()) << "\tL2CAP protocol service multiplexer:"
                                    << info.protocolServiceMultiplexer();
    qCDebug(dcBluetoothDiscovery()) << "\tRFCOMM server channel:" << info.serverChannel();
    // Only the first class UUID is compared. The list may be empty, and first() must not be called
    // on an empty list.
    const QList<QBluetoothUuid> classUuids = info.serviceClassUuids();
    if (!classUuids.isEmpty() && classUuids.first() == serviceUuid())
        qCDebug(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Found zintu rfcom service!";
}

void BluetoothServiceDiscovery::onServiceDiscoveryFinished()
{
    // Cleared before discover() is called below, which would otherwise take the finished round for
    // a running one and return without arming the timer.
    if (m_discovering)
        setDiscovering(false);
    const QList<QBluetoothServiceInfo> services = m_scanner->discoveredServices();
    for (const QBluetoothServiceInfo &info : services)
        onServiceDiscovered(info);
    if (!m_wanted)
        return;
    // An adapter lost during the scan ends the loop here; m_wanted stays set, and
    // onHostModeChanged() resumes it.
    if (available())
        discover();
    else
        qCWarning(dcBluetoothDiscovery()) << "BluetoothServiceDiscovery: Not restarting discovery, the bluetooth adapter is not available.";
}
