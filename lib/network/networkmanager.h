#ifndef NETWORKMANAGER_H
#define NETWORKMANAGER_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class Engine;
class SlicedIntake;
class WiredNetworkDevice;
class WiredNetworkDevices;
class WirelessNetworkDevice;
class WirelessNetworkDevices;
template<typename Device>
class DeviceReading;

// The client of the server's "NetworkManager" namespace: whether the
// server's network manager is available, its overall state and its
// networking and Wi-Fi switches, the server's wired and wireless devices,
// and, on request, the Wi-Fi networks a wireless device sees. It offers the
// operations of the server's network settings; their results come back as
// notifications, which keep the devices and the status current.
//
// It fetches anew on every change of the client's connection, in both
// directions. The engine is held weakly: a manager whose engine goes is left
// without one, with empty lists.
class NetworkManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("network/wirednetworkdevices.h")
    Q_MOC_INCLUDE("network/wirelessnetworkdevices.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // From the request for the devices until they are taken in, or the
    // request failed or was lost.
    Q_PROPERTY(bool devicesLoading READ devicesLoading NOTIFY devicesLoadingChanged)
    // Why the state of the network manager or the devices could not be
    // loaded, in words, under the keys "status" and "devices"; empty once
    // they are.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer its network manager
    // at all (it knows no such namespace).
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(NetworkManagerState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool networkingEnabled READ networkingEnabled NOTIFY networkingEnabledChanged)
    Q_PROPERTY(bool wirelessNetworkingEnabled READ wirelessNetworkingEnabled NOTIFY wirelessNetworkingEnabledChanged)
    Q_PROPERTY(WiredNetworkDevices *wiredNetworkDevices READ wiredNetworkDevices CONSTANT)
    Q_PROPERTY(WirelessNetworkDevices *wirelessNetworkDevices READ wirelessNetworkDevices CONSTANT)

public:
    // What one reply may make this program build (see BuildBudget): a server
    // has a few network devices, and sees some dozens of Wi-Fi networks. A
    // Wi-Fi network costs the interface some 9 us to take in: 20 000 take a
    // sixth of a second.
    static constexpr BuildBudget NetworkDeviceBudget{"network devices", 50000};
    static constexpr BuildBudget AccessPointBudget{"Wi-Fi access points", 20000};

    // A key name the enum lacks arrives as -1 and is kept as such.
    enum NetworkManagerState : int {
        NetworkManagerStateUnknown = 0,
        NetworkManagerStateAsleep = 10,
        NetworkManagerStateDisconnected = 20,
        NetworkManagerStateDisconnecting = 30,
        NetworkManagerStateConnecting = 40,
        NetworkManagerStateConnectedLocal = 50,
        NetworkManagerStateConnectedSite = 60,
        NetworkManagerStateConnectedGlobal = 70,
    };
    Q_ENUM(NetworkManagerState)

    explicit NetworkManager(QObject *parent = nullptr);
    ~NetworkManager() override;

    Engine *engine() const;
    // Every call fetches once, also with the engine set already; a new
    // engine replaces the old one's registration and link, null empties the
    // lists and sends nothing.
    void setEngine(Engine *engine);

    // True from the start of a fetch until its status reply, or until the
    // status request is lost with the link.
    bool loading() const;
    bool devicesLoading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    bool notOffered() const;
    // Asks again for the state and the devices, should their requests
    // have failed.
    Q_INVOKABLE void fetchAgain();
    // Whether the latest status reply was a success; a lost connection
    // leaves it, the state and the switches as they were.
    bool available() const;
    NetworkManagerState state() const;
    bool networkingEnabled() const;
    bool wirelessNetworkingEnabled() const;

    WiredNetworkDevices *wiredNetworkDevices() const;
    WirelessNetworkDevices *wirelessNetworkDevices() const;

    // Each returns its command id, which its reply signal carries; -1, with
    // a warning and nothing sent, without an engine.
    Q_INVOKABLE int enableNetworking(bool enable);
    Q_INVOKABLE int enableWirelessNetworking(bool enable);
    // Scans for Wi-Fi networks; the result replaces the device's access
    // points. It has no reply signal.
    Q_INVOKABLE void refreshWifis(const QString &interface);
    Q_INVOKABLE int connectToWiFi(const QString &interface, const QString &ssid, const QString &passphrase);
    Q_INVOKABLE int startAccessPoint(const QString &interface, const QString &ssid, const QString &passphrase);
    Q_INVOKABLE int createWiredAutoConnection(const QString &interface);
    Q_INVOKABLE int createWiredManualConnection(const QString &interface, const QString &ip, uchar prefix,
                                                const QString &gateway, const QString &dns);
    Q_INVOKABLE int createWiredSharedConnection(const QString &interface, const QString &ip = QString(),
                                                uchar prefix = 24);
    Q_INVOKABLE int disconnectInterface(const QString &interface);

signals:
    void engineChanged();
    void loadingChanged();
    void devicesLoadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void availableChanged();
    void stateChanged();
    void networkingEnabledChanged();
    void wirelessNetworkingEnabledChanged();

    // status is the reply's "networkManagerError", "NetworkManagerErrorNoError"
    // on success; empty when the reply lacks it or the request was lost.
    void enableNetworkingReply(int id, const QString &status);
    void enableWirelessNetworkingReply(int id, const QString &status);
    void connectToWiFiReply(int id, const QString &status);
    void disconnectReply(int id, const QString &status);
    void startAccessPointReply(int id, const QString &status);
    void createWiredAutoConnectionReply(int id, const QString &status);
    void createWiredManualConnectionReply(int id, const QString &status);
    void createWiredSharedConnectionReply(int id, const QString &status);

private slots:
    void init();

    void getStatusResponse(int commandId, const QVariantMap &params);
    void getDevicesResponse(int commandId, const QVariantMap &params);
    void getAccessPointsResponse(int commandId, const QVariantMap &params);
    void connectToWiFiResponse(int commandId, const QVariantMap &params);
    void disconnectResponse(int commandId, const QVariantMap &params);
    void enableNetworkingResponse(int commandId, const QVariantMap &params);
    void enableWirelessNetworkingResponse(int commandId, const QVariantMap &params);
    void startAccessPointResponse(int commandId, const QVariantMap &params);
    void createWiredAutoConnectionResponse(int commandId, const QVariantMap &params);
    void createWiredManualConnectionResponse(int commandId, const QVariantMap &params);
    void createWiredSharedConnectionResponse(int commandId, const QVariantMap &params);

    void notificationReceived(const QVariantMap &message);

private:
    void leaveEngine();
    void clearDevices();
    void setLoading(bool loading);
    void readStatus(const QVariantMap &status);
    // A device listed already is updated: an interface is listed once. The
    // new ones are listed together.
    // A long list of devices is taken in a slice per turn of the event loop
    // (see SlicedIntake): a Wi-Fi device is a list of networks of its own.
    // The request for them stays open until the last slice is in.
    // Asks for the state of the network manager; loading until it comes.
    int requestStatus();
    void takeInDevices(const QVariantList &wired, const QVariantList &wireless, const ListFetches::Ending &fetched);
    DeviceReading<WiredNetworkDevice> wiredReading();
    DeviceReading<WirelessNetworkDevice> wirelessReading(bool fromDevicesReply);
    // A device added by a notification, or read into the listed one of its
    // interface.
    void addOrUpdateWired(const QVariantMap &deviceMap);
    void addOrUpdateWireless(const QVariantMap &deviceMap);
    void applyNotification(const QVariantMap &message);
    void updateWired(const QVariantMap &deviceMap);
    void updateWireless(const QVariantMap &deviceMap);

    EngineBinding m_binding;
    ListFetches m_deviceFetches{[this]() { emit devicesLoadingChanged(); },
                                [this]() { emit loadFailuresChanged(); },
                                [this](const QString &) { emit listStatesChanged(); }};
    // The status request: loading says while it is on its way.
    ListFetches m_statusFetches{[]() {},
                                [this]() { emit loadFailuresChanged(); },
                                [this](const QString &) { emit listStatesChanged(); }};
    QMetaObject::Connection m_connectedLink;
    bool m_loading = false;
    bool m_available = false;
    NetworkManagerState m_state = NetworkManagerStateUnknown;
    bool m_networkingEnabled = false;
    bool m_wirelessNetworkingEnabled = false;
    WiredNetworkDevices *m_wiredNetworkDevices;
    WirelessNetworkDevices *m_wirelessNetworkDevices;
    SlicedIntake *m_devicesIntake;
    // The requests of the latest fetch; replies to earlier ones are dropped.
    int m_statusRequest = -1;
    int m_devicesRequest = -1;
    // Scans not yet answered: command id to interface.
    QHash<int, QString> m_pendingScans;
};

#endif // NETWORKMANAGER_H
