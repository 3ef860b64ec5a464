/*
 * Records the QML registrations made while a test is listening and compares them, in order, with a
 * list written out by hand. A registration call lands in the qmlregister defined here, describe()
 * turns its data into one line of text, the line goes to the list that recorded points to, and the
 * call continues into Qt. Each test points recorded at a list of its own, runs the registration
 * functions and clears the pointer before comparing. No engine or document is involved.
 */
#include "registration/coreregistration.h"

#include "experiences/airconditioning/airconditioningregistration.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidregistration.h"

#include <QtQml/qqml.h>
#include <QtTest>

#include <dlfcn.h>

// Every qmlRegister… call ends in QQmlPrivate::qmlregister of the Qt QML
// library. Defined here, in the test program, it takes the calls of every
// library the program loads (the dynamic linker looks in the program first),
// notes each one and hands it on to Qt's own. So the test sees the library's
// registrations one by one, in order, including a name registered twice,
// where the QML type registry would only show the registration in effect.
namespace {

// Where the lines go while a test listens; null means that calls pass through without being noted.
// It points at a local list of the running test, so it must be null again before that test
// returns. Being a plain pointer set to a constant, it is valid before the constructor of any
// static object runs, so a registration made that early finds null and not garbage. There is no
// lock: recording relies on the registrations coming from the thread that runs the test.
QStringList *recorded = nullptr;

// Turns one registration into the form that the expected lists hold. An uncreatable type reads,
// for example, Zintu 1.0 uncreatable Rule "Get it from Rules". A change of format here has to be
// made in the expected lines of both tests too. The strings are copied into the result, so data
// has to be valid just for the length of this call.
QString describe(QQmlPrivate::RegistrationType kind, const void *data)
{
    // kind tells which structure data points to, so it has to be looked at before the cast;
    // reading a singleton's data as a RegisterType would misread its fields.
    switch (kind) {
    case QQmlPrivate::TypeRegistration: {
        const auto *type = static_cast<const QQmlPrivate::RegisterType *>(data);
        // The single arguments fill %1 to %3 one after the other. The last two go in together, in
        // one pass, so neither text is searched for further place markers. Version 1.0 arrives as
        // the numbers 1 and 0, and the dot comes from the pattern. Whether a type is creatable is
        // read from create, the function that constructs it, which is null for a type registered
        // as uncreatable.
        QString text = QStringLiteral("%1 %2.%3 %4 %5")
                               .arg(QLatin1String(type->uri))
                               .arg(type->version.majorVersion())
                               .arg(type->version.minorVersion())
                               .arg(type->create ? QStringLiteral("creatable") : QStringLiteral("uncreatable"),
                                    QLatin1String(type->elementName));
        // A registration without a meta-object gives an empty class name instead of a read through
        // a null pointer. Empty differs from a real element name, so such a line would show empty
        // parentheses.
        const QLatin1String className(type->metaObject ? type->metaObject->className() : "");
        // The class is added just where the QML name differs, which makes a renamed type stand
        // out. CompletionModel is the one such line expected below: it is registered with the
        // class CompletionProxyModel. className() includes the namespace, so a line without
        // parentheses also says that the class is declared outside any namespace.
        if (className != QLatin1String(type->elementName))
            text += QStringLiteral(" (%1)").arg(className);
        // This is the text QML reports when a document tries to create the type. The quotes keep
        // an empty reason visible, as two quotes next to each other. A creatable type has no
        // reason to show, so its line ends with the name, or with the class if that differs.
        if (!type->create)
            text += QStringLiteral(" \"%1\"").arg(type->noCreationReason);
        return text;
    }
    // A singleton's line carries no class and no reason, so Types reads Zintu 1.0 singleton Types.
    // Renaming it, moving it in the order or changing its module or version is noticed here; which
    // object stands behind the name is a matter for the tests that load documents.
    case QQmlPrivate::SingletonRegistration: {
        const auto *type = static_cast<const QQmlPrivate::RegisterSingletonType *>(data);
        return QStringLiteral("%1 %2.%3 singleton %4")
                .arg(QLatin1String(type->uri))
                .arg(type->version.majorVersion())
                .arg(type->version.minorVersion())
                .arg(QLatin1String(type->typeName));
    }
    // Other kinds, such as interfaces or QML files registered as types, leave their data unread,
    // since its layout is not that of the two cases above. They still give a line, and as neither
    // expected list holds one of this form, such a registration makes the comparison fail instead
    // of passing unseen.
    default:
        return QStringLiteral("registration of kind %1").arg(int(kind));
    }
}

} // namespace

