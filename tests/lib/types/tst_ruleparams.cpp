/*
 * Checks how conditions and action params are stored under a key that is either a param type id or
 * a name. Setting a key again updates the entry it has, a new key appends one, and an empty key is
 * refused with a warning. An action param can draw on a plain value, an event param or a state,
 * with a flag for each source, and the tests check that writing one source leaves the others
 * alone. Each test builds its own lists, so the order of the tests does not matter.
 */
#include "rulefixture.h"

#include <QSignalSpy>
#include <QtTest>

using RuleFixture::uuid;

class TestRuleParams : public QObject
{
    Q_OBJECT

private slots:
    void aNewConditionStartsWithEquals()
    {
        ParamDescriptor descriptor;
        QCOMPARE(descriptor.operatorType(), ParamDescriptor::ValueOperatorEquals);
        QVERIFY(descriptor.paramTypeId().isNull());
        QVERIFY(!descriptor.value().isValid());
    }

    void settingAConditionTwiceKeepsOneWithTheLastValues()
    {
        ParamDescriptors conditions;
        conditions.setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperatorLess);
        ParamDescriptor *descriptor = conditions.get(0);
        // The spies watch the entry itself and start after it was created. They go on counting
        // only because the later calls update this same object instead of replacing it.
        QSignalSpy values(descriptor, &ParamDescriptor::valueChanged);
        QSignalSpy operators(descriptor, &ParamDescriptor::operatorTypeChanged);

        conditions.setParamDescriptor(uuid(1), 2, ParamDescriptors::ValueOperatorLess);
        QCOMPARE(conditions.count(), 1);
        QCOMPARE(descriptor->value(), QVariant(2));
        QCOMPARE(values.count(), 1);
        // The operator was Less before and after, so unlike the value it stays silent.
        QCOMPARE(operators.count(), 0);

