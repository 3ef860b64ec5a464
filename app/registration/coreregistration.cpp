#include "registration/coreregistration.h"

#include "logcapture/applogcontroller.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/serialportsproxy.h"
#include "logcapture/logmessages.h"
#include "rules/rulemanager.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/repeatingoption.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/rules.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/timedescriptor.h"
#include "types/timeeventitem.h"
#include "types/timeeventitems.h"
#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/zintuconnection.h"
#include "connection/discovery/zintudiscovery.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/discovery/zintuhostsfiltermodel.h"
#include "things/thingclasses.h"
#include "logs/logentry.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/browseritems.h"
#include "types/interfaces.h"
#include "types/ioconnections.h"
#include "types/ioinputconnectionwatcher.h"
#include "types/iooutputconnectionwatcher.h"
#include "types/params.h"
#include "types/plugins.h"
#include "types/statetypesproxy.h"
#include "things/thing.h"
#include "things/thingmodel.h"
#include "types/types.h"
#include "types/vendors.h"
#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"
#include "network/bluetoothdeviceinfosproxy.h"
#include "network/bluetoothdiscovery.h"
#include "network/btwifisetup.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"

#include "engine/engineregistration.h"
#include "logcapture/logcaptureregistration.h"
#include "types/typesregistration.h"

#include "rules/rulesregistration.h"
#include "things/thingsregistration.h"

#include <QtQml>

namespace Zintu {
namespace Core {

namespace {

QString getItFrom(const char *owner)
{
    return QStringLiteral("Can't create this in QML. Get it from %1.").arg(QLatin1String(owner));
}

} // namespace

void registerQmlTypes()
{
    const char *uri = "Zintu";
    // Registrations are grouped by area, in the order the documents rely on:
    // a later registration of a name replaces an earlier one.

    registerLogCaptureQmlTypes(uri);
    registerCatalogueQmlTypes(uri);
    registerEngineQmlTypes(uri);

    registerThingsQmlTypes(uri);
    registerRulesQmlTypes(uri);

    // The parameter types again, after the thing and rule types, and the
    // interface catalogue; this later registration of ParamTypes and
    // ParamType is the one in effect.
    // Modbus RTU masters and the serial ports they use.
    qmlRegisterType<ModbusRtuManager>(uri, 1, 0, "ModbusRtuManager");
    qmlRegisterUncreatableType<ModbusRtuMaster>(uri, 1, 0, "ModbusRtuMaster",
                                                QStringLiteral("Get it from the ModbusRtuMasters"));
    qmlRegisterUncreatableType<ModbusRtuMasters>(uri, 1, 0, "ModbusRtuMasters",
                                                 QStringLiteral("Get it from the ModbusRtuManager"));
    qmlRegisterType<SerialPortsProxy>(uri, 1, 0, "SerialPortsProxy");
    qmlRegisterUncreatableType<SerialPort>(uri, 1, 0, "SerialPort", QStringLiteral("Get it from the SerialPorts"));
    qmlRegisterUncreatableType<SerialPorts>(uri, 1, 0, "SerialPorts",
                                            QStringLiteral("Get it from the apropriate manager object."));
    // Server logs.
    qmlRegisterType<NewLogsModel>(uri, 1, 0, "NewLogsModel");
    qmlRegisterUncreatableType<LogEntry>(uri, 1, 0, "LogEntry", QStringLiteral("Get them from LogsModel"));
    qmlRegisterUncreatableType<NewLogEntry>(uri, 1, 0, "NewLogEntry", QStringLiteral("Get them from NewLogsModel"));

    // Rule types and the interface catalogue. ParamTypes and ParamType come
    // again here; this later registration is the one in effect.
    const QString uncreatable = QStringLiteral("Uncreatable");
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes", uncreatable);
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType", uncreatable);
    qmlRegisterUncreatableType<Interface>(uri, 1, 0, "Interface", uncreatable);

    // --- Wi-Fi set-up over Bluetooth LE: access points and device discovery ---
    qmlRegisterType<BtWiFiSetup>(uri, 1, 0, "BtWiFiSetup");
    qmlRegisterType<BluetoothDiscovery>(uri, 1, 0, "BluetoothDiscovery");
    qmlRegisterType<BluetoothDeviceInfosProxy>(uri, 1, 0, "BluetoothDeviceInfosProxy");
    qmlRegisterType<WirelessAccessPointsProxy>(uri, 1, 0, "WirelessAccessPointsProxy");
    qmlRegisterUncreatableType<BluetoothDeviceInfo>(uri, 1, 0, "BluetoothDeviceInfo",
                                                    "Can't create this in QML. Get it from the DeviceInfos.");
    qmlRegisterUncreatableType<BluetoothDeviceInfos>(uri, 1, 0, "BluetoothDeviceInfos",
                                                     "Can't create this in QML. Get it from the BluetoothDiscovery.");
    qmlRegisterUncreatableType<WirelessAccessPoint>(uri, 1, 0, "WirelessAccessPoint",
                                                    "Can't create this in QML. Get it from the WirelessAccessPoints.");
    qmlRegisterUncreatableType<WirelessAccessPoints>(uri, 1, 0, "WirelessAccessPoints",
                                                     "Can't create this in QML. Get it from the Engine instance.");
    // --- end of Wi-Fi set-up over Bluetooth LE ---

    // --- Host discovery: the known hosts and their connections ---
    qmlRegisterType<ZintuDiscovery>(uri, 1, 0, "ZintuDiscovery");
    qmlRegisterType<ZintuHostsFilterModel>(uri, 1, 0, "ZintuHostsFilterModel");
    qmlRegisterUncreatableType<ZintuHosts>(uri, 1, 0, "ZintuHosts", getItFrom("ZintuDiscovery"));
    qmlRegisterUncreatableType<ZintuHost>(uri, 1, 0, "ZintuHost", getItFrom("ZintuHosts"));
    qmlRegisterUncreatableType<Connection>(uri, 1, 0, "Connection", getItFrom("ZintuHost"));
    // --- end of host discovery ---
}

} // namespace Core
} // namespace Zintu
