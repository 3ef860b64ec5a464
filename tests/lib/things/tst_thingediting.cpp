/*
 * Checks how ThingManager and PluginConfigManager edit, reconfigure and remove things and store
 * settings and plugin configurations. One table-driven test compares the exact parameters that
 * reach the simulated server, and another follows the replies back to the manager's signals,
 * including refused, malformed and lost ones. The remaining tests attach TestThingEditing, and
 * RuleServer where rules matter, so that requests change the sample home and the client's own
 * things and rules can be checked afterwards. Tests that need a session connect the fixture
 * themselves, which lets them prepare the server first.
 */
#include "enginefixture.h"
#include "ruleserver.h"
#include "testthingediting.h"

#include "rules/rulemanager.h"
#include "types/rules.h"
#include "things/pluginconfigmanager.h"
#include "types/params.h"
#include "types/plugin.h"
#include "types/plugins.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Request = std::function<int(EngineFixture *fixture)>;
// QFETCH and addColumn() carry values through the meta type system, so the function type has to be
// declared to it. The macro must stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(Request)

namespace {

const QUuid thingA("{21111111-0000-0000-0000-000000000001}");
const QUuid descriptorA("{21111111-0000-0000-0000-0000000000d1}");
const QUuid typeA("{21111111-0000-0000-0000-0000000000a1}");
const QUuid typeB("{21111111-0000-0000-0000-0000000000b2}");
// pluginOf() looks this id up among the plugins the engine fetched, so it has to match one of
// them.
const QUuid chargingPlugin("{4c1aebf3-48bc-543e-b313-a7fe15e67195}");
const QUuid cloudToken("{13d503f7-9637-5855-84a1-683117cfc4cc}");

// Some requests carry ids with braces and others without. The expected maps are compared as they
// stand, so each row must use the form its method sends.
QString bare(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

// The form callers hand to ThingManager, with the id as a QUuid. wireParam() is its counterpart on
// the server's side, where the id is a string without braces.
QVariantMap param(const QUuid &paramTypeId, const QVariant &value)
{
    return {{"paramTypeId", paramTypeId}, {"value", value}};
}

QVariantMap wireParam(const QUuid &paramTypeId, const QVariant &value)
{
    return {{"paramTypeId", bare(paramTypeId)}, {"value", value}};
}

// Needs a connected fixture whose plugins have been fetched, and gives nullptr for an id that is
// not in the list.
Plugin *pluginOf(EngineFixture *fixture, const QUuid &pluginId)
{
    Plugins *plugins = fixture->thingManager()->plugins();
    for (int i = 0; i < plugins->rowCount(); ++i) {
        if (plugins->get(i)->pluginId() == pluginId)
            return plugins->get(i);
    }
    return nullptr;
}

// A plugin configuration manager of the fixture's engine whose first fetch
// has been answered.
PluginConfigManager *fetchedManager(EngineFixture *fixture, QObject *parent)
{
    // The parent owns the manager. The table rows pass the engine, so it lives until the fixture
    // is torn down.
    auto *manager = new PluginConfigManager(parent);
    manager->setEngine(fixture->engine);
    manager->setPlugin(pluginOf(fixture, chargingPlugin));
    const int before = fixture->server.requestCount("Integrations.GetPluginConfiguration");
    fixture->server.waitForRequests("Integrations.GetPluginConfiguration", before, 10000);
    // The reply must have been handled before the manager is returned, since savePluginConfig()
    // sends back the configuration that this fetch delivered.
    fixture->sync();
    return manager;
}

} // namespace

class TestEditingThings : public QObject
{
    Q_OBJECT

private:
    // init() and cleanup() run around every data row, so each row has its own server and engine,
    // and canned replies do not leak into the next row.
    std::unique_ptr<EngineFixture> fixture;

private slots:
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
    }

    void cleanup()
    {
        fixture.reset();
    }

