// The lists of the energy overlay and of the experiences take in a reply, or
// a run of notifications, of N distinct entries in time that grows with N,
// not with N squared: each list is filled from the test server over the
// real socket, through its manager, with N and with N/10 entries, and the
// best of three runs of each size is compared. Linear work takes about ten
// times as long for ten times the entries, square work about a hundred.

#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtags.h"
#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/energyclock.h"
#include "overlay/energy/zintuenergy.h"

#include "energyhome.h"
#include "enginefixture.h"
#include "growthratio.h"
#include "testairconditioning.h"
#include "testchargingsessions.h"
#include "testbounds.h"
#include "testrfid.h"

#include <QAbstractItemModelTester>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Local time that stands still for the whole test. init() hands it to the energy code as its
// clock, and the server's dated entries are reckoned from it, so which entries count as over
// doesn't depend on when or how long the test runs.
const QDateTime now(QDate(2024, 6, 17), QTime(14, 0));

// What a row of the test fills, and by which way: by the reply to a fetch, or by notifications
// after it. takeIn() sends each value to the method for its manager, so a new value needs a case
// there and in that method.
enum class Taken {
    ChargingConfigurations,
    ChargingStates,
    ScoreEntries,
    EndedScoreEntries,
    SpotMarketProviders,
    ChargingSchedules,
    ListedReportProfiles,
    AddedReportProfiles,
    Zones,
    DayPeriods,
    ListedRfidTags,
    AddedRfidTags,
    ChangedRfidTags
};

// Distinct ids that differ in every field, in the order of i.
QUuid idOf(int i)
{
    // Picks eight bits of i from the given shift on. For i = 300, which is 0x12c, byte(0) is 0x2c
    // and byte(8) is 0x01.
    const auto byte = [i](int shift) { return uchar((i >> shift) & 0xff); };
    // The first field alone keeps the ids distinct and in order, as it holds all of i; ushort(i)
    // starts over at 65536 and the third field at 4096. For i = 300 the id is
    // 5100012c-012c-412c-802c-01005a3c0011.
    return QUuid(uint(0x51000000 + i), ushort(i), ushort(0x4000 | (i & 0x0fff)), 0x80, byte(0), byte(8), byte(16),
                 0x5a, 0x3c, byte(24), 0x11);
}

// A fetch or an intake of a row at its largest size, on an idle machine;
// each wait allows the shared room beside other work.
constexpr int TakingInIdleMs = 7500;

// Runs the event loop until done() holds, asked whenever sender emits
// signal; false, and the test failed, when it does not hold within the
// shared bound for an intake.
template<typename Sender, typename Signal>
bool waitUntil(const Sender *sender, Signal signal, const std::function<bool()> &done)
{
    // Asked before waiting, because what was started may have finished already: its signal has
    // then been emitted, and the loop would wait for another until the time is up.
    if (done())
        return true;
    // The loop is also the context of the connection and of the timer below. Both end with it on
    // return, so neither calls a lambda whose references to loop and done are gone.
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&loop, &done]() {
        if (done())
            loop.quit();
    });
    // The exit code tells the two ways out apart: quit() makes exec() return 0, running out of
    // time makes it return 1.
    QTimer::singleShot(TestBounds::allowing(TakingInIdleMs), &loop, [&loop]() { loop.exit(1); });
    // done() is asked once more, since other events may still be handled between quit() and the
    // return of exec().
    if (loop.exec() == 0 && done())
        return true;
    // A failure already reported while the loop ran, by a model tester for instance, is the more
    // telling one, so no second one is added.
    if (!QTest::currentTestFailed()) {
        QTest::qFail(qPrintable(QStringLiteral("The entries were not in within %1 s")
                                        .arg(TestBounds::allowing(TakingInIdleMs) / 1000)),
                     __FILE__, __LINE__);
    }
    return false;
}

// Model testers over the lists of a run. A tester goes through all rows
// after each insertion of a row: over a list that takes a reply in row by
// row, it would cost the square of the reply by itself. So the lists are
// tested up to the timed intake, and all over once after it.
class Testers
{
public:
    // The lists are not owned. Callers declare their manager first and the Testers after it, so
    // that the testers are destroyed before the lists they are attached to.
    explicit Testers(const QList<QAbstractItemModel *> &lists)
        : m_lists(lists)
    {
        watch();
    }

