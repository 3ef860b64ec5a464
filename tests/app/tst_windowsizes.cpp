// The interface at a phone's width and on a wide screen, against the demo
// home, and the window's size and place kept for the next start.

#include "interfacetest.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <QSettings>

#include <memory>

namespace {

// Scene coordinates let items with different parents be compared. The item must not be null, and
// what its children draw outside its bounds is not counted.
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Walks the tree depth first, a parent before its children, so value(0) on the result is the first
// match in tree order. The name is matched as a prefix: "summaryCaption_" collects every caption
// whatever follows. A match is searched further, so matches nested in it are listed too.
QList<QQuickItem *> namedDescendants(QQuickItem *item, const QString &prefix)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        // isVisible() is false as well when an ancestor is hidden, so nothing inside a hidden
        // branch is listed although the walk still enters it.
        if (child->isVisible() && child->objectName().startsWith(prefix))
            found.append(child);
        found += namedDescendants(child, prefix);
    }
    return found;
}

// The shown buttons under the item, in its tree of items.
QList<QQuickItem *> shownButtons(QQuickItem *item)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!child->isVisible())
            continue;
        // The class is asked for by name, which needs no private Qt header. The search stops at a
        // button, so its inner parts are not taken for further buttons.
        if (child->inherits("QQuickAbstractButton"))
            found.append(child);
        else
            found += shownButtons(child);
    }
    return found;
}

} // namespace

// The test functions run in the order they are declared, against one running program. Each sets
// the window size it needs, and those that open a thing go back to the list, where the next one
// starts. The restart comes last.
class TestWindowSizes : public InterfaceTest
{
    Q_OBJECT

private:
    // A snapshot of the rows that exist now: the view creates them only around its visible part,
    // so take it again after resizing or scrolling. Without a list the result is empty, which lets
    // callers poll it with QTRY_VERIFY.
    QList<QQuickItem *> thingRows()
    {
        auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("thingsList")));
        return list ? namedDescendants(list->property("contentItem").value<QQuickItem *>(), QStringLiteral("thingRow_"))
                    : QList<QQuickItem *>();
    }

