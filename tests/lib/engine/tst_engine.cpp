/*
 * Checks what an engine asks of a server when a session starts, in which order, and how it
 * recovers when that first fetch is cut off, refused, unanswered or unreadable. The expected order
 * is written down once, in firstFetch(), and compared with the methods the test server recorded.
 * The vendors are the last request of a fetch, so the tests that wait for a reconnect wait for the
 * four vendor rows. In the failure tests the bad reply covers the first calls only, or is taken
 * back, so that the engine's own reconnect meets a good one.
 */
#include "barelists.h"
#include "enginefixture.h"
#include "testsystem.h"

#include "admin/systemcontroller.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/tokenstore.h"
#include "connection/transport/zintuconnection.h"
#include "admin/transfersmanager.h"
#include "admin/zintuconfiguration.h"
#include "logs/logmanager.h"
#include "rules/rulemanager.h"
#include "scripts/scriptmanager.h"
#include "things/tagsmanager.h"
#include "things/thingclasses.h"
#include "types/interfaces.h"
#include "types/ioconnections.h"
#include "types/plugins.h"
#include "types/rules.h"
#include "types/vendors.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {

// What goes on the wire from the Hello to the vendors, at a protocol version.
QStringList firstFetch(const QString &protocolVersion, bool updateManagement = false)
{
    // Compared as numbers, segment by segment: 10.0 counts as later than 9.0, which a comparison
    // of the strings would get wrong.
    const QVersionNumber version = QVersionNumber::fromString(protocolVersion);
    // These ten go out at every version. The tests compare the whole list, so a method's place
    // matters as much as its presence, and each optional one below is added exactly where it is
    // sent.
    QStringList methods{"JSONRPC.Hello", "JSONRPC.SetNotificationStatus", "Integrations.GetThingClasses",
                        "Integrations.GetThings", "Tags.GetTags", "Rules.GetRules", "Scripts.GetScripts",
                        "Configuration.GetConfigurations", "Configuration.GetMqttServerConfigurations",
                        "Configuration.GetMqttPolicies"};
    if (version >= QVersionNumber(9, 0))
        methods << "Configuration.GetBackupFiles";
    if (version >= QVersionNumber(2, 0))
        methods << "System.GetCapabilities";
    if (version >= QVersionNumber(5, 5))
        methods << "System.GetSystemInfo";
    methods << "Integrations.GetIOConnections" << "Integrations.GetPlugins";
    // Sent on the capabilities reply, which the server answers before the
    // plugins, whose reply asks for the vendors.
    if (updateManagement)
        methods << "System.GetUpdateStatus" << "System.GetPackages" << "System.GetRepositories";
    // At 8.4 without update management the list ends up with 16 methods: the ten, the
    // capabilities, the system information, the two Integrations requests, the time and the
    // vendors. The time comes after the update requests because all of them follow from the
    // capabilities reply.
    if (version >= QVersionNumber(4, 1))
        methods << "System.GetTime";
    methods << "Integrations.GetVendors";
    return methods;
}

} // namespace

