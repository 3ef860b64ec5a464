/*
 * Checks the conversion between Rule objects and the QVariantMap form exchanged with the server,
 * in both directions. RulePacker turns a rule into a map, which is compared through difference();
 * RuleParser turns a map into a rule, which is compared with Rule's operator==. The larger tests
 * set one hand-written map, fullRuleMap(), against one hand-built rule, RuleFixture::fullRule(),
 * so the two must be changed together. The table tests start from a minimal pair, baseMap() and
 * baseRule(), and add one deviation per row. Round trips then join packer and parser, renaming
 * "ruleId" to "id" in between as the server does.
 */
#include "../types/rulefixture.h"

#include "rules/rulepacker.h"
#include "rules/ruleparser.h"

#include <QtTest>

#include <memory>

using RuleFixture::Edit;
using RuleFixture::uuid;

namespace {

// Gives an id as text where the wire form holds a string instead of a QUuid. The distinction
// counts in difference(), because a QVariant holding a QUuid does not equal one holding its text.
// The packer writes thing and type ids as QUuid, but the event and state source ids of an action
// parameter as strings.
QString idText(int n)
{
    return uuid(n).toString();
}

// The wire map of RuleFixture::fullRule() as the client writes it.
QVariantMap fullRuleMap()
{
    // The three conditions are built from the innermost outwards, since each map is copied into
    // the list of its parent. This leaf still carries an empty "childEvaluators" list: conditions
    // write that key even without children, while the rule's own empty lists are left out.
    const QVariantMap grandchild{
        {"operator", "StateOperatorAnd"},
        {"stateDescriptor", QVariantMap{{"thingId", uuid(24)}, {"stateTypeId", uuid(25)},
                                        {"operator", "ValueOperatorEquals"}, {"value", true}}},
        {"childEvaluators", QVariantList()}};
    // This condition covers the two alternatives that the others do not use: the state is named by
    // interface instead of by ids, and it is compared with another thing's state, so
    // "valueThingId" and "valueStateTypeId" stand where "value" would be.
    const QVariantMap child{
        {"operator", "StateOperatorAnd"},
        {"stateDescriptor", QVariantMap{{"interface", "temperaturesensor"}, {"interfaceState", "temperature"},
                                        {"operator", "ValueOperatorGreater"}, {"valueThingId", uuid(22)},
                                        {"valueStateTypeId", uuid(23)}}},
        {"childEvaluators", QVariantList{grandchild}}};
    // The root uses StateOperatorOr and a fractional value, so that a packer writing a fixed
    // operator or rounding 20.5 to a whole number would be noticed.
    const QVariantMap root{
        {"operator", "StateOperatorOr"},
        {"stateDescriptor", QVariantMap{{"thingId", uuid(20)}, {"stateTypeId", uuid(21)},
                                        {"operator", "ValueOperatorLessOrEqual"}, {"value", 20.5}}},
        {"childEvaluators", QVariantList{child}}};

    // The lists hold one entry per form the packer can choose: a thing event and an interface
    // event; a thing action, a browser item and an interface action; and parameters fed from a
    // value, an event and a state. The time items likewise cover "datetime", "time" and
    // "startTime". There is no "active" key, because the client does not send it.
    return QVariantMap{
        {"ruleId", uuid(1)},
        {"name", "Evening lights"},
        {"enabled", true},
        {"executable", true},
        {"eventDescriptors",
         QVariantList{
                 QVariantMap{{"thingId", uuid(10)},
                             {"eventTypeId", uuid(11)},
                             {"paramDescriptors",
                              QVariantList{QVariantMap{{"paramTypeId", uuid(12)}, {"value", 5},
                                                       {"operator", "ValueOperatorGreater"}},
                                           QVariantMap{{"paramTypeId", uuid(13)}, {"value", "on"},
                                                       {"operator", "ValueOperatorEquals"}}}}},
                 QVariantMap{{"interface", "button"},
                             {"interfaceEvent", "pressed"},
                             {"paramDescriptors",
                              QVariantList{QVariantMap{{"paramName", "buttonName"}, {"value", "A"},
                                                       {"operator", "ValueOperatorNotEquals"}}}}}}},
        {"stateEvaluator", root},
        {"actions",
         QVariantList{
                 QVariantMap{{"thingId", uuid(30)},
                             {"actionTypeId", uuid(31)},
                             {"ruleActionParams",
                              QVariantList{QVariantMap{{"paramTypeId", uuid(32)}, {"value", 80}},
                                           QVariantMap{{"paramTypeId", uuid(33)}, {"eventTypeId", idText(11)},
                                                       {"eventParamTypeId", idText(12)}},
                                           QVariantMap{{"paramTypeId", uuid(34)}, {"stateThingId", idText(20)},
                                                       {"stateTypeId", idText(21)}}}}},
                 QVariantMap{{"thingId", uuid(35)}, {"browserItemId", "playlist/7"}},
                 QVariantMap{{"interface", "notifications"},
                             {"interfaceAction", "notify"},
                             {"ruleActionParams",
                              QVariantList{QVariantMap{{"paramName", "title"}, {"value", "Good evening"}}}}}}},
        {"exitActions",
         QVariantList{QVariantMap{{"thingId", uuid(30)},
                                  {"actionTypeId", uuid(36)},
                                  {"ruleActionParams",
                                   QVariantList{QVariantMap{{"paramTypeId", uuid(37)}, {"value", false}}}}}}},
        {"timeDescriptor",
         QVariantMap{{"timeEventItems",
                      QVariantList{QVariantMap{{"datetime", 1709272800},
                                               {"repeating", QVariantMap{{"mode", "RepeatingModeNone"}}}},
                                   QVariantMap{{"time", "07:30"},
                                               {"repeating", QVariantMap{{"mode", "RepeatingModeWeekly"},
                                                                         {"weekDays", QVariantList{1, 3, 5}}}}}}},
                     {"calendarItems",
                      QVariantList{QVariantMap{{"startTime", "22:00"},
                                               {"duration", 90},
                                               {"repeating", QVariantMap{{"mode", "RepeatingModeMonthly"},
                                                                         {"monthDays", QVariantList{1, 15}}}}}}}}}};
}

// The same rule as the server sends it: the id under "id", with "active".
QVariantMap fullRuleServerMap()
{
    // take() removes "ruleId" while returning its value, so the id ends up under one key only.
    // Leaving the old key in place would hide a parser that reads the wrong one.
    QVariantMap map = fullRuleMap();
    map.insert("id", map.take("ruleId"));
    map.insert("active", true);
    return map;
}

// A map holding only what every rule map holds, plus extra.
QVariantMap baseMap(const QVariantMap &extra = {})
{
    // Inserting a whole map replaces keys that are already there, so extra may also override the
    // three defaults. Those defaults describe a Rule on which nothing but the name was set:
    // enabled, not executable and without an id.
    QVariantMap map{{"name", "r"}, {"enabled", true}, {"executable", false}};
    map.insert(extra);
    return map;
}

// The object counterpart of baseMap(): the name must stay the same in both, and the flags are left
// at what the Rule constructor gives. The id stays null, which is why baseMap() has no id key
// either.
std::unique_ptr<Rule> baseRule()
{
    auto rule = std::make_unique<Rule>();
    rule->setName("r");
    return rule;
}

// Uses a new packer for each call, so no error text carries over from one rule to the next. The
// result is empty when the packer refuses the rule; tests that dereference it at once count on a
// rule whose operators all have names.
std::optional<QVariantMap> pack(const Rule *rule)
{
    RulePacker packer;
    return packer.packRule(rule);
}

// QDebug prints a QVariant together with its type, which makes a text id and a QUuid with the same
// digits distinguishable in a failure message. The temporary stream is destroyed at the end of its
// statement, so the text is complete before it is returned.
QString shown(const QVariant &value)
{
    QString text;
    QDebug(&text).nospace() << value;
    return text;
}

// Where two wire forms first differ, as the path of keys and list indexes
// down to the first differing value and both values with their types;
// empty when they are equal.
QString difference(const QVariant &actual, const QVariant &expected, const QString &path = QStringLiteral("map"))
{
    // Equality of whole subtrees is settled here, so everything below runs only for values that
    // differ. Numbers compare by value across numeric types, so an integer 80 matches a
    // floating-point 80.0, whereas a string never matches a number.
    if (actual == expected)
        return QString();
    const int map = QMetaType::QVariantMap;
    const int list = QMetaType::QVariantList;
    // Descends only if both sides are maps. A map set against a list or a plain value falls
    // through to the last line, which reports the two as a whole.
    if (actual.metaType().id() == map && expected.metaType().id() == map) {
        const QVariantMap actualMap = actual.toMap();
        const QVariantMap expectedMap = expected.toMap();
        // The union of both key sets is walked, so that surplus keys are found as well as missing
        // ones. Sorting makes the reported difference the alphabetically first one: if "actions"
        // and "name" both differ, the message is about "actions".
        QStringList keys = actualMap.keys() + expectedMap.keys();
        keys.sort();
        keys.removeDuplicates();
        for (const QString &key : qAsConst(keys)) {
            const QString at = path + QLatin1Char('.') + key;
            // Presence is tested before values are compared, because value() returns an invalid
            // QVariant for an absent key and the message could not tell a missing key from one
            // holding nothing.
            if (!expectedMap.contains(key))
                return at + QStringLiteral(" is written but not expected: ") + shown(actualMap.value(key));
            if (!actualMap.contains(key))
                return at + QStringLiteral(" is missing; expected ") + shown(expectedMap.value(key));
            // The path grows by one step per level. A wrong source id in the second parameter of
            // the first action is reported as map.actions[0].ruleActionParams[1].eventTypeId,
            // followed by both values.
            const QString inside = difference(actualMap.value(key), expectedMap.value(key), at);
            if (!inside.isEmpty())
                return inside;
        }
    } else if (actual.metaType().id() == list && expected.metaType().id() == list) {
        const QVariantList actualList = actual.toList();
        const QVariantList expectedList = expected.toList();
        // Lists of different length are reported here and not compared entry by entry. This also
        // keeps the loop below within bounds, as it runs over the actual count and indexes both
        // lists.
        if (actualList.count() != expectedList.count())
            return path + QStringLiteral(" has %1 entries, expected %2: ").arg(actualList.count()).arg(expectedList.count())
                    + shown(actual);
        // Order matters: entries are compared index by index, so the same entries in another order
        // count as a difference.
        for (int i = 0; i < actualList.count(); ++i) {
            const QString inside = difference(actualList.at(i), expectedList.at(i), path + QStringLiteral("[%1]").arg(i));
            if (!inside.isEmpty())
                return inside;
        }
    }
    // Reached for plain values that differ and for values of different kinds. It also ensures that
    // two unequal values never give an empty text, which the callers would take for a match.
    return path + QStringLiteral(" is ") + shown(actual) + QStringLiteral(", expected ") + shown(expected);
}

} // namespace

