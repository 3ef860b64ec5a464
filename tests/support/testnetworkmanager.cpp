/*
 * Plays a network manager on in-memory device lists, switches and scan results. The constructor
 * registers one wrapper for each method name, which checks available and then runs the matching
 * member function. Requests that change something are checked first, then edit the shared state,
 * and return their notifications coalesced with the reply; changeDevice() and setStatus() send
 * theirs directly. Device edits by these methods go through updateDevice(), which stores the
 * device and builds its notification in one step. The handlers capture this, so the object has to
 * live as long as the server may call them.
 */
#include "testnetworkmanager.h"

#include "testserver.h"

#include <QHostAddress>
#include <QPair>

#include <functional>

namespace {

const QString noError = QStringLiteral("NetworkManagerErrorNoError");
const QString interfaceKey = QStringLiteral("interface");
const QString wiredKey = QStringLiteral("wiredNetworkDevice");
const QString wirelessKey = QStringLiteral("wirelessNetworkDevice");

// Only builds the message. The caller decides whether it travels with a reply or goes out alone
// through sendMessage().
QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// A refusal is a success reply too; only the "networkManagerError" field tells them apart. The
// error is inserted last, so it wins over a field of that name in more.
TestServerReply networkManagerReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("networkManagerError"), error);
    return TestServerReply::success(params);
}

// Compares names exactly and returns the first match, or -1. Many callers use it only to ask
// whether the interface exists.
int rowOf(const QVariantList &devices, const QString &interface)
{
    for (int row = 0; row < devices.count(); ++row) {
        if (devices.at(row).toMap().value(interfaceKey).toString() == interface)
            return row;
    }
    return -1;
}

// Stands for "not connected" with all the usual fields present but empty or zero, so
// "currentAccessPoint" keeps its shape.
QVariantMap noAccessPoint()
{
    return TestNetworkManager::accessPointMap(QString(), QString(), 0, false, 0);
}

} // namespace

TestNetworkManager::TestNetworkManager(TestServer *server)
    : state(QStringLiteral("NetworkManagerStateConnectedGlobal")),
      wiredNetworkDevices({fixtureWiredDevice()}),
      wirelessNetworkDevices({fixtureWirelessDevice()}),
      m_server(server)
{
    // Scans are looked up by interface name, so this key has to match the name in
    // fixtureWirelessDevice().
    accessPoints.insert(QStringLiteral("wlan0"), fixtureAccessPoints());
    passwords.insert(QStringLiteral("Home"), fixturePassword());
    // Differs from fixturePassword(), so the password of "Home" is refused here.
    passwords.insert(QStringLiteral("Neighbour"), QStringLiteral("not yours"));

    // The names lack their namespace; the loop below puts "NetworkManager." before each.
    const QList<QPair<QString, std::function<TestServerReply(const TestServerRequest &)>>> handlers = {
        {QStringLiteral("GetNetworkStatus"), [this](const TestServerRequest &) { return getNetworkStatus(); }},
        {QStringLiteral("GetNetworkDevices"), [this](const TestServerRequest &) { return getNetworkDevices(); }},
        {QStringLiteral("GetWirelessAccessPoints"),
         [this](const TestServerRequest &request) { return getWirelessAccessPoints(request); }},
        {QStringLiteral("EnableNetworking"),
         [this](const TestServerRequest &request) { return enableNetworking(request); }},
        {QStringLiteral("EnableWirelessNetworking"),
         [this](const TestServerRequest &request) { return enableWirelessNetworking(request); }},
        {QStringLiteral("ConnectWifiNetwork"),
         [this](const TestServerRequest &request) { return connectWifiNetwork(request); }},
        {QStringLiteral("StartAccessPoint"),
         [this](const TestServerRequest &request) { return startAccessPoint(request); }},
        {QStringLiteral("CreateWiredConnection"),
         [this](const TestServerRequest &request) { return createWiredConnection(request); }},
        {QStringLiteral("DisconnectInterface"),
         [this](const TestServerRequest &request) { return disconnectInterface(request); }},
    };
    for (const auto &handler : handlers) {
        // The lambda captures its own copy, because the list of handlers is gone once the
        // constructor returns.
        const auto answer = handler.second;
        server->setHandler(QStringLiteral("NetworkManager.") + handler.first,
                           [this, answer](const TestServerRequest &request) {
                               // Checked at each request and before the handler runs, so a request
                               // changes nothing while available is false.
                               if (!available)
                                   return networkManagerReply(
                                           QStringLiteral("NetworkManagerErrorNetworkManagerNotAvailable"));
                               return answer(request);
                           });
    }
}

