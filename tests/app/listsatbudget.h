#ifndef LISTSATBUDGET_H
#define LISTSATBUDGET_H

// The table of every page that lays out a list a reply fills: the request
// whose answer fills the list, the list at its budget (the most entries one
// reply may make this program build, or as many as one message carries
// where that is fewer) of full entries as a server sends them, the page's
// views of it and what they say of a list without entries, and how a
// person brings the page to the list. tst_listsatbudget shows each list at
// its budget and on its way; tst_listfailures has its request fail.

#include "everypagetest.h"

#include "filledlists.h"
#include "fulllists.h"

#include "residentguard.h"
#include "residentsize.h"
#include "showntexts.h"
#include "testbounds.h"
#include "turnprobe.h"

#include "admin/serverdebugmanager.h"
#include "admin/serverloggingcategories.h"
#include "admin/systemcontroller.h"
#include "admin/usermanager.h"
#include "admin/zintuconfiguration.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/liststate.h"
#include "core/buildbudget.h"
#include "core/freedmemory.h"
#include "core/jsonvaluecount.h"
#include "core/receivelimit.h"
#include "engine/engine.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/evdash/evdashmanager.h"
#include "experiences/evdash/evdashusers.h"
#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtags.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"
#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/reportprofiles.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace ListsAtBudget {

// What the act that shows a list may add to the resident size at its
// peak: the rows in sight, and what the page holds besides.
inline constexpr double MostAddedMegabytes = 300;
// What bringing the list and the page to the act may add: fetching the
// list at its budget, and pages on the way that may hold it already. A
// page there that made a row for every entry passes it within seconds.
inline constexpr double MostPreparingMegabytes = 1000;
// No row is lower than a line of text: a list that makes the rows in sight
// and those its view keeps ready makes at most a few windows' height of
// them.
inline constexpr int LowestRowPixels = 16;
inline constexpr int WindowsOfRows = 3;

// How the page with the list is reached.
enum class Route {
    // The server settings (untimed), then the page of their entry.
    SettingsEntry,
    // The server menu opened (untimed), then its item.
    MenuItem,
    // The page of a server settings' entry, which fetches the list
    // (untimed), then the button on it that shows the list.
    SettingsEntryThenButton,
    // The chargers section, whose page is made with the main view: its
    // cards wait for the energy manager's fetch, which the act lets end.
    ChargersSection,
    // The energy section (untimed), then its consumers' tab.
    ConsumersTab,
    // A new report profile (untimed), then the choice of chargers it
    // covers.
    ReportProfileChargers,
    // A new account (untimed) that reaches not all things, but those
    // chosen.
    AccountThings,
};

// A view of a list, and the name of its rows: the prefix and the role
// whose value ends it (the row's index where there is none); the role of a
// text the row shows. What the page says of the list when it has no entry,
// which it never says while the list is on its way.
struct ViewOfList
{
    QString view;
    QString rowPrefix;
    QByteArray nameRole;
    QByteArray textRole;
    QStringList saidOfNone;
};

// Reads a list as the page's manager does, without the page: makes the
// manager on the engine under owner and gives a getter of the list, null
// until the manager has it.
using ReadAlone = std::function<std::function<QAbstractItemModel *()>(Engine *engine, QObject *owner)>;

template<typename Manager, typename List>
ReadAlone readBy(List *(Manager::*list)() const)
{
    return [list](Engine *engine, QObject *owner) {
        Manager *manager = FilledLists::managerOf<Manager>(engine, owner);
        return std::function<QAbstractItemModel *()>([manager, list]() { return (manager->*list)(); });
    };
}

// The scan of the first Wi-Fi device that the manager lists, as its card
// asks for it, and the networks it finds.
inline ReadAlone scanOfTheFirstWirelessDevice()
{
    return [](Engine *engine, QObject *owner) {
        NetworkManager *manager = FilledLists::managerOf<NetworkManager>(engine, owner);
        return std::function<QAbstractItemModel *()>([manager, scanned = false]() mutable -> QAbstractItemModel * {
            auto *device = qobject_cast<WirelessNetworkDevice *>(manager->wirelessNetworkDevices()->get(0));
            if (device && !scanned) {
                manager->refreshWifis(device->interface());
                scanned = true;
            }
            return device ? device->accessPoints() : nullptr;
        });
    };
}

// One list at its budget and the page that shows it.
struct ListAtBudget
{
    const char *name = "";
    // The request whose answer fills the list, and the list's key in it.
    QString method;
    QString key;
    // The entries the list holds at its budget: those given first, then the
    // numbered ones, from 1, as many as the budget leaves and one message
    // carries.
    QVariantList leading;
    qsizetype length = 0;
    std::function<QVariant(qsizetype n)> entryAt;
    // What else the answer holds.
    QVariantMap otherParams;
    // Whether the session asks for the list on its own, rather than a page.
    bool fetchedBySession = false;
    // Where the act that shows the list also asks for it, the list read by
    // the page's manager alone: what reading the list takes is the
    // budget's, and is measured apart from the page's share.
    ReadAlone readAlone;

    Route route = Route::SettingsEntry;
    // The settings entry or the menu item, and the button of the second
    // step.
    QString entry;
    QString button;
    // The page that shows the list, and its views of it.
    QString page;
    QList<ViewOfList> views;
    // Texts of the page that say there is none, or all is well, of
    // something else than the list, and stay true while it failed.
    QStringList trueWhileFailed;

