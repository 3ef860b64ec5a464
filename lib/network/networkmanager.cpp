/*
 * Mirrors the state of the server's network manager and its wired and wireless devices, and sends
 * the user's commands to it. Setting an engine or a change of its connection leads to init, which
 * empties the device lists and, when connected, asks for status and devices independently of each
 * other. Long device replies are read in slices, and notifications wait behind them so that they
 * meet a complete list. Replies are matched by command id against the remembered requests, which
 * leaveEngine forgets when the engine changes. Commands return their id at once, and their outcome
 * follows in a signal carrying the same id.
 */
#include "network/networkmanager.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/slicedintake.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "network/networkdevicereader.h"
#include "network/networkloggingcategories.h"
#include "network/networktexts.h"
#include "network/wirednetworkdevice.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"

#include <QDebug>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace {

const QString noError = QStringLiteral("NetworkManagerErrorNoError");
const QString errorKey = QStringLiteral("networkManagerError");

// Passed on as text: empty when the key is missing, and for a failed
// request that names no error of its own.
QString status(const ReplyOutcome &reply, const QVariantMap &params)
{
    return reply.errorKeyName(params, errorKey);
}

// Empty when the map names no interface; lookups then run with the empty text.
QString interfaceOf(const QVariantMap &deviceMap)
{
    return deviceMap.value(QStringLiteral("interface")).toString();
}

} // namespace

// Reads devices of one kind, an interface being listed once: a listed
// device takes the map's fields in its row, the others are made here (one
// for each interface, a later map read into it again) and handed over for
// the caller to list at once, a slice of a long reply at a time.
template<typename Device>
class DeviceReading
{
public:
    using Listed = std::function<Device *(const QString &interface)>;
    using Make = std::function<Device *(const QVariantMap &deviceMap)>;
    using Read = std::function<void(Device *device, const QVariantMap &deviceMap)>;

    // The three callbacks are what ties this class to one kind of device: find a listed one, make
    // a new one, and read a map into either.
    DeviceReading(Listed listed, Make make, Read read)
        : m_listed(std::move(listed)),
          m_make(std::move(make)),
          m_read(std::move(read))
    {
    }

    // Looks first among the listed devices, then among those made since the last takeMade, and
    // makes one only when both fail. If a reply names "eth0" twice and it is not listed yet, the
    // first map makes the device and the second is read into that same object, so it is handed
    // over once.
    void read(const QVariantMap &deviceMap)
    {
        const QString interface = interfaceOf(deviceMap);
        Device *device = m_listed(interface);
        if (!device) {
            // The subscript adds a null pointer for a new interface. Holding a reference to it
            // lets the line below store the made device without a second lookup.
            Device *&same = m_madeByInterface[interface];
            if (!same) {
                same = m_make(deviceMap);
                m_made.append(same);
            }
            device = same;
        }
        m_read(device, deviceMap);
    }

    // The devices made since the last call; once they are listed, a map of
    // the same interface finds them there.
    QList<Device *> takeMade()
    {
        // Forgetting the made devices is right only if the caller lists them before the next read;
        // otherwise a further map of the same interface would make a second device.
        m_madeByInterface.clear();
        return std::exchange(m_made, {});
    }

private:
    Listed m_listed;
    Make m_make;
    Read m_read;
    // Holds the new devices in the order of their maps, which the hash beside it does not keep.
    QList<Device *> m_made;
    QHash<QString, Device *> m_madeByInterface;
};

// The binding is given the name of notificationReceived as text, so the compiler will not notice
// if the method is renamed and the string is not.
NetworkManager::NetworkManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcNetworkManagement(), {QStringLiteral("NetworkManager")}, "notificationReceived"),
      m_wiredNetworkDevices(new WiredNetworkDevices(this)),
      m_wirelessNetworkDevices(new WirelessNetworkDevices(this)),
      m_devicesIntake(new SlicedIntake(this))
{
}

// The binding unregisters from a living engine's client only.
NetworkManager::~NetworkManager() = default;

Engine *NetworkManager::engine() const
{
    return m_binding.engine();
}

