// The interface's first road, driven through its own objects against the
// test server: the program's documents and types are set up as main() does,
// the window is shown offscreen, and the test fills in fields and presses
// buttons as a person would.
//
// Removing a configured host, which forgets its token and pinned
// certificate, is covered by tst_configuredhosts.
//
// With ZINTU_SCREENSHOT_DIR set, the main pages are saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/tokenstore.h"
#include "connection/transport/zintuconnection.h"
#include "engine/engine.h"
#include "hosts/configuredhostsmodel.h"
#include "things/thingmanager.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QtTest>

#include <algorithm>

// Drives the interface by object name: a test looks objects up, sets their properties or invokes
// their methods, then checks the page shown, the requests and state at the test server, or the
// token and certificate stores. One server and one program serve the whole run, so a login, a
// pinned certificate or a changed hello value outlives the test that made it. Qt Test runs the
// slots in the order they are declared, and the first three need that order: the login page stays
// up until the third signs in. Where a later test needs a certain page, a helper such as
// signedInAtTheThings() or atTheServers() walks there from whatever page it finds.
class TestInterfaceRoad : public InterfaceTest
{
    Q_OBJECT

private:
    // The row of the known server with that uuid on the servers page.
    QObject *knownServerRow(const QUuid &uuid)
    {
        // A null from find() passes through qobject_cast as null, so this works before the servers
        // page has been made, and callers can poll it.
        auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("knownServersList")));
        if (!list)
            return nullptr;
        // The rows are the child items of the list's content item. A list view makes rows only for
        // what is near its visible part, so this finds a server on screen, not one far down a long
        // list.
        const QList<QQuickItem *> rows = list->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *row : rows) {
            // A child without a host property gives an invalid variant and so a null pointer. The
            // null check below skips it.
            auto *host = row->property("host").value<QObject *>();
            if (row->isVisible() && host && host->property("uuid").toUuid() == uuid)
                return row;
        }
        // Null means not there yet as well as not known, so callers assign the result inside
        // QTRY_VERIFY and ask again until the row appears.
        return nullptr;
    }

    // An address where nothing listens any more.
    static QString closedServerAddress()
    {
        // Listening first gives an address that was really in use. Once closed, nothing accepts
        // there and a connection is refused at once instead of running into a timeout, which is
        // what the tests of failed connections read on the page.
        TestServer closed;
        if (!closed.listen())
            return QString();
        // Taken while the server still listens, because the address names the port it listens on.
        const QString url = closed.url(QStringLiteral("zintu")).toString();
        closed.close();
        return url;
    }

    // From wherever the function before left the program: signed in at the
    // test server, its things list shown. From the servers page its plain
    // address is typed in, and at its login the demo's user signs in.
    void signedInAtTheThings()
    {
        // The link that the start or the function before began comes to
        // one of these pages.
        QTRY_VERIFY(page() == QLatin1String("servers") || page() == QLatin1String("login")
                    || page() == QLatin1String("main"));
        // These are two separate steps, not alternatives: from the servers page the program may
        // come to the login or, with a token kept from before, straight to the main page. Starting
        // at the main page, both are skipped.
        if (page() == QLatin1String("servers")) {
            set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
            click(find(QStringLiteral("connectButton")));
            QTRY_VERIFY(page() == QLatin1String("login") || page() == QLatin1String("main"));
        }
        if (page() == QLatin1String("login")) {
            // The page's name and the page's objects are waited for separately, as the fields can
            // be filled in only once the login page exists.
            QTRY_VERIFY(find(QStringLiteral("loginPage")));
            set(QStringLiteral("loginUsername"), "text", username());
            set(QStringLiteral("loginPassword"), "text", password());
            click(find(QStringLiteral("loginButton")));
        }
        QTRY_COMPARE(page(), QStringLiteral("main"));
        returnHome();
    }

    // Signed in, as above, with the server's certificate pinned: when none
    // is, the server is left and reached again by its encrypted address,
    // whose certificate is trusted when asked.
    void signedInWithItsCertificatePinned()
    {
        // A QTRY or QVERIFY that fails inside a helper returns from the helper alone, and the
        // caller runs on. Hence the look at currentTestFailed() after each nested helper, here and
        // in those below.
        signedInAtTheThings();
        if (QTest::currentTestFailed() || !CertificateStore().load(server().serverUuid()).isEmpty())
            return;
        // The address can be typed on the servers page only, so the plain link is given up first.
        // The token from the login is kept, which is why the main page, not the login, is expected
        // after the certificate is accepted.
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        set(QStringLiteral("addressField"), "text",
            QStringLiteral("zintus://127.0.0.1:%1").arg(server().port(QStringLiteral("zintus"))));
        click(find(QStringLiteral("connectButton")));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        // A popup's opened property turns true only after its opening transition has ended, while
        // visible is true from the start. Waiting for opened means the dialog is accepted when it
        // is fully there.
        QTRY_VERIFY(dialog->property("opened").toBool());
        // invokeMethod returns false when the object has no such method, so the check catches a
        // renamed or missing one. What accepting leads to is checked by the lines after it.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // Callers build on this: with nothing pinned, a server with another certificate would be
        // met as a new one and not as a changed one.
        QVERIFY(!CertificateStore().load(server().serverUuid()).isEmpty());
        returnHome();
    }

    // The servers page, with the test server among the known ones: it is
    // signed in to and left, unless the page shows already.
    void atTheServers()
    {
        // When the servers page shows already, nothing is signed in to. The test server is then
        // among the known ones because an earlier test connected to it.
        if (page() != QLatin1String("servers")) {
            signedInAtTheThings();
            if (QTest::currentTestFailed())
                return;
            leaveServer();
        }
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // The page of the living room light, opened from its row.
    void atTheLight()
    {
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        openThing(QStringLiteral("Living room light"));
    }

private slots:
    // The login is required before the server listens, so that the very first session already
    // meets it. The program then starts with the connect option and is on its way to the login
    // page when the first test begins.
    void initTestCase()
    {
        requireLogin();
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
    }

    // Each function walks to the page it needs from wherever the one before
    // left the program.
    void init() { returnHome(); }

    // Only waits for what initTestCase() set going, and signs in to nothing: the two tests after
    // this one start from the same login page.
    void theConnectOptionConnectsAndTheServerAsksForALogin()
    {
        QTRY_COMPARE(page(), QStringLiteral("login"));
        QTRY_VERIFY(find(QStringLiteral("loginPage")));
        shoot(QStringLiteral("login"));
    }

    // The attempt must fail and leave the program where it was, as the next test signs in from
    // this page.
    void aWrongPasswordIsRefusedWithAMessage()
    {
        QTRY_COMPARE(page(), QStringLiteral("login"));
        QTRY_VERIFY(find(QStringLiteral("loginPage")));
        set(QStringLiteral("loginUsername"), "text", username());
        set(QStringLiteral("loginPassword"), "text", QStringLiteral("wrong"));
        click(find(QStringLiteral("loginButton")));
        QObject *error = find(QStringLiteral("loginError"));
        QVERIFY(error);
        // The message is waited for before the page is compared. Right after the click the page
        // would still be the login whatever the server was about to answer, so the comparison
        // would prove nothing.
        QTRY_VERIFY(!error->property("text").toString().isEmpty());
        QCOMPARE(page(), QStringLiteral("login"));
    }

    // Signs in step by step instead of through signedInAtTheThings(), since the login itself is
    // under test. From here on the token is kept, and later tests usually reach the main page
    // without a login.
    void loggingInShowsTheThingsWithTheirValues()
    {
        QTRY_COMPARE(page(), QStringLiteral("login"));
        QTRY_VERIFY(find(QStringLiteral("loginPage")));
        set(QStringLiteral("loginUsername"), "text", username());
        set(QStringLiteral("loginPassword"), "text", password());
        click(find(QStringLiteral("loginButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The window names the home it shows.
        QTRY_COMPARE(window()->title(), QStringLiteral("Test home – QJ-energy"));
        // The documents keep their settings in the server's own group.
        QCOMPARE(QSettings().value(server().serverUuid().toString() + QStringLiteral("/username")).toString(), username());

        QObject *list = nullptr;
        // QTRY_VERIFY evaluates its expression again at every poll, so the assignment inside it
        // looks the list up anew until there is one and leaves it in the variable. The inner
        // parentheses mark the assignment as meant.
        QTRY_VERIFY((list = find(QStringLiteral("thingsList"))));
        // Four things of the sample home and three of its energy side.
        QTRY_COMPARE(list->property("count").toInt(), 7);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        // Searched for inside the row, because the summary's object name comes from the state and
        // not from the thing: another row with a temperature would carry the same name.
        QObject *temperature = find(QStringLiteral("summaryValue_temperature"), row);
        QVERIFY(temperature);
        QTRY_VERIFY(temperature->property("text").toString().endsWith(QStringLiteral("°C")));
        // Rows are drawn plainly, without the style's ripple (costly on
        // software rendering), and clear until highlighted or pressed.
        auto *background = row->property("background").value<QQuickItem *>();
        QVERIFY(background);
        // A ripple would be an item below the background, so having no child items at all shows
        // that none was made.
        QVERIFY(background->findChildren<QQuickItem *>().isEmpty());
        // An alpha of 0 is fully transparent, whatever the red, green and blue parts say.
        QCOMPARE(background->property("color").value<QColor>().alpha(), 0);
        shoot(QStringLiteral("things"));
    }

    // The server menu is made at its first opening, not with the page;
    // afterwards the same menu opens again, under its button, by the mouse
    // or the keyboard.
    void theServerMenuIsMadeWhenFirstOpenedAndKept()
    {
        // This test has to run before the others that open the menu: once made, the menu stays
        // with its button, and the three checks that it does not exist yet would fail.
        signedInAtTheThings();
        QObject *button = find(QStringLiteral("serverMenuButton"));
        QVERIFY(button);
        QVERIFY(!find(QStringLiteral("serverMenu")));
        QVERIFY(!find(QStringLiteral("leaveServerItem")));
        QVERIFY(!find(QStringLiteral("serverSettingsItem")));

        tap(button);
        QObject *menu = nullptr;
        // Both conditions are polled together: && stops at a null menu, so its property is read
        // only once the menu has been found.
        QTRY_VERIFY((menu = find(QStringLiteral("serverMenu"), button)) && menu->property("opened").toBool());
        // A popup is placed relative to its parent item, so having the button as parent is what
        // makes it open under the button.
        QCOMPARE(menu->property("parent").value<QQuickItem *>(), button);
        auto *leave = qobject_cast<QQuickItem *>(find(QStringLiteral("leaveServerItem")));
        QVERIFY(leave);
        QVERIFY(leave->isVisible());
        QVERIFY(find(QStringLiteral("linkSecurityEntry")));
        auto *buttonItem = qobject_cast<QQuickItem *>(button);
        // The bottom edge in scene coordinates, so that it can be compared with items elsewhere in
        // the window. A button whose top is at 8 and whose height is 48, say, gives 56, and the
        // menu's content has to start at 56 or lower.
        const qreal buttonBottom = buttonItem->mapToScene(QPointF(0, buttonItem->height())).y();
        auto *content = menu->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QVERIFY(content->mapToScene(QPointF(0, 0)).y() >= buttonBottom);
        QVERIFY(leave->mapToScene(QPointF(0, 0)).y() > buttonBottom);
        shoot(QStringLiteral("server-menu"));
        key(Qt::Key_Escape);
        // visible stays true until the closing transition has ended, so this waits for the menu to
        // be really gone and the next opening starts from a closed one.
        QTRY_VERIFY(!menu->property("visible").toBool());

        // Again, by the keyboard: the same menu and items, no second menu.
        QVERIFY(QMetaObject::invokeMethod(button, "forceActiveFocus"));
        // The space key goes to the item with the keyboard focus, so the focus must have arrived
        // at the button before the key is sent.
        QTRY_VERIFY(focusIsIn(QStringLiteral("serverMenuButton")));
        key(Qt::Key_Space);
        QTRY_VERIFY(menu->property("opened").toBool());
        // The same pointers as after the first opening show that nothing was made anew, and the
        // count of one shows that no second menu stands beside the first.
        QCOMPARE(find(QStringLiteral("serverMenu"), button), menu);
        QCOMPARE(button->findChildren<QObject *>(QStringLiteral("serverMenu")).size(), 1);
        QCOMPARE(find(QStringLiteral("leaveServerItem")), leave);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    // Closed again while it was still coming in, the menu opens the next
    // time where it did before, whole inside the window.
    void theServerMenuClosedWhileOpeningOpensInPlace()
    {
        // The menu is opened three times: once to learn where it belongs, once to be closed
        // halfway, and once to compare.
        signedInAtTheThings();
        QObject *button = find(QStringLiteral("serverMenuButton"));
        QVERIFY(button);
        tap(button);
        auto *menu = find(QStringLiteral("serverMenu"), button);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        auto *content = menu->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        // Measured only once opened is true. During the opening transition the content may be
        // scaled or moved, and its rectangle would be that of a moment.
        const QRectF settled = content->mapRectToScene(content->boundingRect());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        tap(button);
        // The next two lines read without waiting, on purpose: visible but not yet opened means
        // that the transition is still running. Letting it finish here would turn the test into an
        // ordinary opening and closing.
        QVERIFY(menu->property("visible").toBool());
        QVERIFY(!menu->property("opened").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        tap(button);
        QTRY_VERIFY(menu->property("opened").toBool());
        const QRectF again = content->mapRectToScene(content->boundingRect());
        // A transition cut short could leave its scale or position partway. The content would then
        // come up with another rectangle than the first time.
        QCOMPARE(again, settled);
        QVERIFY(again.right() <= window()->width());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    // The count of 7 is waited for first, so that the 2 afterwards comes from the search and not
    // from a list still filling.
    void theSearchNarrowsTheList()
    {
        signedInAtTheThings();
        QObject *search = find(QStringLiteral("thingSearch"));
        QObject *list = find(QStringLiteral("thingsList"));
        QVERIFY(search);
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 7);
        search->setProperty("text", QStringLiteral("wallbox"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        // The search is emptied again for the tests that follow: a filter left behind could hide
        // the rows they look up by name.
        search->setProperty("text", QString());
        QTRY_COMPARE(list->property("count").toInt(), 7);
    }

    void aLiveStateChangeReachesTheList()
    {
        signedInAtTheThings();
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        QPointer<QObject> temperature = find(QStringLiteral("summaryValue_temperature"), row);
        QVERIFY(temperature);
        // The value is changed on the server's side, with no request from the interface, so the
        // row can learn of it only by what the server sends on its own.
        QVERIFY(server().changeState(QStringLiteral("Bathroom thermostat"), QStringLiteral("temperature"), 23.5));
        // Only the whole degrees are looked for, so the text passes with 23.5 as with 23,5.
        QTRY_VERIFY(temperature->property("text").toString().contains(QStringLiteral("23")));
    }

    // Follows one change all the way round: the editor's commit, the request, the value stored at
    // the server, then the value and the answer shown on the page.
    void settingAWritableStateExecutesItsActionAndTheValueFollows()
    {
        const QString light = QStringLiteral("Living room light");
        // The light is switched off at the server beforehand, so that committing true is a real
        // change whatever state the demo home or an earlier test left.
        QVERIFY(server().home().setStateValue(light, QStringLiteral("power"), false));
        signedInAtTheThings();
        openThing(light);
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        // Looked up within the power row, as the names stateValue and stateEditor do not say which
        // state they belong to.
        QObject *value = find(QStringLiteral("stateValue"), powerRow);
        QObject *editor = find(QStringLiteral("stateEditor"), powerRow);
        QVERIFY(value);
        QVERIFY(editor);

        // The meta-object system sees an untyped QML parameter as a QVariant, so the value is
        // passed as one. An argument of type bool would not match the signature, and the call
        // would return false.
        QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, true)));
        QVERIFY(server().waitForRequest(QStringLiteral("Integrations.ExecuteAction")));
        const TestServerRequest request = server().lastRequest(QStringLiteral("Integrations.ExecuteAction"));
        // A writable state is set by an action that shares its id: the request must carry the id
        // of the power state's type as its actionTypeId.
        const QUuid powerId = server().home().thingStateTypeId(light, QStringLiteral("power"));
        QCOMPARE(QUuid(request.params.value(QStringLiteral("actionTypeId")).toString()), powerId);
        // The server's own value is checked before the page's, so a failure tells whether the
        // action did not arrive or its result was not shown.
        QTRY_COMPARE(server().home().stateValue(light, QStringLiteral("power")), QVariant(true));
        QTRY_COMPARE(value->property("text").toString(), QStringLiteral("On"));
        QObject *answer = find(QStringLiteral("actionAnswer"));
        QVERIFY(answer);
        QTRY_VERIFY(answer->property("text").toString().contains(QStringLiteral("done"), Qt::CaseInsensitive));
        shoot(QStringLiteral("thing"));
    }

    void anActionWithParamsAsksForThemWithTypedControls()
    {
        atTheLight();
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("actionRow_alert"))));
        click(row);
        QObject *dialog = find(QStringLiteral("actionDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *mode = find(QStringLiteral("actionParam_alertMode"), dialog);
        QVERIFY(mode);
        // Listed values are offered as a choice.
        QVERIFY(find(QStringLiteral("choiceEditor"), mode));
        QVERIFY(QMetaObject::invokeMethod(mode, "commit", Q_ARG(QVariant, QStringLiteral("long"))));
        // Counted before the dialog is accepted, since earlier tests have executed actions too.
        // After one such request this is 1, and the wait below is for the second; a wait for just
        // any request would be over at once.
        const int before = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        const QVariantList params = server().lastRequest(QStringLiteral("Integrations.ExecuteAction"))
                                            .params.value(QStringLiteral("params")).toList();
        // Exactly one parameter goes out, with the chosen value and the id of its type. QUuid
        // makes a null id of text it cannot read, so the last check also rejects a missing or
        // malformed id.
        QCOMPARE(params.size(), 1);
        QCOMPARE(params.first().toMap().value(QStringLiteral("value")).toString(), QStringLiteral("long"));
        QVERIFY(!QUuid(params.first().toMap().value(QStringLiteral("paramTypeId")).toString()).isNull());
    }

    // The reply is armed for one call by its number: after two calls so far it goes to the third,
    // and the calls after that take the usual answer. Nothing between arming it and the commit
    // below may execute an action, or that call would use up the failure.
    void aFailedActionIsShown()
    {
        // Only the next call fails.
        server().setReply(QStringLiteral("Integrations.ExecuteAction"),
                          server().requestCount(QStringLiteral("Integrations.ExecuteAction")) + 1,
                          TestServerReply::success({{QStringLiteral("thingError"),
                                                     QStringLiteral("ThingErrorHardwareNotAvailable")},
                                                    {QStringLiteral("displayMessage"),
                                                     QStringLiteral("<b>Bulb</b> unreachable")}}));
        atTheLight();
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        QObject *editor = find(QStringLiteral("stateEditor"), powerRow);
        QVERIFY(editor);
        QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, false)));
        QObject *answer = find(QStringLiteral("actionAnswer"));
        QVERIFY(answer);
        QTRY_VERIFY(answer->property("error").toBool());
        // The tags must come through letter for letter. Text that had been stripped of them or
        // escaped would not contain this string.
        QVERIFY(answer->property("text").toString().contains(QStringLiteral("<b>Bulb</b> unreachable")));
        // The server's text is shown as it is, never as markup.
        QObject *answerText = find(QStringLiteral("bannerText"), answer);
        QVERIFY(answerText);
        QCOMPARE(answerText->property("textFormat").toInt(), int(Qt::PlainText));
        backToThings();
    }

    void aChargerShowsItsConfigurationAndItsModeChanges()
    {
        signedInAtTheThings();
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QObject *card = nullptr;
        QTRY_VERIFY((card = find(QStringLiteral("chargerCard_Garage wallbox"))));
        QObject *mode = find(QStringLiteral("chargingModeBox"), card);
        QVERIFY(mode);
        // In the order of the mode box's entries: the index of a name here is the index the box
        // must show.
        const QStringList modes = {QStringLiteral("ChargingModeNormal"), QStringLiteral("ChargingModeEco"),
                                   QStringLiteral("ChargingModeEcoWithTargetTime")};
        const QString before = home().energy().chargingConfiguration(home().energy().garageWallboxId())
                                       .value(QStringLiteral("chargingMode")).toString();
        // The box has to show the server's mode before it is changed. Otherwise the configuration
        // could come in later and move the index after the choice was made.
        QTRY_COMPARE(mode->property("currentIndex").toInt(), modes.indexOf(before));
        // Chosen to differ from the present mode in every case: from Eco, index 1, it goes to 0,
        // and from either of the others to 1. The same mode again would be no change to observe.
        const int wanted = before == modes.at(1) ? 0 : 1;
        shoot(QStringLiteral("chargers"));

        // A combo box emits activated when a person picks an entry, not when its index is set from
        // code. Emitting it does not move the index by itself, so the comparison of currentIndex
        // further down shows that the program did.
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, wanted)));
        QVERIFY(server().waitForRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration")));
        QObject *answer = find(QStringLiteral("chargerAnswer"), find(QStringLiteral("chargerCard_Garage wallbox")));
        QVERIFY(answer);
        QTRY_VERIFY(answer->property("text").toString().startsWith(QStringLiteral("Done")));
        QTRY_COMPARE(mode->property("currentIndex").toInt(), wanted);
        const QString stored = home().energy().chargingConfiguration(home().energy().garageWallboxId())
                                       .value(QStringLiteral("chargingMode")).toString();
        // Read back from the demo home's own data, so the change is known to have been stored and
        // not merely answered with success.
        QCOMPARE(stored, modes.at(wanted));
        set(QStringLiteral("sectionTabs"), "currentIndex", 0);
    }

    void theServerMenuOpensTheServerSettings()
    {
        signedInAtTheThings();
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *settings = nullptr;
        QTRY_VERIFY((settings = find(QStringLiteral("serverSettingsPage"))));
        // The page must work on the engine of the server it was opened from. The same pointer as
        // the host view's shows that it does.
        QCOMPARE(settings->property("engine").value<QObject *>(), hostView()->property("engine").value<QObject *>());
        shoot(QStringLiteral("server-settings"));
        backToThings();
    }

    // Needs no login, as the drawer can be opened from any page. At this point a single server is
    // configured, the one given to the connect option.
    void theDrawerListsTheConfiguredServers()
    {
        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(drawer);
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QCOMPARE(find(QStringLiteral("configuredHostsList"))->property("count").toInt(), 1);
        shoot(QStringLiteral("configured-servers"));
        QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }

    void leavingShowsTheKnownServersAndPickingOneConnectsAgain()
    {
        signedInAtTheThings();
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        // With no server shown, the title falls back to the program's name alone, without the
        // home's name in front.
        QTRY_COMPARE(window()->title(), QStringLiteral("QJ-energy"));
        QObject *known = nullptr;
        QTRY_VERIFY((known = find(QStringLiteral("knownServersList"))));
        QCOMPARE(known->property("count").toInt(), 1);
        shoot(QStringLiteral("servers"));

        // The token from the login is kept: no second login.
        QVERIFY(TokenStore().token(server().serverUuid().toString()).size() > 0);
        QObject *row = nullptr;
        QTRY_VERIFY((row = knownServerRow(server().serverUuid())));
        click(row);
        // The kept token has to carry the program past the login. Without it the login page would
        // come up and this comparison would run out of time.
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Expects that no certificate is pinned for the test server yet, so it has to run before the
    // tests that pin one: otherwise the encrypted link would raise no question.
    void aTypedAddressConnectsAndATypoIsExplained()
    {
        signedInAtTheThings();
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QObject *address = find(QStringLiteral("addressField"));
        QVERIFY(address);
        address->setProperty("text", QStringLiteral("http://nowhere"));
        click(find(QStringLiteral("connectButton")));
        // A refused address is explained beside the field, and the page stays the same. No link is
        // tried that could lead to the connecting or the problem page.
        QTRY_VERIFY(!find(QStringLiteral("addressError"))->property("text").toString().isEmpty());
        QCOMPARE(page(), QStringLiteral("servers"));

        // Host and port alone mean an encrypted connection. The login's token
        // came over a plain link, so the certificate is asked for before the
        // token goes out; accepting pins it.
        address->setProperty("text", QStringLiteral("127.0.0.1:%1").arg(server().port(QStringLiteral("zintus"))));
        click(find(QStringLiteral("connectButton")));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The title tells a first meeting from a changed certificate, which the same dialog
        // announces in other words.
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Trust this server's certificate?"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QVERIFY(!CertificateStore().load(server().serverUuid()).isEmpty());
    }

    // Goes through the question twice: declined, nothing new may be pinned; accepted, the new
    // certificate takes the place of the old one.
    void aChangedCertificateAsksAndAcceptingConnectsAgain()
    {
        signedInWithItsCertificatePinned();
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        const TestCertificates::Identity other = TestCertificates::identity(QStringLiteral("replaced.example"));
        QVERIFY(other.isValid());
        // The uuid the server announces stays the same and only its certificate differs, so the
        // program has a pinned certificate to compare with. The server keeps this identity for the
        // tests that follow.
        server().setIdentity(other);

        set(QStringLiteral("addressField"), "text", QStringLiteral("zintus://127.0.0.1:%1").arg(server().port(QStringLiteral("zintus"))));
        click(find(QStringLiteral("connectButton")));
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(page(), QStringLiteral("problem"));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("The server's certificate has changed"));
        // A SHA-256 digest has 32 bytes. As hexadecimal pairs with a colon between them that makes
        // 64 digits and 31 colons, 95 characters, in upper case as the dialog shows them.
        const QString expected = QString::fromLatin1(
                other.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        QCOMPARE(dialog->property("fingerprint").toString(), expected);
        shoot(QStringLiteral("certificate"));

        // Declining stays disconnected, says why and pins nothing.
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(page(), QStringLiteral("problem"));
        // Compared with the new certificate, not with an empty store, since the one pinned before
        // may well still be there.
        QVERIFY(CertificateStore().load(server().serverUuid()) != other.certificate.toPem());

        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        // No address is typed this time: the field still holds the encrypted one, and the same
        // question comes up again because declining it decided nothing.
        click(find(QStringLiteral("connectButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QCOMPARE(CertificateStore().load(server().serverUuid()), other.certificate.toPem());
    }

    void aServerWithAnotherIdentityIsExplainedAndItsAddressDropped()
    {
        atTheServers();
        // Kept for two uses: to find the row, which is still listed under the known uuid, and to
        // give the server its own uuid back at the end.
        const QVariant uuid = server().helloParams().value(QStringLiteral("uuid"));
        server().setHelloValue(QStringLiteral("uuid"), QUuid::createUuid().toString());
        QObject *row = nullptr;
        // Picked from the known servers and not typed in, because only then does the program
        // expect a certain uuid behind the address.
        QTRY_VERIFY((row = knownServerRow(uuid.toUuid())));
        click(row);
        QTRY_COMPARE(page(), QStringLiteral("problem"));
        QVERIFY(find(QStringLiteral("problemText"))->property("text").toString().contains(QStringLiteral("not the one")));
        shoot(QStringLiteral("problem"));
        // Put back before the page is left. The later tests pick the server by this uuid and read
        // its token and certificate under it.
        server().setHelloValue(QStringLiteral("uuid"), uuid);

        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void anUnsupportedProtocolVersionIsExplained()
    {
        atTheServers();
        // The version is changed on the shared server, so it has to be set to a supported one
        // again before the test ends. The tests after this one connect to a server of version 8.4.
        server().setHelloValue(QStringLiteral("protocol version"), QStringLiteral("11.0"));
        set(QStringLiteral("addressField"), "text", server().url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("problem"));
        QVERIFY(find(QStringLiteral("problemText"))->property("text").toString().contains(QStringLiteral("11.0")));
        server().setHelloValue(QStringLiteral("protocol version"), QStringLiteral("8.4"));
        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aRefusedConnectionIsSaidInWords()
    {
        atTheServers();
        const QString url = closedServerAddress();
        set(QStringLiteral("addressField"), "text", url);
        click(find(QStringLiteral("connectButton")));
        // A refused connection leaves the connecting page up with the reason on it. The problem
        // page is for servers that did answer but cannot be used.
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QObject *status = find(QStringLiteral("connectionStatusText"));
        QTRY_VERIFY(status->property("text").toString().contains(QStringLiteral("refused")));
        shoot(QStringLiteral("refused"));
        click(find(QStringLiteral("cancelConnectingButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aFailedConnectionOffersTryNowAndEditAddress()
    {
        atTheServers();
        const QString url = closedServerAddress();
        set(QStringLiteral("addressField"), "text", url);
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QQuickItem *tryNow = nullptr;
        QTRY_VERIFY((tryNow = qobject_cast<QQuickItem *>(find(QStringLiteral("tryNowButton")))) && tryNow->isVisible());
        QVERIFY(qobject_cast<QQuickItem *>(find(QStringLiteral("editAddressButton")))->isVisible());
        // Compared in full, so the page shows the address as it was typed, without anything
        // dropped or added.
        QCOMPARE(find(QStringLiteral("connectionAddressText"))->property("text").toString(), url);
        // The warning is drawn in the colour of the error, not of success.
        QObject *status = find(QStringLiteral("connectionStatusText"));
        QTRY_COMPARE(find(QStringLiteral("formIcon"))->property("color"), status->property("color"));

        // Reached as a plain QObject through the view's property, which is why the spy below names
        // the signal by text instead of by a member pointer.
        QObject *client = hostView()->property("client").value<QObject *>();
        // Made before the click, as a new attempt can change the status, and fail again, before
        // the next line would get to look.
        QSignalSpy attempts(client, SIGNAL(connectionStatusChanged()));
        click(tryNow);
        QTRY_VERIFY(attempts.count() > 0);
        QCOMPARE(page(), QStringLiteral("connecting"));

        click(find(QStringLiteral("editAddressButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        // The address is still in the field, so a small mistake in it can be corrected without
        // typing it all again.
        QCOMPARE(find(QStringLiteral("addressField"))->property("text").toString(), url);
    }

    void aNewServerAsksForItsFirstUserWhoIsThenSignedIn()
    {
        atTheServers();
        // A server of its own, since the shared one already has its user. It lives only as long as
        // this function, and the demo home refers to it, so it is declared first and destroyed
        // last.
        TestServer fresh;
        DemoHome home(fresh);
        home.requireLogin(QStringLiteral("first"), QStringLiteral("pass"));
        fresh.setHelloValue(QStringLiteral("name"), QStringLiteral("New home"));
        fresh.setHelloValue(QStringLiteral("initialSetupRequired"), true);
        // The answer is fixed to a success; the login that must follow is checked against the user
        // name and password given to requireLogin() above. The same ones are therefore typed in
        // below.
        fresh.setReply(QStringLiteral("JSONRPC.CreateUser"),
                       TestServerReply::success({{QStringLiteral("error"), QStringLiteral("UserErrorNoError")}}));
        QVERIFY(fresh.listen());

        set(QStringLiteral("addressField"), "text", fresh.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("setup"));
        QTRY_VERIFY(focusIsIn(QStringLiteral("setupUsername")));
        shoot(QStringLiteral("setup"));
        set(QStringLiteral("setupUsername"), "text", QStringLiteral("first"));
        set(QStringLiteral("setupPassword"), "text", QStringLiteral("pass"));
        set(QStringLiteral("setupPasswordConfirmation"), "text", QStringLiteral("pass"));
        // Cleared before the button is pressed: a hello said after the user was created must no
        // longer ask for the setup, or the program would be led back to this page.
        fresh.setHelloValue(QStringLiteral("initialSetupRequired"), false);
        click(find(QStringLiteral("createUserButton")));
        // The new user is signed in with what was just typed. The program sends the authentication
        // by itself, without showing the login page in between.
        QVERIFY(fresh.waitForRequest(QStringLiteral("JSONRPC.Authenticate")));
        QCOMPARE(fresh.lastRequest(QStringLiteral("JSONRPC.CreateUser")).params.value(QStringLiteral("username")),
                 QVariant(QStringLiteral("first")));
        QTRY_COMPARE(page(), QStringLiteral("main"));

        // Left while the server still exists: it goes with the end of the function, and the next
        // test should start from the servers page, not from a lost link.
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void theButtonOnTheServerSignsIn()
    {
        atTheServers();
        TestServer guarded;
        DemoHome home(guarded);
        // A name and password that the test never types in, so the only way to the main page is
        // the token that comes with the button.
        home.requireLogin(QStringLiteral("nobody"), QStringLiteral("unknown"));
        guarded.setHelloValue(QStringLiteral("name"), QStringLiteral("Guarded home"));
        guarded.setHelloValue(QStringLiteral("pushButtonAuthAvailable"), true);
        guarded.setReply(QStringLiteral("JSONRPC.RequestPushButtonAuth"),
                         TestServerReply::success({{QStringLiteral("success"), true},
                                                   {QStringLiteral("transactionId"), 7}}));
        QVERIFY(guarded.listen());

        set(QStringLiteral("addressField"), "text", guarded.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("pushbutton"));
        // The answer carries the transaction's id, 7, and must have gone out before the
        // notification that names the same id. A notification sent earlier would refer to a
        // transaction the program did not know yet.
        QVERIFY(guarded.waitForAnswer(QStringLiteral("JSONRPC.RequestPushButtonAuth")));
        shoot(QStringLiteral("pushbutton"));
        // Someone pressed the button.
        guarded.sendNotification(QStringLiteral("JSONRPC.PushButtonAuthFinished"),
                                 {{QStringLiteral("transactionId"), 7},
                                  {QStringLiteral("success"), true},
                                  {QStringLiteral("token"), DemoHome::demoToken()}});
        QTRY_COMPARE(page(), QStringLiteral("main"));

        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    // The session is up before the restart, so the server is the one the program was last left
    // with.
    void aRestartConnectsToTheSavedServerAgain()
    {
        atTheServers();
        // Connected to the server again, as the program was left.
        QObject *row = nullptr;
        QTRY_VERIFY((row = knownServerRow(server().serverUuid())));
        click(row);
        QTRY_COMPARE(page(), QStringLiteral("main"));

        // A new root document reads the configured hosts and the host cache
        // from the settings, as at the next start without the connect option.
        const int hellos = server().requestCount(QStringLiteral("JSONRPC.Hello"));
        // The main page alone could be a sign of the old session. The count of hellos, taken
        // before and required to have grown, shows that a new one was set up.
        QVERIFY(restart());
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QVERIFY(server().requestCount(QStringLiteral("JSONRPC.Hello")) > hellos);
    }

    // The saved server's link, begun before the window, meets a certificate
    // other than the pinned one: the window asks, as it would later on.
    void aChangedCertificateAtStartIsAskedAbout()
    {
        signedInWithItsCertificatePinned();
        const TestCertificates::Identity other = TestCertificates::identity(QStringLiteral("renewed.example"));
        QVERIFY(other.isValid());
        // Changed between the pinning and the restart, so that the first link of the new start is
        // the one to meet it.
        server().setIdentity(other);
        QVERIFY(restart());
        QObject *dialog = find(QStringLiteral("certificateDialog"), hostView());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("The server's certificate has changed"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QCOMPARE(CertificateStore().load(server().serverUuid()), other.certificate.toPem());
    }

    // The server shown at start is reached before its window is made: the
    // window is built while the first request travels, and the session
    // comes up as before.
    void theShownServerIsReachedBeforeTheWindowIsMade()
    {
        signedInAtTheThings();
        // Three outcomes can be told apart: -1 if the signal never came, 0 if the window was made
        // without a link, and 1 if the link was up by then.
        int linkAtWindow = -1;
        // objectCreated comes when the root object has been made, the moment in question.
        // Connected before the restart, since the signal is emitted in the course of it.
        const QMetaObject::Connection watch = connect(engine(), &QQmlApplicationEngine::objectCreated, this, [&]() {
            const auto *hosts = engine()->rootContext()->contextProperty(QStringLiteral("startupConfiguredHosts"))
                                        .value<ConfiguredHostsModel *>();
            // With no hosts model or no current host this stays null, and the outcome below is 0
            // instead of a crash.
            const ConfiguredHost *shown = hosts ? hosts->get(hosts->currentIndex()) : nullptr;
            linkAtWindow = shown && shown->engine()->jsonRpcClient()->connection()->connected();
        });
        const int hellos = server().requestCount(QStringLiteral("JSONRPC.Hello"));
        // The result is kept and checked only after the watch is disconnected: a failing QVERIFY
        // returns at once, and the lambda refers to a local variable that would be gone by then.
        const bool restarted = restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()});
        disconnect(watch);
        QVERIFY(restarted);
        QCOMPARE(linkAtWindow, 1);
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QVERIFY(server().requestCount(QStringLiteral("JSONRPC.Hello")) > hellos);
    }

    // The server's page is built while the first fetch's requests travel,
    // not before they leave.
    void theFirstFetchGoesOutBeforeTheServersPageIsBuilt()
    {
        signedInAtTheThings();
        // The request for notifications is left unanswered, which stops the session just before
        // its completion, so the moment when the fetch begins can be observed.
        server().holdBack(QStringLiteral("JSONRPC.SetNotificationStatus"));
        // Requests held earlier stay in the list. With 2 before the restart and 3 after it, mid(2)
        // further down gives just the new one.
        const qsizetype held = server().heldRequests().size();
        QVERIFY(restart());
        // Asked for after the restart, since the view and its engine belong to the new root
        // document.
        auto *engine = hostView()->property("engine").value<Engine *>();
        QVERIFY(engine);
        QTRY_VERIFY(server().heldRequests().size() > held);
        QCOMPARE(page(), QStringLiteral("connecting"));

        // Read without turning the event loop: the reply that completes the
        // session is being handled.
        QString pageAtFetch;
        const QMetaObject::Connection watch = connect(engine->thingManager(), &ThingManager::fetchingDataChanged, this,
                                                      [&]() {
            // The signal also comes when the fetch ends, and may come again. Only the first time
            // that data is being fetched counts, so a page once noted is not overwritten.
            if (pageAtFetch.isEmpty() && engine->thingManager()->fetchingData())
                pageAtFetch = page();
        });
        // First the handler goes, so that further requests get their usual answers, then the held
        // ones are answered by hand. The other way round, a request arriving in between would be
        // held with nobody left to answer it.
        server().removeHandlers(QStringLiteral("JSONRPC.SetNotificationStatus"));
        const QList<TestServerRequest> requests = server().heldRequests().mid(held);
        for (const TestServerRequest &request : requests)
            server().reply(request, server().defaultReply(request));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("serverMainView")));
        disconnect(watch);
        // Also fails if the fetch was never seen to begin, as the text is then still empty.
        QCOMPARE(pageAtFetch, QStringLiteral("connecting"));
    }

    // A near server answers each request of the first fetch at once: the
    // server's page is built, and drawn, once the things are in, so that no
    // answer waits for it; until then the connecting page shows.
    void theServersPageIsBuiltOnceTheThingsAreIn()
    {
        signedInAtTheThings();
        // Holding back the answer with the things keeps the first fetch open, so the state in the
        // middle of it can be looked at for as long as needed.
        server().holdBack(QStringLiteral("Integrations.GetThings"));
        const qsizetype held = server().heldRequests().size();
        QVERIFY(restart());
        QTRY_VERIFY(server().heldRequests().size() > held);
        // What follows checks that something has not happened, which would hold trivially at the
        // moment the request arrives. The program gets its turn first.
        QVERIFY(sync());
        QCOMPARE(page(), QStringLiteral("connecting"));
        QVERIFY(!find(QStringLiteral("serverMainView")));

        server().removeHandlers(QStringLiteral("Integrations.GetThings"));
        const QList<TestServerRequest> requests = server().heldRequests().mid(held);
        for (const TestServerRequest &request : requests)
            server().reply(request, server().defaultReply(request));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingsList")));
        // The page must come up with its rows already in the list, not empty and filled
        // afterwards.
        QVERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
    }

    // The chargers' section, not shown, neither asks nor is built while the
    // things come in: it follows once their list is on screen.
    void theChargersWaitUntilTheFetchedListIsOnScreen()
    {
        signedInAtTheThings();
        // The things' section is the one shown after the restart.
        click(find(QStringLiteral("thingsTab")));
        QObject *tabs = find(QStringLiteral("sectionTabs"));
        QVERIFY(tabs);
        // The section has to have changed before the restart, because the new window opens with
        // the one shown last. Starting in the chargers' section, it would rightly ask for them at
        // once.
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 0);
        server().holdBack(QStringLiteral("Integrations.GetThings"));
        const qsizetype held = server().heldRequests().size();
        QVERIFY(restart());
        QTRY_VERIFY(server().heldRequests().size() > held);
        // Counted on the new link only: the closed window's requests may
        // still be on their way.
        const int link = server().heldRequests().constLast().connectionId;
        // A function, not a number, because it is asked twice: while the things are held back it
        // must give 0, and once they are on screen more than 0.
        const auto chargersAsked = [this, link]() {
            const QList<TestServerRequest> requests =
                    server().requests(QStringLiteral("ZintuEnergy.GetChargingConfigurations"));
            return std::count_if(requests.cbegin(), requests.cend(),
                                 [link](const TestServerRequest &request) { return request.connectionId == link; });
        };
        QVERIFY(sync());
        QCOMPARE(chargersAsked(), 0);

        server().removeHandlers(QStringLiteral("Integrations.GetThings"));
        const QList<TestServerRequest> requests = server().heldRequests().mid(held);
        for (const TestServerRequest &request : requests)
            server().reply(request, server().defaultReply(request));
        QTRY_VERIFY(find(QStringLiteral("chargersStack")));
        QObject *chargers = find(QStringLiteral("chargersStack"));
        // An empty stack has a depth of 0, and the section's first page makes it 1. Built it is
        // then, though the things' tab is still the one shown.
        QTRY_COMPARE(chargers->property("depth").toInt(), 1);
        QVERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
        QCOMPARE(find(QStringLiteral("sectionTabs"))->property("currentIndex").toInt(), 0);
        QTRY_VERIFY(chargersAsked() > 0);
    }

    void removingTheServerInTheDrawerForgetsItsLoginAndCertificate()
    {
        signedInWithItsCertificatePinned();
        const QString uuid = server().serverUuid().toString();
        // Both are known to be there before the removal. Finding them empty afterwards would
        // otherwise prove nothing.
        QVERIFY(!TokenStore().token(uuid).isEmpty());
        QVERIFY(!CertificateStore().load(server().serverUuid()).isEmpty());

        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(drawer);
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        // The button's name ends in the row's number, and the single configured server is in row
        // 0.
        click(find(QStringLiteral("removeServer0")));
        QObject *confirmation = find(QStringLiteral("removeServerDialog"));
        QVERIFY(confirmation);
        QTRY_VERIFY(confirmation->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(confirmation, "accept"));

        // What removal forgets in detail is covered by tst_configuredhosts.
        QTRY_VERIFY(TokenStore().token(uuid).isEmpty());
        // Read without waiting: by the time the token is gone, the certificate must be gone as
        // well.
        QVERIFY(CertificateStore().load(server().serverUuid()).isEmpty());
        // The list is never empty: an empty slot takes the place.
        QCOMPARE(find(QStringLiteral("configuredHostsList"))->property("count").toInt(), 1);
    }
};

// Makes the application object and runs the private slots in their order. The include after it
// brings in the meta-object code, which a Q_OBJECT class defined in a source file needs there.
QTEST_MAIN(TestInterfaceRoad)
#include "tst_interfaceroad.moc"
