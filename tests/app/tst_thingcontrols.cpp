// The controls of a thing's page against the demo home: what is sent when
// a person steps, drags or clicks, how answers appear, and how values that
// no one reported yet are shown.

#include "interfacetest.h"

#include <QQuickItem>
#include <QtTest>

namespace {

// The names serve as keys into the server's home and, for the light, as the end of a row's object
// name in the things list, so they must match the demo home exactly.
const QString thermostat = QStringLiteral("Bathroom thermostat");
const QString light = QStringLiteral("Living room light");

} // namespace

// The tests open a thing's page, work its controls with mouse and keys, and compare what the
// server received with what the page then shows. One server and one app serve all functions, and
// the home's values carry over from one to the next. The order of the functions therefore matters:
// the first needs the 22.5 set in initTestCase(), and unknownValuesShowADash() needs a light whose
// values are still empty, so it must come before any function that switches the light. sync() is
// called before checking that nothing was sent or changed, so that late messages are in.
class TestThingControls : public InterfaceTest
{
    Q_OBJECT

private:
    // Counts over the whole run, so callers read it before they act and compare with that number
    // plus what they expect.
    int actionRequests() { return server().requestCount(QStringLiteral("Integrations.ExecuteAction")); }

    QVariant lastSentValue()
    {
        const QVariantList params = server().lastRequest(QStringLiteral("Integrations.ExecuteAction"))
                                            .params.value(QStringLiteral("params")).toList();
        return params.value(0).toMap().value(QStringLiteral("value"));
    }

    QQuickItem *item(const QString &name, QObject *within = nullptr)
    {
        // Null when nothing has that name, and also when the object found is not a visual item.
        return qobject_cast<QQuickItem *>(find(name, within));
    }

    void clickAt(QQuickItem *item, QPointF point)
    {
        // The point is in the item's own coordinates and is mapped to the window, so a chosen spot
        // of a control can be hit, such as the far end of a slider's track.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
    }

    // Opens the thermostat's page; its row of the target temperature, or
    // null when it did not come.
    QObject *openThermostat()
    {
        openThing(thermostat);
        QObject *row = nullptr;
        // The polling test macros leave with a plain return, which a function with a result cannot
        // use. So the wait is written out and the failure recorded by qFail(), which does not
        // return by itself. Callers have to check for null.
        if (!QTest::qWaitFor([&]() { return (row = find(QStringLiteral("stateRow_targetTemperature"))); },
                TestBounds::pageSettles())) {
            QTest::qFail("The thermostat's page shows no target temperature", __FILE__, __LINE__);
            return nullptr;
        }
        return row;
    }

