/*
 * Turns rule templates into rules by choosing things for their slots, and checks the rules that
 * come out. The template catalogue and a connected engine are set up once and shared by the tests.
 * Most tests find a template by its description, hand it to a filler together with the engine's
 * interfaces, give each slot its things and fill a local rule. The slot list, the questions and
 * the rule name are read from the filler along the way. The last tests take the same steps by
 * hand, as a user would, and try a filler without a template.
 */
#include "enginefixture.h"
#include "engine/engine.h"
#include "rulehome.h"
#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/rulefiller.h"
#include "rules/rulemanager.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/timedescriptortemplate.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/eventdescriptor.h"
#include "types/eventdescriptors.h"
#include "types/eventtype.h"
#include "types/eventtypes.h"
#include "types/interface.h"
#include "types/interfaces.h"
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
#include "types/thingclass.h"
#include "types/timedescriptor.h"
#include "types/timeeventitems.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The filling of the carried rule templates with the things of the rule
// home, as the template road does it.
class TestRuleFiller : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> m_fixture;
    // Owns the templates that the fillers receive as plain pointers, so it has to outlive each
    // filler. A change made to a template would carry over into later tests.
    std::unique_ptr<RuleTemplates> m_catalogue;

    // Usable once initTestCase has made the fixture; it reads the engine without a check.
    Interfaces *interfaces() const { return m_fixture->engine->interfaces(); }

    // The description must match exactly, and the first match wins. A description that isn't in
    // the catalogue gives null.
    RuleTemplate *ruleTemplate(const QString &description) const
    {
        for (RuleTemplate *t : m_catalogue->items()) {
            if (t->description() == description)
                return t;
        }
        return nullptr;
    }

    // Keeps the order of the names, which the tests rely on: the rule name lists the things, and
    // the actions follow each other, in the order chosen.
    QList<Thing *> things(const QStringList &names) const
    {
        QList<Thing *> result;
        for (const QString &name : names)
            result.append(m_fixture->thing(name));
        return result;
    }

    // Falls back to the key itself when the engine doesn't know the interface.
    QString displayName(const QString &interfaceName) const
    {
        const Interface *found = interfaces()->findByName(interfaceName);
        return found ? found->displayName() : interfaceName;
    }

    // A filler over the template with each slot's things given as
    // "0=Hall button|1=Desk light,Kitchen light"; an empty list is "any".
    std::unique_ptr<RuleFiller> filler(const QString &description, const QString &choices) const
    {
        auto result = std::make_unique<RuleFiller>();
        result->setInterfaces(interfaces());
        result->setRuleTemplate(ruleTemplate(description));
        // "0=Hall button|1=Desk light,Kitchen light" gives slot 0 one thing and slot 1 two. Empty
        // choices make no call, so the slots stay open, while "0=" does call choose, with an empty
        // list.
        for (const QString &choice : choices.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            // Takes everything after the first "=", so a name that holds another "=" stays whole.
            const QString names = choice.section(QLatin1Char('='), 1);
            result->choose(choice.section(QLatin1Char('='), 0, 0).toInt(),
                           things(names.split(QLatin1Char(','), Qt::SkipEmptyParts)));
        }
        return result;
    }

    // Writes each slot as its part, selection id and mode, in the filler's order: a button and
    // several lights read "event0:device action1:devices".
    static QString slotSignature(const RuleFiller &filler)
    {
        // Both arrays are indexed by the enum values of the slot, so their order has to match
        // RuleFiller's parts and modes; a new value there needs an entry here.
        static const char *parts[] = {"event", "state", "action", "exitAction"};
        static const char *modes[] = {"device", "devices", "any", "interface"};
        QStringList result;
        for (const RuleFiller::Slot &slot : filler.slotList())
            result.append(QStringLiteral("%1%2:%3").arg(QLatin1String(parts[slot.part])).arg(slot.selectionId)
                                  .arg(QLatin1String(modes[slot.mode])));
        return result.join(QLatin1Char(' '));
    }

    // For actions whose params are told apart by name. Params with the same name, or with none,
    // would fall on one key and the last would win.
    static QVariantMap paramsByName(const RuleAction *action)
    {
        QVariantMap byName;
        for (int i = 0; i < action->ruleActionParams()->rowCount(); ++i) {
            const RuleActionParam *param = action->ruleActionParams()->get(i);
            byName.insert(param->paramName(), param->value());
        }
        return byName;
    }