QVariantMap TestNetworkManager::fixtureWiredDevice()
{
    return {{QStringLiteral("interface"), QStringLiteral("eth0")},
            {QStringLiteral("macAddress"), QStringLiteral("b8:27:eb:00:00:01")},
            {QStringLiteral("ipv4Addresses"), QStringList{QStringLiteral("192.168.1.20")}},
            {QStringLiteral("ipv6Addresses"), QStringList{QStringLiteral("fe80::ba27:ebff:fe00:1")}},
            {QStringLiteral("bitRate"), QStringLiteral("1000 Mb/s")},
            {QStringLiteral("state"), QStringLiteral("NetworkDeviceStateActivated")},
            {QStringLiteral("pluggedIn"), true}};
}

QVariantMap TestNetworkManager::fixtureWirelessDevice()
{
    // The current access point is the first entry of fixtureAccessPoints(), the "Home" radio with
    // strength 82. It is also the one that connectWifiNetwork() would pick, so reordering that
    // list changes this device.
    return {{QStringLiteral("interface"), QStringLiteral("wlan0")},
            {QStringLiteral("macAddress"), QStringLiteral("b8:27:eb:00:00:02")},
            {QStringLiteral("ipv4Addresses"), QStringList{QStringLiteral("192.168.1.30")}},
            {QStringLiteral("ipv6Addresses"), QStringList()},
            {QStringLiteral("bitRate"), QStringLiteral("72 Mb/s")},
            {QStringLiteral("state"), QStringLiteral("NetworkDeviceStateActivated")},
            {QStringLiteral("mode"), QStringLiteral("WirelessModeInfrastructure")},
            {QStringLiteral("capabilities"),
             QStringList{QStringLiteral("WirelessCapabilityCipherCCMP"), QStringLiteral("WirelessCapabilityRSN"),
                         QStringLiteral("WirelessCapabilityAP"), QStringLiteral("WirelessCapability2Ghz")}},
            {QStringLiteral("currentAccessPoint"), fixtureAccessPoints().first()}};
}

QVariantList TestNetworkManager::fixtureAccessPoints()
{
    // "Home" is listed twice, with strengths 82 and 55, so connecting by name has to choose
    // between radios. The last entry has no name and plays the hidden network.
    return {accessPointMap(QStringLiteral("Home"), QStringLiteral("a0:00:00:00:00:01"), 82, true, 2.437),
            accessPointMap(QStringLiteral("Cafe"), QStringLiteral("a0:00:00:00:00:02"), 40, false, 2.412),
            accessPointMap(QStringLiteral("Home"), QStringLiteral("a0:00:00:00:00:03"), 55, true, 5.18),
            accessPointMap(QStringLiteral("Neighbour"), QStringLiteral("a0:00:00:00:00:04"), 20, true, 2.462),
            accessPointMap(QString(), QStringLiteral("a0:00:00:00:00:05"), 65, true, 5.5)};
}

QString TestNetworkManager::fixturePassword()
{
    return QStringLiteral("correct horse");
}

QVariantMap TestNetworkManager::accessPointMap(const QString &ssid, const QString &macAddress, int signalStrength,
                                               bool isProtected, double frequency)
{
    return {{QStringLiteral("ssid"), ssid},
            {QStringLiteral("macAddress"), macAddress},
            {QStringLiteral("signalStrength"), signalStrength},
            {QStringLiteral("protected"), isProtected},
            {QStringLiteral("frequency"), frequency}};
}

// The key is not checked: an unknown one adds a field to the device. When neither list has the
// interface, nothing is sent and the result is false.
bool TestNetworkManager::changeDevice(const QString &interface, const QString &key, const QVariant &value)
{
    const QVariantMap changed = updateDevice(interface, {{key, value}});
    if (changed.isEmpty())
        return false;
    m_server->sendMessage(changed);
    return true;
}

// Takes the three values as given, without checking that they fit together, and notifies even when
// they are unchanged. The devices stay as they are, unlike in enableWirelessNetworking().
void TestNetworkManager::setStatus(const QString &newState, bool networking, bool wireless)
{
    state = newState;
    networkingEnabled = networking;
    wirelessNetworkingEnabled = wireless;
    m_server->sendMessage(statusNotification());
}

TestServerReply TestNetworkManager::getNetworkStatus() const
{
    return networkManagerReply(noError, {{QStringLiteral("status"), statusMap()}});
}

