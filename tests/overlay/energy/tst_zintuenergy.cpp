// The energy overlay manager against the test server's energy home: the
// binding and first fetch per experience version, the household settings,
// the spot market, the chargers' configurations and states and the requests
// that change them.

#include "overlay/energy/energyclock.h"
#include "overlay/energy/zintuenergy.h"

#include "energyhome.h"
#include "enginefixture.h"

#include <QAbstractItemModelTester>
#include <QJsonValue>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// Sets the process time zone that local QDateTime values use, so tests can compare wall-clock
// times with epoch seconds: 07:00 UTC on a June day reads as 09:00 here. Static objects of one
// source file are set up in the order they are written, so this has to stay above "now", which is
// built as a local time.
void useViennaTime()
{
    // Replaces a TZ that the caller's environment may have set; otherwise the expected local times
    // would depend on the machine that runs the test.
    qputenv("TZ", "Europe/Vienna");
    // Makes the C library read TZ again, since it may already have cached a zone.
    tzset();
}
// Runs the function during static initialisation, before main() and before the constant below is
// built. A call from a test slot would come too late for that constant.
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

const QDateTime now(QDate(2024, 6, 17), QTime(14, 37));

// A server with the energy home, and an engine for it.
struct Session
{
    // The home is installed at construction, before any connection, so a test can still change the
    // home's data or script server replies between building the session and calling connect().
    // What the first fetch should see has to be changed in that gap.
    explicit Session(const QString &version) { home.install(version); }

    // Only passes on the fixture's result. Callers wrap it in QVERIFY, because nothing after it
    // means anything without a connection.
    bool connect() { return fixture.connect(); }

    // The overlay's requests in the order the server got them.
    QStringList energyMethods() const
    {
        // Two prefixes are needed because startsWith() looks at the beginning only: "ZintuEnergy."
        // does not begin with "Energy.". Requests of the engine itself, such as
        // JSONRPC.SetNotificationStatus, are left out, so the result can be compared with an exact
        // list.
        QStringList methods;
        for (const QString &method : server.methods()) {
            if (method.startsWith(QLatin1String("ZintuEnergy.")) || method.startsWith(QLatin1String("Energy.")))
                methods.append(method);
        }
        return methods;
    }

    // Has to stay the first member. Members are built in the order they are declared and destroyed
    // in reverse, and the three below refer to what the fixture holds.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    // Declared after the server reference it is built from, and gone before the fixture that owns
    // the server.
    EnergyHome home{server};
    // Bound once, when the session is built. If a test deletes the fixture's engine, this
    // reference dangles and must not be used again.
    Engine &engine = *fixture.engine;
};

// Binds a new overlay and waits for the end of its first fetch.
std::unique_ptr<ZintuEnergy> boundOverlay(Session &session)
{
    // Returns an owning pointer, so the overlay goes away at the end of the test. Callers declare
    // it after the session, which means it is destroyed while engine and server still exist.
    auto energy = std::make_unique<ZintuEnergy>();
    energy->setEngine(&session.engine);
    // Runs the event loop until fetchingData() is false, for at most five seconds. This counts on
    // setEngine() having raised the flag by the time it returns, because a flag that is still
    // false would end the wait at once. A timeout gives a null pointer for the caller to check, as
    // QVERIFY expands to a bare return and cannot be used in a function with a result.
    if (!QTest::qWaitFor([&energy]() { return !energy->fetchingData(); }, 5000))
        return nullptr;
    return energy;
}

// Takes the configuration object out of the newest request of a method. Wait for that request
// first. A missing key gives an empty map, whose values then read as 0, false or an empty string,
// so a wrong key shows up as a failed comparison and not as a crash.
QVariantMap sentConfiguration(const TestServer &server, const QString &method, const QString &key)
{
    return server.lastRequest(method).params.value(key).toMap();
}
}

// Each private slot is one test, run by QtTest in the order of declaration. A slot ending in _data
// supplies the rows for the slot of the same name without the suffix, and each test builds its own
// session, so no server state passes from one to the next.
class TestZintuEnergy : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and again before each data row. The overlay's clock then
    // stands at 14:37 on 17 June 2024, which the expected "tomorrow 07:00" and the start of the
    // scheduler plan depend on.
    void init() { EnergyClock::setClock([]() { return now; }); }
    // Called after a failed test too, so the fixed clock does not outlive the test that needed it.
    void cleanup() { EnergyClock::setClock({}); }

    void firstRequestsFollowTheVersionText_data();
    void firstRequestsFollowTheVersionText();
    void householdValuesAreReadAndFollowTheServer();
    void phasePowerLimitKeepsItsFractionAndRefusesNonsense();
    void errorRepliesLeaveTheHeldValuesAlone();
    void aNotificationThatCarriesAValueWholeBringsItIn_data();
    void aNotificationThatCarriesAValueWholeBringsItIn();
    void failedSetRequestsReplyAsErrors_data();
    void failedSetRequestsReplyAsErrors();
    void spotMarketListsProvidersAndNeedsAProviderToEnable();
    void configurationsAreReadInBothWireForms_data();
    void configurationsAreReadInBothWireForms();
    void notificationsUpdateEntriesByCharger();
    void requestsCarryTheWholeConfiguration_data();
    void requestsCarryTheWholeConfiguration();
    void requestValuesAreClampedOrRefused_data();
    void requestValuesAreClampedOrRefused();
    void dischargeFloorNeedsVersionOnePointOne_data();
    void dischargeFloorNeedsVersionOnePointOne();
    void aReceivedEndTimeGoesBackUnchanged();
    void quickChangesToOneChargerDoNotUndoEachOther();
    void aRefusedChangeIsNotCarriedAlong();
    void chargingStatesFollowTheServer();
    void aFetchListsEachChargerOnceAndDropsTheUnlisted_data();
    void aFetchListsEachChargerOnceAndDropsTheUnlisted();
    void schedulesArriveWithTheFirstFetch();
    void anotherEngineStartsFromNothing();
    void anEngineDestroyedUnderTheOverlayIsForgotten();
    void requestsWithoutAnEngineSendNothing();
    void removingTheRootMeterClearsIt();
};

// The rows give the exact requests in the order they reach the server, so moving a request within
// the first fetch breaks them even if the same set is sent. "registered" tells whether the overlay
// also asks for the ZintuEnergy notifications.
void TestZintuEnergy::firstRequestsFollowTheVersionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<bool>("registered");

    const QString root = QStringLiteral("Energy.GetRootMeter");
    const QString phase = QStringLiteral("ZintuEnergy.GetPhasePowerLimit");
    const QString tolerance = QStringLiteral("ZintuEnergy.GetAcquisitionTolerance");
    const QString providers = QStringLiteral("ZintuEnergy.GetAvailableSpotMarketProviders");
    const QString schedules = QStringLiteral("ZintuEnergy.GetChargingSchedules");
    const QString limits = QStringLiteral("ZintuEnergy.GetBatteryLevelLimits");
    const QString consideration = QStringLiteral("ZintuEnergy.GetBatteryLevelConsideration");
    const QString infos = QStringLiteral("ZintuEnergy.GetChargingInfos");
    const QString lock = QStringLiteral("ZintuEnergy.GetLockOnUnplug");
    const QString configurations = QStringLiteral("ZintuEnergy.GetChargingConfigurations");
    const QString states = QStringLiteral("ZintuEnergy.GetChargingStates");
    const QString spotConfiguration = QStringLiteral("ZintuEnergy.GetSpotMarketConfiguration");
    const QString scores = QStringLiteral("ZintuEnergy.GetSpotMarketScoreEntries");

    // A null string, as opposed to the text that is there but empty in the next row. Neither leads
    // to a request.
    QTest::newRow("absent") << QString() << QStringList() << false;
    QTest::newRow("empty text") << QString(QLatin1String("")) << QStringList() << false;
    // Versions are ordered as text: "0.10" and "0.4" first differ at '1' and '4', so "0.10" is the
    // lower one. Comparing the parts as numbers would put 10 above 4 and start a fetch.
    QTest::newRow("0.10 orders below 0.4") << QStringLiteral("0.10") << QStringList() << false;
    // The oldest version that is fetched from. Chargers come as charging infos here, and locking
    // on unplug is one household value with a request of its own.
    QTest::newRow("0.4") << QStringLiteral("0.4") << QStringList{root, phase, tolerance, infos, lock} << true;
    // Adds the providers, the schedules and the two spot-market requests to those of 0.4.
    QTest::newRow("0.6") << QStringLiteral("0.6")
                         << QStringList{root, phase, tolerance, providers, schedules, infos, lock, spotConfiguration,
                                        scores}
                         << true;
    // Differs from 0.6 by the battery level consideration alone.
    QTest::newRow("0.9") << QStringLiteral("0.9")
                         << QStringList{root, phase, tolerance, providers, schedules, consideration, infos, lock,
                                        spotConfiguration, scores}
                         << true;
    // From here on, configurations and states take the place of the charging infos and of the
    // separate lock request.
    QTest::newRow("1.0") << QStringLiteral("1.0")
                         << QStringList{root, phase, tolerance, providers, schedules, consideration, configurations,
                                        states, spotConfiguration, scores}
                         << true;
    // The pair of battery level limits replaces the single consideration. As text, "1.10" is "1.1"
    // with one more character and so comes after it, which keeps it on the newer side of that
    // boundary.
    QTest::newRow("1.10 orders above 1.1")
            << QStringLiteral("1.10")
            << QStringList{root, phase, tolerance, providers, schedules, limits, configurations, states,
                           spotConfiguration, scores}
            << true;
}

