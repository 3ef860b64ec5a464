// The charger status panel: which messages show for which situation and in
// which order, the live values in their texts, the power-lock countdown,
// what reaches the views, and inputs that the server takes away.

#include "core/localetexts.h"
#include "overlay/energy/chargerpanelinfosproxy.h"
#include "overlay/energy/chargingconfiguration.h"
#include "overlay/energy/chargingstate.h"
#include "overlay/energy/energyclock.h"
#include "overlay/energy/zintuenergy.h"
#include "testlogrules.h"
#include "things/thingsproxy.h"
#include "types/state.h"

#include "chargerpanelhome.h"
#include "chargerpanelmessages.h"
#include "energyhome.h"
#include "enginefixture.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <ctime>
#include <memory>

namespace {
// Puts the process into a time zone with a known change of clocks. The tests build their moments
// in local time, and the window across the change exists just in a zone that changes on that
// night.
void useViennaTime()
{
    qputenv("TZ", "Europe/Vienna");
    // The C library keeps the zone it has read, so it has to read TZ again after the variable is
    // set.
    tzset();
}
// Runs while the program is loaded, before main and so before the first test asks for local time.
Q_CONSTRUCTOR_FUNCTION(useViennaTime)

// The afternoon before the clocks go back (2024-10-27, 03:00 CEST becomes
// 02:00 CET), so that a window can span the change.
const QDateTime &now()
{
    // Built at the first call and not at load time, so the zone is already set when the local time
    // is worked out. 14:00 summer time is 12:00 UTC.
    static const QDateTime moment(QDate(2024, 10, 26), QTime(14, 0));
    return moment;
}

using ShownTypes = QList<int>;

// A proxy with the view's messages, watched by model testers from the start.
struct Panel
{
    // The members are built before this body runs, so both testers are already attached when the
    // messages are added and they check the insertions too.
    explicit Panel(bool hlcCharger = false)
    {
        addChargerPanelMessages(proxy.chargerPanelInfos(), hlcCharger);
    }

    // Reads the rows of the proxy from top to bottom, so a comparison with an expected list checks
    // the filter and the order in one go.
    ShownTypes shownTypes() const
    {
        ShownTypes types;
        for (int row = 0; row < proxy.rowCount(); ++row)
            types.append(int(proxy.get(row)->type()));
        return types;
    }

    // Asks the list behind the proxy, so a message is found and its text can be read even while it
    // is hidden.
    ChargerPanelInfo *message(ChargerPanelInfo::Type type) const
    {
        return proxy.chargerPanelInfos()->getByType(type);
    }

    // Must stay ahead of the testers, which are built from it and its list and go away before it.
    ChargerPanelInfosProxy proxy;
    QAbstractItemModelTester proxyTester{&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester listTester{proxy.chargerPanelInfos(), QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// A charger in eco mode with a car, charging from surplus at half coverage,
// reachable and plugged in: a panel's inputs without the server.
struct EcoCharger
{
    // The coverage of 0.5 is what makes the title end in (50%). No power lock is set, so a test
    // that wants a countdown sets the seconds itself.
    EcoCharger()
    {
        configuration.setChargingMode(ZintuEnergyUtils::ChargingModeEco);
        configuration.setAssignedCar(QUuid::createUuid());
        state.setMode(ChargingState::ModeSurplusCharging);
        state.setSurplusCoverage(0.5);
    }

    // The proxy gets pointers to the members, so later changes of the state or the configuration
    // show up in the panel without binding again.
    void bind(ChargerPanelInfosProxy &proxy)
    {
        proxy.setChargingConfiguration(&configuration);
        proxy.setChargingState(&state);
        proxy.setChargerConnected(true);
        proxy.setCarConnected(true);
    }

    // Declared first because the configuration and the state are both built with it: they belong
    // to the same charger.
    const QUuid id = QUuid::createUuid();
    ChargingConfiguration configuration{id};
    ChargingState state{id};
};

// The energy home with the panel's things, and an engine, an overlay and a
// storage list for it.
struct Session
{
    // The body runs after the members below are built, so the server and the home exist when the
    // panel's things are added to them.
    Session() { ChargerPanelHome::addTo(server.home(), home); }

    // Keeps the storages with these levels, in order, and drops the others.
    void keepStorages(const QVariantList &levels)
    {
        // The position in the list pairs a name with a level: {40, 51} sets basement and attic,
        // {70} sets the basement and drops the attic, and an empty list drops both.
        const QStringList names = {ChargerPanelHome::basementStorage(), ChargerPanelHome::atticStorage()};
        for (int i = 0; i < names.count(); ++i) {
            if (i < levels.count()) {
                server.home().setStateValue(names.at(i), QStringLiteral("batteryLevel"), levels.at(i));
                continue;
            }
            QVariantList &things = server.home().things;
            // Removing an entry moves the next one to its place. The index therefore steps back
            // with the removal, or that next entry would be skipped.
            for (int j = 0; j < things.count(); ++j) {
                if (things.at(j).toMap().value(QStringLiteral("name")).toString() == names.at(i))
                    things.removeAt(j--);
            }
        }
    }

    // Replaces the whole entry by one built from these changes. The former entry is not passed on,
    // so a second call does not add to the first one. To be called before start(), which fetches
    // the states.
    void setPoolHouseState(const QVariantMap &changes)
    {
        for (QVariant &entry : home.chargingStates) {
            if (entry.toMap().value(QStringLiteral("evChargerId")).toUuid() == ChargerPanelHome::poolHouseChargerId())
                entry = ChargerPanelHome::chargingState(ChargerPanelHome::poolHouseChargerId(), changes);
        }
    }

    // Brings the session to the point where the pool house charger can be looked up. False means
    // that the connection failed or that the overlay was still fetching after ten seconds, so
    // callers have to check it before bind().
    bool start()
    {
        home.install(QStringLiteral("1.1"));
        if (!fixture.connectAndFetch())
            return false;
        // The overlay and the storage list get the engine after it has connected and fetched, and
        // the storage list is then narrowed to the energy storages.
        energy.setEngine(fixture.engine);
        storages.setEngine(fixture.engine);
        storages.setShownInterfaces({QStringLiteral("energystorage")});
        return QTest::qWaitFor([this]() { return !energy.fetchingData(); }, 10000);
    }

    // Looked up anew at each call and owned by the overlay. Useful after start(), when the states
    // have been fetched.
    ChargingState *poolHouseState() const
    {
        return energy.chargingStates()->getChargingState(ChargerPanelHome::poolHouseChargerId());
    }

    ChargingConfiguration *poolHouseConfiguration() const
    {
        return energy.chargingConfigurations()->getChargingConfiguration(ChargerPanelHome::poolHouseChargerId());
    }

    // Needs a started session, as the state and the configuration come from what was fetched. The
    // state goes in before the configuration here, the other way round from EcoCharger, and the
    // panel must cope with both.
    void bind(ChargerPanelInfosProxy &proxy)
    {
        proxy.setChargingState(poolHouseState());
        proxy.setChargingConfiguration(poolHouseConfiguration());
        proxy.setZintuEnergy(&energy);
        proxy.setEnergyStorages(&storages);
        proxy.setChargerConnected(true);
        proxy.setCarConnected(true);
    }

    // The order of the members matters: the server reference and the home are built from the
    // fixture, and the overlay and the storages, which use its engine, are destroyed before it.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    EnergyHome home{server};
    ZintuEnergy energy;
    ThingsProxy storages;
};

// Gives a braced list the type QVariantMap. A bare braced list can't stand to the right of <<, so
// the data rows wrap theirs in this call.
QVariantMap stateKeys(const QVariantMap &keys)
{
    return keys;
}

// How many connections go out from the object, as its own dump of its
// connections lists them (one indented line each).
int outgoingConnections(QObject *sender)
{
    // The object's connections are told in debug lines.
    TestLogRules::allowDebugOf({QStringLiteral("default")});
    // Puts the log rules back when the function is left, so later tests are not flooded with debug
    // lines.
    const auto quietAgain = qScopeGuard(&TestLogRules::restoreQuiet);
    // A message handler is a plain function pointer, so its lambda can't capture anything and has
    // to write to a static list. The list is emptied first because it outlives the call.
    static QStringList dump;
    dump.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { dump.append(message); });
    // The handler is in place just for this one call. While it is, messages go to the list and not
    // to the test's own output.
    sender->dumpObjectInfo();
    qInstallMessageHandler(previous);
    // Joined and split again, so that it doesn't matter whether a message holds one line or
    // several.
    const QStringList lines = dump.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    const int out = int(lines.indexOf(QStringLiteral("  SIGNALS OUT")));
    const int in = int(lines.indexOf(QStringLiteral("  SIGNALS IN")));
    int count = 0;
    // Counts between the two headings. If the first one is missing, out is -1 and the loop doesn't
    // start. If the second one is missing, in is -1 and the loop ends at once. Both give 0.
    for (int i = out + 1; out >= 0 && i < in; ++i) {
        // The names of the signals are indented less than the connections below them, so ten
        // spaces pick out the connections alone.
        if (lines.at(i).startsWith(QLatin1String("          ")))
            ++count;
    }
    return count;
}

// Formats expected times with the same helper for short dates, so the tests fix which moment is
// shown and not how the locale writes it.
QString localTime(const QDateTime &dateTime)
{
    return shortDateTimeText(dateTime.toLocalTime());
}
}

// Some tests feed the panel from local objects, which is quick and allows any mix of inputs.
// Others run a Session, where the values come through the server and the overlay. Both end in the
// same proxy, so they differ in the source of the inputs and not in the rules checked.
class TestChargerPanelInfos : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. With the clock standing still, a schedule counts as
    // ended, running or to come by its offset from now(), whatever the real date is.
    void init() { EnergyClock::setClock([]() { return now(); }); }
    // Replaces the fixed clock by an empty function, so that no test leaves its clock behind for
    // the next one.
    void cleanup() { EnergyClock::setClock({}); }

