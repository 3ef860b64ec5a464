/*
 * Runs groups of lights and other things against a test server through the client engine, and
 * checks how a group sums up its members' states, spreads one action over them and folds their
 * replies into one. A test first changes the sample home if it needs to, then connects and
 * fetches, and only then builds a group, because the proxy and the interface both come from the
 * connected engine. Where replies matter, the server holds the action requests back so that the
 * test picks the order and content of the answers. Syncing with the server comes before counting
 * requests or signals, so that traffic under way has landed.
 */
#include "enginefixture.h"
#include "filterhome.h"
#include "testintegrations.h"

#include "connection/session/replyindelivery.h"
#include "things/thinggroup.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One light in the aggregation table: its "connected" state, and its value for the state under
// test. An invalid value leaves that state out of the thing.
struct Member
{
    bool connected;
    QVariant value;
};

} // namespace

// Lets the type travel in a QVariant, as test data columns do. The macro specialises a Qt template
// and has to stand at global scope, which is why the unnamed namespace closes before it and opens
// again after it.
Q_DECLARE_METATYPE(Member)

namespace {

// How the first member's request ends in the tests of what a group's reply
// tells; the second member's is answered.
enum class FirstReply { Answer, RefusalWithError, RefusalWithoutError, Unreadable };

} // namespace

Q_DECLARE_METATYPE(FirstReply)

namespace {

// One class of coloured lights with a temperature reading, and one thing of
// it per member, named "Light 0", "Light 1", ... in proxy order.
void useLights(SampleHome &home, const QString &stateName, const QList<Member> &members)
{
    const QString classId = QUuid::createUuid().toString();
    // Each call makes a new id, so the list below is built once and serves both the class and the
    // things' states. Built twice, the states would name types that the class doesn't have.
    const auto stateType = [](const char *name, const char *type) {
        return QVariantMap{{"id", QUuid::createUuid().toString()}, {"name", name}, {"type", type}};
    };
    const QVariantList stateTypes{stateType("connected", "bool"), stateType("power", "bool"),
                                  stateType("brightness", "int"), stateType("color", "QColor"),
                                  stateType("temperature", "double")};
    // The class carries several interfaces at once, so the same members can be grouped as lights,
    // dimmable lights, colour lights or temperature sensors.
    home.thingClasses = {QVariantMap{{"id", classId},
                                     {"name", "testColorLight"},
                                     {"interfaces", QStringList{"colorlight", "dimmablelight", "light", "temperaturesensor", "connectable"}},
                                     {"stateTypes", stateTypes}}};
    // The assignment above dropped the sample classes, so the sample things would refer to classes
    // that are gone.
    home.things.clear();
    for (int i = 0; i < members.count(); ++i) {
        QVariantList states;
        for (const QVariant &entry : stateTypes) {
            const QVariantMap type = entry.toMap();
            const QString name = type.value("name").toString();
            // Only "connected" and the state under test get a value; the others stay invalid and
            // are left out below. With stateName "power", the member {false, true} becomes a thing
            // with connected = false, power = true and no brightness.
            const QVariant value = name == "connected" ? QVariant(members.at(i).connected)
                    : name == stateName ? members.at(i).value : QVariant();
            if (value.isValid())
                states.append(QVariantMap{{"stateTypeId", type.value("id")}, {"value", value}});
        }
        home.things.append(QVariantMap{{"id", QUuid::createUuid().toString()},
                                       {"thingClassId", classId},
                                       {"name", QStringLiteral("Light %1").arg(i)},
                                       {"setupStatus", "ThingSetupStatusComplete"},
                                       {"states", states}});
    }
}

// The text for a missing state is itself a valid QVariant, so a state the group lacks can't pass
// for one that exists without a value.
QVariant groupValue(const ThingGroup *group, const QString &stateName)
{
    const State *state = group->stateByName(stateName);
    return state ? state->value() : QVariant(QStringLiteral("no such state"));
}

} // namespace

class TestThingGroup : public QObject
{
    Q_OBJECT

private:
    // Has to outlive the proxy, which points at the fixture's engine. Members are destroyed in
    // reverse order, so the declaration order keeps this too.
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<ThingsProxy> lights;

