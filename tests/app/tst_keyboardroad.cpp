// The interface by keyboard alone, against the demo home: from the privacy
// policy at the first start and the start page through the sign-in to a
// thing, a changed value and back, with key events only. Open dialogs and
// the drawer keep the keyboard to themselves.

#include "interfacetest.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QStyleHints>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString light = QStringLiteral("Living room light");

} // namespace

class TestKeyboardRoad : public InterfaceTest
{
    Q_OBJECT

private:
    QString currentThingRow()
    {
        QObject *list = find(QStringLiteral("thingsList"));
        auto *row = list ? list->property("currentItem").value<QObject *>() : nullptr;
        return row ? row->objectName() : QString();
    }

    // Moves down the things list until the row of that thing is current.
    void arrowTo(const QString &thing)
    {
        QVERIFY(focusIsIn(QStringLiteral("thingsList")));
        for (int i = 0; i < 10 && currentThingRow() != QStringLiteral("thingRow_") + thing; ++i)
            key(Qt::Key_Down);
        QCOMPARE(currentThingRow(), QStringLiteral("thingRow_") + thing);
    }

    // Tabs on until the focus lies within the object of that name.
    void tabTo(const QString &name)
    {
        for (int i = 0; i < 30 && !focusIsIn(name); ++i)
            key(Qt::Key_Tab);
        QVERIFY2(focusIsIn(name), qPrintable(name));
    }

    // Tab and Shift+Tab go round within the popup of that name, never to
    // the page behind.
    void tabStaysIn(const QString &popup)
    {
        for (int i = 0; i < 8; ++i) {
            key(Qt::Key_Tab);
            QVERIFY2(focusIsIn(popup), qPrintable(QStringLiteral("Tab %1 left %2").arg(i).arg(popup)));
        }
        for (int i = 0; i < 8; ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(focusIsIn(popup), qPrintable(QStringLiteral("Shift+Tab %1 left %2").arg(i).arg(popup)));
        }
    }

    // The privacy policy of the first start accepted, when it still asks.
    void policyAccepted()
    {
        QObject *policy = find(QStringLiteral("privacyPolicyDialog"));
        if (policy && policy->property("visible").toBool()) {
            QTRY_VERIFY(policy->property("opened").toBool());
            click(find(QStringLiteral("privacyPolicyAcceptButton")));
            QTRY_VERIFY(!policy->property("visible").toBool());
        }
    }

    // From wherever the test before left the program: the privacy policy
    // accepted, on the servers page with the focus in its address field.
    void atTheServers()
    {
        policyAccepted();
        if (page() == QLatin1String("main"))
            leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
    }

    // From wherever the test before left the program: on the sign-in of the
    // demo home, reached by its typed address.
    void atTheSignIn()
    {
        if (page() != QLatin1String("login")) {
            atTheServers();
            if (QTest::currentTestFailed())
                return;
            type(server().url(QStringLiteral("zintu")).toString());
            key(Qt::Key_Return);
        }
        QTRY_COMPARE(page(), QStringLiteral("login"));
    }

    // From wherever the test before left the program: the privacy policy
    // accepted, signed in, the things list on top. The focus stays where
    // it was when the things list already shows.
    void signedInAtTheThings()
    {
        policyAccepted();
        if (page() == QLatin1String("servers")) {
            QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
            type(server().url(QStringLiteral("zintu")).toString());
            key(Qt::Key_Return);
            QTRY_VERIFY(page() == QLatin1String("login") || page() == QLatin1String("main"));
        }
        if (page() == QLatin1String("login")) {
            QTRY_VERIFY(focusIsIn(QStringLiteral("loginUsername")));
            type(username());
            key(Qt::Key_Tab);
            type(password());
            key(Qt::Key_Return);
        }
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QObject *things = nullptr;
        QTRY_VERIFY((things = find(QStringLiteral("thingsTab"))));
        if (!things->property("checked").toBool())
            showSection(QStringLiteral("thingsTab"));
        QTRY_VERIFY(thingsStack());
        backToThings();
    }

    // From wherever the test before left the program: signed in, the
    // light's row current in the things list, which has the focus. The
    // arrows come down to it from the search above the list.
    void atTheLightsRow()
    {
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
        if (!focusIsIn(QStringLiteral("thingsList"))) {
            tabTo(QStringLiteral("thingSearch"));
            key(Qt::Key_Down);
        }
        arrowTo(light);
    }

    // From wherever the test before left the program: the light's page on
    // top, opened from its row with Enter.
    void atTheLightsPage()
    {
        if (topPageIs(QStringLiteral("thingPage")) && topPage()->property("title").toString() == light
            && !thingsStack()->property("busy").toBool()) {
            return;
        }
        atTheLightsRow();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Return);
        waitForThingPage(light);
    }

    // Whether the focus ring of the object of that name shows.
    bool ringShownOn(const QString &name)
    {
        QObject *ring = find(QStringLiteral("focusRing"), find(name));
        return ring && ring->property("visible").toBool();
    }