    // Each row holds a call, the method it must reach and the complete parameters expected there.
    // The calls are stored as functions because no connected engine exists yet while the table is
    // being built.
    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        // The lambdas capture params by value, as they run after this function has returned.
        const QVariantList params{param(typeA, 5), param(typeB, "text")};
        const QVariantList wireParams{wireParam(typeA, 5), wireParam(typeB, "text")};
        QTest::newRow("edit") << Request([](EngineFixture *f) { return f->thingManager()->editThing(thingA, "Porch"); })
                              << "Integrations.EditThing"
                              << QVariantMap{{"thingId", thingA.toString()}, {"name", "Porch"}};
        // An empty name is still sent as an empty string; the key is not left out.
        QTest::newRow("edit, empty name")
                << Request([](EngineFixture *f) { return f->thingManager()->editThing(thingA, QString()); })
                << "Integrations.EditThing" << QVariantMap{{"thingId", thingA.toString()}, {"name", ""}};
        QTest::newRow("settings")
                << Request([params](EngineFixture *f) { return f->thingManager()->setThingSettings(thingA, params); })
                << "Integrations.SetThingSettings" << QVariantMap{{"thingId", bare(thingA)}, {"settings", wireParams}};
        // An empty list goes out as an explicit empty "settings" list, not as a missing key.
        QTest::newRow("settings, none")
                << Request([](EngineFixture *f) { return f->thingManager()->setThingSettings(thingA, {}); })
                << "Integrations.SetThingSettings" << QVariantMap{{"thingId", bare(thingA)}, {"settings", QVariantList()}};
        QTest::newRow("reconfigure")
                << Request([params](EngineFixture *f) { return f->thingManager()->reconfigureThing(thingA, params); })
                << "Integrations.ReconfigureThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"thingParams", wireParams}};
        QTest::newRow("reconfigure, no params")
                << Request([](EngineFixture *f) { return f->thingManager()->reconfigureThing(thingA, {}); })
                << "Integrations.ReconfigureThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"thingParams", QVariantList()}};
        // A discovery result is reconfigured through its descriptor id alone, so "thingId" must
        // not appear in the request.
        QTest::newRow("reconfigure discovered")
                << Request([params](EngineFixture *f) {
                       return f->thingManager()->reconfigureDiscoveredThing(descriptorA, params);
                   })
                << "Integrations.ReconfigureThing"
                << QVariantMap{{"thingDescriptorId", bare(descriptorA)}, {"thingParams", wireParams}};
        // Without overrides "thingParams" is left out entirely, unlike in reconfigureThing(),
        // which sends an empty list.
        QTest::newRow("reconfigure discovered, no override")
                << Request([](EngineFixture *f) { return f->thingManager()->reconfigureDiscoveredThing(descriptorA, {}); })
                << "Integrations.ReconfigureThing" << QVariantMap{{"thingDescriptorId", bare(descriptorA)}};
        QTest::newRow("remove") << Request([](EngineFixture *f) { return f->thingManager()->removeThing(thingA); })
                                << "Integrations.RemoveThing" << QVariantMap{{"thingId", thingA.toString()}};
        // RemovePolicyNone must give the same request as the call without a policy: no
        // "removePolicy" key at all.
        QTest::newRow("remove, no policy")
                << Request([](EngineFixture *f) {
                       return f->thingManager()->removeThing(thingA, ThingManager::RemovePolicyNone);
                   })
                << "Integrations.RemoveThing" << QVariantMap{{"thingId", thingA.toString()}};
        QTest::newRow("remove, cascade")
                << Request([](EngineFixture *f) {
                       return f->thingManager()->removeThing(thingA, ThingManager::RemovePolicyCascade);
                   })
                << "Integrations.RemoveThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"removePolicy", "RemovePolicyCascade"}};
        QTest::newRow("remove, update")
                << Request([](EngineFixture *f) {
                       return f->thingManager()->removeThing(thingA, ThingManager::RemovePolicyUpdate);
                   })
                << "Integrations.RemoveThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"removePolicy", "RemovePolicyUpdate"}};
        QTest::newRow("fetch plugin configuration")
                << Request([](EngineFixture *f) {
                       auto *manager = new PluginConfigManager(f->engine);
                       // Plugin first and engine second, the reverse of fetchedManager(), so the
                       // fetch is covered for both orders of the setters.
                       manager->setPlugin(pluginOf(f, chargingPlugin));
                       manager->setEngine(f->engine);
                       // The fetch is started by the setters, which give no command id, so a fixed
                       // positive number satisfies the check in the test body.
                       return 1;
                   })
                << "Integrations.GetPluginConfiguration" << QVariantMap{{"pluginId", bare(chargingPlugin)}};
        QTest::newRow("save plugin configuration")
                << Request([](EngineFixture *f) {
                       // The canned configuration must be in place before fetchedManager()
                       // triggers the fetch. It is then expected back unchanged in the save
                       // request, with the value "abc".
                       f->server.setReply("Integrations.GetPluginConfiguration",
                                          TestServerReply::success(
                                                  {{"configuration", QVariantList{wireParam(cloudToken, "abc")}}}));
                       return fetchedManager(f, f->engine)->savePluginConfig();
                   })
                << "Integrations.SetPluginConfiguration"
                << QVariantMap{{"pluginId", bare(chargingPlugin)},
                               {"configuration", QVariantList{wireParam(cloudToken, "abc")}}};
    }

    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QVERIFY(fixture->connectAndFetch());
        // A positive command id means that the request was accepted for sending. It reaches the
        // server later, hence the wait before the parameters are read.
        QVERIFY(request(fixture.get()) > 0);
        QVERIFY(fixture->server.waitForRequest(method, 10000));
        // The whole map is compared, so a key too many fails as well as a missing or differently
        // written one.
        QCOMPARE(fixture->server.lastRequest(method).params, params);
    }

    void requestsWithoutASessionReturnMinusOne()
    {
        ThingManager manager(nullptr);
        // The warning is expected: the test fails if it does not appear, and removeThing() must
        // return -1 instead of a command id.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No JSON-RPC session"));
        QCOMPARE(manager.removeThing(thingA, ThingManager::RemovePolicyCascade), -1);
    }

    // Crosses five kinds of request with five outcomes, which gives 25 rows. An error name that is
    // unknown, a reply without one and a lost connection must all arrive as -1.
    void repliesComeAsSignals_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<int>("error");
        QTest::addColumn<QVariant>("extra");

        // Describes one kind of request and the extra argument its reply signal may carry after
        // the id and the error. extraValue is expected on success, extraEmpty in the other
        // outcomes.
        struct Kind {
            const char *name;
            Request request;
            QString method;
            // The reply signals have different signatures, so they are kept in the text form of
            // SIGNAL(), which fits into one column.
            QByteArray signal;
            QString extraKey;
            QVariant extraValue;
            QVariant extraEmpty;
        };
        // Kinds without a third signal argument use invalid QVariants, which switch that check
        // off. QString() and QStringList() give valid though empty variants, so for reconfigure
        // and remove the argument is compared on failure too.
        const QList<Kind> kinds{
                {"edit", [](EngineFixture *f) { return f->thingManager()->editThing(thingA, "x"); },
                 "Integrations.EditThing", SIGNAL(editThingReply(int, Thing::ThingError)), QString(), QVariant(),
                 QVariant()},
                {"reconfigure", [](EngineFixture *f) { return f->thingManager()->reconfigureThing(thingA, {}); },
                 "Integrations.ReconfigureThing",
                 SIGNAL(reconfigureThingReply(int, Thing::ThingError, QString)), "displayMessage",
                 QString("Reconnected"), QString()},
                {"remove", [](EngineFixture *f) { return f->thingManager()->removeThing(thingA); },
                 "Integrations.RemoveThing", SIGNAL(removeThingReply(int, Thing::ThingError, QStringList)), "ruleIds",
                 QStringList{"r1", "r2"}, QStringList()},
                {"save plugin configuration",
                 [](EngineFixture *f) { return f->thingManager()->setPluginConfiguration(chargingPlugin, {}); },
                 "Integrations.SetPluginConfiguration", SIGNAL(savePluginConfigReply(int, Thing::ThingError)),
                 QString(), QVariant(), QVariant()},
                {"set settings", [](EngineFixture *f) { return f->thingManager()->setThingSettings(thingA, {}); },
                 "Integrations.SetThingSettings", SIGNAL(setThingSettingsReply(int, Thing::ThingError)), QString(),
                 QVariant(), QVariant()},
        };
        for (const Kind &kind : kinds) {
            QVariantMap success{{"thingError", "ThingErrorNoError"}};
            if (!kind.extraKey.isEmpty())
                success.insert(kind.extraKey, kind.extraValue);
            QTest::addRow("%s: success", kind.name) << kind.request << kind.method << kind.signal << success << false
                                                    << int(Thing::ThingErrorNoError) << kind.extraValue;
            QTest::addRow("%s: refused", kind.name)
                    << kind.request << kind.method << kind.signal
                    << QVariantMap{{"thingError", "ThingErrorThingInRule"}} << false
                    << int(Thing::ThingErrorThingInRule) << kind.extraEmpty;
            QTest::addRow("%s: unknown error", kind.name)
                    << kind.request << kind.method << kind.signal << QVariantMap{{"thingError", "ThingErrorOops"}}
                    << false << -1 << kind.extraEmpty;
            QTest::addRow("%s: no error", kind.name) << kind.request << kind.method << kind.signal << QVariantMap()
                                                     << false << -1 << kind.extraEmpty;
            QTest::addRow("%s: lost with the link", kind.name)
                    << kind.request << kind.method << kind.signal << QVariantMap() << true << -1 << kind.extraEmpty;
        }
    }

    void repliesComeAsSignals()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, signal);
        QFETCH(QVariantMap, reply);
        QFETCH(bool, lost);
        QFETCH(int, error);
        QFETCH(QVariant, extra);
        QVERIFY(fixture->connectAndFetch());
        // Holding the request back keeps it pending, so that closing the connection really loses
        // it instead of racing with an answer.
        if (lost)
            fixture->server.holdBack(method);
        else
            fixture->server.setReply(method, TestServerReply::success(reply));
        QSignalSpy replies(fixture->thingManager(), signal.constData());
        const int commandId = request(fixture.get());
        QVERIFY(commandId > 0);
        if (lost) {
            QVERIFY(fixture->server.waitForRequest(method, 10000));
            fixture->server.closeConnections();
        }
        // Waits for at least one signal instead of exactly one; a duplicate is then caught by the
        // count at the end.
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() > 0; }, 10000));
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), error);
        if (extra.isValid())
            QCOMPARE(replies.first().at(2), extra);
        // After a lost link the client connects again. The count is taken only after the new
        // session has done a round trip, so a second reply caused by reconnecting would be seen.
        if (lost) {
            QVERIFY(QTest::qWaitFor([&]() { return fixture->engine->jsonRpcClient()->connected(); }, 10000));
            QVERIFY(fixture->sync());
        }
        QCOMPARE(replies.count(), 1);
    }

    void settingsArriveOnlyByNotification_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }

    void settingsArriveOnlyByNotification()
    {
        QFETCH(bool, refused);
        // Attached before connecting and kept in scope to the end, so it handles the settings
        // request below. Depending on the row it stores the value or refuses it.
        TestThingEditing editing(&fixture->server);
        editing.refuseSettings(refused);
        QVERIFY(fixture->connectAndFetch());
        ThingManager *manager = fixture->thingManager();
        Thing *wallbox = fixture->thing("Garage wallbox");
        const QUuid houseFuse("{5a68d3ff-a8d6-5494-bbff-4553fef49c30}");
        QCOMPARE(wallbox->settings()->getParam(houseFuse)->value().toInt(), 35);
        // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
        // spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char *signal : {SIGNAL(editThingReply(int, Thing::ThingError)),
                                   SIGNAL(reconfigureThingReply(int, Thing::ThingError, QString)),
                                   SIGNAL(removeThingReply(int, Thing::ThingError, QStringList)),
                                   SIGNAL(savePluginConfigReply(int, Thing::ThingError))})
            spies.append(std::make_shared<QSignalSpy>(manager, signal));
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not store the settings"));
        // The setting goes from 35 to 16 when the server stores it. When it refuses, the client
        // logs a warning and must keep 35, not the value it asked for.
        QVERIFY(manager->setThingSettings(wallbox->id(), {param(houseFuse, 16)}) > 0);
        QVERIFY(fixture->sync());
        QCOMPARE(wallbox->settings()->getParam(houseFuse)->value().toInt(), refused ? 35 : 16);
        // The outcome of a settings request must not show up as the reply of any of these other
        // operations.
        for (const auto &spy : qAsConst(spies))
            QCOMPARE(spy->count(), 0);
    }

    void aNewNameArrivesWithTheThingChangedNotification()
    {
        QVERIFY(fixture->connectAndFetch());
        Thing *light = fixture->thing("Living room light");
        // A bare success reply with nothing changed at the server. The light must keep its old
        // name, which shows that the client does not rename it on the strength of the reply.
        fixture->server.setReply("Integrations.EditThing", TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        QSignalSpy replies(fixture->thingManager(), &ThingManager::editThingReply);
        fixture->thingManager()->editThing(light->id(), "Sofa light");
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() == 1; }, 10000));
        QCOMPARE(light->name(), QString("Living room light"));

        // The canned reply is cleared first, so that it does not answer the second edit in place
        // of TestThingEditing, which really renames the thing.
        fixture->server.removeAllHandlers();
        TestThingEditing editing(&fixture->server);
        fixture->thingManager()->editThing(light->id(), "Sofa light");
        QVERIFY(fixture->sync());
        QCOMPARE(light->name(), QString("Sofa light"));
    }

    void reconfiguringChangesTheParams_data()
    {
        QTest::addColumn<bool>("discovered");
        QTest::newRow("by hand") << false;
        QTest::newRow("from a discovery result") << true;
    }

    void reconfiguringChangesTheParams()
    {
        QFETCH(bool, discovered);
        TestThingEditing editing(&fixture->server);
        QVERIFY(fixture->connectAndFetch());
        Thing *wallbox = fixture->thing("Garage wallbox");
        // A request made from a discovery result names only the descriptor, so the server side
        // must be told which thing it belongs to. The by-hand row does not depend on it.
        editing.setDescriptorThing(descriptorA, wallbox->id());
        const QUuid address = fixture->server.home().paramTypeId("sampleWallbox", "address");
        QSignalSpy replies(fixture->thingManager(), &ThingManager::reconfigureThingReply);
        const QVariantList params{param(address, "10.0.0.9")};
        if (discovered)
            fixture->thingManager()->reconfigureDiscoveredThing(descriptorA, params);
        else
            fixture->thingManager()->reconfigureThing(wallbox->id(), params);
        QVERIFY(fixture->sync());
        // Both ways of reconfiguring must report through the same signal, exactly once, and leave
        // the new address in the client's params.
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(1).toInt(), int(Thing::ThingErrorNoError));
        QCOMPARE(wallbox->params()->getParam(address)->value().toString(), QString("10.0.0.9"));
    }

    // Two rules exist and only "Morning" uses the light. Cascade removes that rule with the thing
    // and leaves one; update keeps the rule, so two remain.
    void aThingUsedByRulesIsRemovedOnlyWithAPolicy_data()
    {
        QTest::addColumn<ThingManager::RemovePolicy>("policy");
        QTest::addColumn<int>("rulesLeft");
        QTest::newRow("cascade") << ThingManager::RemovePolicyCascade << 1;
        QTest::newRow("update") << ThingManager::RemovePolicyUpdate << 2;
    }

    void aThingUsedByRulesIsRemovedOnlyWithAPolicy()
    {
        QFETCH(ThingManager::RemovePolicy, policy);
        QFETCH(int, rulesLeft);
        // Declared before editing, which gets a pointer to it, so it is destroyed after editing.
        RuleServer rules(&fixture->server);
        const QUuid morning = QUuid::createUuid();
        const QUuid evening = QUuid::createUuid();
        rules.setRules({RuleServer::rule(morning, "Morning"), RuleServer::rule(evening, "Evening")});
        TestThingEditing editing(&fixture->server);
        editing.setRuleServer(&rules);
        const QUuid lightId = fixture->server.home().thingId("Living room light");
        editing.setRulesUsing(lightId, {morning.toString()});
        QVERIFY(fixture->connectAndFetch());
        RuleManager *ruleManager = fixture->engine->ruleManager();
        // Both rules must have reached the client first; otherwise the final count of one in the
        // cascade row could be mistaken for a list still loading.
        QVERIFY(QTest::qWaitFor([&]() { return ruleManager->rules()->rowCount() == 2; }, 10000));

        QSignalSpy replies(fixture->thingManager(), &ThingManager::removeThingReply);
        // Without a policy the removal is refused: the reply names the rule that is in the way,
        // and the thing must still be there.
        const int refused = fixture->thingManager()->removeThing(lightId);
        QVERIFY(fixture->sync());
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), refused);
        QCOMPARE(replies.first().at(1).value<Thing::ThingError>(), Thing::ThingErrorThingInRule);
        QCOMPARE(replies.first().at(2).toStringList(), QStringList{morning.toString()});
        QVERIFY(fixture->thing("Living room light"));

        const int removed = fixture->thingManager()->removeThing(lightId, policy);
        QVERIFY(fixture->sync());
        QCOMPARE(replies.count(), 2);
        QCOMPARE(replies.last().at(0).toInt(), removed);
        QCOMPARE(replies.last().at(1).value<Thing::ThingError>(), Thing::ThingErrorNoError);
        // The thing leaves the client's list separately from the reply, so its absence is waited
        // for, not assumed once the reply is in.
        QVERIFY(QTest::qWaitFor([&]() { return !fixture->thingManager()->things()->getThing(lightId); }, 10000));
        // The rules are counted at the server and again at the client, so a client list that
        // misses the removal is noticed too.
        QCOMPARE(int(rules.rules().size()), rulesLeft);
        QCOMPARE(ruleManager->rules()->rowCount(), rulesLeft);
    }
};

QTEST_GUILESS_MAIN(TestEditingThings)
#include "tst_thingediting.moc"
