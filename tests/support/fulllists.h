/*
 * Builds a table of lists, each row pairing the request that fills a list with a maker of numbered
 * entries and a function that opens the list in the program. all() copies fixture entries out of
 * the test homes, and each row overlays a copy with values from the entry's number, so that
 * entries differ where it matters. Building the table sends no request: that waits until a row's
 * open function runs, or the function it returns, and a row's prepare has to change the home
 * before then. length() and params() turn a row into the reply to serve, cut to what one message
 * may hold. The functions in a row keep pointers to the engine, to managers and in one case to the
 * demo home, so these must outlive their use.
 */
#ifndef FULLLISTS_H
#define FULLLISTS_H

#include "demohome.h"
#include "testbackups.h"
#include "testconfiguration.h"
#include "testnetworkmanager.h"
#include "testrfid.h"
#include "testserver.h"
#include "testserverdebug.h"
#include "testsystem.h"
#include "testtags.h"
#include "testthingsetup.h"
#include "testusers.h"
#include "testzigbee.h"
#include "testzwave.h"

#include "admin/serverdebugmanager.h"
#include "admin/backupfiles.h"
#include "admin/mqttpolicies.h"
#include "admin/packages.h"
#include "admin/repositories.h"
#include "admin/serverconfigurations.h"
#include "admin/serverloggingcategories.h"
#include "admin/systemcontroller.h"
#include "admin/tokeninfos.h"
#include "admin/users.h"
#include "admin/usermanager.h"
#include "admin/zintuconfiguration.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "core/buildbudget.h"
#include "core/jsonvaluecount.h"
#include "core/receivelimit.h"
#include "engine/engine.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtags.h"
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialports.h"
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
#include "network/wirelessaccesspoints.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"
#include "overlay/energy/chargingconfigurations.h"
#include "overlay/energy/chargingschedules.h"
#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/reportprofiles.h"
#include "overlay/energy/scoreentries.h"
#include "overlay/energy/spotmarketproviderinfos.h"
#include "overlay/energy/zintuenergy.h"
#include "scripts/scriptmanager.h"
#include "scripts/scripts.h"
#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/thingdiscovery.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/browseritems.h"
#include "types/ioconnections.h"
#include "types/plugins.h"
#include "things/thingclasses.h"
#include "types/vendors.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QJsonDocument>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// Every list that a reply fills and that has a budget (BuildBudget), with
// what it takes to serve it from the test server with full entries, as a
// server sends them (the demo home's own, each numbered), at its budget or
// at as many as one message carries where that is fewer, and to watch the
// program take it in: what intakes at their budget cost the event loop and
// the memory is measured over this table by the benchmark and the tests.
struct FullList
{
    // A list and the number of rows it holds once taken in.
    struct Shown
    {
        // Meant to be called anew for each look instead of once: the answer can turn from null
        // into a list when a reply arrives, and for Wi-Fi networks the call itself sends the scan
        // request.
        std::function<QAbstractItemModel *()> list;
        qsizetype rows = 0;
    };
    // Opens the list on the engine, making its manager under owner where
    // the interface would, and asking for the list where a page would; the
    // list reads as null while it does not exist yet.
    using Open = std::function<std::function<QAbstractItemModel *()>(Engine *engine, QObject *owner)>;
    using Entry = std::function<QVariant(qsizetype n)>;
    using Prepare = std::function<void(DemoHome &demo)>;

    // Only the pointer is kept, so it must point to text that lasts, such as a string literal. The
    // name is what tells rows apart: one method can fill two lists, as
    // NetworkManager.GetNetworkDevices does.
    const char *name = "";
    BuildBudget budget{"", 0};
    // The request whose reply fills the list, and the list's key in it.
    QString method;
    // Not unique in the table: "tags" and "serialPorts" each stand under two methods, so a reply
    // has to be matched by its method as well.
    QString key;
    // The entry numbered n, from 1.
    Entry entryAt;
    // What else the reply holds.
    QVariantMap otherParams;
    // Whether a new session asks for the list on its own (the first
    // fetch); any other is asked for by its manager on a session that is up.
    bool fetchedBySession = false;
    // Run it once per measurement: a function made by listOf() creates a further manager under
    // owner on each call. Owner has to outlive the returned function, which holds a plain pointer
    // to that manager.
    Open open;
    // What the server's home needs for the list to be asked for.
    Prepare prepare;
    // The rows that n distinct entries make, where the list folds some.
    std::function<qsizetype(qsizetype n)> rowsOf = [](qsizetype n) { return n; };

