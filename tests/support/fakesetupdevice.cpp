/*
 * Plays the device end of a Bluetooth LE setup link in memory. A controller from
 * createController() links to the device and hands out service objects, whose writes reach
 * receiveWrite(); that runs one-byte network commands or gathers JSON frames. Answers and state
 * changes return through deliver(), which queues them on the event loop. The device object holds
 * the state that controllers and services share, and subscriptions last for one link only, so a
 * client has to connect before it subscribes.
 */
#include "fakesetupdevice.h"

#include <QJsonArray>
#include <QJsonDocument>

const QBluetoothUuid FakeSetupDevice::deviceInformationService(quint16(0x180a));
const QBluetoothUuid FakeSetupDevice::manufacturerName(quint16(0x2a29));
const QBluetoothUuid FakeSetupDevice::modelNumber(quint16(0x2a24));
const QBluetoothUuid FakeSetupDevice::softwareRevision(quint16(0x2a28));
const QBluetoothUuid FakeSetupDevice::firmwareRevision(quint16(0x2a26));
const QBluetoothUuid FakeSetupDevice::hardwareRevision(quint16(0x2a27));
const QBluetoothUuid FakeSetupDevice::networkService(QStringLiteral("ef6d6610-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid FakeSetupDevice::networkStatus(QStringLiteral("ef6d6611-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid FakeSetupDevice::networkCommand(QStringLiteral("ef6d6612-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid FakeSetupDevice::networkingEnabled(QStringLiteral("ef6d6614-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid FakeSetupDevice::wirelessEnabled(QStringLiteral("ef6d6615-b8af-49e0-9eca-ab343513641c"));
const QBluetoothUuid FakeSetupDevice::wirelessService(QStringLiteral("e081fec0-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::wirelessCommand(QStringLiteral("e081fec1-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::wirelessResponse(QStringLiteral("e081fec2-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::wirelessStatus(QStringLiteral("e081fec3-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::wirelessServiceVersion(QStringLiteral("e081fec5-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::systemService(QStringLiteral("e081fed0-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::systemCommand(QStringLiteral("e081fed1-f757-4449-b9c9-bfa83133f7fc"));
const QBluetoothUuid FakeSetupDevice::systemResponse(QStringLiteral("e081fed2-f757-4449-b9c9-bfa83133f7fc"));

namespace {

// Which service each characteristic belongs to.
QBluetoothUuid serviceOf(const QBluetoothUuid &characteristic)
{
    static const QHash<QBluetoothUuid, QBluetoothUuid> services = {
            {FakeSetupDevice::manufacturerName, FakeSetupDevice::deviceInformationService},
            {FakeSetupDevice::modelNumber, FakeSetupDevice::deviceInformationService},
            {FakeSetupDevice::softwareRevision, FakeSetupDevice::deviceInformationService},
            {FakeSetupDevice::firmwareRevision, FakeSetupDevice::deviceInformationService},
            {FakeSetupDevice::hardwareRevision, FakeSetupDevice::deviceInformationService},
            {FakeSetupDevice::networkStatus, FakeSetupDevice::networkService},
            {FakeSetupDevice::networkCommand, FakeSetupDevice::networkService},
            {FakeSetupDevice::networkingEnabled, FakeSetupDevice::networkService},
            {FakeSetupDevice::wirelessEnabled, FakeSetupDevice::networkService},
            {FakeSetupDevice::wirelessCommand, FakeSetupDevice::wirelessService},
            {FakeSetupDevice::wirelessResponse, FakeSetupDevice::wirelessService},
            {FakeSetupDevice::wirelessStatus, FakeSetupDevice::wirelessService},
            {FakeSetupDevice::wirelessServiceVersion, FakeSetupDevice::wirelessService},
            {FakeSetupDevice::systemCommand, FakeSetupDevice::systemService},
            {FakeSetupDevice::systemResponse, FakeSetupDevice::systemService},
    };
    // A characteristic that is not listed gives a null UUID, which matches none of the four
    // services the constructor sets.
    return services.value(characteristic);
}

QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

// Queues the action on the event loop, so the caller's own call returns before the effects show.
// Actions run in the order they were queued, which keeps notifications in sequence, and Qt drops
// an action whose context object is destroyed first.
void later(QObject *context, std::function<void()> action)
{
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}

} // namespace

FakeSetupDevice::FakeSetupDevice(QObject *parent) : QObject(parent)
{
    services = {deviceInformationService, networkService, wirelessService, systemService};
    deviceInformation = {
            {manufacturerName, "Zintu GmbH"},
            {modelNumber, "Zintu Box"},
            {softwareRevision, "1.14.2"},
            {firmwareRevision, "fw-7"},
            {hardwareRevision, "rev B \xc3\xa4"},
    };
}

BluetoothLeController *FakeSetupDevice::createController(FakeSetupDevice *device, QObject *parent)
{
    return new FakeLeController(device, parent);
}

void FakeSetupDevice::joinNextReplies(int count)
{
    // Starts a new batch and drops replies held from an unfinished one. With a count of 2, the
    // next reply is held back and the one after it sends both together.
    m_repliesToJoin = count;
    m_joinedReplies.clear();
}

void FakeSetupDevice::sendRaw(const QByteArray &bytes)
{
    // Skips the framing and splitting that reply() does: the bytes go out as one notification just
    // as given, so a test can send part of a frame or broken JSON.
    deliver(wirelessResponse, bytes);
}

void FakeSetupDevice::notifyValue(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    deliver(characteristic, value);
}

void FakeSetupDevice::dropLink()
{
    // Takes the same path as a disconnect by the client, so the link is still up when this returns
    // and falls on a later turn of the event loop.
    if (controller)
        controller->disconnectFromDevice();
}

QList<QByteArray> FakeSetupDevice::writesTo(const QBluetoothUuid &characteristic) const
{
    QList<QByteArray> values;
    for (const Write &write : writes) {
        if (write.characteristic == characteristic)
            values.append(write.value);
    }
    return values;
}

// Works the value out from the device's present state at each call. Characteristics with no value
// of their own, such as commands and responses, fall through to the empty array.
QByteArray FakeSetupDevice::characteristicValue(const QBluetoothUuid &characteristic) const
{
    if (deviceInformation.contains(characteristic))
        return deviceInformation.value(characteristic);
    if (characteristic == networkStatus)
        return byte(networkState);
    if (characteristic == networkingEnabled)
        return byte(networking ? 1 : 0);
    if (characteristic == wirelessEnabled)
        return byte(wireless ? 1 : 0);
    if (characteristic == wirelessStatus)
        return byte(wirelessState);
    if (characteristic == wirelessServiceVersion)
        return version;
    return QByteArray();
}

bool FakeSetupDevice::hasCharacteristic(const QBluetoothUuid &service, const QBluetoothUuid &characteristic) const
{
    // The middle test keeps a characteristic from being found under another service, even when
    // both exist; the last lets a test take a single characteristic away.
    return services.contains(service) && serviceOf(characteristic) == service
           && !missingCharacteristics.contains(characteristic);
}

void FakeSetupDevice::receiveWrite(FakeLeService *service, const QBluetoothUuid &characteristic,
                                   const QByteArray &value)
{
    // Recorded before the failure checks, so writesTo() also lists writes that fail or get lost.
    writes.append({characteristic, value});
    // Failures are used up before losses: with one of each set, the first write reports an error
    // and the second vanishes without a signal. Neither reaches the command handling below.
    if (failingWrites > 0) {
        --failingWrites;
        // The action's context is the device, not the service, so the service may be gone by the
        // time it runs.
        QPointer<FakeLeService> guard(service);
        later(this, [guard]() {
            if (guard)
                emit guard->errorOccurred(QLowEnergyService::CharacteristicWriteError);
        });
        return;
    }
    if (lostWrites > 0) {
        --lostWrites;
        return;
    }

    if (characteristic == networkCommand) {
        // A value of another length is ignored without an answer.
        if (value.size() == 1)
            runNetworkCommand(quint8(value.at(0)));
        return;
    }

    // JSON commands arrive in chunks; a line feed ends one.
    QByteArray &buffer = m_receiveBuffers[characteristic];
    buffer.append(value);
    int end;
    // One write can end several frames or none. With "A\nB\nC" in the buffer, A and B are handled
    // now and C waits for a later write to bring its line feed.
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QByteArray frame = buffer.left(end);
        // Takes the line feed out along with the frame, so the next search starts at the next
        // frame.
        buffer.remove(0, end + 1);
        receiveFrame(characteristic, frame);
    }
}

void FakeSetupDevice::receiveFrame(const QBluetoothUuid &characteristic, const QByteArray &frame)
{
    // Bytes that are not a JSON object give an empty request, which is still recorded and answered
    // with an error result.
    const QJsonObject request = QJsonDocument::fromJson(frame).object();
    if (characteristic == wirelessCommand) {
        wirelessRequests.append(request);
        answerWireless(request);
    } else if (characteristic == systemCommand) {
        systemRequests.append(request);
        // Only command 0 succeeds; a missing or non-numeric "c" becomes -1 and gets result 2.
        const int result = request.value(QStringLiteral("c")).toInt(-1) == 0 ? 0 : 2;
        QJsonObject answer{{"c", request.value(QStringLiteral("c"))}, {"r", result}};
        // Goes around reply(), so joinNextReplies() neither holds nor counts system answers.
        sendReplyBytes(systemResponse, QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    }
}

QJsonObject FakeSetupDevice::networkListReply() const
{
    // With its radio off the device sees no networks.
    QJsonArray list;
    for (const Network &network : std::as_const(networks)) {
        // Hidden networks stay out of the list; a client can reach one only by naming it in a
        // connect request with "h" set.
        if (!network.hidden && networking && wireless)
            list.append(accessPointObject(network));
    }
    return {{"c", 0}, {"p", list}, {"r", 0}};
}

void FakeSetupDevice::sendNetworkListUnasked()
{
    // Passes through reply(), so it counts as one of the replies to be joined.
    reply(networkListReply());
}

// Looks for a result scripted by the test first, and otherwise acts on the device's state and
// answers from that.
void FakeSetupDevice::answerWireless(const QJsonObject &request)
{
    const int command = request.value(QStringLiteral("c")).toInt(-1);
    const auto answer = [this, command](int result) { reply({{"c", command}, {"r", result}}); };

    if (scriptedResults.contains(command)) {
        // Taken out of the table, so it applies to one request only. A negative result means no
        // answer at all, a positive one is sent without carrying out the command, and 0 goes on to
        // the normal handling.
        const int result = scriptedResults.take(command);
        if (result < 0)
            return;
        if (result > 0) {
            answer(result);
            return;
        }
    }

    switch (command) {
    case 0: // GetNetworks
        reply(networkListReply());
        return;
    case 1: { // Connect
        // Checked before the network is looked up, so with the radio off even an unknown name gets
        // 5, not 2.
        if (!wireless)
            return answer(5);
        const QJsonObject parameters = request.value(QStringLiteral("p")).toObject();
        const QString ssid = parameters.value(QStringLiteral("e")).toString();
        const bool hidden = parameters.value(QStringLiteral("h")).toBool();
        int found = -1;
        for (int i = 0; i < networks.count() && found < 0; ++i) {
            // The first match wins. A visible network matches with or without "h", a hidden one
            // only with it.
            if (networks.at(i).ssid == ssid && (!networks.at(i).hidden || hidden))
                found = i;
        }
        if (found < 0)
            return answer(2);
        // Accepts the request before the password is checked. The answer is queued ahead of the
        // states, so the client sees it first unless joinNextReplies() holds it back.
        answer(0);
        setWirelessState(4);
        setWirelessState(5);
        // A wrong password shows only in the states: 4, 5, 6, 12 instead of 4, 5, 7, 10, and
        // currentNetwork stays as it was. A network without a password accepts a request that
        // leaves "p" out, since both compare as empty.
        if (networks.at(found).password != parameters.value(QStringLiteral("p")).toString()) {
            setWirelessState(6);
            setWirelessState(12);
            return;
        }
        currentNetwork = found;
        setWirelessState(7);
        setWirelessState(10);
        setNetworkState(7);
        return;
    }
    case 3: // Disconnect
        currentNetwork = -1;
        answer(0);
        setWirelessState(3);
        setNetworkState(2);
        return;
    case 4: // Scan
        // Networking is tested before the radio, so with both off the result is 6, not 5.
        if (!networking)
            return answer(6);
        return answer(wireless ? 0 : 5);
    case 5: { // GetCurrentConnection
        // Without a connection the answer still has result 0; the empty fields tell the client
        // that there is none.
        QJsonObject current{{"e", ""}, {"i", ""}, {"m", ""}, {"p", false}, {"s", 0}};
        if (currentNetwork >= 0) {
            current = accessPointObject(networks.at(currentNetwork));
            // Plays a device that is connected but has no address yet. With a count of 2, two
            // requests get an empty "i" and the third gets the address.
            if (repliesWithoutAddress > 0) {
                --repliesWithoutAddress;
                current.insert(QStringLiteral("i"), QString());
            } else {
                // A reportedAddress set by the test takes the place of the real one in this answer
                // only.
                current.insert(QStringLiteral("i"), reportedAddress.isEmpty() ? ipAddress : reportedAddress);
            }
        }
        reply({{"c", 5}, {"p", current}, {"r", 0}});
        return;
    }
    // Also reached by a request without a numeric "c", which was read as -1.
    default:
        return answer(1);
    }
}

void FakeSetupDevice::reply(const QJsonObject &reply)
{
    const QByteArray bytes = QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n';
    // Held replies leave as one notification when the count reaches 0, whatever their length;
    // notificationSize does not apply to them.
    if (m_repliesToJoin > 0) {
        m_joinedReplies.append(bytes);
        if (--m_repliesToJoin == 0)
            deliver(wirelessResponse, m_joinedReplies);
        return;
    }
    sendReplyBytes(wirelessResponse, bytes);
}

void FakeSetupDevice::sendReplyBytes(const QBluetoothUuid &characteristic, const QByteArray &bytes)
{
    // Cuts the bytes into pieces of at most notificationSize, which must be above 0 for the loop
    // to advance. With a size of 20, 45 bytes go out as 20, 20 and 5, and the receiver joins them
    // up to the line feed.
    for (int position = 0; position < bytes.size(); position += notificationSize)
        deliver(characteristic, bytes.mid(position, notificationSize));
}

void FakeSetupDevice::runNetworkCommand(quint8 command)
{
    // A command other than 0 to 3 changes nothing and sends nothing. In the others the state
    // notification goes out before the one for the switch itself.
    switch (command) {
    case 0:
        networking = true;
        // Command 1 keeps currentNetwork, so switching networking back on restores the connected
        // state 7 if there was a connection, and 2 otherwise.
        setNetworkState(currentNetwork >= 0 ? 7 : 2);
        deliver(networkingEnabled, byte(1));
        break;
    case 1:
        networking = false;
        setNetworkState(1);
        deliver(networkingEnabled, byte(0));
        break;
    case 2:
        wireless = true;
        setWirelessState(3);
        deliver(wirelessEnabled, byte(1));
        break;
    case 3:
        wireless = false;
        // Unlike switching networking off, this forgets the connection; after command 2 the client
        // has to connect again.
        currentNetwork = -1;
        setWirelessState(2);
        deliver(wirelessEnabled, byte(0));
        break;
    }
}

void FakeSetupDevice::setNetworkState(quint8 state)
{
    // Stored at once while the notification waits in the queue, so a read in between already gives
    // the new state.
    networkState = state;
    deliver(networkStatus, byte(state));
}

void FakeSetupDevice::setWirelessState(quint8 state)
{
    wirelessState = state;
    // Each notification carries its own copy of the state, so a quick run such as 4, 5, 7, 10
    // arrives whole and not as the last value four times.
    deliver(wirelessStatus, byte(state));
}

QJsonObject FakeSetupDevice::accessPointObject(const Network &network) const
{
    // "p" tells only whether the network has a password, not what it is.
    return {{"e", network.ssid}, {"m", network.macAddress}, {"p", !network.password.isEmpty()},
            {"s", network.signalStrength}};
}

void FakeSetupDevice::deliver(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    // Only to a subscriber, and only over the link that is up when the
    // notification goes out.
    later(this, [this, characteristic, value]() {
        // Tested when the action runs, so a value queued before the client subscribes still
        // arrives if the subscription is made in time.
        if (!controller || !controller->linked || !m_subscribed.contains(characteristic))
            return;
        const QBluetoothUuid service = serviceOf(characteristic);
        for (const QPointer<FakeLeService> &object : std::as_const(m_serviceObjects)) {
            // The parent test leaves out service objects made for an earlier controller. A service
            // object must therefore be a child of the linked controller to be notified.
            if (object && object->uuid() == service && object->parent() == controller)
                object->notify(characteristic, value);
        }
    });
}

FakeLeController::FakeLeController(FakeSetupDevice *device, QObject *parent)
    : BluetoothLeController(parent), m_device(device)
{
}

void FakeLeController::connectToDevice()
{
    // The device is gone, so the attempt fails with an error, queued like the other outcomes.
    if (!m_device) {
        later(this, [this]() { emit errorOccurred(QLowEnergyController::UnknownRemoteDeviceError); });
        return;
    }
    // Counts attempts, including those that never become a link.
    ++m_device->connects;
    m_device->controller = this;
    emit stateChanged(QLowEnergyController::ConnectingState);
    later(this, [this]() {
        // Another controller may have started to connect in the meantime and taken the device
        // over; this one then stays unlinked and emits nothing more.
        if (!m_device || m_device->controller != this)
            return;
        linked = true;
        // Cleared before connected() goes out, so subscriptions made in its slots are kept. Half a
        // frame left from the last link would otherwise spoil the first command of this one.
        m_device->m_subscribed.clear();
        m_device->m_receiveBuffers.clear();
        emit stateChanged(QLowEnergyController::ConnectedState);
        emit connected();
    });
}

void FakeLeController::disconnectFromDevice()
{
    later(this, [this]() {
        // Tested when the action runs, so two calls in a row emit disconnected() once. A call made
        // right after connectToDevice() also works, because the link comes up first in the queue.
        if (!linked)
            return;
        linked = false;
        emit stateChanged(QLowEnergyController::UnconnectedState);
        emit disconnected();
    });
}

void FakeLeController::discoverServices()
{
    if (m_device)
        ++m_device->serviceDiscoveries;
    later(this, [this]() {
        emit stateChanged(QLowEnergyController::DiscoveredState);
        emit discoveryFinished();
    });
}

BluetoothLeService *FakeLeController::createServiceObject(const QBluetoothUuid &service, QObject *parent)
{
    // A null result is how the client learns that the device lacks the service.
    if (!m_device || !m_device->services.contains(service))
        return nullptr;
    auto *object = new FakeLeService(m_device, service, parent);
    // Listed so that deliver() can find it. The list holds weak pointers and does not own the
    // object; its parent does.
    m_device->m_serviceObjects.append(object);
    return object;
}

FakeLeService::FakeLeService(FakeSetupDevice *device, const QBluetoothUuid &service, QObject *parent)
    : BluetoothLeService(parent), m_device(device), m_service(service)
{
}

QLowEnergyService::ServiceState FakeLeService::state() const
{
    return m_state;
}

void FakeLeService::discoverDetails()
{
    // This state is set and announced before the call returns, the discovered state only on a
    // later turn of the event loop.
    m_state = QLowEnergyService::RemoteServiceDiscovering;
    emit stateChanged(m_state);
    later(this, [this]() {
        m_state = QLowEnergyService::RemoteServiceDiscovered;
        emit stateChanged(m_state);
    });
}

bool FakeLeService::hasCharacteristic(const QBluetoothUuid &characteristic) const
{
    return m_device && m_device->hasCharacteristic(m_service, characteristic);
}

QByteArray FakeLeService::characteristicValue(const QBluetoothUuid &characteristic) const
{
    // Asks the device directly, so it gives the present value even if the client has read nothing
    // yet.
    return hasCharacteristic(characteristic) ? m_device->characteristicValue(characteristic) : QByteArray();
}

void FakeLeService::readCharacteristic(const QBluetoothUuid &characteristic)
{
    // No signal follows for a characteristic the device lacks, so a client waiting for
    // characteristicRead() gets nothing.
    if (!hasCharacteristic(characteristic))
        return;
    later(this, [this, characteristic]() {
        // The value is fetched when the action runs, so a change made after the request shows in
        // it.
        if (m_device)
            emit characteristicRead(characteristic, m_device->characteristicValue(characteristic));
    });
}

bool FakeLeService::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    if (!hasCharacteristic(characteristic))
        return false;
    // The device acts on the write before this returns; only its answers are queued. The result is
    // true even for a write that the test makes fail or get lost.
    m_device->receiveWrite(this, characteristic, value);
    return true;
}

bool FakeLeService::subscribe(const QBluetoothUuid &characteristic)
{
    if (!hasCharacteristic(characteristic))
        return false;
    // The bytes are 1 in little-endian order, the standard descriptor value that turns
    // notifications on. They are recorded apart from the characteristic writes, so writesTo() does
    // not list them.
    m_device->descriptorWrites.append({characteristic, QByteArray::fromHex("0100")});
    m_device->m_subscribed.insert(characteristic);
    return true;
}

void FakeLeService::notify(const QBluetoothUuid &characteristic, const QByteArray &value)
{
    emit characteristicChanged(characteristic, value);
}