// Looks at neither switch, so the devices can still be read while networking is off.
TestServerReply TestNetworkManager::getNetworkDevices() const
{
    return networkManagerReply(noError, {{QStringLiteral("wiredNetworkDevices"), wiredNetworkDevices},
                                         {QStringLiteral("wirelessNetworkDevices"), wirelessNetworkDevices}});
}

TestServerReply TestNetworkManager::getWirelessAccessPoints(const TestServerRequest &request) const
{
    const QString interface = request.params.value(interfaceKey).toString();
    const QString error = checkWireless(interface);
    if (!error.isEmpty())
        return networkManagerReply(error);
    // A wireless device without an entry in accessPoints gets an empty list, not an error.
    return networkManagerReply(noError, {{QStringLiteral("wirelessAccessPoints"), accessPoints.value(interface)}});
}

TestServerReply TestNetworkManager::enableNetworking(const TestServerRequest &request)
{
    const bool enable = request.params.value(QStringLiteral("enable")).toBool();
    // Asking for the present setting succeeds without a notification and leaves state alone. A
    // missing "enable" reads as false and so switches networking off.
    if (enable == networkingEnabled)
        return networkManagerReply(noError);
    networkingEnabled = enable;
    // Only the status changes here. The devices keep their states and addresses, and the wireless
    // switch keeps its position for when networking returns.
    state = enable ? QStringLiteral("NetworkManagerStateConnectedGlobal") : QStringLiteral("NetworkManagerStateAsleep");
    return networkManagerReply(noError).coalescedWith(statusNotification());
}

TestServerReply TestNetworkManager::enableWirelessNetworking(const TestServerRequest &request)
{
    const bool enable = request.params.value(QStringLiteral("enable")).toBool();
    // The order decides the answer: with networking off, even a request for the present wireless
    // setting is an error, not a silent success.
    if (!networkingEnabled)
        return networkManagerReply(QStringLiteral("NetworkManagerErrorNetworkingDisabled"));
    if (wirelessNetworkDevices.isEmpty())
        return networkManagerReply(QStringLiteral("NetworkManagerErrorWirelessNotAvailable"));
    if (enable == wirelessNetworkingEnabled)
        return networkManagerReply(noError);
    wirelessNetworkingEnabled = enable;

    // Switched off, the radios leave their networks; switched on, they wait.
    QList<QVariantMap> notifications = {statusNotification()};
    // Walks a copy, because updateDevice() writes to the member list during the loop.
    for (const QVariant &device : QVariantList(wirelessNetworkDevices)) {
        QVariantMap changes = {{QStringLiteral("state"), enable ? QStringLiteral("NetworkDeviceStateDisconnected")
                                                                : QStringLiteral("NetworkDeviceStateUnavailable")}};
        // Switching on changes only "state"; the other fields keep what they hold.
        if (!enable) {
            changes.insert(QStringLiteral("ipv4Addresses"), QStringList());
            changes.insert(QStringLiteral("ipv6Addresses"), QStringList());
            changes.insert(QStringLiteral("currentAccessPoint"), noAccessPoint());
        }
        // The status notification comes first, then one for each radio. With the fixture,
        // switching off sends the status and then "wlan0".
        notifications.append(updateDevice(device.toMap().value(interfaceKey).toString(), changes));
    }
    return networkManagerReply(noError).coalescedWith(notifications);
}

TestServerReply TestNetworkManager::connectWifiNetwork(const TestServerRequest &request)
{
    const QString interface = request.params.value(interfaceKey).toString();
    const QString ssid = request.params.value(QStringLiteral("ssid")).toString();
    const QString error = checkWireless(interface);
    if (!error.isEmpty())
        return networkManagerReply(error);

    // Starts empty, so its strength reads as 0, and it stays empty when no entry has the wanted
    // name.
    QVariantMap strongest;
    for (const QVariant &entry : accessPoints.value(interface)) {
        const QVariantMap accessPoint = entry.toMap();
        // With >=, a matching radio of strength 0 still counts, and of equally strong radios the
        // last one wins. For "Home" in the fixture, 82 beats the initial 0 and 55 then fails
        // against 82.
        if (accessPoint.value(QStringLiteral("ssid")).toString() == ssid
            && accessPoint.value(QStringLiteral("signalStrength")).toInt()
                       >= strongest.value(QStringLiteral("signalStrength")).toInt()) {
            strongest = accessPoint;
        }
    }
    if (strongest.isEmpty())
        return networkManagerReply(QStringLiteral("NetworkManagerErrorAccessPointNotFound"));
    // An open network ignores any password sent. A refusal returns before updateDevice(), so the
    // device keeps its earlier connection.
    if (strongest.value(QStringLiteral("protected")).toBool()
        && request.params.value(QStringLiteral("password")).toString() != passwords.value(ssid)) {
        return networkManagerReply(QStringLiteral("NetworkManagerErrorWirelessConnectionFailed"));
    }
    // The mode is set as well, because startAccessPoint() may have left the device in access point
    // mode. The IPv6 addresses are not touched.
    return networkManagerReply(noError).coalescedWith(updateDevice(
            interface, {{QStringLiteral("state"), QStringLiteral("NetworkDeviceStateActivated")},
                        {QStringLiteral("mode"), QStringLiteral("WirelessModeInfrastructure")},
                        {QStringLiteral("ipv4Addresses"), QStringList{QStringLiteral("192.168.1.30")}},
                        {QStringLiteral("currentAccessPoint"), strongest}}));
}