    void theListKeepsTheOrderOfAddingAndFindsByType();
    void shownMessagesFollowTheSituation_data();
    void shownMessagesFollowTheSituation();
    void textsCarryTheLiveValues_data();
    void textsCarryTheLiveValues();
    void theLockCountsDown_data();
    void theLockCountsDown();
    void theCountdownStopsWithTheLockOrTheState();
    void onlyRealChangesReachTheViews();
    void textsFilledWhileAddingReachTheViews();
    void repeatedStorageChangesConnectEachStateOnce();
    void aRemovedStateLeavesThePanelWithWhatNeedsNone();
    void theOverlayGoingAwayLeavesNoInputBehind();
    void aPushedStateChangeRewritesTheTopMessage();
};

// Tests the bare list without the proxy. Two messages of the same type may stand next to each
// other, and the lookup by type then gives the one added first.
void TestChargerPanelInfos::theListKeepsTheOrderOfAddingAndFindsByType()
{
    ChargerPanelInfos infos;
    QAbstractItemModelTester tester(&infos, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&infos, &ChargerPanelInfos::countChanged);
    infos.addPanelInfo(ChargerPanelInfo::TypeIdleRecommended, ChargerPanelInfo::IconTypeInfo, QStringLiteral("first"));
    infos.addPanelInfo(ChargerPanelInfo::TypeIdleRecommended, ChargerPanelInfo::IconTypeWarning, QStringLiteral("second"),
                       QStringLiteral("more"));
    QCOMPARE(counts.count(), 2);
    QCOMPARE(infos.count(), 2);
    QCOMPARE(infos.getByType(ChargerPanelInfo::TypeIdleRecommended)->text(), QStringLiteral("first"));
    QVERIFY(!infos.getByType(ChargerPanelInfo::TypeNoCarSelected));
    // With two messages the valid rows are 0 and 1. The row just past the end and a negative one
    // must both give null.
    QVERIFY(!infos.get(2));
    QVERIFY(!infos.get(-1));
    QCOMPARE(infos.data(infos.index(1), ChargerPanelInfos::RoleIconType).toInt(), int(ChargerPanelInfo::IconTypeWarning));
    QCOMPARE(infos.data(infos.index(1), ChargerPanelInfos::RoleDescription).toString(), QStringLiteral("more"));
    // The first message was added without a description, which reads as an empty string and not as
    // the other message's text.
    QCOMPARE(infos.data(infos.index(0), ChargerPanelInfos::RoleDescription).toString(), QString());
    QVERIFY(!infos.data(infos.index(0), 42).isValid());
    QCOMPARE(infos.roleNames().value(ChargerPanelInfos::RoleText), QByteArray("text"));

    ChargerPanelInfo *first = infos.get(0);
    infos.removePanelInfo(first);
    QCOMPARE(infos.count(), 1);
    // The second message has moved up to row 0.
    QCOMPARE(infos.get(0)->text(), QStringLiteral("second"));
    // Already gone: nothing changes.
    infos.removePanelInfo(first);
    QCOMPARE(infos.count(), 1);
}

void TestChargerPanelInfos::shownMessagesFollowTheSituation_data()
{
    // A row describes one situation and the message types expected in it, in the order shown. The
    // columns from waitingReason to powerLock, apart from stopOnTarget, describe the state and
    // have no effect when stateMode is -1. In the same way carAssigned and stopOnTarget need a
    // configuration. A powerLock of -1 means that there is no lock.
    QTest::addColumn<bool>("chargerConnected");
    QTest::addColumn<bool>("carConnected");
    QTest::addColumn<int>("chargingMode"); // -1: no configuration
    QTest::addColumn<bool>("carAssigned");
    QTest::addColumn<int>("stateMode"); // -1: no state
    QTest::addColumn<int>("waitingReason");
    QTest::addColumn<bool>("overload");
    QTest::addColumn<bool>("targetReached");
    QTest::addColumn<bool>("stopOnTarget");
    QTest::addColumn<int>("powerLock");
    QTest::addColumn<ShownTypes>("shown");

    using I = ChargerPanelInfo;
    using S = ChargingState;
    const int normal = ZintuEnergyUtils::ChargingModeNormal;
    const int eco = ZintuEnergyUtils::ChargingModeEco;
    const int target = ZintuEnergyUtils::ChargingModeEcoWithTargetTime;

    QTest::newRow("not connected, no configuration")
            << false << false << -1 << false << -1 << 0 << false << false << false << -1
            << ShownTypes{I::TypeChargerNotConnectedWarning};
    QTest::newRow("surplus charging in eco")
            << true << true << eco << true << int(S::ModeSurplusCharging) << 0 << false << false << false << -1
            << ShownTypes{I::TypeSurplusCharging};
    // The same state as in the row before, but in normal mode the surplus message is not wanted.
    QTest::newRow("surplus charging in normal mode")
            << true << true << normal << true << int(S::ModeSurplusCharging) << 0 << false << false << false << -1
            << ShownTypes{};
    // Both messages have the error icon, so they stand in the order in which they were added.
    QTest::newRow("eco without a car while disconnected")
            << false << false << eco << false << int(S::ModeIdle) << 0 << false << false << false << -1
            << ShownTypes{I::TypeChargerNotConnectedWarning, I::TypeNoCarSelected};
    // Four messages at once show the order by icon: the error first, then the two warnings in the
    // order of adding, then the spot-market message.
    QTest::newRow("eco without a car sorts before warnings")
            << true << true << eco << false << int(S::ModeSpotMarketCharging) << int(S::WaitingReasonVehicleUnavailable)
            << true << false << false << -1
            << ShownTypes{I::TypeNoCarSelected, I::TypeOverloadProtectionActive, I::TypeVehicleUnavailable,
                     I::TypeSpotMarketCharging};
    QTest::newRow("no car assigned, normal mode")
            << true << true << normal << false << int(S::ModeIdle) << 0 << false << false << false << -1 << ShownTypes{};
    QTest::newRow("vehicle not plugged in, car away")
            << true << false << normal << true << int(S::ModeIdle) << int(S::WaitingReasonVehicleNotPluggedIn)
            << false << false << false << -1 << ShownTypes{I::TypeIdleRecommended};
    // The state says that the vehicle is not plugged in, but the panel's own input says that the
    // car is there. The input wins and the message stays away.
    QTest::newRow("vehicle not plugged in, car there")
            << true << true << normal << true << int(S::ModeIdle) << int(S::WaitingReasonVehicleNotPluggedIn)
            << false << false << false << -1 << ShownTypes{};
    // The state alone is enough for this message: it shows although the panel's own input says
    // that the charger is connected.
    QTest::newRow("charger reported unavailable while connected")
            << true << true << normal << true << int(S::ModeIdle) << int(S::WaitingReasonChargerUnavailable)
            << false << false << false << -1 << ShownTypes{I::TypeChargerNotConnectedWarning};
    // The lock was added before the other two and is still shown last, as its icon sorts after the
    // surplus and the info icon.
    QTest::newRow("the lock after an info message")
            << true << true << eco << true << int(S::ModeSurplusCharging) << int(S::WaitingReasonHomeBattery)
            << false << false << false << 125
            << ShownTypes{I::TypeSurplusCharging, I::TypeBatteryLevelConsiderationActive, I::TypePowerLockActive};
    // In normal mode a lock of 125 seconds alone shows nothing. The next row adds the overload
    // protection, and the lock appears below it.
    QTest::newRow("the lock in normal mode needs the overload protection")
            << true << true << normal << true << int(S::ModeIdle) << 0 << false << false << false << 125 << ShownTypes{};
    QTest::newRow("the lock in normal mode with the overload protection")
            << true << true << normal << true << int(S::ModeIdle) << 0 << true << false << false << 60
            << ShownTypes{I::TypeOverloadProtectionActive, I::TypePowerLockActive};
    // Differs from the row before in the seconds: with 0 left the lock goes, and the overload
    // message stays.
    QTest::newRow("a lock with nothing left is not shown")
            << true << true << normal << true << int(S::ModeIdle) << 0 << true << false << false << 0
            << ShownTypes{I::TypeOverloadProtectionActive};
    // Two things have to come together: the target is reached, and the configuration says to stop
    // there. The row after this one takes the second away and expects an empty panel.
    QTest::newRow("target reached and charging stops there")
            << true << true << target << true << int(S::ModeIdle) << 0 << false << true << true << -1
            << ShownTypes{I::TypeTargetPercentageReached};
    QTest::newRow("target reached, charging goes on")
            << true << true << target << true << int(S::ModeIdle) << 0 << false << true << false << -1 << ShownTypes{};
    // With the car away the spot mode leads to the recommendation and not to the message about
    // charging. Both messages have the same icon, so the order of adding decides.
    QTest::newRow("waiting for the spot market, car away, spot mode")
            << true << false << eco << true << int(S::ModeSpotMarketCharging) << int(S::WaitingReasonSpotMarketWindow)
            << false << false << false << -1
            << ShownTypes{I::TypeWaitingForSpotMarketWindow, I::TypeSpotMarketRecommended};
    // The state holds a single waiting reason, so two waiting messages can't meet. Here it is the
    // phase limit, whose warning stands above the charging message.
    QTest::newRow("waiting for surplus and the phase limit never both")
            << true << true << eco << true << int(S::ModeTimeRequirement) << int(S::WaitingReasonPhasePowerLimit)
            << false << false << false << -1
            << ShownTypes{I::TypeWaitingForPhasePowerLimit, I::TypeTimeRequirementCharging};
    // The idle message was added first, but the surplus icon sorts before the info icon.
    QTest::newRow("idle in eco, car away")
            << true << false << eco << true << int(S::ModeIdle) << int(S::WaitingReasonSurplusPower)
            << false << false << false << -1
            << ShownTypes{I::TypeWaitingForSurplusPower, I::TypeIdleRecommended};
    // The overload flag in this row is never applied, as there is no state to set it on. The
    // message about the missing car depends on the configuration alone and stays.
    QTest::newRow("no state: only what needs none")
            << true << true << eco << false << -1 << 0 << true << false << false << -1 << ShownTypes{I::TypeNoCarSelected};
}

// Builds just the objects that the row asks for, gives them to a panel and compares the rows
// shown. A second panel gets the same inputs in reverse order and must show the same.
void TestChargerPanelInfos::shownMessagesFollowTheSituation()
{
    QFETCH(bool, chargerConnected);
    QFETCH(bool, carConnected);
    QFETCH(int, chargingMode);
    QFETCH(bool, carAssigned);
    QFETCH(int, stateMode);
    QFETCH(int, waitingReason);
    QFETCH(bool, overload);
    QFETCH(bool, targetReached);
    QFETCH(bool, stopOnTarget);
    QFETCH(int, powerLock);
    QFETCH(ShownTypes, shown);

    const QUuid charger = QUuid::createUuid();
    Panel panel;
    // Stays null for a row with -1, and the panel then gets a null pointer as its input, which is
    // one of the situations to test.
    std::unique_ptr<ChargingConfiguration> configuration;
    if (chargingMode >= 0) {
        configuration = std::make_unique<ChargingConfiguration>(charger);
        configuration->setChargingMode(ZintuEnergyUtils::ChargingMode(chargingMode));
        // A null id is how a configuration says that no car is assigned.
        configuration->setAssignedCar(carAssigned ? QUuid::createUuid() : QUuid());
        configuration->setStopOnTargetPercentage(stopOnTarget);
    }
    std::unique_ptr<ChargingState> state;
    if (stateMode >= 0) {
        state = std::make_unique<ChargingState>(charger);
        state->setMode(ChargingState::Mode(stateMode));
        state->setWaitingReason(ChargingState::WaitingReason(waitingReason));
        state->setOverloadProtectionActive(overload);
        state->setTargetPercentageReached(targetReached);
        state->setPowerLockSeconds(powerLock);
    }
    panel.proxy.setChargerConnected(chargerConnected);
    panel.proxy.setCarConnected(carConnected);
    panel.proxy.setChargingConfiguration(configuration.get());
    panel.proxy.setChargingState(state.get());
    QCOMPARE(panel.shownTypes(), shown);
    QCOMPARE(panel.proxy.count(), shown.count());

    // The same, whatever order the inputs come in.
    Panel other;
    // Both panels now watch the same state and configuration, and the first one keeps them.
    other.proxy.setChargingState(state.get());
    other.proxy.setChargingConfiguration(configuration.get());
    other.proxy.setCarConnected(carConnected);
    other.proxy.setChargerConnected(chargerConnected);
    QCOMPARE(other.shownTypes(), shown);
    // The first panel was declared before the state and so outlives it. The state is taken back
    // from it while it still exists.
    panel.proxy.setChargingState(nullptr);
}

void TestChargerPanelInfos::textsCarryTheLiveValues_data()
{
    // A row changes the pool house charger's state, the storage levels, the limit or the schedules
    // on the server, and then names one message and its full texts. The lower limit is a fraction,
    // so 0.6 appears as 60%.
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<QVariantList>("storages");
    QTest::addColumn<double>("lowerLimit");
    QTest::addColumn<QVariantList>("schedules");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    using I = ChargerPanelInfo;
    const QUuid pool = ChargerPanelHome::poolHouseChargerId();
    // Another charger in the same home. Its schedules must not leak into the texts of the pool
    // house charger.
    const QUuid garage = QUuid(QStringLiteral("{a43b6b7a-308a-5467-961b-67add2c39e66}"));
    const QString spot = QStringLiteral("ChargingActionIssuerSpotMarketCharging");
    const QString timeRequirement = QStringLiteral("ChargingActionIssuerTimeRequirement");
    const QVariantList both = {40, 51};
    const QDateTime t = now();
    const QString overloadBase = QStringLiteral("Overload protection is active");
    const QString overloadDescription =
            QStringLiteral("One or more phases have reached the limit and charging has been throttled.");
    const QString surplusBase = QStringLiteral("Charging from surplus");
    const QString surplusDescription = QStringLiteral("The car is currently charging using surplus energy.");
    const QString overshootText = QStringLiteral("Unreachable charging target");
    const QString overshoot = QStringLiteral("It is not possible to reach the desired target in time. It would take "
                                             "additional %1 to reach the desired target.");
    const QString storageText = QStringLiteral("Prioritizing home storage");
    const QString spotText = QStringLiteral("Waiting for cheap energy");
    const QString spotWindow = QStringLiteral("Vehicle charging is scheduled for the next cheaper spot market window "
                                              "from %1 to %2.");
    const QString targetText = QStringLiteral("Waiting for target time");
    const QString targetWindow = QStringLiteral("Vehicle charging will start at %1, the latest planned time to meet the "
                                                "configured target.");

    // A throttle above 1 is held at 100%, so 1.2 does not become 120%.
    QTest::newRow("throttle above one")
            << stateKeys({{"overloadProtectionActive", true}, {"overloadProtectionThrottle", 1.2}}) << both << 0.6
            << QVariantList() << int(I::TypeOverloadProtectionActive)
            << QStringLiteral("Overload protection is active (100%)")
            << QStringLiteral("Throttle level is 100%. 100% means charging is reduced to minimum or switched off.");
    // Rounded to whole percent: 0.374 gives 37% in the title and in the description.
    QTest::newRow("throttle rounded")
            << stateKeys({{"overloadProtectionActive", true}, {"overloadProtectionThrottle", 0.374}}) << both << 0.6
            << QVariantList() << int(I::TypeOverloadProtectionActive)
            << QStringLiteral("Overload protection is active (37%)")
            << QStringLiteral("Throttle level is 37%. 100% means charging is reduced to minimum or switched off.");
    // A value of -1 means unknown. The title and the description then stay as they were added,
    // without a percentage.
    QTest::newRow("throttle unknown")
            << stateKeys({{"overloadProtectionActive", true}, {"overloadProtectionThrottle", -1}}) << both << 0.6
            << QVariantList() << int(I::TypeOverloadProtectionActive) << overloadBase << overloadDescription;
    QTest::newRow("coverage")
            << stateKeys({{"mode", "ModeSurplusCharging"}, {"surplusCoverage", 0.734}}) << both << 0.6 << QVariantList()
            << int(I::TypeSurplusCharging) << QStringLiteral("Charging from surplus (73%)")
            << QStringLiteral("73% of the current charging power is covered by surplus energy.");
    QTest::newRow("coverage unknown")
            << stateKeys({{"mode", "ModeSurplusCharging"}, {"surplusCoverage", -1}}) << both << 0.6 << QVariantList()
            << int(I::TypeSurplusCharging) << surplusBase << surplusDescription;
    // The level is the mean of the storages: (40 + 51) / 2 = 45.5, shown as 46%. The rest is 60 -
    // 46 = 14, so it is taken from the rounded level and the numbers in the sentence add up.
    QTest::newRow("two storages")
            << stateKeys({{"batteryLevelConsiderationActive", true}}) << both << 0.6 << QVariantList()
            << int(I::TypeBatteryLevelConsiderationActive) << storageText
            << QStringLiteral("Home storage is at 46%. 14% remain until the configured storage priority limit of "
                              "60% is reached.");
    // A single storage at 70% is already past the limit of 60%. The rest is held at 0% and does
    // not turn into -10%.
    QTest::newRow("one storage above the limit")
            << stateKeys({{"batteryLevelConsiderationActive", true}}) << QVariantList{70} << 0.6 << QVariantList()
            << int(I::TypeBatteryLevelConsiderationActive) << storageText
            << QStringLiteral("Home storage is at 70%. 0% remain until the configured storage priority limit of "
                              "60% is reached.");
    // Without a storage there is no level to tell, so the whole sentence gives way to one without
    // numbers.
    QTest::newRow("no storage")
            << stateKeys({{"batteryLevelConsiderationActive", true}}) << QVariantList() << 0.6 << QVariantList()
            << int(I::TypeBatteryLevelConsiderationActive) << storageText
            << QStringLiteral("Vehicle charging will continue when enough surplus energy is available.");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    QTest::newRow("overshoot of an hour")
            << stateKeys({{"targetTimeOvershot", 3725}}) << both << 0.6 << QVariantList()
            << int(I::TypeTargetTimeOvershot) << overshootText << overshoot.arg(QStringLiteral("01:02:05"));
    // 90000 seconds are 25 hours. The hours go on counting past 24 and are not turned into a day.
    QTest::newRow("overshoot over a day")
            << stateKeys({{"targetTimeOvershot", 90000}}) << both << 0.6 << QVariantList()
            << int(I::TypeTargetTimeOvershot) << overshootText << overshoot.arg(QStringLiteral("25:00:00"));

    // The window that starts first among this charger's spot-market windows
    // that have not ended.
    const QVariantList spotSchedules = {
            ChargerPanelHome::schedule(garage, spot, t.addSecs(1800), t.addSecs(3600)),
            ChargerPanelHome::schedule(pool, timeRequirement, t.addSecs(1800), t.addSecs(3600)),
            ChargerPanelHome::schedule(pool, spot, t.addSecs(-7200), t.addSecs(-3600)),
            ChargerPanelHome::schedule(pool, spot, t.addSecs(3 * 3600), t.addSecs(4 * 3600)),
            ChargerPanelHome::schedule(pool, spot, t.addSecs(2 * 3600), t.addSecs(5 * 3600)),
            ChargerPanelHome::schedule(pool, spot, t.addSecs(2 * 3600), t.addSecs(3 * 3600)),
    };
    // The first three schedules drop out: another charger, another issuer, and a window that ended
    // at 13:00. Of the rest, two start first, both at 16:00, and the one listed earlier wins, so
    // the text reads 16:00 to 19:00 and not 16:00 to 17:00.
    QTest::newRow("spot-market window")
            << stateKeys({{"waitingReason", "WaitingReasonSpotMarketWindow"}}) << both << 0.6 << spotSchedules
            << int(I::TypeWaitingForSpotMarketWindow) << spotText
            << spotWindow.arg(localTime(t.addSecs(2 * 3600)), localTime(t.addSecs(5 * 3600)));
    // A window that is running still counts.
    QTest::newRow("spot-market window running")
            << stateKeys({{"waitingReason", "WaitingReasonSpotMarketWindow"}}) << both << 0.6
            << QVariantList{ChargerPanelHome::schedule(pool, spot, t.addSecs(-600), t.addSecs(600))}
            << int(I::TypeWaitingForSpotMarketWindow) << spotText
            << spotWindow.arg(localTime(t.addSecs(-600)), localTime(t.addSecs(600)));
    // Uses just the three schedules that don't count, so no window is left and the sentence comes
    // without times.
    QTest::newRow("no spot-market window")
            << stateKeys({{"waitingReason", "WaitingReasonSpotMarketWindow"}}) << both << 0.6
            << QVariantList{spotSchedules.at(0), spotSchedules.at(1), spotSchedules.at(2)}
            << int(I::TypeWaitingForSpotMarketWindow) << spotText
            << QStringLiteral("Vehicle charging is scheduled for a cheaper spot market time window.");
    // Across the night the clocks go back: 01:30 summer time to 03:30 winter time.
    const QDateTime beforeChange(QDate(2024, 10, 27), QTime(1, 30));
    // Between 01:30 summer time and 03:30 winter time lie three hours, although the clock shows a
    // difference of two.
    const QDateTime afterChange(QDate(2024, 10, 27), QTime(3, 30));
    // The later window is listed before the earlier one, so the start has to be compared and not
    // the position in the list. The spot-market window starts earlier still, but has the wrong
    // issuer. The text names just the start, 01:30.
    QTest::newRow("target-time window across the change of time")
            << stateKeys({{"waitingReason", "WaitingReasonTargetTimeWindow"}}) << both << 0.6
            << QVariantList{ChargerPanelHome::schedule(pool, spot, t.addSecs(600), t.addSecs(1200)),
                            ChargerPanelHome::schedule(pool, timeRequirement, afterChange, afterChange.addSecs(3600)),
                            ChargerPanelHome::schedule(pool, timeRequirement, beforeChange, afterChange)}
            << int(I::TypeWaitingForTargetTimeWindow) << targetText << targetWindow.arg(localTime(beforeChange));
    // The one schedule belongs to the garage charger, so the pool house charger has no window and
    // gets the sentence without a time.
    QTest::newRow("no target-time window")
            << stateKeys({{"waitingReason", "WaitingReasonTargetTimeWindow"}}) << both << 0.6
            << QVariantList{ChargerPanelHome::schedule(garage, timeRequirement, beforeChange, afterChange)}
            << int(I::TypeWaitingForTargetTimeWindow) << targetText
            << QStringLiteral("Vehicle charging is scheduled to meet the configured target time.");
}

// Runs the whole way from the server's data to the text. The home is changed before start(), so
// the values arrive with the first fetch and no notification is needed.
void TestChargerPanelInfos::textsCarryTheLiveValues()
{
    QFETCH(QVariantMap, state);
    QFETCH(QVariantList, storages);
    QFETCH(double, lowerLimit);
    QFETCH(QVariantList, schedules);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, description);

