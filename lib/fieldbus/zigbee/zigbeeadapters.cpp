/*
 * Lists Zigbee adapters as a model and keeps it in step with adapters that change while they are
 * listed. Adding an adapter connects its signals to the matching roles and to the serial port
 * index. Removing or clearing cuts these connections before the adapters leave the list.
 */
#include "fieldbus/zigbee/zigbeeadapters.h"

ZigbeeAdapters::ZigbeeAdapters(QObject *parent)
    : ObjectList({
          {RoleName, "name", [](const ZigbeeAdapter *a) { return QVariant(a->name()); }},
          {RoleDescription, "description", [](const ZigbeeAdapter *a) { return QVariant(a->description()); }},
          {RoleSerialPort, "serialPort", [](const ZigbeeAdapter *a) { return QVariant(a->serialPort()); }},
          {RoleHardwareRecognized, "hardwareRecognized",
           [](const ZigbeeAdapter *a) { return QVariant(a->hardwareRecognized()); }},
          {RoleBackend, "backend", [](const ZigbeeAdapter *a) { return QVariant(a->backend()); }},
          {RoleBaudRate, "baudRate", [](const ZigbeeAdapter *a) { return QVariant(a->baudRate()); }},
      }, parent)
{
}

void ZigbeeAdapters::addAdapter(ZigbeeAdapter *adapter)
{
    // Ties one change signal to one role, so that views refresh just that role of the adapter's
    // row.
    const auto follow = [this, adapter](auto signal, int role) {
        connect(adapter, signal, this, [this, adapter, role]() { announceItemChange(adapter, {role}); });
    };
    follow(&ZigbeeAdapter::nameChanged, RoleName);
    follow(&ZigbeeAdapter::descriptionChanged, RoleDescription);
    follow(&ZigbeeAdapter::serialPortChanged, RoleSerialPort);
    follow(&ZigbeeAdapter::hardwareRecognizedChanged, RoleHardwareRecognized);
    follow(&ZigbeeAdapter::backendChanged, RoleBackend);
    follow(&ZigbeeAdapter::baudRateChanged, RoleBaudRate);
    // The index is keyed by serial port, so it must hear of a new port or lookups would go on
    // using the old one.
    connect(adapter, &ZigbeeAdapter::serialPortChanged, this, [this]() { m_bySerialPort.keyChanged(); });
    appendItem(adapter);
}

void ZigbeeAdapters::removeAdapter(const QString &serialPort)
{
    const int row = rowOf(findBySerialPort(serialPort));
    if (row < 0)
        return;
    // The adapter outlives its removal until the event loop deletes it, and must not announce
    // changes for a row it no longer has. This comes first because afterwards the row may hold
    // another adapter.
    itemAt(row)->disconnect(this);
    removeItemAt(row);
}

void ZigbeeAdapters::clear()
{
    for (ZigbeeAdapter *adapter : items())
        adapter->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

ZigbeeAdapter *ZigbeeAdapters::findBySerialPort(const QString &serialPort) const
{
    return m_bySerialPort.value(serialPort);
}
