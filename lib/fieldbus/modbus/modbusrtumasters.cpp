/*
 * Presents the masters as rows and passes their own change signals on to views. The constructor
 * gives the base class one reader per role; adding a master connects its signals to
 * announceChange(), which finds the master's present row and emits dataChanged for the one role.
 * Lookups by uuid go through the index, and both ways of leaving the list cut these connections
 * first.
 */
#include "fieldbus/modbus/modbusrtumasters.h"

// Parity, data bits and stop bits are cast to int so that a view gets plain numbers, not enum
// variants.
ModbusRtuMasters::ModbusRtuMasters(QObject *parent)
    : ObjectList({
          {RoleUuid, "modbusUuid", [](const ModbusRtuMaster *m) { return QVariant(m->modbusUuid()); }},
          {RoleSerialPort, "serialPort", [](const ModbusRtuMaster *m) { return QVariant(m->serialPort()); }},
          {RoleBaudrate, "baudrate", [](const ModbusRtuMaster *m) { return QVariant(m->baudrate()); }},
          {RoleParity, "parity", [](const ModbusRtuMaster *m) { return QVariant(int(m->parity())); }},
          {RoleDataBits, "dataBits", [](const ModbusRtuMaster *m) { return QVariant(int(m->dataBits())); }},
          {RoleStopBits, "stopBits", [](const ModbusRtuMaster *m) { return QVariant(int(m->stopBits())); }},
          {RoleNumberOfRetries, "numberOfRetries",
           [](const ModbusRtuMaster *m) { return QVariant(m->numberOfRetries()); }},
          {RoleTimeout, "timeout", [](const ModbusRtuMaster *m) { return QVariant(m->timeout()); }},
          {RoleConnected, "connected", [](const ModbusRtuMaster *m) { return QVariant(m->connected()); }},
      }, parent)
{
}

void ModbusRtuMasters::addModbusRtuMaster(ModbusRtuMaster *modbusRtuMaster)
{
    // The inner lambda takes no arguments, so signals with different parameter types can share it;
    // the new value is read through the role instead. With this list as the context object, the
    // connections end when either side is destroyed.
    const auto follow = [this, modbusRtuMaster](auto signal, int role) {
        connect(modbusRtuMaster, signal, this, [this, modbusRtuMaster, role]() { announceChange(modbusRtuMaster, role); });
    };
    follow(&ModbusRtuMaster::serialPortChanged, RoleSerialPort);
    follow(&ModbusRtuMaster::baudrateChanged, RoleBaudrate);
    follow(&ModbusRtuMaster::parityChanged, RoleParity);
    follow(&ModbusRtuMaster::dataBitsChanged, RoleDataBits);
    follow(&ModbusRtuMaster::stopBitsChanged, RoleStopBits);
    follow(&ModbusRtuMaster::numberOfRetriesChanged, RoleNumberOfRetries);
    follow(&ModbusRtuMaster::timeoutChanged, RoleTimeout);
    follow(&ModbusRtuMaster::connectedChanged, RoleConnected);
    // Appended only after connecting, so that no change of a listed master goes unannounced.
    appendItem(modbusRtuMaster);
}

void ModbusRtuMasters::removeModbusRtuMaster(const QUuid &modbusUuid)
{
    // An unknown uuid gives a null master, which has no row, so the call then changes nothing.
    const int row = rowOf(getModbusRtuMaster(modbusUuid));
    if (row < 0)
        return;
    // A master waiting for its deletion no longer speaks for any row.
    itemAt(row)->disconnect(this);
    removeItemAt(row);
}

void ModbusRtuMasters::clear()
{
    // Deletion is deferred, so the masters outlive the clearing; each is cut off from the list
    // first, as in removeModbusRtuMaster().
    for (ModbusRtuMaster *modbusRtuMaster : items())
        modbusRtuMaster->disconnect(this);
    clearItems(Disposal::DeleteLater);
}

QList<ModbusRtuMaster *> ModbusRtuMasters::modbusRtuMasters() const
{
    return items();
}

ModbusRtuMaster *ModbusRtuMasters::getModbusRtuMaster(const QUuid &modbusUuid) const
{
    return m_byUuid.value(modbusUuid);
}

void ModbusRtuMasters::announceChange(const ModbusRtuMaster *modbusRtuMaster, int role)
{
    // The row is looked up at each change, not stored when connecting, because rows shift: once
    // row 0 is removed, the master at row 2 is at row 1.
    const int row = rowOf(modbusRtuMaster);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {role});
}
