/*
 * Declares a GATT client that holds one Bluetooth LE link at a time, with its controller, four
 * services and the state read through them. Controller and service events lead from the connection
 * through service discovery to reads and notifications. Raw values arrive in
 * characteristicChanged(); JSON replies collect per characteristic until a line is complete, then
 * go on as maps to the handlers for networks and the current connection. Requests travel the other
 * way as JSON lines or single bytes, and those awaiting a reply are listed with a deadline.
 */
#ifndef BTWIFISETUP_H
#define BTWIFISETUP_H

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

// Forward declarations are enough here because the header uses these types through pointers only.
// The code moc generates needs the complete types of the properties and arguments, which the
// Q_MOC_INCLUDE lines below supply.
class BluetoothDeviceInfo;
class BluetoothLeController;
class BluetoothLeService;
class BluetoothPlatform;
class WirelessAccessPoint;
class WirelessAccessPoints;

// The first set-up of a new server device over Bluetooth LE: a GATT client
// that reads the device's information, switches its networking and Wi-Fi,
// lists the Wi-Fi networks the device sees and makes it join one.
//
// The device's wireless and system services speak newline-terminated compact
// JSON, written in chunks of at most 20 bytes and answered on notify
// characteristics; its network service takes one-byte commands.
class BtWiFiSetup : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("network/wirelessaccesspoint.h")
    Q_MOC_INCLUDE("network/wirelessaccesspoints.h")
    Q_MOC_INCLUDE("network/bluetoothdeviceinfo.h")
    Q_PROPERTY(int wirelessServiceVersion READ wirelessServiceVersion NOTIFY wirelessServiceVersionChanged)
    Q_PROPERTY(BluetoothStatus bluetoothStatus READ bluetoothStatus NOTIFY bluetoothStatusChanged)
    Q_PROPERTY(QString modelNumber READ modelNumber NOTIFY modelNumberChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY manufacturerChanged)
    Q_PROPERTY(QString softwareRevision READ softwareRevision NOTIFY softwareRevisionChanged)
    Q_PROPERTY(QString firmwareRevision READ firmwareRevision NOTIFY firmwareRevisionChanged)
    Q_PROPERTY(QString hardwareRevision READ hardwareRevision NOTIFY hardwareRevisionChanged)
    Q_PROPERTY(NetworkStatus networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(WirelessStatus wirelessStatus READ wirelessStatus NOTIFY wirelessStatusChanged)
    Q_PROPERTY(bool networkingEnabled READ networkingEnabled WRITE setNetworkingEnabled NOTIFY
                       networkingEnabledChanged)
    Q_PROPERTY(bool wirelessEnabled READ wirelessEnabled WRITE setWirelessEnabled NOTIFY wirelessEnabledChanged)
    Q_PROPERTY(WirelessAccessPoints *accessPoints READ accessPoints CONSTANT)
    Q_PROPERTY(WirelessAccessPoint *currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    // The set-up service that a device in set-up mode advertises, for the
    // interface's device search.
    Q_PROPERTY(QString wirelessServiceUuid READ wirelessServiceUuid CONSTANT)

public:
    enum BluetoothStatus {
        BluetoothStatusDisconnected = 0,
        BluetoothStatusConnectingToBluetooth = 1,
        BluetoothStatusConnectedToBluetooth = 2,
        BluetoothStatusLoaded = 3,
    };
    // Q_ENUM makes the enumerator names readable from QML and from QMetaEnum, so renaming one can
    // break users that the C++ compiler does not check.
    Q_ENUM(BluetoothStatus)

    enum NetworkStatus {
        // Local, site and global are growing reaches of a working connection, so the values 5, 6
        // and 7 all mean connected, but only 7 means the internet is reachable.
        NetworkStatusUnknown = 0,
        NetworkStatusAsleep = 1,
        NetworkStatusDisconnected = 2,
        NetworkStatusDisconnecting = 3,
        NetworkStatusConnecting = 4,
        NetworkStatusLocal = 5,
        NetworkStatusConnectedSite = 6,
        NetworkStatusGlobal = 7,
    };
    Q_ENUM(NetworkStatus)

    enum WirelessStatus {
        // These are the same states in the same order as NetworkDevice::NetworkDeviceState, but
        // numbered in steps of one: activated is 10 here and 100 there. A cast between the two
        // enums would therefore give a wrong state.
        WirelessStatusUnknown = 0,
        WirelessStatusUnmanaged = 1,
        WirelessStatusUnavailable = 2,
        WirelessStatusDisconnected = 3,
        WirelessStatusPrepare = 4,
        WirelessStatusConfig = 5,
        WirelessStatusNeedAuth = 6,
        WirelessStatusIpConfig = 7,
        WirelessStatusIpCheck = 8,
        WirelessStatusSecondaries = 9,
        WirelessStatusActivated = 10,
        WirelessStatusDeactivating = 11,
        WirelessStatusFailed = 12,
    };
    Q_ENUM(WirelessStatus)

    enum WirelessServiceCommand {
        // Stands outside the range of real commands, which starts at 0, so that it cannot be
        // mistaken for GetNetworks.
        WirelessServiceCommandInvalid = -1,
        WirelessServiceCommandGetNetworks = 0,
        WirelessServiceCommandConnect = 1,
        WirelessServiceCommandConnectHidden = 2,
        WirelessServiceCommandDisconnect = 3,
        WirelessServiceCommandScan = 4,
        WirelessServiceCommandGetCurrentConnection = 5,
    };
    Q_ENUM(WirelessServiceCommand)

    enum WirelessServiceResponse {
        // Zero means success for all three services, but the other codes differ: 4 is missing
        // Wi-Fi here, an unknown error of the network service and an unavailable push service of
        // the system service. Read a code only with the enum of the service that sent it.
        WirelessServiceResponseSuccess = 0,
        WirelessServiceResponseIvalidCommand = 1,
        WirelessServiceResponseIvalidParameters = 2,
        WirelessServiceResponseNetworkManagerNotAvailable = 3,
        WirelessServiceResponseWirelessNotAvailable = 4,
        WirelessServiceResponseWirelessNotEnabled = 5,
        WirelessServiceResponseNetworkingNotEnabled = 6,
        WirelessServiceResponseUnknownError = 7,
    };
    Q_ENUM(WirelessServiceResponse)

    enum NetworkServiceCommand {
        NetworkServiceCommandInvalid = -1,
        // Each switch has two commands and no argument: turning Wi-Fi on is the single byte 2,
        // turning it off the single byte 3.
        NetworkServiceCommandEnableNetworking = 0,
        NetworkServiceCommandDisableNetworking = 1,
        NetworkServiceCommandEnableWireless = 2,
        NetworkServiceCommandDisableWireless = 3,
    };
    Q_ENUM(NetworkServiceCommand)

    enum NetworkServiceResponse {
        NetworkServiceResponseSuccess = 0,
        NetworkServiceResponseIvalidValue = 1,
        NetworkServiceResponseNetworkManagerNotAvailable = 2,
        NetworkServiceResponseWirelessNotAvailable = 3,
        NetworkServiceResponseUnknownError = 4,
    };
    Q_ENUM(NetworkServiceResponse)

    enum SystemServiceCommand {
        SystemServiceCommandInvalid = -1,
        SystemServiceCommandPushAuthentication = 0,
    };
    Q_ENUM(SystemServiceCommand)

    enum SystemServiceResponse {
        SystemServiceResponseSuccess = 0,
        SystemServiceResponseUnknownError = 1,
        SystemServiceResponseInvalidCommand = 2,
        SystemServiceResponseInvalidValue = 3,
        SystemServiceResponsePushServiceUnavailable = 4,
    };
    Q_ENUM(SystemServiceResponse)

    enum AuthAlgorithm {
        // Open is the 802.11 authentication step that comes before the WPA key exchange. It goes
        // together with WpaPsk below and does not mean a network without a password.
        AuthAlgorithmOpen = 0,
    };
    Q_ENUM(AuthAlgorithm)

    enum KeyManagement {
        KeyManagementWpaPsk = 0,
    };
    Q_ENUM(KeyManagement)

    // Replies later than this count as lost.
    static constexpr int defaultReplyTimeout = 10000;
    // Pace and cap of asking again for an address the device does not have yet.
    static constexpr int defaultCurrentConnectionRetryInterval = 1000;
    // At the default interval of 1000 ms, 30 retries cover about half a minute of waiting for an
    // address.
    static constexpr int currentConnectionRetryLimit = 30;
    // More unterminated reply data than this is no reply of this protocol.
    static constexpr int maximumReplySize = 64 * 1024;
    // More networks than a person can choose from; a device cannot make the
    // list grow beyond this (the point it is on comes in addition).
    static constexpr int maximumAccessPoints = 256;

    explicit BtWiFiSetup(QObject *parent = nullptr);
    // The parent has no default here, so a call with one argument always selects the constructor
    // above and is read as the parent, never as the platform.
    BtWiFiSetup(BluetoothPlatform *platform, QObject *parent);
    ~BtWiFiSetup() override;

    Q_INVOKABLE void connectToDevice(const BluetoothDeviceInfo *device);
    Q_INVOKABLE void disconnectFromDevice();

    // The password goes to the device as it is, over the GATT link; it is
    // protected only as far as the link is encrypted.
    Q_INVOKABLE void connectDeviceToWiFi(const QString &ssid, const QString &password, bool hidden = false);
    Q_INVOKABLE void disconnectDeviceFromWiFi();
    Q_INVOKABLE void scanWiFi();
    Q_INVOKABLE bool pressPushButton();

    int wirelessServiceVersion() const;
    BluetoothStatus bluetoothStatus() const;
    QString modelNumber() const;
    QString manufacturer() const;
    QString softwareRevision() const;
    QString firmwareRevision() const;
    QString hardwareRevision() const;
    NetworkStatus networkStatus() const;
    WirelessStatus wirelessStatus() const;

    bool networkingEnabled() const;
    // Writes the switch command; the property follows the device's report.
    void setNetworkingEnabled(bool networkingEnabled);
    bool wirelessEnabled() const;
    void setWirelessEnabled(bool wirelessEnabled);

    WirelessAccessPoints *accessPoints() const;
    WirelessAccessPoint *currentConnection() const;
    static QString wirelessServiceUuid();

    // The timeout and the retry interval are in milliseconds. They are neither properties nor
    // invokable, so only C++ code can change them.
    int replyTimeout() const;
    void setReplyTimeout(int milliseconds);
    int currentConnectionRetryInterval() const;
    void setCurrentConnectionRetryInterval(int milliseconds);

signals:
    void wirelessServiceVersionChanged();
    void bluetoothStatusChanged(BluetoothStatus status);
    void modelNumberChanged();
    void manufacturerChanged();
    void softwareRevisionChanged();
    void firmwareRevisionChanged();
    void hardwareRevisionChanged();
    void networkStatusChanged();
    void wirelessStatusChanged();
    void networkingEnabledChanged();
    void wirelessEnabledChanged();
    void currentConnectionChanged();
    // Neither error signal carries an argument, so a listener learns that the link or the Wi-Fi
    // set-up failed, but not which request was the cause.
    void bluetoothConnectionError();
    void wifiSetupError();

private slots:
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);

private:
    struct PendingReply
    {
        // A plain int, the type that replyArrived() takes, so that commands of different enums fit
        // in.
        int command;
        // A point in time, not a duration, so each request expires on its own: with the default
        // timeout, requests sent at 0 and 4000 ms are lost at 10000 and 14000 ms.
        QDeadlineTimer deadline;
    };

    // Qt fixes the order of these steps: services can be discovered only on a connected
    // controller, service objects are created from what was discovered, and characteristics are
    // usable only once the details of their service are discovered too.
    void onControllerConnected();
    void onControllerDisconnected();
    void onControllerError(QLowEnergyController::Error error);
    void onServiceDiscoveryFinished();

    void setupServices();
    void releaseServices();
    void releaseController();
    void resetLinkState();
    void onDeviceInformationServiceStateChanged(QLowEnergyService::ServiceState state);
    void onNetworkServiceStateChanged(QLowEnergyService::ServiceState state);
    void onWirelessServiceStateChanged(QLowEnergyService::ServiceState state);
    void onSystemServiceStateChanged(QLowEnergyService::ServiceState state);
    // One handler serves all services, so the failing one has to be passed along.
    void onServiceError(BluetoothLeService *service, QLowEnergyService::ServiceError error);

    void processWirelessStatus(const QByteArray &value);
    void processNetworkStatus(const QByteArray &value);
    // The characteristic is needed because a reply can be split over several notifications: a line
    // of 45 bytes may come as 20, 20 and 5, and only the last piece holds the newline that makes
    // it parseable.
    void receiveReplyData(const QBluetoothUuid &characteristic, const QByteArray &data);
    void processWiFiPacket(const QVariantMap &data);
    void processNetworks(const QVariantList &networks);
    void processCurrentConnection(const QVariantMap &accessPoint);
    void clearAccessPoints();

    // Takes the service and characteristic as arguments because the wireless and system services
    // share this format. A request of 45 bytes, newline included, goes out as writes of 20, 20 and
    // 5 bytes, which must stay in order.
    bool streamData(BluetoothLeService *service, const QBluetoothUuid &characteristic, const QVariantMap &request);
    // The parameters default to an empty map for commands that need none, such as a scan.
    void sendWirelessCommand(WirelessServiceCommand command, const QVariantMap &parameters = QVariantMap());
    void writeNetworkCommand(NetworkServiceCommand command);
    void writeFailed(const char *what);
    void loadNetworks();
    void loadCurrentConnection();

    // Whether a request of that command waited for this reply.
    bool replyArrived(int command);
    void scheduleReplyTimeout();
    void onReplyTimeout();

    void setBluetoothStatus(BluetoothStatus status);
    bool linked() const;

    BluetoothPlatform *m_platform;
    // Increased for every new link, so that events of an earlier controller
    // still queued can be told apart and ignored.
    quint64 m_link = 0;
    BluetoothLeController *m_controller = nullptr;
    // In Qt a service object becomes invalid when its controller leaves the connected state, so
    // none of these pointers can be carried over to the next link.
    BluetoothLeService *m_deviceInformationService = nullptr;
    BluetoothLeService *m_networkService = nullptr;
    BluetoothLeService *m_wirelessService = nullptr;
    BluetoothLeService *m_systemService = nullptr;

    // Kept per characteristic so that pieces of replies arriving in turn on two characteristics do
    // not get mixed into one line.
    QHash<QBluetoothUuid, QByteArray> m_receiveBuffers;
    QList<PendingReply> m_pendingReplies;
    // A single timer serves the whole list of pending replies; the deadline in each entry tells
    // which of them have expired.
    QTimer m_replyTimer;
    int m_replyTimeout = defaultReplyTimeout;
    QTimer m_currentConnectionRetryTimer;
    int m_currentConnectionRetries = 0;

    int m_wirelessServiceVersion = 1;
    BluetoothStatus m_bluetoothStatus = BluetoothStatusDisconnected;
    QString m_modelNumber;
    QString m_manufacturer;
    QString m_softwareRevision;
    QString m_firmwareRevision;
    QString m_hardwareRevision;
    NetworkStatus m_networkStatus = NetworkStatusUnknown;
    WirelessStatus m_wirelessStatus = WirelessStatusUnknown;
    // False also stands for a state the device has not reported yet, so it does not prove by
    // itself that networking is off.
    bool m_networkingEnabled = false;
    bool m_wirelessEnabled = false;
    // The property is CONSTANT, so this must stay the same object for the whole lifetime and only
    // its contents may change. It has no initializer here, so a constructor has to set it.
    WirelessAccessPoints *m_accessPoints;
    // Keyed by MAC address because several access points can share one SSID. The pointers are
    // plain, so an entry must not outlive its access point.
    QHash<QString, WirelessAccessPoint *> m_accessPointsByMac;
    // Turns null by itself when the access point is deleted, but that does not emit
    // currentConnectionChanged(); callers have to expect null.
    QPointer<WirelessAccessPoint> m_currentConnection;
};

#endif // BTWIFISETUP_H
