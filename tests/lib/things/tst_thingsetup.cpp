/*
 * Drives the calls that add, pair, re-pair, confirm and discover things against a server object
 * held by the test, and checks the requests sent, the reply signals and the resulting list of
 * things. init builds a new fixture and simulated setup for each data row and cleanup drops them,
 * so replies and things set up in one row don't leak into the next. Tests that need a session call
 * connectAndFetch, then make a ThingManager or ThingDiscovery call and wait on signal spies. The
 * command id returned by a call ties it to its reply signal. The sign-in address checks call
 * static functions and need no session.
 */
#include "enginefixture.h"
#include "testlogcapture.h"
#include "testthingsetup.h"

#include "things/thingclasses.h"
#include "things/thingdiscovery.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Request = std::function<int(Engine *engine)>;
// A data column needs a type that QVariant can hold. Without this declaration addColumn and QFETCH
// would not compile for a std::function.
Q_DECLARE_METATYPE(Request)

namespace {

// Fixed ids let the data functions spell out expected values. Qt Test runs a data function before
// init, so no home exists yet from which an id could be looked up.
const QUuid classA("{22222222-0000-0000-0000-0000000000c1}");
const QUuid descriptorA("{22222222-0000-0000-0000-0000000000d1}");
const QUuid thingA("{22222222-0000-0000-0000-0000000000e1}");
const QUuid transactionA("{22222222-0000-0000-0000-0000000000f1}");
const QUuid typeA("{22222222-0000-0000-0000-0000000000a1}");

// QUuid::toString puts braces around the id by default. Expected requests need both spellings,
// because the two are different strings and the maps are compared exactly.
QString bare(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces);
}

// The caller's form of a parameter list: the type id is a QUuid inside the QVariant, not text. It
// pairs with someParamsOnTheWire, which holds the same entry as the server should see it.
QVariantList someParams()
{
    return {QVariantMap{{"paramTypeId", typeA}, {"value", "x"}}};
}

// Same entry as someParams, but with the type id as text without braces. Other ids in the same
// request can keep their braces, so a change to one spelling must not be carried over to the
// other.
QVariantList someParamsOnTheWire()
{
    return {QVariantMap{{"paramTypeId", bare(typeA)}, {"value", "x"}}};
}

// The add reply's "thing": a new thing of a class the home knows.
QVariantMap newThingMap(const SampleHome &home, const QUuid &id, const QString &className = "sampleDimmableLight")
{
    // Starting from a thing the home already has keeps the remaining fields filled in. The id,
    // name and class are then replaced; without a new id the map would describe the existing light
    // again.
    QVariantMap thing = home.thing("Living room light");
    thing.insert("id", id.toString());
    thing.insert("name", "Hall light");
    thing.insert("thingClassId", home.thingClassId(className).toString());
    return thing;
}

} // namespace

// Each slot with a matching _data slot runs once per row, with init before and cleanup after that
// row. The members are therefore valid inside test bodies but not inside the data functions.
class TestThingSetup_ : public QObject
{
    Q_OBJECT

private:
    // Owns the server that setup points to, so it has to be created before setup and outlive it.
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<TestThingSetup> setup;