    ListAtBudget &after(const QVariantList &entries)
    {
        leading = entries;
        return *this;
    }
    ListAtBudget &answeredWith(const QVariantMap &params)
    {
        otherParams = params;
        return *this;
    }
    ListAtBudget &fetchedAtConnection()
    {
        fetchedBySession = true;
        return *this;
    }
    ListAtBudget &readAloneBy(const ReadAlone &read)
    {
        readAlone = read;
        return *this;
    }
    ListAtBudget &on(Route how, const QString &entryName, const QString &pageName, const QString &buttonName = {})
    {
        route = how;
        entry = entryName;
        page = pageName;
        button = buttonName;
        return *this;
    }
    ListAtBudget &in(const QString &view, const QString &rowPrefix, const QByteArray &nameRole,
                     const QByteArray &textRole)
    {
        views.append({view, rowPrefix, nameRole, textRole, {}});
        return *this;
    }
    ListAtBudget &alsoSayingWhileFailed(const QStringList &texts)
    {
        trueWhileFailed = texts;
        return *this;
    }
    // Of the view added last.
    ListAtBudget &sayingOfNone(const QStringList &texts)
    {
        views.last().saidOfNone = texts;
        return *this;
    }
};

inline ListAtBudget listOf(const char *name, const QString &method, const QString &key, const BuildBudget &budget,
                    const std::function<QVariant(qsizetype n)> &entryAt)
{
    ListAtBudget list;
    list.name = name;
    list.method = method;
    list.key = key;
    list.length = budget.most;
    list.entryAt = entryAt;
    return list;
}

using FullLists::numbered;
using FullLists::numberedUuid;
using FullLists::withValues;

// The list with its leading entries and the first `length` numbered ones.
inline QVariantMap answerWith(const ListAtBudget &list, qsizetype length)
{
    QVariantList entries = list.leading;
    entries.reserve(list.leading.size() + length);
    for (qsizetype n = 1; n <= length; ++n)
        entries.append(list.entryAt(n));
    QVariantMap params = list.otherParams;
    params.insert(list.key, entries);
    return params;
}

inline QByteArray jsonOf(const QVariant &value)
{
    return QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact);
}

// The numbered entries of a list at its budget, or as many as one message
// carries where that is fewer: the session refuses a message of more
// values, or of more bytes, than it holds.
inline qsizetype atTheBudget(const ListAtBudget &list)
{
    const QByteArray entry = jsonOf(list.entryAt(1));
    const QByteArray leading = jsonOf(list.leading);
    const auto values = [](const QByteArray &json) {
        return JsonValueCount::count(json, JsonRpcMessagePump::MaximumValues);
    };
    const qsizetype byValues = (JsonRpcMessagePump::MaximumValues * 99 / 100 - values(leading)) / (values(entry) - 1);
    const qsizetype byBytes = (ReceiveLimit::DefaultMaximumSize * 99 / 100 - leading.size()) / (entry.size() - 1);
    return qMin(list.length - list.leading.size(), qMin(byValues, byBytes));
}

// The item of a page, or of a dialog that stands for one.
inline QQuickItem *itemOf(QObject *page)
{
    if (auto *item = qobject_cast<QQuickItem *>(page))
        return item;
    auto *content = page ? page->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? content->parentItem() : nullptr;
}

// Whether a placeholder of a list in the item shows that its list is
// loading.
inline bool saysLoading(QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    // A placeholder speaks of its lists as loading while they are taken in,
    // or while they are not in and nothing failed.
    if (QByteArray(item->metaObject()->className()).startsWith("ListPlaceholder")) {
        const int state = item->property("state").toInt();
        if (item->property("loading").toBool() || state == ListState::Unasked || state == ListState::OnItsWay)
            return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), saysLoading);
}

// The items in the item whose name begins with prefix.
inline void collectNamed(QQuickItem *item, const QString &prefix, QList<QQuickItem *> &found)
{
    if (item->objectName().startsWith(prefix))
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectNamed(child, prefix, found);
}

// The table and the acts on its pages, for the tests of the table.
class ListsAtBudgetTest : public EveryPageTest
{
protected:
    // Starts the program against the test server with every page, and
    // makes the table.
    void startWithTheTable()
    {
        // What the program says of every request and reply of lists this
        // long would bury the test's own words.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
        home().chargingSessions().setVersion(QStringLiteral("0.2"));
        // The server's network manager shows its devices only where the
        // network information does not describe the interfaces.
        home().networkInfo().supported = false;
        startWithEveryPage();
        makeLists();
    }

    // A list held back by a test that ended before it gave it: the
    // session gets what the server has.
    void releaseTheHeldList()
    {
        if (m_heldList.id.isValid())
            release(server().defaultReply(m_heldList));
    }
    QList<ListAtBudget> m_lists;
    // The request the chargers' cards wait for, held back.
    TestServerRequest m_heldEnergyFetch;
    // The request for a list whose answer a test holds back.
    TestServerRequest m_heldList;

    Engine *serverEngine() const { return hostView()->property("engine").value<Engine *>(); }
    // Whether the pages wait for a new session behind the bar that says so.
    bool reconnecting() const { return find(QStringLiteral("reconnectingBar"))->property("visible").toBool(); }
    // Whether the session is down and tried again: behind that bar, or the
    // page that says why the last one ended.
    bool sessionDown() const
    {
        const QObject *bar = find(QStringLiteral("reconnectingBar"));
        return !serverEngine()->jsonRpcClient()->connected() || !bar || bar->property("visible").toBool();
    }

