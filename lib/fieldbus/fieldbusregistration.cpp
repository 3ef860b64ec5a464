#include "fieldbus/fieldbusregistration.h"

#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/serialportsproxy.h"

#include <QtQml>

void registerFieldbusQmlTypes(const char *uri)
{
    qmlRegisterType<ModbusRtuManager>(uri, 1, 0, "ModbusRtuManager");
    qmlRegisterUncreatableType<ModbusRtuMaster>(uri, 1, 0, "ModbusRtuMaster",
                                                QStringLiteral("Get it from the ModbusRtuMasters"));
    qmlRegisterUncreatableType<ModbusRtuMasters>(uri, 1, 0, "ModbusRtuMasters",
                                                 QStringLiteral("Get it from the ModbusRtuManager"));
    qmlRegisterType<SerialPortsProxy>(uri, 1, 0, "SerialPortsProxy");
    qmlRegisterUncreatableType<SerialPort>(uri, 1, 0, "SerialPort", QStringLiteral("Get it from the SerialPorts"));
    qmlRegisterUncreatableType<SerialPorts>(uri, 1, 0, "SerialPorts",
                                            QStringLiteral("Get it from the apropriate manager object."));
}
