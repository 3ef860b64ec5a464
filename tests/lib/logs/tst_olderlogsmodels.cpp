// What LogsModel and LogsModelNg do alike: the paging through the server's
// older-format log, live entries, and what ends or drops a page.

#include "connection/session/liststate.h"
#include "logs/logmanager.h"

#include "olderlogsfixture.h"

#include <QLoggingCategory>
#include <QSignalSpy>

#include <algorithm>

using namespace OlderLogs;

namespace {

// The request params with the uuids read back as uuids, whatever the
// spelling on the wire.
QVariantMap normalised(QVariantMap params)
{
    // A key that is absent stays absent, so a request that names no thing or type still differs
    // from one that sends an empty list.
    for (const QString &key : {QStringLiteral("thingIds"), QStringLiteral("typeIds")}) {
        if (!params.contains(key))
            continue;
        QVariantList ids;
        for (const QVariant &id : params.value(key).toList())
            ids.append(QUuid::fromString(id.toString()));
        params.insert(key, ids);
    }
    // Gives both numbers the qint64 type that the expected maps use. These two keys are inserted
    // even if the request lacks them, so a missing offset compares as 0.
    for (const QString &key : {QStringLiteral("limit"), QStringLiteral("offset")})
        params.insert(key, params.value(key).toLongLong());
    // The expected maps hold a QStringList, and comparing those includes the order of the sources.
    // Without the key nothing is added, which lets the LogsModelNg rows prove that no sources are
    // sent.
    if (params.contains(QStringLiteral("loggingSources")))
        params.insert(QStringLiteral("loggingSources"), params.value(QStringLiteral("loggingSources")).toStringList());
    // Each window is rebuilt from its two dates as qint64. With no window the key isn't inserted,
    // so a request without a time filter matches an expected map without one.
    QVariantList windows;
    for (const QVariant &window : params.value(QStringLiteral("timeFilters")).toList()) {
        const QVariantMap map = window.toMap();
        windows.append(QVariantMap{{QStringLiteral("startDate"), map.value(QStringLiteral("startDate")).toLongLong()},
                                   {QStringLiteral("endDate"), map.value(QStringLiteral("endDate")).toLongLong()}});
    }
    if (!windows.isEmpty())
        params.insert(QStringLiteral("timeFilters"), windows);
    return params;
}

// One round trip of another engine's client, as EngineFixture::sync() does
// for its own.
bool roundTrip(Engine *engine)
{
    // The spy stands before the command is sent, so the reply can't slip by. The first argument of
    // each reply is its command id; replies to other commands are passed over, and after five
    // seconds without the right one the result is false.
    QSignalSpy replies(engine->jsonRpcClient(), &JsonRpcClient::responseReceived);
    const int commandId = engine->jsonRpcClient()->sendCommand(QStringLiteral("Test.Sync"));
    return QTest::qWaitFor([&]() {
        return std::any_of(replies.cbegin(), replies.cend(),
                           [commandId](const QList<QVariant> &reply) { return reply.at(0).toInt() == commandId; });
    }, 5000);
}

// Pads the client that is behind with requests nobody waits for, so that
// the next request of each gets the same command id.
bool alignCommandIds(JsonRpcClient *a, JsonRpcClient *b)
{
    // Counts on each client numbering its commands one by one. If a is given 7 and b is given 4,
    // the next ids are 8 and 5, and the second loop sends three more through b (5, 6 and 7) until
    // its next id is 8 too. At most one of the loops has anything to do.
    int nextA = a->sendCommand(QStringLiteral("Test.Sync")) + 1;
    int nextB = b->sendCommand(QStringLiteral("Test.Sync")) + 1;
    while (nextA < nextB)
        nextA = a->sendCommand(QStringLiteral("Test.Sync")) + 1;
    while (nextB < nextA)
        nextB = b->sendCommand(QStringLiteral("Test.Sync")) + 1;
    return nextA == nextB;
}

// The data of the tests that differ in nothing but the model. The name in the column is what
// Fixture gets to choose the class by.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("LogsModel") << "LogsModel";
    QTest::newRow("LogsModelNg") << "LogsModelNg";
}

} // namespace

