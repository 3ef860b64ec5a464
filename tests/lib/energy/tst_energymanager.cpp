/*
 * Checks how an EnergyManager mirrors a server's root meter and power balance, with a test server
 * answering over an engine's connection. Fixture supplies the server's answers to the two fetches
 * and bind() attaches the manager; the tests then hold back, refuse or push messages and compare
 * the manager's getters and signals with what they expect. Balances are compared as lists of eight
 * numbers in the order of balanceKeys, which the helper functions share. Qt Test runs a slot once
 * per row where it has a partner ending in _data. Replies and notifications arrive through the
 * event loop, so a test has to sync or wait before it reads what they changed.
 */
#include "energy/energymanager.h"

#include "connection/session/liststate.h"

#include "enginefixture.h"
#include "testlogcapture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The order matters: both valuesOf() overloads list their values in it, and fullBalance() numbers
// the keys by it. A key moved here has to move in the getter list below too, or equal balances
// would compare as different.
const QStringList balanceKeys{
        QStringLiteral("currentPowerConsumption"), QStringLiteral("currentPowerProduction"),
        QStringLiteral("currentPowerAcquisition"), QStringLiteral("currentPowerStorage"),
        QStringLiteral("totalConsumption"),        QStringLiteral("totalProduction"),
        QStringLiteral("totalAcquisition"),        QStringLiteral("totalReturn"),
};

// Gives each key its own value, so that two getters mixed up in the manager show as a mismatch.
// With base 100, currentPowerConsumption is 100, currentPowerProduction 101, and so on up to
// totalReturn at 107.
QVariantMap fullBalance(double base)
{
    QVariantMap balance;
    for (int i = 0; i < balanceKeys.count(); ++i)
        balance.insert(balanceKeys.at(i), base + i);
    return balance;
}

// Reads the getters in the order of balanceKeys, so the result can be compared position by
// position with the list made from a map.
QList<double> valuesOf(const EnergyManager &manager)
{
    return {manager.currentPowerConsumption(), manager.currentPowerProduction(), manager.currentPowerAcquisition(),
            manager.currentPowerStorage(),     manager.totalConsumption(),       manager.totalProduction(),
            manager.totalAcquisition(),        manager.totalReturn()};
}

// A key missing from the map counts as 0, since an invalid QVariant converts to 0.
QList<double> valuesOf(const QVariantMap &balance)
{
    QList<double> values;
    for (const QString &key : balanceKeys)
        values.append(balance.value(key).toDouble());
    return values;
}

// A server that answers the two fetches from its fields.
struct Fixture : EngineFixture
{
    // The handlers capture this and read the fields when a request comes in, not when they are
    // installed. A later change to rootMeter or balance would therefore show in the next answer.
    Fixture()
    {
        server.setHandler(QStringLiteral("Energy.GetRootMeter"), [this](const TestServerRequest &) {
            return TestServerReply::success({{QStringLiteral("rootMeterThingId"), rootMeter}});
        });
        server.setHandler(QStringLiteral("Energy.GetPowerBalance"), [this](const TestServerRequest &) {
            return TestServerReply::success(balance);
        });
    }

    // Binds the manager and waits for both replies.
    bool bind(EnergyManager &manager)
    {
        // The server counts requests over its whole life, so a second bind in the same test has to
        // wait for one more than before. Waiting for a fixed 1 would be satisfied at once by the
        // earlier fetch.
        const int before = server.requestCount(QStringLiteral("Energy.GetPowerBalance"));
        manager.setEngine(engine);
        // What is counted is the request's arrival, not its answer, so this also returns true for
        // a fetch that a test has held back.
        return server.waitForRequests(QStringLiteral("Energy.GetPowerBalance"), before + 1) && sync();
    }

    // A fresh id per fixture, so it is never the null id that an unbound manager reports. The
    // balance starts as 100 to 107, which differs from a reset manager's zeros in every position.
    QUuid rootMeter = QUuid::createUuid();
    QVariantMap balance = fullBalance(100);
};

} // namespace