    // The time from act() until done() holds, asked whenever sender emits
    // signal; the testers are paused meanwhile.
    template<typename Sender, typename Signal>
    qint64 time(const std::function<void()> &act, const Sender *sender, Signal signal,
                const std::function<bool()> &done)
    {
        // Destroying the testers takes them off the lists' signals. It comes before the clock is
        // made, so the time holds none of their teardown.
        m_testers.clear();
        CpuClock timer;
        act();
        // After a timeout the testers stay off and the caller gets -1; waitUntil() has seen to it
        // that the test is marked as failed.
        if (!waitUntil(sender, signal, done))
            return -1;
        // Read before watch(), because the new testers go through every row at once and that would
        // be counted as intake.
        const qint64 nanoseconds = timer.nsecsElapsed();
        watch();
        return nanoseconds;
    }

private:
    // Each tester checks its whole list as it starts.
    void watch()
    {
        // In QtTest mode a broken model rule is reported as a failure of the running test instead
        // of ending the program.
        for (QAbstractItemModel *list : std::as_const(m_lists)) {
            m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                    list, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

private:
    QList<QAbstractItemModel *> m_lists;
    // Empty only while time() is measuring, or after it ran out of time.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

// The list holds count entries, and what its lookups found by the keys of
// the first and the last entry listed are its first and its last row.
template<typename List, typename Item>
void checkEnds(const List *list, int count, const Item *foundFirst, const Item *foundLast)
{
    // The count comes first, so that the last row is only asked for once it is known to be there.
    // A failed comparison returns from this function alone; the caller goes on, with the test
    // marked as failed.
    QCOMPARE(list->rowCount(), count);
    // Pointers are compared, so the lookup has to give the very object in the row, not an equal
    // one.
    QCOMPARE(foundFirst, list->get(0));
    QCOMPARE(foundLast, list->get(count - 1));
}

// QTime wraps at midnight, so second 86400 would be 00:00 again. Callers must stay below that.
QTime timeOfSecond(int second)
{
    return QTime(0, 0).addSecs(second);
}

// --- What the server lists

QVariantList chargingConfigurations(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // The id is the only value that differs between entries, and it is the key by which
        // takeInEnergy() looks up the first and the last one.
        list.append(QVariantMap{{QStringLiteral("evChargerId"), idOf(i).toString()},
                                {QStringLiteral("chargingMode"), QStringLiteral("ChargingModeNormal")},
                                {QStringLiteral("endDateTime"), now.addDays(1).toSecsSinceEpoch()},
                                {QStringLiteral("repeatDays"), QVariantList()},
                                {QStringLiteral("targetPercentage"), 80}});
    }
    return list;
}

QVariantList chargingStates(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        list.append(QVariantMap{{QStringLiteral("evChargerId"), idOf(i).toString()},
                                {QStringLiteral("mode"), QStringLiteral("ModeIdle")},
                                {QStringLiteral("powerLockDuration"), 300}});
    }
    return list;
}

// Quarter hours from the first start on; with ended, all but the last one
// are over before now.
QVariantList scoreEntries(int count, bool ended)
{
    // With count 10 and ended, the first start is 8100 + 450 = 8550 seconds before now. The last
    // entry then runs from 450 seconds before now to 450 after it, and the one before it ended 450
    // seconds before now. The half quarter hour keeps now away from any boundary.
    const QDateTime first = ended ? now.addSecs(-900 * qint64(count - 1) - 450) : now;
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // Widened to qint64 before multiplying, so that a large count can't overflow an int.
        const QDateTime start = first.addSecs(900 * qint64(i));
        // Values go round from 0.1 to 6.1 and weightings from 0 to 1 in hundredths, so
        // neighbouring entries differ and the weighting stays within 0 and 1 at any count.
        list.append(QVariantMap{{QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
                                {QStringLiteral("endDateTime"), start.addSecs(900).toSecsSinceEpoch()},
                                {QStringLiteral("value"), 0.1 + i % 7},
                                {QStringLiteral("weighting"), double(i % 101) / 100}});
    }
    return list;
}

QVariantList providers(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // The remainder keeps the country number from 0 to 199 however many providers are listed.
        list.append(QVariantMap{{QStringLiteral("providerId"), idOf(i).toString()},
                                {QStringLiteral("name"), QStringLiteral("Provider %1").arg(i)},
                                {QStringLiteral("country"), i % 200}});
    }
    return list;
}

