// The charger page against the demo home by wheel, click and key: the "Ready
// by" time is opened with Enter, its wheels turn with the mouse wheel and
// the touchpad and take a click on a value beside the middle, days that
// have passed are greyed out, and the floating answer makes way for the
// controls beneath it. Pages and dialogs take the focus where typing
// starts, and a long drop-down in a dialog scrolls with the wheel.

#include "interfacetest.h"
#include "rulehome.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

class TestPointerAndKeys : public InterfaceTest
{
    Q_OBJECT

private:
    QObject *card() { return find(QStringLiteral("chargerCard_Garage wallbox")); }
    QObject *picker() { return find(QStringLiteral("readyByPicker"), card()); }

    static QString dayName(const QDate &date)
    {
        return QStringLiteral("pickerDay_") + date.toString(QStringLiteral("yyyy-MM-dd"));
    }

    // A wheel turn over the middle of the item, as the window gets it from
    // a mouse (angle in eighths of a degree) or a touchpad (pixels too).
    void turnWheel(QQuickItem *item, int angle, const QPointingDevice *device = QPointingDevice::primaryPointingDevice())
    {
        const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const bool touchpad = device->type() == QInputDevice::DeviceType::TouchPad;
        QWheelEvent event(scene, window()->mapToGlobal(scene), touchpad ? QPoint(0, angle / 4) : QPoint(),
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          touchpad ? Qt::ScrollUpdate : Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, device);
        QGuiApplication::sendEvent(window(), &event);
    }

    // The control (a button, a box, a slider) at that point of the scene
    // below the given item, searched from the top of the drawing order.
    QQuickItem *controlAt(QQuickItem *within, const QPointF &scene, QQuickItem *except)
    {
        if (within == except || !within->isVisible() || !within->isEnabled())
            return nullptr;
        QList<QQuickItem *> children = within->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if (QQuickItem *found = controlAt(*it, scene, except))
                return found;
        }
        const bool control = within->inherits("QQuickAbstractButton") || within->inherits("QQuickComboBox")
                || within->inherits("QQuickSlider") || within->inherits("QQuickSpinBox");
        if (control && within->contains(within->mapFromScene(scene)))
            return within;
        return nullptr;
    }

    // The wheel's current value stands in its middle.
    static bool settled(QQuickItem *tumbler)
    {
        auto *current = tumbler->property("currentItem").value<QQuickItem *>();
        if (!current)
            return false;
        const QPointF middle = current->mapToItem(tumbler, QPointF(current->width() / 2, current->height() / 2));
        return qAbs(middle.y() - tumbler->height() / 2) < 1;
    }

    bool focusWithin(QObject *item)
    {
        for (QQuickItem *it = focusedItem(); it; it = it->parentItem()) {
            if (it == item)
                return true;
        }
        return false;
    }

    // Tabs on until the focus lies within the object of that name inside
    // the given one (every card has its own).
    void tabTo(const QString &name, QObject *within)
    {
        for (int i = 0; i < 80 && !(focusIsIn(name) && focusWithin(within)); ++i)
            key(Qt::Key_Tab);
        QVERIFY2(focusIsIn(name) && focusWithin(within), qPrintable(name));
    }

    // The chargers section shown, with the wallbox's card and its "Ready
    // by" button.
    void atTheCharger()
    {
        showSection(QStringLiteral("chargersTab"));
        QTRY_VERIFY(card());
        QTRY_VERIFY(find(QStringLiteral("readyByButton"), card()));
    }

    // The "Ready by" picker opened from its button with Enter, the focus in
    // it.
    void openThePicker()
    {
        atTheCharger();
        if (QTest::currentTestFailed())
            return;
        tabTo(QStringLiteral("readyByButton"), card());
        key(Qt::Key_Return);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = picker()) && dialog->property("opened").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("readyByPicker")));
    }

    // A new rule's editor, opened from the rules section as by hand.
    void openTheRuleEditor()
    {
        QObject *rules = find(QStringLiteral("rulesTab"));
        QVERIFY(rules);
        tap(rules);
        QTRY_VERIFY(rules->property("checked").toBool());
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("newRuleButton"))));
        click(button);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("createByHandRow"))));
        click(row);
        QTRY_VERIFY(find(QStringLiteral("ruleEditorPage")));
    }