    Session session;
    session.keepStorages(storages);
    session.setPoolHouseState(state);
    session.home.household.insert(QStringLiteral("batteryLevelLowerLimit"), lowerLimit);
    session.home.chargingSchedules = schedules;
    QVERIFY(session.start());
    // Makes sure that the storages and the schedules have arrived before a text is compared.
    // Otherwise a text for "no storage" or "no window" could pass for the wrong reason.
    QCOMPARE(session.storages.count(), storages.count());
    QCOMPARE(session.energy.chargingSchedules()->rowCount(), schedules.count());

    Panel panel;
    session.bind(panel.proxy);
    // Looked up in the list and not among the rows shown, so this test is about the texts alone.
    // Which messages are shown is tested above.
    const ChargerPanelInfo *message = panel.message(ChargerPanelInfo::Type(type));
    QVERIFY(message);
    QCOMPARE(message->text(), text);
    QCOMPARE(message->description(), description);
}

// An empty afterOneTick marks a row that ends before the first tick. Counting down to the end is
// done for 125 seconds alone, as the long locks would take thousands of ticks.
void TestChargerPanelInfos::theLockCountsDown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("atOnce");
    QTest::addColumn<QString>("afterOneTick");
    QTest::addColumn<int>("ticksToTheEnd"); // 0: not counted to the end

    // Below an hour there is no part for the hours: 125 seconds read 02:05, while 3725 read
    // 01:02:05.
    QTest::newRow("two minutes") << 125 << "02:05" << "02:04" << 125;
    QTest::newRow("nothing left") << 0 << "00:00" << "" << 0;
    QTest::newRow("over an hour") << 3725 << "01:02:05" << "01:02:04" << 0;
    // After one tick the hours drop from 25 to 24, so the step goes through minutes and seconds as
    // well.
    QTest::newRow("over a day") << 90000 << "25:00:00" << "24:59:59" << 0;
}