// QtTest runs each private slot as a test, and a slot with a _data twin once for each row of that
// twin. The helper is private but no slot, so it is not run by itself. The class has no fields:
// what a test needs is built on its own stack.
class TestEngine : public QObject
{
    Q_OBJECT

private:
    // Connects to a server whose first fetch fails once at the method, as
    // the test set it up: the attempt ends with the error, which the user
    // is told in words, and the next session fetches everything.
    void oneFailedFetchThenAGoodOne(EngineFixture &fixture, const QString &method,
                                    JsonRpcClient::SessionError error, const QString &words)
    {
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        // The context of both connections below. Their lambdas write to locals of this helper,
        // while the caller's fixture lives on; when this object goes at the end, the connections
        // go with it and no later signal reaches a dead variable.
        QObject watching;
        QList<JsonRpcClient::SessionError> errors;
        QStringList errorTexts;
        connect(client, &JsonRpcClient::sessionErrorChanged, &watching, [&]() {
            errors << client->sessionError();
            errorTexts << client->sessionErrorText();
        });
        int connections = 0;
        // A bool adds 1 when the session comes up and 0 when it drops, so only the sessions that
        // came up are counted.
        connect(client, &JsonRpcClient::connectedChanged, &watching,
                [&](bool connected) { connections += connected; });

        fixture.connectTo();
        // The wait covers the failed attempt, the pause before the reconnect and the whole second
        // fetch.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.thingManager()->vendors()->rowCount(), 4, 10000);
        QCOMPARE(fixture.thingManager()->things()->rowCount(), 4);
        // One request that failed and one that was answered. The two connections after it show
        // that the failing session did come up first: the error struck during its fetch and not
        // during the Hello.
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(connections, 2);
        // The user was told why, until the next session came up.
        QVERIFY(errors.contains(error));
        // Matches a part of the text, so the sentence around these words may change without
        // breaking the test.
        QVERIFY(!errorTexts.filter(words).isEmpty());
        QCOMPARE(client->sessionError(), JsonRpcClient::SessionErrorNone);
    }

private slots:
    void theEngineBuildsItsPartsInOrder()
    {
        // No server is needed: the parts exist as soon as the engine is constructed. QObject keeps
        // its children in the order they were added, so the list of children shows the order of
        // construction. A new part of the engine must be added to the expected list at its place.
        Engine engine;
        QStringList classes;
        for (const QObject *child : engine.children())
            classes << QString::fromLatin1(child->metaObject()->className());
        QCOMPARE(classes, (QStringList{"JsonRpcClient", "Interfaces", "ThingManager", "RuleManager", "ScriptManager",
                                       "LogManager", "TagsManager", "ZintuConfiguration", "SystemController",
                                       "TransfersManager", "ScopedFetches"}));
        QVERIFY(engine.logManager());
        // The flag is true before anything was asked, so that an engine that has not yet connected
        // does not pass for one that found no things. After a drop it is false instead, as the
        // disconnect test checks.
        QVERIFY(engine.thingManager()->fetchingData());
    }

    void theFirstFetchGoesOutInItsOrder_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<bool>("updateManagement");

