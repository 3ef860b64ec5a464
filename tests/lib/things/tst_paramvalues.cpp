/*
 * Checks ParamValues, which keeps values by param type id and turns them into a list of maps with
 * paramTypeId and value. No engine or server takes part: the tests build param types with random
 * ids and feed values in directly. For the ordering test, names() turns the resulting list back
 * into name=value texts, so that its data rows stay readable. The other tests cover starting
 * values, the conversion of existing Params, and the change signal.
 */
#include "things/paramvalues.h"
#include "types/param.h"
#include "types/params.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"

#include <QSignalSpy>
#include <QTest>

// The values of a form of parameter editors, in the wire form the thing
// manager sends.
class TestParamValues : public QObject
{
    Q_OBJECT

    static ParamType *paramType(const QString &name, const QVariant &defaultValue, QObject *parent)
    {
        // The parent owns the new type. Callers pass the ParamTypes they add it to, so the type is
        // destroyed along with that list.
        auto *type = new ParamType(parent);
        type->setId(QUuid::createUuid());
        type->setName(name);
        type->setDefaultValue(defaultValue);
        return type;
    }

    // Walks the entries in the order of the list, so the result shows their order as well as their
    // values. The name is found by comparing ids, as the wire form holds no names.
    static QStringList names(const QVariantList &wire, const ParamTypes &types)
    {
        QStringList result;
        for (const QVariant &entry : wire) {
            const QUuid id = entry.toMap().value(QStringLiteral("paramTypeId")).toUuid();
            for (const ParamType *type : types.items()) {
                if (type->id() == id)
                    result.append(type->name() + QLatin1Char('=') + entry.toMap().value(QStringLiteral("value")).toString());
            }
        }
        return result;
    }

private slots:
    void valuesFollowTheTypesOrder_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("complete");

        // Port is set before host but has to be sent after it, because the types list host first.
        QTest::newRow("all, set out of order") << QStringList{"port=80", "host=a"} << QStringList{}
                                               << QStringList{"host=a", "port=80"} << true;
        QTest::newRow("one missing") << QStringList{"port=80"} << QStringList{} << QStringList{"port=80"} << false;
        // A second value for the same id replaces the first, so host=b is sent once and in host's
        // place.
        QTest::newRow("set again") << QStringList{"host=a", "port=80", "host=b"} << QStringList{}
                                   << QStringList{"host=b", "port=80"} << true;
        // Unsetting takes the value out again, and the form that was complete with both values no
        // longer is.
        QTest::newRow("unknown again") << QStringList{"host=a", "port=80"} << QStringList{"host"}
                                       << QStringList{"port=80"} << false;
    }

    void valuesFollowTheTypesOrder()
    {
        QFETCH(QStringList, set);
        QFETCH(QStringList, unset);
        QFETCH(QStringList, sent);
        QFETCH(bool, complete);
        ParamTypes types;
        types.addParamType(paramType(QStringLiteral("host"), QString(), &types));
        types.addParamType(paramType(QStringLiteral("port"), 1, &types));
        // A type of another form, whose value must not be sent.
        ParamTypes others;
        others.addParamType(paramType(QStringLiteral("stale"), 0, &others));
        ParamValues values;
        values.setValue(others.get(0)->id(), 5);
        // Splits each entry at its first equals sign: port=80 sets the text 80 for the type named
        // port.
        for (const QString &entry : set)
            values.setValue(types.findFirstByName(entry.section(QLatin1Char('='), 0, 0))->id(),
                            entry.section(QLatin1Char('='), 1));
        for (const QString &name : unset)
            values.unset(types.findFirstByName(name)->id());
        QCOMPARE(names(values.valuesFor(&types), types), sent);
        QCOMPARE(values.completeFor(&types), complete);
        // Without types there is nothing to send, so null gives an empty list.
        QVERIFY(values.valuesFor(nullptr).isEmpty());
    }

    void aFieldStartsFromTheGivenValueOrTheDefault()
    {
        ParamTypes types;
        ParamType *host = paramType(QStringLiteral("host"), QStringLiteral("localhost"), &types);
        ParamType *port = paramType(QStringLiteral("port"), 80, &types);
        ParamValues values;
        // Ids come with or without braces.
        values.setInitialValues({QVariantMap{{QStringLiteral("paramTypeId"), port->id().toString(QUuid::WithoutBraces)},
                                             {QStringLiteral("value"), 8080}}});
        // Port has both a given value and a default, and the given 8080 wins over 80. Host was
        // given none and falls back to its default.
        QCOMPARE(values.initialValue(port), QVariant(8080));
        QCOMPARE(values.initialValue(host), QVariant(QStringLiteral("localhost")));
        // With no type there is no default either, so the result is an invalid QVariant.
        QVERIFY(!values.initialValue(nullptr).isValid());
    }

    void aThingsParamsBecomeTheWireForm()
    {
        Params params;
        const QUuid id = QUuid::createUuid();
        auto *param = new Param(&params);
        param->setParamTypeId(id);
        param->setValue(QStringLiteral("x"));
        params.addParam(param);
        // A fresh ParamValues is enough here, since the list is made from the given Params and not
        // from values set before.
        const QVariantList wire = ParamValues().wireFormOf(&params);
        QCOMPARE(wire.size(), 1);
        QCOMPARE(wire.first().toMap().value(QStringLiteral("paramTypeId")).toUuid(), id);
        QCOMPARE(wire.first().toMap().value(QStringLiteral("value")), QVariant(QStringLiteral("x")));
        QVERIFY(ParamValues().wireFormOf(nullptr).isEmpty());
    }

    void theCountFollowsTheValues()
    {
        ParamValues values;
        QSignalSpy changed(&values, &ParamValues::valuesChanged);
        const QUuid id = QUuid::createUuid();
        values.setValue(id, 1);
        // Setting an equal value again must neither emit the signal nor add an entry, so both
        // counts stay at 1.
        values.setValue(id, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(values.count(), 1);
        values.clear();
        QCOMPARE(values.count(), 0);
        QVERIFY(values.values().isEmpty());
    }
};

// The signals checked here are delivered directly, so a plain QCoreApplication without GUI will
// do.
QTEST_GUILESS_MAIN(TestParamValues)

#include "tst_paramvalues.moc"