// Compares the complete list of energy requests, so one too many fails as surely as one missing.
// The overlay is bound by hand here because the spy has to be in place before setEngine().
void TestZintuEnergy::firstRequestsFollowTheVersionText()
{
    QFETCH(QString, version);
    QFETCH(QStringList, methods);
    QFETCH(bool, registered);

    Session session(version);
    QVERIFY(session.connect());
    ZintuEnergy energy;
    QSignalSpy fetchingSpy(&energy, &ZintuEnergy::fetchingDataChanged);
    energy.setEngine(&session.engine);

    // Both halves are needed. fetchingData() is also false before a fetch has begun, so the spy
    // must have seen a change first. This holds for the rows without requests as well: the overlay
    // has to signal there too, or the wait runs out.
    QTRY_VERIFY(!fetchingSpy.isEmpty() && !energy.fetchingData());
    // Nothing more comes once the fetch has ended.
    QTRY_COMPARE(session.energyMethods(), methods);
    // Reads the newest notification request, whose namespace list is the one in force. It is
    // polled because the registration may reach the server later than the end of the fetch.
    QTRY_COMPARE(session.server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                         .params.value(QStringLiteral("namespaces")).toStringList().contains(QStringLiteral("ZintuEnergy")),
                 registered);
}

// Checks the values of the first fetch, then changes one and follows it through the request, the
// reply and the new value, and last looks at a reply that lacks its error field.
void TestZintuEnergy::householdValuesAreReadAndFollowTheServer()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    QCOMPARE(energy->rootMeterThingId(), session.server.home().thingId(QStringLiteral("Grid meter")));
    QCOMPARE(energy->phasePowerLimit(), 25.0);
    QCOMPARE(energy->acquisitionTolerance(), 0.4);
    // At 1.1 only the limits are fetched, yet both getters have to answer: the consideration below
    // reads the same 0.3 as the lower limit.
    QCOMPARE(energy->batteryLevelLowerLimit(), 0.3);
    QCOMPARE(energy->batteryLevelConsideration(), 0.3);
    QCOMPARE(energy->batteryLevelUpperLimit(), 0.8);

    // From 1.1 on the consideration travels as the lower limit.
    QSignalSpy replySpy(energy.get(), &ZintuEnergy::setBatteryLevelConsiderationReply);
    // Created after the first fetch, so it counts only what the set request brings about.
    QSignalSpy limitsSpy(energy.get(), &ZintuEnergy::batteryLevelLimitsChanged);
    // The returned id comes back as the first argument of the reply signal, which lets a caller
    // match a reply to its call.
    const int commandId = energy->setBatteryLevelConsideration(0.5);
    QVERIFY(replySpy.wait(TestBounds::pageSettles()));
    QCOMPARE(replySpy.at(0).at(0).toInt(), commandId);
    QCOMPARE(replySpy.at(0).at(1).value<ZintuEnergy::EnergyError>(), ZintuEnergy::EnergyErrorNoError);
    // The call named one value, but the request carries two. The upper limit goes out as held,
    // 0.8; without it the server would be sent half a pair.
    const TestServerRequest request = session.server.lastRequest(QStringLiteral("ZintuEnergy.SetBatteryLevelLimits"));
    QCOMPARE(request.params.value(QStringLiteral("batteryLevelLowerLimit")).toDouble(), 0.5);
    QCOMPARE(request.params.value(QStringLiteral("batteryLevelUpperLimit")).toDouble(), 0.8);
    // Polled, since the reply only says that the request was accepted and the new value may reach
    // the overlay after it.
    QTRY_COMPARE(energy->batteryLevelLowerLimit(), 0.5);
    QVERIFY(!limitsSpy.isEmpty());

    // A reply without "energyError" reports -1.
    session.server.setReply(QStringLiteral("ZintuEnergy.SetAcquisitionTolerance"), TestServerReply::success());
    QSignalSpy toleranceSpy(energy.get(), &ZintuEnergy::setAcquisitionToleranceReply);
    energy->setAcquisitionTolerance(0.6);
    QVERIFY(toleranceSpy.wait(TestBounds::pageSettles()));
    // Read as an int because -1 is the marker for "no usable answer" and is kept apart from
    // EnergyErrorNoError, so a reply without a verdict does not pass for success.
    QCOMPARE(toleranceSpy.at(0).at(1).toInt(), -1);
    // The requested 0.6 is not taken over on the strength of the call or of this reply; the value
    // held before stays.
    QCOMPARE(energy->acquisitionTolerance(), 0.4);
}

// Takes the limit through its three ways into the overlay, which are a set call, a notification
// and a refresh, and gives each a negative value to turn down.
void TestZintuEnergy::phasePowerLimitKeepsItsFractionAndRefusesNonsense()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    QSignalSpy replySpy(energy.get(), &ZintuEnergy::setPhasePowerLimitReply);
    // A request that was sent returns a positive id; -1 means that nothing went out. The value
    // 16.7 would show rounding to whole numbers on the way to the server or back.
    QVERIFY(energy->setPhasePowerLimit(16.7) > 0);
    QVERIFY(replySpy.wait(TestBounds::pageSettles()));
    QCOMPARE(session.server.lastRequest(QStringLiteral("ZintuEnergy.SetPhasePowerLimit"))
                     .params.value(QStringLiteral("phasePowerLimit")).toDouble(),
             16.7);
    QTRY_COMPARE(energy->phasePowerLimit(), 16.7);

    // Taken before the two refused calls, so the later comparison shows that neither added a
    // request.
    const int sent = session.server.requestCount(QStringLiteral("ZintuEnergy.SetPhasePowerLimit"));
    QCOMPARE(energy->setPhasePowerLimit(-1), -1);
    // NaN needs a test of its own because it compares false with any number: a check for "less
    // than zero" alone would let it through.
    QCOMPARE(energy->setPhasePowerLimit(qQNaN()), -1);
    QCOMPARE(session.server.requestCount(QStringLiteral("ZintuEnergy.SetPhasePowerLimit")), sent);

    // The notification path validates the same way.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.PhasePowerLimitChanged"),
                                    {{QStringLiteral("phasePowerLimit"), -3}});
    session.server.sendNotification(QStringLiteral("ZintuEnergy.PhasePowerLimitChanged"),
                                    {{QStringLiteral("phasePowerLimit"), QStringLiteral("lots")}});
    // The valid value comes last on purpose. Notifications on one connection are handled in order,
    // so once 20.5 shows, the negative one and the text have been dealt with and neither kept the
    // next from being read.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.PhasePowerLimitChanged"),
                                    {{QStringLiteral("phasePowerLimit"), 20.5}});
    QTRY_COMPARE(energy->phasePowerLimit(), 20.5);

    // A refresh with a negative value keeps the limit and reports failure.
    session.home.household.insert(QStringLiteral("phasePowerLimit"), -4);
    // The refresh signal carries the id and a success flag. The flag matters here because the
    // limit looks the same whether the refresh failed or merely brought nothing new.
    QSignalSpy refreshSpy(energy.get(), &ZintuEnergy::phasePowerLimitRefreshReply);
    const int refreshId = energy->refreshPhasePowerLimit();
    QVERIFY(refreshSpy.wait(TestBounds::pageSettles()));
    QCOMPARE(refreshSpy.at(0).at(0).toInt(), refreshId);
    QCOMPARE(refreshSpy.at(0).at(1).toBool(), false);
    QCOMPARE(energy->phasePowerLimit(), 20.5);

    // The counterpart with a good value. The whole number 16 has to arrive as 16.0, and the step
    // from 20.5 gives exactly one change signal.
    session.home.household.insert(QStringLiteral("phasePowerLimit"), 16);
    QSignalSpy changedSpy(energy.get(), &ZintuEnergy::phasePowerLimitChanged);
    energy->refreshPhasePowerLimit();
    QVERIFY(refreshSpy.wait(TestBounds::pageSettles()));
    // Index 1, since the same spy already holds the failed refresh at index 0.
    QCOMPARE(refreshSpy.at(1).at(1).toBool(), true);
    QCOMPARE(changedSpy.count(), 1);
    QCOMPARE(energy->phasePowerLimit(), 16.0);
}

