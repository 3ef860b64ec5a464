// The air-conditioning pages against the demo home's zones: the zones from
// the server menu, a setpoint override, a thermostat assigned to a zone, a
// period added to a day and saved, a refused period, a day that cannot be
// shown in full, a period made to run to midnight, and a zone created,
// renamed and removed.
//
// With ZINTU_SCREENSHOT_DIR set, every page is saved there; see
// tests/app/interfacetest.h.

#include "experiences/airconditioning/airconditioningregistration.h"
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"
#include "experiences/airconditioning/zoneinfos.h"
#include "experiences/airconditioning/zonethingsproxy.h"

#include "interfacetest.h"
#include "things/thing.h"
#include "things/things.h"
#include "types/thingclass.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// Must match the name of a thing in the demo home: it is used to look up the thing's id on the
// server and is also the tail of the object name "assignedThing_...".
const QString thermostatName = QStringLiteral("Bathroom thermostat");

QUuid bathroom()
{
    return TestAirConditioning::bathroomZoneId();
}

QUuid livingRoom()
{
    return TestAirConditioning::livingRoomZoneId();
}

} // namespace

// The application and its server start once, in initTestCase(), and Qt Test runs the slots in the
// order they are declared. A test therefore sets up or measures what it depends on, such as a
// day's period count, rather than assuming the server's zones are untouched.
class TestAirConditioningPages : public InterfaceTest
{
    Q_OBJECT

private:
    // The server's side of the zones. Tests change a zone here and then wait until zoneInfo(), the
    // client's side, shows the change.
    TestAirConditioning &zones() { return home().airConditioning(); }

    // The client's view of a zone, read from the manager that the interface itself uses. It is
    // null while the manager or its list cannot be found, so callers check the result or poll for
    // it.
    ZoneInfo *zoneInfo(const QUuid &zoneId)
    {
        QObject *manager = find(QStringLiteral("airConditioningManager"));
        // The manager is known here only as a QObject, so the list comes through the property
        // system; value() gives null if the property holds some other type.
        auto *list = manager ? manager->property("zoneInfos").value<ZoneInfos *>() : nullptr;
        return list ? list->getZoneInfo(zoneId) : nullptr;
    }

    QObject *stack() { return find(QStringLiteral("thingsStack")); }

    // Leaves the top page and waits until it is gone. A page that asks a question first would keep
    // the depth unchanged and fail the wait, so this suits only pages that go at once.
    void back()
    {
        // Read before the click, so the check is relative and works at any level: from the
        // schedule editor as well as from a zone's page.
        const int depth = stack()->property("depth").toInt();
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(stack()->property("depth").toInt(), depth - 1);
        // The page that went is gone before the next one is looked for.
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // The zones, from the server menu, once both of the demo home's are
    // listed.
    void openZones()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        // QTRY_VERIFY evaluates its condition again on each attempt, so the item is looked up
        // afresh until it exists and is visible. The assignment leaves it in the variable for the
        // lines below.
        QTRY_VERIFY((item = find(QStringLiteral("airConditioningItem"))) && item->property("visible").toBool());
        // An item can be visible and still have no height, which would leave nothing to see in the
        // menu.
        QVERIFY(item->property("height").toDouble() > 0);
        trigger(item);
        QTRY_VERIFY(find(QStringLiteral("zonesPage")));
        QObject *list = nullptr;
        QTRY_VERIFY((list = find(QStringLiteral("zonesList"))));
        // Every test that comes through here needs exactly two zones, so a test that adds one has
        // to remove it again.
        QTRY_COMPARE(list->property("count").toInt(), 2);
    }

    // A zone's page, from its row among the zones.
    void openZone(const QString &name)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_") + name)));
        click(row);
        // The zone's page is looked up only after the transition, when the stack has settled on
        // it.
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QObject *zonePage = find(QStringLiteral("zonePage"));
        QVERIFY(zonePage);
        // Each zone's page has the same object name, so the title is what proves that the right
        // row was opened.
        QCOMPARE(zonePage->property("title").toString(), name);
    }

    // Picks a thing in the choice of a role editor by its name.
    void choose(QObject *editor, const QString &thingName)
    {
        // Searched within the given editor, because the object name is the same for each role's
        // choice.
        QObject *choice = find(QStringLiteral("thingChoice"), editor);
        QVERIFY(choice);
        auto *candidates = choice->property("model").value<ZoneThingsProxy *>();
        QVERIFY(candidates);
        // The choice uses this proxy as its model, so a row found here is also the index to
        // select. Row numbers of the full list of things would not match, since the proxy leaves
        // things out.
        for (int row = 0; row < candidates->count(); ++row) {
            if (candidates->get(row)->name() == thingName) {
                // This only selects the thing. The caller still has to click the editor's add
                // button to assign it.
                QVERIFY(choice->setProperty("currentIndex", row));
                return;
            }
        }
        // Reached when no row has the name. Failing here names the thing, where a later check
        // would only find an assignment missing.
        QFAIL(qPrintable(thingName + QStringLiteral(" is not offered")));
    }

