/*
 * Drives the Wi-Fi set-up of a device over Bluetooth LE. connectToDevice opens a link,
 * setupServices creates the service objects once discovery ends, and the wireless service then
 * fetches the network list and the current connection, after which the status becomes Loaded.
 * Wireless requests leave as JSON lines cut into small writes; their replies are joined again in
 * receiveReplyData and dispatched by processWiFiPacket. Requests that await a reply share one
 * timer. m_link numbers the links, so that queued events of an earlier one are dropped, and
 * resetLinkState and releaseController clear what belongs to a link.
 */
#include "btwifisetup.h"

#include "core/wireenum.h"
#include "network/bluetoothdeviceinfo.h"
#include "bluetooth/bluetoothlecontroller.h"
#include "bluetooth/bluetoothleservice.h"
#include "bluetooth/bluetoothplatform.h"
#include "network/networkloggingcategories.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <limits>

namespace {

// These come from Qt's table of assigned Bluetooth numbers; the services below use 128-bit UUIDs
// of their own.
const QBluetoothUuid deviceInformationServiceUuid(QBluetoothUuid::ServiceClassUuid::DeviceInformation);
const QBluetoothUuid manufacturerNameCharacteristicUuid(QBluetoothUuid::CharacteristicType::ManufacturerNameString);
const QBluetoothUuid modelNumberCharacteristicUuid(QBluetoothUuid::CharacteristicType::ModelNumberString);
const QBluetoothUuid softwareRevisionCharacteristicUuid(QBluetoothUuid::CharacteristicType::SoftwareRevisionString);
const QBluetoothUuid firmwareRevisionCharacteristicUuid(QBluetoothUuid::CharacteristicType::FirmwareRevisionString);
const QBluetoothUuid hardwareRevisionCharacteristicUuid(QBluetoothUuid::CharacteristicType::HardwareRevisionString);

const QBluetoothUuid networkServiceUuid(QStringLiteral("ef6d6610-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid networkStatusCharacteristicUuid(QStringLiteral("ef6d6611-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid networkCommandCharacteristicUuid(QStringLiteral("ef6d6612-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid networkingEnabledCharacteristicUuid(QStringLiteral("ef6d6614-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid wirelessEnabledCharacteristicUuid(QStringLiteral("ef6d6615-b8af-49e0-9eca-ab343513641c"));

// wirelessService is the UUID, while the member m_wirelessService is the service object created
// from it.
const QBluetoothUuid wirelessService(QStringLiteral("e081fec0-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid wirelessCommandCharacteristicUuid(QStringLiteral("e081fec1-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid wirelessResponseCharacteristicUuid(QStringLiteral("e081fec2-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid wirelessStatusCharacteristicUuid(QStringLiteral("e081fec3-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid wirelessServiceVersionCharacteristicUuid(QStringLiteral("e081fec5-f757-4449-b9c9-bfa83133f7fc"));

const QBluetoothUuid systemServiceUuid(QStringLiteral("e081fed0-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid systemCommandCharacteristicUuid(QStringLiteral("e081fed1-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid systemResponseCharacteristicUuid(QStringLiteral("e081fed2-f757-4449-b9c9-bfa83133f7fc"));

// Attribute writes of the set-up device take at most this many bytes.
constexpr int chunkSize = 20;

// All bytes as one big-endian unsigned number; empty reads as 0.
quint64 numericValue(const QByteArray &value)
{
    // Going through hex text spares a byte loop: the bytes 01 2C become "012c" and read as 300. A
    // number too large for 64 bits fails to convert and reads as 0 too.
    return value.toHex().toULongLong(nullptr, 16);
}

// The device's number as one of the values the enum names, or fallback: a
// number outside them is no value of the enum at all.
template<typename Enum>
Enum knownValue(qint64 value, Enum fallback)
{
    // The range is checked before the cast to int, since a large number could otherwise wrap onto
    // a valid one: 4294967297 would turn into 1. valueToKey returns null for a number the enum
    // does not name.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
        || !QMetaEnum::fromType<Enum>().valueToKey(int(value)))
        return fallback;
    return Enum(value);
}

// Above qint64 it is no status either.
template<typename Enum>
Enum knownStatus(const QByteArray &value, Enum fallback)
{
    // The comparison is made unsigned, before the conversion to qint64: eight bytes of FF would
    // otherwise arrive in knownValue as -1. An empty value reads as 0 and is then looked up like
    // any other number.
    const quint64 number = numericValue(value);
    return number > quint64(std::numeric_limits<int>::max()) ? fallback : knownValue(qint64(number), fallback);
}

} // namespace

BtWiFiSetup::BtWiFiSetup(QObject *parent) : BtWiFiSetup(BluetoothPlatform::system(), parent) {}

BtWiFiSetup::BtWiFiSetup(BluetoothPlatform *platform, QObject *parent)
    : QObject(parent), m_platform(platform), m_accessPoints(new WirelessAccessPoints(this))
{
    qRegisterMetaType<const BluetoothDeviceInfo *>("const BluetoothDeviceInfo*");

    // Single shot, because scheduleReplyTimeout sets the timer anew for whichever deadline comes
    // next.
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &BtWiFiSetup::onReplyTimeout);
    // Also single shot: processCurrentConnection starts it for one re-ask at a time and counts how
    // many there have been.
    m_currentConnectionRetryTimer.setSingleShot(true);
    m_currentConnectionRetryTimer.setInterval(defaultCurrentConnectionRetryInterval);
    connect(&m_currentConnectionRetryTimer, &QTimer::timeout, this, &BtWiFiSetup::loadCurrentConnection);

    connect(this, &BtWiFiSetup::bluetoothStatusChanged, this, [](BluetoothStatus status) {
        qCDebug(dcBtWiFiSetup()).noquote() << "Bluetooth status changed" << WireEnum::toKey(status);
    });
}

BtWiFiSetup::~BtWiFiSetup()
{
    qCDebug(dcBtWiFiSetup()) << "Destroying BtWifiSetup";
    // The controller goes first, while the timers and buffers it may still
    // reach through its signals exist.
    if (m_controller) {
        // The connections are cut before the delete, so that a signal sent while the controller is
        // torn down does not call back into this object.
        m_controller->disconnect(this);
        delete m_controller;
    }
}

// Replaces whatever link exists with a new one to the given device. It returns before the
// connection stands; progress shows in bluetoothStatus, and errors arrive through
// bluetoothConnectionError.
void BtWiFiSetup::connectToDevice(const BluetoothDeviceInfo *device)
{
    if (!device) {
        qCWarning(dcBtWiFiSetup()) << "Cannot connect to a device that does not exist";
        return;
    }
    qCDebug(dcBtWiFiSetup()) << "Connecting to device" << device->address() << device->name();

    // Events already queued for the previous link captured the old number, so raising it makes
    // them return at once. With m_link going from 4 to 5, a late handler holding 4 no longer
    // matches.
    ++m_link;
    resetLinkState();
    // releaseController cuts the signals of the old controller, so onControllerDisconnected will
    // not run for it and its clean-up is done here instead.
    if (m_controller) {
        releaseController();
        // The pointer is cleared and announced before the list is emptied, so that no binding is
        // left with a current connection that has gone from the list.
        m_currentConnection = nullptr;
        emit currentConnectionChanged();
        clearAccessPoints();
        setBluetoothStatus(BluetoothStatusDisconnected);
        m_wirelessServiceVersion = 1;
        emit wirelessServiceVersionChanged();
    }

    m_controller = m_platform->createCentral(device->bluetoothDeviceInfo(), this);
    // Counts the repeated service discoveries in setupServices. Being kept on the controller, the
    // count starts at 0 with each new link.
    m_controller->setProperty("retries", 0);

    // Connected, disconnected and error are handled on a later turn of the
    // event loop; by then this link may have been replaced, and the events of
    // a replaced link must not touch the current one.
    const quint64 link = m_link;
    // Address and name are copied now, because the connected handler runs later and the device
    // object may be gone by then.
    const QString address = device->address();
    const QString name = device->name();
    connect(m_controller, &BluetoothLeController::connected, this, [this, link, address, name]() {
        if (link != m_link || !m_controller)
            return;
        qCInfo(dcBtWiFiSetup()) << "Bluetooth connected" << address << name;
        onControllerConnected();
    }, Qt::QueuedConnection);
    connect(m_controller, &BluetoothLeController::stateChanged, this,
            [](QLowEnergyController::ControllerState state) {
                qCInfo(dcBtWiFiSetup()).noquote() << "Bluetooth constroller state changed" << WireEnum::toKey(state);
            });
    connect(m_controller, &BluetoothLeController::disconnected, this, [this, link]() {
        if (link == m_link && m_controller)
            onControllerDisconnected();
    }, Qt::QueuedConnection);
    connect(m_controller, &BluetoothLeController::errorOccurred, this, [this, link](QLowEnergyController::Error error) {
        if (link == m_link && m_controller)
            onControllerError(error);
    }, Qt::QueuedConnection);
    // This connection is not queued and carries no link number; releaseController's disconnect is
    // what keeps an old controller from reaching the handler.
    connect(m_controller, &BluetoothLeController::discoveryFinished, this, &BtWiFiSetup::onServiceDiscoveryFinished);

    setBluetoothStatus(BluetoothStatusConnectingToBluetooth);
    m_controller->connectToDevice();
}

QString BtWiFiSetup::wirelessServiceUuid()
{
    return wirelessService.toString(QUuid::WithoutBraces);
}

// Only asks for the disconnect. Status, services and access points stay as they are until the
// disconnected signal reaches onControllerDisconnected.
void BtWiFiSetup::disconnectFromDevice()
{
    if (m_controller)
        m_controller->disconnectFromDevice();
}

// Sends a Connect request whose "p" object holds the ssid as "e" and the password as "p", with "h"
// added only for a hidden network. The call does not wait: a refusal, a failed write or a missing
// reply shows later as wifiSetupError, and joining the network shows through the wireless status.
void BtWiFiSetup::connectDeviceToWiFi(const QString &ssid, const QString &password, bool hidden)
{
    if (m_bluetoothStatus != BluetoothStatusConnectedToBluetooth && m_bluetoothStatus != BluetoothStatusLoaded) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Cannot connect to wifi in state" << WireEnum::toKey(m_bluetoothStatus);
        return;
    }
    QVariantMap parameters;
    parameters.insert(QStringLiteral("e"), ssid);
    parameters.insert(QStringLiteral("p"), password);
    if (hidden)
        parameters.insert(QStringLiteral("h"), true);
    sendWirelessCommand(WirelessServiceCommandConnect, parameters);
}

void BtWiFiSetup::disconnectDeviceFromWiFi()
{
    if (!linked()) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Cannot disconnect from wifi in state"
                                             << WireEnum::toKey(m_bluetoothStatus);
        return;
    }
    sendWirelessCommand(WirelessServiceCommandDisconnect);
}

// The scan reply itself brings no list. On success processWiFiPacket calls loadNetworks, and the
// reply to that second request updates the access points.
void BtWiFiSetup::scanWiFi()
{
    if (!linked()) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Cannot scan for wifi networks in state"
                                             << WireEnum::toKey(m_bluetoothStatus);
        return;
    }
    sendWirelessCommand(WirelessServiceCommandScan);
}

// The system service is optional in setupServices, so its absence is an ordinary case here. True
// means that every part of the request was accepted for writing, not that the device has acted on
// it: no reply is awaited, and a write error found later comes through onServiceError as
// wifiSetupError.
bool BtWiFiSetup::pressPushButton()
{
    if (!m_systemService) {
        qCWarning(dcBtWiFiSetup()) << "System service not available. Cannot perform push button pairing";
        return false;
    }
    qCDebug(dcBtWiFiSetup()).noquote() << "Sending" << WireEnum::toKey(SystemServiceCommandPushAuthentication);
    QVariantMap request;
    request.insert(QStringLiteral("c"), int(SystemServiceCommandPushAuthentication));
    if (!streamData(m_systemService, systemCommandCharacteristicUuid, request)) {
        writeFailed("system command");
        return false;
    }
    return true;
}

int BtWiFiSetup::wirelessServiceVersion() const
{
    return m_wirelessServiceVersion;
}

BtWiFiSetup::BluetoothStatus BtWiFiSetup::bluetoothStatus() const
{
    return m_bluetoothStatus;
}

QString BtWiFiSetup::modelNumber() const
{
    return m_modelNumber;
}

QString BtWiFiSetup::manufacturer() const
{
    return m_manufacturer;
}

QString BtWiFiSetup::softwareRevision() const
{
    return m_softwareRevision;
}

QString BtWiFiSetup::firmwareRevision() const
{
    return m_firmwareRevision;
}

QString BtWiFiSetup::hardwareRevision() const
{
    return m_hardwareRevision;
}

BtWiFiSetup::NetworkStatus BtWiFiSetup::networkStatus() const
{
    return m_networkStatus;
}

BtWiFiSetup::WirelessStatus BtWiFiSetup::wirelessStatus() const
{
    return m_wirelessStatus;
}

bool BtWiFiSetup::networkingEnabled() const
{
    return m_networkingEnabled;
}

// Writes the command and leaves m_networkingEnabled alone. The property follows when
// processNetworkStatus handles a status from the device, so a binding does not show a switch the
// device has not made.
void BtWiFiSetup::setNetworkingEnabled(bool networkingEnabled)
{
    if (!linked()) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Cannot switch networking in state"
                                             << WireEnum::toKey(m_bluetoothStatus);
        return;
    }
    writeNetworkCommand(networkingEnabled ? NetworkServiceCommandEnableNetworking
                                          : NetworkServiceCommandDisableNetworking);
}

bool BtWiFiSetup::wirelessEnabled() const
{
    return m_wirelessEnabled;
}

// As with networking, the property is not set here; processWirelessStatus derives it from the
// status the device reports.
void BtWiFiSetup::setWirelessEnabled(bool wirelessEnabled)
{
    if (!linked()) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Cannot switch wireless in state" << WireEnum::toKey(m_bluetoothStatus);
        return;
    }
    writeNetworkCommand(wirelessEnabled ? NetworkServiceCommandEnableWireless : NetworkServiceCommandDisableWireless);
}

WirelessAccessPoints *BtWiFiSetup::accessPoints() const
{
    return m_accessPoints;
}

WirelessAccessPoint *BtWiFiSetup::currentConnection() const
{
    return m_currentConnection;
}

int BtWiFiSetup::replyTimeout() const
{
    return m_replyTimeout;
}

// Takes effect for requests sent from now on; those already waiting keep the deadline they were
// given.
void BtWiFiSetup::setReplyTimeout(int milliseconds)
{
    m_replyTimeout = milliseconds;
}

int BtWiFiSetup::currentConnectionRetryInterval() const
{
    return m_currentConnectionRetryTimer.interval();
}

// If a re-ask is already waiting, Qt restarts its wait with the new interval.
void BtWiFiSetup::setCurrentConnectionRetryInterval(int milliseconds)
{
    m_currentConnectionRetryTimer.setInterval(milliseconds);
}

// Common entry for notifications of the network and wireless services and for finished reads of
// the wireless service, told apart by the characteristic alone.
void BtWiFiSetup::characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (characteristic == wirelessServiceVersionCharacteristicUuid) {
        qCDebug(dcBtWiFiSetup()) << "Wireless service version received:" << value;
        // The version is sent as decimal text, unlike the status values: the single byte "2" gives
        // 2 here, where numericValue would give 50. Text that is no number gives 0.
        m_wirelessServiceVersion = value.toInt();
        emit wirelessServiceVersionChanged();
    } else if (characteristic == wirelessResponseCharacteristicUuid) {
        receiveReplyData(characteristic, value);
    } else if (characteristic == wirelessStatusCharacteristicUuid) {
        processWirelessStatus(value);
    } else if (characteristic == networkStatusCharacteristicUuid) {
        processNetworkStatus(value);
    } else {
        qCWarning(dcBtWiFiSetup()) << "Unhandled packet from characteristic" << characteristic;
    }
}

// The status changes before the services are known. From here linked() is true although the
// service pointers may still be null, which is why the send methods check them again.
void BtWiFiSetup::onControllerConnected()
{
    m_controller->discoverServices();
    setBluetoothStatus(BluetoothStatusConnectedToBluetooth);
}

// Ends the link after the device or this side closed it. Nothing reconnects by itself; a new link
// needs another connectToDevice.
void BtWiFiSetup::onControllerDisconnected()
{
    qCInfo(dcBtWiFiSetup()) << "Bluetooth disconnected";
    // A second disconnected event or a late error still in the queue now belongs to an old number
    // and is ignored.
    ++m_link;
    resetLinkState();
    setBluetoothStatus(BluetoothStatusDisconnected);
    releaseController();
    m_currentConnection = nullptr;
    emit currentConnectionChanged();
    clearAccessPoints();
}

// Reports the error without touching the link: the controller stays in place until it signals
// disconnected or connectToDevice replaces it.
void BtWiFiSetup::onControllerError(QLowEnergyController::Error error)
{
    qCWarning(dcBtWiFiSetup()).noquote() << "Bluetooth error:" << WireEnum::toKey(error);
    emit bluetoothConnectionError();
}

void BtWiFiSetup::onServiceDiscoveryFinished()
{
    qCDebug(dcBtWiFiSetup()) << "Bluetooth service discovery finished";
    setupServices();
}

// Runs after every finished service discovery, repeated ones included, so the service objects of
// an earlier round are released first. Device information, network and wireless service are
// required, the system service is not.
void BtWiFiSetup::setupServices()
{
    qCDebug(dcBtWiFiSetup()) << "Setting up Bluetooth services";
    releaseServices();

    m_deviceInformationService = m_controller->createServiceObject(deviceInformationServiceUuid, m_controller);
    m_networkService = m_controller->createServiceObject(networkServiceUuid, m_controller);
    m_wirelessService = m_controller->createServiceObject(wirelessService, m_controller);
    m_systemService = m_controller->createServiceObject(systemServiceUuid, m_controller);

    if (!m_wirelessService || !m_deviceInformationService || !m_networkService) {
        // The count is 0, 1 and 2 in the first three failed rounds, and each of them starts
        // another discovery; the fourth finds 3 and disconnects.
        const int retries = m_controller->property("retries").toInt();
        if (retries > 2) {
            qCWarning(dcBtWiFiSetup()) << "Required services not found on remote device. Disconnecting";
            m_controller->disconnectFromDevice();
            return;
        }
        qCDebug(dcBtWiFiSetup()) << "Required services not found on remote device. Retrying...";
        m_controller->discoverServices();
        m_controller->setProperty("retries", retries + 1);
        return;
    }

    // The error signal does not say which service sent it, so the lambda adds the pointer;
    // onServiceError uses it to tell which kind of command failed.
    const auto watchErrors = [this](BluetoothLeService *service) {
        connect(service, &BluetoothLeService::errorOccurred, this,
                [this, service](QLowEnergyService::ServiceError error) { onServiceError(service, error); });
    };

    // For each service the signals are connected before discoverDetails is called, because the
    // state change it leads to is what starts the further set-up.
    connect(m_deviceInformationService, &BluetoothLeService::stateChanged, this,
            &BtWiFiSetup::onDeviceInformationServiceStateChanged);
    watchErrors(m_deviceInformationService);
    m_deviceInformationService->discoverDetails();

    connect(m_networkService, &BluetoothLeService::stateChanged, this, &BtWiFiSetup::onNetworkServiceStateChanged);
    connect(m_networkService, &BluetoothLeService::characteristicChanged, this, &BtWiFiSetup::characteristicChanged);
    watchErrors(m_networkService);
    m_networkService->discoverDetails();

    connect(m_wirelessService, &BluetoothLeService::stateChanged, this, &BtWiFiSetup::onWirelessServiceStateChanged);
    connect(m_wirelessService, &BluetoothLeService::characteristicChanged, this,
            &BtWiFiSetup::characteristicChanged);
    // The version is fetched by an explicit read, whose result comes as characteristicRead rather
    // than as a notification; both end in the same dispatcher.
    connect(m_wirelessService, &BluetoothLeService::characteristicRead, this, &BtWiFiSetup::characteristicChanged);
    watchErrors(m_wirelessService);
    m_wirelessService->discoverDetails();

    if (m_systemService) {
        connect(m_systemService, &BluetoothLeService::stateChanged, this, &BtWiFiSetup::onSystemServiceStateChanged);
        watchErrors(m_systemService);
        m_systemService->discoverDetails();
    }
}

// Walks over the addresses of the four members, so that each pointer can be set to null as well.
// Deletion is deferred because a service may be in the middle of sending the signal that led here.
// Services already null are skipped, so calling it twice does no harm.
void BtWiFiSetup::releaseServices()
{
    for (BluetoothLeService **service :
         {&m_deviceInformationService, &m_networkService, &m_wirelessService, &m_systemService}) {
        if (*service) {
            (*service)->disconnect(this);
            (*service)->deleteLater();
            *service = nullptr;
        }
    }
}

// The services go first, since they were created with the controller as their parent. The pointer
// is null afterwards, which the queued handlers and receiveReplyData test to see that the link has
// ended.
void BtWiFiSetup::releaseController()
{
    if (!m_controller)
        return;
    releaseServices();
    m_controller->disconnect(this);
    m_controller->deleteLater();
    m_controller = nullptr;
}

// Drops what only made sense on the previous link. A half-received reply left in the buffers would
// be joined to the first bytes of the next device, and a request left waiting would later be
// reported as unanswered by a device that never got it.
void BtWiFiSetup::resetLinkState()
{
    m_receiveBuffers.clear();
    m_pendingReplies.clear();
    m_replyTimer.stop();
    m_currentConnectionRetryTimer.stop();
    m_currentConnectionRetries = 0;
}

// Called for every state the service passes through, but acts only once the details are
// discovered, as do the three handlers below.
void BtWiFiSetup::onDeviceInformationServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered || !m_deviceInformationService)
        return;
    qCDebug(dcBtWiFiSetup()) << "Device info service discovered";

