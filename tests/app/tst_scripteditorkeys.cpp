// The script editor's completion box and editing keys, typed into the
// editor of a new script against the test server: a candidate chosen with
// Return, Return after an opening brace, Tab and Backtab over lines,
// commenting and uncommenting, and a click on an error of the server.
//
// With ZINTU_SCREENSHOT_DIR set, the editor with the box open over the
// home's things, and over what a block may declare, is saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include <QQuickItem>
#include <QtTest>

class TestScriptEditorKeys : public InterfaceTest
{
    Q_OBJECT

private:
    QObject *editor() { return find(QStringLiteral("scriptEditor")); }
    QString text() { return editor()->property("text").toString(); }
    int cursor() { return editor()->property("cursorPosition").toInt(); }
    QObject *box() { return find(QStringLiteral("completionBox")); }
    bool boxOpen() { return box()->property("opened").toBool(); }

    void setText(const QString &text, int cursor)
    {
        set(QStringLiteral("scriptEditor"), "text", text);
        set(QStringLiteral("scriptEditor"), "cursorPosition", cursor);
    }

    void select(int from, int to)
    {
        QVERIFY(QMetaObject::invokeMethod(editor(), "select", Q_ARG(int, from), Q_ARG(int, to)));
    }

    std::pair<int, int> selection()
    {
        return {editor()->property("selectionStart").toInt(), editor()->property("selectionEnd").toInt()};
    }

    // The display texts of the box's rows, in its order.
    QStringList rows()
    {
        QStringList texts;
        QObject *list = find(QStringLiteral("completionList"));
        const int count = list->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            // Rows out of view have no item.
            QObject *label = item ? find(QStringLiteral("completionText"), item) : nullptr;
            if (label)
                texts << label->property("text").toString();
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_scripts"))));
        click(entry);
        QObject *add = nullptr;
        QTRY_VERIFY((add = find(QStringLiteral("addScriptButton"))));
        click(add);
        QTRY_VERIFY(find(QStringLiteral("scriptEditorPage")));
        QTRY_VERIFY(!editor()->property("readOnly").toBool());
        QVERIFY(QMetaObject::invokeMethod(editor(), "forceActiveFocus"));
        QTRY_VERIFY(focusIsIn(QStringLiteral("scriptEditor")));
    }

