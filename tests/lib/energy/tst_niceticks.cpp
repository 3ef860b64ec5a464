/*
 * Checks how NiceTicks turns a data range into axis ticks. Table rows feed a range and a tick
 * limit to the static compute() and compare the widened range, step, count and decimals; a second
 * table does the same for the printf-style label format. The last test drives an object through
 * its setters instead, to see that the same results reach its properties and that its change
 * signal stays quiet when they do not move.
 */
#include "energy/niceticks.h"

#include <QSignalSpy>
#include <QTest>

class TestNiceTicks : public QObject
{
    Q_OBJECT

private slots:
    void theRangeWidensToRoundSteps_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<double>("niceMinimum");
        QTest::addColumn<double>("niceMaximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("decimals");

        QTest::newRow("kilowatts of a day") << -1.8 << 2.3 << 6 << -2.0 << 3.0 << 1.0 << 6 << 0;
        // A step of 0.1 would need nine ticks to pass 0.73, over the limit of six, so 0.2 is
        // taken: 0, 0.2, 0.4, 0.6 and 0.8 make five.
        QTest::newRow("small values") << 0.0 << 0.73 << 6 << 0.0 << 0.8 << 0.2 << 5 << 1;
        QTest::newRow("round already") << 0.0 << 10.0 << 6 << 0.0 << 10.0 << 2.0 << 6 << 0;
        QTest::newRow("energy of a year") << 0.0 << 437.0 << 6 << 0.0 << 500.0 << 100.0 << 6 << 0;
        // Both ends are multiples of the step, so zero falls on a tick: -0.5, 0, 0.5, 1, 1.5.
        QTest::newRow("zero stays a tick") << -0.35 << 1.2 << 5 << -0.5 << 1.5 << 0.5 << 5 << 1;
        // A range without extent is opened upwards only, so the value itself stays the lower end.
        QTest::newRow("flat line above zero") << 3.0 << 3.0 << 6 << 3.0 << 6.0 << 1.0 << 4 << 0;
        QTest::newRow("flat line at zero") << 0.0 << 0.0 << 6 << 0.0 << 1.0 << 0.2 << 6 << 1;
        QTest::newRow("reversed") << 5.0 << 0.0 << 6 << 0.0 << 5.0 << 1.0 << 6 << 0;
        // An unusable end gives the same axis as a flat line at zero.
        QTest::newRow("not a number") << qQNaN() << 1.0 << 6 << 0.0 << 1.0 << 0.2 << 6 << 1;
        QTest::newRow("few ticks") << 0.0 << 97.0 << 3 << 0.0 << 100.0 << 50.0 << 3 << 0;
    }

    void theRangeWidensToRoundSteps()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, maxTicks);

        const NiceTicks::Ticks ticks = NiceTicks::compute(minimum, maximum, maxTicks);
        QFETCH(double, niceMinimum);
        QFETCH(double, niceMaximum);
        QFETCH(double, step);
        // QCOMPARE allows doubles a tiny relative difference, but none against zero: an expected
        // 0.0 must come out exactly.
        QCOMPARE(ticks.minimum, niceMinimum);
        QCOMPARE(ticks.maximum, niceMaximum);
        QCOMPARE(ticks.step, step);
        QTEST(ticks.count, "count");
        QTEST(ticks.decimals, "decimals");
        QVERIFY(ticks.count <= maxTicks);
    }

    void theLabelsCarryTheUnit_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("format");

        QTest::newRow("kilowatts") << 0 << "kW" << "%.0f kW";
        QTest::newRow("kilowatt hours") << 1 << "kWh" << "%.1f kWh";
        // The format goes through printf rules, where a lone percent sign would start a
        // conversion, so it is doubled.
        QTest::newRow("percent is kept as a sign") << 0 << "%" << "%.0f %%";
        QTest::newRow("no unit") << 2 << "" << "%.2f";
    }

    void theLabelsCarryTheUnit()
    {
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QTEST(NiceTicks::labelFormatFor(decimals, unit), "format");
    }

    void theObjectFollowsItsRange()
    {
        NiceTicks ticks;
        ticks.setUnit(QStringLiteral("kW"));
        QSignalSpy changes(&ticks, &NiceTicks::ticksChanged);
        ticks.setMinimum(-1.8);
        ticks.setMaximum(2.3);
        QCOMPARE(ticks.niceMinimum(), -2.0);
        QCOMPARE(ticks.niceMaximum(), 3.0);
        QCOMPARE(ticks.tickCount(), 6);
        QCOMPARE(ticks.labelFormat(), QStringLiteral("%.0f kW"));
        const int before = changes.count();
        ticks.setMaximum(2.4); // the same round range
        QCOMPARE(changes.count(), before);
    }
};

QTEST_GUILESS_MAIN(TestNiceTicks)
#include "tst_niceticks.moc"
