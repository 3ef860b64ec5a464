// What LogsModelNg draws into its chart series, and how it keeps the chart
// in step with its rows; the paging it shares with LogsModel is tested with
// that one.

#include "types/types.h"

#include "olderlogsfixture.h"

#include <QLineSeries>
#include <QSignalSpy>

using namespace OlderLogs;

namespace {

// In milliseconds, the unit of the chart's x axis.
const qint64 day = 24 * 60 * 60 * 1000;

QList<QPointF> pointsOf(const QXYSeries &series)
{
    return series.points();
}

// Milliseconds since the epoch are far below 2^53, so the conversion to double keeps them exact.
QPointF point(qint64 msecs, double y)
{
    return QPointF(double(msecs), y);
}

// A graph of one state of the thermostat, drawn into a series of the test,
// as the state graph declares it.
struct Graph
{
    using State = QUuid TestOlderLogStore::Thermostat::*;
    // Pointers to members let a test choose the state before a thermostat exists; the constructor
    // applies the choice to the thermostat of its own fixture.
    static constexpr State temperatureState = &TestOlderLogStore::Thermostat::temperature;
    static constexpr State heatingState = &TestOlderLogStore::Thermostat::heatingOn;

    // Everything is declared here but the model is not completed, so a test can still fill the
    // store before the first page is asked for.
    explicit Graph(State state = temperatureState)
    {
        model = fixture.graphModel();
        // The spies come before any setter, so their counts cover the whole life of the graph.
        minChanged = std::make_unique<QSignalSpy>(model, &LogsModelNg::minValueChanged);
        maxChanged = std::make_unique<QSignalSpy>(model, &LogsModelNg::maxValueChanged);
        // The result is kept for the test to verify: a QVERIFY failing in here would leave the
        // constructor and let the test run on.
        started = fixture.start();
        model->setThingId(fixture.thermostat.thingId);
        model->setTypeIds({(fixture.thermostat.*state).toString()});
        model->setLive(true);
        model->setGraphSeries(&series);
    }

    // Completes the model and notes the moments around its first page, which
    // the head points lie a day after.
    bool complete()
    {
        // The head point is placed by the clock at the time of the fetch, which the test cannot
        // know exactly. It can tell that the moment lies between these two readings.
        before = QDateTime::currentMSecsSinceEpoch();
        const bool done = fixture.complete();
        after = QDateTime::currentMSecsSinceEpoch();
        return done;
    }

    // Empty when the head point lies a day after the fetch; else what it is.
    QString headNotADayAhead(const QPointF &head) const
    {
        // Both ends count, since the clock may not have advanced by a millisecond between a
        // reading and the fetch.
        if (head.x() >= double(before + day) && head.x() <= double(after + day))
            return QString();
        return QStringLiteral("the head is at %1 ms, not a day after the fetch (%2 to %3 ms)")
                .arg(qint64(head.x()))
                .arg(before + day)
                .arg(after + day);
    }

    OlderEntry temperature(qint64 timestamp, double value) const
    {
        return TestOlderLogStore::stateChange(fixture.thermostat.thingId, fixture.thermostat.temperature, timestamp,
                                              value);
    }
    OlderEntry heating(qint64 timestamp, bool on) const
    {
        return TestOlderLogStore::stateChange(fixture.thermostat.thingId, fixture.thermostat.heatingOn, timestamp, on);
    }

    // Declared before the fixture and so destroyed after it, which means the series outlives the
    // fixture that supplies the model drawing into it. The spies below go before the fixture.
    QLineSeries series;
    Fixture fixture{QStringLiteral("LogsModelNg")};
    LogsModelNg *model = nullptr;
    std::unique_ptr<QSignalSpy> minChanged;
    std::unique_ptr<QSignalSpy> maxChanged;
    bool started = false;
    qint64 before = 0;
    qint64 after = 0;
};

// Offsets from the moment a test starts from, newest first, ten minutes apart.
const qint64 t0 = 0;
const qint64 t1 = -10 * minute;
const qint64 t2 = -20 * minute;

} // namespace