// Covers both kinds of failure: a single refresh that must not touch the held value, and a list
// request that must not keep the first fetch from ending.
void TestZintuEnergy::errorRepliesLeaveTheHeldValuesAlone()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    // The error reply also carries a phase power limit of 0. The overlay has to look at the status
    // before the parameters, or this 0 would replace the 25.0 held since the first fetch.
    session.server.setReply(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"),
                            TestServerReply::error(QStringLiteral("Permission denied."),
                                                   {{QStringLiteral("phasePowerLimit"), 0}}));
    QSignalSpy refreshSpy(energy.get(), &ZintuEnergy::phasePowerLimitRefreshReply);
    energy->refreshPhasePowerLimit();
    QVERIFY(refreshSpy.wait(TestBounds::pageSettles()));
    QCOMPARE(refreshSpy.at(0).at(1).toBool(), false);
    QCOMPARE(energy->phasePowerLimit(), 25.0);

    // The first fetch of another overlay ends although a list request fails,
    // and the failure is no empty list.
    session.server.setReply(QStringLiteral("ZintuEnergy.GetChargingStates"),
                            TestServerReply::error(QStringLiteral("Internal error")));
    // A second overlay on the same engine, while the first one still lives. Its own fetch meets
    // the scripted failure; the wait inside boundOverlay() shows that a failed list still counts
    // as answered.
    auto second = boundOverlay(session);
    QVERIFY(second);
    QCOMPARE(second->chargingStates()->rowCount(), 0);
    // The two configurations show that only the failed list stays empty and the others are filled
    // as usual.
    QCOMPARE(second->chargingConfigurations()->rowCount(), 2);
}

// A value whose fetch failed is in once a notification brings it whole, as
// its fetch would have: a household value or the whole list of schedules.
// One that names a value in part, or one charger of a list, leaves it
// failed.
void TestZintuEnergy::aNotificationThatCarriesAValueWholeBringsItIn_data()
{
    // Each row names the request that is made to fail, the notification that follows it, and
    // whether its parameters are enough to stand in for the missing fetch.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<bool>("whole");

    // Names just one charger, with a random id. One entry cannot tell which other chargers belong
    // in the list.
    const QVariantMap state{{QStringLiteral("chargingState"),
                             QVariantMap{{QStringLiteral("evChargerId"), QUuid::createUuid()}}}};
    QTest::newRow("root meter") << "1.1" << "Energy.GetRootMeter" << "Energy.RootMeterChanged"
                                << QVariantMap{{QStringLiteral("rootMeterThingId"), QUuid::createUuid()}} << true;
    QTest::newRow("phase power limit") << "1.1" << "ZintuEnergy.GetPhasePowerLimit" << "ZintuEnergy.PhasePowerLimitChanged"
                                       << QVariantMap{{QStringLiteral("phasePowerLimit"), 20}} << true;
    // The right notification, but without the value. Its arrival alone must not mark the limit as
    // loaded.
    QTest::newRow("a phase power limit without its value")
            << "1.1" << "ZintuEnergy.GetPhasePowerLimit" << "ZintuEnergy.PhasePowerLimitChanged" << QVariantMap() << false;
    QTest::newRow("acquisition tolerance")
            << "1.1" << "ZintuEnergy.GetAcquisitionTolerance" << "ZintuEnergy.AcquisitionToleranceChanged"
            << QVariantMap{{QStringLiteral("acquisitionTolerance"), 0.3}} << true;
    // Both limits together make up the value that GetBatteryLevelLimits would have brought; the
    // next row leaves one out and has to stay failed.
    QTest::newRow("battery level limits")
            << "1.1" << "ZintuEnergy.GetBatteryLevelLimits" << "ZintuEnergy.BatteryLevelLimitsChanged"
            << QVariantMap{{QStringLiteral("batteryLevelLowerLimit"), 0.4}, {QStringLiteral("batteryLevelUpperLimit"), 0.8}}
            << true;
    QTest::newRow("the lower battery level limit alone")
            << "1.1" << "ZintuEnergy.GetBatteryLevelLimits" << "ZintuEnergy.BatteryLevelLimitsChanged"
            << QVariantMap{{QStringLiteral("batteryLevelLowerLimit"), 0.4}} << false;
    // Uses 0.9 because the consideration is fetched by itself only there; at 1.1 the limits
    // request takes its place, so this method would never be marked as failed.
    QTest::newRow("battery level consideration")
            << "0.9" << "ZintuEnergy.GetBatteryLevelConsideration" << "ZintuEnergy.BatteryLevelConsiderationChanged"
            << QVariantMap{{QStringLiteral("batteryLevelConsideration"), 0.4}} << true;
    // Also at 0.9, since from 1.0 on the first fetch no longer asks for this household value.
    QTest::newRow("lock on unplug") << "0.9" << "ZintuEnergy.GetLockOnUnplug" << "ZintuEnergy.LockOnUnplugChanged"
                                    << QVariantMap{{QStringLiteral("lockOnUnplug"), true}} << true;
    // An empty list is still a whole one: the key is there and says that no schedules exist. The
    // next row lacks the key and therefore says nothing.
    QTest::newRow("charging schedules") << "1.1" << "ZintuEnergy.GetChargingSchedules" << "ZintuEnergy.ChargingSchedulesChanged"
                                        << QVariantMap{{QStringLiteral("chargingSchedules"), QVariantList()}} << true;
    QTest::newRow("schedules without their list")
            << "1.1" << "ZintuEnergy.GetChargingSchedules" << "ZintuEnergy.ChargingSchedulesChanged" << QVariantMap()
            << false;
    QTest::newRow("one charger's state") << "1.1" << "ZintuEnergy.GetChargingStates" << "ZintuEnergy.ChargingStateChanged"
                                         << state << false;
}

// Lets one request of the first fetch fail, sends one notification and looks at the state recorded
// for that request. listStates() and loadFailures() both go by the name of the method that fetches
// the value.
void TestZintuEnergy::aNotificationThatCarriesAValueWholeBringsItIn()
{
    QFETCH(QString, version);
    QFETCH(QString, method);
    QFETCH(QString, notification);
    QFETCH(QVariantMap, params);
    QFETCH(bool, whole);

    Session session(version);
    // Scripted before the overlay is bound, so its very first request for this value already
    // fails.
    session.server.setReply(method, TestServerReply::error(QStringLiteral("Not now")));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    QCOMPARE(energy->listStates().value(method).toInt(), int(ListState::Failed));
    QVERIFY(energy->loadFailures().contains(method));

    // Starts after the fetch has ended; the state changes of the fetch itself would spoil the
    // count below.
    QSignalSpy statesChanged(energy.get(), &ZintuEnergy::listStatesChanged);
    session.server.sendNotification(notification, params);
    // A full round trip makes sure that the notification has been handled. Polling would not do
    // for the rows where nothing may change, because their expectation already holds before it
    // arrives.
    QVERIFY(session.fixture.sync());
    QCOMPARE(energy->listStates().value(method).toInt(), int(whole ? ListState::In : ListState::Failed));
    QCOMPARE(energy->loadFailures().contains(method), !whole);
    // Exactly one signal for the step from Failed to In, and none when the notification leaves the
    // state as it was.
    QCOMPARE(statesChanged.count(), whole ? 1 : 0);
}

// Two ways for a set request to fail without a meaningful energy error: no reply at all, and a
// reply whose status and content disagree.
void TestZintuEnergy::failedSetRequestsReplyAsErrors_data()
{
    QTest::addColumn<bool>("linkDrops");
    QTest::newRow("lost with the link") << true;
    QTest::newRow("an error reply carrying no error") << false;
}

// In both rows the caller must get one reply signal with its own command id, so that nobody who
// waits for an answer hangs.
void TestZintuEnergy::failedSetRequestsReplyAsErrors()
{
    QFETCH(bool, linkDrops);
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    const QString method = QStringLiteral("Energy.SetRootMeter");
    // With none() the server stays silent, so only the lost connection can end the request. The
    // other row puts EnergyErrorNoError into an error reply, to see which of the two the overlay
    // believes.
    session.server.setReply(method, linkDrops ? TestServerReply::none()
                                              : TestServerReply::error(QStringLiteral("Internal error"),
                                                                       {{QStringLiteral("energyError"),
                                                                         QStringLiteral("EnergyErrorNoError")}}));
    QSignalSpy replySpy(energy.get(), &ZintuEnergy::setRootMeterReply);

    const int commandId = energy->setRootMeterThingId(session.home.garageWallboxId());
    // The request must have arrived before the link is cut, or the test would be about a request
    // that was never sent.
    QVERIFY(session.server.waitForRequest(method));
    if (linkDrops)
        session.server.closeConnections();
    QTRY_COMPARE(replySpy.count(), 1);
    QCOMPARE(replySpy.at(0).at(0).toInt(), commandId);
    // The failed status outweighs the "no error" in its parameters, and a lost link reports the
    // same -1.
    QCOMPARE(replySpy.at(0).at(1).toInt(), -1);
}

