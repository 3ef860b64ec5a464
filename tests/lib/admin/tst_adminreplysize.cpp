/*
 * Measures how long list models take to take in many entries and checks that the cost of each
 * entry hardly grows with their number. Every case is an Intake: prepare() builds the data, take()
 * delivers it under the clock and waits for the list, check() looks at the rows, in that order for
 * each run. One case fills its models directly, the others let a test server answer or notify a
 * connected engine. Model testers watch the lists, except during bursts of notifications. The test
 * at the end picks the intake by an enum value from its table.
 */
#include "enginefixture.h"
#include "growthratio.h"
#include "testnetworkmanager.h"

#include "admin/mqttpolicies.h"
#include "admin/packages.h"
#include "admin/repositories.h"
#include "admin/serverconfigurations.h"
#include "admin/systemcontroller.h"
#include "admin/tokeninfos.h"
#include "admin/usermanager.h"
#include "admin/users.h"
#include "admin/zintuconfiguration.h"
#include "network/networkmanager.h"
#include "network/wirednetworkdevices.h"
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"
#include "network/wirelessnetworkdevice.h"
#include "network/wirelessnetworkdevices.h"
#include "scripts/scriptmanager.h"
#include "scripts/scripts.h"
#include "things/taglistmodel.h"
#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/tagsproxymodel.h"

#include <QAbstractItemModelTester>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

using Testers = std::vector<std::unique_ptr<QAbstractItemModelTester>>;

// The tester lives as long as it stays in the vector, so clearing the vector ends the watch. A
// model that breaks the rules of QAbstractItemModel fails the running test.
void watch(Testers &testers, QAbstractItemModel *model)
{
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
}

