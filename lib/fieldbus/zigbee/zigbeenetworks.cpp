/*
 * Presents the networks as a list whose rows answer by role, and finds a network by uuid or serial
 * port. The constructor hands the base class a table of roles, names and getters. addNetwork ties
 * a network's change signals to the matching roles and to the two lookups, then appends it;
 * removal and clearing cut those ties before the rows go.
 */
#include "fieldbus/zigbee/zigbeenetworks.h"

// The network state is turned into an int, so views get a plain number. A role added here also
// needs its follow line in addNetwork, or views will not hear of its changes.
ZigbeeNetworks::ZigbeeNetworks(QObject *parent)
    : ObjectList({
          {RoleUuid, "networkUuid", [](const ZigbeeNetwork *n) { return QVariant(n->networkUuid()); }},
          {RoleSerialPort, "serialPort", [](const ZigbeeNetwork *n) { return QVariant(n->serialPort()); }},
          {RoleBaudRate, "baudRate", [](const ZigbeeNetwork *n) { return QVariant(n->baudRate()); }},
          {RoleMacAddress, "macAddress", [](const ZigbeeNetwork *n) { return QVariant(n->macAddress()); }},
          {RoleFirmwareVersion, "firmwareVersion",
           [](const ZigbeeNetwork *n) { return QVariant(n->firmwareVersion()); }},
          {RolePanId, "panId", [](const ZigbeeNetwork *n) { return QVariant(n->panId()); }},
          {RoleChannel, "channel", [](const ZigbeeNetwork *n) { return QVariant(n->channel()); }},
          {RoleChannelMask, "channelMask", [](const ZigbeeNetwork *n) { return QVariant(n->channelMask()); }},
          {RolePermitJoiningEnabled, "permitJoiningEnabled",
           [](const ZigbeeNetwork *n) { return QVariant(n->permitJoiningEnabled()); }},
          {RolePermitJoiningDuration, "permitJoiningDuration",
           [](const ZigbeeNetwork *n) { return QVariant(n->permitJoiningDuration()); }},
          {RolePermitJoiningRemaining, "permitJoiningRemaining",
           [](const ZigbeeNetwork *n) { return QVariant(n->permitJoiningRemaining()); }},
          {RoleBackend, "backend", [](const ZigbeeNetwork *n) { return QVariant(n->backend()); }},
          {RoleNetworkState, "networkState", [](const ZigbeeNetwork *n) { return QVariant(int(n->networkState())); }},
      }, parent)
{
}

void ZigbeeNetworks::addNetwork(ZigbeeNetwork *network)
{
    // Ties one signal to one role, so a change announces just that role of that network. The list
    // is the context object of the connection, which is what lets disconnect(this) cut it later.
    const auto follow = [this, network](auto signal, int role) {
        connect(network, signal, this, [this, network, role]() { announceItemChange(network, {role}); });
    };
    follow(&ZigbeeNetwork::networkUuidChanged, RoleUuid);
    follow(&ZigbeeNetwork::serialPortChanged, RoleSerialPort);
    follow(&ZigbeeNetwork::baudRateChanged, RoleBaudRate);
    follow(&ZigbeeNetwork::macAddressChanged, RoleMacAddress);
    follow(&ZigbeeNetwork::firmwareVersionChanged, RoleFirmwareVersion);
    follow(&ZigbeeNetwork::panIdChanged, RolePanId);
    follow(&ZigbeeNetwork::channelChanged, RoleChannel);
    follow(&ZigbeeNetwork::channelMaskChanged, RoleChannelMask);
    follow(&ZigbeeNetwork::permitJoiningEnabledChanged, RolePermitJoiningEnabled);
    follow(&ZigbeeNetwork::permitJoiningDurationChanged, RolePermitJoiningDuration);
    // Fires on every countdown step as well, so an open network announces this role about once a
    // second.
    follow(&ZigbeeNetwork::permitJoiningRemainingChanged, RolePermitJoiningRemaining);
    follow(&ZigbeeNetwork::backendChanged, RoleBackend);
    follow(&ZigbeeNetwork::networkStateChanged, RoleNetworkState);
    // The uuid and the serial port are lookup keys that can change while the network is listed, so
    // each lookup has to be told besides the role.
    connect(network, &ZigbeeNetwork::networkUuidChanged, this, [this]() { m_byUuid.keyChanged(); });
    connect(network, &ZigbeeNetwork::serialPortChanged, this, [this]() { m_bySerialPort.keyChanged(); });
    // Appended last, so changes are already followed when the row appears.
    appendItem(network);
}

// Does nothing if no row is found for the uuid.
void ZigbeeNetworks::removeNetwork(const QUuid &networkUuid)
{
    const int row = rowOf(getNetwork(networkUuid));
    if (row < 0)
        return;
    // Cuts every connection from the network to this list, lambdas included, while the row still
    // exists; a later signal then cannot announce a change for a row that is gone.
    itemAt(row)->disconnect(this);
    removeItemAt(row);
}

// Deletion is deferred to the event loop, so the networks outlive this call for a while and their
// countdowns may still fire. Disconnecting first keeps those signals from the emptied list.
void ZigbeeNetworks::clear()
{
    for (ZigbeeNetwork *network : items())
        network->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

ZigbeeNetwork *ZigbeeNetworks::getNetwork(const QUuid &networkUuid) const
{
    return m_byUuid.value(networkUuid);
}

ZigbeeNetwork *ZigbeeNetworks::findBySerialPort(const QString &serialPort) const
{
    return m_bySerialPort.value(serialPort);
}
