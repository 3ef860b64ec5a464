// The RFID pages against the demo home: the tags from the server menu and
// filtered by account, a tag added by its code, a new tag enrolled at the
// garage wallbox through its countdown, a tag changed and removed, and a
// time limit changed.
//
// With ZINTU_SCREENSHOT_DIR set, every page is saved there; see
// tests/app/interfacetest.h.

#include "experiences/rfid/rfidregistration.h"
#include "experiences/rfid/rfidtags.h"
#include "experiences/rfid/rfidtagsproxy.h"

#include "interfacetest.h"
#include "testbounds.h"

#include <QRegularExpression>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>

// Steers the interface against a test server: items are looked up by object name, clicked and
// read, and the outcome is checked on the page and in what the server received or holds.
// openTagsPage() leads from the things list to the tags; waitForPage() and back() let the stack
// settle in between. Server and window are shared by the functions, which Qt Test runs in
// declaration order, so a tag added early is still there later. A failed check returns only from
// the function it stands in, which is why currentTestFailed() is asked after openTagsPage().
class TestRfidPages : public InterfaceTest
{
    Q_OBJECT

private:
    // Looked up afresh at each use, so no pointer to the stack is kept from one function to the
    // next.
    QObject *stack() { return find(QStringLiteral("thingsStack")); }

    void back()
    {
        // Read before the click. Read afterwards, the depth might be the lower one already, and
        // the wait would be for a second page to go.
        const int depth = stack()->property("depth").toInt();
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(stack()->property("depth").toInt(), depth - 1);
        // The depth can drop while the transition still runs; a click during it could meet a page
        // that is moving away.
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Until the page of that name is on top of the stack and at rest. A page
    // below the top is there all along: after Save the tag's page goes
    // only once the server's answer has come, so what counts is which page
    // is on top, not which can be found.
    void waitForPage(const QString &name)
    {
        // Both waits use the bound for pages instead of the five seconds QTRY_VERIFY allows by
        // default. A failure ends this helper alone, and the caller runs on to its next line.
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(name), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(!stack()->property("busy").toBool(), TestBounds::pageSettles());
    }

    int shownTags()
    {
        // Without a list the answer is -1 and not 0, so that a page not yet there is never taken
        // for an empty list.
        QObject *list = find(QStringLiteral("rfidTagList"));
        return list ? list->property("count").toInt() : -1;
    }

    // The tags of every account, from the server menu, once the list shows
    // those the server has.
    void openTagsPage()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = find(QStringLiteral("rfidItem"));
        QVERIFY(item);
        // The item can be found before the menu shows it, so it is triggered only once it is
        // visible.
        QTRY_VERIFY(item->property("visible").toBool());
        trigger(item);
        waitForPage(QStringLiteral("rfidTagsPage"));
        // Compared with the server's own number, not a fixed one, since the functions add and
        // remove tags as they go. The cast gives both sides the same type, which QCOMPARE needs.
        QTRY_COMPARE(shownTags(), int(home().rfid().tags.count()));
    }

