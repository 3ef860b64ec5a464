/*
 * Sends IO connection, logging and action requests through a client's thing manager to a test
 * server and checks what arrives there and what comes back. A test that needs a session calls
 * connectAndFetch() first, fires its requests, and then runs sync() so that replies and
 * notifications are in before it reads the server's record, the models or a signal spy. The server
 * answers with canned replies, holds replies back, or has TestIntegrations attached to carry
 * requests out. The later tests look at the connection list and at the watchers that pick one
 * connection out of it.
 */
#include "enginefixture.h"
#include "testintegrations.h"

#include "types/ioconnections.h"
#include "types/ioinputconnectionwatcher.h"
#include "types/iooutputconnectionwatcher.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using Request = std::function<int(ThingManager *manager)>;
// addColumn and QFETCH go through Qt's meta-type system, so a std::function can be a table column
// once its type is declared here. The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(Request)

namespace {

// The four ids differ from each other, so two arguments swapped on their way into a request show
// up as a mismatch. They are used where a test looks at what was sent or at an answer that got
// lost, so no thing has to exist behind them.
const QUuid thingA("{11111111-0000-0000-0000-000000000001}");
const QUuid typeA("{11111111-0000-0000-0000-0000000000a1}");
const QUuid thingB("{11111111-0000-0000-0000-000000000002}");
const QUuid typeB("{11111111-0000-0000-0000-0000000000b2}");

} // namespace

class TestIOConnections : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test function and each data row, so canned replies, handlers and recorded
    // requests of one row cannot reach the next.
    std::unique_ptr<EngineFixture> fixture;

    // Gives the id as text, so callers wrap it in QUuid again before they hand it to the thing
    // manager.
    QString thermostat() const { return fixture->server.home().thingId("Bathroom thermostat").toString(); }

