/*
 * Runs ThingPowerLogs models and the ThingPowerLogsLoader that fetches for them against a test
 * server with a store of samples. A model joins the loader with its thing; the loader works out
 * which stretches its models lack, asks the server for those and hands the rows and current values
 * back. The tests watch both ends: the requests the server recorded, and the rows, states and
 * signals on the client. Most begin by connecting, giving the loader its engine, adding models and
 * loading once, then change one thing and look at what is asked next.
 */
#include "energy/thingpowerlogentry.h"
#include "energy/thingpowerlogs.h"
#include "energy/thingpowerlogsloader.h"

#include "energylogsfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString method = QStringLiteral("Energy.GetThingPowerLogs");
const QString quarter = QStringLiteral("SampleRate15Mins");

using Span = QList<qint64>;

// The energy log fixture with things' samples, and a loader over the
// fixed day's morning.
struct ThingsFixture : EnergyLogsFixture
{
    // Gives six things samples at both rates, each with its own power from 500 to 1000, from two
    // days before the fixed day to the start of the third day after it. The loader's window of
    // 09:00 to 12:00 holds 3 * 4 = 12 quarter-hour rows, the count many tests look for.
    ThingsFixture()
    {
        for (int i = 0; i < 6; ++i) {
            things.append(QUuid::createUuid());
            store.fillThingPower(quarter, things.last(), 500 + 100 * i, secs(at(0).addDays(-2)), secs(at(0).addDays(3)));
            store.fillThingPower(QStringLiteral("SampleRate1Hour"), things.last(), 500 + 100 * i,
                                 secs(at(0).addDays(-2)), secs(at(0).addDays(3)));
        }
        loader.setStartTime(at(9));
        loader.setEndTime(at(12));
    }

    // Copies the loader's window as it stands now; tests that move the window later set it on the
    // model too where they need it. The loader comes last, so the model joins with its window and
    // thing in place. It is given the address of the fixture's loader, so declare models after the
    // fixture: they are then destroyed first.
    std::unique_ptr<ThingPowerLogs> makeThingLogs(const QUuid &thingId)
    {
        auto logs = makeLogs<ThingPowerLogs>();
        logs->setStartTime(loader.startTime());
        logs->setEndTime(loader.endTime());
        logs->setThingId(thingId);
        logs->setLoader(&loader);
        return logs;
    }

    // True means that the loader is no longer busy and the link is in step, not that rows arrived:
    // a refused request ends the wait as well. Tests check the rows or the failure themselves.
    bool load()
    {
        loader.fetchLogs();
        return QTest::qWaitFor([this]() { return !loader.fetchingData(); }, 10000) && sync();
    }

    // Holds the store's replies back and asks the loader for the window up
    // to end; true once the request is at the server.
    bool startHeldLoad(const QDateTime &end)
    {
        // Held before the fetch starts; otherwise the answer could arrive before the test has cut
        // the link or changed the engine.
        store.holdReplies(true);
        // Counting from here makes the wait below end on this request and not on an earlier one.
        const int before = server.requestCount(method);
        loader.setEndTime(end);
        loader.fetchLogs();
        return server.waitForRequests(method, before + 1);
    }

    // Reads the last request only and keeps the order in which the ids were sent.
    QList<QUuid> requestedThings() const
    {
        QList<QUuid> ids;
        for (const QVariant &id : server.lastRequest(method).params.value(QStringLiteral("thingIds")).toList())
            ids.append(id.toUuid());
        return ids;
    }

    QList<QUuid> things;
    ThingPowerLogsLoader loader;
};

QList<QDateTime> timestampsOf(const EnergyLogs &logs)
{
    QList<QDateTime> times;
    for (const EnergyLogEntry *entry : logs.entries())
        times.append(entry->timestamp());
    return times;
}

// Takes a full sample from the store's helper and overwrites its power, so a test can tell samples
// apart by that one value.
QVariantMap sampleOf(const QUuid &thingId, const QDateTime &time, double power)
{
    QVariantMap sample = TestEnergyLogStore::thingPowerSample(thingId, secs(time), 100);
    sample.insert(QStringLiteral("currentPower"), power);
    return sample;
}

} // namespace