        // 8.4 lies above every threshold of firstFetch() but the one for backups at 9.0. Each
        // scheme must give the same order, since the transport has no say in what is fetched.
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme << "8.4" << false;
        QTest::newRow("backups from 9.0") << "zintu" << "9.0" << false;
        QTest::newRow("no system information below 5.5") << "zintu" << "5.4" << false;
        QTest::newRow("a server that manages its updates") << "zintu" << "8.4" << true;
        // 5.0 lies between 4.1 and 5.5: the server is asked for its time but not for its system
        // information, while the update requests still go out.
        QTest::newRow("a server that manages its updates, at 5.0") << "zintu" << "5.0" << true;
    }

    void theFirstFetchGoesOutInItsOrder()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, protocolVersion);
        QFETCH(bool, updateManagement);
        EngineFixture fixture;
        fixture.server.setHelloValue("protocol version", protocolVersion);
        // Exists only for the rows with update management. It works on the fixture's server, so it
        // is declared after the fixture and is destroyed before it.
        std::unique_ptr<TestSystem> system(updateManagement ? new TestSystem(&fixture.server) : nullptr);
        ThingManager *thingManager = fixture.thingManager();
        // The testers belong to the manager whose lists they watch and go with it. They are set up
        // before the connection, so they check every change of the first fetch.
        new QAbstractItemModelTester(thingManager->things(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     thingManager);
        new QAbstractItemModelTester(thingManager->thingClasses(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, thingManager);
        QList<bool> fetching;
        connect(thingManager, &ThingManager::fetchingDataChanged, this,
                [&]() { fetching.append(thingManager->fetchingData()); });

        QVERIFY(fixture.connectAndFetch(scheme));

        // A first TLS contact pins the certificate with a Hello of its own.
        QStringList methods = fixture.server.methods();
        // The first of the two Hellos is dropped, and only for the TLS schemes: on a plain one a
        // second Hello stays in the list and fails the comparison. A TLS run with a single Hello
        // passes unchanged.
        if (methods.count("JSONRPC.Hello") == 2 && (scheme == "zintus" || scheme == "wss"))
            methods.removeOne("JSONRPC.Hello");
        QCOMPARE(methods, firstFetch(protocolVersion, updateManagement));
        for (const TestServerRequest &request : fixture.server.requests()) {
            if (request.method.startsWith("Integrations."))
                QVERIFY2(!request.hasParams, qPrintable(request.method));
        }
        // One fetch gives exactly two signals, the first with true although the flag was true from
        // the start. A third would mean that the fetch started or ended twice.
        QCOMPARE(fetching, (QList<bool>{true, false}));
        QCOMPARE(thingManager->thingClasses()->rowCount(), 4);
        QCOMPARE(thingManager->things()->rowCount(), 4);
        QCOMPARE(thingManager->plugins()->rowCount(), 2);
        QCOMPARE(thingManager->vendors()->rowCount(), 4);
        // The only list that is waited for here; the others must be full as soon as the fetch is
        // over.
        QTRY_COMPARE(thingManager->ioConnections()->rowCount(), 1);
    }

    // A session asks at start only for what its scopes let it read.
    void theFirstFetchAsksOnlyForWhatTheScopesAllow_data()
    {
        QTest::addColumn<QStringList>("scopes");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("notAsked");

        // The plugins are in neither of the two lists, because they follow a line of their own: a
        // session that may configure things asks for them, though it is not an administrator's.
        const QStringList administration{"Scripts.GetScripts", "Configuration.GetConfigurations",
                                         "Configuration.GetMqttServerConfigurations", "Configuration.GetMqttPolicies",
                                         "System.GetPackages"};
        const QStringList everyone{"Rules.GetRules", "Tags.GetTags", "System.GetCapabilities",
                                   "Integrations.GetIOConnections", "Integrations.GetVendors"};
        QTest::newRow("control") << QStringList{"PermissionScopeControlThings", "PermissionScopeAccessAllThings"}
                                 << everyone << (administration + QStringList{"Integrations.GetPlugins"});
        QTest::newRow("set up things")
                << QStringList{"PermissionScopeControlThings", "PermissionScopeConfigureThings"}
                << (everyone + QStringList{"Integrations.GetPlugins"}) << administration;
        QTest::newRow("administer") << QStringList{"PermissionScopeAdmin"}
                                    << (everyone + administration + QStringList{"Integrations.GetPlugins"})
                                    << QStringList();
    }

    void theFirstFetchAsksOnlyForWhatTheScopesAllow()
    {
        QFETCH(QStringList, scopes);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, notAsked);
        EngineFixture fixture;
        // Without a system that manages updates nobody would ask for the packages: the
        // administrator's row would fail, and their absence in the other rows would prove nothing.
        TestSystem system(&fixture.server);
        // The scopes of a session that signed in.
        TokenStore().addToken(fixture.server.serverUuid().toString(), "token");
        fixture.server.setHelloValue("authenticationRequired", true);
        fixture.server.setHelloValue("permissionScopes", scopes);

        QVERIFY(fixture.connectAndFetch());
        // The sync is a request of its own, sent after the fetch. Once it is through, a request
        // that should not have gone out has been recorded too, so the check for absent methods
        // does not run too early.
        QVERIFY(fixture.sync());
        const QStringList methods = fixture.server.methods();
        for (const QString &method : asked)
            QVERIFY2(methods.contains(method), qPrintable(method));
        for (const QString &method : notAsked)
            QVERIFY2(!methods.contains(method), qPrintable(method));
    }

    void aDisconnectEmptiesTheListsAndTheReconnectFetchesAgain()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connectAndFetch());
        ThingManager *thingManager = fixture.thingManager();
        QTRY_COMPARE(thingManager->ioConnections()->rowCount(), 1);
        // Counts the resets from here on. One drop must empty the rules in a single reset, so that
        // a view rebuilds itself once.
        QSignalSpy rulesReset(fixture.engine->ruleManager()->rules(), &QAbstractItemModel::modelReset);
        // Kept to compare the address after the reconnect: the lists are emptied and filled again,
        // never replaced, so whoever holds a pointer to one can keep it across sessions.
        ThingClasses *classes = thingManager->thingClasses();
        fixture.server.clearRequests();

        fixture.server.closeConnections();
        // Only the drop is waited for. The lists are compared at once, so they must be empty by
        // the time the client says it is no longer connected.
        QTRY_VERIFY(!fixture.engine->jsonRpcClient()->connected());
        QCOMPARE(thingManager->things()->rowCount(), 0);
        QCOMPARE(thingManager->thingClasses()->rowCount(), 0);
        QCOMPARE(thingManager->vendors()->rowCount(), 0);
        QCOMPARE(thingManager->plugins()->rowCount(), 0);
        QCOMPARE(thingManager->ioConnections()->rowCount(), 0);
        QCOMPARE(rulesReset.count(), 1);
        QVERIFY(!thingManager->fetchingData());

        // The connection manager reconnects by itself.
        QTRY_COMPARE_WITH_TIMEOUT(thingManager->vendors()->rowCount(), 4, 10000);
        QCOMPARE(fixture.server.methods(), firstFetch("8.4"));
        QCOMPARE(thingManager->things()->rowCount(), 4);
        QCOMPARE(thingManager->thingClasses(), classes);
    }

    void aFetchLostWithTheLinkGoesOnOnlyWithTheNextConnection_data()
    {
        QTest::addColumn<QString>("lostMethod");
        QTest::newRow("thing classes") << "Integrations.GetThingClasses";
        QTest::newRow("things") << "Integrations.GetThings";
        QTest::newRow("plugins") << "Integrations.GetPlugins";
    }

    void aFetchLostWithTheLinkGoesOnOnlyWithTheNextConnection()
    {
        QFETCH(QString, lostMethod);
        EngineFixture fixture;
        // The server receives the request and stays silent, which holds the fetch at a known point
        // until the link is cut.
        fixture.server.setReply(lostMethod, TestServerReply::none());
        RuleManager *ruleManager = fixture.engine->ruleManager();
        int ruleFetches = 0;
        connect(ruleManager, &RuleManager::fetchingDataChanged, this, [&]() {
            if (ruleManager->fetchingData())
                ++ruleFetches;
        });
        fixture.connectTo();
        QVERIFY(fixture.server.waitForRequest(lostMethod));
        // A starting count and not a fixed number: when the plugins are lost, the rules were
        // already asked for in this session, while for the two earlier methods the managers have
        // not started yet.
        const int ruleFetchesBefore = ruleFetches;
        // From here on the method gets its usual reply. Cleared requests mean that the list
        // compared at the end holds the new session alone; a leftover of the old fetch would show
        // up in it as an extra method.
        fixture.server.removeHandlers(lostMethod);
        fixture.server.clearRequests();

        fixture.server.closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.thingManager()->vendors()->rowCount(), 4, 10000);
        // The vendors may arrive before the rules are done, so this wait comes before the count is
        // read.
        QTRY_VERIFY(!ruleManager->fetchingData());
        // The managers start once per connection that got the things.
        QCOMPARE(ruleFetches, ruleFetchesBefore + 1);
        QCOMPARE(fixture.server.methods(), firstFetch("8.4"));
    }

    void anUnansweredFetchEndsTheAttemptAndTheNextOneFetches_data()
    {
        QTest::addColumn<QString>("unansweredMethod");
        QTest::newRow("thing classes") << "Integrations.GetThingClasses";
        QTest::newRow("things") << "Integrations.GetThings";
    }

    void anUnansweredFetchEndsTheAttemptAndTheNextOneFetches()
    {
        QFETCH(QString, unansweredMethod);
        EngineFixture fixture;
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        // The request has to time out, and the next session to load whole, within the 10000 ms
        // that the helper waits.
        client->setRequestTimeouts(1000, 1000);
        // The link stays up and nothing arrives that does not parse: only
        // the first request goes unanswered.
        fixture.server.setReply(unansweredMethod, 1, TestServerReply::none());
        oneFailedFetchThenAGoodOne(fixture, unansweredMethod, JsonRpcClient::SessionErrorNoAnswer,
                                   QStringLiteral("did not answer in time"));
    }

    void aRefusedFetchEndsTheAttemptAndTheNextOneFetches_data()
    {
        QTest::addColumn<QString>("refusedMethod");
        QTest::newRow("thing classes") << "Integrations.GetThingClasses";
        QTest::newRow("things") << "Integrations.GetThings";
    }

    // Going on would show a server without things for the whole session.
    void aRefusedFetchEndsTheAttemptAndTheNextOneFetches()
    {
        QFETCH(QString, refusedMethod);
        EngineFixture fixture;
        fixture.server.setReply(refusedMethod, 1, TestServerReply::error(QStringLiteral("Not now")));
        oneFailedFetchThenAGoodOne(fixture, refusedMethod, JsonRpcClient::SessionErrorFetchRefused,
                                   QStringLiteral("refused to list its things"));
        // A failed check in the helper returns from the helper only. Without this the test would
        // go on and compare a list that means nothing.
        if (QTest::currentTestFailed())
            return;
        // Nothing else was asked of the session without things.
        const QStringList methods = fixture.server.methods();
        // The place of the last Hello is also the number of requests the first session made. For
        // refused things that is 4: the Hello, the notification status, the thing classes and the
        // things.
        const qsizetype secondSession = methods.lastIndexOf(QStringLiteral("JSONRPC.Hello"));
        QCOMPARE(methods.mid(0, secondSession),
                 firstFetch("8.4").mid(0, firstFetch("8.4").indexOf(refusedMethod) + 1));
    }

    void nothingIsFetchedWhileSetupOrLoginIsPending_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("initial setup") << "initialSetupRequired";
        QTest::newRow("login") << "authenticationRequired";
    }

    void nothingIsFetchedWhileSetupOrLoginIsPending()
    {
        QFETCH(QString, flag);
        EngineFixture fixture;
        // The name in the row serves twice: as the key in the Hello and as the name of the
        // client's property that is read below.
        fixture.server.setHelloValue(flag, true);
        fixture.server.setHelloValue("authenticated", false);
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        fixture.connectTo();
        QTRY_VERIFY(client->property(qPrintable(flag)).toBool());
        QVERIFY(fixture.sync());

        // The sync comes after all that the client sent by itself, so a list of just these two
        // shows that nothing followed the Hello. The link works, since it carried both, and yet
        // the client must not call itself connected.
        QCOMPARE(fixture.server.methods(), (QStringList{"JSONRPC.Hello", "Test.Sync"}));
        QVERIFY(!client->connected());
        QCOMPARE(fixture.thingManager()->things()->rowCount(), 0);
    }

    void anUnreadableFirstFetchEndsTheAttemptAndTheNextOneFetches_data()
    {
        QTest::addColumn<QString>("unreadableMethod");
        QTest::addColumn<QByteArray>("params");
        // One value more than the limit: with a limit of 3 this would be "0,0,0,0". The text is
        // valid JSON, so it is the count alone that makes it unreadable.
        const QByteArray values = QByteArray("0,").repeated(JsonRpcMessagePump::MaximumValues) + "0";
        QTest::newRow("things with far too many values")
                << "Integrations.GetThings" << QByteArray("{\"things\": [" + values + "]}");
        // A double ends near 1.8e308, so 1e400 is well-formed JSON that no double can hold.
        QTest::newRow("things with a number out of range")
                << "Integrations.GetThings" << QByteArray("{\"things\": [{\"id\": 1e400}]}");
        QTest::newRow("thing classes with a number out of range")
                << "Integrations.GetThingClasses" << QByteArray("{\"thingClasses\": [{\"id\": 1e400}]}");
    }

    void anUnreadableFirstFetchEndsTheAttemptAndTheNextOneFetches()
    {
        QFETCH(QString, unreadableMethod);
        QFETCH(QByteArray, params);
        EngineFixture fixture;
        fixture.server.setReply(unreadableMethod, 1, TestServerReply::successWithParamsText(params));
        oneFailedFetchThenAGoodOne(fixture, unreadableMethod, JsonRpcClient::SessionErrorUnreadableAnswer,
                                   QStringLiteral("answer could not be read"));
        if (QTest::currentTestFailed())
            return;
        // The session that could not read its things asked for nothing else;
        // the next one fetched as any does.
        const QStringList methods = fixture.server.methods();
        const qsizetype secondSession = methods.lastIndexOf(QStringLiteral("JSONRPC.Hello"));
        // With a single Hello the index would be 0, and the comparison below would take the first
        // session for the second.
        QVERIFY(secondSession > 0);
        QCOMPARE(methods.mid(secondSession), firstFetch("8.4"));
        QCOMPARE(methods.mid(0, secondSession),
                 firstFetch("8.4").mid(0, firstFetch("8.4").indexOf(unreadableMethod) + 1));
    }

    // While the next session is awaited, the engine names the list that
    // ended the last one: the things (or what they are made of), or only
    // the rules, once the things were read.
    void aRefusedFirstFetchNamesTheListThatWasRefused_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<Engine::RefusedList>("refused");
        QTest::newRow("things that cannot be read") << "Integrations.GetThings"
                                                    << QByteArray("{\"things\": [{\"id\": 1e400}]}")
                                                    << Engine::RefusedListThings;
        QTest::newRow("more things than it holds")
                << "Integrations.GetThings"
                << BareLists::params("things", BareLists::withIds(ThingManager::ThingBudget.most + 1))
                << Engine::RefusedListThings;
        QTest::newRow("more vendors than it holds")
                << "Integrations.GetVendors"
                << BareLists::params("vendors", BareLists::empties(ThingManager::VendorBudget.most + 1))
                << Engine::RefusedListThings;
        QTest::newRow("more rules than it holds")
                << "Rules.GetRules"
                << BareLists::params("ruleDescriptions", BareLists::withIds(RuleManager::RuleBudget.most + 1))
                << Engine::RefusedListRules;
        // Tags are neither things nor rules, so the engine only tells that some other list was
        // refused.
        QTest::newRow("more tags than it holds")
                << "Tags.GetTags" << BareLists::params("tags", BareLists::empties(TagsManager::TagBudget.most + 1))
                << Engine::RefusedListOther;
    }

    void aRefusedFirstFetchNamesTheListThatWasRefused()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, params);
        QFETCH(Engine::RefusedList, refused);
        EngineFixture fixture;
        fixture.server.setReply(method, 1, TestServerReply::successWithParamsText(params));
        Engine *engine = fixture.engine;
        JsonRpcClient *client = engine->jsonRpcClient();
        QObject watching;
        QList<Engine::RefusedList> named;
        connect(client, &JsonRpcClient::sessionErrorChanged, &watching, [&]() {
            // The name is read inside the signal on purpose: the engine must have set it before
            // the error is announced, since whoever shows the error asks for it at that moment.
            // After the reconnect it is gone again.
            if (client->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer)
                named << engine->refusedList();
        });
        QSignalSpy changes(engine, &Engine::refusedListChanged);

        fixture.connectTo();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.thingManager()->vendors()->rowCount(), 4, 10000);
        QCOMPARE(named.count(), 1);
        QCOMPARE(named.first(), refused);
        // The next session came up and fetched whole.
        QCOMPARE(engine->refusedList(), Engine::RefusedListNone);
        // Once from none to the refused list and once back to none; the good session must not
        // cause a further change.
        QCOMPARE(changes.count(), 2);
    }

    // A server that answers unreadably again and again, or with more than
    // the program holds, is asked less and less often, also when the
    // answer comes after the things; once it answers well a later drop is
    // retried at once.
    void aServerThatKeepsAnsweringUnreadablyIsTriedAtAGrowingPace_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("params");
        QTest::newRow("things that cannot be read") << "Integrations.GetThings"
                                                    << QByteArray("{\"things\": [{\"id\": 1e400}]}");
        QTest::newRow("more rules than it holds")
                << "Rules.GetRules"
                << BareLists::params("ruleDescriptions", BareLists::withIds(RuleManager::RuleBudget.most + 1));
        QTest::newRow("more vendors than it holds")
                << "Integrations.GetVendors"
                << BareLists::params("vendors", BareLists::empties(ThingManager::VendorBudget.most + 1));
    }

    void aServerThatKeepsAnsweringUnreadablyIsTriedAtAGrowingPace()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, params);
        EngineFixture fixture;
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        ZintuConnection *connection = client->connection();
        // The first delay is short so that three failures fit the wait below: the pauses are 50,
        // 100 and 200, together 350 ms.
        connection->setReconnectDelays(50, 10000, 10000);
        const int failures = 3;
        // Calls 1 to 3 get the bad reply and the fourth the usual one, which makes the failures +
        // 1 requests counted below.
        for (int call = 1; call <= failures; ++call)
            fixture.server.setReply(method, call, TestServerReply::successWithParamsText(params));
        QList<int> delays;
        connect(client, &JsonRpcClient::sessionErrorChanged, this, [&]() {
            // Taken at the moment of the error, when the delay is the one that the coming
            // reconnect will wait. The first failure still finds the starting value, and each
            // further one finds it doubled.
            if (client->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer)
                delays << connection->reconnectDelay();
        });

        fixture.connectTo();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.thingManager()->vendors()->rowCount(), 4, 10000);
        QCOMPARE(fixture.server.requestCount(method), failures + 1);
        QCOMPARE(delays, (QList<int>{50, 100, 200}));
        // The good session put the delay back to its start; otherwise a later drop would wait as
        // long as if the server were still failing.
        QCOMPARE(connection->reconnectDelay(), 50);
    }
};

// The class is declared in a source file and has Q_OBJECT, so the moc file must be included after
// it; without that its slots would have no meta-object and the test would not link.
QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
