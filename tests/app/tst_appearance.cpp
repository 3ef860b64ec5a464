// The look of the interface in its dark style, against the demo home: how
// dialogs and the drawer dim the page, choosing the theme (which applies at
// once), and the menus.

#include "interfacetest.h"

#include <QQuickItem>
#include <QSettings>
#include <QtTest>

// Starts the program in the dark style and measures colours and sizes of the live items, rather
// than comparing pictures. The tests share one window and one settings store, so each closes its
// popups and goes back to the list, where the next one begins. The theme test follows a choice
// from the click through the saved setting to the window's background, and removes the setting
// again. The last test leaves the server, so tests that need the things list belong before it.
class TestAppearance : public InterfaceTest
{
    Q_OBJECT

private:
    // The veil a modal popup lays over the page: a window-sized item of the
    // overlay that is no popup.
    QColor dimColour()
    {
        // An invalid colour stands for no veil, both without an overlay and without a matching
        // child. Callers therefore check isValid before they judge the lightness.
        QQuickItem *overlay = popupOverlay();
        if (!overlay)
            return QColor();
        const QList<QQuickItem *> children = overlay->childItems();
        for (QQuickItem *child : children) {
            // Returns the first match, so just one modal popup may be showing when this is called.
            if (child->isVisible() && child->inherits("QQuickRectangle") && child->width() == overlay->width())
                return child->property("color").value<QColor>();
        }
        return QColor();
    }

    void openServerMenuItem(const QString &name)
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        // The entry can exist before its menu is shown, so being found is not enough. The left
        // side of the condition keeps the cast from being used on null.
        QTRY_VERIFY((item = find(name)) && qobject_cast<QQuickItem *>(item)->isVisible());
        trigger(item);
    }