QVariantList chargingSchedules(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // One-minute schedules without gaps, the first one starting exactly at now. Four chargers
        // share them in turn, so the charger id doesn't tell entries apart; the start time does.
        const QDateTime start = now.addSecs(60 * qint64(i));
        list.append(QVariantMap{{QStringLiteral("evChargerId"), idOf(i % 4).toString()},
                                {QStringLiteral("startDateTime"), start.toSecsSinceEpoch()},
                                {QStringLiteral("endDateTime"), start.addSecs(60).toSecsSinceEpoch()},
                                {QStringLiteral("action"),
                                 QVariantMap{{QStringLiteral("chargingEnabled"), true},
                                             {QStringLiteral("maxChargingCurrent"), 16},
                                             {QStringLiteral("issuer"),
                                              QStringLiteral("ChargingActionIssuerSurplusCharging")}}}});
    }
    return list;
}

QVariantMap reportProfile(int i)
{
    // Used both for the profiles listed by the server and for those in the notifications, so both
    // ways bring in the same content for the same i.
    return {{QStringLiteral("reportProfileId"), idOf(i).toString()},
            {QStringLiteral("name"), QStringLiteral("Profile %1").arg(i)},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("reportPeriod"), QStringLiteral("ReportPeriodWeekly")},
            {QStringLiteral("selectionType"), QStringLiteral("ReportSelectionTypeAll")}};
}

QVariantList zones(int count)
{
    // No week schedule is given here; takeInZones() adds one to a copy of the zone when it fills a
    // day.
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), idOf(i).toString()},
                                {QStringLiteral("name"), QStringLiteral("Zone %1").arg(i)}});
    return list;
}

// Periods of two seconds, two seconds apart, in the order of the day.
QVariantList dayPeriods(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // Entry 1 runs from 00:00:04 to 00:00:06. The gap keeps each period apart from the next,
        // and four seconds per entry let at most 21600 of them fit into a day.
        list.append(TestAirConditioning::entry(timeOfSecond(4 * i).toString(Qt::ISODate),
                                               timeOfSecond(4 * i + 2).toString(Qt::ISODate), 20 + i % 5));
    }
    return list;
}

// Named in the order of i, so that every new tag goes to the end.
QVariantMap rfidTag(int i, const QString &displayName)
{
    return TestRfid::tagMap(idOf(i), QStringLiteral("tester"), displayName, true,
                            QStringLiteral("C0DE%1").arg(i, 6, 10, QLatin1Char('0')),
                            {{QStringLiteral("mode"), QStringLiteral("Eco")}});
}

// The number is padded to six digits so that names sort as text in the order of i. Without the
// zeros, "Tag 10" would come before "Tag 9".
QString tagName(int i)
{
    return QStringLiteral("Tag %1").arg(i, 6, 10, QLatin1Char('0'));
}

QVariantList rfidTags(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(rfidTag(i, tagName(i)));
    return list;
}

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// An engine bound to one test server for all runs of a row; each run binds
// a new manager to it.
class Server
{
public:
    Server()
        : energyHome(fixture.server),
          airConditioning(&fixture.server),
          chargingSessions(&fixture.server),
          rfid(&fixture.server)
    {
        energyHome.install(QStringLiteral("1.2"));
    }

    bool connect() { return fixture.connect(); }

    // Declared first, because members are made in this order and the others are built from its
    // server. For the same reason it is destroyed last.
    EngineFixture fixture;
    EnergyHome energyHome;
    TestAirConditioning airConditioning;
    TestChargingSessions chargingSessions;
    TestRfid rfid;
};

} // namespace

// Lets QTest carry the enum in a data column. The macro has to stand in the global namespace,
// hence after the unnamed one.
Q_DECLARE_METATYPE(Taken)

class TestOverlayReplySize : public QObject
{
    Q_OBJECT

private slots:
    // What the managers log of each reply would be timed too.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true")); }
    // Runs before each data row, so every manager of a row reckons with the same fixed time as the
    // server's entries.
    void init() { EnergyClock::setClock([]() { return now; }); }
    void cleanup() { EnergyClock::setClock({}); }

