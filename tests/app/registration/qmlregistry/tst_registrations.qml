import QtQuick
import QtTest

// Every registration made so far, by kind. Each new registration adds its
// row to the table of its kind.
TestCase {
    id: testCase
    name: "Registrations"

    function create(module, body) {
        return Qt.createQmlObject("import QtQuick\nimport " + module + "\n" + body, testCase)
    }

    function test_creatableTypesInstantiate_data() {
        return [
            { tag: "LogMessages", module: "Zintu 1.0", name: "LogMessages" },
            { tag: "Engine", module: "Zintu 1.0", name: "Engine" },
            { tag: "StateTypesProxy", module: "Zintu 1.0", name: "StateTypesProxy" },
            { tag: "ThingsProxy", module: "Zintu 1.0", name: "ThingsProxy" },
            { tag: "InterfacesModel", module: "Zintu 1.0", name: "InterfacesModel" },
            { tag: "InterfacesSortModel", module: "Zintu 1.0", name: "InterfacesSortModel" },
            { tag: "ThingModel", module: "Zintu 1.0", name: "ThingModel" },
            { tag: "Param", module: "Zintu 1.0", name: "Param" },
            { tag: "InterfacesProxy", module: "Zintu 1.0", name: "InterfacesProxy" },
            { tag: "IOInputConnectionWatcher", module: "Zintu 1.0", name: "IOInputConnectionWatcher" },
            { tag: "IOOutputConnectionWatcher", module: "Zintu 1.0", name: "IOOutputConnectionWatcher" },
            { tag: "TagsProxyModel", module: "Zintu 1.0", name: "TagsProxyModel" },
            { tag: "TagListModel", module: "Zintu 1.0", name: "TagListModel" },
            { tag: "TagListProxyModel", module: "Zintu 1.0", name: "TagListProxyModel" },
            { tag: "TagWatcher", module: "Zintu 1.0", name: "TagWatcher" },
            { tag: "OneShotWatering", module: "Zintu 1.0", name: "OneShotWatering" },
            { tag: "UpcomingWaterings", module: "Zintu 1.0", name: "UpcomingWaterings" },
            { tag: "VendorsProxy", module: "Zintu 1.0", name: "VendorsProxy" },
            { tag: "ThingClassesProxy", module: "Zintu 1.0", name: "ThingClassesProxy" },
            { tag: "ThingDiscovery", module: "Zintu 1.0", name: "ThingDiscovery" },
            { tag: "ThingDiscoveryProxy", module: "Zintu 1.0", name: "ThingDiscoveryProxy" },
            { tag: "PluginsProxy", module: "Zintu 1.0", name: "PluginsProxy" },
            { tag: "PluginConfigManager", module: "Zintu 1.0", name: "PluginConfigManager" },
            { tag: "ServerDebugManager", module: "Zintu 1.0", name: "ServerDebugManager" },
            { tag: "ServerLoggingCategoriesProxy", module: "Zintu 1.0", name: "ServerLoggingCategoriesProxy" },
            { tag: "TokenInfosProxy", module: "Zintu 1.0", name: "TokenInfosProxy" },
            { tag: "BackupFilesProxyModel", module: "Zintu 1.0", name: "BackupFilesProxyModel" },
            { tag: "ZigbeeManager", module: "Zintu 1.0", name: "ZigbeeManager" },
            { tag: "ZigbeeAdaptersProxy", module: "Zintu 1.0", name: "ZigbeeAdaptersProxy" },
            { tag: "ZigbeeNodesProxy", module: "Zintu 1.0", name: "ZigbeeNodesProxy" },
            { tag: "ZWaveManager", module: "Zintu 1.0", name: "ZWaveManager" },
            { tag: "ZWaveNodesProxy", module: "Zintu 1.0", name: "ZWaveNodesProxy" },
            { tag: "ModbusRtuManager", module: "Zintu 1.0", name: "ModbusRtuManager" },
            { tag: "ModbusRtuPortChoices", module: "Zintu 1.0", name: "ModbusRtuPortChoices" },
            { tag: "ModbusRtuTexts", module: "Zintu 1.0", name: "ModbusRtuTexts" },
            { tag: "SerialPortsProxy", module: "Zintu 1.0", name: "SerialPortsProxy" },
            { tag: "RulesFilterModel", module: "Zintu 1.0", name: "RulesFilterModel" },
            { tag: "RuleTemplates", module: "Zintu 1.0", name: "RuleTemplates" },
            { tag: "RuleTemplatesFilterModel", module: "Zintu 1.0", name: "RuleTemplatesFilterModel" },
            { tag: "LogsModel", module: "Zintu 1.0", name: "LogsModel" },
            { tag: "LogsModelNg", module: "Zintu 1.0", name: "LogsModelNg" },
            { tag: "BarSeriesAdapter", module: "Zintu 1.0", name: "BarSeriesAdapter" },
            { tag: "XYSeriesAdapter", module: "Zintu 1.0", name: "XYSeriesAdapter" },
            { tag: "BoolSeriesAdapter", module: "Zintu 1.0", name: "BoolSeriesAdapter" },
            { tag: "NewLogsModel", module: "Zintu 1.0", name: "NewLogsModel" },
            { tag: "HistoryPeriod", module: "Zintu 1.0", name: "HistoryPeriod" },
            { tag: "StateTimeline", module: "Zintu 1.0", name: "StateTimeline" },
            { tag: "ScriptsProxyModel", module: "Zintu 1.0", name: "ScriptsProxyModel" },
            { tag: "ScriptAutoSaver", module: "Zintu 1.0", name: "ScriptAutoSaver" },
            { tag: "ScriptSyntaxHighlighter", module: "Zintu 1.0", name: "ScriptSyntaxHighlighter" },
            { tag: "CodeCompletion", module: "Zintu 1.0", name: "CodeCompletion" },
            { tag: "BtWiFiSetup", module: "Zintu 1.0", name: "BtWiFiSetup" },
            { tag: "BluetoothDiscovery", module: "Zintu 1.0", name: "BluetoothDiscovery" },
            { tag: "BluetoothDeviceInfosProxy", module: "Zintu 1.0", name: "BluetoothDeviceInfosProxy" },
            { tag: "WirelessAccessPointsProxy", module: "Zintu 1.0", name: "WirelessAccessPointsProxy" },
            { tag: "NetworkManager", module: "Zintu 1.0", name: "NetworkManager" },
            { tag: "NetworkInfo", module: "Zintu 1.0", name: "NetworkInfo" },
            { tag: "ServerAddressLookup", module: "Zintu 1.0", name: "ServerAddressLookup" },
            { tag: "NetworkInterfacesProxy", module: "Zintu 1.0", name: "NetworkInterfacesProxy" },
            { tag: "ZintuEnergy", module: "Zintu 1.0", name: "ZintuEnergy" },
            { tag: "ChargingSchedulesProxy", module: "Zintu 1.0", name: "ChargingSchedulesProxy" },
            { tag: "ChargerPanelInfosProxy", module: "Zintu 1.0", name: "ChargerPanelInfosProxy" },
            { tag: "SendMail", module: "Zintu 1.0", name: "SendMail" },
            { tag: "ImagePicker", module: "Zintu 1.0", name: "ImagePicker" },
            { tag: "ChargingSessions", module: "Zintu 1.0", name: "ChargingSessions" },
            { tag: "ReportThingsProxy", module: "Zintu 1.0", name: "ReportThingsProxy" },
            { tag: "ChargingTexts", module: "Zintu 1.0", name: "ChargingTexts" },
            { tag: "ReportProfileForm", module: "Zintu 1.0", name: "ReportProfileForm" },
            { tag: "NfcThingActionWriter", module: "Zintu 1.0", name: "NfcThingActionWriter" },
            { tag: "AppData", module: "Zintu 1.0", name: "AppData" },
            { tag: "SortFilterProxyModel", module: "Zintu 1.0", name: "SortFilterProxyModel" },
            { tag: "DashboardModel", module: "Zintu 1.0", name: "DashboardModel" },
            { tag: "QHash", module: "ZintuApp.Utils 1.0", name: "QHash" },
            { tag: "MouseObserver", module: "Zintu 1.0", name: "MouseObserver" },
            { tag: "StillPicture", module: "Zintu 1.0", name: "StillPicture" },
            { tag: "ConfiguredHostsModel", module: "Zintu 1.0", name: "ConfiguredHostsModel" },
            { tag: "ConfiguredHostsProxyModel", module: "Zintu 1.0", name: "ConfiguredHostsProxyModel" },
            { tag: "OfferedServersModel", module: "Zintu 1.0", name: "OfferedServersModel" },
            { tag: "Background", module: "Zintu 1.0", name: "Background" },
            { tag: "EnergyManager", module: "Zintu 1.0", name: "EnergyManager" },
            { tag: "EnergyStatistics", module: "Zintu 1.0", name: "EnergyStatistics" },
            { tag: "EnergyTexts", module: "Zintu 1.0", name: "EnergyTexts" },
            { tag: "PowerBalanceLogs", module: "Zintu 1.0", name: "PowerBalanceLogs" },
            { tag: "PowerBalanceLogEntry", module: "Zintu 1.0", name: "PowerBalanceLogEntry" },
            { tag: "ThingPowerLogEntry", module: "Zintu 1.0", name: "ThingPowerLogEntry" },
            { tag: "ThingPowerLogs", module: "Zintu 1.0", name: "ThingPowerLogs" },
            { tag: "ThingPowerLogsLoader", module: "Zintu 1.0", name: "ThingPowerLogsLoader" },
            { tag: "AdminPageAccess", module: "Zintu 1.0", name: "AdminPageAccess" },
            { tag: "BackupUploadCheck", module: "Zintu 1.0", name: "BackupUploadCheck" },
            { tag: "TextSearchProxy", module: "Zintu 1.0", name: "TextSearchProxy" },
            { tag: "TimeZonesProxy", module: "Zintu 1.0", name: "TimeZonesProxy" },
            { tag: "AirConditioningManager", module: "Zintu.AirConditioning 1.0", name: "AirConditioningManager" },
            { tag: "ZoneThingsProxy", module: "Zintu.AirConditioning 1.0", name: "ZoneThingsProxy" },
            { tag: "AirConditioningTexts", module: "Zintu.AirConditioning 1.0", name: "AirConditioningTexts" },
            { tag: "ZoneThingsDraft", module: "Zintu.AirConditioning 1.0", name: "ZoneThingsDraft" },
            { tag: "EvDashManager", module: "Zintu.EvDash 1.0", name: "EvDashManager" },
            { tag: "EvDashAddress", module: "Zintu.EvDash 1.0", name: "EvDashAddress" },
            { tag: "EvDashTexts", module: "Zintu.EvDash 1.0", name: "EvDashTexts" },
            { tag: "RfidManager", module: "Zintu.Rfid 1.0", name: "RfidManager" },
            { tag: "RfidTagsProxy", module: "Zintu.Rfid 1.0", name: "RfidTagsProxy" },
            { tag: "RfidChargersProxy", module: "Zintu.Rfid 1.0", name: "RfidChargersProxy" },
            { tag: "RfidTexts", module: "Zintu.Rfid 1.0", name: "RfidTexts" },
            { tag: "NgwManager", module: "Zintu.Ngw 1.0", name: "NgwManager" },
            { tag: "PackagesFilterModel", module: "Zintu 1.0", name: "PackagesFilterModel" },
            { tag: "UserManager", module: "Zintu 1.0", name: "UserManager" },
            { tag: "UserInfo", module: "Zintu 1.0", name: "UserInfo" },
            { tag: "ZintuDiscovery", module: "Zintu 1.0", name: "ZintuDiscovery" },
            { tag: "ZintuHostsFilterModel", module: "Zintu 1.0", name: "ZintuHostsFilterModel" },
        ]
    }

    function test_creatableTypesInstantiate(data) {
        var object = create(data.module, data.name + " {}")
        verify(object, data.name)
        object.destroy()
    }

    function test_uncreatableTypesFailWithTheirReason_data() {
        return [
            { tag: "JsonRpcClient", module: "Zintu 1.0", name: "JsonRpcClient", reason: "Can't create this in QML. Get it from the Engine." },
            { tag: "ZintuConnection", module: "Zintu 1.0", name: "ZintuConnection", reason: "Can't create this in QML. Get it from the Engine." },
            { tag: "ThingManager", module: "Zintu 1.0", name: "ThingManager", reason: "Can't create this in QML. Get it from the Engine." },
            { tag: "ParamType", module: "Zintu 1.0", name: "ParamType", reason: "Uncreatable" },
            { tag: "ParamTypes", module: "Zintu 1.0", name: "ParamTypes", reason: "Uncreatable" },
            { tag: "EventType", module: "Zintu 1.0", name: "EventType", reason: "Can't create this in QML. Get it from the EventTypes." },
            { tag: "EventTypes", module: "Zintu 1.0", name: "EventTypes", reason: "Can't create this in QML. Get it from the ThingClass." },
            { tag: "StateType", module: "Zintu 1.0", name: "StateType", reason: "Can't create this in QML. Get it from the StateTypes." },
            { tag: "StateTypes", module: "Zintu 1.0", name: "StateTypes", reason: "Can't create this in QML. Get it from the ThingClass." },
            { tag: "ActionType", module: "Zintu 1.0", name: "ActionType", reason: "Can't create this in QML. Get it from the ActionTypes." },
            { tag: "ActionTypes", module: "Zintu 1.0", name: "ActionTypes", reason: "Can't create this in QML. Get it from the ThingClass." },
            { tag: "State", module: "Zintu 1.0", name: "State", reason: "Can't create this in QML. Get it from the States." },
            { tag: "States", module: "Zintu 1.0", name: "States", reason: "Can't create this in QML. Get it from the Thing." },
            { tag: "BrowserItems", module: "Zintu 1.0", name: "BrowserItems", reason: "Can't create this in QML. Get it from ThingManager." },
            { tag: "BrowserItem", module: "Zintu 1.0", name: "BrowserItem", reason: "Can't create this in QML. Get it from BrowserItems." },
            { tag: "Vendor", module: "Zintu 1.0", name: "Vendor", reason: "Can't create this in QML. Get it from the Vendors." },
            { tag: "Vendors", module: "Zintu 1.0", name: "Vendors", reason: "Can't create this in QML. Get it from the ThingManager." },
            { tag: "Thing", module: "Zintu 1.0", name: "Thing", reason: "Can't create this in QML. Get it from the Things." },
            { tag: "Things", module: "Zintu 1.0", name: "Things", reason: "Can't create this in QML. Get it from the ThingManager." },
            { tag: "ThingClass", module: "Zintu 1.0", name: "ThingClass", reason: "Can't create this in QML. Get it from the ThingClasses." },
            { tag: "ThingClasses", module: "Zintu 1.0", name: "ThingClasses", reason: "Can't create this in QML. Get it from the ThingManager." },
            { tag: "Plugin", module: "Zintu 1.0", name: "Plugin", reason: "Can't create this in QML. Get it from the Plugins." },
            { tag: "Plugins", module: "Zintu 1.0", name: "Plugins", reason: "Can't create this in QML. Get it from the ThingManager." },
            { tag: "IOConnections", module: "Zintu 1.0", name: "IOConnections", reason: "Get it from ThingManager" },
            { tag: "IOConnection", module: "Zintu 1.0", name: "IOConnection", reason: "Get it from IOConnections" },
            { tag: "TagsManager", module: "Zintu 1.0", name: "TagsManager", reason: "Get it from Engine" },
            { tag: "Tags", module: "Zintu 1.0", name: "Tags", reason: "Get it from TagsManager" },
            { tag: "Tag", module: "Zintu 1.0", name: "Tag", reason: "Get it from Tags" },
            { tag: "RuleManager", module: "Zintu 1.0", name: "RuleManager", reason: "Get it from the Engine" },
            { tag: "Rules", module: "Zintu 1.0", name: "Rules", reason: "Get it from RuleManager" },
            { tag: "Rule", module: "Zintu 1.0", name: "Rule", reason: "Get it from Rules" },
            { tag: "RuleActions", module: "Zintu 1.0", name: "RuleActions", reason: "Get them from the rule" },
            { tag: "RuleAction", module: "Zintu 1.0", name: "RuleAction", reason: "Get it from RuleActions" },
            { tag: "RuleActionParams", module: "Zintu 1.0", name: "RuleActionParams", reason: "Get it from RuleActions" },
            { tag: "RuleActionParam", module: "Zintu 1.0", name: "RuleActionParam", reason: "Get it from RuleActionParams" },
            { tag: "EventDescriptors", module: "Zintu 1.0", name: "EventDescriptors", reason: "Get them from rules" },
            { tag: "EventDescriptor", module: "Zintu 1.0", name: "EventDescriptor", reason: "Get them from rules" },
            { tag: "ParamDescriptor", module: "Zintu 1.0", name: "ParamDescriptor", reason: "Uncreatable" },
            { tag: "ParamDescriptors", module: "Zintu 1.0", name: "ParamDescriptors", reason: "Uncreatable" },
            { tag: "StateDescriptor", module: "Zintu 1.0", name: "StateDescriptor", reason: "Uncreatable" },
            { tag: "StateEvaluator", module: "Zintu 1.0", name: "StateEvaluator", reason: "Uncreatable" },
            { tag: "StateEvaluators", module: "Zintu 1.0", name: "StateEvaluators", reason: "Uncreatable" },
            { tag: "TimeDescriptor", module: "Zintu 1.0", name: "TimeDescriptor", reason: "Uncreatable" },
            { tag: "TimeEventItems", module: "Zintu 1.0", name: "TimeEventItems", reason: "Uncreatable" },
            { tag: "TimeEventItem", module: "Zintu 1.0", name: "TimeEventItem", reason: "Uncreatable" },
            { tag: "RepeatingOption", module: "Zintu 1.0", name: "RepeatingOption", reason: "Uncreatable" },
            { tag: "CalendarItems", module: "Zintu 1.0", name: "CalendarItems", reason: "Uncreatable" },
            { tag: "CalendarItem", module: "Zintu 1.0", name: "CalendarItem", reason: "Uncreatable" },
            { tag: "EventDescriptorTemplates", module: "Zintu 1.0", name: "EventDescriptorTemplates", reason: "Get it from RuleTemplate" },
            { tag: "TimeDescriptorTemplate", module: "Zintu 1.0", name: "TimeDescriptorTemplate", reason: "Get it from RuleTemplate" },
            { tag: "StateEvaluatorTemplate", module: "Zintu 1.0", name: "StateEvaluatorTemplate", reason: "Get it from RuleTemplate" },
            { tag: "RuleActionTemplates", module: "Zintu 1.0", name: "RuleActionTemplates", reason: "Get it from RuleTemplate" },
            { tag: "EventDescriptorTemplate", module: "Zintu 1.0", name: "EventDescriptorTemplate", reason: "Get it from EventDescriptorTemplates" },
            { tag: "CalendarItemTemplates", module: "Zintu 1.0", name: "CalendarItemTemplates", reason: "Get it from TimeDescriptorTemplate" },
            { tag: "TimeEventItemTemplates", module: "Zintu 1.0", name: "TimeEventItemTemplates", reason: "Get it from TimeDescriptorTemplate" },
            { tag: "CalendarItemTemplate", module: "Zintu 1.0", name: "CalendarItemTemplate", reason: "Get it from CalendarItemTemplates" },
            { tag: "TimeEventItemTemplate", module: "Zintu 1.0", name: "TimeEventItemTemplate", reason: "Get it from TimeEventItemTemplates" },
            { tag: "StateDescriptorTemplate", module: "Zintu 1.0", name: "StateDescriptorTemplate", reason: "Get it from StateEvaluatorTemplate" },
            { tag: "RuleActionTemplate", module: "Zintu 1.0", name: "RuleActionTemplate", reason: "Get it from RuleActionTemplates" },
            { tag: "RuleActionParamTemplates", module: "Zintu 1.0", name: "RuleActionParamTemplates", reason: "Get it from RuleActionTemplate" },
            { tag: "RuleActionParamTemplate", module: "Zintu 1.0", name: "RuleActionParamTemplate", reason: "Get it from RuleActionParamTemplates" },
            { tag: "RuleTemplate", module: "Zintu 1.0", name: "RuleTemplate", reason: "Get them from RuleTemplates" },
            { tag: "ZintuConfiguration", module: "Zintu 1.0", name: "ZintuConfiguration", reason: "Get it from Engine" },
            { tag: "ServerConfiguration", module: "Zintu 1.0", name: "ServerConfiguration", reason: "Get it from ZintuConfiguration" },
            { tag: "ServerConfigurations", module: "Zintu 1.0", name: "ServerConfigurations", reason: "Get it from ZintuConfiguration" },
            { tag: "WebServerConfiguration", module: "Zintu 1.0", name: "WebServerConfiguration", reason: "Get it from ZintuConfiguration" },
            { tag: "WebServerConfigurations", module: "Zintu 1.0", name: "WebServerConfigurations", reason: "Get it from ZintuConfiguration" },
            { tag: "TunnelProxyServerConfiguration", module: "Zintu 1.0", name: "TunnelProxyServerConfiguration", reason: "Get it from ZintuConfiguration" },
            { tag: "TunnelProxyServerConfigurations", module: "Zintu 1.0", name: "TunnelProxyServerConfigurations", reason: "Get it from ZintuConfiguration" },
            { tag: "MqttPolicy", module: "Zintu 1.0", name: "MqttPolicy", reason: "Get it from ZintuConfiguration" },
            { tag: "MqttPolicies", module: "Zintu 1.0", name: "MqttPolicies", reason: "Get it from ZintuConfiguration" },
            { tag: "TransfersManager", module: "Zintu 1.0", name: "TransfersManager", reason: "Get it from Engine" },
            { tag: "BackupFile", module: "Zintu 1.0", name: "BackupFile", reason: "Get it from BackupFiles" },
            { tag: "BackupFiles", module: "Zintu 1.0", name: "BackupFiles", reason: "Get it from ZintuConfiguration" },
            { tag: "ServerLoggingCategory", module: "Zintu 1.0", name: "ServerLoggingCategory", reason: "Get it from ServerDebugManager" },
            { tag: "ServerLoggingCategories", module: "Zintu 1.0", name: "ServerLoggingCategories", reason: "Get it from ServerDebugManager" },
            { tag: "ZigbeeAdapter", module: "Zintu 1.0", name: "ZigbeeAdapter", reason: "Get it from the ZigbeeAdapters" },
            { tag: "ZigbeeAdapters", module: "Zintu 1.0", name: "ZigbeeAdapters", reason: "Get it from ZigbeeManager" },
            { tag: "ZigbeeNetwork", module: "Zintu 1.0", name: "ZigbeeNetwork", reason: "Get it from the ZigbeeManager" },
            { tag: "ZigbeeNetworks", module: "Zintu 1.0", name: "ZigbeeNetworks", reason: "Get it from the ZigbeeManager" },
            { tag: "ZigbeeNode", module: "Zintu 1.0", name: "ZigbeeNode", reason: "Get it from the ZigbeeNodes" },
            { tag: "ZigbeeNodes", module: "Zintu 1.0", name: "ZigbeeNodes", reason: "Get it from the ZigbeeNetwork" },
            { tag: "ZigbeeNodeNeighbor", module: "Zintu 1.0", name: "ZigbeeNodeNeighbor", reason: "Get it from the ZigbeeNode" },
            { tag: "ZigbeeNodeRoute", module: "Zintu 1.0", name: "ZigbeeNodeRoute", reason: "Get it from the ZigbeeNode" },
            { tag: "ZigbeeNodeBinding", module: "Zintu 1.0", name: "ZigbeeNodeBinding", reason: "Get it from the ZigbeeNode" },
            { tag: "ZigbeeNodeEndpoint", module: "Zintu 1.0", name: "ZigbeeNodeEndpoint", reason: "Get it from the ZigbeeNode" },
            { tag: "ZigbeeCluster", module: "Zintu 1.0", name: "ZigbeeCluster", reason: "Get it from the ZigbeeNode" },
            { tag: "ZWaveNetworks", module: "Zintu 1.0", name: "ZWaveNetworks", reason: "Get it from ZWaveManager" },
            { tag: "ZWaveNetwork", module: "Zintu 1.0", name: "ZWaveNetwork", reason: "Get it from ZWaveNetworks" },
            { tag: "ZWaveNodes", module: "Zintu 1.0", name: "ZWaveNodes", reason: "Get it from ZWaveNetwork" },
            { tag: "ZWaveNode", module: "Zintu 1.0", name: "ZWaveNode", reason: "Get it from ZWaveNodes" },
            { tag: "ModbusRtuMaster", module: "Zintu 1.0", name: "ModbusRtuMaster", reason: "Get it from the ModbusRtuMasters" },
            { tag: "ModbusRtuMasters", module: "Zintu 1.0", name: "ModbusRtuMasters", reason: "Get it from the ModbusRtuManager" },
            { tag: "SerialPort", module: "Zintu 1.0", name: "SerialPort", reason: "Get it from the SerialPorts" },
            { tag: "SerialPorts", module: "Zintu 1.0", name: "SerialPorts", reason: "Get it from the apropriate manager object." },
            { tag: "LogEntry", module: "Zintu 1.0", name: "LogEntry", reason: "Get them from LogsModel" },
            { tag: "NewLogEntry", module: "Zintu 1.0", name: "NewLogEntry", reason: "Get them from NewLogsModel" },
            { tag: "ScriptManager", module: "Zintu 1.0", name: "ScriptManager", reason: "Get it from Engine" },
            { tag: "Scripts", module: "Zintu 1.0", name: "Scripts", reason: "Getit from ScriptManager" },
            { tag: "Script", module: "Zintu 1.0", name: "Script", reason: "Getit from Scripts" },
            { tag: "CompletionModel", module: "Zintu 1.0", name: "CompletionModel", reason: "Get it from ScriptSyntaxHighlighter" },
            { tag: "Interface", module: "Zintu 1.0", name: "Interface", reason: "Uncreatable" },
            { tag: "ThingGroup", module: "Zintu 1.0", name: "ThingGroup", reason: "Uncreatable" },
            { tag: "ThingDescriptor", module: "Zintu 1.0", name: "ThingDescriptor", reason: "Get it from ThingDiscovery" },
            { tag: "BluetoothDeviceInfo", module: "Zintu 1.0", name: "BluetoothDeviceInfo", reason: "Can't create this in QML. Get it from the DeviceInfos." },
            { tag: "BluetoothDeviceInfos", module: "Zintu 1.0", name: "BluetoothDeviceInfos", reason: "Can't create this in QML. Get it from the BluetoothDiscovery." },
            { tag: "WirelessAccessPoint", module: "Zintu 1.0", name: "WirelessAccessPoint", reason: "Can't create this in QML. Get it from the WirelessAccessPoints." },
            { tag: "WirelessAccessPoints", module: "Zintu 1.0", name: "WirelessAccessPoints", reason: "Can't create this in QML. Get it from the Engine instance." },
            { tag: "NetworkInterfaces", module: "Zintu 1.0", name: "NetworkInterfaces", reason: "Get it from NetworkInfo" },
            { tag: "NetworkDevices", module: "Zintu 1.0", name: "NetworkDevices", reason: "Get it from NetworkManager" },
            { tag: "WiredNetworkDevices", module: "Zintu 1.0", name: "WiredNetworkDevices", reason: "Get it from NetworkManager" },
            { tag: "WirelessNetworkDevices", module: "Zintu 1.0", name: "WirelessNetworkDevices", reason: "Get it from NetworkManager" },
            { tag: "NetworkDevice", module: "Zintu 1.0", name: "NetworkDevice", reason: "Get it from NetworkDevices" },
            { tag: "WiredNetworkDevice", module: "Zintu 1.0", name: "WiredNetworkDevice", reason: "Get it from NetworkDevices" },
            { tag: "WirelessNetworkDevice", module: "Zintu 1.0", name: "WirelessNetworkDevice", reason: "Get it from NetworkDevices" },
            { tag: "ChargingConfiguration", module: "Zintu 1.0", name: "ChargingConfiguration", reason: "Get them from ChargingConfigurations" },
            { tag: "ChargingConfigurations", module: "Zintu 1.0", name: "ChargingConfigurations", reason: "Get it from ZintuEnergy" },
            { tag: "ZintuHosts", module: "Zintu 1.0", name: "ZintuHosts", reason: "Get it from ZintuDiscovery" },
            { tag: "ZintuHost", module: "Zintu 1.0", name: "ZintuHost", reason: "Get it from ZintuHosts" },
            { tag: "Connection", module: "Zintu 1.0", name: "Connection", reason: "Get it from ZintuHost" },
            { tag: "ChargingState", module: "Zintu 1.0", name: "ChargingState", reason: "Get them from ChargingStates" },
            { tag: "ChargingStates", module: "Zintu 1.0", name: "ChargingStates", reason: "Get them from ZintuEnergy " },
            { tag: "SpotMarketProviderInfo", module: "Zintu 1.0", name: "SpotMarketProviderInfo", reason: "Get them from SpotMarketProviderInfos" },
            { tag: "SpotMarketProviderInfos", module: "Zintu 1.0", name: "SpotMarketProviderInfos", reason: "Get them from ZintuEnergy" },
            { tag: "ScoreEntry", module: "Zintu 1.0", name: "ScoreEntry", reason: "Get them from ScoreEntries" },
            { tag: "ScoreEntries", module: "Zintu 1.0", name: "ScoreEntries", reason: "Get them from ZintuEnergy" },
            { tag: "ChargingSchedule", module: "Zintu 1.0", name: "ChargingSchedule", reason: "Get them from ChargingSchedules" },
            { tag: "ChargingSchedules", module: "Zintu 1.0", name: "ChargingSchedules", reason: "Get them from ZintuEnergy" },
            { tag: "ChargerPanelInfo", module: "Zintu 1.0", name: "ChargerPanelInfo", reason: "Get them from ChargerPanelInfos" },
            { tag: "ChargerPanelInfos", module: "Zintu 1.0", name: "ChargerPanelInfos", reason: "Get it from the ChargerPanelInfosProxy" },
            { tag: "ChargingSessionsConfiguration", module: "Zintu 1.0", name: "ChargingSessionsConfiguration", reason: "Get them from ChargingSessions" },
            { tag: "ReportProfile", module: "Zintu 1.0", name: "ReportProfile", reason: "Get them from ChargingSessions" },
            { tag: "ReportProfiles", module: "Zintu 1.0", name: "ReportProfiles", reason: "Get them from ChargingSessions" },
            { tag: "ConfiguredHost", module: "Zintu 1.0", name: "ConfiguredHost", reason: "Get them from ConfiguredHostsModel" },
            { tag: "EnergyLogEntry", module: "Zintu 1.0", name: "EnergyLogEntry", reason: "EnergyLogentry is an abstract class" },
            { tag: "EnergyLogs", module: "Zintu 1.0", name: "EnergyLogs", reason: "EnergyLogs is an abstract class" },
            { tag: "ZoneInfos", module: "Zintu.AirConditioning 1.0", name: "ZoneInfos", reason: "Get it from AirConditioningManager" },
            { tag: "ZoneInfo", module: "Zintu.AirConditioning 1.0", name: "ZoneInfo", reason: "Get it from AirConditioningManager" },
            { tag: "TemperatureSchedule", module: "Zintu.AirConditioning 1.0", name: "TemperatureSchedule", reason: "Get it from AirConditioningManager" },
            { tag: "TemperatureDaySchedule", module: "Zintu.AirConditioning 1.0", name: "TemperatureDaySchedule", reason: "Get it from AirConditioningManager" },
            { tag: "TemperatureWeekSchedule", module: "Zintu.AirConditioning 1.0", name: "TemperatureWeekSchedule", reason: "Get it from AirConditioningManager" },
            { tag: "EvDashUsers", module: "Zintu.EvDash 1.0", name: "EvDashUsers", reason: "Get if from the EvDash Manager" },
            { tag: "RfidTags", module: "Zintu.Rfid 1.0", name: "RfidTags", reason: "Get it from RfidManager" },
            { tag: "RfidTagInfo", module: "Zintu.Rfid 1.0", name: "RfidTagInfo", reason: "Get it from RfidTags" },
            { tag: "SystemController", module: "Zintu 1.0", name: "SystemController", reason: "Get it from Engine" },
            { tag: "Packages", module: "Zintu 1.0", name: "Packages", reason: "Get it from SystemController" },
            { tag: "Repositories", module: "Zintu 1.0", name: "Repositories", reason: "Get it from SystemController" },
            { tag: "Package", module: "Zintu 1.0", name: "Package", reason: "Get it from Packages" },
            { tag: "Repository", module: "Zintu 1.0", name: "Repository", reason: "Get it from Repositories" },
            { tag: "Users", module: "Zintu 1.0", name: "Users", reason: "Get it from UserManager" },
            { tag: "TokenInfos", module: "Zintu 1.0", name: "TokenInfos", reason: "Get it from UserManager" },
            { tag: "TokenInfo", module: "Zintu 1.0", name: "TokenInfo", reason: "Get it from TokenInfos" }
        ]
    }

    function test_uncreatableTypesFailWithTheirReason(data) {
        if (!data.name)
            skip("no uncreatable registration yet")
        var error = null
        try {
            create(data.module, data.name + " {}").destroy()
        } catch (e) {
            error = e
        }
        verify(error, data.name + " was created")
        compare(error.qmlErrors[0].message, data.reason)
    }

    // The dashboard's tiles come from its model; Qt replaces their empty
    // reason with a text of its own, so only the failure counts.
    function test_dashboardTilesAreUncreatable_data() {
        return [
            { tag: "DashboardItem", name: "DashboardItem" },
            { tag: "DashboardThingItem", name: "DashboardThingItem" },
            { tag: "DashboardFolderItem", name: "DashboardFolderItem" },
            { tag: "DashboardGraphItem", name: "DashboardGraphItem" },
            { tag: "DashboardSceneItem", name: "DashboardSceneItem" },
            { tag: "DashboardWebViewItem", name: "DashboardWebViewItem" },
            { tag: "DashboardStateItem", name: "DashboardStateItem" },
            { tag: "DashboardSensorItem", name: "DashboardSensorItem" },
        ]
    }

    function test_dashboardTilesAreUncreatable(data) {
        var error = null
        try {
            create("Zintu 1.0", data.name + " {}").destroy()
        } catch (e) {
            error = e
        }
        verify(error, data.name + " was created")
    }

    function test_singletonsAreOneObject_data() {
        return [
            { tag: "AppLogController", module: "Zintu 1.0", name: "AppLogController" },
            { tag: "PlatformHelper", module: "Zintu 1.0", name: "PlatformHelper" },
            { tag: "PlatformPermissions", module: "Zintu 1.0", name: "PlatformPermissions" },
            { tag: "NfcHelper", module: "Zintu 1.0", name: "NfcHelper" },
            { tag: "PushNotifications", module: "Zintu 1.0", name: "PushNotifications" },
            { tag: "Style", module: "Zintu 1.0", name: "Style" },
            { tag: "Configuration", module: "Zintu 1.0", name: "Configuration" },
            { tag: "ZintuUtils", module: "ZintuApp.Utils 1.0", name: "ZintuUtils" },
            { tag: "AirQualityIndex", module: "ZintuApp.Utils 1.0", name: "AirQualityIndex" },
            { tag: "HostAddressMatcher", module: "Zintu 1.0", name: "HostAddressMatcher" },
            { tag: "WebAddresses", module: "Zintu 1.0", name: "WebAddresses" },
            { tag: "PrivacyPolicyHelper", module: "ZintuApp.Utils 1.0", name: "PrivacyPolicyHelper" },
        ]
    }

    function test_singletonsAreOneObject(data) {
        var body = "QtObject { property QtObject singleton: " + data.name + " }"
        var first = create(data.module, body)
        var second = create(data.module, body)
        verify(first.singleton, data.name)
        verify(first.singleton === second.singleton)
        if (processWide[data.name] !== undefined)
            verify(first.singleton === processWide[data.name], "not the program's own object")
        first.destroy()
        second.destroy()
    }

    function test_styleDocumentsAreTheChosenStyles() {
        var document = create("Zintu 1.0", "QtObject { property bool dark: Style.dark; property QtObject background: Background {} }")
        verify(document.dark)
        compare(document.background.color, Qt.color("#1d2127"))
        document.destroy()
    }

    function test_energySampleRatesReadByName() {
        var document = create("Zintu 1.0", "QtObject { property int minute: EnergyLogs.SampleRate1Min; property int year: EnergyLogs.SampleRate1Year }")
        compare(document.minute, 1)
        compare(document.year, 525600)
        document.destroy()
    }
}