// Lets a TestServerReply be stored in a QVariant, which addColumn and QFETCH need for the "reply"
// column further down.
Q_DECLARE_METATYPE(TestServerReply)

class TestEnergyManager : public QObject
{
    Q_OBJECT

private slots:
    // Binding sends one request per list and emits engineChanged once; binding the same engine
    // again does neither.
    void bindingFetchesOnceForEachEngine()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QSignalSpy engineChanged(&manager, &EnergyManager::engineChanged);
        QVERIFY(fixture.bind(manager));
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Energy.GetRootMeter")), 1);
        QCOMPARE(fixture.server.lastRequest(QStringLiteral("Energy.GetRootMeter")).hasParams, false);
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);
        QCOMPARE(valuesOf(manager), valuesOf(fixture.balance));
        QCOMPARE(engineChanged.count(), 1);

        // The same engine a second time must be a no-op. The sync comes before the counts so that
        // a wrongly repeated fetch would have had time to reach the server.
        manager.setEngine(fixture.engine);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Energy.GetRootMeter")), 1);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Energy.GetPowerBalance")), 1);
        QCOMPARE(engineChanged.count(), 1);
    }

    // A row holds one notification and what must follow from it: whether the root meter changes,
    // which eight values the manager then holds, how often powerBalanceChanged fires, and whether
    // the notification is logged as unhandled.
    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<bool>("rootMeterChanges");
        QTest::addColumn<QList<double>>("balance");
        QTest::addColumn<int>("balanceSignals");
        QTest::addColumn<bool>("logged");

        // What the manager holds after bind(): 100 to 107, from the fixture's balance. Rows that
        // must leave the balance alone expect exactly this.
        const QList<double> held = valuesOf(fullBalance(100));
        const QUuid other = QUuid::createUuid();
        QTest::newRow("root meter changed")
                << "Energy.RootMeterChanged" << QVariantMap{{QStringLiteral("rootMeterThingId"), other}} << true
                << held << 0 << false;
        // A pushed balance replaces the whole set rather than merging into it: the one key sent
        // becomes 730.5, and the other seven drop from 101 to 107 down to 0.
        QTest::newRow("consumption only zeroes the rest")
                << "Energy.PowerBalanceChanged" << QVariantMap{{QStringLiteral("currentPowerConsumption"), 730.5}}
                << false << QList<double>{730.5, 0, 0, 0, 0, 0, 0, 0} << 1 << false;
        // The log entry rows carry a full balance of 1 to 8. Were it mistaken for a new power
        // balance, the values would no longer be 100 to 107. These notifications are known but
        // without effect, so they must not be logged as unhandled either.
        QTest::newRow("power balance log entry") << "Energy.PowerBalanceLogEntryAdded" << fullBalance(1) << false
                                                 << held << 0 << false;
        QTest::newRow("thing power log entry") << "Energy.ThingPowerLogEntryAdded" << fullBalance(1) << false
                                               << held << 0 << false;
        // Also carries a full balance, to show that a name the manager doesn't know changes
        // nothing and is reported in the log.
        QTest::newRow("unknown") << "Energy.SomethingNew" << fullBalance(1) << false << held << 0 << true;
    }

    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(bool, rootMeterChanges);
        QFETCH(QList<double>, balance);
        QFETCH(int, balanceSignals);
        QFETCH(bool, logged);

        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));
        // The spies start after bind(), so the signals from the first fetch are not counted and an
        // expected 0 really means that nothing followed the notification.
        QSignalSpy rootMeterChanged(&manager, &EnergyManager::rootMeterIdChanged);
        QSignalSpy powerBalanceChanged(&manager, &EnergyManager::powerBalanceChanged);
        // The rule switches on debug output for the EnergyExperience category. Capturing has to
        // begin before the notification is sent, or its message would be missed.
        TestLogCapture log(QStringLiteral("EnergyExperience.debug=true"));

        fixture.server.sendNotification(notification, params);
        QVERIFY(fixture.sync());

        QCOMPARE(rootMeterChanged.count(), rootMeterChanges ? 1 : 0);
        // Where the row changes the root meter, the id must be the one sent; otherwise it must
        // still be the one fetched by bind().
        QCOMPARE(manager.rootMeterId(), rootMeterChanges ? params.value(QStringLiteral("rootMeterThingId")).toUuid()
                                                         : fixture.rootMeter);
        QCOMPARE(valuesOf(manager), balance);
        QCOMPARE(powerBalanceChanged.count(), balanceSignals);
        const bool unhandledLogged = log.text().contains(QStringLiteral("Unhandled energy notification received"));
        QCOMPARE(unhandledLogged, logged);
    }

    // A list is in once its fetch was answered, or once a notification
    // brought it whole while it was not on its way: the root meter's change
    // always, the balance's only with all eight values. A refusal leaves it
    // failed, never in for want of a failure.
    void howTheListsStand_data()
    {
        // The "method" column names the fetch that is refused or held back, and "key" the list it
        // fills. "refused" chooses between the two: true answers with an error, false leaves the
        // request unanswered. An empty "notification" means that nothing is pushed.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("state");

        const QString balance = QStringLiteral("Energy.GetPowerBalance");
        const QString rootMeter = QStringLiteral("Energy.GetRootMeter");
        const QString balanceChanged = QStringLiteral("Energy.PowerBalanceChanged");
        const QString rootMeterChanged = QStringLiteral("Energy.RootMeterChanged");
        const QVariantMap meter{{QStringLiteral("rootMeterThingId"), QUuid::createUuid()}};
        // One of the eight keys, so this balance isn't whole and can't bring the list in after a
        // refusal.
        const QVariantMap part{{QStringLiteral("currentPowerConsumption"), 730.5}};
        QTest::newRow("balance refused") << balance << "powerBalance" << true << QString() << QVariantMap()
                                         << int(ListState::Failed);
        QTest::newRow("balance refused, then pushed whole")
                << balance << "powerBalance" << true << balanceChanged << fullBalance(5) << int(ListState::In);
        QTest::newRow("balance refused, then pushed in part")
                << balance << "powerBalance" << true << balanceChanged << part << int(ListState::Failed);
        // The values may arrive by notification, but while the fetch is still open the state stays
        // OnItsWay; the answer to the fetch decides.
        QTest::newRow("balance on its way, pushed whole")
                << balance << "powerBalance" << false << balanceChanged << fullBalance(5) << int(ListState::OnItsWay);
        QTest::newRow("balance on its way") << balance << "powerBalance" << false << QString() << QVariantMap()
                                            << int(ListState::OnItsWay);
        QTest::newRow("root meter refused") << rootMeter << "rootMeter" << true << QString() << QVariantMap()
                                            << int(ListState::Failed);
        QTest::newRow("root meter refused, then changed")
                << rootMeter << "rootMeter" << true << rootMeterChanged << meter << int(ListState::In);
        QTest::newRow("root meter on its way, changed")
                << rootMeter << "rootMeter" << false << rootMeterChanged << meter << int(ListState::OnItsWay);
    }

    void howTheListsStand()
    {
        QFETCH(QString, method);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(int, state);

        Fixture fixture;
        QVERIFY(fixture.connect());
        // The server's behaviour has to be set before bind(), because binding is what sends the
        // fetches.
        if (refused)
            fixture.server.setReply(method, TestServerReply::error(QStringLiteral("Not now")));
        else
            fixture.server.holdBack(method);
        EnergyManager manager;
        QSignalSpy statesChanged(&manager, &EnergyManager::listStatesChanged);
        QVERIFY(fixture.bind(manager));
        // bind() waits for the balance request alone, so in the root meter rows this makes sure
        // that the fetch under test has arrived as well.
        QVERIFY(fixture.server.waitForRequest(method));
        QVERIFY(fixture.sync());
        // The other list was answered normally and has to be in, which shows that one list's
        // refusal or delay doesn't spill over to the other.
        const QString other = key == EnergyManager::rootMeterKey() ? EnergyManager::powerBalanceKey()
                                                                   : EnergyManager::rootMeterKey();
        QCOMPARE(manager.listStates().value(other).toInt(), int(ListState::In));
        if (!notification.isEmpty()) {
            fixture.server.sendNotification(notification, params);
            QVERIFY(fixture.sync());
        }
        QCOMPARE(manager.listStates().value(key).toInt(), state);
        QVERIFY(statesChanged.count() > 0);
        // What failed says why, until it is in.
        QCOMPARE(manager.loadFailures().contains(key), state == ListState::Failed);
        // A refused fetch has been answered, so there is no held request left to reply to.
        if (refused)
            return;

        // The fetch's answer ends it, whatever came meanwhile.
        const QList<TestServerRequest> held = fixture.server.heldRequests();
        // Exactly one request is open: a notification that came meanwhile must not have started a
        // second fetch.
        QCOMPARE(held.count(), 1);
        // The fetched values win over those pushed earlier. In the row that pushed 5 to 12 while
        // the fetch was open, the manager must end with 100 to 107, and a root meter changed
        // meanwhile goes back to the fixture's.
        fixture.server.reply(held.first(), method == QLatin1String("Energy.GetRootMeter")
                                                   ? TestServerReply::success({{QStringLiteral("rootMeterThingId"), fixture.rootMeter}})
                                                   : TestServerReply::success(fixture.balance));
        QTRY_COMPARE_WITH_TIMEOUT(manager.listStates().value(key).toInt(), int(ListState::In), 10000);
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);
        QCOMPARE(valuesOf(manager), valuesOf(fixture.balance));
    }

    // Setting the root meter sends a request and returns its command id, but doesn't touch the
    // manager's own value.
    void settingTheRootMeterAsksTheServer()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));
        const QUuid meter = QUuid::createUuid();
        const int commandId = manager.setRootMeterId(meter);
        // A negative id means that nothing was sent; without an engine the call returns -1.
        QVERIFY(commandId >= 0);
        QVERIFY(fixture.server.waitForRequest(QStringLiteral("Energy.SetRootMeter")));
        const TestServerRequest request = fixture.server.lastRequest(QStringLiteral("Energy.SetRootMeter"));
        QCOMPARE(request.commandId(), commandId);
        // The id travels as a string without braces, not in QUuid's default form with them.
        QCOMPARE(request.params, (QVariantMap{{QStringLiteral("rootMeterThingId"), meter.toString(QUuid::WithoutBraces)}}));
        // Only the server's word changes it.
        QVERIFY(fixture.sync());
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);
    }

    // An answer counts as an error when it names one, and a missing energyError key counts as
    // success. An error name the manager doesn't know and a failed call both come out as -1, which
    // keeps them apart from the errors the server can name.
    void theServersAnswerToARootMeterChange_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<int>("energyError");

        QTest::newRow("taken, no key") << TestServerReply::success() << int(EnergyManager::EnergyErrorNoError);
        QTest::newRow("taken") << TestServerReply::success({{QStringLiteral("energyError"), QStringLiteral("EnergyErrorNoError")}})
                               << int(EnergyManager::EnergyErrorNoError);
        QTest::newRow("refused") << TestServerReply::success({{QStringLiteral("energyError"),
                                                               QStringLiteral("EnergyErrorInvalidParameter")}})
                                 << int(EnergyManager::EnergyErrorInvalidParameter);
        QTest::newRow("an unknown error") << TestServerReply::success({{QStringLiteral("energyError"), QStringLiteral("Nonsense")}})
                                          << -1;
        QTest::newRow("an error reply") << TestServerReply::error(QStringLiteral("No such method")) << -1;
    }

    void theServersAnswerToARootMeterChange()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(int, energyError);

        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));
        // Set before the call below, so that the reply is in place when the request arrives.
        fixture.server.setReply(QStringLiteral("Energy.SetRootMeter"), reply);
        QSignalSpy answers(&manager, &EnergyManager::setRootMeterReply);
        const int commandId = manager.setRootMeterId(QUuid::createUuid());
        QVERIFY(commandId >= 0);
        // wait() returns true only for a signal emitted while it runs, which holds here because
        // the answer has to come back through the event loop.
        QVERIFY(answers.wait(10000));
        QCOMPARE(answers.count(), 1);
        // The first argument carries the id that setRootMeterId() returned, so a caller can match
        // an answer to its request.
        QCOMPARE(answers.at(0).at(0).toInt(), commandId);
        QCOMPARE(answers.at(0).at(1).toInt(), energyError);
    }

    // A caller waiting for setRootMeterReply gets it even if the connection ends first: the open
    // command is answered with -1.
    void aRootMeterChangeLostWithTheLinkIsAnswered()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));
        fixture.server.holdBack(QStringLiteral("Energy.SetRootMeter"));
        QSignalSpy answers(&manager, &EnergyManager::setRootMeterReply);
        const int commandId = manager.setRootMeterId(QUuid::createUuid());
        // The request must have reached the server before the link is closed, so that the command
        // is lost while waiting for its answer.
        QVERIFY(fixture.server.waitForRequest(QStringLiteral("Energy.SetRootMeter")));
        fixture.server.closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
        QCOMPARE(answers.at(0).at(0).toInt(), commandId);
        QCOMPARE(answers.at(0).at(1).toInt(), -1);
    }

    void settingTheRootMeterWithoutAnEngineWarns()
    {
        EnergyManager manager;
        // Has to be set up before the call. It also makes the warning compulsory: Qt Test fails
        // the test if no message matches.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Energy.SetRootMeter")));
        QCOMPARE(manager.setRootMeterId(QUuid::createUuid()), -1);
    }

    void destroyingTheEngineThenBindingAnother()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));
        // The engine goes away without setEngine() being told. The manager must notice by itself
        // and report a null engine instead of a dangling pointer.
        delete fixture.engine;
        // Cleared so that the fixture isn't left holding a deleted engine until the new one is put
        // in its place.
        fixture.engine = nullptr;
        QCOMPARE(manager.engine(), nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Energy.SetRootMeter")));
        QCOMPARE(manager.setRootMeterId(QUuid::createUuid()), -1);

        fixture.engine = new Engine();
        QVERIFY(fixture.connect());
        QVERIFY(fixture.bind(manager));
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);
        // Shows that the new engine's notifications reach the manager, not just its replies: the
        // values must go from 100 to 107 over to 7 to 14.
        fixture.server.sendNotification(QStringLiteral("Energy.PowerBalanceChanged"), fullBalance(7));
        QTRY_COMPARE_WITH_TIMEOUT(valuesOf(manager), valuesOf(fullBalance(7)), 10000);
    }

    // Changing engines clears the values at once, and replies to requests made through an engine
    // the manager has since left must be ignored.
    void rebindingResetsAndDropsTheOldServersReplies()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        Engine other;
        QVERIFY(fixture.connectAnother(&other));
        EnergyManager manager;
        QVERIFY(fixture.bind(manager));

        // Held back from here on, so no new values arrive and the reset stays visible. The first
        // bind has already been answered with real values.
        fixture.server.holdBack(QStringLiteral("Energy.GetRootMeter"));
        fixture.server.holdBack(QStringLiteral("Energy.GetPowerBalance"));
        QSignalSpy rootMeterChanged(&manager, &EnergyManager::rootMeterIdChanged);
        QSignalSpy powerBalanceChanged(&manager, &EnergyManager::powerBalanceChanged);
        manager.setEngine(&other);
        // Checked without a sync: the reset and its signals happen inside setEngine(), before any
        // reply could come in.
        QCOMPARE(rootMeterChanged.count(), 1);
        QCOMPARE(powerBalanceChanged.count(), 1);
        QCOMPARE(manager.rootMeterId(), QUuid());
        QCOMPARE(valuesOf(manager), QList<double>(8, 0));
        // The server counts requests from both engines together: 1 from bind(), 2 after this
        // switch, 3 on going back and 4 on the last switch. Waiting each time makes sure that a
        // fetch is under way before the manager moves on.
        QVERIFY(fixture.server.waitForRequests(QStringLiteral("Energy.GetPowerBalance"), 2));

        // Back to the first engine, whose requests stay unanswered until
        // the manager has moved on once more.
        manager.setEngine(fixture.engine);
        QVERIFY(fixture.server.waitForRequests(QStringLiteral("Energy.GetPowerBalance"), 3));
        manager.setEngine(&other);
        QVERIFY(fixture.server.waitForRequests(QStringLiteral("Energy.GetPowerBalance"), 4));
        // The very first root meter request came from bind(), so its connection is that of the
        // fixture's engine.
        const int firstConnection = fixture.server.requests(QStringLiteral("Energy.GetRootMeter")).first().connectionId;
        for (const TestServerRequest &request : fixture.server.heldRequests()) {
            // Requests from the other engine stay open. Their answers would be valid for the
            // manager and would fill in the values that must remain empty.
            if (request.connectionId != firstConnection)
                continue;
            fixture.server.reply(request, request.method == QLatin1String("Energy.GetRootMeter")
                                                  ? TestServerReply::success({{QStringLiteral("rootMeterThingId"), fixture.rootMeter}})
                                                  : TestServerReply::success(fixture.balance));
        }
        // Both sessions are synced, so that the late replies have been delivered before the checks
        // that they changed nothing.
        QVERIFY(fixture.sync());
        QVERIFY(syncSession(other.jsonRpcClient()));
        QCOMPARE(manager.rootMeterId(), QUuid());
        QCOMPARE(valuesOf(manager), QList<double>(8, 0));
        // Still 1 after two more switches: resetting values that are already empty emits no
        // further signal.
        QCOMPARE(rootMeterChanged.count(), 1);
        QCOMPARE(powerBalanceChanged.count(), 1);
    }

    // When a fetch fails, values that notifications have brought in the meantime stay as they are.
    void errorRepliesKeepTheValues()
    {
        Fixture fixture;
        QVERIFY(fixture.connect());
        fixture.server.holdBack(QStringLiteral("Energy.GetRootMeter"));
        fixture.server.holdBack(QStringLiteral("Energy.GetPowerBalance"));
        EnergyManager manager;
        manager.setEngine(fixture.engine);
        QVERIFY(fixture.server.waitForRequest(QStringLiteral("Energy.GetPowerBalance")));
        // Pushed while both fetches are open, so the manager holds values that came from
        // notifications alone.
        fixture.server.sendNotification(QStringLiteral("Energy.RootMeterChanged"),
                                        {{QStringLiteral("rootMeterThingId"), fixture.rootMeter}});
        fixture.server.sendNotification(QStringLiteral("Energy.PowerBalanceChanged"), fullBalance(3));
        QVERIFY(fixture.sync());
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);

        // The spies start after the pushes, so the zero counts below concern the error replies
        // only.
        QSignalSpy rootMeterChanged(&manager, &EnergyManager::rootMeterIdChanged);
        QSignalSpy powerBalanceChanged(&manager, &EnergyManager::powerBalanceChanged);
        for (const TestServerRequest &request : fixture.server.heldRequests())
            fixture.server.reply(request, TestServerReply::error(QStringLiteral("No such method")));
        QVERIFY(fixture.sync());
        QCOMPARE(manager.rootMeterId(), fixture.rootMeter);
        QCOMPARE(valuesOf(manager), valuesOf(fullBalance(3)));
        QCOMPARE(rootMeterChanged.count(), 0);
        QCOMPARE(powerBalanceChanged.count(), 0);
    }
};

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestEnergyManager)

#include "tst_energymanager.moc"