TestServerReply TestNetworkManager::startAccessPoint(const TestServerRequest &request)
{
    const QString interface = request.params.value(interfaceKey).toString();
    const QString ssid = request.params.value(QStringLiteral("ssid")).toString();
    const QString error = checkWireless(interface);
    if (!error.isEmpty())
        return networkManagerReply(error);
    // A missing password has size 0 and is refused like a short one: 7 characters fail, 8 pass.
    if (ssid.isEmpty() || request.params.value(QStringLiteral("password")).toString().size() < 8)
        return networkManagerReply(QStringLiteral("NetworkManagerErrorInvalidConfiguration"));
    // The row cannot be -1 here, since checkWireless() has just found the interface in this list.
    const QString macAddress =
            wirelessNetworkDevices.at(rowOf(wirelessNetworkDevices, interface)).toMap().value(QStringLiteral("macAddress")).toString();
    // The device becomes its own current access point, under its own MAC address. The scan results
    // in accessPoints are not changed, so the new network does not show up there.
    return networkManagerReply(noError).coalescedWith(updateDevice(
            interface, {{QStringLiteral("state"), QStringLiteral("NetworkDeviceStateActivated")},
                        {QStringLiteral("mode"), QStringLiteral("WirelessModeAccessPoint")},
                        {QStringLiteral("ipv4Addresses"), QStringList{QStringLiteral("10.42.0.1")}},
                        {QStringLiteral("currentAccessPoint"), accessPointMap(ssid, macAddress, 100, true, 2.412)}}));
}

TestServerReply TestNetworkManager::createWiredConnection(const TestServerRequest &request)
{
    const QString interface = request.params.value(interfaceKey).toString();
    const QString type = request.params.value(QStringLiteral("type")).toString();
    // The interface is checked before the type, so an unknown interface with a bad type reports
    // the interface.
    const QString error = checkWired(interface);
    if (!error.isEmpty())
        return networkManagerReply(error);

    QString address;
    // DHCP always yields the fixture's address and ignores any "ip" and "prefix" in the request.
    if (type == QLatin1String("WiredNetworkConnectionTypeDHCP")) {
        address = QStringLiteral("192.168.1.20");
    } else if (type == QLatin1String("WiredNetworkConnectionTypeManual")
               || type == QLatin1String("WiredNetworkConnectionTypeShared")) {
        address = request.params.value(QStringLiteral("ip")).toString();
        // Only a shared connection has a default address. A manual one without "ip" stays empty
        // and fails the IPv4 check below.
        if (address.isEmpty() && type == QLatin1String("WiredNetworkConnectionTypeShared"))
            address = QStringLiteral("10.42.0.1");
        const QVariant prefix = request.params.value(QStringLiteral("prefix"));
        // The type is tested because toInt() would also convert text: 24 is accepted, "24" is not.
        // A missing prefix reads as 0 and passes.
        const bool numericPrefix = prefix.typeId() != QMetaType::QString && prefix.toInt() >= 0 && prefix.toInt() <= 32;
        // Comparing the protocol refuses both text that is no address and IPv6 addresses such as
        // "fe80::1".
        if (QHostAddress(address).protocol() != QAbstractSocket::IPv4Protocol || !numericPrefix)
            return networkManagerReply(QStringLiteral("NetworkManagerErrorInvalidConfiguration"));
    } else {
        return networkManagerReply(QStringLiteral("NetworkManagerErrorInvalidConfiguration"));
    }
    // The prefix has only been validated; the device stores the address alone.
    return networkManagerReply(noError).coalescedWith(
            updateDevice(interface, {{QStringLiteral("state"), QStringLiteral("NetworkDeviceStateActivated")},
                                     {QStringLiteral("ipv4Addresses"), QStringList{address}}}));
}