// Follows the spot market from the first fetch through switching off and on to a score update. The
// home starts with the market enabled and its first provider chosen.
void TestZintuEnergy::spotMarketListsProvidersAndNeedsAProviderToEnable()
{
    Session session(QStringLiteral("1.1"));
    const QDateTime start(QDate(2024, 6, 17), QTime(15, 0));
    // Filled in before connecting, so the entries come with the first fetch. The hour from 15:00
    // is weighted 0.2 and the one from 16:00 is weighted 0.9, which makes the second the better
    // one.
    session.home.scoreEntries = {
        QVariantMap{{QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
                    {QStringLiteral("endDateTime"), start.addSecs(3600).toSecsSinceEpoch()},
                    {QStringLiteral("value"), 120.5},
                    {QStringLiteral("weighting"), 0.2}},
        QVariantMap{{QStringLiteral("startDateTime"), start.addSecs(3600).toSecsSinceEpoch()},
                    {QStringLiteral("endDateTime"), start.addSecs(7200).toSecsSinceEpoch()},
                    {QStringLiteral("value"), 80.1},
                    {QStringLiteral("weighting"), 0.9}}};
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    SpotMarketProviderInfos *providers = energy->availableSpotMarketProviders();
    // Watches the model from here on and reports wrong row or change signals as test failures,
    // also those caused by later notifications.
    QAbstractItemModelTester tester(providers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(providers->rowCount(), 2);
    // Country names depend on the locale, so the expected text is built by the same QLocale call
    // and not written out.
    QCOMPARE(providers->get(0)->country(), QLocale::territoryToString(QLocale::Austria));
    QCOMPARE(providers->get(1)->country(), QLocale::territoryToString(QLocale::Germany));
    QCOMPARE(providers->get(1)->website(), QUrl(QStringLiteral("https://rhine.example")));
    QVERIFY(energy->spotMarketAvailable());
    QVERIFY(energy->spotMarketEnabled());
    QCOMPARE(energy->spotMarketProviderId(), providers->get(0)->providerId());
    QCOMPARE(energy->spotMarketScoreEntries()->rowCount(), 2);
    // Rank 1 goes to the highest weighting, here the 0.9 of the second entry.
    QCOMPARE(energy->spotMarketScoreEntries()->get(1)->ranking(), 1u);

    // The market is already on with a provider, yet enabling it without naming one is refused; the
    // current provider is not filled in silently.
    QCOMPARE(energy->setSpotMarketConfiguration(true), -1);
    // The round trip lets a request that was sent by mistake arrive before it is counted.
    QVERIFY(session.fixture.sync());
    QCOMPARE(session.server.requestCount(QStringLiteral("ZintuEnergy.SetSpotMarketConfiguration")), 0);

    QSignalSpy replySpy(energy.get(), &ZintuEnergy::setSpotMarketConfigurationReply);
    QSignalSpy enabledSpy(energy.get(), &ZintuEnergy::spotMarketEnabledChanged);
    // A provider is given although the market is being switched off. The comparison of the whole
    // parameter map below shows that it is left out of the request.
    energy->setSpotMarketConfiguration(false, providers->get(1)->providerId());
    QVERIFY(replySpy.wait(TestBounds::pageSettles()));
    QCOMPARE(session.server.lastRequest(QStringLiteral("ZintuEnergy.SetSpotMarketConfiguration")).params,
             QVariantMap({{QStringLiteral("enabled"), false}}));
    // One signal for the step from on to off; polled, because the change may come after the reply.
    QTRY_COMPARE(enabledSpy.count(), 1);
    QVERIFY(!energy->spotMarketEnabled());
    // Switching off keeps the entries.
    QCOMPARE(energy->spotMarketScoreEntries()->rowCount(), 2);

    // Enabling does send the provider, and the overlay then shows the second one in place of the
    // first.
    energy->setSpotMarketConfiguration(true, providers->get(1)->providerId());
    QVERIFY(replySpy.wait(TestBounds::pageSettles()));
    QCOMPARE(session.server.lastRequest(QStringLiteral("ZintuEnergy.SetSpotMarketConfiguration"))
                     .params.value(QStringLiteral("providerId")).toUuid(),
             providers->get(1)->providerId());
    QTRY_COMPARE(energy->spotMarketProviderId(), providers->get(1)->providerId());

    // The server's score update merges by start.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.SpotMarketScoreEntriesChanged"),
                                    {{QStringLiteral("spotMarketScoreEntries"),
                                      QVariantList{QVariantMap{{QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
                                                               {QStringLiteral("endDateTime"),
                                                                start.addSecs(3600).toSecsSinceEpoch()},
                                                               {QStringLiteral("value"), 120.5},
                                                               {QStringLiteral("weighting"), 1.5}}}}});
    // Only the first hour was sent again, now weighted 1.5. That beats 0.9, so the first entry
    // takes rank 1. Its value is still 120.5, so the rank follows the weighting and not the value.
    // The untouched second hour keeps the count at two.
    QTRY_COMPARE(energy->spotMarketScoreEntries()->get(0)->ranking(), 1u);
    QCOMPARE(energy->spotMarketScoreEntries()->rowCount(), 2);
}

// One home is read in the older info form and in the newer configuration form. Each row holds the
// three fields in which the results differ; what the forms share is checked in the test itself.
void TestZintuEnergy::configurationsAreReadInBothWireForms_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<uint>("dischargeFloor");
    QTest::addColumn<bool>("stopOnTarget");
    QTest::addColumn<uint>("dailySpotMarket");

    // The info form has no discharge floor or stop flag, and carries the
    // spot-market share from 0.6 on ("0.10" orders below).
    QTest::newRow("info 0.5") << QStringLiteral("0.5") << 30u << false << 0u;
    // This row ends early in the test, which only checks that nothing is listed, so the three
    // expected values are not compared for it.
    QTest::newRow("info 0.10") << QStringLiteral("0.10") << 30u << false << 0u;
    // The floor of 30 and the cleared stop flag are what the overlay shows when the wire form has
    // no such fields; the spot-market share of 20 is read from the server.
    QTest::newRow("info 0.9") << QStringLiteral("0.9") << 30u << false << 20u;
    // The home itself holds 40 and a set stop flag, so this row would fail if the overlay went on
    // showing its defaults.
    QTest::newRow("configuration 1.1") << QStringLiteral("1.1") << 40u << true << 20u;
}

void TestZintuEnergy::configurationsAreReadInBothWireForms()
{
    QFETCH(QString, version);
    QFETCH(uint, dischargeFloor);
    QFETCH(bool, stopOnTarget);
    QFETCH(uint, dailySpotMarket);

    Session session(version);
    QVERIFY(session.connect());
    ZintuEnergy energy;
    energy.setEngine(&session.engine);
    if (version == QLatin1String("0.10")) {
        // Below "0.4": nothing is fetched; read the notification form instead.
        session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingInfoAdded"),
                                        {{QStringLiteral("chargingInfo"),
                                          EnergyHome::toChargingInfo(session.home.chargingConfigurations.at(0).toMap())}});
        // After the round trip the notification has been delivered. The empty list below then
        // means that the overlay took no notice of it, not that it was still on its way.
        QVERIFY(session.fixture.sync());
        QCOMPARE(energy.chargingConfigurations()->rowCount(), 0);
        return;
    }
    QTRY_VERIFY(!energy.fetchingData());

    ChargingConfigurations *configurations = energy.chargingConfigurations();
    QAbstractItemModelTester tester(configurations, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(configurations->rowCount(), 2);
    // Looked up by id, so the checks that follow do not depend on the order of the chargers.
    ChargingConfiguration *garage = configurations->getChargingConfiguration(session.home.garageWallboxId());
    QVERIFY(garage);
    QCOMPARE(garage->chargingMode(), ZintuEnergyUtils::ChargingModeEcoWithTargetTime);
    QCOMPARE(garage->assignedCarId(), session.home.familyCarId());
    // 1718694000 is 07:00 UTC on 18 June 2024. The wire carries seconds since the epoch, and the
    // overlay hands them out as local time.
    QCOMPARE(garage->endDateTime(), QDateTime::fromSecsSinceEpoch(1718694000));
    QCOMPARE(garage->endDateTime().time(), QTime(9, 0)); // 07:00 UTC in summer
    QCOMPARE(garage->repeatDays(), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(garage->targetPercentage(), 80u);
    QCOMPARE(garage->dischargeFloorPercentage(), dischargeFloor);
    QCOMPARE(garage->stopOnTargetPercentage(), stopOnTarget);
    QCOMPARE(garage->dailySpotMarketPercentage(), dailySpotMarket);
    // The role is found by its name, the way QML uses it, so the test does not depend on role
    // numbers.
    const int modeRole = configurations->roleNames().key("chargingMode");
    // The role gives the mode as a plain number: 2 is the value of ChargingModeEcoWithTargetTime,
    // which the garage charger is in.
    QCOMPARE(configurations->data(configurations->index(0), modeRole).toInt(), 2);
    // A charger without a car has a null id, not a missing entry.
    QCOMPARE(configurations->getChargingConfiguration(session.home.carportWallboxId())->assignedCarId(), QUuid());
}

// Sends changes, additions and removals by hand and checks that the entry is chosen by charger id.
// The garage pointer is fetched once and read throughout, so updates have to go into the existing
// object and not replace it.
void TestZintuEnergy::notificationsUpdateEntriesByCharger()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    ChargingConfigurations *configurations = energy->chargingConfigurations();
    QAbstractItemModelTester tester(configurations, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChargingConfiguration *garage = configurations->getChargingConfiguration(session.home.garageWallboxId());

    // A copy of the object the home already served. With one field altered, exactly one role may
    // be reported as changed.
    QVariantMap changed = session.home.chargingConfigurations.at(0).toMap();
    changed.insert(QStringLiteral("stopOnTargetPercentage"), false);
    QSignalSpy dataSpy(configurations, &QAbstractItemModel::dataChanged);
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                    {{QStringLiteral("chargingConfiguration"), changed}});
    QTRY_VERIFY(!garage->stopOnTargetPercentage());
    QCOMPARE(dataSpy.count(), 1);
    // The third argument of dataChanged() is the list of roles. An empty list would mean "anything
    // may have changed" and make views read the whole row again.
    QCOMPARE(dataSpy.at(0).at(2).value<QList<int>>(),
             QList<int>({configurations->roleNames().key("stopOnTargetPercentage")}));

    // An added notification for a known charger updates it.
    changed.insert(QStringLiteral("targetPercentage"), 90);
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationAdded"),
                                    {{QStringLiteral("chargingConfiguration"), changed}});
    QTRY_COMPARE(garage->targetPercentage(), 90u);
    QCOMPARE(configurations->rowCount(), 2);

    // An unknown charger's change is ignored; its removal removes nothing.
    QVariantMap stranger = changed;
    // A new id makes this a charger that the overlay has never listed. A change notification must
    // not create an entry for it.
    stranger.insert(QStringLiteral("evChargerId"), QUuid::createUuid());
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                    {{QStringLiteral("chargingConfiguration"), stranger}});
    // Two removals for the same charger, in the info form and in the configuration form, which
    // name the id by different keys. Together they may cost the list one row only.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingInfoRemoved"),
                                    {{QStringLiteral("evChargerId"), session.home.carportWallboxId()}});
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationRemoved"),
                                    {{QStringLiteral("evChargerThingId"), session.home.carportWallboxId()}});
    // Doubles as the check on the unknown charger: its notification came earlier on the same
    // connection, so an entry made for it would leave two rows here.
    QTRY_COMPARE(configurations->rowCount(), 1);
    QCOMPARE(configurations->getChargingConfiguration(session.home.carportWallboxId()), nullptr);
}

