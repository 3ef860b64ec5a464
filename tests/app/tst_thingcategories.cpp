// The things page's category tiles and a category's page, whose controls act
// on all its things at once, and a thing page's IO links and logging
// switches, driven through the interface against the demo home.

#include "interfacetest.h"

#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"

#include <QQuickItem>
#include <QtTest>

// The functions run against a demo home served from the test process: the app is started once in
// initTestCase(), and init() brings it back to the things list before each function. Controls are
// found by object name and operated, then the result is checked in the request the server got, in
// the state its home holds and in the text the page shows. All functions share that home and its
// request counters. So they count requests from a number read just before acting, and set the
// light's power before relying on it.
class TestThingCategories : public InterfaceTest
{
    Q_OBJECT

private:
    static QString light() { return QStringLiteral("Living room light"); }

    static QString thermostat() { return QStringLiteral("Bathroom thermostat"); }

    // The thing page's list scrolled to its links and switches.
    void showLinksAndLogging()
    {
        // A list view builds rows only near its visible part, so the rows at the end cannot be
        // found until the view has been moved there. Call this before looking up an ioRow_ or
        // logState_ item.
        QObject *list = find(QStringLiteral("thingModelList"));
        QVERIFY(list);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    }

    // The thing page's list scrolled so that the item is near its top.
    void scrollTo(QObject *object)
    {
        auto *item = qobject_cast<QQuickItem *>(object);
        QObject *list = find(QStringLiteral("thingModelList"));
        QVERIFY(item);
        QVERIFY(list);
        // contentY is measured in the coordinates of the list's content item, so the position is
        // mapped to that item and not to the window. The result then doesn't depend on how far the
        // list is scrolled already. The 48 leaves room above: an item at 600 in the content gives
        // a contentY of 552.
        auto *content = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QVERIFY(list->setProperty("contentY", item->mapToItem(content, QPointF(0, 0)).y() - 48));
    }

    // The power as the server's home holds it, not as the page shows it, so that a page that is
    // wrong about the state is noticed.
    QVariant lightPower() { return server().home().stateValue(light(), QStringLiteral("power")); }

    // Read through the view's engine at each call; it serves to wait until the app has connected
    // again after its link was cut.
    JsonRpcClient *client() { return hostView()->property("engine").value<Engine *>()->jsonRpcClient(); }

    // The lights' category page, slid in, with the light on.
    void openLightsSwitchedOn()
    {
        // The light may be off from an earlier function, which switches it off and leaves it so.
        // It is changed only when needed, so this works from either state.
        if (!lightPower().toBool()) {
            QVERIFY(server().changeState(light(), QStringLiteral("power"), true));
        }
        backToThings();
        QObject *tile = nullptr;
        // The lookup stands inside the polled condition, so it is repeated until the tile exists,
        // and the pointer that ended the wait is the one tapped.
        QTRY_VERIFY((tile = find(QStringLiteral("categoryTile_light"))));
        tap(tile);
        QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QTRY_COMPARE(find(QStringLiteral("groupPowerText"))->property("text").toString(), QStringLiteral("Some on"));
        // The switch must show on before a caller taps it: a tap on a switch still drawn off would
        // ask for all on, while the callers expect the answer to “Switch all off”.
        QTRY_VERIFY(find(QStringLiteral("groupPowerSwitch"))->property("checked").toBool());
    }

private slots:
    void initTestCase()
    {
        // The server has to listen before the app starts, since the app gets the address on its
        // command line and connects to it by itself.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The main page can be up before its things are in. Waiting for all seven keeps the first
        // function from looking for tiles in a list still being filled.
        QTRY_COMPARE(find(QStringLiteral("thingsList"))->property("count").toInt(), 7);
    }

    // Each function opens its page from the things list.
    void init() { returnHome(); }

