/*
 * Checks a thing, its states and its params against a small lamp class, partly in memory and
 * partly over a connection to a test server. For actions the path runs from executeAction() of the
 * thing, which turns names into ids, through the manager and the request to the server, and back
 * as a reply that carries the command id. The server needs its reply set or held back before the
 * action is sent, and the spies must exist before the reply comes in. The other tests use a
 * manager without a session and cover lookups, signals, ownership of holders and the debug text.
 */
#include "things/thingmanager.h"
#include "things/thing.h"
#include "types/statetype.h"
#include "types/thingclass.h"

#include "enginefixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Serves as the id of both the state type and the action type "power", so one constant works for
// state lookups and for sent actions.
const QUuid powerId("{11111111-0000-0000-0000-000000000001}");
// Names an action only. The lookup test uses it as the id of a state that the lamp does not have.
const QUuid brightnessId("{11111111-0000-0000-0000-000000000002}");
const QUuid levelParamId("{22222222-0000-0000-0000-000000000001}");
const QUuid fadeParamId("{22222222-0000-0000-0000-000000000002}");
const QUuid addressParamId("{33333333-0000-0000-0000-000000000001}");

// A dimmable lamp: state and action "power", action "brightness" with the
// params "level" and "fade", and the thing param "address".
ThingClass *lampClass(QObject *parent)
{
    // The class belongs to the given parent, in these tests the manager, so no test deletes it.
    auto *thingClass = new ThingClass(parent);
    thingClass->setId(QUuid("{44444444-0000-0000-0000-000000000001}"));
    thingClass->setName(QStringLiteral("lamp"));

    auto *paramTypes = new ParamTypes(thingClass);
    auto *address = new ParamType(QStringLiteral("address"), QMetaType::QString, QVariant());
    address->setId(addressParamId);
    paramTypes->addParamType(address);
    thingClass->setParamTypes(paramTypes);

    auto *stateTypes = new StateTypes(thingClass);
    auto *power = new StateType();
    power->setId(powerId);
    power->setName(QStringLiteral("power"));
    stateTypes->addStateType(power);
    thingClass->setStateTypes(stateTypes);

    auto *actionTypes = new ActionTypes(thingClass);
    auto *setPower = new ActionType();
    setPower->setId(powerId);
    setPower->setName(QStringLiteral("power"));
    actionTypes->addActionType(setPower);
    auto *brightness = new ActionType();
    brightness->setId(brightnessId);
    brightness->setName(QStringLiteral("brightness"));
    auto *brightnessParams = new ParamTypes();
    auto *level = new ParamType(QStringLiteral("level"), QMetaType::Int, QVariant());
    level->setId(levelParamId);
    brightnessParams->addParamType(level);
    auto *fade = new ParamType(QStringLiteral("fade"), QMetaType::Bool, QVariant());
    fade->setId(fadeParamId);
    brightnessParams->addParamType(fade);
    brightness->setParamTypes(brightnessParams);
    actionTypes->addActionType(brightness);
    thingClass->setActionTypes(actionTypes);
    return thingClass;
}

// Makes a thing with one state, power off, and one param. The manager is its parent and frees it.
Thing *lamp(ThingManager *manager, ThingClass *thingClass, const QUuid &id)
{
    auto *thing = new Thing(manager, thingClass, QUuid(), manager);
    thing->setId(id);
    auto *states = new States();
    // State and param are given just an id and a value; their names are found through the thing
    // class.
    states->addState(new State(powerId, false));
    thing->setStates(states);
    auto *params = new Params();
    params->addParam(new Param(addressParamId, QStringLiteral("10.0.0.7")));
    thing->setParams(params);
    return thing;
}

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap result;
    // An entry whose key came before replaces the earlier one.
    for (const auto &entry : entries)
        result.insert(entry.first, entry.second);
    return result;
}