QString idText(int n)
{
    // The number fills the last group in decimal, padded with zeros: 42 gives
    // {00000000-0000-4000-8000-000000000042}. Decimal digits are valid hexadecimal ones, so the
    // text parses as a UUID, and different numbers give different ids.
    return QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

QUuid idOf(int n)
{
    return QUuid::fromString(idText(n));
}

// Runs the event loop until done() holds, asked again after each emission
// of signal; false when a minute passes first.
template<typename Sender, typename Signal>
bool runUntil(const Sender *sender, Signal signal, const std::function<bool()> &done)
{
    // Asked before any waiting, because the state may hold already and then no further emission
    // would come to end the loop.
    if (done())
        return true;
    QEventLoop loop;
    // The loop is the context of both the timer and the connection below, so neither can fire
    // after the return, when the references they captured are gone. Exit code 1 marks the timeout,
    // 0 the success.
    QTimer::singleShot(60000, &loop, [&loop]() { loop.exit(1); });
    QObject::connect(sender, signal, &loop, [&]() {
        if (done())
            loop.exit(0);
    });
    return loop.exec() == 0;
}

// One round trip over the engine's link: everything the server sent before
// its answer has been handled when it returns.
bool roundTrip(Engine *engine)
{
    JsonRpcClient *client = engine->jsonRpcClient();
    QList<int> answered;
    // Connected before the command goes out and before runUntil() connects. Slots run in the order
    // of connection, so the id is in the list by the time the condition is asked.
    const QMetaObject::Connection collect = QObject::connect(
            client, &JsonRpcClient::responseReceived, [&answered](int commandId) { answered.append(commandId); });
    const int commandId = client->sendCommand(QStringLiteral("Test.Sync"));
    // Waits for this command's own id, as answers to other commands may come in first.
    const bool done = runUntil(client, &JsonRpcClient::responseReceived,
                               [&answered, commandId]() { return answered.contains(commandId); });
    // The lambda holds a reference to a local variable and has no context object to end it, so the
    // connection must go before the function returns.
    QObject::disconnect(collect);
    return done;
}

// The params of a reply, as text: {"<key>":[entry(1),...,entry(n)]}.
QByteArray listParams(const char *key, int n, const std::function<QByteArray(int)> &entry)
{
    QByteArray text = "{\"" + QByteArray(key) + "\":[";
    for (int i = 1; i <= n; ++i) {
        // The comma goes in front of each entry but the first, so that n = 0 still gives a valid,
        // empty list.
        if (i > 1)
            text += ',';
        text += entry(i);
    }
    return text + "]}";
}

// n notifications of that name in the server's framing, ready to be written.
QByteArray notifications(const QString &name, int n, const std::function<QVariantMap(int)> &params)
{
    QByteArray text;
    for (int i = 1; i <= n; ++i)
        text += TestServer::frame(TestServer::notification(name, params(i)));
    return text;
}

QByteArray quoted(const QString &text)
{
    // Nothing is escaped, so this is fit only for text without quotation marks, backslashes or
    // control characters, such as what idText() gives.
    return '"' + text.toUtf8() + '"';
}

// One list taken in at one size: prepare() runs before the clock starts,
// take() sends what fills the list and returns once it has been handled,
// check() looks at the result.
class Intake
{
public:
    virtual ~Intake() = default;
    // A QVERIFY or QCOMPARE that fails in prepare() or check() returns from that method alone. The
    // caller has to ask QTest::currentTestFailed() before it goes on. take() reports by its result
    // instead.
    virtual void prepare(int n) = 0;
    virtual bool take(int n) = 0;
    virtual void check(int n) = 0;

protected:
    // An engine connected to a server of its own.
    static std::unique_ptr<EngineFixture> connected(const std::function<void(EngineFixture &)> &before = {})
    {
        auto fixture = std::make_unique<EngineFixture>();
        // Runs ahead of the connection, so that testers attached here see the first data arrive as
        // well.
        if (before)
            before(*fixture);
        // A failure gives null instead of ending the test, since constructors call this too.
        // prepare() then finds the fixture or the device missing and fails the test.
        if (!fixture->connectAndFetch() || !fixture->sync())
            return nullptr;
        return fixture;
    }
};

// The application's tags, from one Tags.GetTags reply.
class TagsReply : public Intake
{
public:
    TagsReply()
    {
        m_fixture = connected(
                [this](EngineFixture &fixture) { watch(m_testers, fixture.engine->tagsManager()->tags()); });
    }
    void prepare(int n) override
    {
        QVERIFY(m_fixture);
        // The tags share one tagId and differ in their thing. The value is the entry's number, by
        // which check() tells the first from the last.
        const QByteArray params = listParams("tags", n, [](int i) {
            return "{\"appId\":\"zintu:app\",\"thingId\":" + quoted(idText(i))
                    + ",\"tagId\":\"favorites\",\"value\":\"" + QByteArray::number(i) + "\"}";
        });
        m_fixture->server.setReply("Tags.GetTags", TestServerReply::successWithParamsText(params));
    }
    bool take(int) override
    {
        TagsManager *manager = m_fixture->engine->tagsManager();
        manager->init();
        // The condition is asked at once, so init() must have made the manager busy before it
        // returns. Otherwise the wait would end before the reply is in.
        return runUntil(manager, &TagsManager::busyChanged, [manager]() { return !manager->busy(); });
    }
    void check(int n) override
    {
        const Tags *tags = m_fixture->engine->tagsManager()->tags();
        // The fixture serves all runs, so a new reply has to replace the tags of the run before:
        // left-over rows would show in this count.
        QCOMPARE(tags->rowCount(), n);
        QCOMPARE(tags->findThingTag(idOf(1), "favorites")->value(), QStringLiteral("1"));
        // The last tag is looked up through another method than the first, so both ways of finding
        // a tag are covered.
        QCOMPARE(tags->findTag(idOf(n), QUuid(), "favorites")->value(), QString::number(n));
    }

private:
    Testers m_testers;
    std::unique_ptr<EngineFixture> m_fixture;
};

// The distinct pairs of tag id and value that a group view lists, following
// a proxy over the tags as the list takes in a reply.
class TagPairs : public Intake
{
public:
    void prepare(int n) override
    {
        // The testers go first, then the group view, the proxy and the tags are replaced in that
        // order, so no old model outlives the one it reads from.
        m_testers.clear();
        m_pairs = std::make_unique<TagListModel>();
        m_proxy = std::make_unique<TagsProxyModel>();
        m_tags = std::make_unique<Tags>();
        watch(m_testers, m_tags.get());
        watch(m_testers, m_proxy.get());
        watch(m_testers, m_pairs.get());
        // The filter and both links are set while the list is still empty. All the work of
        // following the tags therefore falls into take(), under the clock.
        m_proxy->setFilterTagId("group-.*");
        m_proxy->setTags(m_tags.get());
        m_pairs->setTagsProxy(m_proxy.get());
        // The list holds plain pointers, so clearing it deletes no tag.
        m_reply.clear();
        for (int i = 1; i <= n; ++i) {
            // Id and value both carry the number, so n tags make n distinct pairs and the view has
            // to end with n rows: group-1 with 1, group-2 with 2 and so on.
            auto *tag = new Tag(QStringLiteral("group-%1").arg(i), QString::number(i));
            tag->setThingId(idOf(i));
            m_reply.append(tag);
        }
    }
    bool take(int n) override
    {
        m_tags->addTags(m_reply);
        // Waits for the last model of the chain. Once it has n rows, the tags have passed through
        // the proxy too.
        return runUntil(m_pairs.get(), &TagListModel::countChanged, [this, n]() { return m_pairs->rowCount() == n; });
    }
    void check(int n) override
    {
        QCOMPARE(m_pairs->rowCount(), n);
        QVERIFY(m_pairs->containsId("group-1"));
        QVERIFY(m_pairs->containsId(QStringLiteral("group-%1").arg(n)));
    }

private:
    Testers m_testers;
    std::unique_ptr<Tags> m_tags;
    std::unique_ptr<TagsProxyModel> m_proxy;
    std::unique_ptr<TagListModel> m_pairs;
    QList<Tag *> m_reply;
};

// The server's scripts, from one Scripts.GetScripts reply.
class ScriptsReply : public Intake
{
public:
    ScriptsReply()
    {
        m_fixture = connected(
                [this](EngineFixture &fixture) { watch(m_testers, fixture.engine->scriptManager()->scripts()); });
    }
    void prepare(int n) override
    {
        QVERIFY(m_fixture);
        m_fixture->server.setReply("Scripts.GetScripts",
                                   TestServerReply::successWithParamsText(listParams("scripts", n, [](int i) {
                                       return "{\"id\":" + quoted(idText(i)) + ",\"name\":\"script "
                                               + QByteArray::number(i) + "\"}";
                                   })));
    }
    bool take(int) override
    {
        ScriptManager *manager = m_fixture->engine->scriptManager();
        manager->init();
        // Like the tags, this relies on init() raising its flag before it returns, since a manager
        // that is not fetching counts as finished.
        return runUntil(manager, &ScriptManager::fetchingDataChanged, [manager]() { return !manager->fetchingData(); });
    }
    void check(int n) override
    {
        const Scripts *scripts = m_fixture->engine->scriptManager()->scripts();
        // The engine and its list are kept between runs, so each reply must replace the scripts
        // rather than add to them.
        QCOMPARE(scripts->rowCount(), n);
        QCOMPARE(scripts->getScript(idOf(1))->name(), QStringLiteral("script 1"));
        QCOMPARE(scripts->getScript(idOf(n))->name(), QStringLiteral("script %1").arg(n));
    }

private:
    Testers m_testers;
    std::unique_ptr<EngineFixture> m_fixture;
};

// The network devices of one kind, from one NetworkManager.GetNetworkDevices
// reply.
class NetworkDevicesReply : public Intake
{
public:
    explicit NetworkDevicesReply(bool wireless)
        : m_wireless(wireless)
    {
        // The connection is made once for all runs. Both lists are watched, also the one that
        // stays empty.
        m_fixture = connected();
        watch(m_testers, m_manager.wiredNetworkDevices());
        watch(m_testers, m_manager.wirelessNetworkDevices());
        if (m_fixture)
            m_network = std::make_unique<TestNetworkManager>(&m_fixture->server);
    }
    void prepare(int n) override
    {
        QVERIFY(m_fixture);
        // Each run uses the same engine. Taking it away here makes handing it over in take() a
        // change again, which sets off a new request for the devices.
        m_manager.setEngine(nullptr);
        QVariantList devices;
        for (int i = 1; i <= n; ++i)
            devices.append(QVariantMap{{"interface", interfaceName(i)}, {"macAddress", idText(i)}});
        // The kind that is not measured is emptied, so that the reply holds n devices and no
        // others.
        m_network->wiredNetworkDevices = m_wireless ? QVariantList() : devices;
        m_network->wirelessNetworkDevices = m_wireless ? devices : QVariantList();
    }
    bool take(int n) override
    {
        m_manager.setEngine(m_fixture->engine);
        NetworkDevices *list = devices();
        // The number of rows is the only sign of the end, so a list that still held n rows from
        // before would end the wait too early.
        return runUntil(list, &NetworkDevices::countChanged, [list, n]() { return list->rowCount() == n; });
    }
    void check(int n) override
    {
        QCOMPARE(devices()->rowCount(), n);
        QCOMPARE(devices()->getNetworkDevice(interfaceName(1))->macAddress(), idText(1));
        QCOMPARE(devices()->getNetworkDevice(interfaceName(n))->macAddress(), idText(n));
    }

private:
    // Gives wlan1, wlan2 and so on, or eth1, eth2 and so on. prepare() sends these names and
    // check() looks the devices up by them.
    QString interfaceName(int i) const { return QStringLiteral("%1%2").arg(m_wireless ? "wlan" : "eth").arg(i); }
    NetworkDevices *devices() const
    {
        // The casts bring both branches to the common base, because pointers to two different
        // derived classes have no common type for the conditional operator.
        return m_wireless ? static_cast<NetworkDevices *>(m_manager.wirelessNetworkDevices())
                          : static_cast<NetworkDevices *>(m_manager.wiredNetworkDevices());
    }

    bool m_wireless;
    // Members are destroyed in reverse order: first the testers, then the manager they watch, then
    // the network methods, and last the fixture with the server and engine that the others point
    // to.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<TestNetworkManager> m_network;
    NetworkManager m_manager;
    Testers m_testers;
};

// The Wi-Fi networks one scan found, from one
// NetworkManager.GetWirelessAccessPoints reply, as the list of networks
// shows them: the strongest radio of each.
class AccessPointsReply : public Intake
{
public:
    AccessPointsReply()
    {
        m_fixture = connected();
        // Leaves device() null, which prepare() reports.
        if (!m_fixture)
            return;
        m_network = std::make_unique<TestNetworkManager>(&m_fixture->server);
        m_manager.setEngine(m_fixture->engine);
        // The access points belong to a device, so wlan0 has to be there before its list can be
        // watched or shown. The result is not needed, as the next step asks for the device itself.
        runUntil(m_manager.wirelessNetworkDevices(), &WirelessNetworkDevices::countChanged,
                 [this]() { return device(); });
        if (!device())
            return;
        watch(m_testers, device()->accessPoints());
        watch(m_testers, &m_shown);
        m_shown.setAccessPoints(device()->accessPoints());
    }
    void prepare(int n) override
    {
        QVERIFY(device());
        // Not the scan before: the wait is for this one.
        device()->accessPoints()->clearModel();
        QVariantList found;
        // The strength runs from 1 to 99, drops to 0 and starts again: entry 100 has 0, entry 250
        // has 50. Many networks thus share a strength, while ssid and address stay distinct.
        for (int i = 1; i <= n; ++i)
            found.append(QVariantMap{{"ssid", ssid(i)}, {"macAddress", idText(i)}, {"signalStrength", i % 100}});
        m_network->accessPoints.insert("wlan0", found);
    }
    bool take(int n) override
    {
        m_manager.refreshWifis("wlan0");
        WirelessAccessPoints *list = device()->accessPoints();
        // Only the list's signal is listened to, so the proxy must have caught up by the time the
        // list emits for the last time.
        return runUntil(list, &WirelessAccessPoints::countChanged,
                        [this, list, n]() { return list->rowCount() == n && m_shown.rowCount() == n; });
    }
    void check(int n) override
    {
        // Each network has a single radio here, so the proxy, which shows one row for a network,
        // has none to hide.
        QCOMPARE(m_shown.rowCount(), n);
        QCOMPARE(device()->accessPoints()->get(0)->ssid(), ssid(1));
        QCOMPARE(device()->accessPoints()->get(n - 1)->ssid(), ssid(n));
        // The list keeps the order of the reply, but the proxy puts the strongest first. The
        // highest i % 100 up to n is n itself below 100 and 99 from there on: 40 for n = 40, 99
        // for n = 200.
        QCOMPARE(m_shown.get(0)->signalStrength(), std::min(n, 99));
    }

private:
    static QString ssid(int i) { return QStringLiteral("Network %1").arg(i); }
    WirelessNetworkDevice *device() const
    {
        return m_manager.wirelessNetworkDevices()->getWirelessNetworkDevice("wlan0");
    }

    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<TestNetworkManager> m_network;
    NetworkManager m_manager;
    // Declared after the manager, so it is destroyed before the list that it reads.
    WirelessAccessPointsProxy m_shown;
    Testers m_testers;
};

// A burst of notifications of one kind, each naming an entry of its own,
// taken in by an engine connected afresh for each run. Each notification
// is one insertion of a row, after which a model tester goes through all
// rows: during the burst the tester would cost the square of its length by
// itself. So the list is tested up to the burst, and all over once after.
class NotificationBurst : public Intake
{
public:
    void prepare(int n) override
    {
        // The testers are dropped before the models they watch, and the old engine and server are
        // gone before the new ones connect.
        m_testers.clear();
        m_fixture.reset();
        m_fixture = connected([this](EngineFixture &fixture) {
            // The list may not exist yet: on its first run UsersAdded has no manager at this point
            // and gives null. It attaches its tester in setUp().
            if (QAbstractItemModel *model = list(fixture.engine))
                watch(m_testers, model);
        });
        QVERIFY(m_fixture);
        setUp(m_fixture->engine);
        // Built here, outside the clock, since making the text is no part of what the list costs.
        m_burst = notifications(notificationName(), n, [this](int i) { return params(i); });
        m_testers.clear();
    }
    bool take(int) override
    {
        // The whole burst is written at once. The command that follows is answered after it, so
        // its answer shows that all n notifications have been handled, without counting rows
        // meanwhile.
        m_fixture->server.sendRaw(m_burst);
        return roundTrip(m_fixture->engine);
    }
    void check(int n) override
    {
        // A new tester runs its checks as soon as it is made, so the model need not change to set
        // them off.
        watch(m_testers, list(m_fixture->engine));
        QCOMPARE(list(m_fixture->engine)->rowCount(), n);
        checkEntries(n);
    }

protected:
    // The list under test. It may be null while the engine connects, but must exist by the time of
    // check().
    virtual QAbstractItemModel *list(Engine *engine) const = 0;
    // Called with the connected engine before the burst is made. Lists that belong to the engine
    // itself need nothing here.
    virtual void setUp(Engine *engine) { Q_UNUSED(engine) }
    virtual QString notificationName() const = 0;
    virtual QVariantMap params(int i) const = 0;
    // The first and the last entry.
    virtual void checkEntries(int n) = 0;

    Testers m_testers;
    std::unique_ptr<EngineFixture> m_fixture;
    QByteArray m_burst;
};

class UsersAdded : public NotificationBurst
{
protected:
    QAbstractItemModel *list(Engine *) const override { return m_manager ? m_manager->users() : nullptr; }
    void checkEntries(int n) override
    {
        QCOMPARE(m_manager->users()->getUserInfo("user1")->displayName(), QStringLiteral("User 1"));
        QCOMPARE(m_manager->users()->getUserInfo(QStringLiteral("user%1").arg(n))->displayName(),
                 QStringLiteral("User %1").arg(n));
    }
    void setUp(Engine *engine) override
    {
        // A new manager for each run, so that its list starts without the users of the run before.
        m_manager = std::make_unique<UserManager>();
        watch(m_testers, m_manager->users());
        m_manager->setEngine(engine);
        // Giving the manager an engine makes it load. That has to be over before the burst, or its
        // cost would fall under the clock and its reply could mix with the notifications.
        QVERIFY(runUntil(m_manager.get(), &UserManager::loadingChanged, [this]() { return !m_manager->loading(); }));
    }
    QString notificationName() const override { return QStringLiteral("Users.UserAdded"); }
    QVariantMap params(int i) const override
    {
        return {{"userInfo",
                 QVariantMap{{"username", QStringLiteral("user%1").arg(i)},
                             {"displayName", QStringLiteral("User %1").arg(i)},
                             {"scopes", QStringList{"PermissionScopeControlThings"}}}}};
    }

private:
    std::unique_ptr<UserManager> m_manager;
};

class PackagesAdded : public NotificationBurst
{
protected:
    // The list hangs on the engine, so its tester can be attached before the connection is made
    // and setUp() stays as it is.
    QAbstractItemModel *list(Engine *engine) const override { return engine->systemController()->packages(); }
    void checkEntries(int n) override
    {
        const Packages *packages = m_fixture->engine->systemController()->packages();
        QCOMPARE(packages->getPackage("package-1")->candidateVersion(), QStringLiteral("1.1"));
        QCOMPARE(packages->getPackage(QStringLiteral("package-%1").arg(n))->candidateVersion(),
                 QStringLiteral("%1.1").arg(n));
    }
    QString notificationName() const override { return QStringLiteral("System.PackageAdded"); }
    QVariantMap params(int i) const override
    {
        // The version starts with the entry's number: package 7 offers 7.1. A lookup that returned
        // another package would show in check().
        return {{"package", QVariantMap{{"id", QStringLiteral("package-%1").arg(i)},
                                        {"displayName", QStringLiteral("Package %1").arg(i)},
                                        {"candidateVersion", QStringLiteral("%1.1").arg(i)}}}};
    }
};

class RepositoriesAdded : public NotificationBurst
{
protected:
    QAbstractItemModel *list(Engine *engine) const override { return engine->systemController()->repositories(); }
    void checkEntries(int n) override
    {
        const Repositories *repositories = m_fixture->engine->systemController()->repositories();
        // All repositories are sent enabled, so the entries are told apart here by the id of the
        // lookup alone.
        QVERIFY(repositories->getRepository("repository-1")->enabled());
        QVERIFY(repositories->getRepository(QStringLiteral("repository-%1").arg(n))->enabled());
    }
    QString notificationName() const override { return QStringLiteral("System.RepositoryAdded"); }
    QVariantMap params(int i) const override
    {
        return {{"repository", QVariantMap{{"id", QStringLiteral("repository-%1").arg(i)},
                                           {"displayName", QStringLiteral("Repository %1").arg(i)},
                                           {"enabled", true}}}};
    }
};

class MqttPoliciesChanged : public NotificationBurst
{
protected:
    QAbstractItemModel *list(Engine *engine) const override { return engine->zintuConfiguration()->mqttPolicies(); }
    void checkEntries(int n) override
    {
        const MqttPolicies *policies = m_fixture->engine->zintuConfiguration()->mqttPolicies();
        QCOMPARE(policies->getPolicy("client-1")->username(), QStringLiteral("user1"));
        QCOMPARE(policies->getPolicy(QStringLiteral("client-%1").arg(n))->username(), QStringLiteral("user%1").arg(n));
    }
    // The server sends no addition here, only a change. As check() wants n rows, a change for a
    // client id that is not listed yet has to insert one.
    QString notificationName() const override { return QStringLiteral("Configuration.MqttPolicyChanged"); }
    QVariantMap params(int i) const override
    {
        return {{"policy", QVariantMap{{"clientId", QStringLiteral("client-%1").arg(i)},
                                       {"username", QStringLiteral("user%1").arg(i)},
                                       {"password", QStringLiteral("secret")},
                                       {"allowedPublishTopicFilters", QStringList{"#"}},
                                       {"allowedSubscribeTopicFilters", QStringList{"#"}}}}};
    }
};

class ServerConfigurationsChanged : public NotificationBurst
{
protected:
    QAbstractItemModel *list(Engine *engine) const override
    {
        return engine->zintuConfiguration()->tcpServerConfigurations();
    }
    void checkEntries(int n) override
    {
        const ServerConfigurations *listeners = m_fixture->engine->zintuConfiguration()->tcpServerConfigurations();
        QCOMPARE(listeners->getConfiguration("tcp-1")->port(), 1);
        QCOMPARE(listeners->getConfiguration(QStringLiteral("tcp-%1").arg(n))->port(), n);
    }
    // As with the MQTT policies, a change that names an id not yet listed has to add a row.
    QString notificationName() const override { return QStringLiteral("Configuration.TcpServerConfigurationChanged"); }
    QVariantMap params(int i) const override
    {
        // The port is the entry's number, so that check() can compare it. Port numbers end at
        // 65535, which limits how many entries this case can have; the table asks for 10000.
        return {{"tcpServerConfiguration", QVariantMap{{"id", QStringLiteral("tcp-%1").arg(i)},
                                                       {"address", QStringLiteral("0.0.0.0")},
                                                       {"port", i},
                                                       {"authenticationEnabled", true},
                                                       {"sslEnabled", true}}}};
    }
};

// The login tokens, from the Users.GetTokens reply that a user manager
// reads when it is given an engine.
class TokensReply : public Intake
{
public:
    TokensReply() { m_fixture = connected(); }
    void prepare(int n) override
    {
        QVERIFY(m_fixture);
        m_testers.clear();
        // The connection is kept, but the manager is new in each run. Its token list starts empty
        // and it has to ask the server again when take() hands it the engine.
        m_manager = std::make_unique<UserManager>();
        watch(m_testers, m_manager->tokenInfos());
        // The reply must be in place before take(), because setting the engine is what requests
        // it.
        m_fixture->server.setReply("Users.GetTokens",
                                   TestServerReply::successWithParamsText(listParams("tokenInfoList", n, [](int i) {
                                       return "{\"id\":" + quoted(idText(i)) + ",\"username\":\"user\",\"deviceName\":"
                                               "\"device " + QByteArray::number(i) + "\",\"creationTime\":" +
                                               QByteArray::number(1700000000 + i) + '}';
                                   })));
    }
    bool take(int) override
    {
        m_manager->setEngine(m_fixture->engine);
        // check() reads the tokens as soon as loading ends, so the manager may not report the end
        // before they are in its list.
        return runUntil(m_manager.get(), &UserManager::loadingChanged, [this]() { return !m_manager->loading(); });
    }
    void check(int n) override
    {
        const TokenInfos *tokens = m_manager->tokenInfos();
        QCOMPARE(tokens->rowCount(), n);
        QCOMPARE(tokens->getToken(idOf(1))->deviceName(), QStringLiteral("device 1"));
        QCOMPARE(tokens->getToken(idOf(n))->deviceName(), QStringLiteral("device %1").arg(n));
    }

private:
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<UserManager> m_manager;
    Testers m_testers;
};

// A table row carries this value instead of an Intake: a column needs a type that can be copied,
// and constructing an Intake can already connect an engine, which would then happen for all rows
// up front.
enum class List {
    Tags,
    TagPairs,
    Scripts,
    WiredDevices,
    WirelessDevices,
    AccessPoints,
    Users,
    Tokens,
    Packages,
    Repositories,
    MqttPolicies,
    ServerConfigurations
};

// The caller owns the result. The switch has no default, so a compiler can warn about an
// enumerator without a case, and null is left for values outside the enum.
std::unique_ptr<Intake> intakeOf(List list)
{
    switch (list) {
    case List::Tags: return std::make_unique<TagsReply>();
    case List::TagPairs: return std::make_unique<TagPairs>();
    case List::Scripts: return std::make_unique<ScriptsReply>();
    case List::WiredDevices: return std::make_unique<NetworkDevicesReply>(false);
    case List::WirelessDevices: return std::make_unique<NetworkDevicesReply>(true);
    case List::AccessPoints: return std::make_unique<AccessPointsReply>();
    case List::Users: return std::make_unique<UsersAdded>();
    case List::Tokens: return std::make_unique<TokensReply>();
    case List::Packages: return std::make_unique<PackagesAdded>();
    case List::Repositories: return std::make_unique<RepositoriesAdded>();
    case List::MqttPolicies: return std::make_unique<MqttPoliciesChanged>();
    case List::ServerConfigurations: return std::make_unique<ServerConfigurationsChanged>();
    }
    return nullptr;
}

} // namespace

