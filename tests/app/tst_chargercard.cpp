// The charger card against the demo home: what a person types into the
// target and picks as the "Ready by" time is what the server gets, and
// nothing else. The page lists the cards in the order of the chargers'
// names, also when the server adds or removes one while it is open. Each
// card says in words what its charger does, with the car and the session,
// and stops charging with the answer under the button.

#include "interfacetest.h"

#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include <QQuickItem>
#include <QtTest>

// Drives the chargers page with keys, clicks and hand-emitted signals, and judges the outcome on
// two sides: the page's items, found by object name, and the requests that reached the server. Qt
// Test runs the slots in the order they are declared, against one app, one server and one demo
// home set up in initTestCase, so what one test stores is where the next begins: the target goes
// from 80 to 55 and later to 60. To test a request, the count is read first, then the action
// follows, then the wait for one more. Where nothing may be sent, the same count is compared again
// after sync().
class TestChargerCard : public InterfaceTest
{
    Q_OBJECT

private:
    QObject *card() { return find(QStringLiteral("chargerCard_Garage wallbox")); }

    // Gives null when there is no such card, as qobject_cast passes null through; the test that
    // removes a charger relies on that to see its card go.
    QQuickItem *cardOf(const QString &name)
    {
        return qobject_cast<QQuickItem *>(find(QStringLiteral("chargerCard_") + name));
    }

    // What the home holds for the garage wallbox, as opposed to what the card shows or what was
    // last sent.
    QVariantMap storedConfiguration()
    {
        return home().energy().chargingConfiguration(home().energy().garageWallboxId());
    }

    // Counts over the whole run, not per test, so a number means something only against one read
    // earlier in the same test.
    int configurationRequests()
    {
        return server().requestCount(QStringLiteral("ZintuEnergy.SetChargingConfiguration"));
    }

    // The configuration inside the newest request. Read it after waitForAnswer(), or it may still
    // be the request of an earlier step.
    QVariantMap lastSentConfiguration()
    {
        return server().lastRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration"))
                .params.value(QStringLiteral("chargingConfiguration")).toMap();
    }

    // Changes only what the home holds for the garage wallbox; the card hears nothing of it until
    // the test also sends ChargingConfigurationChanged. With no entry for that charger nothing
    // changes.
    void setStoredConfiguration(const QString &key, const QVariant &value)
    {
        // A reference, not a copy: the loop has to write into the home's own list.
        QVariantList &configurations = home().energy().chargingConfigurations;
        for (QVariant &entry : configurations) {
            QVariantMap configuration = entry.toMap();
            // Compared as QUuid and not as text, so braces or upper case in the stored id make no
            // difference.
            if (QUuid(configuration.value(QStringLiteral("evChargerId")).toString()) == home().energy().garageWallboxId()) {
                configuration.insert(key, value);
                // toMap() returned a copy, so the changed map has to be put back into the list
                // entry.
                entry = configuration;
            }
        }
    }

    // Waits for the server's answer to the next request, once it was sent.
    void waitForAnswer(int requestsBefore)
    {
        // The count must have been read before the action that sends: with 3 read before, this
        // waits for the 4th request. Read too late, it would wait for a 5th that nobody sends. A
        // failed check here leaves only this helper, though Qt Test still marks the running test
        // as failed.
        QVERIFY(server().waitForRequests(QStringLiteral("ZintuEnergy.SetChargingConfiguration"), requestsBefore + 1));
        QObject *answer = find(QStringLiteral("chargerAnswer"), card());
        QVERIFY(answer);
        // Sending shows "Sending…" at once, so an older answer is gone.
        QTRY_VERIFY(answer->property("text").toString().startsWith(QStringLiteral("Done")));
    }

    // Looked up anew for each use and only inside the garage card, so that a picker of another
    // card is not taken for it.
    QObject *picker() { return find(QStringLiteral("readyByPicker"), card()); }

