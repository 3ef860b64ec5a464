// What LogsModel does beyond the paging it shares with LogsModelNg: the view
// start that cuts pages and asks again, its block size, the signal of each
// entry and the messages of a request it cannot send.

#include "olderlogsfixture.h"
#include "testlogrules.h"

#include <QSignalSpy>

using namespace OlderLogs;

namespace {

// Thirty temperatures a minute apart; entry i at base + i minutes.
qint64 base()
{
    return aWeekAgo();
}

// Index and time grow together, so at(29) is the newest of thirty entries, while the model lists
// its rows newest first.
qint64 at(int i)
{
    return base() + i * minute;
}

} // namespace

// The tests fill the fixture's store, complete the model and then read two things back: the rows,
// and the offsets of the requests that reached the server. An offset counts entries from the
// newest one.
class TestLogsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The model says in debug lines why it does not fetch yet.
        TestLogRules::allowDebugOf({QStringLiteral("LogEngine")});
    }

    void theViewStartCutsPagesAndAsksAgain_data()
    {
        QTest::addColumn<qint64>("viewStart");
        QTest::addColumn<QList<qint64>>("offsets");
        QTest::addColumn<int>("oldestRow");

        // Pages of ten, newest first: 29..20, 19..10, 9..0.
        QTest::newRow("a page cut at the first entry within the minute after it")
                << at(25) << QList<qint64>{0} << 25;
        // The first two pages end at 20 and 10, both newer than the view start, so a third is
        // asked for and cut to 9..5.
        QTest::newRow("asking again until the rows reach it") << at(5) << QList<qint64>{0, 10, 20} << 5;
        // The view start lies between entries 5 and 6. The third page is cut at 6, which is 30
        // seconds after it, leaving 24 rows that do not reach the view start yet; the request at
        // offset 24 brings entry 5 and is cut there.
        QTest::newRow("an entry inside the minute after it asks once more, for one entry")
                << at(5) + 30000 << QList<qint64>{0, 10, 20, 24} << 5;
        // The third page is as full as the block, so it does not show that the log has ended; the
        // empty page at offset 30 does.
        QTest::newRow("older than the log: every page") << at(0) - 3600000 << QList<qint64>{0, 10, 20, 30} << 0;
    }

    void theViewStartCutsPagesAndAsksAgain()
    {
        QFETCH(qint64, viewStart);
        QFETCH(QList<qint64>, offsets);
        QFETCH(int, oldestRow);

        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        model.setFetchBlockSize(10);
        fixture.store.addEntries(fixture.temperatures(30, base()));
        model.setViewStartTime(QDateTime::fromMSecsSinceEpoch(viewStart));
        // The spy is in place before the model is completed, so that it sees busy go on as well as
        // off.
        QSignalSpy busy(&model, &LogsModel::busyChanged);

        model.componentComplete();
        // This passes as soon as the expected number is reached. The count is compared again after
        // the model is idle and the session synced, to catch a request too many.
        QTRY_COMPARE(fixture.requestCount(), offsets.count());
        QVERIFY(fixture.waitUntilIdle());
        QVERIFY(fixture.session.sync());
        QCOMPARE(fixture.requestCount(), offsets.count());
        QList<qint64> sent;
        for (const TestServerRequest &request : fixture.session.server.requests(method))
            sent.append(request.params.value("offset").toLongLong());
        QCOMPARE(sent, offsets);
        // One wait for the whole chain.
        QCOMPARE(busy.count(), 2);

        QList<qint64> expected;
        for (int i = 29; i >= oldestRow; --i)
            expected.append(at(i));
        QCOMPARE(rowTimestamps(model), expected);
    }

    // What a cut left out comes with the next page.
    void theDiscardedRestIsSentAgain()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        model.setFetchBlockSize(10);
        fixture.store.addEntries(fixture.temperatures(30, base()));
        model.setViewStartTime(QDateTime::fromMSecsSinceEpoch(at(25)));
        QVERIFY(fixture.complete());
        // The page held 29..20, and the cut at 25 kept five of its rows.
        QCOMPARE(model.rowCount(), 5);
        QVERIFY2(model.canFetchMore(QModelIndex()), "a cut page does not end the log");

        // The view moves further back.
        model.setViewStartTime(QDateTime::fromMSecsSinceEpoch(at(12)));
        // The next request starts at the 5 rows kept, not at the 10 entries received: offset 5
        // brings 24..15 whole, and offset 15 brings 14..5, cut at 12. That makes 18 rows, 29..12.
        QVERIFY(fixture.waitUntilIdle());
        QCOMPARE(fixture.lastOffset(), 15);
        QCOMPARE(model.rowCount(), 18);
        QCOMPARE(rowTimestamps(model), newestFirst(fixture.store.entries()).mid(0, 18));

        // Without a view start, a page is taken whole.
        model.setViewStartTime(QDateTime());
        // Offset 18 brings entries 11..2, and the 18 rows become 28.
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.lastOffset(), 18);
        QCOMPARE(model.rowCount(), 28);
    }

    void aBlockOfOneWithLiveEntries()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        model.setFetchBlockSize(1);
        model.setLive(true);
        fixture.store.addEntries(fixture.temperatures(3, base()));
        QVERIFY(fixture.complete());
        QCOMPARE(rowTimestamps(model), QList<qint64>{at(2)});
        QVERIFY2(model.canFetchMore(QModelIndex()), "a count of 1 is not below a block of 1");

        QVERIFY(fixture.log(fixture.temperatures(1, at(10))));
        QCOMPARE(rowTimestamps(model), QList<qint64>({at(10), at(2)}));
        QVERIFY(fixture.fetch());
        // The live row counts towards the offset. The log now reads at(10), at(2), at(1), at(0),
        // so offset 2 is the first entry not held; offset 1 would bring at(2) again.
        QCOMPARE(fixture.lastOffset(), 2);
        QCOMPARE(rowTimestamps(model), QList<qint64>({at(10), at(2), at(1)}));
    }

    // Entries logged while live is off push a whole page of rows held
    // already into the next request; the one after it moves on.
    void aPageOfNothingButRepeats()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        model.setFetchBlockSize(2);
        fixture.store.addEntries(fixture.temperatures(10, base()));
        QVERIFY(fixture.complete());
        QCOMPARE(rowTimestamps(model), QList<qint64>({at(9), at(8)}));

        // The log now begins with at(21) and at(20), which the model does not hold, so at(9) and
        // at(8) have moved from offset 0 to offset 2.
        QVERIFY(fixture.log(fixture.temperatures(2, at(20))));
        QSignalSpy inserted(&model, &LogsModel::rowsInserted);
        QVERIFY(fixture.fetch());
        QCOMPARE(fixture.lastOffset(), 2);
        QCOMPARE(inserted.count(), 0);
        // A page that adds no row must not be taken for the end of the log, or the entries older
        // than at(8) could not be reached.
        QVERIFY(model.canFetchMore(QModelIndex()));

        QVERIFY(fixture.fetch());
        // The offset moves on by the entries received, not by the rows added: there are still two
        // rows, but asking at 2 again would bring the same repeats for good.
        QCOMPARE(fixture.lastOffset(), 4);
        QCOMPARE(rowTimestamps(model), QList<qint64>({at(9), at(8), at(7), at(6)}));
    }

    void eachEntryIsAnnouncedOnceInItsRow()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        model.setLive(true);
        fixture.store.addEntries(fixture.temperatures(3, base()));
        QSignalSpy added(&model, &LogsModel::logEntryAdded);
        QList<int> rowsWhenAdded;
        // The row is looked up while the signal is being emitted, so an entry announced before it
        // can be reached through get() would leave no number in the list.
        connect(&model, &LogsModel::logEntryAdded, &model, [&](LogEntry *entry) {
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.get(row) == entry)
                    rowsWhenAdded.append(row);
            }
        });

        QVERIFY(fixture.complete());
        QCOMPARE(added.count(), 3);
        QCOMPARE(rowsWhenAdded, QList<int>({0, 1, 2}));
        QVERIFY(fixture.log(fixture.temperatures(1, at(10))));
        QCOMPARE(added.count(), 4);
        QCOMPARE(added.last().at(0).value<LogEntry *>(), model.get(0));
        // The live entry is newer than the rest and is announced from row 0, above the three rows
        // of the page.
        QCOMPARE(rowsWhenAdded.last(), 0);
    }

    // A document sets its properties in any order before it completes the
    // model; the first request carries all of them.
    void theDeclaredFiltersGoOutTogether()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        QVERIFY(fixture.start());
        LogsModel &model = *fixture.logsModel();
        const TestOlderLogStore::Thermostat &thermostat = fixture.thermostat;
        model.setTypeIds({thermostat.boost.toString()});
        model.setViewStartTime(QDateTime::fromMSecsSinceEpoch(base()));
        model.setThingId(thermostat.thingId);
        QVERIFY(fixture.session.sync());
        // Three setters have run by now, and none of them may send a request with part of the
        // filters.
        QCOMPARE(fixture.requestCount(), 0);

        QVERIFY(fixture.complete());
        QCOMPARE(fixture.requestCount(), 1);
        // Compared as ids, not as text, so that the braces of the written form do not matter.
        QCOMPARE(QUuid::fromString(fixture.lastParams().value("thingIds").toList().value(0).toString()),
                 thermostat.thingId);
        QCOMPARE(QUuid::fromString(fixture.lastParams().value("typeIds").toList().value(0).toString()),
                 thermostat.boost);
    }

    void whatCannotBeSentIsOnlyLogged()
    {
        Fixture fixture(QStringLiteral("LogsModel"));
        LogsModel &model = *fixture.logsModel();
        model.setObjectName(QStringLiteral("history"));
        // An expected message has to be registered before the call that writes it, and the test
        // fails if it does not come. The object name leads the text, and the debug lines are let
        // through by initTestCase().
        QTest::ignoreMessage(QtDebugMsg, "history Cannot update yet. Engine not set");
        model.fetchMore(QModelIndex());
        QVERIFY(!model.busy());

        QVERIFY(fixture.start());
        model.componentComplete();
        QVERIFY(fixture.waitUntilIdle());
        model.setStartTime(QDateTime::fromMSecsSinceEpoch(base()));
        // The start time was set without an end time, and half a range is refused before anything
        // is sent.
        QTest::ignoreMessage(QtDebugMsg, "history Need neither or both, startTime and endTime set");
        model.fetchMore(QModelIndex());
        QVERIFY(!model.busy());
        // The one request is that of componentComplete(); neither refused fetch added to it.
        QCOMPARE(fixture.requestCount(), 1);
    }
};

QTEST_MAIN(TestLogsModel)
#include "tst_logsmodel.moc"