    // The demo home's wallbox, numbered: chargers that are also consumers.
    QVariantMap wallbox(qsizetype n)
    {
        return withValues(server().home().thing(QStringLiteral("Garage wallbox")),
                          {{QStringLiteral("id"), numberedUuid(n)},
                           {QStringLiteral("name"), numbered(QStringLiteral("Wallbox "), n)}});
    }

    void makeLists()
    {
        DemoHome &demo = home();
        const auto listener = &FullLists::listenerOnPort;
        const QVariantMap basicConfiguration{{QStringLiteral("basicConfiguration"),
                                              QVariantMap{{QStringLiteral("serverName"), demo.configuration().serverName},
                                                          {QStringLiteral("debugServerEnabled"), false}}}};
        const QVariantMap webServer = demo.configuration().webServerConfigurations.value(0).toMap();
        const QVariantMap wiredDevice = TestNetworkManager::fixtureWiredDevice();
        const QVariantMap wirelessDevice = TestNetworkManager::fixtureWirelessDevice();
        const QVariantMap networkAnswer{{QStringLiteral("networkManagerError"),
                                         QStringLiteral("NetworkManagerErrorNoError")}};
        const QVariantMap reportProfile = demo.chargingSessions().reportProfiles.value(0).toMap();
        const QVariantMap zone = demo.airConditioning().zones.value(0).toMap();
        const QVariantMap tag = demo.rfid().tags.value(0).toMap();
        const QVariantMap zigbeeNetwork = demo.zigbee().networks.value(0).toMap();
        const QVariantMap modbusMaster = TestModbusRtu::fixtureMaster();
        const QVariantList homeThings = server().home().things;
        const BuildBudget serverConfigurations = ZintuConfiguration::ServerConfigurationBudget;
        const BuildBudget networkDevices = NetworkManager::NetworkDeviceBudget;
        // The accounts are names and nothing else, and have no budget of
        // their own: as many as the other lists hold.
        const BuildBudget evDashAccounts{"EV dashboard accounts", 50000};

        m_lists = {
            listOf("MQTT client policies", QStringLiteral("Configuration.GetMqttPolicies"), QStringLiteral("mqttPolicies"),
                   ZintuConfiguration::MqttPolicyBudget,
                   &FullLists::mqttPolicy)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("mqtt"), QStringLiteral("mqttPage"))
                    .in(QStringLiteral("policyList"), QStringLiteral("policyRow_"), "clientId", "clientId")
                    .sayingOfNone({QStringLiteral("No client may log in.")}),
            listOf("MQTT broker interfaces", QStringLiteral("Configuration.GetMqttServerConfigurations"),
                   QStringLiteral("mqttServerConfigurations"), serverConfigurations, listener(1883))
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("mqtt"), QStringLiteral("mqttPage"))
                    .in(QStringLiteral("mqttList"), QStringLiteral("mqttRow"), "", "address")
                    .sayingOfNone({QStringLiteral("The broker listens nowhere.")}),
            listOf("TCP listeners", QStringLiteral("Configuration.GetConfigurations"),
                   QStringLiteral("tcpServerConfigurations"), serverConfigurations, listener(2222))
                    .answeredWith(basicConfiguration)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"))
                    .in(QStringLiteral("tcpList"), QStringLiteral("tcpRow"), "", "address")
                    .sayingOfNone({QStringLiteral("No TCP listener.")}),
            listOf("WebSocket listeners", QStringLiteral("Configuration.GetConfigurations"),
                   QStringLiteral("webSocketServerConfigurations"), serverConfigurations, listener(4444))
                    .answeredWith(basicConfiguration)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"))
                    .in(QStringLiteral("webSocketList"), QStringLiteral("webSocketRow"), "", "address")
                    .sayingOfNone({QStringLiteral("No WebSocket listener.")}),
            listOf("web servers", QStringLiteral("Configuration.GetConfigurations"),
                   QStringLiteral("webServerConfigurations"), serverConfigurations,
                   [webServer, listener](qsizetype n) -> QVariant { return withValues(webServer, listener(80)(n).toMap()); })
                    .answeredWith(basicConfiguration)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"))
                    .in(QStringLiteral("webList"), QStringLiteral("webRow"), "", "address")
                    .sayingOfNone({QStringLiteral("No web server.")}),
            listOf("backups", QStringLiteral("Configuration.GetBackupFiles"), QStringLiteral("backupFiles"),
                   ZintuConfiguration::BackupFileBudget,
                   &FullLists::backupFile)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("backups"), QStringLiteral("backupsPage"))
                    .in(QStringLiteral("backupList"), QStringLiteral("backupRow_"), "fileName", "fileName")
                    .sayingOfNone({QStringLiteral("The server keeps no backups.")}),
            listOf("accounts", QStringLiteral("Users.GetUsers"), QStringLiteral("users"), UserManager::UserBudget,
                   &FullLists::account)
                    .readAloneBy(readBy(&UserManager::users))
                    .on(Route::SettingsEntry, QStringLiteral("users"), QStringLiteral("usersPage"))
                    .in(QStringLiteral("accountsList"), QStringLiteral("userRow_"), "username", "username"),
            listOf("signed-in devices", QStringLiteral("Users.GetTokens"), QStringLiteral("tokenInfoList"),
                   UserManager::TokenBudget,
                   &FullLists::signedInDevice)
                    .readAloneBy(readBy(&UserManager::tokenInfos))
                    .on(Route::SettingsEntry, QStringLiteral("users"), QStringLiteral("usersPage"))
                    .in(QStringLiteral("tokensList"), QStringLiteral("tokenRow_"), "deviceName", "deviceName")
                    .sayingOfNone({QStringLiteral("No device is signed in with a token.")}),
            listOf("repositories", QStringLiteral("System.GetRepositories"), QStringLiteral("repositories"),
                   SystemController::RepositoryBudget,
                   &FullLists::repository)
                    .fetchedAtConnection()
                    .on(Route::SettingsEntry, QStringLiteral("updates"), QStringLiteral("updatesPage"))
                    .in(QStringLiteral("repositoryList"), QStringLiteral("repositoryRow_"), "id", "displayName")
                    .sayingOfNone({QStringLiteral("The server lists no repositories.")}),
            listOf("wired network devices", QStringLiteral("NetworkManager.GetNetworkDevices"),
                   QStringLiteral("wiredNetworkDevices"), networkDevices,
                   [wiredDevice](qsizetype n) -> QVariant {
                       return withValues(wiredDevice, {{QStringLiteral("interface"), numbered(QStringLiteral("eth"), n)}});
                   })
                    .answeredWith(withValues(networkAnswer, {{QStringLiteral("wirelessNetworkDevices"), QVariantList()}}))
                    .readAloneBy(readBy(&NetworkManager::wiredNetworkDevices))
                    .on(Route::SettingsEntry, QStringLiteral("network"), QStringLiteral("networkSettingsPage"))
                    .in(QStringLiteral("wiredDeviceList"), QStringLiteral("wiredDevice_"), "interface", "interface"),
            listOf("Wi-Fi network devices", QStringLiteral("NetworkManager.GetNetworkDevices"),
                   QStringLiteral("wirelessNetworkDevices"), networkDevices,
                   [wirelessDevice](qsizetype n) -> QVariant {
                       return withValues(wirelessDevice, {{QStringLiteral("interface"), numbered(QStringLiteral("wlan"), n)}});
                   })
                    .answeredWith(withValues(networkAnswer, {{QStringLiteral("wiredNetworkDevices"), QVariantList()}}))
                    .readAloneBy(readBy(&NetworkManager::wirelessNetworkDevices))
                    .on(Route::SettingsEntry, QStringLiteral("network"), QStringLiteral("networkSettingsPage"))
                    .in(QStringLiteral("wirelessDeviceList"), QStringLiteral("wirelessDevice_"), "interface", "interface"),
            listOf("Wi-Fi networks", QStringLiteral("NetworkManager.GetWirelessAccessPoints"),
                   QStringLiteral("wirelessAccessPoints"), NetworkManager::AccessPointBudget,
                   &FullLists::accessPoint)
                    .answeredWith(networkAnswer)
                    .readAloneBy(scanOfTheFirstWirelessDevice())
                    .on(Route::SettingsEntryThenButton, QStringLiteral("network"), QStringLiteral("networkSettingsPage"),
                        QStringLiteral("scanButton"))
                    .in(QStringLiteral("wifiNetworkList"), QStringLiteral("wifiNetwork_"), "ssid", "ssid")
                    .sayingOfNone(
                            {QStringLiteral("No networks found yet. Search to see the networks around the server.")}),
            listOf("Zigbee adapters", QStringLiteral("Zigbee.GetAdapters"), QStringLiteral("adapters"),
                   ZigbeeManager::AdapterBudget,
                   [](qsizetype n) -> QVariant {
                       return TestZigbee::adapterMap(numbered(QStringLiteral("/dev/ttyZB"), n),
                                                     numbered(QStringLiteral("Stick "), n),
                                                     numbered(QStringLiteral("Zigbee stick "), n), true,
                                                     QStringLiteral("deCONZ"));
                   })
                    .on(Route::SettingsEntryThenButton, QStringLiteral("zigbee"), QStringLiteral("zigbeeAddNetworkPage"),
                        QStringLiteral("addZigbeeNetworkButton"))
                    .in(QStringLiteral("zigbeeAdapterList"), QStringLiteral("zigbeeAdapter_"), "serialPort", "description")
                    .sayingOfNone({QStringLiteral("No free Zigbee adapter was recognised on the server.")}),
            listOf("Zigbee networks", QStringLiteral("Zigbee.GetNetworks"), QStringLiteral("zigbeeNetworks"),
                   ZigbeeManager::NetworkBudget,
                   [zigbeeNetwork](qsizetype n) -> QVariant {
                       return withValues(zigbeeNetwork, {{QStringLiteral("networkUuid"), numberedUuid(n).toString()},
                                                         {QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyZN"), n)}});
                   })
                    .readAloneBy(readBy(&ZigbeeManager::networks))
                    .on(Route::SettingsEntry, QStringLiteral("zigbee"), QStringLiteral("zigbeeSettingsPage"))
                    .in(QStringLiteral("zigbeeNetworkList"), QStringLiteral("zigbeeNetwork_"), "serialPort", "serialPort")
                    .sayingOfNone({QStringLiteral("There is no Zigbee network yet. Add one on a free adapter of the server."),
                                   QStringLiteral("This server offers no Zigbee.")}),
            listOf("Z-Wave serial ports", QStringLiteral("ZWave.GetSerialPorts"), QStringLiteral("serialPorts"),
                   ZWaveManager::SerialPortBudget,
                   [](qsizetype n) -> QVariant {
                       return TestZWave::serialPortMap(numbered(QStringLiteral("/dev/ttyZW"), n),
                                                       numbered(QStringLiteral("Maker "), n),
                                                       numbered(QStringLiteral("Z-Wave stick "), n));
                   })
                    .on(Route::SettingsEntryThenButton, QStringLiteral("zwave"), QStringLiteral("zwaveAddNetworkPage"),
                        QStringLiteral("addZWaveNetworkButton"))
                    .in(QStringLiteral("zwaveSerialPortList"), QStringLiteral("zwaveSerialPort_"), "systemLocation",
                        "description")
                    .sayingOfNone({QStringLiteral("The server offers no serial port for a Z-Wave controller.")}),
            listOf("Z-Wave networks", QStringLiteral("ZWave.GetNetworks"), QStringLiteral("networks"),
                   ZWaveManager::NetworkBudget,
                   [](qsizetype n) -> QVariant {
                       return TestZWave::networkMap(numberedUuid(n), numbered(QStringLiteral("/dev/ttyZN"), n),
                                                    uint(0xC0000000 + n));
                   })
                    .answeredWith({{QStringLiteral("zwaveError"), QStringLiteral("ZWaveErrorNoError")}})
                    .readAloneBy(readBy(&ZWaveManager::networks))
                    .on(Route::SettingsEntry, QStringLiteral("zwave"), QStringLiteral("zwaveSettingsPage"))
                    .in(QStringLiteral("zwaveNetworkList"), QStringLiteral("zwaveNetwork_"), "serialPort", "serialPort")
                    .sayingOfNone({QStringLiteral("There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller."),
                                   QStringLiteral("This server offers no Z-Wave.")}),
            listOf("Modbus RTU masters", QStringLiteral("ModbusRtu.GetModbusRtuMasters"),
                   QStringLiteral("modbusRtuMasters"), ModbusRtuManager::MasterBudget,
                   [modbusMaster](qsizetype n) -> QVariant {
                       return withValues(modbusMaster, {{QStringLiteral("modbusUuid"), numberedUuid(n).toString()},
                                                        {QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyRS"), n)}});
                   })
                    .answeredWith({{QStringLiteral("modbusError"), QStringLiteral("ModbusRtuErrorNoError")}})
                    .readAloneBy(readBy(&ModbusRtuManager::modbusRtuMasters))
                    .on(Route::SettingsEntry, QStringLiteral("modbus"), QStringLiteral("modbusSettingsPage"))
                    .in(QStringLiteral("modbusMasterList"), QStringLiteral("modbusMaster_"), "serialPort", "serialPort")
                    .sayingOfNone({QStringLiteral("There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter."),
                                   QStringLiteral("This server offers no Modbus RTU.")}),
            listOf("server logging categories", QStringLiteral("Debug.GetLoggingCategories"),
                   QStringLiteral("loggingCategories"), ServerDebugManager::CategoryBudget,
                   [](qsizetype n) -> QVariant {
                       return TestServerDebug::category(numbered(QStringLiteral("Category"), n),
                                                        QStringLiteral("LoggingLevelInfo"),
                                                        QStringLiteral("LoggingCategoryTypeSystem"));
                   })
                    .readAloneBy(readBy(&ServerDebugManager::categories))
                    .on(Route::SettingsEntry, QStringLiteral("logging"), QStringLiteral("serverLoggingPage"))
                    .in(QStringLiteral("categoryList"), QStringLiteral("categoryRow_"), "name", "name")
                    .sayingOfNone({QStringLiteral("The server lists no logging categories.")}),
            listOf("EV dashboard accounts", QStringLiteral("EvDash.GetUsers"), QStringLiteral("usernames"), evDashAccounts,
                   [](qsizetype n) -> QVariant { return numbered(QStringLiteral("driver"), n); })
                    .answeredWith({{QStringLiteral("evDashError"), QStringLiteral("EvDashErrorNoError")}})
                    .readAloneBy(readBy(&EvDashManager::users))
                    .on(Route::MenuItem, QStringLiteral("evDashItem"), QStringLiteral("evDashSettingsPage"))
                    .in(QStringLiteral("evDashAccounts"), QStringLiteral("evDashAccount_"), "name", "name")
                    .sayingOfNone({QStringLiteral("No account may log in to the dashboard yet.")}),
            listOf("charging report profiles", QStringLiteral("ChargingSessions.GetReportProfiles"),
                   QStringLiteral("reportProfiles"), ChargingSessions::ReportProfileBudget,
                   [reportProfile](qsizetype n) -> QVariant {
                       return withValues(reportProfile, {{QStringLiteral("reportProfileId"), numberedUuid(n).toString()},
                                                         {QStringLiteral("name"), numbered(QStringLiteral("Profile "), n)}});
                   })
                    .readAloneBy(readBy(&ChargingSessions::reportProfiles))
                    .on(Route::MenuItem, QStringLiteral("chargingReportsItem"), QStringLiteral("chargingReportsPage"))
                    .in(QStringLiteral("reportProfileList"), QStringLiteral("reportProfile_"), "name", "name")
                    .sayingOfNone({QStringLiteral("0 report profiles")}),
            listOf("air-conditioning zones", QStringLiteral("AirConditioning.GetZones"), QStringLiteral("zones"),
                   AirConditioningManager::ZoneBudget,
                   [zone](qsizetype n) -> QVariant {
                       return withValues(zone, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                                {QStringLiteral("name"), numbered(QStringLiteral("Zone "), n)}});
                   })
                    .readAloneBy(readBy(&AirConditioningManager::zoneInfos))
                    .on(Route::MenuItem, QStringLiteral("airConditioningItem"), QStringLiteral("zonesPage"))
                    .in(QStringLiteral("zonesList"), QStringLiteral("zoneRow_"), "name", "name")
                    .sayingOfNone({QStringLiteral("0 zones"),
                                   QStringLiteral("This server has no air-conditioning zones yet.")}),
            listOf("RFID tags", QStringLiteral("Rfid.GetTags"), QStringLiteral("tags"), RfidManager::TagBudget,
                   [tag](qsizetype n) -> QVariant {
                       return withValues(tag, {{QStringLiteral("inventoryItemId"), numberedUuid(n).toString()},
                                               {QStringLiteral("displayName"), numbered(QStringLiteral("Card "), n)}});
                   })
                    .answeredWith({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorNoError")}})
                    .readAloneBy(readBy(&RfidManager::tags))
                    .on(Route::MenuItem, QStringLiteral("rfidItem"), QStringLiteral("rfidTagsPage"))
                    .in(QStringLiteral("rfidTagList"), QStringLiteral("rfidTag_"), "displayName", "displayName")
                    .sayingOfNone({QStringLiteral("No RFID tag is registered on this server yet.")}),
            // The things come last: the two rows share the session that
            // fetched them.
            listOf("chargers", QStringLiteral("Integrations.GetThings"), QStringLiteral("things"),
                   ThingManager::ThingBudget, [this](qsizetype n) -> QVariant { return wallbox(n); })
                    .after(homeThings)
                    .fetchedAtConnection()
                    .on(Route::ChargersSection, QString(), QStringLiteral("chargersPage"))
                    .in(QStringLiteral("chargerCards"), QStringLiteral("chargerCard_"), "name", "name")
                    .sayingOfNone({QStringLiteral("This server has no EV chargers.")}),
            listOf("consumers", QStringLiteral("Integrations.GetThings"), QStringLiteral("things"),
                   ThingManager::ThingBudget, [this](qsizetype n) -> QVariant { return wallbox(n); })
                    .after(homeThings)
                    .fetchedAtConnection()
                    .on(Route::ConsumersTab, QString(), QStringLiteral("energyConsumersPage"))
                    .in(QStringLiteral("consumerCards"), QStringLiteral("consumerCard_"), "name", "name")
                    .sayingOfNone({QStringLiteral("No consumers measure their power.")})
                    .in(QStringLiteral("consumerVisibilityList"), QStringLiteral("consumerVisibility_"), "name", "name"),
            listOf("chargers a report profile covers", QStringLiteral("Integrations.GetThings"), QStringLiteral("things"),
                   ThingManager::ThingBudget, [this](qsizetype n) -> QVariant { return wallbox(n); })
                    .after(homeThings)
                    .fetchedAtConnection()
                    .on(Route::ReportProfileChargers, QStringLiteral("chargingReportsItem"),
                        QStringLiteral("reportProfilePage"))
                    .in(QStringLiteral("profileThingList"), QStringLiteral("profileThing_"), "name", "name"),
            listOf("things an account reaches", QStringLiteral("Integrations.GetThings"), QStringLiteral("things"),
                   ThingManager::ThingBudget, [this](qsizetype n) -> QVariant { return wallbox(n); })
                    .after(homeThings)
                    .fetchedAtConnection()
                    .on(Route::AccountThings, QStringLiteral("users"), QStringLiteral("userDialog"))
                    .in(QStringLiteral("thingChoiceList"), QStringLiteral("thingChoiceRow_"), "name", "name"),
        };
        for (ListAtBudget &list : m_lists)
            list.length = atTheBudget(list);
    }

    // Answers the next request for the list with the list at its budget.
    void serveNext(const ListAtBudget &list)
    {
        // As text made now: the server in this process makes nothing of it
        // while the act is measured.
        server().setReply(list.method, server().requestCount(list.method) + 1,
                          TestServerReply::successWithParamsText(
                                  QJsonDocument::fromVariant(answerWith(list, list.length))
                                          .toJson(QJsonDocument::Compact)));
    }

    // Serves the list on the next request for it; one the session asks
    // for comes with a new session, unless the session has it already.
    void serve(const ListAtBudget &list)
    {
        if (list.fetchedBySession && sessionServes(list))
            return;
        const int next = server().requestCount(list.method) + 1;
        serveNext(list);
        if (list.route == Route::ChargersSection) {
            const QString method = QStringLiteral("ZintuEnergy.GetAcquisitionTolerance");
            m_heldEnergyFetch = TestServerRequest();
            server().setHandler(method, server().requestCount(method) + 1, [this](const TestServerRequest &request) {
                m_heldEnergyFetch = request;
                return TestServerReply::none();
            });
        }
        if (!list.fetchedBySession)
            return;
        newSession(list, next);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!reconnecting(), TestBounds::allowing(30000));
        QVERIFY(sync());
        if (list.route == Route::ChargersSection)
            QTRY_VERIFY_WITH_TIMEOUT(m_heldEnergyFetch.id.isValid(), TestBounds::allowing(5000));
    }

    // Cuts the link, and returns once the new session has asked for the
    // list the next-th time.
    void newSession(const ListAtBudget &list, int next)
    {
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(reconnecting(), TestBounds::pageSettles());
        QVERIFY(server().waitForRequests(list.method, next, TestBounds::allowing(30000)));
    }

    // Holds back the answer to the next-th request for the list, until
    // release() (or cleanup(), where a test ends first).
    void holdBack(const ListAtBudget &list, int next)
    {
        m_heldList = TestServerRequest();
        server().setHandler(list.method, next, [this](const TestServerRequest &request) {
            m_heldList = request;
            return TestServerReply::none();
        });
    }

    void release(const TestServerReply &answer)
    {
        const TestServerRequest held = m_heldList;
        m_heldList = TestServerRequest();
        if (held.id.isValid())
            server().reply(held, answer);
    }

    // Opens the page of the list and brings it to where it shows the list,
    // at its length of the moment: the chargers' page is the main view's,
    // and its cards show once the energy manager has its answer.
    void openPage(const ListAtBudget &list)
    {
        prepare(list);
        if (QTest::currentTestFailed() || list.route == Route::ChargersSection)
            return;
        act(list);
    }

    // What reading the list adds at its peak, without the page: its
    // manager made on the same session and asked for the same list.
    void readingAlone(const ListAtBudget &list, double *added, qint64 *milliseconds)
    {
        serveNext(list);
        FreedMemory::release();
        ResidentSize::resetPeak();
        const double before = ResidentSize::megabytes("VmRSS:");
        {
            QObject owner;
            QElapsedTimer clock;
            clock.start();
            const std::function<QAbstractItemModel *()> read = list.readAlone(serverEngine(), &owner);
            QTRY_VERIFY_WITH_TIMEOUT(read() && read()->rowCount() >= list.length, TestBounds::allowing(30000));
            *milliseconds = clock.elapsed();
        }
        *added = ResidentSize::megabytes("VmHWM:") - before;
        // The entries go once the event loop turns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Whether the session holds the things at their budget already, as the
    // row before left them.
    bool sessionServes(const ListAtBudget &list)
    {
        return list.method == QLatin1String("Integrations.GetThings")
                && serverEngine()->thingManager()->things()->rowCount() == list.leading.size() + list.length;
    }

    // Brings the page to where one act shows the list.
    void prepare(const ListAtBudget &list)
    {
        switch (list.route) {
        case Route::SettingsEntry:
        case Route::SettingsEntryThenButton:
            click(find(QStringLiteral("serverMenuButton")));
            trigger(find(QStringLiteral("serverSettingsItem")));
            QTRY_VERIFY(find(QStringLiteral("serverSettingsEntry_") + list.entry, topPage()));
            if (list.route == Route::SettingsEntry)
                return;
            {
                const int asked = server().requestCount(list.method);
                click(find(QStringLiteral("serverSettingsEntry_") + list.entry, topPage()));
                QObject *button = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((button = find(list.button, topPage())) && button->property("visible").toBool(),
                                         TestBounds::allowing(5000));
                // The step's page asks for the list itself, or the button does.
                if (server().requestCount(list.method) > asked)
                    QVERIFY(sync());
            }
            return;
        case Route::MenuItem: {
            click(find(QStringLiteral("serverMenuButton")));
            QObject *item = nullptr;
            QTRY_VERIFY((item = find(list.entry)) && item->property("visible").toBool());
            return;
        }
        case Route::ChargersSection:
            showSection(QStringLiteral("chargersTab"));
            return;
        case Route::ConsumersTab: {
            QObject *tab = find(QStringLiteral("energyTab"));
            QVERIFY(tab);
            tap(tab);
            QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("energyView")), TestBounds::allowing(5000));
            return;
        }
        case Route::ReportProfileChargers: {
            click(find(QStringLiteral("serverMenuButton")));
            QObject *item = nullptr;
            QTRY_VERIFY((item = find(list.entry)) && item->property("visible").toBool());
            trigger(item);
            QObject *add = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((add = find(QStringLiteral("addReportProfileButton"))) && add->property("visible").toBool(),
                                     TestBounds::allowing(5000));
            click(add);
            QTRY_VERIFY(find(list.page));
            return;
        }
        case Route::AccountThings: {
            click(find(QStringLiteral("serverMenuButton")));
            trigger(find(QStringLiteral("serverSettingsItem")));
            QObject *entry = nullptr;
            QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_") + list.entry, topPage())));
            click(entry);
            QObject *add = nullptr;
            QTRY_VERIFY((add = find(QStringLiteral("addUserButton"))) && add->property("visible").toBool());
            click(add);
            QTRY_VERIFY(find(list.page)->property("opened").toBool());
            return;
        }
        }
    }

    // The act that shows the list.
    void act(const ListAtBudget &list)
    {
        switch (list.route) {
        case Route::SettingsEntry:
            click(find(QStringLiteral("serverSettingsEntry_") + list.entry, topPage()));
            return;
        case Route::SettingsEntryThenButton:
            click(find(list.button, topPage()));
            return;
        case Route::MenuItem:
            trigger(find(list.entry));
            return;
        case Route::ChargersSection:
            server().reply(m_heldEnergyFetch,
                           TestServerReply::success({{QStringLiteral("energyError"), QStringLiteral("EnergyErrorNoError")}}));
            return;
        case Route::ConsumersTab:
            set(QStringLiteral("energyTabs"), "currentIndex", 2);
            return;
        case Route::ReportProfileChargers:
            set(QStringLiteral("profileSelectionBox"), "currentIndex", 1);
            return;
        case Route::AccountThings: {
            // As a finger flips it: the value changes, then the box says so.
            QObject *allThings = find(QStringLiteral("scopeAccessAllThings"));
            QVERIFY(allThings);
            QVERIFY(QMetaObject::invokeMethod(allThings, "toggle"));
            QVERIFY(QMetaObject::invokeMethod(allThings, "toggled"));
            return;
        }
        }
    }

    // Has the list asked for the next-th time, its answer held back, and
    // its page open: opened first where the page stays open for a new
    // session, after it otherwise. A list the session fetches is asked for
    // by a new one.
    void askWithTheAnswerHeld(const ListAtBudget &list, bool withThePageOpen, int next)
    {
        if (withThePageOpen) {
            openPage(list);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY2(find(list.page), qPrintable(list.page));
        }
        holdBack(list, next);
        if (list.fetchedBySession) {
            newSession(list, next);
            if (QTest::currentTestFailed())
                return;
        }
        if (!withThePageOpen) {
            if (list.fetchedBySession)
                QTRY_VERIFY_WITH_TIMEOUT(!reconnecting(), TestBounds::allowing(30000));
            openPage(list);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(server().waitForRequests(list.method, next, TestBounds::allowing(30000)));
        QVERIFY(m_heldList.id.isValid());
    }

    // The page of the list, open and shown again after a new session
    // closed it.
    void bringBackThePage(const ListAtBudget &list)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!sessionDown(), TestBounds::allowing(30000));
        QObject *open = find(list.page);
        if (open && itemOf(open)->isVisible())
            return;
        returnHome();
        openPage(list);
    }

    bool everyViewShows(const ListAtBudget &list, qsizetype entries)
    {
        return std::all_of(list.views.cbegin(), list.views.cend(),
                           [&](const ViewOfList &view) { return viewShowing(list, view, entries); });
    }

    // The view of the list on its page once it shows every entry; null
    // otherwise.
    QQuickItem *filledView(const ListAtBudget &list, const ViewOfList &shown)
    {
        return viewShowing(list, shown, list.length);
    }

    // The view of the list once it shows at least that many entries.
    QQuickItem *viewShowing(const ListAtBudget &list, const ViewOfList &shown, qsizetype entries)
    {
        QObject *page = find(list.page);
        auto *view = page ? qobject_cast<QQuickItem *>(find(shown.view, page)) : nullptr;
        if (!view || !view->property("model").value<QAbstractItemModel *>())
            return nullptr;
        return view->property("count").toInt() >= entries ? view : nullptr;
    }

    // The name of the view's last row, and a text that row shows.
    static QPair<QString, QString> lastRow(const ViewOfList &shown, QQuickItem *view)
    {
        auto *model = view->property("model").value<QAbstractItemModel *>();
        const QHash<int, QByteArray> roles = model->roleNames();
        const QModelIndex last = model->index(model->rowCount() - 1, 0);
        const QString name = shown.nameRole.isEmpty() ? QString::number(last.row())
                                                      : model->data(last, roles.key(shown.nameRole)).toString();
        return {shown.rowPrefix + name, model->data(last, roles.key(shown.textRole)).toString()};
    }

    int rowsMade(const ViewOfList &shown)
    {
        QList<QQuickItem *> rows;
        collectNamed(window()->contentItem(), shown.rowPrefix, rows);
        return int(rows.size());
    }

    // The rows made once the view has settled: no delegate is being made
    // ahead of sight, and a polish and a frame have passed with no new row.
    // A view makes the rows it keeps ready over later turns of the event
    // loop, a few at a time: counted before, they are not all there yet.
    int settledRows(const ViewOfList &shown)
    {
        QQmlIncubationController *incubation = engine()->incubationController();
        const auto incubating = [incubation]() { return incubation ? incubation->incubatingObjectCount() : 0; };
        QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
        const QDeadlineTimer deadline(TestBounds::pageSettles());
        for (;;) {
            if (!QTest::qWaitFor([&incubating]() { return incubating() == 0; }, int(deadline.remainingTime()))) {
                QTest::qFail(qPrintable(shown.view + QStringLiteral(": rows still being made")), __FILE__, __LINE__);
                return rowsMade(shown);
            }
            const int before = rowsMade(shown);
            frames.clear();
            window()->update();
            QQuickTest::qWaitForPolish(window());
            // The frame may have come while the polish was awaited.
            if (!QTest::qWaitFor([&frames]() { return !frames.isEmpty(); }, int(deadline.remainingTime()))) {
                QTest::qFail("No frame came", __FILE__, __LINE__);
                return before;
            }
            const int after = rowsMade(shown);
            if (after == before && incubating() == 0)
                return after;
        }
    }

};

} // namespace ListsAtBudget

#endif // LISTSATBUDGET_H