    // Replaces the proxy of the test and builds the group on it; nullptr if the engine knows no
    // such interface. The shown interfaces may be wider than the group's own, which puts members
    // in the proxy that can't take the group's actions. The group doesn't own the proxy, and
    // destroying the proxy ends the group.
    ThingGroup *makeGroup(const QString &interfaceName, const QStringList &shown)
    {
        lights = std::make_unique<ThingsProxy>();
        lights->setEngine(fixture->engine);
        lights->setShownInterfaces(shown);
        Interface *interface = fixture->engine->interfaces()->findByName(interfaceName);
        return interface ? fixture->thingManager()->createGroup(interface, lights.get()) : nullptr;
    }

    QList<TestServerRequest> actionRequests() const
    {
        return fixture->server.requests("Integrations.ExecuteAction");
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so a home changed
    // by one row never reaches the next.
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        TestIntegrations::addInterfaceHome(fixture->server.home());
    }

    // The proxy goes first, while the engine it was given still exists.
    void cleanup()
    {
        lights.reset();
        fixture.reset();
    }

    void aGroupIsAThingOfItsInterface()
    {
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("dimmablelight", {"dimmablelight"});
        QVERIFY(group);
        // The group has no thing id of its own, but it does have a parent id. Its QObject parent,
        // checked below, is the thing manager.
        QVERIFY(group->id().isNull());
        QVERIFY(!group->parentId().isNull());
        QCOMPARE(group->parent(), fixture->thingManager());
        QCOMPARE(group->setupStatus(), Thing::ThingSetupStatusComplete);
        QCOMPARE(group->name(), fixture->engine->interfaces()->findByName("dimmablelight")->displayName());
        // The group holds one state for each state type of its class, whether or not a member
        // gives it a value.
        QCOMPARE(group->states()->rowCount(), group->thingClass()->stateTypes()->rowCount());
        QCOMPARE(fixture->thingManager()->createGroup(nullptr, lights.get()), nullptr);
    }

    void statesAreAggregated_data()
    {
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("stateName");
        QTest::addColumn<QList<Member>>("members");
        // An invalid expected value means that the state exists but has nothing to show.
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("bool, true from a connected member")
                << "light" << "power" << QList<Member>{{false, true}, {true, false}, {true, true}} << QVariant(true);
        // Without a connected member that is on, the group's bool has no value at all, rather than
        // false.
        QTest::newRow("bool, true only from a disconnected member")
                << "light" << "power" << QList<Member>{{false, true}, {true, false}, {true, false}} << QVariant();
        // (20 + 51) / 2 = 35.5. The disconnected member's 90 is left out, and the result is not
        // cut to the state's int type.
        QTest::newRow("int, the average as a double")
                << "dimmablelight" << "brightness" << QList<Member>{{true, 20}, {true, 51}, {false, 90}}
                << QVariant(35.5);
        QTest::newRow("int without a connected member")
                << "dimmablelight" << "brightness" << QList<Member>{{false, 20}} << QVariant();
        // The first member is disconnected, so its red is passed over. The expected value is a
        // string: the colour stays the text that the server sent.
        QTest::newRow("colour of the first connected member")
                << "colorlight" << "color" << QList<Member>{{false, "#ff0000"}, {true, "#00ff00"}, {true, "#0000ff"}}
                << QVariant("#00ff00");
        // Both members are connected and could be averaged to 21.0, but a double state is not
        // aggregated.
        QTest::newRow("other types have no value")
                << "temperaturesensor" << "temperature" << QList<Member>{{true, 20.5}, {true, 21.5}} << QVariant();
    }