    // The entries served: the budget's, or as many as one message carries
    // where that is fewer (the session refuses a message of more values, or
    // more bytes, than it holds).
    qsizetype length() const
    {
        // Entry 1 stands for all the others, so the numbered values should keep their width as n
        // grows; numbered() and numberedUuid() pad with zeros for that reason among others. The
        // entry is wrapped in an array because a JSON document needs an array or object at its
        // top.
        const QByteArray entry = QJsonDocument::fromVariant(QVariantList{entryAt(1)}).toJson(QJsonDocument::Compact);
        // With no other params this is "{}", two bytes, so the size subtracted below is never
        // zero.
        const QByteArray others = QJsonDocument::fromVariant(otherParams).toJson(QJsonDocument::Compact);
        // The 1 taken off is the array wrapped around the entry, which is no part of what each
        // further entry adds.
        const qsizetype values = JsonValueCount::count(entry, JsonRpcMessagePump::MaximumValues) - 1;
        // One hundredth of the limit is left free for what surrounds the params in the message. If
        // the limit were 100000 values, the other params counted 1 and an entry 12, this would
        // give (99000 - 1) / 12 = 8249 entries, rounded down.
        const qsizetype byValues = (JsonRpcMessagePump::MaximumValues * 99 / 100
                                    - JsonValueCount::count(others, JsonRpcMessagePump::MaximumValues))
                / values;
        // The text "[entry]" is two bytes longer than the entry; taking off one leaves the entry
        // and the comma that parts it from the next. An entry of 300 bytes measures 302 and is
        // charged 301, so a limit of 1000000 bytes with empty other params gives (990000 - 2) /
        // 301 = 3289 entries.
        const qsizetype byBytes = (ReceiveLimit::DefaultMaximumSize * 99 / 100 - others.size()) / (entry.size() - 1);
        // The smallest of the three wins. With a budget of 5000 and the example figures above, the
        // 3289 entries that fit by size would be served, and the list would stay below its budget.
        return qMin(budget.most, qMin(byValues, byBytes));
    }

    // The reply's params with the list at length(), as compact JSON text.
    QByteArray params() const
    {
        // Asked for once and kept, since every call of length() builds and serialises an entry
        // again.
        const qsizetype count = length();
        QVariantList entries;
        entries.reserve(count);
        // Counting starts at 1, as the entry makers expect. Number 0 is used for something else:
        // the param type id in the discovered things is numberedUuid(0).
        for (qsizetype n = 1; n <= count; ++n)
            entries.append(entryAt(n));
        QVariantMap params = otherParams;
        // Inserted after the other params are copied, so the list would replace a value of the
        // same key there.
        params.insert(key, entries);
        // Must stay compact, as in length(): indented text would take more bytes per entry than
        // were reckoned with and could pass the size limit.
        return QJsonDocument::fromVariant(params).toJson(QJsonDocument::Compact);
    }
};