private slots:
    void initTestCase()
    {
        // Has to precede start, since this is the style the program falls back on while no theme
        // is chosen.
        setStyle(QStringLiteral("dark"));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY(find(QStringLiteral("thingRow_Living room light")));
    }

    void dialogsAndTheDrawerDimThePageToDark()
    {
        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QColor dim = dimColour();
        QVERIFY(dim.isValid());
        // Lightness runs from 0 to 1 and leaves the alpha out. A half-transparent black gives 0
        // and passes, while a half-transparent white gives 1 and fails, although both are equally
        // see-through.
        QVERIFY2(dim.lightnessF() < 0.3, qPrintable(dim.name(QColor::HexArgb)));
        QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        // The drawer must be gone entirely before the dialog opens, or its veil could be the one
        // measured for the dialog.
        QTRY_VERIFY(!drawer->property("visible").toBool());

        click(find(QStringLiteral("thingRow_Living room light")));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("actionRow_alert"))));
        click(row);
        QObject *dialog = find(QStringLiteral("actionDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        dim = dimColour();
        QVERIFY(dim.isValid());
        QVERIFY2(dim.lightnessF() < 0.3, qPrintable(dim.name(QColor::HexArgb)));
        shoot(QStringLiteral("dialog-over-page"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        // Back to the list alone: the theme test expects a depth of exactly 2 after it opens one
        // page.
        QTRY_COMPARE(find(QStringLiteral("thingsStack"))->property("depth").toInt(), 1);
    }

    void theMenuIsWideEnoughForItsItems()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        QTRY_VERIFY((item = find(QStringLiteral("themeItem"))) && qobject_cast<QQuickItem *>(item)->isVisible());
        auto *menuItem = qobject_cast<QQuickItem *>(item);
        // The known entry leads to the item that holds all entries of the menu, so new entries are
        // checked without being named here.
        QQuickItem *list = menuItem->parentItem();
        QVERIFY(list);
        const QList<QQuickItem *> entries = list->childItems();
        for (QQuickItem *entry : entries) {
            // Other children of the list, such as separators, are passed over. An entry with an
            // implicit width of 180 in a menu 160 wide would have its text cut short and fails
            // here.
            if (entry->inherits("QQuickMenuItem"))
                QVERIFY2(entry->width() >= entry->implicitWidth(), qPrintable(entry->objectName()));
        }
        shoot(QStringLiteral("server-menu"));
        QObject *menu = menuItem->property("menu").value<QObject *>();
        QVERIFY(menu);
        QVERIFY(QMetaObject::invokeMethod(menu, "close"));
        QTRY_VERIFY(!menuItem->isVisible());
    }

    // The colour the window's background shows now.
    QColor backgroundColour()
    {
        // Gives an invalid colour when the window has no background item.
        auto *background = window()->property("background").value<QQuickItem *>();
        return background ? background->property("color").value<QColor>() : QColor();
    }

    void theChosenThemeAppliesAtOnceAndIsKeptForTheNextStart()
    {
        // A saved style would override the one given at start, so the dark checks below hold just
        // when none is stored.
        QVERIFY(!QSettings().contains(QStringLiteral("style")));
        // A thing's page is open: it stays open through the change.
        click(find(QStringLiteral("thingRow_Living room light")));
        QTRY_VERIFY(find(QStringLiteral("actionRow_alert")));
        const int depth = find(QStringLiteral("thingsStack"))->property("depth").toInt();
        QCOMPARE(depth, 2);
        // Kept as the exact colour to come back to, first by choosing dark and later by dropping
        // the choice.
        const QColor darkBackground = backgroundColour();
        QVERIFY2(darkBackground.lightnessF() < 0.3, qPrintable(darkBackground.name()));

        openServerMenuItem(QStringLiteral("themeItem"));
        QObject *dialog = find(QStringLiteral("themeDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *light = qobject_cast<QQuickItem *>(find(QStringLiteral("themeLight"), dialog));
        auto *dark = qobject_cast<QQuickItem *>(find(QStringLiteral("themeDark"), dialog));
        auto *system = qobject_cast<QQuickItem *>(find(QStringLiteral("themeSystem"), dialog));
        QVERIFY(light && dark && system);
        QVERIFY(system->property("checked").toBool());
        QVERIFY(!qobject_cast<QQuickItem *>(find(QStringLiteral("themeLockedText"), dialog))->isVisible());

        tap(light);
        // Compared without waiting, so the choice must be stored by the time the tap returns. A
        // new QSettings sees it at once, because objects for the same store share their values
        // within a process.
        QCOMPARE(QSettings().value(QStringLiteral("style")).toString(), QStringLiteral("light"));
        QTRY_VERIFY(light->property("checked").toBool());
        // At once, in the same window, on the same page.
        QTRY_VERIFY2(backgroundColour().lightnessF() > 0.7, qPrintable(backgroundColour().name()));
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("thingsStack"))->property("depth").toInt(), depth);
        QVERIFY(find(QStringLiteral("actionRow_alert")));
        QCOMPARE(page(), QStringLiteral("main"));
        shoot(QStringLiteral("theme-light-at-once"));

        tap(dark);
        QTRY_COMPARE(backgroundColour(), darkBackground);
        shoot(QStringLiteral("theme"));

        tap(system);
        // Following the system is stored as no value at all, not as a third word.
        QVERIFY(!QSettings().contains(QStringLiteral("style")));
        QTRY_VERIFY(system->property("checked").toBool());
        // Without a choice the style given at start (dark here) applies.
        QTRY_COMPARE(backgroundColour(), darkBackground);
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(find(QStringLiteral("thingsStack"))->property("depth").toInt(), 1);
    }

    void theServersPageOffersTheThemeToo()
    {
        leaveServer();
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        click(find(QStringLiteral("serversMenuButton")));
        QObject *item = nullptr;
        QTRY_VERIFY((item = find(QStringLiteral("themeItem"))) && qobject_cast<QQuickItem *>(item)->isVisible());
        // The item may be visible while the menu is still opening. Waiting for opened gives a
        // finished picture and a menu ready to be used.
        QTRY_VERIFY(find(QStringLiteral("serversMenu"))->property("opened").toBool());
        shoot(QStringLiteral("servers-menu"));
        trigger(item);
        QObject *dialog = find(QStringLiteral("themeDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