void TestChargerPanelInfos::theLockCountsDown()
{
    QFETCH(int, seconds);
    QFETCH(QString, atOnce);
    QFETCH(QString, afterOneTick);
    QFETCH(int, ticksToTheEnd);

    EcoCharger charger;
    ChargingState &state = charger.state;
    Panel panel;
    // A tick takes one second off the lock, however short the interval is. With the shortest one,
    // 125 ticks fit well into the waiting time.
    panel.proxy.setCountdownInterval(1);
    charger.bind(panel.proxy);
    ChargerPanelInfo *lock = panel.message(ChargerPanelInfo::TypePowerLockActive);
    QStringList texts;
    // Collects the text at each change: entry 0 is the text set at once, entry 1 the one after the
    // first tick. It is connected before the lock is set, or entry 0 would be missing.
    connect(lock, &ChargerPanelInfo::textChanged, this, [&texts, lock]() { texts.append(lock->text()); });
    QSignalSpy lockSeconds(&panel.proxy, &ChargerPanelInfosProxy::powerLockSecondsChanged);

    state.setPowerLockSeconds(seconds);
    QCOMPARE(lock->text(), QStringLiteral("Charging mode locked for %1").arg(atOnce));
    QCOMPARE(panel.proxy.powerLockSeconds(), seconds);
    QCOMPARE(lockSeconds.count(), 1);
    // A lock with nothing left is over: it is not shown.
    QCOMPARE(panel.shownTypes().contains(ChargerPanelInfo::TypePowerLockActive), seconds > 0);
    QCOMPARE(panel.proxy.countdownRunning(), seconds > 0);
    // The row with nothing left stops here: no countdown runs, so waiting for a tick would run
    // into the time limit.
    if (afterOneTick.isEmpty())
        return;

    QVERIFY(QTest::qWaitFor([&texts]() { return texts.count() >= 2; }, 10000));
    QCOMPARE(texts.at(1), QStringLiteral("Charging mode locked for %1").arg(afterOneTick));
    // A long lock is ended by setting -1, which must stop the countdown at once.
    if (ticksToTheEnd == 0) {
        state.setPowerLockSeconds(-1);
        QVERIFY(!panel.proxy.countdownRunning());
        return;
    }
    // The countdown ends by itself here, without any change of the state.
    QVERIFY(QTest::qWaitFor([&panel]() { return !panel.proxy.countdownRunning(); }, 20000));
    // The text at once, then one per tick.
    QCOMPARE(texts.count(), ticksToTheEnd + 1);
    QCOMPARE(texts.last(), QStringLiteral("Charging mode locked for 00:00"));
    // The proxy's own seconds have gone down with the ticks, from 125 to 0.
    QCOMPARE(panel.proxy.powerLockSeconds(), 0);
    // Ticks change no signal of the lock; once nothing is left the message
    // goes, although the state still reports its last value.
    QCOMPARE(lockSeconds.count(), 1);
    QVERIFY(!panel.shownTypes().contains(ChargerPanelInfo::TypePowerLockActive));
}