// "call" picks the overlay method in the test, "method" is the request that must result, and
// "expected" lists only the fields worth checking, with values from the home where the call should
// leave them alone.
void TestZintuEnergy::requestsCarryTheWholeConfiguration_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantMap>("expected");
    // Each kind of change has its own reply signal, so the row names the one to watch in the text
    // form that QSignalSpy accepts.
    QTest::addColumn<QByteArray>("replySignal");

    const QString configuration = QStringLiteral("ZintuEnergy.SetChargingConfiguration");
    const QString info = QStringLiteral("ZintuEnergy.SetChargingInfo");
    const QByteArray modeReply = SIGNAL(setChargingModeReply(int, ZintuEnergy::EnergyError));

    // Only the mode changes. Target 80, the open lock and the floor of 40 are the garage charger's
    // own values, which have to travel along.
    QTest::newRow("manual, 1.1") << "1.1" << "manual" << configuration
                                 << QVariantMap{{"chargingMode", "ChargingModeNormal"}, {"targetPercentage", 80},
                                                {"lockOnUnplug", false}, {"dischargeFloorPercentage", 40}}
                                 << modeReply;
    // At 0.9 the change goes out in the info form, and the end time stays in it although eco mode
    // was asked for without one.
    QTest::newRow("eco, 0.9") << "0.9" << "eco" << info
                              << QVariantMap{{"chargingMode", "ChargingModeEco"}, {"targetPercentage", 80},
                                             {"endDateTime", 1718694000}, {"spotMarketChargingEnabled", true}}
                              << modeReply;
    QTest::newRow("eco, 1.0") << "1.0" << "eco" << configuration
                              << QVariantMap{{"chargingMode", "ChargingModeEco"}, {"stopOnTargetPercentage", true}}
                              << modeReply;
    // The end time is 08:00 local time on 19 June, which is 06:00 UTC or 1718776800. The call
    // passes 750 milliseconds more, and they have to be dropped.
    QTest::newRow("target time, 1.1")
            << "1.1" << "targetTime" << configuration
            << QVariantMap{{"chargingMode", "ChargingModeEcoWithTargetTime"}, {"targetPercentage", 70},
                           {"repeatDays", QVariantList{6, 7}}, {"endDateTime", 1718776800}}
            << modeReply;
    QTest::newRow("spot market, 0.7") << "0.7" << "spotMarket" << info
                                      << QVariantMap{{"dailySpotMarketPercentage", 35},
                                                     {"spotMarketChargingEnabled", true}}
                                      << QByteArray(SIGNAL(setChargerSpotMarketSettingsReply(int, ZintuEnergy::EnergyError)));
    // At 0.9 the other changes use the info form, but that form has no lockOnUnplug, so this one
    // goes out as a configuration.
    QTest::newRow("lock on unplug, 0.9") << "0.9" << "lock" << configuration
                                         << QVariantMap{{"lockOnUnplug", true}, {"chargingMode", "ChargingModeEcoWithTargetTime"}}
                                         << QByteArray(SIGNAL(setLockOnUnplugSettingsReply(int, ZintuEnergy::EnergyError)));
    QTest::newRow("stop on target, 1.1") << "1.1" << "stop" << configuration
                                         << QVariantMap{{"stopOnTargetPercentage", false}}
                                         << QByteArray(SIGNAL(setStopOnTargetPercentageSettingsReply(int, ZintuEnergy::EnergyError)));
    // A new target must not reset the rest: the mode and the repeat days 1 to 5 are sent as they
    // were.
    QTest::newRow("target, 1.1") << "1.1" << "target" << configuration
                                 << QVariantMap{{"targetPercentage", 55}, {"repeatDays", QVariantList{1, 2, 3, 4, 5}},
                                                {"chargingMode", "ChargingModeEcoWithTargetTime"}}
                                 << QByteArray(SIGNAL(setTargetPercentageSettingsReply(int, ZintuEnergy::EnergyError)));
    // "company" is a placeholder. The car's id belongs to the home, which does not exist yet when
    // the rows are built, so the test puts it in later.
    QTest::newRow("car, 0.9") << "0.9" << "car" << info << QVariantMap{{"assignedCarId", "company"}}
                              << QByteArray(SIGNAL(assignCarReply(int, ZintuEnergy::EnergyError)));
    // The call asks for target 20 and floor 30. The floor stands and the target is raised to 35,
    // five above it.
    QTest::newRow("discharge floor, 1.1") << "1.1" << "floor" << configuration
                                          << QVariantMap{{"dischargeFloorPercentage", 30}, {"targetPercentage", 35}}
                                          << QByteArray(SIGNAL(setChargerDischargeFloorSettingsReply(int, ZintuEnergy::EnergyError)));
}