private slots:
    void initTestCase()
    {
        // The server has to listen before its address can be passed to the application on the next
        // line.
        QVERIFY(server().listen());
        // The application connects by itself through its command line. The callback adds the
        // experience's QML types, which the pages need; it has no use for the engine it is given.
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::AirConditioning::registerQmlTypes(); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Runs before each test function, so a test may end on any page: the override test, for one,
    // stops on the zone's page without going back.
    void init() { returnHome(); }

    // Compares the row of one zone with the demo home's values as the user reads them, including
    // the unit and the single decimal, so 23 degrees has to appear as "23.0 °C".
    void theServerMenuOpensTheZonesWithTheirReadings()
    {
        openZones();

        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_Living room"))));
        QCOMPARE(find(QStringLiteral("zoneTemperature"), row)->property("text").toString(), QStringLiteral("20.1 °C"));
        QCOMPARE(find(QStringLiteral("zoneSetpoint"), row)->property("text").toString(), QStringLiteral("23.0 °C"));
        QVERIFY(find(QStringLiteral("zoneReadings"), row)->property("text").toString().contains(QStringLiteral("PM2.5 12.5")));
        // The status labels are numbered by position, so these two lines also fix their order: the
        // override comes before the humidity.
        QCOMPARE(find(QStringLiteral("zoneStatus_0"), row)->property("text").toString(), QStringLiteral("Override active"));
        QCOMPARE(find(QStringLiteral("zoneStatus_1"), row)->property("text").toString(), QStringLiteral("High humidity"));
        shoot(QStringLiteral("ac-zones"));
    }

    // Follows an override from the input boxes to the request, then back from the server to the
    // page's texts.
    void aSetpointIsOverriddenForAWhile()
    {
        openZones();
        openZone(QStringLiteral("Living room"));
        set(QStringLiteral("overrideModeBox"), "currentIndex", int(ZoneInfo::SetpointOverrideModeTimed));
        set(QStringLiteral("overrideSetpointBox"), "value", 225);
        set(QStringLiteral("overrideMinutesBox"), "value", 120);
        // The setpoint box counts tenths of a degree, so its 225 is sent as 22.5, while the 120
        // minutes go out unchanged. The mode box is set by the enum's number, which requires its
        // rows to be in the enum's order.
        click(find(QStringLiteral("applyOverrideButton")));

        const QString method = QStringLiteral("AirConditioning.SetZoneSetpointOverride");
        QVERIFY(server().waitForRequest(method));
        const QVariantMap params = server().lastRequest(method).params;
        // Compared as a QUuid rather than as text, so it does not matter whether the id was sent
        // with or without braces.
        QCOMPARE(params.value(QStringLiteral("zoneId")).toUuid(), livingRoom());
        QCOMPARE(params.value(QStringLiteral("setpointOverride")).toDouble(), 22.5);
        // The mode travels by its name, not by the number that was set in the box.
        QCOMPARE(params.value(QStringLiteral("mode")).toString(), QStringLiteral("SetpointOverrideModeTimed"));
        QCOMPARE(params.value(QStringLiteral("minutes")).toInt(), 120);

        QTRY_VERIFY(find(QStringLiteral("zoneAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
        // The rows of the zones page have a "zoneSetpoint" too, so the search is limited to the
        // zone's page.
        QObject *setpoint = find(QStringLiteral("zoneSetpoint"), find(QStringLiteral("zonePage")));
        QTRY_COMPARE(setpoint->property("text").toString(), QStringLiteral("22.5 °C"));
        // Only the beginning is compared, because the end of the override depends on the time at
        // which the test runs.
        QVERIFY(find(QStringLiteral("overrideText"))->property("text").toString().startsWith(QStringLiteral("22.5 °C until")));
        shoot(QStringLiteral("ac-zone"));
    }

    // Checks which things the thermostat role offers, assigns one of them, and then checks that
    // the offer has shrunk accordingly.
    void theThermostatIsAssignedToAZone()
    {
        openZones();
        openZone(QStringLiteral("Living room"));
        QObject *thermostats = find(QStringLiteral("thingRole_thermostats"));
        QVERIFY(thermostats);
        // Only things that can be a zone's thermostat are offered for it.
        auto *offered = find(QStringLiteral("thingChoice"), thermostats)->property("model").value<ZoneThingsProxy *>();
        QVERIFY(offered);
        // The loop below would pass without checking anything if the proxy were empty, so it must
        // have rows first.
        QTRY_VERIFY(offered->count() > 0);
        // Fewer rows than there are things shows that the proxy filters at all; the loop then
        // shows that it lets through the right ones.
        QVERIFY(offered->count() < offered->things()->count());
        for (int row = 0; row < offered->count(); ++row) {
            const Thing *thing = offered->get(row);
            QVERIFY2(thing->thingClass() && thing->thingClass()->interfaces().contains(QStringLiteral("thermostat")),
                     qPrintable(thing->name()));
        }
        choose(thermostats, thermostatName);
        click(find(QStringLiteral("addThingButton"), thermostats));

        const QString method = QStringLiteral("AirConditioning.SetZoneThings");
        QVERIFY(server().waitForRequest(method));
        const QVariantList sent = server().lastRequest(method).params.value(QStringLiteral("thermostats")).toList();
        QCOMPARE(sent.count(), 1);
        // The request carries the thing's id, so the name picked in the choice has to lead to the
        // id that the server knows it by.
        QCOMPARE(sent.first().toUuid(), server().home().thingId(thermostatName));
        QTRY_VERIFY(find(QStringLiteral("assignedThing_") + thermostatName, thermostats));
        // Assigned, the thermostat is offered no more for that role.
        auto *candidates = find(QStringLiteral("thingChoice"), thermostats)->property("model").value<ZoneThingsProxy *>();
        for (int row = 0; row < candidates->count(); ++row)
            QVERIFY(candidates->get(row)->name() != thermostatName);

        QObject *flickable = find(QStringLiteral("zonePageFlickable"));
        // The furthest the page can scroll. With content 1400 high in a view of 800 that is 600,
        // so an editor at 900 would ask for 876 and be held at 600.
        const double bottom = flickable->property("contentHeight").toDouble() - flickable->property("height").toDouble();
        flickable->setProperty("contentY", qBound(0.0, thermostats->property("y").toDouble() - 24, bottom));
        shoot(QStringLiteral("ac-zone-things"));
        // Only the screenshot needed the scrolling, so the page goes back to its top.
        flickable->setProperty("contentY", 0.0);
    }

    // Adds a morning period in the editor, then compares three places in turn: the editor's bars,
    // the request, and the zone once the server has answered.
    void aPeriodIsAddedToADayAndSaved()
    {
        openZones();
        openZone(QStringLiteral("Living room"));
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        // Days are numbered from Monday as 0, so 2 is Wednesday. The same numbers index the week
        // in the requests and in the zone's schedule.
        click(find(QStringLiteral("addPeriodButton_2")));
        QObject *dialog = find(QStringLiteral("periodDialog"));
        // The dialog's boxes are set only once it is fully open.
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("periodStart"), "value", 6 * 60);
        set(QStringLiteral("periodEnd"), "value", 8 * 60 + 30);
        set(QStringLiteral("periodTemperature"), "value", 215);
        // Start and end are minutes since midnight and the temperature is in tenths: 360 becomes
        // 06:00, 510 becomes 08:30 and 215 becomes 21.5.
        click(find(QStringLiteral("periodAddButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Before the afternoon period of the living room's Wednesday.
        QVERIFY(find(QStringLiteral("period_2_0")));
        QVERIFY(find(QStringLiteral("period_2_1")));
        // The period just added is the selected one, so its details are on show without a tap.
        QVERIFY(find(QStringLiteral("selectedPeriod"))->property("visible").toBool());
        shoot(QStringLiteral("ac-week-schedule"));

        ZoneInfo *zone = zoneInfo(livingRoom());
        QVERIFY(zone);
        // Still one period although the editor shows two: the editor works on a copy, and the zone
        // does not change until the week is saved.
        QCOMPARE(zone->weekSchedule()->get(2)->count(), 1);
        click(find(QStringLiteral("saveScheduleButton")));
        const QString method = QStringLiteral("AirConditioning.SetZoneWeekSchedule");
        QVERIFY(server().waitForRequest(method));
        // The whole week is sent as a list of days, each of them a list of periods, so Wednesday
        // has to be taken out at index 2.
        const QVariantList wednesday =
                server().lastRequest(method).params.value(QStringLiteral("weekSchedule")).toList().at(2).toList();
        QCOMPARE(wednesday.count(), 2);
        QCOMPARE(wednesday.first().toMap().value(QStringLiteral("startTime")).toString(), QStringLiteral("06:00"));
        QCOMPARE(wednesday.first().toMap().value(QStringLiteral("endTime")).toString(), QStringLiteral("08:30"));
        QCOMPARE(wednesday.first().toMap().value(QStringLiteral("temperature")).toDouble(), 21.5);

        // The server's change notification refills the zone's Wednesday.
        QTRY_COMPARE(zone->weekSchedule()->get(2)->count(), 2);
        QCOMPARE(zone->weekSchedule()->get(2)->get(0)->startTime(), QTime(6, 0));
        QTRY_VERIFY(find(QStringLiteral("scheduleAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
    }

    void aPeriodThatDoesNotFitIsRefusedWithItsReason()
    {
        // The living room's Wednesday starts with a morning period.
        openZones();
        QVariantList week = zones().zone(livingRoom()).value(QStringLiteral("weekSchedule")).toList();
        // Only this day is replaced in the week read from the server. Setting it here means the
        // test does not rely on another one having saved the morning period.
        week[2] = QVariantList{TestAirConditioning::entry(QStringLiteral("06:00"), QStringLiteral("08:30"), 21.5),
                               TestAirConditioning::entry(QStringLiteral("16:00"), QStringLiteral("22:30"), 21.5)};
        QVERIFY(zones().changeZone(livingRoom(), QStringLiteral("weekSchedule"), week));
        ZoneInfo *zone = nullptr;
        QTRY_VERIFY((zone = zoneInfo(livingRoom())));
        // The editor starts from the zone, so the client must have both periods before the editor
        // is opened.
        QTRY_COMPARE(zone->weekSchedule()->get(2)->count(), 2);
        openZone(QStringLiteral("Living room"));
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));

        click(find(QStringLiteral("addPeriodButton_2")));
        QObject *dialog = find(QStringLiteral("periodDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("periodStart"), "value", 7 * 60);
        set(QStringLiteral("periodEnd"), "value", 9 * 60);
        // 07:00 to 09:00 shares the time from 07:00 to 08:30 with the morning period, so it is
        // refused for the overlap.
        click(find(QStringLiteral("periodAddButton")));
        QObject *error = find(QStringLiteral("periodError"));
        QTRY_VERIFY(error->property("text").toString().contains(QStringLiteral("overlaps")));
        // A refusal keeps the dialog open, so the values can be corrected in place, as the next
        // step does.
        QVERIFY(dialog->property("visible").toBool());

        set(QStringLiteral("periodStart"), "value", 11 * 60);
        set(QStringLiteral("periodEnd"), "value", 10 * 60);
        // 11:00 to 10:00 lies in the gap between the two periods, so the only possible reason is
        // the order of start and end.
        click(find(QStringLiteral("periodAddButton")));
        QTRY_VERIFY(error->property("text").toString().contains(QStringLiteral("end after it starts")));
        shoot(QStringLiteral("ac-period-refused"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // Discarding drops the copy; the zone keeps what the server said.
        click(find(QStringLiteral("discardScheduleButton")));
        QTRY_VERIFY(!find(QStringLiteral("weekScheduleEditor")));
        // One step is enough here, because discarding has already closed the editor.
        back();
    }

    // Goes through each way out of the editor: unchanged, then changed with Stay, Discard and
    // Save. The request count and the zone's Saturday show what each of them did.
    void leavingAChangedScheduleAsksToSaveDiscardOrStay()
    {
        openZones();
        openZone(QStringLiteral("Living room"));
        ZoneInfo *zone = zoneInfo(livingRoom());
        QVERIFY(zone);
        // Later checks are relative to this count, so the test works whatever Saturday holds at
        // the start.
        const int before = zone->weekSchedule()->get(5)->count();
        const QString method = QStringLiteral("AirConditioning.SetZoneWeekSchedule");

        // Unchanged, the editor goes without a question.
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        // back() succeeds only if the page goes at once, so this also proves that no question was
        // asked.
        back();

        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        click(find(QStringLiteral("addPeriodButton_5")));
        QObject *periodDialog = find(QStringLiteral("periodDialog"));
        QTRY_VERIFY(periodDialog->property("opened").toBool());
        set(QStringLiteral("periodStart"), "value", 3 * 60);
        set(QStringLiteral("periodEnd"), "value", 4 * 60);
        click(find(QStringLiteral("periodAddButton")));
        QTRY_VERIFY(!periodDialog->property("visible").toBool());
        // Taken with the editor on top: an equal depth later means that it stayed, and one less
        // that it closed.
        const int depth = stack()->property("depth").toInt();

        // Stay keeps the page and the change.
        tap(find(QStringLiteral("backButton")));
        QObject *dialog = find(QStringLiteral("leaveScheduleDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shoot(QStringLiteral("ac-week-schedule-leave"));
        tap(find(QStringLiteral("leaveStayButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(stack()->property("depth").toInt(), depth);
        QVERIFY(find(QStringLiteral("period_5_0")));

        // Escape asks too; Discard goes without sending.
        const int saves = server().requestCount(method);
        key(Qt::Key_Escape);
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("leaveDiscardButton")));
        QTRY_COMPARE(stack()->property("depth").toInt(), depth - 1);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QCOMPARE(server().requestCount(method), saves);
        QCOMPARE(zone->weekSchedule()->get(5)->count(), before);

        // Save sends the week and goes once the server took it. The new
        // editor has dialogs of its own.
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        periodDialog = find(QStringLiteral("periodDialog"));
        dialog = find(QStringLiteral("leaveScheduleDialog"));
        click(find(QStringLiteral("addPeriodButton_5")));
        QTRY_VERIFY(periodDialog->property("opened").toBool());
        set(QStringLiteral("periodStart"), "value", 3 * 60);
        set(QStringLiteral("periodEnd"), "value", 4 * 60);
        click(find(QStringLiteral("periodAddButton")));
        QTRY_VERIFY(!periodDialog->property("visible").toBool());
        tap(find(QStringLiteral("backButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("leaveSaveButton")));
        // Waits for one request more than before. Waiting for just any request of this method
        // could be satisfied by an older one.
        QVERIFY(server().waitForRequests(method, saves + 1));
        // The editor was opened again from the same zone page, so the depth taken the first time
        // still applies.
        QTRY_COMPARE(stack()->property("depth").toInt(), depth - 1);
        // One more, not two: the period discarded earlier has left no trace in the new editor's
        // copy.
        QTRY_COMPARE(zone->weekSchedule()->get(5)->count(), before + 1);
        QTRY_VERIFY(!stack()->property("busy").toBool());
        back();
    }

    void aDayThatCannotBeShownInFullIsNotOfferedForEditing()
    {
        QVariantList week = zones().zone(bathroom()).value(QStringLiteral("weekSchedule")).toList();
        // The two periods overlap from 21:00 to 22:00, which the schedule cannot represent, so the
        // client can show only part of this day.
        week[4] = QVariantList{TestAirConditioning::entry(QStringLiteral("17:00"), QStringLiteral("22:00"), 21),
                               TestAirConditioning::entry(QStringLiteral("21:00"), QStringLiteral("23:00"), 19)};
        openZones();
        QVERIFY(zones().changeZone(bathroom(), QStringLiteral("weekSchedule"), week));
        ZoneInfo *zone = nullptr;
        QTRY_VERIFY((zone = zoneInfo(bathroom())));
        // Exactly Friday, index 4, is reported; the other days of the week must not be affected.
        QTRY_COMPARE(zone->incompleteDays(), QList<int>{4});

        openZone(QStringLiteral("Bathroom"));
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        QObject *note = find(QStringLiteral("incompleteNote_4"));
        QVERIFY(note);
        QVERIFY(note->property("visible").toBool());
        // Adding is blocked for Friday alone. Thursday beside it stays editable and shows no note.
        QVERIFY(!find(QStringLiteral("addPeriodButton_4"))->property("enabled").toBool());
        QVERIFY(find(QStringLiteral("addPeriodButton_3"))->property("enabled").toBool());
        QVERIFY(!find(QStringLiteral("incompleteNote_3"))->property("visible").toBool());
        // What could be shown of the day is still drawn, even though it cannot be edited.
        QVERIFY(find(QStringLiteral("period_4_0")));
        shoot(QStringLiteral("ac-week-schedule-incomplete"));

        // Another day's edit is saved with Friday as the server sent it.
        click(find(QStringLiteral("addPeriodButton_0")));
        set(QStringLiteral("periodStart"), "value", 12 * 60);
        set(QStringLiteral("periodEnd"), "value", 13 * 60);
        click(find(QStringLiteral("periodAddButton")));
        const QString method = QStringLiteral("AirConditioning.SetZoneWeekSchedule");
        const int saves = server().requestCount(method);
        click(find(QStringLiteral("saveScheduleButton")));
        QVERIFY(server().waitForRequests(method, saves + 1));
        const QVariantList friday =
                server().lastRequest(method).params.value(QStringLiteral("weekSchedule")).toList().at(4).toList();
        QCOMPARE(friday.count(), 2);
        // The 21:00 period is the one that clashes. Finding it in the request proves that saving
        // Monday's change does not drop the part of Friday that the editor could not show.
        QCOMPARE(friday.last().toMap().value(QStringLiteral("startTime")).toString(), QStringLiteral("21:00"));
        // Two steps up: from the editor to the zone's page, then to the zones.
        back();
        back();
    }

    void aPeriodIsMadeToRunToMidnightWithTheKeyboard()
    {
        openZones();
        openZone(QStringLiteral("Living room"));
        ZoneInfo *zone = zoneInfo(livingRoom());
        QVERIFY(zone);
        click(find(QStringLiteral("editScheduleButton")));
        QTRY_VERIFY(find(QStringLiteral("weekScheduleEditor")));
        // The editor is in its place before its bars are tapped.
        QTRY_VERIFY(!stack()->property("busy").toBool());

        // Sunday's evening, 16:00 to 22:30, is to run to the end of the day.
        tap(find(QStringLiteral("period_6_0")));
        QTRY_VERIFY(find(QStringLiteral("selectedPeriod"))->property("visible").toBool());
        QObject *endBox = find(QStringLiteral("selectedEnd"));
        // The box goes up to 1440 minutes, one past 23:59, so that the end of the day can be told
        // apart from its start.
        QCOMPARE(endBox->property("to").toInt(), 24 * 60);
        // The tap goes to the text inside the box, so that the keys below reach it.
        tap(endBox->property("contentItem").value<QQuickItem *>());
        QTRY_VERIFY(focusIsIn(QStringLiteral("selectedEnd")));
        // Selects the old text so that typing replaces it; otherwise the new digits would be added
        // to "22:30".
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("24:00"));
        // The typed text becomes the box's value once it is confirmed with Return.
        key(Qt::Key_Return);
        QTRY_COMPARE(endBox->property("value").toInt(), 24 * 60);
        QCOMPARE(endBox->property("displayText").toString(), QStringLiteral("24:00"));
        shoot(QStringLiteral("ac-week-schedule-midnight"));

        // The server writes the end of the day as 00:00, and takes it so.
        const QString method = QStringLiteral("AirConditioning.SetZoneWeekSchedule");
        const int saves = server().requestCount(method);
        click(find(QStringLiteral("saveScheduleButton")));
        QVERIFY(server().waitForRequests(method, saves + 1));
        const QVariantList sunday =
                server().lastRequest(method).params.value(QStringLiteral("weekSchedule")).toList().at(6).toList();
        // Comparing the complete day shows that only the end changed: the start and the
        // temperature are as before, and there is no second period.
        QCOMPARE(sunday, (QVariantList{TestAirConditioning::entry(QStringLiteral("16:00"), QStringLiteral("00:00"), 21.5)}));
        // Read back, 00:00 as an end has to mean minute 1440. Taken as 0 it would lie before the
        // start at minute 960.
        QTRY_COMPARE(zone->weekSchedule()->get(6)->get(0)->endMinute(), 24 * 60);
        QVERIFY(zone->incompleteDays().isEmpty());
        QTRY_VERIFY(find(QStringLiteral("scheduleAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
        back();
        back();
    }

    // Takes one zone through its whole life, so that the list ends with the same two zones it
    // began with.
    void aZoneIsCreatedRenamedAndRemoved()
    {
        openZones();
        click(find(QStringLiteral("addZoneButton")));
        QObject *dialog = find(QStringLiteral("newZoneDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("newZoneName"), "text", QStringLiteral("Office"));
        QObject *thermostats = find(QStringLiteral("newZoneRole_thermostats"));
        QVERIFY(thermostats);
        choose(thermostats, thermostatName);
        click(find(QStringLiteral("addThingButton"), thermostats));
        // The dialog lists the thermostat before any zone exists on the server; it is sent
        // together with the name when the dialog is accepted.
        QTRY_VERIFY(find(QStringLiteral("assignedThing_") + thermostatName, thermostats));
        shoot(QStringLiteral("ac-new-zone"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));

        const QString add = QStringLiteral("AirConditioning.AddZone");
        QVERIFY(server().waitForRequest(add));
        const QVariantMap params = server().lastRequest(add).params;
        QCOMPARE(params.value(QStringLiteral("name")).toString(), QStringLiteral("Office"));
        // value(0) gives an invalid variant for an empty list, so a missing thermostat fails the
        // comparison instead of stopping the program.
        QCOMPARE(params.value(QStringLiteral("thermostats")).toList().value(0).toUuid(),
                 server().home().thingId(thermostatName));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_Office"))));
        QTRY_VERIFY(find(QStringLiteral("zonesAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));

        trigger(find(QStringLiteral("renameZoneItem"), row));
        QObject *rename = find(QStringLiteral("renameZoneDialog"));
        QTRY_VERIFY(rename->property("opened").toBool());
        set(QStringLiteral("renameZoneField"), "text", QStringLiteral("Study"));
        QVERIFY(QMetaObject::invokeMethod(rename, "accept"));
        // Row names contain the zone's name, so after renaming the row has to be looked up again
        // under the new one.
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_Study"))));

        trigger(find(QStringLiteral("removeZoneItem"), row));
        QObject *remove = find(QStringLiteral("removeZoneDialog"));
        QTRY_VERIFY(remove->property("opened").toBool());
        shoot(QStringLiteral("ac-remove-zone"));
        QVERIFY(QMetaObject::invokeMethod(remove, "accept"));
        QTRY_COMPARE(find(QStringLiteral("zonesList"))->property("count").toInt(), 2);
        QVERIFY(!find(QStringLiteral("zoneRow_Study")));
    }

    // Changes the session's permissions while the pages are open, and expects buttons and menu
    // items to follow without a new connection.
    void aUserWhoOnlyControlsThingsSetsTemperaturesAndNoMore()
    {
        openZones();
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings"),
                                 QStringLiteral("PermissionScopeAccessAllThings")});
        QVERIFY(sync());
        QObject *addZone = find(QStringLiteral("addZoneButton"));
        QVERIFY(addZone);
        QTRY_VERIFY(!addZone->property("visible").toBool());
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_Living room"))));
        // With this scope the zone is still listed, but the menu for renaming and removing it is
        // hidden.
        QVERIFY(!find(QStringLiteral("zoneMenuButton"), row)->property("visible").toBool());

        openZone(QStringLiteral("Living room"));
        // Standby counts as controlling and stays available, while the schedule and the assignment
        // of things are hidden.
        QVERIFY(find(QStringLiteral("applyStandbyButton"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("editScheduleButton"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("thingRole_thermostats"))->property("visible").toBool());
        shoot(QStringLiteral("ac-zone-control-only"));
        back();

        // Without control, the menu offers no air conditioning at all.
        // The menu's items are visible only while it is open.
        home().setSessionScopes({QStringLiteral("PermissionScopeExecuteRules")});
        QVERIFY(sync());
        tap(find(QStringLiteral("serverMenuButton")));
        // The settings item serves as the sign that the menu is open. Without it, the next check
        // would also pass on a closed menu.
        QTRY_VERIFY(find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("airConditioningItem"))->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());

        // Giving the rights back also tests the opposite direction: the button and the menu item
        // have to reappear in the running interface.
        home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        QVERIFY(sync());
        QTRY_VERIFY(find(QStringLiteral("addZoneButton"))->property("visible").toBool());
        tap(find(QStringLiteral("serverMenuButton")));
        QTRY_VERIFY(find(QStringLiteral("airConditioningItem"))->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());
    }
};

// The Q_OBJECT class is declared in a source file, so the moc file is included here, after the
// class it belongs to.
QTEST_MAIN(TestAirConditioningPages)
#include "tst_airconditioningpages.moc"