    void eachEntryCostsAboutTheSameAtAnySize_data();
    void eachEntryCostsAboutTheSameAtAnySize();

private:
    // The time goes out through a pointer because QCOMPARE and QVERIFY return without a value and
    // so need a void function. When one of them returns early, the pointed-to value stays as the
    // caller set it.
    void takeIn(Server &server, Taken taken, int count, qint64 *nanoseconds);
    void takeInEnergy(Server &server, Taken taken, int count, qint64 *nanoseconds);
    void takeInReportProfiles(Server &server, Taken taken, int count, qint64 *nanoseconds);
    void takeInZones(Server &server, Taken taken, int count, qint64 *nanoseconds);
    void takeInRfidTags(Server &server, Taken taken, int count, qint64 *nanoseconds);
};

void TestOverlayReplySize::eachEntryCostsAboutTheSameAtAnySize_data()
{
    QTest::addColumn<Taken>("taken");
    QTest::addColumn<int>("count");

    // Where a manager states a budget, the row uses its largest count; the other rows use a fixed
    // one.
    QTest::newRow("charging configurations") << Taken::ChargingConfigurations << int(ZintuEnergy::ChargerBudget.most);
    QTest::newRow("charging states") << Taken::ChargingStates << int(ZintuEnergy::ChargerBudget.most);
    QTest::newRow("spot-market score entries") << Taken::ScoreEntries << int(ZintuEnergy::ScoreEntryBudget.most);
    QTest::newRow("score entries, all but one ended")
            << Taken::EndedScoreEntries << int(ZintuEnergy::ScoreEntryBudget.most);
    QTest::newRow("spot-market providers") << Taken::SpotMarketProviders << 20000;
    QTest::newRow("charging schedules") << Taken::ChargingSchedules << int(ZintuEnergy::ChargingScheduleBudget.most);
    QTest::newRow("report profiles listed") << Taken::ListedReportProfiles << 20000;
    QTest::newRow("report profiles added one by one") << Taken::AddedReportProfiles << 40000;
    QTest::newRow("air-conditioning zones") << Taken::Zones << int(AirConditioningManager::ZoneBudget.most);
    // The last of 20000 periods ends at second 4 * 19999 + 2 = 79998, which is 22:13:18, so the
    // day isn't overrun.
    QTest::newRow("periods of one zone's day") << Taken::DayPeriods << 20000;
    QTest::newRow("RFID tags listed") << Taken::ListedRfidTags << int(RfidManager::TagBudget.most);
    QTest::newRow("RFID tags added one by one") << Taken::AddedRfidTags << int(RfidManager::TagBudget.most);
    QTest::newRow("RFID tags renamed one by one") << Taken::ChangedRfidTags << 10000;
}

void TestOverlayReplySize::eachEntryCostsAboutTheSameAtAnySize()
{
    QFETCH(Taken, taken);
    QFETCH(int, count);

    Server server;
    QVERIFY(server.connect());
    // Called for each run of each size. The server and its connection are shared by all of them,
    // so every takeIn method has to set the server's lists anew before it binds a manager.
    verifyEachEntryCostsAboutTheSame(count, [this, &server, taken](int entries) -> qint64 {
        // Stays negative when a check returns before the time is stored, so such a run can't pass
        // for a very fast one.
        qint64 nanoseconds = -1;
        takeIn(server, taken, entries, &nanoseconds);
        if (nanoseconds < 0 && !QTest::currentTestFailed())
            QTest::qFail("The list was not filled within a minute", __FILE__, __LINE__);
        return nanoseconds;
    });
}

void TestOverlayReplySize::takeIn(Server &server, Taken taken, int count, qint64 *nanoseconds)
{
    // There is no default, so that compilers which check switches over enums can warn when a new
    // value is left out.
    switch (taken) {
    case Taken::ChargingConfigurations:
    case Taken::ChargingStates:
    case Taken::ScoreEntries:
    case Taken::EndedScoreEntries:
    case Taken::SpotMarketProviders:
    case Taken::ChargingSchedules:
        takeInEnergy(server, taken, count, nanoseconds);
        break;
    case Taken::ListedReportProfiles:
    case Taken::AddedReportProfiles:
        takeInReportProfiles(server, taken, count, nanoseconds);
        break;
    case Taken::Zones:
    case Taken::DayPeriods:
        takeInZones(server, taken, count, nanoseconds);
        break;
    case Taken::ListedRfidTags:
    case Taken::AddedRfidTags:
    case Taken::ChangedRfidTags:
        takeInRfidTags(server, taken, count, nanoseconds);
        break;
    }
}

