/*
 * Exercises AppData the way a QML document uses it, against a test server that runs in the same
 * process. For each test and data row, init builds a fresh server, store, connected engine and QML
 * engine, and create() turns a few lines of QML into a live object that loads its properties on
 * completion. The tests then edit properties, swap or destroy the engine, or quit the application,
 * and compare the requests the server saw with the values on both sides. Waiting for a request
 * shows only that the server received it; a sync afterwards lets the reply reach the object.
 */
#include "appdata/appdata.h"
#include "registration/coreregistration.h"
#include "startup/workatquit.h"

#include "enginefixture.h"
#include "testappdatastore.h"
#include "testbounds.h"
#include "testlogcapture.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
const QString group = QStringLiteral("dashboard-1");
const QString key = QStringLiteral("dashboardConfig");
// A regular expression, not literal text: the .* parts stand for whatever the warning names
// between the fixed words.
const char *const notLoadedWarning = "Not storing app data .* as it has not been loaded from this server.*";

// What a store is doing when the application quits.
enum class AtQuit {
    Nothing,
    // The change is made just before the quit, so the timer that delays the store is still
    // running.
    InItsPause,
    AnsweredLate,
    NeverAnswered,
    // The engine is taken away before the change is made, so there is a change waiting but nowhere
    // to send it.
    InItsPauseWithoutALink,
};
} // namespace

// Lets QTest carry these enums in data columns and hand them back through QFETCH.
Q_DECLARE_METATYPE(TestAppDataStore::LoadBehaviour)
Q_DECLARE_METATYPE(AtQuit)

