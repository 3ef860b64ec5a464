// The things page's category tiles over the whole demo home, as the demo
// server serves it: each tile counts the things of its section in the list
// below and opens a page with exactly those, with or without a search typed,
// by a click and by the keyboard.

#include "interfacetest.h"

#include "filterhome.h"
#include "irrigationhome.h"
#include "rulehome.h"
#include "testintegrations.h"

#include <QQuickItem>
#include <QtTest>

// Drives one running app, connected to one test server, through clicks and key presses, and
// compares what the tiles announce with what the pages behind them list. Every test sets the
// search first, since the text typed by an earlier test or data row stays in the shared app. It
// then opens a tile, reads the page that lands on top, and ends with backToThings(), because the
// next step looks for its tiles on the things page again. The last test goes further and also
// watches the requests that reach the server.
class TestCategoryTiles : public InterfaceTest
{
    Q_OBJECT

private:
    // Looks only at direct children of the flow and skips hidden ones, so a tile that a search has
    // hidden is not counted. The list is empty while the flow does not exist yet, which lets a
    // caller retry until tiles appear.
    QList<QQuickItem *> tiles()
    {
        QList<QQuickItem *> found;
        auto *flow = qobject_cast<QQuickItem *>(find(QStringLiteral("categoryTiles")));
        if (!flow)
            return found;
        for (QQuickItem *child : flow->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("categoryTile_")) && child->isVisible())
                found.append(child);
        }
        return found;
    }

    void typeSearch(const QString &text)
    {
        QObject *search = find(QStringLiteral("thingSearch"));
        QVERIFY(search);
        tap(search);
        QTRY_VERIFY(focusIsIn(QStringLiteral("thingSearch")));
        // Selecting everything and deleting it clears what an earlier row left. With an empty text
        // that is the whole effect: the search is off again.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        type(text);
        QCOMPARE(search->property("text").toString(), text);
    }

    // The rows of the category page on top, once it is in place.
    int rowsOnCategoryPage()
    {
        // A page that does not arrive or settle in time gives -1. No tile counts -1 things, so the
        // caller's comparison fails there instead of passing on a half-open page.
        if (!QTest::qWaitFor([this]() { return topPageIs(QStringLiteral("interfacePage")); },
                TestBounds::pageSettles()))
            return -1;
        if (!QTest::qWaitFor([this]() { return !thingsStack()->property("busy").toBool(); }, TestBounds::pageSettles()))
            return -1;
        // The search for the list starts at the top page, so a list of the same name on a page
        // underneath is not read.
        QObject *list = find(QStringLiteral("interfaceThingsList"), topPage());
        return list ? list->property("count").toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        // The things the demo server adds to the demo home.
        FilterHome::addTo(server().home());
        // The home is filled before the server listens and the app starts, so the first load
        // already has these things.
        TestIntegrations::addInterfaceHome(server().home());
        RuleHome::addTo(server().home());
        IrrigationHome::addTo(server().home());
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("categoryTile_uncategorized")));
    }

    void everyTileListsWhatItCounts_data()
    {
        QTest::addColumn<QString>("search");
        QTest::newRow("no search") << QString();
        QTest::newRow("a search") << QStringLiteral("room");
        QTest::newRow("a search of one letter") << QStringLiteral("o");
    }

    void everyTileListsWhatItCounts()
    {
        QFETCH(QString, search);
        typeSearch(search);
        QList<QQuickItem *> shown;
        QTRY_VERIFY(!(shown = tiles()).isEmpty());
        QStringList names;
        // Names are kept rather than items: the loop opens and leaves a page for each tile, and
        // finds the next one afresh.
        for (QQuickItem *tile : qAsConst(shown))
            names.append(tile->objectName());
        // A search may leave this section without a match, so its tile is required only when
        // nothing is typed.
        if (search.isEmpty())
            QVERIFY(names.contains(QStringLiteral("categoryTile_uncategorized")));
        shoot(QStringLiteral("category-tiles-") + (search.isEmpty() ? QStringLiteral("all") : search));

        for (const QString &name : qAsConst(names)) {
            QObject *tile = find(name);
            QVERIFY2(tile, qPrintable(name));
            // A tile's count settles once its own list has the things.
            QTRY_VERIFY2(tile->property("thingCount").toInt() > 0, qPrintable(name));
            const int counted = tile->property("thingCount").toInt();
            QCOMPARE(find(QStringLiteral("categoryCount"), tile)->property("text").toString(),
                     QCoreApplication::translate("ThingsPage", "%n thing(s)", nullptr, counted));
            // The rest of the name is the section: "categoryTile_evcharger" gives "evcharger", and
            // the rows below with that baseInterface must be as many as the tile counts.
            const QString kind = name.mid(QStringLiteral("categoryTile_").size());
            QCOMPARE(shownValues(QStringLiteral("shownThings"), "baseInterface").count(kind), counted);
            tap(tile);
            QCOMPARE(rowsOnCategoryPage(), counted);
            backToThings();
        }
    }

    // Tab reaches a tile; Enter and Space open it.
    void aTileOpensByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aTileOpensByKeys()
    {
        QFETCH(int, key);
        typeSearch(QString());
        QObject *other = nullptr;
        QTRY_VERIFY((other = find(QStringLiteral("categoryTile_uncategorized"))));
        // At most 30 Tabs, so a tile that cannot take the focus fails the check below rather than
        // looping forever. The fetched key hides the method of that name, hence this->.
        for (int i = 0; i < 30 && !focusIsIn(QStringLiteral("categoryTile_uncategorized")); ++i)
            this->key(Qt::Key_Tab);
        QVERIFY(focusIsIn(QStringLiteral("categoryTile_uncategorized")));
        this->key(key);
        QCOMPARE(rowsOnCategoryPage(), other->property("thingCount").toInt());
        backToThings();
    }

    // The chargers' switch stops every charge at once: it asks first, with
    // how many it stops, and Cancel sends nothing.
    void switchingTheChargersOffAsksFirst()
    {
        typeSearch(QString());
        QObject *tile = find(QStringLiteral("categoryTile_chargers"));
        // The chargers may stand under either of two tiles, so the second is tried when the first
        // is absent.
        if (!tile)
            tile = find(QStringLiteral("categoryTile_evcharger"));
        QVERIFY(tile);
        tap(tile);
        QVERIFY(rowsOnCategoryPage() > 0);
        QObject *switchedOn = find(QStringLiteral("switchedOnThings"), topPage());
        QVERIFY(switchedOn);
        QTRY_VERIFY(switchedOn->property("count").toInt() > 0);
        // Read before the switch is touched, as the question must name the number charging at that
        // moment.
        const int charging = switchedOn->property("count").toInt();
        QObject *power = find(QStringLiteral("groupPowerSwitch"), topPage());
        QTRY_VERIFY(power->property("checked").toBool());

        // The baseline for both answers: if 4 actions were sent before, there must still be 4
        // after Cancel, and a fifth is awaited after confirming.
        const int sent = server().requestCount(QStringLiteral("Integrations.ExecuteAction"));
        tap(power);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("stopChargingDialog"))) && dialog->property("opened").toBool());
        QCOMPARE(find(QStringLiteral("confirmText"), dialog)->property("text").toString(),
                 QCoreApplication::translate("InterfacePage",
                                             "%n charger(s) will stop charging now. Each charges again once switched on.",
                                             nullptr, charging));
        shoot(QStringLiteral("chargers-stop-question"));
        tap(find(QStringLiteral("confirmCancelButton"), dialog));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("Integrations.ExecuteAction")), sent);
        // The switch must still be on after Cancel, or the next tap would not be switching off and
        // would not ask again.
        QVERIFY(power->property("checked").toBool());

        tap(power);
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("confirmButton"), dialog));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), sent + 1));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        backToThings();
    }
};

QTEST_MAIN(TestCategoryTiles)
#include "tst_categorytiles.moc"