// Covers two ways to end a countdown early: the state reports that there is no lock, and the state
// itself is taken away.
void TestChargerPanelInfos::theCountdownStopsWithTheLockOrTheState()
{
    EcoCharger charger;
    ChargingState &state = charger.state;
    // The lock is set before the panel gets the state, so the countdown has to start from what the
    // state already holds: 300 seconds, shown as 05:00.
    state.setPowerLockSeconds(300);
    Panel panel;
    charger.bind(panel.proxy);
    QVERIFY(panel.proxy.countdownRunning());
    QCOMPARE(panel.message(ChargerPanelInfo::TypePowerLockActive)->text(), QStringLiteral("Charging mode locked for 05:00"));

    state.setPowerLockSeconds(-1);
    QVERIFY(!panel.proxy.countdownRunning());
    QCOMPARE(panel.proxy.powerLockSeconds(), -1);

    state.setPowerLockSeconds(200);
    QVERIFY(panel.proxy.countdownRunning());
    // Watched from here on, so the earlier changes of the lock are not counted.
    QSignalSpy lockSeconds(&panel.proxy, &ChargerPanelInfosProxy::powerLockSecondsChanged);
    QSignalSpy states(&panel.proxy, &ChargerPanelInfosProxy::chargingStateChanged);
    // Taking the state away ends the lock with it: the seconds go from 200 to -1, told by one
    // signal, besides the one for the state.
    panel.proxy.setChargingState(nullptr);
    QVERIFY(!panel.proxy.countdownRunning());
    QCOMPARE(panel.proxy.powerLockSeconds(), -1);
    QCOMPARE(lockSeconds.count(), 1);
    QCOMPARE(states.count(), 1);
}

