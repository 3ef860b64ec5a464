#ifndef TESTNETWORKMANAGER_H
#define TESTNETWORKMANAGER_H

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "NetworkManager" namespace on a TestServer: its status, its
// wired and wireless devices and the Wi-Fi networks they can see. Made on a
// server, it answers
//   "NetworkManager.GetNetworkStatus"         {"networkManagerError", "status"}
//   "NetworkManager.GetNetworkDevices"        {"networkManagerError", "wiredNetworkDevices",
//                                              "wirelessNetworkDevices"}
//   "NetworkManager.GetWirelessAccessPoints"  {"networkManagerError", "wirelessAccessPoints"}
//   "NetworkManager.EnableNetworking", "EnableWirelessNetworking", "ConnectWifiNetwork",
//   "StartAccessPoint", "CreateWiredConnection", "DisconnectInterface"
//                                             {"networkManagerError"}
// and, as the server does, follows each accepted change with its
// notifications in the same write, right after the reply:
// "NetworkManager.NetworkStatusChanged" and "...WiredNetworkDeviceChanged" or
// "...WirelessNetworkDeviceChanged".
//
// Errors: "NetworkManagerErrorNetworkManagerNotAvailable" for everything
// while available is false; "...NetworkingDisabled" and
// "...WirelessNetworkingDisabled" while a switch is off;
// "...NetworkInterfaceNotFound" and "...InvalidNetworkDeviceType" for an
// interface that is not there or of the other kind; "...AccessPointNotFound"
// for a network the device cannot see; "...WirelessConnectionFailed" for a
// wrong password (passwords, by network name); "...InvalidConfiguration" for
// a manual address that is no IPv4 address with a prefix of at most 32, or
// an access point without name or with a password shorter than 8.
//
// The fixture: a wired "eth0", plugged in and activated; a wireless "wlan0"
// on the network "Home" (password fixturePassword()), which sees "Home" on
// two radios, the open "Cafe", the protected "Neighbour" and one hidden
// network; status connected (global), both switches on.
class TestNetworkManager
{
public:
    explicit TestNetworkManager(TestServer *server);

    // The server's state in the wire form; tests may edit it.
    bool available = true;
    QString state;
    bool networkingEnabled = true;
    bool wirelessNetworkingEnabled = true;
    QVariantList wiredNetworkDevices;
    QVariantList wirelessNetworkDevices;
    // What a scan finds, by interface.
    QHash<QString, QVariantList> accessPoints;
    // The passwords of protected networks, by name.
    QHash<QString, QString> passwords;

    static QVariantMap fixtureWiredDevice();
    static QVariantMap fixtureWirelessDevice();
    static QVariantList fixtureAccessPoints();
    static QString fixturePassword();
    static QVariantMap accessPointMap(const QString &ssid, const QString &macAddress, int signalStrength,
                                      bool isProtected, double frequency);

    // Server-side changes, announced to every connection.
    // Sets one field of a listed device and sends its "...Changed" notification.
    bool changeDevice(const QString &interface, const QString &key, const QVariant &value);
    void setStatus(const QString &state, bool networkingEnabled, bool wirelessNetworkingEnabled);

private:
    TestServerReply getNetworkStatus() const;
    TestServerReply getNetworkDevices() const;
    TestServerReply getWirelessAccessPoints(const TestServerRequest &request) const;
    TestServerReply enableNetworking(const TestServerRequest &request);
    TestServerReply enableWirelessNetworking(const TestServerRequest &request);
    TestServerReply connectWifiNetwork(const TestServerRequest &request);
    TestServerReply startAccessPoint(const TestServerRequest &request);
    TestServerReply createWiredConnection(const TestServerRequest &request);
    TestServerReply disconnectInterface(const TestServerRequest &request);

    // The error of a request for an interface of that kind, or empty.
    QString checkWireless(const QString &interface) const;
    QString checkWired(const QString &interface) const;
    QString checkDevice(const QString &interface, const QVariantList &ofTheKind,
                        const QVariantList &ofTheOtherKind) const;
    QVariantMap statusMap() const;
    QVariantMap statusNotification() const;
    // Applies the changes to the listed device; its change notification.
    QVariantMap updateDevice(const QString &interface, const QVariantMap &changes);

    TestServer *m_server;
};

#endif // TESTNETWORKMANAGER_H
