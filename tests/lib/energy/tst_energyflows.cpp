/*
 * Checks how four power readings become up to seven directed flows, and the words and arrows that
 * describe them. The static split() is tested on bare numbers, while an EnergyFlows object gets
 * the same readings through its setters and is asked for its texts. The signs carry the direction:
 * production is negative while the sun delivers, acquisition is positive when importing and
 * negative when exporting, storage is positive when charging and negative when discharging. In a
 * reading that adds up, consumption is acquisition minus production minus storage: -247.7 + 1221.9
 * - 247.7 = 726.5.
 */
#include "energy/energyflows.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>

class TestEnergyFlows : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts have a point as decimal separator, as in "11.0", so the locale must not
    // be the machine's.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void theBalanceSplitsIntoFlows_data()
    {
        QTest::addColumn<double>("production");
        QTest::addColumn<double>("acquisition");
        QTest::addColumn<double>("storage");
        QTest::addColumn<double>("consumption");
        // solar→home, solar→battery, solar→grid, battery→home, battery→grid, grid→home, grid→battery
        QTest::addColumn<QList<double>>("flows");

        // Solar power serves the home first, then the battery, then the grid: of 1221.9, 726.5 go
        // to the home and 247.7 to the battery, which leaves 247.7 to export.
        QTest::newRow("sunny, battery charging, exporting")
                << -1221.9 << -247.7 << 247.7 << 726.5 << QList<double>{726.5, 247.7, 247.7, 0, 0, 0, 0};
        QTest::newRow("night, importing")
                << 0.0 << 500.0 << 0.0 << 500.0 << QList<double>{0, 0, 0, 0, 0, 500, 0};
        // The battery's 600 go to the home before the grid's share is worked out, which is the
        // missing 200 of 800.
        QTest::newRow("evening, battery feeds home, rest from grid")
                << 0.0 << 200.0 << -600.0 << 800.0 << QList<double>{0, 0, 0, 600, 0, 200, 0};
        QTest::newRow("some sun, battery and grid cover the rest")
                << -300.0 << 100.0 << -400.0 << 800.0 << QList<double>{300, 0, 0, 400, 0, 100, 0};
        // Of the 1300 discharged the home takes its 300 first; the other 1000 match what is
        // exported.
        QTest::newRow("battery discharges into the grid")
                << 0.0 << -1000.0 << -1300.0 << 300.0 << QList<double>{0, 0, 0, 300, 1000, 0, 0};
        QTest::newRow("grid charges the battery")
                << 0.0 << 3300.0 << 3000.0 << 300.0 << QList<double>{0, 0, 0, 0, 0, 300, 3000};
        // Each reading here is under one watt and counts as zero, so that no flow appears from a
        // meter that merely trembles.
        QTest::newRow("meter noise below a watt is nothing")
                << -0.4 << 0.3 << -0.2 << 0.0 << QList<double>{0, 0, 0, 0, 0, 0, 0};
        // 1000 are produced and 400 used, but neither battery nor grid takes anything. The other
        // 600 are left out, as a flow is bounded by what its receiving end reports.
        QTest::newRow("a reading that does not add up gives no more than is there")
                << -1000.0 << 0.0 << 0.0 << 400.0 << QList<double>{400, 0, 0, 0, 0, 0, 0};
    }

    void theBalanceSplitsIntoFlows()
    {
        QFETCH(double, production);
        QFETCH(double, acquisition);
        QFETCH(double, storage);
        QFETCH(double, consumption);
        QFETCH(QList<double>, flows);

        const EnergyFlows::Flows f = EnergyFlows::split(production, acquisition, storage, consumption);
        // The order must be that of the "flows" column, since the two lists are compared by index.
        const QList<double> got{f.solarToHome, f.solarToBattery, f.solarToGrid, f.batteryToHome,
                                f.batteryToGrid, f.gridToHome, f.gridToBattery};
        QCOMPARE(got.count(), flows.count());
        for (int i = 0; i < got.count(); ++i) {
            // The flows come from subtracting decimals that a double cannot hold exactly, hence
            // the tolerance. The sign is checked apart from it, as -0.005 would pass here for 0.
            QVERIFY2(qAbs(got.at(i) - flows.at(i)) < 0.01,
                     qPrintable(QStringLiteral("flow %1: %2 instead of %3").arg(i).arg(got.at(i)).arg(flows.at(i))));
            QVERIFY(got.at(i) >= 0);
        }
    }

    // The flow picture's boxes are narrow and wrap their words, but never
    // between a number and its unit.
    void aNumberStaysOnTheLineOfItsUnit()
    {
        EnergyFlows flows;
        flows.setProduction(-1221.9);
        flows.setAcquisition(-247.7);
        flows.setStorage(247.7);
        flows.setConsumption(726.5);
        const QStringList texts = QStringList{flows.solarText(), flows.gridText(), flows.batteryText(), flows.homeText()}
                + flows.flowTexts();
        // Four box texts and three flows, as this reading sends solar power to home, battery and
        // grid.
        QCOMPARE(texts.size(), 7);
        for (const QString &text : texts) {
            // Finds where "kW" or "W" begins at the end of the text. A result above 0 also proves
            // that there is a unit at all, as a missing one gives -1.
            const int unit = text.lastIndexOf(QRegularExpression(QStringLiteral("k?W$")));
            QVERIFY2(unit > 0, qPrintable(text));
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            lines.setPosition(unit);
            // Asks Unicode's line-breaking rules whether a line may end just before the unit. An
            // ordinary space there would allow it; the no-break space does not.
            QVERIFY2(!lines.isAtBoundary(), qPrintable(text));
        }
    }

    void theWordsSayTheDirectionWithPositiveNumbers_data()
    {
        QTest::addColumn<double>("production");
        QTest::addColumn<double>("acquisition");
        QTest::addColumn<double>("storage");
        QTest::addColumn<double>("consumption");
        QTest::addColumn<QString>("solar");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("arrows"); // solar, grid, battery, home

        // Below a thousand the text has whole watts, above it kilowatts with one decimal: 726.5
        // becomes 727 W and 1221.9 becomes 1.2 kW. The minus signs turn into "Producing" and
        // "Exporting".
        QTest::newRow("exporting and charging")
                << -1221.9 << -247.7 << 247.7 << 726.5 << "Producing 1.2\u00a0kW" << "Exporting 248\u00a0W" << "Charging 248\u00a0W"
                << "Using 727\u00a0W"
                << QStringList{"Solar → Home: 727\u00a0W", "Solar → Battery: 248\u00a0W", "Solar → Grid: 248\u00a0W"}
                << QStringList{"↓", "←", "↓", "→"};
        // The arrows turn with the signs: the grid's points right when importing and left when
        // exporting, the battery's up when discharging and down when charging. Flows of zero are
        // not listed, so two lines remain.
        QTest::newRow("importing and discharging")
                << 0.0 << 11000.0 << -600.0 << 11600.0 << "Not producing" << "Importing 11.0\u00a0kW"
                << "Discharging 600\u00a0W" << "Using 11.6\u00a0kW"
                << QStringList{"Grid → Home: 11.0\u00a0kW", "Battery → Home: 600\u00a0W"}
                << QStringList{"", "→", "↑", "→"};
        // The home still states a number at zero, where the other three change to words; with no
        // power there is no arrow.
        QTest::newRow("all still") << 0.0 << 0.0 << 0.0 << 0.0 << "Not producing" << "No exchange" << "Idle"
                                   << "Using 0\u00a0W" << QStringList{} << QStringList{"", "", "", ""};
    }

    void theWordsSayTheDirectionWithPositiveNumbers()
    {
        QFETCH(double, production);
        QFETCH(double, acquisition);
        QFETCH(double, storage);
        QFETCH(double, consumption);

        EnergyFlows flows;
        QSignalSpy changes(&flows, &EnergyFlows::balanceChanged);
        flows.setProduction(production);
        flows.setAcquisition(acquisition);
        flows.setStorage(storage);
        flows.setConsumption(consumption);
        QFETCH(QString, solar);
        QFETCH(QString, grid);
        QFETCH(QString, battery);
        QFETCH(QString, home);
        QTEST(flows.flowTexts(), "flows");
        // The extra parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        QTEST((QStringList{flows.solarArrow(), flows.gridArrow(), flows.batteryArrow(), flows.homeArrow()}), "arrows");
        QCOMPARE(flows.solarText(), solar);
        QCOMPARE(flows.gridText(), grid);
        QCOMPARE(flows.batteryText(), battery);
        QCOMPARE(flows.homeText(), home);
        // The powers are plain amounts, even for an export of -247.7; the direction is left to the
        // words and arrows.
        QVERIFY(flows.gridPower() >= 0 && flows.batteryPower() >= 0 && flows.solarPower() >= 0);

        // The same values again change nothing.
        const int before = changes.count();
        flows.setProduction(production);
        flows.setStorage(storage);
        QCOMPARE(changes.count(), before);
    }
};

QTEST_GUILESS_MAIN(TestEnergyFlows)
#include "tst_energyflows.moc"
