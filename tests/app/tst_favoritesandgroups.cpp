// The things page's search and quick filters, the favourites in the user's
// own order and the user's groups, driven through the interface against the
// demo home's tags. Tags that could not be loaded are no group without
// things, and nothing that would tag a thing anew is offered over them.

#include "interfacetest.h"
#include "showntexts.h"
#include "testbounds.h"
#include "testtags.h"

#include "things/tag.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

// Starts the application once against a test server in the same process, then lets each slot carry
// on in that one window and with that one set of tags. Qt Test runs the slots in the order they
// are declared, and what one leaves behind is there for the next: the first favourites and groups
// need a home without any, and later slots work beside the tags made earlier. The helpers find an
// interface object by name, act on it and wait. Checks then compare both sides, what the interface
// shows and what the server holds or was asked.
class TestFavoritesAndGroups : public InterfaceTest
{
    Q_OBJECT

private:
    static QString light() { return QStringLiteral("Living room light"); }
    static QString thermostat() { return QStringLiteral("Bathroom thermostat"); }

    QString thingIdOf(const QString &name) { return server().home().thingId(name).toString(); }
    // Knows only the two things used here. A third one comes back as its id, so a failed
    // comparison of names still shows which thing got in.
    QString nameOf(const QUuid &thingId)
    {
        for (const QString &name : {light(), thermostat()}) {
            if (server().home().thingId(name) == thingId)
                return name;
        }
        return thingId.toString();
    }