    // Reaches through fixture, so it may be called only between init and cleanup. The reference
    // ends with the fixture.
    SampleHome &home() { return fixture->server.home(); }
    QUuid classId(const QString &name) { return home().thingClassId(name); }

private slots:
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        // The home is extended before a test connects, so that connectAndFetch finds the setup
        // classes among what it fetches.
        TestThingSetup::addSetupHome(fixture->server.home());
        setup = std::make_unique<TestThingSetup>(&fixture->server);
    }

    void cleanup()
    {
        // Released before the fixture because it was given a pointer to the fixture's server.
        setup.reset();
        fixture.reset();
    }

    // Each row holds a call, the method it should produce and the complete params. An optional
    // field that was left out must be missing from the expected map, while one sent empty must
    // appear as an empty string or list.
    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        QTest::newRow("add")
                << Request([](Engine *e) { return e->thingManager()->addThing(classA, "Lamp", someParams()); })
                << "Integrations.AddThing"
                << QVariantMap{{"thingClassId", classA.toString()}, {"name", "Lamp"}, {"thingParams", someParamsOnTheWire()}};
        // An empty name and an empty list are still sent. Here the keys stay in the request with
        // empty values, unlike the missing name in the re-pair row.
        QTest::newRow("add, empty name and params")
                << Request([](Engine *e) { return e->thingManager()->addThing(classA, QString(), {}); })
                << "Integrations.AddThing"
                << QVariantMap{{"thingClassId", classA.toString()}, {"name", ""}, {"thingParams", QVariantList()}};
        // The class id goes out without braces here, though the plain add sends it with them. The
        // descriptor keeps its braces, so the two ids in this one request are spelled differently.
        QTest::newRow("add discovered: bare class, braced descriptor")
                << Request([](Engine *e) {
                       return e->thingManager()->addDiscoveredThing(classA, descriptorA, "Lamp", someParams());
                   })
                << "Integrations.AddThing"
                << QVariantMap{{"thingClassId", bare(classA)}, {"thingDescriptorId", descriptorA.toString()},
                               {"name", "Lamp"}, {"thingParams", someParamsOnTheWire()}};
        QTest::newRow("pair")
                << Request([](Engine *e) { return e->thingManager()->pairThing(classA, someParams(), "Lock"); })
                << "Integrations.PairThing"
                << QVariantMap{{"thingClassId", classA.toString()}, {"thingParams", someParamsOnTheWire()}, {"name", "Lock"}};
        QTest::newRow("pair, empty name and params")
                << Request([](Engine *e) { return e->thingManager()->pairThing(classA, {}, QString()); })
                << "Integrations.PairThing"
                << QVariantMap{{"thingClassId", classA.toString()}, {"thingParams", QVariantList()}, {"name", ""}};
        // A discovered thing is paired by its descriptor alone: the expected map has no
        // thingClassId, and a request that added one would fail the comparison.
        QTest::newRow("pair discovered")
                << Request([](Engine *e) { return e->thingManager()->pairDiscoveredThing(descriptorA, {}, "Lock"); })
                << "Integrations.PairThing"
                << QVariantMap{{"thingDescriptorId", descriptorA.toString()}, {"thingParams", QVariantList()}, {"name", "Lock"}};
        // Without a name argument the key is left out altogether. That differs from pairThing,
        // which sends an empty name, and the next row shows the key returning once a name is
        // given.
        QTest::newRow("re-pair without a name")
                << Request([](Engine *e) { return e->thingManager()->rePairThing(thingA, someParams()); })
                << "Integrations.PairThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"thingParams", someParamsOnTheWire()}};
        QTest::newRow("re-pair with a name")
                << Request([](Engine *e) { return e->thingManager()->rePairThing(thingA, {}, "Lock"); })
                << "Integrations.PairThing"
                << QVariantMap{{"thingId", thingA.toString()}, {"thingParams", QVariantList()}, {"name", "Lock"}};
        // The secret is sent even when empty, but username appears only in the row that passes
        // one. The argument order is secret first and then user, so "pw", "me" becomes secret "pw"
        // and username "me".
        QTest::newRow("confirm without secret")
                << Request([](Engine *e) { return e->thingManager()->confirmPairing(transactionA); })
                << "Integrations.ConfirmPairing"
                << QVariantMap{{"pairingTransactionId", transactionA.toString()}, {"secret", ""}};
        QTest::newRow("confirm with a PIN")
                << Request([](Engine *e) { return e->thingManager()->confirmPairing(transactionA, "1234"); })
                << "Integrations.ConfirmPairing"
                << QVariantMap{{"pairingTransactionId", transactionA.toString()}, {"secret", "1234"}};
        QTest::newRow("confirm with user and password")
                << Request([](Engine *e) { return e->thingManager()->confirmPairing(transactionA, "pw", "me"); })
                << "Integrations.ConfirmPairing"
                << QVariantMap{{"pairingTransactionId", transactionA.toString()}, {"secret", "pw"}, {"username", "me"}};
        QTest::newRow("discover")
                << Request([](Engine *e) {
                       // The engine is the parent and so deletes the discovery. A local object
                       // would be gone when the lambda returns, before the reply to its request
                       // could arrive.
                       auto *discovery = new ThingDiscovery(e);
                       discovery->setEngine(e);
                       return discovery->discoverThings(classA);
                   })
                << "Integrations.DiscoverThings" << QVariantMap{{"thingClassId", classA.toString()}};
        // Discovery params travel under discoveryParams, not thingParams, and the row above
        // expects no such key when none are given.
        QTest::newRow("discover with params")
                << Request([](Engine *e) {
                       auto *discovery = new ThingDiscovery(e);
                       discovery->setEngine(e);
                       return discovery->discoverThings(classA, someParams());
                   })
                << "Integrations.DiscoverThings"
                << QVariantMap{{"thingClassId", classA.toString()}, {"discoveryParams", someParamsOnTheWire()}};
        QTest::newRow("discover by interface")
                << Request([](Engine *e) {
                       auto *discovery = new ThingDiscovery(e);
                       discovery->setEngine(e);
                       // A search by interface returns a list of command ids, one per request.
                       // Folding it to a single id, or -1 for any other count, makes the row fail
                       // if no class or more than one class is searched.
                       const QList<int> ids = discovery->discoverThingsByInterface("powersocket");
                       return ids.count() == 1 ? ids.first() : -1;
                   })
                << "Integrations.DiscoverThings" << QVariantMap{{"thingClassId", "socket"}};
    }

    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QVERIFY(fixture->connectAndFetch());
        // The pin socket is the one class for the socket interface that a
        // precise search may create.
        if (params.value("thingClassId") == "socket")
            params.insert("thingClassId", classId("samplePinSocket").toString());
        // Done after the fetch, which needs its answers. From here on the test looks at what was
        // sent and not at how it is answered.
        fixture->server.removeAllHandlers();
        // A positive command id shows that the call was accepted; the calls return -1 when nothing
        // can be sent.
        QVERIFY(request(fixture->engine) > 0);
        QVERIFY(fixture->sync());
        const TestServerRequest sent = fixture->server.lastRequest(method);
        // Whole maps are compared, so an extra key fails just as a missing or wrongly spelled one
        // does.
        QCOMPARE(sent.params, params);
    }

    // Covers three ways of having no session: a manager without one, a discovery without an
    // engine, and a discovery whose engine is not connected. Each must warn and return -1, or an
    // empty list for the interface search.
    void withoutASessionNothingIsSent()
    {
        ThingManager manager(nullptr);
        // An expected message has to be registered before the call that logs it. Qt Test fails the
        // test if the message never comes, so this checks the warning as well as keeping it out of
        // the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No JSON-RPC session"));
        QCOMPARE(manager.addThing(classA, "x", {}), -1);
        ThingDiscovery discovery;
        QTest::ignoreMessage(QtWarningMsg, "Cannot discover things. No Engine set");
        QCOMPARE(discovery.discoverThings(classA), -1);
        // Registered a second time because one registration covers one message, and the first was
        // used up by discoverThings above.
        QTest::ignoreMessage(QtWarningMsg, "Cannot discover things. No Engine set");
        QVERIFY(discovery.discoverThingsByInterface("light").isEmpty());
        Engine unconnected;
        discovery.setEngine(&unconnected);
        QTest::ignoreMessage(QtWarningMsg, "Cannot discover things. Not connected.");
        QCOMPARE(discovery.discoverThings(classA), -1);
        // A refused search must not leave the object busy, since no reply will ever come to clear
        // that state.
        QVERIFY(!discovery.busy());
    }

    // The arguments column lists what follows the command id in the signal, starting with the
    // error as a number. A missing or unknown error becomes -1, a missing id a null QUuid, and
    // missing text an empty string.
    void replySignalsCarryTheReply_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QVariantList>("arguments");

        // One reply with the fields of all three methods. Each signal must pick its own: add and
        // confirm take thingId, whereas pair takes pairingTransactionId, setupMethod and oAuthUrl.
        const QVariantMap full{{"thingError", "ThingErrorSetupFailed"}, {"thingId", thingA.toString()},
                               {"displayMessage", "Failed"}, {"pairingTransactionId", transactionA.toString()},
                               {"setupMethod", "SetupMethodOAuth"}, {"oAuthUrl", "https://example.org/a"}};
        QTest::newRow("add") << "Integrations.AddThing" << full
                             << QVariantList{int(Thing::ThingErrorSetupFailed), thingA, "Failed"};
        QTest::newRow("add, no error key") << "Integrations.AddThing" << QVariantMap{{"thingId", thingA.toString()}}
                                           << QVariantList{-1, thingA, ""};
        QTest::newRow("add, unknown error") << "Integrations.AddThing" << QVariantMap{{"thingError", "ThingErrorWhatever"}}
                                            << QVariantList{-1, QUuid(), ""};
        QTest::newRow("pair") << "Integrations.PairThing" << full
                              << QVariantList{int(Thing::ThingErrorSetupFailed), transactionA, "SetupMethodOAuth",
                                              "Failed", "https://example.org/a"};
        // A setup method the client doesn't know is passed on as text, unlike an unknown error,
        // which is turned into -1.
        QTest::newRow("pair, unknown method passed on")
                << "Integrations.PairThing"
                << QVariantMap{{"thingError", "ThingErrorNoError"}, {"setupMethod", "SetupMethodTelepathy"}}
                << QVariantList{int(Thing::ThingErrorNoError), QUuid(), "SetupMethodTelepathy", "", ""};
        QTest::newRow("pair, no error key") << "Integrations.PairThing" << QVariantMap()
                                            << QVariantList{-1, QUuid(), "", "", ""};
        QTest::newRow("confirm") << "Integrations.ConfirmPairing" << full
                                 << QVariantList{int(Thing::ThingErrorSetupFailed), thingA, "Failed"};
        QTest::newRow("confirm, unknown error") << "Integrations.ConfirmPairing" << QVariantMap{{"thingError", "nope"}}
                                                << QVariantList{-1, QUuid(), ""};
    }

    void replySignalsCarryTheReply()
    {
        QFETCH(QString, method);
        QFETCH(QVariantMap, reply);
        QFETCH(QVariantList, arguments);
        QVERIFY(fixture->connectAndFetch());
        fixture->server.setReply(method, TestServerReply::success(reply));
        ThingManager *manager = fixture->thingManager();
        // All three signals are watched whichever method is tested, so that a reply sent to the
        // wrong signal shows up in the total below.
        QSignalSpy added(manager, &ThingManager::addThingReply);
        QSignalSpy paired(manager, &ThingManager::pairThingReply);
        QSignalSpy confirmed(manager, &ThingManager::confirmPairingReply);
        int commandId = -1;
        QSignalSpy *spy = nullptr;
        if (method == "Integrations.AddThing") {
            commandId = manager->addThing(classA, "x", {});
            spy = &added;
        } else if (method == "Integrations.PairThing") {
            commandId = manager->pairThing(classA, {}, "x");
            spy = &paired;
        } else {
            commandId = manager->confirmPairing(transactionA);
            spy = &confirmed;
        }
        // Waits up to ten seconds but returns as soon as the signal has come. The limit matters
        // only when a test is about to fail.
        QVERIFY(QTest::qWaitFor([&]() { return spy->count() == 1; }, 10000));
        QCOMPARE(added.count() + paired.count() + confirmed.count(), 1);
        const QList<QVariant> signal = spy->first();
        QCOMPARE(signal.at(0).toInt(), commandId);
        QCOMPARE(signal.at(1).toInt(), arguments.at(0).toInt());
        // The signal has the command id in front, so argument i sits at i + 1. For "add", argument
        // 1 is thingA and is compared with signal value 2. The error was compared above as an int,
        // since the signal carries it as an enum.
        for (int i = 1; i < arguments.count(); ++i)
            QCOMPARE(signal.at(i + 1), arguments.at(i));
    }

    void aRequestLostWithTheLinkRepliesWithMinusOne_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("add") << "Integrations.AddThing";
        QTest::newRow("pair") << "Integrations.PairThing";
        QTest::newRow("confirm") << "Integrations.ConfirmPairing";
    }

    // A caller that waits for its command id must get an answer even if the link drops first. The
    // reply signal is then expected exactly once, with that id and the error -1.
    void aRequestLostWithTheLinkRepliesWithMinusOne()
    {
        QFETCH(QString, method);
        QVERIFY(fixture->connectAndFetch());
        // Set before the call, so that the request is still unanswered when the link is cut.
        fixture->server.holdBack(method);
        ThingManager *manager = fixture->thingManager();
        QSignalSpy added(manager, &ThingManager::addThingReply);
        QSignalSpy paired(manager, &ThingManager::pairThingReply);
        QSignalSpy confirmed(manager, &ThingManager::confirmPairingReply);
        const int commandId = method == "Integrations.AddThing" ? manager->addThing(classA, "x", {})
                : method == "Integrations.PairThing"            ? manager->pairThing(classA, {}, "x")
                                                                : manager->confirmPairing(transactionA, "1");
        // Closing earlier could drop the link before the request had reached the server, which
        // would test a different case.
        QVERIFY(fixture->server.waitForRequest(method, 10000));
        fixture->server.closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return added.count() + paired.count() + confirmed.count() > 0; }, 10000));
        // Takes whichever spy has fired, so a single set of checks serves all three rows.
        QSignalSpy &spy = !added.isEmpty() ? added : !paired.isEmpty() ? paired : confirmed;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), commandId);
        QCOMPARE(spy.first().at(1).toInt(), -1);
    }

    // A new thing can reach the client in the add reply, in a notification or in both, and in
    // either order. Whatever the route, the list must grow by one row.
    void anAddedThingIsListedOnce_data()
    {
        QTest::addColumn<bool>("thingInReply");
        QTest::addColumn<bool>("notifyFirst");
        QTest::newRow("notification only") << false << false;
        QTest::newRow("reply, then notification") << true << false;
        QTest::newRow("notification, then reply") << true << true;
    }

    void anAddedThingIsListedOnce()
    {
        QFETCH(bool, thingInReply);
        QFETCH(bool, notifyFirst);
        // Both switches are set before the call to addThing, as they decide what the simulated
        // server puts in the reply and when it notifies.
        setup->setThingInAddReply(thingInReply);
        setup->setNotifyBeforeReply(notifyFirst);
        QVERIFY(fixture->connectAndFetch());
        Things *things = fixture->thingManager()->things();
        const int before = things->rowCount();
        int rowsWhenReplied = -1;
        QUuid addedId;
        // The row count is read inside the handler because the order matters: a later look could
        // not tell whether the thing was listed before or after the signal. A failed comparison
        // leaves addedId null, so the wait below fails too.
        connect(fixture->thingManager(), &ThingManager::addThingReply, this,
                [&](int, Thing::ThingError error, const QUuid &thingId) {
                    QCOMPARE(error, Thing::ThingErrorNoError);
                    rowsWhenReplied = things->rowCount();
                    addedId = thingId;
                });
        fixture->thingManager()->addThing(classId("sampleDimmableLight"), "Hall light", {});
        QVERIFY(QTest::qWaitFor([&]() { return !addedId.isNull(); }, 10000));
        // When the reply comes first, its notification may still be on the way as the signal
        // fires. The final count is therefore taken after this sync.
        QVERIFY(fixture->sync());
        // With 5 rows before, the handler sees 6 if the notification came first and 5 otherwise,
        // even when the reply carries the thing. After the sync all three rows of the table must
        // end at 6.
        QCOMPARE(rowsWhenReplied, notifyFirst ? before + 1 : before);
        QCOMPARE(things->rowCount(), before + 1);
        QVERIFY(things->getThing(addedId));
        QCOMPARE(things->getThing(addedId)->name(), QString("Hall light"));
    }

    // Two replies that carry a thing which must not be listed: one reports an error, the other
    // reports success but names a class that can't be resolved. Each has its own warning.
    void anAddReplyThatFailsAddsNothing_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("warning");
        QTest::newRow("an error with a thing") << "ThingErrorSetupFailed" << "sampleDimmableLight"
                                               << "Failed to add thing: \"ThingErrorSetupFailed\"";
        QTest::newRow("a thing of an unknown class") << "ThingErrorNoError" << "noSuchClass"
                                                     << "Couldn't parse json in addThingResponse";
    }

    void anAddReplyThatFailsAddsNothing()
    {
        QFETCH(QString, error);
        QFETCH(QString, className);
        QFETCH(QString, warning);
        QVERIFY(fixture->connectAndFetch());
        const QUuid newId = QUuid::createUuid();
        fixture->server.setReply("Integrations.AddThing",
                                 TestServerReply::success({{"thingError", error}, {"thingId", newId.toString()},
                                                           {"thing", newThingMap(home(), newId, className)}}));
        Things *things = fixture->thingManager()->things();
        const int before = things->rowCount();
        // The signal is still expected in both cases, with the error exactly as the server gave
        // it. For the unknown class that is ThingErrorNoError, although no row was added.
        QSignalSpy replies(fixture->thingManager(), &ThingManager::addThingReply);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        fixture->thingManager()->addThing(classId("sampleDimmableLight"), "Hall light", {});
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() == 1; }, 10000));
        QCOMPARE(replies.first().at(1).toInt(), int(ThingManager::errorFromString(error.toUtf8())));
        QCOMPARE(things->rowCount(), before);
        QVERIFY(!things->getThing(newId));
    }

    // The setupMethod column is what the pairing reply must name; secret and username are what the
    // user would then supply. For OAuth the secret is the address at which the sign-in ended, and
    // username stays empty.
    void pairingFollowsTheSetupMethod_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("setupMethod");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("username");
        QTest::addColumn<int>("error");

        const int ok = Thing::ThingErrorNoError;
        const int refused = Thing::ThingErrorAuthenticationFailure;
        QTest::newRow("right PIN") << "samplePinSocket" << "SetupMethodEnterPin" << TestThingSetup::pin << "" << ok;
        QTest::newRow("wrong PIN") << "samplePinSocket" << "SetupMethodEnterPin" << "0000" << "" << refused;
        QTest::newRow("push button") << "sampleButtonBridge" << "SetupMethodPushButton" << "" << "" << ok;
        QTest::newRow("user and password") << "sampleCloudAccount" << "SetupMethodUserAndPassword"
                                           << TestThingSetup::password << TestThingSetup::username << ok;
        QTest::newRow("wrong password") << "sampleCloudAccount" << "SetupMethodUserAndPassword" << "guess"
                                        << TestThingSetup::username << refused;
        QTest::newRow("OAuth") << "sampleWeatherService" << "SetupMethodOAuth" << TestThingSetup::oAuthDoneUrl << ""
                               << ok;
    }

    void pairingFollowsTheSetupMethod()
    {
        QFETCH(QString, className);
        QFETCH(QString, setupMethod);
        QFETCH(QString, secret);
        QFETCH(QString, username);
        QFETCH(int, error);
        QVERIFY(fixture->connectAndFetch());
        ThingManager *manager = fixture->thingManager();
        QSignalSpy paired(manager, &ThingManager::pairThingReply);
        QSignalSpy confirmed(manager, &ThingManager::confirmPairingReply);
        const int before = manager->things()->rowCount();

        // Pairing takes two steps. This call creates nothing yet; its reply gives the transaction
        // id, the setup method, a text to show and, for OAuth alone, the sign-in address.
        manager->pairThing(classId(className), {}, "New " + className);
        QVERIFY(QTest::qWaitFor([&]() { return paired.count() == 1; }, 10000));
        QCOMPARE(paired.first().at(1).toInt(), int(Thing::ThingErrorNoError));
        QCOMPARE(paired.first().at(3).toString(), setupMethod);
        QVERIFY(!paired.first().at(4).toString().isEmpty());
        QCOMPARE(paired.first().at(5).toString(), setupMethod == "SetupMethodOAuth" ? TestThingSetup::oAuthUrl : QString());

        // The transaction id must come from the reply just received, as it links the secret to the
        // pairing begun above.
        manager->confirmPairing(paired.first().at(2).toUuid(), secret, username);
        QVERIFY(QTest::qWaitFor([&]() { return confirmed.count() == 1; }, 10000));
        QVERIFY(fixture->sync());
        QCOMPARE(confirmed.first().at(1).toInt(), error);
        // A refused confirmation must leave the list as it was, while an accepted one adds a
        // single row under the id given in the confirm signal.
        if (error == Thing::ThingErrorNoError) {
            QCOMPARE(manager->things()->rowCount(), before + 1);
            QVERIFY(manager->things()->getThing(confirmed.first().at(2).toUuid()));
        } else {
            QCOMPARE(manager->things()->rowCount(), before);
        }
    }

    // The call passes a thing id and no class, so the setup method in the reply has to follow from
    // the class of the existing thing.
    void rePairingTakesTheThingsClass()
    {
        QVERIFY(fixture->connectAndFetch());
        ThingManager *manager = fixture->thingManager();
        QSignalSpy paired(manager, &ThingManager::pairThingReply);
        manager->rePairThing(home().thingId("Garage wallbox"), {});
        QVERIFY(QTest::qWaitFor([&]() { return paired.count() == 1; }, 10000));
        QCOMPARE(paired.first().at(3).toString(), QString("SetupMethodJustAdd"));
    }

    // Two sets of rules, depending on the sign-in address. If it names no redirect_uri, an https
    // loopback address or an https path with a device-complete segment ends the sign-in. If it
    // names one, that address alone counts and the general ends no longer apply.
    void onlyTheNamedOrAKnownEndAddressEndsOAuth_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<bool>("completes");
        const QString unnamed = QStringLiteral("https://auth.example.org/authorize?client=1");
        QTest::newRow("loopback") << "https://127.0.0.1/?code=1" << unnamed << true;
        QTest::newRow("loopback with port") << "https://127.0.0.1:8888/done?code=1" << unnamed << true;
        QTest::newRow("completion path") << "https://auth.example.org/device-complete?code=1" << unnamed << true;
        QTest::newRow("completion path, deeper") << "https://auth.example.org/a/device-complete/b" << unnamed << true;
        // The host must equal the loopback address as a whole. Here the digits merely begin a
        // longer host name, so a test on the start of the text would wrongly accept it.
        QTest::newRow("host that begins like loopback") << "https://127.0.0.1.example.org/" << unnamed << false;
        QTest::newRow("plain loopback") << "http://127.0.0.1/?code=1" << unnamed << false;
        // The marker counts in the path alone. In this row and the next it stands in the query or
        // the fragment, which any page could carry.
        QTest::newRow("completion in the query") << "https://evil.example.org/?next=device-complete" << unnamed << false;
        QTest::newRow("completion in the fragment") << "https://evil.example.org/#device-complete" << unnamed << false;
        QTest::newRow("plain completion path") << "http://auth.example.org/device-complete" << unnamed << false;
        // The part before the @ is user info; the real host comes after it. The address has to be
        // parsed, not searched as text.
        QTest::newRow("user info before loopback") << "https://127.0.0.1@evil.example.org/" << unnamed << false;
        QTest::newRow("empty") << "" << unnamed << false;
        QTest::newRow("no address") << "not an address" << unnamed << false;

        // The redirect_uri is percent-encoded inside the query and must be decoded before it is
        // compared. Scheme, host, port and path then have to match, while the query added on
        // return, such as the code, is ignored.
        const QString named = QStringLiteral(
                "https://auth.example.org/authorize?client=1&redirect_uri=https%3A%2F%2Fhome.example.net%2Fdevice-complete");
        QTest::newRow("named end") << "https://home.example.net/device-complete?code=1" << named << true;
        // 443 is the default port for https, so writing it out changes nothing. Port 8443 in a
        // later row is a different end.
        QTest::newRow("named end, default port written") << "https://home.example.net:443/device-complete?code=1"
                                                          << named << true;
        QTest::newRow("completion path elsewhere") << "https://elsewhere.example/x/device-complete?code=1" << named
                                                   << false;
        QTest::newRow("completion path on another port") << "https://home.example.net:8443/device-complete?code=1"
                                                         << named << false;
        QTest::newRow("named end, plain") << "http://home.example.net/device-complete?code=1" << named << false;
        QTest::newRow("named end, deeper") << "https://home.example.net/device-complete/more?code=1" << named << false;
        QTest::newRow("loopback when another end is named") << "https://127.0.0.1/?code=1" << named << false;
        const QString loopback = QStringLiteral("https://auth.example.org/authorize?redirect_uri=http://127.0.0.1:8888");
        // Plain http is accepted here because the sign-in address names exactly that end; the
        // unnamed plain loopback row above is refused. The named address has no path and the
        // returned one has "/", and the two count as equal.
        QTest::newRow("named loopback end") << "http://127.0.0.1:8888/?code=1" << loopback << true;
        QTest::newRow("named end that is no web page") << "zintu://done?code=1"
                                                       << "https://auth.example.org/authorize?redirect_uri=zintu://done"
                                                       << false;
    }

    void onlyTheNamedOrAKnownEndAddressEndsOAuth()
    {
        QFETCH(QString, address);
        QFETCH(QString, signIn);
        QFETCH(bool, completes);
        QCOMPARE(ThingManager::completesOAuthPairing(address, signIn), completes);
    }

    // An address is opened if its scheme is http or https and it has a host. Other schemes would
    // hand the text to a file viewer or some other program. Plain http passes here, though it is
    // refused as an unnamed end of a sign-in.
    void onlyAWebPageIsOpenedForSignIn_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://auth.example.org/authorize?client=1" << true;
        QTest::newRow("http") << "http://192.168.1.5:8080/authorize" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("file without slashes") << "file:/home/user/.ssh/id_rsa" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("program scheme") << "ms-settings:network" << false;
        QTest::newRow("another program") << "smb://evil.example.org/share" << false;
        QTest::newRow("resource") << "qrc:/ui/Main.qml" << false;
        // Three slashes leave the host empty and make "/authorize" the path, so the right scheme
        // alone is not enough.
        QTest::newRow("no host") << "https:///authorize" << false;
        QTest::newRow("relative") << "/authorize" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyAWebPageIsOpenedForSignIn()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(ThingManager::opensOAuthSignIn(address), opens);
    }

    // Sends a mail password, a PIN and an account password through add, confirm and discover,
    // first with requests that succeed and then with refused ones, and searches the captured log
    // for them at the end.
    void noSecretReachesTheLog()
    {
        QVERIFY(fixture->connectAndFetch());
        ThingManager *manager = fixture->thingManager();
        const QUuid mailer = classId("sampleMailNotifier");
        const QUuid passwordType = home().paramTypeId("sampleMailNotifier", "password");
        const QString mailPassword = "mail-secret-4242";
        // Capture starts after the fetch, so the text holds what is logged from the setup calls
        // onward.
        TestLogCapture log;

        QSignalSpy added(manager, &ThingManager::addThingReply);
        manager->addThing(mailer, "Mailer", {QVariantMap{{"paramTypeId", passwordType}, {"value", mailPassword}}});
        QVERIFY(QTest::qWaitFor([&]() { return added.count() == 1; }, 10000));

        QSignalSpy paired(manager, &ThingManager::pairThingReply);
        QSignalSpy confirmed(manager, &ThingManager::confirmPairingReply);
        manager->pairThing(classId("samplePinSocket"), {}, "Socket");
        QVERIFY(QTest::qWaitFor([&]() { return paired.count() == 1; }, 10000));
        manager->confirmPairing(paired.first().at(2).toUuid(), TestThingSetup::pin);
        QVERIFY(QTest::qWaitFor([&]() { return confirmed.count() == 1; }, 10000));
        manager->pairThing(classId("sampleCloudAccount"), {}, "Cloud");
        QVERIFY(QTest::qWaitFor([&]() { return paired.count() == 2; }, 10000));
        // The spies keep counting through the whole test, so the second pairing is entry 1 and its
        // wait above is for a count of 2.
        manager->confirmPairing(paired.at(1).at(2).toUuid(), TestThingSetup::password, TestThingSetup::username);
        QVERIFY(QTest::qWaitFor([&]() { return confirmed.count() == 2; }, 10000));

        // A failed request is dumped whole by the session.
        fixture->server.setReply("Integrations.ConfirmPairing", TestServerReply::error("Refused"));
        // A random transaction id will do, as the server now answers this method with an error
        // whatever it is sent.
        manager->confirmPairing(QUuid::createUuid(), TestThingSetup::password, TestThingSetup::username);
        fixture->server.setReply("Integrations.AddThing", TestServerReply::error("Refused"));
        manager->addThing(mailer, "Mailer", {QVariantMap{{"paramTypeId", passwordType}, {"value", mailPassword}}});
        // Refused requests still raise their reply signals. The totals are three confirmations,
        // two of them from the pairings above, and two adds.
        QVERIFY(QTest::qWaitFor([&]() { return confirmed.count() == 3 && added.count() == 2; }, 10000));

        // A discovery with a password among its params.
        fixture->server.setReply("Integrations.DiscoverThings",
                                 TestServerReply::error("Refused"));
        ThingDiscovery discovery;
        discovery.setEngine(fixture->engine);
        QSignalSpy discovered(&discovery, &ThingDiscovery::discoverThingsReply);
        discovery.discoverThings(mailer, {QVariantMap{{"paramTypeId", passwordType}, {"value", mailPassword}}});
        QVERIFY(QTest::qWaitFor([&]() { return discovered.count() == 1; }, 10000));
        QVERIFY(fixture->sync());

        // These two checks show that the failed request and the discovery really were logged.
        // Without them an empty capture would pass the search for secrets below.
        QVERIFY(log.text().contains("Request was:"));
        QVERIFY(log.text().contains("Discovery"));
        for (const QString &secret : {mailPassword, TestThingSetup::pin, TestThingSetup::password})
            QVERIFY2(!log.text().contains(secret), qPrintable(secret));
    }
};

// The tests use no windows, so a QCoreApplication is enough and no display is needed. The moc
// output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestThingSetup_)
#include "tst_thingsetup.moc"