// Lets QTest store the enum in a column. The macro specialises a template of the global namespace,
// so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(List)

class TestAdminReplySize : public QObject
{
    Q_OBJECT

private slots:
    // Each of n distinct entries costs about what it costs among n / 100: a
    // list that looked for each entry by going through its rows took tens
    // of times as long per entry.
    void aListTakesInEachEntryAtAboutTheSameCostAtAnySize_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<int>("entries");
        QTest::newRow("tags") << List::Tags << 50000;
        QTest::newRow("tag groups") << List::TagPairs << 20000;
        QTest::newRow("scripts") << List::Scripts << 20000;
        QTest::newRow("wired network devices") << List::WiredDevices << 20000;
        QTest::newRow("wireless network devices") << List::WirelessDevices << 10000;
        QTest::newRow("access points") << List::AccessPoints << 20000;
        QTest::newRow("users") << List::Users << 10000;
        QTest::newRow("tokens") << List::Tokens << 20000;
        QTest::newRow("packages") << List::Packages << 20000;
        QTest::newRow("repositories") << List::Repositories << 20000;
        QTest::newRow("MQTT policies") << List::MqttPolicies << 10000;
        QTest::newRow("TCP listeners") << List::ServerConfigurations << 10000;
    }

    void aListTakesInEachEntryAtAboutTheSameCostAtAnySize()
    {
        QFETCH(List, list);
        QFETCH(int, entries);
        const std::unique_ptr<Intake> intake = intakeOf(list);
        // Returns the time of take() alone, or -1 when the run has failed. The helper chooses the
        // count, so an intake must work for sizes other than the one in the table.
        verifyEachEntryCostsAboutTheSame(entries, [&intake](int count) -> qint64 {
            intake->prepare(count);
            // Without this the run would go on after a failed connection and use a fixture that is
            // not there.
            if (QTest::currentTestFailed())
                return -1;
            CpuClock clock;
            if (!intake->take(count)) {
                // QFAIL contains a return without a value, which a lambda that returns qint64
                // cannot have. qFail() only records the failure and leaves the return to the next
                // line.
                QTest::qFail("The entries were not taken in within a minute", __FILE__, __LINE__);
                return -1;
            }
            // Read before check(), so that its lookups and a new tester's pass through the rows
            // are not counted.
            const qint64 nanoseconds = clock.nsecsElapsed();
            intake->check(count);
            // The entries of the run before go now, not within the next.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return QTest::currentTestFailed() ? -1 : nanoseconds;
        });
    }
};

QTEST_MAIN(TestAdminReplySize)
#include "tst_adminreplysize.moc"