        conditions.setParamDescriptor(uuid(1), 2, ParamDescriptors::ValueOperatorGreaterOrEqual);
        QCOMPARE(values.count(), 2); // a value is announced on every call
        QCOMPARE(descriptor->operatorType(), ParamDescriptor::ValueOperatorGreaterOrEqual);
    }

    void conditionsByIdAndByNameStayApart()
    {
        ParamDescriptors conditions;
        conditions.setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperatorEquals);
        conditions.setParamDescriptorByName("level", 2, ParamDescriptors::ValueOperatorLess);
        QCOMPARE(conditions.count(), 2);
        QCOMPARE(conditions.getParamDescriptorByName("level"), conditions.get(1));
        // An entry made by name has a null id, and one made by id has an empty name. Exactly one
        // key is filled in, which tells the two kinds apart.
        QVERIFY(conditions.get(1)->paramTypeId().isNull());
        QCOMPARE(conditions.getParamDescriptor(uuid(1)), conditions.get(0));
        QVERIFY(conditions.get(0)->paramName().isEmpty());
    }

    void anEmptyKeyNeverTakesAnotherCondition()
    {
        // One entry of each kind is the setup that matters: a plain search for an empty name would
        // match the first entry, and one for a null id the second. Their values would then be
        // overwritten with 9.
        ParamDescriptors conditions;
        conditions.setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperatorEquals);
        conditions.setParamDescriptorByName("level", 2, ParamDescriptors::ValueOperatorEquals);

        // Has to come before the call that warns. It also fails the test if the warning does not
        // arrive, so the refusal itself is checked.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param name"));
        conditions.setParamDescriptorByName(QString(), 9, ParamDescriptors::ValueOperatorLess);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param type id"));
        conditions.setParamDescriptor(QUuid(), 9, ParamDescriptors::ValueOperatorLess);

        QCOMPARE(conditions.count(), 2);
        QCOMPARE(conditions.get(0)->value(), QVariant(1));
        QCOMPARE(conditions.get(1)->value(), QVariant(2));
        // Reading follows the same rule as writing: an empty key finds nothing, although each
        // entry has one empty key field.
        QCOMPARE(conditions.getParamDescriptorByName(QString()), nullptr);
        QCOMPARE(conditions.getParamDescriptor(QUuid()), nullptr);
    }

    void anEmptyKeyNeverTakesAnotherActionParam()
    {
        RuleActionParams params;
        params.setRuleActionParam(uuid(1), 1);
        params.setRuleActionParamByName("title", "x");

        // Each call of ignoreMessage() covers one message, so it is repeated before every setter.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param name"));
        params.setRuleActionParamByName(QString(), 9);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param name"));
        params.setRuleActionParamEventByName(QString(), "e", "p");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param name"));
        params.setRuleActionParamStateByName(QString(), "t", "s");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without param type id"));
        params.setRuleActionParamState(QUuid(), "t", "s");

        QCOMPARE(params.count(), 2);
        QCOMPARE(params.get(0)->value(), QVariant(1));
        // The state setters were refused too: had one matched this entry through its empty name,
        // the flag would now be set.
        QVERIFY(!params.get(0)->isStateValueBased());
        QCOMPARE(params.get(1)->value(), QVariant("x"));
        QVERIFY(!params.hasRuleActionParam(QUuid()));
    }

    void eachSetterWritesOnlyItsFields_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("by id") << false;
        QTest::newRow("by name") << true;
    }

    void eachSetterWritesOnlyItsFields()
    {
        QFETCH(bool, byName);
        RuleActionParams params;
        // Event first, then value, then state: a setter that cleared the fields of the earlier
        // ones would show up in the checks below. Both branches make the same three calls with
        // different keys.
        if (byName) {
            params.setRuleActionParamEventByName("level", "event", "eventParam");
            params.setRuleActionParamByName("level", 5);
            params.setRuleActionParamStateByName("level", "thing", "state");
        } else {
            params.setRuleActionParamEvent(uuid(1), "event", "eventParam");
            params.setRuleActionParam(uuid(1), 5);
            params.setRuleActionParamState(uuid(1), "thing", "state");
        }
        // Three calls with the same key share one entry.
        QCOMPARE(params.count(), 1);
        RuleActionParam *param = params.get(0);
        // Run by name, the id must be null and the name filled in; run by id, it is the other way
        // round. Comparing with byName covers both.
        QCOMPARE(param->paramTypeId().isNull(), byName);
        QCOMPARE(param->paramName().isEmpty(), !byName);
        QCOMPARE(param->value(), QVariant(5));
        QVERIFY(param->isValueBased());
        QVERIFY(param->isEventParamBased());
        QVERIFY(param->isStateValueBased());
        QCOMPARE(param->eventTypeId(), QString("event"));
        QCOMPARE(param->stateTypeId(), QString("state"));
    }

    void theSourceFlagsFollowTheirFields()
    {
        RuleActionParam param;
        QVERIFY(!param.isValueBased() && !param.isEventParamBased() && !param.isStateValueBased());
        QSignalSpy eventBased(&param, &RuleActionParam::isEventParamBasedChanged);
        param.setEventTypeId("event");
        // The event type alone is not enough; the flag needs the event param type as well.
        QVERIFY(!param.isEventParamBased());
        param.setEventParamTypeId("eventParam");
        QVERIFY(param.isEventParamBased());
        // The flag changed once but is announced twice, because setting either of the two fields
        // signals it.
        QCOMPARE(eventBased.count(), 2);

        // Records the names in the order the signals arrive, which two separate spies could not
        // show.
        QList<QByteArray> order;
        connect(&param, &RuleActionParam::valueChanged, this, [&] { order << "value"; });
        connect(&param, &RuleActionParam::isValueBasedChanged, this, [&] { order << "isValueBased"; });
        param.setValue(1);
        // The value is announced before its flag, and one call signals each of them once.
        QCOMPARE(order, (QList<QByteArray>{"value", "isValueBased"}));

        RuleActionParam named("title", "hello");
        // The constructor that takes a text fills in the name, not the id, and its value turns the
        // value flag on straight away.
        QCOMPARE(named.paramName(), QString("title"));
        QVERIFY(named.isValueBased());
    }

    void lookupsFindTheFirstParamWithTheId()
    {
        RuleActionParams params;
        params.setRuleActionParam(uuid(1), 1);
        params.setRuleActionParam(uuid(2), 2);
        // Finds the entry in row 1, so the search goes by id and does not stop at the first entry.
        QCOMPARE(params.getParam(uuid(2)), params.get(1));
        QVERIFY(params.hasRuleActionParam(uuid(1)));
        // An unknown id yields null, so a caller has to check the result of getParam() before
        // using it.
        QCOMPARE(params.getParam(uuid(3)), nullptr);
        QVERIFY(!params.hasRuleActionParam(uuid(3)));
    }
};

QTEST_GUILESS_MAIN(TestRuleParams)
#include "tst_ruleparams.moc"