    void theTilesCountTheThingsOfEachCategory()
    {
        QObject *tile = nullptr;
        QTRY_VERIFY((tile = find(QStringLiteral("categoryTile_light"))));
        // The tiles use the same object name for their count, so the search is kept within one
        // tile. The expected text takes the same translation context and plural lookup as the
        // page: with no translation loaded, a count of 1 gives “1 thing(s)”.
        QTRY_COMPARE(find(QStringLiteral("categoryCount"), tile)->property("text").toString(),
                     QCoreApplication::translate("ThingsPage", "%n thing(s)", nullptr, 1));
        QTRY_COMPARE(find(QStringLiteral("categoryCount"), find(QStringLiteral("categoryTile_thermostat")))
                             ->property("text").toString(),
                     QCoreApplication::translate("ThingsPage", "%n thing(s)", nullptr, 1));
        shoot(QStringLiteral("thing-categories"));
    }

    void theLightsAreSwitchedOffTogether()
    {
        // The tap below must mean “all off”, which it does only when the light starts on.
        if (!lightPower().toBool()) {
            QVERIFY(server().changeState(light(), QStringLiteral("power"), true));
        }
        tap(find(QStringLiteral("categoryTile_light")));
        QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
        // Until the page has slid in, a tap lands beside its controls.
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QObject *list = find(QStringLiteral("interfaceThingsList"));
        // One light in the category means one action for a tap on the group's switch, which is why
        // the waits below expect the counter to grow by one.
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QObject *power = find(QStringLiteral("groupPowerText"));
        QVERIFY(power);
        QTRY_COMPARE(power->property("text").toString(), QStringLiteral("Some on"));
        shoot(QStringLiteral("thing-category-lights"));

        // The counter runs over the whole test program and is read before the tap. Read
        // afterwards, it could include the new request already, and the wait would be for one more
        // that never comes.
        const int sentBefore = server().requests(QStringLiteral("Integrations.ExecuteAction")).size();
        tap(find(QStringLiteral("groupPowerSwitch")));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), sentBefore + 1));
        // The request's arrival is only the first step: the home's state and then the page's text
        // follow it, so both are polled. The switch is compared at once, as it must agree with the
        // text by then.
        QTRY_COMPARE(lightPower().toBool(), false);
        QTRY_COMPARE(power->property("text").toString(), QStringLiteral("None on"));
        QCOMPARE(find(QStringLiteral("groupPowerSwitch"))->property("checked").toBool(), false);
        QObject *failure = find(QStringLiteral("groupFailure"));
        QVERIFY(!failure->property("visible").toBool());

        // A member that fails makes the group's action fail, and the page
        // says so.
        const int requests = server().requests(QStringLiteral("Integrations.ExecuteAction")).size();
        // Replies are set by the request's number in the run: with 4 requests so far, this one
        // answers the 5th. It must be in place before the tap. The reply succeeds as a message and
        // carries the failure in thingError, unlike the refusal of the whole request in
        // aGroupActionSaysWhatBecameOfIt().
        server().setReply(QStringLiteral("Integrations.ExecuteAction"), requests + 1,
                          TestServerReply::success({{QStringLiteral("thingError"),
                                                     QStringLiteral("ThingErrorHardwareNotAvailable")}}));
        // The light is off now, so the same switch asks for all on, as the refusal's text below
        // shows.
        tap(find(QStringLiteral("groupPowerSwitch")));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QTRY_VERIFY(failure->property("visible").toBool());
        QCOMPARE(failure->property("text").toString(),
                 QStringLiteral("“Switch all on” was refused: The device is not reachable."));
        QCOMPARE(power->property("text").toString(), QStringLiteral("None on"));
        // The tap alone must not leave the switch on: after the failure it shows the state again,
        // which is still off.
        QCOMPARE(find(QStringLiteral("groupPowerSwitch"))->property("checked").toBool(), false);
        shoot(QStringLiteral("thing-category-failure"));
        backToThings();
    }

    void twoThingsAreLinkedAndTheLinkRemoved()
    {
        openThing(thermostat());
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        showLinksAndLogging();
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("ioRow_heatingOn"))));
        QObject *text = find(QStringLiteral("ioLinkText"), row);
        QVERIFY(text);
        // Not linked at the start, so the link seen later can only be the one made here.
        QCOMPARE(text->property("text").toString(), QStringLiteral("Not linked"));
        // The window input is linked in the home already.
        QTRY_VERIFY(find(QStringLiteral("ioLinkText"), find(QStringLiteral("ioRow_windowOpen")))
                            ->property("text").toString().contains(light()));

        click(find(QStringLiteral("ioLinkButton"), row));
        QObject *dialog = nullptr;
        // Existing is not enough: a popup counts as opened only once its enter transition has
        // ended. The lookup comes first in the condition, so a dialog not there yet is never asked
        // for the property.
        QTRY_VERIFY((dialog = find(QStringLiteral("ioLinkDialog"), find(QStringLiteral("thingPage"))))
                    && dialog->property("opened").toBool());
        QObject *thingBox = find(QStringLiteral("ioLinkThing"), dialog);
        // The light is the only thing offered and comes selected, with its power as the state. The
        // test therefore chooses nothing in the boxes and sets only the inversion.
        QTRY_COMPARE(thingBox->property("count").toInt(), 1);
        QCOMPARE(thingBox->property("currentText").toString(), light());
        QTRY_COMPARE(find(QStringLiteral("ioLinkState"), dialog)->property("currentText").toString(),
                     QStringLiteral("Power"));
        QVERIFY(find(QStringLiteral("ioLinkInverted"), dialog)->setProperty("checked", true));
        shoot(QStringLiteral("thing-io-link-dialog"));
        const int linksBefore = server().requests(QStringLiteral("Integrations.ConnectIO")).size();
        click(find(QStringLiteral("ioLinkCreate"), dialog));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ConnectIO"), linksBefore + 1));
        const QVariantMap sent = server().requests(QStringLiteral("Integrations.ConnectIO")).last().params;
        // Compared as QUuid values, so a different spelling of the same id, such as with or
        // without braces, does not matter. The thermostat is the input's side and the light the
        // output's.
        QCOMPARE(QUuid(sent.value(QStringLiteral("inputThingId")).toString()), server().home().thingId(thermostat()));
        QCOMPARE(QUuid(sent.value(QStringLiteral("outputThingId")).toString()), server().home().thingId(light()));
        QCOMPARE(sent.value(QStringLiteral("inverted")).toBool(), true);
        // The row's text is polled until it names the light. The inversion is then checked without
        // waiting, as both belong to one text.
        QTRY_VERIFY(text->property("text").toString().contains(light()));
        QVERIFY(text->property("text").toString().contains(QStringLiteral("inverted")));
        // The unlink button is on the page under the dialog, so the dialog has to be gone before
        // the row is scrolled to, pictured and clicked.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        scrollTo(row);
        shoot(QStringLiteral("thing-io-links"));

        const int removalsBefore = server().requests(QStringLiteral("Integrations.DisconnectIO")).size();
        click(find(QStringLiteral("ioUnlinkButton"), row));
        // Cutting a link asks first.
        QObject *confirm = nullptr;
        QTRY_VERIFY((confirm = find(QStringLiteral("removeIOLinkDialog"))) && confirm->property("opened").toBool());
        shoot(QStringLiteral("thing-io-unlink"));
        tap(find(QStringLiteral("confirmButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.DisconnectIO"), removalsBefore + 1));
        // This also puts the home back as it was, with heatingOn free for another link.
        QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Not linked"));
    }

    void aLoggingSwitchFollowsTheServer()
    {
        openThing(thermostat());
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        showLinksAndLogging();
        QObject *toggle = nullptr;
        QTRY_VERIFY((toggle = find(QStringLiteral("logState_temperature"))));
        const bool before = toggle->property("checked").toBool();
        const int sentBefore = server().requests(QStringLiteral("Integrations.SetStateLogging")).size();
        // Calling toggle() changes the switch, but a button emits toggled only when a person
        // operates it. The signal is therefore emitted by hand, or the page's handler would not
        // run and nothing would be sent.
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggled"));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.SetStateLogging"), sentBefore + 1));
        // Everything is compared with the opposite of the starting value, so the function works
        // whichever way logging was set: from on, false must be sent and the switch must end off.
        QCOMPARE(server().requests(QStringLiteral("Integrations.SetStateLogging")).last()
                         .params.value(QStringLiteral("enabled")).toBool(), !before);
        QTRY_COMPARE(toggle->property("checked").toBool(), !before);
        scrollTo(toggle);
        shoot(QStringLiteral("thing-logging"));
        backToThings();
    }

    // A group action that the server refuses without naming a thing's
    // error, whose reply cannot be read, or that is lost with the link, is
    // said beside the group's controls: in the server's words, or in those
    // of the request tracker. The light stays on, and the page says so.
    void aGroupActionSaysWhatBecameOfIt_data()
    {
        // “ending” picks how the server treats the request, and “answer” is the exact sentence
        // expected beside the controls. Only the refusal is certain; in the other two rows the
        // outcome is unknown to the app, so their sentences say that it may not have been done.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("answer");

        QTest::newRow("refused without the thing's error")
                << QStringLiteral("refused") << QStringLiteral("“Switch all off” was refused: Permission denied");
        QTest::newRow("an unreadable reply")
                << QStringLiteral("unreadable")
                << QStringLiteral("The server's answer to “Switch all off” could not be read. It may not have been done.");
        QTest::newRow("lost with the link")
                << QStringLiteral("lost")
                << QStringLiteral("The connection was lost before the server answered “Switch all off”. "
                                  "It may not have been done.");
    }

    void aGroupActionSaysWhatBecameOfIt()
    {
        QFETCH(QString, ending);
        QFETCH(QString, answer);

        openLightsSwitchedOn();
        // A failed check inside openLightsSwitchedOn() returns from that function only. Without
        // this test the function would go on with controls that may not be there.
        if (QTest::currentTestFailed())
            return;
        QObject *failure = find(QStringLiteral("groupFailure"));
        QVERIFY(failure);
        QVERIFY(!failure->property("visible").toBool());

        const QString method = QStringLiteral("Integrations.ExecuteAction");
        const int requests = server().requestCount(method);
        if (ending == QLatin1String("refused")) {
            server().setReply(method, requests + 1, TestServerReply::error(QStringLiteral("Permission denied")));
        } else if (ending == QLatin1String("unreadable")) {
            // The reply needs the id of the request it answers, known only when that arrives, so
            // it is built in a handler. For id 12 the line is {"id": 12, "params": {}}, with
            // nothing in it that says whether the request succeeded.
            server().setHandler(method, requests + 1, [](const TestServerRequest &request) {
                return TestServerReply::raw("{\"id\": " + QByteArray::number(request.commandId()) + ", \"params\": {}}\n");
            });
        } else {
            // With no reply the request stays open until the connections are closed below, which
            // is what makes it lost.
            server().setReply(method, requests + 1, TestServerReply::none());
        }
        tap(find(QStringLiteral("groupPowerSwitch")));
        QVERIFY(server().waitForRequests(method, requests + 1));
        // The link is cut only after the request has arrived. Cut earlier, the action might never
        // have been sent, and that would be another case.
        if (ending == QLatin1String("lost"))
            server().closeConnections();
        QTRY_VERIFY(failure->property("visible").toBool());
        QCOMPARE(failure->property("text").toString(), answer);
        QVERIFY(failure->property("error").toBool());
        if (ending == QLatin1String("lost")) {
            // The app has to connect again by itself, so this wait gets longer than the usual one.
            // The list's count then shows that the things have been loaded anew.
            QTRY_VERIFY_WITH_TIMEOUT(client()->connected(), 15000);
            QTRY_COMPARE(find(QStringLiteral("interfaceThingsList"))->property("count").toInt(), 1);
        } else {
            // The link still stands here, so a sync is enough to let messages under way arrive
            // before the state is checked.
            QVERIFY(sync());
        }
        QVERIFY(lightPower().toBool());
        QTRY_COMPARE(find(QStringLiteral("groupPowerText"))->property("text").toString(), QStringLiteral("Some on"));
        QVERIFY(find(QStringLiteral("groupPowerSwitch"))->property("checked").toBool());
        // Compared a second time on purpose: the sentence must outlast the sync or the new
        // connection, and not vanish when the state is refreshed.
        QCOMPARE(failure->property("text").toString(), answer);
        if (ending == QLatin1String("refused"))
            shoot(QStringLiteral("thing-category-refused"));
        backToThings();
    }
};

QTEST_MAIN(TestThingCategories)
#include "tst_thingcategories.moc"