// Each test slot builds its own Fixture, with its own server, store and model, so no rows or
// pending pages pass from one test to the next. The usual order is start() for the session, then
// the entries and filters, then complete() for the first page and fetch() for each later one.
// Filters set before complete() go into that first request.
class TestOlderLogsModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Pages of a thousand entries would fill the test's output.
        QLoggingCategory::setFilterRules(QStringLiteral("LogEngine.debug=false"));
    }

    void requestParams_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QVariantMap>("expected");

        const SampleHome home;
        const TestOlderLogStore::Thermostat thermostat(home);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(aWeekAgo() + 500);
        const QDateTime end = start.addSecs(3600);
        // toSecsSinceEpoch() drops whatever the times hold below a second, so the expected window
        // is in whole seconds although the properties are set with milliseconds.
        const QVariantList window{QVariantMap{{"startDate", start.toSecsSinceEpoch()}, {"endDate", end.toSecsSinceEpoch()}}};
        // The order counts, as string lists are equal only if their items stand in the same
        // places.
        const QStringList allSources{"LoggingSourceSystem", "LoggingSourceRules", "LoggingSourceEvents",
                                     "LoggingSourceStates", "LoggingSourceActions"};
        // What a LogsModel without filters asks for: five entries from the start, from all five
        // sources. The LogsModel rows below change or add one key of it.
        const QVariantMap first{{"limit", qint64(5)}, {"offset", qint64(0)}, {"loggingSources", allSources}};
        // Takes the map by value, so the base maps stay as they are for the rows that follow.
        const auto with = [](QVariantMap map, const QString &key, const QVariant &value) {
            map.insert(key, value);
            return map;
        };

        QTest::newRow("LogsModel: no filter") << "LogsModel" << QVariantMap() << first;
        QTest::newRow("LogsModel: a thing")
                << "LogsModel" << QVariantMap{{"thingId", thermostat.thingId}}
                << with(first, "thingIds", QVariantList{thermostat.thingId});
        QTest::newRow("LogsModel: type ids")
                << "LogsModel"
                << QVariantMap{{"typeIds", QStringList{thermostat.boost.toString(), thermostat.buttonPressed.toString()}}}
                << with(first, "typeIds", QVariantList{thermostat.boost, thermostat.buttonPressed});
        // The key is still sent, with an empty list. Leaving it out would be a different request,
        // and the comparison would fail.
        QTest::newRow("LogsModel: SourceNone")
                << "LogsModel" << QVariantMap{{"sourceFilter", int(LogsModel::SourceNone)}}
                << with(first, "loggingSources", QStringList());
        QTest::newRow("LogsModel: SourceRules")
                << "LogsModel" << QVariantMap{{"sourceFilter", int(LogsModel::SourceRules)}}
                << with(first, "loggingSources", QStringList{"LoggingSourceRules"});
        // The flags are given with actions first, yet states come first in the expected list: the
        // order is that of allSources, not that of the caller.
        QTest::newRow("LogsModel: actions and states, in the order of the bits")
                << "LogsModel" << QVariantMap{{"sourceFilter", int(LogsModel::SourceActions | LogsModel::SourceStates)}}
                << with(first, "loggingSources", QStringList{"LoggingSourceStates", "LoggingSourceActions"});
        // The sum is 224, which touches none of the five sources. The expected list is empty, as
        // for SourceNone, rather than falling back to all sources.
        QTest::newRow("LogsModel: the bits above the sources stand for none")
                << "LogsModel" << QVariantMap{{"sourceFilter", 32 | 64 | 128}}
                << with(first, "loggingSources", QStringList());
        QTest::newRow("LogsModel: a time window, in seconds")
                << "LogsModel" << QVariantMap{{"startTime", start}, {"endTime", end}} << with(first, "timeFilters", window);
        QTest::newRow("LogsModel: the block size")
                << "LogsModel" << QVariantMap{{"fetchBlockSize", 42}} << with(first, "limit", qint64(42));

        // LogsModelNg asks for a thousand entries at a time and has no loggingSources key at all,
        // so a source list in its request would make these rows fail.
        const QVariantMap graphFirst{{"limit", qint64(1000)}, {"offset", qint64(0)}};
        QTest::newRow("LogsModelNg: no filter, no sources") << "LogsModelNg" << QVariantMap() << graphFirst;
        QTest::newRow("LogsModelNg: a thing and a state")
                << "LogsModelNg"
                << QVariantMap{{"thingId", thermostat.thingId}, {"typeIds", QStringList{thermostat.temperature.toString()}}}
                << with(with(graphFirst, "thingIds", QVariantList{thermostat.thingId}), "typeIds",
                        QVariantList{thermostat.temperature});
        QTest::newRow("LogsModelNg: a time window, in seconds")
                << "LogsModelNg" << QVariantMap{{"startTime", start}, {"endTime", end}}
                << with(graphFirst, "timeFilters", window);
    }

    void requestParams()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, properties);
        QFETCH(QVariantMap, expected);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        // setProperty() returns false for a name the class doesn't declare, so a misspelt key in
        // the data fails here instead of leaving a filter unset without notice.
        for (auto property = properties.cbegin(); property != properties.cend(); ++property)
            QVERIFY(fixture.model->setProperty(qPrintable(property.key()), property.value()));
        QVERIFY(fixture.complete());
        // One request for all the properties together: setting them before completion must not
        // send anything by itself.
        QCOMPARE(fixture.requestCount(), 1);
        QCOMPARE(normalised(fixture.lastParams()), expected);
    }

    void aHalfSetTimeFilterSendsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("property");
        for (const QString kind : {"LogsModel", "LogsModelNg"}) {
            for (const QString property : {"startTime", "endTime"})
                QTest::addRow("%s, only %s", qPrintable(kind), qPrintable(property)) << kind << property;
        }
    }

    void aHalfSetTimeFilterSendsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, property);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        QVERIFY(fixture.model->setProperty(qPrintable(property), QDateTime::fromMSecsSinceEpoch(aWeekAgo())));
        // Watches for a wait that begins and ends between the checks, which the busy() call at the
        // end would miss.
        QSignalSpy busy(fixture.model.get(), &PagedLogEntriesModel::busyChanged);
        fixture.model->componentComplete();
        fixture.model->fetchMore(QModelIndex());
        // The round trip gives a request sent by either call above the time to reach the server
        // and be counted. Without it, the zero below could just mean that nothing had arrived yet.
        QVERIFY(fixture.session.sync());
        QCOMPARE(fixture.requestCount(), 0);
        QCOMPARE(busy.count(), 0);
        QVERIFY(!fixture.model->busy());
    }

    void eachPageGoesAfterTheRows_data() { addKinds(); }

    void eachPageGoesAfterTheRows()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        const int pageSize = fixture.pageSize();
        // Two full pages and a part of a third. With a page size of 5 that is 12 entries: the
        // requests go out with the offsets 0, 5 and 10, and the last one brings two rows.
        QVERIFY(fixture.startPaging(2 * pageSize + pageSize / 2));
        QCOMPARE(fixture.model->rowCount(), pageSize);
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.lastOffset(), pageSize);
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.lastOffset(), 2 * pageSize);
        // Comparing the whole list shows a gap, a repeated row and a wrong order alike, which the
        // row count alone would not.
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(fixture.store.entries()));
    }

    void pagingEndsWithAShortPage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("shortBy");
        QTest::addColumn<bool>("moreAfterTheFirstPage");
        for (const QString kind : {"LogsModel", "LogsModelNg"}) {
            // One entry short of a page is enough to end the paging with the first reply. A page
            // that is exactly full can't tell whether more follows, so it takes one more request.
            QTest::addRow("%s: a count below the block size", qPrintable(kind)) << kind << 1 << false;
            QTest::addRow("%s: a count equal to it", qPrintable(kind)) << kind << 0 << true;
        }
    }

    void pagingEndsWithAShortPage()
    {
        QFETCH(QString, kind);
        QFETCH(int, shortBy);
        QFETCH(bool, moreAfterTheFirstPage);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        const int entries = fixture.pageSize() - shortBy;
        fixture.store.addEntries(fixture.temperatures(entries, aWeekAgo()));
        // An empty model that hasn't asked yet has to expect more, or a view would have no reason
        // to start fetching.
        QVERIFY(fixture.model->canFetchMore(QModelIndex()));
        QVERIFY(fixture.complete());
        QCOMPARE(fixture.model->rowCount(), entries);
        QCOMPARE(fixture.model->canFetchMore(QModelIndex()), moreAfterTheFirstPage);

        // After a full page, an empty one tells that the log ends there.
        if (moreAfterTheFirstPage) {
            QVERIFY(fixture.fetch());
            QCOMPARE(fixture.model->rowCount(), entries);
            QVERIFY(!fixture.model->canFetchMore(QModelIndex()));
        }
    }

    void shiftedPagesLeaveNoDuplicateAndNoGap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("logged");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("whilePending");
        // Sixteen rows: both models, one or two new entries, live on and off, and the entries
        // logged before or after the next page is asked for.
        for (const QString kind : {"LogsModel", "LogsModelNg"}) {
            for (int logged : {1, 2}) {
                for (bool live : {true, false}) {
                    for (bool whilePending : {false, true}) {
                        QTest::addRow("%s: %d logged %s, live %s", qPrintable(kind), logged,
                                      whilePending ? "while the page is pending" : "between two pages",
                                      live ? "on" : "off")
                                << kind << logged << live << whilePending;
                    }
                }
            }
        }
    }

    void shiftedPagesLeaveNoDuplicateAndNoGap()
    {
        QFETCH(QString, kind);
        QFETCH(int, logged);
        QFETCH(bool, live);
        QFETCH(bool, whilePending);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        const int pageSize = fixture.pageSize();
        const qint64 first = aWeekAgo();
        // Leaves a second full page and three more entries after the first page, so the shift has
        // to be coped with in the middle of the log as well as at its end.
        const QList<OlderEntry> older = fixture.temperatures(2 * pageSize + 3, first);
        fixture.store.addEntries(older);
        fixture.model->setLive(live);
        QVERIFY(fixture.complete());
        QCOMPARE(fixture.model->rowCount(), pageSize);

        // Newer than anything logged before, each of them.
        const QList<OlderEntry> newer = fixture.temperatures(logged, first + (2 * pageSize + 10) * minute);
        if (whilePending) {
            // The order matters: the page is asked for and its reply is held, then the entries are
            // logged, and only then is the reply let go. The offset is thus fixed before the new
            // entries exist, while the reply is taken in after them.
            fixture.store.holdReplies(true);
            fixture.model->fetchMore(QModelIndex());
            QTRY_COMPARE(fixture.store.heldReplyCount(), 1);
            QVERIFY(fixture.log(newer));
            fixture.store.holdReplies(false);
            fixture.store.releaseHeldReplies();
            QVERIFY(fixture.waitUntilIdle());
        } else {
            QVERIFY(fixture.log(newer));
            QVERIFY(fixture.fetch());
        }
        // Entries that came live move the next page along; the others make
        // it repeat rows, which are skipped.
        const int expectedOffset = live && !whilePending ? pageSize + logged : pageSize;
        // With a page size of 5 and two entries logged between the pages, live on gives 7: the
        // five rows fetched and the two that came live. With live off the offset stays 5, and so
        // it does for a page that was already pending.
        QCOMPARE(fixture.lastOffset(), expectedOffset);

        QVERIFY(fixture.fetchAll());
        // With live off, the new entries sit at the top of the server's list, ahead of the offsets
        // asked for, so they must not turn up among the rows. The older ones must all be there in
        // either case.
        QList<OlderEntry> expected = older;
        if (live)
            expected.append(newer);
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(expected));
    }

    // The model tester asks for more after every insertion, as a view does:
    // the model walks the whole log without a request of its own.
    void aViewWalksTheWholeLog_data() { addKinds(); }

    void aViewWalksTheWholeLog()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind, true);
        QVERIFY(fixture.start());
        const int pageSize = fixture.pageSize();
        // Three full pages and a last one of two entries, so the walk has to go on by itself over
        // several replies and then stop at the short page.
        fixture.store.addEntries(fixture.temperatures(3 * pageSize + 2, aWeekAgo()));
        fixture.model->componentComplete();
        // Both conditions are needed: the end of the log has been seen, and no page is still on
        // its way. The longer timeout leaves room for about three thousand rows of LogsModelNg.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.model->canFetchMore(QModelIndex()) && !fixture.model->busy(), 20000);
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(fixture.store.entries()));
    }

    void liveEntriesFollowTheFilters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("taken");

        for (const QString kind : {"LogsModel", "LogsModelNg"}) {
            // The text is both the row's name and what the test picks its branch by. A text that
            // matches no branch leaves the entry and the filters as they are, which is what "none"
            // relies on, so a new row needs a branch spelt the same way.
            const auto row = [&kind](const char *change, bool taken) {
                QTest::addRow("%s: %s", qPrintable(kind), change) << kind << QString::fromLatin1(change) << taken;
            };
            row("none", true);
            row("live off", false);
            row("another thing", false);
            row("a type outside the type ids", false);
            // LogsModelNg names no sources.
            row("a source outside the source filter", kind == QLatin1String("LogsModelNg"));
            row("before the window", false);
            row("after the window", false);
            // The bounds count in whole seconds, and both end seconds belong to the window. One
            // millisecond before the start is out and the start itself is in; 999 ms after the end
            // is still in, and 1000 ms after it is out.
            row("in the window's first second", true);
            row("in the window's last second", true);
        }
    }

    void liveEntriesFollowTheFilters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, change);
        QFETCH(bool, taken);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        const TestOlderLogStore::Thermostat &thermostat = fixture.thermostat;
        const qint64 first = aWeekAgo();
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(first - 3600 * 1000);
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(first + 3600 * 1000);
        fixture.store.addEntries(fixture.temperatures(3, first));
        // Live is on in every row but one. The filters below are all set before complete(), so the
        // first page and the live entries are held to the same ones.
        fixture.model->setLive(change != QLatin1String("live off"));
        fixture.model->setThingId(thermostat.thingId);
        fixture.model->setTypeIds({thermostat.temperature.toString(), thermostat.heatingOn.toString()});
        fixture.model->setStartTime(start);
        fixture.model->setEndTime(end);
        if (LogsModel *logs = fixture.logsModel())
            logs->setSourceFilter(LogsModel::SourceStates);
        QVERIFY(fixture.complete());
        QCOMPARE(fixture.model->rowCount(), 3);
        // Kept so that the check at the end measures how far the offset has moved on.
        const qint64 offset = fixture.lastOffset();

        // This entry passes every filter: the right thing, a listed type, a state as its source
        // and a time inside the window. Each branch below spoils or moves one of these, so a
        // refusal can be put down to that one filter.
        OlderEntry entry = TestOlderLogStore::stateChange(thermostat.thingId, thermostat.heatingOn,
                                                          first + 30 * minute, true);
        if (change == QLatin1String("another thing"))
            entry.thingId = fixture.session.server.home().thingId(QStringLiteral("Living room light"));
        else if (change == QLatin1String("a type outside the type ids"))
            entry.typeId = thermostat.connected;
        else if (change == QLatin1String("a source outside the source filter"))
            entry.source = QStringLiteral("LoggingSourceEvents");
        else if (change == QLatin1String("before the window"))
            entry.timestamp = start.toMSecsSinceEpoch() - 1;
        else if (change == QLatin1String("after the window"))
            entry.timestamp = end.toMSecsSinceEpoch() + 1000;
        else if (change == QLatin1String("in the window's first second"))
            entry.timestamp = start.toMSecsSinceEpoch();
        else if (change == QLatin1String("in the window's last second"))
            entry.timestamp = end.toMSecsSinceEpoch() + 999;
        QVERIFY(fixture.log({entry}));

        QCOMPARE(fixture.model->rowCount(), taken ? 4 : 3);
        // A live entry is expected at row 0 whatever its time. In the window's first second it is
        // an hour older than the oldest of the three fetched rows, and still goes above them.
        if (taken)
            QCOMPARE(fixture.model->get(0)->timestamp().toMSecsSinceEpoch(), entry.timestamp);
        // The next page is asked for after what the server now lists.
        QVERIFY(fixture.fetch());
        // Starting from an offset of 0, that is 4 with the live entry taken and 3 without it. A
        // refused entry must not be counted, or the next page would skip one that belongs to the
        // filter.
        QCOMPARE(fixture.lastOffset(), offset + 3 + (taken ? 1 : 0));
    }

    void findClosest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("moment");
        QTest::addColumn<int>("row");

        // The test works out the same three moments again from aWeekAgo(). The rows that hit an
        // entry exactly or miss it by a millisecond depend on that call giving the same value each
        // time.
        const qint64 newest = aWeekAgo() + 20 * minute;
        const qint64 middle = newest - 10 * minute;
        const qint64 oldest = newest - 20 * minute;
        for (const QString kind : {"LogsModel", "LogsModelNg"}) {
            const auto row = [&kind](const char *name, qint64 moment, int row) {
                QTest::addRow("%s: %s", qPrintable(kind), name) << kind << moment << row;
            };
            row("later than the newest", newest + 5 * minute, 0);
            row("at the newest", newest, 0);
            // Not the nearest entry but the newest one that isn't later than the moment: one
            // millisecond before the newest entry gives the middle one, almost ten minutes away.
            row("between two entries", newest - 1, 1);
            row("at the middle one", middle, 1);
            row("just after the oldest", oldest + 1, 2);
            row("at the oldest", oldest, 2);
            // Nothing is as old as this, so there is no entry to give; -1 stands for a null result
            // in the test.
            row("before the oldest", oldest - 1, -1);
        }
    }

    void findClosest()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, moment);
        QFETCH(int, row);

        Fixture fixture(kind);
        QVERIFY(fixture.start());
        // With no rows yet, the answer is null for each of the moments.
        QVERIFY(!fixture.model->findClosest(QDateTime::fromMSecsSinceEpoch(moment)));
        const qint64 newest = aWeekAgo() + 20 * minute;
        // Added oldest first, while the rows come out newest first: the last one added is row 0.
        for (qint64 timestamp : {newest - 20 * minute, newest - 10 * minute, newest})
            fixture.store.addEntries(fixture.temperatures(1, timestamp));
        QVERIFY(fixture.complete());
        QCOMPARE(fixture.model->rowCount(), 3);

        QCOMPARE(fixture.model->findClosest(QDateTime::fromMSecsSinceEpoch(moment)),
                 row < 0 ? nullptr : fixture.model->get(row));
        // An invalid date finds nothing, even with rows to choose from.
        QVERIFY(!fixture.model->findClosest(QDateTime()));
    }

    void newTypeIdsWhileAPageIsPending_data() { addKinds(); }

    // The old filter's reply must not fill the rows of the new one.
    void newTypeIdsWhileAPageIsPending()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        QVERIFY(fixture.start());
        const TestOlderLogStore::Thermostat &thermostat = fixture.thermostat;
        const int pageSize = fixture.pageSize();
        // Three entries of another type, set half a minute off the temperatures' starting time. A
        // row from the wrong filter would therefore show by its timestamp.
        QList<OlderEntry> heating;
        for (int i = 0; i < 3; ++i)
            heating.append(TestOlderLogStore::stateChange(thermostat.thingId, thermostat.heatingOn,
                                                          aWeekAgo() + i * minute + 30000, i % 2 == 0));
        // Two more than a page, so there is still something to ask for when the filter changes.
        fixture.store.addEntries(fixture.temperatures(pageSize + 2, aWeekAgo()));
        fixture.store.addEntries(heating);
        fixture.model->setTypeIds({thermostat.temperature.toString()});
        QVERIFY(fixture.complete());
        QCOMPARE(fixture.model->rowCount(), pageSize);

        fixture.store.holdReplies(true);
        fixture.model->fetchMore(QModelIndex());
        QTRY_COMPARE(fixture.store.heldReplyCount(), 1);
        // Set up after the first page, so it counts nothing but what the change of filter does.
        QSignalSpy counted(fixture.model.get(), &PagedLogEntriesModel::countChanged);

        fixture.model->setTypeIds({thermostat.heatingOn.toString()});
        // The rows go within the call, with a single countChanged, and the model is busy again at
        // once because the new filter's page is already asked for.
        QCOMPARE(fixture.model->rowCount(), 0);
        QCOMPARE(counted.count(), 1);
        QVERIFY(fixture.model->busy());
        // Sent at once, not after the old page.
        QTRY_COMPARE(fixture.store.heldReplyCount(), 2);
        const QVariantMap params = normalised(fixture.lastParams());
        QCOMPARE(params.value("typeIds").toList(), QVariantList{thermostat.heatingOn});
        // The new filter begins at the start of the log. The old offset of a whole page would skip
        // all three heating entries.
        QCOMPARE(params.value("offset").toLongLong(), 0);

        // Both replies are let go. The model may be idle after the one it waits for, so the round
        // trip gives the other time to arrive before the rows are compared.
        fixture.store.releaseHeldReplies();
        QVERIFY(fixture.waitUntilIdle());
        QVERIFY(fixture.session.sync());
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(heating));
    }

    void typeIdsInAnotherOrderAreAChange_data() { addKinds(); }

    void typeIdsInAnotherOrderAreAChange()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        QVERIFY(fixture.startPaging(3));
        const TestOlderLogStore::Thermostat &thermostat = fixture.thermostat;
        QSignalSpy changed(fixture.model.get(), &PagedLogEntriesModel::typeIdsChanged);

        const QStringList ids{thermostat.temperature.toString(), thermostat.heatingOn.toString()};
        fixture.model->setTypeIds(ids);
        QVERIFY(fixture.waitUntilIdle());
        QCOMPARE(fixture.model->typeIds(), ids);
        // The same list again is no change: still one signal, and two requests in all, the first
        // page from startPaging() and the one for the new ids.
        fixture.model->setTypeIds(ids);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.requestCount(), 2);

        // The same ids swapped count as a new filter, with a second signal and a third request.
        // The rows are fetched afresh, and the three entries must not be doubled by that.
        fixture.model->setTypeIds({ids.at(1), ids.at(0)});
        QCOMPARE(changed.count(), 2);
        QVERIFY(fixture.waitUntilIdle());
        QCOMPARE(fixture.requestCount(), 3);
        QCOMPARE(fixture.model->rowCount(), 3);

        // Text that is no uuid is held as the null uuid.
        fixture.model->setTypeIds({QStringLiteral("no uuid")});
        QCOMPARE(fixture.model->typeIds(), QStringList{QUuid().toString()});
    }

    void anEngineChangeWhileAPageIsPending_data() { addKinds(); }

    // The new engine's first request gets the command id of the old pending
    // one; the old engine's reply to it is dropped all the same.
    void anEngineChangeWhileAPageIsPending()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        const int pageSize = fixture.pageSize();
        QVERIFY(fixture.startPaging(2 * pageSize));
        QCOMPARE(fixture.model->rowCount(), pageSize);

        Engine other;
        QVERIFY(fixture.session.connectAnother(&other));
        // Lets the second engine get through its start-up before the ids are lined up, as each
        // command it sends takes an id.
        QTRY_VERIFY(other.thingManager()->vendors()->rowCount() > 0);
        QVERIFY(roundTrip(&other));
        QVERIFY(fixture.session.sync());
        // Has to be the last thing before the two page requests. Any other command through either
        // client would move its next id and undo the match.
        QVERIFY(alignCommandIds(fixture.session.engine->jsonRpcClient(), other.jsonRpcClient()));

        TestServer &server = fixture.session.server;
        // From here on the server keeps the log requests instead of answering them, so the test
        // decides which reply goes out first.
        server.holdBack(method);
        fixture.model->fetchMore(QModelIndex());
        QTRY_COMPARE(server.heldRequests().count(), 1);

        QSignalSpy engineChanged(fixture.model.get(), &PagedLogEntriesModel::engineChanged);
        fixture.model->setEngine(&other);
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(fixture.model->rowCount(), 0);
        // A new engine empties the model and ends the wait, but doesn't ask for a page by itself
        // as new type ids do. The fetchMore() below does that.
        QVERIFY(!fixture.model->busy());
        fixture.model->fetchMore(QModelIndex());
        QTRY_COMPARE(server.heldRequests().count(), 2);
        const TestServerRequest stale = server.heldRequests().at(0);
        const TestServerRequest fresh = server.heldRequests().at(1);
        // The case the test stands on: with equal ids, a model that told replies apart by the id
        // alone would take the old engine's page for its own.
        QCOMPARE(fresh.commandId(), stale.commandId());
        QVERIFY(fresh.connectionId != stale.connectionId);
        QCOMPARE(fresh.params.value("offset").toLongLong(), 0);

        // The stale page holds other entries, so that a row of it would show.
        QVariantMap stalePage = fixture.store.query(fresh.params);
        QVariantList staleEntries;
        for (const OlderEntry &entry : fixture.temperatures(3, aWeekAgo() - 100 * minute))
            staleEntries.append(entry.toMap());
        stalePage.insert("logEntries", staleEntries);
        // The stale reply goes first, and the round trip through the old engine lets it arrive
        // while the model is still waiting for the fresh one. In the other order the model would
        // be idle and the mix-up could not happen.
        server.reply(stale, TestServerReply::success(stalePage));
        QVERIFY(fixture.session.sync());
        server.reply(fresh, TestServerReply::success(fixture.store.query(fresh.params)));
        QVERIFY(fixture.waitUntilIdle());
        QVERIFY(roundTrip(&other));
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(fixture.store.entries()).mid(0, pageSize));
        // The second engine is declared after the fixture and so is destroyed before it; the model
        // lets go of it first.
        fixture.model->setEngine(nullptr);
    }

    void anEngineGoneWhileAPageIsPending_data() { addKinds(); }

    void anEngineGoneWhileAPageIsPending()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        QVERIFY(fixture.start());
        // One entry more than a page, so that there is a second page to be waiting for when the
        // engine goes.
        fixture.store.addEntries(fixture.temperatures(fixture.pageSize() + 1, aWeekAgo()));
        // Held by a pointer so that it can be destroyed in the middle of the test, while the model
        // still uses it.
        auto other = std::make_unique<Engine>();
        QVERIFY(fixture.session.connectAnother(other.get()));
        QTRY_VERIFY(other->thingManager()->vendors()->rowCount() > 0);
        fixture.model->setEngine(other.get());
        QVERIFY(fixture.complete());
        QVERIFY(fixture.model->rowCount() > 0);

        fixture.session.server.holdBack(method);
        fixture.model->fetchMore(QModelIndex());
        QVERIFY(fixture.model->busy());
        QSignalSpy engineChanged(fixture.model.get(), &PagedLogEntriesModel::engineChanged);
        // The checks below follow without waiting for the event loop, so the model has to react
        // within the destruction itself: engine cleared, one signal, rows gone and the wait ended.
        other.reset();
        QVERIFY(!fixture.model->engine());
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!fixture.model->busy());
        QCOMPARE(fixture.model->rowCount(), 0);
        QVERIFY(!fixture.model->canFetchMore(QModelIndex()));
        // Without an engine there is nobody to answer. Asking must not start a wait, as nothing
        // would end it.
        fixture.model->fetchMore(QModelIndex());
        QVERIFY(!fixture.model->busy());
    }

    void theLinkClosingWhileAPageIsPending_data() { addKinds(); }

    // The request is lost with the link: the wait ends, the model still
    // expects more, and after the reconnect it asks for the page again.
    void theLinkClosingWhileAPageIsPending()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        const int pageSize = fixture.pageSize();
        QVERIFY(fixture.startPaging(2 * pageSize + 1));

        TestServer &server = fixture.session.server;
        server.holdBack(method);
        fixture.model->fetchMore(QModelIndex());
        QTRY_COMPARE(server.heldRequests().count(), 1);
        QVERIFY(fixture.model->busy());
        // The held request goes unanswered, so the closed link is the one thing that can end the
        // wait.
        server.closeConnections();
        QTRY_VERIFY(!fixture.model->busy());
        QCOMPARE(fixture.model->rowCount(), pageSize);
        QVERIFY(fixture.model->canFetchMore(QModelIndex()));

        // Puts the store's answers back in place of the holding, so the page asked for after the
        // reconnect gets its reply.
        fixture.store.install(&server);
        // Nothing here tells the client to connect again; it does so by itself, hence the longer
        // timeout. The thermostat being there shows that the session has its things again too.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.session.engine->jsonRpcClient()->connected(), 10000);
        QTRY_VERIFY(fixture.session.thing(QStringLiteral("Bathroom thermostat")));
        QVERIFY(fixture.fetch());
        // The same offset as the lost request: the rows already there were kept, and the page is
        // neither skipped nor fetched from the start.
        QCOMPARE(fixture.lastOffset(), pageSize);
        QCOMPARE(fixture.model->rowCount(), 2 * pageSize);
    }

    void anErrorReplyEndsTheWait_data() { addKinds(); }

    void anErrorReplyEndsTheWait()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        const int pageSize = fixture.pageSize();
        QVERIFY(fixture.startPaging(2 * pageSize));

        TestServer &server = fixture.session.server;
        // Stands in place of the store's answer until install() below puts that back.
        server.setReply(method, TestServerReply::error("The log is busy"));
        // An error counts as the end of the wait, so fetch() succeeds although no rows come. The
        // model keeps its page and still expects more, as a refusal says nothing about where the
        // log ends.
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.model->rowCount(), pageSize);
        QVERIFY(fixture.model->canFetchMore(QModelIndex()));

        fixture.store.install(&server);
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.lastOffset(), pageSize);
        QCOMPARE(rowTimestamps(*fixture.model), newestFirst(fixture.store.entries()));
    }

    void howTheLogStandsIsSaidUnderItsKey_data()
    {
        QTest::addColumn<QString>("kind");
        // "page" and "lost" choose a branch in the test; any other text is sent as the error
        // itself. The wording therefore matters: the two "No such" errors have to give NotOffered,
        // while another error gives Failed.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("failed");
        for (const char *kind : {"LogsModel", "LogsModelNg"}) {
            QTest::addRow("%s, a page", kind) << kind << "page" << int(ListState::In) << false;
            QTest::addRow("%s, refused", kind) << kind << "The log is busy" << int(ListState::Failed) << true;
            QTest::addRow("%s, lost with the link", kind) << kind << "lost" << int(ListState::Failed) << true;
            QTest::addRow("%s, no such method", kind)
                    << kind << "No such method" << int(ListState::NotOffered) << false;
            QTest::addRow("%s, no such namespace", kind)
                    << kind << "No such namespace" << int(ListState::NotOffered) << false;
        }
    }

    // The page asked for is on its way until its answer, then in, failed
    // (and said why), or not offered where the server keeps no log to give:
    // that is no failure, and nothing more is asked for, also when asked
    // again.
    void howTheLogStandsIsSaidUnderItsKey()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        QFETCH(int, state);
        QFETCH(bool, failed);
        Fixture fixture(kind);
        QVERIFY(fixture.start());
        fixture.store.addEntries(fixture.temperatures(3, aWeekAgo()));
        PagedLogEntriesModel &model = *fixture.model;
        // Reads the state from the map under the key "logs". The single listState() is compared
        // with it further down, so the two ways of asking can't drift apart.
        const auto stateOf = [&model]() { return model.listStates().value(QStringLiteral("logs")).toInt(); };
        QCOMPARE(stateOf(), int(ListState::Unasked));

        TestServer &server = fixture.session.server;
        // Taken before holdBack() replaces it, so that the held request can later be answered with
        // the page it would have got.
        const TestServer::Handler usual = server.handler(method);
        server.holdBack(method);
        model.componentComplete();
        QTRY_COMPARE(server.heldRequests().count(), 1);
        // Can be seen reliably because the request is held; with a prompt answer this state could
        // be over before the check.
        QCOMPARE(stateOf(), int(ListState::OnItsWay));
        const TestServerRequest held = server.heldRequests().constFirst();
        if (answer == QLatin1String("page"))
            server.reply(held, usual(held));
        else if (answer == QLatin1String("lost"))
            server.closeConnections();
        else
            server.reply(held, TestServerReply::error(answer));
        QVERIFY(fixture.waitUntilIdle());
        QTRY_COMPARE(stateOf(), state);
        QCOMPARE(model.listState(), ListState::State(state));
        // A reason is kept for a refusal and for a lost link, but not for a log that isn't
        // offered, so the interface has no failure to show there.
        QCOMPARE(model.loadFailures().contains(QStringLiteral("logs")), failed);
        QCOMPARE(model.rowCount(), answer == QLatin1String("page") ? 3 : 0);
        // What follows holds for a log that isn't offered. After a failure, asking again is
        // allowed.
        if (state != ListState::NotOffered)
            return;
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Even an explicit request to try again sends nothing: after the round trip the server has
        // still seen just the first request.
        model.fetchAgain();
        QVERIFY(fixture.session.sync());
        QCOMPARE(fixture.requestCount(), 1);
        QCOMPARE(stateOf(), state);
    }

    void rolesAndData_data() { addKinds(); }

    void rolesAndData()
    {
        QFETCH(QString, kind);
        Fixture fixture(kind);
        QVERIFY(fixture.start());
        const TestOlderLogStore::Thermostat &thermostat = fixture.thermostat;
        // An action with an error code fills the one role in which the models differ. It carries
        // no value, so RoleValue has to give an invalid variant.
        fixture.store.addEntry(TestOlderLogStore::action(thermostat.thingId, thermostat.boost, aWeekAgo(),
                                                         QStringLiteral("ThingErrorHardwareFailure")));
        QVERIFY(fixture.complete());
        PagedLogEntriesModel &model = *fixture.model;
        const bool withErrorCode = kind == QLatin1String("LogsModel");

        // The whole hash is compared, so a role too many fails as well as one missing. LogsModelNg
        // must not name errorCode, and its data() gives nothing for that role either.
        QHash<int, QByteArray> expected{{PagedLogEntriesModel::RoleTimestamp, "timestamp"},
                                        {PagedLogEntriesModel::RoleValue, "value"},
                                        {PagedLogEntriesModel::RoleThingId, "thingId"},
                                        {PagedLogEntriesModel::RoleTypeId, "typeId"},
                                        {PagedLogEntriesModel::RoleSource, "source"},
                                        {PagedLogEntriesModel::RoleLoggingEventType, "loggingEventType"}};
        if (withErrorCode)
            expected.insert(PagedLogEntriesModel::RoleErrorCode, "errorCode");
        QCOMPARE(model.roleNames(), expected);

        const QModelIndex index = model.index(0);
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleTimestamp).toDateTime().toMSecsSinceEpoch(), aWeekAgo());
        QVERIFY(!model.data(index, PagedLogEntriesModel::RoleValue).isValid());
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleThingId).toUuid(), thermostat.thingId);
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleTypeId).toUuid(), thermostat.boost);
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleSource).toInt(), int(LogEntry::LoggingSourceActions));
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleLoggingEventType).toInt(),
                 int(LogEntry::LoggingEventTypeTrigger));
        QCOMPARE(model.data(index, PagedLogEntriesModel::RoleErrorCode),
                 withErrorCode ? QVariant(QStringLiteral("ThingErrorHardwareFailure")) : QVariant());
        // A role number the model doesn't know gives an invalid variant.
        QVERIFY(!model.data(index, PagedLogEntriesModel::RoleErrorCode + 1).isValid());
        // The entries are children of the model and go with it, so a caller of get() doesn't own
        // what it receives.
        QCOMPARE(model.get(0)->parent(), &model);
        // With a single row, -1 and 1 are the nearest rows outside the range on either side, and
        // both give null.
        QVERIFY(!model.get(-1));
        QVERIFY(!model.get(1));
    }
};

QTEST_MAIN(TestOlderLogsModels)
#include "tst_olderlogsmodels.moc"
