/*
 * Drives a log entry model against a test server and checks the requests it sends, the rows it
 * builds and the signals it emits. A test usually stocks the log store, sets the model's
 * properties and calls fetchLogs(); the request goes through the engine to the server, and the
 * reply comes back as rows. With both a start and an end time the model asks for one window,
 * resampled if a rate is set; otherwise it walks the log page by page. Fixture ties server, store,
 * engine and model together, and its start() must succeed before a fetch can reach the server.
 */
#include "connection/session/liststate.h"
#include "logs/logmanager.h"
#include "logs/newlogsmodel.h"

#include "enginefixture.h"
#include "testlogstore.h"

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Entry = TestLogStore::Entry;

namespace {

// The request under test; the fixture and the tests use this one name to count, hold back and
// inspect requests.
const QString method = QStringLiteral("Logging.GetLogEntries");
// In milliseconds, the unit of the store's timestamps.
const qint64 minute = 60 * 1000;

// A whole minute a week ago: every entry made from it lies well before the
// moment any test starts a walk through the pages.
// Fixed once per test program, so that two reads in one test agree.
qint64 aWeekAgo()
{
    // The integer division drops the part below a minute: 185 500 ms becomes 3 and then 180 000
    // ms. Whole minutes let tests name window borders that fall exactly on entries.
    static const qint64 moment = [] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        return (now - 7 * 24 * 60 * minute) / minute * minute;
    }();
    return moment;
}

// Entry i lies at first + i * step and carries i as its "index" value, so three entries a minute
// apart lie at first, first + 60 000 and first + 120 000. The last one is (count - 1) steps after
// the first, which matters when a window's end is computed.
QList<Entry> entriesEvery(const QString &source, int count, qint64 first, qint64 step)
{
    QList<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({source, first + i * step, {{"index", i}}});
    return entries;
}

// Reads through get() in row order, so the result shows the order as well as the content of the
// rows.
QList<qint64> rowTimestamps(const NewLogsModel &model)
{
    QList<qint64> timestamps;
    for (int row = 0; row < model.rowCount(); ++row)
        timestamps.append(model.get(row)->timestamp().toMSecsSinceEpoch());
    return timestamps;
}

// Gives the rows a complete walk should end with. Nothing is sorted here: the store's own order
// counts as ascending and is reversed for descending, so a source's entries must be added oldest
// first.
QList<qint64> storeTimestamps(const TestLogStore &store, const QString &source, Qt::SortOrder order)
{
    QList<qint64> timestamps;
    for (const Entry &entry : store.entries()) {
        if (entry.source == source)
            timestamps.append(entry.timestamp);
    }
    if (order == Qt::DescendingOrder)
        std::reverse(timestamps.begin(), timestamps.end());
    return timestamps;
}

// A model on an engine connected to a server with a log store, watched by
// the model tester.
struct Fixture
{
    // Members are destroyed in reverse order: the tester goes before the model it watches, and the
    // model before the store and the session. Keep this order when adding members.
    EngineFixture session;
    TestLogStore logStore;
    NewLogsModel model;
    // In this mode a broken model rule is reported as a failure of the running test. The tester
    // also calls fetchMore() on its own, which sends nothing until componentComplete() was called;
    // tests that count requests rely on that.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // The store is installed before the connection opens, and the model gets its engine last. If
    // the connection fails, the model is left without an engine and the caller's QVERIFY ends the
    // test.
    bool start()
    {
        logStore.install(&session.server);
        if (!session.connect())
            return false;
        model.setEngine(session.engine);
        return true;
    }
    TestServer &server() { return session.server; }
    TestLogStore &store() { return logStore; }

    // Fetches and waits for the reply.
    bool fetch()
    {
        // Read before the fetch, so that requests from earlier fetches in the same test are not
        // taken for the new one.
        const int before = server().requestCount(method);
        model.fetchLogs();
        // Waiting for the request first makes a fetch that sends nothing fail here; a look at
        // busy() alone would pass at once. An error reply also ends the wait with true, since only
        // the end of the busy state is checked.
        return server().waitForRequests(method, before + 1)
                && QTest::qWaitFor([this]() { return !model.busy(); }, 5000);
    }
    // Waits until a clock reading lies after the moment.
    static bool waitPast(qint64 moment)
    {
        // The comparison is strict: a reading equal to the moment is not enough, because callers
        // need a later request or entry to get a different timestamp.
        return QTest::qWaitFor([moment]() { return QDateTime::currentMSecsSinceEpoch() > moment; }, 5000);
    }
};

} // namespace

