/*
 * Holds the live state of one Z-Wave network for property bindings. Values arrive through setters
 * such as those ZWaveManager::unpackNetwork calls, and a setter emits its change signal just when
 * assignChanged reports a difference, so refreshing with equal data stays silent. Two helpers do
 * the rest: the node list keeps the devices, and a NodeListState keeps how the loading of that
 * list stands. The manager sets that state and installs the callback behind fetchAgain().
 */
#include "fieldbus/zwave/zwavenetwork.h"

#include "core/assignchanged.h"
#include "fieldbus/zwave/zwavenodes.h"

#include <utility>

// The node list is made once here and not replaced later, which is what lets the nodes property be
// CONSTANT; its content changes inside the list.
ZWaveNetwork::ZWaveNetwork(const QUuid &networkUuid, const QString &serialPort, QObject *parent)
    : QObject(parent),
      m_networkUuid(networkUuid),
      m_serialPort(serialPort),
      m_nodes(new ZWaveNodes(this))
{
}

QUuid ZWaveNetwork::networkUuid() const
{
    return m_networkUuid;
}

QString ZWaveNetwork::serialPort() const
{
    return m_serialPort;
}

uint ZWaveNetwork::homeId() const
{
    return m_homeId;
}

void ZWaveNetwork::setHomeId(uint homeId)
{
    if (assignChanged(m_homeId, homeId))
        emit homeIdChanged();
}

bool ZWaveNetwork::isZWavePlus() const
{
    return m_isZWavePlus;
}

void ZWaveNetwork::setIsZWavePlus(bool isZWavePlus)
{
    if (assignChanged(m_isZWavePlus, isZWavePlus))
        emit isZWavePlusChanged();
}

bool ZWaveNetwork::isPrimaryController() const
{
    return m_isPrimaryController;
}

void ZWaveNetwork::setIsPrimaryController(bool isPrimaryController)
{
    if (assignChanged(m_isPrimaryController, isPrimaryController))
        emit isPrimaryControllerChanged();
}

bool ZWaveNetwork::isStaticUpdateController() const
{
    return m_isStaticUpdateController;
}

void ZWaveNetwork::setIsStaticUpdateController(bool isStaticUpdateController)
{
    if (assignChanged(m_isStaticUpdateController, isStaticUpdateController))
        emit isStaticUpdateControllerChanged();
}

bool ZWaveNetwork::isBridgeController() const
{
    return m_isBridgeController;
}

// unpackNetwork does not call this, so a refresh from the server leaves the value as it is.
void ZWaveNetwork::setIsBridgeController(bool isBridgeController)
{
    if (assignChanged(m_isBridgeController, isBridgeController))
        emit isBridgeControllerChanged();
}

bool ZWaveNetwork::waitingForNodeAddition() const
{
    return m_waitingForNodeAddition;
}

void ZWaveNetwork::setWaitingForNodeAddition(bool waitingForNodeAddition)
{
    if (assignChanged(m_waitingForNodeAddition, waitingForNodeAddition))
        emit waitingForNodeAdditionChanged();
}

bool ZWaveNetwork::waitingForNodeRemoval() const
{
    return m_waitingForNodeRemoval;
}

void ZWaveNetwork::setWaitingForNodeRemoval(bool waitingForNodeRemoval)
{
    if (assignChanged(m_waitingForNodeRemoval, waitingForNodeRemoval))
        emit waitingForNodeRemovalChanged();
}

ZWaveNetwork::ZWaveNetworkState ZWaveNetwork::networkState() const
{
    return m_networkState;
}

void ZWaveNetwork::setNetworkState(ZWaveNetworkState networkState)
{
    if (assignChanged(m_networkState, networkState))
        emit networkStateChanged();
}

ZWaveNodes *ZWaveNetwork::nodes() const
{
    return m_nodes;
}

int ZWaveNetwork::nodesState() const
{
    return m_nodesState.state();
}

QVariantMap ZWaveNetwork::listStates() const
{
    return m_nodesState.listStates();
}

QVariantMap ZWaveNetwork::loadFailures() const
{
    return m_nodesState.loadFailures();
}

// The one signal notifies nodesState, listStates and loadFailures, since all three are read from
// m_nodesState. Leaving out the failure passes an empty text.
void ZWaveNetwork::setNodesState(ListState::State state, const QString &failure)
{
    if (m_nodesState.set(state, failure))
        emit nodesStateChanged();
}

// The callback is kept for later calls of fetchAgain(), so whatever it captures has to stay valid
// as long as this network can run it.
void ZWaveNetwork::setFetchNodesAgain(std::function<void()> fetchAgain)
{
    m_nodesState.setFetchAgain(std::move(fetchAgain));
}

void ZWaveNetwork::fetchAgain()
{
    m_nodesState.fetchAgain();
}

void ZWaveNetwork::addNode(ZWaveNode *node)
{
    m_nodes->addNode(node);
}

void ZWaveNetwork::removeNode(quint8 nodeId)
{
    m_nodes->removeNode(nodeId);
}