    void statesAreAggregated()
    {
        QFETCH(QString, interfaceName);
        QFETCH(QString, stateName);
        QFETCH(QList<Member>, members);
        QFETCH(QVariant, expected);

        // The home has to be in place before connecting, since the fetch reads it from the server.
        useLights(fixture->server.home(), stateName, members);
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup(interfaceName, {interfaceName});
        // Disconnected members are in the proxy as well, so it is the aggregation, not the filter,
        // that leaves their values out.
        QCOMPARE(lights->rowCount(), members.count());
        const QVariant value = groupValue(group, stateName);
        QCOMPARE(value.isValid(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(value.toString(), expected.toString());
            // The text alone can't tell true from the string "true", so the type is compared as
            // well.
            QCOMPARE(value.typeId(), expected.typeId());
        }
    }

    void mapValueRescales_data()
    {
        QTest::addColumn<QVariant>("fromMin");
        QTest::addColumn<QVariant>("fromMax");
        QTest::addColumn<QVariant>("toMin");
        QTest::addColumn<QVariant>("toMax");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");

        // 50 is half of 0 to 100, and half of 254 is 127. The result is a double even though every
        // input is an int.
        QTest::newRow("0-100 to 0-254") << QVariant(0) << QVariant(100) << QVariant(0) << QVariant(254) << QVariant(50)
                                        << QVariant(127.0);
        // (15 - 10) / (20 - 10) = 0.5, and 100 + 0.5 * (200 - 100) = 150. Both minimums count, not
        // just the widths of the ranges.
        QTest::newRow("offset ranges") << QVariant(10) << QVariant(20) << QVariant(100) << QVariant(200)
                                       << QVariant(15) << QVariant(150.0);
        // If one of the four limits is missing there is no scale to map on, and the value comes
        // back as it was, still an int.
        QTest::newRow("source without a maximum") << QVariant(0) << QVariant() << QVariant(0) << QVariant(254)
                                                  << QVariant(50) << QVariant(50);
        QTest::newRow("target without a minimum") << QVariant(0) << QVariant(100) << QVariant() << QVariant(254)
                                                  << QVariant(50) << QVariant(50);
        // The source range is 5 - 5 = 0 wide, which can't be divided by, so the value is returned
        // unchanged.
        QTest::newRow("equal source limits") << QVariant(5) << QVariant(5) << QVariant(0) << QVariant(254)
                                             << QVariant(5) << QVariant(5);
    }

    void mapValueRescales()
    {
        QFETCH(QVariant, fromMin);
        QFETCH(QVariant, fromMax);
        QFETCH(QVariant, toMin);
        QFETCH(QVariant, toMax);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        ParamType from;
        from.setMinValue(fromMin);
        from.setMaxValue(fromMax);
        ParamType to;
        to.setMinValue(toMin);
        to.setMaxValue(toMax);
        const QVariant mapped = ThingGroup::mapValue(value, &from, &to);
        QCOMPARE(mapped, expected);
    }

    // Mixes members that can take the action with two that can't: a light that is still being set
    // up and a thermostat without a brightness action. Neither may keep the others from getting
    // their request.
    void anActionGoesToEveryMemberThatCanTakeIt()
    {
        SampleHome &home = fixture->server.home();
        FilterHome::addTo(home);
        // The porch light is still being set up.
        for (QVariant &entry : home.things) {
            QVariantMap thing = entry.toMap();
            if (thing.value("name") == "Porch light") {
                thing.insert("setupStatus", "ThingSetupStatusInProgress");
                // toMap() returned a copy, so the change has to be written back into the home.
                entry = thing;
            }
        }
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("dimmablelight", {"light", "thermostat"});
        // Has to be announced before the action runs. Qt Test also fails the test if the message
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot send action to thing.*Bathroom thermostat"));
        const int groupActionId = group->executeAction("brightness", {QVariantMap{{"paramName", "brightness"},
                                                                                  {"value", 50}}});
        QCOMPARE(groupActionId, 1);
        QVERIFY(fixture->sync());

        // Keyed by thing id, because two members are both called "Desk lamp".
        QHash<QUuid, QVariantMap> sent;
        for (const TestServerRequest &request : actionRequests())
            sent.insert(request.params.value("thingId").toUuid(), request.params);
        const QStringList expectedNames{"Desk lamp", "Desk lamp", "Kitchen light", "Living room light"};
        QCOMPARE(sent.count(), 4);
        for (const QVariantMap &params : qAsConst(sent)) {
            const Thing *member = fixture->thingManager()->things()->getThing(params.value("thingId").toUuid());
            QVERIFY(member);
            QVERIFY(member->name() != "Porch light");
            const ActionType *action = member->thingClass()->actionTypes()->findByName("brightness");
            // The request has to name the action and parameter by the ids of the member's own
            // class; the group's class only supplies the name that they are looked up by.
            QCOMPARE(params.value("actionTypeId").toUuid(), action->id());
            const QVariantMap param = params.value("params").toList().value(0).toMap();
            QCOMPARE(param.value("paramTypeId").toUuid(), action->paramTypes()->findByName("brightness")->id());
            // The group's 50 reaches the kitchen light as 127, as in the 0-100 to 0-254 row above
            // (50 / 100 * 254). The other lamps get it unscaled.
            QCOMPARE(param.value("value").toDouble(), member->name() == "Kitchen light" ? 127.0 : 50.0);
        }
        // Ids count per group.
        QCOMPARE(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", false}}}), 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Group has no action"));
        QCOMPARE(group->executeAction("noSuchAction"), -1);
    }

