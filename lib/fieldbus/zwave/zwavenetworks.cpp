/*
 * Lists the networks as rows for views, with a table that maps each role to a getter. Lookups by
 * uuid go through an index, and both removal paths cut the signal connections before the rows go.
 */
#include "fieldbus/zwave/zwavenetworks.h"

ZWaveNetworks::ZWaveNetworks(QObject *parent)
    : ObjectList({
          {RoleUuid, "networkUuid", [](const ZWaveNetwork *n) { return QVariant(n->networkUuid()); }},
          {RoleSerialPort, "serialPort", [](const ZWaveNetwork *n) { return QVariant(n->serialPort()); }},
          {RoleHomeId, "homeId", [](const ZWaveNetwork *n) { return QVariant(n->homeId()); }},
          {RoleIsZWavePlus, "isZWavePlus", [](const ZWaveNetwork *n) { return QVariant(n->isZWavePlus()); }},
          {RoleIsPrimaryController, "isPrimaryController",
           [](const ZWaveNetwork *n) { return QVariant(n->isPrimaryController()); }},
          {RoleIsStaticUpdateController, "isStaticUpdateController",
           [](const ZWaveNetwork *n) { return QVariant(n->isStaticUpdateController()); }},
          {RoleNetworkState, "networkState", [](const ZWaveNetwork *n) { return QVariant(int(n->networkState())); }},
      }, parent)
{
}

void ZWaveNetworks::addNetwork(ZWaveNetwork *network)
{
    // The lambda holds a bare pointer, so the connection must end when the network leaves the
    // list.
    connect(network, &ZWaveNetwork::networkStateChanged, this,
            [this, network]() { announceItemChange(network, {RoleNetworkState}); });
    appendItem(network);
}

void ZWaveNetworks::removeNetwork(const QUuid &networkUuid)
{
    const int row = rowOf(getNetwork(networkUuid));
    if (row < 0)
        return;
    // A removed network lives on until its deferred deletion; still connected, a state change in
    // that time would announce a row that is gone.
    itemAt(row)->disconnect(this);
    removeItemAt(row);
}

void ZWaveNetworks::clear()
{
    for (ZWaveNetwork *network : items())
        network->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

ZWaveNetwork *ZWaveNetworks::getNetwork(const QUuid &networkUuid) const
{
    return m_byUuid.value(networkUuid);
}
