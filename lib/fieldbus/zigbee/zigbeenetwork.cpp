/*
 * Keeps the values of one network, tells listeners when they change, and counts the permit-join
 * seconds down locally. The setters store first and signal only on a change, so a slot reads the
 * new value and a repeated map causes no signals. A new remaining time arms a timer; each timeout
 * takes off one second, signals and arms it again until 0 is reached. How the node list stands is
 * kept apart in m_nodesState, which the manager sets and for which it supplies the function that
 * fetches again.
 */
#include "fieldbus/zigbee/zigbeenetwork.h"

#include "core/assignchanged.h"
#include "fieldbus/zigbee/zigbeenodes.h"

#include <QTimer>

#include <utility>

// The timer is a child of the network and is deleted with it, so no timeout can reach a network
// that is gone.
ZigbeeNetwork::ZigbeeNetwork(QObject *parent)
    : QObject(parent),
      m_nodes(new ZigbeeNodes(this)),
      m_countdown(new QTimer(this))
{
    m_countdown->setInterval(1000);
    // Every step is armed anew by restartCountdown, so the timer falls idle by itself once no
    // seconds are left.
    m_countdown->setSingleShot(true);
    connect(m_countdown, &QTimer::timeout, this, &ZigbeeNetwork::countDown);
}

QUuid ZigbeeNetwork::networkUuid() const
{
    return m_networkUuid;
}

void ZigbeeNetwork::setNetworkUuid(const QUuid &networkUuid)
{
    if (assignChanged(m_networkUuid, networkUuid))
        emit networkUuidChanged();
}

bool ZigbeeNetwork::enabled() const
{
    return m_enabled;
}

void ZigbeeNetwork::setEnabled(bool enabled)
{
    if (assignChanged(m_enabled, enabled))
        emit enabledChanged();
}

QString ZigbeeNetwork::serialPort() const
{
    return m_serialPort;
}

void ZigbeeNetwork::setSerialPort(const QString &serialPort)
{
    if (assignChanged(m_serialPort, serialPort))
        emit serialPortChanged();
}

uint ZigbeeNetwork::baudRate() const
{
    return m_baudRate;
}

void ZigbeeNetwork::setBaudRate(uint baudRate)
{
    if (assignChanged(m_baudRate, baudRate))
        emit baudRateChanged();
}

QString ZigbeeNetwork::macAddress() const
{
    return m_macAddress;
}

void ZigbeeNetwork::setMacAddress(const QString &macAddress)
{
    if (assignChanged(m_macAddress, macAddress))
        emit macAddressChanged();
}

QString ZigbeeNetwork::firmwareVersion() const
{
    return m_firmwareVersion;
}

void ZigbeeNetwork::setFirmwareVersion(const QString &firmwareVersion)
{
    if (assignChanged(m_firmwareVersion, firmwareVersion))
        emit firmwareVersionChanged();
}

uint ZigbeeNetwork::panId() const
{
    return m_panId;
}

void ZigbeeNetwork::setPanId(uint panId)
{
    if (assignChanged(m_panId, panId))
        emit panIdChanged();
}

uint ZigbeeNetwork::channel() const
{
    return m_channel;
}

void ZigbeeNetwork::setChannel(uint channel)
{
    if (assignChanged(m_channel, channel))
        emit channelChanged();
}

uint ZigbeeNetwork::channelMask() const
{
    return m_channelMask;
}

void ZigbeeNetwork::setChannelMask(uint channelMask)
{
    if (assignChanged(m_channelMask, channelMask))
        emit channelMaskChanged();
}

bool ZigbeeNetwork::permitJoiningEnabled() const
{
    return m_permitJoiningEnabled;
}

// Independent of the countdown: turning this off does not stop the timer, and a countdown that
// reaches 0 does not clear this flag. Both follow the server's values.
void ZigbeeNetwork::setPermitJoiningEnabled(bool permitJoiningEnabled)
{
    if (assignChanged(m_permitJoiningEnabled, permitJoiningEnabled))
        emit permitJoiningEnabledChanged();
}

uint ZigbeeNetwork::permitJoiningDuration() const
{
    return m_permitJoiningDuration;
}

void ZigbeeNetwork::setPermitJoiningDuration(uint permitJoiningDuration)
{
    if (assignChanged(m_permitJoiningDuration, permitJoiningDuration))
        emit permitJoiningDurationChanged();
}

uint ZigbeeNetwork::permitJoiningRemaining() const
{
    return m_permitJoiningRemaining;
}

// An equal value returns early and leaves the running second alone. Say 60 has counted down to 55:
// if the server sends 55, nothing happens; if it sends 60, the change is signalled and a full new
// second starts from there.
void ZigbeeNetwork::setPermitJoiningRemaining(uint permitJoiningRemaining)
{
    if (!assignChanged(m_permitJoiningRemaining, permitJoiningRemaining))
        return;
    emit permitJoiningRemainingChanged();
    // Reads the member rather than the argument, so if a slot of the signal above has set another
    // value, the timer follows that one.
    restartCountdown();
}

QString ZigbeeNetwork::backend() const
{
    return m_backend;
}

void ZigbeeNetwork::setBackend(const QString &backend)
{
    if (assignChanged(m_backend, backend))
        emit backendChanged();
}

ZigbeeNetwork::ZigbeeNetworkState ZigbeeNetwork::networkState() const
{
    return m_networkState;
}

void ZigbeeNetwork::setNetworkState(ZigbeeNetworkState networkState)
{
    if (assignChanged(m_networkState, networkState))
        emit networkStateChanged();
}

ZigbeeNodes *ZigbeeNetwork::nodes() const
{
    return m_nodes;
}

int ZigbeeNetwork::nodesState() const
{
    return m_nodesState.state();
}

QVariantMap ZigbeeNetwork::listStates() const
{
    return m_nodesState.listStates();
}

QVariantMap ZigbeeNetwork::loadFailures() const
{
    return m_nodesState.loadFailures();
}

// One signal serves the nodesState, listStates and loadFailures properties, which all read from
// m_nodesState.
void ZigbeeNetwork::setNodesState(ListState::State state, const QString &failure)
{
    if (m_nodesState.set(state, failure))
        emit nodesStateChanged();
}

void ZigbeeNetwork::setFetchNodesAgain(std::function<void()> fetchAgain)
{
    m_nodesState.setFetchAgain(std::move(fetchAgain));
}

void ZigbeeNetwork::fetchAgain()
{
    m_nodesState.fetchAgain();
}

// Changes only the pace; a step still takes off 1. At 10 milliseconds, 60 seconds left run out in
// about 600 milliseconds.
void ZigbeeNetwork::setCountdownInterval(int milliseconds)
{
    m_countdown->setInterval(milliseconds);
}

// From 2, the first timeout signals 1 and arms the timer again; the second signals 0 and leaves it
// stopped. Must not be called at 0, where the unsigned count would wrap to 4294967295.
void ZigbeeNetwork::countDown()
{
    // The timer runs only while seconds are left, so this never goes below 0.
    --m_permitJoiningRemaining;
    emit permitJoiningRemainingChanged();
    restartCountdown();
}

void ZigbeeNetwork::restartCountdown()
{
    // Needed for the case of 0, where nothing starts the timer again: a pending timeout would
    // otherwise still call countDown.
    m_countdown->stop();
    if (m_permitJoiningRemaining > 0)
        m_countdown->start();
}
