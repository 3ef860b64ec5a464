/*
 * Holds a table of the client's lists, with what a test needs to fill each one from a scripted
 * server. A test picks a row, runs its prepare function if there is one, has the server answer
 * method with params(count), and calls open. Preparing comes first because open may hand a new
 * manager its engine, which can set off requests at once. Opening has two stages: open returns a
 * function that the test calls for the model, since some lists exist only after an earlier reply
 * has arrived.
 */
#ifndef FILLEDLISTS_H
#define FILLEDLISTS_H

#include "barelists.h"
#include "testserver.h"

#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/serverdebugmanager.h"
#include "admin/serverloggingcategories.h"
#include "admin/tokeninfos.h"
#include "admin/usermanager.h"
#include "admin/users.h"
#include "admin/zintuconfiguration.h"
#include "engine/engine.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenodes.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevices.h"
#include "scripts/scriptmanager.h"
#include "scripts/scripts.h"
#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/thingmanager.h"
#include "types/ioconnections.h"

#include <QAbstractItemModel>
#include <QList>

#include <functional>

// A list that a reply fills, other than those of the first fetch, with what
// it takes to fill it from the test server with bare entries (see
// BareLists) and to watch it fill.
struct FilledList
{
    using Entries = std::function<QByteArray(qsizetype count)>;
    using Open = std::function<std::function<QAbstractItemModel *()>(Engine *engine, QObject *owner)>;
    using Prepare = std::function<void(TestServer &server)>;

    // A row made this way has empty functions for entries and open; calling either, or params(),
    // throws std::bad_function_call.
    FilledList() = default;
    FilledList(const QString &method, const char *key, const Entries &entries, const BuildBudget &budget,
               bool inFirstFetch, const Open &open, const Prepare &prepare = nullptr,
               const QByteArray &otherParams = QByteArray(), qsizetype rowsAtBudget = -1)
        : method(method),
          key(key),
          entries(entries),
          budget(budget),
          inFirstFetch(inFirstFetch),
          open(open),
          prepare(prepare),
          otherParams(otherParams),
          rowsAtBudget(rowsAtBudget)
    {
    }

    // The params of a reply of count entries.
    QByteArray params(qsizetype count) const { return BareLists::params(key, entries(count), otherParams); }

    // The request whose reply fills it, and the list's key in the reply.
    QString method;
    // The row keeps the pointer and not a copy of the text, so pass a string literal or something
    // else that outlives the row.
    const char *key = nullptr;
    // count bare entries, each of its own id.
    Entries entries;
    BuildBudget budget{"", 0};
    // Whether the first fetch asks for it; any other is asked for once the
    // session is up.
    bool inFirstFetch = false;
    // Opens the list on the engine, making its manager under owner if the
    // interface would, and gives the list: null while it does not exist yet.
    Open open;
    // What else the server answers for the list to be asked for.
    Prepare prepare;
    // The reply's other members (",\"key\":value").
    QByteArray otherParams;
    // The rows that a list at its budget makes, where entries share an id.
    qsizetype rowsAtBudget = -1;
};