// Counts the change signals of the list and of the proxy on top of it. A signal without a change
// would make the views redraw for nothing, and a missing one would leave an old text on the
// screen.
void TestChargerPanelInfos::onlyRealChangesReachTheViews()
{
    EcoCharger charger;
    ChargingState &state = charger.state;
    Panel panel;
    panel.proxy.setCountdownInterval(1);
    charger.bind(panel.proxy);
    QCOMPARE(panel.shownTypes(), ShownTypes{ChargerPanelInfo::TypeSurplusCharging});

    // Set up after binding, because filling the texts for the first time changes them as well.
    QSignalSpy listChanges(panel.proxy.chargerPanelInfos(), &QAbstractItemModel::dataChanged);
    QSignalSpy shownChanges(&panel.proxy, &QAbstractItemModel::dataChanged);
    // Re-evaluations that change no text.
    state.setWaitingReason(ChargingState::WaitingReasonNone);
    charger.configuration.setLockOnUnplug(true);
    state.setOverloadProtectionThrottle(0.3);
    QCOMPARE(listChanges.count(), 0);
    QCOMPARE(shownChanges.count(), 0);

    // The coverage is in the text and in the description: one change each,
    // each of its single role.
    state.setSurplusCoverage(0.61);
    QCOMPARE(listChanges.count(), 2);
    // The third argument of dataChanged is the list of roles. It must name the one role that
    // changed.
    QCOMPARE(listChanges.at(0).at(2).value<QList<int>>(), QList<int>{ChargerPanelInfos::RoleText});
    QCOMPARE(listChanges.at(1).at(2).value<QList<int>>(), QList<int>{ChargerPanelInfos::RoleDescription});
    QCOMPARE(shownChanges.count(), 2);
    QCOMPARE(panel.proxy.data(panel.proxy.index(0, 0), ChargerPanelInfos::RoleText).toString(),
             QStringLiteral("Charging from surplus (61%)"));

    // Each tick changes the lock's text alone, and neither filters nor sorts;
    // only the tick that leaves nothing takes the lock away.
    state.setPowerLockSeconds(2);
    const int shownBefore = panel.proxy.count();
    // Drops the changes that came with setting the lock, so that just the ticks are counted below.
    listChanges.clear();
    QVERIFY(QTest::qWaitFor([&listChanges]() { return listChanges.count() >= 1; }, 10000));
    QCOMPARE(panel.proxy.count(), shownBefore);
    QVERIFY(QTest::qWaitFor([&panel]() { return !panel.proxy.countdownRunning(); }, 10000));
    // Two seconds make two ticks, with the texts 00:01 and 00:00, and one change each.
    QCOMPARE(listChanges.count(), 2);
    for (const QList<QVariant> &change : qAsConst(listChanges))
        QCOMPARE(change.at(2).value<QList<int>>(), QList<int>{ChargerPanelInfos::RoleText});
    // The last tick has taken the lock out of the panel, so one row is left.
    QCOMPARE(panel.proxy.count(), shownBefore - 1);
}

