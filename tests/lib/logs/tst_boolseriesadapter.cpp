// BoolSeriesAdapter over live LogsModels of the test server's older-format
// log: the step curve from a year ahead down to the epoch, the edge points
// at each change, inversion and the limit on the number of points, which
// leaves the curve without a level where it left out what was in force and
// makes its oldest part give way to changes that come later.

#include "core/localetexts.h"
#include "logs/boolseriesadapter.h"

#include "seriesadapterfixture.h"

#include <QLineSeries>

#include <algorithm>

using namespace SeriesAdapters;

namespace {

struct Switched
{
    qint64 offset;
    bool on;
};

// x of the end point: it lies a year after the moment it was last moved.
constexpr double endPoint = -1;

qint64 base()
{
    return msecsOf(local(2024, 5, 14, 10, 0));
}

QDateTime afterBase(qint64 offset)
{
    return QDateTime::fromMSecsSinceEpoch(base() + offset);
}

// The level a curve draws at a moment: that of its latest point up to it;
// -1 where it draws none.
double levelAt(const QList<QPointF> &curve, qint64 moment)
{
    double latest = -1;
    double level = -1;
    for (const QPointF &point : curve) {
        if (point.x() <= double(moment) && point.x() > latest) {
            latest = point.x();
            level = point.y();
        }
    }
    return level;
}

} // namespace

Q_DECLARE_METATYPE(Switched)

class TestBoolSeriesAdapter : public QObject
{
    Q_OBJECT

private:
    // The adapter drawing the heating's entries from the start of a
    // model's first page.
    struct HeatingCurve
    {
        Fixture fixture;
        QLineSeries series;
        BoolSeriesAdapter adapter;
        LogsModel *model = nullptr;

        bool start(bool inverted = false)
        {
            if (!fixture.start())
                return false;
            model = fixture.declareModel({fixture.thermostat.heatingOn});
            adapter.setInverted(inverted);
            adapter.setXySeries(&series);
            adapter.setLogsModel(model);
            return fixture.complete(model);
        }
    };

    // A window of the heating's log from base() on, asked for alone, and a
    // model of the entry in force when it opens, as the chart declares
    // them; the adapter draws the window, and the test hands it the
    // opening model.
    struct PastWindow
    {
        PastWindow(Fixture &fixture, qint64 length)
            : fixture(fixture)
            , window(fixture.declareModel({fixture.thermostat.heatingOn}, afterBase(0), afterBase(length)))
            , opening(fixture.declareModel({fixture.thermostat.heatingOn}, QDateTime::fromSecsSinceEpoch(0),
                                           afterBase(-1000)))
        {
            opening->setFetchBlockSize(1);
            adapter.setXySeries(&series);
            adapter.setLogsModel(window);
        }

        // Both models' first pages, the opening one's first or last.
        bool complete(bool openingFirst)
        {
            for (LogsModel *model : openingFirst ? QList<LogsModel *>{opening, window} : QList<LogsModel *>{window, opening}) {
                if (!fixture.complete(model))
                    return false;
            }
            return true;
        }

        // Both models' first pages asked for at once, the window's first,
        // as the chart asks; true once both models are idle.
        bool completeAtOnce()
        {
            window->componentComplete();
            opening->componentComplete();
            return QTest::qWaitFor([this]() { return !window->busy() && !opening->busy(); }, 10000)
                    && Fixture::written();
        }

