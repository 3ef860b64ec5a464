/*
 * Tests the application's list models with QtTest, first against a contract they share and then
 * one by one where they differ. ListFixture hides each concrete list behind std::function members,
 * so contract_data() can describe a list as a table row and contract() can run the same checks on
 * it, whatever the item type. The count test reuses that table. The later tests build concrete
 * lists directly and look at lookups with duplicates, ids that change while listed, clearing,
 * removal and change signals. Several run with few and with many rows, since a list may search its
 * rows or a table. Ids come from small integers through idFor(), so the numbers in a test tell
 * which item is meant.
 */
#include "admin/packages.h"
#include "admin/repositories.h"
#include "admin/tokeninfos.h"
#include "admin/users.h"
#include "fieldbus/zigbee/zigbeeadapters.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "fieldbus/zigbee/zigbeenodes.h"
#include "admin/mqttpolicies.h"
#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "scripts/script.h"
#include "scripts/scripts.h"
#include "things/tags.h"
#include "fieldbus/zwave/zwavenetworks.h"
#include "fieldbus/zwave/zwavenodes.h"
#include "types/actiontypes.h"
#include "types/browseritems.h"
#include "types/eventtypes.h"
#include "types/ioconnections.h"
#include "types/params.h"
#include "types/paramtypes.h"
#include "types/plugins.h"
#include "types/states.h"
#include "types/statetypes.h"
#include "types/vendors.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Makes a readable, repeatable id from a number, so two calls with the same n name the same item.
// n must not be negative and must fit in twelve digits, or the text is no longer a well-formed
// UUID.
QUuid idFor(int n)
{
    // The number is written in decimal and padded with zeros to the last group's twelve places:
    // idFor(42) ends in 000000000042. Decimal digits are also hex digits, so the text parses.
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// The rows of a lookup test: "others" entries beside those it looks up,
// fewer and more than a list looks through before it keeps a table.
void addFewAndManyRows()
{
    // The column name has to match the QFETCH(int, others) of the tests that call this from their
    // _data function.
    QTest::addColumn<int>("others");
    // Two others beside the two or three items a test adds itself make a list of four or five
    // rows.
    QTest::newRow("few rows") << 2;
    QTest::newRow("many rows") << 40;
}

// Connections of ends of their own, numbered from 100 (ids), 200 (input
// things) and 300 (output things), beside those a case looks at.
void upsertOthers(IOConnections &connections, int others)
{
    // With i = 0 this makes connection 100 from thing 200 to thing 300; with 40 others the ids
    // stop at 139, 239 and 339, so the ranges never meet. State types 20 and 40 are the ones the
    // tests use for their own connections as well, so only the thing id tells the ends apart.
    for (int i = 0; i < others; ++i)
        connections.upsertIOConnection(new IOConnection(idFor(100 + i), idFor(200 + i), idFor(20), idFor(300 + i),
                                                        idFor(40), false));
}

// How one list is made, filled and searched, so that one table checks the
// common contract of every list.
struct ListFixture
{
    // Returns a new list that the caller owns; the tests put it into a unique_ptr at once.
    std::function<QAbstractItemModel *()> create;
    // Adds an item whose id (and name) derive from n, returns it.
    std::function<QObject *(QAbstractItemModel *, int n)> add;
    // The list's own lookup by the id that derives from n.
    std::function<QObject *(QAbstractItemModel *, int n)> lookup;
    // The typed get(index) of C++ callers.
    std::function<QObject *(QAbstractItemModel *, int index)> get;
    // Every role by number and name; the numbers start at Qt::UserRole, as
    // below it views and proxies read Qt's own roles (text, alignment...).
    QHash<int, QByteArray> roles;
    // Says whether the list has a count property with a countChanged() signal. contract() also
    // reads it as "the list becomes the parent of what is added", because the one list without a
    // count is also the one that leaves its items' parent alone.
    bool hasCount = true;
};

// The roles are given by their place after Qt::UserRole.
template<typename List, typename Item>
ListFixture fixture(std::function<Item *(int)> make, void (List::*add)(Item *),
                    std::function<Item *(const List *, int)> lookup, const QHash<int, QByteArray> &roles,
                    bool hasCount = true)
{
    // The lambdas below cast the model back to List without a check, so a fixture's functions may
    // only be given a model that its own create() made.
    ListFixture f;
    f.create = []() -> QAbstractItemModel * {
        // The condition is decided at compile time and the other branch is dropped, so a list
        // without a default constructor still compiles here. BrowserItems, which needs a thing id
        // and an item id, takes the second branch.
        if constexpr (std::is_default_constructible_v<List>)
            return new List();
        else
            return new List(idFor(0), QString()); // browsing the root of a thing
    };
    // make and add are captured by value, as the fixture outlives this call: it is stored in the
    // test table and used later.
    f.add = [make, add](QAbstractItemModel *model, int n) {
        Item *item = make(n);
        (static_cast<List *>(model)->*add)(item);
        // The item itself is returned, so a test can compare pointers and tell two items with the
        // same id apart.
        return item;
    };
    f.lookup = [lookup](QAbstractItemModel *model, int n) { return lookup(static_cast<List *>(model), n); };
    // get() is looked up on the concrete List, so a list that redeclares it with a narrower return
    // type is tested with its own version.
    f.get = [](QAbstractItemModel *model, int index) { return static_cast<List *>(model)->get(index); };
    // A key of 0 becomes Qt::UserRole, which is 256, and a key of 5 becomes 261.
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        f.roles.insert(Qt::UserRole + role.key(), role.value());
    f.hasCount = hasCount;
    return f;
}

// Makes a type object whose id, name and display name all derive from n. It serves any T with a
// default constructor and these three setters. The item has no parent, which lets contract() see
// whether the list adopts it.
template<typename T>
T *named(int n)
{
    auto *item = new T();
    item->setId(idFor(n));
    item->setName(QStringLiteral("item%1").arg(n));
    item->setDisplayName(QStringLiteral("Item %1").arg(n));
    return item;
}

} // namespace

// Lets QtTest keep a ListFixture in a data column and hand it back through QFETCH. The macro
// specialises a Qt template, so it stands outside the anonymous namespace, and it comes before the
// first use of the type as a column.
Q_DECLARE_METATYPE(ListFixture)

