/*
 * Checks the texts a ValueFormatter gives for single values, state values, value lists, thing
 * summaries, groups and error codes. The table-driven checks come in pairs: a slot ending in _data
 * fills rows, and its partner fetches one row per run, calls the formatter and compares the exact
 * text. State types, thing classes and things are built by hand, so no server takes part. One
 * formatter serves the whole run, and the locale and unit system are process-wide, so they are set
 * before the first check.
 */
#include "things/thing.h"
#include "things/valueformatter.h"
#include "types/paramtype.h"
#include "types/statetype.h"
#include "types/state.h"
#include "types/states.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/types.h"

#include <QLocale>
#include <QTest>

#include <memory>

// The words of values, groups and thing errors the pages show.
class TestValueFormatter : public QObject
{
    Q_OBJECT

    ValueFormatter formatter;

    // The fresh id matters because a State refers to its type by id, as
    // theSummaryReadsTheThingsStates shows. The parent owns the new type under Qt's rules, so
    // callers pass the list that holds it and never delete it themselves.
    static StateType *stateType(const QString &name, QObject *parent)
    {
        auto *type = new StateType(parent);
        type->setId(QUuid::createUuid());
        type->setName(name);
        type->setType(QStringLiteral("double"));
        return type;
    }

private slots:
    // Qt Test runs this once, before the first check. The C locale fixes the decimal point, so
    // 2.35 does not turn into 2,35 on a machine set up differently. The formatter member already
    // exists by now, so these settings count where it reads them while formatting.
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        Types::instance()->setUnitSystem(Types::UnitSystemMetric);
    }

    // Column names and types must match the QFETCH lines of the partner slot, or the fetch fails
    // at run time.
    void valuesReadWithTheirUnit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");

        // An invalid QVariant and one holding nullptr both give the bare dash, with no unit behind
        // it.
        QTest::newRow("unknown") << "double" << int(Types::UnitWatt) << QVariant() << "currentPower" << "—";
        QTest::newRow("null") << "double" << int(Types::UnitWatt) << QVariant::fromValue(nullptr) << "x" << "—";
        // For a flag the name picks the words: power and heatingOn read On or Off, charging reads
        // Yes. One row spells the type Bool, so its case must not matter.
        QTest::newRow("power flag") << "bool" << int(Types::UnitNone) << QVariant(true) << "power" << "On";
        QTest::newRow("heating flag off") << "Bool" << int(Types::UnitNone) << QVariant(false) << "heatingOn" << "Off";
        QTest::newRow("other flag") << "bool" << int(Types::UnitNone) << QVariant(true) << "charging" << "Yes";
        // Decimals shrink as the number grows: 2.345 keeps two and gives 2.35, 21.55 keeps one and
        // gives 21.6, 123.4 keeps none and gives 123. A whole number shows none at all, so 1500.0
        // reads 1500.
        QTest::newRow("whole number") << "double" << int(Types::UnitWatt) << QVariant(1500.0) << "p" << "1500 W";
        QTest::newRow("small decimals") << "double" << int(Types::UnitDegreeCelsius) << QVariant(2.345) << "t"
                                        << "2.35 °C";
        QTest::newRow("tens one decimal") << "double" << int(Types::UnitDegreeCelsius) << QVariant(21.55) << "t"
                                          << "21.6 °C";
        QTest::newRow("hundreds none") << "double" << int(Types::UnitWatt) << QVariant(123.4) << "p" << "123 W";
        QTest::newRow("minutes are not metres") << "int" << int(Types::UnitMinutes) << QVariant(30) << "d"
                                                << "30 min";
        QTest::newRow("text without unit") << "QString" << int(Types::UnitNone) << QVariant(QStringLiteral("<b>x</b>"))
                                           << "s" << "<b>x</b>";
    }

    void valuesReadWithTheirUnit()
    {
        QFETCH(QString, type);
        QFETCH(int, unit);
        QFETCH(QVariant, value);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(formatter.format(type, unit, value, name), text);
    }

    // The second list holds the words for the value at the same position, and an empty entry means
    // there are none. For such a value stateText adds a capital while listedNames returns it
    // untouched: Boost in one, boost in the other.
    void aListedStateValueReadsAsItsWords()
    {
        StateType type;
        type.setName(QStringLiteral("mode"));
        type.setType(QStringLiteral("QString"));
        type.setPossibleValues({QStringLiteral("eco"), QStringLiteral("boost")}, {QStringLiteral("Saving"), QString()});
        QCOMPARE(formatter.stateText(&type, QStringLiteral("eco")), QStringLiteral("Saving"));
        // A listed value without words starts with a capital.
        QCOMPARE(formatter.stateText(&type, QStringLiteral("boost")), QStringLiteral("Boost"));
        QCOMPARE(formatter.stateText(nullptr, 1), QStringLiteral("—"));
        // The variant carries a bare pointer and owns nothing, so it is usable as long as the
        // local type lives.
        const QVariant listed = QVariant::fromValue<QObject *>(&type);
        QCOMPARE(formatter.listedNames(listed), QStringList({QStringLiteral("Saving"), QStringLiteral("boost")}));
        QCOMPARE(formatter.listedIndex(listed, QStringLiteral("boost")), 1);
        // A value outside the list and an unset value both give -1, so neither can be taken for
        // the first entry.
        QCOMPARE(formatter.listedIndex(listed, QStringLiteral("other")), -1);
        QCOMPARE(formatter.listedIndex(listed, QVariant()), -1);
    }

    // Seconds read as a span of time: an uptime, which servers give without
    // a unit, and any state in seconds. Without a catalogue the plural
    // forms read as their source.
    void secondsReadAsASpanOfTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a day") << "uptime" << int(Types::UnitNone) << QVariant(86400) << "1 day(s)";
        // 86400 + 7200 + 59 seconds give one day and two hours; the 59 seconds are dropped. Parts
        // that are zero are left out, so exactly 7200 seconds read as two hours with no minutes
        // behind.
        QTest::newRow("a day and hours") << "uptime" << int(Types::UnitNone) << QVariant(86400 + 2 * 3600 + 59)
                                         << "1 day(s) 2 hour(s)";
        QTest::newRow("hours and minutes") << "uptime" << int(Types::UnitNone) << QVariant(3 * 3600 + 5 * 60)
                                           << "3 hour(s) 5 minute(s)";
        QTest::newRow("minutes") << "uptime" << int(Types::UnitNone) << QVariant(300) << "5 minute(s)";
        QTest::newRow("seconds") << "uptime" << int(Types::UnitNone) << QVariant(42) << "42 second(s)";
        QTest::newRow("unknown") << "uptime" << int(Types::UnitNone) << QVariant() << "—";
        // Here the unit brings the span, whereas the uptime rows have no unit and rely on the
        // name.
        QTest::newRow("any state in seconds") << "chargingTime" << int(Types::UnitSeconds) << QVariant(7200)
                                              << "2 hour(s)";
        // A class without a unit key reads as no known unit.
        QTest::newRow("an uptime of no known unit") << "uptime" << -1 << QVariant(86400) << "1 day(s)";
    }

    void secondsReadAsASpanOfTime()
    {
        QFETCH(QString, name);
        QFETCH(int, unit);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        StateType type;
        type.setName(name);
        type.setType(QStringLiteral("int"));
        type.setUnit(Types::Unit(unit));
        QCOMPARE(formatter.stateText(&type, value), text);
    }

    // A listed value the server sends without words reads in ours; one we
    // have none for starts with a capital. The reader gives such a value its
    // own text as its display name.
    void listedValuesWithoutTheServersWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The state name takes part in the lookup: idle reads Up to date under updateStatus but
        // Idle under status. Going by the value alone would mix the two up.
        QTest::newRow("an update status, idle") << "updateStatus" << "idle" << "Up to date";
        QTest::newRow("an update status, available") << "updateStatus" << "available" << "Update available";
        QTest::newRow("a charger, idle") << "status" << "idle" << "Idle";
        QTest::newRow("a charger, available") << "status" << "available" << "Available";
        QTest::newRow("a word we have none for") << "status" << "faulted" << "Faulted";
    }

    void listedValuesWithoutTheServersWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, text);
        StateType type;
        type.setName(name);
        type.setType(QStringLiteral("QString"));
        const QStringList values = {QStringLiteral("idle"), QStringLiteral("available"), QStringLiteral("faulted")};
        type.setPossibleValues({values.at(0), values.at(1), values.at(2)}, values);
        QCOMPARE(formatter.stateText(&type, value), text);
        const QStringList names = formatter.listedNames(QVariant::fromValue<QObject *>(&type));
        // An index from listedIndex must fit the list from listedNames. value() gives an empty
        // string for -1, so a failed lookup shows as a mismatch and not as an access out of range.
        // The word faulted stays in small letters here, although stateText capitalises it.
        QCOMPARE(names.value(formatter.listedIndex(QVariant::fromValue<QObject *>(&type), value)),
                 value == QLatin1String("faulted") ? value : text);
    }

    void listedParamValuesWithoutWordsReadAsThemselves()
    {
        ParamType type;
        type.setAllowedValues({1, 2});
        const QVariant listed = QVariant::fromValue<QObject *>(&type);
        QCOMPARE(formatter.listedNames(listed), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
        // The server may send the number as text.
        QCOMPARE(formatter.listedIndex(listed, QStringLiteral("2")), 1);
        QVERIFY(formatter.listedNames(QVariant()).isEmpty());
        // A map with the same keys, as a document may hand one over.
        const QVariantMap map{{QStringLiteral("allowedValues"), QVariantList{QStringLiteral("a"), QStringLiteral("b")}},
                              {QStringLiteral("possibleValuesDisplayNames"), QStringList{QStringLiteral("A")}}};
        // There is one display name for two values: a reads A, while b lies past the end of the
        // names and falls back to itself. The index comes from the values, so b is still found at
        // 1.
        QCOMPARE(formatter.listedNames(map), QStringList({QStringLiteral("A"), QStringLiteral("b")}));
        QCOMPARE(formatter.listedIndex(map, QStringLiteral("b")), 1);
    }

    void theSummaryPrefersTelling_data()
    {
        QTest::addColumn<QStringList>("stateNames");
        QTest::addColumn<QStringList>("shown");

        // The order is the formatter's, not that of the class. The state power, which counts as
        // preferred in the third row, finds the three places taken and drops out.
        QTest::newRow("preferred in their order, at most three")
                << QStringList{"batteryLevel", "power", "brightness", "currentPower", "temperature"}
                << QStringList{"currentPower", "temperature", "brightness"};
        // The state connected is passed over, humidity and pressure fill the two places, and wind
        // no longer fits.
        QTest::newRow("others fill up to two, not connected")
                << QStringList{"connected", "humidity", "pressure", "wind"} << QStringList{"humidity", "pressure"};
        QTest::newRow("one preferred and one other") << QStringList{"connected", "humidity", "power"}
                                                     << QStringList{"power", "humidity"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }

    void theSummaryPrefersTelling()
    {
        QFETCH(QStringList, stateNames);
        QFETCH(QStringList, shown);
        ThingClass thingClass;
        // Ownership runs from the class to the list to its types. The class is declared before the
        // thing that points to it, so the thing is destroyed first.
        auto *types = new StateTypes(&thingClass);
        for (const QString &name : stateNames)
            types->addStateType(stateType(name, types));
        thingClass.setStateTypes(types);
        Thing thing(nullptr, &thingClass);
        QStringList names;
        for (QObject *type : formatter.summaryStateTypes(&thing))
            names.append(qobject_cast<StateType *>(type)->name());
        QCOMPARE(names, shown);
        QVERIFY(formatter.summaryStateTypes(nullptr).isEmpty());
    }

    // Names ending in sensor stay, in the order of the class. The name sensorgateway merely
    // contains the word and must not count, so a plain text search would let too much in.
    void aSensorTileShowsTheSensorInterfaces()
    {
        ThingClass thingClass;
        thingClass.setInterfaces({QStringLiteral("temperaturesensor"), QStringLiteral("battery"),
                                  QStringLiteral("humiditysensor"), QStringLiteral("sensorgateway")});
        Thing thing(nullptr, &thingClass);
        QCOMPARE(formatter.sensorInterfaces(&thing),
                 QStringList({QStringLiteral("temperaturesensor"), QStringLiteral("humiditysensor")}));
        QVERIFY(formatter.sensorInterfaces(nullptr).isEmpty());
    }

    void theSummaryReadsTheThingsStates()
    {
        ThingClass thingClass;
        auto *types = new StateTypes(&thingClass);
        StateType *power = stateType(QStringLiteral("currentPower"), types);
        power->setUnit(Types::UnitWatt);
        types->addStateType(power);
        StateType *temperature = stateType(QStringLiteral("temperature"), types);
        temperature->setDisplayName(QStringLiteral("Temperature"));
        temperature->setUnit(Types::UnitDegreeCelsius);
        types->addStateType(temperature);
        power->setDisplayName(QStringLiteral("Power"));
        thingClass.setStateTypes(types);
        Thing thing(nullptr, &thingClass);
        auto *states = new States(&thing);
        // The id ties this value to currentPower. The temperature type gets no State at all, so
        // its summary line ends in the dash instead of vanishing.
        auto *state = new State(power->id(), 1500.0, states);
        states->addState(state);
        thing.setStates(states);
        QCOMPARE(formatter.summaryText(&thing), QStringLiteral("Power: 1500 W\nTemperature: —"));
        QCOMPARE(formatter.mainValueText(&thing), QStringLiteral("1500 W"));
        QVERIFY(formatter.summaryText(nullptr).isEmpty());
        QVERIFY(formatter.mainValueText(nullptr).isEmpty());
    }

    void groupsAndErrorsInWords_data()
    {
        QTest::addColumn<QString>("baseInterface");
        QTest::addColumn<QString>("group");

        QTest::newRow("charger") << "evcharger" << "Chargers";
        QTest::newRow("cover") << "garagedoor" << "Covers";
        QTest::newRow("none") << "" << "Other";
        // Every kind a thing can be grouped under has words of ours.
        QTest::newRow("a kind of two words") << "cleaningrobot" << "Cleaning robots";
        QTest::newRow("triggers") << "outputtrigger" << "Triggers";
        QTest::newRow("unknown is capitalised") << "aquarium" << "Aquarium";
    }

    void groupsAndErrorsInWords()
    {
        QFETCH(QString, baseInterface);
        QFETCH(QString, group);
        QCOMPARE(formatter.groupName(baseInterface), group);
    }

    // A text from the server wins, so Busy replaces the timeout sentence. Without one, a timeout
    // has a sentence of its own, ThingErrorThingInUse gives a text containing its number, and -1
    // gives an empty string.
    void aThingErrorPrefersTheServersWords()
    {
        QCOMPARE(formatter.thingErrorText(Thing::ThingErrorTimeout, QStringLiteral("Busy")), QStringLiteral("Busy"));
        QCOMPARE(formatter.thingErrorText(Thing::ThingErrorTimeout), QStringLiteral("The device did not answer in time."));
        QVERIFY(formatter.thingErrorText(Thing::ThingErrorThingInUse).contains(QString::number(Thing::ThingErrorThingInUse)));
        QCOMPARE(formatter.thingErrorText(-1), QString());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestValueFormatter)

#include "tst_valueformatter.moc"