void TestZintuEnergy::requestsCarryTheWholeConfiguration()
{
    QFETCH(QString, version);
    QFETCH(QString, call);
    QFETCH(QString, method);
    QFETCH(QVariantMap, expected);
    QFETCH(QByteArray, replySignal);

    Session session(version);
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    const QUuid garage = session.home.garageWallboxId();

    QSignalSpy replySpy(energy.get(), replySignal.constData());
    // Stays at -1 if a row names a call that the chain below does not know, so a misspelt row
    // fails at the id check and is not passed over.
    int commandId = -1;
    if (call == QLatin1String("manual"))
        commandId = energy->setChargingModeManual(garage);
    else if (call == QLatin1String("eco"))
        commandId = energy->setChargingModeEco(garage);
    else if (call == QLatin1String("targetTime"))
        commandId = energy->setChargingModeEcoWithTargetDateTime(
                garage, QDateTime(QDate(2024, 6, 19), QTime(8, 0, 0, 750)), 70, {6, 7});
    else if (call == QLatin1String("spotMarket"))
        commandId = energy->setChargerSpotMarketSettings(garage, 35);
    else if (call == QLatin1String("lock"))
        commandId = energy->setLockOnUnplugSettings(garage, true);
    else if (call == QLatin1String("stop"))
        commandId = energy->setStopOnTargetPercentageSettings(garage, false);
    else if (call == QLatin1String("target"))
        commandId = energy->setTargetPercentageSettings(garage, 55);
    else if (call == QLatin1String("car"))
        commandId = energy->assignCar(garage, session.home.companyCarId());
    else if (call == QLatin1String("floor"))
        commandId = energy->setChargerDischargeFloorSettings(garage, 20, 30);
    QVERIFY(commandId > 0);

    // Until the server's notification, the local copy stays as it was.
    QCOMPARE(energy->chargingConfigurations()->getChargingConfiguration(garage)->targetPercentage(), 80u);
    // The reply is awaited before the request is read, so the server's newest request is sure to
    // be the one just made.
    QVERIFY(replySpy.wait(TestBounds::pageSettles()));
    QCOMPARE(replySpy.at(0).at(0).toInt(), commandId);
    QCOMPARE(replySpy.at(0).at(1).toInt(), int(ZintuEnergy::EnergyErrorNoError));

    // The two forms also name their object differently, and the key follows from the end of the
    // method name: SetChargingInfo goes with chargingInfo.
    const QString key = method.endsWith(QLatin1String("Info")) ? QStringLiteral("chargingInfo")
                                                              : QStringLiteral("chargingConfiguration");
    const QVariantMap object = sentConfiguration(session.server, method, key);
    QCOMPARE(object.value(QStringLiteral("evChargerId")).toUuid(), garage);
    // Looks at the listed fields only; others in the object are no concern of the row.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        QVariant value = it.value();
        if (value == QLatin1String("company"))
            value = session.home.companyCarId();
        // Text is compared as text and ids as QUuid. The rest goes through QJsonValue, because a
        // number may come back from JSON in another numeric type than the int in the row, and both
        // become the same JSON number.
        if (value.userType() == QMetaType::QString && QUuid::fromString(value.toString()).isNull())
            QCOMPARE(object.value(it.key()).toString(), value.toString());
        else if (value.userType() == QMetaType::QUuid)
            QCOMPARE(object.value(it.key()).toUuid(), value.toUuid());
        else
            QCOMPARE(QJsonValue::fromVariant(object.value(it.key())), QJsonValue::fromVariant(value));
    }
    // The info form must not gain a field it does not know, even though the overlay holds the
    // value.
    if (key == QLatin1String("chargingInfo"))
        QVERIFY(!object.contains(QStringLiteral("lockOnUnplug")));
}

// A target is brought into the range 1 to 100 and then sent, not refused.
void TestZintuEnergy::requestValuesAreClampedOrRefused_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("sent");

    QTest::newRow("0 becomes 1") << 0 << 1;
    // Clamping has to happen while the number is still signed: turned into an unsigned one first,
    // -5 would be huge and end up as 100.
    QTest::newRow("a negative target becomes 1, not 100") << -5 << 1;
    QTest::newRow("150 becomes 100") << 150 << 100;
    QTest::newRow("55 stays") << 55 << 55;
}

// First shows the clamped target on the wire, then runs calls that cannot be mended by clamping
// and must send nothing.
void TestZintuEnergy::requestValuesAreClampedOrRefused()
{
    QFETCH(int, target);
    QFETCH(int, sent);

    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    const QUuid garage = session.home.garageWallboxId();

    QVERIFY(energy->setTargetPercentageSettings(garage, target) > 0);
    QVERIFY(session.server.waitForRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration")));
    QCOMPARE(sentConfiguration(session.server, QStringLiteral("ZintuEnergy.SetChargingConfiguration"),
                               QStringLiteral("chargingConfiguration"))
                     .value(QStringLiteral("targetPercentage")).toInt(),
             sent);

    // Nothing is sent for an invalid end time, impossible days or an unknown charger.
    QCOMPARE(energy->setChargingModeEcoWithTargetDateTime(garage, QDateTime(), 80), -1);
    // The end time is valid here, so the refusal is due to the days: 0 and 8 lie just outside 1 to
    // 7.
    QCOMPARE(energy->setChargingModeEcoWithTargetDateTime(garage, now.addDays(1), 80, {0, 8}), -1);
    QCOMPARE(energy->assignCar(QUuid::createUuid(), session.home.familyCarId()), -1);
    // The same refusal for a mode change. A request carries the whole configuration, and for a
    // charger that is not listed there is none to start from.
    QCOMPARE(energy->setChargingModeEco(QUuid::createUuid()), -1);
    QVERIFY(session.fixture.sync());
    // The one request is the clamped target from above; the round trip before would have brought
    // in any other.
    QCOMPARE(session.server.requestCount(QStringLiteral("ZintuEnergy.SetChargingConfiguration")), 1);
}

// A sentTarget of -1 marks a row in which nothing may be sent.
void TestZintuEnergy::dischargeFloorNeedsVersionOnePointOne_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("floor");
    QTest::addColumn<int>("sentTarget");
    QTest::addColumn<int>("sentFloor");

    // The configuration form exists at 1.0, but the discharge floor only comes with 1.1, so the
    // call is refused and not sent without its floor.
    QTest::newRow("1.0 sends nothing") << "1.0" << 80 << 10 << -1 << -1;
    QTest::newRow("1.10 sends") << "1.10" << 80 << 10 << 80 << 10;
    // The target has to lie at least five above the floor: 30 + 5 = 35 replaces the 20 asked for.
    QTest::newRow("target raised above the floor") << "1.1" << 20 << 30 << 35 << 30;
    // The floor stops at 95, which leaves room for a target of 100 above it.
    QTest::newRow("floor capped at 95") << "1.1" << 100 << 99 << 100 << 95;
    // The floor is first raised from -30 to 0, and then the target follows from it: 0 + 5 = 5.
    QTest::newRow("negative values") << "1.1" << -20 << -30 << 5 << 0;
}