    const auto text = [this](const QBluetoothUuid &characteristic) {
        return QString::fromUtf8(m_deviceInformationService->characteristicValue(characteristic));
    };
    m_manufacturer = text(manufacturerNameCharacteristicUuid);
    emit manufacturerChanged();
    m_modelNumber = text(modelNumberCharacteristicUuid);
    emit modelNumberChanged();
    m_softwareRevision = text(softwareRevisionCharacteristicUuid);
    emit softwareRevisionChanged();
    m_firmwareRevision = text(firmwareRevisionCharacteristicUuid);
    emit firmwareRevisionChanged();
    m_hardwareRevision = text(hardwareRevisionCharacteristicUuid);
    emit hardwareRevisionChanged();
}

void BtWiFiSetup::onNetworkServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered || !m_networkService)
        return;
    qCDebug(dcBtWiFiSetup()) << "Network service discovered";

    // Without these three the status properties could not be filled, so the link is given up. The
    // command characteristic is not checked; if it is missing, writeNetworkCommand reports the
    // failure when it is used.
    if (!m_networkService->hasCharacteristic(networkStatusCharacteristicUuid)
        || !m_networkService->hasCharacteristic(networkingEnabledCharacteristicUuid)
        || !m_networkService->hasCharacteristic(wirelessEnabledCharacteristicUuid)) {
        qCWarning(dcBtWiFiSetup()) << "Required characteristics not found on remote device (NetworkService)";
        m_controller->disconnectFromDevice();
        return;
    }

    m_networkService->subscribe(networkStatusCharacteristicUuid);
    m_networkService->subscribe(networkingEnabledCharacteristicUuid);
    m_networkService->subscribe(wirelessEnabledCharacteristicUuid);

    // Notifications only tell of later changes, so the starting values are taken from the service
    // here. They are set directly and not through processNetworkStatus, so they do not request the
    // current connection; the reply to loadNetworks leads to that.
    m_networkStatus = knownStatus(m_networkService->characteristicValue(networkStatusCharacteristicUuid),
                                  NetworkStatusUnknown);
    emit networkStatusChanged();
    m_networkingEnabled = numericValue(m_networkService->characteristicValue(networkingEnabledCharacteristicUuid)) != 0;
    emit networkingEnabledChanged();
    m_wirelessEnabled = numericValue(m_networkService->characteristicValue(wirelessEnabledCharacteristicUuid)) != 0;
    emit wirelessEnabledChanged();
}