// The callback handed to the binding brings the manager to rest by itself: no pending requests, no
// devices, not loading. The ordinary path below drops the old engine's requests before it
// registers with the new one, and then starts over through init. Setting the same engine again
// skips the registration, which would otherwise be doubled, but still announces the engine and
// loads afresh.
void NetworkManager::setEngine(Engine *engine)
{
    const bool changed = m_binding.setEngine(engine, [this]() {
        leaveEngine();
        clearDevices();
        setLoading(false);
        emit engineChanged();
    });
    if (changed) {
        leaveEngine();
        if (engine) {
            m_binding.registerNotifications();
            m_connectedLink = connect(engine->jsonRpcClient(), &JsonRpcClient::connectedChanged, this,
                                      &NetworkManager::init);
        }
    }
    emit engineChanged();
    // Called here as well as through connectedChanged, because an engine that is already connected
    // may give no such signal for a long time.
    init();
    // The old server can no longer answer the status request that loading
    // waits for.
    if (changed && m_statusRequest < 0)
        setLoading(false);
}

bool NetworkManager::loading() const
{
    return m_loading;
}

bool NetworkManager::devicesLoading() const
{
    return m_deviceFetches.loading();
}

// The two groups use different keys, "devices" and "status", so merging the maps overwrites
// nothing. The list states below are merged the same way.
QVariantMap NetworkManager::loadFailures() const
{
    QVariantMap failures = m_deviceFetches.failures();
    failures.insert(m_statusFetches.failures());
    return failures;
}

QVariantMap NetworkManager::listStates() const
{
    QVariantMap states = m_deviceFetches.states();
    states.insert(m_statusFetches.states());
    return states;
}

// One of the two questions being answered this way is enough.
bool NetworkManager::notOffered() const
{
    return m_statusFetches.notOffered() || m_deviceFetches.notOffered();
}

void NetworkManager::fetchAgain()
{
    m_statusFetches.fetchAgain();
    m_deviceFetches.fetchAgain();
}

bool NetworkManager::available() const
{
    return m_available;
}

NetworkManager::NetworkManagerState NetworkManager::state() const
{
    return m_state;
}

bool NetworkManager::networkingEnabled() const
{
    return m_networkingEnabled;
}

bool NetworkManager::wirelessNetworkingEnabled() const
{
    return m_wirelessNetworkingEnabled;
}

WiredNetworkDevices *NetworkManager::wiredNetworkDevices() const
{
    return m_wiredNetworkDevices;
}

WirelessNetworkDevices *NetworkManager::wirelessNetworkDevices() const
{
    return m_wirelessNetworkDevices;
}

// Returns the command id, which comes back in enableNetworkingReply. The networkingEnabled
// property is not touched here: it follows when the server reports its status, so a refused
// command leaves it right.
int NetworkManager::enableNetworking(bool enable)
{
    return m_binding.send(QStringLiteral("NetworkManager.EnableNetworking"), {{QStringLiteral("enable"), enable}},
                          &NetworkManager::enableNetworkingResponse);
}

int NetworkManager::enableWirelessNetworking(bool enable)
{
    return m_binding.send(QStringLiteral("NetworkManager.EnableWirelessNetworking"),
                          {{QStringLiteral("enable"), enable}}, &NetworkManager::enableWirelessNetworkingResponse);
}

// A scan for a listed device goes through that device's own fetches, which keep its state and
// failure text. For an interface that is not listed the request is sent directly, without such a
// record. Either way the interface is remembered under the command id, since the reply handler
// takes it from there and not from the reply.
void NetworkManager::refreshWifis(const QString &interface)
{
    // The device asks again the same way, for as long as this manager is.
    const auto scan = [manager = QPointer<NetworkManager>(this), interface]() {
        // The device may hold this function longer than the manager lives; -1 is the same answer
        // as for a request that was not sent.
        if (!manager)
            return -1;
        const int commandId = manager->m_binding.send(QStringLiteral("NetworkManager.GetWirelessAccessPoints"),
                                                      {{QStringLiteral("interface"), interface}},
                                                      &NetworkManager::getAccessPointsResponse,
                                                      {{AccessPointBudget, {"wirelessAccessPoints"}}});
        // Several scans can be under way at once, one id for each. A negative id stands for no
        // request and must not get an entry, as no reply would remove it.
        if (commandId >= 0)
            manager->m_pendingScans.insert(commandId, interface);
        return commandId;
    };
    if (WirelessNetworkDevice *device = m_wirelessNetworkDevices->getWirelessNetworkDevice(interface))
        device->scans().fetch(QStringLiteral("accessPoints"), tr("The Wi-Fi networks around could not be loaded."),
                              scan);
    else
        scan();
}

