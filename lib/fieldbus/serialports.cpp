/*
 * Binds the list of serial ports to its four roles and finds ports by location through one index,
 * whose result is turned into a row for replacing, removing and reading.
 */
#include "fieldbus/serialports.h"

SerialPorts::SerialPorts(QObject *parent)
    : ObjectList({
          {RoleSystemLocation, "systemLocation", [](const SerialPort *p) { return QVariant(p->systemLocation()); }},
          {RoleManufacturer, "manufacturer", [](const SerialPort *p) { return QVariant(p->manufacturer()); }},
          {RoleDescription, "description", [](const SerialPort *p) { return QVariant(p->description()); }},
          {RoleSerialNumber, "serialNumber", [](const SerialPort *p) { return QVariant(p->serialNumber()); }},
      }, parent)
{
}

void SerialPorts::addSerialPort(SerialPort *serialPort)
{
    appendItem(serialPort);
}

bool SerialPorts::replaceSerialPort(SerialPort *serialPort)
{
    const int row = rowOfLocation(serialPort->systemLocation());
    // Nothing has taken the port over yet, so on false it still belongs to the caller.
    if (row < 0)
        return false;
    replaceItemAt(row, serialPort);
    return true;
}

void SerialPorts::removeSerialPort(const QString &systemLocation)
{
    const int row = rowOfLocation(systemLocation);
    if (row >= 0)
        removeItemAt(row);
}

void SerialPorts::clear()
{
    clearItems(Disposal::DeleteLater);
}

SerialPort *SerialPorts::find(const QString &systemLocation) const
{
    return get(rowOfLocation(systemLocation));
}

int SerialPorts::rowOfLocation(const QString &systemLocation) const
{
    // For a location that is not listed the index gives a null port and this a negative row, which
    // the callers treat as not found.
    return rowOf(m_byLocation.value(systemLocation));
}
