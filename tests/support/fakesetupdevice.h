#ifndef FAKESETUPDEVICE_H
#define FAKESETUPDEVICE_H

#include "bluetooth/bluetoothlecontroller.h"
#include "bluetooth/bluetoothleservice.h"

#include <QBluetoothUuid>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class FakeLeController;
class FakeLeService;

// A new server device in set-up mode, as the set-up client sees it over
// Bluetooth LE: the Device Information service, a network service with
// one-byte commands and statuses, a wireless service and a system service
// that take newline-terminated JSON written in chunks and answer with
// notifications. The test scripts what it offers and how it misbehaves, and
// reads back every byte the client wrote.
//
// Everything the device sends reaches the client on a later turn of the event
// loop, in the order it was sent, as the Bluetooth stack would deliver it.
class FakeSetupDevice : public QObject
{
    Q_OBJECT

public:
    // The device's side of the protocol, written out independently of the
    // client's own constants.
    static const QBluetoothUuid deviceInformationService;
    static const QBluetoothUuid manufacturerName;
    static const QBluetoothUuid modelNumber;
    static const QBluetoothUuid softwareRevision;
    static const QBluetoothUuid firmwareRevision;
    static const QBluetoothUuid hardwareRevision;
    static const QBluetoothUuid networkService;
    static const QBluetoothUuid networkStatus;
    static const QBluetoothUuid networkCommand;
    static const QBluetoothUuid networkingEnabled;
    static const QBluetoothUuid wirelessEnabled;
    static const QBluetoothUuid wirelessService;
    static const QBluetoothUuid wirelessCommand;
    static const QBluetoothUuid wirelessResponse;
    static const QBluetoothUuid wirelessStatus;
    static const QBluetoothUuid wirelessServiceVersion;
    static const QBluetoothUuid systemService;
    static const QBluetoothUuid systemCommand;
    static const QBluetoothUuid systemResponse;

    struct Network
    {
        QString ssid;
        QString macAddress;
        int signalStrength = 0;
        QString password; // empty: an open network
        bool hidden = false;
    };

    struct Write
    {
        QBluetoothUuid characteristic;
        QByteArray value;
    };

    explicit FakeSetupDevice(QObject *parent = nullptr);

    // A controller for this device; one for a device that does not exist
    // (null) fails to connect.
    static BluetoothLeController *createController(FakeSetupDevice *device, QObject *parent);

    // --- What the device offers ---
    QSet<QBluetoothUuid> services;
    QSet<QBluetoothUuid> missingCharacteristics;
    QHash<QBluetoothUuid, QByteArray> deviceInformation;
    QByteArray version = "2";
    bool networking = true;
    bool wireless = true;
    quint8 networkState = 2;  // disconnected
    quint8 wirelessState = 3; // disconnected
    QList<Network> networks;
    int currentNetwork = -1;
    QString ipAddress = QStringLiteral("192.168.1.23");
    // Replies to GetCurrentConnection that report no address yet.
    int repliesWithoutAddress = 0;
    // Reported as the address instead of ipAddress when not empty.
    QString reportedAddress;

    // --- How the device misbehaves ---
    // Notification payload size; replies longer than this are split.
    int notificationSize = 20;
    // The next n replies are sent together, in one notification.
    void joinNextReplies(int count);
    // The next n characteristic writes fail with a write error.
    int failingWrites = 0;
    // The next n characteristic writes are lost without an error.
    int lostWrites = 0;
    // One-off result values by command; -1 leaves a command unanswered.
    QHash<int, int> scriptedResults;
    // Sends bytes on the response characteristic as they are.
    void sendRaw(const QByteArray &bytes);
    // Sends the reply to GetNetworks without a request.
    void sendNetworkListUnasked();
    void notifyValue(const QBluetoothUuid &characteristic, const QByteArray &value);
    // The device ends the link.
    void dropLink();

    // --- What the client did ---
    QList<Write> writes;
    QList<Write> descriptorWrites;
    QList<QJsonObject> wirelessRequests;
    QList<QJsonObject> systemRequests;
    int connects = 0;
    int serviceDiscoveries = 0;
    QPointer<FakeLeController> controller;

    QList<QByteArray> writesTo(const QBluetoothUuid &characteristic) const;
    QByteArray characteristicValue(const QBluetoothUuid &characteristic) const;
    bool hasCharacteristic(const QBluetoothUuid &service, const QBluetoothUuid &characteristic) const;

private:
    friend class FakeLeService;
    friend class FakeLeController;

    void receiveWrite(FakeLeService *service, const QBluetoothUuid &characteristic, const QByteArray &value);
    void receiveFrame(const QBluetoothUuid &characteristic, const QByteArray &frame);
    void answerWireless(const QJsonObject &request);
    QJsonObject networkListReply() const;
    void reply(const QJsonObject &reply);
    void sendReplyBytes(const QBluetoothUuid &characteristic, const QByteArray &bytes);
    void runNetworkCommand(quint8 command);
    void setNetworkState(quint8 state);
    void setWirelessState(quint8 state);
    QJsonObject accessPointObject(const Network &network) const;
    void deliver(const QBluetoothUuid &characteristic, const QByteArray &value);

    QHash<QBluetoothUuid, QByteArray> m_receiveBuffers;
    QSet<QBluetoothUuid> m_subscribed;
    QList<QPointer<FakeLeService>> m_serviceObjects;
    int m_repliesToJoin = 0;
    QByteArray m_joinedReplies;
};

// The client's end of a link to a FakeSetupDevice.
class FakeLeController : public BluetoothLeController
{
public:
    FakeLeController(FakeSetupDevice *device, QObject *parent);

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    BluetoothLeService *createServiceObject(const QBluetoothUuid &service, QObject *parent) override;

    // For tests that replay events of a link that has since been replaced.
    void emitConnected() { emit connected(); }
    void emitDisconnected() { emit disconnected(); }
    void emitError(QLowEnergyController::Error error) { emit errorOccurred(error); }

    bool linked = false;

private:
    QPointer<FakeSetupDevice> m_device;
};

class FakeLeService : public BluetoothLeService
{
public:
    FakeLeService(FakeSetupDevice *device, const QBluetoothUuid &service, QObject *parent);

    QLowEnergyService::ServiceState state() const override;
    void discoverDetails() override;
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override;
    QByteArray characteristicValue(const QBluetoothUuid &characteristic) const override;
    void readCharacteristic(const QBluetoothUuid &characteristic) override;
    bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override;
    bool subscribe(const QBluetoothUuid &characteristic) override;

    QBluetoothUuid uuid() const { return m_service; }
    void notify(const QBluetoothUuid &characteristic, const QByteArray &value);

private:
    QPointer<FakeSetupDevice> m_device;
    QBluetoothUuid m_service;
    QLowEnergyService::ServiceState m_state = QLowEnergyService::RemoteService;
};

#endif // FAKESETUPDEVICE_H