// The passphrase travels under the key "password", here and in startAccessPoint.
int NetworkManager::connectToWiFi(const QString &interface, const QString &ssid, const QString &passphrase)
{
    return m_binding.send(QStringLiteral("NetworkManager.ConnectWifiNetwork"),
                          {{QStringLiteral("interface"), interface},
                           {QStringLiteral("ssid"), ssid},
                           {QStringLiteral("password"), passphrase}},
                          &NetworkManager::connectToWiFiResponse);
}

int NetworkManager::startAccessPoint(const QString &interface, const QString &ssid, const QString &passphrase)
{
    return m_binding.send(QStringLiteral("NetworkManager.StartAccessPoint"),
                          {{QStringLiteral("interface"), interface},
                           {QStringLiteral("ssid"), ssid},
                           {QStringLiteral("password"), passphrase}},
                          &NetworkManager::startAccessPointResponse);
}

// The three createWired methods call one server method and differ in "type" and in the fields they
// add. Each names its own response handler, which is how the reply is later told apart.
int NetworkManager::createWiredAutoConnection(const QString &interface)
{
    return m_binding.send(QStringLiteral("NetworkManager.CreateWiredConnection"),
                          {{QStringLiteral("interface"), interface},
                           {QStringLiteral("type"), QStringLiteral("WiredNetworkConnectionTypeDHCP")}},
                          &NetworkManager::createWiredAutoConnectionResponse);
}

int NetworkManager::createWiredManualConnection(const QString &interface, const QString &ip, uchar prefix,
                                                const QString &gateway, const QString &dns)
{
    qCDebug(dcNetworkManagement()) << "Creating manual connection" << interface << ip << prefix << gateway << dns;
    // The prefix goes out as a number; a char-sized variant would not.
    return m_binding.send(QStringLiteral("NetworkManager.CreateWiredConnection"),
                          {{QStringLiteral("interface"), interface},
                           {QStringLiteral("type"), QStringLiteral("WiredNetworkConnectionTypeManual")},
                           {QStringLiteral("ip"), ip},
                           {QStringLiteral("prefix"), int(prefix)},
                           {QStringLiteral("gateway"), gateway},
                           {QStringLiteral("dns"), dns}},
                          &NetworkManager::createWiredManualConnectionResponse);
}

// Sends neither gateway nor DNS, unlike the manual connection. A prefix of 24 goes out as the
// number 24.
int NetworkManager::createWiredSharedConnection(const QString &interface, const QString &ip, uchar prefix)
{
    qCDebug(dcNetworkManagement()) << "Creating shared connection" << interface << ip << prefix;
    return m_binding.send(QStringLiteral("NetworkManager.CreateWiredConnection"),
                          {{QStringLiteral("interface"), interface},
                           {QStringLiteral("type"), QStringLiteral("WiredNetworkConnectionTypeShared")},
                           {QStringLiteral("ip"), ip},
                           {QStringLiteral("prefix"), int(prefix)}},
                          &NetworkManager::createWiredSharedConnectionResponse);
}

int NetworkManager::disconnectInterface(const QString &interface)
{
    return m_binding.send(QStringLiteral("NetworkManager.DisconnectInterface"),
                          {{QStringLiteral("interface"), interface}}, &NetworkManager::disconnectResponse);
}