class TestThingPowerLogs : public QObject
{
    Q_OBJECT

private slots:
    void modelsMadeInOnePassShareOneRequest()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        // Asked before any model exists. The models made below join before the event loop runs
        // again, and the test expects one request for all five.
        fixture.loader.fetchLogs();
        std::vector<std::unique_ptr<ThingPowerLogs>> models;
        for (int i = 0; i < 5; ++i)
            models.push_back(fixture.makeThingLogs(fixture.things.at(i)));
        // Waiting for busy comes first: the request has not begun yet, so waiting only for the end
        // of it could pass at once.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.loader.fetchingData(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.loader.fetchingData(), 10000);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1);
        // The ids go out in the order in which the models joined.
        QCOMPARE(fixture.requestedThings(), fixture.things.mid(0, 5));
        const QVariantMap params = fixture.server.lastRequest(method).params;
        QCOMPARE(params.value(QStringLiteral("includeCurrent")).toBool(), true);
        QCOMPARE(params.value(QStringLiteral("sampleRate")).toString(), quarter);
        // The server's span includes its last second, so a window up to 12:00 is asked up to
        // 11:59:59. The sample at 12:00 stays out and the rows run from 09:00 to 11:45.
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(9)), secs(at(12)) - 1}));
        for (const auto &model : models)
            QCOMPARE(model->count(), 12);
    }

    // The first column picks a case of the switch in the test. An empty span means that no second
    // request may be sent; otherwise it is the exact span expected, with the number of things
    // named in it.
    void cachedRange_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<Span>("span");
        QTest::addColumn<int>("things");

        QTest::newRow("same window") << 0 << Span() << 1;
        QTest::newRow("one day later") << 1 << Span{secs(at(9).addDays(1)), secs(at(12).addDays(1)) - 1} << 1;
        // The window becomes 08:00 to 11:00 while 09:00 to 12:00 is held, so only the first hour
        // is lacking.
        QTest::newRow("earlier at both ends") << 2 << Span{secs(at(8)), secs(at(9)) - 1} << 1;
        // The new thing's chart alone: the first one holds the window.
        QTest::newRow("a new thing") << 3 << Span{secs(at(9)), secs(at(12)) - 1} << 1;
        // Samples of one rate do not stand in for another, so the unchanged window is asked for in
        // full.
        QTest::newRow("a new rate") << 4 << Span{secs(at(9)), secs(at(12)) - 1} << 1;
    }

    // Loads a window once, makes one change and loads again, then compares the second request with
    // the part that was lacking.
    void cachedRange()
    {
        QFETCH(int, change);
        QFETCH(Span, span);
        QFETCH(int, things);

        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        // Declared outside the switch so that the added chart lives through the loads that follow;
        // one that went would take its lack with it.
        std::unique_ptr<ThingPowerLogs> second;
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 1);

        switch (change) {
        case 1:
            fixture.loader.setStartTime(at(9).addDays(1));
            fixture.loader.setEndTime(at(12).addDays(1));
            break;
        case 2:
            fixture.loader.setStartTime(at(8));
            fixture.loader.setEndTime(at(11));
            break;
        case 3:
            second = fixture.makeThingLogs(fixture.things.at(1));
            break;
        case 4:
            fixture.loader.setSampleRate(EnergyLogs::SampleRate1Hour);
            logs->setSampleRate(EnergyLogs::SampleRate1Hour);
            break;
        }
        // The spies start after the first load and the change, so they count only what comes next.
        QSignalSpy fetching(&fixture.loader, &ThingPowerLogsLoader::fetchingDataChanged);
        QSignalSpy fetched(&fixture.loader, &ThingPowerLogsLoader::fetched);
        QVERIFY(fixture.load());
        if (span.isEmpty()) {
            QCOMPARE(fixture.server.requestCount(method), 1);
            // With everything held the busy signal still comes once, but nothing is fetched.
            QCOMPARE(fetching.count(), 1);
            QCOMPARE(fetched.count(), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(fixture.server.requestCount(method), 2, 10000);
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(fixture.lastSpan(method), span);
        QCOMPARE(fixture.requestedThings().count(), things);
        // Moving the window back asks nothing more.
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 2);
    }

    // A window that reaches past the asked span at both ends gets both gaps
    // from one fetch, the earlier one first and each once, and every model
    // holds the whole window; a gap the server has nothing for (after now)
    // is not asked again.
    void aWindowWidenedAtBothEndsIsFetchedWhole_data()
    {
        // The end of the widened window, the spans expected on the wire in order, and the time of
        // the last row the model should then hold.
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QList<Span>>("spans");
        QTest::addColumn<QDateTime>("lastRow");

        QTest::newRow("both gaps") << at(13)
                                   << QList<Span>{{secs(at(8)), secs(at(9)) - 1}, {secs(at(12)), secs(at(13)) - 1}}
                                   << at(12, 45);
        // Five days on, the window reaches past the stored samples, which stop at the start of the
        // third day after. The later gap is still asked for as one span up to the window's end.
        const QDateTime future = at(13).addDays(5);
        QTest::newRow("nothing later on the server")
                << future << QList<Span>{{secs(at(8)), secs(at(9)) - 1}, {secs(at(12)), secs(future) - 1}}
                << at(0).addDays(3);
    }

    void aWindowWidenedAtBothEndsIsFetchedWhole()
    {
        QFETCH(QDateTime, end);
        QFETCH(QList<Span>, spans);
        QFETCH(QDateTime, lastRow);

        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 1);

        // Records the busy state at each change, so that a short fall between the two requests
        // would show up as an extra false.
        QList<bool> busy;
        connect(&fixture.loader, &ThingPowerLogsLoader::fetchingDataChanged, &fixture.loader,
                [&busy, &fixture]() { busy.append(fixture.loader.fetchingData()); });
        // Moves the loader and the model alike, by property name, so one loop serves both types.
        for (auto *window : std::initializer_list<QObject *>{&fixture.loader, logs.get()}) {
            window->setProperty("startTime", at(8));
            window->setProperty("endTime", end);
        }
        QVERIFY(fixture.load());
        QList<Span> asked;
        // Leaves out the request of the first load; the remaining ones should be the two gaps.
        for (const TestServerRequest &request : fixture.server.requests(method).mid(1))
            asked.append({request.params.value(QStringLiteral("from")).toLongLong(),
                          request.params.value(QStringLiteral("to")).toLongLong()});
        QCOMPARE(asked, spans);
        QCOMPARE(timestampsOf(*logs).first(), at(8));
        QCOMPARE(timestampsOf(*logs).last(), lastRow);
        // Rows are 900 seconds apart with both ends counted: 08:00 to 12:45 is 17100 seconds, so
        // 19 steps and 20 rows.
        QCOMPARE(logs->count(), int(at(8).secsTo(lastRow) / 900) + 1);
        // Busy from the first request to the last reply, without a fall
        // between.
        QVERIFY(!busy.isEmpty());
        QCOMPARE(busy.last(), false);
        // A single false means that both requests ran within one busy period.
        QCOMPARE(busy.count(false), 1);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1 + spans.count());
    }

    void anIdRegisteredTwiceChangesNothing()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        // The model has already registered this id by joining. Adding it again must neither list
        // it twice nor forget what is held for it, which would cause a second request.
        fixture.loader.addThingId(fixture.things.at(0));
        QCOMPARE(fixture.loader.thingIds(), QList<QUuid>{fixture.things.at(0)});
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 1);
    }

    // A refused request is not handed on: its span is named as not loaded
    // and asked again only on retry().
    void aFailedRequestIsSaidAndAskedAgainOnRetry()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        QCOMPARE(logs->count(), 12);
        QCOMPARE(fixture.loader.listState(), ListState::In);

        // Fails only from here on: 09:00 to 12:00 is already held, so the refusal concerns the
        // added hour alone.
        fixture.store.setFailing(true);
        fixture.loader.setEndTime(at(13));
        logs->setEndTime(at(13));
        QSignalSpy fetched(&fixture.loader, &ThingPowerLogsLoader::fetched);
        QSignalSpy failures(&fixture.loader, &ThingPowerLogsLoader::failuresChanged);
        QVERIFY(fixture.load());
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(12)), secs(at(13)) - 1}));
        // A refusal gives no fetched signal, and the twelve rows already held stay in the model.
        QCOMPARE(fetched.count(), 0);
        QCOMPARE(logs->count(), 12);
        QVERIFY(!failures.isEmpty());
        QVERIFY2(fixture.loader.failureText().startsWith(QStringLiteral("Energy of ")), qPrintable(fixture.loader.failureText()));
        QVERIFY2(fixture.loader.failureText().endsWith(QStringLiteral("The server refused it: Energy logs are not available")),
                 qPrintable(fixture.loader.failureText()));
        // The rows held are no window of the server's.
        QCOMPARE(logs->listState(), ListState::Failed);
        QCOMPARE(fixture.loader.listState(), ListState::Failed);
        QCOMPARE(fixture.loader.loadFailures(), (QVariantMap{{EnergyLogs::samplesKey, fixture.loader.failureText()}}));

        // The server answers again, yet an ordinary load leaves the refused span alone: the count
        // stays at two and the state stays failed.
        fixture.store.setFailing(false);
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(fixture.loader.listState(), ListState::Failed);
        // This call lifts the failure and asks for the same hour again. The window of 09:00 to
        // 13:00 then holds 4 * 4 = 16 rows.
        fixture.loader.fetchAgain();
        QTRY_COMPARE_WITH_TIMEOUT(fetched.count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.loader.fetchingData(), 10000);
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(12)), secs(at(13)) - 1}));
        QCOMPARE(logs->count(), 16);
        QCOMPARE(fixture.loader.failureText(), QString());
        QCOMPARE(fixture.loader.listState(), ListState::In);
    }

    // The things' samples stand together: a chart that joins lacks its
    // window, and the loader is not in until it has it.
    void theLoaderIsInOnceEveryChartIs()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        // Without an engine there is nobody to ask, which is a state of its own and not the same
        // as having nothing to load.
        QCOMPARE(fixture.loader.listState(), ListState::Unasked);
        fixture.loader.setEngine(fixture.engine);
        // Without a chart, nothing is lacking.
        QCOMPARE(fixture.loader.listState(), ListState::In);
        auto first = fixture.makeThingLogs(fixture.things.at(0));
        // Joining alone changes the state, before any fetch is called for.
        QCOMPARE(fixture.loader.listState(), ListState::OnItsWay);
        QVERIFY(fixture.load());
        QCOMPARE(fixture.loader.listState(), ListState::In);

        QSignalSpy statesChanged(&fixture.loader, &ThingPowerLogsLoader::listStatesChanged);
        auto second = fixture.makeThingLogs(fixture.things.at(1));
        // The new chart holds the loader back, while the first chart keeps its own state because
        // its rows are complete.
        QCOMPARE(fixture.loader.listState(), ListState::OnItsWay);
        QCOMPARE(first->listState(), ListState::In);
        // No load() here: joining must be enough to have the new chart's window fetched.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.loader.listState(), ListState::In, 10000);
        // One change away from being in and one back; more would mean that the state flickered on
        // the way.
        QCOMPARE(statesChanged.count(), 2);
        QCOMPARE(second->count(), 12);

        // A chart that goes takes what it lacked with it.
        auto third = fixture.makeThingLogs(fixture.things.at(2));
        // Leaving takes effect at once, so the state is checked without waiting for a reply.
        third->setLoader(nullptr);
        QCOMPARE(fixture.loader.listState(), ListState::In);
    }

    // The current values belong to the session that sent them.
    void anotherEngineDropsTheCurrentValues()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        // Put in the store before the load, since the current values come with the reply to the
        // window's request.
        fixture.store.currentEntries.insert(fixture.things.at(0), sampleOf(fixture.things.at(0), at(11), 3));
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        QVERIFY(logs->liveEntry());
        QSignalSpy liveChanged(logs.get(), &ThingPowerLogs::liveEntryChanged);
        // The engine is taken from the model itself, not from the loader. The current value must
        // go with a single signal.
        logs->setEngine(nullptr);
        QCOMPARE(logs->liveEntry(), nullptr);
        QCOMPARE(liveChanged.count(), 1);
        QCOMPARE(logs->listState(), ListState::Unasked);
    }

    void aRequestLostWithTheLinkEnds()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        // The reply is held back, so the request for the added hour is still open when the
        // connections close.
        QVERIFY(fixture.startHeldLoad(at(13)));
        QSignalSpy fetched(&fixture.loader, &ThingPowerLogsLoader::fetched);
        fixture.server.closeConnections();
        // The lost link has to end the busy state; no reply will come to do it.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.loader.fetchingData(), 10000);
        QCOMPARE(fetched.count(), 0);
        QCOMPARE(logs->count(), 12);

        QVERIFY(!fixture.loader.failureText().isEmpty());

        // Back on the link, the window is asked for again: until it comes,
        // it is not in.
        fixture.store.holdReplies(false);
        QVERIFY(fixture.connect());
        // Connecting again is enough to put the window on its way, before load() is called.
        QCOMPARE(fixture.loader.listState(), ListState::OnItsWay);
        QVERIFY(fixture.load());
        QCOMPARE(fixture.loader.listState(), ListState::In);
        // The whole window is asked for, not just the lost hour: what was held before the break no
        // longer counts. The 16 rows below show that the overlap leaves no duplicates.
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(9)), secs(at(13)) - 1}));
        QCOMPARE(fetched.count(), 1);
        QCOMPARE(logs->count(), 16);
        QCOMPARE(fixture.loader.failureText(), QString());
    }

    // After a reconnection the page makes its charts again once the things
    // are in: the loader, asked before they were, serves the new charts as
    // they join, in one request, with their rows and current values.
    void chartsThatJoinAfterTheLoaderWasAskedGetTheirRows()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        // The two current powers are 3500 and 1700.
        for (int i = 0; i < 2; ++i)
            fixture.store.currentEntries.insert(fixture.things.at(i), sampleOf(fixture.things.at(i), at(11), 3500 - 1800 * i));
        fixture.loader.setEngine(fixture.engine);
        std::vector<std::unique_ptr<ThingPowerLogs>> charts;
        for (int i = 0; i < 2; ++i)
            charts.push_back(fixture.makeThingLogs(fixture.things.at(i)));
        QVERIFY(fixture.load());
        QCOMPARE(fixture.server.requestCount(method), 1);

        // The link drops: the page lets go of its engine and its charts.
        fixture.loader.setEngine(nullptr);
        charts.clear();
        fixture.server.closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.engine->jsonRpcClient()->connected(), 10000);
        QVERIFY(fixture.connect());
        // The engine comes back before the things do.
        fixture.loader.setEngine(fixture.engine);
        // With no charts there is nothing to ask for, so the count stays at one after the sync;
        // the wish to load must be kept until charts join.
        fixture.loader.fetchLogs();
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1);
        for (int i = 0; i < 2; ++i)
            charts.push_back(fixture.makeThingLogs(fixture.things.at(i)));
        // Nobody calls fetchLogs() again; the joining charts set off the second request
        // themselves.
        QVERIFY(fixture.server.waitForRequests(method, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.loader.fetchingData(), 10000);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(fixture.requestedThings(), fixture.things.mid(0, 2));
        for (const auto &chart : charts) {
            QCOMPARE(chart->count(), 12);
            QVERIFY(chart->liveEntry());
        }
        // A chart of a thing added later is asked for alone.
        charts.push_back(fixture.makeThingLogs(fixture.things.at(2)));
        // The two earlier charts hold their window, so this request should name the new thing
        // only.
        QVERIFY(fixture.server.waitForRequests(method, 3));
        QTRY_COMPARE_WITH_TIMEOUT(charts.back()->count(), 12, 10000);
        QCOMPARE(fixture.requestedThings(), QList<QUuid>{fixture.things.at(2)});
    }

    // Charts with different holdings are asked for together where they lack
    // the same stretch, and apart where not; no chart asks by itself.
    void chartsLackingTheSameStretchShareARequest()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto first = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        // Widened after the first chart loaded, which therefore holds 09:00 to 12:00 of the new
        // window. The second chart is made afterwards and holds nothing.
        fixture.loader.setStartTime(at(8));
        fixture.loader.setEndTime(at(13));
        auto second = fixture.makeThingLogs(fixture.things.at(1));
        // Forgets the first load, so the lists below contain only what the mixed holdings cause.
        fixture.server.clearRequests();
        QVERIFY(fixture.load());
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.loader.fetchingData(), 10000);
        QVERIFY(fixture.sync());
        QList<Span> spans;
        QList<int> things;
        for (const TestServerRequest &request : fixture.server.requests(method)) {
            spans.append({request.params.value(QStringLiteral("from")).toLongLong(),
                          request.params.value(QStringLiteral("to")).toLongLong()});
            things.append(int(request.params.value(QStringLiteral("thingIds")).toList().count()));
        }
        // 08-09 for both, 09-12 for the second alone, 12-13 for both.
        QCOMPARE(spans, (QList<Span>{{secs(at(8)), secs(at(9)) - 1},
                                     {secs(at(9)), secs(at(12)) - 1},
                                     {secs(at(12)), secs(at(13)) - 1}}));
        QCOMPARE(things, (QList<int>{2, 1, 2}));
        // Five hours of quarters make 20 rows for both charts, although they were filled by
        // different requests.
        QCOMPARE(first->count(), 20);
        QCOMPARE(second->count(), 20);
    }

    void currentEntriesOfTheThing()
    {
        ThingsFixture fixture;
        const QUuid thing = fixture.things.at(0);
        const QUuid other = fixture.things.at(1);
        QVERIFY(fixture.connect());
        // A fixed reply in place of the store's: it mixes in samples of another thing and gives
        // current entries out of time order, so the model has to choose.
        fixture.server.setReply(method, TestServerReply::success(
                {{QStringLiteral("currentEntries"),
                  QVariantList{sampleOf(thing, at(11), 10), sampleOf(other, at(11, 30), 99), sampleOf(thing, at(11), 20),
                               sampleOf(thing, at(10), 5)}},
                 {QStringLiteral("thingPowerLogEntries"),
                  QVariantList{sampleOf(other, at(9), 77), sampleOf(thing, at(9), 40), sampleOf(thing, at(9, 15), -30)}}}));
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(thing);
        QSignalSpy liveChanged(logs.get(), &ThingPowerLogs::liveEntryChanged);
        QVERIFY(fixture.load());
        // The power of 10 comes first, then 20 replaces it at the same time of 11:00. The sample
        // of 10:00 is older and changes nothing, and the other thing's is passed over.
        QCOMPARE(liveChanged.count(), 2);
        QVERIFY(logs->liveEntry());
        QCOMPARE(logs->liveEntry()->currentPower(), 20.0);
        QCOMPARE(timestampsOf(*logs), (QList<QDateTime>{at(9), at(9, 15)}));
        // Only the power moves the bounds, not the totals.
        QCOMPARE(logs->maxValue(), 40.0);
        QCOMPARE(logs->minValue(), -30.0);
    }

    // A sample of the watched thing becomes a row at either rate, but only the one-minute sample
    // also becomes the current value. One of another thing does neither.
    void liveNotifications_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("ownThing");
        QTest::addColumn<bool>("rowAdded");
        QTest::addColumn<bool>("liveReplaced");

        QTest::newRow("15 minutes") << quarter << true << true << false;
        QTest::newRow("1 minute") << "SampleRate1Min" << true << true << true;
        QTest::newRow("another thing") << quarter << false << false << false;
    }

    void liveNotifications()
    {
        QFETCH(QString, rate);
        QFETCH(bool, ownThing);
        QFETCH(bool, rowAdded);
        QFETCH(bool, liveReplaced);

        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        // No loader is set, so whatever reaches the model comes from the server's notification.
        auto logs = fixture.makeLogs<ThingPowerLogs>();
        logs->setThingId(fixture.things.at(0));
        // The quarter-hour rows rely on the rate a model starts with; a notification is meant to
        // match the model's rate.
        if (rate == QLatin1String("SampleRate1Min"))
            logs->setSampleRate(EnergyLogs::SampleRate1Min);
        QSignalSpy liveChanged(logs.get(), &ThingPowerLogs::liveEntryChanged);
        const QUuid thing = ownThing ? fixture.things.at(0) : fixture.things.at(1);
        fixture.store.logThingPower(rate, sampleOf(thing, at(10), 1234));
        // Gives the notification time to arrive, which matters most for the row where nothing
        // should change.
        QVERIFY(fixture.sync());
        QCOMPARE(logs->count(), rowAdded ? 1 : 0);
        QCOMPARE(liveChanged.count(), liveReplaced ? 1 : 0);
        QCOMPARE(logs->liveEntry() != nullptr, liveReplaced);
        if (rowAdded)
            QCOMPARE(logs->maxValue(), 1234.0);
    }

    void aModelFollowsOneThingAndOneLoader()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.store.currentEntries.insert(fixture.things.at(0), sampleOf(fixture.things.at(0), at(11), 3));
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        QCOMPARE(logs->count(), 12);
        QVERIFY(logs->liveEntry());

        QSignalSpy liveChanged(logs.get(), &ThingPowerLogs::liveEntryChanged);
        // Rows and current value belong to the old thing, so both go at once, before anything new
        // is loaded.
        logs->setThingId(fixture.things.at(1));
        QCOMPARE(logs->count(), 0);
        QCOMPARE(logs->liveEntry(), nullptr);
        QCOMPARE(liveChanged.count(), 1);
        // The signal carries the new current entry, here null, so listeners do not keep the old
        // one.
        QCOMPARE(liveChanged.first().at(0).value<ThingPowerLogEntry *>(), nullptr);

        // It has no window yet, so the model stays empty until one is set and fetched below.
        ThingPowerLogsLoader second;
        second.setEngine(fixture.engine);
        logs->setLoader(&second);
        // The first loader's replies no longer reach the model.
        fixture.loader.setSampleRate(EnergyLogs::SampleRate1Hour);
        QVERIFY(fixture.load());
        QCOMPARE(logs->count(), 0);
        second.setStartTime(at(9));
        second.setEndTime(at(12));
        second.fetchLogs();
        QTRY_COMPARE_WITH_TIMEOUT(logs->count(), 12, 10000);
        // The rows that arrive through the second loader are those of the thing set last.
        QCOMPARE(logs->get(0)->property("thingId").toUuid(), fixture.things.at(1));
    }

    void rebindingTheLoaderForgetsTheSpanAndEndsTheRequest()
    {
        ThingsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.loader.setEngine(fixture.engine);
        auto logs = fixture.makeThingLogs(fixture.things.at(0));
        QVERIFY(fixture.load());
        QVERIFY(fixture.startHeldLoad(at(13)));
        QSignalSpy fetched(&fixture.loader, &ThingPowerLogsLoader::fetched);
        // Taking the engine away ends the busy state immediately, although the reply is still held
        // at the server.
        fixture.loader.setEngine(nullptr);
        QVERIFY(!fixture.loader.fetchingData());
        // The late answer now arrives for a request that was given up, and must not be reported as
        // fetched.
        fixture.store.releaseHeldReplies();
        QVERIFY(fixture.sync());
        QCOMPARE(fetched.count(), 0);

        fixture.store.holdReplies(false);
        fixture.loader.setEngine(fixture.engine);
        QVERIFY(fixture.load());
        // Even the same engine starts afresh: the span runs from 09:00, though the hours up to
        // 12:00 had been loaded before.
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(9)), secs(at(13)) - 1}));
    }
};

// The waits in these tests run an event loop, which needs the application object made here.
QTEST_MAIN(TestThingPowerLogs)

#include "tst_thingpowerlogs.moc"