// QtTest runs the private slots one after another, and a slot ending in _data supplies the rows
// for the slot it is named after. Each test builds its own model, so no rows or properties carry
// over.
class TestNewLogsModel : public QObject
{
    Q_OBJECT

private slots:
    // The expected key lists are written in alphabetical order because the test sorts the sent
    // keys before comparing. "limit" appears only in the paged list and "startTime" only in the
    // lists for windows; the test also uses "limit" to tell the two modes apart.
    void requestKeysFollowTheMode_data()
    {
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<bool>("withStartTime");
        QTest::addColumn<bool>("withEndTime");
        QTest::addColumn<Qt::SortOrder>("sortOrder");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("sampleRateKey");

        const QStringList paged{"columns", "endTime", "filter", "limit", "sortOrder", "sources"};
        const QStringList window{"columns", "endTime", "filter", "sortOrder", "sources", "startTime"};
        QStringList resampled = window;
        resampled.append("sampleRate");
        resampled.sort();

        QTest::newRow("paged") << 0 << false << false << Qt::AscendingOrder << paged << QString();
        QTest::newRow("paged, newest first") << 0 << false << false << Qt::DescendingOrder << paged << QString();
        // One time alone does not make a window. The start time is then not sent at all, as its
        // key is missing from the expected list.
        QTest::newRow("paged when only the start is set") << 0 << true << false << Qt::AscendingOrder << paged
                                                          << QString();
        QTest::newRow("paged when only the end is set") << 0 << false << true << Qt::AscendingOrder << paged
                                                        << QString();
        QTest::newRow("window") << 0 << true << true << Qt::AscendingOrder << window << QString();
        QTest::newRow("window, newest first") << 0 << true << true << Qt::DescendingOrder << window << QString();

        // Rows are made from the enum itself, so a rate added later is tested without a change
        // here. The text expected in the request is the enum key's name.
        const QMetaEnum rates = QMetaEnum::fromType<NewLogsModel::SampleRate>();
        for (int i = 0; i < rates.keyCount(); ++i) {
            // SampleRateAny gets no row, since these rows expect a sampleRate key in the request.
            if (rates.value(i) == NewLogsModel::SampleRateAny)
                continue;
            QTest::addRow("resampled, %s", rates.key(i))
                    << rates.value(i) << true << true << Qt::AscendingOrder << resampled
                    << QString::fromLatin1(rates.key(i));
        }
    }

    void requestKeysFollowTheMode()
    {
        QFETCH(int, sampleRate);
        QFETCH(bool, withStartTime);
        QFETCH(bool, withEndTime);
        QFETCH(Qt::SortOrder, sortOrder);
        QFETCH(QStringList, keys);
        QFETCH(QString, sampleRateKey);

        Fixture fixture;
        QVERIFY(fixture.start());
        NewLogsModel &model = fixture.model;
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(aWeekAgo());
        // An hour after a moment a week ago, so the end property lies far before the time of the
        // request and cannot be mistaken for it.
        const QDateTime end = start.addSecs(3600);
        model.setSources({"core", "state-1-power"});
        model.setColumns({"power"});
        model.setFilter({{"power", 1}});
        model.setSampleRate(NewLogsModel::SampleRate(sampleRate));
        model.setSortOrder(sortOrder);
        // Differs from the default of 50 that pagedRequestsKeepTheEndOfTheirWalk sees, so the
        // limit check proves that the property is used.
        model.setFetchBlockSize(20);
        if (withStartTime)
            model.setStartTime(start);
        if (withEndTime)
            model.setEndTime(end);

        // Lower bound for the end of a paged walk. Were the endTime property sent instead, the
        // value would lie about a week below this reading and the check would fail.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(fixture.fetch());
        const QVariantMap params = fixture.server().lastRequest(method).params;
        QStringList sentKeys = params.keys();
        sentKeys.sort();
        // Comparing the whole list also catches surplus keys, such as an offset on a first page.
        QCOMPARE(sentKeys, keys);
        QCOMPARE(params.value("sources").toStringList(), QStringList({"core", "state-1-power"}));
        QCOMPARE(params.value("columns").toStringList(), QStringList({"power"}));
        QCOMPARE(params.value("filter").toMap().value("power").toInt(), 1);
        QCOMPARE(params.value("sortOrder").toString(),
                 sortOrder == Qt::AscendingOrder ? QString("AscendingOrder") : QString("DescendingOrder"));
        if (keys.contains("limit")) {
            QCOMPARE(params.value("limit").toInt(), 20);
            // The end of the walk is the moment of its first request, not a
            // time property.
            QVERIFY(params.value("endTime").toLongLong() >= before);
        } else {
            QCOMPARE(params.value("startTime").toLongLong(), start.toMSecsSinceEpoch());
            QCOMPARE(params.value("endTime").toLongLong(), end.toMSecsSinceEpoch());
        }
        // A key that was not sent reads as empty text here, which is what the paged and plain
        // window rows expect.
        QCOMPARE(params.value("sampleRate").toString(), sampleRateKey);
    }

    // With 160 entries and pages of 50, the three pages fetched here are full (150 entries), so
    // the walk has not ended when the second and third are asked for.
    void pagedRequestsKeepTheEndOfTheirWalk()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 160, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");

        QVERIFY(fixture.fetch());
        const QVariantMap first = fixture.server().lastRequest(method).params;
        QCOMPARE(first.value("limit").toInt(), 50);
        // The first page leaves the key out instead of sending an offset of 0.
        QVERIFY(!first.contains("offset"));
        const qint64 walkEnd = first.value("endTime").toLongLong();