        Fixture &fixture;
        LogsModel *window;
        LogsModel *opening;
        QLineSeries series;
        BoolSeriesAdapter adapter;
    };

private slots:
    void aNewSeriesHoldsTheEndAndTheStartPoint()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Initialized series")));
        QLineSeries series;
        series.append(5, 5);
        BoolSeriesAdapter adapter;
        const qint64 before = QDateTime::currentDateTime().addYears(1).toMSecsSinceEpoch();
        adapter.setXySeries(&series);
        const qint64 after = QDateTime::currentDateTime().addYears(1).toMSecsSinceEpoch();
        QVERIFY(Fixture::written());
        QCOMPARE(series.count(), 2);
        QVERIFY(series.at(0).x() >= double(before) && series.at(0).x() <= double(after));
        QCOMPARE(series.at(0).y(), 0.0);
        QCOMPARE(series.at(1), QPointF(0, 0));
    }

    void theCurve_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QList<Switched>>("entries");
        QTest::addColumn<QList<QPointF>>("points");

        const double t = double(base());
        const double hour = 3600 * 1000;
        QTest::newRow("the first entry")
                << false << QList<Switched>{{0, true}}
                << QList<QPointF>{{endPoint, 1}, {t, 1}, {t - 1, 0}, {0, 0}};
        QTest::newRow("an older entry of the start's level, before the start point")
                << false << QList<Switched>{{0, true}, {-3600 * 1000, false}}
                << QList<QPointF>{{endPoint, 1}, {t, 1}, {t - 1, 0}, {t - hour, 0}, {0, 0}};
        QTest::newRow("an older entry of the other level, with its edges")
                << false << QList<Switched>{{0, false}, {-3600 * 1000, true}}
                << QList<QPointF>{{endPoint, 0}, {t, 0}, {t - 1, 1}, {t - hour, 1}, {t - hour - 1, 0}, {0, 0}};
        QTest::newRow("a newer entry moves the end point to its level")
                << false << QList<Switched>{{0, true}, {3600 * 1000, false}}
                << QList<QPointF>{{endPoint, 0}, {t + hour, 0}, {t + hour - 1, 1}, {t, 1}, {t - 1, 0}, {0, 0}};
        QTest::newRow("an entry between two of the other level takes the edge before the newer one")
                << false << QList<Switched>{{0, false}, {-2 * 3600 * 1000, true}, {-3600 * 1000, false}}
                << QList<QPointF>{{endPoint, 0}, {t, 0}, {t - hour, 0}, {t - hour - 1, 1}, {t - 2 * hour, 1},
                                  {t - 2 * hour - 1, 0}, {0, 0}};
        QTest::newRow("inverted")
                << true << QList<Switched>{{0, true}, {-3600 * 1000, false}}
                << QList<QPointF>{{endPoint, 0}, {t, 0}, {t - 1, 1}, {t - hour, 1}, {t - hour - 1, 0}, {0, 0}};
    }

    void theCurve()
    {
        QFETCH(bool, inverted);
        QFETCH(QList<Switched>, entries);
        QFETCH(QList<QPointF>, points);

        HeatingCurve curve;
        QVERIFY(curve.start(inverted));
        QList<OlderEntry> logged;
        for (const Switched &entry : entries)
            logged.append(curve.fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base() + entry.offset), entry.on));
        const qint64 before = QDateTime::currentDateTime().addYears(1).toMSecsSinceEpoch();
        QVERIFY(curve.fixture.log(logged));
        const qint64 after = QDateTime::currentDateTime().addYears(1).toMSecsSinceEpoch();

        QList<QPointF> drawn = curve.series.points();
        QCOMPARE(drawn.count(), points.count());
        QVERIFY(drawn.first().x() >= double(before) && drawn.first().x() <= double(after));
        drawn.first().setX(endPoint);
        QCOMPARE(drawn, points);
    }

    void theCurveStopsGrowingAt2000Points()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        QList<OlderEntry> history;
        for (int i = 0; i < 1100; ++i)
            history.append(fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base() + i * minute), i % 2 == 0));
        fixture.store.addEntries(history);
        LogsModel *model = fixture.declareModel({fixture.thermostat.heatingOn});
        model->setFetchBlockSize(1100);
        QLineSeries series;
        BoolSeriesAdapter adapter;
        adapter.setXySeries(&series);
        adapter.setLogsModel(model);
        QTest::ignoreMessage(QtWarningMsg, "Thing logs too excessively. Discarding entry.");
        QVERIFY(fixture.complete(model));
        QCOMPARE(model->rowCount(), 1100);
        QVERIFY(series.count() >= BoolSeriesAdapter::maxPoints);
        QVERIFY(series.count() <= BoolSeriesAdapter::maxPoints + 2);
    }

    // Changes that reach a curve at its stop, live: the stop reached while
    // paging, with older entries left out, or reached exactly. A change
    // newer than the curve's, or one that lands between kept ones, is drawn
    // and the oldest kept ones give way; one older than every kept one is
    // left out. Wherever the curve draws a level it is the one logged last,
    // and it begins where unknownBefore says.
    void theCurveAtItsStop_data()
    {
        QTest::addColumn<bool>("pagedPastTheStop");
        QTest::addColumn<QList<Switched>>("arrivals");
        QTest::addColumn<bool>("leftOut");

        struct Arrivals
        {
            const char *name;
            QList<Switched> switched;
            bool leftOut;
        };
        // The history's newest entry, at base(), is on; those before it
        // alternate a minute apart.
        const QList<Arrivals> cases{
                {"a newer change", {{minute, false}}, false},
                {"newer changes one after another", {{minute, false}, {2 * minute, true}, {3 * minute, false}}, false},
                {"a newer report of the same level", {{minute, true}}, false},
                {"a late change between kept ones", {{-(10 * minute + 30 * second), true}}, false},
                {"a late change among the oldest kept ones", {{-(990 * minute + 30 * second), true}}, false},
                {"a late entry older than every kept one", {{-(1050 * minute + 30 * second), true}}, true},
        };
        for (const bool pagedPastTheStop : {true, false}) {
            for (const Arrivals &arrivals : cases) {
                QTest::addRow("%s, %s", arrivals.name,
                              pagedPastTheStop ? "older entries left out" : "the stop reached exactly")
                        << pagedPastTheStop << arrivals.switched << arrivals.leftOut;
            }
        }
    }

    void theCurveAtItsStop()
    {
        QFETCH(bool, pagedPastTheStop);
        QFETCH(QList<Switched>, arrivals);
        QFETCH(bool, leftOut);
        Fixture fixture;
        QVERIFY(fixture.start());
        // 999 alternating changes take 2000 points.
        const int logged = pagedPastTheStop ? 1100 : 999;
        QMap<qint64, bool> levels;
        QList<OlderEntry> history;
        for (int i = logged - 1; i >= 0; --i) {
            const qint64 moment = base() - i * minute;
            history.append(fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(moment), i % 2 == 0));
            levels.insert(moment, i % 2 == 0);
        }
        fixture.store.addEntries(history);
        LogsModel *model = fixture.declareModel({fixture.thermostat.heatingOn});
        model->setFetchBlockSize(logged);
        QLineSeries series;
        BoolSeriesAdapter adapter;
        adapter.setXySeries(&series);
        adapter.setLogsModel(model);
        if (pagedPastTheStop)
            QTest::ignoreMessage(QtWarningMsg, "Thing logs too excessively. Discarding entry.");
        QVERIFY(fixture.complete(model));
        QCOMPARE(model->rowCount(), logged);
        QCOMPARE(adapter.unknownBefore().isValid(), pagedPastTheStop);
        if (!pagedPastTheStop)
            QCOMPARE(series.count(), BoolSeriesAdapter::maxPoints);
        const QDateTime unknownBeforeArrivals = adapter.unknownBefore();
        QSignalSpy unknownChanged(&adapter, &BoolSeriesAdapter::unknownBeforeChanged);

        if (leftOut)
            QTest::ignoreMessage(QtWarningMsg, "Thing logs too excessively. Discarding entry.");
        else
            QTest::failOnWarning("Thing logs too excessively. Discarding entry.");
        QList<OlderEntry> arrived;
        for (const Switched &arrival : arrivals) {
            arrived.append(fixture.heatingOn(afterBase(arrival.offset), arrival.on));
            levels.insert(base() + arrival.offset, arrival.on);
        }
        QVERIFY(fixture.log(arrived));

        const QList<QPointF> drawn = series.points();
        QVERIFY2(drawn.count() <= BoolSeriesAdapter::maxPoints + 2, qPrintable(QString::number(drawn.count())));
        // The newest level is the one logged last.
        QCOMPARE(drawn.constFirst().y(), levels.last() ? 1.0 : 0.0);
        for (const Switched &arrival : arrivals) {
            const QPointF point(double(base() + arrival.offset), arrival.on ? 1 : 0);
            QVERIFY2(drawn.contains(point) != leftOut,
                     qPrintable(QStringLiteral("the change at %1 minutes is %2")
                                        .arg(double(arrival.offset) / double(minute))
                                        .arg(leftOut ? QStringLiteral("drawn") : QStringLiteral("not drawn"))));
        }
        // The curve begins at its start point or at the moment unknownBefore
        // names, an entry kept; that moment only moves up.
        const double begins = std::min_element(drawn.cbegin(), drawn.cend(), [](const QPointF &a, const QPointF &b) {
                                  return a.x() < b.x();
                              })->x();
        const QDateTime unknownBefore = adapter.unknownBefore();
        qint64 known = levels.firstKey();
        if (unknownBefore.isValid()) {
            known = unknownBefore.toMSecsSinceEpoch();
            QCOMPARE(begins, double(known));
            QVERIFY(levels.contains(known));
            QVERIFY(!unknownBeforeArrivals.isValid() || unknownBefore >= unknownBeforeArrivals);
        } else {
            QCOMPARE(begins, 0.0);
        }
        // The chart hears of each move.
        QCOMPARE(unknownChanged.isEmpty(), unknownBefore == unknownBeforeArrivals);
        // From there on, at each entry and halfway to the next, the level
        // drawn is the one logged last.
        for (auto entry = levels.lowerBound(known); entry != levels.cend(); ++entry) {
            const auto next = std::next(entry);
            const qint64 halfway = next == levels.cend() ? entry.key() + minute : (entry.key() + next.key()) / 2;
            for (const qint64 moment : {entry.key(), halfway}) {
                QVERIFY2(levelAt(drawn, moment) == (entry.value() ? 1.0 : 0.0),
                         qPrintable(QStringLiteral("at %1 minutes the curve draws %2, the log says %3")
                                            .arg(double(moment - base()) / double(minute))
                                            .arg(levelAt(drawn, moment))
                                            .arg(entry.value() ? QStringLiteral("on") : QStringLiteral("off"))));
            }
        }
    }

    void withoutASeriesEntriesAreIgnored()
    {
        HeatingCurve curve;
        QVERIFY(curve.start());
        QSignalSpy changed(&curve.adapter, &BoolSeriesAdapter::xySeriesChanged);
        curve.adapter.setXySeries(nullptr);
        QCOMPARE(changed.count(), 1);
        QVERIFY(curve.fixture.log({curve.fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base()), true)}));
        QCOMPARE(curve.series.count(), 2);
    }

    void aReplacedModelIsLetGo()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        LogsModel *heating = fixture.declareModel({fixture.thermostat.heatingOn});
        LogsModel *connected = fixture.declareModel({fixture.thermostat.connected});
        QLineSeries series;
        BoolSeriesAdapter adapter;
        adapter.setXySeries(&series);
        adapter.setLogsModel(heating);
        QVERIFY(fixture.complete(heating));
        QVERIFY(fixture.complete(connected));
        adapter.setLogsModel(connected);
        QVERIFY(fixture.log({fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base() - minute), true),
                             TestOlderLogStore::stateChange(fixture.thermostat.thingId, fixture.thermostat.connected,
                                                            base(), false)}));
        QList<QPointF> drawn = series.points();
        drawn.first().setX(endPoint);
        QCOMPARE(drawn, QList<QPointF>({{endPoint, 0}, {double(base()), 0}, {0, 0}}));
    }

    // A window of the log, asked for alone, and the entry in force when it
    // opens from a model of its own: the curve enters the window at the
    // level the state had then, whichever page comes first, and nothing
    // after the window is drawn.
    void theWindowAndTheEntryInForceWhenItOpens_data()
    {
        QTest::addColumn<bool>("openingFirst");
        QTest::newRow("the window's page first") << false;
        QTest::newRow("the opening entry first") << true;
    }

    void theWindowAndTheEntryInForceWhenItOpens()
    {
        QFETCH(bool, openingFirst);
        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 hour = 60 * minute;
        fixture.store.addEntries({fixture.heatingOn(afterBase(-3 * hour), true), fixture.heatingOn(afterBase(hour), false),
                                  fixture.heatingOn(afterBase(2 * hour), true),
                                  fixture.heatingOn(afterBase(5 * hour), false)});
        PastWindow past(fixture, 3 * hour);
        BoolSeriesAdapter &adapter = past.adapter;
        QSignalSpy openingChanged(&adapter, &BoolSeriesAdapter::openingModelChanged);
        adapter.setOpeningModel(past.opening);
        QCOMPARE(openingChanged.count(), 1);
        QCOMPARE(adapter.openingModel(), past.opening);
        QVERIFY(past.complete(openingFirst));
        QCOMPARE(past.opening->rowCount(), 1);

        const double t = double(base());
        const double h = double(hour);
        const QList<QPointF> curve{{endPoint, 1}, {t + 2 * h, 1}, {t + 2 * h - 1, 0}, {t + h, 0}, {t + h - 1, 1},
                                   {t - 3 * h, 1}, {t - 3 * h - 1, 0}, {0, 0}};
        QList<QPointF> drawn = past.series.points();
        QVERIFY(!drawn.isEmpty());
        drawn.first().setX(endPoint);
        QCOMPARE(drawn, curve);
        QVERIFY(!adapter.unknownBefore().isValid());
        QCOMPARE(adapter.unknownText(), QString());

        // Let go of with its model, the opening entry stays drawn.
        fixture.testers.pop_back();
        fixture.models.pop_back();
        QCOMPARE(adapter.openingModel(), nullptr);
        QCOMPARE(openingChanged.count(), 2);
        QVERIFY(Fixture::written());
        QCOMPARE(past.series.count(), curve.count());
    }

    // A window of more changes than the stop holds: the curve begins at the
    // oldest entry it kept, at that entry's level, and draws no level
    // before it, neither the start point's nor the opening entry's, which
    // many left-out changes follow.
    void aWindowPastTheStopDrawsNoLevelBeforeItsOldestKeptEntry_data()
    {
        QTest::addColumn<bool>("openingOn");
        QTest::addColumn<bool>("oldestKeptOn");
        QTest::addColumn<bool>("openingFirst");
        for (const bool openingOn : {true, false}) {
            for (const bool oldestKeptOn : {true, false}) {
                for (const bool openingFirst : {true, false}) {
                    QTest::addRow("opening %s, oldest kept %s, %s", openingOn ? "on" : "off", oldestKeptOn ? "on" : "off",
                                  openingFirst ? "opening entry first" : "window first")
                            << openingOn << oldestKeptOn << openingFirst;
                }
            }
        }
    }

    void aWindowPastTheStopDrawsNoLevelBeforeItsOldestKeptEntry()
    {
        QFETCH(bool, openingOn);
        QFETCH(bool, oldestKeptOn);
        QFETCH(bool, openingFirst);
        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 hour = 60 * minute;
        // Newest first in the window: 900 changes take about 1800 points;
        // the stop falls among the 300 reports of one level before them
        // (each one point or more), whatever the opening entry took; 200
        // older changes are left out.
        QHash<qint64, bool> levels;
        QList<OlderEntry> history{fixture.heatingOn(afterBase(-3 * hour), openingOn)};
        qint64 moment = 20 * hour;
        const auto log = [&](bool on) {
            history.append(fixture.heatingOn(afterBase(moment), on));
            levels.insert(base() + moment, on);
            moment -= 30 * 1000;
        };
        for (int i = 0; i < 900; ++i)
            log(i % 2 == 0);
        for (int i = 0; i < 300; ++i)
            log(oldestKeptOn);
        for (int i = 0; i < 200; ++i)
            log(i % 2 == 0);
        QVERIFY(moment > 0);
        fixture.store.addEntries(history);

        PastWindow past(fixture, 24 * hour);
        past.window->setFetchBlockSize(2000);
        BoolSeriesAdapter &adapter = past.adapter;
        adapter.setOpeningModel(past.opening);
        QSignalSpy unknownChanged(&adapter, &BoolSeriesAdapter::unknownBeforeChanged);
        QTest::ignoreMessage(QtWarningMsg, "Thing logs too excessively. Discarding entry.");
        QVERIFY(past.complete(openingFirst));
        QCOMPARE(past.window->rowCount(), 1400);
        QCOMPARE(past.opening->rowCount(), 1);

        const QList<QPointF> drawn = past.series.points();
        QVERIFY(drawn.count() <= BoolSeriesAdapter::maxPoints + 2);
        // The curve's first point in time is the oldest kept entry, drawn
        // last.
        const QPointF oldest = *std::min_element(drawn.cbegin(), drawn.cend(), [](const QPointF &a, const QPointF &b) {
            return a.x() < b.x();
        });
        const qint64 oldestMoment = qint64(oldest.x());
        QVERIFY2(levels.contains(oldestMoment),
                 qPrintable(QStringLiteral("the curve begins at %1 at level %2, not at an entry of the window")
                                    .arg(QDateTime::fromMSecsSinceEpoch(oldestMoment).toString(Qt::ISODate))
                                    .arg(oldest.y())));
        QCOMPARE(drawn.constLast(), oldest);
        QCOMPARE(oldest.y(), oldestKeptOn ? 1.0 : 0.0);
        QCOMPARE(levels.value(oldestMoment), oldestKeptOn);
        QCOMPARE(adapter.unknownBefore(), QDateTime::fromMSecsSinceEpoch(oldestMoment));
        QCOMPARE(unknownChanged.count(), 1);
        const QDateTime shownFrom = adapter.unknownBefore().toLocalTime();
        QCOMPARE(adapter.unknownText(), QStringLiteral("Changes before %1 %2 are not shown.")
                                                .arg(dayMonthText(shownFrom.date()), shortTimeText(shownFrom.time())));

        // Another window starts over, with all it holds known.
        adapter.setLogsModel(fixture.declareModel({fixture.thermostat.heatingOn}, afterBase(0), afterBase(hour)));
        QVERIFY(!adapter.unknownBefore().isValid());
        QCOMPARE(adapter.unknownText(), QString());
        QCOMPARE(unknownChanged.count(), 2);
    }

    // A window past is walked back to its start, page after page as each
    // is taken in, with the opening entry (on) before it. Newest first the
    // window holds reports of off, a minute apart, and before them changes
    // 20 s apart, alternating and ending off. The walk ends where the
    // server has nothing older; where the stop leaves an entry out (the
    // curve then begins at its oldest kept entry and says so); or where a
    // page is refused, which is not asked for again: the curve then begins
    // at the oldest entry it has, or holds nothing of the window, and says
    // so. Wherever the curve draws a level it is the server's.
    void aPastWindowIsWalkedBackToItsStart_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("repeats");
        // The window's page the server refuses, from 1; 0 for none.
        QTest::addColumn<int>("refusedPage");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("leftOut");

        QTest::newRow("changes, then a page of reports of the same level") << 301 << 1000 << 0 << 2 << false;
        QTest::newRow("one page") << 301 << 0 << 0 << 1 << false;
        QTest::newRow("entries ending exactly at a page") << 100 << 900 << 0 << 2 << false;
        QTest::newRow("more than the stop holds, reached on the second page") << 1500 << 1000 << 0 << 2 << true;
        QTest::newRow("the second page refused") << 301 << 1000 << 2 << 2 << true;
        QTest::newRow("the first page refused") << 301 << 1000 << 1 << 1 << true;
    }

    void aPastWindowIsWalkedBackToItsStart()
    {
        QFETCH(int, changes);
        QFETCH(int, repeats);
        QFETCH(int, refusedPage);
        QFETCH(int, pages);
        QFETCH(bool, leftOut);
        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 hour = 60 * minute;
        QMap<qint64, bool> levels;
        QList<OlderEntry> history{fixture.heatingOn(afterBase(-3 * hour), true)};
        qint64 moment = minute;
        const auto log = [&](bool on, qint64 step) {
            history.append(fixture.heatingOn(afterBase(moment), on));
            levels.insert(base() + moment, on);
            moment += step;
        };
        for (int i = changes - 1; i >= 0; --i)
            log(i % 2 == 1, 20 * second);
        for (int i = 0; i < repeats; ++i)
            log(false, minute);
        const qint64 length = 48 * hour;
        QVERIFY(moment < length);
        fixture.store.addEntries(history);

        const QString method = QStringLiteral("Logging.GetLogEntries");
        const int blockSize = 1000;
        fixture.session.server.setHandler(method, [&](const TestServerRequest &request) {
            const bool refused = request.params.value(QStringLiteral("limit")).toInt() == blockSize
                    && request.params.value(QStringLiteral("offset")).toLongLong() == (refusedPage - 1) * blockSize;
            if (refusedPage > 0 && refused)
                return TestServerReply::error(QStringLiteral("Logging is busy"));
            return TestServerReply::success(fixture.store.query(request.params));
        });
        const auto windowPages = [&]() {
            const QList<TestServerRequest> requests = fixture.session.server.requests(method);
            return int(std::count_if(requests.cbegin(), requests.cend(), [&](const TestServerRequest &request) {
                return request.params.value(QStringLiteral("limit")).toInt() == blockSize;
            }));
        };

        PastWindow past(fixture, length);
        QCOMPARE(past.window->fetchBlockSize(), blockSize);
        BoolSeriesAdapter &adapter = past.adapter;
        adapter.setOpeningModel(past.opening);
        const char *discarded = "Thing logs too excessively. Discarding entry.";
        // A page refused leaves the curve without a level where an opening
        // entry that comes later would go.
        if (!leftOut)
            QTest::failOnWarning(discarded);
        else if (refusedPage == 0)
            QTest::ignoreMessage(QtWarningMsg, discarded);
        QVERIFY(past.completeAtOnce());
        // A walk still going on, or a refused page asked for again, would
        // have asked before this round trip is answered.
        QVERIFY(fixture.session.sync());
        QVERIFY(Fixture::written());
        QVERIFY(!past.window->busy());

        const QList<QPointF> drawn = past.series.points();
        QVERIFY2(drawn.count() <= BoolSeriesAdapter::maxPoints + 2, qPrintable(QString::number(drawn.count())));
        const QDateTime unknownBefore = adapter.unknownBefore();
        QCOMPARE(unknownBefore.isValid(), leftOut);
        QCOMPARE(adapter.unknownText().isEmpty(), !leftOut);
        qint64 known = base();
        if (leftOut) {
            known = unknownBefore.toMSecsSinceEpoch();
            QCOMPARE(levelAt(drawn, known - 1), -1.0);
            // The curve begins at an entry of the window, or, with nothing
            // of it brought, where the window ends.
            QVERIFY(levels.contains(known) || (refusedPage == 1 && known == base() + length));
        } else {
            // The curve enters the window at the opening entry's level.
            QCOMPARE(levelAt(drawn, base()), 1.0);
        }
        // From there on, at each entry, halfway to the next and just before
        // it, the level drawn is the one the server logged last.
        for (auto entry = levels.lowerBound(known); entry != levels.cend(); ++entry) {
            const auto next = std::next(entry);
            const qint64 halfway = next == levels.cend() ? entry.key() + minute : (entry.key() + next.key()) / 2;
            const qint64 justBefore = next == levels.cend() ? halfway : next.key() - 1;
            for (const qint64 at : {entry.key(), halfway, justBefore}) {
                QVERIFY2(levelAt(drawn, at) == (entry.value() ? 1.0 : 0.0),
                         qPrintable(QStringLiteral("at %1 s into the window the curve draws %2, the log says %3")
                                            .arg(double(at - base()) / double(second))
                                            .arg(levelAt(drawn, at))
                                            .arg(entry.value() ? QStringLiteral("on") : QStringLiteral("off"))));
            }
        }
        QCOMPARE(windowPages(), pages);
    }

    // Another window's model starts on a curve of its own.
    void aNewModelStartsTheCurveOver()
    {
        HeatingCurve curve;
        QVERIFY(curve.start());
        QVERIFY(curve.fixture.log({curve.fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base()), true)}));
        QCOMPARE(curve.series.count(), 4);
        LogsModel *next = curve.fixture.declareModel({curve.fixture.thermostat.connected});
        curve.adapter.setLogsModel(next);
        QVERIFY(curve.fixture.complete(next));
        QCOMPARE(curve.series.count(), 2);
        QVERIFY(curve.fixture.log({TestOlderLogStore::stateChange(curve.fixture.thermostat.thingId,
                                                                  curve.fixture.thermostat.connected,
                                                                  base() - minute, false)}));
        QList<QPointF> drawn = curve.series.points();
        drawn.first().setX(endPoint);
        QCOMPARE(drawn, QList<QPointF>({{endPoint, 0}, {double(base() - minute), 0}, {0, 0}}));
    }

    // The model walks back to its view start page by page; the curve holds
    // the last page by the time the model is no longer busy.
    void theEndOfAWalkIsDrawnAtOnce()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        QList<OlderEntry> switched;
        for (int i = 0; i < 5; ++i)
            switched.append(fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base() - i * minute), i % 2 == 0));
        fixture.store.addEntries(switched);
        LogsModel *model = fixture.declareModel({fixture.thermostat.heatingOn});
        model->setFetchBlockSize(2);
        model->setViewStartTime(QDateTime::fromMSecsSinceEpoch(base() - 10 * minute));
        QLineSeries series;
        BoolSeriesAdapter adapter;
        adapter.setXySeries(&series);
        adapter.setLogsModel(model);
        const auto whenIdle = Fixture::pointsWhenIdle(model, series);
        QVERIFY(whenIdle);
        QCOMPARE(model->rowCount(), 5);
        QVERIFY(Fixture::written());
        QCOMPARE(*whenIdle, series.points());
        // The oldest switch is drawn: on at its moment, off before it.
        QVERIFY(whenIdle->contains(QPointF(double(base() - 4 * minute), 1)));
    }

    void aResetOrADestroyedModelLeavesTheCurve()
    {
        HeatingCurve curve;
        QVERIFY(curve.start());
        QVERIFY(curve.fixture.log({curve.fixture.heatingOn(QDateTime::fromMSecsSinceEpoch(base()), true)}));
        LogsModel *model = curve.model;
        model->setTypeIds({curve.fixture.thermostat.connected.toString()});
        QVERIFY(QTest::qWaitFor([model]() { return !model->busy(); }, 10000));
        Fixture::releaseDeferred();
        curve.fixture.testers.clear();
        curve.fixture.models.clear();
        QCOMPARE(curve.adapter.logsModel(), nullptr);
        QVERIFY(Fixture::written());
        QCOMPARE(curve.series.count(), 4);
    }
};

QTEST_MAIN(TestBoolSeriesAdapter)

#include "tst_boolseriesadapter.moc"