private slots:
    void initTestCase()
    {
        // A desktop's pointer hovers, and the controls take that when they
        // are made.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        showPrivacyPolicyAtStart();
        requireLogin();
        QVERIFY(server().listen());
        QVERIFY(start());
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void thePrivacyPolicyIsAcceptedByKeys()
    {
        QObject *dialog = find(QStringLiteral("privacyPolicyDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The servers page behind asks for the focus as it loads; the
        // policy keeps it, on its one button.
        QTRY_VERIFY(focusIsIn(QStringLiteral("privacyPolicyAcceptButton")));
        QVERIFY(ringShownOn(QStringLiteral("privacyPolicyAcceptButton")));
        tabStaysIn(QStringLiteral("privacyPolicyDialog"));
        shoot(QStringLiteral("privacy-policy-keys"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The page gets the focus it asked for.
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
        // Nothing of the keys reached the page behind.
        QVERIFY(find(QStringLiteral("addressField"))->property("text").toString().isEmpty());
        QCOMPARE(page(), QStringLiteral("servers"));
    }

    void theServersDrawerKeepsTheKeyboard()
    {
        atTheServers();
        if (QTest::currentTestFailed())
            return;
        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(drawer);
        click(find(QStringLiteral("menuButton")));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("serversDrawer")));
        tabStaysIn(QStringLiteral("serversDrawer"));
        shoot(QStringLiteral("servers-drawer-keys"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
    }

    void aStrayEnterDoesNotRemoveAServer()
    {
        atTheServers();
        if (QTest::currentTestFailed())
            return;
        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QObject *hosts = find(QStringLiteral("configuredHosts"));
        QVERIFY(drawer && hosts);
        const int count = hosts->property("count").toInt();
        click(find(QStringLiteral("menuButton")));
        QTRY_VERIFY(drawer->property("opened").toBool());
        click(find(QStringLiteral("removeServer0")));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("removeServerDialog"))) && dialog->property("opened").toBool());
        // The focus starts on Cancel and stays in the question.
        QTRY_VERIFY(focusIsIn(QStringLiteral("confirmCancelButton")));
        tabStaysIn(QStringLiteral("removeServerDialog"));
        QVERIFY(focusIsIn(QStringLiteral("confirmCancelButton")));
        key(Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(hosts->property("count").toInt(), count);
        // Back in the drawer, which Escape closes.
        QTRY_VERIFY(focusIsIn(QStringLiteral("serversDrawer")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
    }

    void theAddressIsTypedAndEnterConnects()
    {
        atTheServers();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
        type(server().url(QStringLiteral("zintu")).toString());
        key(Qt::Key_Return);
        QTRY_COMPARE(page(), QStringLiteral("login"));
    }

    void theSignInIsTyped()
    {
        atTheSignIn();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(focusIsIn(QStringLiteral("loginUsername")));
        type(username());
        key(Qt::Key_Tab);
        QVERIFY(focusIsIn(QStringLiteral("loginPassword")));
        type(password());
        key(Qt::Key_Return);
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void theArrowKeysReachAThingAndEnterOpensIt()
    {
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(focusIsIn(QStringLiteral("thingSearch")));
        QTRY_VERIFY(find(QStringLiteral("thingRow_") + light));
        key(Qt::Key_Down);
        arrowTo(light);
        key(Qt::Key_Return);
        waitForThingPage(light);
    }

    void aValueIsChangedByKeys()
    {
        atTheLightsPage();
        if (QTest::currentTestFailed())
            return;
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        QObject *toggle = find(QStringLiteral("flagEditor"), powerRow);
        QVERIFY(toggle);
        const bool before = toggle->property("checked").toBool();
        tabTo(QStringLiteral("stateRow_power"));
        const int requests = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        key(Qt::Key_Space);
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QTRY_COMPARE(server().home().stateValue(light, QStringLiteral("power")), QVariant(!before));
        QTRY_COMPARE(toggle->property("checked").toBool(), !before);
    }

    void escapeGoesBackToTheList()
    {
        atTheLightsPage();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Escape);
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QTRY_VERIFY(focusIsIn(QStringLiteral("thingsList")));
        QCOMPARE(currentThingRow(), QStringLiteral("thingRow_") + light);
    }

    void altLeftGoesBackToo()
    {
        atTheLightsRow();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Return);
        waitForThingPage(light);
        key(Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        // Nothing further back from the list.
        key(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(page(), QStringLiteral("main"));
    }

    void enterAcceptsADialogWhoseFieldsAreValid()
    {
        atTheLightsRow();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Return);
        waitForThingPage(light);
        tabTo(QStringLiteral("actionRow_alert"));
        key(Qt::Key_Return);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("actionDialog"))) && dialog->property("opened").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("actionDialog")));
        const int requests = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        key(Qt::Key_Return);
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), requests + 1));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
    }

    void tabStaysInADialogAndEscapeCancelsIt()
    {
        atTheLightsRow();
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Return);
        waitForThingPage(light);
        tabTo(QStringLiteral("actionRow_alert"));
        key(Qt::Key_Return);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("actionDialog"))) && dialog->property("opened").toBool());
        QTRY_VERIFY(focusIsIn(QStringLiteral("actionDialog")));
        tabStaysIn(QStringLiteral("actionDialog"));
        const int requests = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Back on the row that opened it, and nothing was sent.
        QTRY_VERIFY(focusIsIn(QStringLiteral("actionRow_alert")));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("Integrations.ExecuteAction")), requests);
        key(Qt::Key_Escape);
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
    }

    void escapeEmptiesTheSearch()
    {
        atTheLightsRow();
        if (QTest::currentTestFailed())
            return;
        QObject *list = find(QStringLiteral("thingsList"));
        QVERIFY(list);
        for (int i = 0; i < 10 && !focusIsIn(QStringLiteral("thingSearch")); ++i)
            key(Qt::Key_Up);
        QVERIFY(focusIsIn(QStringLiteral("thingSearch")));
        type(QStringLiteral("wallbox"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        key(Qt::Key_Escape);
        QTRY_COMPARE(list->property("count").toInt(), 7);
        QCOMPARE(find(QStringLiteral("thingSearch"))->property("text").toString(), QString());
        QCOMPARE(page(), QStringLiteral("main"));
    }

    // The quick filters and the category tiles are reached by Tab, each
    // with its ring, and a category's things by Tab and the arrows.
    void aThingOfACategoryIsReachedByKeys()
    {
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        tabTo(QStringLiteral("filterDisconnected"));
        QVERIFY(ringShownOn(QStringLiteral("filterDisconnected")));
        tabTo(QStringLiteral("categoryTile_light"));
        QVERIFY(ringShownOn(QStringLiteral("categoryTile_light")));
        QVERIFY(!ringShownOn(QStringLiteral("filterDisconnected")));
        shoot(QStringLiteral("category-tile-focus"));
        key(Qt::Key_Return);
        QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        tabTo(QStringLiteral("interfaceThingsList"));
        QObject *list = find(QStringLiteral("interfaceThingsList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
        key(Qt::Key_Down);
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        auto *row = list->property("currentItem").value<QObject *>();
        QVERIFY(row);
        QVERIFY(row->property("highlighted").toBool());
        QCOMPARE(row->objectName(), QStringLiteral("interfaceThingRow_") + light);
        key(Qt::Key_Return);
        QTRY_VERIFY(topPageIs(QStringLiteral("thingPage")));
        QTRY_COMPARE(topPage()->property("title").toString(), light);
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
        key(Qt::Key_Escape);
        QTRY_COMPARE(thingsStack()->property("depth").toInt(), 1);
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
    }

    // The section tabs take Enter as they take Space.
    void enterPressesASectionTab_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterPressesASectionTab()
    {
        QFETCH(int, key);
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        QObject *tabs = find(QStringLiteral("sectionTabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->property("currentIndex").toInt(), 0);
        tabTo(QStringLiteral("chargersTab"));
        QVERIFY(ringShownOn(QStringLiteral("chargersTab")));
        this->key(key);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 1);
        tabTo(QStringLiteral("thingsTab"));
        this->key(key);
        QTRY_COMPARE(tabs->property("currentIndex").toInt(), 0);
    }

    // Every control that Tab reaches on a page shows a ring: one of its
    // own, or the window's ring that follows the focus, around it.
    void everyControlReachedByTabShowsARing_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("thing");
        QTest::newRow("things") << "thingsTab" << QString();
        QTest::newRow("thing page") << "thingsTab" << "Bathroom thermostat";
        QTest::newRow("chargers") << "chargersTab" << QString();
    }

    void everyControlReachedByTabShowsARing()
    {
        QFETCH(QString, section);
        QFETCH(QString, thing);
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        showSection(section);
        if (!thing.isEmpty())
            openThing(thing);
        QObject *mark = find(QStringLiteral("focusMark"));
        QVERIFY2(mark, "no ring follows the focus");
        QSet<QQuickItem *> visited;
        int controls = 0;
        for (int i = 0; i < 40; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *control = focusedItem();
            // The control around the focused item: a spin box's, not its
            // text's.
            while (control && control->property("focusPolicy").value<int>() == Qt::NoFocus)
                control = control->parentItem();
            if (!control)
                continue;
            if (visited.contains(control))
                break;
            visited.insert(control);
            ++controls;
            QQuickItem *own = nullptr;
            for (QQuickItem *child : control->childItems()) {
                if (child->objectName() == QLatin1String("focusRing"))
                    own = child;
            }
            const QString what = QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ')
                    + control->objectName();
            if (own) {
                QVERIFY2(own->isVisible(), qPrintable(what));
                continue;
            }
            QTRY_VERIFY2(mark->property("visible").toBool(), qPrintable(what));
            auto *ring = qobject_cast<QQuickItem *>(mark);
            const auto ringed = [ring]() {
                return ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).toAlignedRect();
            };
            const QRect area = control->mapRectToScene(QRectF(0, 0, control->width(), control->height())).toAlignedRect();
            QTRY_VERIFY2(ringed() == area, qPrintable(what));
        }
        QVERIFY(controls >= 3);
        shoot(QStringLiteral("focus-ring-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (!thing.isEmpty())
            backToThings();
        showSection(QStringLiteral("thingsTab"));
    }

    void theKnownServersAreReachedByKeys()
    {
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QTRY_VERIFY(focusIsIn(QStringLiteral("addressField")));
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(focusIsIn(QStringLiteral("knownServersList")));
        QObject *known = find(QStringLiteral("knownServersList"));
        QVERIFY(known);
        QObject *current = known->property("currentItem").value<QObject *>();
        QVERIFY(current);
        QVERIFY(current->property("highlighted").toBool());
        key(Qt::Key_Return);
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void ctrlQQuits()
    {
        // The test goes on: the quit request is only counted.
        QObject::disconnect(engine(), &QQmlEngine::quit, QCoreApplication::instance(), nullptr);
        QSignalSpy quit(engine(), &QQmlEngine::quit);
        key(Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quit.count(), 1);
    }

    // The row that Tab and the arrows reached in a list is ringed as every
    // other control the keyboard reaches; the row under a resting pointer
    // only takes the tint of a hover, no ring.
    void theRingMarksTheKeyboardsRowNotThePointers_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("pointer");
        QTest::newRow("a category's things, the pointer on another")
                << "chargers" << "interfaceThingsList" << true;
        QTest::newRow("the things list") << QString() << "thingsList" << false;
    }

    void theRingMarksTheKeyboardsRowNotThePointers()
    {
        QFETCH(QString, category);
        QFETCH(QString, list);
        QFETCH(bool, pointer);
        signedInAtTheThings();
        if (QTest::currentTestFailed())
            return;
        if (!category.isEmpty()) {
            // The tiles come with the things. Servers before protocol 10.0
            // group their chargers by the one kind they know.
            QObject *tile = nullptr;
            QTRY_VERIFY((tile = find(QStringLiteral("categoryTile_") + category))
                        || (tile = find(QStringLiteral("categoryTile_evcharger"))));
            tap(tile);
            QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
            QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        }
        auto *view = qobject_cast<QQuickItem *>(find(list));
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() >= 2);
        const auto rowAt = [view](int index) {
            QQuickItem *row = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
            return row;
        };
        const auto sceneArea = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        };

        // The pointer comes to rest on the first row.
        QQuickItem *pointed = nullptr;
        QTRY_VERIFY((pointed = rowAt(0)));
        if (pointer) {
            // From outside the row, as a pointer comes.
            QTest::mouseMove(window(), sceneArea(pointed).topLeft() - QPoint(0, 4));
            QTest::mouseMove(window(), sceneArea(pointed).center());
            QTRY_VERIFY(pointed->property("hovered").toBool());
        }

        // The keyboard takes another.
        tabTo(list);
        key(Qt::Key_Down);
        auto *mark = qobject_cast<QQuickItem *>(find(QStringLiteral("focusMark")));
        QVERIFY(mark);
        for (int step = 0; step < 2; ++step) {
            auto *current = view->property("currentItem").value<QQuickItem *>();
            QVERIFY(current);
            QVERIFY2(current != pointed, "the keyboard stayed on the pointer's row");
            QVERIFY(current->property("highlighted").toBool());
            QTRY_VERIFY2(mark->isVisible(), "no ring around the keyboard's row");
            QTRY_COMPARE(sceneArea(mark), sceneArea(current));
            QCOMPARE(pointed->property("hovered").toBool(), pointer);
            QVERIFY(!pointed->property("highlighted").toBool());
            QVERIFY(sceneArea(mark) != sceneArea(pointed));
            if (step == 0)
                shoot(QStringLiteral("focus-ring-row-") + (category.isEmpty() ? QStringLiteral("things") : category));
            // The ring follows the arrows.
            if (view->property("currentIndex").toInt() + 1 >= view->property("count").toInt())
                break;
            key(Qt::Key_Down);
        }
        QTest::mouseMove(window(), QPoint(1, 1));
        backToThings();
    }
};

QTEST_MAIN(TestKeyboardRoad)
#include "tst_keyboardroad.moc"