void BtWiFiSetup::onWirelessServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered || !m_wirelessService)
        return;
    qCDebug(dcBtWiFiSetup()) << "Wifi service discovered"
                             << m_wirelessService->characteristicValue(wirelessServiceVersionCharacteristicUuid);

    // The result arrives later in characteristicChanged; until then the previous version number
    // stands.
    m_wirelessService->readCharacteristic(wirelessServiceVersionCharacteristicUuid);
    // Replies come only as notifications, so the subscription has to precede loadNetworks, or the
    // answer could be missed. That request starts the chain of network list, current connection
    // and status Loaded.
    m_wirelessService->subscribe(wirelessResponseCharacteristicUuid);
    m_wirelessService->subscribe(wirelessStatusCharacteristicUuid);

    qCDebug(dcBtWiFiSetup()) << "Fetching networks after init";
    loadNetworks();
}

void BtWiFiSetup::onSystemServiceStateChanged(QLowEnergyService::ServiceState state)
{
    if (state != QLowEnergyService::RemoteServiceDiscovered || !m_systemService)
        return;
    qCDebug(dcBtWiFiSetup()) << "System service discovered";
    m_systemService->subscribe(systemResponseCharacteristicUuid);
}

void BtWiFiSetup::onServiceError(BluetoothLeService *service, QLowEnergyService::ServiceError error)
{
    // Only a write error means that a command was lost; other service errors are logged and change
    // nothing.
    if (error != QLowEnergyService::CharacteristicWriteError) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Bluetooth service error:" << WireEnum::toKey(error);
        return;
    }
    // The error names the service but not the write that failed, so it cannot be matched to one
    // request and the whole waiting list is dropped.
    if (service == m_wirelessService) {
        // The command that was lost will not be answered; report it now
        // rather than again when its reply is overdue.
        m_pendingReplies.clear();
        m_replyTimer.stop();
        writeFailed("wireless command");
    } else if (service == m_networkService) {
        writeFailed("network command");
    } else {
        writeFailed("system command");
    }
}

