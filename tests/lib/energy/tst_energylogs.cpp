#include "energy/powerbalancelogentry.h"
#include "energy/powerbalancelogs.h"
#include "energy/powerbalancelogsproxy.h"

#include "energylogsfixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString method = QStringLiteral("Energy.GetPowerBalanceLogs");
const QString quarter = QStringLiteral("SampleRate15Mins");

using Span = QList<qint64>;

QVariantList samplesOf(const QDateTime &from, const QDateTime &to, double scale = 1)
{
    QVariantList samples;
    for (qint64 t = secs(from); t <= secs(to); t += 900) {
        QVariantMap sample = TestEnergyLogStore::powerBalanceSample(t);
        for (const char *key : {"consumption", "production", "acquisition", "storage"})
            sample.insert(QLatin1String(key), sample.value(QLatin1String(key)).toDouble() * scale);
        samples.append(sample);
    }
    return samples;
}

QList<QDateTime> timestampsOf(const EnergyLogs &logs)
{
    QList<QDateTime> times;
    for (const EnergyLogEntry *entry : logs.entries())
        times.append(entry->timestamp());
    return times;
}

QList<QDateTime> quarters(const QDateTime &from, const QDateTime &to)
{
    QList<QDateTime> times;
    for (QDateTime t = from; t <= to; t = t.addSecs(900))
        times.append(t);
    return times;
}

// The model's signals as they come, by name.
struct SignalLog : QObject
{
    explicit SignalLog(EnergyLogs *logs)
    {
        connect(logs, &EnergyLogs::sampleRateChanged, this, [this]() { names.append(QStringLiteral("sampleRate")); });
        connect(logs, &EnergyLogs::countChanged, this, [this]() { names.append(QStringLiteral("count")); });
        connect(logs, &EnergyLogs::entriesAdded, this, [this]() { names.append(QStringLiteral("added")); });
        connect(logs, &EnergyLogs::entriesAddedIdx, this, [this]() { names.append(QStringLiteral("addedIdx")); });
        connect(logs, &EnergyLogs::entriesRemoved, this, [this]() { names.append(QStringLiteral("removed")); });
        connect(logs, &EnergyLogs::minValueChanged, this, [this]() { names.append(QStringLiteral("min")); });
        connect(logs, &EnergyLogs::maxValueChanged, this, [this]() { names.append(QStringLiteral("max")); });
    }
    QStringList names;
};

} // namespace

class TestEnergyLogs : public QObject
{
    Q_OBJECT

private slots:
    void spanSelection_data()
    {
        QTest::addColumn<QDateTime>("heldFrom");
        QTest::addColumn<QDateTime>("heldTo");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<Span>("first");
        QTest::addColumn<Span>("second");

        QTest::newRow("nothing held") << QDateTime() << QDateTime() << at(9) << at(12) << Span{secs(at(9)), secs(at(12))}
                                      << Span();
        // What is asked starts right after what was answered.
        QTest::newRow("later gap") << at(9) << at(11) << at(10) << at(12) << Span{secs(at(11)) + 1, secs(at(12))}
                                   << Span();
        QTest::newRow("window before the rows") << at(10) << at(11) << at(7) << at(8)
                                                << Span{secs(at(7)), secs(at(8))} << Span();
    }

    void spanSelection()
    {
        QFETCH(QDateTime, heldFrom);
        QFETCH(QDateTime, heldTo);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(Span, first);
        QFETCH(Span, second);

        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        if (heldFrom.isValid())
            QVERIFY(fixture.fetch(logs.get(), heldFrom, heldTo));
        const int before = fixture.server.requestCount(method);

        QVERIFY(fixture.fetch(logs.get(), start, end));
        QCOMPARE(fixture.server.requestCount(method), before + 1);
        QCOMPARE(fixture.lastSpan(method), first);
        QCOMPARE(fixture.server.lastRequest(method).params.value(QStringLiteral("sampleRate")).toString(), quarter);
        if (second.isEmpty())
            return;
        QVERIFY(fixture.fetch(logs.get(), start, end));
        QCOMPARE(fixture.lastSpan(method), second);
        QCOMPARE(timestampsOf(*logs), quarters(start, end));
    }