TestServerReply TestNetworkManager::disconnectInterface(const TestServerRequest &request)
{
    const QString interface = request.params.value(interfaceKey).toString();
    // Either kind of device will do, so this searches both lists itself and does not use
    // checkDevice(). Neither switch is looked at.
    if (rowOf(wiredNetworkDevices, interface) < 0 && rowOf(wirelessNetworkDevices, interface) < 0)
        return networkManagerReply(QStringLiteral("NetworkManagerErrorNetworkInterfaceNotFound"));
    QVariantMap changes = {{QStringLiteral("state"), QStringLiteral("NetworkDeviceStateDisconnected")},
                           {QStringLiteral("ipv4Addresses"), QStringList()},
                           {QStringLiteral("ipv6Addresses"), QStringList()}};
    // Wired devices have no such field, and updateDevice() would add it to them.
    if (rowOf(wirelessNetworkDevices, interface) >= 0)
        changes.insert(QStringLiteral("currentAccessPoint"), noAccessPoint());
    return networkManagerReply(noError).coalescedWith(updateDevice(interface, changes));
}

QString TestNetworkManager::checkWireless(const QString &interface) const
{
    // Errors about the interface come before the wireless switch: with wireless off, "eth0" still
    // reports the wrong device type.
    const QString error = checkDevice(interface, wirelessNetworkDevices, wiredNetworkDevices);
    if (error.isEmpty() && !wirelessNetworkingEnabled)
        return QStringLiteral("NetworkManagerErrorWirelessNetworkingDisabled");
    return error;
}

QString TestNetworkManager::checkWired(const QString &interface) const
{
    // The same check with the lists swapped; the wireless switch plays no part for wired devices.
    return checkDevice(interface, wiredNetworkDevices, wirelessNetworkDevices);
}

// Networking being off hides every other error. Otherwise the second list only serves to choose
// the error: asked for a wireless device, "eth0" is of the wrong type, while "eth9", in neither
// list, is not found.
QString TestNetworkManager::checkDevice(const QString &interface, const QVariantList &ofTheKind,
                                        const QVariantList &ofTheOtherKind) const
{
    if (!networkingEnabled)
        return QStringLiteral("NetworkManagerErrorNetworkingDisabled");
    if (rowOf(ofTheKind, interface) >= 0)
        return QString();
    return rowOf(ofTheOtherKind, interface) < 0 ? QStringLiteral("NetworkManagerErrorNetworkInterfaceNotFound")
                                                : QStringLiteral("NetworkManagerErrorInvalidNetworkDeviceType");
}

QVariantMap TestNetworkManager::statusMap() const
{
    return {{QStringLiteral("state"), state},
            {QStringLiteral("networkingEnabled"), networkingEnabled},
            {QStringLiteral("wirelessNetworkingEnabled"), wirelessNetworkingEnabled}};
}

// Reads the members when called, so it has to be built after they are changed.
QVariantMap TestNetworkManager::statusNotification() const
{
    return notification(QStringLiteral("NetworkManager.NetworkStatusChanged"), {{QStringLiteral("status"), statusMap()}});
}

// Returns an empty map, and changes nothing, for an interface in neither list. Handlers that
// coalesce the result without testing it rely on having found the interface before.
QVariantMap TestNetworkManager::updateDevice(const QString &interface, const QVariantMap &changes)
{
    // An interface that is not wireless falls through to the wired list, where an unknown one
    // gives row -1.
    const bool wireless = rowOf(wirelessNetworkDevices, interface) >= 0;
    QVariantList &devices = wireless ? wirelessNetworkDevices : wiredNetworkDevices;
    const int row = rowOf(devices, interface);
    if (row < 0)
        return QVariantMap();
    // This is a copy, so the edited map has to be written back to its row. Fields not named in
    // changes keep their values.
    QVariantMap device = devices.at(row).toMap();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        device.insert(it.key(), it.value());
    devices[row] = device;
    // The notification carries the whole device, not just the changed fields, under the key and
    // name of its kind.
    return wireless ? notification(QStringLiteral("NetworkManager.WirelessNetworkDeviceChanged"), {{wirelessKey, device}})
                    : notification(QStringLiteral("NetworkManager.WiredNetworkDeviceChanged"), {{wiredKey, device}});
}
