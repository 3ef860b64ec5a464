#ifndef ZWAVENETWORK_H
#define ZWAVENETWORK_H

#include "fieldbus/nodeliststate.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantMap>

#include <functional>

class ZWaveNode;
class ZWaveNodes;

// One Z-Wave network that the server runs on a controller at one of its
// serial ports: the controller's role, whether the network waits for a
// device to be included or excluded, its state, and its devices.
class ZWaveNetwork : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/zwave/zwavenodes.h")
    Q_PROPERTY(QUuid networkUuid READ networkUuid CONSTANT)
    Q_PROPERTY(QString serialPort READ serialPort CONSTANT)
    Q_PROPERTY(uint homeId READ homeId NOTIFY homeIdChanged)
    Q_PROPERTY(bool isZWavePlus READ isZWavePlus NOTIFY isZWavePlusChanged)
    Q_PROPERTY(bool isPrimaryController READ isPrimaryController NOTIFY isPrimaryControllerChanged)
    Q_PROPERTY(bool isStaticUpdateController READ isStaticUpdateController NOTIFY isStaticUpdateControllerChanged)
    Q_PROPERTY(bool isBridgeController READ isBridgeController NOTIFY isBridgeControllerChanged)
    Q_PROPERTY(bool waitingForNodeAddition READ waitingForNodeAddition NOTIFY waitingForNodeAdditionChanged)
    Q_PROPERTY(bool waitingForNodeRemoval READ waitingForNodeRemoval NOTIFY waitingForNodeRemovalChanged)
    Q_PROPERTY(ZWaveNetworkState networkState READ networkState NOTIFY networkStateChanged)
    Q_PROPERTY(ZWaveNodes *nodes READ nodes CONSTANT)
    // How the nodes stand against the server (a ListState value), as the
    // manager says; with listStates and loadFailures under "nodes", and
    // fetchAgain(), what a ListPlaceholder reads of the lists it speaks of,
    // so that a card follows its own network's nodes alone.
    Q_PROPERTY(int nodesState READ nodesState NOTIFY nodesStateChanged)
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY nodesStateChanged)
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY nodesStateChanged)

public:
    // A name the server sends that is no key reads as -1.
    enum ZWaveNetworkState : int {
        ZWaveNetworkStateOffline = 0,
        ZWaveNetworkStateStarting = 1,
        ZWaveNetworkStateOnline = 2,
        ZWaveNetworkStateError = 3
    };
    Q_ENUM(ZWaveNetworkState)

    ZWaveNetwork(const QUuid &networkUuid, const QString &serialPort, QObject *parent = nullptr);

    QUuid networkUuid() const;
    // The system location of the controller's port on the server.
    QString serialPort() const;

    uint homeId() const;
    void setHomeId(uint homeId);

    bool isZWavePlus() const;
    void setIsZWavePlus(bool isZWavePlus);

    bool isPrimaryController() const;
    void setIsPrimaryController(bool isPrimaryController);

    bool isStaticUpdateController() const;
    void setIsStaticUpdateController(bool isStaticUpdateController);

    // The server does not report it; false unless set.
    bool isBridgeController() const;
    void setIsBridgeController(bool isBridgeController);

    // Open for the inclusion of a device.
    bool waitingForNodeAddition() const;
    void setWaitingForNodeAddition(bool waitingForNodeAddition);

    // Open for the exclusion of a device.
    bool waitingForNodeRemoval() const;
    void setWaitingForNodeRemoval(bool waitingForNodeRemoval);

    ZWaveNetworkState networkState() const;
    void setNetworkState(ZWaveNetworkState networkState);

    ZWaveNodes *nodes() const;
    int nodesState() const;
    QVariantMap listStates() const;
    QVariantMap loadFailures() const;
    // For the manager: how the nodes stand, and why they failed.
    void setNodesState(ListState::State state, const QString &failure = QString());
    // For the manager: how it asks for the nodes again.
    void setFetchNodesAgain(std::function<void()> fetchAgain);
    // Asks for the nodes again.
    Q_INVOKABLE void fetchAgain();
    // Hand on to the node list.
    void addNode(ZWaveNode *node);
    void removeNode(quint8 nodeId);

signals:
    void networkStateChanged();
    void homeIdChanged();
    void isZWavePlusChanged();
    void isPrimaryControllerChanged();
    void isStaticUpdateControllerChanged();
    void isBridgeControllerChanged();
    void waitingForNodeAdditionChanged();
    void waitingForNodeRemovalChanged();
    void nodesStateChanged();

private:
    QUuid m_networkUuid;
    QString m_serialPort;
    uint m_homeId = 0;
    bool m_isZWavePlus = false;
    bool m_isPrimaryController = false;
    bool m_isStaticUpdateController = false;
    bool m_isBridgeController = false;
    bool m_waitingForNodeAddition = false;
    bool m_waitingForNodeRemoval = false;
    ZWaveNetworkState m_networkState = ZWaveNetworkStateOffline;
    ZWaveNodes *m_nodes;
    NodeListState m_nodesState;
};

#endif // ZWAVENETWORK_H
