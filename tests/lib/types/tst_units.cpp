/*
 * Checks how Types turns a unit into its symbol and a value into what the user sees, once in
 * metric and once in imperial. The table-driven tests take a row from their data slot, build a
 * fresh Types, which starts out metric, and compare after switching the unit system where the row
 * needs it. Units travel through the tables as int and are cast back to Types::Unit, so that
 * numbers outside the enum can be tried as well. The remaining tests cover the enum's numbering,
 * the change signal and the shared instance.
 */
#include "types/types.h"

#include <QSignalSpy>
#include <QtTest>

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    // A row holds one unit with its symbol in both systems. Units without an imperial counterpart,
    // such as watt, carry the same symbol twice.
    void symbols_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<QString>("imperial");

        QTest::newRow("none") << int(Types::UnitNone) << "" << "";
        QTest::newRow("below the table") << -1 << "" << "";
        // The enum has 71 keys numbered 0 to 70, so 71 is the first number past the end, as -1 is
        // the last one before the start. Both must give an empty symbol.
        QTest::newRow("above the table") << 71 << "" << "";
        QTest::newRow("celsius") << int(Types::UnitDegreeCelsius) << "°C" << "°F";
        QTest::newRow("millibar") << int(Types::UnitMilliBar) << "mbar" << "psi";
        QTest::newRow("bar") << int(Types::UnitBar) << "bar" << "psi";
        QTest::newRow("metre per second") << int(Types::UnitMeterPerSecond) << "m/s" << "fps";
        QTest::newRow("kilometre per hour") << int(Types::UnitKiloMeterPerHour) << "km/h" << "mph";
        QTest::newRow("millimetre") << int(Types::UnitMilliMeter) << "mm" << "in";
        QTest::newRow("centimetre") << int(Types::UnitCentiMeter) << "cm" << "in";
        QTest::newRow("metre") << int(Types::UnitMeter) << "m" << "ft";
        QTest::newRow("kilometre") << int(Types::UnitKiloMeter) << "km" << "mi";
        QTest::newRow("gram") << int(Types::UnitGram) << "g" << "oz";
        QTest::newRow("kilogram") << int(Types::UnitKiloGram) << "kg" << "lb";
        QTest::newRow("litre") << int(Types::UnitLiter) << "l" << "fl oz";
        QTest::newRow("unix time") << int(Types::UnitUnixTime) << "datetime" << "datetime";
        QTest::newRow("kelvin") << int(Types::UnitDegreeKelvin) << "°K" << "°K";
        QTest::newRow("decibel") << int(Types::UnitDezibel) << "db" << "db";
        QTest::newRow("mired") << int(Types::UnitMired) << "mir" << "mir";
        QTest::newRow("minutes share m with metres") << int(Types::UnitMinutes) << "m" << "m";
        QTest::newRow("duration shares s with seconds") << int(Types::UnitDuration) << "s" << "s";
        QTest::newRow("watt") << int(Types::UnitWatt) << "W" << "W";
        QTest::newRow("euro per megawatt hour") << int(Types::UnitEuroPerMegaWattHour) << "€/MWh" << "€/MWh";
        QTest::newRow("ohm") << int(Types::UnitOhm) << "Ω" << "Ω";
        QTest::newRow("micro siemens") << int(Types::UnitMicroSiemensPerCentimeter) << "µS/cm" << "µS/cm";
        QTest::newRow("micro gram per cubic metre") << int(Types::UnitMicroGrammPerCubicalMeter) << "µg/m³" << "µg/m³";
        QTest::newRow("already imperial") << int(Types::UnitPoundsPerSquareInch) << "psi" << "psi";
        QTest::newRow("last unit") << int(Types::UnitFluidOunce) << "fl oz" << "fl oz";
    }

    // Metric is compared before the switch, as the same object serves both systems and starts out
    // metric.
    void symbols()
    {
        QFETCH(int, unit);
        QFETCH(QString, metric);
        QFETCH(QString, imperial);

        Types types;
        QCOMPARE(types.toUiUnit(Types::Unit(unit)), metric);
        types.setUnitSystem(Types::UnitSystemImperial);
        QCOMPARE(types.toUiUnit(Types::Unit(unit)), imperial);
    }

    // Guards the numbering that a lookup by unit number depends on: values run from 0 without
    // gaps. A unit added to the enum without a symbol fails here, and so does the count.
    void everyUnitHasAKeyAndOnlyNoneHasNoSymbol()
    {
        const QMetaEnum units = QMetaEnum::fromType<Types::Unit>();
        QCOMPARE(units.keyCount(), 71);
        Types types;
        for (int i = 0; i < units.keyCount(); ++i) {
            QCOMPARE(units.value(i), i);
            QCOMPARE(types.toUiUnit(Types::Unit(i)).isEmpty(), i == Types::UnitNone);
        }
    }

    // The factors are written out as expressions, so a row shows the rule it expects: 20 °C gives
    // 68.0 °F, and 254 mm / 25.4 gives 10.0 in.
    void imperialValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("shown");

        QTest::newRow("celsius to fahrenheit") << QVariant(20) << int(Types::UnitDegreeCelsius) << QVariant(68.0);
        QTest::newRow("kilometres to miles") << QVariant(100) << int(Types::UnitKiloMeter) << QVariant(100 / 1.609);
        QTest::newRow("metres per second") << QVariant(2.0) << int(Types::UnitMeterPerSecond) << QVariant(2.0 * 3.281);
        QTest::newRow("kilometres per hour") << QVariant(50) << int(Types::UnitKiloMeterPerHour) << QVariant(50 / 1.609);
        QTest::newRow("millibar") << QVariant(1013) << int(Types::UnitMilliBar) << QVariant(1013 * 0.01450377);
        QTest::newRow("bar") << QVariant(2) << int(Types::UnitBar) << QVariant(2 * 14.50377);
        QTest::newRow("millimetres") << QVariant(254) << int(Types::UnitMilliMeter) << QVariant(254 / 25.4);
        QTest::newRow("centimetres") << QVariant(10) << int(Types::UnitCentiMeter) << QVariant(10 / 2.54);
        QTest::newRow("metres") << QVariant(10) << int(Types::UnitMeter) << QVariant(10 * 3.281);
        QTest::newRow("grams") << QVariant(100) << int(Types::UnitGram) << QVariant(100 / 28.35);
        QTest::newRow("kilograms") << QVariant(3) << int(Types::UnitKiloGram) << QVariant(3 * 2.205);
        QTest::newRow("litres") << QVariant(2) << int(Types::UnitLiter) << QVariant(2 * 33.814);
        // Text is converted as a number when the unit has an imperial counterpart: "10" metres
        // become 32.81 feet. Text that is no number ends up as 0.0, not as an error.
        QTest::newRow("number as text converts") << QVariant("10") << int(Types::UnitMeter) << QVariant(10 * 3.281);
        QTest::newRow("text that is no number counts as 0") << QVariant("tall") << int(Types::UnitMeter) << QVariant(0.0);
        // Without a conversion the variant keeps its type, so an int must not come back as a
        // double.
        QTest::newRow("integer watt stays an integer") << QVariant(5) << int(Types::UnitWatt) << QVariant(5);
        QTest::newRow("imperial unit stays as it is") << QVariant(7) << int(Types::UnitFoot) << QVariant(7);
        QTest::newRow("text of another unit stays text") << QVariant("on") << int(Types::UnitNone) << QVariant("on");
    }

    void imperialValues()
    {
        QFETCH(QVariant, value);
        QFETCH(int, unit);
        QFETCH(QVariant, shown);

        Types types;
        types.setUnitSystem(Types::UnitSystemImperial);
        const QVariant result = types.toUiValue(value, Types::Unit(unit));
        // QVariant compares an int 5 and a double 5.0 as equal, so the type is compared on its own
        // before the value.
        QCOMPARE(result.metaType(), shown.metaType());
        QCOMPARE(result, shown);
    }

    // In metric even text in a unit that imperial would convert comes back untouched: "tall" stays
    // "tall" here and becomes 0.0 in imperial.
    void metricValuesAreShownUnchanged_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("unit");

        QTest::newRow("double celsius") << QVariant(21.5) << int(Types::UnitDegreeCelsius);
        QTest::newRow("integer metres") << QVariant(3) << int(Types::UnitMeter);
        QTest::newRow("text") << QVariant("tall") << int(Types::UnitMeter);
    }

    void metricValuesAreShownUnchanged()
    {
        QFETCH(QVariant, value);
        QFETCH(int, unit);

        Types types;
        const QVariant result = types.toUiValue(value, Types::Unit(unit));
        QCOMPARE(result.metaType(), value.metaType());
        QCOMPARE(result, value);
    }

    // Setting the system that is already in use must stay silent. Three calls are made, but just
    // the first switch to imperial is a change, hence one signal.
    void unitSystemAnnouncesOnlyRealChanges()
    {
        Types types;
        QSignalSpy changed(&types, &Types::unitSystemChanged);
        types.setUnitSystem(Types::UnitSystemMetric);
        QCOMPARE(changed.count(), 0);
        types.setUnitSystem(Types::UnitSystemImperial);
        types.setUnitSystem(Types::UnitSystemImperial);
        QCOMPARE(changed.count(), 1);
    }

    // Two calls must return the same pointer. The other tests build their own Types, so their
    // switches to imperial leave this one metric.
    void theInstanceIsOneMetricObjectWithoutParent()
    {
        Types *types = Types::instance();
        QCOMPARE(Types::instance(), types);
        QVERIFY(!types->parent());
        QCOMPARE(types->unitSystem(), Types::UnitSystemMetric);
    }
};

// This main sets up a QCoreApplication without any GUI. The moc output is included below it
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