    // A window that reaches past the held rows at both ends gets both gaps
    // from one fetch, the earlier one first, each asked once: also where the
    // server holds nothing for a gap (before its log begins, or after now).
    void aWindowWidenedAtBothEndsIsFetchedWhole_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QList<Span>>("spans");
        QTest::addColumn<QDateTime>("firstRow");
        QTest::addColumn<QDateTime>("lastRow");
        // The server answers the earlier gap with no samples.
        QTest::addColumn<bool>("nothingEarlier");

        // Held: 10:00 to 11:00; the store has samples from two days before
        // to three days after.
        const QList<Span> bothGaps{{secs(at(9)), secs(at(10)) - 1}, {secs(at(11)) + 1, secs(at(12))}};
        QTest::newRow("both gaps") << at(9) << at(12) << bothGaps << at(9) << at(12) << false;
        QTest::newRow("nothing earlier on the server") << at(9) << at(12) << bothGaps << at(10) << at(12) << true;
        const QDateTime future = at(12).addDays(5);
        QTest::newRow("nothing later on the server")
                << at(9) << future << QList<Span>{{secs(at(9)), secs(at(10)) - 1}, {secs(at(11)) + 1, secs(future)}}
                << at(9) << at(0).addDays(3) << false;
        QTest::newRow("the earlier gap alone")
                << at(9) << at(10, 30) << QList<Span>{{secs(at(9)), secs(at(10)) - 1}} << at(9) << at(11) << false;
    }

    void aWindowWidenedAtBothEndsIsFetchedWhole()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QList<Span>, spans);
        QFETCH(QDateTime, firstRow);
        QFETCH(QDateTime, lastRow);
        QFETCH(bool, nothingEarlier);

        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        if (nothingEarlier)
            fixture.server.setReply(method, 2,
                                    TestServerReply::success({{QStringLiteral("powerBalanceLogEntries"), QVariantList()}}));
        QList<bool> busy;
        connect(logs.get(), &EnergyLogs::fetchingDataChanged, logs.get(),
                [&busy, &logs]() { busy.append(logs->fetchingData()); });

        QVERIFY(fixture.fetch(logs.get(), start, end));
        QList<Span> asked;
        for (const TestServerRequest &request : fixture.server.requests(method).mid(1))
            asked.append({request.params.value(QStringLiteral("from")).toLongLong(),
                          request.params.value(QStringLiteral("to")).toLongLong()});
        QCOMPARE(asked, spans);
        QCOMPARE(timestampsOf(*logs), quarters(firstRow, lastRow));
        // Busy from the first request to the last reply, without a fall
        // between.
        QVERIFY(!busy.isEmpty());
        QCOMPARE(busy.last(), false);
        QCOMPARE(busy.count(false), 1);
        // And no more: a gap the server has nothing for is not asked again.
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1 + spans.count());
    }

    void aCoveredWindowAsksNothing()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(9), at(12)));
        QSignalSpy fetching(logs.get(), &EnergyLogs::fetchingDataChanged);
        logs->setStartTime(at(10));
        logs->setEndTime(at(11));
        logs->fetchLogs();
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1);
        QCOMPARE(fetching.count(), 0);
        QVERIFY(!logs->fetchingData());
    }

    void aWindowWithoutBoundsLeavesTheSpanToTheServer()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(9), QDateTime()));
        const QVariantMap params = fixture.server.lastRequest(method).params;
        QCOMPARE(params, (QVariantMap{{QStringLiteral("sampleRate"), quarter}}));
    }

    void nothingIsAskedBeforeCompletionOrWithoutAnEngine()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        PowerBalanceLogs uncompleted;
        uncompleted.setEngine(fixture.engine);
        uncompleted.fetchLogs();
        auto inhibited = fixture.makeLogs<PowerBalanceLogs>();
        inhibited->setLoadingInhibited(true);
        inhibited->fetchLogs();
        auto unbound = fixture.makeLogs<PowerBalanceLogs>(false);
        QSignalSpy fetching(unbound.get(), &EnergyLogs::fetchingDataChanged);
        unbound->fetchLogs();
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 0);
        QCOMPARE(fetching.count(), 0);
    }

    // Whatever a reply holds is merged into the rows by time: a sample of a
    // moment held replaces it, the rest goes in between, and nothing held is
    // dropped. The window widens from 10:00-11:00 to 08:00-12:00; the
    // server answers the earlier gap with the samples of the row (scaled,
    // to tell them from the held ones), and the later gap as it is.
    void merge_data()
    {
        QTest::addColumn<QDateTime>("replyFrom");
        QTest::addColumn<QDateTime>("replyTo");
        QTest::addColumn<QList<QDateTime>>("rows");
        QTest::addColumn<int>("addedAt");

        QTest::newRow("meeting the rows") << at(9) << at(9, 45) << quarters(at(9), at(12)) << 0;
        QTest::newRow("a hole before them") << at(8) << at(8, 30) << quarters(at(8), at(8, 30)) + quarters(at(10), at(12))
                                            << 0;
        QTest::newRow("overlapping them") << at(9, 30) << at(10, 30) << quarters(at(9, 30), at(12)) << 0;
        QTest::newRow("past them") << at(11, 30) << at(12) << quarters(at(10), at(12)) << 5;
        QTest::newRow("the whole window") << at(8) << at(12) << quarters(at(8), at(12)) << 0;
    }

    void merge()
    {
        QFETCH(QDateTime, replyFrom);
        QFETCH(QDateTime, replyTo);
        QFETCH(QList<QDateTime>, rows);
        QFETCH(int, addedAt);

        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QCOMPARE(timestampsOf(*logs), quarters(at(10), at(11)));

        constexpr double scale = 2;
        fixture.server.setReply(method, 2,
                                TestServerReply::success({{QStringLiteral("powerBalanceLogEntries"),
                                                           samplesOf(replyFrom, replyTo, scale)}}));
        QSignalSpy added(logs.get(), &EnergyLogs::entriesAdded);
        QSignalSpy removed(logs.get(), &EnergyLogs::entriesRemoved);
        QVERIFY(fixture.fetch(logs.get(), at(8), at(12)));
        QCOMPARE(fixture.server.requestCount(method), 3);
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(11)) + 1, secs(at(12))}));
        QCOMPARE(timestampsOf(*logs), rows);
        QVERIFY(!added.isEmpty());
        QCOMPARE(added.first().at(0).toInt(), addedAt);
        QCOMPARE(removed.count(), 0);
        // Each row holds the server's latest word on its moment: the later
        // gap's answer comes last.
        for (const EnergyLogEntry *entry : logs->entries()) {
            const auto *sample = qobject_cast<const PowerBalanceLogEntry *>(entry);
            const bool replied = entry->timestamp() >= replyFrom && entry->timestamp() <= replyTo
                    && entry->timestamp() <= at(11);
            const double expected = TestEnergyLogStore::powerBalanceSample(secs(entry->timestamp()))
                                            .value(QStringLiteral("consumption")).toDouble() * (replied ? scale : 1);
            QCOMPARE(sample->consumption(), expected);
        }
        QVERIFY(logs->minValue() <= 0);
        QVERIFY(logs->maxValue() >= 0);
        QVERIFY(logs->failureText().isEmpty());
    }

    // The server lacks samples where the window widens (it was off): what
    // is held stays, the gaps are each asked once, and the hole stays a
    // hole. A gap the server refuses is named with the reason and asked
    // again only when asked to retry, while the other gap is still asked.
    void aWidenedWindowKeepsWhatItHolds_data()
    {
        // Pairs of the first and the last moment of each hole.
        QTest::addColumn<QList<QDateTime>>("holes");
        // The request, counted from 1, that the server refuses; 0 for none.
        QTest::addColumn<int>("refused");
        QTest::addColumn<QList<QDateTime>>("rows");
        QTest::addColumn<QString>("failure");

        const QList<QDateTime> held = quarters(at(10), at(11));
        QTest::newRow("a hole after the old end")
                << QList<QDateTime>{at(11, 15), at(11, 45)} << 0 << quarters(at(8), at(11)) + quarters(at(12), at(14))
                << QString();
        QTest::newRow("a hole before the old start")
                << QList<QDateTime>{at(8), at(9, 45)} << 0 << held + quarters(at(11, 15), at(14)) << QString();
        QTest::newRow("nothing on either side")
                << QList<QDateTime>{at(0), at(9, 59), at(11, 1), at(23)} << 0 << held << QString();
        QTest::newRow("the earlier gap refused")
                << QList<QDateTime>() << 2 << held + quarters(at(11, 15), at(14))
                << QStringLiteral("Energy of 10 Mar, 08:00–10:00 could not be loaded. The server refused it: No logs");
        QTest::newRow("the later gap refused")
                << QList<QDateTime>() << 3 << quarters(at(8), at(11))
                << QStringLiteral("Energy of 10 Mar, 11:00–14:00 could not be loaded. The server refused it: No logs");
    }

    void aWidenedWindowKeepsWhatItHolds()
    {
        QFETCH(QList<QDateTime>, holes);
        QFETCH(int, refused);
        QFETCH(QList<QDateTime>, rows);
        QFETCH(QString, failure);

        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        for (int i = 0; i + 1 < holes.size(); i += 2)
            fixture.store.removeSamples(secs(holes.at(i)), secs(holes.at(i + 1)));
        if (refused > 0)
            fixture.server.setReply(method, refused, TestServerReply::error(QStringLiteral("No logs")));
        QSignalSpy removed(logs.get(), &EnergyLogs::entriesRemoved);

        QVERIFY(fixture.fetch(logs.get(), at(8), at(14)));
        QCOMPARE(fixture.server.requestCount(method), 3);
        QCOMPARE(timestampsOf(*logs), rows);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(logs->failureText(), failure);
        // A stretch that failed leaves the window failed, whatever came of
        // the rest.
        QCOMPARE(logs->listState(), failure.isEmpty() ? ListState::In : ListState::Failed);

        // Nothing answered or failed is asked again.
        QVERIFY(fixture.fetch(logs.get(), at(8), at(14)));
        QCOMPARE(fixture.server.requestCount(method), 3);
        if (refused == 0)
            return;
        logs->retry();
        QTRY_VERIFY_WITH_TIMEOUT(!logs->fetchingData(), 10000);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 4);
        QCOMPARE(timestampsOf(*logs), quarters(at(8), at(14)));
        QCOMPARE(logs->failureText(), QString());
        QCOMPARE(logs->listState(), ListState::In);
    }

    // The window's samples are in once every second of it is answered:
    // not while a stretch of it is on its way or not yet asked for, nor
    // where one failed. A page draws from them only then.
    void howTheWindowsSamplesStand_data()
    {
        QTest::addColumn<QString>("energyVersion");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("answer");
        // The window's end once the answer has come; null: as asked.
        QTest::addColumn<QDateTime>("laterEnd");
        QTest::addColumn<ListState::State>("state");

        QTest::newRow("answered") << "1.2" << true << "answered" << QDateTime() << ListState::In;
        QTest::newRow("on its way") << "1.2" << true << "held" << QDateTime() << ListState::OnItsWay;
        QTest::newRow("refused") << "1.2" << true << "refused" << QDateTime() << ListState::Failed;
        QTest::newRow("answered, then widened") << "1.2" << true << "answered" << at(12) << ListState::OnItsWay;
        QTest::newRow("answered, then narrowed") << "1.2" << true << "answered" << at(10, 30) << ListState::In;
        QTest::newRow("refused, then widened") << "1.2" << true << "refused" << at(12) << ListState::Failed;
        QTest::newRow("without an engine") << "1.2" << false << "answered" << QDateTime() << ListState::Unasked;
        QTest::newRow("an experience below 1.0") << "0.9" << true << "answered" << QDateTime()
                                                 << ListState::NotOffered;
    }

    void howTheWindowsSamplesStand()
    {
        QFETCH(QString, energyVersion);
        QFETCH(bool, bound);
        QFETCH(QString, answer);
        QFETCH(QDateTime, laterEnd);
        QFETCH(ListState::State, state);

        EnergyLogsFixture fixture(energyVersion);
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>(false);
        QSignalSpy statesChanged(logs.get(), &EnergyLogs::listStatesChanged);
        if (bound)
            logs->setEngine(fixture.engine);
        if (answer == QLatin1String("held")) {
            QVERIFY(fixture.startHeldFetch(logs.get(), at(10), at(11)));
        } else {
            fixture.store.setFailing(answer == QLatin1String("refused"));
            QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        }
        if (laterEnd.isValid())
            logs->setEndTime(laterEnd);
        QCOMPARE(logs->listState(), state);
        QCOMPARE(logs->listStates(), (QVariantMap{{EnergyLogs::samplesKey, int(state)}}));
        QCOMPARE(statesChanged.isEmpty(), state == ListState::Unasked);
        // What failed is said under the same key, with the reason.
        QCOMPARE(logs->loadFailures().keys(),
                 state == ListState::Failed ? QStringList{EnergyLogs::samplesKey} : QStringList());
        if (state != ListState::Failed)
            return;
        fixture.store.setFailing(false);
        logs->fetchAgain();
        QCOMPARE(logs->listState(), ListState::OnItsWay);
        QTRY_COMPARE_WITH_TIMEOUT(logs->listState(), ListState::In, 10000);
        QVERIFY(logs->loadFailures().isEmpty());
    }

    void fetchesWhileBusyCollapseIntoOne()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.startHeldFetch(logs.get(), at(10), at(11)));
        logs->setEndTime(at(12));
        logs->fetchLogs();
        logs->fetchLogs();
        logs->fetchLogs();
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 1);
        fixture.store.releaseHeldReplies();
        QVERIFY(fixture.server.waitForRequests(method, 2));
        fixture.store.holdReplies(false);
        fixture.store.releaseHeldReplies();
        QTRY_VERIFY_WITH_TIMEOUT(!logs->fetchingData(), 10000);
        QVERIFY(fixture.sync());
        QCOMPARE(fixture.server.requestCount(method), 2);
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(11)) + 1, secs(at(12))}));
        QCOMPARE(timestampsOf(*logs), quarters(at(10), at(12)));
    }

    void emptyAndFailedRepliesKeepTheRows_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("empty") << false;
        QTest::newRow("error") << true;
    }

    void emptyAndFailedRepliesKeepTheRows()
    {
        QFETCH(bool, failing);
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        const double max = logs->maxValue();
        if (failing)
            fixture.store.setFailing(true);
        else
            fixture.server.setReply(method, TestServerReply::success({{QStringLiteral("powerBalanceLogEntries"), QVariantList()}}));
        QSignalSpy fetching(logs.get(), &EnergyLogs::fetchingDataChanged);
        QVERIFY(fixture.fetch(logs.get(), at(10), at(12)));
        QCOMPARE(fetching.count(), 2);
        QVERIFY(!logs->fetchingData());
        QCOMPARE(timestampsOf(*logs), quarters(at(10), at(11)));
        QCOMPARE(logs->maxValue(), max);
        // An empty answer is the server's; a refusal is said.
        QCOMPARE(logs->failureText().isEmpty(), !failing);
        if (failing)
            QVERIFY2(logs->failureText().contains(QStringLiteral("Energy logs are not available")),
                     qPrintable(logs->failureText()));
    }

    void aRequestLostWithTheLinkEnds()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.startHeldFetch(logs.get(), at(10), at(11)));
        logs->fetchLogs();
        fixture.server.closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!logs->fetchingData(), 10000);
        // Lost, and said; not asked again over a dead link.
        QVERIFY2(logs->failureText().endsWith(QStringLiteral("The connection was lost before the server answered.")),
                 qPrintable(logs->failureText()));
        QCOMPARE(logs->listState(), ListState::Failed);
        QCOMPARE(fixture.server.requestCount(method), 1);

        // Back on the link, the window is asked for again: until it comes,
        // it is not in.
        fixture.store.holdReplies(false);
        QVERIFY(fixture.connect());
        QCOMPARE(logs->failureText(), QString());
        QCOMPARE(logs->listState(), ListState::OnItsWay);
        logs->fetchLogs();
        QVERIFY(fixture.server.waitForRequests(method, 2, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(logs->count(), 5, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(logs->listState(), ListState::In, 10000);
    }

    void indexOf_data()
    {
        QTest::addColumn<QDateTime>("timestamp");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << at(10, 30) << 2;
        QTest::newRow("first") << at(10) << 0;
        QTest::newRow("last") << at(11) << 4;
        QTest::newRow("halfway goes to the earlier") << at(10, 37, 30) << 2;
        QTest::newRow("past halfway") << at(10, 37, 31) << 3;
        QTest::newRow("before") << at(9, 59, 59) << -1;
        QTest::newRow("after") << at(11, 0, 1) << -1;
    }

    void indexOf()
    {
        QFETCH(QDateTime, timestamp);
        QFETCH(int, index);
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QCOMPARE(logs->indexOf(timestamp), index);
        QCOMPARE(logs->find(timestamp), logs->get(index));
        if (index < 0)
            QCOMPARE(logs->find(timestamp), nullptr);
    }

    void experienceGate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("open");
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("1.10") << "1.10" << true;
        QTest::newRow("10.0") << "10.0" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("0.9") << "0.9" << false;
        QTest::newRow("0.10") << "0.10" << false;
        QTest::newRow("absent") << QString() << false;
    }

    void experienceGate()
    {
        QFETCH(QString, version);
        QFETCH(bool, open);
        EnergyLogsFixture fixture(version);
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QCOMPARE(fixture.server.requestCount(method), open ? 1 : 0);
        QCOMPARE(fixture.notificationNamespaces().contains(QStringLiteral("Energy")), open);
    }

    void minAndMax_data()
    {
        QTest::addColumn<QVariantList>("samples");
        QTest::addColumn<bool>("minZero");
        QTest::addColumn<bool>("maxZero");

        QVariantList positive;
        QVariantList negative;
        QVariantList totals;
        for (int i = 0; i < 3; ++i) {
            const qint64 t = secs(at(10)) + i * 900;
            positive.append(QVariantMap{{QStringLiteral("timestamp"), t}, {QStringLiteral("consumption"), 100 + i},
                                        {QStringLiteral("production"), 5}, {QStringLiteral("acquisition"), 1},
                                        {QStringLiteral("storage"), 2}});
            negative.append(QVariantMap{{QStringLiteral("timestamp"), t}, {QStringLiteral("consumption"), -100 - i},
                                        {QStringLiteral("production"), -5}, {QStringLiteral("acquisition"), -1},
                                        {QStringLiteral("storage"), -2}});
            totals.append(QVariantMap{{QStringLiteral("timestamp"), t}, {QStringLiteral("totalConsumption"), 1e6}});
        }
        QTest::newRow("all positive") << positive << true << false;
        QTest::newRow("all negative") << negative << false << true;
        QTest::newRow("totals only") << totals << true << true;
    }

    void minAndMax()
    {
        QFETCH(QVariantList, samples);
        QFETCH(bool, minZero);
        QFETCH(bool, maxZero);
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        fixture.server.setReply(method, TestServerReply::success({{QStringLiteral("powerBalanceLogEntries"), samples}}));
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(10, 30)));
        QCOMPARE(logs->count(), 3);
        QCOMPARE(logs->minValue() == 0, minZero);
        QCOMPARE(logs->maxValue() == 0, maxZero);
        QVERIFY(logs->minValue() <= 0 && logs->maxValue() >= 0);
    }

    void sampleRateSetter()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        SignalLog log(logs.get());
        logs->setSampleRate(EnergyLogs::SampleRate15Mins);
        QCOMPARE(log.names, QStringList());
        QCOMPARE(logs->count(), 5);
        logs->setSampleRate(EnergyLogs::SampleRate1Hour);
        QCOMPARE(log.names, (QStringList{"sampleRate", "count", "removed", "min", "max"}));
        QCOMPARE(logs->count(), 0);
    }

    void clearSignalsEvenWhenEmpty()
    {
        PowerBalanceLogs logs;
        SignalLog log(&logs);
        QSignalSpy removed(&logs, &EnergyLogs::entriesRemoved);
        logs.clear();
        QCOMPARE(log.names, (QStringList{"count", "removed", "min", "max"}));
        QCOMPARE(removed.first(), (QList<QVariant>{0, 0}));
    }

    void aLateReplyOfTheFormerRateIsNotMerged()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.startHeldFetch(logs.get(), at(10), at(11)));
        logs->setSampleRate(EnergyLogs::SampleRate1Hour);
        fixture.store.releaseHeldReplies();
        // The whole window follows at the new rate, and the quarter hours
        // stay out.
        QVERIFY(fixture.server.waitForRequests(method, 2));
        QCOMPARE(fixture.server.lastRequest(method).params.value(QStringLiteral("sampleRate")).toString(),
                 QStringLiteral("SampleRate1Hour"));
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(10)), secs(at(11))}));
        QCOMPARE(logs->count(), 0);
        fixture.store.holdReplies(false);
        fixture.store.releaseHeldReplies();
        QTRY_VERIFY_WITH_TIMEOUT(!logs->fetchingData(), 10000);
        QCOMPARE(logs->count(), 0);
    }

    void liveEntries_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<bool>("appended");

        const QString added = QStringLiteral("Energy.PowerBalanceLogEntryAdded");
        QTest::newRow("later") << quarter << true << 900 << added << true;
        QTest::newRow("other rate") << "SampleRate1Min" << true << 900 << added << false;
        QTest::newRow("not live") << quarter << false << 900 << added << false;
        QTest::newRow("same moment") << quarter << true << 0 << added << false;
        QTest::newRow("earlier") << quarter << true << -900 << added << false;
        QTest::newRow("other log notification") << quarter << true << 900 << "Energy.PowerBalanceLogEntryChanged" << false;
    }

    void liveEntries()
    {
        QFETCH(QString, rate);
        QFETCH(bool, live);
        QFETCH(int, offset);
        QFETCH(QString, notification);
        QFETCH(bool, appended);

        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        logs->setLive(live);
        QSignalSpy entryAdded(logs.get(), &EnergyLogs::entryAdded);
        fixture.server.sendNotification(notification,
                                        {{QStringLiteral("sampleRate"), rate},
                                         {QStringLiteral("powerBalanceLogEntry"),
                                          TestEnergyLogStore::powerBalanceSample(secs(at(11)) + offset)}});
        QVERIFY(fixture.sync());
        QCOMPARE(logs->count(), appended ? 6 : 5);
        QCOMPARE(entryAdded.count(), appended ? 1 : 0);
        if (appended)
            QCOMPARE(logs->get(5)->timestamp(), at(11, 15));
    }

    void everyAddedIsFollowedByItsCount()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QList<QPair<int, int>> added;
        QList<QPair<int, int>> addedIdx;
        QStringList order;
        connect(logs.get(), &EnergyLogs::entriesAdded, this, [&](int index, const QList<EnergyLogEntry *> &entries) {
            added.append({index, int(entries.count())});
            order.append(QStringLiteral("added"));
        });
        connect(logs.get(), &EnergyLogs::entriesAddedIdx, this, [&](int index, int count) {
            addedIdx.append({index, count});
            order.append(QStringLiteral("idx"));
        });
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QVERIFY(fixture.fetch(logs.get(), at(9), at(11)));
        QVERIFY(fixture.fetch(logs.get(), at(9), at(12)));
        fixture.store.logPowerBalance(quarter, TestEnergyLogStore::powerBalanceSample(secs(at(12, 15))));
        QTRY_COMPARE_WITH_TIMEOUT(logs->count(), 14, 10000);
        QCOMPARE(added, (QList<QPair<int, int>>{{0, 5}, {0, 4}, {9, 4}, {13, 1}}));
        QCOMPARE(addedIdx, added);
        QCOMPARE(order, (QStringList{"added", "idx", "added", "idx", "added", "idx", "added", "idx"}));
    }

    void aWindowAcrossTheClockChange()
    {
        EnergyLogsFixture fixture;
        const QDate change(2026, 3, 29);
        fixture.store.fillPowerBalance(quarter, secs(at(0, 0, 0, change)), secs(at(12, 0, 0, change)));
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(0, 0, 0, change), at(6, 0, 0, change)));
        // Two in the morning does not happen: five hours pass.
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(0, 0, 0, change)), secs(at(0, 0, 0, change)) + 5 * 3600}));
        QCOMPARE(logs->count(), 21);
        QSignalSpy removed(logs.get(), &EnergyLogs::entriesRemoved);
        QVERIFY(fixture.fetch(logs.get(), at(0, 0, 0, change), at(8, 0, 0, change)));
        QCOMPARE(fixture.lastSpan(method), (Span{secs(at(6, 0, 0, change)) + 1, secs(at(8, 0, 0, change))}));
        QCOMPARE(logs->count(), 29);
        QCOMPARE(removed.count(), 0);
    }

    void rebindingEmptiesAndEndsTheRequest()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        Engine other;
        QVERIFY(fixture.connectAnother(&other));
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        fixture.store.holdReplies(true);
        logs->setEndTime(at(12));
        logs->fetchLogs();
        QVERIFY(fixture.server.waitForRequests(method, 2));
        logs->fetchLogs();

        logs->setEngine(&other);
        QCOMPARE(logs->count(), 0);
        QVERIFY(!logs->fetchingData());
        fixture.store.releaseHeldReplies();
        QVERIFY(fixture.sync());
        QCOMPARE(logs->count(), 0);
        // No pending fetch was left, and the old server's live entries stay out.
        QCOMPARE(fixture.server.requestCount(method), 2);
        fixture.store.holdReplies(false);
        fixture.store.logPowerBalance(quarter, TestEnergyLogStore::powerBalanceSample(secs(at(12, 15))));
        QVERIFY(fixture.sync());
        QVERIFY(syncSession(other.jsonRpcClient()));
        QCOMPARE(logs->count(), 1);
    }

    void theProxyFollowsTheLogs()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        PowerBalanceLogsProxy proxy;
        QAbstractItemModelTester tester(&proxy);
        QSignalSpy countChanged(&proxy, &PowerBalanceLogsProxy::countChanged);
        proxy.setPowerBalanceLogs(logs.get());
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QCOMPARE(proxy.count(), 5);
        QVERIFY(!countChanged.isEmpty());
        logs->clear();
        QCOMPARE(proxy.count(), 0);
    }

    void aDocumentReadsTheEntriesInOneCall()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(11)));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("logs"), logs.get());
        QQmlExpression expression(engine.rootContext(), nullptr,
                                  QStringLiteral("logs.entries().map(e => e.timestamp.getTime() / 1000).join(',')"));
        const QVariant result = expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        QStringList expected;
        for (const QDateTime &t : timestampsOf(*logs))
            expected.append(QString::number(t.toSecsSinceEpoch()));
        QCOMPARE(expected.size(), 5);
        QCOMPARE(result.toString(), expected.join(QLatin1Char(',')));
    }

    void repliesTakeTheLastOfAMomentInOrder()
    {
        EnergyLogsFixture fixture;
        QVERIFY(fixture.connect());
        QVariantMap first = TestEnergyLogStore::powerBalanceSample(secs(at(10)));
        QVariantMap second = TestEnergyLogStore::powerBalanceSample(secs(at(10, 15)));
        QVariantMap again = second;
        again.insert(QStringLiteral("consumption"), 4321.0);
        fixture.server.setReply(method, TestServerReply::success(
                                                {{QStringLiteral("powerBalanceLogEntries"), QVariantList{second, first, again}}}));
        auto logs = fixture.makeLogs<PowerBalanceLogs>();
        QVERIFY(fixture.fetch(logs.get(), at(10), at(10, 15)));
        QCOMPARE(timestampsOf(*logs), quarters(at(10), at(10, 15)));
        QCOMPARE(qobject_cast<PowerBalanceLogEntry *>(logs->get(1))->consumption(), 4321.0);
    }
};

QTEST_MAIN(TestEnergyLogs)

#include "tst_energylogs.moc"