void BtWiFiSetup::processWirelessStatus(const QByteArray &value)
{
    m_wirelessStatus = knownStatus(value, WirelessStatusUnknown);
    qCDebug(dcBtWiFiSetup()).noquote() << "Wireless status changed" << WireEnum::toKey(m_wirelessStatus);
    emit wirelessStatusChanged();

    // Activated means the device has joined a network, so the access point and address known so
    // far may be out of date and are requested again.
    if (m_wirelessStatus == WirelessStatusActivated)
        loadCurrentConnection();
    else if (m_wirelessStatus == WirelessStatusFailed)
        emit wifiSetupError();

    // Every status except Unavailable counts as enabled, the Unknown fallback included. The
    // enabled signal is sent only on a real change, while the status signal above goes out for
    // each notification.
    const bool enabled = m_wirelessStatus != WirelessStatusUnavailable;
    if (enabled != m_wirelessEnabled) {
        m_wirelessEnabled = enabled;
        emit wirelessEnabledChanged();
    }
}

void BtWiFiSetup::processNetworkStatus(const QByteArray &value)
{
    m_networkStatus = knownStatus(value, NetworkStatusUnknown);
    qCDebug(dcBtWiFiSetup()).noquote() << "Network status changed:" << WireEnum::toKey(m_networkStatus);
    emit networkStatusChanged();

    // Any of these three states can bring a new address, so the current connection is requested
    // again.
    if (m_networkStatus == NetworkStatusLocal || m_networkStatus == NetworkStatusConnectedSite
        || m_networkStatus == NetworkStatusGlobal)
        loadCurrentConnection();

    // Asleep is the one state that counts as networking switched off.
    const bool enabled = m_networkStatus != NetworkStatusAsleep;
    if (enabled != m_networkingEnabled) {
        m_networkingEnabled = enabled;
        emit networkingEnabledChanged();
    }
}