private slots:
    void initTestCase()
    {
        // The server has to listen first, since the address given to the program on the next line
        // contains its port.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // This counts the model's entries, not the rows created for them; the row checks below
        // therefore wait for rows of their own.
        QTRY_COMPARE(find(QStringLiteral("thingsList"))->property("count").toInt(), 7);
    }

    void atAPhonesWidthNoNameOrCaptionIsCut()
    {
        resize(400, 760);
        // Five of the seven rows are enough here, as the low window need not have created them
        // all.
        QTRY_VERIFY(thingRows().size() >= 5);
        const QList<QQuickItem *> rows = thingRows();
        for (QQuickItem *row : rows) {
            // value(0) gives null for an empty list, so a row without a name fails the next check
            // instead of crashing.
            QQuickItem *name = namedDescendants(row, QStringLiteral("thingName")).value(0);
            QVERIFY(name);
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(row->objectName()));
            const QList<QQuickItem *> captions = namedDescendants(row, QStringLiteral("summaryCaption_"));
            for (int i = 0; i < captions.size(); ++i) {
                QVERIFY2(!sceneRect(captions.at(i)).intersects(sceneRect(name)), qPrintable(row->objectName()));
                QVERIFY(sceneRect(captions.at(i)).right() <= sceneRect(row).right());
                // Starting at i + 1 compares each pair once: three captions give 0-1, 0-2 and 1-2.
                // Rectangles that merely share an edge do not intersect.
                for (int j = i + 1; j < captions.size(); ++j)
                    QVERIFY2(!sceneRect(captions.at(i)).intersects(sceneRect(captions.at(j))), qPrintable(row->objectName()));
            }
        }
        shoot(QStringLiteral("things-400"));

        openThing(QStringLiteral("Bathroom thermostat"));
        QObject *target = nullptr;
        // The page may still be building its rows, so the search is repeated; the assignment
        // inside the condition keeps the row that was found.
        QTRY_VERIFY((target = find(QStringLiteral("stateRow_targetTemperature"))));
        auto *row = qobject_cast<QQuickItem *>(target);
        // The control sits under its name, inside the row.
        auto *editor = qobject_cast<QQuickItem *>(find(QStringLiteral("stateEditor"), target));
        // Half a pixel is allowed for fractional layout positions.
        QVERIFY(sceneRect(editor).right() <= sceneRect(row).right() + 0.5);
        QVERIFY(sceneRect(editor).left() >= sceneRect(row).left());
        QVERIFY(qobject_cast<QQuickItem *>(find(QStringLiteral("stepUpButton"), target))->isVisible());
        shoot(QStringLiteral("thermostat-400"));
        backToThings();
    }

    void onAWideScreenValuesStayNearTheirNames()
    {
        resize(1920, 1080);
        QTRY_VERIFY(thingRows().size() >= 7);
        const QList<QQuickItem *> rows = thingRows();
        for (QQuickItem *row : rows) {
            QQuickItem *name = namedDescendants(row, QStringLiteral("thingName")).value(0);
            const QList<QQuickItem *> values = namedDescendants(row, QStringLiteral("summaryValue_"));
            // Measured from the name's left edge to the value's right edge: a name at 500 with a
            // value ending at 1450 spans 950 and passes, one ending at 1510 spans 1010 and fails.
            for (QQuickItem *value : values)
                QVERIFY2(sceneRect(value).right() - sceneRect(name).left() < 1000, qPrintable(row->objectName()));
        }
        // A column in the middle of the window.
        auto *column = qobject_cast<QQuickItem *>(find(QStringLiteral("thingsColumn")));
        const QRectF area = sceneRect(column);
        // In a window 1920 wide the middle is 960, so the column's centre has to lie between 958
        // and 962. Dividing by 2.0 keeps the half pixel of an odd width.
        QVERIFY(qAbs(area.center().x() - window()->width() / 2.0) < 2);
        shoot(QStringLiteral("things-1920"));

        openThing(QStringLiteral("Bathroom thermostat"));
        QObject *target = nullptr;
        QTRY_VERIFY((target = find(QStringLiteral("stateRow_targetTemperature"))));
        QQuickItem *value = qobject_cast<QQuickItem *>(find(QStringLiteral("editorValue"), target));
        QVERIFY(sceneRect(value).right() - sceneRect(qobject_cast<QQuickItem *>(target)).left() < 1000);
        backToThings();
    }

    // The quick filters' outlines go round their words, and the list
    // scrolls its last row clear of the floating Add thing button.
    void theChipsHoldTheirWordsAndTheLastRowShows_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 400;
        QTest::newRow("desktop") << 1280;
    }

    void theChipsHoldTheirWordsAndTheLastRowShows()
    {
        QFETCH(int, width);
        resize(width, 600);
        auto *filters = qobject_cast<QQuickItem *>(find(QStringLiteral("quickFilters")));
        QVERIFY(filters);
        const QList<QQuickItem *> chips = namedDescendants(filters, QStringLiteral("filter"));
        // Any other shown item under the filters whose name begins with "filter" would change this
        // count.
        QCOMPARE(chips.size(), 4);
        for (QQuickItem *chip : chips) {
            auto *outline = chip->property("background").value<QQuickItem *>();
            auto *words = chip->property("contentItem").value<QQuickItem *>();
            QVERIFY(outline && words);
            const QRectF text = sceneRect(words);
            const QRectF drawn = sceneRect(outline);
            // Only top and bottom are compared, and equal edges pass.
            QVERIFY2(drawn.top() <= text.top() && drawn.bottom() >= text.bottom(), qPrintable(chip->objectName()));
        }

        QObject *list = find(QStringLiteral("thingsList"));
        // Scrolled as far as it goes, as a flick to the end does.
        const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal()
                + list->property("bottomMargin").toReal() - list->property("height").toReal();
        // Setting contentY directly is not held to the list's bounds, so the end is worked out
        // above: origin 0, content 700, margin 80 and height 500 give 280. The origin counts
        // because a list view can move it while it estimates row heights.
        QVERIFY(list->setProperty("contentY", end));
        QList<QQuickItem *> rows;
        QTRY_VERIFY(!(rows = thingRows()).isEmpty());
        QQuickItem *last = rows.first();
        // The order of the child items need not be the order on screen, so the lowest row is found
        // by its position.
        for (QQuickItem *row : qAsConst(rows)) {
            if (sceneRect(row).top() > sceneRect(last).top())
                last = row;
        }
        auto *button = qobject_cast<QQuickItem *>(find(QStringLiteral("addThingButton")));
        QVERIFY(button);
        const QList<QQuickItem *> values = namedDescendants(last, QStringLiteral("summaryValue_"));
        QVERIFY(!values.isEmpty());
        // Only the values must stay clear; the rest of the row may lie under the button.
        for (QQuickItem *value : values)
            QVERIFY2(!sceneRect(value).intersects(sceneRect(button)), qPrintable(last->objectName()));
        shoot(QStringLiteral("things-end-%1").arg(width));
        // The list outlives this run, so it is put back to its top for the next width and the
        // functions after it.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
    }

    // A dialog as narrow as a phone keeps every word on its buttons, the
    // safe one to the left of the others.
    void atAPhonesWidthNoDialogButtonIsCut_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QVariantMap>("properties");

        // Each row names a document below qrc:/ui/ and the properties its dialog is created with.
        QTest::newRow("certificate") << "connection/CertificateDialog.qml"
                                     << QVariantMap{{"serverName", "Test home"}, {"firstCertificate", true}};
        QTest::newRow("question") << "components/ConfirmationDialog.qml"
                                  << QVariantMap{{"title", "Open the ports?"},
                                                 {"text", "Every device on the network can then reach it."},
                                                 {"actionText", "Open all ports"}};
        QTest::newRow("rules use the thing") << "things/RemoveThingDialog.qml"
                                             << QVariantMap{{"thingName", "Bathroom thermostat"}};
        QTest::newRow("pairing") << "things/PairingDialog.qml"
                                 << QVariantMap{{"setupMethod", "SetupMethodEnterPin"}};
        QTest::newRow("wi-fi password") << "network/WifiPasswordDialog.qml" << QVariantMap{{"ssid", "Home"}};
        QTest::newRow("period") << "logs/HistoryRangeDialog.qml" << QVariantMap();
    }

    void atAPhonesWidthNoDialogButtonIsCut()
    {
        QFETCH(QString, document);
        QFETCH(QVariantMap, properties);
        resize(400, 760);
        QQmlComponent component(engine(), QUrl(QStringLiteral("qrc:/ui/") + document));
        // In the window from the start, as a page's dialog is.
        std::unique_ptr<QObject> dialog(component.beginCreate(engine()->rootContext()));
        // beginCreate() returns null when the document does not compile, and the component then
        // holds the reason.
        QVERIFY2(dialog, qPrintable(component.errorString()));
        // The overlay becomes the QObject parent, yet the unique_ptr still deletes the dialog,
        // also when a check returns early; a deleted child leaves its parent's list, so it is not
        // deleted twice.
        dialog->setParent(popupOverlay());
        // Properties go in between beginCreate() and completeCreate(), so that bindings and
        // completion handlers already see them.
        component.setInitialProperties(dialog.get(), properties);
        component.completeCreate();
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "open"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Layouts place their items during polish; widths read earlier could be out of date.
        QQuickTest::qWaitForPolish(window());

        auto *footer = dialog->property("footer").value<QQuickItem *>();
        QVERIFY(footer);
        const QList<QQuickItem *> buttons = shownButtons(footer);
        // Without this, a footer with no shown button would pass the loop below unchecked.
        QVERIFY(!buttons.isEmpty());
        const QRectF row = sceneRect(footer);
        for (QQuickItem *button : buttons) {
            const QString text = button->property("text").toString();
            // The implicit width is what the button asks for to show its whole label: one asking
            // for 120.4 passes at 120 and fails at 119.
            QVERIFY2(button->width() >= button->implicitWidth() - 0.5,
                     qPrintable(QStringLiteral("%1 is %2 wide of its %3").arg(text).arg(button->width())
                                        .arg(button->implicitWidth())));
            QVERIFY2(row.contains(sceneRect(button)), qPrintable(text));
        }
        shoot(QStringLiteral("dialog-buttons-400-") + QFileInfo(document).baseName());
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "close"));
        // Waits for visible, not opened, because opened already turns false when the closing
        // transition starts, and the dialog is destroyed on return.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void theWindowsSizeAndPlaceAreKept()
    {
        resize(1000, 720);
        window()->setPosition(40, 30);
        // The position is set last and polled for; the width is then read once and has to be
        // stored by that time.
        QTRY_COMPARE(QSettings().value(QStringLiteral("window/x")).toInt(), 40);
        QCOMPARE(QSettings().value(QStringLiteral("window/width")).toInt(), 1000);
        QVERIFY(restart());
        // window() is asked again after the restart, so the comparison is with the window the
        // program shows now.
        QTRY_COMPARE(window()->size(), QSize(1000, 720));
        QCOMPARE(window()->position(), QPoint(40, 30));
    }
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