void TestChargerPanelInfos::textsFilledWhileAddingReachTheViews()
{
    // The inputs come first, the messages after, as in the view.
    EcoCharger charger;
    // A bare proxy and not a Panel, because a Panel adds its messages while it is being built, and
    // here the inputs have to come first.
    ChargerPanelInfosProxy proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    charger.bind(proxy);

    // Watched before the messages are added, so that changes made during the adding are caught.
    QSignalSpy changes(proxy.chargerPanelInfos(), &QAbstractItemModel::dataChanged);
    addChargerPanelMessages(proxy.chargerPanelInfos());
    QCOMPARE(proxy.count(), 1);
    // The message is in row 0 of the proxy but in row 13 of the list. The signals carry the row of
    // the list, so the row is mapped before it is compared.
    const int row = proxy.mapToSource(proxy.index(0, 0)).row();
    bool textAnnounced = false;
    // Other messages may change too, so it looks for one change of this row that names the text
    // role alone.
    for (const QList<QVariant> &change : qAsConst(changes)) {
        if (change.at(0).toModelIndex().row() == row
            && change.at(2).value<QList<int>>() == QList<int>{ChargerPanelInfos::RoleText})
            textAnnounced = true;
    }
    QVERIFY(textAnnounced);
    // The text as the view would read it: the title with the coverage of 0.5, not the plain title
    // that was added.
    QCOMPARE(proxy.data(proxy.index(0, 0), ChargerPanelInfos::RoleText).toString(),
             QStringLiteral("Charging from surplus (50%)"));
}

// If the panel connected to the storages again at each change of their list, one new level would
// rewrite the description several times. The test counts the connections themselves and then the
// changes that a single new level causes.
void TestChargerPanelInfos::repeatedStorageChangesConnectEachStateOnce()
{
    Session session;
    session.setPoolHouseState({{QStringLiteral("batteryLevelConsiderationActive"), true}});
    session.home.household.insert(QStringLiteral("batteryLevelLowerLimit"), 0.6);
    QVERIFY(session.start());
    // Adds up the outgoing connections of the battery level states of the listed storages.
    const auto connections = [&session]() {
        int count = 0;
        for (int row = 0; row < session.storages.count(); ++row)
            count += outgoingConnections(session.storages.get(row)->stateByName(QStringLiteral("batteryLevel")));
        return count;
    };
    // Taken before the panel is bound, since others may already be connected to these states. What
    // counts is the difference.
    const int before = connections();
    QVERIFY(before >= 0);

    Panel panel;
    session.bind(panel.proxy);
    ChargerPanelInfo *storage = panel.message(ChargerPanelInfo::TypeBatteryLevelConsiderationActive);
    QVERIFY(storage->description().startsWith(QStringLiteral("Home storage is at 46%.")));
    // One new connection for each of the two storages.
    QCOMPARE(connections(), before + 2);

    // The storage list announces itself again and again; each state stays
    // connected once.
    for (int i = 0; i < 3; ++i)
        emit session.storages.countChanged();
    QCOMPARE(connections(), before + 2);

    QSignalSpy descriptions(storage, &ChargerPanelInfo::descriptionChanged);
    const QUuid attic = session.server.home().thingId(ChargerPanelHome::atticStorage());
    // The server reports a new level for the attic storage alone, and the panel has to work out
    // the mean again.
    session.server.sendNotification(
            QStringLiteral("Integrations.StateChanged"),
            {{QStringLiteral("thingId"), attic},
             {QStringLiteral("stateTypeId"), session.server.home().thingStateTypeId(ChargerPanelHome::atticStorage(),
                                                                                    QStringLiteral("batteryLevel"))},
             {QStringLiteral("value"), 62}});
    QVERIFY(QTest::qWaitFor([&descriptions]() { return descriptions.count() > 0; }, 10000));
    // The wait ends at the first change. The sync gives a second one the chance to arrive before
    // the count of one is compared.
    QVERIFY(session.fixture.sync());
    QCOMPARE(descriptions.count(), 1);
    // The mean is now 51%, as with 40 and 62, and 60 - 51 leaves 9%.
    QVERIFY(storage->description().startsWith(QStringLiteral("Home storage is at 51%. 9% remain")));
}

