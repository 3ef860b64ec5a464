// XYSeriesAdapter over live LogsModels of the test server's older-format
// log: the sample grid laid out when the series is set, entries placed by
// their moment, the value carried from sample to sample, stacking on a base
// series, inversion, the bounds and the cap on the grid.

#include "logs/xyseriesadapter.h"

#include "seriesadapterfixture.h"

#include <QLineSeries>

using namespace SeriesAdapters;

namespace {

// An entry at an offset from the oldest sample's moment.
struct Offset
{
    // May be negative, for an entry older than the grid laid out at set-up.
    qint64 msecs;
    // A QVariant, so that a text can be logged where a number is expected.
    QVariant value;
};

// A point at an offset from the oldest sample's moment.
struct Expected
{
    qint64 msecs;
    double y;
};

QList<QPointF> pointsOf(const QXYSeries &series)
{
    return series.points();
}

// Expected points are listed newest first, the order the adapter keeps its series in. Milliseconds
// since the epoch fit a double exactly, so the x values can be compared without tolerance.
QList<QPointF> pointsAt(qint64 oldest, const QList<Expected> &expected)
{
    QList<QPointF> points;
    for (const Expected &point : expected)
        points.append(QPointF(double(oldest + point.msecs), point.y));
    return points;
}

// A minute-wide adapter on a live model of one of the thermostat's states,
// its series set up before the model's first page.
struct Chart
{
    // The sample rate and the inversion are set before the series, because setting the series lays
    // out the grid. The model comes last, so the first grid depends on the clock and not on
    // entries.
    Chart(Fixture &fixture, const QUuid &typeId, bool inverted = false)
    {
        model = fixture.declareModel({typeId});
        adapter.setSampleRate(XYSeriesAdapter::SampleRateMinute);
        adapter.setInverted(inverted);
        // Read before and after the layout, so the moment the adapter took from the clock lies
        // between setUpAt and setUpBy.
        setUpAt = QDateTime::currentMSecsSinceEpoch();
        adapter.setXySeries(&series);
        setUpBy = QDateTime::currentMSecsSinceEpoch();
        adapter.setLogsModel(model);
    }

    // The moment of the oldest sample laid out at the set-up.
    qint64 oldest() const { return qint64(series.at(series.count() - 1).x()); }

    // Not owned: it goes when the fixture's models are cleared, and the pointer must not be used
    // after that.
    LogsModel *model = nullptr;
    // Declared before the adapter and so destroyed after it, as the adapter works on this series.
    QLineSeries series;
    XYSeriesAdapter adapter;
    qint64 setUpAt = 0;
    qint64 setUpBy = 0;
};

} // namespace

Q_DECLARE_METATYPE(Offset)
Q_DECLARE_METATYPE(Expected)

