/*
 * Runs a ThingManager against a test server that serves a small sample home, and checks what its
 * models, things and signals show. init() makes a fresh EngineFixture; a test then adjusts the
 * server's home or replies, connects and fetches, and goes on to send notifications or call the
 * manager. The order matters, because what the fetch reads has to be set up before connecting, and
 * spies are attached after it when its own signals must not count. The tests cover notifications,
 * the fetch itself, actions, browsing, lost links and keeping secrets out of the log.
 */
#include "enginefixture.h"

#include "things/thingclasses.h"
#include "types/browseritem.h"
#include "types/browseritems.h"
#include "types/ioconnections.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// What a notification leaves behind, checked on the manager of a fetched home
// with QCOMPARE and QVERIFY so that a failure names what differs.
using Check = std::function<void(ThingManager *manager, const SampleHome &home)>;

// Entries of changes replace those with the same key and leave the rest, so {"name", "Lamp"} gives
// the sample thing under another name with its id, params and states kept.
QVariantMap thingOf(const SampleHome &home, const QString &name, const QVariantMap &changes = {})
{
    QVariantMap thing = home.thing(name);
    thing.insert(changes);
    return thing;
}

// Gives a null id when the class has no setting of that name.
QUuid settingTypeId(const SampleHome &home, const QString &thingClassName, const QString &name)
{
    for (const QVariant &entry : home.thingClass(thingClassName).value("settingsTypes").toList()) {
        if (entry.toMap().value("name") == name)
            return entry.toMap().value("id").toUuid();
    }
    return QUuid();
}

// Resolves both names through the sample home, then looks the objects up in the manager, so it
// shows what the manager holds and not what the server would say. Null for a thing that is not
// listed.
State *stateOf(ThingManager *manager, const SampleHome &home, const QString &thingName, const QString &stateName)
{
    Thing *thing = manager->things()->getThing(home.thingId(thingName));
    return thing ? thing->state(home.thingStateTypeId(thingName, stateName)) : nullptr;
}

// Log lines of one test, with their categories.
QStringList *capturedLog = nullptr;
// A message handler is a plain function pointer and can carry no state, which is why the target
// list is a global. Lines are not passed on to the previous handler, and while no list is set they
// are dropped.
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (capturedLog)
        capturedLog->append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

} // namespace

// Lets a std::function be a column of a test table. The macro has to stand outside the namespace
// that holds the type.
Q_DECLARE_METATYPE(Check)

class TestThingManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> m_fixture;
    // Borrowed from the fixture and valid until cleanup() resets it.
    ThingManager *m_manager = nullptr;

    const SampleHome &home() const { return m_fixture->server.home(); }
    // Light n of a large home: the sample home's living room light, with an
    // id and a name of its own.
    static QUuid lightId(int n) { return QUuid(uint(0x11000000 + n), 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1); }
    // The number goes into the first group of the id: light 20000, which is 0x4e20, gets
    // 11004e20-0000-4000-8000-000000000001. The given changes are laid over last, so they can
    // replace even the numbered name.
    QVariantMap numberedLight(int n, const QVariantMap &changes = {}) const
    {
        QVariantMap light = thingOf(home(), "Living room light",
                                    {{"id", lightId(n).toString()}, {"name", QStringLiteral("Light %1").arg(n)}});
        light.insert(changes);
        return light;
    }
    // Callers look at the models right after this returns, so it has to wait until the
    // notification has been taken in. A failing QVERIFY here marks the test as failed but returns
    // only from this helper.
    void notify(const QString &name, const QVariantMap &params)
    {
        m_fixture->server.sendNotification(name, params);
        QVERIFY(m_fixture->sync());
    }