// QtTest runs the private slots as tests, apart from init() and those ending in _data, which fill
// the table for the test of the same name. Every test builds its own rules and maps, so the tests
// share no state and may run singly or in any order.
class TestRuleWireFormat : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each row of a table. Setting
    // the rules replaces the ones set earlier, so the repetition has no added effect; it silences
    // debug output of the default category, and warnings still appear.
    void init()
    {
        // The parser traces every condition it reads.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    // The direction from object to map, for the whole rule at once. The rule is made active first
    // although the expected map has no "active", so the comparison also shows that the packer
    // leaves this flag out.
    void aFullRuleIsPackedWithEveryPart()
    {
        // The fixture hands over a plain pointer, and the unique_ptr takes ownership at once, so
        // the rule is freed even when a failing QVERIFY returns early from the test.
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        rule->setActive(true);
        const std::optional<QVariantMap> map = pack(rule.get());
        // QVERIFY leaves the function on failure, so the dereference on the next line is reached
        // only with a map present.
        QVERIFY(map);
        const QString wireDifference = difference(*map, fullRuleMap());
        QVERIFY2(wireDifference.isEmpty(), qPrintable(wireDifference));
    }

    // Each row pairs an edit of baseRule() with the complete map expected for it. As the whole map
    // is compared, a row also fails when the packer adds a key that it should have left out.
    void packingWritesOnlyWhatTheRuleHolds_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QVariantMap>("expected");

        QTest::newRow("a new rule: no id, no empty lists, no time descriptor")
                << Edit([](Rule *) {}) << baseMap();
        QTest::newRow("an event with a thing but no event type goes as an interface event")
                << Edit([](Rule *r) {
                       // Both the thing id and the event type id are needed for a thing event.
                       // With one missing, the packer falls back to the interface form: the thing
                       // id is dropped and two empty names go out. The empty parameter list adds
                       // no key.
                       EventDescriptor *e = r->eventDescriptors()->createNewEventDescriptor();
                       e->setThingId(uuid(1));
                       r->eventDescriptors()->addEventDescriptor(e);
                   })
                << baseMap({{"eventDescriptors", QVariantList{QVariantMap{{"interface", ""}, {"interfaceEvent", ""}}}}});
        QTest::newRow("a thing action leaves its browser item out")
                << Edit([](Rule *r) {
                       // This action has the fields of all three forms filled in part or whole.
                       // The thing form wins once thing id and action type id are both set, so
                       // neither the browser item nor the interface name may show up in the map.
                       RuleAction *a = r->actions()->createNewRuleAction();
                       a->setThingId(uuid(1));
                       a->setActionTypeId(uuid(2));
                       a->setBrowserItemId("item");
                       a->setInterfaceName("light");
                       r->actions()->addRuleAction(a);
                   })
                << baseMap({{"actions", QVariantList{QVariantMap{{"thingId", uuid(1)}, {"actionTypeId", uuid(2)}}}}});
        QTest::newRow("a thing id alone goes as an interface action")
                << Edit([](Rule *r) {
                       // With neither an action type nor a browser item beside it, the thing id
                       // does not decide anything and is lost; the interface form is the fallback,
                       // here with two empty names. The row uses exitActions, so it covers the
                       // second action list too.
                       RuleAction *a = r->exitActions()->createNewRuleAction();
                       a->setThingId(uuid(1));
                       r->exitActions()->addRuleAction(a);
                   })
                << baseMap({{"exitActions", QVariantList{QVariantMap{{"interface", ""}, {"interfaceAction", ""}}}}});
        QTest::newRow("a param with a value and event ids sends the value only")
                << Edit([](Rule *r) {
                       // Both calls address the parameter "power", and the expected list has a
                       // single entry, so the second call must add its value to the existing
                       // parameter. That leaves one parameter with two sources, and the value
                       // takes precedence over the event ids.
                       RuleAction *a = r->actions()->createNewRuleAction();
                       a->setInterfaceName("light");
                       a->setInterfaceAction("power");
                       a->ruleActionParams()->setRuleActionParamEventByName("power", "e", "p");
                       a->ruleActionParams()->setRuleActionParamByName("power", true);
                       r->actions()->addRuleAction(a);
                   })
                << baseMap({{"actions",
                             QVariantList{QVariantMap{{"interface", "light"},
                                                      {"interfaceAction", "power"},
                                                      {"ruleActionParams",
                                                       QVariantList{QVariantMap{{"paramName", "power"},
                                                                                {"value", true}}}}}}}});
        QTest::newRow("a param without any source goes as a state param")
                << Edit([](Rule *r) {
                       // The sources are tried in the order value, event, state, and the state
                       // form is written without a check of its own. A parameter with no source
                       // therefore sends both state ids, as empty strings and not as null QUuids.
                       RuleAction *a = r->actions()->createNewRuleAction();
                       auto *p = new RuleActionParam;
                       p->setParamTypeId(uuid(3));
                       a->ruleActionParams()->addRuleActionParam(p);
                       r->actions()->addRuleAction(a);
                   })
                << baseMap({{"actions",
                             QVariantList{QVariantMap{{"interface", ""},
                                                      {"interfaceAction", ""},
                                                      {"ruleActionParams",
                                                       QVariantList{QVariantMap{{"paramTypeId", uuid(3)},
                                                                                {"stateThingId", QString()},
                                                                                {"stateTypeId", QString()}}}}}}}});
        // An untouched CalendarItem has no start, so neither "datetime" nor "startTime" is
        // written, but its duration of 0 and its daily repetition are. The empty list of time
        // events leaves no key, and one filled list is enough for "timeDescriptor" to appear.
        QTest::newRow("calendar items alone")
                << Edit([](Rule *r) { r->timeDescriptor()->calendarItems()->addCalendarItem(new CalendarItem); })
                << baseMap({{"timeDescriptor",
                             QVariantMap{{"calendarItems",
                                          QVariantList{QVariantMap{
                                                  {"duration", 0},
                                                  {"repeating", QVariantMap{{"mode", "RepeatingModeDaily"}}}}}}}}});
        // Writing shortens 07:30:15 to "07:30", whereas the parser does keep seconds it is given.
        // A time with seconds therefore does not survive a round trip, and the round-trip tests
        // use whole minutes.
        QTest::newRow("a time is sent without its seconds")
                << Edit([](Rule *r) {
                       auto *item = new TimeEventItem;
                       item->setTime(QTime(7, 30, 15));
                       r->timeDescriptor()->timeEventItems()->addTimeEventItem(item);
                   })
                << baseMap({{"timeDescriptor",
                             QVariantMap{{"timeEventItems",
                                          QVariantList{QVariantMap{
                                                  {"time", "07:30"},
                                                  {"repeating", QVariantMap{{"mode", "RepeatingModeDaily"}}}}}}}}});
        // An evaluator fresh from createStateEvaluator() has no value, so the packer takes the
        // other branch and writes the pair of value ids, null as they are. They must be QUuids
        // here, unlike the empty strings of a parameter without a source.
        QTest::newRow("a leaf condition without value sends null value ids and no children")
                << Edit([](Rule *r) { r->setStateEvaluator(r->createStateEvaluator()); })
                << baseMap({{"stateEvaluator",
                             QVariantMap{{"operator", "StateOperatorAnd"},
                                         {"stateDescriptor",
                                          QVariantMap{{"interface", ""},
                                                      {"interfaceState", ""},
                                                      {"operator", "ValueOperatorEquals"},
                                                      {"valueThingId", QUuid()},
                                                      {"valueStateTypeId", QUuid()}}},
                                         {"childEvaluators", QVariantList()}}}});
    }

    // Applies the row's edit to a new minimal rule before packing, so rows cannot influence one
    // another.
    void packingWritesOnlyWhatTheRuleHolds()
    {
        QFETCH(Edit, edit);
        QFETCH(QVariantMap, expected);
        std::unique_ptr<Rule> rule = baseRule();
        edit(rule.get());
        const std::optional<QVariantMap> map = pack(rule.get());
        QVERIFY(map);
        const QString wireDifference = difference(*map, expected);
        QVERIFY2(wireDifference.isEmpty(), qPrintable(wireDifference));
    }

    // Looks at single keys instead of the whole map, as the three facts concern key names: the id
    // is sent as a QUuid under "ruleId", and the names the server uses, "id" and "active", must
    // not occur.
    void theIdGoesOutAsRuleIdAndActiveStaysHome()
    {
        Rule rule(uuid(7));
        rule.setActive(true);
        const QVariantMap map = *pack(&rule);
        QCOMPARE(map.value("ruleId"), QVariant(uuid(7)));
        QVERIFY(!map.contains("id"));
        QVERIFY(!map.contains("active"));
    }

    void everyDefinedOperatorIsWrittenAsItsOneKeyName_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // The position in this list serves as the operator's number, so the order has to follow
        // the enum: 0 is ValueOperatorEquals and 5 is ValueOperatorGreaterOrEqual. A new operator
        // must be added at the position of its enum value.
        const QStringList names{"ValueOperatorEquals",   "ValueOperatorNotEquals",   "ValueOperatorLess",
                                "ValueOperatorGreater",  "ValueOperatorLessOrEqual", "ValueOperatorGreaterOrEqual"};
        for (int value = 0; value < names.count(); ++value)
            QTest::newRow(qPrintable(names.at(value))) << value << names.at(value);
    }

    // The same number is cast to two separate enums, the one for states and the one for event
    // parameters, and both must yield the same name. If one enum is reordered without the other,
    // one of the two comparisons fails.
    void everyDefinedOperatorIsWrittenAsItsOneKeyName()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        RulePacker packer;
        StateEvaluator evaluator;
        evaluator.stateDescriptor()->setValueOperator(StateDescriptor::ValueOperator(value));
        // Calls the packer's method for conditions directly, so no complete rule is needed around
        // the evaluator.
        QCOMPARE(packer.packStateEvaluator(&evaluator).value("stateDescriptor").toMap().value("operator"),
                 QVariant(name));

        // The second half takes the event route. The chain of first() calls needs one descriptor
        // with one parameter, which the lines below provide, as first() must not be called on an
        // empty list.
        EventDescriptors events;
        EventDescriptor *event = events.createNewEventDescriptor();
        event->paramDescriptors()->setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperator(value));
        events.addEventDescriptor(event);
        const QVariantMap param =
                packer.packEventDescriptors(&events).first().toMap().value("paramDescriptors").toList().first().toMap();
        QCOMPARE(param.value("operator"), QVariant(name));
        QVERIFY(packer.errorString().isEmpty());
    }

    // Each row spoils one operator of an otherwise complete rule, at a different depth: in an
    // event parameter, in a nested condition, in the root's comparison and in the root's own
    // and/or operator. A packer that checked only the top level would fail the second row.
    void aRuleWithAnOperatorWithoutNameIsRefused_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("event parameter operator") << Edit([](Rule *r) {
            // The get(0) calls rely on the shape of fullRule(): its first event has parameters.
            // The value -1 is also what the parser stores for an operator name it does not know,
            // so a rule read with such a name cannot be written back.
            r->eventDescriptors()->get(0)->paramDescriptors()->get(0)->setOperatorType(ParamDescriptor::ValueOperator(-1));
        });
        QTest::newRow("state value operator") << Edit([](Rule *r) {
            r->stateEvaluator()->childEvaluators()->get(0)->stateDescriptor()->setValueOperator(
                    StateDescriptor::ValueOperator(-1));
        });
        QTest::newRow("state value operator out of range") << Edit([](Rule *r) {
            // The named operators run from 0 to 5, so 7 lies past the end. It stands beside the -1
            // rows because a check for negative numbers alone would let it through.
            r->stateEvaluator()->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperator(7));
        });
        QTest::newRow("state operator") << Edit([](Rule *r) {
            r->stateEvaluator()->setStateOperator(StateEvaluator::StateOperator(-1));
        });
    }

    void aRuleWithAnOperatorWithoutNameIsRefused()
    {
        QFETCH(Edit, edit);
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        edit(rule.get());
        RulePacker packer;
        // A refusal has two signs that must agree: no map is returned and errorString() holds a
        // text. No partial map is handed out.
        QVERIFY(!packer.packRule(rule.get()));
        QVERIFY(!packer.errorString().isEmpty());

        // The packer starts afresh with the next rule.
        std::unique_ptr<Rule> sound(RuleFixture::fullRule());
        // Uses the same packer again on purpose: an error kept from the refused rule would either
        // block this one or leave its text in errorString().
        QVERIFY(packer.packRule(sound.get()));
        QVERIFY(packer.errorString().isEmpty());
    }

    void aFullServerRuleIsParsedWithEveryPart()
    {
        std::unique_ptr<Rule> rule(RuleParser::parseRule(fullRuleServerMap()));
        std::unique_ptr<Rule> expected(RuleFixture::fullRule());
        // A rule without a QObject parent belongs to the caller, which is what allows the
        // unique_ptr to delete it. With a parent, two owners would be responsible for it.
        QCOMPARE(rule->parent(), nullptr);
        // Rule's operator== takes a pointer on its right side, hence one side dereferenced and the
        // other not. The active flag is checked separately below, so the test does not depend on
        // whether the comparison includes it.
        QVERIFY(*rule == expected.get());
        QCOMPARE(rule->active(), true);
    }

    // "ruleId" is the outgoing name, and the parser ignores it, leaving the id null. This is why
    // maps from the packer need the key renamed before they are parsed.
    void theIdIsReadFromIdOnly()
    {
        std::unique_ptr<Rule> rule(RuleParser::parseRule(baseMap({{"ruleId", uuid(2)}})));
        QVERIFY(rule->id().isNull());
        // reset() frees the first rule before holding the second. The id is given as text here,
        // while other tests pass a QUuid, so the parser must accept both.
        rule.reset(RuleParser::parseRule(baseMap({{"id", idText(3)}})));
        QCOMPARE(rule->id(), uuid(3));
    }

    // The reverse of the packing table: a row holds a map and the edit that turns baseRule() into
    // the rule expected from it. Anything in the map that is to be ignored is simply missing from
    // the edit.
    void parsingReadsWhatTheMapHolds_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<Edit>("expected");

        QTest::newRow("an action with thing, action type and browser item is a thing action")
                << baseMap({{"actions", QVariantList{QVariantMap{{"thingId", idText(1)},
                                                                 {"actionTypeId", idText(2)},
                                                                 {"browserItemId", "item"}}}}})
                << Edit([](Rule *r) {
                       // The expected action has no browser item although the map names one. The
                       // parser gives the thing form the same precedence as the packer does.
                       auto *a = new RuleAction;
                       a->setThingId(uuid(1));
                       a->setActionTypeId(uuid(2));
                       r->actions()->addRuleAction(a);
                   });
        QTest::newRow("a browser item action")
                << baseMap({{"exitActions", QVariantList{QVariantMap{{"thingId", idText(1)}, {"browserItemId", "item"}}}}})
                << Edit([](Rule *r) {
                       auto *a = new RuleAction;
                       a->setThingId(uuid(1));
                       a->setBrowserItemId("item");
                       r->exitActions()->addRuleAction(a);
                   });
        // Expects a plain new RuleAction, so the thing id is discarded and not kept half filled.
        // The entry itself stays in the list, and the number of actions is preserved.
        QTest::newRow("an action with a thing id alone is an empty interface action")
                << baseMap({{"actions", QVariantList{QVariantMap{{"thingId", idText(1)}}}}})
                << Edit([](Rule *r) { r->actions()->addRuleAction(new RuleAction); });
        // Without "stateDescriptor" at the root the parser gives no evaluator at all, and the
        // children are lost with it, so the expected rule is the unedited one.
        QTest::newRow("a condition without state descriptor is no condition, children or not")
                << baseMap({{"stateEvaluator",
                             QVariantMap{{"operator", "StateOperatorOr"},
                                         {"childEvaluators",
                                          QVariantList{QVariantMap{{"stateDescriptor", QVariantMap()}}}}}}})
                << Edit([](Rule *) {});
        QTest::newRow("a child without state descriptor is skipped, its siblings kept")
                << baseMap({{"stateEvaluator",
                             QVariantMap{{"operator", "StateOperatorOr"},
                                         {"stateDescriptor", QVariantMap{{"operator", "ValueOperatorEquals"}}},
                                         {"childEvaluators",
                                          QVariantList{QVariantMap{{"operator", "StateOperatorAnd"}},
                                                       QVariantMap{{"operator", "StateOperatorAnd"},
                                                                   {"stateDescriptor",
                                                                    QVariantMap{{"interface", "light"},
                                                                                {"interfaceState", "power"},
                                                                                {"operator", "ValueOperatorEquals"},
                                                                                {"value", true}}}}}}}}})
                << Edit([](Rule *r) {
                       // The root's descriptor holds nothing but an operator, and that is enough
                       // for the condition to be kept. Of the two children only the second is
                       // expected, so there is one addChildEvaluator() call; its operators are not
                       // set, as the map names the ones a new evaluator starts with.
                       StateEvaluator *root = r->createStateEvaluator();
                       root->setStateOperator(StateEvaluator::StateOperatorOr);
                       StateEvaluator *child = root->addChildEvaluator();
                       child->stateDescriptor()->setInterfaceName("light");
                       child->stateDescriptor()->setInterfaceState("power");
                       child->stateDescriptor()->setValue(true);
                       r->setStateEvaluator(root);
                   });
        QTest::newRow("value ids are read only as a pair")
                << baseMap({{"stateEvaluator",
                             QVariantMap{{"operator", "StateOperatorAnd"},
                                         {"stateDescriptor", QVariantMap{{"thingId", idText(1)},
                                                                         {"stateTypeId", idText(2)},
                                                                         {"operator", "ValueOperatorLess"},
                                                                         {"valueThingId", idText(3)}}}}}})
                << Edit([](Rule *r) {
                       // The map has "valueThingId" but no "valueStateTypeId", and the expected
                       // descriptor has neither. One id alone does not identify a state to compare
                       // with, so it is dropped.
                       StateEvaluator *root = r->createStateEvaluator();
                       root->stateDescriptor()->setThingId(uuid(1));
                       root->stateDescriptor()->setStateTypeId(uuid(2));
                       root->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorLess);
                       r->setStateEvaluator(root);
                   });
        QTest::newRow("unknown operator names are kept as -1")
                << baseMap({{"eventDescriptors",
                             QVariantList{QVariantMap{{"interface", "button"},
                                                      {"interfaceEvent", "pressed"},
                                                      {"paramDescriptors",
                                                       QVariantList{QVariantMap{{"paramName", "n"},
                                                                                {"operator", "ValueOperatorEqual"}}}}}}}})
                << Edit([](Rule *r) {
                       // The name in the map lacks the final "s" of ValueOperatorEquals. Such a
                       // near miss must become -1 and not the default operator, because a silent
                       // change to "equals" would alter what the rule does.
                       EventDescriptor *e = r->eventDescriptors()->createNewEventDescriptor();
                       e->setInterfaceName("button");
                       e->setInterfaceEvent("pressed");
                       auto *p = new ParamDescriptor;
                       p->setParamName("n");
                       p->setOperatorType(ParamDescriptor::ValueOperator(-1));
                       e->paramDescriptors()->addParamDescriptor(p);
                       r->eventDescriptors()->addEventDescriptor(e);
                   });
        QTest::newRow("a time-event item without repeating has no repeating mode")
                << baseMap({{"timeDescriptor",
                             QVariantMap{{"timeEventItems", QVariantList{QVariantMap{{"time", "07:30:15"}}}}}}})
                << Edit([](Rule *r) {
                       // A new item repeats daily by default, so the expected mode has to be set
                       // to -1 explicitly. This keeps "no repeating given" apart from "daily", and
                       // the packer needs that difference to leave the key out again.
                       auto *item = new TimeEventItem;
                       item->setTime(QTime(7, 30, 15));
                       item->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingMode(-1));
                       r->timeDescriptor()->timeEventItems()->addTimeEventItem(item);
                   });
        QTest::newRow("a calendar item without duration lasts 0 minutes")
                << baseMap({{"timeDescriptor",
                             QVariantMap{{"calendarItems",
                                          QVariantList{QVariantMap{
                                                  {"datetime", 1709272800.0},
                                                  {"repeating", QVariantMap{{"mode", "RepeatingModeYearly"}}}}}}}}})
                << Edit([](Rule *r) {
                       // The duration is not set, as a new CalendarItem already has 0. The map
                       // gives "datetime" as a floating-point number, while fullRuleMap() uses an
                       // integer; both have to be read as the same moment.
                       auto *item = new CalendarItem;
                       item->setDateTime(RuleFixture::moment());
                       item->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeYearly);
                       r->timeDescriptor()->calendarItems()->addCalendarItem(item);
                   });
    }

    void parsingReadsWhatTheMapHolds()
    {
        QFETCH(QVariantMap, map);
        QFETCH(Edit, expected);
        std::unique_ptr<Rule> rule(RuleParser::parseRule(map));
        std::unique_ptr<Rule> wanted = baseRule();
        expected(wanted.get());
        QVERIFY(*rule == wanted.get());
    }

    // Goes from object to map and back, and compares objects. A field that operator== does not
    // look at could get lost here unseen, which the opposite round trip below covers by comparing
    // maps.
    void aPackedRuleReadsBackAsTheSameRule()
    {
        std::unique_ptr<Rule> rule(RuleFixture::fullRule());
        QVariantMap map = *pack(rule.get());
        // The server answers with the id under "id".
        map.insert("id", map.take("ruleId"));
        std::unique_ptr<Rule> readBack(RuleParser::parseRule(map));
        QVERIFY(*readBack == rule.get());
    }

    // Goes from map to object and back, and compares maps key by key. It catches a value that the
    // parser skips even if Rule's comparison does not cover it.
    void aServerRuleIsWrittenBackAsItCame()
    {
        // "id" goes back as "ruleId", "active" stays home.
        std::unique_ptr<Rule> rule(RuleParser::parseRule(fullRuleServerMap()));
        const QString wireDifference = difference(*pack(rule.get()), fullRuleMap());
        QVERIFY2(wireDifference.isEmpty(), qPrintable(wireDifference));
    }

    // Each form that the rule editor writes, read from the server and
    // written back key for key.
    void eachConditionAndSourceFormRoundTrips_data()
    {
        // The column holds only the keys that a row adds to baseMap(), so the test can build both
        // the server's map and the expected outgoing map from the same parts.
        QTest::addColumn<QVariantMap>("parts");

        // Builds a leaf that compares one state with a fixed value. The ids are QUuids because
        // this map also serves as the expected output, where the packer writes them in that type.
        const auto condition = [](int thing, int state, const char *op, const QVariant &value) {
            return QVariantMap{{"operator", "StateOperatorAnd"},
                               {"stateDescriptor", QVariantMap{{"thingId", uuid(thing)}, {"stateTypeId", uuid(state)},
                                                               {"operator", op}, {"value", value}}},
                               {"childEvaluators", QVariantList()}};
        };
        // A group names no state of its own: its comparison is blank.
        const auto group = [](const char *op, const QVariantList &children) {
            // The blank comparison must match what the packer writes for an untouched state
            // descriptor: empty names, ValueOperatorEquals and two null QUuids. If that default
            // form changes, every row that uses a group changes with it.
            return QVariantMap{{"operator", op},
                               {"stateDescriptor", QVariantMap{{"interface", ""}, {"interfaceState", ""},
                                                               {"operator", "ValueOperatorEquals"},
                                                               {"valueThingId", QUuid()},
                                                               {"valueStateTypeId", QUuid()}}},
                               {"childEvaluators", children}};
        };
        const QVariantMap action{{"thingId", uuid(30)}, {"actionTypeId", uuid(31)}};
        // Copies the action before adding the parameter, so the shared map stays unchanged for the
        // next row. Capturing by reference is fine here, as the lambda is used only while this
        // function runs.
        const auto withParam = [&action](const QVariantMap &param) {
            QVariantMap map = action;
            map.insert("ruleActionParams", QVariantList{param});
            return map;
        };

        // The outer group holds a leaf, a group and an empty group; the middle group holds a leaf
        // and a third group with two leaves. The empty one checks that a group without children is
        // kept, since its blank comparison still counts as a state descriptor.
        QTest::newRow("groups nested three deep")
                << QVariantMap{{"stateEvaluator",
                                group("StateOperatorAnd",
                                      {condition(20, 21, "ValueOperatorEquals", true),
                                       group("StateOperatorOr",
                                             {condition(22, 23, "ValueOperatorGreater", 100),
                                              group("StateOperatorAnd",
                                                    {condition(24, 25, "ValueOperatorLess", 5),
                                                     condition(26, 27, "ValueOperatorNotEquals", "off")})}),
                                       group("StateOperatorOr", {})})}};
        // Takes just the "stateDescriptor" out of a leaf built by condition(), so that the root
        // has both a real comparison and a child. Neither may displace the other on the way
        // through.
        QTest::newRow("a group with its own comparison")
                << QVariantMap{{"stateEvaluator",
                                QVariantMap{{"operator", "StateOperatorOr"},
                                            {"stateDescriptor", condition(20, 21, "ValueOperatorEquals", true)
                                                                        .value("stateDescriptor")},
                                            {"childEvaluators",
                                             QVariantList{group("StateOperatorAnd",
                                                                {condition(22, 23, "ValueOperatorGreaterOrEqual", 3)})}}}}};
        QTest::newRow("a state compared with another thing's state")
                << QVariantMap{{"stateEvaluator",
                                QVariantMap{{"operator", "StateOperatorAnd"},
                                            {"stateDescriptor",
                                             QVariantMap{{"thingId", uuid(20)}, {"stateTypeId", uuid(21)},
                                                         {"operator", "ValueOperatorGreaterOrEqual"},
                                                         {"valueThingId", uuid(22)}, {"valueStateTypeId", uuid(23)}}},
                                            {"childEvaluators", QVariantList()}}}};
        // The parameter refers to event type 11, and the rule contains a matching event with that
        // type. The source ids are text while "paramTypeId" is a QUuid, just as the packer writes
        // them.
        QTest::newRow("an action parameter from the event")
                << QVariantMap{{"eventDescriptors", QVariantList{QVariantMap{{"thingId", uuid(10)}, {"eventTypeId", uuid(11)}}}},
                               {"actions", QVariantList{withParam({{"paramTypeId", uuid(32)},
                                                                   {"eventTypeId", idText(11)},
                                                                   {"eventParamTypeId", idText(12)}})}}};
        QTest::newRow("an action parameter from a thing's state")
                << QVariantMap{{"actions", QVariantList{withParam({{"paramTypeId", uuid(32)},
                                                                   {"stateThingId", idText(20)},
                                                                   {"stateTypeId", idText(21)}})}}};
        // The parameter is named by "paramName" because the action is an interface action, yet its
        // source is still given by event ids. How a parameter is named and where its value comes
        // from are independent choices.
        QTest::newRow("an interface action's parameter from the event, by name")
                << QVariantMap{{"eventDescriptors", QVariantList{QVariantMap{{"thingId", uuid(10)}, {"eventTypeId", uuid(11)}}}},
                               {"actions", QVariantList{QVariantMap{{"interface", "notifications"},
                                                                    {"interfaceAction", "notify"},
                                                                    {"ruleActionParams",
                                                                     QVariantList{QVariantMap{
                                                                             {"paramName", "body"},
                                                                             {"eventTypeId", idText(11)},
                                                                             {"eventParamTypeId", idText(12)}}}}}}}};
    }

    void eachConditionAndSourceFormRoundTrips()
    {
        QFETCH(QVariantMap, parts);
        // Both maps are made from the same parts and differ in the id key alone: "id" for what is
        // read, "ruleId" for what is expected back.
        QVariantMap server = baseMap(parts);
        server.insert("id", uuid(1));
        std::unique_ptr<Rule> rule(RuleParser::parseRule(server));
        QVariantMap written = baseMap(parts);
        written.insert("ruleId", uuid(1));
        const QString wireDifference = difference(*pack(rule.get()), written);
        QVERIFY2(wireDifference.isEmpty(), qPrintable(wireDifference));
        // And what was written reads back as the same rule.
        QVariantMap answered = *pack(rule.get());
        // Plays the server's part by moving the id to the key that the parser reads; without it
        // the rule read back would have a null id and the comparison would fail.
        answered.insert("id", answered.take("ruleId"));
        std::unique_ptr<Rule> readBack(RuleParser::parseRule(answered));
        QVERIFY(*readBack == rule.get());
    }

    // The parser marks a missing "repeating" with mode -1. Unlike an operator of -1, this does not
    // make the packer refuse the rule; it leaves the key out. Both item types are covered, as each
    // has a repeating option of its own.
    void anItemReadWithoutRepeatingIsWrittenWithoutIt()
    {
        const QVariantMap timeDescriptor{
                {"timeEventItems", QVariantList{QVariantMap{{"time", "06:00"}}}},
                {"calendarItems", QVariantList{QVariantMap{{"startTime", "06:00"}, {"duration", 5}}}}};
        std::unique_ptr<Rule> rule(RuleParser::parseRule(baseMap({{"timeDescriptor", timeDescriptor}})));
        const QString wireDifference = difference(*pack(rule.get()), baseMap({{"timeDescriptor", timeDescriptor}}));
        QVERIFY2(wireDifference.isEmpty(), qPrintable(wireDifference));
    }

    // Details are read into an existing rule, whose name and flags came from elsewhere. The rule
    // therefore starts with values that differ from the map: another name, and executable false
    // where the details say true.
    void detailsReplaceWhatARuleHeldAndLeaveNameAndFlags()
    {
        Rule rule(uuid(1));
        rule.setName("From the list");
        rule.setActive(true);
        const QVariantMap details = fullRuleServerMap();

        RuleParser::parseRuleDetails(details, &rule);
        // The second call is the point of the test. If the parser appended instead of replacing,
        // the counts below would double, giving 4 events and 6 actions instead of 2 and 3.
        RuleParser::parseRuleDetails(details, &rule);

        QCOMPARE(rule.name(), QString("From the list"));
        QCOMPARE(rule.executable(), false);
        QCOMPARE(rule.eventDescriptors()->count(), 2);
        QCOMPARE(rule.actions()->count(), 3);
        QCOMPARE(rule.exitActions()->count(), 1);
        QCOMPARE(rule.timeDescriptor()->timeEventItems()->count(), 2);
        QCOMPARE(rule.timeDescriptor()->calendarItems()->count(), 1);
        QCOMPARE(rule.stateEvaluator()->childEvaluators()->count(), 1);

        // Brings the two deliberately different values in line with fullRule(), so the comparison
        // that follows covers all that the details did fill in.
        rule.setName("Evening lights");
        rule.setExecutable(true);
        std::unique_ptr<Rule> expected(RuleFixture::fullRule());
        QVERIFY(rule == expected.get());

        // Details without a condition remove the one held.
        RuleParser::parseRuleDetails(baseMap(), &rule);
        // A key missing from the details means "none", not "unchanged": the condition becomes null
        // and the actions held before are cleared.
        QCOMPARE(rule.stateEvaluator(), nullptr);
        QCOMPARE(rule.actions()->count(), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because a class with Q_OBJECT defined in a source file needs its generated code in the same
// translation unit.
QTEST_GUILESS_MAIN(TestRuleWireFormat)
#include "tst_rulewireformat.moc"