    // Leaves the picker open with the time set. Accepting is left to the caller, who can then read
    // the request count right before it.
    void chooseInPicker(const QDateTime &when)
    {
        // The caller has already caused the picker to open, by a click on "Ready by" or by a mode
        // that needs a time; here it is only awaited.
        QObject *dialog = picker();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Page to the month, then pick the day and the time.
        for (int guard = 0; guard < 24 && !find(dayName(when.date()), dialog); ++guard)
            click(find(QStringLiteral("pickerNextMonth"), dialog));
        QObject *day = find(dayName(when.date()), dialog);
        QVERIFY2(day, qPrintable(dayName(when.date())));
        click(day);
        // A function written in QML takes its arguments as QVariant when called through the
        // meta-object, hence Q_ARG(QVariant, ...) around plain numbers.
        QVERIFY(QMetaObject::invokeMethod(dialog, "showTime", Q_ARG(QVariant, when.time().hour()),
                                          Q_ARG(QVariant, when.time().minute())));
        QCOMPARE(find(QStringLiteral("pickerHour"), dialog)->property("currentIndex").toInt(), when.time().hour());
    }

    // Scrolls the chargers page so that the item shows, for real clicks.
    void bringIntoView(QQuickItem *item)
    {
        QVERIFY(item);
        QQuickItem *flickable = item->parentItem();
        // Climbs the visual parents, not the QObject parents, to the nearest scrolling item. It is
        // matched by class name because the class has no public header; inherits() also accepts a
        // list view, which derives from it.
        while (flickable && !flickable->inherits("QQuickFlickable"))
            flickable = flickable->parentItem();
        QVERIFY(flickable);
        auto *content = flickable->property("contentItem").value<QQuickItem *>();
        // Measured in the content item, which moves along with the scrolling, so the result is the
        // same wherever the page stands now.
        const qreal top = item->mapToItem(content, QPointF()).y();
        // The furthest the page can scroll. Content shorter than the view would make it negative,
        // and qBound needs its lower limit to be no higher than its upper one, hence qMax.
        const qreal most = qMax(0.0, flickable->property("contentHeight").toReal() - flickable->height());
        // Leaves 8 pixels above the item unless the page ends first. With the item at 500, content
        // of 900 and a view of 600, the furthest position is 300, so 492 is cut to 300 and the
        // item shows 200 below the top edge.
        flickable->setProperty("contentY", qBound(0.0, top - 8, most));
    }

    // A missing object reads as an empty text, so a QTRY_COMPARE against some wording simply goes
    // on polling until the object is there.
    QString textOf(const QString &name, QObject *within)
    {
        QObject *object = find(name, within);
        return object ? object->property("text").toString() : QString();
    }

    // The name carries year and month as well, so a day of the same number in another month is not
    // mistaken for the one wanted.
    static QString dayName(const QDate &date)
    {
        return QStringLiteral("pickerDay_") + date.toString(QStringLiteral("yyyy-MM-dd"));
    }

    // Tomorrow lies ahead at whatever hour the test runs, which a time today would not. The
    // seconds are zero, so the value can be compared exactly with the whole seconds that are sent.
    static QDateTime tomorrowAt(int hour, int minute)
    {
        return QDateTime(QDate::currentDate().addDays(1), QTime(hour, minute));
    }

private slots:
    void initTestCase()
    {
        // The server listens before the app starts, because the app is handed the server's address
        // on its command line.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QTRY_VERIFY(card());
        QObject *target = find(QStringLiteral("targetPercentageBox"), card());
        // The 80 is where the next test starts: its rows expect to fall back to exactly this
        // value.
        QTRY_COMPARE(target->property("value").toInt(), 80);
    }