void TestZintuEnergy::dischargeFloorNeedsVersionOnePointOne()
{
    QFETCH(QString, version);
    QFETCH(int, target);
    QFETCH(int, floor);
    QFETCH(int, sentTarget);
    QFETCH(int, sentFloor);

    Session session(version);
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    const int commandId = energy->setChargerDischargeFloorSettings(session.home.garageWallboxId(), target, floor);
    // For the refused row the return value is the whole test; waiting for a request would only run
    // into the timeout.
    if (sentTarget < 0) {
        QCOMPARE(commandId, -1);
        return;
    }
    QVERIFY(session.server.waitForRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration")));
    const QVariantMap object = sentConfiguration(session.server, QStringLiteral("ZintuEnergy.SetChargingConfiguration"),
                                                 QStringLiteral("chargingConfiguration"));
    QCOMPARE(object.value(QStringLiteral("targetPercentage")).toInt(), sentTarget);
    QCOMPARE(object.value(QStringLiteral("dischargeFloorPercentage")).toInt(), sentFloor);
}

// The overlay shows a substitute for an end time it cannot use, but must not write that substitute
// to the server when the user changes something else.
void TestZintuEnergy::aReceivedEndTimeGoesBackUnchanged()
{
    Session session(QStringLiteral("1.1"));
    // 2 to the power of 62 seconds. In milliseconds, which is how QDateTime counts, it would no
    // longer fit into 64 bits. Being a power of two, it also survives JSON exactly if it passes
    // through a double.
    const qint64 outOfRange = Q_INT64_C(1) << 62;
    QVariantMap garage = session.home.chargingConfigurations.at(0).toMap();
    garage.insert(QStringLiteral("endDateTime"), outOfRange);
    // Put back into the list as a whole, since "garage" is a copy, and done before connecting so
    // that the first fetch delivers it.
    session.home.chargingConfigurations[0] = garage;
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    // Shown as tomorrow 07:00, the server's own value goes back.
    ChargingConfiguration *configuration =
            energy->chargingConfigurations()->getChargingConfiguration(session.home.garageWallboxId());
    QCOMPARE(configuration->endDateTime(), QDateTime(now.date().addDays(1), QTime(7, 0)));
    // Any change will do; switching to eco sends the whole configuration and the end time with it.
    QVERIFY(energy->setChargingModeEco(session.home.garageWallboxId()) > 0);
    QVERIFY(session.server.waitForRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration")));
    QCOMPARE(sentConfiguration(session.server, QStringLiteral("ZintuEnergy.SetChargingConfiguration"),
                               QStringLiteral("chargingConfiguration"))
                     .value(QStringLiteral("endDateTime")).toLongLong(),
             outOfRange);
}

// Each request carries the whole configuration, so a second change built on an outdated copy would
// undo the first. The test covers the gap between an accepted reply and the notification that
// confirms it.
void TestZintuEnergy::quickChangesToOneChargerDoNotUndoEachOther()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    const QUuid garage = session.home.garageWallboxId();
    const QString method = QStringLiteral("ZintuEnergy.SetChargingConfiguration");
    const QString key = QStringLiteral("chargingConfiguration");

    // Keeps the home from announcing changes by itself, so the test decides when the confirming
    // notification comes.
    session.home.notifyChanges = false;
    QSignalSpy targetSpy(energy.get(), &ZintuEnergy::setTargetPercentageSettingsReply);
    energy->setTargetPercentageSettings(garage, 55);
    // The change to 55 is now accepted but not yet confirmed, and the next call has to build on
    // it.
    QVERIFY(targetSpy.wait(TestBounds::pageSettles()));
    energy->setLockOnUnplugSettings(garage, true);
    QVERIFY(session.server.waitForRequests(method, 2));
    // Were the second request built on the overlay's visible entry, it would still say 80 and take
    // back the change the server just accepted.
    QVariantMap second = sentConfiguration(session.server, method, key);
    QCOMPARE(second.value(QStringLiteral("targetPercentage")).toInt(), 55);
    QCOMPARE(second.value(QStringLiteral("lockOnUnplug")).toBool(), true);

    // The server's notification confirms both; later requests build on it.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                    {{key, session.home.chargingConfiguration(garage)}});
    QTRY_COMPARE(energy->chargingConfigurations()->getChargingConfiguration(garage)->targetPercentage(), 55u);
    QCOMPARE(energy->chargingConfigurations()->getChargingConfiguration(garage)->lockOnUnplug(), true);
    QVariantMap changed = session.home.chargingConfiguration(garage);
    changed.insert(QStringLiteral("targetPercentage"), 60); // changed elsewhere
    // Keeps the home in step with the notification, as if another client had made the change.
    session.home.chargingConfigurations[0] = changed;
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"), {{key, changed}});
    QTRY_COMPARE(energy->chargingConfigurations()->getChargingConfiguration(garage)->targetPercentage(), 60u);
    energy->setStopOnTargetPercentageSettings(garage, false);
    QVERIFY(session.server.waitForRequests(method, 3));
    // After the confirmation the entry as last announced is the base again. A leftover of the
    // overlay's own earlier request would send 55 here and undo the change made elsewhere.
    QCOMPARE(sentConfiguration(session.server, method, key).value(QStringLiteral("targetPercentage")).toInt(), 60);
}

// The counterpart of the previous test: changes that the server turned down must not be built on,
// whichever way it turned them down.
void TestZintuEnergy::aRefusedChangeIsNotCarriedAlong()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    const QUuid garage = session.home.garageWallboxId();
    const QString method = QStringLiteral("ZintuEnergy.SetChargingConfiguration");

    // The first request gets a successful reply with an energy error inside, the second an error
    // reply. They reach the overlay by different routes, and both have to drop the pending change.
    session.server.setReply(method, 1,
                            TestServerReply::success({{QStringLiteral("energyError"),
                                                       QStringLiteral("EnergyErrorInvalidParameter")}}));
    session.server.setReply(method, 2, TestServerReply::error(QStringLiteral("Permission denied.")));
    QSignalSpy modeSpy(energy.get(), &ZintuEnergy::setChargingModeReply);
    QSignalSpy targetSpy(energy.get(), &ZintuEnergy::setTargetPercentageSettingsReply);
    energy->setChargingModeManual(garage);
    QVERIFY(modeSpy.wait(TestBounds::pageSettles()));
    QCOMPARE(modeSpy.at(0).at(1).toInt(), int(ZintuEnergy::EnergyErrorInvalidParameter));
    energy->setTargetPercentageSettings(garage, 40);
    QVERIFY(targetSpy.wait(TestBounds::pageSettles()));
    QCOMPARE(targetSpy.at(0).at(1).toInt(), -1);
    // The second failure was reported by the signal of its own kind and did not set off the one
    // for the mode again.
    QCOMPARE(modeSpy.count(), 1);

    session.server.removeHandlers(method);
    energy->setLockOnUnplugSettings(garage, true);
    QVERIFY(session.server.waitForRequests(method, 3));
    const QVariantMap third = sentConfiguration(session.server, method, QStringLiteral("chargingConfiguration"));
    // Neither the refused manual mode nor the refused target of 40 is in the third request; it
    // starts from the values of the first fetch.
    QCOMPARE(third.value(QStringLiteral("chargingMode")).toString(), QStringLiteral("ChargingModeEcoWithTargetTime"));
    QCOMPARE(third.value(QStringLiteral("targetPercentage")).toInt(), 80);
}

// Runs the same scenario on both lists, which differ in the names of request, list, notification
// and object.
void TestZintuEnergy::aFetchListsEachChargerOnceAndDropsTheUnlisted_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("objectKey");

    QTest::newRow("configurations") << QStringLiteral("ZintuEnergy.GetChargingConfigurations")
                                    << QStringLiteral("chargingConfigurations")
                                    << QStringLiteral("ZintuEnergy.ChargingConfigurationAdded")
                                    << QStringLiteral("chargingConfiguration");
    QTest::newRow("states") << QStringLiteral("ZintuEnergy.GetChargingStates") << QStringLiteral("chargingStates")
                            << QStringLiteral("ZintuEnergy.ChargingStateAdded") << QStringLiteral("chargingState");
}

// A charger that a notification added just before the fetch's reply, which
// no longer lists it, goes; a charger the reply lists twice is one entry,
// with the values it is listed with last.
void TestZintuEnergy::aFetchListsEachChargerOnceAndDropsTheUnlisted()
{
    QFETCH(QString, method);
    QFETCH(QString, listKey);
    QFETCH(QString, added);
    QFETCH(QString, objectKey);

    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    const bool states = listKey == QLatin1String("chargingStates");
    const QVariantList listed = states ? session.home.chargingStates : session.home.chargingConfigurations;
    // A copy of a real entry under a new id, so it is well formed and the only thing wrong with it
    // is that the server does not list it.
    QVariantMap gone = listed.at(0).toMap();
    const QUuid goneId = QUuid::createUuid();
    gone.insert(QStringLiteral("evChargerId"), goneId);
    QVariantMap again = listed.at(0).toMap();
    // The same charger a second time, with 42 in one field to tell the later listing from the
    // earlier one.
    again.insert(states ? QStringLiteral("powerLockSeconds") : QStringLiteral("targetPercentage"), 42);
    // The notification is sent from inside the handler, before the reply is returned. The overlay
    // therefore adds the charger first and only then gets the list without it.
    session.server.setHandler(method, [&](const TestServerRequest &) {
        session.server.sendNotification(added, {{objectKey, gone}});
        return TestServerReply::success({{listKey, QVariantList{listed.at(0), listed.at(1), again}}});
    });

    ZintuEnergy energy;
    QAbstractItemModel *list = states ? static_cast<QAbstractItemModel *>(energy.chargingStates())
                                      : energy.chargingConfigurations();
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Model tester and spy are attached before setEngine(), because the rows come and go during
    // the first fetch; boundOverlay() would return too late.
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    energy.setEngine(&session.engine);
    QTRY_VERIFY(!energy.fetchingData());

    QCOMPARE(list->rowCount(), 2);
    // One removal, for the unlisted charger. The double listing must not show up as a row that is
    // added and taken out again.
    QCOMPARE(removed.count(), 1);
    const QUuid garage = session.home.garageWallboxId();
    const QUuid carport = session.home.carportWallboxId();
    // Order and values are settled separately: the garage charger keeps the place of its first
    // listing but has the 42 of its last. The lookup by id has to give the same object as the row,
    // and nothing for the charger that went.
    if (states) {
        ChargingStates *list = energy.chargingStates();
        QCOMPARE(list->get(0)->evChargerThingId(), garage);
        QCOMPARE(list->get(1)->evChargerThingId(), carport);
        QCOMPARE(list->getChargingState(garage), list->get(0));
        QCOMPARE(list->getChargingState(goneId), nullptr);
        QCOMPARE(list->get(0)->powerLockSeconds(), 42);
    } else {
        ChargingConfigurations *list = energy.chargingConfigurations();
        QCOMPARE(list->get(0)->evChargerThingId(), garage);
        QCOMPARE(list->get(1)->evChargerThingId(), carport);
        QCOMPARE(list->getChargingConfiguration(garage), list->get(0));
        QCOMPARE(list->getChargingConfiguration(goneId), nullptr);
        QCOMPARE(list->get(0)->targetPercentage(), 42u);
    }
}

// Reads both states of the first fetch and then follows a change, a repeated addition and a
// removal.
void TestZintuEnergy::chargingStatesFollowTheServer()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    ChargingStates *states = energy->chargingStates();
    QAbstractItemModelTester tester(states, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(states->rowCount(), 2);
    ChargingState *garage = states->getChargingState(session.home.garageWallboxId());
    QCOMPARE(garage->mode(), ChargingState::ModeSurplusCharging);
    QCOMPARE(garage->overloadProtectionThrottle(), -1.0);
    QCOMPARE(garage->surplusCoverage(), 0.75);
    QCOMPARE(garage->powerLockSeconds(), 120);
    QCOMPARE(states->getChargingState(session.home.carportWallboxId())->waitingReason(),
             ChargingState::WaitingReasonVehicleNotPluggedIn);

    QVariantMap changed = session.home.chargingStates.at(0).toMap();
    // "Charging" is not a mode the overlay knows, and the text becomes -1, not the mode held
    // before.
    changed.insert(QStringLiteral("mode"), QStringLiteral("Charging"));
    changed.insert(QStringLiteral("powerLockDuration"), 450);
    QSignalSpy dataSpy(states, &QAbstractItemModel::dataChanged);
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingStateChanged"),
                                    {{QStringLiteral("chargingState"), changed}});
    QTRY_COMPARE(int(garage->mode()), -1);
    QCOMPARE(garage->powerLockDuration(), 450);
    // Two fields changed and two signals came, one for each.
    QCOMPARE(dataSpy.count(), 2);
    QCOMPARE(states->data(states->index(0), states->roleNames().key("powerLockDuration")).toInt(), 450);

    // The garage charger is already listed, so this addition must not make a second row; with the
    // carport charger removed next, one row is left.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingStateAdded"),
                                    {{QStringLiteral("chargingState"), changed}});
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingStateRemoved"),
                                    {{QStringLiteral("evChargerThingId"), session.home.carportWallboxId()}});
    QTRY_COMPARE(states->rowCount(), 1);
}

