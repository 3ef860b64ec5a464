/*
 * Checks the one-line wordings RulePartTexts gives for events, actions, conditions, times, kinds
 * and errors, along with the parts RulePartDraft adds to a Rule. One fixture and one RulePartTexts
 * are set up in initTestCase and shared, while each test that needs a Rule builds its own, so
 * added parts never carry over. Expected texts are literals or are assembled from the display
 * names of the fixture's types. In the table-driven tests a _data slot declares columns and rows,
 * and Qt Test runs the slot of the same name once per row.
 */
#include "enginefixture.h"
#include "engine/engine.h"
#include "rulehome.h"
#include "rules/rulemanager.h"
#include "rules/rulepartdraft.h"
#include "rules/ruleparttexts.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/calendaritem.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/eventtype.h"
#include "types/eventtypes.h"
#include "types/interface.h"
#include "types/interfaces.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/repeatingoption.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/statedescriptor.h"
#include "types/stateevaluator.h"
#include "types/stateevaluators.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"
#include "types/timeeventitem.h"

#include <QTest>

#include <memory>

// The rule editor's words for the parts of a rule over the things of the
// rule home, and the parts it adds with their parameters.
class TestRulePartTexts : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> m_fixture;
    // Declared after the fixture because it is given the fixture's things and interfaces: members
    // are destroyed in reverse order, so it goes first even without cleanupTestCase.
    std::unique_ptr<RulePartTexts> m_texts;

    // Looks a thing up by name and gives null while the name is not listed, which the wait in
    // initTestCase relies on. Tests that use the result unchecked need a name that exists in the
    // rule home.
    Thing *thing(const QString &name) const { return m_fixture->thing(name); }

