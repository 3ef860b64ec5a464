// The completion object itself: its vocabulary, its properties, how it
// follows the editor's cursor, and what it does when the editor's text goes
// first.

#include "scripts/codecompletion.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// A TextEdit of the interface, without a window, as the editor hands its
// document over.
std::unique_ptr<QQuickItem> textEdit(QQmlEngine &engine, const QString &text)
{
    // The component compiles from the in-memory source with an empty base URL, so no file is read.
    // The engine has to outlive the item made here, which is why the tests declare the engine
    // first and the item after it.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextEdit {}", QUrl());
    // create() hands over an object without a parent, so the unique_ptr is its owner and resetting
    // it destroys the TextEdit at once. If the source fails to compile the pointer is null, which
    // callers check with QVERIFY before going on.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (item)
        item->setProperty("text", text);
    return item;
}

// The wrapper belongs to the TextEdit, not to the caller: it may be used while the item lives and
// must not be deleted. The item must not be null here.
QQuickTextDocument *documentOf(QQuickItem *edit)
{
    return edit->property("textDocument").value<QQuickTextDocument *>();
}

} // namespace

class TestCodeCompletion : public QObject
{
    Q_OBJECT

private slots:
    // Pins the size of each table, so adding or removing an entry means changing the count here as
    // well. The key check guards the rule that a record's name is the key it is stored under.
    void theVocabularyHasItsTables()
    {
        CodeCompletion completion;
        QCOMPARE(completion.classes().count(), 19);
        QCOMPARE(completion.attachedClasses().count(), 5);
        QCOMPARE(completion.jsClasses().count(), 2);
        QCOMPARE(completion.keywords().count(), 2);
        QCOMPARE(completion.jsKeywords().count(), 7);
        // QCOMPARE leaves the function it stands in on a failure, here the lambda. A wrong key
        // therefore fails the test but still lets the remaining tables be checked.
        const auto checkKeys = [](const QHash<QString, ClassInfo> &table) {
            for (auto record = table.constBegin(); record != table.constEnd(); ++record)
                QCOMPARE(record->name, record.key());
        };
        checkKeys(completion.classes());
        checkKeys(completion.attachedClasses());
        checkKeys(completion.jsClasses());
    }

    // The lists are compared in order, so the rows pin the order of the names in a record and not
    // just their presence. Rows with found set to false expect four empty lists.
    void namesAreLookedUpInTheirTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QStringList>("readOnlyProperties");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QStringList>("events");