// Runs on both connecting and disconnecting. The lists are emptied before the check, so after a
// lost connection no devices of the old session remain; the questions are then asked again on the
// next connect.
void NetworkManager::init()
{
    clearDevices();
    Engine *engine = m_binding.engine();
    if (!engine || !engine->jsonRpcClient()->connected())
        return;
    m_statusFetches.fetch(QStringLiteral("status"), tr("The state of the server's network manager could not be loaded."),
                          [this]() { return requestStatus(); });
    // The function can run again for a repeated question, so it stores the new id each time.
    // Without that getDevicesResponse would turn the repeated answer away as stale.
    m_deviceFetches.fetch(QStringLiteral("devices"), tr("The network devices could not be loaded."), [this]() {
        return m_devicesRequest = m_binding.send(
                       QStringLiteral("NetworkManager.GetNetworkDevices"), {}, &NetworkManager::getDevicesResponse,
                       {{NetworkDeviceBudget, {"wiredNetworkDevices", "wirelessNetworkDevices"}}});
    });
}

// Loading is set before the request is sent, so listeners know of the wait before an answer can
// arrive. The id is both stored, for the check in getStatusResponse, and returned to the fetches.
int NetworkManager::requestStatus()
{
    m_loading = true;
    emit loadingChanged();
    m_statusRequest = m_binding.send(QStringLiteral("NetworkManager.GetNetworkStatus"), {},
                                     &NetworkManager::getStatusResponse);
    return m_statusRequest;
}

void NetworkManager::getStatusResponse(int commandId, const QVariantMap &params)
{
    // A refused, unreadable or lost request says nothing of the server's
    // network manager: it failed. The server's own answer that it has none
    // is an answer.
    const ListFetches::Ending fetched = m_statusFetches.ending(commandId);
    // A newer question or a change of engine has replaced the id, so this answer must not touch
    // the current state.
    if (commandId != m_statusRequest)
        return;
    m_statusRequest = -1;
    m_loading = false;
    emit loadingChanged();
    const ReplyOutcome &reply = m_binding.reply();
    // A lost request leaves availability and the last known state as they were; the reset above
    // has already ended the wait.
    if (reply.isLost()) {
        qCDebug(dcNetworkManagement()) << "The status request was lost with the connection";
        return;
    }

    // Success needs the exact no-error key; any other text, the empty one included, makes the
    // manager unavailable. State and the two enabled flags keep their last values, as readStatus
    // is not reached.
    if (status(reply, params) != noError) {
        qWarning().noquote() << "NetworkManager error:" << loggableJson(params);
        m_available = false;
        emit availableChanged();
        return;
    }
    // Set before the status is read, so that whoever reacts to a changed state already finds the
    // manager available.
    m_available = true;
    emit availableChanged();
    readStatus(params.value(QStringLiteral("status")).toMap());
}

void NetworkManager::getDevicesResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_deviceFetches.ending(commandId);
    if (commandId != m_devicesRequest)
        return;
    m_devicesRequest = -1;
    qCDebug(dcNetworkManagement()).noquote() << "Devices reply" << loggableJson(params);
    const QVariantList wired = params.value(QStringLiteral("wiredNetworkDevices")).toList();
    const QVariantList wireless = params.value(QStringLiteral("wirelessNetworkDevices")).toList();
    // A failed request lists no devices: the known ones stay.
    if (!m_binding.admits(NetworkDeviceBudget, wired.size() + wireless.size()) || m_binding.replyFailed())
        return;
    takeInDevices(wired, wireless, fetched);
}

