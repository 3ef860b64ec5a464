/*
 * Makes the Zigbee, Z-Wave, Modbus RTU and serial port types known to QML in one call. Managers,
 * proxies and text helpers are creatable, so an interface page declares its own. The data objects
 * and their lists are registered as uncreatable: QML reaches them through a manager and can still
 * name their types and read their enums. The call has to run before QML loads a document that uses
 * these names from the module.
 */
#include "fieldbus/fieldbusregistration.h"

#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/modbus/modbusrtuportchoices.h"
#include "fieldbus/modbus/modbusrtutexts.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/serialportsproxy.h"
#include "fieldbus/zigbee/zigbeeadapter.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeeadaptersproxy.h"
#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeenodeneighbor.h"
#include "fieldbus/zigbee/zigbeenoderoute.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zigbee/zigbeenodesproxy.h"
#include "fieldbus/zigbee/zigbeetexts.h"
#include "fieldbus/zigbee/zigbeetopology.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"
#include "fieldbus/zwave/zwavenodesproxy.h"
#include "fieldbus/zwave/zwavetexts.h"

#include <QtQml>

void registerFieldbusQmlTypes(const char *uri)
{
    // A creatable type needs a constructor that works without arguments, since QML builds the
    // object first and sets its properties afterwards. That holds for every type passed to
    // qmlRegisterType here.
    qmlRegisterType<ZigbeeManager>(uri, 1, 0, "ZigbeeManager");
    qmlRegisterType<ZigbeeAdaptersProxy>(uri, 1, 0, "ZigbeeAdaptersProxy");
    qmlRegisterType<ZigbeeNodesProxy>(uri, 1, 0, "ZigbeeNodesProxy");
    qmlRegisterType<ZigbeeTexts>(uri, 1, 0, "ZigbeeTexts");
    qmlRegisterType<ZigbeeTopology>(uri, 1, 0, "ZigbeeTopology");
    // The text is the error QML reports when a document tries to instantiate the type, so it names
    // the object to get an instance from.
    qmlRegisterUncreatableType<ZigbeeAdapter>(uri, 1, 0, "ZigbeeAdapter",
                                              QStringLiteral("Get it from the ZigbeeAdapters"));
    qmlRegisterUncreatableType<ZigbeeAdapters>(uri, 1, 0, "ZigbeeAdapters", QStringLiteral("Get it from ZigbeeManager"));
    qmlRegisterUncreatableType<ZigbeeNetwork>(uri, 1, 0, "ZigbeeNetwork",
                                              QStringLiteral("Get it from the ZigbeeManager"));
    qmlRegisterUncreatableType<ZigbeeNetworks>(uri, 1, 0, "ZigbeeNetworks",
                                               QStringLiteral("Get it from the ZigbeeManager"));
    qmlRegisterUncreatableType<ZigbeeNode>(uri, 1, 0, "ZigbeeNode", QStringLiteral("Get it from the ZigbeeNodes"));
    qmlRegisterUncreatableType<ZigbeeNodes>(uri, 1, 0, "ZigbeeNodes", QStringLiteral("Get it from the ZigbeeNetwork"));
    // The parts of a node share one message, because each is reached through the node it belongs
    // to.
    const QString fromTheNode = QStringLiteral("Get it from the ZigbeeNode");
    qmlRegisterUncreatableType<ZigbeeNodeNeighbor>(uri, 1, 0, "ZigbeeNodeNeighbor", fromTheNode);
    qmlRegisterUncreatableType<ZigbeeNodeRoute>(uri, 1, 0, "ZigbeeNodeRoute", fromTheNode);
    qmlRegisterUncreatableType<ZigbeeNodeBinding>(uri, 1, 0, "ZigbeeNodeBinding", fromTheNode);
    qmlRegisterUncreatableType<ZigbeeNodeEndpoint>(uri, 1, 0, "ZigbeeNodeEndpoint", fromTheNode);
    qmlRegisterUncreatableType<ZigbeeCluster>(uri, 1, 0, "ZigbeeCluster", fromTheNode);

    // Z-Wave follows the same split, and the messages trace the way down: the manager leads to the
    // networks, a network to its nodes, and the nodes to a single node.
    qmlRegisterType<ZWaveManager>(uri, 1, 0, "ZWaveManager");
    qmlRegisterType<ZWaveNodesProxy>(uri, 1, 0, "ZWaveNodesProxy");
    qmlRegisterType<ZWaveTexts>(uri, 1, 0, "ZWaveTexts");
    qmlRegisterUncreatableType<ZWaveNetworks>(uri, 1, 0, "ZWaveNetworks", QStringLiteral("Get it from ZWaveManager"));
    qmlRegisterUncreatableType<ZWaveNetwork>(uri, 1, 0, "ZWaveNetwork", QStringLiteral("Get it from ZWaveNetworks"));
    qmlRegisterUncreatableType<ZWaveNodes>(uri, 1, 0, "ZWaveNodes", QStringLiteral("Get it from ZWaveNetwork"));
    qmlRegisterUncreatableType<ZWaveNode>(uri, 1, 0, "ZWaveNode", QStringLiteral("Get it from ZWaveNodes"));

    // Modbus RTU has no proxy for its masters; its creatable helpers are the port choices and the
    // texts.
    qmlRegisterType<ModbusRtuManager>(uri, 1, 0, "ModbusRtuManager");
    qmlRegisterUncreatableType<ModbusRtuMaster>(uri, 1, 0, "ModbusRtuMaster",
                                                QStringLiteral("Get it from the ModbusRtuMasters"));
    qmlRegisterUncreatableType<ModbusRtuMasters>(uri, 1, 0, "ModbusRtuMasters",
                                                 QStringLiteral("Get it from the ModbusRtuManager"));
    qmlRegisterType<ModbusRtuPortChoices>(uri, 1, 0, "ModbusRtuPortChoices");
    qmlRegisterType<ModbusRtuTexts>(uri, 1, 0, "ModbusRtuTexts");
    // The serial port types carry no field bus in their names, because more than one manager can
    // hand them out; hence the general wording of the last message.
    qmlRegisterType<SerialPortsProxy>(uri, 1, 0, "SerialPortsProxy");
    qmlRegisterUncreatableType<SerialPort>(uri, 1, 0, "SerialPort", QStringLiteral("Get it from the SerialPorts"));
    qmlRegisterUncreatableType<SerialPorts>(uri, 1, 0, "SerialPorts",
                                            QStringLiteral("Get it from the apropriate manager object."));
}