private slots:
    void initTestCase()
    {
        m_catalogue = std::make_unique<RuleTemplates>(QStringLiteral(RULE_TEMPLATE_FOLDER));
        // Stops the run here if the template folder yielded nothing, as the lookups by description
        // would all give null.
        QVERIFY(m_catalogue->rowCount() > 0);
        m_fixture = std::make_unique<EngineFixture>();
        // The server's home is changed before the engine connects, so that the first fetch already
        // brings the things the tests name.
        RuleHome::replaceThings(m_fixture->server.home());
        QVERIFY(m_fixture->connectAndFetch());
        // Keeps the event loop turning until both things are there, as the slots that follow use
        // them without waiting.
        QTRY_VERIFY(m_fixture->thing(QStringLiteral("Hall button")) && m_fixture->thing(QStringLiteral("Desk light")));
    }

    void cleanupTestCase()
    {
        // Ends the engine and server ahead of the catalogue. Left to the destructor, the members
        // would go in reverse order, catalogue first.
        m_fixture.reset();
    }

    void slotsFollowThePartsAndTheirModes_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("asked");

        QTest::newRow("a button and several lights") << "Turn on lights" << "event0:device action1:devices" << 2;
        // Slot 1 serves the condition, the action and the exit action of this template, yet it is
        // listed once, under the part where it was first met.
        QTest::newRow("a slot met again is the same slot") << "Switch a light" << "event0:device state1:device" << 2;
        // The interface slot is listed but not asked for, so two slots give one question to the
        // user.
        QTest::newRow("an interface action asks for no thing")
                << "Turn off all lights" << "event0:device action1:interface" << 1;
        // A slot in mode any is still asked for: the user may pick a thing or leave it open.
        QTest::newRow("a condition slot may be any")
                << "Turn on something while being present" << "state0:any action1:device" << 2;
    }

    void slotsFollowThePartsAndTheirModes()
    {
        QFETCH(QString, description);
        QFETCH(QString, signature);
        QFETCH(int, asked);
        // Checked ahead of the filler, so a template that was renamed fails here by its
        // description and not later as an empty signature.
        QVERIFY(ruleTemplate(description));
        const auto f = filler(description, QString());
        QCOMPARE(slotSignature(*f), signature);
        QCOMPARE(f->askedSlotCount(), asked);
        QVERIFY(f->choosing());
    }

    void theRuleIsNamedAfterTheChoices_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<QString>("name");

        // The chosen things stand in the name in the order given, joined by a comma and a space.
        QTest::newRow("several things joined") << "Turn on lights" << "0=Hall button|1=Desk light,Kitchen light"
                                               << "Hall button turns on Desk light, Kitchen light";
        QTest::newRow("a reused slot") << "Switch a light" << "0=Hall button|1=Kitchen light"
                                       << "Hall button switches Kitchen light";
        QTest::newRow("an interface slot") << "Turn off all lights" << "0=Hall button|1="
                                           << "Turn off everything with Hall button";
        // The "%presencesensor" is this test's own mark. The test puts the interface's display
        // name in its place, as that text comes from the engine and can't stand in the table.
        QTest::newRow("any of an interface") << "Turn on something while being present" << "0=|1=Desk light"
                                             << "Turn on Desk light while any %presencesensor reports presence";
    }

    void theRuleIsNamedAfterTheChoices()
    {
        QFETCH(QString, description);
        QFETCH(QString, choices);
        QFETCH(QString, name);
        name.replace(QStringLiteral("%presencesensor"), displayName(QStringLiteral("presencesensor")));
        const auto f = filler(description, choices);
        // The name is already known before filling, so it is compared twice: as the filler offers
        // it and as the rule receives it.
        QCOMPARE(f->ruleName(), name);
        Rule rule;
        QVERIFY(f->fill(&rule));
        QCOMPARE(rule.name(), name);
    }

    void aButtonAndTwoLightsGiveOneActionPerLight()
    {
        const auto f = filler(QStringLiteral("Turn on lights"), QStringLiteral("0=Hall button|1=Desk light,Kitchen light"));
        Rule rule;
        QVERIFY(f->fill(&rule));
        const Thing *button = m_fixture->thing(QStringLiteral("Hall button"));
        QCOMPARE(rule.eventDescriptors()->rowCount(), 1);
        QCOMPARE(rule.eventDescriptors()->get(0)->thingId(), button->id());
        // The template gives the event by name and the rule needs its id, so the expected id is
        // looked up in the button's own thing class.
        QCOMPARE(rule.eventDescriptors()->get(0)->eventTypeId(),
                 button->thingClass()->eventTypes()->findByName(QStringLiteral("pressed"))->id());
        const QList<Thing *> lights = things({QStringLiteral("Desk light"), QStringLiteral("Kitchen light")});
        QCOMPARE(rule.actions()->rowCount(), 2);
        // One slot with two things becomes two actions, in the order chosen: action 0 for the desk
        // light, action 1 for the kitchen light. Each takes its ids from its own light's class.
        for (int i = 0; i < lights.size(); ++i) {
            const RuleAction *filled = rule.actions()->get(i);
            const ActionType *power = lights.at(i)->thingClass()->actionTypes()->findByName(QStringLiteral("power"));
            QCOMPARE(filled->thingId(), lights.at(i)->id());
            QCOMPARE(filled->actionTypeId(), power->id());
            QCOMPARE(filled->ruleActionParams()->rowCount(), 1);
            QCOMPARE(filled->ruleActionParams()->get(0)->paramTypeId(),
                     power->paramTypes()->findByName(QStringLiteral("power"))->id());
            QCOMPARE(filled->ruleActionParams()->get(0)->value(), QVariant(true));
        }
        // The template has neither part, and filling must not leave an empty one behind.
        QCOMPARE(rule.exitActions()->rowCount(), 0);
        QVERIFY(!rule.stateEvaluator());
    }

    void aFilledSlotIsReusedByLaterParts()
    {
        const auto f = filler(QStringLiteral("Switch a light"), QStringLiteral("0=Hall button|1=Kitchen light"));
        Rule rule;
        QVERIFY(f->fill(&rule));
        const QUuid light = m_fixture->thing(QStringLiteral("Kitchen light"))->id();
        // The light was chosen once, for slot 1, and must turn up in all three places: condition,
        // action and exit action.
        QCOMPARE(rule.stateEvaluator()->stateDescriptor()->thingId(), light);
        QCOMPARE(rule.actions()->get(0)->thingId(), light);
        QCOMPARE(rule.exitActions()->get(0)->thingId(), light);
        // The exit action reuses the thing but keeps its own value, here false for power.
        QCOMPARE(rule.exitActions()->get(0)->ruleActionParams()->get(0)->value(), QVariant(false));
    }

    void anInterfaceActionNamesNoThing()
    {
        // Slot 1 gets no choice at all, and the rule can still be filled because an interface slot
        // needs none.
        const auto f = filler(QStringLiteral("Turn off all lights"), QStringLiteral("0=Hall button"));
        QVERIFY(!f->choosing() || f->askedSlotCount() == 1);
        Rule rule;
        QVERIFY(f->fill(&rule));
        const RuleAction *filled = rule.actions()->get(0);
        // The expected name goes through the same lookup in the engine, so the test doesn't depend
        // on which name that gives for "light".
        QCOMPARE(filled->interfaceName(), interfaces()->preferredInterfaceName(QStringLiteral("light")));
        QCOMPARE(filled->interfaceAction(), QStringLiteral("power"));
        // With no thing there is no thing class to take type ids from, so the action and its param
        // are addressed by name.
        QVERIFY(filled->thingId().isNull());
        QCOMPARE(filled->ruleActionParams()->get(0)->paramName(), QStringLiteral("power"));
        QCOMPARE(filled->ruleActionParams()->get(0)->value(), QVariant(false));
    }

    void anyThingLeavesTheConditionOnTheInterface()
    {
        // The empty list for slot 0 stands for any presence sensor. The condition then names an
        // interface and its state, and its thing id stays null.
        const auto f = filler(QStringLiteral("Turn on something while being present"), QStringLiteral("0=|1=Desk light"));
        Rule rule;
        QVERIFY(f->fill(&rule));
        const StateDescriptor *descriptor = rule.stateEvaluator()->stateDescriptor();
        QCOMPARE(descriptor->interfaceName(), QStringLiteral("presencesensor"));
        QCOMPARE(descriptor->interfaceState(), QStringLiteral("isPresent"));
        QVERIFY(descriptor->thingId().isNull());
    }

    void placeholdersInParamTexts_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("data");

        // "%id" is replaced below with the light's id, which isn't known when the table is
        // written.
        QTest::newRow("a thing's name and id") << "Notify me when a thing gets disconnected" << "Kitchen light"
                                                << "Kitchen light has disconnected" << "open=%id";
        // No thing is chosen, so the body speaks of "A thing" and the "$0" in the data stays as it
        // is.
        QTest::newRow("an interface slot") << "Notify me when a device runs out of battery" << ""
                                           << "A thing runs out of battery" << "open=$0";
    }

    void placeholdersInParamTexts()
    {
        QFETCH(QString, description);
        QFETCH(QString, thing);
        QFETCH(QString, body);
        QFETCH(QString, data);
        // "Kitchen light" gives "0=Kitchen light|1=", and an empty thing gives "0=|1=", so slot 1
        // stays open in both rows.
        const auto f = filler(description, QStringLiteral("0=%1|1=").arg(thing));
        Rule rule;
        QVERIFY(f->fill(&rule));
        const QVariantMap byName = paramsByName(rule.actions()->get(0));
        QCOMPARE(byName.value(QStringLiteral("body")).toString(), body);
        if (!thing.isEmpty())
            data.replace(QStringLiteral("%id"), m_fixture->thing(thing)->id().toString());
        QCOMPARE(byName.value(QStringLiteral("data")).toString(), data);
    }

    void aChangedTimeItemLeavesTheTemplateAlone()
    {
        const auto f = filler(QStringLiteral("Schedule an irrigation"), QStringLiteral("0="));
        QCOMPARE(f->calendarItems().size(), 1);
        // The variant holds a pointer to the filler's item, so the changes made through it are
        // what fill later puts into the rule.
        auto *item = f->calendarItems().at(0).value<CalendarItem *>();
        QCOMPARE(item->duration(), 20);
        item->setDuration(45);
        // The repeating option is an object inside the item. Changing it as well shows that the
        // filler's item doesn't share it with the template.
        item->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeWeekly);
        Rule rule;
        QVERIFY(f->fill(&rule));
        QCOMPARE(rule.timeDescriptor()->calendarItems()->rowCount(), 1);
        QCOMPARE(rule.timeDescriptor()->calendarItems()->get(0)->duration(), 45);
        const CalendarItemTemplate *kept =
                f->ruleTemplate()->timeDescriptorTemplate()->calendarItemTemplates()->get(0);
        // The template still has its 20 and its daily repeat while the rule has 45, so the next
        // filler over the same template starts from the original values.
        QCOMPARE(kept->duration(), 20);
        QCOMPARE(kept->repeatingOption()->repeatingMode(), RepeatingOption::RepeatingModeDaily);
        // The rule owns the items it was given; the filler lists none left.
        QVERIFY(f->calendarItems().isEmpty());
    }

    void aValueTheTemplateLeavesOpenIsAskedFor_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("answered") << true << QVariant(42);
        // The value is left empty here because the default is read from the param type once the
        // question is known.
        QTest::newRow("left at the default") << false << QVariant();
    }

    void aValueTheTemplateLeavesOpenIsAskedFor()
    {
        QFETCH(bool, answered);
        QFETCH(QVariant, value);
        // Built by hand and not with filler(), since the questions must also be looked at before a
        // thing is chosen.
        auto f = std::make_unique<RuleFiller>();
        f->setInterfaces(interfaces());
        f->setRuleTemplate(ruleTemplate(QStringLiteral("Wake up with light")));
        // A question depends on the param type of the chosen thing, so there is none while the
        // slot is still open.
        QVERIFY(f->questions().isEmpty());
        f->chooseThing(m_fixture->thing(QStringLiteral("Desk light")));
        QVERIFY(!f->choosing());
        const QVariantList questions = f->questions();
        QCOMPARE(questions.size(), 1);
        const QVariantMap question = questions.at(0).toMap();
        // The key is made of the part, the action's position and the param name. The 1 in it is
        // the same index used below to read the filled action.
        QCOMPARE(question.value(QStringLiteral("key")).toString(), QStringLiteral("action/1/brightness"));
        const auto *paramType = question.value(QStringLiteral("paramType")).value<ParamType *>();
        QVERIFY(paramType);
        QCOMPARE(paramType->name(), QStringLiteral("brightness"));
        QVERIFY(question.value(QStringLiteral("text")).toString().contains(QStringLiteral("Desk light")));
        // An answer goes back under the key its question came with. Without one, fill must use the
        // default of the param type and still succeed.
        if (answered)
            f->setAnswer(question.value(QStringLiteral("key")).toString(), value);
        else
            value = paramType->defaultValue();
        Rule rule;
        QVERIFY(f->fill(&rule));
        QCOMPARE(rule.actions()->rowCount(), 2);
        QCOMPARE(rule.actions()->get(1)->ruleActionParams()->rowCount(), 1);
        QCOMPARE(rule.actions()->get(1)->ruleActionParams()->get(0)->value(), value);
        // The template may start by a time event or a calendar item; either will do, as long as
        // one of them reached the rule.
        QVERIFY(rule.timeDescriptor()->timeEventItems()->rowCount() + rule.timeDescriptor()->calendarItems()->rowCount() > 0);
    }

    // The question names the kind of thing and its part in the rule, never
    // an interface key; a button is pressed and a switch switched.
    void eachStepAsksInWords_data()
    {
        // The part and mode travel as plain ints, which need no metatype of their own, and are
        // cast back in the test.
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("question");
        QTest::newRow("a button starts it") << "button" << int(RuleFiller::PartEvent) << int(RuleFiller::SlotModeDevice)
                                            << "Which button starts the rule when pressed?";
        // Any and a single thing are asked for in the same words.
        QTest::newRow("any button starts it") << "button" << int(RuleFiller::PartEvent)
                                              << int(RuleFiller::SlotModeAny)
                                              << "Which button starts the rule when pressed?";
        // A multibutton is called a button too, and the mode for several things puts the noun and
        // the verb in the plural.
        QTest::newRow("buttons of several kinds start it")
                << "multibutton" << int(RuleFiller::PartEvent) << int(RuleFiller::SlotModeDevices)
                << "Which buttons start the rule when pressed?";
        QTest::newRow("a power switch starts it")
                << "powerswitch" << int(RuleFiller::PartEvent) << int(RuleFiller::SlotModeDevice)
                << "Which switch starts the rule when switched?";
        // Kinds without words of their own put the title in front. The test passes "Lights" as the
        // title in each row, whatever the interface.
        QTest::newRow("another kind starts it") << "light" << int(RuleFiller::PartEvent)
                                                << int(RuleFiller::SlotModeDevice)
                                                << "Lights: Which one starts the rule?";
        QTest::newRow("a condition") << "light" << int(RuleFiller::PartState) << int(RuleFiller::SlotModeDevice)
                                     << "Lights: Which one does the rule look at?";
        // The button's own wording belongs to events; as a condition it gets the general question,
        // again with the fixed title.
        QTest::newRow("a button's condition") << "button" << int(RuleFiller::PartState)
                                              << int(RuleFiller::SlotModeDevice)
                                              << "Lights: Which one does the rule look at?";
        QTest::newRow("several act") << "light" << int(RuleFiller::PartAction) << int(RuleFiller::SlotModeDevices)
                                     << "Lights: Which ones should act?";
        // An exit action is asked for in the same words as an action.
        QTest::newRow("on leaving") << "light" << int(RuleFiller::PartExitAction) << int(RuleFiller::SlotModeDevice)
                                    << "Lights: Which one should act?";
    }

    void eachStepAsksInWords()
    {
        QFETCH(QString, interfaceName);
        QFETCH(int, part);
        QFETCH(int, mode);
        QFETCH(QString, question);
        // The wording comes from a static function, so this test needs neither a template nor the
        // engine.
        QCOMPARE(RuleFiller::slotQuestion(interfaceName, QStringLiteral("Lights"), RuleFiller::Part(part),
                                          RuleFiller::SlotMode(mode)),
                 question);
    }

    // The road: one thing, several ticked ones, or any; each step moves on.
    void theRoadWalksTheAskedSlots()
    {
        RuleFiller f;
        f.setInterfaces(interfaces());
        // Attached before the template is set, so the count also takes in the signal for the first
        // step.
        QSignalSpy steps(&f, &RuleFiller::stepChanged);
        f.setRuleTemplate(ruleTemplate(QStringLiteral("Turn on lights")));
        QCOMPARE(f.slotMode(), RuleFiller::SlotModeDevice);
        QCOMPARE(f.slotTitle(), displayName(f.slotInterfaceName()));
        QCOMPARE(f.slotQuestion(), QStringLiteral("Which button starts the rule when pressed?"));
        f.chooseThing(m_fixture->thing(QStringLiteral("Hall button")));
        QCOMPARE(f.step(), 1);
        QCOMPARE(f.slotMode(), RuleFiller::SlotModeDevices);
        // Nothing is ticked yet, so the call is refused and the road stays on this slot.
        QVERIFY(!f.chooseChecked());
        Thing *desk = m_fixture->thing(QStringLiteral("Desk light"));
        Thing *kitchen = m_fixture->thing(QStringLiteral("Kitchen light"));
        f.setChecked(desk, true);
        f.setChecked(kitchen, true);
        // Unticking and ticking again must not count the light twice: the count ends at 2, and the
        // name at the end lists the desk light first.
        f.setChecked(kitchen, false);
        f.setChecked(kitchen, true);
        QCOMPARE(f.checkedCount(), 2);
        QVERIFY(f.isChecked(desk));
        QVERIFY(f.chooseChecked());
        QVERIFY(!f.choosing());
        // The ticks belong to one step and are gone once they have been taken over as its choice.
        QCOMPARE(f.checkedCount(), 0);
        // A lower bound, for the template and the two choices, so further signals in between do no
        // harm.
        QVERIFY(steps.count() >= 3);
        // Nothing is left to choose: a late click changes nothing.
        f.chooseAny();
        QCOMPARE(f.ruleName(), QStringLiteral("Hall button turns on Desk light, Kitchen light"));
    }

    void withoutATemplateNothingIsFilled()
    {
        RuleFiller f;
        Rule rule;
        rule.setName(QStringLiteral("kept"));
        // Filling is refused before the rule is touched, which the name set beforehand shows.
        QVERIFY(!f.fill(&rule));
        QCOMPARE(rule.name(), QStringLiteral("kept"));
        QVERIFY(!f.choosing());
        QCOMPARE(f.slotCount(), 0);
    }
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestRuleFiller)

#include "tst_rulefiller.moc"
