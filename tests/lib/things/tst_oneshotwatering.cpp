/*
 * Checks OneShotWatering and the UpcomingWaterings model with a test home that has irrigation
 * things added. The things are added before the engine connects, so it fetches them with the rest
 * of the home and thing() can find them by name. Rules from createRule() are inspected through
 * RulePacker, in the map form they are written to. The list test instead fills its own Rules and
 * Tags, joins them through a TagsProxyModel, and moves the time by calling setNow() with no
 * waiting for the clock.
 */
#include "enginefixture.h"
#include "irrigationhome.h"

#include "engine/engine.h"
#include "rules/rulepacker.h"
#include "things/oneshotwatering.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "things/tags.h"
#include "things/tagsproxymodel.h"
#include "things/upcomingwaterings.h"
#include "types/calendaritem.h"
#include "types/calendaritems.h"
#include "types/rule.h"
#include "types/rules.h"
#include "types/timedescriptor.h"

#include <QAbstractItemModelTester>

#include <QtTest>

#include <memory>

// A one-shot watering built for the things of a connected engine: which
// things it waters, the rule it makes, how it reads the rule back, and
// which waterings are still to come.
class TestOneShotWatering : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> m_fixture;

    // Takes the id from the server's home and the object from the engine's list, so a thing that
    // comes back has really been fetched.
    Thing *thing(const QString &name) const
    {
        return m_fixture->engine->thingManager()->things()->getThing(m_fixture->server.home().thingId(name));
    }

    // Builds a rule with the one part the list test needs, a calendar item with a start and a
    // length. It has no actions, and the caller takes over the new object.
    static Rule *wateringRule(const QUuid &id, const QDateTime &start, int minutes)
    {
        auto *rule = new Rule(id);
        auto *once = new CalendarItem();
        once->setDateTime(start);
        once->setDuration(minutes);
        rule->timeDescriptor()->calendarItems()->addCalendarItem(once);
        return rule;
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        // Has to come before connectAndFetch(), which loads the things that the home holds at that
        // moment.
        IrrigationHome::addTo(m_fixture->server.home());
        // If this check fails, QtTest skips the test function, so the tests can rely on a
        // connected engine.
        QVERIFY(m_fixture->connectAndFetch());
    }

    void cleanup() { m_fixture.reset(); }

    void onlyAnIrrigationThingWithPowerIsWatered_data()
    {
        QTest::addColumn<QString>("thingName");
        QTest::addColumn<bool>("waters");

        QTest::newRow("the sprinkler") << QStringLiteral("Garden sprinkler") << true;
        // Keeps the two conditions apart: a power action alone must not make a thing count as one
        // to water.
        QTest::newRow("a wallbox with a power action") << QStringLiteral("Garage wallbox") << false;
        QTest::newRow("a light") << QStringLiteral("Living room light") << false;
    }

    void onlyAnIrrigationThingWithPowerIsWatered()
    {
        QFETCH(QString, thingName);
        QFETCH(bool, waters);

        OneShotWatering watering;
        Thing *target = thing(thingName);
        QVERIFY(target);
        QCOMPARE(watering.canWater(target), waters);
        // createRule() has to agree with canWater(): a refused thing yields null and not an empty
        // rule. The caller owns the result, hence the unique_ptr.
        std::unique_ptr<Rule> rule(watering.createRule(target, QDateTime::currentDateTime().addSecs(3600), 20));
        QCOMPARE(rule != nullptr, waters);
        QVERIFY(!watering.canWater(nullptr));
    }

    // Packs the created rule and checks the map, since that shows the calendar item, the actions
    // and their params together.
    void theRuleSwitchesOnOnceAndOffAfterTheMinutes()
    {
        OneShotWatering watering;
        const QDateTime start(QDate(2026, 12, 14), QTime(6, 30));
        std::unique_ptr<Rule> rule(watering.createRule(thing(QStringLiteral("Garden sprinkler")), start, 25));
        QVERIFY(rule);

        RulePacker packer;
        const std::optional<QVariantMap> written = packer.packRule(rule.get());
        // Stops here with the packer's own message when packing fails, because the optional is
        // dereferenced next.
        QVERIFY2(written, qPrintable(packer.errorString()));
        const QVariantMap packed = *written;
        const QVariantList calendar = packed.value(QStringLiteral("timeDescriptor")).toMap()
                                              .value(QStringLiteral("calendarItems")).toList();
        QCOMPARE(calendar.count(), 1);
        const QVariantMap once = calendar.first().toMap();
        // The start is written as seconds since the epoch, and the length below as plain minutes.
        QCOMPARE(once.value(QStringLiteral("datetime")).toLongLong(), start.toSecsSinceEpoch());
        QCOMPARE(once.value(QStringLiteral("duration")).toInt(), 25);
        QCOMPARE(once.value(QStringLiteral("repeating")).toMap().value(QStringLiteral("mode")).toString(),
                 QStringLiteral("RepeatingModeNone"));
        const QUuid power = m_fixture->server.home().actionTypeId(QStringLiteral("sampleIrrigation"),
                                                                  QStringLiteral("power"));
        // The normal actions run when the watering begins and the exit actions when its time is
        // over. Both must therefore hold one power action for the sprinkler, with true in the
        // first list and false in the second.
        for (const auto &[key, on] : {std::pair{"actions", true}, std::pair{"exitActions", false}}) {
            const QVariantList actions = packed.value(QLatin1String(key)).toList();
            QCOMPARE(actions.count(), 1);
            const QVariantMap action = actions.first().toMap();
            QCOMPARE(action.value(QStringLiteral("thingId")).toUuid(), IrrigationHome::sprinklerId());
            QCOMPARE(action.value(QStringLiteral("actionTypeId")).toUuid(), power);
            const QVariantMap param = action.value(QStringLiteral("ruleActionParams")).toList().value(0).toMap();
            // The param of the power action has the same id as the action type itself.
            QCOMPARE(param.value(QStringLiteral("paramTypeId")).toUuid(), power);
            QCOMPARE(param.value(QStringLiteral("value")).toBool(), on);
        }
        // Time alone starts the rule, so no event may be attached to it.
        QVERIFY(packed.value(QStringLiteral("eventDescriptors")).toList().isEmpty());
    }

    void noRuleWithoutMinutesOrStart_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("minutes");

        QTest::newRow("no minutes") << QDateTime::currentDateTime() << 0;
        QTest::newRow("negative minutes") << QDateTime::currentDateTime() << -5;
        // A default-constructed QDateTime is invalid, and the 20 minutes are fine, so the missing
        // start alone has to rule this one out.
        QTest::newRow("no start") << QDateTime() << 20;
    }

    void noRuleWithoutMinutesOrStart()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, minutes);
        OneShotWatering watering;
        QVERIFY(!watering.createRule(thing(QStringLiteral("Garden sprinkler")), start, minutes));
    }

    void aRuleIsDescribedByItsDayStartAndEnd()
    {
        OneShotWatering watering;
        const QDateTime start(QDate(2026, 12, 14), QTime(6, 30));
        std::unique_ptr<Rule> rule(watering.createRule(thing(QStringLiteral("Garden sprinkler")), start, 25));
        const QString text = watering.describe(rule.get());
        // 25 minutes after 06:30 is 06:55. The date follows the default locale, so the expected
        // text is built with that same locale and does not depend on the machine's settings.
        const QLocale locale;
        // The times to the minute.
        QCOMPARE(text, QStringLiteral("%1, 06:30 to 06:55").arg(locale.toString(start.date(), QLocale::ShortFormat)));
        QVERIFY(watering.describe(nullptr).isEmpty());
        // A rule without a one-off calendar item is no one-shot.
        Rule other;
        QVERIFY(watering.describe(&other).isEmpty());
    }

    void aNewOneShotStartsAtTheNextQuarterOfAnHour_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QTime>("proposed");

        QTest::newRow("within a quarter") << QTime(6, 7, 30) << QTime(6, 15);
        // The proposed start lies strictly after now, so a time exactly on a quarter moves on to
        // the next one: 06:15 gives 06:30.
        QTest::newRow("on a quarter") << QTime(6, 15) << QTime(6, 30);
        // Rounding up carries into the hour: 06:59 gives 07:00.
        QTest::newRow("before the hour") << QTime(6, 59) << QTime(7, 0);
    }

    void aNewOneShotStartsAtTheNextQuarterOfAnHour()
    {
        QFETCH(QTime, now);
        QFETCH(QTime, proposed);
        OneShotWatering watering;
        const QDate day(2026, 6, 1);
        // UTC has no daylight saving shift, so the quarters come out the same wherever the test
        // runs.
        QCOMPARE(watering.proposedStart(QDateTime(day, now, Qt::UTC)), QDateTime(day, proposed, Qt::UTC));
    }

    void onlyWateringsStillToComeOrUnderWayAreListed()
    {
        // Read once and used for all starts below, so the distances between them stay exact
        // however long the test takes.
        const QDateTime now = QDateTime::currentDateTime();
        const QString sprinkler = thing(QStringLiteral("Garden sprinkler"))->id().toString();
        Rules rules;
        Tags tags;
        TagsProxyModel oneShots;
        UpcomingWaterings upcoming;
        QAbstractItemModelTester tester(&upcoming, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The models are wired up while they are still empty, so the rows have to arrive through
        // change signals, with the model tester watching.
        upcoming.setNow(now);
        upcoming.setWaterings(&oneShots);
        upcoming.setRules(&rules);
        oneShots.setFilterTagId(OneShotWatering::tagId());
        oneShots.setFilterValue(sprinkler);
        oneShots.setTags(&tags);

        const QUuid ran = QUuid::createUuid();
        const QUuid underWay = QUuid::createUuid();
        const QUuid toCome = QUuid::createUuid();
        const QUuid unknown = QUuid::createUuid();
        rules.insert(wateringRule(ran, now.addDays(-1), 20));
        // Began 10 minutes ago and lasts 20, so it has 10 minutes left at now.
        rules.insert(wateringRule(underWay, now.addSecs(-10 * 60), 20));
        rules.insert(wateringRule(toCome, now.addSecs(3600), 20));
        // The unknown id gets a tag but no rule yet. That makes four tags for three rules, and the
        // one that ran yesterday has to drop out of the list.
        for (const QUuid &ruleId : {ran, underWay, toCome, unknown}) {
            auto *tag = new Tag(OneShotWatering::tagId(), sprinkler);
            tag->setRuleId(ruleId);
            tags.addTag(tag);
        }
        // A tag whose rule is not known here may still water: it stays.
        QTRY_COMPARE(upcoming.count(), 3);
        QList<QUuid> listed;
        for (int row = 0; row < upcoming.count(); ++row)
            listed.append(upcoming.get(row)->ruleId());
        QVERIFY(!listed.contains(ran));
        // The three entries are rows 0 to 2, so row 3 is just past the end and must give null.
        QVERIFY(upcoming.get(3) == nullptr);

        // Once it ended, the watering under way goes too.
        upcoming.setNow(now.addSecs(11 * 60));
        // At 11 minutes past now the watering that had 10 minutes left is over, which leaves the
        // coming one and the one with the unknown rule.
        QCOMPARE(upcoming.count(), 2);
        // The rule of the unknown tag arrives, over already.
        rules.insert(wateringRule(unknown, now.addDays(-2), 20));
        QCOMPARE(upcoming.count(), 1);
        QCOMPARE(upcoming.get(0)->ruleId(), toCome);
    }
};

// Starts a QCoreApplication without any GUI, which is enough for the event loop that the
// connection needs.
QTEST_GUILESS_MAIN(TestOneShotWatering)
#include "tst_oneshotwatering.moc"