// Collects notifications per characteristic and handles each complete line. If {"c":1, arrives
// first and then "r":0}, a line feed and {"c", the first call only stores its part, the second
// handles one reply and leaves {"c" in the buffer for the next.
void BtWiFiSetup::receiveReplyData(const QBluetoothUuid &characteristic, const QByteArray &data)
{
    const quint64 link = m_link;
    m_receiveBuffers[characteristic].append(data);

    // Each line feed ends one reply, wherever the notifications were cut.
    // Handling a reply may replace or drop the link, so the buffer is looked
    // up again for every reply.
    while (true) {
        QByteArray &buffer = m_receiveBuffers[characteristic];
        const int end = buffer.indexOf('\n');
        if (end < 0)
            break;
        const QByteArray reply = buffer.left(end).trimmed();
        buffer.remove(0, end + 1);
        // Blank lines, also those holding just a carriage return, are skipped and not treated as
        // broken JSON.
        if (reply.isEmpty())
            continue;

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
        // After a broken line the stream can no longer be relied on, so the rest of the buffer is
        // discarded and the link is closed.
        if (error.error != QJsonParseError::NoError) {
            qCWarning(dcBtWiFiSetup()) << "Invalid json data received:" << error.errorString() << reply
                                       << "from characteristic:" << characteristic;
            m_receiveBuffers.remove(characteristic);
            m_controller->disconnectFromDevice();
            return;
        }
        processWiFiPacket(document.object().toVariantMap());
        // A slot reached through the reply's signals may have called connectToDevice or otherwise
        // ended the link. Going on would then apply old data to the new link, or create a buffer
        // for it.
        if (link != m_link || !m_controller)
            return;
    }

    // By now the complete lines have been taken out, so the limit measures only the unfinished
    // rest. Several replies in one burst may exceed it together, but a single one without a line
    // feed cannot grow without bound.
    if (m_receiveBuffers.value(characteristic).size() > maximumReplySize) {
        qCWarning(dcBtWiFiSetup()) << "Reply data without end from characteristic" << characteristic
                                   << "exceeds" << maximumReplySize << "bytes. Disconnecting";
        m_receiveBuffers.remove(characteristic);
        m_controller->disconnectFromDevice();
    }
}

