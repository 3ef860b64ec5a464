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

    static StateType *stateType(const QString &name, QObject *parent)
    {
        auto *type = new StateType(parent);
        type->setId(QUuid::createUuid());
        type->setName(name);
        type->setType(QStringLiteral("double"));
        return type;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        Types::instance()->setUnitSystem(Types::UnitSystemMetric);
    }

    void valuesReadWithTheirUnit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");

        QTest::newRow("unknown") << "double" << int(Types::UnitWatt) << QVariant() << "currentPower" << "—";
        QTest::newRow("null") << "double" << int(Types::UnitWatt) << QVariant::fromValue(nullptr) << "x" << "—";
        QTest::newRow("power flag") << "bool" << int(Types::UnitNone) << QVariant(true) << "power" << "On";
        QTest::newRow("heating flag off") << "Bool" << int(Types::UnitNone) << QVariant(false) << "heatingOn" << "Off";
        QTest::newRow("other flag") << "bool" << int(Types::UnitNone) << QVariant(true) << "charging" << "Yes";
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
        const QVariant listed = QVariant::fromValue<QObject *>(&type);
        QCOMPARE(formatter.listedNames(listed), QStringList({QStringLiteral("Saving"), QStringLiteral("boost")}));
        QCOMPARE(formatter.listedIndex(listed, QStringLiteral("boost")), 1);
        QCOMPARE(formatter.listedIndex(listed, QStringLiteral("other")), -1);
        QCOMPARE(formatter.listedIndex(listed, QVariant()), -1);
    }

    void anUptimeReadsAsASpanOfTime_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a day") << QVariant(86400) << "1 d";
        QTest::newRow("a day and hours") << QVariant(86400 + 2 * 3600 + 59) << "1 d 2 h";
        QTest::newRow("hours and minutes") << QVariant(3 * 3600 + 5 * 60) << "3 h 5 min";
        QTest::newRow("minutes") << QVariant(300) << "5 min";
        QTest::newRow("seconds") << QVariant(42) << "42 s";
        QTest::newRow("unknown") << QVariant() << "—";
    }

    void anUptimeReadsAsASpanOfTime()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        StateType type;
        type.setName(QStringLiteral("uptime"));
        type.setType(QStringLiteral("int"));
        QCOMPARE(formatter.stateText(&type, value), text);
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
        QCOMPARE(formatter.listedNames(map), QStringList({QStringLiteral("A"), QStringLiteral("b")}));
        QCOMPARE(formatter.listedIndex(map, QStringLiteral("b")), 1);
    }

    void theSummaryPrefersTelling_data()
    {
        QTest::addColumn<QStringList>("stateNames");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("preferred in their order, at most three")
                << QStringList{"batteryLevel", "power", "brightness", "currentPower", "temperature"}
                << QStringList{"currentPower", "temperature", "brightness"};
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
        auto *state = new State(QUuid(), power->id(), 1500.0, states);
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
        QTest::newRow("unknown is capitalised") << "aquarium" << "Aquarium";
    }

    void groupsAndErrorsInWords()
    {
        QFETCH(QString, baseInterface);
        QFETCH(QString, group);
        QCOMPARE(formatter.groupName(baseInterface), group);
    }

    void aThingErrorPrefersTheServersWords()
    {
        QCOMPARE(formatter.thingErrorText(Thing::ThingErrorTimeout, QStringLiteral("Busy")), QStringLiteral("Busy"));
        QCOMPARE(formatter.thingErrorText(Thing::ThingErrorTimeout), QStringLiteral("The device did not answer in time."));
        QVERIFY(formatter.thingErrorText(Thing::ThingErrorThingInUse).contains(QString::number(Thing::ThingErrorThingInUse)));
        QCOMPARE(formatter.thingErrorText(-1), QString());
    }
};

QTEST_GUILESS_MAIN(TestValueFormatter)

#include "tst_valueformatter.moc"
