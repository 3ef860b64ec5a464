#ifndef ZIGBEENETWORK_H
#define ZIGBEENETWORK_H

#include "fieldbus/nodeliststate.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>

class QTimer;
class ZigbeeNodes;

// One Zigbee network that the server runs on an adapter, with its radio
// settings, its permit-join state and its nodes.
//
// While the network is open for joining, the seconds left count down here,
// one a second, so that the interface can show them without asking the
// server; each value the server sends restarts the count from there.
class ZigbeeNetwork : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zigbee/zigbeenodes.h")
    Q_PROPERTY(QUuid networkUuid READ networkUuid NOTIFY networkUuidChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString serialPort READ serialPort NOTIFY serialPortChanged)
    Q_PROPERTY(uint baudRate READ baudRate NOTIFY baudRateChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(uint panId READ panId NOTIFY panIdChanged)
    Q_PROPERTY(uint channel READ channel NOTIFY channelChanged)
    Q_PROPERTY(uint channelMask READ channelMask NOTIFY channelMaskChanged)
    Q_PROPERTY(bool permitJoiningEnabled READ permitJoiningEnabled NOTIFY permitJoiningEnabledChanged)
    Q_PROPERTY(uint permitJoiningDuration READ permitJoiningDuration NOTIFY permitJoiningDurationChanged)
    Q_PROPERTY(uint permitJoiningRemaining READ permitJoiningRemaining NOTIFY permitJoiningRemainingChanged)
    Q_PROPERTY(QString backend READ backend NOTIFY backendChanged)
    Q_PROPERTY(ZigbeeNetworkState networkState READ networkState NOTIFY networkStateChanged)
    Q_PROPERTY(ZigbeeNodes *nodes READ nodes CONSTANT)
    // How the nodes stand against the server (a ListState value), as the
    // manager says; with listStates and loadFailures under "nodes", and
    // fetchAgain(), what a ListPlaceholder reads of the lists it speaks of,
    // so that a card follows its own network's nodes alone.
    Q_PROPERTY(int nodesState READ nodesState NOTIFY nodesStateChanged)
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY nodesStateChanged)
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY nodesStateChanged)

public:
    // A name the server sends that is no key reads as -1.
    enum ZigbeeNetworkState : int {
        ZigbeeNetworkStateOffline = 0,
        ZigbeeNetworkStateStarting = 1,
        ZigbeeNetworkStateUpdating = 2,
        ZigbeeNetworkStateOnline = 3,
        ZigbeeNetworkStateError = 4
    };
    Q_ENUM(ZigbeeNetworkState)

    explicit ZigbeeNetwork(QObject *parent = nullptr);

    // The network's identity on the server.
    QUuid networkUuid() const;
    void setNetworkUuid(const QUuid &networkUuid);

    // Not reported by the server; false unless set.
    bool enabled() const;
    void setEnabled(bool enabled);

    QString serialPort() const;
    void setSerialPort(const QString &serialPort);

    uint baudRate() const;
    void setBaudRate(uint baudRate);

    QString macAddress() const;
    void setMacAddress(const QString &macAddress);

    QString firmwareVersion() const;
    void setFirmwareVersion(const QString &firmwareVersion);

    uint panId() const;
    void setPanId(uint panId);

    uint channel() const;
    void setChannel(uint channel);

    // Bit n for channel n, as ZigbeeManager::ZigbeeChannels.
    uint channelMask() const;
    void setChannelMask(uint channelMask);

    bool permitJoiningEnabled() const;
    void setPermitJoiningEnabled(bool permitJoiningEnabled);

    // Seconds the network was opened for.
    uint permitJoiningDuration() const;
    void setPermitJoiningDuration(uint permitJoiningDuration);

    // Seconds still open; a new value restarts the countdown, 0 stops it.
    uint permitJoiningRemaining() const;
    void setPermitJoiningRemaining(uint permitJoiningRemaining);

    QString backend() const;
    void setBackend(const QString &backend);

    ZigbeeNetworkState networkState() const;
    void setNetworkState(ZigbeeNetworkState networkState);

    ZigbeeNodes *nodes() const;
    int nodesState() const;
    QVariantMap listStates() const;
    QVariantMap loadFailures() const;
    // For the manager: how the nodes stand, and why they failed.
    void setNodesState(ListState::State state, const QString &failure = QString());
    // For the manager: how it asks for the nodes again.
    void setFetchNodesAgain(std::function<void()> fetchAgain);
    // Asks for the nodes again.
    Q_INVOKABLE void fetchAgain();

    // The countdown's step, one second; tests shorten it so as not to wait.
    void setCountdownInterval(int milliseconds);

signals:
    void networkUuidChanged();
    void enabledChanged();
    void serialPortChanged();
    void baudRateChanged();
    void macAddressChanged();
    void firmwareVersionChanged();
    void panIdChanged();
    void channelChanged();
    void channelMaskChanged();
    void permitJoiningEnabledChanged();
    void permitJoiningDurationChanged();
    void permitJoiningRemainingChanged();
    void backendChanged();
    void networkStateChanged();
    void nodesStateChanged();

private:
    void countDown();
    void restartCountdown();

    QUuid m_networkUuid;
    bool m_enabled = false;
    QString m_serialPort;
    uint m_baudRate = 0;
    QString m_macAddress;
    QString m_firmwareVersion;
    uint m_panId = 0;
    uint m_channel = 0;
    uint m_channelMask = 0;
    bool m_permitJoiningEnabled = false;
    uint m_permitJoiningDuration = 0;
    uint m_permitJoiningRemaining = 0;
    QString m_backend;
    ZigbeeNetworkState m_networkState = ZigbeeNetworkStateOffline;
    ZigbeeNodes *m_nodes;
    NodeListState m_nodesState;
    QTimer *m_countdown;
};

#endif // ZIGBEENETWORK_H