// Handles one decoded reply: "c" tells which command it answers, "r" the result and "p" the
// payload. Numbers outside the enums become Invalid and UnknownError, so an unknown result is
// treated as a failure.
void BtWiFiSetup::processWiFiPacket(const QVariantMap &data)
{
    const WirelessServiceCommand command =
            knownValue(data.value(QStringLiteral("c")).toLongLong(), WirelessServiceCommandInvalid);
    const WirelessServiceResponse response =
            knownValue(data.value(QStringLiteral("r")).toLongLong(), WirelessServiceResponseUnknownError);
    // Done before the result is looked at, since a reply that reports an error is still an answer
    // and must not be counted as missing later.
    const bool awaited = replyArrived(command);

    if (response != WirelessServiceResponseSuccess) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Error in wifi command"
                                             << WireEnum::toKey(command) << ":" << WireEnum::toKey(response);
        emit wifiSetupError();
        return;
    }

    qCDebug(dcBtWiFiSetup()).noquote() << "command reply:" << WireEnum::toKey(command);
    switch (command) {
    case WirelessServiceCommandGetNetworks:
        // A device that sends lists of its own accord could keep the
        // interface busy with them.
        if (!awaited) {
            qCDebug(dcBtWiFiSetup()) << "Ignoring a network list that was not asked for";
            break;
        }
        processNetworks(data.value(QStringLiteral("p")).toList());
        // Follows the list rather than going out with it, so that processCurrentConnection can
        // find the reported point among those just stored.
        loadCurrentConnection();
        break;
    case WirelessServiceCommandConnect:
        qCDebug(dcBtWiFiSetup()) << "Connect call succeeded";
        break;
    case WirelessServiceCommandScan:
        qCDebug(dcBtWiFiSetup()) << "Fetching networks after wifi scan";
        loadNetworks();
        break;
    case WirelessServiceCommandGetCurrentConnection:
        // Taken also unasked (the device may report a change on its own); it
        // adds at most one point, within the list's bound.
        processCurrentConnection(data.value(QStringLiteral("p")).toMap());
        break;
    default:
        qCWarning(dcBtWiFiSetup()) << "Unhandled command reply";
        break;
    }
}

// With points A and B known, B being current, a list of A and C updates A in place, creates C and
// appends B, giving A, C, B. If B were not current it would be left out.
void BtWiFiSetup::processNetworks(const QVariantList &networks)
{
    // The device's list as it stands: points it no longer reports go, known
    // ones keep their object (and a host address learnt before), and the
    // point the device is on stays until it reports another.
    QHash<QString, WirelessAccessPoint *> previous = std::exchange(m_accessPointsByMac, {});
    QList<WirelessAccessPoint *> accessPoints;
    for (const QVariant &item : networks) {
        // Bounds what one reply can make this side allocate. The current connection may be
        // appended below, so the list can reach maximumAccessPoints + 1.
        if (accessPoints.count() >= maximumAccessPoints) {
            qCWarning(dcBtWiFiSetup()) << "The device lists" << networks.count() << "networks; showing the first"
                                       << maximumAccessPoints;
            break;
        }
        const QVariantMap network = item.toMap();
        const QString macAddress = network.value(QStringLiteral("m")).toString();
        // The first entry for a MAC address wins and later ones are dropped. Entries without an
        // address share the empty key, so just one of them is kept.
        if (m_accessPointsByMac.contains(macAddress))
            continue;
        // take also removes the point from previous, so that after the loop previous holds only
        // the points this list did not mention.
        WirelessAccessPoint *accessPoint = previous.take(macAddress);
        if (!accessPoint) {
            accessPoint = new WirelessAccessPoint(m_accessPoints);
            accessPoint->setMacAddress(macAddress);
        }
        accessPoint->setSsid(network.value(QStringLiteral("e")).toString());
        accessPoint->setSignalStrength(network.value(QStringLiteral("s")).toInt());
        accessPoint->setProtected(network.value(QStringLiteral("p")).toBool());
        accessPoints.append(accessPoint);
        m_accessPointsByMac.insert(macAddress, accessPoint);
    }
    // True only if the current point was known but not taken in the loop. Had it been listed
    // again, value would return null here and the point would not be added twice.
    if (m_currentConnection && previous.value(m_currentConnection->macAddress()) == m_currentConnection) {
        accessPoints.append(m_currentConnection);
        m_accessPointsByMac.insert(m_currentConnection->macAddress(), m_currentConnection);
    }
    m_accessPoints->replaceWirelessAccessPoints(accessPoints);
}