namespace FilledLists {

// The reply that creates the one network and the Zigbee node entries both use this id. If they
// differed, the nodes would name a network that the client has not been told of.
inline const QByteArray networkOfTheNodes = "{00000000-0000-4000-8000-00000000abcd}";

// Manager needs a constructor that takes its parent and a setEngine(). A new manager is made on
// each call and belongs to owner, so owner has to stay alive for as long as the test uses the
// list.
template<typename Manager>
Manager *managerOf(Engine *engine, QObject *owner)
{
    auto *manager = new Manager(owner);
    manager->setEngine(engine);
    return manager;
}

// Builds a fresh table on each call. No engine, manager or server is touched until the test calls
// a row's open or prepare.
inline QList<FilledList> all()
{
    using namespace BareLists;
    // Makes a generator of entries that differ in the field named by key, even where that field is
    // no uuid in real use, such as serialPort or username. The text in members is the same for all
    // entries and starts with a comma because it continues a JSON object: the tags share appId and
    // tagId and differ in thingId. Both arguments are captured by value, as the generator runs
    // after this call has returned.
    const auto uuids = [](const char *key, const QByteArray &members = QByteArray()) {
        return [key, members](qsizetype count) { return withUuids(count, key, members); };
    };
    // For a list that exists as soon as its manager does: the function gives the same pointer each
    // time.
    const auto list = [](QAbstractItemModel *model) { return [model]() { return model; }; };
    // Makes a prepare function for node lists, which need a network to belong to. It scripts the
    // request for networks to answer with a single entry, so that get(0) in the row's open
    // function finds it.
    const auto oneNetwork = [](const char *method, const char *key) {
        return [method, key](TestServer &server) {
            server.setReply(QString::fromLatin1(method),
                            TestServerReply::successWithParamsText(
                                    params(key, "[{\"networkUuid\":\"" + networkOfTheNodes + "\"}]")));
        };
    };
    // The values are positional, in the order of the constructor's parameters. Budgets are taken
    // from the classes that own the lists, so a changed limit carries over to the tests. Rows
    // marked true for the first fetch reach their list through the engine's own objects and ignore
    // owner; the others make a manager under it.
    return {
            {QStringLiteral("Zigbee.GetNetworks"), "zigbeeNetworks", uuids("networkUuid"),
             ZigbeeManager::NetworkBudget, false,
             [list](Engine *engine, QObject *owner) {
                 return list(managerOf<ZigbeeManager>(engine, owner)->networks());
             },
             nullptr},
            {QStringLiteral("Zigbee.GetNodes"), "zigbeeNodes",
             uuids("ieeeAddress", ",\"networkUuid\":\"" + networkOfTheNodes + '"'), ZigbeeManager::NodeBudget, false,
             [](Engine *engine, QObject *owner) {
                 ZigbeeNetworks *networks = managerOf<ZigbeeManager>(engine, owner)->networks();
                 // The network arrives with a later reply, so the count is looked up on each call:
                 // null while it is 0, then the node list of the first network. A test has to call
                 // again until it gets a model.
                 return std::function<QAbstractItemModel *()>([networks]() -> QAbstractItemModel * {
                     return networks->count() > 0 ? networks->get(0)->nodes() : nullptr;
                 });
             },
             oneNetwork("Zigbee.GetNetworks", "zigbeeNetworks")},
            {QStringLiteral("Zigbee.GetAdapters"), "adapters", uuids("serialPort"), ZigbeeManager::AdapterBudget,
             false,
             [list](Engine *engine, QObject *owner) {
                 return list(managerOf<ZigbeeManager>(engine, owner)->adapters());
             },
             nullptr},
            {QStringLiteral("ZWave.GetNetworks"), "networks", uuids("networkUuid"), ZWaveManager::NetworkBudget,
             false,
             [list](Engine *engine, QObject *owner) {
                 return list(managerOf<ZWaveManager>(engine, owner)->networks());
             },
             nullptr},
            {QStringLiteral("ZWave.GetNodes"), "nodes",
             [](qsizetype count) { return withNumbers(count, "nodeId"); }, ZWaveManager::NodeBudget, false,
             [](Engine *engine, QObject *owner) {
                 // Works in two steps like the Zigbee nodes, but the entries carry numbers as ids
                 // and do not name their network.
                 ZWaveNetworks *networks = managerOf<ZWaveManager>(engine, owner)->networks();
                 return std::function<QAbstractItemModel *()>([networks]() -> QAbstractItemModel * {
                     return networks->count() > 0 ? networks->get(0)->nodes() : nullptr;
                 });
             },
             oneNetwork("ZWave.GetNetworks", "networks"), QByteArray(),
             // A node's id is one byte: the rest are the same nodes again.
             256},
            {QStringLiteral("Configuration.GetMqttPolicies"), "mqttPolicies", uuids("clientId"),
             ZintuConfiguration::MqttPolicyBudget, true,
             [list](Engine *engine, QObject *) { return list(engine->zintuConfiguration()->mqttPolicies()); },
             nullptr},
            {QStringLiteral("Configuration.GetMqttServerConfigurations"), "mqttServerConfigurations", uuids("id"),
             ZintuConfiguration::ServerConfigurationBudget, true,
             [list](Engine *engine, QObject *) {
                 return list(engine->zintuConfiguration()->mqttServerConfigurations());
             },
             nullptr},
            {QStringLiteral("Configuration.GetConfigurations"), "tcpServerConfigurations", uuids("id"),
             ZintuConfiguration::ServerConfigurationBudget, true,
             [list](Engine *engine, QObject *) {
                 // Shares its budget constant with the MQTT server list above, so a change to that
                 // limit moves both rows.
                 return list(engine->zintuConfiguration()->tcpServerConfigurations());
             },
             nullptr},
            {QStringLiteral("Scripts.GetScripts"), "scripts", uuids("id"), ScriptManager::ScriptBudget, true,
             [list](Engine *engine, QObject *) { return list(engine->scriptManager()->scripts()); }, nullptr},
            {QStringLiteral("Tags.GetTags"), "tags", uuids("thingId", ",\"appId\":\"zintu:app\",\"tagId\":\"t\""),
             TagsManager::TagBudget, true,
             [list](Engine *engine, QObject *) { return list(engine->tagsManager()->tags()); }, nullptr},
            {QStringLiteral("Integrations.GetIOConnections"), "ioConnections", uuids("id"),
             ThingManager::IOConnectionBudget, true,
             [list](Engine *engine, QObject *) { return list(engine->thingManager()->ioConnections()); }, nullptr},
            {QStringLiteral("Users.GetUsers"), "users", uuids("username"), UserManager::UserBudget, false,
             [list](Engine *engine, QObject *owner) {
                 return list(managerOf<UserManager>(engine, owner)->users());
             },
             nullptr},
            {QStringLiteral("Users.GetTokens"), "tokenInfoList", uuids("id"), UserManager::TokenBudget, false,
             [list](Engine *engine, QObject *owner) {
                 // This is a separate UserManager from the one that the users row makes, so
                 // opening one list does not reuse the other's manager.
                 return list(managerOf<UserManager>(engine, owner)->tokenInfos());
             },
             nullptr},
            {QStringLiteral("NetworkManager.GetNetworkDevices"), "wiredNetworkDevices", uuids("interface"),
             NetworkManager::NetworkDeviceBudget, false,
             [list](Engine *engine, QObject *owner) {
                 return list(managerOf<NetworkManager>(engine, owner)->wiredNetworkDevices());
             },
             nullptr},
            {QStringLiteral("Debug.GetLoggingCategories"), "loggingCategories", uuids("name"),
             ServerDebugManager::CategoryBudget, false,
             [list](Engine *engine, QObject *owner) {
                 // Given an engine, the manager asks for the categories.
                 return list(managerOf<ServerDebugManager>(engine, owner)->categories());
             },
             nullptr},
            {QStringLiteral("ModbusRtu.GetModbusRtuMasters"), "modbusRtuMasters", uuids("modbusUuid"),
             ModbusRtuManager::MasterBudget, false,
             [list](Engine *engine, QObject *owner) {
                 // The reply of this row carries an error member beside the list. Its text starts
                 // with a comma because it is added after the list in the same JSON object.
                 return list(managerOf<ModbusRtuManager>(engine, owner)->modbusRtuMasters());
             },
             nullptr, ",\"modbusError\":\"ModbusRtuErrorNoError\""},
    };
}

} // namespace FilledLists

#endif // FILLEDLISTS_H