    // Empties a state's value in the demo home, as a device does that has
    // not reported it yet.
    void forgetState(const QString &thingName, const QString &stateName)
    {
        // A variant holding nullptr becomes null in JSON. A 0 or false would read as a value the
        // device had really reported.
        QVERIFY(server().home().setStateValue(thingName, stateName, QVariant::fromValue(nullptr)));
    }

private slots:
    void initTestCase()
    {
        // The values are set before the server listens, so the app finds them in its first reading
        // of the home and never sees the ones they replace.
        QVERIFY(server().home().setStateValue(thermostat, QStringLiteral("targetTemperature"), 22.5));
        forgetState(light, QStringLiteral("brightness"));
        forgetState(light, QStringLiteral("power"));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void init() { returnHome(); }

    void aTemperatureTargetStepsByHalfADegree()
    {
        QObject *row = openThermostat();
        QVERIFY(row);
        QObject *value = find(QStringLiteral("editorValue"), row);
        QTRY_COMPARE(value->property("text").toString(), QStringLiteral("22.5 °C"));
        // One value per control: the row shows no second copy.
        QVERIFY(!item(QStringLiteral("stateValue"), row)->isVisible());
        shoot(QStringLiteral("thermostat"));

        int before = actionRequests();
        click(find(QStringLiteral("stepUpButton"), row));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        // One step up from 22.5 by 0.5. The text then reads “23 °C”, without a decimal place.
        QCOMPARE(lastSentValue().toDouble(), 23.0);
        QTRY_COMPARE(value->property("text").toString(), QStringLiteral("23 °C"));
        // The row follows the server: its report of 23 must be in before the
        // next steps, or arriving between them it moves their start back.
        QVERIFY(sync());
        QCOMPARE(value->property("text").toString(), QStringLiteral("23 °C"));

        before = actionRequests();
        // The second click comes without waiting for the first one's answer, so it must count from
        // the value just asked for: 23 to 22.5 to 22. Counted from the last report, both clicks
        // would send 22.5.
        click(find(QStringLiteral("stepDownButton"), row));
        click(find(QStringLiteral("stepDownButton"), row));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 2));
        QCOMPARE(lastSentValue().toDouble(), 22.0);
        QTRY_COMPARE(server().home().stateValue(thermostat, QStringLiteral("targetTemperature")).toDouble(), 22.0);
        // Reports of 22.5 and 22 may still be on their way. Only after the sync does the text
        // prove that neither has moved the row off 22.
        QVERIFY(sync());
        QCOMPARE(value->property("text").toString(), QStringLiteral("22 °C"));
    }

    void aClickOnTheSliderTrackSendsNothing()
    {
        QObject *row = openThermostat();
        QVERIFY(row);
        QQuickItem *slider = item(QStringLiteral("valueSlider"), row);
        QVERIFY(slider);
        auto *handle = slider->property("handle").value<QQuickItem *>();
        QVERIFY(handle);
        const double before = slider->property("value").toDouble();
        const int requests = actionRequests();

        // Far from the handle, on either side.
        const qreal handleCentre = handle->x() + handle->width() / 2;
        // Picks the end of the track away from the handle, 8 pixels inside the edge. In a slider
        // 200 wide, a handle centred at 60 gives 192, and one centred at 150 gives 8.
        const qreal farSide = handleCentre < slider->width() / 2 ? slider->width() - 8 : 8;
        clickAt(slider, QPointF(farSide, slider->height() / 2));
        // A request sent by mistake needs time to arrive. Without the sync the unchanged count
        // would prove nothing.
        QVERIFY(sync());
        QCOMPARE(actionRequests(), requests);
        QCOMPARE(slider->property("value").toDouble(), before);

        // Dragging the handle sends once, when it is let go.
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        // The drag goes towards the side with more track, so the handle has room to move and the
        // value has to change.
        const int direction = farSide > handleCentre ? 1 : -1;
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
        // Eight moves of 6 pixels bring the pointer to 48, where the button is let go too, so the
        // release itself adds no movement. The count is checked between them, while the handle is
        // still held.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window(), from + QPoint(direction * step * 6, 0));
        QVERIFY(sync());
        QCOMPARE(actionRequests(), requests);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(direction * 48, 0));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        const double sent = lastSentValue().toDouble();
        QVERIFY(sent != before);
        // The value sent must lie on a half degree, so its double is a whole number: 23.5 gives 47
        // and passes, while 23.3 gives 46.6 against 47 and fails.
        QCOMPARE(sent * 2, std::round(sent * 2));
        QVERIFY(sync());
        QCOMPARE(actionRequests(), requests + 1);
    }

    void altLeftGoesBackWithoutMovingAFocusedSlider()
    {
        QObject *row = openThermostat();
        QVERIFY(row);
        QQuickItem *slider = item(QStringLiteral("valueSlider"), row);
        QVERIFY(slider);
        // The target is whatever the drag before this left, so it is read from the home. Waiting
        // for the slider to reach it keeps a late update from looking like the work of the key.
        QTRY_COMPARE(slider->property("value").toDouble(),
                     server().home().stateValue(thermostat, QStringLiteral("targetTemperature")).toDouble());
        const double before = slider->property("value").toDouble();
        const int requests = actionRequests();
        // A slider with the focus takes the left key as a step down. Without the focus the key
        // could not have moved it, and the check would be empty.
        slider->forceActiveFocus();
        QVERIFY(slider->hasActiveFocus());
        key(Qt::Key_Left, Qt::AltModifier);
        // Checked before waiting for the page to go, since the slider goes with its page.
        QCOMPARE(slider->property("value").toDouble(), before);
        // A depth of 1 means that only the things list is left on the stack.
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QVERIFY(sync());
        QCOMPARE(actionRequests(), requests);
    }

    void anAnswerFloatsOverThePageAndGoesAfterAWhile()
    {
        QObject *row = openThermostat();
        QVERIFY(row);
        auto *rowItem = qobject_cast<QQuickItem *>(row);
        auto *answer = item(QStringLiteral("actionAnswer"));
        QVERIFY(answer);
        QVERIFY(!answer->isVisible());
        // The row's place in the window, compared again after the answer has come: an answer laid
        // out within the page would push the row aside.
        const QPointF before = rowItem->mapToScene(QPointF());

        // Shortened before the click, so that the answer is gone soon and the last wait is brief.
        answer->setProperty("hideAfter", 50);
        const int requests = actionRequests();
        click(find(QStringLiteral("stepUpButton"), row));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QTRY_VERIFY(answer->property("text").toString().contains(QStringLiteral("done"), Qt::CaseInsensitive));
        // With so short a time the answer may have come and gone between two polls. Its text stays
        // to be read, so an answer no longer meant to be shown is accepted as well as a visible
        // one.
        QTRY_VERIFY(answer->isVisible() || !answer->property("shown").toBool());
        QCOMPARE(rowItem->mapToScene(QPointF()), before);
        // A plain answer goes by itself.
        QTRY_VERIFY(!answer->isVisible());
    }

    void aFailureStaysUntilDismissed()
    {
        QObject *row = openThermostat();
        QVERIFY(row);
        auto *answer = item(QStringLiteral("actionAnswer"), topPage());
        QVERIFY(answer);
        // A plain answer would be gone soon after this; the failure stays
        // past its timer.
        answer->setProperty("hideAfter", 50);
        QObject *timer = nullptr;
        // The timer is found by its class among the answer's direct children. Watching it tells
        // exactly when the time is up, with no fixed delay to guess.
        for (QObject *child : answer->children()) {
            if (child->inherits("QQmlTimer"))
                timer = child;
        }
        QVERIFY(timer);
        // The number is that of the next action, as none is sent before the click. The home never
        // carries this action out; it is only answered with the thing's error.
        server().setReply(QStringLiteral("Integrations.ExecuteAction"), actionRequests() + 1,
                          TestServerReply::success({{QStringLiteral("thingError"),
                                                     QStringLiteral("ThingErrorHardwareNotAvailable")}}));
        const int requests = actionRequests();
        click(find(QStringLiteral("stepUpButton"), row));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QTRY_VERIFY(answer->property("error").toBool());
        QTRY_VERIFY(answer->isVisible());
        // The answer's text started its timer; once it has run out a plain
        // answer would have gone.
        QTRY_VERIFY(!timer->property("running").toBool());
        QVERIFY(answer->property("shown").toBool());
        QVERIFY(answer->isVisible());
        shoot(QStringLiteral("thing-failure"));
        // The failure goes only by this button, since its timer has run out already without hiding
        // it.
        click(find(QStringLiteral("dismissFeedbackButton"), answer));
        QTRY_VERIFY(!answer->isVisible());
        backToThings();
    }

    void unknownValuesShowADash()
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_") + light)));
        QObject *brightness = find(QStringLiteral("summaryValue_brightness"), row);
        QVERIFY(brightness);
        // In the things list too, an unknown brightness must not be left blank or read as 0.
        QCOMPARE(brightness->property("text").toString(), QStringLiteral("—"));

        openThing(light);
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        // No switch drawn off for a flag nobody reported, and one dash.
        QVERIFY(!find(QStringLiteral("flagEditor"), powerRow));
        QCOMPARE(find(QStringLiteral("unknownValue"), powerRow)->property("text").toString(), QStringLiteral("—"));
        QVERIFY(item(QStringLiteral("unknownValue"), powerRow)->isVisible());
        QVERIFY(!item(QStringLiteral("stateValue"), powerRow)->isVisible());
        QObject *brightnessRow = find(QStringLiteral("stateRow_brightness"));
        QCOMPARE(find(QStringLiteral("editorValue"), brightnessRow)->property("text").toString(), QStringLiteral("—"));
        shoot(QStringLiteral("unknown-values"));

        const int requests = actionRequests();
        // With no known state there is nothing to toggle, so the row offers a button that asks for
        // on outright, and true must be sent.
        click(find(QStringLiteral("setOnButton"), powerRow));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QCOMPARE(lastSentValue(), QVariant(true));
        // The first report turns the flag into a known one: the switch takes the dash's place and
        // the state reads “On”. Both follow the server's answer, so they are polled. The light
        // stays on for the functions after this.
        QTRY_VERIFY(find(QStringLiteral("flagEditor"), powerRow));
        QTRY_COMPARE(find(QStringLiteral("stateValue"), powerRow)->property("text").toString(), QStringLiteral("On"));
        backToThings();
    }

    void listedValuesReadInWords()
    {
        openThing(thermostat);
        QObject *modeRow = nullptr;
        QTRY_VERIFY((modeRow = find(QStringLiteral("stateRow_mode"))));
        QObject *choice = find(QStringLiteral("choiceEditor"), modeRow);
        QVERIFY(choice);
        // The editor shows the mode's wording, and the row's own value stays hidden, so the mode
        // is not written twice.
        QCOMPARE(choice->property("currentText").toString(), QStringLiteral("Automatic"));
        QVERIFY(!item(QStringLiteral("stateValue"), modeRow)->isVisible());
        backToThings();
    }

    // A state's switch shows the state, not the finger: once the reply to
    // the action it sent is in, it shows what the thing reports, also when
    // the action changed nothing or was refused; a refusal is said.
    void aSwitchShowsTheStateOnceAnswered_data()
    {
        // “ending” picks the server's reply, “switchedOn” is what the home and the page must both
        // show at the end, and “reason” is the end of the refusal's text, empty where no error may
        // be shown.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<QString>("reason");

        // This ending sets no reply of its own, so the server carries the action out and the light
        // really goes on.
        QTest::newRow("the state follows") << QStringLiteral("follows") << true << QString();
        QTest::newRow("the action changes nothing") << QStringLiteral("nothing") << false << QString();
        QTest::newRow("refused with the thing's error")
                << QStringLiteral("refused") << false << QStringLiteral("The device is not reachable.");
        QTest::newRow("refused without the thing's error")
                << QStringLiteral("refusedWithoutError") << false << QStringLiteral("Permission denied");
    }

    void aSwitchShowsTheStateOnceAnswered()
    {
        QFETCH(QString, ending);
        QFETCH(bool, switchedOn);
        QFETCH(QString, reason);

        backToThings();
        // Each row starts with the light off, whatever the one before left, so the tap always asks
        // for on. The page is closed first and opened again after the change.
        QVERIFY(server().changeState(light, QStringLiteral("power"), false));
        openThing(light);
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        QObject *flag = nullptr;
        // The switch exists only once the state is known, so its coming is awaited before it is
        // read or tapped.
        QTRY_VERIFY((flag = find(QStringLiteral("flagEditor"), powerRow)));
        QObject *shownState = find(QStringLiteral("stateValue"), powerRow);
        QTRY_COMPARE(shownState->property("text").toString(), QStringLiteral("Off"));
        QVERIFY(!flag->property("checked").toBool());

        const QString method = QStringLiteral("Integrations.ExecuteAction");
        const int requests = actionRequests();
        // Set replies stand in for carrying out the action, so the home's light stays off in these
        // three cases. Here the reply even reports no error, and the switch must still go back to
        // off.
        if (ending == QLatin1String("nothing")) {
            server().setReply(method, requests + 1,
                              TestServerReply::success({{QStringLiteral("thingError"), QStringLiteral("ThingErrorNoError")}}));
        } else if (ending == QLatin1String("refused")) {
            server().setReply(method, requests + 1,
                              TestServerReply::success({{QStringLiteral("thingError"),
                                                         QStringLiteral("ThingErrorHardwareNotAvailable")}}));
        } else if (ending == QLatin1String("refusedWithoutError")) {
            server().setReply(method, requests + 1, TestServerReply::error(QStringLiteral("Permission denied")));
        }
        tap(flag);
        QVERIFY(server().waitForRequests(method, requests + 1));
        QCOMPARE(lastSentValue(), QVariant(true));
        // The reply, and the report of the state before it, are handled.
        QVERIFY(sync());

        // The home, the text and the switch must agree, and none is polled: after the sync a
        // switch still showing the tap is a failure, not a delay.
        QCOMPARE(server().home().stateValue(light, QStringLiteral("power")).toBool(), switchedOn);
        QCOMPARE(shownState->property("text").toString(), switchedOn ? QStringLiteral("On") : QStringLiteral("Off"));
        QCOMPARE(flag->property("checked").toBool(), switchedOn);
        QObject *answer = find(QStringLiteral("actionAnswer"));
        if (reason.isEmpty()) {
            QVERIFY(!answer->property("error").toBool());
        } else {
            QVERIFY(answer->property("error").toBool());
            // The state's name leads, then the reason: a thing's error is put into words, while a
            // refused request gives the server's own, as in “Power” was refused: Permission
            // denied.
            QCOMPARE(answer->property("text").toString(), QStringLiteral("“Power” was refused: ") + reason);
            if (ending == QLatin1String("refused"))
                shoot(QStringLiteral("thing-switch-refused"));
        }
        if (ending == QLatin1String("nothing"))
            shoot(QStringLiteral("thing-switch-unchanged"));
        backToThings();
    }
};

QTEST_MAIN(TestThingControls)
#include "tst_thingcontrols.moc"