// Sets a schedule from 20:00 to 05:00 the next morning and derives the plan's time axis from it
// and the fixed clock.
void TestZintuEnergy::schedulesArriveWithTheFirstFetch()
{
    Session session(QStringLiteral("1.1"));
    const QDateTime start(QDate(2024, 6, 17), QTime(20, 0));
    session.home.chargingSchedules = {QVariantMap{
            {QStringLiteral("evChargerId"), session.home.garageWallboxId()},
            {QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
            {QStringLiteral("endDateTime"), start.addSecs(9 * 3600).toSecsSinceEpoch()},
            {QStringLiteral("action"), QVariantMap{{QStringLiteral("chargingEnabled"), true},
                                                   {QStringLiteral("maxChargingCurrent"), 16.7},
                                                   {QStringLiteral("issuer"),
                                                    QStringLiteral("ChargingActionIssuerSpotMarketCharging")}}}}};
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);

    QCOMPARE(energy->chargingSchedules()->rowCount(), 1);
    QCOMPARE(energy->chargingSchedules()->get(0)->chargingAction().maxChargingCurrent(), 16.7);
    // The plan begins at the full hour before the fixed time, so 14:37 gives 14:00.
    QCOMPARE(energy->schedulerPlanStartDateTime(), QDateTime(QDate(2024, 6, 17), QTime(14, 0)));
    // From 14:00 to the end of the schedule at 05:00 are 15 hours, and the plan spans one more.
    QCOMPARE(energy->schedulerPlanHoursCount(), 16.0);
    // 16 hours on a width of 160 make 10 per hour; 20:00 is six hours after the start and so lies
    // at 60.
    QCOMPARE(energy->schedulerPlanCalculatePosition(start, 160), 60.0);

    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingSchedulesChanged"),
                                    {{QStringLiteral("chargingSchedules"), QVariantList()}});
    QTRY_COMPARE(energy->chargingSchedules()->rowCount(), 0);
    // Without a schedule the length no longer depends on an end time and falls back to 13 hours.
    QCOMPARE(energy->schedulerPlanHoursCount(), 13.0);
}

// Switches one overlay between two connected servers. The second has one configuration, no states
// and a limit of 32, so anything left over from the first would show.
void TestZintuEnergy::anotherEngineStartsFromNothing()
{
    Session first(QStringLiteral("1.1"));
    Session second(QStringLiteral("1.1"));
    second.home.chargingConfigurations.removeLast();
    second.home.chargingStates.clear();
    second.home.household.insert(QStringLiteral("phasePowerLimit"), 32);
    QVERIFY(first.connect());
    QVERIFY(second.connect());
    auto energy = boundOverlay(first);
    QVERIFY(energy);
    QCOMPARE(energy->chargingStates()->rowCount(), 2);

    // A request of the first server is still on its way when the engine changes.
    first.server.setReply(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), TestServerReply::none());
    QSignalSpy refreshSpy(energy.get(), &ZintuEnergy::phasePowerLimitRefreshReply);
    energy->refreshPhasePowerLimit();
    // Two, because the first fetch already asked for the limit once. The second request is the
    // refresh that stays unanswered.
    QVERIFY(first.server.waitForRequests(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"), 2));
    // Kept so that it can be answered by hand after the switch.
    const TestServerRequest late = first.server.lastRequest(QStringLiteral("ZintuEnergy.GetPhasePowerLimit"));

    energy->setEngine(&second.engine);
    // Checked before the event loop runs again: setEngine() itself has to clear the old values, so
    // that they are not shown as the new server's while its fetch is under way.
    QCOMPARE(energy->chargingStates()->rowCount(), 0);
    QCOMPARE(energy->phasePowerLimit(), 0.0);
    QTRY_VERIFY(!energy->fetchingData());
    QCOMPARE(energy->chargingConfigurations()->rowCount(), 1);
    QCOMPARE(energy->phasePowerLimit(), 32.0);
    const int refreshes = refreshSpy.count(); // the new server's first fetch

    first.server.reply(late, TestServerReply::success({{QStringLiteral("phasePowerLimit"), 10}}));
    // Makes sure the late reply has come in at the first engine before its lack of effect is
    // checked.
    QVERIFY(first.fixture.sync());
    // The late 10 neither raises a reply signal nor replaces the 32: replies to requests made
    // before the switch no longer concern the overlay.
    QCOMPARE(refreshSpy.count(), refreshes);
    QCOMPARE(energy->phasePowerLimit(), 32.0);
}

// Deletes the engine in the middle of a fetch, while the overlay still waits for a reply.
void TestZintuEnergy::anEngineDestroyedUnderTheOverlayIsForgotten()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    // One unanswered request keeps the fetch open for as long as the test needs.
    session.server.setReply(QStringLiteral("ZintuEnergy.GetChargingStates"), TestServerReply::none());
    ZintuEnergy energy;
    energy.setEngine(&session.engine);
    QVERIFY(session.server.waitForRequest(QStringLiteral("ZintuEnergy.GetChargingStates")));
    QVERIFY(energy.fetchingData());
    QSignalSpy engineSpy(&energy, &ZintuEnergy::engineChanged);

    // The pointer is cleared afterwards so that the fixture does not delete the engine again. From
    // here on session.engine refers to a destroyed object and is not used.
    delete session.fixture.engine;
    session.fixture.engine = nullptr;
    QVERIFY(!energy.engine());
    // Checked without running the event loop, so the overlay has to let go during the deletion
    // itself.
    QCOMPARE(engineSpy.count(), 1);
    // The reply that the fetch waited for can never come.
    QVERIFY(!energy.fetchingData());
    // Announces the expected warning. QtTest also fails the test if the message does not appear,
    // so this checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot send .* without an engine$")));
    QCOMPARE(energy.refreshPhasePowerLimit(), -1);
}

// An overlay that never had an engine must answer each call with -1 instead of reaching for a
// missing connection.
void TestZintuEnergy::requestsWithoutAnEngineSendNothing()
{
    ZintuEnergy energy;
    const QUuid charger = QUuid::createUuid();
    QCOMPARE(energy.setRootMeterThingId(charger), -1);
    QCOMPARE(energy.setPhasePowerLimit(16), -1);
    QCOMPARE(energy.refreshPhasePowerLimit(), -1);
    QCOMPARE(energy.setLockOnUnplug(true), -1);
    // Switching off needs no provider, so the refusal here is due to the missing engine and not to
    // a missing argument.
    QCOMPARE(energy.setSpotMarketConfiguration(false), -1);
    QCOMPARE(energy.setChargingModeEco(charger), -1);
    QCOMPARE(energy.setChargingModeEcoWithTargetDateTime(charger, now, 80), -1);
    QCOMPARE(energy.assignCar(charger, charger), -1);
    QVERIFY(!energy.fetchingData());
}

// The removal comes from the Integrations namespace, not from the energy notifications, so the
// overlay has to listen there too and compare ids.
void TestZintuEnergy::removingTheRootMeterClearsIt()
{
    Session session(QStringLiteral("1.1"));
    QVERIFY(session.connect());
    auto energy = boundOverlay(session);
    QVERIFY(energy);
    QVERIFY(!energy->rootMeterThingId().isNull());
    // Another thing goes first. Its removal is no reason to drop the meter.
    session.server.sendNotification(QStringLiteral("Integrations.ThingRemoved"),
                                    {{QStringLiteral("thingId"), session.home.familyCarId()}});
    // The id is read while the parameters are put together, before the event loop has run again,
    // so it is still that of the meter.
    session.server.sendNotification(QStringLiteral("Integrations.ThingRemoved"),
                                    {{QStringLiteral("thingId"), energy->rootMeterThingId()}});
    QTRY_VERIFY(energy->rootMeterThingId().isNull());
}

// Supplies main(). The include below it brings in the generated meta-object code, which a Q_OBJECT
// class defined in a source file needs.
QTEST_MAIN(TestZintuEnergy)

#include "tst_zintuenergy.moc"