// Joins both lists into one intake and tells them apart by position: with 2 wired and 3 wireless
// devices, indexes 0 and 1 are wired and 2 to 4 wireless. Devices absent from the reply are not
// removed here; init emptied the lists before it asked.
void NetworkManager::takeInDevices(const QVariantList &wired, const QVariantList &wireless,
                                   const ListFetches::Ending &fetched)
{
    // Shared between the callbacks, since the one that reads a device and the one that lists a
    // slice must work on the same collection, and both outlive this call.
    const auto wiredRead = std::make_shared<DeviceReading<WiredNetworkDevice>>(wiredReading());
    const auto wirelessRead = std::make_shared<DeviceReading<WirelessNetworkDevice>>(wirelessReading(true));
    const qsizetype wiredCount = wired.size();
    m_devicesIntake->start(
            wired + wireless,
            [wiredCount, wiredRead, wirelessRead](qsizetype index, const QVariant &device) {
                if (index < wiredCount)
                    wiredRead->read(device.toMap());
                else
                    wirelessRead->read(device.toMap());
            },
            [this, wiredRead, wirelessRead]() {
                m_wiredNetworkDevices->addWiredNetworkDevices(wiredRead->takeMade());
                const QList<WirelessNetworkDevice *> made = wirelessRead->takeMade();
                // The iterator pair builds the list type the method takes, because a list of
                // derived pointers does not convert to a list of base pointers by itself.
                m_wirelessNetworkDevices->addNetworkDevices({made.cbegin(), made.cend()});
            },
            // The devices are loading until the last slice is in.
            [fetched]() { fetched.end(); });
}

void NetworkManager::getAccessPointsResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "Access points reply" << loggableJson(params);
    // Ids are unknown after leaveEngine has cleared the map, or once their reply has been handled.
    // The reply is dropped, as there is no telling which device it was for.
    if (!m_pendingScans.contains(commandId)) {
        qWarning() << "NetworkManager received a reply for a request we don't know!";
        return;
    }
    // Taking the entry out makes an id good for one reply.
    const QString interface = m_pendingScans.take(commandId);
    WirelessNetworkDevice *scanned = m_wirelessNetworkDevices->getWirelessNetworkDevice(interface);
    // The device may have gone since the scan was sent; an empty ending then stands in.
    const ListFetches::Ending fetched = scanned ? scanned->scans().ending(commandId) : ListFetches::Ending();
    const QVariantList found = params.value(QStringLiteral("wirelessAccessPoints")).toList();
    if (!m_binding.admits(AccessPointBudget, found.size()))
        return;
    // A failed scan says nothing about the networks around: the list the
    // device has stays.
    if (m_binding.reply().refused(params, errorKey)) {
        qCWarning(dcNetworkManagement()) << "Scanning for Wi-Fi networks on" << interface << "failed:"
                                         << status(m_binding.reply(), params) << m_binding.reply().errorText();
        // Here the request itself went through and the server named an error in its answer, so the
        // device's fetch is given words for that error. Otherwise no text is set here.
        if (m_binding.reply().succeeded())
            fetched.refuse(NetworkTexts().errorText(status(m_binding.reply(), params)));
        return;
    }
    WirelessNetworkDevice *device = m_wirelessNetworkDevices->getWirelessNetworkDevice(interface);
    if (!device) {
        qWarning() << "NetworkManager received wifi list for" << interface << "but device disappeared";
        return;
    }

    WirelessAccessPoints *accessPoints = device->accessPoints();
    // The old networks are dropped only now, after the checks that leave the list as it was. An
    // accepted but empty reply therefore empties the list.
    accessPoints->clearModel();
    QList<WirelessAccessPoint *> read;
    read.reserve(found.count());
    for (const QVariant &entry : found) {
        auto *accessPoint = new WirelessAccessPoint(this);
        NetworkDeviceReader::readAccessPoint(accessPoint, entry.toMap());
        read.append(accessPoint);
    }
    // One insertion: a view sorts and filters the networks again for each.
    accessPoints->addWirelessAccessPoints(read);
}

// Like the handlers below, passes on the command id and the server's error key. The caller
// compares the id with the one connectToWiFi returned and has to treat anything but the no-error
// key, empty text included, as a failure.
void NetworkManager::connectToWiFiResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "connect to wifi reply" << loggableJson(params);
    emit connectToWiFiReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::disconnectResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "disconnect reply" << loggableJson(params);
    emit disconnectReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::enableNetworkingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "enable networking reply" << loggableJson(params);
    emit enableNetworkingReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::enableWirelessNetworkingResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "enable wireless networking reply" << loggableJson(params);
    emit enableWirelessNetworkingReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::startAccessPointResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNetworkManagement()).noquote() << "Start access point reply" << loggableJson(params);
    emit startAccessPointReply(commandId, status(m_binding.reply(), params));
}