void TestOverlayReplySize::takeInEnergy(Server &server, Taken taken, int count, qint64 *nanoseconds)
{
    EnergyHome &home = server.energyHome;
    // Binding the engine fetches all five lists together. Those not under test get two entries, so
    // the time is nearly all that of the list in question, while its neighbours still aren't
    // empty.
    home.chargingConfigurations = chargingConfigurations(taken == Taken::ChargingConfigurations ? count : 2);
    home.chargingStates = chargingStates(taken == Taken::ChargingStates ? count : 2);
    home.scoreEntries = scoreEntries(taken == Taken::ScoreEntries || taken == Taken::EndedScoreEntries ? count : 2,
                                     taken == Taken::EndedScoreEntries);
    home.providers = providers(taken == Taken::SpotMarketProviders ? count : 2);
    home.chargingSchedules = chargingSchedules(taken == Taken::ChargingSchedules ? count : 2);

    // New for each run, so that its lists start out empty and nothing of the run before is updated
    // in place.
    ZintuEnergy energy;
    Testers testers({energy.chargingConfigurations(), energy.chargingStates(), energy.spotMarketScoreEntries(),
                     energy.availableSpotMarketProviders(), energy.chargingSchedules()});

    *nanoseconds = testers.time([&]() { energy.setEngine(server.fixture.engine); }, &energy,
                                &ZintuEnergy::fetchingDataChanged, [&energy]() { return !energy.fetchingData(); });
    // The test has failed already, and the lists may be half filled, so their ends aren't checked.
    if (*nanoseconds < 0)
        return;

    switch (taken) {
    case Taken::ChargingConfigurations: {
        const ChargingConfigurations *configurations = energy.chargingConfigurations();
        checkEnds(configurations, count, configurations->getChargingConfiguration(idOf(0)),
                  configurations->getChargingConfiguration(idOf(count - 1)));
        break;
    }
    case Taken::ChargingStates: {
        const ChargingStates *states = energy.chargingStates();
        checkEnds(states, count, states->getChargingState(idOf(0)), states->getChargingState(idOf(count - 1)));
        break;
    }
    case Taken::ScoreEntries: {
        const ScoreEntries *entries = energy.spotMarketScoreEntries();
        // The same sum as in scoreEntries(): entry i starts 900 * i seconds after now.
        checkEnds(entries, count, entries->getByStart(now), entries->getByStart(now.addSecs(900 * qint64(count - 1))));
        break;
    }
    case Taken::EndedScoreEntries: {
        ScoreEntries *entries = energy.spotMarketScoreEntries();
        // However many entries the server sent, just the one still running at now is left in the
        // list.
        QCOMPARE(entries->rowCount(), 1);
        const QDateTime first = now.addSecs(-900 * qint64(count - 1) - 450);
        // The start of the oldest entry, by the sum scoreEntries() uses. It must not be found any
        // more: a lookup that still knew dropped entries would fail here though the row count is
        // right.
        QCOMPARE(entries->getByStart(first), nullptr);
        QCOMPARE(entries->getByStart(now.addSecs(-450)), entries->get(0));
        break;
    }
    case Taken::SpotMarketProviders: {
        const SpotMarketProviderInfos *infos = energy.availableSpotMarketProviders();
        checkEnds(infos, count, infos->getSpotMarketProviderInfo(idOf(0)),
                  infos->getSpotMarketProviderInfo(idOf(count - 1)));
        break;
    }
    case Taken::ChargingSchedules: {
        ChargingSchedules *schedules = energy.chargingSchedules();
        QCOMPARE(schedules->rowCount(), count);
        // Looked up by time, as the charger ids repeat every four entries. The first schedule
        // starts at now, so it is the one to be found.
        QCOMPARE(schedules->get(now), schedules->get(0));
        QCOMPARE(schedules->get(count - 1)->startDateTime(), now.addSecs(60 * qint64(count - 1)));
        break;
    }
    default:
        // takeIn() sends only the energy values here; this catches one that is added there without
        // a check above.
        QFAIL("not an energy list");
    }
}