// The map and the model refer to the same points and have to be emptied together. Both callers set
// m_currentConnection to null first.
void BtWiFiSetup::clearAccessPoints()
{
    m_accessPointsByMac.clear();
    m_accessPoints->clearModel();
}

// Three outcomes: without a MAC address the device is on no network and the current connection
// becomes null; with one but no usable IP address the question is asked again later; with both,
// the point is looked up or created and becomes current.
void BtWiFiSetup::processCurrentConnection(const QVariantMap &connection)
{
    const QString macAddress = connection.value(QStringLiteral("m")).toString();
    const QString reportedAddress = connection.value(QStringLiteral("i")).toString();

    // The wizard looks for the server under this address, so only an IP
    // address literal counts.
    QHostAddress address;
    // setAddress accepts only a literal, so a host name fails and is treated like an address that
    // is not there yet.
    const bool hasAddress = !reportedAddress.isEmpty() && address.setAddress(reportedAddress);
    if (!reportedAddress.isEmpty() && !hasAddress)
        qCWarning(dcBtWiFiSetup()) << "Ignoring a host address that is no IP address:" << reportedAddress;

    if (!macAddress.isEmpty() && !hasAddress) {
        // The reply at hand is counted in before the comparison. With a limit of 3, the first two
        // replies without an address lead to a re-ask and the third gives up. The count returns to
        // 0, so a later request gets its full number of tries; the current connection stays as it
        // was.
        if (m_currentConnectionRetries + 1 >= currentConnectionRetryLimit) {
            qCWarning(dcBtWiFiSetup()) << "The device reported no IP address in" << currentConnectionRetryLimit
                                       << "replies. Giving up";
            m_currentConnectionRetries = 0;
            emit wifiSetupError();
            return;
        }
        ++m_currentConnectionRetries;
        qCDebug(dcBtWiFiSetup()) << "Retring to fetch the current connection because IP is not set yet.";
        m_currentConnectionRetryTimer.start();
        return;
    }
    m_currentConnectionRetries = 0;
    // toString writes the address in Qt's own form, so different spellings of the same address
    // compare equal later on.
    const QString hostAddress = hasAddress ? address.toString() : QString();

    m_currentConnection = macAddress.isEmpty() ? nullptr : m_accessPointsByMac.value(macAddress);
    if (m_currentConnection)
        m_currentConnection->setHostAddress(hostAddress);
    if (!m_currentConnection && !macAddress.isEmpty()) {
        // Each such reply was asked for, yet a device could name a new
        // network in every one: the point it is on takes a row of its own
        // only while the list is below its bound.
        if (m_accessPoints->count() > maximumAccessPoints) {
            WirelessAccessPoint *last = m_accessPoints->get(m_accessPoints->count() - 1);
            m_accessPointsByMac.remove(last->macAddress());
            m_accessPoints->removeWirelessAccessPoint(last);
            last->deleteLater();
        }
        auto *accessPoint = new WirelessAccessPoint(m_accessPoints);
        accessPoint->setSsid(connection.value(QStringLiteral("e")).toString());
        accessPoint->setMacAddress(macAddress);
        accessPoint->setSignalStrength(connection.value(QStringLiteral("s")).toInt());
        accessPoint->setProtected(connection.value(QStringLiteral("p")).toBool());
        accessPoint->setHostAddress(hostAddress);
        m_accessPoints->addWirelessAccessPoint(accessPoint);
        m_accessPointsByMac.insert(macAddress, accessPoint);
        m_currentConnection = accessPoint;
    }

    if (m_currentConnection)
        qCDebug(dcBtWiFiSetup()) << "current connection is:" << m_currentConnection->ssid()
                                 << m_currentConnection->macAddress() << m_currentConnection->hostAddress();
    else
        qCDebug(dcBtWiFiSetup()) << "current connection is:" << "none";
    // Sent even if the point is the same as before, because its host address may have changed.
    emit currentConnectionChanged();

    // The first reply that gets this far completes the loading; later ones on the same link do not
    // announce the status again.
    if (m_bluetoothStatus != BluetoothStatusLoaded)
        setBluetoothStatus(BluetoothStatusLoaded);
}

// Cuts the request into consecutive writes: a frame of 45 bytes goes out as 20, 20 and 5. JSON
// escapes line feeds inside strings, so the raw one at the end is the only one and marks where the
// request stops. On false, earlier parts may already have been written.
bool BtWiFiSetup::streamData(BluetoothLeService *service, const QBluetoothUuid &characteristic,
                             const QVariantMap &request)
{
    // Compact, with the keys sorted, one line per request.
    const QByteArray frame = QJsonDocument(QJsonObject::fromVariantMap(request)).toJson(QJsonDocument::Compact) + '\n';
    for (int position = 0; position < frame.size(); position += chunkSize) {
        if (!service->writeCharacteristic(characteristic, frame.mid(position, chunkSize))) {
            qCWarning(dcBtWiFiSetup()) << "The device has no characteristic" << characteristic;
            return false;
        }
    }
    return true;
}