    // Types an account into an editable choice, as a person would.
    void typeAccount(QObject *box, const QString &username)
    {
        QVERIFY(box);
        // setProperty() answers false for a property the object does not declare, so a wrong item
        // fails here and not later through an account that never arrived.
        QVERIFY(box->setProperty("editText", username));
    }

private slots:
    void initTestCase()
    {
        // The server has to listen before the interface starts, as the interface is given its
        // address to connect to.
        QVERIFY(server().listen());
        // The callback registers the QML types of the RFID pages; it has no use for the engine it
        // is handed.
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::Rfid::registerQmlTypes(); }));
        // Connecting takes a while, so the functions start only once the main page is reached.
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the tags' page from the things list.
    void init() { returnHome(); }

    void theServerMenuOpensTheTagsOfEveryAccount()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        // The fixed number holds because this function is declared before those that add tags.
        QTRY_COMPARE(shownTags(), 3);
        QObject *fob = nullptr;
        // The count can be right before the row's item exists, so the row itself is waited for.
        // The inner parentheses keep the assignment one expression inside the macro.
        QTRY_VERIFY((fob = find(QStringLiteral("rfidTag_Key fob"))));
        // The middle part goes through the translation with n = 3, so it has the plural form the
        // interface uses: translate() fills in %n, then arg() puts 16 in place of %1.
        QCOMPARE(find(QStringLiteral("rfidTagDetails"), fob)->property("text").toString(),
                 QStringLiteral("tester · %1 · authorises charging")
                         .arg(QCoreApplication::translate("RfidTexts", "Quick charging, up to %1 A on %n phase(s)", nullptr, 3)
                                      .arg(16)));
        // Each row has details under the same object name, so the search is confined to the row by
        // passing it as the second argument.
        QObject *guestCard = find(QStringLiteral("rfidTag_Guest card"));
        QCOMPARE(find(QStringLiteral("rfidTagDetails"), guestCard)->property("text").toString(),
                 QStringLiteral("guest · Eco charging · disabled"));
        shoot(QStringLiteral("rfid-tags"));

        // One account's tags.
        typeAccount(find(QStringLiteral("rfidAccountFilter")), QStringLiteral("guest"));
        // The list itself gets shorter with the filter: of three tags only the guest's one is
        // counted.
        QTRY_COMPARE(shownTags(), 1);
        QVERIFY(find(QStringLiteral("rfidTag_Guest card")));
        shoot(QStringLiteral("rfid-tags-of-guest"));
        // The button has to undo the typed filter, which the return to three tags shows.
        click(find(QStringLiteral("rfidAllAccountsButton")));
        QTRY_COMPARE(shownTags(), 3);
    }

    void atAPhonesWidthThePageFitsTheWindow()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        // Kept so that the size can be put back at the end; the functions that follow use the same
        // window.
        const QSize size = window()->size();
        resize(400, 760);
        auto *page = qobject_cast<QQuickItem *>(find(QStringLiteral("rfidTagsPage")));
        QVERIFY(page);
        // Page and items are compared in scene coordinates, since their parents differ. For a page
        // that fills the 400 wide window from its left edge this is 400, and an item may then end
        // at 400.5 at most.
        const double right = page->mapToScene(QPointF(page->width(), 0)).x();
        for (const char *name : {"addRfidTagButton", "enrollRfidTagButton", "rfidSettingsButton",
                                 "rfidAllAccountsButton", "rfidAccountFilter"}) {
            auto *item = qobject_cast<QQuickItem *>(find(QLatin1String(name)));
            QVERIFY2(item, name);
            // The layout follows the resize with a delay, so the right edge is polled. Half a
            // pixel is allowed for fractional positions, and the name in the message tells which
            // item sticks out.
            QTRY_VERIFY2(item->mapToScene(QPointF(item->width(), 0)).x() <= right + 0.5, name);
            QVERIFY2(item->mapToScene(QPointF(0, 0)).x() >= 0, name);
        }
        shoot(QStringLiteral("rfid-tags-narrow"));
        resize(size.width(), size.height());
    }

    void aTagIsAddedByItsCode()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        // Taken before the tag is added, so the later check is for one more than now, whatever
        // earlier functions left in the list.
        const int listed = shownTags();
        click(find(QStringLiteral("addRfidTagButton")));
        waitForPage(QStringLiteral("rfidTagPage"));
        set(QStringLiteral("rfidCodeField"), "text", QStringLiteral("04AA55CC"));
        // The server's accounts are offered; a name may be typed as well.
        QObject *accounts = find(QStringLiteral("rfidUsernameBox"));
        // The accounts have to be in before one is typed, so that the filling of the list does not
        // fall between typing and saving.
        QTRY_COMPARE(accounts->property("count").toInt(), 2);
        typeAccount(accounts, QStringLiteral("guest"));
        set(QStringLiteral("rfidDisplayNameField"), "text", QStringLiteral("Garage card"));
        set(QStringLiteral("rfidQuickButton"), "checked", true);
        set(QStringLiteral("rfidCurrentBox"), "checked", true);
        set(QStringLiteral("rfidCurrentSpin"), "value", 10);
        shoot(QStringLiteral("rfid-new-tag"));
        click(find(QStringLiteral("rfidSaveTagButton")));

        const QString method = QStringLiteral("Rfid.AddTag");
        QVERIFY(server().waitForRequest(method));
        const QVariantMap params = server().lastRequest(method).params;
        QCOMPARE(params.value(QStringLiteral("code")).toString(), QStringLiteral("04AA55CC"));
        QCOMPARE(params.value(QStringLiteral("username")).toString(), QStringLiteral("guest"));
        QCOMPARE(params.value(QStringLiteral("displayName")).toString(), QStringLiteral("Garage card"));
        // The test never sets this on the page, so it checks what a new tag is given by default.
        QCOMPARE(params.value(QStringLiteral("enabled")).toBool(), true);
        // The whole map is compared, so a key too many would fail as well. The quick button gives
        // the mode "Manual", and the ticked current box with 10 in its spin box gives the current.
        QCOMPARE(params.value(QStringLiteral("profile")).toMap(),
                 (QVariantMap{{QStringLiteral("mode"), QStringLiteral("Manual")},
                              {QStringLiteral("maxChargingCurrent"), 10}}));

        // Accepted, the page goes and the list shows the server's new tag.
        waitForPage(QStringLiteral("rfidTagsPage"));
        QTRY_COMPARE(shownTags(), listed + 1);
        QObject *added = nullptr;
        QTRY_VERIFY((added = find(QStringLiteral("rfidTag_Garage card"))));
        // The profile names no phases, so the text stops at the current, unlike that of the key
        // fob with its three phases.
        QCOMPARE(find(QStringLiteral("rfidTagDetails"), added)->property("text").toString(),
                 QStringLiteral("guest · Quick charging, up to 10 A · authorises charging"));
    }

    void aCodeRegisteredAlreadyIsRefusedOnItsPage()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        // The tag the function before adds, registered on the server when
        // it is not.
        const QString code = QStringLiteral("04AA55CC");
        // The server's tags are searched by the hash of the code, the value a tag's map holds
        // under tagHash.
        const bool registered = std::any_of(home().rfid().tags.cbegin(), home().rfid().tags.cend(), [&](const QVariant &tag) {
            return tag.toMap().value(QStringLiteral("tagHash")) == TestRfid::tagHash(code);
        });
        if (!registered) {
            // Makes the function work when it is run alone. The page has loaded its list by now,
            // so the tag goes into the server's list and is announced as well; appending it alone
            // would tell the interface nothing.
            const QVariantMap tag = TestRfid::tagMap(QUuid::createUuid(), QStringLiteral("guest"),
                                                     QStringLiteral("Garage card"), true, code,
                                                     {{QStringLiteral("mode"), QStringLiteral("Eco")}});
            home().rfid().tags.append(tag);
            server().sendNotification(QStringLiteral("Rfid.TagAdded"), {{QStringLiteral("tag"), tag}});
            QTRY_VERIFY(find(QStringLiteral("rfidTag_Garage card")));
        }
        click(find(QStringLiteral("addRfidTagButton")));
        waitForPage(QStringLiteral("rfidTagPage"));
        set(QStringLiteral("rfidCodeField"), "text", code);
        // Another account than the guest's, so the refusal is seen to depend on the code and not
        // on who is to own the tag.
        typeAccount(find(QStringLiteral("rfidUsernameBox")), QStringLiteral("tester"));
        click(find(QStringLiteral("rfidSaveTagButton")));
        QObject *answer = find(QStringLiteral("rfidTagAnswer"));
        // The answer's item is there before the server has replied, so its text is what is waited
        // for.
        QTRY_COMPARE(answer->property("text").toString(), QStringLiteral("This tag is registered already."));
        // A refusal leaves the page open with what was typed; back() then takes it off the stack.
        QVERIFY(find(QStringLiteral("rfidTagPage")));
        back();
    }

    void aTagIsEnrolledAtTheChargerThroughItsCountdown()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        click(find(QStringLiteral("enrollRfidTagButton")));
        waitForPage(QStringLiteral("rfidEnrollmentPage"));
        QObject *chargers = find(QStringLiteral("rfidChargerBox"));
        // Both wallboxes, by name.
        QTRY_COMPARE(chargers->property("count").toInt(), 2);
        QCOMPARE(chargers->property("currentText").toString(), QStringLiteral("Carport wallbox"));
        // The second wallbox is chosen on purpose: with the first, preselected one, a page that
        // ignored the choice would still send the expected thing.
        QVERIFY(chargers->setProperty("currentIndex", 1));
        QCOMPARE(chargers->property("currentText").toString(), QStringLiteral("Garage wallbox"));
        typeAccount(find(QStringLiteral("rfidUsernameBox")), QStringLiteral("tester"));
        set(QStringLiteral("rfidDisplayNameField"), "text", QStringLiteral("Van fob"));
        shoot(QStringLiteral("rfid-enrollment"));
        click(find(QStringLiteral("rfidStartEnrollmentButton")));

        const QString method = QStringLiteral("Rfid.StartEnrollment");
        QVERIFY(server().waitForRequest(method));
        // The page shows names but sends ids, so the expected id is looked up in the server's home
        // by name.
        QCOMPARE(server().lastRequest(method).params.value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Garage wallbox")));
        QObject *countdown = find(QStringLiteral("rfidCountdown"));
        QTRY_VERIFY(countdown->property("visible").toBool());
        // The text has to stay between 1:00 and 1:59 through the checks below. With the limit of
        // 90 seconds, which aTimeLimitIsChanged() finds before it sets 300, the countdown starts
        // near 1:30. This function therefore has to run before that one.
        const QRegularExpression left(QStringLiteral("^1:[0-9]{2} left$"));
        QTRY_VERIFY(left.match(countdown->property("text").toString()).hasMatch());
        const QString first = countdown->property("text").toString();
        // The countdown runs on.
        QTRY_VERIFY(countdown->property("text").toString() != first);
        // After the change the text must still have the same form, so that an emptied text does
        // not pass for a running countdown.
        QVERIFY(left.match(countdown->property("text").toString()).hasMatch());
        QVERIFY(find(QStringLiteral("rfidEnrollmentPrompt"))->property("text").toString().contains(QStringLiteral("Garage wallbox")));
        shoot(QStringLiteral("rfid-enrollment-waiting"));

        // Another client's enrollment ending says nothing about this one.
        server().sendNotification(QStringLiteral("Rfid.EnrollmentTimedOut"),
                                  {{QStringLiteral("enrollmentId"), QUuid::createUuid()},
                                   {QStringLiteral("thingId"), server().home().thingId(QStringLiteral("Garage wallbox"))}});
        // That nothing happens can be checked only after the notification has arrived. It names
        // the same wallbox but another enrollment, so the page has to go by the enrollment's id.
        QVERIFY(sync());
        QVERIFY(countdown->property("visible").toBool());

        // Plays the part of the tag held to the wallbox: the running enrollment is ended on the
        // server with the code read.
        QVERIFY(home().rfid().finishEnrollment(home().rfid().runningEnrollment(), QStringLiteral("04BEEF01")));
        QObject *result = find(QStringLiteral("rfidEnrollmentResult"));
        QTRY_COMPARE(result->property("text").toString(), QStringLiteral("The tag “Van fob” of tester is registered."));
        QVERIFY(!result->property("error").toBool());
        shoot(QStringLiteral("rfid-enrollment-finished"));
        click(find(QStringLiteral("rfidEnrollmentDoneButton")));
        waitForPage(QStringLiteral("rfidTagsPage"));
        // The list shows the new tag without being reloaded by the test.
        QTRY_VERIFY(find(QStringLiteral("rfidTag_Van fob")));
    }

    void aWaitingChargerIsCancelled()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        click(find(QStringLiteral("enrollRfidTagButton")));
        waitForPage(QStringLiteral("rfidEnrollmentPage"));
        // No charger is picked and no display name typed; an account is enough to start.
        typeAccount(find(QStringLiteral("rfidUsernameBox")), QStringLiteral("guest"));
        click(find(QStringLiteral("rfidStartEnrollmentButton")));
        QTRY_VERIFY(find(QStringLiteral("rfidCountdown"))->property("visible").toBool());
        click(find(QStringLiteral("rfidCancelEnrollmentButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Rfid.CancelEnrollment")));
        QObject *result = find(QStringLiteral("rfidEnrollmentResult"));
        QTRY_VERIFY(result->property("text").toString().contains(QStringLiteral("cancelled")));
        // Looks at the server's side too, as the page's text alone would not show that the
        // enrollment has ended there.
        QVERIFY(home().rfid().enrollments().isEmpty());
        back();
    }

    void aTagIsChangedAndRemoved()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("rfidTag_Blue card"))));
        click(find(QStringLiteral("editRfidTag"), row));
        waitForPage(QStringLiteral("rfidTagPage"));
        // The field for the code exists on this page too but stays hidden for a tag that is
        // registered already.
        QVERIFY(!find(QStringLiteral("rfidCodeField"))->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("rfidUsernameBox"))->property("editText").toString(), QStringLiteral("tester"));
        QVERIFY(find(QStringLiteral("rfidEcoButton"))->property("checked").toBool());
        set(QStringLiteral("rfidDisplayNameField"), "text", QStringLiteral("Blue keycard"));
        set(QStringLiteral("rfidEnabledSwitch"), "checked", false);
        shoot(QStringLiteral("rfid-edit-tag"));
        click(find(QStringLiteral("rfidSaveTagButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Rfid.UpdateTag")));
        waitForPage(QStringLiteral("rfidTagsPage"));
        // Rows are named by display name, so after the rename the row goes by another name. The
        // pointer from before is not used again, as its item may be gone with the old row.
        QTRY_VERIFY((row = find(QStringLiteral("rfidTag_Blue keycard"))));
        QCOMPARE(find(QStringLiteral("rfidTagDetails"), row)->property("text").toString(),
                 QStringLiteral("tester · Eco charging · disabled"));

        // The button is searched for inside the row, as the other tags have one of the same name.
        click(find(QStringLiteral("removeRfidTag"), row));
        QObject *dialog = find(QStringLiteral("confirmDialog"));
        // A popup counts as opened only when its opening transition is over, so the picture shows
        // it complete.
        QTRY_VERIFY(dialog->property("opened").toBool());
        shoot(QStringLiteral("rfid-remove-tag"));
        // Calls the dialog's own accept(), so no button has to be found. The result says only that
        // the call was made; the request below shows that it had an effect.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("Rfid.RemoveTag")));
        QTRY_VERIFY(!find(QStringLiteral("rfidTag_Blue keycard")));
    }

    void aTimeLimitIsChanged()
    {
        openTagsPage();
        if (QTest::currentTestFailed())
            return;
        click(find(QStringLiteral("rfidSettingsButton")));
        waitForPage(QStringLiteral("rfidSettingsPage"));
        QObject *enrollment = find(QStringLiteral("rfidEnrollmentTimeoutBox"));
        // The limits come from the server, so the first is waited for and the other two are
        // compared directly after it.
        QTRY_COMPARE(enrollment->property("value").toInt(), 90);
        QCOMPARE(find(QStringLiteral("rfidPlugInTimeoutBox"))->property("value").toInt(), 120);
        QCOMPARE(find(QStringLiteral("rfidAuthorizationTimeoutBox"))->property("value").toInt(), 60);
        set(QStringLiteral("rfidEnrollmentTimeoutBox"), "value", 300);
        set(QStringLiteral("rfidAuthorizationTimeoutBox"), "value", 0);
        shoot(QStringLiteral("rfid-settings"));
        click(find(QStringLiteral("rfidSaveLimitsButton")));

        const QString method = QStringLiteral("Rfid.SetConfig");
        QVERIFY(server().waitForRequest(method));
        const QVariantMap params = server().lastRequest(method).params;
        // This limit was not touched, yet it is sent with its old value: the request carries all
        // three.
        QCOMPARE(params.value(QStringLiteral("plugInTimeout")).toInt(), 120);
        QCOMPARE(params.value(QStringLiteral("authorizationTimeout")).toInt(), 0);
        QCOMPARE(params.value(QStringLiteral("enrollmentTimeout")).toInt(), 300);
        QTRY_VERIFY(find(QStringLiteral("rfidSettingsAnswer"))->property("text").toString().startsWith(QStringLiteral("Done")));
        QCOMPARE(home().rfid().enrollmentTimeout, 300);
        // The box must still show 300 once the answer is in, and not fall back to the 90 it had at
        // first.
        QCOMPARE(enrollment->property("value").toInt(), 300);
        // Two pages lie above the things list, the settings and the tags, so it takes two steps.
        back();
        back();
    }
};

// The pages need a window and so a GUI application, which this macro creates. The moc file is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestRfidPages)
#include "tst_rfidpages.moc"