namespace FullLists {

// The number is written in decimal into the last group, so 42 gives
// {00000000-0000-4000-8000-000000000042}. Different numbers give different ids up to twelve
// digits; a longer one would not parse and would give a null id. Number 0 still gives an id that
// is not null, because of the fixed 4 and 8.
inline QUuid numberedUuid(qsizetype n)
{
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// "Zone 00042": in the order of their numbers wherever they are sorted.
inline QString numbered(const QString &what, qsizetype n)
{
    // Five digits keep text order equal to number order up to 99999; "100000" would sort before
    // "99999". The placeholder is only in the part added here, so a percent sign in the given text
    // is left alone.
    return what + QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// Six bytes as colon-separated hex, the last three the number's.
inline QString numberedAddress(const char *first, qsizetype n)
{
    // Number 300 is 1 * 256 + 44, so with "b8:27:eb" in front it becomes b8:27:eb:00:01:2c. The
    // addresses repeat only after 16777216 numbers, when all three bytes have been used up.
    return QStringLiteral("%1:%2:%3:%4")
            .arg(QLatin1String(first))
            .arg(n / 65536 % 256, 2, 16, QLatin1Char('0'))
            .arg(n / 256 % 256, 2, 16, QLatin1Char('0'))
            .arg(n % 256, 2, 16, QLatin1Char('0'));
}

// A copy of a fixture's entry with values of its own.
inline QVariantMap withValues(QVariantMap entry, const QVariantMap &values)
{
    // Replaces a key the entry has and adds one it lacks. Only the top level is merged: a nested
    // map given here takes the place of the whole old one. The entry came in by value, so the
    // fixture that the caller holds stays as it was.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        entry.insert(value.key(), value.value());
    return entry;
}

// Listener n of a server configuration list on that port, at an address
// of its own.
inline std::function<QVariant(qsizetype n)> listenerOnPort(int port)
{
    // Number 300 listens at 10.0.1.44. The second part of the address is not wrapped, so it stays
    // a valid byte only for numbers below 16777216.
    return [port](qsizetype n) -> QVariant {
        // The two flags run through their four combinations every six entries: both are false for
        // 1 and 5, both true for 6. The list is therefore not filled with rows that all look
        // alike.
        return TestConfiguration::listener(numberedUuid(n).toString(),
                                           QStringLiteral("10.%1.%2.%3")
                                                   .arg(n / 65536).arg((n / 256) % 256).arg(n % 256),
                                           port, n % 2 == 0, n % 3 == 0);
    };
}

// Entry n of the lists that need no fixture entry to start from: the
// intakes' table and the pages' table take in the same entries.
inline QVariant mqttPolicy(qsizetype n)
{
    // The topics are built from the client's own name, so entry 42 holds client00042/state/# and
    // no two policies share a topic. Each entry carries two topics in one list and one in the
    // other, which makes it larger in values than its flat fields suggest.
    const QString client = numbered(QStringLiteral("client"), n);
    return TestConfiguration::policy(client, numbered(QStringLiteral("user"), n), numbered(QStringLiteral("secret"), n),
                                     {client + QStringLiteral("/state/#"), client + QStringLiteral("/events")},
                                     {client + QStringLiteral("/set/#")});
}

// Each file is dated an hour after the one before and is one byte larger, so sorting by name, time
// or size gives the same order. The version cycles through ten endings, 1.14.0 to 1.14.9, and so
// repeats across files.
inline QVariant backupFile(qsizetype n)
{
    return TestBackups::backupFile(numbered(QStringLiteral("zintu-backup-"), n) + QStringLiteral(".tar.gz"),
                                   QStringLiteral("1.14.%1").arg(n % 10), 1700000000 + n * 3600, 50000000 + n);
}

// The id and the display name carry the same number, and the flag alternates from entry to entry,
// so half of a long list is in each state.
inline QVariant repository(qsizetype n)
{
    return TestSystem::repositoryMap(numbered(QStringLiteral("repository"), n),
                                     numbered(QStringLiteral("Repository "), n), n % 2 == 0);
}

inline QVariant account(qsizetype n)
{
    return TestUsers::userMap(numbered(QStringLiteral("user"), n), numbered(QStringLiteral("Person "), n),
                              numbered(QStringLiteral("user"), n) + QStringLiteral("@example.com"),
                              {QStringLiteral("PermissionScopeControlThings")});
}

// Every token carries the user name "tester" and differs by id, device name and a time one second
// later than the last, so the list is that of one user with many devices.
inline QVariant signedInDevice(qsizetype n)
{
    return TestUsers::tokenMap(numberedUuid(n), QStringLiteral("tester"), numbered(QStringLiteral("Device "), n),
                               1700000000 + n);
}

// The number cast to int runs from 0 to 99 and starts again at 100. Name and address are what set
// two access points apart, as the frequency is the same for all.
inline QVariant accessPoint(qsizetype n)
{
    return TestNetworkManager::accessPointMap(numbered(QStringLiteral("Network "), n), numberedAddress("a0:00:00", n),
                                              int(n % 100), n % 2 == 0, 2.412);
}

// On an empty list this gives an empty map instead of failing. Entries made from it would then
// hold nothing but the values laid over them, and would be smaller than a server's, so the
// fixtures must be in place first.
inline QVariantMap firstOf(const QVariantList &list)
{
    return list.value(0).toMap();
}

// The owner deletes the manager as its QObject parent; callers only borrow the pointer. The engine
// is set after construction and before the manager is handed out, so no caller sees one without an
// engine.
template<typename Manager>
Manager *managerOf(Engine *engine, QObject *owner)
{
    auto *manager = new Manager(owner);
    manager->setEngine(engine);
    return manager;
}

// The list a manager made under owner holds.
template<typename Manager, typename List>
FullList::Open listOf(List *(Manager::*list)() const)
{
    // Nothing is made while the table is built; the manager comes into being when the row is
    // opened. The returned function asks the manager for its list on each call, so it needs no
    // list to exist at the time of opening. Converting List to the model type needs its full
    // definition, hence the header for every list type used below.
    return [list](Engine *engine, QObject *owner) {
        Manager *manager = managerOf<Manager>(engine, owner);
        return std::function<QAbstractItemModel *()>([manager, list]() { return (manager->*list)(); });
    };
}

// A list the engine holds.
template<typename List>
FullList::Open ofTheEngine(const std::function<List *(Engine *engine)> &list)
{
    // The owner is ignored and no request is sent here: the engine's own managers hold these
    // lists, and the rows using this are marked as fetched by the session. The list type has to be
    // written out at each use, because it cannot be deduced from a lambda passed as std::function.
    return [list](Engine *engine, QObject *) {
        return std::function<QAbstractItemModel *()>([engine, list]() { return list(engine); });
    };
}

// Call it once the homes hold their fixtures, as these are copied now and later changes to the
// homes do not reach most entries. The charging schedules are the exception: their maker keeps a
// reference to demo, so demo must live as long as that row is used.
inline QList<FullList> all(DemoHome &demo, TestServer &server)
{
    // Fills what every row needs and leaves the rest at the defaults: no other params, not fetched
    // by the session, an empty prepare and one row per entry. Since prepare can be empty, it has
    // to be tested before it is called; calling an empty std::function throws.
    const auto list = [](const char *name, const BuildBudget &budget, const char *method, const char *key,
                         const FullList::Entry &entryAt, const FullList::Open &open) {
        FullList made;
        made.name = name;
        made.budget = budget;
        made.method = QString::fromLatin1(method);
        made.key = QString::fromLatin1(key);
        made.entryAt = entryAt;
        made.open = open;
        return made;
    };
    // This and the two helpers after it take a row by value, change one field and return it, so
    // they can be nested around list() in any order within the table's initialiser.
    const auto bySession = [](FullList made) {
        made.fetchedBySession = true;
        return made;
    };
    // Sets the other params as a whole and merges nothing, so a second use on the same row would
    // discard the first. What is given here also counts against the message limits in length().
    const auto answeredWith = [](FullList made, const QVariantMap &otherParams) {
        made.otherParams = otherParams;
        return made;
    };
    // The function is only stored; it runs on the DemoHome later handed to it, which is how a row
    // can alter the home without touching it for the other rows while the table is built.
    const auto prepared = [](FullList made, const FullList::Prepare &prepare) {
        made.prepare = prepare;
        return made;
    };

    // A reference, but read only in this function: the rows keep copies of the maps and ids taken
    // from it.
    SampleHome &home = server.home();
    const QVariantMap wallbox = home.thing(QStringLiteral("Garage wallbox"));
    const QVariantMap thingClass = home.thingClass(QStringLiteral("sampleDimmableLight"));
    const QVariantMap ioConnection = firstOf(home.ioConnections);
    const QVariantMap plugin = firstOf(home.plugins);
    const QVariantMap vendor = firstOf(home.vendors);
    // Copied here, before any row's prepare can replace the networks in the demo home, so the node
    // rows can put back a known network from their own copy.
    const QVariantMap zigbeeAdapter = firstOf(demo.zigbee().adapters);
    const QVariantMap zigbeeNetwork = demo.zigbee().network(TestZigbee::homeNetworkUuid());
    const QVariantMap zigbeeNode = demo.zigbee().node(TestZigbee::homeNetworkUuid(), TestZigbee::bulbAddress());
    const QVariantMap zwavePort = firstOf(demo.zwave().serialPorts);
    const QVariantMap zwaveNetwork = demo.zwave().network(TestZWave::homeNetworkUuid());
    const QVariantMap zwaveNode = demo.zwave().node(TestZWave::homeNetworkUuid(), TestZWave::SwitchId);
    const QVariantMap modbusPort = firstOf(demo.modbus().serialPorts);
    const QVariantMap reportProfile = firstOf(demo.chargingSessions().reportProfiles);
    const QVariantMap zone = firstOf(demo.airConditioning().zones);
    const QVariantMap rfidTag = firstOf(demo.rfid().tags);
    const QVariantMap chargingConfiguration = firstOf(demo.energy().chargingConfigurations);
    const QVariantMap provider = firstOf(demo.energy().providers);
    // The tags are all put on this one thing, and it is also the thing whose browser items are
    // asked for.
    const QUuid light = home.thingId(QStringLiteral("Living room light"));
    const QUuid lightClass = home.thingClassId(QStringLiteral("sampleDimmableLight"));
    // The error field that the network replies carry beside their lists. It is shared, and
    // withValues() adds to a copy where a reply needs more.
    const QVariantMap networkAnswer{{QStringLiteral("networkManagerError"), QStringLiteral("NetworkManagerErrorNoError")}};
    // Only a short name for the function, called while the table is built; the port is then held
    // by the function it returns.
    const auto listener = &listenerOnPort;
    // Score entries that ended are dropped: the slots start from now on.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() / 900 * 900);

    return {
        bySession(list("things", ThingManager::ThingBudget, "Integrations.GetThings", "things",
                       [wallbox](qsizetype n) -> QVariant {
                           // Everything but the id and the name stays as in the wallbox fixture,
                           // so each row costs as much to take in as a thing with its full set of
                           // fields, all of one class.
                           return withValues(wallbox, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                                       {QStringLiteral("name"), numbered(QStringLiteral("Wallbox "), n)}});
                       },
                       ofTheEngine<Things>([](Engine *engine) { return engine->thingManager()->things(); }))),
        bySession(list("thing classes", ThingManager::ThingClassBudget, "Integrations.GetThingClasses", "thingClasses",
                       [thingClass](qsizetype n) -> QVariant {
                           // The types nested in the class are not renumbered: each class repeats
                           // the same ones, and only the class's own id and names differ.
                           return withValues(thingClass, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                                          {QStringLiteral("name"), numbered(QStringLiteral("class"), n)},
                                                          {QStringLiteral("displayName"), numbered(QStringLiteral("Class "), n)}});
                       },
                       ofTheEngine<ThingClasses>([](Engine *engine) { return engine->thingManager()->thingClasses(); }))),
        bySession(list("plugins", ThingManager::PluginBudget, "Integrations.GetPlugins", "plugins",
                       [plugin](qsizetype n) -> QVariant {
                           return withValues(plugin, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                                      {QStringLiteral("name"), numbered(QStringLiteral("Plugin "), n)}});
                       },
                       ofTheEngine<Plugins>([](Engine *engine) { return engine->thingManager()->plugins(); }))),
        bySession(list("vendors", ThingManager::VendorBudget, "Integrations.GetVendors", "vendors",
                       [vendor](qsizetype n) -> QVariant {
                           return withValues(vendor, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                                      {QStringLiteral("name"), numbered(QStringLiteral("vendor"), n)},
                                                      {QStringLiteral("displayName"), numbered(QStringLiteral("Vendor "), n)}});
                       },
                       ofTheEngine<Vendors>([](Engine *engine) { return engine->thingManager()->vendors(); }))),
        bySession(list("IO connections", ThingManager::IOConnectionBudget, "Integrations.GetIOConnections", "ioConnections",
                       [ioConnection](qsizetype n) -> QVariant {
                           // An IO connection has its id as the only difference here, so all of
                           // them join the same ends as the fixture does.
                           return withValues(ioConnection, {{QStringLiteral("id"), numberedUuid(n).toString()}});
                       },
                       ofTheEngine<IOConnections>([](Engine *engine) { return engine->thingManager()->ioConnections(); }))),
        bySession(list("tags", TagsManager::TagBudget, "Tags.GetTags", "tags",
                       [light](qsizetype n) -> QVariant {
                           // The thing, value and app id are the same for every tag; the numbered
                           // tag id alone keeps the entries distinct.
                           return TestTags::thingTag(light, numbered(QStringLiteral("tag"), n), QStringLiteral("1"),
                                                     TestTags::ownAppId());
                       },
                       ofTheEngine<Tags>([](Engine *engine) { return engine->tagsManager()->tags(); }))),
        bySession(list("scripts", ScriptManager::ScriptBudget, "Scripts.GetScripts", "scripts",
                       [](qsizetype n) -> QVariant {
                           return QVariantMap{{QStringLiteral("id"), numberedUuid(n).toString()},
                                              {QStringLiteral("name"), numbered(QStringLiteral("Script "), n)}};
                       },
                       ofTheEngine<Scripts>([](Engine *engine) { return engine->scriptManager()->scripts(); }))),
        bySession(list("MQTT policies", ZintuConfiguration::MqttPolicyBudget, "Configuration.GetMqttPolicies",
                       "mqttPolicies",
                       &mqttPolicy,
                       ofTheEngine<MqttPolicies>([](Engine *engine) { return engine->zintuConfiguration()->mqttPolicies(); }))),
        bySession(list("MQTT broker interfaces", ZintuConfiguration::ServerConfigurationBudget,
                       "Configuration.GetMqttServerConfigurations", "mqttServerConfigurations", listener(1883),
                       ofTheEngine<ServerConfigurations>([](Engine *engine) {
                           return engine->zintuConfiguration()->mqttServerConfigurations();
                       }))),
        answeredWith(
                bySession(list("TCP listeners", ZintuConfiguration::ServerConfigurationBudget,
                               "Configuration.GetConfigurations", "tcpServerConfigurations", listener(2222),
                               ofTheEngine<ServerConfigurations>([](Engine *engine) {
                                   // Both this row and the MQTT one above are made by the same
                                   // listener function and share a budget; the port and the list
                                   // read from the configuration tell them apart.
                                   return engine->zintuConfiguration()->tcpServerConfigurations();
                               }))),
                {{QStringLiteral("basicConfiguration"),
                  QVariantMap{{QStringLiteral("serverName"), demo.configuration().serverName},
                              {QStringLiteral("debugServerEnabled"), false}}}}),
        bySession(list("backups", ZintuConfiguration::BackupFileBudget, "Configuration.GetBackupFiles", "backupFiles",
                       &backupFile,
                       ofTheEngine<BackupFiles>([](Engine *engine) { return engine->zintuConfiguration()->backupFiles(); }))),
        bySession(list("packages", SystemController::PackageBudget, "System.GetPackages", "packages",
                       [](qsizetype n) -> QVariant {
                           // Both versions are the same for every package. The flags follow the
                           // remainders by 2 and 3, so packages 1 to 6 show every combination, as
                           // with the listeners.
                           return TestSystem::packageMap(numbered(QStringLiteral("package"), n),
                                                         numbered(QStringLiteral("Package "), n), QStringLiteral("1.0"),
                                                         QStringLiteral("1.1"), n % 2 == 0, n % 3 == 0);
                       },
                       ofTheEngine<Packages>([](Engine *engine) { return engine->systemController()->packages(); }))),
        bySession(list("repositories", SystemController::RepositoryBudget, "System.GetRepositories", "repositories",
                       &repository,
                       ofTheEngine<Repositories>([](Engine *engine) { return engine->systemController()->repositories(); }))),
        list("browser items", ThingManager::BrowserItemBudget, "Integrations.BrowseThing", "items",
             [](qsizetype n) -> QVariant {
                 // Written out in full because there is no fixture to start from. None of the
                 // items is browsable, so the list is one flat level.
                 return QVariantMap{{QStringLiteral("id"), numbered(QStringLiteral("item"), n)},
                                    {QStringLiteral("displayName"), numbered(QStringLiteral("Song "), n)},
                                    {QStringLiteral("description"), QStringLiteral("An artist, an album")},
                                    {QStringLiteral("icon"), QStringLiteral("BrowserIconMusic")},
                                    {QStringLiteral("mediaIcon"), QStringLiteral("MediaBrowserIconNone")},
                                    {QStringLiteral("thumbnail"), QString()},
                                    {QStringLiteral("browsable"), false},
                                    {QStringLiteral("executable"), true},
                                    {QStringLiteral("disabled"), false},
                                    {QStringLiteral("actionTypeIds"), QVariantList()}};
             },
             [light](Engine *engine, QObject *) {
                 // Browsing sends the request at once and returns the list that its reply fills.
                 // The list is held through a QPointer, so the function below gives null, not a
                 // dangling pointer, if the list is deleted meanwhile.
                 QPointer<BrowserItems> items = engine->thingManager()->browseThing(light);
                 return std::function<QAbstractItemModel *()>([items]() { return items.data(); });
             }),
        list("discovered things", ThingDiscovery::DescriptorBudget, "Integrations.DiscoverThings", "thingDescriptors",
             [lightClass](qsizetype n) -> QVariant {
                 // The param type id is the same for every descriptor, as params of one class
                 // would have it. It uses number 0, which no descriptor's own id takes, since
                 // those start at 1.
                 return TestThingSetup::descriptor(numberedUuid(n), lightClass, numbered(QStringLiteral("Light "), n),
                                                   {QVariantMap{{QStringLiteral("paramTypeId"), numberedUuid(0).toString()},
                                                                {QStringLiteral("value"), QStringLiteral("10.0.0.1")}}});
             },
             [lightClass](Engine *engine, QObject *owner) {
                 // Here the discovery object is itself the model, so there is no list to wait for
                 // and the function never returns null. The engine has to be set before the
                 // discovery is started.
                 auto *discovery = new ThingDiscovery(owner);
                 discovery->setEngine(engine);
                 discovery->discoverThings(lightClass);
                 return std::function<QAbstractItemModel *()>([discovery]() { return discovery; });
             }),
        list("accounts", UserManager::UserBudget, "Users.GetUsers", "users",
             &account,
             listOf(&UserManager::users)),
        list("signed-in devices", UserManager::TokenBudget, "Users.GetTokens", "tokenInfoList",
             &signedInDevice,
             listOf(&UserManager::tokenInfos)),
        list("server logging categories", ServerDebugManager::CategoryBudget, "Debug.GetLoggingCategories",
             "loggingCategories",
             [](qsizetype n) -> QVariant {
                 return TestServerDebug::category(numbered(QStringLiteral("Category"), n),
                                                  QStringLiteral("LoggingLevelWarning"),
                                                  QStringLiteral("LoggingCategoryTypePlugin"));
             },
             listOf(&ServerDebugManager::categories)),
        answeredWith(list("wired network devices", NetworkManager::NetworkDeviceBudget,
                          "NetworkManager.GetNetworkDevices", "wiredNetworkDevices",
                          [](qsizetype n) -> QVariant {
                              // Wired and Wi-Fi devices come in one reply. This row serves the
                              // Wi-Fi list empty and the next one does the reverse, so that each
                              // measures the intake of a single list while the reply keeps both
                              // keys.
                              return withValues(TestNetworkManager::fixtureWiredDevice(),
                                                {{QStringLiteral("interface"), numbered(QStringLiteral("eth"), n)},
                                                 {QStringLiteral("macAddress"), numberedAddress("b8:27:eb", n)}});
                          },
                          listOf(&NetworkManager::wiredNetworkDevices)),
                     withValues(networkAnswer, {{QStringLiteral("wirelessNetworkDevices"), QVariantList()}})),
        answeredWith(list("Wi-Fi network devices", NetworkManager::NetworkDeviceBudget,
                          "NetworkManager.GetNetworkDevices", "wirelessNetworkDevices",
                          [](qsizetype n) -> QVariant {
                              // The addresses are the same as those of the wired row for equal
                              // numbers; they do not meet, because the other list is empty in each
                              // reply.
                              return withValues(TestNetworkManager::fixtureWirelessDevice(),
                                                {{QStringLiteral("interface"), numbered(QStringLiteral("wlan"), n)},
                                                 {QStringLiteral("macAddress"), numberedAddress("b8:27:eb", n)}});
                          },
                          listOf(&NetworkManager::wirelessNetworkDevices)),
                     withValues(networkAnswer, {{QStringLiteral("wiredNetworkDevices"), QVariantList()}})),
        answeredWith(list("Wi-Fi networks", NetworkManager::AccessPointBudget, "NetworkManager.GetWirelessAccessPoints",
                          "wirelessAccessPoints",
                          &accessPoint,
                          [](Engine *engine, QObject *owner) {
                              NetworkManager *manager = managerOf<NetworkManager>(engine, owner);
                              // The access points belong to a device, so this takes two replies:
                              // first the devices, from the home as it is, then the scan of the
                              // first one. The function has to be called repeatedly, as no signal
                              // starts the second step.
                              return std::function<QAbstractItemModel *()>(
                                      [manager, scanned = false]() mutable -> QAbstractItemModel * {
                                          // The cast gives null when there is no device to cast,
                                          // and the function then reports that the list does not
                                          // exist yet.
                                          auto *device = qobject_cast<WirelessNetworkDevice *>(
                                                  manager->wirelessNetworkDevices()->get(0));
                                          // The flag lets the scan be asked for once, on the first
                                          // call that finds a device; without it every look would
                                          // send another request. It lives in the function object,
                                          // so a copy made before the first scan would ask again
                                          // on its own.
                                          if (device && !scanned) {
                                              manager->refreshWifis(device->interface());
                                              scanned = true;
                                          }
                                          return device ? device->accessPoints() : nullptr;
                                      });
                          }),
                     networkAnswer),
        list("Zigbee adapters", ZigbeeManager::AdapterBudget, "Zigbee.GetAdapters", "adapters",
             [zigbeeAdapter](qsizetype n) -> QVariant {
                 return withValues(zigbeeAdapter, {{QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyZB"), n)},
                                                   {QStringLiteral("name"), numbered(QStringLiteral("Stick "), n)}});
             },
             listOf(&ZigbeeManager::adapters)),
        list("Zigbee networks", ZigbeeManager::NetworkBudget, "Zigbee.GetNetworks", "zigbeeNetworks",
             [zigbeeNetwork](qsizetype n) -> QVariant {
                 // The id is written without braces, unlike the Z-Wave network ids further down.
                 // The serial port is numbered too, so no two networks share an adapter.
                 return withValues(zigbeeNetwork,
                                   {{QStringLiteral("networkUuid"), numberedUuid(n).toString(QUuid::WithoutBraces)},
                                    {QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyZB"), n)}});
             },
             listOf(&ZigbeeManager::networks)),
        prepared(list("Zigbee nodes of a network", ZigbeeManager::NodeBudget, "Zigbee.GetNodes", "zigbeeNodes",
                      [zigbeeNode](qsizetype n) -> QVariant {
                          // The network address goes back to 0 at 65000 and so stays within 16
                          // bits. Entry 65001 has the same one as entry 1, and the numbered
                          // ieeeAddress still sets the two apart.
                          return withValues(zigbeeNode, {{QStringLiteral("ieeeAddress"), numberedAddress("00:12:4b", n)},
                                                         {QStringLiteral("networkAddress"), int(n % 65000)}});
                      },
                      [](Engine *engine, QObject *owner) {
                          // The nodes hang on a network, so the list reads as null until the
                          // networks have arrived. The count is checked before the first network
                          // is used, as the function may be called while there is none.
                          ZigbeeNetworks *networks = managerOf<ZigbeeManager>(engine, owner)->networks();
                          return std::function<QAbstractItemModel *()>([networks]() -> QAbstractItemModel * {
                              return networks->count() > 0 ? networks->get(0)->nodes() : nullptr;
                          });
                      }),
                 [zigbeeNetwork](DemoHome &home) { home.zigbee().networks = {zigbeeNetwork}; }),
        list("Z-Wave serial ports", ZWaveManager::SerialPortBudget, "ZWave.GetSerialPorts", "serialPorts",
             [zwavePort](qsizetype n) -> QVariant {
                 return withValues(zwavePort, {{QStringLiteral("systemLocation"), numbered(QStringLiteral("/dev/ttyZW"), n)}});
             },
             listOf(&ZWaveManager::serialPorts)),
        list("Z-Wave networks", ZWaveManager::NetworkBudget, "ZWave.GetNetworks", "networks",
             [zwaveNetwork](qsizetype n) -> QVariant {
                 return withValues(zwaveNetwork, {{QStringLiteral("networkUuid"), numberedUuid(n).toString()},
                                                  {QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyZW"), n)}});
             },
             listOf(&ZWaveManager::networks)),
        [&]() {
            // A node's id is one byte: the rest are the same nodes again.
            FullList nodes = prepared(
                    list("Z-Wave nodes of a network", ZWaveManager::NodeBudget, "ZWave.GetNodes", "nodes",
                         [zwaveNode](qsizetype n) -> QVariant {
                             // Ids run from 1 to 255, then 0 for entry 256 and 1 again for entry
                             // 257. A longer list therefore sends each node more than once, with a
                             // different name every time.
                             return withValues(zwaveNode, {{QStringLiteral("nodeId"), int(n % 256)},
                                                           {QStringLiteral("name"), numbered(QStringLiteral("Node "), n)}});
                         },
                         [](Engine *engine, QObject *owner) {
                             // As with the Zigbee nodes, the first network has to be there before
                             // its nodes can be read. The prepare function below leaves exactly
                             // one network in the home, so the first is the one meant.
                             ZWaveNetworks *networks = managerOf<ZWaveManager>(engine, owner)->networks();
                             return std::function<QAbstractItemModel *()>([networks]() -> QAbstractItemModel * {
                                 return networks->count() > 0 ? networks->get(0)->nodes() : nullptr;
                             });
                         }),
                    [zwaveNetwork](DemoHome &home) { home.zwave().networks = {zwaveNetwork}; });
            // For 300 entries this gives 256 rows, the last 44 being the nodes 1 to 44 again; for
            // 200 it gives 200. Whoever waits for the list to fill must compare with this and not
            // with length(), or the wait would never end.
            nodes.rowsOf = [](qsizetype n) { return qMin<qsizetype>(n, 256); };
            return nodes;
        }(),
        list("Modbus RTU serial ports", ModbusRtuManager::SerialPortBudget, "ModbusRtu.GetSerialPorts", "serialPorts",
             [modbusPort](qsizetype n) -> QVariant {
                 return withValues(modbusPort, {{QStringLiteral("systemLocation"), numbered(QStringLiteral("/dev/ttyMB"), n)}});
             },
             listOf(&ModbusRtuManager::serialPorts)),
        answeredWith(list("Modbus RTU masters", ModbusRtuManager::MasterBudget, "ModbusRtu.GetModbusRtuMasters",
                          "modbusRtuMasters",
                          [](qsizetype n) -> QVariant {
                              // The fixture is fetched anew for each entry and not copied up front
                              // as the maps above are; the uuid and the serial port are then
                              // numbered over it.
                              return withValues(TestModbusRtu::fixtureMaster(),
                                                {{QStringLiteral("modbusUuid"), numberedUuid(n).toString()},
                                                 {QStringLiteral("serialPort"), numbered(QStringLiteral("/dev/ttyMB"), n)}});
                          },
                          listOf(&ModbusRtuManager::modbusRtuMasters)),
                     {{QStringLiteral("modbusError"), QStringLiteral("ModbusRtuErrorNoError")}}),
        list("charging report profiles", ChargingSessions::ReportProfileBudget, "ChargingSessions.GetReportProfiles",
             "reportProfiles",
             [reportProfile](qsizetype n) -> QVariant {
                 return withValues(reportProfile, {{QStringLiteral("reportProfileId"), numberedUuid(n).toString()},
                                                   {QStringLiteral("name"), numbered(QStringLiteral("Profile "), n)}});
             },
             listOf(&ChargingSessions::reportProfiles)),
        list("chargers", ZintuEnergy::ChargerBudget, "ZintuEnergy.GetChargingConfigurations", "chargingConfigurations",
             [chargingConfiguration](qsizetype n) -> QVariant {
                 // Only the charger's id is replaced, so every configuration has the fixture's
                 // settings.
                 return withValues(chargingConfiguration, {{QStringLiteral("evChargerId"), numberedUuid(n).toString()}});
             },
             listOf(&ZintuEnergy::chargingConfigurations)),
        list("spot market providers", ZintuEnergy::SpotMarketProviderBudget,
             "ZintuEnergy.GetAvailableSpotMarketProviders", "providers",
             [provider](qsizetype n) -> QVariant {
                 return withValues(provider, {{QStringLiteral("providerId"), numberedUuid(n).toString()},
                                              {QStringLiteral("name"), numbered(QStringLiteral("Provider "), n)}});
             },
             listOf(&ZintuEnergy::availableSpotMarketProviders)),
        list("charging schedules", ZintuEnergy::ChargingScheduleBudget, "ZintuEnergy.GetChargingSchedules",
             "chargingSchedules",
             [&demo, start](qsizetype n) -> QVariant {
                 // One-minute schedules laid end to end: each starts at the second the one before
                 // it ends, so they never overlap. All belong to the same charger, which leaves
                 // the times as the only difference between them.
                 const QDateTime from = start.addSecs(60 * n);
                 return QVariantMap{{QStringLiteral("evChargerId"), demo.energy().garageWallboxId().toString()},
                                    {QStringLiteral("startDateTime"), from.toSecsSinceEpoch()},
                                    {QStringLiteral("endDateTime"), from.addSecs(60).toSecsSinceEpoch()},
                                    {QStringLiteral("action"),
                                     QVariantMap{{QStringLiteral("chargingEnabled"), true},
                                                 {QStringLiteral("maxChargingCurrent"), 16},
                                                 {QStringLiteral("issuer"),
                                                  QStringLiteral("ChargingActionIssuerSurplusCharging")}}}};
             },
             listOf(&ZintuEnergy::chargingSchedules)),
        prepared(list("spot market score entries", ZintuEnergy::ScoreEntryBudget,
                      "ZintuEnergy.GetSpotMarketScoreEntries", "spotMarketScoreEntries",
                      [start](qsizetype n) -> QVariant {
                          // Entry n starts n quarter hours after the rounded time. At 1700000000
                          // seconds, start is 1699999200 and entry 1 begins at 1700000100, so even
                          // the first slot is still to come when the table is built. Served much
                          // later, the first slots would have ended and fewer rows would remain.
                          const QDateTime from = start.addSecs(900 * n);
                          // The value runs from 0.1 to 6.1 in steps of 1 and the weighting from 0
                          // to 1 in hundredths: entry 100 gets 1.00, entry 101 gets 0. The cast to
                          // double is needed, as whole-number division would give 0 for nearly
                          // all.
                          return QVariantMap{{QStringLiteral("startDateTime"), from.toSecsSinceEpoch()},
                                             {QStringLiteral("endDateTime"), from.addSecs(900).toSecsSinceEpoch()},
                                             {QStringLiteral("value"), 0.1 + n % 7},
                                             {QStringLiteral("weighting"), double(n % 101) / 100}};
                      },
                      listOf(&ZintuEnergy::spotMarketScoreEntries)),
                 [](DemoHome &home) {
                     // Only this key is changed and the rest of the configuration stays. The
                     // parameter is the demo home and hides the sample home of the same name
                     // outside, as in the other prepare functions.
                     home.energy().spotMarketConfiguration.insert(QStringLiteral("spotMarketEnabled"), true);
                 }),
        list("RFID tags", RfidManager::TagBudget, "Rfid.GetTags", "tags",
             [rfidTag](qsizetype n) -> QVariant {
                 // These are the entries for the method Rfid.GetTags; they share the key "tags"
                 // with the things' tags but have their own fields, and the inventory item id is
                 // what makes each one distinct.
                 return withValues(rfidTag, {{QStringLiteral("inventoryItemId"), numberedUuid(n).toString()},
                                             {QStringLiteral("displayName"), numbered(QStringLiteral("Card "), n)}});
             },
             listOf(&RfidManager::tags)),
        list("air-conditioning zones", AirConditioningManager::ZoneBudget, "AirConditioning.GetZones", "zones",
             [zone](qsizetype n) -> QVariant {
                 return withValues(zone, {{QStringLiteral("id"), numberedUuid(n).toString()},
                                          {QStringLiteral("name"), numbered(QStringLiteral("Zone "), n)}});
             },
             listOf(&AirConditioningManager::zoneInfos)),
    };
}

} // namespace FullLists

#endif // FULLLISTS_H