class TestListModels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before contract() because of the _data suffix. To cover another list, add a
    // row with a maker, its add method, a lookup that derives the key from n just as the maker
    // does, and the complete set of roles.
    void contract_data()
    {
        QTest::addColumn<ListFixture>("list");

        QTest::newRow("ParamTypes") << fixture<ParamTypes, ParamType>(
                [](int n) {
                    ParamType *t = named<ParamType>(n);
                    // Type, minimum and maximum are set because contract() wants valid data from
                    // every role in the table for the first row, and these roles report what is
                    // set here.
                    t->setType("int");
                    t->setMinValue(0);
                    t->setMaxValue(10);
                    return t;
                },
                &ParamTypes::addParamType, [](const ParamTypes *l, int n) { return l->getParamType(idFor(n)); },
                {{0, "name"}, {1, "displayName"}, {2, "id"}, {3, "type"}, {5, "minValue"}, {6, "maxValue"},
                 {7, "inputType"}, {8, "allowedValues"}, {9, "readOnly"}});
        // The role numbers skip 6. As contract() compares the whole role table, a role at that
        // place would fail the test just as a missing one would; ParamTypes above skips 4 in the
        // same way.
        QTest::newRow("StateTypes") << fixture<StateTypes, StateType>(
                [](int n) {
                    StateType *t = named<StateType>(n);
                    t->setType("int");
                    t->setDefaultValue(n);
                    return t;
                },
                &StateTypes::addStateType, [](const StateTypes *l, int n) { return l->getStateType(idFor(n)); },
                {{0, "id"}, {1, "name"}, {2, "displayName"}, {3, "type"}, {4, "defaultValue"}, {5, "unit"},
                 {7, "ioType"}});
        // named<EventType> already has the signature of a maker, so no lambda is needed.
        QTest::newRow("EventTypes") << fixture<EventTypes, EventType>(
                named<EventType>, &EventTypes::addEventType,
                [](const EventTypes *l, int n) { return l->getEventType(idFor(n)); },
                {{0, "id"}, {1, "name"}, {2, "displayName"}});
        QTest::newRow("ActionTypes") << fixture<ActionTypes, ActionType>(
                named<ActionType>, &ActionTypes::addActionType,
                [](const ActionTypes *l, int n) { return l->getActionType(idFor(n)); },
                {{0, "id"}, {1, "name"}, {2, "displayName"}});
        // A param has no name of its own here: it is keyed by its param type's id, and n doubles
        // as its value.
        QTest::newRow("Params") << fixture<Params, Param>(
                [](int n) { return new Param(idFor(n), n); }, &Params::addParam,
                [](const Params *l, int n) { return l->getParam(idFor(n)); }, {{0, "id"}, {1, "value"}});
        // In this list the value comes first and the id second, the other way round than in
        // Params.
        QTest::newRow("States") << fixture<States, State>(
                [](int n) { return new State(idFor(n), n); }, &States::addState,
                [](const States *l, int n) { return l->getState(idFor(n)); }, {{0, "value"}, {1, "stateTypeId"}});
        QTest::newRow("Vendors") << fixture<Vendors, Vendor>(
                [](int n) { return new Vendor(idFor(n), QStringLiteral("vendor%1").arg(n)); }, &Vendors::addVendor,
                [](const Vendors *l, int n) { return l->getVendor(idFor(n)); },
                {{0, "id"}, {1, "name"}, {2, "displayName"}});
        // The last argument, false, marks this list as having no count property. It also makes
        // contract() expect items that keep their own parent and delete them itself.
        QTest::newRow("Plugins") << fixture<Plugins, Plugin>(
                [](int n) {
                    auto *plugin = new Plugin();
                    plugin->setName(QStringLiteral("plugin%1").arg(n));
                    plugin->setPluginId(idFor(n));
                    return plugin;
                },
                &Plugins::addPlugin, [](const Plugins *l, int n) { return l->getPlugin(idFor(n)); },
                {{0, "name"}, {1, "pluginId"}}, false);
        // Browser items are keyed by text, not by QUuid. Maker and lookup both use
        // idFor(n).toString(), so the braces that toString() writes are on both sides.
        QTest::newRow("BrowserItems") << fixture<BrowserItems, BrowserItem>(
                [](int n) {
                    auto *item = new BrowserItem(idFor(n).toString());
                    item->setDisplayName(QStringLiteral("Item %1").arg(n));
                    return item;
                },
                &BrowserItems::addBrowserItem,
                [](const BrowserItems *l, int n) { return l->getBrowserItem(idFor(n).toString()); },
                {{0, "id"}, {1, "displayName"}, {2, "description"}, {3, "icon"}, {4, "thumbnail"},
                 {5, "browsable"}, {6, "executable"}, {7, "disabled"}, {8, "actionTypeIds"}, {9, "mediaIcon"}});
        // All four ends are the same for every n, so the lookup can succeed only through the
        // connection's id. The plain add method is used because the contract needs a second row
        // with a repeated id, while an upsert replaces the row that has it.
        QTest::newRow("IOConnections") << fixture<IOConnections, IOConnection>(
                [](int n) { return new IOConnection(idFor(n), idFor(1), idFor(2), idFor(3), idFor(4), false); },
                &IOConnections::addIOConnection,
                [](const IOConnections *l, int n) { return l->getIOConnection(idFor(n)); },
                {{0, "inputThingId"}, {1, "inputStateTypeId"}, {2, "outputThingId"}, {3, "outputStateTypeId"},
                 {4, "inverted"}});
        QTest::newRow("Packages") << fixture<Packages, Package>(
                [](int n) { return new Package(idFor(n).toString(), QStringLiteral("Package %1").arg(n)); },
                &Packages::addPackage, [](const Packages *l, int n) { return l->getPackage(idFor(n).toString()); },
                {{0, "id"}, {1, "displayName"}, {2, "summary"}, {3, "installedVersion"}, {4, "candidateVersion"},
                 {5, "changelog"}, {6, "updateAvailable"}, {7, "rollbackAvailable"}});
        QTest::newRow("Repositories") << fixture<Repositories, Repository>(
                [](int n) { return new Repository(idFor(n).toString(), QStringLiteral("Repository %1").arg(n)); },
                &Repositories::addRepository,
                [](const Repositories *l, int n) { return l->getRepository(idFor(n).toString()); },
                {{0, "id"}, {1, "displayName"}, {2, "enabled"}});
        // Users are found by their name, so maker and lookup must build the same "user1", "user2"
        // and so on.
        QTest::newRow("Users") << fixture<Users, UserInfo>(
                [](int n) { return new UserInfo(QStringLiteral("user%1").arg(n)); }, &Users::insertUser,
                [](const Users *l, int n) { return l->getUserInfo(QStringLiteral("user%1").arg(n)); },
                {{0, "username"}, {1, "displayName"}, {2, "email"}, {3, "scopes"}, {4, "allowedThingIds"}});
        // The creation time is n seconds after the epoch rather than the current time, which keeps
        // the rows the same from run to run.
        QTest::newRow("TokenInfos") << fixture<TokenInfos, TokenInfo>(
                [](int n) {
                    return new TokenInfo(idFor(n), QStringLiteral("user"), QStringLiteral("device"),
                                         QDateTime::fromSecsSinceEpoch(n));
                },
                &TokenInfos::addToken, [](const TokenInfos *l, int n) { return l->getToken(idFor(n)); },
                {{0, "id"}, {1, "username"}, {2, "deviceName"}, {3, "creationTime"}});
        // Every node gets the same network id, 100, so that only the address can tell them apart.
        // The address is an id in text form; the lookup needs no more than equal text.
        QTest::newRow("ZigbeeNodes") << fixture<ZigbeeNodes, ZigbeeNode>(
                [](int n) { return new ZigbeeNode(idFor(100), idFor(n).toString()); }, &ZigbeeNodes::addNode,
                [](const ZigbeeNodes *l, int n) { return l->getNode(idFor(n).toString()); },
                {{0, "networkUuid"}, {1, "ieeeAddress"}, {2, "networkAddress"}, {3, "type"}, {4, "state"},
                 {5, "manufacturer"}, {6, "model"}, {7, "version"}, {8, "rxOnWhenIdle"}, {9, "reachable"},
                 {10, "lqi"}, {11, "lastSeen"}});
        QTest::newRow("ZigbeeNetworks") << fixture<ZigbeeNetworks, ZigbeeNetwork>(
                [](int n) {
                    auto *network = new ZigbeeNetwork();
                    network->setNetworkUuid(idFor(n));
                    return network;
                },
                &ZigbeeNetworks::addNetwork, [](const ZigbeeNetworks *l, int n) { return l->getNetwork(idFor(n)); },
                {{0, "networkUuid"}, {1, "serialPort"}, {2, "baudRate"}, {3, "macAddress"}, {4, "firmwareVersion"},
                 {5, "panId"}, {6, "channel"}, {7, "channelMask"}, {8, "permitJoiningEnabled"},
                 {9, "permitJoiningDuration"}, {10, "permitJoiningRemaining"}, {11, "backend"},
                 {12, "networkState"}});
        // An adapter has no id; its serial port is the key, and the lookup is findBySerialPort().
        QTest::newRow("ZigbeeAdapters") << fixture<ZigbeeAdapters, ZigbeeAdapter>(
                [](int n) {
                    auto *adapter = new ZigbeeAdapter();
                    adapter->setSerialPort(idFor(n).toString());
                    return adapter;
                },
                &ZigbeeAdapters::addAdapter,
                [](const ZigbeeAdapters *l, int n) { return l->findBySerialPort(idFor(n).toString()); },
                {{0, "name"}, {1, "description"}, {2, "serialPort"}, {3, "hardwareRecognized"}, {4, "backend"},
                 {5, "baudRate"}});
        QTest::newRow("ServerConfigurations") << fixture<ServerConfigurations, ServerConfiguration>(
                [](int n) { return new ServerConfiguration(idFor(n).toString(), "0.0.0.0", n); },
                &ServerConfigurations::addConfiguration,
                [](const ServerConfigurations *l, int n) { return l->getConfiguration(idFor(n).toString()); },
                {{0, "id"}, {1, "address"}, {2, "port"}, {3, "authenticationEnabled"}, {4, "sslEnabled"}});
        // The item type of this fixture is the base class ServerConfiguration, which is what the
        // list takes and returns. The maker still creates the derived type and declares the base
        // as its return type.
        QTest::newRow("WebServerConfigurations") << fixture<WebServerConfigurations, ServerConfiguration>(
                [](int n) -> ServerConfiguration * { return new WebServerConfiguration(idFor(n).toString()); },
                &WebServerConfigurations::addConfiguration,
                [](const WebServerConfigurations *l, int n) { return l->getConfiguration(idFor(n).toString()); },
                {{0, "id"}, {1, "address"}, {2, "port"}, {3, "authenticationEnabled"}, {4, "sslEnabled"}});
        QTest::newRow("TunnelProxyServerConfigurations")
                << fixture<TunnelProxyServerConfigurations, ServerConfiguration>(
                           [](int n) -> ServerConfiguration * {
                               return new TunnelProxyServerConfiguration(idFor(n).toString());
                           },
                           &TunnelProxyServerConfigurations::addConfiguration,
                           [](const TunnelProxyServerConfigurations *l, int n) {
                               return l->getConfiguration(idFor(n).toString());
                           },
                           {{0, "id"}, {1, "address"}, {2, "port"}, {3, "authenticationEnabled"}, {4, "sslEnabled"}});
        QTest::newRow("MqttPolicies") << fixture<MqttPolicies, MqttPolicy>(
                [](int n) { return new MqttPolicy(idFor(n).toString(), "user", "password", {"#"}, {"#"}); },
                &MqttPolicies::addPolicy,
                [](const MqttPolicies *l, int n) { return l->getPolicy(idFor(n).toString()); },
                {{0, "clientId"}, {1, "username"}, {2, "password"}, {3, "allowedPublishTopicFilters"},
                 {4, "allowedSubscribeTopicFilters"}});
        QTest::newRow("Scripts") << fixture<Scripts, Script>(
                [](int n) {
                    auto *script = new Script(idFor(n));
                    script->setName(QStringLiteral("script%1").arg(n));
                    return script;
                },
                &Scripts::addScript, [](const Scripts *l, int n) { return l->getScript(idFor(n)); },
                {{0, "id"}, {1, "name"}});
        // All tags share the tag id "favorites" and differ by thing, so the lookup needs both:
        // findThingTag() for thing 2 must not stop at the tag of thing 0.
        QTest::newRow("Tags") << fixture<Tags, Tag>(
                [](int n) {
                    auto *tag = new Tag(QStringLiteral("favorites"), QString::number(n));
                    tag->setThingId(idFor(n));
                    return tag;
                },
                &Tags::addTag, [](const Tags *l, int n) { return l->findThingTag(idFor(n), QStringLiteral("favorites")); },
                {{0, "thingId"}, {1, "ruleId"}, {2, "tagId"}, {3, "value"}});
        // Node ids are eight bits wide, so n has to stay below 256 or two numbers would give the
        // same id. The numbers contract() uses, 0, 1, 2 and 7, all fit.
        QTest::newRow("ZWaveNodes") << fixture<ZWaveNodes, ZWaveNode>(
                [](int n) { return new ZWaveNode(idFor(100), quint8(n)); }, &ZWaveNodes::addNode,
                [](const ZWaveNodes *l, int n) { return l->getNode(quint8(n)); }, {{0, "nodeId"}});
        QTest::newRow("ZWaveNetworks") << fixture<ZWaveNetworks, ZWaveNetwork>(
                [](int n) { return new ZWaveNetwork(idFor(n), QStringLiteral("/dev/ttyACM%1").arg(n)); },
                &ZWaveNetworks::addNetwork, [](const ZWaveNetworks *l, int n) { return l->getNetwork(idFor(n)); },
                {{0, "networkUuid"}, {1, "serialPort"}, {2, "homeId"}, {3, "isZWavePlus"}, {4, "isPrimaryController"},
                 {5, "isStaticUpdateController"}, {6, "networkState"}});
    }

    // Runs once for each row of contract_data(), on an empty list first, then on four rows of
    // which two have the same id.
    void contract()
    {
        QFETCH(ListFixture, list);
        // Declared before the tester, so it is destroyed after it and the tester never watches a
        // model that is gone. Items the list has adopted are deleted with it as its children.
        std::unique_ptr<QAbstractItemModel> model(list.create());
        // Follows the model's signals from here on and checks that they agree with its rows. It
        // has to exist before the first add to see each insertion; in this mode a violation is
        // reported as a test failure.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // The whole table is compared, so an additional role, a missing one or a changed number
        // fails as well as a changed name.
        QCOMPARE(model->roleNames(), list.roles);
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(!list.get(model.get(), 0));

        // Rows follow insertion order; the second item with id 1 stands after the first.
        QList<QObject *> added;
        for (int n : {0, 1, 2, 1})
            added.append(list.add(model.get(), n));
        // Four rows prove that the repeated id was added as a row of its own and did not replace
        // row 1.
        QCOMPARE(model->rowCount(), 4);
        for (int row = 0; row < added.count(); ++row) {
            QCOMPARE(list.get(model.get(), row), added.at(row));
            // Items were made without a parent, so a parent equal to the model can only come from
            // the add method. Where hasCount is false the comparison demands the opposite.
            QCOMPARE(added.at(row)->parent() == model.get(), list.hasCount);
        }

        // Out of range: null items and invalid data.
        QVERIFY(!list.get(model.get(), -1));
        // With four rows the last one is 3, so 4 is the first index past the end.
        QVERIFY(!list.get(model.get(), 4));
        // The highest role in the tables is Qt::UserRole + 12, so + 99 is unknown to every list,
        // while the row itself exists.
        QVERIFY(!model->data(model->index(0, 0), Qt::UserRole + 99).isValid());
        QVERIFY(!model->data(model->index(4, 0), Qt::UserRole).isValid());
        // An invalid index has row -1; a list that used it without a check would reach in front of
        // its first item.
        QVERIFY(!model->data(QModelIndex(), Qt::UserRole).isValid());

        // Lookup by id: the first match in row order, null for an unknown id.
        QCOMPARE(list.lookup(model.get(), 1), added.at(1));
        // Only 0, 1 and 2 were added, so 7 is free in every list, whichever kind of key it uses.
        QVERIFY(!list.lookup(model.get(), 7));

        // The interface documents reach get() through the meta-object.
        // The most derived get(int) is the one they see, whatever item type it returns.
        const QMetaObject *metaObject = model->metaObject();
        // indexOfMethod() gives -1 when there is no invokable get(int), and method(-1) is an
        // invalid QMetaMethod, which the next check turns into a plain failure.
        const QMetaMethod get = metaObject->method(metaObject->indexOfMethod("get(int)"));
        QVERIFY(get.isValid());
        // The call writes a pointer of the list's own item type into this variable. That works as
        // a QObject pointer because moc requires QObject to be the first base class, so both
        // pointers have the same address.
        QObject *viaMetaObject = nullptr;
        // The return argument is built by hand, since Q_RETURN_ARG needs a type known at compile
        // time and the item type differs from list to list. The connection must be direct: a
        // queued call has no return value to give.
        QVERIFY(get.invoke(model.get(), Qt::DirectConnection, QGenericReturnArgument(get.typeName(), &viaMetaObject),
                           Q_ARG(int, 2)));
        QCOMPARE(viaMetaObject, added.at(2));

        // Every role of the table answers for an existing row.
        for (int role : list.roles.keys())
            QVERIFY2(model->data(model->index(0, 0), role).isValid(), list.roles.value(role));

        // Items the list did not adopt have no parent to delete them, so the test does it. For the
        // other lists this would delete objects that the model is about to delete itself.
        if (!list.hasCount)
            qDeleteAll(added);
    }

    void countIsAnnouncedForEveryRow_data()
    {
        // The same lists and rows as for the contract, so a list added there is checked here too.
        contract_data();
    }

    void countIsAnnouncedForEveryRow()
    {
        QFETCH(ListFixture, list);
        std::unique_ptr<QAbstractItemModel> model(list.create());
        const int countIndex = model->metaObject()->indexOfProperty("count");
        // indexOfProperty() returns -1 for an unknown name, so this holds for lists with a count
        // and for the one without.
        QCOMPARE(countIndex >= 0, list.hasCount);
        // A list without the property must not have the signal either. The test ends here, before
        // any item is made, so there is nothing to delete.
        if (!list.hasCount) {
            QVERIFY(model->metaObject()->indexOfSignal("countChanged()") < 0);
            return;
        }
        // The text form of the signal is needed because the model is known only as a
        // QAbstractItemModel, which has no countChanged() to point at. It comes after the early
        // return, as the spy needs the signal to exist.
        QSignalSpy countChanged(model.get(), SIGNAL(countChanged()));
        list.add(model.get(), 0);
        list.add(model.get(), 1);
        // Two added rows must give exactly two signals, not one for both and not a second one for
        // the same row.
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(model->property("count").toInt(), 2);
    }

    // With more than a few rows, through the tables the lists keep.
    void findByNameTakesTheFirstExactName_data()
    {
        QTest::addColumn<QString>("name");
        // The expected row, where -1 means that nothing is found: get(-1) is null in these lists,
        // so it can be compared directly with a failed search.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("others");

        // Without others each list has three rows, with them 43. The expected results are the
        // same, which is the point: it must not matter how a list searches.
        for (int others : {0, 40}) {
            const QByteArray rows = others ? " among many" : "";
            QTest::newRow("first of two equal names" + rows) << "twice" << 1 << others;
            QTest::newRow("empty name is a name" + rows) << "" << 0 << others;
            QTest::newRow("case matters" + rows) << "Twice" << -1 << others;
            QTest::newRow("unknown" + rows) << "never" << -1 << others;
        }
    }

    void findByNameTakesTheFirstExactName()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(int, others);

        ParamTypes paramTypes;
        StateTypes stateTypes;
        EventTypes eventTypes;
        ActionTypes actionTypes;
        // The unnamed item is row 0 and the two "twice" are rows 1 and 2. The others follow from
        // row 3, so the expected rows hold with and without them.
        QStringList names{QString(), QStringLiteral("twice"), QStringLiteral("twice")};
        for (int i = 0; i < others; ++i)
            names << QStringLiteral("other%1").arg(i);
        // Each name is set before its item is added, so the test does not depend on a list
        // noticing a later change of name.
        for (const QString &itemName : std::as_const(names)) {
            paramTypes.addParamType(new ParamType(itemName, QMetaType::Int, QVariant()));
            auto *stateType = new StateType();
            stateType->setName(itemName);
            stateTypes.addStateType(stateType);
            auto *eventType = new EventType();
            eventType->setName(itemName);
            eventTypes.addEventType(eventType);
            auto *actionType = new ActionType();
            actionType->setName(itemName);
            actionTypes.addActionType(actionType);
        }
        // Pointers are compared, so finding the second "twice" at row 2 fails although its name is
        // right. For "Twice" and "never" both sides are null.
        QCOMPARE(paramTypes.findByName(name), paramTypes.get(row));
        QCOMPARE(stateTypes.findByName(name), stateTypes.get(row));
        QCOMPARE(eventTypes.findByName(name), eventTypes.get(row));
        QCOMPARE(actionTypes.findByName(name), actionTypes.get(row));
    }

    // A type id listed twice, among few or many rows: the first row with it
    // is the one found, in every list of types and in the list of plugins
    // and of vendors.
    void anIdListedTwiceFindsItsFirstRow_data()
    {
        addFewAndManyRows();
    }

    void anIdListedTwiceFindsItsFirstRow()
    {
        QFETCH(int, others);

        ParamTypes paramTypes;
        StateTypes stateTypes;
        EventTypes eventTypes;
        ActionTypes actionTypes;
        Plugins plugins;
        Vendors vendors;
        // The others go first. With 40 of them, rows 0 to 39 have ids 100 to 139, id 1 is at rows
        // 40 and 42, and id 2 is at row 41.
        QList<int> ids;
        for (int i = 0; i < others; ++i)
            ids << 100 + i;
        ids << 1 << 2 << 1;
        for (int id : std::as_const(ids)) {
            auto *paramType = new ParamType();
            paramType->setId(idFor(id));
            paramTypes.addParamType(paramType);
            auto *stateType = new StateType();
            stateType->setId(idFor(id));
            stateTypes.addStateType(stateType);
            auto *eventType = new EventType();
            eventType->setId(idFor(id));
            eventTypes.addEventType(eventType);
            auto *actionType = new ActionType();
            actionType->setId(idFor(id));
            actionTypes.addActionType(actionType);
            // The plugin is given its parent here because addPlugin() does not set one; this way
            // it is deleted with the list.
            auto *plugin = new Plugin(&plugins);
            plugin->setPluginId(idFor(id));
            plugins.addPlugin(plugin);
            vendors.addVendor(new Vendor(idFor(id), QString(), nullptr));
        }
        // The others fill rows 0 to others - 1, so the first item with id 1 is at row others.
        const int first = others;
        QCOMPARE(paramTypes.getParamType(idFor(1)), paramTypes.get(first));
        QCOMPARE(stateTypes.getStateType(idFor(1)), stateTypes.get(first));
        QCOMPARE(eventTypes.getEventType(idFor(1)), eventTypes.get(first));
        QCOMPARE(actionTypes.getActionType(idFor(1)), actionTypes.get(first));
        QCOMPARE(plugins.getPlugin(idFor(1)), plugins.get(first));
        QCOMPARE(vendors.getVendor(idFor(1)), vendors.get(first));
        // The entry between the two duplicates must still be found at its own row.
        QCOMPARE(stateTypes.getStateType(idFor(2)), stateTypes.get(first + 1));
        // Id 3 was never added. It guards against a lookup that answers with some row when nothing
        // matches.
        QVERIFY(!stateTypes.getStateType(idFor(3)));
        QVERIFY(!vendors.getVendor(idFor(3)));
    }

    // A param that takes another type id while listed is found by the new
    // one only; one that shared the old id with it is found by that now.
    void aParamIsFoundByTheTypeIdItTakes_data()
    {
        addFewAndManyRows();
    }

    void aParamIsFoundByTheTypeIdItTakes()
    {
        QFETCH(int, others);

        Params params;
        QAbstractItemModelTester tester(&params, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < others; ++i)
            params.addParam(new Param(idFor(100 + i), i));
        auto *changing = new Param(idFor(1), QStringLiteral("first"));
        auto *staying = new Param(idFor(1), QStringLiteral("second"));
        // Added in one call, the two land in the order given: changing at row others, staying
        // right after it. They share id 1 on purpose.
        params.addParams({changing, staying});
        QCOMPARE(params.getParam(idFor(1)), changing);

        // The id changes on the listed param itself, with no call to the list, so the list has to
        // notice the change on its own. Id 1 then belongs to staying alone; a table that kept just
        // the first param for each id would have lost it.
        changing->setParamTypeId(idFor(2));
        QCOMPARE(params.getParam(idFor(2)), changing);
        QCOMPARE(params.getParam(idFor(1)), staying);

        // Now no param has id 1 any more, so a stale entry would show as a param found by it.
        staying->setParamTypeId(idFor(3));
        QVERIFY(!params.getParam(idFor(1)));
        QCOMPARE(params.getParam(idFor(3)), staying);
        // A check on the neighbours: param 100, the first of the others, must still be found at
        // row 0 after both changes.
        QCOMPARE(params.getParam(idFor(100)), others ? params.get(0) : nullptr);
    }

    void clearingKeepsOrDeletesItemsAsEachListSays_data()
    {
        QTest::addColumn<QString>("list");
        // True when the item is gone once deferred deletions have run, false when it outlives
        // clearing.
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("countAnnounced");

        QTest::newRow("ParamTypes keep their types") << "ParamTypes" << false << true;
        QTest::newRow("StateTypes delete theirs later") << "StateTypes" << true << true;
        QTest::newRow("EventTypes keep theirs") << "EventTypes" << false << true;
        QTest::newRow("ActionTypes keep theirs") << "ActionTypes" << false << true;
        QTest::newRow("Params keep their params") << "Params" << false << true;
        QTest::newRow("Vendors delete theirs later") << "Vendors" << true << true;
        QTest::newRow("Plugins delete theirs later, silently") << "Plugins" << true << false;
        QTest::newRow("IOConnections delete theirs later") << "IOConnections" << true << true;
        QTest::newRow("Scripts delete theirs later") << "Scripts" << true << true;
        QTest::newRow("Tags delete theirs later") << "Tags" << true << true;
    }

    void clearingKeepsOrDeletesItemsAsEachListSays()
    {
        QFETCH(QString, list);
        QFETCH(bool, deleted);
        QFETCH(bool, countAnnounced);

        // Each list name in the table needs a branch below that sets these three. Without one the
        // model stays null and the checks after the branches have nothing to work on.
        QAbstractItemModel *model = nullptr;
        QObject *item = nullptr;
        // Clearing is not part of QAbstractItemModel and is called clearModel() in most of these
        // lists but clear() in Scripts and Tags, so each branch wraps its own call.
        std::function<void()> clear;
        if (list == "ParamTypes") {
            auto *l = new ParamTypes();
            // The assignment keeps the new object in item as a plain QObject, and the cast turns
            // the result back into the type that the add method takes. The branches below do the
            // same.
            l->addParamType(static_cast<ParamType *>(item = new ParamType()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "StateTypes") {
            auto *l = new StateTypes();
            l->addStateType(static_cast<StateType *>(item = new StateType()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "EventTypes") {
            auto *l = new EventTypes();
            l->addEventType(static_cast<EventType *>(item = new EventType()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "ActionTypes") {
            auto *l = new ActionTypes();
            l->addActionType(static_cast<ActionType *>(item = new ActionType()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "Params") {
            auto *l = new Params();
            l->addParam(static_cast<Param *>(item = new Param()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "Vendors") {
            auto *l = new Vendors();
            l->addVendor(static_cast<Vendor *>(item = new Vendor()));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "Plugins") {
            auto *l = new Plugins();
            l->addPlugin(static_cast<Plugin *>(item = new Plugin(l)));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "IOConnections") {
            auto *l = new IOConnections();
            l->addIOConnection(static_cast<IOConnection *>(item = new IOConnection({}, {}, {}, {}, {}, false)));
            model = l, clear = [l]() { l->clearModel(); };
        } else if (list == "Scripts") {
            auto *l = new Scripts();
            l->addScript(static_cast<Script *>(item = new Script(QUuid())));
            model = l, clear = [l]() { l->clear(); };
        } else if (list == "Tags") {
            auto *l = new Tags();
            l->addTag(static_cast<Tag *>(item = new Tag(QStringLiteral("favorites"), QStringLiteral("1"))));
            model = l, clear = [l]() { l->clear(); };
        }
        // Takes over the list made in the branch. It is declared before the tester and the spies,
        // so those are destroyed first.
        std::unique_ptr<QAbstractItemModel> owner(model);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Becomes null by itself when the item is destroyed, so the item can be checked afterwards
        // without touching freed memory.
        QPointer<QObject> watched(item);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // Asked at run time because Plugins has no countChanged(); a spy is made only where there
        // is a signal to watch.
        const bool hasCount = model->metaObject()->indexOfSignal("countChanged()") >= 0;
        std::unique_ptr<QSignalSpy> countChanged(hasCount ? new QSignalSpy(model, SIGNAL(countChanged())) : nullptr);

        clear();
        QCOMPARE(model->rowCount(), 0);
        // Clearing must be one model reset, not a removal for each row.
        QCOMPARE(reset.count(), 1);
        // A list without the signal counts as 0 here, which is what the table expects of Plugins.
        QCOMPARE(countChanged ? countChanged->count() : 0, countAnnounced ? 1 : 0);
        QVERIFY(watched); // never deleted at once
        // deleteLater() only posts an event, and no event loop runs inside a test function, so the
        // pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(watched.isNull(), deleted);
        // A kept item is still the list's child after clearing: whoever holds a pointer to it can
        // go on using it, and it is deleted with the list.
        if (!deleted)
            QCOMPARE(watched->parent(), model);
    }

    // The counterpart of hasCount being false in the contract: views are still told about new rows
    // through rowsInserted, but the plugin stays the child of whoever made it.
    void pluginsAddRowsWithoutAdoptingOrAnnouncing()
    {
        Plugins plugins;
        QAbstractItemModelTester tester(&plugins, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy inserted(&plugins, &QAbstractItemModel::rowsInserted);
        QObject creator;
        auto *plugin = new Plugin(&creator);
        plugins.addPlugin(plugin);
        plugins.addPlugin(new Plugin(&creator));
        // The plugin already had a parent when it was added, and that must be unchanged. The
        // contract covers the case of a plugin without one.
        QCOMPARE(plugin->parent(), &creator);
        QCOMPARE(inserted.count(), 2);
        // This is a plain C++ method. It works although the list has no count property, which
        // countIsAnnouncedForEveryRow() checks.
        QCOMPARE(plugins.count(), 2);
        QCOMPARE(plugins.plugins().first(), plugin);
    }

    void paramsCountThreeWays()
    {
        Params params;
        params.addParam(new Param(idFor(1), 1));
        params.addParam(new Param(idFor(2), 2));
        QCOMPARE(params.count(), 2);
        QCOMPARE(params.paramCount(), 2);
        // Reads the number through the meta-object, the way QML bindings do; the two calls before
        // it are the C++ ways.
        QCOMPARE(params.property("count").toInt(), 2);
    }

    void stateValueChangesAreDataChangesOfTheirRow_data()
    {
        // States made by the list's thing are the list's children and tell
        // it themselves; others, such as a group's, are followed by signal.
        QTest::addColumn<bool>("ownedByTheList");
        QTest::newRow("children of the list") << true;
        QTest::newRow("children of another object") << false;
    }

    void stateValueChangesAreDataChangesOfTheirRow()
    {
        QFETCH(bool, ownedByTheList);
        // Declared before the list, so it is destroyed after it: states that are its children are
        // not deleted while the list still exists.
        QObject owner;
        States states;
        QAbstractItemModelTester tester(&states, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QObject *parent = ownedByTheList ? static_cast<QObject *>(&states) : &owner;
        auto *first = new State(idFor(1), 1, parent);
        auto *second = new State(idFor(2), 2, parent);
        states.addState(first);
        states.addState(second);
        // Created after both states were added, so it counts only what setValue() causes.
        QSignalSpy dataChanged(&states, &QAbstractItemModel::dataChanged);

        // The value is 2 already. Setting an equal value must not reach the views.
        second->setValue(2);
        QCOMPARE(dataChanged.count(), 0);

        second->setValue(5);
        QCOMPARE(dataChanged.count(), 1);
        // The arguments are the first changed index, the last one and the changed roles. Both
        // indexes must be row 1, so that views refresh second and leave first alone.
        const auto arguments = dataChanged.takeFirst();
        QCOMPARE(arguments.at(0).toModelIndex().row(), 1);
        QCOMPARE(arguments.at(1).toModelIndex().row(), 1);
        // The role number is looked up by its name, so this test holds even if the roles are
        // renumbered.
        const int valueRole = states.roleNames().key("value");
        // Just the value role may be listed; an empty list would tell views that any role may have
        // changed.
        QCOMPARE(arguments.at(2).value<QList<int>>(), QList<int>{valueRole});
        QCOMPARE(states.data(states.index(1), valueRole), QVariant(5));
        // The id comes out of the model as text with braces, hence toString() on the expected
        // side.
        QCOMPARE(states.data(states.index(1), states.roleNames().key("stateTypeId")), QVariant(idFor(2).toString()));
    }

    void ioConnectionRemovalTakesOnlyAKnownId()
    {
        IOConnections connections;
        QAbstractItemModelTester tester(&connections, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Only connection 2, the one removed later, is inverted; all of them share the same four
        // ends, so removal has to go by id.
        for (int n : {1, 2, 3})
            connections.addIOConnection(new IOConnection(idFor(n), idFor(10), idFor(20), idFor(30), idFor(40), n == 2));
        QSignalSpy countChanged(&connections, &IOConnections::countChanged);

        // An unknown id must neither remove a row nor send a signal.
        connections.removeIOConnection(idFor(7));
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(connections.rowCount(), 3);

        QPointer<IOConnection> removed = connections.getIOConnection(idFor(2));
        connections.removeIOConnection(idFor(2));
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(connections.rowCount(), 2);
        // The gap closes: after 2 is removed, 1 and 3 are at rows 0 and 1 in their old order.
        QCOMPARE(connections.get(0)->id(), idFor(1));
        QCOMPARE(connections.get(1)->id(), idFor(3));
        // The connection is deleted later, not at once, so its end is checked only after the
        // posted deletions have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(removed.isNull());
    }

    void ioConnectionsAreFoundByTheirFirstFullEnd_data()
    {
        QTest::addColumn<bool>("byInput");
        QTest::addColumn<int>("thing");
        QTest::addColumn<int>("stateType");
        // The id number of the connection to be found, or -1 for none.
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("others");

        for (int others : {0, 40}) {
            const QByteArray rows = others ? " among many" : "";
            // Connections 1 and 2 both start at thing 10 with state type 20; 1 has the lower row.
            QTest::newRow("input, lower row wins" + rows) << true << 10 << 20 << 1 << others;
            // An end is the pair of thing and state type. Thing 10 is an input, but with 20, not
            // 21, so half a match must not count.
            QTest::newRow("input thing matches, state type does not" + rows) << true << 10 << 21 << -1 << others;
            // Connection 3 alone ends at thing 31 with state type 40.
            QTest::newRow("output" + rows) << false << 31 << 40 << 3 << others;
            // Thing 30 with state type 40 is the output of connection 1. Asked for as an input it
            // must not be found, which shows that the two directions are kept apart.
            QTest::newRow("output ids as input" + rows) << true << 30 << 40 << -1 << others;
        }
    }

    void ioConnectionsAreFoundByTheirFirstFullEnd()
    {
        QFETCH(bool, byInput);
        QFETCH(int, thing);
        QFETCH(int, stateType);
        QFETCH(int, expected);
        QFETCH(int, others);

        IOConnections connections;
        // The others get the lower rows here, so the connections looked for are at the end of the
        // list, where a search has the furthest to go.
        for (int i = 0; i < others; ++i)
            connections.addIOConnection(new IOConnection(idFor(100 + i), idFor(200 + i), idFor(20), idFor(300 + i),
                                                         idFor(40), false));
        connections.addIOConnection(new IOConnection(idFor(1), idFor(10), idFor(20), idFor(30), idFor(40), false));
        connections.addIOConnection(new IOConnection(idFor(2), idFor(10), idFor(20), idFor(30), idFor(41), false));
        connections.addIOConnection(new IOConnection(idFor(3), idFor(11), idFor(20), idFor(31), idFor(40), true));
        const IOConnection *found = byInput
                ? connections.findIOConnectionByInput(idFor(thing), idFor(stateType))
                : connections.findIOConnectionByOutput(idFor(thing), idFor(stateType));
        // Compared by id with a null id for "none" on both sides. The -1 is handled before
        // idFor(), which takes no negative numbers.
        QCOMPARE(found ? found->id() : QUuid(), expected < 0 ? QUuid() : idFor(expected));
    }

    // A connection that goes and comes back, or comes again with other
    // ends, is found as it is now, by its id and by its ends.
    void anIOConnectionIsFoundAsItIsNow_data()
    {
        addFewAndManyRows();
    }

    void anIOConnectionIsFoundAsItIsNow()
    {
        QFETCH(int, others);

        IOConnections connections;
        QAbstractItemModelTester tester(&connections, QAbstractItemModelTester::FailureReportingMode::QtTest);
        upsertOthers(connections, others);
        // True only if the id, the input end and the output end all lead to the same object. State
        // types are fixed at 20 and 40, so a case gives just the two things.
        const auto found = [&connections](int id, int input, int output) {
            const IOConnection *byId = connections.getIOConnection(idFor(id));
            return byId && connections.findIOConnectionByInput(idFor(input), idFor(20)) == byId
                    && connections.findIOConnectionByOutput(idFor(output), idFor(40)) == byId;
        };

        connections.upsertIOConnection(new IOConnection(idFor(1), idFor(10), idFor(20), idFor(30), idFor(40), false));
        QVERIFY(found(1, 10, 30));

        // All three ways of finding it have to forget the connection; one that did not would
        // return an object about to be deleted.
        connections.removeIOConnection(idFor(1));
        QVERIFY(!connections.getIOConnection(idFor(1)));
        QVERIFY(!connections.findIOConnectionByInput(idFor(10), idFor(20)));
        QVERIFY(!connections.findIOConnectionByOutput(idFor(30), idFor(40)));

        // Same id and same ends, but a new object, now inverted.
        connections.upsertIOConnection(new IOConnection(idFor(1), idFor(10), idFor(20), idFor(30), idFor(40), true));
        QVERIFY(found(1, 10, 30));
        // The connection was removed before, so it returns as a new last row, which is row others.
        QCOMPARE(connections.getIOConnection(idFor(1)), connections.get(others));

        // This time id 1 is still listed, so the upsert must replace it: new ends 11 and 31 are
        // found, the old ends 10 and 30 are not, and the row count stays at others + 1.
        connections.upsertIOConnection(new IOConnection(idFor(1), idFor(11), idFor(20), idFor(31), idFor(40), false));
        QVERIFY(found(1, 11, 31));
        QVERIFY(!connections.findIOConnectionByInput(idFor(10), idFor(20)));
        QVERIFY(!connections.findIOConnectionByOutput(idFor(30), idFor(40)));
        QCOMPARE(connections.rowCount(), others + 1);
        // The first of the others is checked last, to show that the changes around it left its
        // entries intact.
        QVERIFY(found(100, 200, 300));
    }

    // Connections that come again with ends another one holds are found by
    // those ends in row order, whichever came last.
    void sharedEndsFindTheConnectionOfTheFirstRow_data()
    {
        addFewAndManyRows();
    }

    void sharedEndsFindTheConnectionOfTheFirstRow()
    {
        QFETCH(int, others);

        IOConnections connections;
        QAbstractItemModelTester tester(&connections, QAbstractItemModelTester::FailureReportingMode::QtTest);
        upsertOthers(connections, others);
        const auto link = [&connections](int id, int input, int output) {
            connections.upsertIOConnection(new IOConnection(idFor(id), idFor(input), idFor(20), idFor(output),
                                                            idFor(40), false));
        };
        // Gives the id of the connection that both ends lead to, or a null id if either end finds
        // nothing or they disagree.
        const auto foundBy = [&connections](int input, int output) -> QUuid {
            const IOConnection *byInput = connections.findIOConnectionByInput(idFor(input), idFor(20));
            const IOConnection *byOutput = connections.findIOConnectionByOutput(idFor(output), idFor(40));
            return byInput && byInput == byOutput ? byInput->id() : QUuid();
        };

        // Connection 1 takes row others and connection 2 the row after it. The third call moves 2
        // onto the ends of 1, so both now go from 10 to 30, and 1 is found because of its row
        // although 2 came last.
        link(1, 10, 30);
        link(2, 11, 31);
        link(2, 10, 30);
        QCOMPARE(foundBy(10, 30), idFor(1));
        QVERIFY(!connections.findIOConnectionByInput(idFor(11), idFor(20)));

        // Connection 1 moves away, so the ends 10 and 30 must now lead to 2, which shared them
        // until then.
        link(1, 12, 32);
        QCOMPARE(foundBy(10, 30), idFor(2));
        QCOMPARE(foundBy(12, 32), idFor(1));

        // Connection 1 takes the shared ends back. It kept its row in front of 2 through the
        // upserts, so it is found again, although 2 has held these ends for longer.
        link(1, 10, 30);
        QCOMPARE(foundBy(10, 30), idFor(1));
        QVERIFY(!connections.findIOConnectionByInput(idFor(12), idFor(20)));

        // Removing the connection in front must uncover 2, and removing 2 must leave the ends
        // unknown.
        connections.removeIOConnection(idFor(1));
        QCOMPARE(foundBy(10, 30), idFor(2));
        connections.removeIOConnection(idFor(2));
        QCOMPARE(foundBy(10, 30), QUuid());
        QCOMPARE(connections.rowCount(), others);
        // The others were there all along, and the first of them is still found by its own ends.
        QCOMPARE(foundBy(200, 300), idFor(100));
    }

    void browserItemsRemoveOnlyTheirOwnItems()
    {
        BrowserItems items(idFor(1), QString());
        QAbstractItemModelTester tester(&items, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QList<BrowserItem *> added;
        for (const char *id : {"a", "b", "c"}) {
            added.append(new BrowserItem(id));
            items.addBrowserItem(added.last());
        }
        QSignalSpy countChanged(&items, &BrowserItems::countChanged);
        // A local object that was never added. A list that deleted whatever it is given would be
        // deleting something on the stack.
        BrowserItem stranger("x");

        // Neither the rows nor the count may change for an item the list does not have.
        items.removeItem(&stranger);
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(items.rowCount(), 3);

        items.removeItem(added.first());
        QCOMPARE(countChanged.count(), 1);
        // The remaining items keep their order. The extra parentheses stop the macro from
        // splitting the braces at their comma.
        QCOMPARE(items.list(), (QList<BrowserItem *>{added.at(1), added.at(2)}));
    }

    void browserItemsAreBusyOnlyOnce()
    {
        BrowserItems items(idFor(1), QStringLiteral("folder"));
        QCOMPARE(items.thingId(), idFor(1));
        QCOMPARE(items.itemId(), QStringLiteral("folder"));
        QSignalSpy busyChanged(&items, &BrowserItems::busyChanged);
        // The first call changes the state and is announced; the second repeats it and must stay
        // silent.
        items.setBusy(true);
        items.setBusy(true);
        QCOMPARE(busyChanged.count(), 1);
    }

    void browserItemSettersAnnounceOnlyChanges()
    {
        BrowserItem item(QStringLiteral("entry"));
        QSignalSpy displayNameChanged(&item, &BrowserItem::displayNameChanged);
        QSignalSpy actionTypeIdsChanged(&item, &BrowserItem::actionTypeIdsChanged);
        // A new item has an empty display name, so setting an empty one is no change.
        item.setDisplayName(QString());
        QCOMPARE(displayNameChanged.count(), 0);
        item.setDisplayName(QStringLiteral("Entry"));
        item.setDisplayName(QStringLiteral("Entry"));
        QCOMPARE(displayNameChanged.count(), 1);
        item.setActionTypeIds({"a", "b"});
        item.setActionTypeIds({"a", "b"});
        QCOMPARE(actionTypeIdsChanged.count(), 1);
        // The same two ids in another order count as a change, so the lists are compared in order
        // and not as sets.
        item.setActionTypeIds({"b", "a"});
        QCOMPARE(actionTypeIdsChanged.count(), 2);
    }
};

// Runs the tests with a QCoreApplication and no GUI, which is enough for item models and lets the
// deferred deletions above be delivered.
QTEST_GUILESS_MAIN(TestListModels)
#include "tst_listmodels.moc"