        QTest::newRow("Thing, the type") << "classes" << "Thing" << true << QStringList{"id", "thingId"}
                                         << QStringList{"name"} << QStringList{"executeAction", "setStateValue"}
                                         << QStringList{"onEventTriggered", "onStateValueChanged", "onActionExecuted"};
        // Alarm stands in two tables with unrelated records: here the type with its own
        // properties, in the attached table the names of the days. A lookup in the wrong table
        // would show at once.
        QTest::newRow("Alarm, the type") << "classes" << "Alarm" << true
                                         << QStringList{"id", "time", "endTime", "weekDays"} << QStringList{"active"}
                                         << QStringList() << QStringList{"onTriggered", "onActiveChanged"};
        QTest::newRow("Alarm, the attached days")
                << "attachedClasses" << "Alarm" << true
                << QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "AllDays"}
                << QStringList() << QStringList() << QStringList();
        QTest::newRow("Component is no type") << "classes" << "Component" << false << QStringList() << QStringList()
                                              << QStringList() << QStringList();
        QTest::newRow("Component, the attached handlers")
                << "attachedClasses" << "Component" << true << QStringList() << QStringList() << QStringList()
                << QStringList{"onCompleted", "onDestruction", "onDestroyed"};
        QTest::newRow("Timer: running assignable")
                << "classes" << "Timer" << true << QStringList{"id", "interval", "running", "repeat"} << QStringList()
                << QStringList{"start", "stop", "restart"} << QStringList{"onTriggered"};
        // Timer lists "running" among the assignable properties, while the animation lists it as
        // read-only. The two rows together keep the distinction from being lost when the tables
        // are edited.
        QTest::newRow("ColorAnimation: running read-only")
                << "classes" << "ColorAnimation" << true
                << QStringList{"id", "target", "targets", "property", "properties", "value", "from", "to", "easing",
                               "exclude", "duration", "alwaysRunToEnd", "loops"}
                << QStringList{"paused", "running"} << QStringList{"start", "stop", "pause", "resume", "complete"}
                << QStringList{"onStarted", "onStopped", "onFinished", "onRunningChanged"};
        QTest::newRow("Repeater has no id") << "classes" << "Repeater" << true << QStringList{"model", "delegate"}
                                            << QStringList{"count"} << QStringList{"itemAt"}
                                            << QStringList{"onCountChanged"};
        // An empty record is not a missing one: ListElement is found although its four lists are
        // empty, where Component in the same table is not found.
        QTest::newRow("ListElement, empty") << "classes" << "ListElement" << true << QStringList() << QStringList()
                                            << QStringList() << QStringList();
        QTest::newRow("console") << "jsClasses" << "console" << true << QStringList() << QStringList()
                                 << QStringList{"log", "warn"} << QStringList();
        QTest::newRow("JSON") << "jsClasses" << "JSON" << true << QStringList() << QStringList()
                              << QStringList{"stringify", "parse", "hasOwnProperty", "isPrototypeOf", "toString",
                                             "valueOf", "toLocaleString", "propertyIsEnumerable"}
                              << QStringList();
        QTest::newRow("names compare exactly") << "jsClasses" << "Console" << false << QStringList() << QStringList()
                                               << QStringList() << QStringList();
    }

    void namesAreLookedUpInTheirTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QStringList, properties);
        QFETCH(QStringList, readOnlyProperties);
        QFETCH(QStringList, methods);
        QFETCH(QStringList, events);

        CodeCompletion completion;
        // Any table name other than the first two falls through to the script objects, so a
        // misspelt name in a row would silently test jsClasses.
        const QHash<QString, ClassInfo> &records = table == "classes"           ? completion.classes()
                                                   : table == "attachedClasses" ? completion.attachedClasses()
                                                                                : completion.jsClasses();
        // Whether the name is there has to be asked separately: value() gives a default record for
        // a missing key, which looks the same as the empty record of ListElement.
        QCOMPARE(records.contains(name), found);
        const ClassInfo record = records.value(name);
        QCOMPARE(record.properties, properties);
        QCOMPARE(record.readOnlyProperties, readOnlyProperties);
        QCOMPARE(record.methods, methods);
        QCOMPARE(record.events, events);
    }

    // Checks the number of errors and both ends of the list, which catches a lost or appended
    // entry without repeating the 27 names.
    void theThingErrorsAreAttachedToThing()
    {
        CodeCompletion completion;
        const QStringList errors = completion.attachedClasses().value("Thing").properties;
        QCOMPARE(errors.count(), 27);
        QCOMPARE(errors.first(), QString("ThingErrorNoError"));
        QCOMPARE(errors.last(), QString("ThingErrorTimeout"));
    }

    // The inserted text is not always the keyword: "while" becomes "while " with a blank, so that
    // typing can go on, but "for" and "var" stay as they are.
    void keywordsInsertTheirText_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("inserted");

        QTest::newRow("for, no blank") << "jsKeywords" << "for" << "for";
        QTest::newRow("var, no blank") << "jsKeywords" << "var" << "var";
        QTest::newRow("while, a blank") << "jsKeywords" << "while" << "while ";
        QTest::newRow("do, a blank") << "jsKeywords" << "do" << "do ";
        QTest::newRow("if, a blank") << "jsKeywords" << "if" << "if ";
        QTest::newRow("else, a blank") << "jsKeywords" << "else" << "else ";
        QTest::newRow("print") << "jsKeywords" << "print" << "print";
        QTest::newRow("property") << "keywords" << "property" << "property ";
        QTest::newRow("function") << "keywords" << "function" << "function ";
    }

    void keywordsInsertTheirText()
    {
        QFETCH(QString, table);
        QFETCH(QString, keyword);
        QFETCH(QString, inserted);

        CodeCompletion completion;
        // A keyword missing from its table gives an empty string, which differs from the expected
        // text in each row and so fails the comparison.
        const QHash<QString, QString> &keywords = table == "keywords" ? completion.keywords() : completion.jsKeywords();
        QCOMPARE(keywords.value(keyword), inserted);
    }

    // The setters compare with the present value before they emit. No engine and no quick document
    // are the initial state, and 0 is where the cursor stands once a document is set, so none of
    // the four calls is a change.
    void settingTheSameValuesAgainEmitsNothing()
    {
        CodeCompletion completion;
        QTextDocument document(QStringLiteral("Item {}"));
        completion.setTextDocument(&document);
        // The spies start after the first setTextDocument(), so whatever that call emits is not
        // counted.
        QSignalSpy engineChanged(&completion, &CodeCompletion::engineChanged);
        QSignalSpy documentChanged(&completion, &CodeCompletion::documentChanged);
        QSignalSpy moved(&completion, &CodeCompletion::cursorPositionChanged);
        completion.setEngine(nullptr);
        completion.setTextDocument(&document);
        completion.setDocument(nullptr);
        completion.setCursorPosition(0);
        QCOMPARE(engineChanged.count() + documentChanged.count() + moved.count(), 0);
    }

    // The caller already knows the position it sets, so the setter reports nothing back. The text
    // has 7 characters: 4 is taken, while 99 is refused rather than clamped to the end, and the
    // earlier 4 stays.
    void aNewCursorPositionIsTakenSilently()
    {
        QTextDocument document(QStringLiteral("Item {}"));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QSignalSpy moved(&completion, &CodeCompletion::cursorPositionChanged);
        completion.setCursorPosition(4);
        QCOMPARE(completion.cursorPosition(), 4);
        QCOMPARE(moved.count(), 0);
        // Outside the text it is refused.
        completion.setCursorPosition(99);
        QCOMPARE(completion.cursorPosition(), 4);
    }

    // With no document there is no valid position, not even 0, and setting one leaves -1 in place
    // instead of keeping 2 for a document that may come later.
    void withoutADocumentTheCursorIsNone()
    {
        CodeCompletion completion;
        QCOMPARE(completion.cursorPosition(), -1);
        completion.setCursorPosition(2);
        QCOMPARE(completion.cursorPosition(), -1);
    }

    // The order matters to listeners: the new document is known before its cursor is reported. The
    // second handler reads the position during the signal, so the 0 in its text also shows that
    // the value is stored before it is announced.
    void aDocumentIsAnnouncedThenItsCursorAtTheStart()
    {
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> edit = textEdit(engine, QStringLiteral("Item {}"));
        QVERIFY(edit);
        CodeCompletion completion;
        QStringList emitted;
        connect(&completion, &CodeCompletion::documentChanged, this, [&]() { emitted << "documentChanged"; });
        connect(&completion, &CodeCompletion::cursorPositionChanged, this, [&]() {
            emitted << QStringLiteral("cursorPositionChanged %1").arg(completion.cursorPosition());
        });
        completion.setDocument(documentOf(edit.get()));
        QCOMPARE(emitted, (QStringList{"documentChanged", "cursorPositionChanged 0"}));
        QCOMPARE(completion.document(), documentOf(edit.get()));
        QCOMPARE(completion.textDocument(), documentOf(edit.get())->textDocument());
    }

    // The filter of the model and the current word are one value. The signal covers the case
    // setting too: the first call changes the word, the second just the case sensitivity, the
    // third nothing, which makes 2.
    void theFilterIsTheCurrentWord()
    {
        CodeCompletion completion;
        QSignalSpy currentWordChanged(&completion, &CodeCompletion::currentWordChanged);
        completion.model()->setFilter("ti", true);
        completion.model()->setFilter("ti", false);
        completion.model()->setFilter("ti", false);
        QCOMPARE(currentWordChanged.count(), 2);
        QCOMPARE(completion.currentWord(), QString("ti"));
    }

    // The cursor starts at 0 and is taken along by an edit made through another QTextCursor. The
    // insertion at 6 adds 10 characters, a line break, four blanks and "id: x", so both cursors
    // end at 16.
    void theWorkingCursorFollowsTheEditorsEdits()
    {
        QTextDocument document(QStringLiteral("Item {\n}"));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QTextCursor editor(&document);
        editor.setPosition(6);
        editor.insertText(QStringLiteral("\n    id: x"));
        QCOMPARE(completion.cursorPosition(), editor.position());
        editor.setPosition(0);
        // A move without an edit is not reported by the document.
        QCOMPARE(completion.cursorPosition(), 16);
    }

    // Replacing the document must also end the link to the old one. The insertion leaves the first
    // document's cursor at 5; if it were still followed, the position in "xyz" would no longer be
    // 1.
    void anEarlierDocumentNoLongerMovesTheCursor()
    {
        QTextDocument first(QStringLiteral("abc"));
        QTextDocument second(QStringLiteral("xyz"));
        CodeCompletion completion;
        completion.setTextDocument(&first);
        completion.setTextDocument(&second);
        completion.setCursorPosition(1);
        QTextCursor(&first).insertText(QStringLiteral("more "));
        QCOMPARE(completion.textDocument(), &second);
        QCOMPARE(completion.cursorPosition(), 1);
    }

    // The document lives on the heap so that it can be destroyed while the completion still
    // exists. Afterwards the operations do nothing and the queries give their "none" values: an
    // invalid block and an empty list.
    void aTextDocumentThatGoesFirstIsNone()
    {
        auto document = std::make_unique<QTextDocument>(QStringLiteral("Item {\n    id: x\n}"));
        CodeCompletion completion;
        completion.setTextDocument(document.get());
        completion.setCursorPosition(8);
        document.reset();

        QCOMPARE(completion.textDocument(), nullptr);
        QCOMPARE(completion.cursorPosition(), -1);
        // Made after the document has gone, so it counts what the calls below emit and not what
        // the destruction itself may have emitted.
        QSignalSpy moved(&completion, &CodeCompletion::cursorPositionChanged);
        completion.update();
        completion.newLine();
        completion.indent(0, 4);
        completion.toggleComment(0, 4);
        completion.moveCursor(CodeCompletion::MoveOperationPreviousWord);
        QCOMPARE(completion.getBlockInfo(8).valid, false);
        QVERIFY(completion.getIds().isEmpty());
        QCOMPARE(moved.count(), 0);
    }

    void theEditorsTextThatGoesFirstIsNone()
    {
        // As the page is torn down: the TextEdit before the object.
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> edit = textEdit(engine, QStringLiteral("Item {\n    id: x\n}"));
        QVERIFY(edit);
        CodeCompletion completion;
        completion.setDocument(documentOf(edit.get()));
        completion.setCursorPosition(8);
        // Takes the quick document and the text inside it along with the TextEdit. Both pointers
        // held by the completion have to become null, since either one would dangle.
        edit.reset();

        QCOMPARE(completion.document(), nullptr);
        QCOMPARE(completion.textDocument(), nullptr);
        QCOMPARE(completion.cursorPosition(), -1);
        completion.update();
        // Row 0 is asked for although there is no text to insert into, so complete() has to cope
        // with a missing document like the other editing calls.
        completion.complete(0);
        completion.closeBlock();
        completion.insertAfterCursor(QStringLiteral("}"));
        QCOMPARE(completion.openingBlocksBefore(8), 0);
        QCOMPARE(completion.getBlockPosition(QStringLiteral("x")), -1);
    }
};

// Supplies a main() with a GUI application, which the TextEdit needs even without a window. The
// moc file is included below because the Q_OBJECT class is declared in this source and not in a
// header.
QTEST_MAIN(TestCodeCompletion)

#include "tst_codecompletion.moc"