// What the server reads of a list the client sends: the list after its way
// through JSON.
QVariantList wireForm(const QVariantList &list)
{
    // JSON has no type for ids, so a QUuid comes out as a string. Comparing the list as built with
    // the list as received would fail on that alone.
    return QJsonDocument::fromVariant(list).toVariant().toList();
}

const QString executeAction = QStringLiteral("Integrations.ExecuteAction");

TestServerReply actionReply(const QString &thingError, const QString &displayMessage = QString())
{
    QVariantMap params{{QStringLiteral("thingError"), thingError}};
    // Without a message the reply has no such key at all, rather than an empty text.
    if (!displayMessage.isEmpty())
        params.insert(QStringLiteral("displayMessage"), displayMessage);
    return TestServerReply::success(params);
}

} // namespace

class TestThing : public QObject
{
    Q_OBJECT

private slots:
    void executeActionSendsTheActionWithItsParams_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QUuid>("actionTypeId");
        QTest::addColumn<QVariantList>("sent");

        QTest::newRow("by name, no params") << "power" << QVariantList() << powerId << QVariantList();
        // The text of an action type id is accepted in place of the action name.
        QTest::newRow("by id text") << brightnessId.toString() << QVariantList() << brightnessId << QVariantList();
        // The name is replaced, not supplemented: the sent map has "paramTypeId" and no
        // "paramName" any more.
        QTest::newRow("param by name")
                << "brightness" << QVariantList{map({{"paramName", "level"}, {"value", 40}})} << brightnessId
                << QVariantList{map({{"paramTypeId", levelParamId}, {"value", 40}})};
        // The id is that of "fade" while the name says "level". An entry that has an id is not
        // looked up by name, so the contradiction goes out untouched.
        QTest::newRow("param by id stays as it is, name and all")
                << "brightness"
                << QVariantList{map({{"paramTypeId", fadeParamId.toString()}, {"paramName", "level"}, {"value", true}})}
                << brightnessId
                << QVariantList{map({{"paramTypeId", fadeParamId.toString()}, {"paramName", "level"}, {"value", true}})};
        // The class lists "level" before "fade". Giving them the other way round shows that the
        // request keeps the order of the caller.
        QTest::newRow("order kept")
                << "brightness"
                << QVariantList{map({{"paramName", "fade"}, {"value", false}}), map({{"paramName", "level"}, {"value", 5}})}
                << brightnessId
                << QVariantList{map({{"paramTypeId", fadeParamId}, {"value", false}}),
                                map({{"paramTypeId", levelParamId}, {"value", 5}})};
        // 42 becomes an empty map instead of being dropped, so the list still has one entry and is
        // sent.
        QTest::newRow("an entry that is no map goes as an empty map")
                << "brightness" << QVariantList{42} << brightnessId << QVariantList{QVariantMap()};
    }

    void executeActionSendsTheActionWithItsParams()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, params);
        QFETCH(QUuid, actionTypeId);
        QFETCH(QVariantList, sent);

        EngineFixture fixture;
        QVERIFY(fixture.connect());
        // The reply has to be in place before the action is sent, since the server answers from
        // what was set for this method.
        fixture.server.setReply(executeAction, actionReply(QStringLiteral("ThingErrorNoError")));
        ThingManager *manager = fixture.thingManager();
        Thing *thing = lamp(manager, lampClass(manager), QUuid::createUuid());
        // Watches the manager before anything is sent, so that the reply cannot slip past.
        QSignalSpy replies(manager, &ThingManager::executeActionReply);
        const int commandId = thing->executeAction(action, params);
        // A sent action yields a positive command id; a refused one yields -1.
        QVERIFY(commandId > 0);

        // The reply reaches the handler of action replies.
        QTRY_COMPARE(replies.count(), 1);
        // The command id is what links a reply to its call.
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(fixture.server.requestCount(executeAction), 1);
        const TestServerRequest request = fixture.server.lastRequest(executeAction);
        QCOMPARE(request.params.value("thingId"), QVariant(thing->id().toString()));
        QCOMPARE(request.params.value("actionTypeId"), QVariant(actionTypeId.toString()));
        // "params" travels only when there are some.
        QCOMPARE(request.params.contains("params"), !sent.isEmpty());
        QCOMPARE(request.params.value("params").toList(), wireForm(sent));
    }

    void executeActionRefusesWhatTheClassDoesNotHave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QString>("warning");

        QTest::newRow("unknown action") << "blink" << QVariantList()
                                        << "No such action \"blink\" in thing class \"lamp\"";
        // Action names are compared with their case, so "Power" does not find "power".
        QTest::newRow("action name in other case") << "Power" << QVariantList()
                                                   << "No such action \"Power\" in thing class \"lamp\"";
        // One unknown param name stops the whole action; it is not sent without that param.
        QTest::newRow("unknown param name")
                << "brightness" << QVariantList{map({{"paramName", "colour"}, {"value", 1}})}
                << "No such param \"colour\" in action \"brightness\" of thing class \"lamp\"";
    }

    void executeActionRefusesWhatTheClassDoesNotHave()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, params);
        QFETCH(QString, warning);

        EngineFixture fixture;
        QVERIFY(fixture.connect());
        ThingManager *manager = fixture.thingManager();
        Thing *thing = lamp(manager, lampClass(manager), QUuid::createUuid());
        // Given as plain text, the expected message has to match the whole warning, including the
        // quoted names.
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        QCOMPARE(thing->executeAction(action, params), -1);
        // Counting comes after this step, because a request sent by mistake would need time to
        // arrive and would be missed if the count were read at once.
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(executeAction), 0);
    }

    void withoutASessionNothingIsSent()
    {
        // The manager has no session, so the action and its name are resolved but there is nothing
        // to send it over.
        ThingManager manager(nullptr);
        Thing *thing = lamp(&manager, lampClass(&manager), QUuid::createUuid());
        QTest::ignoreMessage(QtWarningMsg, "No JSON-RPC session to send \"Integrations.ExecuteAction\" over");
        QCOMPARE(thing->executeAction(QStringLiteral("power")), -1);
    }

    void eachThingHearsOnlyTheRepliesToItsOwnActionsOnce()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        // Keeps the requests unanswered, so that the test can choose the order of the replies.
        fixture.server.holdBack(executeAction);
        ThingManager *manager = fixture.thingManager();
        ThingClass *thingClass = lampClass(manager);
        // Two things of the same class with the same action: only the command id tells their
        // replies apart.
        Thing *first = lamp(manager, thingClass, QUuid::createUuid());
        Thing *second = lamp(manager, thingClass, QUuid::createUuid());
        QSignalSpy firstReplies(first, &Thing::executeActionReply);
        QSignalSpy secondReplies(second, &Thing::executeActionReply);
        QSignalSpy replies(manager, &ThingManager::executeActionReply);

        const int firstCommand = first->executeAction(QStringLiteral("power"));
        const int secondCommand = second->executeAction(QStringLiteral("power"));
        // An action of the first thing sent past it, as a page may do.
        const int otherCommand = manager->executeAction(first->id(), powerId, {});
        // The held requests are read by index below, so all three must have arrived first.
        QVERIFY(fixture.server.waitForRequests(executeAction, 3));
        const QList<TestServerRequest> held = fixture.server.heldRequests();
        // Answers the second command first, then the one sent past the thing, then the first. A
        // thing that matched replies by order of sending would pick up the wrong one.
        fixture.server.reply(held.at(1), actionReply(QStringLiteral("ThingErrorHardwareFailure"),
                                                     QStringLiteral("Unplugged")));
        fixture.server.reply(held.at(2), actionReply(QStringLiteral("ThingErrorNoError")));
        fixture.server.reply(held.at(0), actionReply(QStringLiteral("ThingErrorNoError")));
        QTRY_COMPARE(replies.count(), 3);
        // The manager passes on every reply in the order of arrival, including the one that
        // neither thing waits for, which came second.
        QCOMPARE(replies.at(1).at(0).toInt(), otherCommand);
        // A second reply to the same command, should one ever reach the
        // manager, finds the thing done with it.
        const QVariantMap again{{"thingError", "ThingErrorNoError"}};
        // Calls the slot by name through the meta-object. The call returns false if no slot with
        // these argument types exists, so renaming it fails the test instead of skipping this
        // step.
        QVERIFY(QMetaObject::invokeMethod(manager, "executeActionResponse", Q_ARG(int, secondCommand),
                                          Q_ARG(QVariantMap, again)));

        // Still one, although the manager handled a reply to this command twice.
        QCOMPARE(secondReplies.count(), 1);
        QCOMPARE(secondReplies.first().at(0).toInt(), secondCommand);
        QCOMPARE(secondReplies.first().at(1).value<Thing::ThingError>(), Thing::ThingErrorHardwareFailure);
        QCOMPARE(secondReplies.first().at(2).toString(), QStringLiteral("Unplugged"));
        // The command sent past the first thing carried its id but was not started by it, so only
        // its own command counts.
        QCOMPARE(firstReplies.count(), 1);
        QCOMPARE(firstReplies.first().at(0).toInt(), firstCommand);
    }

    void anErrorKeyThatNamesNoErrorIsMinusOne()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        fixture.server.setReply(executeAction, actionReply(QStringLiteral("ThingErrorSomethingNew")));
        QSignalSpy replies(fixture.thingManager(), &ThingManager::executeActionReply);
        // The thing id is random and belongs to no thing; the manager sends the action all the
        // same.
        fixture.thingManager()->executeAction(QUuid::createUuid(), powerId, {});
        QTRY_COMPARE(replies.count(), 1);
        // Cast to int because -1 is the value under test. An unknown key thus stays apart from the
        // value for no error.
        QCOMPARE(int(replies.first().at(1).value<Thing::ThingError>()), -1);
    }

    void lookupsFollowTheClassAndTheHolders()
    {
        ThingManager manager(nullptr);
        Thing *thing = lamp(&manager, lampClass(&manager), QUuid::createUuid());
        QCOMPARE(thing->stateByName(QStringLiteral("power")), thing->state(powerId));
        QVERIFY(thing->hasState(powerId));
        // "brightness" exists in the class, but as an action, so the search for a state must not
        // find it.
        QVERIFY(!thing->stateByName(QStringLiteral("brightness")));
        // An unknown state reads as an invalid QVariant, so callers need not check for the state
        // first.
        QVERIFY(!thing->stateValue(brightnessId).isValid());
        QCOMPARE(thing->paramByName(QStringLiteral("address"))->value(), QVariant("10.0.0.7"));
        QVERIFY(!thing->paramByName(QStringLiteral("port")));

        QSignalSpy valueChanged(thing->state(powerId), &State::valueChanged);
        // The lamp starts with power off, so this sets what is already there and signals nothing.
        thing->setStateValue(powerId, false);
        QCOMPARE(valueChanged.count(), 0);
        thing->setStateValue(powerId, true);
        // The thing has no such state. The call has no effect, and the count of 1 comes from the
        // line before.
        thing->setStateValue(brightnessId, 3);
        QCOMPARE(valueChanged.count(), 1);
        QCOMPARE(thing->stateValue(powerId), QVariant(true));

        // A group has states but no params holder.
        thing->setParams(nullptr);
        QVERIFY(!thing->paramByName(QStringLiteral("address")));
        QVERIFY(!thing->param(addressParamId));
    }

    void settersAnnounceAsTheInterfaceExpects()
    {
        ThingManager manager(nullptr);
        Thing thing(&manager, lampClass(&manager), QUuid::createUuid());
        // The thing was created with a parent id, which makes it a child; the test of replaced
        // holders creates one without and expects the opposite.
        QVERIFY(thing.isChild());
        QSignalSpy nameChanged(&thing, &Thing::nameChanged);
        thing.setName(QString());
        thing.setName(QString());
        // The name signals on every call, even from empty to empty.
        QCOMPARE(nameChanged.count(), 2);

        QSignalSpy setupChanged(&thing, &Thing::setupStatusChanged);
        // This status and an empty message are the starting values, so nothing changes.
        thing.setSetupStatus(Thing::ThingSetupStatusNone, QString());
        QCOMPARE(setupChanged.count(), 0);
        // The status stays the same; a new message alone is enough for the signal.
        thing.setSetupStatus(Thing::ThingSetupStatusNone, QStringLiteral("Waiting"));
        QCOMPARE(setupChanged.count(), 1);
        QCOMPARE(thing.setupDisplayMessage(), QStringLiteral("Waiting"));

        QSignalSpy loggedChanged(&thing, &Thing::loggedStateTypeIdsChanged);
        thing.setLoggedStateTypeIds({powerId});
        thing.setLoggedStateTypeIds({powerId});
        // Unlike the name, an equal list is not announced again.
        QCOMPARE(loggedChanged.count(), 1);

        Param param;
        QSignalSpy valueChanged(&param, &Param::valueChanged);
        param.setValue(QVariant());
        // Setting an invalid value on a param that has none still signals, as params do not
        // compare before they announce.
        QCOMPARE(valueChanged.count(), 1);
    }

    // Limits and possible values of the type hold until the server gives
    // the thing its own; each real change of what reads is announced once.
    void aStateReadsItsTypeUntilItHasItsOwnValues_data()
    {
        // The minimums are set one after the other, readBack holds what must read after each of
        // them, and announced is the number of signals at the end.
        QTest::addColumn<QVariantList>("minimums");
        QTest::addColumn<QVariantList>("readBack");
        QTest::addColumn<int>("announced");
        QTest::newRow("none set") << QVariantList{} << QVariantList{} << 0;
        // The type's minimum is 0, so setting 0 changes nothing that can be read and nothing is
        // announced.
        QTest::newRow("the type's again") << QVariantList{0} << QVariantList{0} << 0;
        QTest::newRow("its own") << QVariantList{5} << QVariantList{5} << 1;
        QTest::newRow("its own twice") << QVariantList{5, 5} << QVariantList{5, 5} << 1;
        // The step from 0 to 5 signals, and so does the step back from 5 to 0, although 0 is also
        // the type's value.
        QTest::newRow("its own, then the type's") << QVariantList{5, 0} << QVariantList{5, 0} << 2;
        // A null QVariant counts as a value of its own: it hides the 0 of the type and does not
        // fall back to it.
        QTest::newRow("a null minimum counts") << QVariantList{QVariant()} << QVariantList{QVariant()} << 1;
    }

    void aStateReadsItsTypeUntilItHasItsOwnValues()
    {
        QFETCH(QVariantList, minimums);
        QFETCH(QVariantList, readBack);
        QFETCH(int, announced);
        // Declared before the state that reads from it, so it is destroyed after it.
        StateType stateType;
        stateType.setMinValue(0);
        stateType.setMaxValue(100);
        stateType.setPossibleValues({0, 50, 100}, {});
        State state(powerId, 20);
        state.setStateType(&stateType);
        QCOMPARE(state.minValue(), QVariant(0));
        QCOMPARE(state.maxValue(), QVariant(100));
        QCOMPARE(state.possibleValues(), (QVariantList{0, 50, 100}));

        // Starts once the type is in place, so that only setMinValue() is counted.
        QSignalSpy minChanged(&state, &State::minValueChanged);
        for (qsizetype i = 0; i < minimums.size(); ++i) {
            state.setMinValue(minimums.at(i));
            // Checked after each step, so that a wrong value in between is not hidden by the last
            // one.
            QCOMPARE(state.minValue(), readBack.at(i));
        }
        QCOMPARE(minChanged.count(), announced);
        // The others still read the type's.
        QCOMPARE(state.maxValue(), QVariant(100));
        QCOMPARE(state.possibleValues(), (QVariantList{0, 50, 100}));
    }

    void aStateWithoutATypeStartsInvalidAndEmpty()
    {
        State state(powerId, 1);
        QVERIFY(!state.minValue().isValid());
        QVERIFY(!state.maxValue().isValid());
        QVERIFY(state.possibleValues().isEmpty());
        QSignalSpy possibleChanged(&state, &State::possibleValuesChanged);
        state.setPossibleValues({});
        // Without a type the list already reads as empty, so setting an empty one is no change.
        QCOMPARE(possibleChanged.count(), 0);
        state.setPossibleValues({1, 2});
        state.setPossibleValues({1, 2});
        // Of the two equal calls only the first one changes the list.
        QCOMPARE(possibleChanged.count(), 1);
        QCOMPARE(state.possibleValues(), (QVariantList{1, 2}));
    }

    void aReplacedHolderIsDeletedLater()
    {
        ThingManager manager(nullptr);
        Thing thing(&manager, lampClass(&manager));
        QVERIFY(!thing.isChild());
        QSignalSpy paramsChanged(&thing, &Thing::paramsChanged);
        auto *first = new Params();
        thing.setParams(first);
        thing.setParams(first);
        // Setting the same holder twice is one change; the second call is ignored.
        QCOMPARE(paramsChanged.count(), 1);
        QCOMPARE(first->parent(), &thing);

        QPointer<Params> old(first);
        thing.setParams(new Params());
        QCOMPARE(paramsChanged.count(), 2);
        // The replaced holder is still there right after the call, so code that holds it in the
        // same turn can finish.
        QVERIFY(old);
        // Delivers the deferred deletes by hand, as no event loop runs in this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
    }

    void debugFormListsParamsAndStates()
    {
        ThingManager manager(nullptr);
        // A fixed id, since the expected text below spells it out.
        Thing *thing = lamp(&manager, lampClass(&manager), QUuid("{55555555-0000-0000-0000-000000000001}"));
        thing->setName(QStringLiteral("Desk"));
        QString text;
        // The temporary stream ends with this statement, so the text is complete when it is
        // compared.
        QDebug(&text) << thing;
        // "address" and "power" come from the types in the class; the param and the state
        // themselves hold only id and value.
        QCOMPARE(text, QStringLiteral(
                "Thing: \"Desk\" (\"{55555555-0000-0000-0000-000000000001}\") Class:\"lamp\" "
                "(\"{44444444-0000-0000-0000-000000000001}\")\n"
                "  Param 0: \"{33333333-0000-0000-0000-000000000001}\": \"address\" = QVariant(QString, \"10.0.0.7\")\n"
                "  State 0: QUuid(\"{11111111-0000-0000-0000-000000000001}\"): \"power\" = QVariant(bool, false)\n"
                // the stream, back in its spacing mode, ends with a blank
                " "));
    }

    void debugFormHidesPasswords()
    {
        ThingManager manager(nullptr);
        ThingClass *thingClass = lampClass(&manager);
        // The input type sits on the param type in the class, so it covers this param of every
        // thing of that class.
        thingClass->paramTypes()->getParamType(addressParamId)->setInputType(Types::InputTypePassword);
        Thing *thing = lamp(&manager, thingClass, QUuid::createUuid());
        QString text;
        QDebug(&text) << thing;
        // This check alone would also pass if the param were missing from the text, so the next
        // one asks for the placeholder beside the param name.
        QVERIFY(!text.contains(QStringLiteral("10.0.0.7")));
        QVERIFY(text.contains(QStringLiteral("\"address\" = QVariant(QString, \"<redacted>\")")));
    }
};

QTEST_GUILESS_MAIN(TestThing)
#include "tst_thing.moc"