    // One row for each way to be wrong: no number, nothing at all, below and above the range, not
    // whole, and a unit without a number. The test body runs once per row.
    void aTargetThatIsNoWholePercentageIsUndoneAndNeverSent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << "abc";
        QTest::newRow("nothing") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("over a hundred") << "150";
        QTest::newRow("a fraction") << "55.5";
        QTest::newRow("the unit alone") << "%";
    }

    void aTargetThatIsNoWholePercentageIsUndoneAndNeverSent()
    {
        QFETCH(QString, typed);
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        QVERIFY(target);
        auto *input = target->property("contentItem").value<QQuickItem *>();
        // Read once for both halves of the test: neither Return nor leaving the field may raise
        // it.
        const int before = configurationRequests();

        // The keys go to whichever item has the focus, so the inner text input needs it, and the
        // next line makes sure of it before anything is typed.
        input->forceActiveFocus();
        QVERIFY(input->hasActiveFocus());
        // Selecting all and deleting comes before typing, so that the row with an empty text
        // really leaves an empty field instead of the old "80 %".
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        type(typed);
        key(Qt::Key_Return);
        QVERIFY(sync());

        QCOMPARE(configurationRequests(), before);
        QCOMPARE(target->property("value").toInt(), 80);
        // The text is checked apart from the value: the value is 80 before and after, so it alone
        // would not show whether the rejected text is still standing in the field.
        QCOMPARE(input->property("text").toString(), QStringLiteral("80 %"));

        // Leaving the field undoes it as well.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        type(typed);
        // The focus is taken from the input and from the box around it and given to the mode box.
        // The wait below is needed because the undoing hangs on the input having lost the focus.
        input->setFocus(false);
        target->setFocus(false);
        find(QStringLiteral("chargingModeBox"), card())->setProperty("focus", true);
        QTRY_VERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("text").toString(), QStringLiteral("80 %"));
        QVERIFY(sync());
        QCOMPARE(configurationRequests(), before);
    }

    void aWholePercentageIsSent()
    {
        // Typed with its unit and over the selection, with no Backspace first: the first character
        // replaces the selected text. The stored target is 55 from here on.
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        auto *input = target->property("contentItem").value<QQuickItem *>();
        const int before = configurationRequests();
        input->forceActiveFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("55 %"));
        key(Qt::Key_Return);
        waitForAnswer(before);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("targetPercentage")).toInt(), 55);
        QTRY_COMPARE(target->property("value").toInt(), 55);
        QCOMPARE(input->property("text").toString(), QStringLiteral("55 %"));
    }

    void tappingReadyByOpensAPickerAndTheChosenTimeIsSent()
    {
        // The mode has to be the one with a target time from the start, since only then does
        // accepting a time send it at once; the next test shows the other case.
        QCOMPARE(storedConfiguration().value(QStringLiteral("chargingMode")).toString(),
                 QStringLiteral("ChargingModeEcoWithTargetTime"));
        // The demo's time lies in the past, and says so.
        QObject *readyBy = find(QStringLiteral("readyByButton"), card());
        QVERIFY(readyBy);
        // The target the card shows goes along unchanged.
        QObject *target = find(QStringLiteral("targetPercentageBox"), card());
        QVERIFY(target);
        // Remembered from the card and not written as a number, so the test holds whatever target
        // the one before left.
        const int targetShown = target->property("value").toInt();
        QCOMPARE(targetShown, storedConfiguration().value(QStringLiteral("targetPercentage")).toInt());
        QVERIFY(card()->property("endIsPast").toBool());
        QVERIFY(find(QStringLiteral("endTimeText"), card())->property("text").toString().contains(QStringLiteral("past")));
        shoot(QStringLiteral("charger-past-time"));

        click(readyBy);
        const QDateTime wanted = tomorrowAt(6, 45);
        chooseInPicker(wanted);
        shoot(QStringLiteral("charger-time-picker"));
        // Read after the picking and right before accepting, so that the one request awaited is
        // the one that accept causes.
        const int before = configurationRequests();
        QVERIFY(QMetaObject::invokeMethod(picker(), "accept"));
        waitForAnswer(before);

        const QVariantMap sent = lastSentConfiguration();
        QCOMPARE(sent.value(QStringLiteral("chargingMode")).toString(), QStringLiteral("ChargingModeEcoWithTargetTime"));
        // The time goes out as whole seconds since the epoch, not as a formatted text, so the
        // comparison is between numbers.
        QCOMPARE(sent.value(QStringLiteral("endDateTime")).toLongLong(), wanted.toSecsSinceEpoch());
        QCOMPARE(sent.value(QStringLiteral("targetPercentage")).toInt(), targetShown);
        // Waited for, as the mark that the time is past goes only once the new time has reached
        // the card.
        QTRY_VERIFY(!card()->property("endIsPast").toBool());
        QVERIFY(find(QStringLiteral("endTimeText"), card())->property("text").toString()
                        .contains(wanted.time().toString(QStringLiteral("HH:mm"))));
    }

    void theChosenTimeIsKeptAcrossModeChanges()
    {
        QObject *mode = find(QStringLiteral("chargingModeBox"), card());
        int before = configurationRequests();
        // activated is what a combo box emits when a person picks an entry. Setting currentIndex
        // from code would not emit it, and emitting it here does not move currentIndex, so the
        // index checked below has to come from the card. The tests use 0 for normal, 1 for eco and
        // 2 for eco with a target time.
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, 1)));
        waitForAnswer(before);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("chargingMode")).toString(), QStringLiteral("ChargingModeEco"));
        QTRY_COMPARE(mode->property("currentIndex").toInt(), 1);

        // Chosen while another mode is on: kept, not sent until it counts.
        click(find(QStringLiteral("readyByButton"), card()));
        const QDateTime wanted = tomorrowAt(8, 5);
        chooseInPicker(wanted);
        before = configurationRequests();
        QVERIFY(QMetaObject::invokeMethod(picker(), "accept"));
        QVERIFY(sync());
        // The server must not have heard of 08:05 yet, although the card already shows it in the
        // check after this one.
        QCOMPARE(configurationRequests(), before);
        QVERIFY(find(QStringLiteral("endTimeText"), card())->property("text").toString()
                        .contains(wanted.time().toString(QStringLiteral("HH:mm"))));

        // Goes from eco through normal to the target time mode, so the kept time has to outlive a
        // further change and the server's answer to it. The count read above still serves, as
        // accepting the time sent nothing.
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, 0)));
        waitForAnswer(before);
        // Read again, as the change to normal has just raised it; with the old number the next
        // wait would be satisfied at once.
        before = configurationRequests();
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, 2)));
        waitForAnswer(before);
        const QVariantMap sent = lastSentConfiguration();
        QCOMPARE(sent.value(QStringLiteral("chargingMode")).toString(), QStringLiteral("ChargingModeEcoWithTargetTime"));
        QCOMPARE(sent.value(QStringLiteral("endDateTime")).toLongLong(), wanted.toSecsSinceEpoch());
    }

    void choosingTheTargetTimeModeWithoutATimeAheadAsksForOne()
    {
        QObject *mode = find(QStringLiteral("chargingModeBox"), card());
        // The server's time passed while the card was shown elsewhere.
        setStoredConfiguration(QStringLiteral("chargingMode"), QStringLiteral("ChargingModeNormal"));
        // Replaces the time tomorrow that the test before left with one a day ago. Both values are
        // set before the one notification, so the card gets them together.
        setStoredConfiguration(QStringLiteral("endDateTime"), QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch());
        server().sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                  {{QStringLiteral("chargingConfiguration"), storedConfiguration()}});
        // Both changes must have arrived before the mode is picked. Otherwise the card could still
        // hold a time ahead and would have no reason to ask for one.
        QTRY_COMPARE(mode->property("currentIndex").toInt(), 0);
        QTRY_VERIFY(card()->property("endIsPast").toBool());

        // Serves until the accepted time near the end: opening the picker and cancelling it must
        // leave the count as it is, so the first request after this is the accepted one.
        const int before = configurationRequests();
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, 2)));
        // Picking the mode alone opens the picker, where with a time ahead it was sent straight
        // away.
        QTRY_VERIFY(picker()->property("opened").toBool());
        QVERIFY(sync());
        QCOMPARE(configurationRequests(), before);

        // Cancelling keeps the mode the server has.
        QVERIFY(QMetaObject::invokeMethod(picker(), "reject"));
        // Waits on visible and not on opened: opened turns false as soon as the closing begins,
        // visible only when it is over, and the picker is to open afresh below.
        QTRY_VERIFY(!picker()->property("visible").toBool());
        QCOMPARE(mode->property("currentIndex").toInt(), 0);
        QVERIFY(sync());
        QCOMPARE(configurationRequests(), before);

        // The same pick again, after a cancel, must ask again. This time the chosen 05:30 goes to
        // the server together with the mode, and only then does the box show index 2.
        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, 2)));
        const QDateTime wanted = tomorrowAt(5, 30);
        chooseInPicker(wanted);
        QVERIFY(QMetaObject::invokeMethod(picker(), "accept"));
        waitForAnswer(before);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("endDateTime")).toLongLong(), wanted.toSecsSinceEpoch());
        QTRY_COMPARE(mode->property("currentIndex").toInt(), 2);
    }

    void thePickerTakesNoTimeInThePast()
    {
        // The time stored by the test before lies ahead, so the picker has to be led into the past
        // by hand.
        click(find(QStringLiteral("readyByButton"), card()));
        QObject *dialog = picker();
        QTRY_VERIFY(dialog->property("opened").toBool());
        click(find(QStringLiteral("pickerPreviousMonth"), dialog));
        click(find(dayName(QDate::currentDate().addMonths(-1)), dialog));
        QVERIFY(dialog->property("past").toBool());
        QVERIFY(find(QStringLiteral("pickerChosenText"), dialog)->property("text").toString().contains(QStringLiteral("past")));
        const int before = configurationRequests();
        // Return is the key that would accept a dialog; with a past time chosen it must neither
        // close the picker nor send. The later reject is only there to clean up for the next test.
        key(Qt::Key_Return);
        QVERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(configurationRequests(), before);
    }

    void anAnswerShowsAtItsCardsFootAndMovesNoControlOfIt()
    {
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        auto *answer = qobject_cast<QQuickItem *>(find(QStringLiteral("chargerAnswer"), card()));
        auto *tabs = qobject_cast<QQuickItem *>(find(QStringLiteral("sectionTabs")));
        QVERIFY(target && answer && tabs);
        // An answer left from an earlier test would already take its room, and the position read
        // below would then prove nothing. So it is sent away first and its going is waited for.
        QVERIFY(QMetaObject::invokeMethod(answer, "dismiss"));
        QTRY_VERIFY(!answer->isVisible());
        const QPointF before = target->mapToScene(QPointF());

        const int requests = configurationRequests();
        // Setting the value from code does not emit valueModified, which a spin box keeps for
        // changes made by a person, so the signal is emitted by hand to have the value sent.
        target->setProperty("value", 60);
        QVERIFY(QMetaObject::invokeMethod(target, "valueModified"));
        waitForAnswer(requests);
        // Waits until the answer has fully faded in, so that the geometry below is that of its
        // final state.
        QTRY_VERIFY(answer->property("opacity").toDouble() == 1.0);
        QCOMPARE(target->mapToScene(QPointF()), before);
        // Both areas are turned into scene coordinates, as the two items have different parents
        // and their own coordinates could not be compared.
        const QRectF answerArea = answer->mapRectToScene(answer->boundingRect());
        const QRectF tabArea = tabs->mapRectToScene(tabs->boundingRect());
        QVERIFY2(answerArea.bottom() <= tabArea.top(), "the answer lies under the tab bar");
        shoot(QStringLiteral("charger-answer"));
    }

    // A car charging in the normal mode, where the energy manager has no
    // message of its own and the mode lock has just run out: the card still
    // says what happens, with the car, its level and the session.
    void aCarChargingNormallyIsSaidInWords()
    {
        QTRY_VERIFY(cardOf(QStringLiteral("Carport wallbox")));
        QQuickItem *carport = cardOf(QStringLiteral("Carport wallbox"));
        QTRY_COMPARE(textOf(QStringLiteral("chargerStatusText"), carport), QStringLiteral("Charging at 11.0 kW"));
        QVERIFY(find(QStringLiteral("chargerStatusText"), carport)->property("visible").toBool());
        QObject *proxy = find(QStringLiteral("chargerPanelProxy"), carport);
        QVERIFY(proxy);
        // No lock running and no message to show: this proves that the status text does not come
        // from the panel's messages.
        QCOMPARE(proxy->property("powerLockSeconds").toInt(), 0);
        QCOMPARE(proxy->property("count").toInt(), 0);
        QTRY_COMPARE(textOf(QStringLiteral("chargerCarText"), carport),
                     QStringLiteral("Company car, plugged in, 31 %"));
        QCOMPARE(textOf(QStringLiteral("chargerSessionText"), carport), QStringLiteral("12.4 kWh this session"));
        QVERIFY(find(QStringLiteral("stopChargingButton"), carport)->property("visible").toBool());

        // The other cards name their car, or that none is there.
        QCOMPARE(textOf(QStringLiteral("chargerCarText"), card()), QStringLiteral("Family car, plugged in, 64 %"));
        bringIntoView(carport);
        shoot(QStringLiteral("charger-charging-normally"));
    }

    // "+" held down steps by 5 % while held, and the server hears of the
    // value once, when it is let go; the arrow keys do the same.
    void aHeldStepSendsOnceWhenLetGo()
    {
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        QVERIFY(target);
        bringIntoView(target);
        // Leaves room for the three steps asked for below: from 80 they reach 95, while a higher
        // start could meet the top of the range first.
        QTRY_VERIFY(target->property("value").toInt() <= 80);
        const int start = target->property("value").toInt();
        auto *up = target->property("up").value<QObject *>();
        QVERIFY(up);
        auto *indicator = up->property("indicator").value<QQuickItem *>();
        QVERIFY(indicator);
        // Taken after the scrolling, since the mouse events go to a point in the window and the
        // button has to be there already. The middle of the button is pressed.
        const QPoint at = indicator->mapToScene(QPointF(indicator->width() / 2, indicator->height() / 2)).toPoint();

        int requests = configurationRequests();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
        // The press steps once, holding repeats.
        QTRY_VERIFY_WITH_TIMEOUT(target->property("value").toInt() >= start + 15, TestBounds::pageSettles());
        QCOMPARE(configurationRequests(), requests);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
        // Read after the release, because how many repeats fit in depends on timing. The test
        // therefore asks for whole steps of 5 and for the same number in the request, not for a
        // fixed value.
        const int settled = target->property("value").toInt();
        QCOMPARE((settled - start) % 5, 0);
        waitForAnswer(requests);
        QCOMPARE(configurationRequests(), requests + 1);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("targetPercentage")).toInt(), settled);

        requests = configurationRequests();
        target->forceActiveFocus();
        // Three presses with no release between them stand for a key held down: from 75 the target
        // goes to 60 with nothing sent, and the single release sends 60 once.
        QTest::keyPress(window(), Qt::Key_Down);
        QTest::keyPress(window(), Qt::Key_Down);
        QTest::keyPress(window(), Qt::Key_Down);
        QCOMPARE(target->property("value").toInt(), settled - 15);
        QCOMPARE(configurationRequests(), requests);
        QTest::keyRelease(window(), Qt::Key_Down);
        waitForAnswer(requests);
        QCOMPARE(configurationRequests(), requests + 1);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("targetPercentage")).toInt(), settled - 15);
    }

    // A target the server tells while an arrow key is held (another
    // client's, or the echo of an earlier step) takes none of the steps
    // taken: the held value is sent when the key is let go.
    void aTargetToldWhileAStepIsHeldUndoesNoStep()
    {
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        QVERIFY(target);
        bringIntoView(target);
        const int start = target->property("value").toInt();
        // Two steps of 5 go down from here, and they must not run into the lower end of the range.
        QVERIFY(start > 20);
        const int requests = configurationRequests();
        target->forceActiveFocus();
        QTest::keyPress(window(), Qt::Key_Down);
        QCOMPARE(target->property("value").toInt(), start - 5);

        // With a start of 60 the server now tells 70 while the card, one step down, shows 55. The
        // card has to stay at 55, go to 50 with the next press and send 50 on release; taking the
        // 70 would end at 65.
        setStoredConfiguration(QStringLiteral("targetPercentage"), start + 10);
        server().sendNotification(QStringLiteral("ZintuEnergy.ChargingConfigurationChanged"),
                                  {{QStringLiteral("chargingConfiguration"), storedConfiguration()}});
        QVERIFY(sync());
        QCOMPARE(target->property("value").toInt(), start - 5);
        QTest::keyPress(window(), Qt::Key_Down);
        QCOMPARE(target->property("value").toInt(), start - 10);
        QTest::keyRelease(window(), Qt::Key_Down);
        waitForAnswer(requests);
        QCOMPARE(lastSentConfiguration().value(QStringLiteral("targetPercentage")).toInt(), start - 10);
        QTRY_COMPARE(target->property("value").toInt(), start - 10);
    }

    // Stopping asks the charger to stop (it cuts nothing that stays), and
    // the card switches it on again; the answers show at the card's foot
    // with its others and go once the charger does something else.
    void stoppingAndResumingFromTheCard()
    {
        QQuickItem *carport = cardOf(QStringLiteral("Carport wallbox"));
        QVERIFY(carport);
        QObject *answer = find(QStringLiteral("chargerAnswer"), carport);
        QVERIFY(answer);
        QObject *stop = find(QStringLiteral("stopChargingButton"), carport);
        QObject *resume = find(QStringLiteral("resumeChargingButton"), carport);
        QVERIFY(resume);
        // The carport wallbox is still charging from the demo home, so only the stop button shows;
        // the two buttons are never wanted together.
        QTRY_VERIFY(stop && stop->property("visible").toBool());
        QVERIFY(!resume->property("visible").toBool());
        bringIntoView(qobject_cast<QQuickItem *>(stop));
        int before = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        tap(stop);
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        QVariantMap params = server().lastRequest(QStringLiteral("Integrations.ExecuteAction")).params;
        // The id shows that the request is for this card's charger and not for the garage wallbox
        // on the same page.
        QCOMPARE(QUuid(params.value(QStringLiteral("thingId")).toString()), home().energy().carportWallboxId());
        QVariantList values = params.value(QStringLiteral("params")).toList();
        QCOMPARE(values.count(), 1);
        // Stop and resume are the same action with a single parameter, false here and true for
        // resuming below.
        QCOMPARE(values.first().toMap().value(QStringLiteral("value")).toBool(), false);
        QTRY_COMPARE(answer->property("text").toString(), QStringLiteral("Done: “Stop charging”."));
        // In its own card's room: over no control of the card below.
        auto *answerItem = qobject_cast<QQuickItem *>(answer);
        // The answer is measured only when fully shown, in scene coordinates as the card is.
        QTRY_COMPARE(answerItem->opacity(), 1.0);
        QVERIFY2(carport->mapRectToScene(carport->boundingRect())
                         .contains(answerItem->mapRectToScene(answerItem->boundingRect())),
                 "the answer lies outside its card");
        QTRY_COMPARE(textOf(QStringLiteral("chargerStatusText"), carport), QStringLiteral("Charging switched off"));
        QVERIFY(!stop->property("visible").toBool());
        QTRY_VERIFY(resume->property("visible").toBool());
        bringIntoView(carport);
        shoot(QStringLiteral("charger-stopped"));

        before = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        tap(resume);
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        params = server().lastRequest(QStringLiteral("Integrations.ExecuteAction")).params;
        QCOMPARE(QUuid(params.value(QStringLiteral("thingId")).toString()), home().energy().carportWallboxId());
        values = params.value(QStringLiteral("params")).toList();
        QCOMPARE(values.first().toMap().value(QStringLiteral("value")).toBool(), true);
        QTRY_COMPARE(answer->property("text").toString(), QStringLiteral("Done: “Resume charging”."));
        QTRY_VERIFY(stop->property("visible").toBool());
        QVERIFY(!resume->property("visible").toBool());
        // The text itself may vary while the charger starts again; what matters is that it no
        // longer says switched off.
        QVERIFY(textOf(QStringLiteral("chargerStatusText"), carport) != QStringLiteral("Charging switched off"));

        // Switched on again elsewhere after a stop: the stop's answer goes.
        before = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        tap(stop);
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        // The answer has to stand there first. Without this wait the empty text expected below
        // could be read before the answer had even come.
        QTRY_COMPARE(answer->property("text").toString(), QStringLiteral("Done: “Stop charging”."));
        // The state changes on the server's side without any tap on the card, which is what
        // another client's switching looks like to the app.
        QVERIFY(server().changeState(QStringLiteral("Carport wallbox"), QStringLiteral("power"), true));
        QTRY_COMPARE(answer->property("text").toString(), QString());
        QTRY_VERIFY(stop->property("visible").toBool());
    }

    // On a wide screen the chargers stand in a centred column, as the
    // things do.
    void theColumnIsCentredOnAWideScreen()
    {
        // The window is shared with the later tests, so its size is remembered here and put back
        // at the end.
        const QSize before = window()->size();
        resize(1920, 1080);
        QQuickItem *garage = qobject_cast<QQuickItem *>(card());
        QVERIFY(garage);
        // The column must be narrower than the window, or its centre would be right even without
        // any centring.
        QTRY_VERIFY(garage->width() < 1920);
        const qreal centre = garage->mapToScene(QPointF(garage->width() / 2, 0)).x();
        // Up to 24 pixels of difference are accepted: in a window 1920 wide the middle is 960, so
        // the centre has to lie between 936 and 984. On a failure the message gives the centre
        // that was measured.
        QTRY_VERIFY2(qAbs(centre - window()->width() / 2.0) < 24, qPrintable(QString::number(centre)));
        shoot(QStringLiteral("chargers-wide"));
        resize(before.width(), before.height());
    }

    void theCardsFollowTheChargersByName()
    {
        QTRY_VERIFY(cardOf(QStringLiteral("Carport wallbox")));
        QVERIFY(cardOf(QStringLiteral("Carport wallbox"))->y() < cardOf(QStringLiteral("Garage wallbox"))->y());

        auto *engine = hostView()->property("engine").value<Engine *>();
        QVERIFY(engine);
        // The garage wallbox lends its thing class to the added thing, so the app takes the new
        // one for a charger as well, and no class id has to be written down here.
        Thing *garage = engine->thingManager()->things()->getThing(home().energy().garageWallboxId());
        QVERIFY(garage);
        // Kept in a variable because the removal has to name the same thing that was added.
        const QString annexId = QStringLiteral("{5e1d0c3a-43a4-4c43-9d43-000000000043}");
        server().sendNotification(QStringLiteral("Integrations.ThingAdded"),
                                  {{"thing", QVariantMap{{"id", annexId},
                                                         {"thingClassId", garage->thingClassId().toString()},
                                                         {"name", "Annex wallbox"},
                                                         {"setupStatus", "ThingSetupStatusComplete"}}}});
        QTRY_VERIFY(cardOf(QStringLiteral("Annex wallbox")));
        // "Annex" sorts before "Carport", so the card added last has to stand first. Its place is
        // waited for separately, as a card can exist before the column has been laid out again.
        QTRY_VERIFY(cardOf(QStringLiteral("Annex wallbox"))->y() < cardOf(QStringLiteral("Carport wallbox"))->y());
        shoot(QStringLiteral("chargers-added"));

        server().sendNotification(QStringLiteral("Integrations.ThingRemoved"), {{"thingId", annexId}});
        QTRY_VERIFY(!cardOf(QStringLiteral("Annex wallbox")));
        // Only the removed charger's card may go; the other two have to be there still.
        QVERIFY(cardOf(QStringLiteral("Carport wallbox")));
        QVERIFY(card());
    }
};

// The class with Q_OBJECT stands in this .cpp file, so its generated .moc has to be included
// below; without it the test would not link.
QTEST_MAIN(TestChargerCard)
#include "tst_chargercard.moc"
