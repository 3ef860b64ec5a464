// The administration pages of the server's system and its users, driven
// through their own objects against the test server as a person would use
// them: the clock, the updates, the accounts and the signed-in devices.
//
// With ZINTU_SCREENSHOT_DIR set, each page is saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QPointer>
#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>

// Runs the real interface against a test server in one process: each function opens a page through
// the server menu, acts on objects found by name, then checks what the page shows, what request
// went out and what the server's home() holds. Application, window and server are started once and
// shared, and Qt Test runs the slots in the order they are declared, so what one function changes
// stays for those after it. The package update, for instance, leaves one update where the
// functions before it count two, and the account search expects the new account. Functions that
// change scopes, tokens, replies or the window's size therefore put them back before they end.
class TestSystemAndUsers : public InterfaceTest
{
    Q_OBJECT

private:
    // Opens an administration page from the server menu's settings.
    void openSettingsEntry(const QString &name, const QString &pageName)
    {
        // Goes the way a person does, so the menu button has to be within reach when this is
        // called; init() sees to that by returning home before each function and each data row. A
        // failed check in here marks the test as failed but returns from this helper alone, and
        // the caller goes on with its next line.
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        // The entry comes into being some time after the menu item is triggered, so the lookup is
        // repeated inside the condition and its result kept for the click.
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_") + name)));
        click(entry);
        QTRY_VERIFY(find(pageName));
        // The accounts page grows as its lists come in, and moves what is
        // under them: it is used once they are in.
        if (name == QLatin1String("users"))
            QTRY_VERIFY(!find(QStringLiteral("userManager"))->property("loading").toBool());
    }

    // Closes the server menu once it has opened.
    void closeServerMenu()
    {
        // The menu is reached through the "menu" property of one of its items. A missing item
        // leaves the pointer null, which the check below turns into a failure instead of a crash.
        QObject *item = find(QStringLiteral("serverSettingsItem"));
        QObject *menu = item ? item->property("menu").value<QObject *>() : nullptr;
        QVERIFY(menu);
        // "opened" turns true once the opening transition is over, so the close call meets a menu
        // that has settled rather than one still on its way in.
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(menu, "close"));
    }

    // A switch or check box flipped as by a finger: the value changes, then
    // the control says it was toggled.
    static void toggle(QObject *control)
    {
        // Qt Quick's toggle() changes "checked" but leaves the toggled signal to real input.
        // Emitting it by hand is what runs the page's handler; without the second call the control
        // would look flipped and no request would follow.
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
    }

