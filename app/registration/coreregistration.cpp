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

    // The engine's managers.
    qmlRegisterUncreatableType<ThingManager>(uri, 1, 0, "ThingManager", getItFrom("the Engine"));

    // Things and their classes.
    qmlRegisterType<StateTypesProxy>(uri, 1, 0, "StateTypesProxy");
    qmlRegisterType<ThingModel>(uri, 1, 0, "ThingModel");
    qmlRegisterType<Param>(uri, 1, 0, "Param");
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType", getItFrom("the ParamTypes"));
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<EventType>(uri, 1, 0, "EventType", getItFrom("the EventTypes"));
    qmlRegisterUncreatableType<EventTypes>(uri, 1, 0, "EventTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<StateType>(uri, 1, 0, "StateType", getItFrom("the StateTypes"));
    qmlRegisterUncreatableType<StateTypes>(uri, 1, 0, "StateTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<ActionType>(uri, 1, 0, "ActionType", getItFrom("the ActionTypes"));
    qmlRegisterUncreatableType<ActionTypes>(uri, 1, 0, "ActionTypes", getItFrom("the ThingClass"));
    qmlRegisterUncreatableType<State>(uri, 1, 0, "State", getItFrom("the States"));
    qmlRegisterUncreatableType<States>(uri, 1, 0, "States", getItFrom("the Thing"));
    qmlRegisterUncreatableType<BrowserItems>(uri, 1, 0, "BrowserItems", getItFrom("ThingManager"));
    qmlRegisterUncreatableType<BrowserItem>(uri, 1, 0, "BrowserItem", getItFrom("BrowserItems"));
    qmlRegisterUncreatableType<Vendor>(uri, 1, 0, "Vendor", getItFrom("the Vendors"));
    qmlRegisterUncreatableType<Vendors>(uri, 1, 0, "Vendors", getItFrom("the ThingManager"));
    qmlRegisterUncreatableType<Thing>(uri, 1, 0, "Thing", getItFrom("the Things"));
    qmlRegisterUncreatableType<Things>(uri, 1, 0, "Things", getItFrom("the ThingManager"));
    qmlRegisterUncreatableType<ThingClass>(uri, 1, 0, "ThingClass", getItFrom("the ThingClasses"));
    qmlRegisterUncreatableType<ThingClasses>(uri, 1, 0, "ThingClasses", getItFrom("the ThingManager"));
    qmlRegisterUncreatableType<Plugin>(uri, 1, 0, "Plugin", getItFrom("the Plugins"));
    qmlRegisterUncreatableType<Plugins>(uri, 1, 0, "Plugins", getItFrom("the ThingManager"));

    // IO connections.
    qmlRegisterType<IOInputConnectionWatcher>(uri, 1, 0, "IOInputConnectionWatcher");
    qmlRegisterType<IOOutputConnectionWatcher>(uri, 1, 0, "IOOutputConnectionWatcher");
    qmlRegisterUncreatableType<IOConnections>(uri, 1, 0, "IOConnections", QStringLiteral("Get it from ThingManager"));
    qmlRegisterUncreatableType<IOConnection>(uri, 1, 0, "IOConnection", QStringLiteral("Get it from IOConnections"));

    // Rules: the manager, the rule list and the parts of a rule.
    {
        const QString uncreatable = QStringLiteral("Uncreatable");
        qmlRegisterUncreatableType<RuleManager>(uri, 1, 0, "RuleManager", QStringLiteral("Get it from the Engine"));
        qmlRegisterUncreatableType<Rules>(uri, 1, 0, "Rules", QStringLiteral("Get it from RuleManager"));
        qmlRegisterUncreatableType<Rule>(uri, 1, 0, "Rule", QStringLiteral("Get it from Rules"));
        qmlRegisterUncreatableType<RuleActions>(uri, 1, 0, "RuleActions", QStringLiteral("Get them from the rule"));
        qmlRegisterUncreatableType<RuleAction>(uri, 1, 0, "RuleAction", QStringLiteral("Get it from RuleActions"));
        qmlRegisterUncreatableType<RuleActionParams>(uri, 1, 0, "RuleActionParams",
                                                     QStringLiteral("Get it from RuleActions"));
        qmlRegisterUncreatableType<RuleActionParam>(uri, 1, 0, "RuleActionParam",
                                                    QStringLiteral("Get it from RuleActionParams"));
        qmlRegisterUncreatableType<EventDescriptors>(uri, 1, 0, "EventDescriptors", QStringLiteral("Get them from rules"));
        qmlRegisterUncreatableType<EventDescriptor>(uri, 1, 0, "EventDescriptor", QStringLiteral("Get them from rules"));
        qmlRegisterUncreatableType<ParamDescriptor>(uri, 1, 0, "ParamDescriptor", uncreatable);
        qmlRegisterUncreatableType<ParamDescriptors>(uri, 1, 0, "ParamDescriptors", uncreatable);
        qmlRegisterUncreatableType<StateDescriptor>(uri, 1, 0, "StateDescriptor", uncreatable);
        qmlRegisterUncreatableType<StateEvaluator>(uri, 1, 0, "StateEvaluator", uncreatable);
        qmlRegisterUncreatableType<StateEvaluators>(uri, 1, 0, "StateEvaluators", uncreatable);
        qmlRegisterUncreatableType<TimeDescriptor>(uri, 1, 0, "TimeDescriptor", uncreatable);
        qmlRegisterUncreatableType<TimeEventItems>(uri, 1, 0, "TimeEventItems", uncreatable);
        qmlRegisterUncreatableType<TimeEventItem>(uri, 1, 0, "TimeEventItem", uncreatable);
        qmlRegisterUncreatableType<RepeatingOption>(uri, 1, 0, "RepeatingOption", uncreatable);
        qmlRegisterUncreatableType<CalendarItems>(uri, 1, 0, "CalendarItems", uncreatable);
        qmlRegisterUncreatableType<CalendarItem>(uri, 1, 0, "CalendarItem", uncreatable);
    }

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