    void aCandidateIsChosenWithReturn()
    {
        setText(QStringLiteral("Item {\n    \n}\n"), 11);
        type(QStringLiteral("Tim"));
        QVERIFY(!boxOpen());
        key(Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(boxOpen());
        QCOMPARE(rows(), QStringList{QStringLiteral("Timer")});
        key(Qt::Key_Return);
        QTRY_VERIFY(!boxOpen());
        QCOMPARE(text(), QStringLiteral("Item {\n    Timer {}\n}\n"));
        // Between the braces.
        QCOMPARE(cursor(), 18);
    }

    void returnAfterAnOpeningBraceOpensTheBlock()
    {
        // As a chosen Timer leaves it: the cursor between its braces.
        setText(QStringLiteral("Item {\n    Timer {}\n}\n"), 18);
        key(Qt::Key_Return);
        QCOMPARE(text(), QStringLiteral("Item {\n    Timer {\n        \n    }\n}\n"));
        QCOMPARE(cursor(), 27);

        // A typed brace brings its closing one, and Return opens it.
        type(QStringLiteral("ThingState {"));
        QCOMPARE(text(), QStringLiteral("Item {\n    Timer {\n        ThingState {}\n    }\n}\n"));
        key(Qt::Key_Return);
        QCOMPARE(text(), QStringLiteral("Item {\n    Timer {\n        ThingState {\n            \n        }\n    }\n}\n"));
        QCOMPARE(cursor(), 52);
    }

    void aThingIsOfferedAfterThingIdAndItsNameGoesWhenChosen()
    {
        // Inside a ThingState's block.
        setText(QStringLiteral("Item {\n    Timer {\n        ThingState {\n            \n        }\n    }\n}\n"), 52);
        type(QStringLiteral("thingId: \""));
        // Offered at once.
        QTRY_VERIFY(boxOpen());
        QCOMPARE(rows().value(0), QStringLiteral("Bathroom thermostat"));
        shoot(QStringLiteral("script-editor-completion"));
        // Blanks belong to a thing's name.
        type(QStringLiteral("Living ro"));
        QTRY_COMPARE(rows(), QStringList{QStringLiteral("Living room light")});
        QObject *row = find(QStringLiteral("completionRow_Living room light"));
        QVERIFY(row);
        QCOMPARE(row->property("iconSource").toString(), QStringLiteral("qrc:/ui/icons/light.svg"));

        key(Qt::Key_Return);
        QTRY_VERIFY(!boxOpen());
        const QString line = QStringLiteral("            thingId: \"")
                             + server().home().thingId(QStringLiteral("Living room light")).toString()
                             + QStringLiteral("\" // Living room light");
        QCOMPARE(text().split(QLatin1Char('\n')).value(3), line);
    }

    void aClickOnARowChoosesIt()
    {
        setText(QStringLiteral("Item {\n    Timer {\n        \n    }\n}\n"), 27);
        // Everything a Timer's block may declare.
        key(Qt::Key_Space, Qt::ControlModifier);
        QTRY_VERIFY(boxOpen());
        QCOMPARE(rows().mid(0, 3),
                 (QStringList{QStringLiteral("id"), QStringLiteral("interval"), QStringLiteral("repeat")}));
        shoot(QStringLiteral("script-editor-completion-words"));
        type(QStringLiteral("re"));
        QCOMPARE(rows(), QStringList{QStringLiteral("repeat")});
        QObject *row = find(QStringLiteral("completionRow_repeat"));
        QVERIFY(row);
        tap(row);
        QTRY_VERIFY(!boxOpen());
        QCOMPARE(text(), QStringLiteral("Item {\n    Timer {\n        repeat: \n    }\n}\n"));
    }

    void tabAndBacktabOverThreeLines()
    {
        setText(QStringLiteral("Item {\nid: a\nb: 1\nc: 2\n}\n"), 7);
        // From the middle of the first line to the middle of the third.
        select(9, 20);
        key(Qt::Key_Tab);
        QCOMPARE(text(), QStringLiteral("Item {\nid    : a\n    b: 1\n    c: 2\n}\n"));
        setText(QStringLiteral("Item {\n    id: a\n    b: 1\n    c: 2\n}\n"), 7);
        select(7, 30);
        key(Qt::Key_Backtab);
        QCOMPARE(text(), QStringLiteral("Item {\nid: a\nb: 1\nc: 2\n}\n"));
        // Without a selection: four blanks at the cursor, which stays after them.
        set(QStringLiteral("scriptEditor"), "cursorPosition", 9);
        key(Qt::Key_Tab);
        QCOMPARE(text(), QStringLiteral("Item {\nid    : a\nb: 1\nc: 2\n}\n"));
        QCOMPARE(cursor(), 13);
    }

    void linesAreCommentedAndUncommented()
    {
        setText(QStringLiteral("Item {\n    id: a\n    b: 1\n}\n"), 0);
        select(7, 25);
        key(Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(text(), QStringLiteral("Item {\n//    id: a\n//    b: 1\n}\n"));
        // The changed lines are selected again.
        QCOMPARE(selection(), std::make_pair(7, 29));
        key(Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(text(), QStringLiteral("Item {\n    id: a\n    b: 1\n}\n"));
        QCOMPARE(selection(), std::make_pair(7, 25));
    }

    void aClickOnAnErrorGoesToItsLine()
    {
        setText(QStringLiteral("Item {\n}\n}\nx\n"), 0);
        set(QStringLiteral("scriptNameField"), "text", QStringLiteral("Unbalanced"));
        QObject *deploy = find(QStringLiteral("deployButton"));
        QTRY_VERIFY(deploy->property("enabled").toBool());
        click(deploy);
        QObject *error = nullptr;
        QTRY_VERIFY((error = find(QStringLiteral("deployError"))));
        const QString message = error->property("text").toString();
        QCOMPARE(message, QStringLiteral("3: Unbalanced braces"));
        tap(error);
        QTRY_COMPARE(cursor(), 9);
        QVERIFY(focusIsIn(QStringLiteral("scriptEditor")));
    }
};

QTEST_MAIN(TestScriptEditorKeys)
#include "tst_scripteditorkeys.moc"