// The expected lists follow the order of the points in the series: the head, a day ahead, then the
// entries from newest to oldest. A number has one head point and one point per entry. A bool state
// has two head points, an extra point one millisecond before an entry that changed the value, and
// after a page a closing point of value 1, a minute later than the oldest entry.
class TestLogsModelNg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Silences the debug lines of this category. The messages expected in this file are
        // warnings, so no test depends on them.
        QLoggingCategory::setFilterRules(QStringLiteral("LogEngine.debug=false"));
    }

    void aNumericPage()
    {
        Graph graph;
        QVERIFY(graph.started);
        const qint64 now = aWeekAgo();
        graph.fixture.store.addEntries({graph.temperature(now + t0, 20), graph.temperature(now + t1, 18),
                                        graph.temperature(now + t2, 22)});
        QVERIFY(graph.complete());

        const QList<QPointF> points = pointsOf(graph.series);
        // One head point and three entries. The head repeats the newest value, 20, and so extends
        // the line to the right.
        QCOMPARE(points.count(), 4);
        QVERIFY2(graph.headNotADayAhead(points.at(0)).isEmpty(), qPrintable(graph.headNotADayAhead(points.at(0))));
        QCOMPARE(points.at(0).y(), 20.0);
        QCOMPARE(points.mid(1), QList<QPointF>({point(now + t0, 20), point(now + t1, 18), point(now + t2, 22)}));
        QCOMPARE(graph.model->minValue().toDouble(), 18.0);
        QCOMPARE(graph.model->maxValue().toDouble(), 22.0);
        // The lower bound is 18 although 20 is the newer value, yet it is announced once for the
        // page and not once for each step towards it.
        QCOMPARE(graph.minChanged->count(), 1);
        QCOMPARE(graph.maxChanged->count(), 1);

        // A live entry takes the old head's place.
        QVERIFY(graph.fixture.log({graph.temperature(now + 5 * minute, 25)}));
        // The new head is a day after the live entry's own time, not after the present. One point
        // was replaced and one added, so four points become five.
        QCOMPARE(pointsOf(graph.series),
                 QList<QPointF>({point(now + 5 * minute + day, 25), point(now + 5 * minute, 25), point(now + t0, 20),
                                 point(now + t1, 18), point(now + t2, 22)}));
        QCOMPARE(graph.model->maxValue().toDouble(), 25.0);
        QCOMPARE(graph.maxChanged->count(), 2);
        // 25 lies above the old minimum of 18, so the lower bound stays and is not announced
        // again.
        QCOMPARE(graph.minChanged->count(), 1);
    }

    void aBoolPage()
    {
        Graph graph(Graph::heatingState);
        QVERIFY(graph.started);
        const qint64 now = aWeekAgo();
        graph.fixture.store.addEntries({graph.heating(now + t0, true), graph.heating(now + t1, true),
                                        graph.heating(now + t2, false)});
        QVERIFY(graph.complete());

        const QList<QPointF> points = pointsOf(graph.series);
        // Two head points, three entries, one step and one closing point make seven.
        QCOMPARE(points.count(), 7);
        QVERIFY2(graph.headNotADayAhead(points.at(0)).isEmpty(), qPrintable(graph.headNotADayAhead(points.at(0))));
        // Both head points share one x. The first has the value 1 whatever the state is, the
        // second has the state's newest value; here the two coincide.
        QCOMPARE(points.at(1), point(qint64(points.at(0).x()), 1));
        QCOMPARE(points.at(0).y(), 1.0);
        // The state turned on at t1, so a point with the old value 0 lies one millisecond earlier
        // and makes the edge upright instead of a slope from t2. Between t0 and t1 nothing
        // changed, and no such point is needed.
        QCOMPARE(points.mid(2), QList<QPointF>({point(now + t0, 1), point(now + t1, 1), point(now + t1 - 1, 0),
                                                point(now + t2, 0), point(now + t2 + minute, 1)}));
        QCOMPARE(graph.model->minValue().toDouble(), 0.0);
        QCOMPARE(graph.model->maxValue().toDouble(), 1.0);

        // A live entry: new head points, and a step until just before it.
        const qint64 t = now + 5 * minute;
        QVERIFY(graph.fixture.log({graph.heating(t, false)}));
        // The state goes off at t: the head is now the pair 1 and 0, and the point at t - 1 holds
        // the value 1 until the change.
        QCOMPARE(pointsOf(graph.series).mid(0, 5), QList<QPointF>({point(t + day, 1), point(t + day, 0), point(t, 0),
                                                                   point(t - 1, 1), point(now + t0, 1)}));
        // The two old head points are replaced by two new ones; the entry and its step bring seven
        // points to nine.
        QCOMPARE(graph.series.count(), 9);
        // A bool state's bounds are 0 and 1 from the first page on, so a live entry cannot move
        // them.
        QCOMPARE(graph.minChanged->count(), 1);
        QCOMPARE(graph.maxChanged->count(), 1);
    }

    // The newer page's closing point goes; the older page continues the
    // curve without a step between the two and ends in a closing point of
    // its own.
    void theNextBoolPageTakesOverTheClosingPoint()
    {
        Graph graph(Graph::heatingState);
        QVERIFY(graph.started);
        const qint64 first = aWeekAgo();
        QList<OlderEntry> entries;
        // Two entries more than a page holds. The oldest one is on and the rest are off, so the
        // one change of value falls into the second page.
        for (int i = 0; i < LogsModelNg::pageSize + 2; ++i)
            entries.append(graph.heating(first + i * minute, i < 1));
        graph.fixture.store.addEntries(entries);
        QVERIFY(graph.complete());
        const qint64 oldestOfFirstPage = first + 2 * minute;
        // The page holds the newest entries, down to index 2. All of them are off, so there is no
        // step: two head points, the entries and the closing point.
        QCOMPARE(graph.series.count(), 2 + LogsModelNg::pageSize + 1);
        QCOMPARE(pointsOf(graph.series).last(), point(oldestOfFirstPage + minute, 1));

        QVERIFY(graph.fixture.fetch());
        const QList<QPointF> points = pointsOf(graph.series);
        // The closing point of the first page is gone; two entries, one step and a new closing
        // point were added behind the rest.
        QCOMPARE(points.count(), 2 + LogsModelNg::pageSize + 2 + 2);
        // The entries of the first page were drawn with y 0, so a y of 1 at this place could come
        // from its closing point alone.
        QVERIFY(!points.contains(point(oldestOfFirstPage + minute, 1)));
        // The last point of the first page, the entry at one minute, the step just before it, the
        // oldest entry and the new closing point a minute after that.
        QCOMPARE(points.mid(points.count() - 5),
                 QList<QPointF>({point(oldestOfFirstPage, 0), point(first + minute, 0), point(first + minute - 1, 1),
                                 point(first, 1), point(first + minute, 1)}));
    }

    void boundsStayInvalidUntilSomethingIsDrawn_data()
    {
        QTest::addColumn<bool>("boolState");
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::newRow("a number sets both to it") << false << 21.5 << 21.5;
        QTest::newRow("a bool sets 0 and 1") << true << 0.0 << 1.0;
    }

    void boundsStayInvalidUntilSomethingIsDrawn()
    {
        QFETCH(bool, boolState);
        QFETCH(double, minValue);
        QFETCH(double, maxValue);

        Graph graph(boolState ? Graph::heatingState : Graph::temperatureState);
        QVERIFY(graph.started);
        // The store is empty, so the first page has no entries. It must leave the bounds invalid
        // instead of setting them to a 0 that was not logged.
        QVERIFY(graph.complete());
        QCOMPARE(graph.model->rowCount(), 0);
        QVERIFY(!graph.model->minValue().isValid());
        QVERIFY(!graph.model->maxValue().isValid());
        QCOMPARE(graph.minChanged->count(), 0);

        const qint64 t = aWeekAgo();
        QVERIFY(graph.fixture.log({boolState ? graph.heating(t, true) : graph.temperature(t, 21.5)}));
        // For a bool the bounds are 0 and 1 after a single entry, though its value was on.
        QCOMPARE(graph.model->minValue().toDouble(), minValue);
        QCOMPARE(graph.model->maxValue().toDouble(), maxValue);
        QCOMPARE(graph.minChanged->count(), 1);
        QCOMPARE(graph.maxChanged->count(), 1);
        // The head and the entry: two points for a number, three for a bool. A live entry gets no
        // step when there is no earlier value, and no closing point.
        QCOMPARE(graph.series.count(), boolState ? 3 : 2);
    }

    void valuesAreDrawnInTheUsersUnits()
    {
        Types::instance()->setUnitSystem(Types::UnitSystemImperial);
        // The unit system belongs to a shared instance. A failing check returns from the test at
        // once, so the guard puts it back for the tests that follow.
        const auto restore = qScopeGuard([]() { Types::instance()->setUnitSystem(Types::UnitSystemMetric); });

        Graph graph;
        QVERIFY(graph.started);
        const qint64 now = aWeekAgo();
        graph.fixture.store.addEntries({graph.temperature(now, 20), graph.temperature(now - minute, 25)});
        QVERIFY(graph.complete());
        // 20 and 25 degrees Celsius become 20 * 9 / 5 + 32 = 68 and 77 degrees Fahrenheit; the
        // bounds are taken from the converted values too.
        QCOMPARE(pointsOf(graph.series).mid(1), QList<QPointF>({point(now, 68), point(now - minute, 77)}));
        QCOMPARE(graph.model->minValue().toDouble(), 68.0);
        QCOMPARE(graph.model->maxValue().toDouble(), 77.0);
        // The rows keep the server's value.
        QCOMPARE(graph.model->get(0)->value().toDouble(), 20.0);
    }

    // Their rows stay; nothing is drawn for them.
    void entriesOfUnknownThingsAndStates()
    {
        Graph graph;
        QVERIFY(graph.started);
        const TestOlderLogStore::Thermostat &thermostat = graph.fixture.thermostat;
        // Without a thing and type filter, the model takes entries of things and types it cannot
        // look up.
        graph.model->setThingId(QUuid());
        graph.model->setTypeIds({});
        const qint64 now = aWeekAgo();
        graph.fixture.store.addEntries({graph.temperature(now, 20),
                                        TestOlderLogStore::event(thermostat.thingId, thermostat.buttonPressed, now - 1),
                                        TestOlderLogStore::stateChange(QUuid::createUuid(), thermostat.temperature,
                                                                       now - 2, 19)});
        // The button press carries an event type, which is no state type of the thermostat; the
        // pattern leaves room for the id in the text.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^StateType .* not found on thing \"Bathroom thermostat\"$"));
        QTest::ignoreMessage(QtWarningMsg, "Thing not found in system. Cannot add item to graph series.");
        QVERIFY(graph.complete());
        QCOMPARE(graph.model->rowCount(), 3);
        // The head is compared with itself, as its time is not known here. What this checks is
        // that there are two points and that the second is the known temperature.
        QCOMPARE(pointsOf(graph.series), QList<QPointF>({pointsOf(graph.series).at(0), point(now, 20)}));

        // Live: an unknown thing's entry goes, an unknown state's is listed
        // only, and every known thing's is taken without a thing filter.
        const QUuid light = graph.fixture.session.server.home().thingId(QStringLiteral("Living room light"));
        const QUuid brightness = graph.fixture.session.server.home().stateTypeId(QStringLiteral("sampleDimmableLight"),
                                                                                 QStringLiteral("brightness"));
        QTest::ignoreMessage(QtWarningMsg, "Received a log entry for a thing we don't know. Discarding.");
        QVERIFY(graph.fixture.log(
                {TestOlderLogStore::stateChange(QUuid::createUuid(), thermostat.temperature, now + 1000, 18),
                 TestOlderLogStore::event(thermostat.thingId, thermostat.buttonPressed, now + 2000),
                 TestOlderLogStore::stateChange(light, brightness, now + 3000, 40)}));
        // Of three live entries two were listed, in time order, which brings the three rows to
        // five. A page keeps the row of an unknown thing, where a live entry of one is dropped.
        QCOMPARE(rowTimestamps(*graph.model).mid(0, 2), QList<qint64>({now + 3000, now + 2000}));
        QCOMPARE(graph.model->rowCount(), 5);
        QCOMPARE(graph.series.at(1), point(now + 3000, 40));
        // A new head and the brightness of 40, followed by the temperature already drawn.
        QCOMPARE(graph.series.count(), 3);
    }

    void pagesWaitForTheDeclarationAndAnEngine()
    {
        Fixture fixture(QStringLiteral("LogsModelNg"));
        // Connected and installed step by step, without the fixture's start(), so that the model
        // gets its engine right before the fetch under test.
        QVERIFY(fixture.session.connect());
        fixture.store.install(&fixture.session.server);
        LogsModelNg &model = *fixture.graphModel();
        model.setEngine(fixture.session.engine);
        model.fetchMore(QModelIndex());
        QVERIFY(fixture.session.sync());
        QCOMPARE(fixture.requestCount(), 0);

        LogsModelNg withoutEngine;
        // The tester checks the rules of the item model at every change it signals and reports a
        // breach as a failure of this test.
        QAbstractItemModelTester tester(&withoutEngine, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTest::ignoreMessage(QtWarningMsg, "Cannot update. Engine not set");
        withoutEngine.componentComplete();
        // An engine given afterwards asks for nothing by itself.
        withoutEngine.setEngine(fixture.session.engine);
        QVERIFY(fixture.session.sync());
        QCOMPARE(fixture.requestCount(), 0);
        QVERIFY(!withoutEngine.busy());

        model.componentComplete();
        // Busy is set within the call itself, before any answer can arrive.
        QVERIFY(model.busy());
        QVERIFY(fixture.waitUntilIdle());
        // The fetch refused before completion is not made up for, so completing the model brings
        // one request and not two.
        QCOMPARE(fixture.requestCount(), 1);
    }

    void emptyingTheRowsRemovesWhatWasDrawn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("new type ids") << "typeIds";
        QTest::newRow("another engine") << "engine";
    }

    // Points and bounds follow the rows, so that the next page neither mixes
    // with old points nor removes a point that is no closing point of its.
    void emptyingTheRowsRemovesWhatWasDrawn()
    {
        QFETCH(QString, change);

        Graph graph(Graph::heatingState);
        QVERIFY(graph.started);
        // Points of the series' own stay where they are.
        const QList<QPointF> own{point(1, 5), point(2, 7)};
        // The series is taken from the model while the two points go in, and giving it back must
        // not clear them.
        graph.model->setGraphSeries(nullptr);
        graph.series.append(own);
        graph.model->setGraphSeries(&graph.series);
        const qint64 now = aWeekAgo();
        // The temperature between the two heating entries is left out by the first filter and is
        // what remains to be drawn after the change to new type ids.
        graph.fixture.store.addEntries({graph.heating(now, true), graph.heating(now - minute, false),
                                        graph.temperature(now - 30000, 30)});
        QVERIFY(graph.complete());
        // Two points of the series' own, two head points, two entries with a step between them,
        // and one closing point.
        QCOMPARE(graph.series.count(), 2 + 2 + 3 + 1);
        QCOMPARE(pointsOf(graph.series).mid(0, 2), own);

        Engine other;
        if (change == QLatin1String("typeIds")) {
            graph.model->setTypeIds({graph.fixture.thermostat.temperature.toString()});
        } else {
            QVERIFY(graph.fixture.session.connectAnother(&other));
            // The second engine fills its lists after connecting; the model is not moved to it
            // before they have begun to arrive.
            QTRY_VERIFY(other.thingManager()->vendors()->rowCount() > 0);
            graph.model->setEngine(&other);
        }
        // Checked without waiting: rows, points and bounds have to go within the setter, before an
        // answer to a new request can come.
        QCOMPARE(graph.model->rowCount(), 0);
        QCOMPARE(pointsOf(graph.series), own);
        QVERIFY(!graph.model->minValue().isValid());
        QVERIFY(!graph.model->maxValue().isValid());
        // Once for the bounds of the first page and once for their return to invalid.
        QCOMPARE(graph.minChanged->count(), 2);
        QCOMPARE(graph.maxChanged->count(), 2);

        // New type ids make the model ask by itself, while another engine does not, so that case
        // needs a fetch.
        if (change == QLatin1String("engine"))
            graph.model->fetchMore(QModelIndex());
        QVERIFY(graph.fixture.waitUntilIdle());
        QVERIFY(graph.fixture.session.sync());
        // After one head point of a number, or two of a bool state.
        const QList<QPointF> points = pointsOf(graph.series);
        const bool heating = change == QLatin1String("engine");
        // The second engine gives the same heating entries as before, with a step at now - 1 and
        // the closing point at now - minute + minute, which is now.
        const QList<QPointF> drawn = heating
                ? QList<QPointF>{point(now, 1), point(now - 1, 0), point(now - minute, 0), point(now, 1)}
                : QList<QPointF>{point(now - 30000, 30)};
        QCOMPARE(points.mid(0, 2), own);
        QCOMPARE(points.mid(2 + (heating ? 2 : 1)), drawn);
        // The other engine was declared after the graph and is destroyed before it, so the model
        // lets go of it here.
        graph.model->setEngine(nullptr);
    }

    void aNewSeriesStartsEmptyAndTheOldOneKeepsItsPoints()
    {
        Graph graph;
        QVERIFY(graph.started);
        const qint64 now = aWeekAgo();
        graph.fixture.store.addEntries({graph.temperature(now, 20), graph.temperature(now - minute, 21)});
        QVERIFY(graph.complete());
        const QList<QPointF> first = pointsOf(graph.series);
        QCOMPARE(first.count(), 3);

        QLineSeries second;
        QSignalSpy seriesChanged(graph.model, &LogsModelNg::graphSeriesChanged);
        graph.model->setGraphSeries(&second);
        graph.model->setGraphSeries(&second);
        // Setting the same series a second time is no change and gives no signal.
        QCOMPARE(seriesChanged.count(), 1);
        QCOMPARE(graph.model->graphSeries(), &second);
        // Rows held already are not drawn into a new series; it fills from the next entry on.
        QCOMPARE(second.count(), 0);

        QVERIFY(graph.fixture.log({graph.temperature(now + minute, 22)}));
        // The old series keeps its head point as well, although a newer entry has arrived.
        QCOMPARE(pointsOf(graph.series), first);
        QCOMPARE(pointsOf(second), QList<QPointF>({point(now + minute + day, 22), point(now + minute, 22)}));
        // The second series is destroyed before the model, so it is taken away first.
        graph.model->setGraphSeries(nullptr);
    }

    void aSeriesGoneIsLetGo()
    {
        Graph graph;
        QVERIFY(graph.started);
        auto series = std::make_unique<QLineSeries>();
        graph.model->setGraphSeries(series.get());
        series.reset();
        // The model must notice by itself that the series was destroyed, for nobody set it to
        // null.
        QVERIFY(!graph.model->graphSeries());
        graph.fixture.store.addEntries({graph.temperature(aWeekAgo(), 20)});
        QVERIFY(graph.complete());
        QCOMPARE(graph.model->rowCount(), 1);
        QVERIFY(graph.fixture.log({graph.temperature(aWeekAgo() + minute, 22)}));
        QCOMPARE(graph.model->rowCount(), 2);
        // The graph's own series was replaced at the start and must not be drawn into again.
        QCOMPARE(graph.series.count(), 0);
    }

    // A page that reaches the model without an engine, to look its things
    // up in, is dropped.
    void aPageWithoutAnEngineIsDropped()
    {
        Graph graph;
        QVERIFY(graph.started);
        // Completing sends a request and makes the model busy; the engine is taken away before the
        // answer is in.
        graph.model->componentComplete();
        graph.model->setEngine(nullptr);
        const QVariantMap page{{"offset", 0},
                               {"count", 1},
                               {"logEntries", QVariantList{graph.temperature(aWeekAgo(), 20).toMap()}}};
        // The reply slot is called by name, as an answer still under way would reach it. Without a
        // slot of this name and these argument types invokeMethod() returns false, and the test
        // fails here instead of passing with nothing done.
        QVERIFY(QMetaObject::invokeMethod(graph.model, "logsReply", Q_ARG(int, 1), Q_ARG(QVariantMap, page)));
        QCOMPARE(graph.model->rowCount(), 0);
        QCOMPARE(graph.series.count(), 0);
        QVERIFY(!graph.model->busy());
    }
};

QTEST_MAIN(TestLogsModelNg)
#include "tst_logsmodelng.moc"