// The signature has to be exactly the one Qt declares, because symbols are matched by the mangled
// name made from it. The definition has to stay in the executable, the first place the dynamic
// linker looks, and Qt has to be a shared library, or there would be no second definition to hand
// the call to. It can be reached before main(), while libraries are still loading, so it must work
// with no test running and no application object.
int QQmlPrivate::qmlregister(RegistrationType kind, void *data)
{
    using Register = int (*)(RegistrationType, void *);
    // RTLD_NEXT asks for the definition that follows this program in the search order, which is
    // Qt's; a plain call by name would come back here and recurse without end. The string is the
    // mangled form of QQmlPrivate::qmlregister(QQmlPrivate::RegistrationType, void *), so it has
    // to follow any change of that signature. As a static inside the function it is looked up
    // once, at the first call, however early that comes. dlsym returns a void *, hence the cast to
    // a function pointer of matching type.
    static const auto qtRegister =
            reinterpret_cast<Register>(dlsym(RTLD_NEXT, "_ZN11QQmlPrivate11qmlregisterENS_16RegistrationTypeEPv"));
    // Noted before Qt acts on it, so the list shows the order in which the calls arrive, and a
    // registration made from within another one would come after it.
    if (recorded)
        recorded->append(describe(kind, data));
    // Qt carries out the registration whether or not it was noted, and the caller gets Qt's own
    // result, which the qmlRegister functions pass on as the type id.
    return qtRegister(kind, data);
}

