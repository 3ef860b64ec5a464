// Watering an irrigation thing once, from its page against the demo home
// with a garden sprinkler: the one-shot rule goes to the server with the
// sprinkler's on and off actions and comes back tagged with the sprinkler,
// listed with when it waters; cancelling it asks first and removes the rule.
// A watering that has run is not listed, and one that the server would not
// tag is removed again. A watering whose time could not be loaded says so,
// and asked again, when it waters.
//
// With ZINTU_SCREENSHOT_DIR set, the page is saved there; see
// tests/app/interfacetest.h.

#include "interfacetest.h"

#include "core/localetexts.h"

#include "irrigationhome.h"
#include "testbounds.h"
#include "testserverreply.h"
#include "testtags.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// The page is opened by this name, while the rule and tag checks go by
// IrrigationHome::sprinklerId(). Both have to stand for the same thing of the demo home.
const QString sprinkler = QStringLiteral("Garden sprinkler");

} // namespace

// The functions share one server and one running interface, and what one of them adds to the
// home's rules and tags stays there for the next. Each therefore ends with its own watering gone
// again, as the next one relies on the first listed row being its own. Recorded requests add up
// too: the first function expects that no rule has been removed yet, so it has to run before the
// others, which count from a number taken beforehand.
class TestIrrigation : public InterfaceTest
{
    Q_OBJECT

private slots:
    // The home is filled before the server listens and the interface starts, so that the first
    // session already loads the past watering.
    void initTestCase()
    {
        IrrigationHome::addTo(server().home());
        // A watering that ran yesterday.
        const QUuid ranRuleId(QStringLiteral("{9b2e4f61-3c7a-4d8e-b5f0-1a6c2e9d7b43}"));
        // setRules takes the whole list, so the rules already there are passed along. Begun a day
        // ago and lasting 20 minutes, this watering ended 23 hours and 40 minutes ago.
        home().rules().setRules(home().rules().rules()
                                + QList<QVariantMap>{IrrigationHome::oneShotRule(
                                        server().home(), ranRuleId, QDateTime::currentDateTime().addDays(-1), 20)});
        // The tag has the same form as the one the interface sends: the watering's tag id, with
        // the thing's id as value. With it, only the time that has passed can keep this rule off
        // the page.
        home().tags().tags.append(TestTags::ruleTag(ranRuleId, QStringLiteral("oneshot-watering"),
                                                    IrrigationHome::sprinklerId().toString()));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The main page being shown does not yet mean that the list has things in it; openThing
        // needs the sprinkler to be there.
        QTRY_VERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
    }

    // Each function opens the sprinkler's page from the things list.
    void init() { returnHome(); }