private slots:
    void initTestCase()
    {
        // Enough things that the rule editor's list of them is longer than
        // the window.
        RuleHome::addTo(server().home());
        const QVariantMap weather = server().home().things.constLast().toMap();
        for (int i = 1; i <= 25; ++i) {
            QVariantMap station = weather;
            station.insert(QStringLiteral("id"), QUuid::createUuid().toString());
            station.insert(QStringLiteral("name"), QStringLiteral("Weather station %1").arg(i, 2, 10, QLatin1Char('0')));
            server().home().things.append(station);
        }
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QTRY_VERIFY(card());
        QTRY_VERIFY(find(QStringLiteral("readyByButton"), card()));
    }

    void init() { returnHome(); }

    void theFocusedControlScrollsIntoView()
    {
        atTheCharger();
        // A short window: the card's lower controls lie below the page's
        // fold until the focus reaches them.
        resize(400, 480);
        auto *slider = qobject_cast<QQuickItem *>(find(QStringLiteral("spotMarketShareSlider"), card()));
        QVERIFY(slider);
        tabTo(QStringLiteral("spotMarketShareSlider"), card());
        QTRY_VERIFY(!window()->contentItem()->property("busy").toBool());
        const QRectF shown = slider->mapRectToScene(slider->boundingRect());
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= window()->height(),
                 qPrintable(QStringLiteral("slider at %1..%2 of %3").arg(shown.top()).arg(shown.bottom()).arg(window()->height())));
        shoot(QStringLiteral("focus-scrolled-into-view"));
        resize(960, 680);
    }

    void theStatusPopUpIsReachedByKeys()
    {
        atTheCharger();
        QObject *panel = find(QStringLiteral("chargerPanel"), card());
        QVERIFY(panel);
        QTRY_VERIFY(panel->property("visible").toBool());
        tabTo(QStringLiteral("chargerPanel"), card());
        key(Qt::Key_Return);
        QObject *details = find(QStringLiteral("chargerPanelDetails"), card());
        QVERIFY(details);
        QTRY_VERIFY(details->property("opened").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("chargerPanelDetails")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!details->property("visible").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("chargerPanel")));
    }

    void enterOpensTheReadyByPicker()
    {
        atTheCharger();
        tabTo(QStringLiteral("readyByButton"), card());
        key(Qt::Key_Return);
        QTRY_VERIFY(picker()->property("opened").toBool());
        QVERIFY(focusIsIn(QStringLiteral("readyByPicker")));
    }

    void theTimeWheelsTurnWithTheMouseWheelAndTheTouchpad_data()
    {
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<bool>("touchpad");
        QTest::newRow("hours by mouse") << QStringLiteral("pickerHour") << false;
        QTest::newRow("minutes by mouse") << QStringLiteral("pickerMinute") << false;
        QTest::newRow("minutes by touchpad") << QStringLiteral("pickerMinute") << true;
    }

    void theTimeWheelsTurnWithTheMouseWheelAndTheTouchpad()
    {
        QFETCH(QString, wheel);
        QFETCH(bool, touchpad);
        openThePicker();
        if (QTest::currentTestFailed())
            return;
        static const QPointingDevice pad(QStringLiteral("test touchpad"), 4711, QInputDevice::DeviceType::TouchPad,
                                         QPointingDevice::PointerType::Finger,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Scroll
                                                 | QInputDevice::Capability::PixelScroll,
                                         2, 3);
        const QPointingDevice *device = touchpad ? &pad : QPointingDevice::primaryPointingDevice();
        auto *tumbler = qobject_cast<QQuickItem *>(find(wheel, picker()));
        QVERIFY(tumbler);
        const int count = tumbler->property("count").toInt();
        const int before = tumbler->property("currentIndex").toInt();
        // Away from the person: the earlier value; a touchpad's small steps
        // add up to one.
        if (touchpad) {
            for (int i = 0; i < 4; ++i)
                turnWheel(tumbler, 30, device);
        } else {
            turnWheel(tumbler, 120, device);
        }
        QTRY_COMPARE(tumbler->property("currentIndex").toInt(), (before - 1 + count) % count);
        turnWheel(tumbler, -240, device);
        QTRY_COMPARE(tumbler->property("currentIndex").toInt(), (before + 1) % count);
    }

    void aClickOnAValueBesideTheMiddleTakesIt()
    {
        openThePicker();
        if (QTest::currentTestFailed())
            return;
        auto *minutes = qobject_cast<QQuickItem *>(find(QStringLiteral("pickerMinute"), picker()));
        QVERIFY(minutes);
        QVERIFY(QMetaObject::invokeMethod(picker(), "showTime", Q_ARG(QVariant, 7), Q_ARG(QVariant, 30)));
        QTRY_COMPARE(minutes->property("currentIndex").toInt(), 30);
        QTRY_VERIFY(settled(minutes));
        // Three values show: the one above the middle is the earlier one,
        // the one below the later.
        const QPointF above = minutes->mapToScene(QPointF(minutes->width() / 2, minutes->height() / 6));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, above.toPoint());
        QTRY_COMPARE(minutes->property("currentIndex").toInt(), 29);
        // The wheel turns to the value taken before the next click.
        QTRY_VERIFY(settled(minutes));
        const QPointF below = minutes->mapToScene(QPointF(minutes->width() / 2, minutes->height() * 5 / 6));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, below.toPoint());
        QTRY_COMPARE(minutes->property("currentIndex").toInt(), 30);
        shoot(QStringLiteral("picker-wheels"));
    }

    void daysThatHavePassedAreGreyedOut()
    {
        atTheCharger();
        QObject *dialog = picker();
        QVERIFY(dialog);
        const QDate today = QDate::currentDate();
        QVERIFY(QMetaObject::invokeMethod(dialog, "openAt", Q_ARG(QVariant, QVariant::fromValue(QDateTime(today, QTime(23, 0))))));
        QObject *yesterday = find(dayName(today.addDays(-1)), dialog);
        if (!yesterday) {
            click(find(QStringLiteral("pickerPreviousMonth"), dialog));
            QTRY_VERIFY((yesterday = find(dayName(today.addDays(-1)), dialog)));
        }
        QVERIFY(!yesterday->property("enabled").toBool());
        QObject *todayButton = find(dayName(today), dialog);
        QVERIFY(todayButton);
        QVERIFY(todayButton->property("enabled").toBool());
    }

    void escapeCancelsThePickerAndTheFocusGoesBack()
    {
        openThePicker();
        if (QTest::currentTestFailed())
            return;
        QObject *dialog = picker();
        QVERIFY(dialog);
        QVERIFY(focusIsIn(QStringLiteral("readyByPicker")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("readyByButton")));
    }

    void theAnswerMakesWayForTheControlsBeneath()
    {
        atTheCharger();
        auto *answer = qobject_cast<QQuickItem *>(find(QStringLiteral("chargerAnswer"), card()));
        auto *target = qobject_cast<QQuickItem *>(find(QStringLiteral("targetPercentageBox"), card()));
        QVERIFY(answer && target);
        const int requests = server().requestCount(QStringLiteral("ZintuEnergy.SetChargingConfiguration"));
        target->setProperty("value", 60);
        QVERIFY(QMetaObject::invokeMethod(target, "valueModified"));
        QVERIFY(server().waitForRequests(QStringLiteral("ZintuEnergy.SetChargingConfiguration"), requests + 1));
        QTRY_VERIFY(answer->property("opacity").toDouble() == 1.0);
        shoot(QStringLiteral("charger-answer-shown"));

        // The page is scrolled so that the "Ready by" row lies under the
        // answer's text.
        auto *readyBy = qobject_cast<QQuickItem *>(find(QStringLiteral("readyByButton"), card()));
        QVERIFY(readyBy);
        QQuickItem *text = qobject_cast<QQuickItem *>(find(QStringLiteral("bannerText"), answer));
        QVERIFY(text);
        QQuickItem *page = readyBy;
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        QVERIFY(page);
        const qreal offset = readyBy->mapToScene(QPointF(0, readyBy->height() / 2)).y()
                - text->mapToScene(QPointF(0, text->height() / 2)).y();
        page->setProperty("contentY", page->property("contentY").toReal() + offset);
        QTRY_VERIFY(qAbs(readyBy->mapToScene(QPointF(0, readyBy->height() / 2)).y()
                         - text->mapToScene(QPointF(0, text->height() / 2)).y()) < 8);
        QQuickItem *beneath = nullptr;
        QPointF aim;
        for (qreal x = 0.1; x < 0.95 && !beneath; x += 0.1) {
            aim = text->mapToScene(QPointF(text->width() * x, text->height() / 2));
            beneath = controlAt(window()->contentItem(), aim, answer);
        }
        QVERIFY2(beneath, "no control under the answer");

        // The pointer comes over the answer on its way to the control: the
        // click lands on the control.
        QCOMPARE(beneath, readyBy);
        QSignalSpy pressed(beneath, SIGNAL(pressedChanged()));
        QTest::mouseMove(window(), aim.toPoint());
        QTRY_VERIFY(answer->property("makingWay").toBool());
        QTRY_VERIFY(answer->property("opacity").toDouble() < 0.2);
        shoot(QStringLiteral("charger-answer-making-way"));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, aim.toPoint());
        QVERIFY(!pressed.isEmpty());
        // The button did what it does: the picker opens.
        QTRY_VERIFY(picker()->property("opened").toBool());
        QTest::mouseMove(window(), QPoint(1, 1));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!picker()->property("visible").toBool());
    }

    void theAddThingSearchTakesTheFocus()
    {
        QObject *things = find(QStringLiteral("thingsTab"));
        QVERIFY(things);
        tap(things);
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("addThingButton"))) && button->property("enabled").toBool());
        click(button);
        QTRY_VERIFY(topPageIs(QStringLiteral("addThingWizard")));
        QTRY_VERIFY(focusIsIn(QStringLiteral("thingClassSearch")));
        backToThings();
    }

    void theRuleEditorsNameTakesTheFocus()
    {
        openTheRuleEditor();
        QTRY_VERIFY(focusIsIn(QStringLiteral("ruleNameField")));
    }

    void aLongDropDownInADialogScrollsWithTheWheel()
    {
        openTheRuleEditor();
        if (QTest::currentTestFailed())
            return;
        click(find(QStringLiteral("addEventButton")));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *box = qobject_cast<QQuickItem *>(find(QStringLiteral("rulePartThing"), dialog));
        QVERIFY(box);
        QTRY_VERIFY(box->property("count").toInt() > 30);
        tap(box);
        auto *popup = box->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        QVERIFY(list->property("contentHeight").toReal() > list->height());
        const qreal top = list->property("contentY").toReal();
        turnWheel(list, -360);
        QTRY_VERIFY(list->property("contentY").toReal() > top);
        const qreal down = list->property("contentY").toReal();
        turnWheel(list, 120);
        QTRY_VERIFY(list->property("contentY").toReal() < down);
        shoot(QStringLiteral("long-drop-down-in-dialog"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QVERIFY(dialog->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
};

QTEST_MAIN(TestPointerAndKeys)
#include "tst_pointerandkeys.moc"