    void oneReplyAfterTheMembersCarryingTheFirstError_data()
    {
        // The order lists which held request is answered next. The errors are indexed by request,
        // not by the time of the answer.
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("expected");

        QTest::newRow("all fine") << QList<int>{0, 1} << QStringList{"ThingErrorNoError", "ThingErrorNoError"}
                                  << int(Thing::ThingErrorNoError);
        QTest::newRow("first fails") << QList<int>{0, 1}
                                     << QStringList{"ThingErrorHardwareFailure", "ThingErrorNoError"}
                                     << int(Thing::ThingErrorHardwareFailure);
        // Request 1 is answered first, with ThingErrorThingNotFound, and request 0 afterwards with
        // ThingErrorHardwareFailure. The error that arrives first wins, not that of the first
        // member.
        QTest::newRow("reverse order, both fail")
                << QList<int>{1, 0} << QStringList{"ThingErrorHardwareFailure", "ThingErrorThingNotFound"}
                << int(Thing::ThingErrorThingNotFound);
    }

    void oneReplyAfterTheMembersCarryingTheFirstError()
    {
        QFETCH(QList<int>, order);
        QFETCH(QStringList, errors);
        QFETCH(int, expected);

        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("dimmablelight", {"dimmablelight"});
        fixture->server.holdBack("Integrations.ExecuteAction");
        QSignalSpy replies(group, &Thing::executeActionReply);
        const int groupActionId = group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", true}}});
        // Both members' requests have to be at the server before either can be answered.
        QVERIFY(fixture->server.waitFor([&]() { return fixture->server.heldRequests().count() == 2; }, 10000));
        const QList<TestServerRequest> held = fixture->server.heldRequests();
        for (int index : order) {
            // Runs before each answer, so the second pass proves that the first answer alone, even
            // an error, doesn't end the group action.
            QCOMPARE(replies.count(), 0);
            // The display message repeats the error's name, so the check at the end can tell that
            // error and message come from the same member.
            fixture->server.reply(held.at(index), TestServerReply::success(
                    {{"thingError", errors.at(index)}, {"displayMessage", errors.at(index)}}));
            QVERIFY(fixture->sync());
        }
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), groupActionId);
        QCOMPARE(replies.first().at(1).value<Thing::ThingError>(), Thing::ThingError(expected));
        if (expected != Thing::ThingErrorNoError)
            QCOMPARE(replies.first().at(2).toString(), QMetaEnum::fromType<Thing::ThingError>().valueToKey(expected));
    }

    void aMemberCommandThatFailsStillEndsTheGroupAction_data()
    {
        QTest::addColumn<bool>("lostWithTheLink");
        QTest::newRow("error reply") << false;
        QTest::newRow("lost with the link") << true;
    }

    void aMemberCommandThatFailsStillEndsTheGroupAction()
    {
        QFETCH(bool, lostWithTheLink);
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("light", {"light"});
        QCOMPARE(lights->rowCount(), 2);
        fixture->server.holdBack("Integrations.ExecuteAction");
        QSignalSpy groupReplies(group, &Thing::executeActionReply);
        // The thing manager signals each member's reply separately, so this spy sees two signals
        // where the group's sees one.
        QSignalSpy memberReplies(fixture->thingManager(), &ThingManager::executeActionReply);
        QVERIFY(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", false}}}) > 0);
        QVERIFY(fixture->server.waitFor([&]() { return fixture->server.heldRequests().count() == 2; }, 10000));
        const QList<TestServerRequest> held = fixture->server.heldRequests();
        // The first member succeeds, so an error in the group's reply can only come from the
        // second.
        fixture->server.reply(held.at(0), TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        QVERIFY(fixture->sync());
        // A closed connection leaves the second request without any answer. The group still has to
        // finish, or whoever waits for its reply would wait for good.
        if (lostWithTheLink)
            fixture->server.closeConnections();
        else
            fixture->server.reply(held.at(1), TestServerReply::error("Something went wrong"));
        QVERIFY(QTest::qWaitFor([&]() { return groupReplies.count() > 0; }, 10000));
        QCOMPARE(memberReplies.count(), 2);
        // Neither ending carries a thing error, so the member's reply has -1 in its place, and the
        // group passes that on.
        QCOMPARE(memberReplies.at(1).at(1).toInt(), -1);
        QCOMPARE(groupReplies.count(), 1);
        QCOMPARE(groupReplies.first().at(1).toInt(), -1);
    }

    void aGroupWithoutMembersRunsNothing()
    {
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("light", {"light"});
        // The filter empties the proxy after the group was made, so the group has to look at its
        // members when the action runs.
        lights->setNameFilter("no such light");
        QCOMPARE(lights->rowCount(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reached no member"));
        QCOMPARE(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", true}}}), -1);
        // Gives a request sent by mistake the time to reach the server; without it the count of
        // zero would prove little.
        QVERIFY(fixture->sync());
        QCOMPARE(actionRequests().count(), 0);
    }

    void statesFollowTheMembersAndAReconnection()
    {
        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("dimmablelight", {"dimmablelight"});
        // Living room light 60, kitchen light 127.
        QCOMPARE(groupValue(group, "brightness").toDouble(), 93.5);

        fixture->server.sendNotification("Integrations.ThingRemoved",
                                         {{"thingId", fixture->server.home().thingId("Kitchen light")}});
        QVERIFY(QTest::qWaitFor([&]() { return groupValue(group, "brightness").toDouble() == 60.0; }, 10000));

        // The notification took the light from the client only; the server's home still holds it
        // and can announce it again.
        const QVariantMap kitchen = fixture->server.home().thing("Kitchen light");
        fixture->server.sendNotification("Integrations.ThingAdded", {{"thing", kitchen}});
        QVERIFY(QTest::qWaitFor([&]() { return groupValue(group, "brightness").toDouble() == 93.5; }, 10000));

        // The server's values change while the link is down; the group
        // shows those it brings back, without a state change.
        QVERIFY(fixture->server.home().setStateValue("Living room light", "brightness", 20));
        QVERIFY(fixture->server.home().setStateValue("Kitchen light", "brightness", 51));
        QVERIFY(fixture->server.home().setStateValue("Living room light", "power", false));
        QVERIFY(fixture->server.home().setStateValue("Kitchen light", "power", false));
        fixture->server.closeConnections();
        // Waiting for the loss first matters: the next wait could otherwise succeed at once on the
        // old connection, with the old values.
        QVERIFY(QTest::qWaitFor([&]() { return !fixture->engine->jsonRpcClient()->connected(); }, 10000));
        QVERIFY(QTest::qWaitFor([&]() {
            return fixture->engine->jsonRpcClient()->connected() && !fixture->thingManager()->fetchingData()
                    && lights->rowCount() == 2;
        }, 20000));
        // (20 + 51) / 2 = 35.5, from the values set while nothing was notified.
        QCOMPARE(groupValue(group, "brightness").toDouble(), 35.5);
        QVERIFY(!groupValue(group, "power").isValid());

        // The catalogue was rebuilt meanwhile; the group's class is its own.
        fixture->engine->interfaces()->rebuild();
        QVERIFY(group->thingClass());
        // This is the group's first action, so its id is 1: the group has kept working across the
        // reconnection and the rebuild.
        QCOMPARE(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", true}}}), 1);
    }

    void aGroupGoesWithItsProxy()
    {
        QVERIFY(fixture->connectAndFetch());
        // A QPointer turns null when its object is deleted, which lets the test watch the group
        // go.
        QPointer<ThingGroup> group = makeGroup("light", {"light"});
        fixture->server.holdBack("Integrations.ExecuteAction");
        QSignalSpy replies(group.data(), &Thing::executeActionReply);
        QVERIFY(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", true}}}) > 0);
        QVERIFY(fixture->server.waitFor([&]() { return fixture->server.heldRequests().count() == 2; }, 10000));
        // The proxy goes while both member commands are still unanswered. The group drops its
        // member list at once but is deleted only later, from the event loop, so code that holds
        // it has to cope with a null things() in between.
        lights.reset();
        QVERIFY(group);
        QCOMPARE(group->things(), nullptr);
        QVERIFY(!groupValue(group, "power").isValid());
        QVERIFY(QTest::qWaitFor([&]() { return group.isNull(); }, 10000));
        // These answers arrive for a group that no longer exists, and must not lead to a reply
        // from it.
        for (const TestServerRequest &request : fixture->server.heldRequests())
            fixture->server.reply(request, TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        QVERIFY(fixture->sync());
        QCOMPARE(replies.count(), 0);
    }

    // A page reads what became of a group action while the group's reply
    // is emitted: that of the member whose reply speaks for the group, not
    // that of whichever member answered last.
    void theGroupReplyTellsWhatBecameOfTheFailedMember_data()
    {
        QTest::addColumn<FirstReply>("first");
        QTest::addColumn<ReplyInDelivery::Outcome>("outcome");
        // Set only where the server refused the request itself. A thing's error comes inside a
        // successful reply and brings no such text.
        QTest::addColumn<QString>("serverReason");

        QTest::newRow("two answers") << FirstReply::Answer << ReplyInDelivery::Done << QString();
        QTest::newRow("a refusal with the thing's error, then an answer")
                << FirstReply::RefusalWithError << ReplyInDelivery::Refused << QString();
        QTest::newRow("a refusal without the thing's error, then an answer")
                << FirstReply::RefusalWithoutError << ReplyInDelivery::Refused << QStringLiteral("Permission denied");
        QTest::newRow("an unreadable reply, then an answer")
                << FirstReply::Unreadable << ReplyInDelivery::Unreadable << QString();
    }

    void theGroupReplyTellsWhatBecameOfTheFailedMember()
    {
        QFETCH(FirstReply, first);
        QFETCH(ReplyInDelivery::Outcome, outcome);
        QFETCH(QString, serverReason);

        QVERIFY(fixture->connectAndFetch());
        ThingGroup *group = makeGroup("light", {"light"});
        QCOMPARE(lights->rowCount(), 2);
        fixture->server.holdBack("Integrations.ExecuteAction");
        QList<ReplyOutcome> seen;
        QList<int> errors;
        // The outcome is only current while the reply is being delivered, so the slot copies it
        // there instead of the test asking afterwards.
        connect(group, &Thing::executeActionReply, this, [&](int, Thing::ThingError thingError) {
            seen.append(ReplyInDelivery::current());
            errors.append(thingError);
        });
        QVERIFY(group->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", false}}}) > 0);
        QVERIFY(fixture->server.waitFor([&]() { return fixture->server.heldRequests().count() == 2; }, 10000));
        const QList<TestServerRequest> held = fixture->server.heldRequests();
        switch (first) {
        case FirstReply::Answer:
            fixture->server.reply(held.at(0), TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
            break;
        case FirstReply::RefusalWithError:
            fixture->server.reply(held.at(0), TestServerReply::success({{"thingError", "ThingErrorHardwareFailure"}}));
            break;
        case FirstReply::RefusalWithoutError:
            fixture->server.reply(held.at(0), TestServerReply::error("Permission denied"));
            break;
        case FirstReply::Unreadable:
            // The id is the right one, so the reply finds its request, but it holds nothing else
            // except empty params.
            fixture->server.reply(held.at(0), TestServerReply::raw("{\"id\": " + QByteArray::number(held.at(0).commandId())
                                                                   + ", \"params\": {}}\n"));
            break;
        }
        QVERIFY(fixture->sync());
        QCOMPARE(seen.count(), 0);
        // The second member succeeds in every row. If the last answer spoke for the group, each
        // row would end as Done.
        fixture->server.reply(held.at(1), TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        QVERIFY(fixture->sync());

        QCOMPARE(seen.count(), 1);
        const ReplyOutcome &reply = seen.first();
        // The outcome is judged from the stored reply together with whether the group reported an
        // error, since a thing's refusal arrives in a reply that the server counts as a success.
        QCOMPARE(ReplyInDelivery::outcomeOf(reply, errors.first() == Thing::ThingErrorNoError), outcome);
        QCOMPARE(reply.kind() == ReplyOutcome::Kind::Refused ? reply.errorText() : QString(), serverReason);
    }
};

QTEST_MAIN(TestThingGroup)
#include "tst_thinggroup.moc"