private slots:
    // Builds the fixture without connecting it: one test changes the server's home before the
    // first fetch, and another needs no session at all.
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
    }

    // Runs after a failed check too, although the failing macro has returned early from the test
    // function.
    void cleanup()
    {
        fixture.reset();
    }

    // Each row pairs a call on the thing manager with the method name and the whole parameter map
    // the server must receive for it.
    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        // QUuid::toString() adds braces by default, while the wire form has none: thingA must
        // arrive as 11111111-0000-0000-0000-000000000001.
        const auto bare = [](const QUuid &uuid) { return uuid.toString(QUuid::WithoutBraces); };
        QTest::newRow("connect, not inverted")
                << Request([](ThingManager *m) { return m->connectIO(thingA, typeA, thingB, typeB, false); })
                << "Integrations.ConnectIO"
                << QVariantMap{{"inputThingId", bare(thingA)}, {"inputStateTypeId", bare(typeA)},
                               {"outputThingId", bare(thingB)}, {"outputStateTypeId", bare(typeB)},
                               {"inverted", false}};
        // Both values of the flag have a row, so a request that left it out or sent a constant
        // would fail one of the two.
        QTest::newRow("connect, inverted")
                << Request([](ThingManager *m) { return m->connectIO(thingA, typeA, thingB, typeB, true); })
                << "Integrations.ConnectIO"
                << QVariantMap{{"inputThingId", bare(thingA)}, {"inputStateTypeId", bare(typeA)},
                               {"outputThingId", bare(thingB)}, {"outputStateTypeId", bare(typeB)},
                               {"inverted", true}};
        // The id of thingB merely serves as a connection id here; what matters is that it is sent
        // under ioConnectionId.
        QTest::newRow("disconnect") << Request([](ThingManager *m) { return m->disconnectIO(thingB); })
                                    << "Integrations.DisconnectIO" << QVariantMap{{"ioConnectionId", bare(thingB)}};
        QTest::newRow("state logging")
                << Request([](ThingManager *m) { return m->setStateLogging(thingA, typeA, true); })
                << "Integrations.SetStateLogging"
                << QVariantMap{{"thingId", bare(thingA)}, {"stateTypeId", bare(typeA)}, {"enabled", true}};
        // The three logging calls take the same kinds of argument and differ in the method and in
        // the key of the second id. This row also covers switching off, where the other two switch
        // on.
        QTest::newRow("action logging")
                << Request([](ThingManager *m) { return m->setActionLogging(thingA, typeA, false); })
                << "Integrations.SetActionLogging"
                << QVariantMap{{"thingId", bare(thingA)}, {"actionTypeId", bare(typeA)}, {"enabled", false}};
        QTest::newRow("event logging")
                << Request([](ThingManager *m) { return m->setEventLogging(thingA, typeA, true); })
                << "Integrations.SetEventLogging"
                << QVariantMap{{"thingId", bare(thingA)}, {"eventTypeId", bare(typeA)}, {"enabled", true}};
    }

    // Compares the parameter map as a whole, so a surplus key fails the test just as a missing one
    // does.
    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QVERIFY(fixture->connectAndFetch());
        // A positive number is the command id of a request that was taken on; without a session
        // the call returns -1 instead.
        QVERIFY(request(fixture->thingManager()) > 0);
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.lastRequest(method).params, params);
    }

    void requestsWithoutASessionReturnMinusOne()
    {
        // Built on nullptr instead of being taken from an engine, so there is no session to send
        // through.
        ThingManager manager(nullptr);
        // Has to be set up before the call that warns. It also makes the warning compulsory, since
        // QtTest fails a test whose announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No JSON-RPC session"));
        QCOMPARE(manager.connectIO(thingA, typeA, thingB, typeB, false), -1);
    }

    // An action that is still unanswered when the link drops must be reported with -1 under its
    // own command id, and must not be reported again after the client has reconnected.
    void anActionLostWithTheLinkIsAnsweredOnce()
    {
        QVERIFY(fixture->connectAndFetch());
        fixture->server.holdBack("Integrations.ExecuteAction");
        QSignalSpy replies(fixture->thingManager(), &ThingManager::executeActionReply);
        const int commandId = fixture->thingManager()->executeAction(thingA, typeA);
        // The link may be closed only when the server has the request; closed sooner, the test
        // could lose the request itself and not its reply.
        QVERIFY(fixture->server.waitForRequest("Integrations.ExecuteAction", 10000));
        fixture->server.closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() > 0; }, 10000));
        // Lets the client reconnect and completes a round trip, so that a second answer caused by
        // the new session would be counted before the check below.
        QVERIFY(QTest::qWaitFor([&]() { return fixture->engine->jsonRpcClient()->connected(); }, 10000));
        QVERIFY(fixture->sync());
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), -1);
    }

    // First the server merely answers with success and the models must stay as they are. Then
    // TestIntegrations takes over and the same kinds of request must show up in the connection
    // list and in the thing's logged types.
    void theModelsChangeOnlyWithTheNotifications()
    {
        QVERIFY(fixture->connectAndFetch());
        IOConnections *ioConnections = fixture->thingManager()->ioConnections();
        // The home starts with one connection; the counts below build on it.
        QCOMPARE(ioConnections->rowCount(), 1);
        const QString lightId = fixture->server.home().thingId("Living room light").toString();
        const QUuid brightness = fixture->server.home().thingStateTypeId("Living room light", "brightness");
        const QUuid heatingOn = fixture->server.home().thingStateTypeId("Bathroom thermostat", "heatingOn");

        // A server that answers without announcing anything changes nothing.
        fixture->server.setReply("Integrations.ConnectIO", TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        fixture->thingManager()->connectIO(QUuid(thermostat()), heatingOn, QUuid(lightId), brightness, false);
        QVERIFY(fixture->sync());
        QCOMPARE(ioConnections->rowCount(), 1);
        const QUuid loggedType = fixture->server.home().thingStateTypeId("Bathroom thermostat", "temperature");
        fixture->server.setReply("Integrations.SetStateLogging", TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        fixture->thingManager()->setStateLogging(QUuid(thermostat()), loggedType, true);
        QVERIFY(fixture->sync());
        QVERIFY(fixture->thing("Bathroom thermostat")->loggedStateTypeIds().isEmpty());

        // The canned replies have to go first, so that the requests from here on reach
        // TestIntegrations.
        fixture->server.removeAllHandlers();
        TestIntegrations integrations(&fixture->server);
        fixture->thingManager()->connectIO(QUuid(thermostat()), heatingOn, QUuid(lightId), brightness, true);
        QVERIFY(fixture->sync());
        QCOMPARE(ioConnections->rowCount(), 2);
        // The new link is expected at row 1, behind the one from the home. It is inverted while
        // the earlier attempt was not, so the row must stem from this second request.
        QCOMPARE(ioConnections->get(1)->inverted(), true);
        QCOMPARE(ioConnections->get(1)->inputStateTypeId(), heatingOn);

        fixture->thingManager()->disconnectIO(ioConnections->get(1)->id());
        QVERIFY(fixture->sync());
        QCOMPARE(ioConnections->rowCount(), 1);

        Thing *thing = fixture->thing("Bathroom thermostat");
        // Set up after the attempt that changed nothing and before the one that does, so the count
        // of 1 belongs to a single change.
        QSignalSpy logged(thing, &Thing::loggedStateTypeIdsChanged);
        fixture->thingManager()->setStateLogging(thing->id(), loggedType, true);
        QVERIFY(fixture->sync());
        QCOMPARE(thing->loggedStateTypeIds(), QList<QUuid>{loggedType});
        QCOMPARE(logged.count(), 1);
        const QUuid event = fixture->server.home().eventTypeId("sampleThermostat", "windowOpen");
        fixture->thingManager()->setEventLogging(thing->id(), event, true);
        const QUuid action = fixture->server.home().actionTypeId("sampleThermostat", "boost");
        fixture->thingManager()->setActionLogging(thing->id(), action, true);
        QVERIFY(fixture->sync());
        QCOMPARE(thing->loggedEventTypeIds(), QList<QUuid>{event});
        QCOMPARE(thing->loggedActionTypeIds(), QList<QUuid>{action});
        QVERIFY(thing->logsStateType(loggedType));
        QVERIFY(thing->logsEventType(event));
        QVERIFY(thing->logsActionType(action));
        // The three kinds of logged type are kept apart: an event type that is logged as an event
        // must not be reported as a logged state type.
        QVERIFY(!thing->logsStateType(event));
        QVERIFY(!thing->logsActionType(loggedType));
    }

    void linkRequestsAreAnswered_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("disconnectError");

        QTest::newRow("a listed link goes") << true << int(Thing::ThingErrorNoError);
        QTest::newRow("an unknown link is refused") << false << int(Thing::ThingErrorItemNotFound);
    }

    // Makes a link, then asks for the removal of either that link or an unknown one. Each reply
    // signal must come once and carry the id its call returned, followed by the thing error.
    void linkRequestsAreAnswered()
    {
        QFETCH(bool, known);
        QFETCH(int, disconnectError);
        QVERIFY(fixture->connectAndFetch());
        // A local object, so it is destroyed when the function returns, before cleanup() destroys
        // the server it points to.
        TestIntegrations integrations(&fixture->server);
        const QString lightId = fixture->server.home().thingId("Living room light").toString();
        const QUuid brightness = fixture->server.home().thingStateTypeId("Living room light", "brightness");
        const QUuid heatingOn = fixture->server.home().thingStateTypeId("Bathroom thermostat", "heatingOn");
        QSignalSpy connected(fixture->thingManager(), &ThingManager::connectIOReply);
        QSignalSpy disconnected(fixture->thingManager(), &ThingManager::disconnectIOReply);
        const int connectId = fixture->thingManager()->connectIO(QUuid(thermostat()), heatingOn, QUuid(lightId),
                                                                 brightness, false);
        QVERIFY(fixture->sync());
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.first().at(0).toInt(), connectId);
        QCOMPARE(connected.first().at(1).toInt(), int(Thing::ThingErrorNoError));
        IOConnections *ioConnections = fixture->thingManager()->ioConnections();
        // The link just made is in the last row, so with two rows listed, get(1) yields it. For
        // the refused case a random id names a link that the list does not hold.
        const QUuid linkId = known ? ioConnections->get(ioConnections->rowCount() - 1)->id() : QUuid::createUuid();
        const int disconnectId = fixture->thingManager()->disconnectIO(linkId);
        QVERIFY(fixture->sync());
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.first().at(0).toInt(), disconnectId);
        QCOMPARE(disconnected.first().at(1).toInt(), disconnectError);
    }

    // The removal counterpart of the lost action. A random id is enough, because the reply is held
    // back and the server's verdict on it does not reach the client.
    void aLinkRemovalLostWithTheLinkIsAnsweredAsLost()
    {
        QVERIFY(fixture->connectAndFetch());
        fixture->server.holdBack("Integrations.DisconnectIO");
        QSignalSpy replies(fixture->thingManager(), &ThingManager::disconnectIOReply);
        const int commandId = fixture->thingManager()->disconnectIO(QUuid::createUuid());
        QVERIFY(fixture->server.waitForRequest("Integrations.DisconnectIO", 10000));
        fixture->server.closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() > 0; }, 10000));
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), -1);
    }

    void aConnectionAnnouncedAgainIsListedOnce_data()
    {
        QTest::addColumn<bool>("fetched");
        // With fetched false the home's list is emptied before connecting, so the first
        // notification adds the link and the second repeats it. With fetched true the first one is
        // a repeat already.
        QTest::newRow("announced twice") << false;
        QTest::newRow("announced while the fetch lists it") << true;
    }

    void aConnectionAnnouncedAgainIsListedOnce()
    {
        QFETCH(bool, fetched);
        // Copied out before the list may be cleared below, as first() needs a list that is not
        // empty.
        QVariantMap link = fixture->server.home().ioConnections.first().toMap();
        if (!fetched)
            fixture->server.home().ioConnections.clear();
        QVERIFY(fixture->connectAndFetch());
        IOConnections *ioConnections = fixture->thingManager()->ioConnections();
        // Follows the model's signals from here on and turns an inconsistent row change into a
        // test failure.
        QAbstractItemModelTester tester(ioConnections, QAbstractItemModelTester::FailureReportingMode::QtTest);
        IOOutputConnectionWatcher watcher;
        watcher.setIOConnections(ioConnections);
        watcher.setOutputThingId(link.value("outputThingId").toUuid());
        watcher.setOutputStateTypeId(link.value("outputStateTypeId").toUuid());
        QSignalSpy changed(&watcher, &IOConnectionWatcher::ioConnectionChanged);

        fixture->server.sendNotification("Integrations.IOConnectionAdded", {{"ioConnection", link}});
        // The repeat differs from the first announcement in this one value. A watcher that reports
        // true afterwards shows that the repeat updated the listed link and was not simply
        // dropped.
        link.insert("inverted", true);
        fixture->server.sendNotification("Integrations.IOConnectionAdded", {{"ioConnection", link}});
        QVERIFY(fixture->sync());
        QCOMPARE(ioConnections->rowCount(), 1);
        QVERIFY(watcher.ioConnection());
        QCOMPARE(watcher.ioConnection()->inverted(), true);
        // A lower bound, since the two rows start differently: in one the watcher has no
        // connection yet, in the other it holds the fetched one.
        QVERIFY(changed.count() >= 1);
    }

    void theWatchersFollow()
    {
        QVERIFY(fixture->connectAndFetch());
        TestIntegrations integrations(&fixture->server);
        const QUuid heatingOn = fixture->server.home().thingStateTypeId("Bathroom thermostat", "heatingOn");
        IOInputConnectionWatcher watcher;
        watcher.setIOConnections(fixture->thingManager()->ioConnections());
        watcher.setInputThingId(QUuid(thermostat()));
        watcher.setInputStateTypeId(heatingOn);
        // Nothing is linked to this state yet, so the watcher has to be empty although both of its
        // ids are set.
        QCOMPARE(watcher.ioConnection(), nullptr);
        QSignalSpy changed(&watcher, &IOConnectionWatcher::ioConnectionChanged);

        const QUuid lightId = fixture->server.home().thingId("Living room light");
        const QUuid power = fixture->server.home().thingStateTypeId("Living room light", "power");
        fixture->thingManager()->connectIO(QUuid(thermostat()), heatingOn, lightId, power, false);
        QVERIFY(fixture->sync());
        QVERIFY(changed.count() > 0);
        QVERIFY(watcher.ioConnection());
        QCOMPARE(watcher.ioConnection()->outputThingId(), lightId);

        // The id is read from the watched connection before that is removed; afterwards the
        // watcher must give null again and not a pointer to the removed entry.
        fixture->thingManager()->disconnectIO(watcher.ioConnection()->id());
        QVERIFY(fixture->sync());
        QCOMPARE(watcher.ioConnection(), nullptr);
    }
};

// The test class sits in a .cpp file, so the moc output has to be included below it, where the
// class is already complete.
QTEST_MAIN(TestIOConnections)
#include "tst_ioconnections.moc"