        for (int offset : {50, 100}) {
            // Once the clock has moved on, an end taken anew for this page would differ from
            // walkEnd. Without the wait both could fall into the same millisecond and the
            // comparison below would prove nothing.
            QVERIFY(Fixture::waitPast(walkEnd));
            QVERIFY(fixture.fetch());
            const QVariantMap next = fixture.server().lastRequest(method).params;
            QCOMPARE(next.value("offset").toInt(), offset);
            QCOMPARE(next.value("endTime").toLongLong(), walkEnd);
        }

        // Clearing ends the walk: the next request has no offset and takes a new end. That end can
        // be strictly later than walkEnd because the loop has already waited past it.
        model.clear();
        QVERIFY(fixture.fetch());
        const QVariantMap restarted = fixture.server().lastRequest(method).params;
        QVERIFY(!restarted.contains("offset"));
        QVERIFY(restarted.value("endTime").toLongLong() > walkEnd);
    }

    void pagingWalksTheWholeLogOnce_data()
    {
        QTest::addColumn<Qt::SortOrder>("sortOrder");
        QTest::newRow("oldest first") << Qt::AscendingOrder;
        QTest::newRow("newest first") << Qt::DescendingOrder;
    }

    // Entries logged during the walk arrive live and must neither reappear in
    // a page nor push an older entry out of the pages; a second request while
    // a page is pending sends nothing.
    void pagingWalksTheWholeLogOnce()
    {
        QFETCH(Qt::SortOrder, sortOrder);

        Fixture fixture;
        QVERIFY(fixture.start());
        TestLogStore &store = fixture.store();
        // 120 entries make pages of 50, 50 and 20; the short third page is what ends the walk.
        store.addEntries(entriesEvery("core", 120, aWeekAgo(), minute));
        // Entries of a second source, half a minute off and every other minute, lie among the
        // first 59 minutes of the core entries. A page that ignored the source would pick them up.
        store.addEntries(entriesEvery("other", 30, aWeekAgo() + 30000, 2 * minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.setSortOrder(sortOrder);
        // From here on fetchMore() takes effect, so the tester's own calls can send requests too.
        model.componentComplete();
        QSignalSpy added(&model, &NewLogsModel::entriesAddedIdx);

        // Replies stay at the store until released, which keeps a page pending for as long as the
        // test needs to log something meanwhile.
        store.holdReplies(true);
        // Three calls in a row must lead to a single request. The count of three requests for
        // three pages at the end would be higher if a repeated call got through.
        model.fetchLogs();
        model.fetchLogs();
        model.fetchMore(QModelIndex());
        QVERIFY(fixture.server().waitForRequest(method));
        QVERIFY(model.busy());
        const qint64 walkEnd = fixture.server().lastRequest(method).params.value("endTime").toLongLong();

        // The model tester asks for more after each page, as a view does;
        // the walk asks too, in case nothing else did.
        int live = 0;
        int pages = 0;
        while (true) {
            // Makes sure the next page's request has reached the store; releasing earlier would
            // let go of nothing and the page count would run ahead.
            QTRY_VERIFY(store.heldReplyCount() > 0);
            // Logged while the page is pending.
            QVERIFY(Fixture::waitPast(walkEnd));
            // The timestamp lies past walkEnd, so the page being fetched does not cover this entry
            // and it can reach the rows only live. The test never calls setLive(), so it relies on
            // the model being live by default.
            store.logEntry({"core", QDateTime::currentMSecsSinceEpoch(), {{"live", ++live}}});
            // The live row arrives before the page. In the first round this expects 0 + 1 rows
            // and, after the release, 50 + 1; in the third it expects 100 + 3 and then min(150,
            // 120) + 3 = 123.
            QTRY_COMPARE(model.rowCount(), std::min(pages * 50, 120) + live);
            store.releaseHeldReplies();
            ++pages;
            QTRY_COMPARE(model.rowCount(), std::min(pages * 50, 120) + live);
            // After the page of 20 the model knows that the log is exhausted.
            if (!model.canFetchMore(QModelIndex()))
                break;
            // Harmless if the tester has already asked, since a pending page blocks a second
            // request.
            model.fetchMore(QModelIndex());
        }
        QTRY_VERIFY(!model.busy());

        QCOMPARE(pages, 3);
        const QList<TestServerRequest> requests = fixture.server().requests(method);
        QCOMPARE(requests.count(), 3);
        QCOMPARE(requests.at(1).params.value("offset").toInt(), 50);
        QCOMPARE(requests.at(2).params.value("offset").toInt(), 100);
        // One comparison covers gaps, duplicates and order, with the live entries included.
        QCOMPARE(rowTimestamps(model), storeTimestamps(store, "core", sortOrder));
        QCOMPARE(store.count(), 150 + live);

        // The second argument of entriesAddedIdx is a number of rows. Pages and live entries
        // together must announce 123 rows, so none is added silently or announced twice.
        int announced = 0;
        for (const QList<QVariant> &signal : qAsConst(added))
            announced += signal.at(1).toInt();
        QCOMPARE(announced, model.rowCount());
    }

    // An expectedRow of -1 means that the entry must be ignored. Row 3 is the place behind the
    // three fetched rows. The last data row differs from the model's source only in the case of a
    // letter, so sources must match exactly.
    void liveEntries_data()
    {
        QTest::addColumn<Qt::SortOrder>("sortOrder");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("expectedRow");

        QTest::newRow("newest first: row 0") << Qt::DescendingOrder << true << 0 << "core" << 0;
        QTest::newRow("oldest first: the last row") << Qt::AscendingOrder << true << 0 << "core" << 3;
        QTest::newRow("not live: ignored") << Qt::AscendingOrder << false << 0 << "core" << -1;
        QTest::newRow("resampling: ignored") << Qt::AscendingOrder << true << int(NewLogsModel::SampleRate1Hour)
                                             << "core" << -1;
        QTest::newRow("another source: ignored") << Qt::AscendingOrder << true << 0 << "Core" << -1;
    }

    // Fetches three old entries, then sets the live flag and the rate, and only then logs a new
    // entry, so each data row meets a model that already went through a normal fetch.
    void liveEntries()
    {
        QFETCH(Qt::SortOrder, sortOrder);
        QFETCH(bool, live);
        QFETCH(int, sampleRate);
        QFETCH(QString, source);
        QFETCH(int, expectedRow);

        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 3, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSources({"core", "state-1-power"});
        model.setSortOrder(sortOrder);
        QVERIFY(fixture.fetch());
        QCOMPARE(model.rowCount(), 3);
        model.setLive(live);
        model.setSampleRate(NewLogsModel::SampleRate(sampleRate));
        // Read after setSampleRate(), because a new rate empties the rows; in the resampling case
        // a count taken earlier would be 3 and the comparison would fail.
        const int rowsBefore = model.rowCount();

        // The spy is connected after the model, so the model has handled the
        // entry when the spy sees it.
        QSignalSpy received(fixture.session.engine->logManager(), &LogManager::logEntryReceived);
        QSignalSpy added(&model, &NewLogsModel::entriesAdded);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        fixture.store().logEntry({source, now, {{"power", 7}}});
        // The log manager signals the entry in the ignored cases too. That gives those checks a
        // definite moment, instead of passing merely because nothing has arrived yet.
        QVERIFY(received.wait(TestBounds::pageSettles()));

        if (expectedRow < 0) {
            QCOMPARE(model.rowCount(), rowsBefore);
            QCOMPARE(added.count(), 0);
            return;
        }
        QCOMPARE(model.rowCount(), rowsBefore + 1);
        QCOMPARE(model.get(expectedRow)->timestamp().toMSecsSinceEpoch(), now);
        QCOMPARE(model.get(expectedRow)->values().value("power").toInt(), 7);
        // The model is the entry's QObject parent, so the entry is destroyed with the model at the
        // latest.
        QCOMPARE(model.get(expectedRow)->parent(), &model);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toInt(), expectedRow);
    }

    // Asks for two windows one after the other. The second reply must take the place of the first
    // one's rows, where a page would be appended.
    void aWindowReplyReplacesTheRows()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 first = aWeekAgo();
        fixture.store().addEntries(entriesEvery("core", 100, first, minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        // Windows are not cut to the block size: the first one returns 30 rows despite this 10.
        model.setFetchBlockSize(10);
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(first));
        // Both borders belong to the window, so minutes 0 to 29 make 30 entries; below, minutes 50
        // to 59 make 10.
        model.setEndTime(QDateTime::fromMSecsSinceEpoch(first + 29 * minute));
        QVERIFY(fixture.fetch());
        QCOMPARE(model.rowCount(), 30);
        // A QPointer turns null when its object is deleted, which shows at the end that the
        // replaced entries are really freed.
        QPointer<NewLogEntry> replaced = model.get(0);

        QSignalSpy removed(&model, &NewLogsModel::entriesRemoved);
        QSignalSpy added(&model, &NewLogsModel::entriesAddedIdx);
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(first + 50 * minute));
        model.setEndTime(QDateTime::fromMSecsSinceEpoch(first + 59 * minute));
        QVERIFY(fixture.fetch());
        QCOMPARE(removed.count(), 1);
        // The arguments are the first row and the number of rows: the 30 old rows go in one step
        // and the 10 new ones come in one step.
        QCOMPARE(removed.first(), QVariantList({0, 30}));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first(), QVariantList({0, 10}));
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.get(0)->timestamp().toMSecsSinceEpoch(), first + 50 * minute);
        QCOMPARE(model.get(9)->timestamp().toMSecsSinceEpoch(), first + 59 * minute);
        // Tried repeatedly, since the deletion may happen only on a later turn of the event loop.
        QTRY_VERIFY(!replaced);
    }

    void aResampledReplyHoldsOneEntryPerSample()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        // Rounded down to a whole hour so that the samples fall on the entries' own times; 90
        // minutes, for instance, would become 60.
        const qint64 first = aWeekAgo() / (60 * minute) * (60 * minute);
        fixture.store().addEntries(entriesEvery("core", 60, first, 10 * minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.setSortOrder(Qt::DescendingOrder);
        model.setSampleRate(NewLogsModel::SampleRate1Hour);
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(first));
        // Six hours with both borders included give seven hourly samples, at 0 to 6 hours. The
        // entries reach to 590 minutes, so there is data for each of them.
        model.setEndTime(QDateTime::fromMSecsSinceEpoch(first + 6 * 60 * minute));
        QVERIFY(fixture.fetch());

        QCOMPARE(model.rowCount(), 7);
        // Newest first: row 0 lies at first + 6 hours and row 6 at first.
        for (int row = 0; row < 7; ++row)
            QCOMPARE(model.get(row)->timestamp().toMSecsSinceEpoch(), first + (6 - row) * 60 * minute);
        // Each sample carries the latest values up to its end.
        QCOMPARE(model.get(6)->values().value("index").toInt(), 5);
    }

    // With a rate but only one of the two times, the model refuses to ask. It does not fall back
    // to paging, as it would without a rate.
    void resamplingNeedsBothTimes()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.setSampleRate(NewLogsModel::SampleRate15Mins);
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(aWeekAgo()));
        QSignalSpy busy(&model, &NewLogsModel::busyChanged);

        // Must come before the call. It also makes the test fail if the warning is never printed.
        QTest::ignoreMessage(QtWarningMsg, "startTime and endTime is required when asking for resampling");
        model.fetchLogs();
        QVERIFY(!model.busy());
        // No change signal at all means that the model did not turn busy even for a moment.
        QCOMPARE(busy.count(), 0);

        model.setEndTime(QDateTime::fromMSecsSinceEpoch(aWeekAgo() + 60 * minute));
        QVERIFY(fixture.fetch());
        // A total of one shows that the refused call above sent nothing.
        QCOMPARE(fixture.server().requestCount(method), 1);
    }

    // Names the event that makes the first of two pending requests outdated; the test turns each
    // text into an action on the model.
    void staleRepliesAreDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the rows were cleared") << "clear";
        QTest::newRow("the sources changed") << "sources";
        QTest::newRow("the sample rate changed") << "sampleRate";
        QTest::newRow("a newer window was asked for") << "window";
        QTest::newRow("another engine took over") << "engine";
    }

    void staleRepliesAreDropped()
    {
        QFETCH(QString, change);

        Fixture fixture;
        QVERIFY(fixture.start());
        TestServer &server = fixture.server();
        QList<TestServerRequest> pending;
        // Takes the place of the store's handler: requests are collected and left unanswered, so
        // the test decides when each one gets its reply.
        server.setHandler(method, [&pending](const TestServerRequest &request) {
            pending.append(request);
            return TestServerReply::none();
        });
        NewLogsModel &model = fixture.model;
        model.setSource("a");
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(aWeekAgo()));
        model.setEndTime(QDateTime::fromMSecsSinceEpoch(aWeekAgo() + 60 * minute));
        model.fetchLogs();
        QTRY_COMPARE(pending.count(), 1);

        Engine otherEngine;
        if (change == "clear") {
            model.clear();
        } else if (change == "sources") {
            model.setSource("b");
        } else if (change == "sampleRate") {
            model.setSampleRate(NewLogsModel::SampleRate1Hour);
        } else if (change == "engine") {
            QVERIFY(fixture.session.connectAnother(&otherEngine));
            model.setEngine(&otherEngine);
        }
        // For "window" none of the branches above applies, and this call is itself the change.
        // Unlike paging, a second window request is sent while the first is still pending.
        model.fetchLogs();
        QTRY_COMPARE(pending.count(), 2);
        QVERIFY(model.busy());

        // Builds a reply with a single entry whose source serves as a label. Neither label is a
        // source the model asked for, so a reply must be matched by its request and not by its
        // content.
        const auto entryOf = [](const QString &source) {
            return QVariantMap{{"logEntries", QVariantList{Entry{source, aWeekAgo(), {}}.toMap()}}};
        };
        server.reply(pending.at(0), TestServerReply::success(entryOf("stale")));
        server.reply(pending.at(1), TestServerReply::success(entryOf("fresh")));
        QTRY_VERIFY(!model.busy());
        QTRY_COMPARE(model.rowCount(), 1);
        // The stale reply, written first, was read first and dropped.
        QCOMPARE(model.get(0)->source(), QStringLiteral("fresh"));
        // otherEngine was declared after the fixture and is destroyed before it, so the model lets
        // go of it first.
        model.setEngine(nullptr);
    }

    // The server takes the request but never answers. Losing the connection must end the busy
    // state, and paging stays possible because a lost request says nothing about the end of the
    // log.
    void aRequestLostWithTheLinkFreesTheModel()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.server().setReply(method, TestServerReply::none());
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.fetchLogs();
        QVERIFY(fixture.server().waitForRequest(method));
        QVERIFY(model.busy());

        fixture.server().closeConnections();
        QTRY_VERIFY(!model.busy());
        QVERIFY(model.canFetchMore(QModelIndex()));
    }

    void anErrorReplyEndsThePagingButKeepsTheRows()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 5, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        // Five entries fill the page exactly, so the model still expects more although the store
        // has nothing left. Only the error below can then be the reason why paging ends.
        model.setFetchBlockSize(5);
        QVERIFY(fixture.fetch());
        QVERIFY(model.canFetchMore(QModelIndex()));

        fixture.server().setReply(method, TestServerReply::error("Logging is off"));
        // True here means only that the reply came and the model is no longer busy; fetch() does
        // not tell success from an error.
        QVERIFY(fixture.fetch());
        QCOMPARE(model.rowCount(), 5);
        QVERIFY(!model.canFetchMore(QModelIndex()));
    }

    // "page" and "lost" are keywords for the test; other answers are sent literally as the error
    // text. Two of these texts mean that the server has no such log, which is a state of its own
    // and not a failure.
    void howTheEntriesStandIsSaidUnderTheirKey_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("failed");
        QTest::newRow("a page") << "page" << int(ListState::In) << false;
        QTest::newRow("refused") << "Logging is off" << int(ListState::Failed) << true;
        QTest::newRow("lost with the link") << "lost" << int(ListState::Failed) << true;
        QTest::newRow("no such method") << "No such method" << int(ListState::NotOffered) << false;
        QTest::newRow("no such namespace") << "No such namespace" << int(ListState::NotOffered) << false;
    }

    // The entries asked for are on their way until their answer, then in,
    // failed (and said why), or not offered where the server keeps no log
    // to give: that is no failure, and nothing more is asked for. Emptied,
    // the rows are to be asked for anew.
    void howTheEntriesStandIsSaidUnderTheirKey()
    {
        QFETCH(QString, answer);
        QFETCH(int, state);
        QFETCH(bool, failed);
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 3, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        // Reads the state as listStates() publishes it, under the key "logs". Further down it is
        // compared with listState(), which must agree.
        const auto stateOf = [&model]() { return model.listStates().value(QStringLiteral("logs")).toInt(); };
        QCOMPARE(stateOf(), int(ListState::Unasked));
        QSignalSpy statesChanged(&model, &NewLogsModel::listStatesChanged);

        TestServer &server = fixture.server();
        // Kept so that the held request can later be given the reply the store would have sent.
        const TestServer::Handler usual = server.handler(method);
        server.holdBack(method);
        model.fetchLogs();
        QTRY_COMPARE(server.heldRequests().count(), 1);
        QCOMPARE(stateOf(), int(ListState::OnItsWay));
        // Going from unasked to on its way is announced once, even though no reply exists yet.
        QCOMPARE(statesChanged.count(), 1);
        const TestServerRequest held = server.heldRequests().constFirst();
        if (answer == QLatin1String("page"))
            server.reply(held, usual(held));
        else if (answer == QLatin1String("lost"))
            server.closeConnections();
        else
            server.reply(held, TestServerReply::error(answer));
        QTRY_VERIFY(!model.busy());
        QCOMPARE(stateOf(), state);
        QCOMPARE(model.listState(), ListState::State(state));
        QCOMPARE(model.loadFailures().contains(QStringLiteral("logs")), failed);
        // The store has three entries in each case, but only a real page brings them into the
        // rows.
        QCOMPARE(model.rowCount(), answer == QLatin1String("page") ? 3 : 0);
        if (state == ListState::NotOffered)
            QVERIFY(!model.canFetchMore(QModelIndex()));

        // Clearing leads back to unasked from each of these outcomes, failures and missing methods
        // included.
        model.clear();
        QCOMPARE(stateOf(), int(ListState::Unasked));
    }

    // Twelve entries in blocks of five give pages of 5, 5 and 2. A full page leaves the question
    // open and a short one settles it.
    void canFetchMoreFollowsThePages()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 12, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.setFetchBlockSize(5);
        QSignalSpy added(&model, &NewLogsModel::entriesAdded);

        QVERIFY(model.canFetchMore(QModelIndex()));
        QVERIFY(fixture.fetch());
        QVERIFY2(model.canFetchMore(QModelIndex()), "a full page");
        QVERIFY(fixture.fetch());
        QVERIFY(model.canFetchMore(QModelIndex()));
        QVERIFY(fixture.fetch());
        QVERIFY2(!model.canFetchMore(QModelIndex()), "a short page");
        QCOMPARE(model.rowCount(), 12);

        added.clear();
        // Asking again past the end is allowed. It brings an empty page, announced once with row
        // 12 and an empty list, so a listener learns that the fetch is over.
        QVERIFY(fixture.fetch());
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toInt(), 12);
        QVERIFY(added.first().at(1).value<QList<NewLogEntry *>>().isEmpty());

        // The end found before must be forgotten here, or the new walk would stop after its first
        // page.
        model.clear();
        QVERIFY(fixture.fetch());
        QVERIFY2(model.canFetchMore(QModelIndex()), "a later full page");

        // Pages of several sources are not walked: one page while empty.
        model.clear();
        model.setSources({"core", "other"});
        QVERIFY(model.canFetchMore(QModelIndex()));
        QVERIFY(fixture.fetch());
        QCOMPARE(model.rowCount(), 5);
        // The page was full with five rows, yet nothing more is offered, because the model holds
        // more than one source.
        QVERIFY(!model.canFetchMore(QModelIndex()));
    }

    // Checks the two conditions separately: first an engine without completion, then completion
    // without an engine, and last both together.
    void fetchMoreWaitsForCompletionAndEngine()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.fetchMore(QModelIndex());
        QVERIFY(!model.busy());

        NewLogsModel withoutEngine;
        withoutEngine.componentComplete();
        withoutEngine.fetchMore(QModelIndex());
        withoutEngine.fetchLogs();
        QVERIFY(!withoutEngine.busy());

        model.componentComplete();
        model.fetchMore(QModelIndex());
        // Busy directly after the call, before the event loop has run.
        QVERIFY(model.busy());
        QVERIFY(fixture.server().waitForRequest(method));
        QTRY_VERIFY(!model.busy());
        // The count covers the whole test, so the early call sent nothing and the empty reply did
        // not lead to another request.
        QCOMPARE(fixture.server().requestCount(method), 1);
    }

    void findLocatesAnyMoment_data()
    {
        QTest::addColumn<Qt::SortOrder>("sortOrder");
        QTest::newRow("oldest first") << Qt::AscendingOrder;
        QTest::newRow("newest first") << Qt::DescendingOrder;
    }

    // Compares find() with answers worked out from the list of entries: exact hits, moments
    // outside the range, and random moments between neighbours.
    void findLocatesAnyMoment()
    {
        QFETCH(Qt::SortOrder, sortOrder);

        // Thousands of rows; the per-entry debug lines would only slow this.
        QLoggingCategory::setFilterRules(QStringLiteral("LogEngine.debug=false"));
        // The guard restores the rules when a failed check returns early too; otherwise later
        // tests would run with the filter still set.
        const auto restoreRules = qScopeGuard([]() { QLoggingCategory::setFilterRules(QString()); });

        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 first = aWeekAgo();
        const int count = 5000;
        // Uneven steps, so that neighbours lie at different distances.
        QList<Entry> entries;
        // The steps run from 1000 to 4000 ms and then repeat. After the loop the variable lies one
        // step behind the last entry, so as the window's end it takes in the whole list.
        qint64 timestamp = first;
        for (int i = 0; i < count; ++i) {
            entries.append({"core", timestamp, {}});
            timestamp += 1000 + (i % 7) * 500;
        }
        fixture.store().addEntries(entries);
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        model.setSortOrder(sortOrder);
        // Both times make this a single window; paging would bring only one block of the 5000
        // rows.
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(first));
        model.setEndTime(QDateTime::fromMSecsSinceEpoch(timestamp));
        QVERIFY(fixture.fetch());
        QCOMPARE(model.rowCount(), count);

        // Gives -1 for no entry, which equals none of the timestamps compared below.
        const auto find = [&model](qint64 msecs) {
            NewLogEntry *found = model.find(QDateTime::fromMSecsSinceEpoch(msecs));
            return found ? found->timestamp().toMSecsSinceEpoch() : -1;
        };
        for (const Entry &entry : qAsConst(entries))
            QCOMPARE(find(entry.timestamp), entry.timestamp);
        // Moments outside the range give the nearest end of the log, not null.
        QCOMPARE(find(first - 100000), first);
        QCOMPARE(find(timestamp + 100000), entries.last().timestamp);

        // Any moment in between gives the nearer neighbour, and on a tie
        // the one that comes first in the rows.
        QRandomGenerator random(4711);
        for (int i = 0; i < 2000; ++i) {
            // At most count - 2, so that index + 1 is still inside the list.
            const int index = random.bounded(count - 1);
            const qint64 older = entries.at(index).timestamp;
            const qint64 newer = entries.at(index + 1).timestamp;
            // The + 1 lets the key fall on the newer entry as well as on the older one.
            const qint64 key = older + random.bounded(newer - older + 1);
            // In a gap of 1000 ms, 499 gives the older entry and 501 the newer. At 500 the strict
            // comparison picks the newer one, and the tie rule below then decides by sort order:
            // older when ascending, newer when descending.
            qint64 expected = key - older < newer - key ? older : newer;
            if (key - older == newer - key)
                expected = sortOrder == Qt::AscendingOrder ? older : newer;
            QCOMPARE(find(key), expected);
        }
    }

    // An empty model finds nothing. A single row is the nearest one to any valid moment, however
    // far away, while an invalid date still gives null.
    void findOnSmallModels()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        NewLogsModel &model = fixture.model;
        QVERIFY(!model.find(QDateTime::currentDateTime()));

        fixture.store().addEntry({"core", aWeekAgo(), {}});
        model.setSource("core");
        QVERIFY(fixture.fetch());
        for (const QDateTime &moment : {QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTime(),
                                        QDateTime::fromMSecsSinceEpoch(aWeekAgo())})
            QCOMPARE(model.find(moment), model.get(0));
        QVERIFY(!model.find(QDateTime()));
    }

    void settingOneSourceSetsTheList_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("core") << "core";
        QTest::newRow("empty text") << "";
    }

    // The single source and the list are two views of one value, and setSource() stores a list
    // with exactly one element. No engine is needed for this.
    void settingOneSourceSetsTheList()
    {
        QFETCH(QString, source);
        NewLogsModel model;
        QSignalSpy changed(&model, &NewLogsModel::sourcesChanged);
        QCOMPARE(model.source(), QString());
        model.setSource(source);
        QCOMPARE(model.sources(), QStringList{source});
        QCOMPARE(model.source(), source);
        QCOMPARE(changed.count(), 1);
        // The list is already the same, so no second signal may follow.
        model.setSources({source});
        QCOMPARE(changed.count(), 1);
    }

    void aNewSampleRateOrSortOrderEmptiesTheRows_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("sample rate") << "sampleRate" << QVariant::fromValue(NewLogsModel::SampleRate1Day);
        QTest::newRow("sort order") << "sortOrder" << QVariant::fromValue(Qt::DescendingOrder);
    }

    // Old rows would not fit a new rate or order, so they are removed at once and without a
    // request.
    void aNewSampleRateOrSortOrderEmptiesTheRows()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);

        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntries(entriesEvery("core", 4, aWeekAgo(), minute));
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        QVERIFY(fixture.fetch());
        QSignalSpy removed(&model, &NewLogsModel::entriesRemoved);
        QSignalSpy counted(&model, &NewLogsModel::countChanged);

        // Set by name through the meta-object, which also proves that the property is declared;
        // setProperty() returns false for an undeclared one.
        QVERIFY(model.setProperty(qPrintable(property), value));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first(), QVariantList({0, 4}));
        QCOMPARE(counted.count(), 1);

        // Setting the same value again must not report another removal.
        QVERIFY(model.setProperty(qPrintable(property), value));
        QCOMPARE(removed.count(), 1);

        // The walk starts over.
        model.setProperty("sampleRate", QVariant::fromValue(NewLogsModel::SampleRateAny));
        QVERIFY(fixture.fetch());
        QVERIFY(!fixture.server().lastRequest(method).params.contains("offset"));
    }

    void rolesAndData()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        fixture.store().addEntry({"core", aWeekAgo(), {{"power", 2}}});
        NewLogsModel &model = fixture.model;
        model.setSource("core");
        QVERIFY(fixture.fetch());

        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(NewLogsModel::RoleSource), QByteArray("source"));
        QCOMPARE(roles.value(NewLogsModel::RoleTimestamp), QByteArray("timestamp"));
        QCOMPARE(roles.value(NewLogsModel::RoleValues), QByteArray("values"));
        // Custom roles start at Qt::UserRole, clear of the roles Qt defines itself.
        QCOMPARE(int(NewLogsModel::RoleSource), int(Qt::UserRole));
        const QModelIndex index = model.index(0);
        QCOMPARE(model.data(index, NewLogsModel::RoleSource).toString(), QStringLiteral("core"));
        QCOMPARE(model.data(index, NewLogsModel::RoleTimestamp).toDateTime().toMSecsSinceEpoch(), aWeekAgo());
        QCOMPARE(model.data(index, NewLogsModel::RoleValues).toMap().value("power").toInt(), 2);
        // One past the last role gives an invalid variant. In the same way get() answers null on
        // both sides of the only valid row, 0.
        QVERIFY(!model.data(index, NewLogsModel::RoleValues + 1).isValid());
        QVERIFY(!model.get(-1));
        QVERIFY(!model.get(1));
    }

    // Destroys the engine while its request is still pending. The model must drop the engine and
    // the request, and later calls must do nothing.
    void anEngineGoneLeavesTheModelUsable()
    {
        auto fixture = std::make_unique<Fixture>();
        QVERIFY(fixture->start());
        // A second engine on the same server, so it can be destroyed while the fixture's own
        // session stays intact.
        auto engine = std::make_unique<Engine>();
        QVERIFY(fixture->session.connectAnother(engine.get()));
        NewLogsModel &model = fixture->model;
        fixture->server().setReply(method, TestServerReply::none());
        model.setSource("core");
        model.setEngine(engine.get());
        model.fetchLogs();
        QVERIFY(model.busy());
        QSignalSpy engineChanged(&model, &NewLogsModel::engineChanged);

        // The checks below run without a turn of the event loop in between, so the model has to
        // react during the engine's destruction.
        engine.reset();
        QVERIFY(!model.engine());
        QVERIFY(!model.busy());
        QCOMPARE(engineChanged.count(), 1);
        model.fetchLogs();
        QVERIFY(!model.busy());
    }
};

// Supplies main() with an application object, whose event loop the waits above depend on. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestNewLogsModel)
#include "tst_newlogsmodel.moc"