// The server removes the state while the panel is using it. What depends on the state has to go,
// and what depends on the configuration has to stay.
void TestChargerPanelInfos::aRemovedStateLeavesThePanelWithWhatNeedsNone()
{
    Session session;
    session.setPoolHouseState({{QStringLiteral("mode"), QStringLiteral("ModeSurplusCharging")},
                               {QStringLiteral("surplusCoverage"), 0.5},
                               {QStringLiteral("powerLockSeconds"), 100}});
    QVERIFY(session.start());
    Panel panel;
    session.bind(panel.proxy);
    // No car is assigned to the pool house charger, so the error stands on top, followed by the
    // surplus message and the lock.
    QCOMPARE(panel.shownTypes(), (ShownTypes{ChargerPanelInfo::TypeNoCarSelected, ChargerPanelInfo::TypeSurplusCharging,
                                        ChargerPanelInfo::TypePowerLockActive}));
    QVERIFY(panel.proxy.countdownRunning());

    QSignalSpy states(&panel.proxy, &ChargerPanelInfosProxy::chargingStateChanged);
    // The removal names the charger by its id, and the overlay then drops the state. The panel has
    // to let go of its pointer by itself, as nobody sets the input to null here.
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingStateRemoved"),
                                    {{QStringLiteral("evChargerThingId"), ChargerPanelHome::poolHouseChargerId()}});
    QVERIFY(QTest::qWaitFor([&panel]() { return !panel.proxy.chargingState(); }, 10000));
    QCOMPARE(states.count(), 1);
    QVERIFY(!panel.proxy.countdownRunning());
    QCOMPARE(panel.proxy.powerLockSeconds(), -1);
    // The surplus message and the lock needed the state. The missing car is known from the
    // configuration.
    QCOMPARE(panel.shownTypes(), ShownTypes{ChargerPanelInfo::TypeNoCarSelected});

    // Changes of the configuration still re-evaluate, without the state.
    QVariantMap configuration = session.home.chargingConfiguration(ChargerPanelHome::poolHouseChargerId());
    // In normal mode a missing car doesn't matter, so the last message goes and the panel is
    // empty. This shows that the configuration is still watched after the state has gone.
    configuration.insert(QStringLiteral("chargingMode"), QStringLiteral("ChargingModeNormal"));
    session.server.sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                    {{QStringLiteral("chargingConfiguration"), configuration}});
    QVERIFY(QTest::qWaitFor([&panel]() { return panel.proxy.count() == 0; }, 10000));
}

// The inputs belong to others, so the panel has to notice when they go away: first the state and
// the configuration that the overlay drops, then the overlay and the storage list themselves.
void TestChargerPanelInfos::theOverlayGoingAwayLeavesNoInputBehind()
{
    Session session;
    QVERIFY(session.start());
    Panel panel;
    session.bind(panel.proxy);
    QVERIFY(panel.proxy.chargingState());

    // Another engine: the overlay drops the states and configurations of
    // the first server.
    Engine other;
    session.energy.setEngine(&other);
    QVERIFY(QTest::qWaitFor([&panel]() { return !panel.proxy.chargingState(); }, 10000));
    QVERIFY(QTest::qWaitFor([&panel]() { return !panel.proxy.chargingConfiguration(); }, 10000));
    // The two flags for the charger and the car are still true, so no message about a missing
    // connection appears.
    QCOMPARE(panel.shownTypes(), ShownTypes{});

    QSignalSpy energies(&panel.proxy, &ChargerPanelInfosProxy::zintuEnergyChanged);
    QSignalSpy storages(&panel.proxy, &ChargerPanelInfosProxy::energyStoragesChanged);
    {
        // Created on the heap so that they can be deleted while the panel still has them as its
        // inputs.
        auto *energy = new ZintuEnergy;
        auto *list = new ThingsProxy;
        panel.proxy.setZintuEnergy(energy);
        panel.proxy.setEnergyStorages(list);
        delete energy;
        delete list;
    }
    QVERIFY(!panel.proxy.zintuEnergy());
    QVERIFY(!panel.proxy.energyStorages());
    // Two changes each: the new object was set, and it was then deleted. The deletion has to be
    // announced too, or bindings would keep the old pointer.
    QCOMPARE(energies.count(), 2);
    QCOMPARE(storages.count(), 2);
    // Re-evaluating now reads nothing freed.
    panel.proxy.setChargerConnected(false);
    // The panel still works without its other inputs: this message needs nothing but the flag.
    QCOMPARE(panel.shownTypes(), ShownTypes{ChargerPanelInfo::TypeChargerNotConnectedWarning});
}

// A new state arrives by notification while the panel is showing the old one, and the message on
// top changes with it.
void TestChargerPanelInfos::aPushedStateChangeRewritesTheTopMessage()
{
    Session session;
    session.setPoolHouseState({{QStringLiteral("mode"), QStringLiteral("ModeSurplusCharging")},
                               {QStringLiteral("surplusCoverage"), 0.5}});
    QVERIFY(session.start());
    // Built for an hlcCharger, so the message about the missing car is not in the list. Otherwise
    // it would take row 0, as this charger has no car.
    Panel panel(true);
    session.bind(panel.proxy);
    QCOMPARE(panel.proxy.get(0)->text(), QStringLiteral("Charging from surplus (50%)"));

    // The pushed state is built from these changes alone, so the mode and the coverage are given
    // again, although they stay the same. Otherwise the surplus message would not be kept.
    session.server.sendNotification(
            QStringLiteral("ZintuEnergy.ChargingStateChanged"),
            {{QStringLiteral("chargingState"),
              ChargerPanelHome::chargingState(ChargerPanelHome::poolHouseChargerId(),
                                              {{QStringLiteral("mode"), QStringLiteral("ModeSurplusCharging")},
                                               {QStringLiteral("surplusCoverage"), 0.5},
                                               {QStringLiteral("overloadProtectionActive"), true},
                                               {QStringLiteral("overloadProtectionThrottle"), 0.25}})}});
    // Waits for the second row, the sign that the new state has reached the panel.
    QVERIFY(QTest::qWaitFor([&panel]() { return panel.proxy.count() == 2; }, 10000));
    // The warning sorts above the surplus message, and the throttle of 0.25 is already in its
    // title. The former top message moves to row 1 with its text unchanged.
    QCOMPARE(panel.proxy.get(0)->text(), QStringLiteral("Overload protection is active (25%)"));
    QCOMPARE(panel.proxy.get(1)->text(), QStringLiteral("Charging from surplus (50%)"));
}

QTEST_MAIN(TestChargerPanelInfos)
#include "tst_chargerpanelinfos.moc"