    void theSprinklerIsWateredOnceAndTheWateringCancelled()
    {
        openThing(sprinkler);
        QTRY_VERIFY(find(QStringLiteral("irrigationOneShot")));
        // Yesterday's watering is over: nothing is planned.
        QTRY_VERIFY(find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        // Checked only after the note for an empty plan is shown: before that, a missing row could
        // just mean that the page is still being built.
        QVERIFY(!find(QStringLiteral("oneShotWatering_0")));

        click(find(QStringLiteral("waterOnceButton")));
        QObject *dialog = find(QStringLiteral("waterOnceDialog"));
        // A popup is opened only once its enter transition is over, while visible is already true
        // during it. The clicks that follow need the settled dialog.
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("wateringMinutes"), "value", 25);
        // The test sets the minutes only and takes the start that the dialog proposes. It is read
        // before confirming, to be compared with the request and with the listed time.
        const QDateTime start = dialog->property("startAt").toDateTime();
        QVERIFY(start > QDateTime::currentDateTime());
        shoot(QStringLiteral("irrigation-water-once"));
        click(find(QStringLiteral("wateringStartConfirm")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The rule switches the sprinkler on at the start, off after it.
        QVERIFY(server().waitForRequest(QStringLiteral("Rules.AddRule")));
        const QVariantMap rule = server().lastRequest(QStringLiteral("Rules.AddRule")).params;
        const QVariantList calendar = rule.value(QStringLiteral("timeDescriptor")).toMap()
                                              .value(QStringLiteral("calendarItems")).toList();
        QCOMPARE(calendar.count(), 1);
        // The request carries whole seconds since the epoch, so the milliseconds of the start play
        // no part in the comparison.
        QCOMPARE(calendar.first().toMap().value(QStringLiteral("datetime")).toLongLong(), start.toSecsSinceEpoch());
        // The duration is in minutes: 25 as set in the dialog, not 1500 seconds.
        QCOMPARE(calendar.first().toMap().value(QStringLiteral("duration")).toInt(), 25);
        QCOMPARE(calendar.first().toMap().value(QStringLiteral("repeating")).toMap()
                         .value(QStringLiteral("mode")).toString(), QStringLiteral("RepeatingModeNone"));
        // On an empty list value(0) gives an invalid variant and so an empty map. A missing action
        // then fails the comparison of the thing's id instead of crashing the test.
        const QVariantMap on = rule.value(QStringLiteral("actions")).toList().value(0).toMap();
        const QVariantMap off = rule.value(QStringLiteral("exitActions")).toList().value(0).toMap();
        QCOMPARE(QUuid(on.value(QStringLiteral("thingId")).toString()), IrrigationHome::sprinklerId());
        QCOMPARE(on.value(QStringLiteral("ruleActionParams")).toList().value(0).toMap()
                         .value(QStringLiteral("value")).toBool(), true);
        QCOMPARE(off.value(QStringLiteral("ruleActionParams")).toList().value(0).toMap()
                         .value(QStringLiteral("value")).toBool(), false);

        // Tagged with the sprinkler, it is listed with its time.
        QVERIFY(server().waitForRequest(QStringLiteral("Tags.AddTag")));
        const QVariantMap tag =
                server().lastRequest(QStringLiteral("Tags.AddTag")).params.value(QStringLiteral("tag")).toMap();
        QCOMPARE(tag.value(QStringLiteral("tagId")).toString(), QStringLiteral("oneshot-watering"));
        QCOMPARE(QUuid(tag.value(QStringLiteral("value")).toString()), IrrigationHome::sprinklerId());
        const QUuid ruleId(tag.value(QStringLiteral("ruleId")).toString());
        // A missing or malformed id would parse to a null one, and two null ids would compare
        // equal at the removal below.
        QVERIFY(!ruleId.isNull());
        QObject *row = nullptr;
        // The assignment is repeated with each try until the row exists, and leaves row pointing
        // to it for the searches inside it.
        QTRY_VERIFY((row = find(QStringLiteral("oneShotWatering_0"))));
        // The end is the start plus 25 * 60 = 1500 seconds: a start at 18:00 gives 18:25. Only the
        // end of the text is compared, which leaves the wording before it free.
        const QString end = shortTimeText(start.addSecs(25 * 60).toLocalTime().time());
        QTRY_VERIFY(find(QStringLiteral("oneShotWateringText"), row)->property("text").toString().endsWith(end));
        QTRY_VERIFY(!find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        shoot(QStringLiteral("irrigation-one-shot"));
        // The window is shared with the functions that follow, so its size is put back after the
        // narrow screenshot.
        const QSize wide = window()->size();
        resize(400, 760);
        shoot(QStringLiteral("irrigation-one-shot-narrow"));
        resize(wide.width(), wide.height());

        // Cancelling asks; the rule goes, and with it the listing.
        click(find(QStringLiteral("cancelWateringButton"), row));
        QObject *confirm = find(QStringLiteral("cancelWateringDialog"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        // The button alone must not send anything. Zero holds as an absolute count because no
        // earlier function removes a rule.
        QCOMPARE(server().requestCount(QStringLiteral("Rules.RemoveRule")), 0);
        click(find(QStringLiteral("confirmButton"), confirm));
        QVERIFY(server().waitForRequest(QStringLiteral("Rules.RemoveRule")));
        QTRY_VERIFY(find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        QCOMPARE(QUuid(server().lastRequest(QStringLiteral("Rules.RemoveRule")).params.value(QStringLiteral("ruleId")).toString()),
                 ruleId);
        // The server's own rules are looked at as well, since a row could vanish from the page
        // while its rule stayed.
        for (const QVariantMap &kept : home().rules().rules())
            QVERIFY(kept.value(QStringLiteral("id")).toUuid() != ruleId);
    }

    // The interface adds the rule first and tags it second. Here the second step fails, and the
    // rule of the first must not be left to water unlisted.
    void aWateringThatCannotBeListedIsRemovedAgain()
    {
        openThing(sprinkler);
        QObject *none = nullptr;
        QTRY_VERIFY((none = find(QStringLiteral("noOneShotWaterings"))) && none->property("visible").toBool());
        const int removals = server().requestCount(QStringLiteral("Rules.RemoveRule"));
        // Only the next tag request gets this reply: after one earlier request it is number 2,
        // when the function runs alone number 1. The call itself succeeds, and the refusal is in
        // its tagError.
        server().setReply(QStringLiteral("Tags.AddTag"), server().requestCount(QStringLiteral("Tags.AddTag")) + 1,
                          TestServerReply::success({{QStringLiteral("tagError"), QStringLiteral("TagErrorRuleNotFound")}}));
        click(find(QStringLiteral("waterOnceButton")));
        QObject *dialog = find(QStringLiteral("waterOnceDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(find(QStringLiteral("wateringStartConfirm")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The rule that the tag would have named goes again.
        QVERIFY(server().waitForRequests(QStringLiteral("Rules.RemoveRule"), removals + 1));
        // The refused request is recorded like any other, so it still tells which rule had been
        // added.
        const QUuid tagged(server().lastRequest(QStringLiteral("Tags.AddTag")).params.value(QStringLiteral("tag"))
                                   .toMap().value(QStringLiteral("ruleId")).toString());
        QVERIFY(!tagged.isNull());
        QCOMPARE(QUuid(server().lastRequest(QStringLiteral("Rules.RemoveRule")).params.value(QStringLiteral("ruleId")).toString()),
                 tagged);
        QObject *answer = find(QStringLiteral("oneShotAnswer"));
        QVERIFY(answer);
        QTRY_VERIFY2(answer->property("text").toString().contains(QStringLiteral("removed again")),
                     qPrintable(answer->property("text").toString()));
        QVERIFY(answer->property("error").toBool());
        for (const QVariantMap &kept : home().rules().rules())
            QVERIFY(kept.value(QStringLiteral("id")).toUuid() != tagged);
        QVERIFY(find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        shoot(QStringLiteral("irrigation-watering-removed-again"));
    }

    void aWateringWhoseTimeCouldNotBeLoadedSaysSo()
    {
        // A watering planned for tomorrow, whose rule the server lists but
        // whose details it refuses.
        const QUuid ruleId(QStringLiteral("{2a6f1d93-7c4e-4b58-8e0a-5d3c9b1f7e26}"));
        // Seven o'clock tomorrow lies ahead at whatever hour the test runs, and the 15 minutes
        // stay within that day.
        const QDateTime start(QDate::currentDate().addDays(1), QTime(7, 0));
        home().rules().setRules(home().rules().rules()
                                + QList<QVariantMap>{IrrigationHome::oneShotRule(server().home(), ruleId, start, 15)});
        home().tags().tags.append(TestTags::ruleTag(ruleId, QStringLiteral("oneshot-watering"),
                                                    IrrigationHome::sprinklerId().toString()));
        const QString details = QStringLiteral("Rules.GetRuleDetails");
        const TestServer::Handler usual = server().handler(details);
        // Details are requested for other rules too, so only the requests that name this rule are
        // counted.
        const auto askedOfIt = [this, &details, &ruleId]() {
            int asked = 0;
            for (const TestServerRequest &request : server().requests(details))
                asked += QUuid(request.params.value(QStringLiteral("ruleId")).toString()) == ruleId ? 1 : 0;
            return asked;
        };
        // The server keeps this handler, so it holds copies of what it needs. Requests for other
        // rules are answered as usual.
        server().setHandler(details, [usual, ruleId](const TestServerRequest &request) {
            if (QUuid(request.params.value(QStringLiteral("ruleId")).toString()) == ruleId)
                return TestServerReply::error(QStringLiteral("Not now"));
            return usual(request);
        });
        // A failing check returns from the function early; the guard still puts the usual answers
        // back for whatever runs next. On the regular way out it merely repeats what was done
        // before asking again.
        const auto usualAnswers = qScopeGuard([this, &details, usual]() {
            server().removeHandlers(details);
            server().setHandler(details, usual);
        });
        // The next session lists it.
        const int asked = askedOfIt();
        server().closeConnections();
        // The interface first has to connect again, hence the longer limit. A higher count shows
        // that the refused request was made before the page is opened.
        QTRY_VERIFY_WITH_TIMEOUT(askedOfIt() > asked, TestBounds::linkReturns());

        openThing(sprinkler);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("oneShotWatering_0"))));
        QObject *text = find(QStringLiteral("oneShotWateringText"), row);
        QTRY_COMPARE(text->property("text").toString(), QStringLiteral("When this watering takes place could not be loaded."));
        // Nothing is said to be planned or not, and the plan is known.
        QVERIFY(!find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        QVERIFY(find(QStringLiteral("waterOnceButton"))->property("visible").toBool());
        QObject *again = find(QStringLiteral("oneShotTimeFetchAgain"), row);
        QVERIFY(again && again->property("visible").toBool());
        shoot(QStringLiteral("irrigation-time-not-loaded"));

        // The usual answers have to be back before the click, or the second request would be
        // refused as well.
        server().removeHandlers(details);
        server().setHandler(details, usual);
        const int before = askedOfIt();
        click(again);
        QTRY_VERIFY(askedOfIt() > before);
        // 07:00 plus 15 * 60 = 900 seconds is 07:15. The start was made in local time, so it needs
        // no conversion.
        const QString end = shortTimeText(start.addSecs(15 * 60).time());
        QTRY_VERIFY2(text->property("text").toString().endsWith(end), qPrintable(text->property("text").toString()));
        QVERIFY(!again->property("visible").toBool());

        // Cancelled, it leaves the plan as it was.
        click(find(QStringLiteral("cancelWateringButton"), row));
        QObject *confirm = find(QStringLiteral("cancelWateringDialog"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        click(find(QStringLiteral("confirmButton"), confirm));
        QTRY_VERIFY(find(QStringLiteral("noOneShotWaterings"))->property("visible").toBool());
        // as_const keeps the loop from detaching the shared list, which it only reads.
        const auto tagged = [this, &ruleId]() {
            for (const QVariant &tag : std::as_const(home().tags().tags)) {
                if (QUuid(tag.toMap().value(QStringLiteral("ruleId")).toString()) == ruleId)
                    return true;
            }
            return false;
        };
        // The tag has to go along with the rule, or it would be left naming a rule that no longer
        // exists.
        QTRY_VERIFY(!tagged());
    }
};

QTEST_MAIN(TestIrrigation)
#include "tst_irrigation.moc"