    // The thing's menu on that page, opened as a right click on its row
    // does. Each page has its own menu (and dialog): popups are no items,
    // so that only the page tells them apart.
    QObject *openMenuOf(const QString &rowName, const QString &pageName)
    {
        // Geometry is needed for the click, so a plain QObject of that name counts as not found.
        // Failure is told by a null pointer because QVERIFY cannot return from a function with a
        // result.
        auto *row = qobject_cast<QQuickItem *>(find(rowName));
        if (!row)
            return nullptr;
        const QPointF centre(row->width() / 2, row->height() / 2);
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, row->mapToScene(centre).toPoint());
        QObject *menu = find(QStringLiteral("thingTagsMenu"), find(pageName));
        // The menu is looked up inside the given page. A popup counts as opened only when its
        // enter transition is over, so what follows does not meet a half open menu.
        if (!menu || !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 10000))
            return nullptr;
        return menu;
    }

    // A failed check ends only this helper: the test is marked as failed, but the calling slot
    // goes on with its next line.
    void chooseInMenu(const QString &rowName, const QString &itemName,
                      const QString &pageName = QStringLiteral("thingsPage"), const QString &shot = QString())
    {
        QObject *menu = openMenuOf(rowName, pageName);
        QVERIFY2(menu, qPrintable(rowName));
        QObject *item = find(itemName, menu);
        QVERIFY2(item, qPrintable(itemName));
        // The picture has to be taken before the item is triggered, while the menu still stands
        // open.
        if (!shot.isEmpty())
            shoot(shot);
        trigger(item);
        QVERIFY(QMetaObject::invokeMethod(menu, "close"));
        // Until it is gone, a click elsewhere only closes it.
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    // The index and the stack's name must belong together: 0 is thingsStack, 2 favoritesStack and
    // 3 groupsStack. With a wrong pair the wait for the stack to show runs out.
    void showSection(const QString &stackName, int index)
    {
        set(QStringLiteral("sectionTabs"), "currentIndex", index);
        QObject *stack = find(stackName);
        QVERIFY(stack);
        QTRY_VERIFY(stack->property("visible").toBool());
    }

    // Reads the order from the model behind the list, row by row. No model gives an empty list,
    // while a row without a tag gives an empty name, so the rows after it keep their positions.
    QStringList favoriteOrder()
    {
        QObject *model = find(QStringLiteral("favoritesModel"));
        QStringList names;
        const int count = model ? model->property("count").toInt() : 0;
        for (int row = 0; row < count; ++row) {
            Tag *tag = nullptr;
            // The call writes its result into tag. If it cannot be made, tag stays null and the
            // row counts as one without a tag.
            QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(Tag *, tag), Q_ARG(int, row));
            names.append(tag ? nameOf(tag->thingId()) : QString());
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        // Listening comes first, because the server's address goes to the application on its
        // command line.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The demo home has seven things. Waiting for all of them here lets the slots look up rows
        // at once.
        QTRY_COMPARE(find(QStringLiteral("thingsList"))->property("count").toInt(), 7);
    }

    void theSearchAndTheQuickFiltersNarrowTheThings()
    {
        QObject *list = find(QStringLiteral("thingsList"));
        set(QStringLiteral("thingSearch"), "text", QStringLiteral("LIVING"));
        // Capitals typed against "Living room light" leave one row of seven, so case does not
        // matter and a part of the name is enough.
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QVERIFY(find(QStringLiteral("thingRow_") + light()));
        set(QStringLiteral("thingSearch"), "text", QString());
        QTRY_COMPARE(list->property("count").toInt(), 7);

        // The state changes at the server while the application runs, so the filter has to follow
        // a change and not just what was loaded at the start.
        QVERIFY(server().changeState(QStringLiteral("Grid meter"), QStringLiteral("connected"), false));
        QObject *disconnected = find(QStringLiteral("filterDisconnected"));
        tap(disconnected);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QVERIFY(find(QStringLiteral("thingRow_Grid meter")));
        shoot(QStringLiteral("things-quick-filter"));

        // The things page keeps its filters: the other tests begin without.
        tap(disconnected);
        QTRY_COMPARE(list->property("count").toInt(), 7);
        // Connected again, since a later slot opens this same meter.
        QVERIFY(server().changeState(QStringLiteral("Grid meter"), QStringLiteral("connected"), true));
    }

    void twoFavouritesSwappedAreTaggedWithTheirNewPlaces()
    {
        showSection(QStringLiteral("favoritesStack"), 2);
        // Holds only as long as no earlier slot has made a favourite.
        QTRY_VERIFY(find(QStringLiteral("noFavorites")));
        shoot(QStringLiteral("favorites-empty"));
        showSection(QStringLiteral("thingsStack"), 0);

        chooseInMenu(QStringLiteral("thingRow_") + light(), QStringLiteral("favoriteItem"));
        // The first tag has to be at the server before the second is asked for, so the order in
        // which they are made is certain.
        QTRY_COMPARE(home().tags().value(QUuid(thingIdOf(light())), QStringLiteral("favorites")), QStringLiteral("100000"));
        chooseInMenu(QStringLiteral("thingRow_") + thermostat(), QStringLiteral("favoriteItem"));
        QTRY_COMPARE(home().tags().value(QUuid(thingIdOf(thermostat())), QStringLiteral("favorites")),
                     QStringLiteral("100000"));

        showSection(QStringLiteral("favoritesStack"), 2);
        QObject *list = find(QStringLiteral("favoritesList"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        // Both tags carry 100000, so the values alone do not tell the two apart; the light comes
        // first here.
        QCOMPARE(favoriteOrder(), (QStringList{light(), thermostat()}));

        // The thermostat's handle dragged above the light.
        auto *from = qobject_cast<QQuickItem *>(find(QStringLiteral("dragHandle"),
                                                     find(QStringLiteral("favoriteRow_") + thermostat())));
        auto *to = qobject_cast<QQuickItem *>(find(QStringLiteral("favoriteRow_") + light()));
        QVERIFY(from);
        QVERIFY(to);
        const QPoint start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2)).toPoint();
        // A quarter of the way down the light's row lies in its upper half, so the drop means
        // above it, not below.
        const QPoint end = to->mapToScene(QPointF(to->width() / 2, to->height() / 4)).toPoint();
        // Making the two favourites has already sent such requests. Counting them now lets the
        // ones from the drag be told apart.
        const int sentBefore = server().requests(QStringLiteral("Tags.AddTag")).size();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, start);
        // The pointer travels in five moves, as in a real drag. Over a distance of 100 pixels they
        // fall at 20, 40, 60, 80 and 100, so the last one is on the end point itself.
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(window(), start + (end - start) * step / 5);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, end);

        QVERIFY(server().waitForRequests(QStringLiteral("Tags.AddTag"), sentBefore + 2));
        const QList<TestServerRequest> sent = server().requests(QStringLiteral("Tags.AddTag")).mid(sentBefore);
        QCOMPARE(sent.size(), 2);
        // Keyed by name, so it does not matter which of the two requests went out first.
        QMap<QString, QString> values;
        for (const TestServerRequest &request : sent) {
            const QVariantMap tag = request.params.value(QStringLiteral("tag")).toMap();
            QCOMPARE(tag.value(QStringLiteral("tagId")).toString(), QStringLiteral("favorites"));
            QCOMPARE(tag.value(QStringLiteral("appId")).toString(), QStringLiteral("zintu:app"));
            values.insert(nameOf(QUuid(tag.value(QStringLiteral("thingId")).toString())),
                          tag.value(QStringLiteral("value")).toString());
        }
        // Places count from 0: the dragged thermostat gets 0 and the light 1, in place of the
        // 100000 both had.
        QCOMPARE(values, (QMap<QString, QString>{{thermostat(), QStringLiteral("0")}, {light(), QStringLiteral("1")}}));
        QTRY_COMPARE(favoriteOrder(), (QStringList{thermostat(), light()}));
        shoot(QStringLiteral("favorites"));
    }

    void theThingPageMakesAFavouriteAndTakesItBack()
    {
        showSection(QStringLiteral("thingsStack"), 0);
        const QString meter = QStringLiteral("Grid meter");
        const QUuid meterId = server().home().thingId(meter);
        openThing(meter);
        QObject *button = find(QStringLiteral("favoriteButton"));
        QVERIFY(button);
        // Offered once the tags are in.
        QTRY_VERIFY(button->property("visible").toBool());
        click(button);
        QTRY_COMPARE(home().tags().value(meterId, QStringLiteral("favorites")), QStringLiteral("100000"));
        // The same button adds and removes. Its text has to turn before the second click, or that
        // click might still mean adding.
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Remove from favourites"));
        click(button);
        // A null string means that there is no tag; one left with an empty value would not pass.
        QTRY_VERIFY(home().tags().value(meterId, QStringLiteral("favorites")).isNull());
        QTRY_COMPARE(button->property("text").toString(), QStringLiteral("Add to favourites"));
        backToThings();
    }

    void aGroupIsMadeWithAThingAndItsPageListsIt()
    {
        showSection(QStringLiteral("groupsStack"), 3);
        QTRY_VERIFY(find(QStringLiteral("noGroups")));
        click(find(QStringLiteral("newGroupButton")));
        QObject *dialog = nullptr;
        // The lookup is repeated on each try, as the dialog may not be there at first. It starts
        // from the groups page because other pages have a dialog of their own.
        QTRY_VERIFY((dialog = find(QStringLiteral("newGroupDialog"), find(QStringLiteral("groupsPage"))))
                    && dialog->property("opened").toBool());
        set(QStringLiteral("newGroupName"), "text", QStringLiteral("Upstairs"));
        shoot(QStringLiteral("new-group"));
        QObject *chooser = find(QStringLiteral("newGroupThing"));
        QVERIFY(chooser);
        // The light's row is looked up by its text. An empty chooser and a text without a match
        // both give -1, which the next check turns down.
        const int lightRow = chooser->property("count").toInt() > 0
                ? [&] {
                      int found = -1;
                      QMetaObject::invokeMethod(chooser, "find", Q_RETURN_ARG(int, found), Q_ARG(QString, light()));
                      return found;
                  }()
                : -1;
        QVERIFY(lightRow >= 0);
        // Nothing is chosen for the person: Create waits for a thing.
        QCOMPARE(chooser->property("currentIndex").toInt(), -1);
        QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Choose a thing"));
        QVERIFY(!find(QStringLiteral("newGroupCreate"))->property("enabled").toBool());
        QVERIFY(chooser->setProperty("currentIndex", lightRow));
        click(find(QStringLiteral("newGroupCreate")));
        // A group exists only through tags on its things: the id is "group-" followed by the name,
        // here with the value 1000.
        QTRY_COMPARE(home().tags().value(QUuid(thingIdOf(light())), QStringLiteral("group-Upstairs")),
                     QStringLiteral("1000"));
        // Once the group is made the dialog closes by itself. It has to be gone before the button
        // behind it is clicked again.
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A second group of that name is refused.
        click(find(QStringLiteral("newGroupButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("newGroupName"), "text", QStringLiteral("Upstairs"));
        QVERIFY(chooser->setProperty("currentIndex", lightRow));
        click(find(QStringLiteral("newGroupCreate")));
        QObject *refusal = find(QStringLiteral("newGroupRefusal"));
        QTRY_VERIFY(!refusal->property("text").toString().isEmpty());
        // A refusal leaves the dialog open with its text, so the test has to close it.
        QVERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // The thermostat joins from its menu on the things page.
        showSection(QStringLiteral("thingsStack"), 0);
        chooseInMenu(QStringLiteral("thingRow_") + thermostat(), QStringLiteral("groupItem_Upstairs"),
                     QStringLiteral("thingsPage"), QStringLiteral("thing-menu"));
        QTRY_COMPARE(home().tags().value(QUuid(thingIdOf(thermostat())), QStringLiteral("group-Upstairs")),
                     QStringLiteral("1000"));

        showSection(QStringLiteral("groupsStack"), 3);
        QObject *groups = find(QStringLiteral("groupsList"));
        // Two things now carry the tag, yet they make one row, and the refused attempt has added
        // none.
        QTRY_COMPARE(groups->property("count").toInt(), 1);
        shoot(QStringLiteral("groups"));
        click(find(QStringLiteral("groupRow_Upstairs")));
        QObject *stack = find(QStringLiteral("groupsStack"));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QObject *things = nullptr;
        QTRY_VERIFY((things = find(QStringLiteral("groupThingsList"))));
        QTRY_COMPARE(things->property("count").toInt(), 2);
        QVERIFY(find(QStringLiteral("groupThingRow_") + light()));
        QVERIFY(find(QStringLiteral("groupThingRow_") + thermostat()));
        // While the stack still slides the page in, its rows are moving; the picture and the right
        // click further down need them at rest.
        QTRY_VERIFY(!stack->property("busy").toBool());
        shoot(QStringLiteral("group"));

        // Taken out of the group, the thing leaves its page.
        chooseInMenu(QStringLiteral("groupThingRow_") + light(), QStringLiteral("groupItem_Upstairs"),
                     QStringLiteral("groupPage"));
        // The item that adds a thing to the group takes a member out again, so the count falls
        // from 2 to 1.
        QTRY_COMPARE(things->property("count").toInt(), 1);
        QVERIFY(home().tags().value(QUuid(thingIdOf(light())), QStringLiteral("group-Upstairs")).isNull());
    }

    // While the tags could not be loaded, a group's page kept through a new
    // session never says that the group has no things, and a thing's menu
    // says why instead of offering to tag it; asked again, both come back.
    void tagsThatCouldNotBeLoadedAreNeverTakenForNone()
    {
        const QString method = QStringLiteral("Tags.GetTags");
        const QString group = QStringLiteral("group-Cellar");
        const QVariantMap cellar = TestTags::thingTag(QUuid(thingIdOf(thermostat())), group, QStringLiteral("1000"));
        // Put straight into the server's tags without a notification, so the application learns of
        // it only by loading the tags anew.
        home().tags().tags.append(cellar);
        const TestServer::Handler usual = server().handler(method);
        // Runs on every way out, also when a failed check returns early. The method and the tag
        // are captured by reference, which works because both are declared before the guard and so
        // outlive it.
        const auto restore = qScopeGuard([this, &method, usual, &cellar]() {
            server().removeHandlers(method);
            server().setHandler(method, usual);
            home().tags().tags.removeAll(cellar);
            // Taking the tag out of the server's list tells the application nothing; the
            // notification makes it drop its own copy.
            server().sendNotification(QStringLiteral("Tags.TagRemoved"), {{QStringLiteral("tag"), cellar}});
            returnHome();
        });
        // A new session learns of the group.
        int asked = server().requestCount(method);
        server().closeConnections();
        // The count was taken before the connections were cut, so a quick new request cannot be
        // missed. The longer limit leaves time for the link to return.
        QVERIFY(server().waitForRequests(method, asked + 1, TestBounds::linkReturns()));
        showSection(QStringLiteral("groupsStack"), 3);
        QObject *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = find(QStringLiteral("groupRow_Cellar"))), TestBounds::linkReturns());
        click(row);
        QObject *things = nullptr;
        QTRY_VERIFY((things = find(QStringLiteral("groupThingsList"))));
        QTRY_COMPARE(things->property("count").toInt(), 1);

        // Refused to the next session: the group's page stays and says why.
        server().removeHandlers(method);
        server().setHandler(method, [](const TestServerRequest &) {
            return TestServerReply::error(QStringLiteral("Not now"));
        });
        const QString saidOfNone = QStringLiteral("This group has no things any more.");
        bool noneSaid = false;
        // Context of the connection below. It is declared after the flag and the text that the
        // lambda uses, so it goes first and ends the connection while they still exist.
        QObject frameWatch;
        // Looks at the texts once per frame and keeps what it found. A sentence shown for a single
        // frame would slip between the tries of a waiting check.
        connect(window(), &QQuickWindow::afterAnimating, &frameWatch,
                [this, &noneSaid, &saidOfNone]() { noneSaid = noneSaid || shownTexts(window()->contentItem()).contains(saidOfNone); });
        asked = server().requestCount(method);
        server().closeConnections();
        QVERIFY(server().waitForRequests(method, asked + 1, TestBounds::linkReturns()));
        const QString why = QStringLiteral("The server refused it: Not now");
        QObject *placeholder = nullptr;
        // Only the end of the text is compared, so words may stand before the server's reason.
        QTRY_VERIFY_WITH_TIMEOUT((placeholder = find(QStringLiteral("groupThingsPlaceholder")))
                                         && placeholder->property("failure").toString().endsWith(why),
                                 TestBounds::linkReturns());
        QVERIFY(placeholder->property("visible").toBool());
        shoot(QStringLiteral("group-tags-not-loaded"));

        // The thing's menu offers neither favourite nor group.
        showSection(QStringLiteral("thingsStack"), 0);
        QObject *menu = openMenuOf(QStringLiteral("thingRow_") + thermostat(), QStringLiteral("thingsPage"));
        QVERIFY(menu);
        for (const char *item : {"favoriteItem", "newGroupItem"})
            QVERIFY2(!find(QLatin1String(item), menu)->property("visible").toBool(), item);
        // The favourite and new group items are in the menu but hidden, whereas the item for a
        // single group is not there at all.
        QVERIFY(!find(QStringLiteral("groupItem_Cellar"), menu));
        QObject *state = find(QStringLiteral("tagsStateItem"), menu);
        QVERIFY(state && state->property("visible").toBool());
        QVERIFY2(state->property("said").toString().endsWith(why), qPrintable(state->property("said").toString()));
        QObject *again = find(QStringLiteral("tagsFetchAgainItem"), menu);
        QVERIFY(again && again->property("visible").toBool());
        shoot(QStringLiteral("thing-menu-tags-not-loaded"));

        // Asked again from the menu, the tags come, and the group with them.
        server().removeHandlers(method);
        // The usual answer has to be back before the item is triggered, or the new request would
        // be refused as well.
        server().setHandler(method, usual);
        asked = server().requestCount(method);
        trigger(again);
        QVERIFY(QMetaObject::invokeMethod(menu, "close"));
        // The connection has stayed up this time, so the ordinary limit is enough.
        QVERIFY(server().waitForRequests(method, asked + 1));
        QTRY_VERIFY(find(QStringLiteral("favoriteItem"), menu)->property("visible").toBool());
        showSection(QStringLiteral("groupsStack"), 3);
        // This is the list found before the refusal: the group's page has lived through it and
        // fills again without being reopened.
        QTRY_COMPARE(things->property("count").toInt(), 1);
        QTRY_VERIFY(!placeholder->property("visible").toBool());
        // Covers every frame watched since before the refused session, the return of the tags
        // included.
        QVERIFY2(!noneSaid, qPrintable(saidOfNone));
    }
};

// Supplies main and runs the slots. As the Q_OBJECT class is declared in a source file, its moc
// output has to be included after it.
QTEST_MAIN(TestFavoritesAndGroups)
#include "tst_favoritesandgroups.moc"