// The reply alone does not say which type of wired connection was asked for, so each type has its
// own handler and signal.
void NetworkManager::createWiredAutoConnectionResponse(int commandId, const QVariantMap &params)
{
    emit createWiredAutoConnectionReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::createWiredManualConnectionResponse(int commandId, const QVariantMap &params)
{
    emit createWiredManualConnectionReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::createWiredSharedConnectionResponse(int commandId, const QVariantMap &params)
{
    emit createWiredSharedConnectionReply(commandId, status(m_binding.reply(), params));
}

void NetworkManager::notificationReceived(const QVariantMap &message)
{
    // The server sent it after the devices being taken in: it applies to
    // the whole list.
    m_devicesIntake->afterIntake([this, message]() { applyNotification(message); });
}

// An added device that is already listed is updated in its row, while a change for an unlisted one
// is logged and dropped. Removals name the interface directly in the parameters; the other device
// messages carry a whole device map. A status message updates the state and the enabled flags but
// leaves availability alone.
void NetworkManager::applyNotification(const QVariantMap &message)
{
    qCDebug(dcNetworkManagement()).noquote() << "Network management Notification:" << loggableJson(message);
    const QString name = message.value(QStringLiteral("notification")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();
    const QString interface = params.value(QStringLiteral("interface")).toString();

    if (name == QLatin1String("NetworkManager.WirelessNetworkDeviceAdded")) {
        addOrUpdateWireless(params.value(QStringLiteral("wirelessNetworkDevice")).toMap());
    } else if (name == QLatin1String("NetworkManager.WirelessNetworkDeviceRemoved")) {
        m_wirelessNetworkDevices->removeNetworkDevice(interface);
    } else if (name == QLatin1String("NetworkManager.WirelessNetworkDeviceChanged")) {
        updateWireless(params.value(QStringLiteral("wirelessNetworkDevice")).toMap());
    } else if (name == QLatin1String("NetworkManager.WiredNetworkDeviceAdded")) {
        addOrUpdateWired(params.value(QStringLiteral("wiredNetworkDevice")).toMap());
    } else if (name == QLatin1String("NetworkManager.WiredNetworkDeviceRemoved")) {
        m_wiredNetworkDevices->removeNetworkDevice(interface);
    } else if (name == QLatin1String("NetworkManager.WiredNetworkDeviceChanged")) {
        updateWired(params.value(QStringLiteral("wiredNetworkDevice")).toMap());
    } else if (name == QLatin1String("NetworkManager.NetworkStatusChanged")) {
        readStatus(params.value(QStringLiteral("status")).toMap());
    } else {
        qCWarning(dcNetworkManagement()).noquote() << "Unhandled notification received" << loggableJson(message);
    }
}

// Leaves the device lists to the caller, who empties them through clearDevices or init.
void NetworkManager::leaveEngine()
{
    disconnect(m_connectedLink);
    // Whatever the old server still owes is dropped with its channel.
    m_statusRequest = -1;
    // Sent requests have ids from 0 up, so -1 matches no late reply.
    m_devicesRequest = -1;
    m_pendingScans.clear();
    m_deviceFetches.clear();
    m_statusFetches.clear();
}

void NetworkManager::clearDevices()
{
    // Stopped first, so that no later slice puts devices of the old reply into the emptied lists.
    m_devicesIntake->abandon();
    m_wiredNetworkDevices->clear();
    m_wirelessNetworkDevices->clear();
}

// Signals real changes only, so it can be called to end loading without knowing whether it was on.
void NetworkManager::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// Used for the status reply and for status notifications alike. A missing flag reads as false.
// Each field is stored just before its own signal, so a handler of stateChanged still sees the old
// enabled flags if those change in the same message.
void NetworkManager::readStatus(const QVariantMap &status)
{
    const auto state = WireEnum::fromKey<NetworkManagerState>(status.value(QStringLiteral("state")).toString());
    const bool networkingEnabled = status.value(QStringLiteral("networkingEnabled")).toBool();
    const bool wirelessNetworkingEnabled = status.value(QStringLiteral("wirelessNetworkingEnabled")).toBool();
    if (m_state != state) {
        m_state = state;
        emit stateChanged();
    }
    if (m_networkingEnabled != networkingEnabled) {
        m_networkingEnabled = networkingEnabled;
        emit networkingEnabledChanged();
    }
    if (m_wirelessNetworkingEnabled != wirelessNetworkingEnabled) {
        m_wirelessNetworkingEnabled = wirelessNetworkingEnabled;
        emit wirelessNetworkingEnabledChanged();
    }
}

// The lookups capture this manager, so a reading must not be used after it is gone.
DeviceReading<WiredNetworkDevice> NetworkManager::wiredReading()
{
    return {[this](const QString &interface) { return m_wiredNetworkDevices->getWiredNetworkDevice(interface); },
            [this](const QVariantMap &deviceMap) { return NetworkDeviceReader::createWired(deviceMap, this); },
            &NetworkDeviceReader::readWired};
}

// The source of the map decides which fields are read: the devices reply and the "added"
// notification are handled as different sets. Capabilities are read from the reply alone, and only
// if the client's version check for 8.2 passes.
DeviceReading<WirelessNetworkDevice> NetworkManager::wirelessReading(bool fromDevicesReply)
{
    const auto fields = fromDevicesReply ? NetworkDeviceReader::WirelessFields::DevicesReply
                                         : NetworkDeviceReader::WirelessFields::Added;
    // Worked out once and captured as a value, so each slice of one reply is read by the same
    // rule.
    const bool withCapabilities = fromDevicesReply && m_binding.engine()
            && m_binding.engine()->jsonRpcClient()->ensureServerVersion(QStringLiteral("8.2"));
    return {[this](const QString &interface) { return m_wirelessNetworkDevices->getWirelessNetworkDevice(interface); },
            [this](const QVariantMap &deviceMap) { return NetworkDeviceReader::createWireless(deviceMap, this); },
            [fields, withCapabilities](WirelessNetworkDevice *device, const QVariantMap &deviceMap) {
                NetworkDeviceReader::readWireless(device, deviceMap, fields, withCapabilities);
            }};
}

// Uses the reading for a single map. If the interface is listed, its device is updated in place
// and takeMade returns an empty list, so nothing is added; if not, the list holds the one new
// device.
void NetworkManager::addOrUpdateWired(const QVariantMap &deviceMap)
{
    DeviceReading<WiredNetworkDevice> reading = wiredReading();
    reading.read(deviceMap);
    m_wiredNetworkDevices->addWiredNetworkDevices(reading.takeMade());
}

void NetworkManager::addOrUpdateWireless(const QVariantMap &deviceMap)
{
    DeviceReading<WirelessNetworkDevice> reading = wirelessReading(false);
    reading.read(deviceMap);
    const QList<WirelessNetworkDevice *> made = reading.takeMade();
    m_wirelessNetworkDevices->addNetworkDevices({made.cbegin(), made.cend()});
}

// Does not create a device, unlike addOrUpdateWired: a change for an interface that is not listed
// is logged and ignored.
void NetworkManager::updateWired(const QVariantMap &deviceMap)
{
    WiredNetworkDevice *device = m_wiredNetworkDevices->getWiredNetworkDevice(interfaceOf(deviceMap));
    if (!device) {
        qCWarning(dcNetworkManagement()).noquote() << "Received a notification for a network device we don't know"
                                                   << loggableJson(deviceMap);
        return;
    }
    NetworkDeviceReader::readWired(device, deviceMap);
}

void NetworkManager::updateWireless(const QVariantMap &deviceMap)
{
    WirelessNetworkDevice *device = m_wirelessNetworkDevices->getWirelessNetworkDevice(interfaceOf(deviceMap));
    if (!device) {
        qWarning().noquote() << "Received a notification for a WiFi device we don't know" << loggableJson(deviceMap);
        return;
    }
    // Read as a change and with capabilities switched off, whatever the server's version.
    NetworkDeviceReader::readWireless(device, deviceMap, NetworkDeviceReader::WirelessFields::Changed, false);
}