class TestXYSeriesAdapter : public QObject
{
    Q_OBJECT

private slots:
    void setUpLaysOutTwoMinutesAhead()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        Chart chart(fixture, fixture.thermostat.temperature);
        QVERIFY(fixture.complete(chart.model));
        // The samples lie 30 seconds, 1:30 and 2:30 after the set-up.
        QCOMPARE(chart.series.count(), 3);
        const qint64 oldest = chart.oldest();
        // The exact moment of the layout is not known, so the oldest sample is checked against the
        // two clock readings around it.
        QVERIFY(oldest >= chart.setUpAt + 30 * second && oldest <= chart.setUpBy + 30 * second);
        QCOMPARE(pointsOf(chart.series), pointsAt(oldest, {{2 * minute, 0}, {minute, 0}, {0, 0}}));
    }

    void entriesOnTheGrid_data()
    {
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QList<Offset>>("entries");
        QTest::addColumn<QList<Expected>>("points");
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");

        // A sample covers the width up to its own moment, its lower edge excluded. The oldest one
        // takes offsets above -60 s up to 0, so -59.5 s still falls in it.
        QTest::newRow("just inside the oldest sample, carried to the newer ones")
                << false << QList<Offset>{{-minute + 500, 5}}
                << QList<Expected>{{2 * minute, 5}, {minute, 5}, {0, 5}} << 0.0 << 5.0;
        QTest::newRow("a second earlier: a sample of its own")
                << false << QList<Offset>{{-minute - second, 5}}
                << QList<Expected>{{2 * minute, 5}, {minute, 5}, {0, 5}, {-minute, 5}} << 0.0 << 5.0;
        // -60 s is the excluded edge of the oldest sample and the included end of the one before,
        // so the grid grows by one.
        QTest::newRow("exactly one width before the oldest: a sample of its own")
                << false << QList<Offset>{{-minute, 5}}
                << QList<Expected>{{2 * minute, 5}, {minute, 5}, {0, 5}, {-minute, 5}} << 0.0 << 5.0;
        // The sample at one minute holds the carried 6 and the entries 2 and 4: (6 + 2 + 4) / 3 =
        // 4. The newest sample stays at the 6 it already carries.
        QTest::newRow("the mean of a sample with the value carried into it")
                << false << QList<Offset>{{0, 6}, {20 * second, 2}, {25 * second, 4}}
                << QList<Expected>{{2 * minute, 6}, {minute, 4}, {0, 6}} << 0.0 << 6.0;
        // The same means with their sign turned. The bounds turn too: the minimum becomes -6 and
        // the maximum stays at 0.
        QTest::newRow("inverted") << true << QList<Offset>{{0, 6}, {20 * second, 2}, {25 * second, 4}}
                                  << QList<Expected>{{2 * minute, -6}, {minute, -4}, {0, -6}} << -6.0 << 0.0;
        // 3:20 falls in the sample at 4 minutes, which needs two new samples. The one at 3 minutes
        // only carries 5; the one at 4 minutes shows (5 + 7) / 2 = 6.
        QTest::newRow("a newer entry extends the grid, carrying on what was in force")
                << false << QList<Offset>{{0, 5}, {3 * minute + 20 * second, 7}}
                << QList<Expected>{{4 * minute, 6}, {3 * minute, 5}, {2 * minute, 5}, {minute, 5}, {0, 5}} << 0.0
                << 6.0;
        // The entry at 100 s falls in the newest sample: (-2 + 9) / 2 = 3.5. The maximum follows
        // this drawn mean, not the logged 9.
        QTest::newRow("the bounds only move outwards")
                << false << QList<Offset>{{0, -2}, {100 * second, 9}}
                << QList<Expected>{{2 * minute, 3.5}, {minute, -2}, {0, -2}} << -2.0 << 3.5;
        // The text still counts as an entry in the mean: (4 + 0) / 2 = 2.
        QTest::newRow("what is no number counts as 0")
                << false << QList<Offset>{{0, 4}, {30 * second, "warm"}}
                << QList<Expected>{{2 * minute, 4}, {minute, 2}, {0, 4}} << 0.0 << 4.0;
    }

    void entriesOnTheGrid()
    {
        QFETCH(bool, inverted);
        QFETCH(QList<Offset>, entries);
        QFETCH(QList<Expected>, points);
        QFETCH(double, minValue);
        QFETCH(double, maxValue);

        Fixture fixture;
        QVERIFY(fixture.start());
        Chart chart(fixture, fixture.thermostat.temperature, inverted);
        QVERIFY(fixture.complete(chart.model));
        // Entries are placed from the grid's own oldest sample rather than from the clock, so the
        // time the set-up took cannot push one across a sample's edge.
        const qint64 oldest = chart.oldest();
        QList<OlderEntry> logged;
        for (const Offset &entry : entries)
            logged.append(fixture.temperature(QDateTime::fromMSecsSinceEpoch(oldest + entry.msecs), entry.value));
        QVERIFY(fixture.log(logged));

        QCOMPARE(pointsOf(chart.series), pointsAt(oldest, points));
        QCOMPARE(chart.adapter.minValue(), minValue);
        QCOMPARE(chart.adapter.maxValue(), maxValue);
    }

    // Paged entries come newest first; each passes its value on to the
    // newer samples that carry nothing yet.
    void aPageFillsEverySampleFromItsOldestEntryOn()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Stored before the model exists, so they arrive as a page and not as live entries.
        fixture.store.addEntries({fixture.temperature(QDateTime::fromMSecsSinceEpoch(now - 10 * minute), 20),
                                  fixture.temperature(QDateTime::fromMSecsSinceEpoch(now - 5 * minute), 22)});
        Chart chart(fixture, fixture.thermostat.temperature);
        QVERIFY(fixture.complete(chart.model));
        // The oldest of the three first samples lies 30 seconds ahead of the set-up, so the entry
        // 10 minutes back needs 10 more. The newer entry falls five samples before that oldest
        // one, at index 2 + 5 = 7, whose mean is (20 + 22) / 2 = 21.
        QCOMPARE(chart.series.count(), 13);
        const QList<QPointF> points = pointsOf(chart.series);
        // The sample of the newer entry began with the older one in force.
        for (int i = 0; i < points.count(); ++i)
            QCOMPARE(points.at(i).y(), i < 7 ? 22.0 : i == 7 ? 21.0 : 20.0);
    }

    void stacking_data()
    {
        QTest::addColumn<bool>("baseFromAnAdapter");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QList<double>>("ys");
        QTest::addColumn<double>("outermost");

        // The stacked values alone are 6, 4 and 6, and the base is 10 throughout: 16, 14, 16.
        QTest::newRow("on an adapter's series, written in one batch")
                << true << false << QList<double>{16, 14, 16} << 16.0;
        // The middle base point is raised to 20 after the entries are in: 4 + 20 = 24.
        QTest::newRow("on a series written point by point") << false << false << QList<double>{16, 24, 16} << 24.0;
        // The sum is inverted as a whole, -(4 + 20) = -24; inverting the value alone would give
        // 16.
        QTest::newRow("inverted after the base is added")
                << false << true << QList<double>{-16, -24, -16} << -24.0;
    }

    void stacking()
    {
        QFETCH(bool, baseFromAnAdapter);
        QFETCH(bool, inverted);
        QFETCH(QList<double>, ys);
        QFETCH(double, outermost);

        Fixture fixture;
        QVERIFY(fixture.start());
        // Both possible bases are declared before the stacked chart, so they outlive the adapter
        // that reads them.
        std::unique_ptr<Chart> base;
        QLineSeries plainBase;
        if (baseFromAnAdapter) {
            base = std::make_unique<Chart>(fixture, fixture.targetTemperatureId);
            QVERIFY(fixture.complete(base->model));
        }
        Chart stacked(fixture, fixture.thermostat.temperature, inverted);
        // The plain base is still empty here; its points come later, one by one, and the adapter
        // has to follow them.
        stacked.adapter.setBaseSeries(base ? &base->series : &plainBase);
        QVERIFY(fixture.complete(stacked.model));
        const qint64 oldest = stacked.oldest();
        auto at = [oldest](qint64 offset) { return QDateTime::fromMSecsSinceEpoch(oldest + offset); };

        if (base) {
            // The base chart laid out its grid a little earlier, so its entry is placed by its own
            // oldest sample.
            QVERIFY(fixture.log({fixture.targetTemperature(QDateTime::fromMSecsSinceEpoch(base->oldest()), 10)}));
        } else {
            // Appended newest first, to match the order of the stacked series.
            for (int i = 0; i < 3; ++i)
                plainBase.append(double(oldest + (2 - i) * minute), 10);
        }
        QVERIFY(fixture.log({fixture.temperature(at(0), 6), fixture.temperature(at(20 * second), 2),
                             fixture.temperature(at(25 * second), 4)}));
        // Changes a base point that is already stacked upon, so the sample above it has to be
        // drawn again.
        if (!base)
            plainBase.replace(1, plainBase.at(1).x(), 20);
        QVERIFY(Fixture::written());

        QList<double> drawn;
        for (const QPointF &point : pointsOf(stacked.series))
            drawn.append(point.y());
        QCOMPARE(drawn, ys);
        // Inverted values grow downwards, so there the outermost bound is the minimum.
        QCOMPARE(inverted ? stacked.adapter.minValue() : stacked.adapter.maxValue(), outermost);
    }

    void aReplacedModelOrBaseIsLetGo_data()
    {
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QList<double>>("ys");

        // The old model's entry at the oldest sample is not drawn; the new
        // model's in the newest is.
        QTest::newRow("model") << "model" << QList<double>{3, 0, 0};
        // The old base's change is not taken; the new base's is.
        QTest::newRow("base series") << "base" << QList<double>{0, 0, 7};
    }

    void aReplacedModelOrBaseIsLetGo()
    {
        QFETCH(QString, replaced);
        QFETCH(QList<double>, ys);

        Fixture fixture;
        QVERIFY(fixture.start());
        Chart chart(fixture, fixture.thermostat.temperature);
        QLineSeries firstBase;
        QLineSeries secondBase;
        // The x values 0 to 2 are no sample moments. Base points must therefore be matched to
        // samples by index, not by x.
        for (int i = 0; i < 3; ++i) {
            firstBase.append(i, 0);
            secondBase.append(i, 0);
        }
        chart.adapter.setBaseSeries(&firstBase);
        QVERIFY(fixture.complete(chart.model));
        const qint64 oldest = chart.oldest();

        if (replaced == QLatin1String("model")) {
            LogsModel *other = fixture.declareModel({fixture.targetTemperatureId});
            chart.adapter.setLogsModel(other);
            QVERIFY(fixture.complete(other));
            // Logged together after the switch. If the old model were still followed, its 5 would
            // be carried through the samples; as it is, only the 3 shows, in the newest.
            QVERIFY(fixture.log({fixture.temperature(QDateTime::fromMSecsSinceEpoch(oldest), 5),
                                 fixture.targetTemperature(QDateTime::fromMSecsSinceEpoch(oldest + 2 * minute), 3)}));
        } else {
            chart.adapter.setBaseSeries(&secondBase);
            // Index 0 is the newest sample and index 2 the oldest. An old base still followed
            // would show as 9 in the first place; the 7 of the new one is expected in the last.
            firstBase.replace(0, 0, 9);
            secondBase.replace(2, 2, 7);
            QVERIFY(Fixture::written());
        }
        QList<double> drawn;
        for (const QPointF &point : pointsOf(chart.series))
            drawn.append(point.y());
        QCOMPARE(drawn, ys);
    }

    // The samples hold values: entries released by a reset, or with their
    // model, are never read again.
    void aResetOrADestroyedModelLeavesTheValuesCarried()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        Chart chart(fixture, fixture.thermostat.temperature);
        QLineSeries base;
        chart.adapter.setBaseSeries(&base);
        QVERIFY(fixture.complete(chart.model));
        const qint64 oldest = chart.oldest();
        // The 6 is carried to the two newer samples, so the three of them hold 6 before the model
        // is reset.
        QVERIFY(fixture.log({fixture.temperature(QDateTime::fromMSecsSinceEpoch(oldest), 6)}));

        // Other type ids make the model drop its entries and load anew, while the adapter keeps
        // its grid and what the samples carry.
        chart.model->setTypeIds({fixture.targetTemperatureId.toString()});
        QVERIFY(QTest::qWaitFor([&chart]() { return !chart.model->busy(); }, 10000));
        Fixture::releaseDeferred();
        // 80 s falls in the newest sample, whose mean becomes (6 + 2) / 2 = 4.
        QVERIFY(fixture.log({fixture.targetTemperature(QDateTime::fromMSecsSinceEpoch(oldest + 80 * second), 2)}));

        fixture.testers.clear();
        // Destroys the model the adapter still has set; its logsModel() must then read null
        // instead of dangling.
        fixture.models.clear();
        QCOMPARE(chart.adapter.logsModel(), nullptr);
        // Base points arriving now force a redraw with no model left, so the values can come only
        // from the samples: 4 + 1, 6 + 1 and 6 + 1.
        for (int i = 0; i < 3; ++i)
            base.append(i, 1);
        QVERIFY(Fixture::written());
        QList<double> drawn;
        for (const QPointF &point : pointsOf(chart.series))
            drawn.append(point.y());
        QCOMPARE(drawn, QList<double>({5, 7, 7}));
    }

    void theGridStopsAtItsMaximum()
    {
        Fixture fixture;
        QVERIFY(fixture.start());
        LogsModel *model = fixture.declareModel({fixture.thermostat.temperature});
        QLineSeries series;
        XYSeriesAdapter adapter;
        // Set before the series, which lays out the first three samples. Chart offers no place for
        // this, so the adapter is set up by hand here.
        adapter.setMaxSamples(5);
        adapter.setSampleRate(XYSeriesAdapter::SampleRateMinute);
        adapter.setXySeries(&series);
        adapter.setLogsModel(model);
        QVERIFY(fixture.complete(model));
        const qint64 oldest = qint64(series.at(series.count() - 1).x());

        // Announced before the entry is logged, as the warning comes while it is taken in. The
        // test also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Overflowing integer size")));
        // Ten minutes back would need 10 samples beyond the first three. The grid grows from 3 to
        // 5 and stops, and the entry is left out instead of being put in the nearest sample.
        QVERIFY(fixture.log({fixture.temperature(QDateTime::fromMSecsSinceEpoch(oldest - 10 * minute), 4)}));
        QCOMPARE(adapter.sampleCount(), 5);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Overflowing integer size")));
        // The same towards newer moments, with the grid already full: the count stays at 5 and the
        // points stay at 0.
        QVERIFY(fixture.log({fixture.temperature(QDateTime::fromMSecsSinceEpoch(oldest + 10 * minute), 4)}));
        QCOMPARE(adapter.sampleCount(), 5);
        QCOMPARE(series.count(), 5);
        for (const QPointF &point : pointsOf(series))
            QCOMPARE(point.y(), 0.0);
    }

    // The points of a walk's last page are in the series by the time the
    // model is no longer busy, without waiting on the pause after a costly
    // write; a walk with older pages left is drawn at the pace of the
    // writes.
    void theEndOfAWalkIsDrawnAtOnce_data()
    {
        QTest::addColumn<bool>("withViewStart");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("drawnWhenIdle");

        // Pages of three.
        QTest::newRow("the model walks back to its view start") << true << 7 << true;
        // Two entries do not fill a page of three, so the first page already reaches the oldest
        // one.
        QTest::newRow("its view walks it to the oldest entry") << false << 2 << true;
        // The first page brings three of the seven. When the model goes idle the series must still
        // differ from what is drawn later.
        QTest::newRow("its view walks it, older pages left") << false << 7 << false;
    }

    void theEndOfAWalkIsDrawnAtOnce()
    {
        QFETCH(bool, withViewStart);
        QFETCH(int, entries);
        QFETCH(bool, drawnWhenIdle);

        Fixture fixture;
        QVERIFY(fixture.start());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QList<OlderEntry> logged;
        for (int i = 1; i <= entries; ++i)
            logged.append(fixture.temperature(QDateTime::fromMSecsSinceEpoch(now - i * minute), 20 + i));
        fixture.store.addEntries(logged);
        Chart chart(fixture, fixture.thermostat.temperature);
        // Still in time for the first page, as nothing has waited on the model yet.
        chart.model->setFetchBlockSize(3);
        if (withViewStart)
            chart.model->setViewStartTime(QDateTime::fromMSecsSinceEpoch(now - 10 * minute));

        // A copy of the points taken when the model stops being busy, to be compared with the
        // series once the writes are through. It can be empty, so it is checked before use.
        const auto whenIdle = Fixture::pointsWhenIdle(chart.model, chart.series);
        QVERIFY(whenIdle);
        // With a view start ten minutes back the model loads all entries by itself; without one it
        // stops after a page of three.
        QCOMPARE(chart.model->rowCount(), withViewStart ? entries : qMin(entries, 3));
        QVERIFY(Fixture::written());
        // Compares the two results as booleans, so a series already finished in the last case
        // fails the test as well.
        QCOMPARE(*whenIdle == pointsOf(chart.series), drawnWhenIdle);
    }

    void aSampleRateOutsideItsEnumIsRefused()
    {
        XYSeriesAdapter adapter;
        adapter.setSampleRate(XYSeriesAdapter::SampleRateHour);
        // Created after the first rate is set, so it counts only what the refused call would emit.
        QSignalSpy changed(&adapter, &XYSeriesAdapter::sampleRateChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing the sample rate 0")));
        // The cast makes a value that no enumerator has. The rate must stay at the hour set
        // before, with a warning and without a change signal.
        adapter.setSampleRate(XYSeriesAdapter::SampleRate(0));
        QCOMPARE(adapter.sampleRate(), XYSeriesAdapter::SampleRateHour);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestXYSeriesAdapter)

#include "tst_xyseriesadapter.moc"