void TestOverlayReplySize::takeInReportProfiles(Server &server, Taken taken, int count, qint64 *nanoseconds)
{
    // For the notifications the server lists nothing, so every row has to come from a message.
    const int listed = taken == Taken::ListedReportProfiles ? count : 0;
    // The server outlives the run, so the profiles of the run before are taken out first.
    server.chargingSessions.reportProfiles.clear();
    for (int i = 0; i < listed; ++i)
        server.chargingSessions.reportProfiles.append(reportProfile(i));

    ChargingSessions client;
    ReportProfiles *profiles = client.reportProfiles();
    Testers testers({profiles});

    const auto bind = [&]() { client.setEngine(server.fixture.engine); };
    // First asked as soon as bind() returns, so this relies on setEngine() having set
    // fetchingData() by then.
    const auto fetched = [&client]() { return !client.fetchingData(); };
    if (taken == Taken::ListedReportProfiles) {
        *nanoseconds = testers.time(bind, &client, &ChargingSessions::fetchingDataChanged, fetched);
    } else {
        // The fetch is finished before the clock starts, so the time covers the notifications
        // alone and no late reply mixes with the added rows.
        bind();
        if (!waitUntil(&client, &ChargingSessions::fetchingDataChanged, fetched))
            return;
        QCOMPARE(profiles->rowCount(), 0);
        // All messages are built beforehand, so making them isn't part of the measured time.
        QList<QVariantMap> added;
        for (int i = 0; i < count; ++i) {
            added.append(notification(QStringLiteral("ChargingSessions.ReportProfileAdded"),
                                      {{QStringLiteral("reportProfile"), reportProfile(i)}}));
        }
        *nanoseconds = testers.time([&]() { server.fixture.server.sendMessages(added); }, profiles,
                                    &ReportProfiles::countChanged,
                                    [profiles, count]() { return profiles->rowCount() == count; });
    }
    if (*nanoseconds < 0)
        return;

    // get() takes an id as well as a row: the calls here find by id, and checkEnds() compares with
    // what the row gives.
    checkEnds(profiles, count, profiles->get(idOf(0)), profiles->get(idOf(count - 1)));
    QCOMPARE(profiles->get(count - 1)->name(), QStringLiteral("Profile %1").arg(count - 1));
}

void TestOverlayReplySize::takeInZones(Server &server, Taken taken, int count, qint64 *nanoseconds)
{
    // Filling a day needs just one zone to hold it.
    server.airConditioning.zones = zones(taken == Taken::Zones ? count : 1);

    AirConditioningManager manager;
    ZoneInfos *zoneInfos = manager.zoneInfos();
    Testers testers({zoneInfos});

    if (taken == Taken::Zones) {
        *nanoseconds = testers.time([&]() { manager.setEngine(server.fixture.engine); }, zoneInfos,
                                    &ZoneInfos::countChanged,
                                    [zoneInfos, count]() { return zoneInfos->rowCount() == count; });
        if (*nanoseconds < 0)
            return;

        checkEnds(zoneInfos, count, zoneInfos->getZoneInfo(idOf(0)), zoneInfos->getZoneInfo(idOf(count - 1)));
        QCOMPARE(zoneInfos->get(count - 1)->name(), QStringLiteral("Zone %1").arg(count - 1));
        return;
    }

    manager.setEngine(server.fixture.engine);
    // The zone must be in the list before its day can be reached, and before a change to it is
    // sent.
    if (!waitUntil(zoneInfos, &ZoneInfos::countChanged, [zoneInfos]() { return zoneInfos->rowCount() == 1; }))
        return;
    // Taken before the change is sent and used after it, so the manager has to fill this same
    // object; if it put a new day in its place, the count here would never be reached.
    TemperatureDaySchedule *day = zoneInfos->get(0)->weekSchedule()->get(0);
    // Only the day's tester is paused during the intake. The one over the zones stays on, which
    // costs little with a single row.
    Testers dayTesters({day});
    // A copy of the listed zone, so the id is the one the manager knows. The schedule added to it
    // has all its periods in the first day.
    QVariantMap zone = server.airConditioning.zones.first().toMap();
    zone.insert(QStringLiteral("weekSchedule"), QVariantList{dayPeriods(count)});
    const QVariantMap changed = notification(QStringLiteral("AirConditioning.ZoneChanged"),
                                             {{QStringLiteral("zone"), zone}});

    *nanoseconds = dayTesters.time([&]() { server.fixture.server.sendMessage(changed); }, day,
                                   &TemperatureDaySchedule::countChanged,
                                   [day, count]() { return day->count() == count; });
    if (*nanoseconds < 0)
        return;

    QCOMPARE(day->get(0)->startTime(), QTime(0, 0));
    // With 20000 periods the last one starts at second 79996, 22:13:16, and ends two seconds
    // later.
    QCOMPARE(day->get(count - 1)->startTime(), timeOfSecond(4 * (count - 1)));
    QCOMPARE(day->get(count - 1)->endTime(), timeOfSecond(4 * (count - 1) + 2));
    QVERIFY(zoneInfos->get(0)->incompleteDays().isEmpty());
}