// AppData in a document, against the test server's app data store.
class TestAppData : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<QQmlEngine> qmlEngine;
    // Made anew by init for every test and not deleted in this class, so it must not be used after
    // cleanup has dropped the fixture.
    TestAppDataStore *store = nullptr;

    // A document declaring the properties, with the fixture's engine.
    std::unique_ptr<QObject> create(const QString &groupName = group,
                                    const QByteArray &properties = "property string dashboardConfig: \"local\"")
    {
        // The document is compiled from memory and created synchronously, so the object is
        // complete on return, while replies still need the event loop. Spies attached right after
        // create() therefore miss no answer. The properties text is pasted into the object body,
        // so several declarations can be given, separated by semicolons. A document that does not
        // compile gives null and prints its errors.
        QQmlComponent component(qmlEngine.get());
        component.setData("import QtQml\nimport Zintu 1.0\nAppData { engine: testEngine; group: \""
                                  + groupName.toUtf8() + "\"\n" + properties + " }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    // Looks at the delay through AppData's QTimer child, since the test has no other view of it.
    // The timer has to remain a QObject child of AppData, or findChild returns null and this line
    // dereferences it.
    static bool storePending(QObject *appData)
    {
        return appData->findChild<QTimer *>()->isActive();
    }

    // The count is the total since the server was created, not the number of further loads: after
    // a first load, a reload is awaited with 2. The sync then lets the answers arrive before the
    // caller compares values; it is skipped when the wait has already timed out.
    bool waitForLoads(int count)
    {
        return fixture->server.waitForRequests(QStringLiteral("AppData.Load"), count, 10000) && fixture->sync();
    }

private slots:
    void initTestCase()
    {
        // Has to run before the first document is compiled, because create() imports the Zintu
        // module.
        Zintu::Core::registerQmlTypes();
    }

    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        store = new TestAppDataStore(&fixture->server);
        // The store is installed before the engine connects, so it is in place for any load a
        // document sends over that link.
        store->install(&fixture->server);
        QVERIFY(fixture->connect());
        qmlEngine = std::make_unique<QQmlEngine>();
        // The name has to match the one written into the document text in create().
        qmlEngine->rootContext()->setContextProperty(QStringLiteral("testEngine"), fixture->engine);
    }

    void cleanup()
    {
        // The QML engine goes first because its root context still refers to the fixture's engine.
        qmlEngine.reset();
        fixture.reset();
    }

    void loadsEachPropertyOnCompletion_data()
    {
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("group") << group
                               << QVariantMap{{"appId", "QJ-energy"}, {"group", group}, {"key", key}};
        // An empty group is left out of the parameters altogether instead of being sent as an
        // empty string.
        QTest::newRow("no group") << QString() << QVariantMap{{"appId", "QJ-energy"}, {"key", key}};
    }

    void loadsEachPropertyOnCompletion()
    {
        QFETCH(QString, groupName);
        QFETCH(QVariantMap, params);
        // The saved value differs from the document's "local", so finding it in the property
        // proves that it came from the server.
        store->setValue(groupName, key, QStringLiteral("[]"));
        std::unique_ptr<QObject> appData = create(groupName);
        QVERIFY(appData);
        QVERIFY(waitForLoads(1));
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Load")), 1);
        QCOMPARE(fixture->server.lastRequest(QStringLiteral("AppData.Load")).params, params);
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("[]"));

        // Stores carry the group the same way.
        appData->setProperty("dashboardConfig", QStringLiteral("[{}]"));
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store"), 10000));
        // The store must carry exactly the parameters of the load plus the value, so the expected
        // map is reused; in the row without a group this also shows that the store leaves the
        // group out.
        params.insert(QStringLiteral("value"), QStringLiteral("[{}]"));
        QCOMPARE(fixture->server.lastRequest(QStringLiteral("AppData.Store")).params, params);
    }

    void aReceivedValueIsNotStored()
    {
        store->setValue(group, key, QStringLiteral("from the server"));
        std::unique_ptr<QObject> appData = create();
        // Attached before the event loop can deliver the answer, so the single change counted is
        // the one caused by the load. That change must not start the store timer, or every load
        // would send its own value back to the server.
        QSignalSpy changes(appData.get(), SIGNAL(dashboardConfigChanged()));
        QVERIFY(waitForLoads(1));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("from the server"));
        QCOMPARE(changes.count(), 1);
        QVERIFY(!storePending(appData.get()));
    }

    void changesAreStoredTogetherAfterTheLast()
    {
        store->setValue(group, key, QStringLiteral("0"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));

        QElapsedTimer sinceLastChange;
        qint64 storedAfter = -1;
        // Keeps the time of the first store only; the check for a negative value stops a later
        // request from overwriting it.
        connect(&fixture->server, &TestServer::requestReceived, this, [&](const TestServerRequest &request) {
            if (request.method == QLatin1String("AppData.Store") && storedAfter < 0)
                storedAfter = sinceLastChange.elapsed();
        });
        // No events are processed inside this loop, so the three changes fall into one pause. The
        // clock restarts after each, which makes the measured time count from "3" and would expose
        // a timer that ran from "1".
        for (const char *value : {"1", "2", "3"}) {
            appData->setProperty("dashboardConfig", QString::fromLatin1(value));
            sinceLastChange.start();
        }
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store"), 10000));
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Store")), 1);
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("3"));
        // The clock started just after the change, and timers round to the millisecond.
        QVERIFY2(storedAfter >= 495, qPrintable(QString::number(storedAfter)));
    }

    // Only the second property is edited, yet both are sent, in the order of their declaration.
    // The first goes out with "a", the value its load brought, so the server's copy does not
    // change.
    void everyPropertyIsStoredWhenOneChanges()
    {
        store->setValue(group, QStringLiteral("first"), QStringLiteral("a"));
        store->setValue(group, QStringLiteral("second"), QStringLiteral("b"));
        std::unique_ptr<QObject> appData = create(group, "property string first; property string second");
        QVERIFY(waitForLoads(2));
        appData->setProperty("second", QStringLiteral("B"));
        QVERIFY(fixture->server.waitForRequests(QStringLiteral("AppData.Store"), 2, 10000));
        const QList<TestServerRequest> stores = fixture->server.requests(QStringLiteral("AppData.Store"));
        QCOMPARE(stores.at(0).params.value(QStringLiteral("key")).toString(), QStringLiteral("first"));
        QCOMPARE(stores.at(0).params.value(QStringLiteral("value")).toString(), QStringLiteral("a"));
        QCOMPARE(stores.at(1).params.value(QStringLiteral("key")).toString(), QStringLiteral("second"));
        QCOMPARE(stores.at(1).params.value(QStringLiteral("value")).toString(), QStringLiteral("B"));
    }

    void aGroupChangeStoresUnderTheOldGroupThenLoadsTheNew()
    {
        store->setValue(group, key, QStringLiteral("old"));
        store->setValue(QStringLiteral("dashboard-2"), key, QStringLiteral("new"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        QVERIFY(storePending(appData.get()));
        // Changing the group while a store is waiting must send that store at once. If the timer
        // were left to fire later, "edited" would be written under dashboard-2, over the value
        // kept there.
        appData->setProperty("group", QStringLiteral("dashboard-2"));
        QVERIFY(waitForLoads(2));

        const QStringList methods = fixture->server.methods();
        // The expected order is load, store, load. The last store has to come before the last
        // load, which shows that the old group was written before the new one was read.
        const int storeAt = int(methods.lastIndexOf(QStringLiteral("AppData.Store")));
        QVERIFY(storeAt >= 0);
        QVERIFY(storeAt < methods.lastIndexOf(QStringLiteral("AppData.Load")));
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("edited"));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("new"));
        QCOMPARE(store->value(QStringLiteral("dashboard-2"), key).toString(), QStringLiteral("new"));
    }

    // A reply with an id this object never sent, or a second reply to an
    // answered load, writes nothing.
    void unknownAndRepeatedRepliesChangeNothing_data()
    {
        QTest::addColumn<bool>("answerFirst");
        QTest::newRow("never sent") << false;
        QTest::newRow("already answered") << true;
    }

    void unknownAndRepeatedRepliesChangeNothing()
    {
        QFETCH(bool, answerFirst);
        // Held back so that the test can answer by hand, twice or under another id.
        fixture->server.holdBack(QStringLiteral("AppData.Load"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Load"), 10000));
        const TestServerRequest load = fixture->server.heldRequests().constFirst();
        const QVariantMap foreign{{QStringLiteral("value"), QStringLiteral("foreign")}};
        if (answerFirst) {
            fixture->server.reply(load, TestServerReply::success({{QStringLiteral("value"), QStringLiteral("first")}}));
            fixture->server.reply(load, TestServerReply::success(foreign));
        } else {
            // Far enough from the real id not to meet one of the few requests this connection has
            // sent.
            fixture->server.reply(load, TestServerReply::success(foreign).withId(load.commandId() + 1000));
        }
        QVERIFY(fixture->sync());
        QCOMPARE(appData->property("dashboardConfig").toString(),
                 answerFirst ? QStringLiteral("first") : QStringLiteral("local"));
    }

    // What the server keeps survives a failed load: the property keeps its
    // value and nothing is stored over the saved one, not even when the
    // document goes with a change pending.
    void aFailedLoadKeepsTheValueAndStoresNothing_data()
    {
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<bool>("destroyPending");
        QTest::newRow("error reply") << TestAppDataStore::LoadBehaviour::Fail << false;
        QTest::newRow("error reply, destroyed pending") << TestAppDataStore::LoadBehaviour::Fail << true;
        QTest::newRow("link closed") << TestAppDataStore::LoadBehaviour::CloseLink << false;
        QTest::newRow("link closed, destroyed pending") << TestAppDataStore::LoadBehaviour::CloseLink << true;
    }

    void aFailedLoadKeepsTheValueAndStoresNothing()
    {
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(bool, destroyPending);
        store->setValue(group, key, QStringLiteral("saved"));
        store->setLoadBehaviour(behaviour);
        const bool closesLink = behaviour == TestAppDataStore::LoadBehaviour::CloseLink;
        JsonRpcClient *client = fixture->engine->jsonRpcClient();
        // Counts both changes of the link, the drop and the return. Waiting for two of them, and
        // not just for connected(), avoids taking the state before the drop for the state after
        // it.
        QSignalSpy linkChanges(client, &JsonRpcClient::connectedChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Loading app data .* failed"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Load"), 10000));
        // The failure reaches the object before the link is back, or before
        // the answer to a later request.
        if (closesLink)
            QVERIFY(QTest::qWaitFor([&]() { return linkChanges.count() >= 2 && client->connected(); }, 10000));
        QVERIFY(fixture->sync());
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("local"));

        // QTest fails a test when an announced message does not appear, so this also proves that
        // the store was attempted and turned down. In the destroyed rows the warning has to come
        // from the object's destruction, as the timer gets no chance to fire.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(notLoadedWarning));
        appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        if (destroyPending)
            appData.reset();
        else
            QVERIFY(QTest::qWaitFor([&]() { return !storePending(appData.get()); }, 10000));
        // Anything sent before the sync has reached the server by now, so a count of 0 means that
        // no store was sent, not that one is still on its way.
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("saved"));
    }

    // Loading again asks the server once more for every property, whatever
    // the loads before came to: the state is of the new loads alone, on its
    // way until they are answered. Without an engine nothing is asked.
    void loadingAgainAsksTheServerOnceMore_data()
    {
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("before");
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("again");
        QTest::addColumn<bool>("withEngine");
        QTest::addColumn<int>("state");

        using Load = TestAppDataStore::LoadBehaviour;
        QTest::newRow("after a load, answered") << Load::Answer << Load::Answer << true << int(AppData::Loaded);
        QTest::newRow("after a failed load, answered") << Load::Fail << Load::Answer << true << int(AppData::Loaded);
        QTest::newRow("after a load, refused") << Load::Answer << Load::Fail << true << int(AppData::LoadRefused);
        QTest::newRow("after a failed load, without an engine")
                << Load::Fail << Load::Answer << false << int(AppData::NotLoaded);
    }

    void loadingAgainAsksTheServerOnceMore()
    {
        QFETCH(TestAppDataStore::LoadBehaviour, before);
        QFETCH(TestAppDataStore::LoadBehaviour, again);
        QFETCH(bool, withEngine);
        QFETCH(int, state);

        using Load = TestAppDataStore::LoadBehaviour;
        store->setValue(group, key, QStringLiteral("saved"));
        store->setLoadBehaviour(before);
        // One announced message matches one warning. No row fails both loads, so a single
        // announcement is enough.
        if (before == Load::Fail || again == Load::Fail)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Loading app data .* failed"));
        std::unique_ptr<QObject> object = create();
        auto *appData = qobject_cast<AppData *>(object.get());
        QVERIFY(appData);
        QVERIFY(waitForLoads(1));
        QCOMPARE(appData->loadState(), before == Load::Fail ? AppData::LoadRefused : AppData::Loaded);

        // The saved value changes between the loads, so the property shows which of them it was
        // last written by.
        store->setValue(group, key, QStringLiteral("saved again"));
        store->setLoadBehaviour(again);
        if (!withEngine)
            appData->setEngine(nullptr);
        // Attached after the first load was answered, so it counts the second alone.
        QSignalSpy loaded(appData, &AppData::valueLoaded);
        // The return value says whether a load was sent. The state is checked before events are
        // processed again, so with an engine it must still be Loading; the answer can arrive only
        // in waitForLoads.
        QCOMPARE(appData->loadAgain(), withEngine);
        QCOMPARE(appData->loadState(), withEngine ? AppData::Loading : AppData::NotLoaded);
        if (withEngine)
            QVERIFY(waitForLoads(2));
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Load")), withEngine ? 2 : 1);
        QCOMPARE(int(appData->loadState()), state);
        QCOMPARE(loaded.count(), withEngine && again == Load::Answer ? 1 : 0);
        // Only an answered second load brings "saved again". Otherwise the property keeps what the
        // first load left: "saved" if it was answered, the document's own "local" if it was
        // refused.
        QCOMPARE(appData->property("dashboardConfig").toString(),
                 withEngine && again == Load::Answer ? QStringLiteral("saved again")
                 : before == Load::Answer       ? QStringLiteral("saved")
                                                : QStringLiteral("local"));
    }

    // An answer without a saved value still counts as a load, so later edits may be stored. The
    // check in between shows that loading did not write the document's "local" to the server by
    // itself.
    void aServerWithNothingSavedKeepsTheValueAndStoresLaterChanges()
    {
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("local"));
        QVERIFY(!store->contains(group, key));
        appData->setProperty("dashboardConfig", QStringLiteral("first edit"));
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store"), 10000));
        QVERIFY(fixture->sync());
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("first edit"));
    }

    void anotherEngineLoadsAgainUnderIt()
    {
        store->setValue(group, key, QStringLiteral("saved"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        // Declared after appData, so it is destroyed first when the test returns and appData has
        // to cope with losing its engine, the case theEngineDestroyedUnderIt tests directly.
        Engine other;
        QVERIFY(fixture->connectAnother(&other));
        appData->setProperty("engine", QVariant::fromValue(&other));
        QVERIFY(waitForLoads(2));
        const TestServerRequest second = fixture->server.lastRequest(QStringLiteral("AppData.Load"));
        // Both engines talk to the same server, so the connection id is what tells their requests
        // apart.
        QVERIFY(second.connectionId != fixture->server.requests(QStringLiteral("AppData.Load")).constFirst().connectionId);

        appData->setProperty("dashboardConfig", QStringLiteral("through the other"));
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store"), 10000));
        QCOMPARE(fixture->server.lastRequest(QStringLiteral("AppData.Store")).connectionId, second.connectionId);
    }

    void theEngineDestroyedUnderIt()
    {
        // On the heap so that it can be deleted in the middle of the test, while a store is
        // waiting.
        auto *other = new Engine();
        QVERIFY(fixture->connectAnother(other));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        appData->setProperty("engine", QVariant::fromValue(other));
        QVERIFY(waitForLoads(2));
        // Attached after the switch to the second engine, so the one change expected below is the
        // one caused by its destruction.
        QSignalSpy engineChanges(appData.get(), SIGNAL(engineChanged()));
        appData->setProperty("dashboardConfig", QStringLiteral("pending"));
        delete other;
        QCOMPARE(engineChanges.count(), 1);
        QVERIFY(appData->property("engine").value<QObject *>() == nullptr);
        // Neither the pending store nor the destructor reach for it.
        QVERIFY(QTest::qWaitFor([&]() { return !storePending(appData.get()); }, 10000));
        appData.reset();
    }

    // Every answer says what the server keeps, also when it equals the
    // value held here (no change signal then) or is nothing at all; a store
    // is reported once the server confirmed it.
    void theServerSaysWhatItKeeps()
    {
        std::unique_ptr<QObject> appData = create();
        QSignalSpy loaded(appData.get(), SIGNAL(valueLoaded(QString,QString)));
        QSignalSpy stored(appData.get(), SIGNAL(valueStored(QString,QString)));
        QVERIFY(loaded.wait(10000));
        // takeFirst also removes the signal from the spy, so later waits and counts concern new
        // signals only.
        QCOMPARE(loaded.takeFirst(), (QVariantList{key, QString()}));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("local"));

        appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        QVERIFY(stored.wait(10000));
        QCOMPARE(stored.takeFirst(), (QVariantList{key, QStringLiteral("edited")}));

        // Taking the engine away and giving it back forces a new load without touching the value.
        // The answer then equals what the property already holds, and valueLoaded must still be
        // emitted.
        appData->setProperty("engine", QVariant::fromValue<Engine *>(nullptr));
        appData->setProperty("engine", QVariant::fromValue(fixture->engine));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.takeFirst(), (QVariantList{key, QStringLiteral("edited")}));
        QCOMPARE(stored.count(), 0);
    }

    // A store the server refuses is said with the server's words (none
    // when it gave none) and never as stored; the server keeps what it
    // had, and a later store it takes is confirmed as before.
    void aRefusedStoreIsSaidInTheServersWords_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("with a reason") << QStringLiteral("AppData backend unavailable");
        QTest::newRow("without a reason") << QString();
    }

    void aRefusedStoreIsSaidInTheServersWords()
    {
        QFETCH(QString, reason);
        store->setValue(group, key, QStringLiteral("saved"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        QSignalSpy refused(appData.get(), SIGNAL(storeRefused(QString,QString)));
        QSignalSpy stored(appData.get(), SIGNAL(valueStored(QString,QString)));
        // A string makes the store refuse with those words; std::nullopt, further down, lets it
        // accept again.
        store->setStoreRefusal(reason);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Storing app data .* failed"));
        appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        QVERIFY(refused.wait(TestBounds::allowing(500 + 1250)));
        QCOMPARE(refused.takeFirst(), (QVariantList{key, reason}));
        QCOMPARE(stored.count(), 0);
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("saved"));
        // A refusal does not roll the property back: the edit stays in the document while the
        // server keeps "saved".
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("edited"));

        store->setStoreRefusal(std::nullopt);
        appData->setProperty("dashboardConfig", QStringLiteral("edited again"));
        QVERIFY(stored.wait(TestBounds::allowing(500 + 1250)));
        QCOMPARE(stored.takeFirst(), (QVariantList{key, QStringLiteral("edited again")}));
        // The first refusal was taken out of the spy above, so 0 means that no second one
        // followed.
        QCOMPARE(refused.count(), 0);
        QCOMPARE(store->value(group, key).toString(), QStringLiteral("edited again"));
    }

    // A change made while there was no server is not stored by the timer
    // on the next one: that would go over a value no one here has seen.
    void aChangeWithoutAServerIsNotStoredOnTheNext()
    {
        store->setValue(group, key, QStringLiteral("saved"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        appData->setProperty("engine", QVariant::fromValue<Engine *>(nullptr));
        appData->setProperty("dashboardConfig", QStringLiteral("edited without a link"));
        QVERIFY(storePending(appData.get()));
        // Stands for another client writing while this object had no engine. If the waiting change
        // were sent after the engine returns, it would replace this value.
        store->setValue(group, key, QStringLiteral("stored elsewhere"));
        appData->setProperty("engine", QVariant::fromValue(fixture->engine));
        // Checked right after the engine is set, before events are processed: the waiting store
        // must be cancelled by the switch itself and not merely lose a race against the new load.
        QVERIFY(!storePending(appData.get()));
        QVERIFY(waitForLoads(2));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("stored elsewhere"));
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Store")), 0);
    }

    // A quit sends the store due at once instead of after its pause, and
    // waits for the server's confirmation before the links close on
    // aboutToQuit, for two seconds at most; with nothing due it goes on at
    // once.
    void aQuitWaitsForTheStoreDue_data()
    {
        QTest::addColumn<AtQuit>("atQuit");
        // Whether the quit has to be put off, as seen in the log, and whether the store was
        // confirmed by the time of aboutToQuit. They differ only where the server never answers:
        // the quit waits but gains nothing.
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("confirmed");

        QTest::newRow("nothing due") << AtQuit::Nothing << false << false;
        QTest::newRow("a store in its pause") << AtQuit::InItsPause << true << true;
        QTest::newRow("a store sent, answered late") << AtQuit::AnsweredLate << true << true;
        QTest::newRow("a store sent, never answered") << AtQuit::NeverAnswered << true << false;
        QTest::newRow("a change without a link") << AtQuit::InItsPauseWithoutALink << false << false;
    }

    void aQuitWaitsForTheStoreDue()
    {
        QFETCH(AtQuit, atQuit);
        QFETCH(bool, held);
        QFETCH(bool, confirmed);

        store->setValue(group, key, QStringLiteral("saved"));
        std::unique_ptr<QObject> appData = create();
        QVERIFY(waitForLoads(1));
        QSignalSpy stored(appData.get(), SIGNAL(valueStored(QString,QString)));
        if (atQuit == AtQuit::NeverAnswered)
            fixture->server.holdBack(QStringLiteral("AppData.Store"));
        // As a server far away: the answer comes a while after the store.
        if (atQuit == AtQuit::AnsweredLate)
            fixture->server.setAnswerDelay(300);
        if (atQuit == AtQuit::InItsPauseWithoutALink)
            appData->setProperty("engine", QVariant::fromValue<Engine *>(nullptr));
        if (atQuit != AtQuit::Nothing)
            appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        // These rows need the store on its way but unanswered when the quit begins, so the test
        // waits for the timer to end and the request to arrive, then checks that no confirmation
        // has come.
        if (atQuit == AtQuit::AnsweredLate || atQuit == AtQuit::NeverAnswered) {
            QVERIFY(QTest::qWaitFor([&]() { return !storePending(appData.get()); }, 10000));
            QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store")));
            QCOMPARE(stored.count(), 0);
        }

        TestLogCapture log(QStringLiteral("Application.info=true"));
        // What the server had confirmed once the links close.
        int confirmedAtQuit = -1;
        // Owns the connection and the timers below. Their lambdas use local variables, so they
        // must be gone once this function returns, and destroying the context disconnects them.
        QObject context;
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &context,
                [&]() { confirmedAtQuit = int(stored.count()); });
        constexpr int stillRunning = 99;
        const int room = TestBounds::linkAnswers();
        // A way out if the quit hangs: after the bound plus some room the loop ends with 99, so
        // the exit code 0 expected from exec() proves that the quit went through by itself.
        QTimer::singleShot(int(WorkAtQuit::Bound.count()) + room, &context,
                           []() { QCoreApplication::exit(stillRunning); });
        // Posted through a timer because quit() has no effect before the event loop runs.
        QTimer::singleShot(0, &context, []() { QCoreApplication::quit(); });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QCoreApplication::exec(), 0);
        const qint64 took = clock.elapsed();
        qInfo("The quit took %lld ms", took);

        QCOMPARE(log.lines(QStringLiteral("Application")).join('\n').contains(QStringLiteral("Quitting once")), held);
        QCOMPARE(confirmedAtQuit, confirmed ? 1 : 0);
        // One store at most: where the quit sends the waiting store early, the timer must not send
        // it a second time.
        QCOMPARE(fixture->server.requestCount(QStringLiteral("AppData.Store")),
                 atQuit == AtQuit::Nothing || atQuit == AtQuit::InItsPauseWithoutALink ? 0 : 1);
        if (confirmed)
            QCOMPARE(store->value(group, key).toString(), QStringLiteral("edited"));
        // Only a server that never answers keeps the quit for the whole bound.
        if (atQuit == AtQuit::NeverAnswered) {
            // Allows 50 ms below the bound for timer inaccuracy. The log line checked next
            // confirms that the wait ended by running out of time and not by an answer.
            QVERIFY2(took >= WorkAtQuit::Bound.count() - 50, qPrintable(QString::number(took)));
            QVERIFY(log.lines(QStringLiteral("Application")).join('\n').contains(QStringLiteral("not done after 2000 ms")));
        }
    }

    void repliesOfAPreviousEngineAreDropped()
    {
        store->setValue(group, key, QStringLiteral("saved"));
        store->setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        std::unique_ptr<QObject> appData = create();
        QVERIFY(QTest::qWaitFor([this]() { return store->heldLoadCount() == 1; }, 10000));

        Engine other;
        QVERIFY(fixture->connectAnother(&other));
        appData->setProperty("engine", QVariant::fromValue(&other));
        // The count includes the first engine's load, which is still held, so 2 means that the new
        // engine has asked as well.
        QVERIFY(QTest::qWaitFor([this]() { return store->heldLoadCount() == 2; }, 10000));
        store->setValue(group, key, QStringLiteral("changed meanwhile"));
        // The first engine's answer is released first and must not count.
        store->releaseHeldLoads();
        QVERIFY(fixture->sync());
        // Each engine has its own connection, so each needs its own sync before both answers are
        // known to have been delivered.
        QVERIFY(syncSession(other.jsonRpcClient()));
        QCOMPARE(appData->property("dashboardConfig").toString(), QStringLiteral("changed meanwhile"));

        // Only the new engine's load counts, so its stores go out.
        appData->setProperty("dashboardConfig", QStringLiteral("edited"));
        QVERIFY(fixture->server.waitForRequest(QStringLiteral("AppData.Store"), 10000));
    }
};

// Provides main() and the application object. aQuitWaitsForTheStoreDue runs and quits that
// application's event loop once per row, which ends exec() but not the process, so the remaining
// tests still run.
QTEST_MAIN(TestAppData)

#include "tst_appdata.moc"