private slots:
    void initTestCase()
    {
        // The server has to listen before the application starts, because its address goes to the
        // application on the command line. The functions below rely on the main page having been
        // reached here.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens its page from the things list.
    void init() { returnHome(); }

    // Sets the clock by hand first and hands it to the server afterwards, in that order because
    // automatic time disables the button that the first half needs. Both steps end in the same
    // System.SetTime request and differ only in its parameters.
    void theSystemPageShowsTheServersClockAndSwitchesAutomaticTime()
    {
        openSettingsEntry(QStringLiteral("system"), QStringLiteral("systemPage"));
        QTRY_COMPARE(find(QStringLiteral("serialNumberText"))->property("text").toString(),
                     home().system().deviceSerialNumber);
        QObject *zone = find(QStringLiteral("timeZoneBox"));
        QTRY_COMPARE(zone->property("displayText").toString(), QStringLiteral("America/New_York"));
        // The rows name each zone's offset; the box names the zone.
        QVERIFY2(zone->property("currentText").toString().startsWith(QStringLiteral("America/New_York (UTC")),
                 qPrintable(zone->property("currentText").toString()));
        QVERIFY(find(QStringLiteral("restartButton"))->property("visible").toBool());
        // The test server speaks 8.4: no factory reset before 9.0.
        QVERIFY(!find(QStringLiteral("factoryResetButton"))->property("visible").toBool());
        // Kept for the end of the function, where the same button must turn disabled once the
        // clock is automatic.
        QObject *changeTime = find(QStringLiteral("changeTimeButton"));
        QVERIFY(changeTime->property("enabled").toBool());
        shoot(QStringLiteral("system"));

        // The clock is set as the server's wall clock, in the server's zone.
        click(changeTime);
        QObject *dialog = find(QStringLiteral("dateTimeDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("yearBox"), "value", 2024);
        set(QStringLiteral("monthBox"), "value", 7);
        set(QStringLiteral("dayBox"), "value", 1);
        set(QStringLiteral("hourBox"), "value", 8);
        set(QStringLiteral("minuteBox"), "value", 30);
        // Accepting the dialog directly has the effect of its OK button, whatever that button is
        // called or wherever it stands.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("System.SetTime")));
        const QVariantMap setTime = server().lastRequest(QStringLiteral("System.SetTime")).params;
        // The zone travels with the time, although only the time was edited.
        QCOMPARE(setTime.value(QStringLiteral("timeZone")).toString(), QStringLiteral("America/New_York"));
        // The boxes say 08:30 on 1 July, when New York is on daylight time, four hours behind UTC:
        // 08:30 + 4:00 = 12:30 UTC, sent as 1719837000 seconds. A conversion with the winter
        // offset of five hours would give 13:30 and fail here, and one that took the boxes for UTC
        // would give 08:30.
        QCOMPARE(setTime.value(QStringLiteral("time")).toLongLong(),
                 QDateTime(QDate(2024, 7, 1), QTime(12, 30), Qt::UTC).toSecsSinceEpoch());
        QTRY_VERIFY(find(QStringLiteral("serverTimeText"))->property("text").toString().startsWith(QStringLiteral("08:30")));
        // The manual setting used the same method. Without emptying the record, the wait after the
        // switch would be met at once by that older request.
        server().clearRequests();

        QObject *automatic = find(QStringLiteral("automaticTimeSwitch"));
        QVERIFY(!automatic->property("checked").toBool());
        toggle(automatic);
        QVERIFY(server().waitForRequest(QStringLiteral("System.SetTime")));
        // The whole parameter map is compared, so a time or a zone sent along with the switch
        // would fail as well.
        QCOMPARE(server().lastRequest(QStringLiteral("System.SetTime")).params,
                 QVariantMap({{QStringLiteral("automaticTime"), true}}));
        QTRY_VERIFY(automatic->property("checked").toBool());
        // The page's switch and the server's own state are checked separately: the first could be
        // right merely because the finger left it there.
        QVERIFY(home().system().automaticTime);
        // A clock set automatically is not set by hand.
        QTRY_VERIFY(!changeTime->property("enabled").toBool());
        backToThings();
    }

    // "zone" is the name that must come first in the filtered list. The searches differ from the
    // zone names on purpose: a space where the name has an underscore, another case, and an offset
    // instead of a name. The first row's tag is repeated in the test function, which goes further
    // for that row, so the two have to be changed together.
    void theTimeZoneIsFoundByCityOrOffset_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("zone");
        QTest::newRow("city with a space, any case") << "new YORK" << "America/New_York";
        QTest::newRow("city") << "kolkata" << "Asia/Kolkata";
        QTest::newRow("offset with half hours") << "UTC+5:45" << "Asia/Kathmandu";
    }

    // Filters the zone list by typing and checks its first entry. For one row it also chooses that
    // entry, to see which name is sent to the server.
    void theTimeZoneIsFoundByCityOrOffset()
    {
        QFETCH(QString, search);
        QFETCH(QString, zone);
        // Asks this machine's own time zone data. Where the zone is unknown here, the row is
        // skipped rather than reported as a failure of the search.
        if (!QTimeZone(zone.toUtf8()).isValid())
            QSKIP("This machine has no data for the zone.");
        openSettingsEntry(QStringLiteral("system"), QStringLiteral("systemPage"));
        // The page just opened: one left before may still be on its way out.
        QTRY_VERIFY(topPageIs(QStringLiteral("systemPage")));
        // The lookups that follow are confined to this page. A search over the whole window could
        // return the field or the list of a page that is just leaving.
        QObject *page = topPage();
        QObject *field = nullptr;
        QTRY_VERIFY((field = find(QStringLiteral("timeZoneSearch"), page)) && field->property("enabled").toBool());
        auto *shown = find(QStringLiteral("shownTimeZones"), page);
        QVERIFY(shown);
        // The size of the unfiltered list is the measure for the filtering below. Asking for more
        // than 100 makes sure it was taken from a filled list: against an empty one, "fewer than
        // all" could never come true.
        const int all = shown->property("count").toInt();
        QVERIFY(all > 100);
        // type() is given no field, so the keys go to whatever has the focus; the wait below keeps
        // the first letters from landing elsewhere.
        QVERIFY(QMetaObject::invokeMethod(field, "forceActiveFocus"));
        QTRY_VERIFY(field->property("activeFocus").toBool());
        type(search);
        QCOMPARE(field->property("text").toString(), search);
        // The filter may follow the typing with a delay, hence the wait for a smaller count. The
        // check after it rules out a list that shrank to nothing, which has no first entry to ask
        // for.
        QTRY_VERIFY(shown->property("count").toInt() < all);
        QVERIFY(shown->property("count").toInt() >= 1);
        QString first;
        // The types have to match the method's declaration: if zoneAt did not return a QString,
        // invokeMethod would return false and the check would fail, rather than leave "first"
        // silently empty.
        QVERIFY(QMetaObject::invokeMethod(shown, "zoneAt", Q_RETURN_ARG(QString, first), Q_ARG(int, 0)));
        QCOMPARE(first, zone);
        // The other rows stop here, since choosing Asia/Kolkata or Asia/Kathmandu would move the
        // server into another zone for the functions after. Comparing with a QByteArray compares
        // the characters of the tag, not two pointers.
        if (QTest::currentDataTag() != QByteArray("city with a space, any case")) {
            backToThings();
            return;
        }
        shoot(QStringLiteral("system-timezone-search"));

        // Choosing from the found ones sends the zone by its name (the one
        // the server has, so that the cases after this one find it unchanged).
        QObject *box = find(QStringLiteral("timeZoneBox"), page);
        server().clearRequests();
        // The index counts within the filtered list, so 0 is the entry just read through zoneAt.
        // Emitting the signal runs the box's handler without opening its list.
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 0)));
        QVERIFY(server().waitForRequest(QStringLiteral("System.SetTime")));
        QCOMPARE(server().lastRequest(QStringLiteral("System.SetTime")).params.value(QStringLiteral("timeZone")).toString(),
                 zone);
        QTRY_COMPARE(box->property("displayText").toString(), zone);
        backToThings();
    }

    void atAPhonesWidthTheDateStaysBesideItsButton()
    {
        // The later functions use the same window, so its size is remembered here and restored as
        // the last step before going back.
        const QSize size = window()->size();
        resize(400, 760);
        openSettingsEntry(QStringLiteral("system"), QStringLiteral("systemPage"));
        // The page of the earlier visit may still be on its way out: look
        // only in the one on top.
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("systemPage"));
        // QPointer turns null if the page and its items are destroyed meanwhile, where a plain
        // pointer would be left dangling.
        QPointer<QQuickItem> date = qobject_cast<QQuickItem *>(find(QStringLiteral("serverDateText"), topPage()));
        QPointer<QQuickItem> button = qobject_cast<QQuickItem *>(find(QStringLiteral("changeDateButton"), topPage()));
        QVERIFY(date && button);
        // Until the server's time has come, the text reads "Unknown". Measuring that shorter word
        // would say nothing about whether a real date fits.
        QTRY_VERIFY(date->property("text").toString() != QStringLiteral("Unknown"));
        // The two items may have different parents, so their rectangles are brought into scene
        // coordinates before their edges are compared.
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        // The words stay in their column, left of the button.
        QTRY_VERIFY(sceneRect(button).right() <= 400);
        QTRY_VERIFY(sceneRect(date).right() <= sceneRect(button).left());
        // An item's width is the room it was given, while contentWidth is what the words take up,
        // and text that does not wrap can run past its item. The comparison of edges alone would
        // miss that. Half a pixel is allowed for rounding.
        QTRY_VERIFY(date->property("contentWidth").toDouble() <= date->width() + 0.5);
        shoot(QStringLiteral("system-narrow"));
        resize(size.width(), size.height());
        backToThings();
    }

    // Plays the two ends a check can have. First the server accepts and stays busy until the test
    // ends the search; then it refuses the same request.
    void aCheckForUpdatesShowsItIsLookingAndThenTheResult()
    {
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        // The expected text goes through the page's own translation context with the number 2, so
        // the plural form fits whatever language is loaded; with no translation it reads "2
        // update(s)". Waiting for it also means that the package list has arrived.
        QTRY_COMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(),
                     QCoreApplication::translate("UpdatesPage", "%n update(s)", nullptr, 2));
        shoot(QStringLiteral("updates"));

        // The server takes the request and looks for a while.
        const QString method = QStringLiteral("System.CheckForUpdates");
        // The handler reports busy before it answers, and nothing in it ends the search. The
        // server thus stays in that state until setUpdateStatus is called again below, which gives
        // the test time to look at the page meanwhile.
        server().setHandler(method, [this](const TestServerRequest &) {
            home().system().setUpdateStatus({{QStringLiteral("busy"), true}, {QStringLiteral("updateRunning"), false}});
            return TestServerReply::success();
        });
        click(find(QStringLiteral("checkForUpdatesButton")));
        QObject *answer = find(QStringLiteral("checkAnswer"));
        QTRY_COMPARE(answer->property("text").toString(), QStringLiteral("Checking for updates…"));
        QVERIFY(server().waitForRequest(method));
        // The text is read a second time after the request was answered. The server's success
        // means only that the search has begun, so neither the words nor the disabled button may
        // change on it.
        QVERIFY(sync());
        QCOMPARE(answer->property("text").toString(), QStringLiteral("Checking for updates…"));
        QVERIFY(!find(QStringLiteral("checkForUpdatesButton"))->property("enabled").toBool());
        shoot(QStringLiteral("updates-checking"));
        // The end of the search comes as a change of status, not as a reply. The two packages
        // listed before are still the ones to update, so the answer counts 2.
        home().system().setUpdateStatus({{QStringLiteral("busy"), false}, {QStringLiteral("updateRunning"), false}});
        QTRY_COMPARE(answer->property("text").toString(),
                     QCoreApplication::translate("UpdatesPage", "%n update(s) available.", nullptr, 2));

        // A refusal is told under the button.
        server().setReply(method, TestServerReply::error(QStringLiteral("Busy")));
        click(find(QStringLiteral("checkForUpdatesButton")));
        QTRY_COMPARE(find(QStringLiteral("updateAnswer"))->property("text").toString(),
                     QStringLiteral("The server could not look for updates."));
        // The refusal has a text object of its own, and the one for results must be empty then, or
        // an old count would stand next to the refusal.
        QCOMPARE(answer->property("text").toString(), QString());
        // Gives the method back its ordinary answer for the functions that follow.
        server().removeHandlers(method);
    }

    void installingAllUpdatesAsksFirstAndNamesThem()
    {
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        const QString method = QStringLiteral("System.UpdatePackages");
        // The number of requests so far is the baseline: cancelling must leave it where it is,
        // whatever earlier functions have sent.
        const int before = server().requestCount(method);
        // The question names the updates the server listed.
        QTRY_COMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(),
                     QCoreApplication::translate("UpdatesPage", "%n update(s)", nullptr, 2));
        click(find(QStringLiteral("updateAllButton")));
        QVERIFY(openedConfirmation(QStringLiteral("installUpdatesDialog")));
        const QString question = find(QStringLiteral("confirmText"))->property("text").toString();
        // Both packages must be named with the old and the new version, and both consequences
        // told. The parts are read as UTF-8 because of the arrow. On failure the whole question is
        // printed, since the missing part alone would explain little.
        for (const char *part : {"Zintu core 1.12.0 → 1.13.0", "OCPP plugin 2.1.0 → 2.2.0", "restarts",
                                 "charging may pause"})
            QVERIFY2(question.contains(QString::fromUtf8(part)), qPrintable(question));
        shoot(QStringLiteral("updates-install-confirmation"));
        // Since nothing is installed, both updates remain, and the functions after this one count
        // on them.
        cancelSendsNothing(method, before, QStringLiteral("installUpdatesDialog"));
        // A server before 9.0 keeps no backups to offer.
        QVERIFY(!find(QStringLiteral("backupBeforeUpdateButton"))->property("visible").toBool());
    }

    // After a drop the packages of the session before stay listed until
    // the new session's come. Where those could not be loaded, the page
    // counts no update and offers none to install: the question would name
    // the packages of before. Asked again, the count and the button come.
    void noUpdateIsOfferedFromPackagesNotLoaded()
    {
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        QTRY_VERIFY(find(QStringLiteral("updateAllButton"))->property("enabled").toBool());

        const QString method = QStringLiteral("System.GetPackages");
        // The refusal is tied to one request by its number. Had the packages been asked for 3
        // times, the fourth request would be refused and the fifth answered as usual, which is
        // what lets the page recover at the end without the reply being removed.
        const int asked = server().requestCount(method);
        server().setReply(method, asked + 1, TestServerReply::error(QStringLiteral("Not now")));
        const QString hello = QStringLiteral("JSONRPC.Hello");
        // Counted before the connections are closed. Taken afterwards, the number could already
        // include the new session's greeting, and the wait would then look for one too many.
        const int hellos = server().requestCount(hello);
        server().closeConnections();
        // Two stages with time limits of their own: the application has to come back and greet the
        // server, and then ask for the packages in the new session.
        QVERIFY(server().waitForRequests(hello, hellos + 1, TestBounds::linkReturns()));
        QVERIFY(server().waitForRequests(method, asked + 1, TestBounds::sessionStarts()));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(),
                                 TestBounds::linkReturns());
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        QObject *placeholder = find(QStringLiteral("packagesPlaceholder"));
        // The server's own words, "Not now", have to reach the page at the end of the explanation.
        QTRY_VERIFY(placeholder->property("failure").toString().endsWith(QStringLiteral("The server refused it: Not now")));
        // The old rows must still be there. With an empty list, the missing count and the disabled
        // button below would prove nothing.
        QVERIFY(find(QStringLiteral("packageList"))->property("count").toInt() > 0);
        QCOMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(), QString());
        QCOMPARE(find(QStringLiteral("updateStatusText"))->property("text").toString(), QString());
        QVERIFY(!find(QStringLiteral("updateAllButton"))->property("enabled").toBool());
        shoot(QStringLiteral("updates-not-loaded"));

        // This request comes after the refused one, so it gets the ordinary answer.
        click(find(QStringLiteral("packagesPlaceholderFetchAgain")));
        QTRY_VERIFY(find(QStringLiteral("updateAllButton"))->property("enabled").toBool());
        QCOMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(),
                 QCoreApplication::translate("UpdatesPage", "%n update(s)", nullptr, 2));
    }

    // Installs one of the two updates from the package's own page. It uses that update up, so a
    // function that expects two has to be declared before this one.
    void aPackageIsUpdatedFromItsPage()
    {
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("packageRow_zintu-core"))));
        QTRY_COMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(),
                     QCoreApplication::translate("UpdatesPage", "%n update(s)", nullptr, 2));

        click(row);
        QTRY_VERIFY(find(QStringLiteral("packagePage")));
        // The same object is read again after the update: its text must change on the open page,
        // without the page being left and opened anew.
        QObject *installed = find(QStringLiteral("installedVersionText"));
        QCOMPARE(installed->property("text").toString(), QStringLiteral("1.12.0"));
        // The changelog is the server's text, shown as it is.
        QObject *changelog = find(QStringLiteral("changelogText"));
        QVERIFY(changelog->property("text").toString().contains(QStringLiteral("<b>Charging</b>")));
        // The text property returns the tags unchanged in any format, so finding <b> in it does
        // not show how it is drawn. The format does: as plain text, the tags appear as characters.
        QCOMPARE(changelog->property("textFormat").toInt(), int(Qt::PlainText));
        shoot(QStringLiteral("package"));

        const int before = server().requestCount(QStringLiteral("System.UpdatePackages"));
        click(find(QStringLiteral("updatePackageButton")));
        // Installing asks first, naming the version and that the server
        // restarts.
        QTRY_VERIFY(find(QStringLiteral("confirmDialog")) && find(QStringLiteral("confirmDialog"))->property("opened").toBool());
        QTRY_VERIFY(find(QStringLiteral("confirmText"))->property("text").toString().contains(QStringLiteral("1.13.0")));
        // One whole sentence for updating, never the button's word put in
        // front of the name.
        QCOMPARE(find(QStringLiteral("confirmDialog"))->property("title").toString(),
                 QCoreApplication::translate("PackagePage", "Update “%1”?").arg(QStringLiteral("Zintu core")));
        // A page without a server name falls back to "the server", and the expected sentence has
        // to do the same.
        QString serverName = find(QStringLiteral("packagePage"))->property("serverName").toString();
        if (serverName.isEmpty())
            serverName = QCoreApplication::translate("PackagePage", "the server");
        // Only the first line is the question; the warnings follow after a line break. The three
        // arguments are filled in by a single call, giving “Zintu core” for %2 and 1.13.0 for %1,
        // and a percent sign inside a name would not be taken for another placeholder.
        QCOMPARE(find(QStringLiteral("confirmText"))->property("text").toString().section(QLatin1Char('\n'), 0, 0),
                 QCoreApplication::translate("PackagePage", "Update “%2” on %3 to version %1?")
                         .arg(QStringLiteral("1.13.0"), QStringLiteral("Zintu core"), serverName));
        QVERIFY(find(QStringLiteral("confirmText"))->property("text").toString().contains(QStringLiteral("charging may pause")));
        shoot(QStringLiteral("package-install-confirmation"));
        // Synchronising before counting gives a request that was sent too early the time to show
        // up.
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("System.UpdatePackages")), before);
        acceptConfirmation();
        QVERIFY(server().waitForRequest(QStringLiteral("System.UpdatePackages")));
        // The expected value holds a QStringList, while the received one may hold a list of
        // variants. Two variants of different types need not compare equal, but as JSON both are
        // the same array.
        QCOMPARE(QJsonDocument::fromVariant(server().lastRequest(QStringLiteral("System.UpdatePackages")).params),
                 QJsonDocument::fromVariant(QVariantMap({{QStringLiteral("packageIds"),
                                                          QStringList{QStringLiteral("zintu-core")}}})));
        QTRY_COMPARE(installed->property("text").toString(), QStringLiteral("1.13.0"));
        QTRY_VERIFY(!find(QStringLiteral("updatePackageButton"))->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        // Two updates less the one installed leaves the OCPP plugin's, so the count is 1.
        QTRY_COMPARE(find(QStringLiteral("updatesCount"))->property("text").toString(),
                     QCoreApplication::translate("UpdatesPage", "%n update(s)", nullptr, 1));
    }

    void aRefusedRepositoryIsReported()
    {
        // The call itself succeeds and the refusal is in its result, so the page has to read the
        // "success" value rather than wait for an error.
        server().setReply(QStringLiteral("System.EnableRepository"),
                          TestServerReply::success({{QStringLiteral("success"), false}}));
        openSettingsEntry(QStringLiteral("updates"), QStringLiteral("updatesPage"));
        QObject *testing = nullptr;
        QTRY_VERIFY((testing = find(QStringLiteral("repositorySwitch_testing"))));
        toggle(testing);
        QVERIFY(server().waitForRequest(QStringLiteral("System.EnableRepository")));
        QObject *error = find(QStringLiteral("repositoryError"));
        QTRY_COMPARE(error->property("text").toString(), QStringLiteral("Failure adding repository."));
        // toggle() had already switched it on. After the refusal the switch must return to what
        // the server has.
        QTRY_VERIFY(!testing->property("checked").toBool());
        server().removeHandlers(QStringLiteral("System.EnableRepository"));
        backToThings();
    }

    void aNewAccountArrivesWithTheServersNotification()
    {
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        // A row of each list, accounts and devices, is awaited, so that the picture shows both
        // filled.
        QTRY_VERIFY(find(QStringLiteral("userRow_guest")));
        QTRY_VERIFY(find(QStringLiteral("tokenRow_Phone")));
        shoot(QStringLiteral("users"));

        click(find(QStringLiteral("addUserButton")));
        QObject *dialog = find(QStringLiteral("userDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("newUsernameField"), "text", QStringLiteral("kid"));
        set(QStringLiteral("newUserPasswordField"), "text", QStringLiteral("pass1234"));
        set(QStringLiteral("displayNameField"), "text", QStringLiteral("Kid"));
        set(QStringLiteral("emailField"), "text", QStringLiteral("kid@example.com"));
        // Only the light, not every thing.
        toggle(find(QStringLiteral("scopeAccessAllThings")));
        QObject *light = nullptr;
        QTRY_VERIFY((light = find(QStringLiteral("thingChoice_Living room light"))));
        toggle(light);
        shoot(QStringLiteral("new-user"));
        click(find(QStringLiteral("userDialogOkButton")));

        QVERIFY(server().waitForRequest(QStringLiteral("Users.CreateUser")));
        const QVariantMap params = server().lastRequest(QStringLiteral("Users.CreateUser")).params;
        QCOMPARE(params.value(QStringLiteral("username")).toString(), QStringLiteral("kid"));
        // The exact list is expected: the scope for every thing must be gone, and control of
        // things, which was not touched, must still be there.
        QCOMPARE(params.value(QStringLiteral("scopes")).toStringList(),
                 QStringList({QStringLiteral("PermissionScopeControlThings")}));
        QCOMPARE(params.value(QStringLiteral("allowedThingIds")).toStringList(),
                 QStringList({server().home().thingId(QStringLiteral("Living room light")).toString()}));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("userRow_kid"))));
        // Looked for inside the new row, since the name "userDetails" does not say whose details
        // they are.
        QTRY_VERIFY(find(QStringLiteral("userDetails"), row)->property("text").toString().contains(
                QStringLiteral("kid@example.com")));
        QTRY_VERIFY(!find(QStringLiteral("usersAnswer"))->property("error").toBool());
    }

    // The things an account may reach: by name whatever the case, and found
    // by what is typed.
    void theThingsToReachAreSortedAndSearched()
    {
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        click(find(QStringLiteral("addUserButton")));
        QObject *dialog = nullptr;
        QVERIFY((dialog = find(QStringLiteral("userDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The things and their search field come into view once the access to every thing is
        // switched off.
        toggle(find(QStringLiteral("scopeAccessAllThings")));
        QTRY_VERIFY(find(QStringLiteral("thingSearch"))->property("visible").toBool());
        const QStringList names = shownValues(QStringLiteral("shownUserThings"), "name");
        // Everything the server has must be listed before the order is worth checking, or a
        // missing name would pass unseen.
        QCOMPARE(names.size(), server().home().things.size());
        // Compares neighbours, beginning with the second name. Equal names are allowed, and
        // ignoring the case keeps a lower-case name from being sorted after all the capitals.
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(names.at(i - 1).compare(names.at(i), Qt::CaseInsensitive) <= 0,
                     qPrintable(names.join(QStringLiteral(", "))));

        typeSearch(QStringLiteral("thingSearch"), QStringLiteral("LIGHT"));
        const QStringList found = shownValues(QStringLiteral("shownUserThings"), "name");
        // Without this check, an empty result would pass the loop below, which then has nothing to
        // look at.
        QVERIFY(!found.isEmpty());
        QVERIFY(found.size() < names.size());
        for (const QString &name : found)
            QVERIFY2(name.contains(QStringLiteral("light"), Qt::CaseInsensitive), qPrintable(name));
        shoot(QStringLiteral("new-user-things-searched"));
        // Leaves the dialog without creating an account.
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The user names are expected in the order shown, so "kid" stands before "tester". The guest
    // account is absent from the e-mail row, which shows that the search narrows the list.
    void theAccountsAreFoundByNameOrEmail_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("usernames");
        QTest::newRow("e-mail, any case, by user name") << QStringLiteral("EXAMPLE.COM") << QStringList{"kid", "tester"};
        QTest::newRow("display name") << QStringLiteral("test person") << QStringList{"tester"};
        QTest::newRow("user name") << QStringLiteral("gue") << QStringList{"guest"};
        QTest::newRow("none") << QStringLiteral("nobody") << QStringList{};
    }

    void theAccountsAreFoundByNameOrEmail()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, usernames);
        // The account that aNewAccountArrivesWithTheServersNotification
        // makes through its dialog; the server gets it here when that
        // function has not run.
        if (home().users().user(QStringLiteral("kid")).isEmpty()) {
            home().users().addUser(TestUsers::userMap(
                    QStringLiteral("kid"), QStringLiteral("Kid"), QStringLiteral("kid@example.com"),
                    {QStringLiteral("PermissionScopeControlThings")},
                    {server().home().thingId(QStringLiteral("Living room light")).toString()}));
        }
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        // All three accounts have to be listed before the search, or one that arrives late would
        // look like one that does not match.
        for (const QString &username : {QStringLiteral("tester"), QStringLiteral("guest"), QStringLiteral("kid")})
            QTRY_VERIFY2(find(QStringLiteral("userRow_") + username), qPrintable(username));
        typeSearch(QStringLiteral("userSearch"), typed);
        // The model's order and content are compared exactly; the list on the page is then given
        // time to follow it.
        QCOMPARE(shownValues(QStringLiteral("shownUsers"), "username"), usernames);
        QTRY_COMPARE(find(QStringLiteral("accountsList"))->property("count").toInt(), usernames.size());
        QCOMPARE(find(QStringLiteral("noUserMatches"))->property("visible").toBool(), usernames.isEmpty());
        for (const QString &username : usernames)
            QTRY_VERIFY(find(QStringLiteral("userRow_") + username));
        if (QTest::currentDataTag() == QByteArray("e-mail, any case, by user name"))
            shoot(QStringLiteral("users-search"));
        // Leaves the field empty, so that no filter is left over for the next data row.
        find(QStringLiteral("userSearch"))->setProperty("text", QString());
    }

    void aTokenIsRevoked()
    {
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("tokenRow_Phone"))));
        // The button is taken from the phone's row, as other devices' rows can have one of the
        // same name.
        click(find(QStringLiteral("revokeToken"), row));
        acceptConfirmation();
        QVERIFY(server().waitForRequest(QStringLiteral("Users.RemoveToken")));
        // Both sides are compared as QUuid, so it does not matter whether the id was sent with
        // braces or without.
        QCOMPARE(QUuid(server().lastRequest(QStringLiteral("Users.RemoveToken"))
                               .params.value(QStringLiteral("tokenId")).toString()),
                 TestUsers::tokenId(1));
        QTRY_VERIFY(!find(QStringLiteral("tokenRow_Phone")));
        // The other device must survive, on the page as on the server, where only the revoked
        // token is gone.
        QVERIFY(find(QStringLiteral("tokenRow_Kitchen tablet")));
        QVERIFY(!home().users().hasToken(TestUsers::tokenId(1)));
    }

    // Sends a password the server refuses, then one it takes, from the same open dialog. The
    // server's stored password is empty until the second, so no earlier function may change it.
    void aRefusedPasswordChangeKeepsTheDialogOpen()
    {
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        tap(find(QStringLiteral("changePasswordButton")));
        QObject *dialog = nullptr;
        QVERIFY((dialog = find(QStringLiteral("passwordDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Too short for the server; typed as a person does, Enter moves on
        // and then sends.
        QTRY_VERIFY(focusIsIn(QStringLiteral("newPasswordField")));
        type(QStringLiteral("abc"));
        key(Qt::Key_Return);
        QTRY_VERIFY(focusIsIn(QStringLiteral("repeatPasswordField")));
        type(QStringLiteral("abc"));
        key(Qt::Key_Return);
        QVERIFY(server().waitForRequest(QStringLiteral("Users.ChangePassword")));
        QObject *answer = answerShown(QStringLiteral("passwordDialogAnswer"));
        // Checked before use, since a text that never appeared would be read through a null
        // pointer in the next line.
        QVERIFY(answer);
        QVERIFY(answer->property("error").toBool());
        QVERIFY(answer->property("text").toString().contains(QStringLiteral("password")));
        // The dialog stays, with what was typed.
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("newPasswordField"))->property("text").toString(), QStringLiteral("abc"));
        QCOMPARE(find(QStringLiteral("repeatPasswordField"))->property("text").toString(), QStringLiteral("abc"));
        // The refused password must not have been stored.
        QVERIFY(home().users().password.isEmpty());
        shoot(QStringLiteral("users-refused-password"));

        // A longer one is taken, and the dialog goes.
        set(QStringLiteral("newPasswordField"), "text", QStringLiteral("abcdef"));
        set(QStringLiteral("repeatPasswordField"), "text", QStringLiteral("abcdef"));
        tap(find(QStringLiteral("passwordOkButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(home().users().password, QStringLiteral("abcdef"));
        QTRY_VERIFY(find(QStringLiteral("passwordAnswer"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("passwordAnswer"))->property("error").toBool());
    }

    // Each row is wrong in one respect only, so the reason is certain: "guest" exists but has a
    // long enough password, while "newcomer" is free but "ab" is too short. answerName says which
    // text must carry the reason, the user name's or the password's.
    void aRefusedNewAccountKeepsItsFields_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QString>("reason");

        QTest::newRow("name taken") << "guest" << "long enough" << "usernameAnswer" << "exists already";
        QTest::newRow("weak password") << "newcomer" << "ab" << "newUserPasswordAnswer" << "password";
    }

    void aRefusedNewAccountKeepsItsFields()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, answerName);
        QFETCH(QString, reason);

        // Earlier functions and the data row before this one also create accounts, and their
        // requests would satisfy the wait below at once.
        server().clearRequests();
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        tap(find(QStringLiteral("addUserButton")));
        QObject *dialog = nullptr;
        QVERIFY((dialog = find(QStringLiteral("userDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("newUsernameField")));
        type(username);
        tap(find(QStringLiteral("newUserPasswordField")));
        type(password);
        tap(find(QStringLiteral("displayNameField")));
        type(QStringLiteral("Someone"));
        tap(find(QStringLiteral("userDialogOkButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Users.CreateUser")));

        QObject *answer = answerShown(answerName);
        QVERIFY(answer);
        // The reason has to appear at the text belonging to the faulty field, in the server's
        // words.
        QVERIFY(answer->property("text").toString().contains(reason));
        QVERIFY(dialog->property("visible").toBool());
        // All three fields are compared, the password too, so that the person need only correct
        // the one that was refused.
        QCOMPARE(find(QStringLiteral("newUsernameField"))->property("text").toString(), username);
        QCOMPARE(find(QStringLiteral("newUserPasswordField"))->property("text").toString(), password);
        QCOMPARE(find(QStringLiteral("displayNameField"))->property("text").toString(), QStringLiteral("Someone"));
        if (QTest::currentDataTag() == QLatin1String("weak password"))
            shoot(QStringLiteral("new-user-refused"));

        tap(find(QStringLiteral("userDialogCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void theServerLogShowsItsMessagesAsTheyAre()
    {
        backToThings();
        tap(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverLogItem")));
        QTRY_VERIFY(topPageIs(QStringLiteral("serverLogPage")));
        QObject *list = find(QStringLiteral("serverLogList"));
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("serverLogRow"))));
        // Newest first: the demo home's last core message, without its key.
        QTRY_COMPARE(row->property("title").toString(), QStringLiteral("Backup written"));
        shoot(QStringLiteral("server-log"));

        // Whose clock the times are on.
        QVERIFY(find(QStringLiteral("serverLogClockNote"))->property("text").toString().startsWith(QStringLiteral("Times in ")));

        // The search finds the messages whatever their case, newest first.
        QTRY_COMPARE(list->property("count").toInt(), 6);
        typeSearch(QStringLiteral("serverLogSearch"), QStringLiteral("BATHROOM"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        auto *shown = qobject_cast<QAbstractItemModel *>(find(QStringLiteral("shownServerLogEntries")));
        QVERIFY(shown);
        // The role is looked up by its name, because a role's number is the model's own affair and
        // may change.
        const int valuesRole = shown->roleNames().key("values");
        QStringList messages;
        for (int row = 0; row < shown->rowCount(); ++row)
            messages.append(shown->index(row, 0).data(valuesRole).toMap().value(QStringLiteral("message")).toString());
        // The thermostat was disconnected first and connected later, so the newer message leads.
        QCOMPARE(messages, QStringList({"Bathroom thermostat connected", "Bathroom thermostat disconnected"}));
        shoot(QStringLiteral("server-log-search"));
        // Added to the word already in the field, making "BATHROOMx", which no entry contains.
        type(QStringLiteral("x"));
        QTRY_COMPARE(list->property("count").toInt(), 0);
        QTRY_VERIFY(find(QStringLiteral("serverLogPlaceholder"))->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("serverLogPlaceholder"))->property("text").toString(),
                 QStringLiteral("No entry loaded so far matches the search."));
        backToThings();
    }

    // The own scopes change only after a question, and the admin right
    // stays with the last account that has it.
    void theLastAdministratorKeepsTheRight()
    {
        // The whole function is measured against the number of scope requests at its start: it
        // stays the same through a refusal and a cancelled question, and rises by one when the
        // question is accepted.
        const QString method = QStringLiteral("Users.SetUserScopes");
        const int before = server().requestCount(method);
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("userRow_tester"))));
        tap(find(QStringLiteral("editUser"), row));
        QObject *dialog = find(QStringLiteral("userDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *admin = find(QStringLiteral("scopeAdmin"));
        QVERIFY(admin->property("checked").toBool());
        tap(admin);
        QTRY_VERIFY(!admin->property("checked").toBool());
        tap(find(QStringLiteral("userDialogOkButton")));
        QObject *answer = answerShown(QStringLiteral("userDialogAnswer"));
        QVERIFY(answer);
        QVERIFY2(answer->property("text").toString().contains(QStringLiteral("No other account may administer")),
                 qPrintable(answer->property("text").toString()));
        // The refusal comes before the question, as there is nothing to agree to. The count below
        // shows that the application decides this itself, without asking the server.
        QVERIFY(!find(QStringLiteral("ownScopesQuestion"))->property("opened").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);
        QVERIFY(dialog->property("visible").toBool());
        // The box stays as the person left it. The next attempts rely on that: they press OK again
        // without touching it.
        QVERIFY(!admin->property("checked").toBool());
        shoot(QStringLiteral("users-last-administrator"));

        // With another administrator, the question comes first; Cancel
        // sends nothing and keeps the form.
        QVERIFY(home().users().changeUser(QStringLiteral("guest"), QStringLiteral("scopes"),
                                          QStringList{QStringLiteral("PermissionScopeAdmin")}));
        QVERIFY(sync());
        tap(find(QStringLiteral("userDialogOkButton")));
        QObject *question = find(QStringLiteral("ownScopesQuestion"));
        QTRY_VERIFY(question->property("opened").toBool());
        shoot(QStringLiteral("users-own-scopes-question"));
        tap(find(QStringLiteral("confirmCancelButton"), question));
        QTRY_VERIFY(!question->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);
        QVERIFY(dialog->property("visible").toBool());

        // The same form is sent once more, so this attempt differs from the cancelled one only in
        // the answer to the question.
        tap(find(QStringLiteral("userDialogOkButton")));
        QTRY_VERIFY(question->property("opened").toBool());
        tap(find(QStringLiteral("confirmButton"), question));
        QVERIFY(server().waitForRequests(method, before + 1));
        QCOMPARE(server().lastRequest(method).params.value(QStringLiteral("username")).toString(),
                 QStringLiteral("tester"));
        QVERIFY(!server().lastRequest(method).params.value(QStringLiteral("scopes")).toStringList().contains(
                QStringLiteral("PermissionScopeAdmin")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The server gives the right back for the tests after.
        home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        // The guest account loses the right that was lent to it above. The wait for the accounts
        // section then shows that the session has its administration back.
        QVERIFY(home().users().changeUser(QStringLiteral("guest"), QStringLiteral("scopes"),
                                          QStringList{QStringLiteral("PermissionScopeControlThings")}));
        QVERIFY(sync());
        QTRY_VERIFY(find(QStringLiteral("accountsSection"))->property("visible").toBool());
    }

    // The last: it takes the session's administration away, then gives it back.
    void aSessionWithoutAdministrationIsOfferedNoAdministrationPage()
    {
        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        QObject *accounts = nullptr;
        QVERIFY((accounts = find(QStringLiteral("accountsSection"))));
        // Seen first with the right in place, so that its absence further down is known to come
        // from the changed scopes.
        QTRY_VERIFY(accounts->property("visible").toBool());
        backToThings();
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings"),
                                 QStringLiteral("PermissionScopeAccessAllThings")});
        QVERIFY(sync());

        click(find(QStringLiteral("serverMenuButton")));
        QObject *logItem = find(QStringLiteral("serverLogItem"));
        QTRY_VERIFY(logItem->property("visible").toBool());
        trigger(find(QStringLiteral("serverSettingsItem")));
        // The entry that remains is awaited first. Before the settings have opened, none of the
        // entries exists, and the checks for missing ones would pass for the wrong reason.
        QTRY_VERIFY(find(QStringLiteral("serverSettingsEntry_users")));
        for (const char *name : {"network", "zigbee", "zwave", "modbus", "configuration", "mqtt", "logging", "plugins",
                                 "backups", "scripts", "system", "updates"})
            QVERIFY2(!find(QStringLiteral("serverSettingsEntry_") + QLatin1String(name)), name);
        shoot(QStringLiteral("server-settings-no-admin"));

        // Their own account stays theirs; the others' are not offered.
        click(find(QStringLiteral("serverSettingsEntry_users")));
        QTRY_VERIFY(topPageIs(QStringLiteral("usersPage")));
        QVERIFY(find(QStringLiteral("changePasswordButton"))->property("visible").toBool());
        QTRY_VERIFY(!find(QStringLiteral("accountsSection"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("addUserButton"))->property("visible").toBool());
        shoot(QStringLiteral("users-no-admin"));
        backToThings();

        // Without the right to every thing, the server's log goes too. The
        // menu's items are visible only while it is open.
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings")});
        QVERIFY(sync());
        tap(find(QStringLiteral("serverMenuButton")));
        // Proves that the menu is open, without which the hidden log item would mean nothing.
        QTRY_VERIFY(find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("serverLogItem"))->property("visible").toBool());
        closeServerMenu();
        QTRY_VERIFY(!find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());

        home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        QVERIFY(sync());
        tap(find(QStringLiteral("serverMenuButton")));
        // The administrator's scope alone brings the log back, without the one for every thing
        // being named.
        QTRY_VERIFY(find(QStringLiteral("serverLogItem"))->property("visible").toBool());
        closeServerMenu();
        QTRY_VERIFY(!find(QStringLiteral("serverSettingsItem"))->property("visible").toBool());
        // Opening an administration page again shows that the right was returned in full.
        openSettingsEntry(QStringLiteral("system"), QStringLiteral("systemPage"));
        backToThings();
    }

    // A session without administration sees only its own signed-in
    // devices; with none of its own the section says so instead of standing
    // empty.
    void withoutDevicesOfItsOwnTheSectionSaysSo()
    {
        backToThings();
        const QVariantList tokens = home().users().tokens;
        // The only device left belongs to the guest account, not to the session's own, so the
        // section has a token it must not show and none that it may.
        home().users().tokens = {TestUsers::tokenMap(TestUsers::tokenId(5), QStringLiteral("guest"),
                                                     QStringLiteral("Guest phone"), 1720000000)};
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings"),
                                 QStringLiteral("PermissionScopeAccessAllThings")});
        QVERIFY(sync());
        // Runs however the function is left, including at a check that fails, since those return
        // early. The tokens are captured as a copy because the server's list has been replaced by
        // then.
        const auto restore = qScopeGuard([this, tokens] {
            home().users().tokens = tokens;
            home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        });

        openSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage"));
        QTRY_VERIFY(!find(QStringLiteral("accountsSection"))->property("visible").toBool());
        QObject *userManager = find(QStringLiteral("userManager"));
        QVERIFY(userManager);
        QTRY_VERIFY(!userManager->property("loading").toBool());
        QVERIFY(sync());
        // The words the section shows, its title among them.
        const auto shownTexts = [this]() {
            QStringList texts;
            QList<QQuickItem *> items{qobject_cast<QQuickItem *>(find(QStringLiteral("tokensSection")))};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (!item || !item->isVisible())
                    continue;
                if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                    texts.append(item->property("text").toString());
                items.append(item->childItems());
            }
            return texts;
        };
        // The texts are gathered anew at each try, because the words appear only when the section
        // has settled.
        QTRY_VERIFY2(shownTexts().contains(QStringLiteral("No device of yours is listed as signed in.")),
                     qPrintable(shownTexts().join(QStringLiteral(" | "))));
        // Checked once the section's words have come, so that the foreign device is not missing
        // merely because nothing is shown yet.
        QVERIFY(!shownTexts().contains(QStringLiteral("Guest phone")));
        shoot(QStringLiteral("users-no-admin-no-devices"));
        backToThings();
        QVERIFY(sync());
    }
};

// Creates the Qt application object and runs the private slots in the order they are declared. The
// include after it brings in the meta-object code, needed because this Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(TestSystemAndUsers)
#include "tst_systemandusers.moc"