// Sends {"c":command}, with "p" added only if there are parameters, and notes that a reply is due.
// A missing service is only logged, while a refused write also sends wifiSetupError.
void BtWiFiSetup::sendWirelessCommand(WirelessServiceCommand command, const QVariantMap &parameters)
{
    if (!m_wirelessService) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Wireless service not available. Cannot send"
                                             << WireEnum::toKey(command);
        return;
    }
    // The request is never logged: a Connect request holds the password.
    qCDebug(dcBtWiFiSetup()).noquote() << "Sending" << WireEnum::toKey(command);
    QVariantMap request;
    request.insert(QStringLiteral("c"), int(command));
    if (!parameters.isEmpty())
        request.insert(QStringLiteral("p"), parameters);
    if (!streamData(m_wirelessService, wirelessCommandCharacteristicUuid, request)) {
        writeFailed("wireless command");
        return;
    }
    // Entered only after the whole request was accepted, so a refused one is not reported a second
    // time as unanswered. Each entry has its own deadline, and the same command may be waiting
    // more than once.
    m_pendingReplies.append({int(command), QDeadlineTimer(m_replyTimeout)});
    scheduleReplyTimeout();
}

// Network commands are a single raw byte, not a JSON line, and no reply is awaited; their effect
// is seen in the status notifications.
void BtWiFiSetup::writeNetworkCommand(NetworkServiceCommand command)
{
    if (!m_networkService) {
        qCWarning(dcBtWiFiSetup()).noquote() << "Network service not available. Cannot send"
                                             << WireEnum::toKey(command);
        return;
    }
    qCDebug(dcBtWiFiSetup()).noquote() << "Sending" << WireEnum::toKey(command);
    if (!m_networkService->writeCharacteristic(networkCommandCharacteristicUuid, QByteArray(1, char(command))))
        writeFailed("network command");
}

// Common end for writes refused at once and for those whose error arrives later, so that both
// reach the interface as the same signal.
void BtWiFiSetup::writeFailed(const char *what)
{
    qCWarning(dcBtWiFiSetup()) << "Writing the" << what << "to the device failed";
    emit wifiSetupError();
}

void BtWiFiSetup::loadNetworks()
{
    sendWirelessCommand(WirelessServiceCommandGetNetworks);
}

// The retry count is left alone, because the retry timer calls this method too and the count has
// to run on from one re-ask to the next.
void BtWiFiSetup::loadCurrentConnection()
{
    // A request sent now also serves a re-ask that is still waiting.
    m_currentConnectionRetryTimer.stop();
    sendWirelessCommand(WirelessServiceCommandGetCurrentConnection);
}

// Removes the oldest waiting request for this command, as entries are kept in sending order. With
// GetNetworks, Scan, GetNetworks waiting, a network list takes away the first and leaves two.
// False means that nobody had asked.
bool BtWiFiSetup::replyArrived(int command)
{
    bool awaited = false;
    for (int i = 0; i < m_pendingReplies.count(); ++i) {
        if (m_pendingReplies.at(i).command == command) {
            m_pendingReplies.removeAt(i);
            awaited = true;
            break;
        }
    }
    scheduleReplyTimeout();
    return awaited;
}

// Sets the one timer to the earliest deadline. All entries are compared because setReplyTimeout
// may have been called in between: with 800 ms left for the first and 300 ms for the second, the
// timer is set to 300.
void BtWiFiSetup::scheduleReplyTimeout()
{
    if (m_pendingReplies.isEmpty()) {
        m_replyTimer.stop();
        return;
    }
    qint64 next = m_pendingReplies.first().deadline.remainingTime();
    for (const PendingReply &pending : std::as_const(m_pendingReplies))
        next = qMin(next, pending.deadline.remainingTime());
    m_replyTimer.start(int(qMax<qint64>(0, next)));
}

void BtWiFiSetup::onReplyTimeout()
{
    bool overdue = false;
    // Goes backwards so that removing an entry does not shift those still to be visited. A reply
    // that comes after its entry is gone counts as unasked, so a late network list is ignored.
    for (int i = m_pendingReplies.count() - 1; i >= 0; --i) {
        if (m_pendingReplies.at(i).deadline.hasExpired()) {
            qCWarning(dcBtWiFiSetup()).noquote() << "No reply to"
                                                 << WireEnum::toKey(WirelessServiceCommand(m_pendingReplies.at(i).command))
                                                 << "within" << m_replyTimeout << "ms";
            m_pendingReplies.removeAt(i);
            overdue = true;
        }
    }
    // The list and the timer are put in order before the signal, since a slot may send a new
    // command at once. If the timer fired slightly early and nothing had expired, this sets it
    // again for the time left.
    scheduleReplyTimeout();
    // One signal is enough for however many requests ran out together.
    if (overdue)
        emit wifiSetupError();
}

// Signals on every call, even if the status is the same as before.
void BtWiFiSetup::setBluetoothStatus(BluetoothStatus status)
{
    m_bluetoothStatus = status;
    emit bluetoothStatusChanged(status);
}

// True from the connected event until the disconnect, but not while connecting. It says nothing
// about whether a particular service has been found.
bool BtWiFiSetup::linked() const
{
    return m_bluetoothStatus == BluetoothStatusConnectedToBluetooth || m_bluetoothStatus == BluetoothStatusLoaded;
}