private slots:
    void init()
    {
        // Connecting is left to the tests, so that a test can change the server's home or replies
        // first.
        m_fixture = std::make_unique<EngineFixture>();
        m_manager = m_fixture->thingManager();
        for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(m_manager->things()),
                                          static_cast<QAbstractItemModel *>(m_manager->thingClasses())})
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }

    void cleanup()
    {
        m_fixture.reset();
        // The list pointed to is a local of a test, so the pointer is cleared here too, in case
        // the test ended before doing so itself.
        capturedLog = nullptr;
    }

    // --- Notifications

    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        // The two counts are rows in the models after the notification, starting from the 4 things
        // and 1 IO connection of the sample home. The three columns after them count signals
        // caused by the notification alone.
        QTest::addColumn<int>("thingCount");
        QTest::addColumn<int>("ioConnectionCount");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("stateChanges");
        QTest::addColumn<Check>("check");

        // There is no fixture yet when the table is built, so the ids come from a second sample
        // home. This works because a SampleHome has the same ids each time it is made.
        const SampleHome home;
        const QString light = QStringLiteral("Living room light");
        const QString lightId = home.thingId(light).toString();
        const QString brightness = home.thingStateTypeId(light, "brightness").toString();
        const QString unknownId = QUuid::createUuid().toString();
        // For rows where the counts already say everything.
        const auto always = [](ThingManager *, const SampleHome &) {};

        QTest::newRow("a state change sets the value")
                << "Integrations.StateChanged"
                << QVariantMap{{"thingId", lightId}, {"stateTypeId", brightness}, {"value", 42}} << 4 << 1 << 0 << 0
                << 1 << Check([](ThingManager *m, const SampleHome &h) {
                       State *state = stateOf(m, h, "Living room light", "brightness");
                       QCOMPARE(state->value(), QVariant(42));
                       QCOMPARE(state->thingId(), h.thingId("Living room light"));
                   });
        // An explicit null is a value of its own: it clears the lower limit, whereas a missing
        // key, as in the row above, says nothing about it. New value and limits together are still
        // one reported change.
        QTest::newRow("a state change sets the limits it carries")
                << "Integrations.StateChanged"
                << QVariantMap{{"thingId", lightId}, {"stateTypeId", brightness}, {"value", 42},
                               {"minValue", QVariant::fromValue(nullptr)}, {"maxValue", 80},
                               {"possibleValues", QVariantList{0, 80}}}
                << 4 << 1 << 0 << 0 << 1 << Check([](ThingManager *m, const SampleHome &h) {
                       State *state = stateOf(m, h, "Living room light", "brightness");
                       QVERIFY2(state->minValue().isNull(), qPrintable(state->minValue().toString()));
                       QCOMPARE(state->maxValue(), QVariant(80));
                       QCOMPARE(state->possibleValues(), QVariantList({0, 80}));
                   });
        // The state type is a real one, so the thing's id is the one reason to drop this.
        QTest::newRow("a state change of an unknown thing is dropped")
                << "Integrations.StateChanged"
                << QVariantMap{{"thingId", unknownId}, {"stateTypeId", brightness}, {"value", 1}} << 4 << 1 << 0 << 0
                << 0 << Check(always);
        // The reverse case: the thing is known, the state is not. No state may be made up for it,
        // so the light keeps its 3.
        QTest::newRow("a state change of a state the thing lacks is skipped")
                << "Integrations.StateChanged"
                << QVariantMap{{"thingId", lightId}, {"stateTypeId", unknownId}, {"value", 1}} << 4 << 1 << 0 << 0 << 0
                << Check([](ThingManager *m, const SampleHome &h) {
                       QCOMPARE(m->things()->getThing(h.thingId("Living room light"))->states()->rowCount(), 3);
                   });

        const QString newThingId = QUuid::createUuid().toString();
        // Behind the four fetched things the new one gets row 4. The id is captured by value
        // because the check runs long after this function has returned.
        QTest::newRow("a new thing is added")
                << "Integrations.ThingAdded"
                << QVariantMap{{"thing", thingOf(home, light, {{"id", newThingId}, {"name", "Hall light"}})}} << 5 << 1
                << 1 << 0 << 0 << Check([newThingId](ThingManager *m, const SampleHome &) {
                       Thing *thing = m->things()->getThing(QUuid(newThingId));
                       QVERIFY(thing);
                       QCOMPARE(thing->name(), QStringLiteral("Hall light"));
                       QCOMPARE(m->things()->indexOf(thing), 4);
                   });
        // The id is already listed, so no row and no signal may come of it, yet the new name has
        // to be taken over.
        QTest::newRow("a thing added again stays one entry, updated")
                << "Integrations.ThingAdded" << QVariantMap{{"thing", thingOf(home, light, {{"name", "Renamed"}})}}
                << 4 << 1 << 0 << 0 << 0 << Check([](ThingManager *m, const SampleHome &h) {
                       QCOMPARE(m->things()->getThing(h.thingId("Living room light"))->name(), QStringLiteral("Renamed"));
                   });
        // The thing's id is new, which leaves the class as the reason for refusing it.
        QTest::newRow("a thing of an unknown class is not added")
                << "Integrations.ThingAdded"
                << QVariantMap{{"thing", thingOf(home, light, {{"id", newThingId}, {"thingClassId", unknownId}})}}
                << 4 << 1 << 0 << 0 << 0 << Check(always);
        // The IO connection count stays at 1: taking out a thing does not touch that list.
        QTest::newRow("a removed thing goes")
                << "Integrations.ThingRemoved" << QVariantMap{{"thingId", lightId}} << 3 << 1 << 0 << 1 << 0
                << Check([](ThingManager *m, const SampleHome &h) {
                       QVERIFY(!m->things()->getThing(h.thingId("Living room light")));
                   });
        QTest::newRow("removing an unknown thing changes nothing")
                << "Integrations.ThingRemoved" << QVariantMap{{"thingId", unknownId}} << 4 << 1 << 0 << 0 << 0
                << Check(always);
        // The living room light is row 2 of the sample home, and it has to keep that row under its
        // new name.
        QTest::newRow("a changed thing is updated in place")
                << "Integrations.ThingChanged" << QVariantMap{{"thing", thingOf(home, light, {{"name", "Lamp"}})}}
                << 4 << 1 << 0 << 0 << 0 << Check([](ThingManager *m, const SampleHome &h) {
                       QCOMPARE(m->things()->get(2)->name(), QStringLiteral("Lamp"));
                       QCOMPARE(m->things()->get(2)->id(), h.thingId("Living room light"));
                   });
        // Row 2 is compared to show that the change did not land on a listed thing instead.
        QTest::newRow("a change of an unknown thing is dropped")
                << "Integrations.ThingChanged"
                << QVariantMap{{"thing", thingOf(home, light, {{"id", unknownId}, {"name", "Lamp"}})}} << 4 << 1 << 0
                << 0 << 0 << Check([](ThingManager *m, const SampleHome &) {
                       QCOMPARE(m->things()->get(2)->name(), QStringLiteral("Living room light"));
                   });

        const QString wallbox = QStringLiteral("Garage wallbox");
        const QString fuseId = settingTypeId(home, "sampleWallbox", "houseFuse").toString();
        QTest::newRow("a setting change sets the setting")
                << "Integrations.ThingSettingChanged"
                << QVariantMap{{"thingId", home.thingId(wallbox).toString()}, {"paramTypeId", fuseId}, {"value", 25}}
                << 4 << 1 << 0 << 0 << 0 << Check([](ThingManager *m, const SampleHome &h) {
                       Thing *thing = m->things()->getThing(h.thingId("Garage wallbox"));
                       Param *fuse = thing->settings()->getParam(settingTypeId(h, "sampleWallbox", "houseFuse"));
                       QVERIFY(fuse);
                       QCOMPARE(fuse->value(), QVariant(25));
                   });
        // The wallbox has settings, but none with this id.
        QTest::newRow("a change of a setting the thing lacks is dropped")
                << "Integrations.ThingSettingChanged"
                << QVariantMap{{"thingId", home.thingId(wallbox).toString()}, {"paramTypeId", unknownId},
                               {"value", 25}}
                << 4 << 1 << 0 << 0 << 0 << Check(always);

        // No "inverted" key is sent, and the check expects that to read as false. The id used for
        // unknown things elsewhere in the table serves as the new connection's id.
        const QVariantMap ioConnection{{"id", unknownId}, {"inputThingId", lightId}, {"inputStateTypeId", brightness},
                                       {"outputThingId", lightId}, {"outputStateTypeId", brightness}};
        QTest::newRow("an IO connection is added as it came")
                << "Integrations.IOConnectionAdded" << QVariantMap{{"ioConnection", ioConnection}} << 4 << 2 << 0 << 0
                << 0 << Check([unknownId](ThingManager *m, const SampleHome &) {
                       IOConnection *connection = m->ioConnections()->getIOConnection(QUuid(unknownId));
                       QVERIFY(connection);
                       QVERIFY(!connection->inverted());
                   });
        // The sample home has one IO connection, so removing it leaves none.
        QTest::newRow("an IO connection is removed")
                << "Integrations.IOConnectionRemoved"
                << QVariantMap{{"ioConnectionId", home.ioConnections.value(0).toMap().value("id")}} << 4 << 0 << 0 << 0
                << 0 << Check(always);
        QTest::newRow("removing an unknown IO connection changes nothing")
                << "Integrations.IOConnectionRemoved" << QVariantMap{{"ioConnectionId", unknownId}} << 4 << 1 << 0 << 0
                << 0 << Check(always);
        // Notification names are compared with their case. The check relies on the light's
        // brightness not being 42 to begin with.
        QTest::newRow("a name in another letter case is not handled")
                << "Integrations.statechanged"
                << QVariantMap{{"thingId", lightId}, {"stateTypeId", brightness}, {"value", 42}} << 4 << 1 << 0 << 0
                << 0 << Check([](ThingManager *m, const SampleHome &h) {
                       QVERIFY(stateOf(m, h, "Living room light", "brightness")->value() != QVariant(42));
                   });
    }

    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(int, thingCount);
        QFETCH(int, ioConnectionCount);
        QFETCH(int, added);
        QFETCH(int, removed);
        QFETCH(int, stateChanges);
        QFETCH(Check, check);

        QVERIFY(m_fixture->connectAndFetch());
        // Waited for separately, so that a late IO connection cannot upset the row's count.
        QTRY_COMPARE(m_manager->ioConnections()->rowCount(), 1);
        // Attached after the fetch, whose own insertions would otherwise be counted.
        QSignalSpy addedSpy(m_manager, &ThingManager::thingAdded);
        QSignalSpy removedSpy(m_manager, &ThingManager::thingRemoved);
        QSignalSpy stateSpy(m_manager, &ThingManager::thingStateChanged);
        QSignalSpy rowsRemoved(m_manager->things(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy rowsInserted(m_manager->things(), &QAbstractItemModel::rowsInserted);
        // A thing taken out is still there for whoever hears of it.
        QString removedName;
        // Reads the name inside the slot, so the thing must be intact at the moment the signal is
        // sent.
        connect(m_manager, &ThingManager::thingRemoved, this, [&](Thing *thing) { removedName = thing->name(); });

        notify(notification, params);

        QCOMPARE(m_manager->things()->rowCount(), thingCount);
        QCOMPARE(m_manager->ioConnections()->rowCount(), ioConnectionCount);
        QCOMPARE(addedSpy.count(), added);
        // The manager's signal and the model's insertion have to agree: neither may come without
        // the other.
        QCOMPARE(rowsInserted.count(), added);
        QCOMPARE(removedSpy.count(), removed);
        QCOMPARE(rowsRemoved.count(), removed);
        // The name stays empty exactly when nothing was removed; an empty name after a removal
        // would mean the thing had lost its data.
        QCOMPARE(removedName.isEmpty(), removed == 0);
        QCOMPARE(stateSpy.count(), stateChanges);
        // A failure inside the check returns only from the lambda, so nothing that depends on it
        // may follow here.
        check(m_manager, home());
    }

    void aStateChangeOfEqualValueIsStillReported()
    {
        QVERIFY(m_fixture->connectAndFetch());
        State *brightness = stateOf(m_manager, home(), "Living room light", "brightness");
        QSignalSpy valueChanged(brightness, &State::valueChanged);
        QSignalSpy reported(m_manager, &ThingManager::thingStateChanged);
        // Sends back the very value the state has.
        notify("Integrations.StateChanged",
               {{"thingId", home().thingId("Living room light").toString()},
                {"stateTypeId", brightness->stateTypeId().toString()}, {"value", brightness->value()}});
        // The state itself sees no difference and stays quiet, but the manager still passes on
        // that the server reported something.
        QCOMPARE(valueChanged.count(), 0);
        QCOMPARE(reported.count(), 1);
    }

    void anEventReachesItsThingAsItCame()
    {
        QVERIFY(m_fixture->connectAndFetch());
        Thing *light = m_fixture->thing("Living room light");
        QSignalSpy events(light, &Thing::eventTriggered);
        const QUuid eventTypeId = home().eventTypeId("sampleDimmableLight", "brightness");
        // The sample home uses the event type's id for its parameter as well.
        const QVariantList params{QVariantMap{{"paramTypeId", eventTypeId.toString()}, {"value", 7}}};
        notify("Integrations.EventTriggered",
               {{"event", QVariantMap{{"thingId", light->id().toString()}, {"eventTypeId", eventTypeId.toString()},
                                      {"params", params}}}});
        // An event without a params key has to arrive with an empty list.
        notify("Integrations.EventTriggered",
               {{"event", QVariantMap{{"thingId", light->id().toString()}, {"eventTypeId", eventTypeId.toString()}}}});
        QCOMPARE(events.count(), 2);
        QCOMPARE(events.at(0).at(0).toUuid(), eventTypeId);
        QCOMPARE(events.at(0).at(1).toList(), params);
        QCOMPARE(events.at(1).at(1).toList(), QVariantList());
    }

    void unknownThingsAreWarnedAboutOnlyAfterTheFetch()
    {
        TestServerRequest heldThings;
        // Holding the request keeps the manager in its fetch for as long as the test needs. The
        // reply is sent by hand further down.
        m_fixture->server.setHandler("Integrations.GetThings", [&](const TestServerRequest &request) {
            heldThings = request;
            return TestServerReply::none();
        });
        // connectAndFetch() would wait for a fetch that cannot end yet.
        m_fixture->connectTo();
        QVERIFY(m_fixture->server.waitForRequest("Integrations.GetThings"));
        const QVariantMap stateChange{{"thingId", QUuid::createUuid().toString()},
                                      {"stateTypeId", QUuid::createUuid().toString()}, {"value", 1}};
        const QVariantMap event{{"event", QVariantMap{{"thingId", QUuid::createUuid().toString()}}}};

        // Both warnings expected later match this pattern, so one that comes while the things are
        // still missing fails the test.
        QTest::failOnWarning(QRegularExpression("unknown thing|we don't know"));
        notify("Integrations.StateChanged", stateChange);
        notify("Integrations.EventTriggered", event);

        m_fixture->server.reply(heldThings, m_fixture->server.defaultReply(heldThings));
        QTRY_VERIFY(!m_manager->fetchingData());
        // ignoreMessage() also demands the message: the test fails if the warning does not appear.
        // An expected message is taken out before the pattern above can fail on it.
        QTest::ignoreMessage(QtWarningMsg, "Thing state change notification received for an unknown thing");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^received an event from a thing we don't know..."));
        notify("Integrations.StateChanged", stateChange);
        notify("Integrations.EventTriggered", event);
    }

    void aThingAddedDuringTheFetchAndListedByItIsOneEntry()
    {
        TestServerRequest heldThings;
        m_fixture->server.setHandler("Integrations.GetThings", [&](const TestServerRequest &request) {
            heldThings = request;
            return TestServerReply::none();
        });
        m_fixture->connectTo();
        QVERIFY(m_fixture->server.waitForRequest("Integrations.GetThings"));
        QSignalSpy added(m_manager, &ThingManager::thingAdded);
        // Arrives while the list is held, so the manager knows the thing before the server's list
        // names it.
        notify("Integrations.ThingAdded", {{"thing", home().thing("Living room light")}});
        QCOMPARE(m_manager->things()->rowCount(), 1);
        Thing *early = m_fixture->thing("Living room light");

        m_fixture->server.reply(heldThings, m_fixture->server.defaultReply(heldThings));
        QTRY_VERIFY(!m_manager->fetchingData());
        QCOMPARE(m_manager->things()->rowCount(), 4);
        // The same object, not just the same id: pointers handed out before the list came must
        // stay valid.
        QCOMPARE(m_fixture->thing("Living room light"), early);
        // The listing must not announce the light a second time.
        QCOMPARE(added.count(), 1);
    }

    void theParsedThingsReplyGoesBeforeTheThingsAreListed()
    {
        // Listing the things makes more of each; the parsed reply, as large as
        // half of them, must be gone by then. Whatever is still held can be
        // let go from here.
        bool heldWhenListed = false;
        int listings = 0;
        connect(m_manager->things(), &QAbstractItemModel::rowsInserted, this, [&]() {
            ++listings;
            // The call stands on the left so that it runs at each insertion; the other way round,
            // a true flag would skip it. It tells whether there was still a reply to let go of.
            heldWhenListed = m_fixture->engine->jsonRpcClient()->releaseObjectReply() || heldWhenListed;
        });
        QVERIFY(m_fixture->connectAndFetch());
        // Shows that the slot ran, since otherwise the flag would be false for want of a listing.
        QCOMPARE(listings, 1);
        QCOMPARE(m_manager->things()->rowCount(), 4);
        QVERIFY2(!heldWhenListed, "the parsed things reply was still held when the things were listed");
    }

    // A large home's things come a slice per turn of the event loop. What
    // the server changed right after it listed them, sent behind the list,
    // ends as the server meant it, and the fetch is over only once the last
    // thing is in.
    void changesAnnouncedWhileALongListOfThingsIsTakenInEndAsTheServerMeantThem()
    {
        // Enough that listing them takes several turns, and the changes
        // sent behind them arrive meanwhile.
        static constexpr int Lights = 20000;
        const QUuid brightness = home().thingStateTypeId("Living room light", "brightness");
        QVariantList things;
        for (int n = 0; n < Lights; ++n)
            things.append(numberedLight(n));
        // Each change hits a different place: 42 goes to light 19999, the last one listed, light
        // 19998 is removed, light 0 gets a new name, and light 20000 is added, so the total stays
        // at 20000.
        const QList<QVariantMap> changes = {
                TestServer::notification("Integrations.StateChanged", {{"thingId", lightId(Lights - 1).toString()},
                                                                        {"stateTypeId", brightness.toString()},
                                                                        {"value", 42}}),
                TestServer::notification("Integrations.ThingRemoved", {{"thingId", lightId(Lights - 2).toString()}}),
                TestServer::notification("Integrations.ThingChanged",
                                         {{"thing", numberedLight(0, {{"name", QStringLiteral("Renamed light")}})}}),
                TestServer::notification("Integrations.ThingAdded", {{"thing", numberedLight(Lights)}}),
        };
        // The changes travel right behind the reply, so they reach the client while it is still
        // working through the list.
        m_fixture->server.setReply("Integrations.GetThings",
                                   TestServerReply::success({{"things", things}}).coalescedWith(changes));
        // The list seen between two turns while the fetch went on, and as the
        // fetch ended.
        QList<int> countsWhileFetching;
        QList<int> countsWhenFetched;
        QTimer turns;
        // A timer with interval 0 fires whenever the event loop turns, which makes it a probe for
        // the gaps between slices.
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&]() {
            // Before the first slice the list is empty and would tell nothing, so these turns are
            // left out.
            if (m_manager->fetchingData() && m_manager->things()->rowCount() > 0)
                countsWhileFetching << m_manager->things()->rowCount();
        });
        connect(m_manager, &ThingManager::fetchingDataChanged, this, [&]() {
            if (!m_manager->fetchingData())
                countsWhenFetched << m_manager->things()->rowCount();
        });
        turns.start();

        m_fixture->connectTo();
        // Waits for the recorded end of a fetch instead of asking fetchingData(), which could also
        // be false before the fetch has started.
        QTRY_VERIFY_WITH_TIMEOUT(!countsWhenFetched.isEmpty(), TestBounds::allowing(5000));
        turns.stop();
        QVERIFY2(!countsWhileFetching.isEmpty(), "the event loop did not turn while the things were listed");
        // The first count seen has to be a partial one; a full list would mean that everything was
        // listed in a single turn.
        QVERIFY(countsWhileFetching.constFirst() < Lights);
        // The one removed and the one added; the changes were made before
        // the fetch said it was over.
        QCOMPARE(countsWhenFetched, QList<int>({Lights}));
        Things *listed = m_manager->things();
        QCOMPARE(listed->getThing(lightId(0))->name(), QStringLiteral("Renamed light"));
        QVERIFY(!listed->getThing(lightId(Lights - 2)));
        QCOMPARE(listed->getThing(lightId(Lights - 1))->state(brightness)->value(), QVariant(42));
        // Without light 19998 there are 19999 rows, 0 to 19998, so the added light is found in row
        // 19999.
        QCOMPARE(listed->get(Lights - 1), listed->getThing(lightId(Lights)));
        // One more round trip, to show that nothing arrives late and changes the count.
        QVERIFY(m_fixture->sync());
        QCOMPARE(listed->rowCount(), Lights);
    }

    // A new session's fetch starts afresh: the things still to come of the
    // one before are not listed, and none of its things is left.
    void aLongListOfThingsUnderWayIsDroppedWithItsSession()
    {
        static constexpr int Lights = 20000;
        QVariantList things;
        for (int n = 0; n < Lights; ++n)
            things.append(numberedLight(n));
        // Meant for the first request alone. The second session gets the server's own answer, the
        // four things of the sample home.
        m_fixture->server.setReply("Integrations.GetThings", 1, TestServerReply::success({{"things", things}}));
        // Between two turns, once some of them are listed.
        bool dropped = false;
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&]() {
            // The flag makes this happen once, so the second connection is left in peace even
            // though the timer is still running.
            if (!dropped && m_manager->fetchingData() && m_manager->things()->rowCount() > 0) {
                dropped = true;
                m_fixture->engine->jsonRpcClient()->disconnectFromHost();
            }
        });
        turns.start();
        m_fixture->connectTo();
        QTRY_VERIFY_WITH_TIMEOUT(dropped && !m_fixture->engine->jsonRpcClient()->connected(), TestBounds::allowing(5000));
        // The things already listed have to go with the session, and no further slice may add to
        // the empty list.
        QCOMPARE(m_manager->things()->rowCount(), 0);

        QVERIFY(m_fixture->connectAndFetch());
        QVERIFY(!m_manager->fetchingData());
        QCOMPARE(m_manager->things()->rowCount(), 4);
        // Light 0 was in the first slice, so it would show up here if something of the old session
        // were left.
        QVERIFY(!m_manager->things()->getThing(lightId(0)));
    }

    void aThingWithoutSettingsHasAnEmptyListOfThem()
    {
        QVERIFY(m_fixture->connectAndFetch());
        Thing *light = m_fixture->thing("Living room light");
        Thing *wallbox = m_fixture->thing("Garage wallbox");
        // settings() is never null for a thing without settings, so callers can ask for its rows
        // without checking first.
        QVERIFY(light->settings());
        QCOMPARE(light->settings()->rowCount(), 0);
        // Asking twice must give the same object and not a new empty list per call.
        QCOMPARE(light->settings(), light->settings());
        QVERIFY(wallbox->settings()->rowCount() > 0);

        // A thing changed with settings it did not have gets them.
        const QString fuseId = settingTypeId(home(), "sampleWallbox", "houseFuse").toString();
        QVariantMap changed = home().thing("Living room light");
        changed["settings"] = QVariantList{QVariantMap{{"paramTypeId", fuseId}, {"value", 20}}};
        notify("Integrations.ThingChanged", {{"thing", changed}});
        QCOMPARE(light->settings()->rowCount(), 1);
        QCOMPARE(light->settings()->get(0)->value(), QVariant(20));
    }

    void theFetchConvertsStatesByTheirType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("sent");
        QTest::addColumn<QVariant>("stored");

        // The type names are matched with their case: "Double", "Bool" and "Int" convert the
        // value, while "QString" and "bool" leave it as it came, in the last row even as text.
        QTest::newRow("Double from text") << "Double" << QVariant("21.5") << QVariant(21.5);
        QTest::newRow("Bool from text") << "Bool" << QVariant("true") << QVariant(true);
        QTest::newRow("Int from a double") << "Int" << QVariant(3.0) << QVariant(3);
        QTest::newRow("QString as it came") << "QString" << QVariant("21.5") << QVariant("21.5");
        QTest::newRow("bool in another case as it came") << "bool" << QVariant("true") << QVariant("true");
    }

    void theFetchConvertsStatesByTheirType()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, sent);
        QFETCH(QVariant, stored);
        SampleHome &home = m_fixture->server.home();
        const QUuid stateTypeId = home.thingStateTypeId("Bathroom thermostat", "temperature");
        // toMap() and toList() return copies, so each level that is changed has to be written
        // back: the map into the state type, the list into the class, the class into the home.
        for (QVariant &entry : home.thingClasses) {
            QVariantMap thingClass = entry.toMap();
            QVariantList stateTypes = thingClass.value("stateTypes").toList();
            for (QVariant &stateType : stateTypes) {
                QVariantMap map = stateType.toMap();
                if (map.value("id").toUuid() == stateTypeId)
                    map["type"] = type;
                stateType = map;
            }
            thingClass["stateTypes"] = stateTypes;
            entry = thingClass;
        }
        // Class and value both have to be in place before connecting, since the conversion happens
        // while fetching.
        home.setStateValue("Bathroom thermostat", "temperature", sent);

        QVERIFY(m_fixture->connectAndFetch());
        const QVariant value = m_fixture->thing("Bathroom thermostat")->stateValue(stateTypeId);
        // The types are compared separately because QVariant counts numbers of different types as
        // equal: 3.0 left unconverted would pass for the expected 3.
        QCOMPARE(value.metaType(), stored.metaType());
        QCOMPARE(value, stored);
    }

    // --- Actions

    void actionsGoOutWithBracedIdsAndTheirParams_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<bool>("hasParams");

        QTest::newRow("without params no params key") << "alert" << QVariantList() << false;
        QTest::newRow("a param by name") << "brightness"
                                         << QVariantList{QVariantMap{{"paramName", "brightness"}, {"value", 50}}}
                                         << true;
    }

    void actionsGoOutWithBracedIdsAndTheirParams()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, params);
        QFETCH(bool, hasParams);
        QVERIFY(m_fixture->connectAndFetch());
        Thing *light = m_fixture->thing("Living room light");
        // The thing is given names and has to find the ids of the action and its params itself.
        const int commandId = light->executeAction(action, params);
        QVERIFY(m_fixture->server.waitForRequest("Integrations.ExecuteAction"));

        const TestServerRequest request = m_fixture->server.lastRequest("Integrations.ExecuteAction");
        // The returned number is the request's own, so a caller can match the later reply with it.
        QCOMPARE(request.commandId(), commandId);
        QCOMPARE(request.params.value("thingId").toString(), light->id().toString());
        QCOMPARE(request.params.value("actionTypeId").toString(),
                 home().actionTypeId("sampleDimmableLight", action).toString());
        // For an action without params the key is left out altogether, not sent as an empty list.
        QCOMPARE(request.params.contains("params"), hasParams);
        if (hasParams) {
            // value() on a missing entry gives an empty result, so a malformed request ends in a
            // failed comparison and not in a crash.
            const QString paramTypeId = request.params.value("params").toList().value(0).toMap()
                                                .value("paramTypeId").toString();
            QCOMPARE(QUuid(paramTypeId), home().actionTypeId("sampleDimmableLight", "brightness"));
            // QUuid reads both forms, so the braces have to be looked for in the text. The thing
            // and action ids go out with braces, the param type ids without.
            QVERIFY(!paramTypeId.startsWith('{'));
        }
    }

    void theReplyOfAnActionReachesTheThingThatRanIt_data()
    {
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");

        QTest::newRow("done") << QVariantMap{{"thingError", "ThingErrorNoError"}} << 0 << QString();
        QTest::newRow("failed") << QVariantMap{{"thingError", "ThingErrorThingNotFound"}, {"displayMessage", "Gone"}}
                                << 3 << "Gone";
        // A reply that names no error is reported as -1, which keeps it apart from 0, a stated
        // success.
        QTest::newRow("no error key") << QVariantMap() << -1 << QString();
    }

    void theReplyOfAnActionReachesTheThingThatRanIt()
    {
        QFETCH(QVariantMap, reply);
        QFETCH(int, error);
        QFETCH(QString, message);
        m_fixture->server.setReply("Integrations.ExecuteAction", TestServerReply::success(reply));
        QVERIFY(m_fixture->connectAndFetch());
        Thing *light = m_fixture->thing("Living room light");
        Thing *wallbox = m_fixture->thing("Garage wallbox");
        QSignalSpy lightReplies(light, &Thing::executeActionReply);
        QSignalSpy wallboxReplies(wallbox, &Thing::executeActionReply);
        QSignalSpy managerReplies(m_manager, &ThingManager::executeActionReply);

        const int commandId = light->executeAction("power", {QVariantMap{{"paramName", "power"}, {"value", true}}});
        // The reply needs the event loop to arrive, so it cannot have come before this wait
        // starts.
        QVERIFY(lightReplies.wait(TestBounds::pageSettles()));
        QCOMPARE(lightReplies.at(0).at(0).toInt(), commandId);
        // Compared as a number because of the -1 in the table.
        QCOMPARE(int(lightReplies.at(0).at(1).value<Thing::ThingError>()), error);
        QCOMPARE(lightReplies.at(0).at(2).toString(), message);
        QCOMPARE(managerReplies.count(), 1);
        // The reply goes to the thing whose command it answers, and the other thing must hear
        // nothing of it.
        QCOMPARE(wallboxReplies.count(), 0);
    }

    void browserItemRequestsUseTheirIdForms()
    {
        QVERIFY(m_fixture->connectAndFetch());
        const QUuid thingId = home().thingId("Living room light");
        const QUuid actionTypeId = QUuid::createUuid();
        m_manager->executeBrowserItem(thingId, "item-1");
        m_manager->executeBrowserItemAction(thingId, "item-1", actionTypeId);
        // The first request was sent earlier over the same connection, so once this one has
        // arrived the other is there too.
        QVERIFY(m_fixture->server.waitForRequest("Integrations.ExecuteBrowserItemAction"));
        const TestServerRequest execute = m_fixture->server.lastRequest("Integrations.ExecuteBrowserItem");
        // Requests for browser items carry their ids without braces, unlike those of
        // executeAction().
        QCOMPARE(execute.params.value("thingId").toString(), thingId.toString(QUuid::WithoutBraces));
        QCOMPARE(execute.params.value("itemId").toString(), QStringLiteral("item-1"));
        const TestServerRequest action = m_fixture->server.lastRequest("Integrations.ExecuteBrowserItemAction");
        QCOMPARE(action.params.value("actionTypeId").toString(), actionTypeId.toString(QUuid::WithoutBraces));
        // Here an empty param list is sent as such, while executeAction() leaves the key out. The
        // raw text shows that it is a list.
        QVERIFY(action.text.contains("\"params\":[]"));
    }

    // --- Browsing

    void browsingMergesTheReplyIntoTheRows_data()
    {
        // "before" is the content after a first browse, "reply" the answer to the refresh, and
        // "after" the rows in their order. "keptObjects" names the rows whose item objects must be
        // the same ones as before.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QVariantMap>("reply");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("keptObjects");

        const auto items = [](const QStringList &ids) {
            QVariantList list;
            for (const QString &id : ids)
                list.append(QVariantMap{{"id", id}, {"displayName", id.toUpper()}, {"browsable", true}});
            return QVariantMap{{"thingError", "ThingErrorNoError"}, {"items", list}};
        };
        QTest::newRow("first fill") << QStringList() << items({"a", "b"}) << QStringList{"a", "b"} << QStringList();
        // From a and b, a reply with b and c removes a, keeps the object of b and appends c.
        QTest::newRow("kept rows stay, gone rows go, new rows come last")
                << QStringList{"a", "b"} << items({"b", "c"}) << QStringList{"b", "c"} << QStringList{"b"};
        QTest::newRow("an id listed twice is one row")
                << QStringList() << items({"a", "a"}) << QStringList{"a"} << QStringList();
        QStringList many;
        QStringList everyOther;
        for (int i = 0; i < 40; ++i) {
            many << QStringLiteral("i%1").arg(i);
            if (i % 2 == 0)
                everyOther << many.last();
        }
        // Of i0 to i39 the 20 even ones are kept. The reply starts with n0 and repeats n0 and i2
        // at its end, but the result is i0, i2 and so on to i38, then n0 and n1: a new id does not
        // move in front of kept rows, and a repeated one adds nothing.
        QTest::newRow("many rows: kept rows stay in their order, every other goes, new rows come last once")
                << many << items(QStringList{"n0"} + everyOther + QStringList{"n1", "n0", "i2"})
                << everyOther + QStringList{"n0", "n1"} << everyOther;
        QTest::newRow("an error keeps the rows")
                << QStringList{"a", "b"} << QVariantMap{{"thingError", "ThingErrorHardwareNotAvailable"}}
                << QStringList{"a", "b"} << QStringList{"a", "b"};
        // This reply has no thingError either; a missing list must not be taken for an empty one,
        // which would clear the rows.
        QTest::newRow("a reply without items keeps the rows")
                << QStringList{"a"} << QVariantMap() << QStringList{"a"} << QStringList{"a"};
    }

    void browsingMergesTheReplyIntoTheRows()
    {
        QFETCH(QStringList, before);
        QFETCH(QVariantMap, reply);
        QFETCH(QStringList, after);
        QFETCH(QStringList, keptObjects);
        QVERIFY(m_fixture->connectAndFetch());
        const QUuid thingId = home().thingId("Living room light");

        QVariantList firstItems;
        for (const QString &id : before)
            firstItems.append(QVariantMap{{"id", id}});
        // The number selects the request that a reply is for: 1 is the browse, 2 the refresh.
        m_fixture->server.setReply("Integrations.BrowseThing", 1,
                                   TestServerReply::success({{"thingError", "ThingErrorNoError"},
                                                             {"items", firstItems}}));
        m_fixture->server.setReply("Integrations.BrowseThing", 2, TestServerReply::success(reply));

        // The list belongs to the caller, so it is held here. It is returned at once, empty and
        // busy, and filled when the reply comes.
        std::unique_ptr<BrowserItems> items(m_manager->browseThing(thingId));
        // Declared after the list, so it is destroyed before the model it watches.
        QAbstractItemModelTester tester(items.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(items->busy());
        QCOMPARE(items->rowCount(), 0);
        QTRY_VERIFY(!items->busy());
        // Remembers the objects behind the ids before the refresh, to tell a kept item from a new
        // one with the same id.
        QHash<QString, BrowserItem *> objects;
        for (BrowserItem *item : items->list())
            objects.insert(item->id(), item);

        m_manager->refreshBrowserItems(items.get());
        // Busy has to be set within the call, before the event loop runs, or the wait below would
        // end too early.
        QVERIFY(items->busy());
        QTRY_VERIFY(!items->busy());

        QStringList ids;
        for (BrowserItem *item : items->list())
            ids << item->id();
        QCOMPARE(ids, after);
        for (const QString &id : keptObjects)
            QCOMPARE(items->getBrowserItem(id), objects.value(id));
        const TestServerRequest request = m_fixture->server.lastRequest("Integrations.BrowseThing");
        QCOMPARE(request.params.value("thingId").toString(), thingId.toString());
        QCOMPARE(request.params.value("itemId").toString(), QString());
        // The comparison above would also hold for a missing key, so its presence is checked
        // separately. An empty item id stands for the top level.
        QVERIFY(request.params.contains("itemId"));
    }

    void aBrowseReplyForADestroyedListIsDropped()
    {
        QVERIFY(m_fixture->connectAndFetch());
        TestServerRequest held;
        m_fixture->server.setHandler("Integrations.BrowseThing", [&](const TestServerRequest &request) {
            held = request;
            return TestServerReply::none();
        });
        // Deleted before the event loop can bring a reply, so the manager has a browse under way
        // whose list is gone.
        delete m_manager->browseThing(home().thingId("Living room light"), "folder");
        QVERIFY(m_fixture->server.waitForRequest("Integrations.BrowseThing"));
        const TestServerReply reply = TestServerReply::success({{"items", QVariantList{QVariantMap{{"id", "x"}}}}});
        m_fixture->server.reply(held, reply);
        QVERIFY(m_fixture->sync());
        // The client hands a reply over once; a second one is the manager's
        // own check.
        QTest::ignoreMessage(QtWarningMsg, "Received a browsing reply for an id we don't know.");
        // Called by name with the old command id. Both objects live in this thread, so the call is
        // direct and the warning comes before the test ends.
        QVERIFY(QMetaObject::invokeMethod(m_manager, "browseThingResponse", Q_ARG(int, held.commandId()),
                                          Q_ARG(QVariantMap, reply.params)));
    }

    void aBrowseLostWithTheLinkEndsBusyAndKeepsTheRows_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("a first browse") << QStringList();
        QTest::newRow("a refresh") << QStringList{"a", "b"};
    }

    void aBrowseLostWithTheLinkEndsBusyAndKeepsTheRows()
    {
        QFETCH(QStringList, before);
        QVERIFY(m_fixture->connectAndFetch());
        QVariantList firstItems;
        for (const QString &id : before)
            firstItems.append(QVariantMap{{"id", id}});
        const bool refresh = !before.isEmpty();
        // For a first browse, request 1 is left open. For a refresh, request 1 fills the rows and
        // request 2 is the one left open.
        m_fixture->server.setReply("Integrations.BrowseThing", 1,
                                   refresh ? TestServerReply::success({{"thingError", "ThingErrorNoError"},
                                                                       {"items", firstItems}})
                                           : TestServerReply::none());
        m_fixture->server.setReply("Integrations.BrowseThing", 2, TestServerReply::none());

        std::unique_ptr<BrowserItems> items(m_manager->browseThing(home().thingId("Living room light")));
        new QAbstractItemModelTester(items.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     items.get());
        if (refresh) {
            QTRY_VERIFY(!items->busy());
            m_manager->refreshBrowserItems(items.get());
        }
        // The link may be cut only once the request has reached the server; otherwise the test
        // would show what happens to a request that was not sent.
        QVERIFY(m_fixture->server.waitForRequests("Integrations.BrowseThing", refresh ? 2 : 1));
        QVERIFY(items->busy());

        m_fixture->server.closeConnections();
        // No reply will come, so the lost link itself has to end the busy state.
        QTRY_VERIFY(!items->busy());
        QStringList ids;
        for (BrowserItem *item : items->list())
            ids << item->id();
        QCOMPARE(ids, before);
    }

    void repliesOfRequestsLostWithTheLinkComeOnceAsFailures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("an action") << "Integrations.ExecuteAction";
        QTest::newRow("a browser item") << "Integrations.ExecuteBrowserItem";
        QTest::newRow("a browser item action") << "Integrations.ExecuteBrowserItemAction";
    }

    void repliesOfRequestsLostWithTheLinkComeOnceAsFailures()
    {
        QFETCH(QString, method);
        m_fixture->server.setReply(method, TestServerReply::none());
        QVERIFY(m_fixture->connectAndFetch());
        QSignalSpy actionReplies(m_manager, &ThingManager::executeActionReply);
        QSignalSpy itemReplies(m_manager, &ThingManager::executeBrowserItemReply);
        QSignalSpy itemActionReplies(m_manager, &ThingManager::executeBrowserItemActionReply);
        const QUuid thingId = home().thingId("Living room light");
        int commandId = -1;
        if (method == "Integrations.ExecuteAction")
            commandId = m_manager->executeAction(thingId, home().actionTypeId("sampleDimmableLight", "alert"));
        else if (method == "Integrations.ExecuteBrowserItem")
            commandId = m_manager->executeBrowserItem(thingId, "item-1");
        else
            commandId = m_manager->executeBrowserItemAction(thingId, "item-1", QUuid::createUuid());
        QVERIFY(m_fixture->server.waitForRequest(method));

        m_fixture->server.closeConnections();
        // The three spies are added up because one test serves three methods; the sum also catches
        // a failure reported through the wrong signal in addition to the right one.
        QTRY_COMPARE(actionReplies.count() + itemReplies.count() + itemActionReplies.count(), 1);
        const QList<QVariant> reply = !actionReplies.isEmpty() ? actionReplies.at(0)
                : !itemReplies.isEmpty()                       ? itemReplies.at(0)
                                                               : itemActionReplies.at(0);
        QCOMPARE(reply.at(0).toInt(), commandId);
        // The same -1 as for a reply without an error key: the server did not say how the request
        // ended.
        QCOMPARE(int(reply.at(1).value<Thing::ThingError>()), -1);
        // Delivers what is still queued, so that a second report for the same request would be
        // counted below.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(actionReplies.count() + itemReplies.count() + itemActionReplies.count(), 1);
    }

    void browserItemDetailsFillTheItem()
    {
        // The reply carries no id, which the last check of this test depends on.
        m_fixture->server.setReply("Integrations.GetBrowserItem",
                                   TestServerReply::success({{"item", QVariantMap{{"displayName", "Song"},
                                                                                 {"executable", true},
                                                                                 {"actionTypeIds", QStringList{"x"}}}}}));
        QVERIFY(m_fixture->connectAndFetch());
        std::unique_ptr<BrowserItem> item(m_manager->browserItem(home().thingId("Living room light"), "song-1"));
        // The item knows its id before the reply is there, while its other details come later.
        QCOMPARE(item->id(), QStringLiteral("song-1"));
        QTRY_COMPARE(item->displayName(), QStringLiteral("Song"));
        QVERIFY(item->executable());
        QCOMPARE(item->actionTypeIds(), QStringList{"x"});
        // A reply without an id must not wipe the one the item was made with.
        QCOMPARE(item->id(), QStringLiteral("song-1"));
    }

    // --- Secrets

    void passwordParamsNeverReachTheLog()
    {
        // The serial number that the sample wallbox has. The comparison after the fetch makes sure
        // of it, because looking for a text that is not in the data would prove nothing.
        const QString secret = QStringLiteral("WB-0042");
        SampleHome &home = m_fixture->server.home();
        QVariantMap wallboxClass = home.thingClass("sampleWallbox");
        QVariantList paramTypes = wallboxClass.value("paramTypes").toList();
        for (QVariant &paramType : paramTypes) {
            QVariantMap map = paramType.toMap();
            // Turns an ordinary param into a password one. Its class has to be changed before the
            // fetch, as the manager learns there which params are secret.
            if (map.value("name") == "serialNumber")
                map["inputType"] = "InputTypePassword";
            paramType = map;
        }
        wallboxClass["paramTypes"] = paramTypes;
        for (QVariant &entry : home.thingClasses) {
            if (entry.toMap().value("name") == "sampleWallbox")
                entry = wallboxClass;
        }
        QVERIFY(m_fixture->connectAndFetch());
        QCOMPARE(m_fixture->thing("Garage wallbox")->param(home.paramTypeId("sampleWallbox", "serialNumber"))->value(),
                 QVariant(secret));

        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        // Switches on the debug lines of the categories, since those are the ones that print whole
        // messages and params.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QVariantMap wallbox = home.thing("Garage wallbox");
        // Three ways for a thing's params to be logged: a change, an addition of a known thing,
        // and, below, one that fails to parse because its class is unknown.
        notify("Integrations.ThingChanged", {{"thing", wallbox}});
        notify("Integrations.ThingAdded", {{"thing", wallbox}});
        QVariantMap unknownClass = wallbox;
        unknownClass["thingClassId"] = QUuid::createUuid().toString();
        notify("Integrations.ThingAdded", {{"thing", unknownClass}});
        // The fourth way: the secret is now in a request that goes out and not in something
        // received.
        m_manager->executeBrowserItemAction(wallbox.value("id").toUuid(), "x", QUuid(),
                                            {QVariantMap{{"paramTypeId", home.paramTypeId("sampleWallbox",
                                                                                          "serialNumber")},
                                                         {"value", secret}}});
        // Rules and handler are put back before the first check, because a failing QVERIFY leaves
        // the function at once.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        capturedLog = nullptr;

        const QString all = log.join('\n');
        // These lines prove that the expected places did write to the log. Without them a silent
        // log would pass as one free of secrets.
        QVERIFY(all.contains("ThingManager notifications received:"));
        QVERIFY(all.contains("Cannot parse thing json:"));
        QVERIFY(all.contains("params:"));
        // Harmless data has to stay readable, so hiding the whole message is no way to pass.
        QVERIFY(all.contains("192.168.1.50") || all.contains("Garage wallbox"));
        QVERIFY2(!all.contains(secret), qPrintable(all));
    }

    void aFailedActionIsLoggedWithoutItsSecretParams()
    {
        const QString secret = QStringLiteral("alert-code-0042");
        SampleHome &home = m_fixture->server.home();
        // The light's "alertMode" action param becomes a password input.
        QByteArray classes = QJsonDocument::fromVariant(home.thingClasses).toJson(QJsonDocument::Compact);
        // Works on the text because the param lies deep inside the classes. The compact form has
        // no spaces, so the pattern matches as written, and the new key is put in front of the
        // name.
        classes.replace("\"name\":\"alertMode\"", "\"inputType\":\"InputTypePassword\",\"name\":\"alertMode\"");
        home.thingClasses = QJsonDocument::fromJson(classes).toVariant().toList();
        QVERIFY(m_fixture->connectAndFetch());
        // Makes the actions fail, as it is the report of a failed request that prints the params.
        m_fixture->server.setReply(QStringLiteral("Integrations.ExecuteAction"),
                                   TestServerReply::error(QStringLiteral("The light is busy")));

        const QUuid lightId = home.thingId(QStringLiteral("Living room light"));
        const QUuid alertModeId(QStringLiteral("{f5d6182a-e1da-5eea-a6d2-b01a1c47efe2}"));
        const QUuid unknownParamId = QUuid::createUuid();
        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        // A password, a value of a type no class has, and a harmless value.
        m_manager->executeAction(lightId, home.actionTypeId("sampleDimmableLight", "alert"),
                                 {QVariantMap{{"paramTypeId", alertModeId}, {"value", secret}}});
        m_manager->executeAction(lightId, home.actionTypeId("sampleDimmableLight", "alert"),
                                 {QVariantMap{{"paramTypeId", unknownParamId}, {"value", "unknown-0042"}}});
        m_manager->executeAction(lightId, home.actionTypeId("sampleDimmableLight", "brightness"),
                                 {QVariantMap{{"paramTypeId", home.actionTypeId("sampleDimmableLight", "brightness")},
                                              {"value", 4217}}});
        // Waits for one report per action. The result is kept instead of being checked here, so
        // that the handler is restored even when the time runs out.
        const bool replied = QTest::qWaitFor([&log]() { return log.filter("Request was:").count() == 3; }, 5000);
        qInstallMessageHandler(previous);
        capturedLog = nullptr;

        QVERIFY(replied);
        const QString all = log.join('\n');
        QVERIFY2(!all.contains(secret), qPrintable(all));
        // A param of unknown type cannot be told from a secret one, so its value has to be left
        // out as well.
        QVERIFY2(!all.contains(QStringLiteral("unknown-0042")), qPrintable(all));
        // An ordinary value must still be in the report. 4217 is odd enough not to turn up in the
        // log by chance.
        QVERIFY2(all.contains(QStringLiteral("4217")), qPrintable(all));
    }
};

// Unlike QTEST_GUILESS_MAIN, this makes a GUI application object when the test is linked with Qt
// Gui or Widgets.
QTEST_MAIN(TestThingManager)
#include "tst_thingmanager.moc"