private slots:
    // Qt Test calls this once before the first test. A failing check returns at once and leaves
    // m_texts null, and Qt Test then runs none of the test slots.
    void initTestCase()
    {
        m_fixture = std::make_unique<EngineFixture>();
        // Must come before connectAndFetch, so that the fetch already finds the rule home's things
        // on the server.
        RuleHome::replaceThings(m_fixture->server.home());
        QVERIFY(m_fixture->connectAndFetch());
        // Polls while the event loop runs, until both names are found or the timeout ends. The
        // list of things handed to m_texts below is taken only after this.
        QTRY_VERIFY(thing(QStringLiteral("Hall button")) && thing(QStringLiteral("Desk light")));
        m_texts = std::make_unique<RulePartTexts>();
        m_texts->setThings(m_fixture->thingManager()->things());
        m_texts->setInterfaces(m_fixture->engine->interfaces());
    }

    void cleanupTestCase()
    {
        // The texts go before the fixture whose things and interfaces they were given.
        m_texts.reset();
        m_fixture.reset();
    }

    void valuesAndOperators_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");

        // An invalid QVariant reads as a dash, so a value that is not known still leaves something
        // to see in the line.
        QTest::newRow("unknown") << QVariant() << "—";
        QTest::newRow("yes") << QVariant(true) << "Yes";
        QTest::newRow("no") << QVariant(false) << "No";
        QTest::newRow("number") << QVariant(20.5) << "20.5";
        // The string must come back character for character, neither escaped nor stripped of its
        // tag.
        QTest::newRow("markup stays text") << QVariant(QStringLiteral("<img src=x>")) << "<img src=x>";
    }

    void valuesAndOperators()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(m_texts->valueText(value), text);
        QCOMPARE(m_texts->operatorText(StateDescriptor::ValueOperatorGreaterOrEqual), QStringLiteral("≥"));
        // An operator code without a sign of its own falls back to a question mark. This check and
        // the one before it do not use the row, so they repeat with the same result for each
        // value.
        QCOMPARE(m_texts->operatorText(17), QStringLiteral("?"));
    }

    void partsReadWithTheNamesOfTheirThings()
    {
        Rule rule;
        Thing *light = thing(QStringLiteral("Desk light"));
        Thing *button = thing(QStringLiteral("Hall button"));
        RulePartDraft draft;
        EventType *pressed = button->thingClass()->eventTypes()->findByName(QStringLiteral("pressed"));
        // The rule is new, so the descriptor the draft adds is the one at index 0.
        QVERIFY(draft.addEvent(&rule, button, pressed));
        QCOMPARE(m_texts->eventText(rule.eventDescriptors()->get(0)),
                 QStringLiteral("Hall button: %1").arg(pressed->displayName()));

        ActionType *brightness = light->thingClass()->actionTypes()->findByName(QStringLiteral("brightness"));
        ParamType *level = brightness->paramTypes()->get(0);
        // The draft holds the value under this parameter type, and addAction copies it into the
        // action it builds. It stays in the draft afterwards: the second addAction below gets a
        // parameter too, with no further setParam.
        draft.setParam(level, 40, 0, true);
        QVERIFY(draft.addAction(rule.actions(), light, brightness));
        QCOMPARE(rule.actions()->get(0)->ruleActionParams()->rowCount(), 1);
        QCOMPARE(rule.actions()->get(0)->ruleActionParams()->get(0)->value(), QVariant(40));
        // The single parameter is written as its value and unit, without its own name. The last
        // percent sign has no digit after it, so arg() leaves it alone and replaces only %1.
        QCOMPARE(m_texts->actionText(rule.actions()->get(0)),
                 QStringLiteral("Desk light: %1: 40 %").arg(brightness->displayName()));

        // An interface action is named by the interface's words, not its key.
        QVERIFY(draft.addAction(rule.actions(), nullptr, brightness, QStringLiteral("dimmablelight")));
        // A null thing together with an interface name makes the action address a kind. The
        // parameter then carries the name of its type, here that of level.
        QCOMPARE(rule.actions()->get(1)->interfaceName(), QStringLiteral("dimmablelight"));
        QCOMPARE(rule.actions()->get(1)->ruleActionParams()->get(0)->paramName(), level->name());
        QVERIFY(m_texts->actionText(rule.actions()->get(1)).startsWith(QStringLiteral("Every dimmable light: ")));

        // A thing the server no longer lists, and a type it does not know.
        RuleAction *gone = rule.actions()->createNewRuleAction();
        // Freshly created ids match nothing that is listed, so both lookups fail. Each half of the
        // text has its own fallback: "Unknown thing" for the thing and "unknown action" for the
        // type.
        gone->setThingId(QUuid::createUuid());
        gone->setActionTypeId(QUuid::createUuid());
        rule.actions()->addRuleAction(gone);
        QCOMPARE(m_texts->actionText(gone), QStringLiteral("Unknown thing: unknown action"));
    }

    void anEventParameterIsComparedOnlyWhereAsked_data()
    {
        // The flag goes to setParam as its last argument, and count is the number of parameter
        // comparisons the added event must then hold.
        QTest::addColumn<bool>("used");
        QTest::addColumn<int>("count");

        QTest::newRow("asked") << true << 1;
        QTest::newRow("not asked") << false << 0;
    }

    void anEventParameterIsComparedOnlyWhereAsked()
    {
        QFETCH(bool, used);
        QFETCH(int, count);
        Thing *light = thing(QStringLiteral("Desk light"));
        EventType *changed = light->thingClass()->eventTypes()->findByName(QStringLiteral("brightness"));
        // The get(0) calls below need at least one parameter on this event type.
        QVERIFY(changed && changed->paramTypes()->rowCount() > 0);
        RulePartDraft draft;
        draft.setParam(changed->paramTypes()->get(0), 50, ParamDescriptor::ValueOperatorGreater, used);
        // A value of another type's parameter is passed over.
        ParamType stray;
        // Marked as used, so only its foreign type can keep it out. If the draft did not filter by
        // the event's own parameters, the counts would be 2 and 1 instead of 1 and 0.
        draft.setParam(&stray, 1, 0, true);
        Rule rule;
        QVERIFY(draft.addEvent(&rule, light, changed));
        const ParamDescriptors *params = rule.eventDescriptors()->get(0)->paramDescriptors();
        QCOMPARE(params->rowCount(), count);
        if (count > 0) {
            QCOMPARE(params->get(0)->value(), QVariant(50));
            QCOMPARE(int(params->get(0)->operatorType()), int(ParamDescriptor::ValueOperatorGreater));
            // Only the end is compared: operator, value and the parameter's unit. 50 with the
            // greater operator gives " > 50 %".
            QVERIFY(m_texts->eventText(rule.eventDescriptors()->get(0)).endsWith(QStringLiteral(" > 50 %")));
        }
        // With neither a thing nor an interface name the event has nothing to refer to, so the
        // draft refuses and returns false.
        QVERIFY(!draft.addEvent(&rule, nullptr, changed));
    }

    void aConditionTreeOnOneLine()
    {
        Thing *light = thing(QStringLiteral("Kitchen light"));
        Thing *presence = thing(QStringLiteral("Hall presence"));
        StateType *power = light->thingClass()->stateTypes()->findByName(QStringLiteral("power"));
        StateType *present = presence->thingClass()->stateTypes()->findByName(QStringLiteral("isPresent"));
        Rule rule;
        StateEvaluator *root = rule.createStateEvaluator();
        // Joins the root's own condition with its child's. The child sets no operator, and the
        // expected text shows that it then joins with "and".
        root->setStateOperator(StateEvaluator::StateOperatorOr);
        root->stateDescriptor()->setThingId(light->id());
        root->stateDescriptor()->setStateTypeId(power->id());
        root->stateDescriptor()->setValue(true);
        StateEvaluator *child = root->addChildEvaluator();
        child->stateDescriptor()->setThingId(presence->id());
        child->stateDescriptor()->setStateTypeId(present->id());
        // A value thing and a value state in place of setValue turn the right side of the
        // comparison into another thing's state.
        child->stateDescriptor()->setValueThingId(light->id());
        child->stateDescriptor()->setValueStateTypeId(power->id());
        StateEvaluator *grandchild = child->addChildEvaluator();
        // Named by interface and state key instead of ids, this condition covers a kind and so
        // reads as "Any Lights" with the catalogue's words for the state.
        grandchild->stateDescriptor()->setInterfaceName(QStringLiteral("light"));
        grandchild->stateDescriptor()->setInterfaceState(QStringLiteral("power"));
        grandchild->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorNotEquals);
        grandchild->stateDescriptor()->setValue(false);
        rule.setStateEvaluator(root);

        const QString first = QStringLiteral("Kitchen light: %1 = On").arg(power->displayName());
        // Another thing's state on the right names the thing and its state.
        const QString nested = QStringLiteral("(Hall presence: %1 = Kitchen light: %2 and Any Lights: Light is turned on ≠ Off)")
                .arg(present->displayName(), power->displayName());
        // The tree reads as A or (B and C). The child gets brackets because it has a child of its
        // own and so joins two conditions, while the grandchild stands alone and gets none.
        // Without the brackets it would be unclear which conditions "or" and "and" bind.
        QCOMPARE(m_texts->evaluatorText(root), first + QStringLiteral(" or ") + nested);
    }

    // A part of a kind of thing reads in the catalogue's words for its
    // event, state, action and parameters, and a thing's value with its
    // state's unit; a key of the wire never shows.
    void partsOfAKindReadInWords_data()
    {
        // The part column picks the branch in the test: "action", "event", and anything else is
        // built as a state. An empty paramName means that no parameter is added.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("paramName");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("an action with a parameter")
                << "action" << "notifications" << "notify" << "title" << QVariant(QStringLiteral("Hi"))
                << "Every notification service: Send notification, Title: Hi";
        // The kind is known and keeps its words; only the missing action falls back to "unknown
        // action", and the key "fax" stays out of the text.
        QTest::newRow("an action the catalogue lacks") << "action" << "notifications" << "fax" << "" << QVariant()
                                                       << "Every notification service: unknown action";
        QTest::newRow("an event") << "event" << "button" << "pressed" << "" << QVariant()
                                  << "Any Switches: Button pressed";
        QTest::newRow("an event with a parameter")
                << "event" << "mediaplayer" << "playbackStatus" << "playbackStatus" << QVariant(QStringLiteral("A"))
                << "Any Media players: Playback status changed, Playback status = A";
        // A kind's state has no unit here: 100 reads as "> 100", while the same state key on the
        // single thing Roof producer reads as "> 100 W".
        QTest::newRow("a state") << "state" << "smartmeterproducer" << "currentPower" << "" << QVariant(100)
                                 << "Any Smart meters: Current power > 100";
        // Operator and value are still written when the state has no words, so the comparison
        // keeps its shape.
        QTest::newRow("a state the catalogue lacks") << "state" << "light" << "colour" << "" << QVariant(1)
                                                     << "Any Lights: unknown state > 1";
    }

    void partsOfAKindReadInWords()
    {
        QFETCH(QString, part);
        QFETCH(QString, interfaceName);
        QFETCH(QString, member);
        QFETCH(QString, paramName);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        Rule rule;
        if (part == QLatin1String("action")) {
            RuleAction *action = rule.actions()->createNewRuleAction();
            action->setInterfaceName(interfaceName);
            action->setInterfaceAction(member);
            if (!paramName.isEmpty())
                action->ruleActionParams()->addRuleActionParam(new RuleActionParam(paramName, value));
            rule.actions()->addRuleAction(action);
            QCOMPARE(m_texts->actionText(action), text);
        } else if (part == QLatin1String("event")) {
            EventDescriptor *event = rule.eventDescriptors()->createNewEventDescriptor();
            event->setInterfaceName(interfaceName);
            event->setInterfaceEvent(member);
            if (!paramName.isEmpty()) {
                ParamDescriptor *param = event->paramDescriptors()->createNewParamDescriptor();
                param->setParamName(paramName);
                param->setValue(value);
                event->paramDescriptors()->addParamDescriptor(param);
            }
            rule.eventDescriptors()->addEventDescriptor(event);
            QCOMPARE(m_texts->eventText(event), text);
        } else {
            StateEvaluator *root = rule.createStateEvaluator();
            root->stateDescriptor()->setInterfaceName(interfaceName);
            root->stateDescriptor()->setInterfaceState(member);
            // Set for every state row, which is why their expected texts contain " > " and not the
            // "=" of an operator left unset.
            root->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorGreater);
            root->stateDescriptor()->setValue(value);
            rule.setStateEvaluator(root);
            QCOMPARE(m_texts->stateText(root->stateDescriptor()), text);
        }
    }

    // A thing's state compared with a number reads with the state's unit.
    void aThingsStateReadsWithItsUnit()
    {
        Thing *producer = thing(QStringLiteral("Roof producer"));
        StateType *power = producer->thingClass()->stateTypes()->findByName(QStringLiteral("currentPower"));
        Rule rule;
        StateEvaluator *root = rule.createStateEvaluator();
        root->stateDescriptor()->setThingId(producer->id());
        root->stateDescriptor()->setStateTypeId(power->id());
        root->stateDescriptor()->setValueOperator(StateDescriptor::ValueOperatorGreater);
        root->stateDescriptor()->setValue(100);
        rule.setStateEvaluator(root);
        // The unit comes with the thing's own state type, which is found through the two ids set
        // above.
        QCOMPARE(m_texts->stateText(root->stateDescriptor()), QStringLiteral("Roof producer: Current power > 100 W"));
    }

    // An action's parameter from the starting event or from a thing's state:
    // the choices the rule's events offer, what the draft adds, and its words.
    void actionParametersFromTheEventOrAState()
    {
        Thing *light = thing(QStringLiteral("Desk light"));
        Thing *kitchen = thing(QStringLiteral("Kitchen light"));
        EventType *changed = light->thingClass()->eventTypes()->findByName(QStringLiteral("brightness"));
        ParamType *changedLevel = changed->paramTypes()->get(0);
        ActionType *brightness = light->thingClass()->actionTypes()->findByName(QStringLiteral("brightness"));
        ParamType *level = brightness->paramTypes()->get(0);
        StateType *power = kitchen->thingClass()->stateTypes()->findByName(QStringLiteral("power"));
        Rule rule;
        RulePartDraft draft;
        // A rule without events has no parameters to offer, and the result is an empty list.
        QVERIFY(m_texts->eventParamChoices(&rule).isEmpty());
        // An event without parameters offers nothing.
        Thing *button = thing(QStringLiteral("Hall button"));
        QVERIFY(draft.addEvent(&rule, button, button->thingClass()->eventTypes()->findByName(QStringLiteral("pressed"))));
        QVERIFY(draft.addEvent(&rule, light, changed));
        const QVariantList choices = m_texts->eventParamChoices(&rule);
        // Two events are in the rule by now, but only the light's brings a parameter, so one
        // choice remains.
        QCOMPARE(choices.size(), 1);
        const QVariantMap choice = choices.at(0).toMap();
        QCOMPARE(choice.value(QStringLiteral("text")).toString(),
                 QStringLiteral("Desk light: %1").arg(changed->displayName()));
        QCOMPARE(choice.value(QStringLiteral("paramName")).toString(), changedLevel->displayName());
        // This id and the parameter's id below are the pair that setParamFromEvent takes, so a
        // choice can be passed on without looking anything up again.
        QCOMPARE(choice.value(QStringLiteral("eventTypeId")).toUuid(), changed->id());
        QCOMPARE(choice.value(QStringLiteral("paramTypeId")).toUuid(), changedLevel->id());

        // Until the source is picked the action waits.
        draft.setParamFromEvent(level, QVariant(), QVariant());
        // Both ids are empty here, and sourcesChosen stays false until the parameter's source is
        // complete.
        QVERIFY(!draft.sourcesChosen(brightness));
        draft.setParamFromEvent(level, choice.value(QStringLiteral("eventTypeId")),
                                choice.value(QStringLiteral("paramTypeId")));
        QVERIFY(draft.sourcesChosen(brightness));
        QVERIFY(draft.addAction(rule.actions(), light, brightness));
        const RuleActionParam *fromEvent = rule.actions()->get(0)->ruleActionParams()->get(0);
        // The parameter refers to the event and holds no fixed value, so it must report the first
        // kind of source and not the second.
        QVERIFY(fromEvent->isEventParamBased());
        QVERIFY(!fromEvent->isValueBased());
        // Wrapping the getter's result in QUuid gives both sides of the comparison the same type,
        // which QCOMPARE needs.
        QCOMPARE(QUuid(fromEvent->eventTypeId()), changed->id());
        QCOMPARE(QUuid(fromEvent->eventParamTypeId()), changedLevel->id());
        QCOMPARE(m_texts->actionText(rule.actions()->get(0)),
                 QStringLiteral("Desk light: %1 from the event's %2")
                         .arg(brightness->displayName(), changedLevel->displayName()));

        // Replaces the event source kept for the same parameter. A thing without a state is only
        // half a source, so the action has to wait again until the next call names the state too.
        draft.setParamFromState(level, kitchen->id(), QVariant());
        QVERIFY(!draft.sourcesChosen(brightness));
        draft.setParamFromState(level, kitchen->id(), power->id());
        QVERIFY(draft.sourcesChosen(brightness));
        QVERIFY(draft.addAction(rule.actions(), light, brightness));
        const RuleActionParam *fromState = rule.actions()->get(1)->ruleActionParams()->get(0);
        QVERIFY(fromState->isStateValueBased());
        QCOMPARE(QUuid(fromState->stateThingId()), kitchen->id());
        QCOMPARE(QUuid(fromState->stateTypeId()), power->id());
        QCOMPARE(m_texts->actionText(rule.actions()->get(1)),
                 QStringLiteral("Desk light: %1 from Kitchen light: %2")
                         .arg(brightness->displayName(), power->displayName()));

        // By name for every thing of a kind.
        QVERIFY(draft.addAction(rule.actions(), nullptr, brightness, QStringLiteral("dimmablelight")));
        // The draft still holds the Kitchen light's state from the step before, so this third
        // action gets the same source with no new call.
        const RuleActionParam *byName = rule.actions()->get(2)->ruleActionParams()->get(0);
        QCOMPARE(byName->paramName(), level->name());
        QVERIFY(byName->isStateValueBased());

        // A fixed value again.
        draft.setParam(level, 10, 0, true);
        // The setParam above replaced the state source, so the fourth action holds the plain value
        // 10.
        QVERIFY(draft.addAction(rule.actions(), light, brightness));
        QCOMPARE(rule.actions()->get(3)->ruleActionParams()->get(0)->value(), QVariant(10));
    }

    // Template captions name kinds of things in words, also where the
    // catalogue lacks them; a key never shows.
    void kindsAreNamedInWords_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("words");
        QTest::newRow("meter and chargers") << QStringList{"extendedsmartmeterproducer", "chargers"}
                                            << "Smart meters, EV chargers";
        // Duplicates are dropped by their words and not by their keys: two different keys that
        // both read "Smart meters" leave one entry.
        QTest::newRow("the same words once") << QStringList{"smartmeterproducer", "extendedsmartmeterproducer"}
                                             << "Smart meters";
        // The unknown key leaves no gap and no separator behind, so the text is "EV chargers"
        // alone.
        QTest::newRow("an unknown kind is left out") << QStringList{"nosuchkind", "chargers"} << "EV chargers";
    }

    void kindsAreNamedInWords()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, words);
        // A fresh object with no interfaces set, so the words come from what RulePartTexts has by
        // itself.
        RulePartTexts texts;
        QCOMPARE(texts.interfaceList(names), words);
    }

    void timesAndRepetitions_data()
    {
        // The enum value travels through the table as an int and is cast back to RepeatingMode in
        // the test.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");

        QTest::newRow("once") << int(RepeatingOption::RepeatingModeNone) << "At 07:05, once";
        QTest::newRow("daily") << int(RepeatingOption::RepeatingModeDaily) << "At 07:05, every day";
        QTest::newRow("yearly") << int(RepeatingOption::RepeatingModeYearly) << "At 07:05, every year";
    }

    void timesAndRepetitions()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        TimeEventItem item;
        item.setTime(QTime(7, 5));
        item.repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingMode(mode));
        QCOMPARE(m_texts->timeEventText(&item), text);
        // A default-constructed QTime is invalid, unlike midnight, and reads as dashes.
        QCOMPARE(m_texts->timeText(QTime()), QStringLiteral("--:--"));
    }

    void numbersAndTimesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("time");

        QTest::newRow("C") << "C" << "20.5" << "At 19:05, every day";
        QTest::newRow("German: decimal comma, 24-hour") << "de_DE" << "20,5" << "At 19:05, every day";
        // 19:05 is 7:05 PM on a 12-hour clock, with no leading zero, and the decimal sign stays a
        // point.
        QTest::newRow("American: 12-hour") << "en_US" << "20.5" << "At 7:05 PM, every day";
    }

    void numbersAndTimesFollowTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, value);
        QFETCH(QString, time);
        // The default locale belongs to the whole process. m_texts was created before this change
        // and is shared by the rows, so the expected texts need it to use the current default at
        // each call.
        QLocale::setDefault(QLocale(locale));
        // Runs when the slot is left, also when a failing QCOMPARE returns early. Without it the
        // next tests, which expect texts such as "20.5" and "07:05", would run in the locale of
        // this row.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        // No repeating mode is set on this item, and it reads as "every day".
        TimeEventItem item;
        item.setTime(QTime(19, 5));
        QCOMPARE(m_texts->valueText(QVariant(20.5)), value);
        // Some locale data puts a narrow space before AM/PM.
        QCOMPARE(m_texts->timeEventText(&item).replace(QChar(0x202f), QLatin1Char(' ')), time);
    }

    void aPeriodCountsItsMinutes()
    {
        CalendarItem item;
        item.setStartTime(QTime(6, 30));
        item.setDuration(45);
        // The duration is written as given, in minutes: 45 stays 45, and no end time of 07:15 is
        // worked out. With no repeating option set, the period reads as "every day".
        QCOMPARE(m_texts->calendarText(&item), QStringLiteral("From 06:30 for 45 minute(s), every day"));
    }

    void refusalsInWords_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");

        QTest::newRow("format") << int(RuleManager::RuleErrorInvalidRuleFormat) << "The rule is not built correctly.";
        QTest::newRow("interface") << int(RuleManager::RuleErrorInterfaceNotFound)
                                   << "An interface of the rule does not exist.";
        // A code without words gives an empty string rather than a placeholder, and so does -1
        // below.
        QTest::newRow("unknown") << 99 << QString();
        QTest::newRow("none named") << -1 << QString();
    }

    void refusalsInWords()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(m_texts->errorText(error), text);
    }

    void interfacesOnceInTheirWords()
    {
        // Without an engine the built-in catalogue gives the words.
        RulePartTexts bare;
        // The repeated "light" is dropped and the rest keep the order of their first appearance.
        QCOMPARE(bare.interfaceList({QStringLiteral("light"), QStringLiteral("button"), QStringLiteral("light")}),
                 QStringLiteral("Lights, Switches"));
    }

    // A value reads in the words the thing page shows it in; an action on
    // every thing of a kind names the kind in the singular, and an action's
    // one parameter needs no name beside the action's: a catalogue's
    // parameter is named like its state, as a sentence.
    void valuesReadInTheThingPagesWords_data()
    {
        // Each row fills either interfaceName or thingName, never both, and that decides whether
        // the part is built from keys or from type ids.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<QString>("thingName");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("paramName");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("every light switched on")
                << "action" << "light" << "" << "power" << "power" << QVariant(true)
                << "Every light: Turn lights on or off: On";
        QTest::newRow("every socket switched off")
                << "action" << "powersocket" << "" << "power" << "power" << QVariant(false)
                << "Every power socket: Turn on/off: Off";
        // Only the title is set, yet its name is written, unlike in the rows for a
        // single-parameter action: ", Title: Hi" here against ": On" above.
        QTest::newRow("two parameters keep their names")
                << "action" << "notifications" << "" << "notify" << "title" << QVariant(QStringLiteral("Hi"))
                << "Every notification service: Send notification, Title: Hi";
        QTest::newRow("a thing set to a level")
                << "action" << "" << "Desk light" << "brightness" << "brightness" << QVariant(40)
                << "Desk light: Set brightness: 40 %";
        // The same false reads "No" for this flag but "Off" for a switch, so the words depend on
        // the state and not on the value alone.
        QTest::newRow("a thing's flag compared")
                << "state" << "" << "Hall presence" << "isPresent" << "" << QVariant(false)
                << "Hall presence: Present = No";
        QTest::newRow("a thing's switch compared")
                << "state" << "" << "Kitchen light" << "power" << "" << QVariant(true) << "Kitchen light: Power = On";
        // A condition names the kind in the plural with "Any", where an action says "Every light".
        QTest::newRow("a kind's switch compared")
                << "state" << "light" << "" << "power" << "" << QVariant(false)
                << "Any Lights: Light is turned on = Off";
    }

    void valuesReadInTheThingPagesWords()
    {
        QFETCH(QString, part);
        QFETCH(QString, interfaceName);
        QFETCH(QString, thingName);
        QFETCH(QString, member);
        QFETCH(QString, paramName);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        Thing *named = thingName.isEmpty() ? nullptr : thing(thingName);
        // Stops a row whose thing is not found. Otherwise named would be null and the row would be
        // built as a part of a kind with an empty interface name.
        QVERIFY(thingName.isEmpty() || named);
        Rule rule;
        if (part == QLatin1String("action")) {
            RuleAction *action = rule.actions()->createNewRuleAction();
            if (named) {
                const ActionType *type = named->thingClass()->actionTypes()->findByName(member);
                QVERIFY(type);
                action->setThingId(named->id());
                action->setActionTypeId(type->id());
                auto *param = new RuleActionParam(action);
                // For a thing the parameter is identified by the id of its type, so paramName must
                // be one of this action's parameters. The branch for a kind stores the name
                // itself.
                param->setParamTypeId(type->paramTypes()->findByName(paramName)->id());
                param->setValue(value);
                action->ruleActionParams()->addRuleActionParam(param);
            } else {
                action->setInterfaceName(interfaceName);
                action->setInterfaceAction(member);
                action->ruleActionParams()->addRuleActionParam(new RuleActionParam(paramName, value));
            }
            rule.actions()->addRuleAction(action);
            QCOMPARE(m_texts->actionText(action), text);
        } else {
            StateEvaluator *root = rule.createStateEvaluator();
            if (named) {
                root->stateDescriptor()->setThingId(named->id());
                root->stateDescriptor()->setStateTypeId(named->thingClass()->stateTypes()->findByName(member)->id());
            } else {
                root->stateDescriptor()->setInterfaceName(interfaceName);
                root->stateDescriptor()->setInterfaceState(member);
            }
            // No operator is set in this test, which is why the state rows read "=".
            root->stateDescriptor()->setValue(value);
            rule.setStateEvaluator(root);
            QCOMPARE(m_texts->stateText(root->stateDescriptor()), text);
        }
    }

    // Every kind that a rule can act on has its own words after "Every".
    void everyKindThatActsIsNamedInTheSingular()
    {
        const Interfaces *catalogue = m_fixture->engine->interfaces();
        int kinds = 0;
        for (const Interface *kind : catalogue->items()) {
            // A kind without actions cannot stand in an action, and get(0) below would have
            // nothing to return.
            if (kind->actionTypes()->rowCount() == 0)
                continue;
            ++kinds;
            Rule rule;
            RuleAction *action = rule.actions()->createNewRuleAction();
            action->setInterfaceName(kind->name());
            // The first action is enough, since only the words before it are checked.
            action->setInterfaceAction(kind->actionTypes()->get(0)->name());
            rule.actions()->addRuleAction(action);
            const QString text = m_texts->actionText(action);
            // This opening is the general wording for a kind that has no singular of its own. The
            // message gives the kind's key and the full text, so a failure shows which kind lacks
            // its words.
            QVERIFY2(!text.startsWith(QStringLiteral("Every thing of the kind")),
                     qPrintable(kind->name() + QStringLiteral(": ") + text));
        }
        // Without this an empty or badly loaded catalogue would pass, because the loop would then
        // check nothing.
        QVERIFY(kinds > 20);
    }
};

// Runs the tests on a QCoreApplication, which supplies the event loop the wait in initTestCase
// needs without a display.
QTEST_GUILESS_MAIN(TestRulePartTexts)

#include "tst_ruleparttexts.moc"