void TestOverlayReplySize::takeInRfidTags(Server &server, Taken taken, int count, qint64 *nanoseconds)
{
    // Tags to be renamed must be there first, so the server lists all of them; for added ones it
    // starts with none.
    server.rfid.tags = taken == Taken::AddedRfidTags ? QVariantList() : rfidTags(count);

    RfidManager manager;
    RfidTags *tags = manager.tags();
    Testers testers({tags});

    if (taken == Taken::ListedRfidTags) {
        *nanoseconds = testers.time([&]() { manager.setEngine(server.fixture.engine); }, tags,
                                    &RfidTags::countChanged, [tags, count]() { return tags->count() == count; });
    } else {
        manager.setEngine(server.fixture.engine);
        // The tags listed are in before the first notification.
        QVERIFY(server.fixture.sync());
        // For renamed tags the list is at its full count from here on, so the count alone can't
        // tell when the notifications are in.
        QCOMPARE(tags->count(), int(server.rfid.tags.count()));
        // Added tags come in the order of their names, each after the last;
        // renamed ones keep their place.
        QList<QVariantMap> notifications;
        const QString name = taken == Taken::AddedRfidTags ? QStringLiteral("Rfid.TagAdded")
                                                            : QStringLiteral("Rfid.TagChanged");
        for (int i = 0; i < count; ++i) {
            // The suffix comes after the padded number, so "Tag 000007 A" still sorts before "Tag
            // 000008" while only some of the tags are renamed.
            const QString displayName = taken == Taken::AddedRfidTags ? tagName(i) : tagName(i) + QLatin1String(" A");
            notifications.append(notification(name, {{QStringLiteral("tag"), rfidTag(i, displayName)}}));
        }
        // Read back from the last message, so that one condition serves for added and renamed tags
        // alike.
        const QString lastName = notifications.last()
                                         .value(QStringLiteral("params"))
                                         .toMap()
                                         .value(QStringLiteral("tag"))
                                         .toMap()
                                         .value(QStringLiteral("displayName"))
                                         .toString();
        // The messages are sent in the order of i, so the new name in the last row shows that the
        // last one is in. The count is asked first, so the row is only read when it exists.
        const std::function<bool()> done = [tags, count, &lastName]() {
            return tags->count() == count && tags->get(count - 1)->displayName() == lastName;
        };
        const auto send = [&]() { server.fixture.server.sendMessages(notifications); };
        // A tag added changes the count; one changed ends in a reset of the list.
        *nanoseconds = taken == Taken::AddedRfidTags
                ? testers.time(send, tags, &RfidTags::countChanged, done)
                : testers.time(send, tags, &QAbstractItemModel::modelReset, done);
    }
    if (*nanoseconds < 0)
        return;

    // After the renaming this also shows that the tags are still found by id and that the first
    // and the last one kept their rows.
    checkEnds(tags, count, tags->getTagInfo(idOf(0)), tags->getTagInfo(idOf(count - 1)));
}

// Makes a main() with an application object, which the event loops in waitUntil() need.
QTEST_MAIN(TestOverlayReplySize)
#include "tst_overlayreplysize.moc"