// There is no initTestCase that registers the types up front, unlike in the tests that load
// documents: the calls themselves are under test, so each registration function has to run while
// its test is listening. Qt Test runs the slots in the order of their declaration, so in a full
// run the library comes before the experiences.
class TestCoreRegistrationOrder : public QObject
{
    Q_OBJECT

private slots:
    // The documents rely on this order: a later registration of a name
    // replaces an earlier one (ParamTypes and ParamType are registered twice,
    // the second reason is the one in effect). The list is the library's
    // registrations as they stood when they moved into the areas' folders; a
    // new registration adds its line at its place.
    void libraryTypesAreRegisteredInOrderWithTheirReasons()
    {
        QStringList registrations;
        // Set just before the registration, so whatever was registered while the program and its
        // libraries were loading stays out of the list.
        recorded = &registrations;
        Zintu::Core::registerQmlTypes();
        // Cleared before the comparison, because QCOMPARE leaves the function when it fails, and a
        // later registration would then write to a list that no longer exists.
        recorded = nullptr;

        // A line follows describe(): module, version, kind, QML name, then the class if it
        // differs, then the reason in quotes. It has to stand where its call comes, not merely
        // somewhere in its group. ParamType, for example, appears among the things with a reason
        // that points to ParamTypes, and again after the script types with the reason Uncreatable.
        // Both lines have to stay, and exchanging them would change what a document is told.
        // Reasons are compared character by character, so rewording one in the library means
        // rewording it here.
        const QStringList expected = {
            // Application log capture and its views.
            QStringLiteral("Zintu 1.0 singleton AppLogController"),
            QStringLiteral("Zintu 1.0 creatable LogMessages"),
            // The catalogues.
            QStringLiteral("Zintu 1.0 singleton Types"),
            QStringLiteral("Zintu 1.0 singleton Interfaces"),
            QStringLiteral("Zintu 1.0 creatable TextSearchProxy"),
            // The engine.
            QStringLiteral("Zintu 1.0 creatable Engine"),
            QStringLiteral("Zintu 1.0 uncreatable JsonRpcClient \"Can't create this in QML. Get it from the Engine.\""),
            QStringLiteral("Zintu 1.0 singleton ReplyInDelivery"),
            QStringLiteral("Zintu 1.0 creatable ConnectionRetry"),
            QStringLiteral("Zintu 1.0 uncreatable ZintuConnection \"Can't create this in QML. Get it from the Engine.\""),
            // Things.
            QStringLiteral("Zintu 1.0 uncreatable ThingManager \"Can't create this in QML. Get it from the Engine.\""),
            QStringLiteral("Zintu 1.0 creatable StateTypesProxy"),
            QStringLiteral("Zintu 1.0 creatable ThingsProxy"),
            QStringLiteral("Zintu 1.0 creatable ValueFormatter"),
            QStringLiteral("Zintu 1.0 creatable ParamValues"),
            QStringLiteral("Zintu 1.0 creatable InterfacesModel"),
            QStringLiteral("Zintu 1.0 creatable InterfacesSortModel"),
            QStringLiteral("Zintu 1.0 creatable ThingModel"),
            QStringLiteral("Zintu 1.0 creatable Param"),
            QStringLiteral("Zintu 1.0 creatable InterfacesProxy"),
            QStringLiteral("Zintu 1.0 uncreatable ParamType \"Can't create this in QML. Get it from the ParamTypes.\""),
            QStringLiteral("Zintu 1.0 uncreatable ParamTypes \"Can't create this in QML. Get it from the ThingClass.\""),
            QStringLiteral("Zintu 1.0 uncreatable EventType \"Can't create this in QML. Get it from the EventTypes.\""),
            QStringLiteral("Zintu 1.0 uncreatable EventTypes \"Can't create this in QML. Get it from the ThingClass.\""),
            QStringLiteral("Zintu 1.0 uncreatable StateType \"Can't create this in QML. Get it from the StateTypes.\""),
            QStringLiteral("Zintu 1.0 uncreatable StateTypes \"Can't create this in QML. Get it from the ThingClass.\""),
            QStringLiteral("Zintu 1.0 uncreatable ActionType \"Can't create this in QML. Get it from the ActionTypes.\""),
            QStringLiteral("Zintu 1.0 uncreatable ActionTypes \"Can't create this in QML. Get it from the ThingClass.\""),
            QStringLiteral("Zintu 1.0 uncreatable State \"Can't create this in QML. Get it from the States.\""),
            QStringLiteral("Zintu 1.0 uncreatable States \"Can't create this in QML. Get it from the Thing.\""),
            QStringLiteral("Zintu 1.0 uncreatable BrowserItems \"Can't create this in QML. Get it from ThingManager.\""),
            QStringLiteral("Zintu 1.0 uncreatable BrowserItem \"Can't create this in QML. Get it from BrowserItems.\""),
            QStringLiteral("Zintu 1.0 uncreatable Vendor \"Can't create this in QML. Get it from the Vendors.\""),
            QStringLiteral("Zintu 1.0 uncreatable Vendors \"Can't create this in QML. Get it from the ThingManager.\""),
            QStringLiteral("Zintu 1.0 uncreatable Thing \"Can't create this in QML. Get it from the Things.\""),
            QStringLiteral("Zintu 1.0 uncreatable Things \"Can't create this in QML. Get it from the ThingManager.\""),
            QStringLiteral("Zintu 1.0 uncreatable ThingClass \"Can't create this in QML. Get it from the ThingClasses.\""),
            QStringLiteral("Zintu 1.0 uncreatable ThingClasses \"Can't create this in QML. Get it from the ThingManager.\""),
            QStringLiteral("Zintu 1.0 uncreatable Plugin \"Can't create this in QML. Get it from the Plugins.\""),
            QStringLiteral("Zintu 1.0 uncreatable Plugins \"Can't create this in QML. Get it from the ThingManager.\""),
            QStringLiteral("Zintu 1.0 creatable IOInputConnectionWatcher"),
            QStringLiteral("Zintu 1.0 creatable IOOutputConnectionWatcher"),
            QStringLiteral("Zintu 1.0 uncreatable IOConnections \"Get it from ThingManager\""),
            QStringLiteral("Zintu 1.0 uncreatable IOConnection \"Get it from IOConnections\""),
            QStringLiteral("Zintu 1.0 uncreatable TagsManager \"Get it from Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable Tags \"Get it from TagsManager\""),
            QStringLiteral("Zintu 1.0 uncreatable Tag \"Get it from Tags\""),
            QStringLiteral("Zintu 1.0 creatable TagsProxyModel"),
            QStringLiteral("Zintu 1.0 creatable TagListModel"),
            QStringLiteral("Zintu 1.0 creatable TagListProxyModel"),
            QStringLiteral("Zintu 1.0 creatable TagWatcher"),
            QStringLiteral("Zintu 1.0 creatable OneShotWatering"),
            QStringLiteral("Zintu 1.0 creatable UpcomingWaterings"),
            QStringLiteral("Zintu 1.0 uncreatable ThingGroup \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 creatable VendorsProxy"),
            QStringLiteral("Zintu 1.0 creatable ThingClassesProxy"),
            QStringLiteral("Zintu 1.0 creatable ThingDiscovery"),
            QStringLiteral("Zintu 1.0 creatable ThingDiscoveryProxy"),
            QStringLiteral("Zintu 1.0 creatable PluginsProxy"),
            QStringLiteral("Zintu 1.0 uncreatable ThingDescriptor \"Get it from ThingDiscovery\""),
            QStringLiteral("Zintu 1.0 creatable PluginConfigManager"),
            // Rules.
            QStringLiteral("Zintu 1.0 uncreatable RuleManager \"Get it from the Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable Rules \"Get it from RuleManager\""),
            QStringLiteral("Zintu 1.0 uncreatable Rule \"Get it from Rules\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActions \"Get them from the rule\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleAction \"Get it from RuleActions\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionParams \"Get it from RuleActions\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionParam \"Get it from RuleActionParams\""),
            QStringLiteral("Zintu 1.0 uncreatable EventDescriptors \"Get them from rules\""),
            QStringLiteral("Zintu 1.0 uncreatable EventDescriptor \"Get them from rules\""),
            QStringLiteral("Zintu 1.0 uncreatable ParamDescriptor \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable ParamDescriptors \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable StateDescriptor \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable StateEvaluator \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable StateEvaluators \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeDescriptor \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeEventItems \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeEventItem \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable RepeatingOption \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable CalendarItems \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable CalendarItem \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 creatable RulesFilterModel"),
            QStringLiteral("Zintu 1.0 creatable RuleTemplates"),
            QStringLiteral("Zintu 1.0 creatable RuleFiller"),
            QStringLiteral("Zintu 1.0 creatable RulePartTexts"),
            QStringLiteral("Zintu 1.0 creatable RulePartDraft"),
            QStringLiteral("Zintu 1.0 creatable RuleCompleteness"),
            QStringLiteral("Zintu 1.0 creatable RuleConditionTree"),
            QStringLiteral("Zintu 1.0 creatable RuleTemplatesFilterModel"),
            QStringLiteral("Zintu 1.0 uncreatable EventDescriptorTemplates \"Get it from RuleTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeDescriptorTemplate \"Get it from RuleTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable StateEvaluatorTemplate \"Get it from RuleTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionTemplates \"Get it from RuleTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable EventDescriptorTemplate \"Get it from EventDescriptorTemplates\""),
            QStringLiteral("Zintu 1.0 uncreatable CalendarItemTemplates \"Get it from TimeDescriptorTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeEventItemTemplates \"Get it from TimeDescriptorTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable CalendarItemTemplate \"Get it from CalendarItemTemplates\""),
            QStringLiteral("Zintu 1.0 uncreatable TimeEventItemTemplate \"Get it from TimeEventItemTemplates\""),
            QStringLiteral("Zintu 1.0 uncreatable StateDescriptorTemplate \"Get it from StateEvaluatorTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionTemplate \"Get it from RuleActionTemplates\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionParamTemplates \"Get it from RuleActionTemplate\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleActionParamTemplate \"Get it from RuleActionParamTemplates\""),
            QStringLiteral("Zintu 1.0 uncreatable RuleTemplate \"Get them from RuleTemplates\""),
            // Server administration.
            QStringLiteral("Zintu 1.0 uncreatable ZintuConfiguration \"Get it from Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable ServerConfiguration \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable ServerConfigurations \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable WebServerConfiguration \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable WebServerConfigurations \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable TunnelProxyServerConfiguration \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable TunnelProxyServerConfigurations \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable MqttPolicy \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 uncreatable MqttPolicies \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 creatable ListenerTexts"),
            QStringLiteral("Zintu 1.0 creatable SessionListenerDecider"),
            QStringLiteral("Zintu 1.0 uncreatable TransfersManager \"Get it from Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable BackupFile \"Get it from BackupFiles\""),
            QStringLiteral("Zintu 1.0 uncreatable BackupFiles \"Get it from ZintuConfiguration\""),
            QStringLiteral("Zintu 1.0 creatable BackupFilesProxyModel"),
            QStringLiteral("Zintu 1.0 creatable BackupTexts"),
            QStringLiteral("Zintu 1.0 creatable BackupUploadCheck"),
            QStringLiteral("Zintu 1.0 creatable ServerDebugManager"),
            QStringLiteral("Zintu 1.0 creatable ServerLoggingCategoriesProxy"),
            QStringLiteral("Zintu 1.0 uncreatable ServerLoggingCategory \"Get it from ServerDebugManager\""),
            QStringLiteral("Zintu 1.0 uncreatable ServerLoggingCategories \"Get it from ServerDebugManager\""),
            // The server's system, its users and tokens.
            QStringLiteral("Zintu 1.0 uncreatable SystemController \"Get it from Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable Packages \"Get it from SystemController\""),
            QStringLiteral("Zintu 1.0 uncreatable Repositories \"Get it from SystemController\""),
            QStringLiteral("Zintu 1.0 uncreatable Package \"Get it from Packages\""),
            QStringLiteral("Zintu 1.0 uncreatable Repository \"Get it from Repositories\""),
            QStringLiteral("Zintu 1.0 creatable PackagesFilterModel"),
            QStringLiteral("Zintu 1.0 creatable UpdateTexts"),
            QStringLiteral("Zintu 1.0 creatable TimeZonesProxy"),
            QStringLiteral("Zintu 1.0 creatable UserManager"),
            QStringLiteral("Zintu 1.0 creatable UserInfo"),
            QStringLiteral("Zintu 1.0 creatable UserTexts"),
            QStringLiteral("Zintu 1.0 creatable UserThingChoice"),
            QStringLiteral("Zintu 1.0 creatable AdminPageAccess"),
            QStringLiteral("Zintu 1.0 uncreatable Users \"Get it from UserManager\""),
            QStringLiteral("Zintu 1.0 uncreatable TokenInfos \"Get it from UserManager\""),
            QStringLiteral("Zintu 1.0 uncreatable TokenInfo \"Get it from TokenInfos\""),
            QStringLiteral("Zintu 1.0 creatable TokenInfosProxy"),
            // Zigbee.
            QStringLiteral("Zintu 1.0 creatable ZigbeeManager"),
            QStringLiteral("Zintu 1.0 creatable ZigbeeAdaptersProxy"),
            QStringLiteral("Zintu 1.0 creatable ZigbeeNodesProxy"),
            QStringLiteral("Zintu 1.0 creatable ZigbeeTexts"),
            QStringLiteral("Zintu 1.0 creatable ZigbeeTopology"),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeAdapter \"Get it from the ZigbeeAdapters\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeAdapters \"Get it from ZigbeeManager\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNetwork \"Get it from the ZigbeeManager\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNetworks \"Get it from the ZigbeeManager\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNode \"Get it from the ZigbeeNodes\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNodes \"Get it from the ZigbeeNetwork\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNodeNeighbor \"Get it from the ZigbeeNode\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNodeRoute \"Get it from the ZigbeeNode\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNodeBinding \"Get it from the ZigbeeNode\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeNodeEndpoint \"Get it from the ZigbeeNode\""),
            QStringLiteral("Zintu 1.0 uncreatable ZigbeeCluster \"Get it from the ZigbeeNode\""),
            // Z-Wave.
            QStringLiteral("Zintu 1.0 creatable ZWaveManager"),
            QStringLiteral("Zintu 1.0 creatable ZWaveNodesProxy"),
            QStringLiteral("Zintu 1.0 creatable ZWaveTexts"),
            QStringLiteral("Zintu 1.0 uncreatable ZWaveNetworks \"Get it from ZWaveManager\""),
            QStringLiteral("Zintu 1.0 uncreatable ZWaveNetwork \"Get it from ZWaveNetworks\""),
            QStringLiteral("Zintu 1.0 uncreatable ZWaveNodes \"Get it from ZWaveNetwork\""),
            QStringLiteral("Zintu 1.0 uncreatable ZWaveNode \"Get it from ZWaveNodes\""),
            // Modbus RTU and serial ports.
            QStringLiteral("Zintu 1.0 creatable ModbusRtuManager"),
            QStringLiteral("Zintu 1.0 uncreatable ModbusRtuMaster \"Get it from the ModbusRtuMasters\""),
            QStringLiteral("Zintu 1.0 uncreatable ModbusRtuMasters \"Get it from the ModbusRtuManager\""),
            QStringLiteral("Zintu 1.0 creatable ModbusRtuPortChoices"),
            QStringLiteral("Zintu 1.0 creatable ModbusRtuTexts"),
            QStringLiteral("Zintu 1.0 creatable SerialPortsProxy"),
            QStringLiteral("Zintu 1.0 uncreatable SerialPort \"Get it from the SerialPorts\""),
            QStringLiteral("Zintu 1.0 uncreatable SerialPorts \"Get it from the apropriate manager object.\""),
            // Server logs.
            QStringLiteral("Zintu 1.0 creatable LogsModel"),
            QStringLiteral("Zintu 1.0 creatable LogsModelNg"),
            QStringLiteral("Zintu 1.0 creatable BarSeriesAdapter"),
            QStringLiteral("Zintu 1.0 creatable XYSeriesAdapter"),
            QStringLiteral("Zintu 1.0 creatable BoolSeriesAdapter"),
            QStringLiteral("Zintu 1.0 creatable NewLogsModel"),
            QStringLiteral("Zintu 1.0 creatable LogTexts"),
            QStringLiteral("Zintu 1.0 creatable LogValueFeed"),
            QStringLiteral("Zintu 1.0 creatable BarSlots"),
            QStringLiteral("Zintu 1.0 creatable Sparkline"),
            QStringLiteral("Zintu 1.0 creatable HistoryPeriod"),
            QStringLiteral("Zintu 1.0 creatable StateTimeline"),
            QStringLiteral("Zintu 1.0 uncreatable LogEntry \"Get them from LogsModel\""),
            QStringLiteral("Zintu 1.0 uncreatable NewLogEntry \"Get them from NewLogsModel\""),
            // Scripts and the script editor.
            QStringLiteral("Zintu 1.0 uncreatable ScriptManager \"Get it from Engine\""),
            QStringLiteral("Zintu 1.0 uncreatable Scripts \"Getit from ScriptManager\""),
            QStringLiteral("Zintu 1.0 uncreatable Script \"Getit from Scripts\""),
            QStringLiteral("Zintu 1.0 creatable ScriptsProxyModel"),
            QStringLiteral("Zintu 1.0 creatable ScriptAutoSaver"),
            QStringLiteral("Zintu 1.0 creatable ScriptSyntaxHighlighter"),
            QStringLiteral("Zintu 1.0 creatable CodeCompletion"),
            QStringLiteral("Zintu 1.0 uncreatable CompletionModel (CompletionProxyModel) \"Get it from ScriptSyntaxHighlighter\""),
            // The second registration of the parameter types, the one in effect.
            QStringLiteral("Zintu 1.0 uncreatable ParamTypes \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable ParamType \"Uncreatable\""),
            QStringLiteral("Zintu 1.0 uncreatable Interface \"Uncreatable\""),
            // Wi-Fi set-up over Bluetooth LE.
            QStringLiteral("Zintu 1.0 creatable BtWiFiSetup"),
            QStringLiteral("Zintu 1.0 creatable BluetoothDiscovery"),
            QStringLiteral("Zintu 1.0 creatable BluetoothDeviceInfosProxy"),
            QStringLiteral("Zintu 1.0 creatable WirelessAccessPointsProxy"),
            QStringLiteral("Zintu 1.0 uncreatable BluetoothDeviceInfo \"Can't create this in QML. Get it from the DeviceInfos.\""),
            QStringLiteral("Zintu 1.0 uncreatable BluetoothDeviceInfos \"Can't create this in QML. Get it from the BluetoothDiscovery.\""),
            QStringLiteral("Zintu 1.0 uncreatable WirelessAccessPoint \"Can't create this in QML. Get it from the WirelessAccessPoints.\""),
            QStringLiteral("Zintu 1.0 uncreatable WirelessAccessPoints \"Can't create this in QML. Get it from the Engine instance.\""),
            // The server's network manager and network information.
            QStringLiteral("Zintu 1.0 creatable NetworkManager"),
            QStringLiteral("Zintu 1.0 creatable NetworkInfo"),
            QStringLiteral("Zintu 1.0 creatable NetworkTexts"),
            QStringLiteral("Zintu 1.0 creatable ServerAddressLookup"),
            QStringLiteral("Zintu 1.0 creatable NetworkInterfacesProxy"),
            QStringLiteral("Zintu 1.0 uncreatable NetworkInterfaces \"Get it from NetworkInfo\""),
            QStringLiteral("Zintu 1.0 uncreatable NetworkDevices \"Get it from NetworkManager\""),
            QStringLiteral("Zintu 1.0 uncreatable WiredNetworkDevices \"Get it from NetworkManager\""),
            QStringLiteral("Zintu 1.0 uncreatable WirelessNetworkDevices \"Get it from NetworkManager\""),
            QStringLiteral("Zintu 1.0 uncreatable NetworkDevice \"Get it from NetworkDevices\""),
            QStringLiteral("Zintu 1.0 uncreatable WiredNetworkDevice \"Get it from NetworkDevices\""),
            QStringLiteral("Zintu 1.0 uncreatable WirelessNetworkDevice \"Get it from NetworkDevices\""),
            // Host discovery.
            QStringLiteral("Zintu 1.0 creatable ZintuDiscovery"),
            QStringLiteral("Zintu 1.0 creatable ZintuHostsFilterModel"),
            QStringLiteral("Zintu 1.0 uncreatable ZintuHosts \"Get it from ZintuDiscovery\""),
            QStringLiteral("Zintu 1.0 uncreatable ZintuHost \"Get it from ZintuHosts\""),
            QStringLiteral("Zintu 1.0 uncreatable Connection \"Get it from ZintuHost\""),
            // The live power balance and the energy histories.
            QStringLiteral("Zintu 1.0 creatable EnergyFlows"),
            QStringLiteral("Zintu 1.0 creatable EnergyManager"),
            QStringLiteral("Zintu 1.0 creatable NiceTicks"),
            QStringLiteral("Zintu 1.0 creatable EnergyStatistics"),
            QStringLiteral("Zintu 1.0 creatable EnergyTexts"),
            QStringLiteral("Zintu 1.0 creatable PowerBalanceLogs"),
            QStringLiteral("Zintu 1.0 creatable PowerBalanceLogEntry"),
            QStringLiteral("Zintu 1.0 creatable ThingPowerLogEntry"),
            QStringLiteral("Zintu 1.0 creatable ThingPowerLogs"),
            QStringLiteral("Zintu 1.0 creatable ThingPowerLogsLoader"),
            QStringLiteral("Zintu 1.0 uncreatable EnergyLogEntry \"EnergyLogentry is an abstract class\""),
            QStringLiteral("Zintu 1.0 uncreatable EnergyLogs \"EnergyLogs is an abstract class\""),
            // The interface's values on the server and its role-name proxy.
            QStringLiteral("Zintu 1.0 creatable AppData"),
            QStringLiteral("Zintu 1.0 creatable SortFilterProxyModel"),
        };
        // Compares length, order and text at once. On failure Qt Test reports either different
        // lengths or the index of the first entry that differs, counted from 0; index 2, for
        // example, is the singleton Types. A registration added or dropped changes the length,
        // while two exchanged ones keep it and show up at the index of the earlier one.
        QCOMPARE(registrations, expected);
    }

    // Each experience registers in its own module, after the library.
    void experienceTypesAreRegisteredInTheirModules()
    {
        // Starts empty, so the list holds just what the four calls below register. A line for the
        // plain Zintu module would make the comparison fail: the experiences must add nothing
        // there.
        QStringList registrations;
        recorded = &registrations;
        // The four calls follow the groups of the expected list, which are nine, four, six and one
        // lines long. Exchanging two calls would exchange whole groups and fail the test, even
        // though each group goes into a module of its own.
        Zintu::AirConditioning::registerQmlTypes();
        Zintu::EvDash::registerQmlTypes();
        Zintu::Rfid::registerQmlTypes();
        Zintu::Ngw::registerQmlTypes();
        recorded = nullptr;

        // Five types share this reason. The leading space and the quotes belong to it because
        // describe() appends a reason in that form, so joining it to Zintu.AirConditioning 1.0
        // uncreatable ZoneInfos gives the complete line.
        const QString reason = QStringLiteral(" \"Get it from AirConditioningManager\"");
        // The module name is the part to watch: a type that slipped into another experience's
        // module would differ at the first word of its line. None of the lines has parentheses, so
        // these types go by their class names in QML as well.
        const QStringList expected = {
            QStringLiteral("Zintu.AirConditioning 1.0 creatable AirConditioningManager"),
            QStringLiteral("Zintu.AirConditioning 1.0 uncreatable ZoneInfos") + reason,
            QStringLiteral("Zintu.AirConditioning 1.0 uncreatable ZoneInfo") + reason,
            QStringLiteral("Zintu.AirConditioning 1.0 uncreatable TemperatureSchedule") + reason,
            QStringLiteral("Zintu.AirConditioning 1.0 uncreatable TemperatureDaySchedule") + reason,
            QStringLiteral("Zintu.AirConditioning 1.0 uncreatable TemperatureWeekSchedule") + reason,
            QStringLiteral("Zintu.AirConditioning 1.0 creatable ZoneThingsProxy"),
            QStringLiteral("Zintu.AirConditioning 1.0 creatable AirConditioningTexts"),
            QStringLiteral("Zintu.AirConditioning 1.0 creatable ZoneThingsDraft"),
            QStringLiteral("Zintu.EvDash 1.0 creatable EvDashManager"),
            QStringLiteral("Zintu.EvDash 1.0 uncreatable EvDashUsers \"Get if from the EvDash Manager\""),
            QStringLiteral("Zintu.EvDash 1.0 creatable EvDashAddress"),
            QStringLiteral("Zintu.EvDash 1.0 creatable EvDashTexts"),
            QStringLiteral("Zintu.Rfid 1.0 creatable RfidManager"),
            QStringLiteral("Zintu.Rfid 1.0 uncreatable RfidTags \"Get it from RfidManager\""),
            QStringLiteral("Zintu.Rfid 1.0 uncreatable RfidTagInfo \"Get it from RfidTags\""),
            QStringLiteral("Zintu.Rfid 1.0 creatable RfidTagsProxy"),
            QStringLiteral("Zintu.Rfid 1.0 creatable RfidChargersProxy"),
            QStringLiteral("Zintu.Rfid 1.0 creatable RfidTexts"),
            QStringLiteral("Zintu.Ngw 1.0 creatable NgwManager"),
        };
        // Twenty entries are expected. Index 0 to 8 is air conditioning, 9 to 12 is EvDash, 13 to
        // 18 is Rfid and 19 is Ngw, so a reported index leads straight to the module concerned.
        QCOMPARE(registrations, expected);
    }
};

// Runs with a QCoreApplication, so the registrations have to work without a GUI application. The
// include of the moc output after it is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestCoreRegistrationOrder)
#include "tst_coreregistrationorder.moc"
