/*
 * Checks what CodeCompletion reads out of a script: the block around a position with its type,
 * statements and functions, the declared ids with their types and positions, and the balance of
 * braces on either side of a position. The scans work on words, lines and braces and do not parse
 * the language, and many rows pin down what follows from that, for instance for one-line blocks or
 * for braces in strings. Scripts carry marks that are taken out before the document is made: | for
 * the position asked about, ^ and $ for the expected start and end of the block. Each test builds
 * its own document and completion, and setTextDocument() comes before the scans, apart from the
 * test of a completion without one.
 */
#include "scripts/codecompletion.h"

#include "scripttext.h"

#include <QTextDocument>
#include <QtTest>

namespace {

using PropertyValues = QHash<QString, QString>;

const QString lampId = QStringLiteral("{a43b6b7a-308a-5467-961b-67add2c39e66}");

// The example of a ThingAction block with a function inside it.
QString thingAction(const QString &cursorLine)
{
    // The start mark is right behind the opening brace and the end mark right behind the closing
    // one, as the block's start and end are reported. Both strings are passed to one arg() call,
    // which fills them in a single pass, so a percent sign in the second cannot be taken for a
    // place marker. The cursor line continues the line of actionName.
    return QStringLiteral("ThingAction {^\n"
                          "    id: lampAction\n"
                          "    thingId: \"%1\" // Garage wallbox\n"
                          "    actionName: \"power\"%2\n"
                          "    function toggle() {\n"
                          "        x: 1\n"
                          "    }\n"
                          "}$\n")
            .arg(lampId, cursorLine);
}

// Holds the cases that the id tests share: a name declared twice in blocks of different types, a
// block on one line, and the words width, hidden and valid, which contain the letters id without
// being the word.
const QString ids = QStringLiteral("Item {\n"
                                   "    id: root\n"
                                   "    width: 5\n"
                                   "    ThingAction {\n"
                                   "        id: lamp\n"
                                   "    }\n"
                                   "    Timer {\n"
                                   "        id: lamp\n"
                                   "        // hidden: valid\n"
                                   "    }\n"
                                   "    Alarm { id: wake }\n"
                                   "}\n");

} // namespace

class TestCodeCompletionScans : public QObject
{
    Q_OBJECT

private slots:
    // A row without ^ or $ expects the value that a missing mark gives, so the same comparison
    // covers blocks that have no start or no end.
    void theBlockAroundAPosition_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<PropertyValues>("propertyValues");
        QTest::addColumn<QStringList>("functionNames");

        // Values come without their quotes and without a comment behind them, so thingId is the
        // bare id. The x of the function is left out, as it belongs to an inner block.
        QTest::newRow("the example: the block's own statements, not the function's")
                << thingAction(QStringLiteral("|")) << true << "ThingAction"
                << PropertyValues{{"id", "lampAction"}, {"thingId", lampId}, {"actionName", "power"}}
                << QStringList{"toggle"};
        // Going back from the position, the closing braces of Timer and ThingState cancel their
        // opening ones, and the first brace left over is Item's. Statements are collected from the
        // whole block, so level counts although it comes after the position.
        QTest::newRow("a sibling block closed before the position is passed over")
                << "Item {^\n    Timer {\n        interval: 5\n    }\n    ThingState {\n        value: 1\n    }\n"
                   "    |\n    property int level: 5\n}$\n"
                << true << "Item" << PropertyValues{{"level", "5"}} << QStringList();
        QTest::newRow("inside the second of two siblings")
                << "Item {\n    Timer {\n        interval: 5\n    }\n    ThingState {^\n        value: 1|\n    }$\n}\n"
                << true << "ThingState" << PropertyValues{{"value", "1"}} << QStringList();
        QTest::newRow("nested blocks closed before the position")
                << "Item {^\n    A {\n        B {\n        }\n    }\n    |\n}$" << true << "Item" << PropertyValues()
                << QStringList();
        // The type is the last word of the line that opens the block. With everything on one line
        // that word is the closing brace, which also stays in the last value. Statements on one
        // line are split at the semicolon.
        QTest::newRow("a one-line block is one line, its type the closing brace")
                << "Timer {^ interval: 500;| running: true }$" << true << "}"
                << PropertyValues{{"interval", "500"}, {"running", "true }"}} << QStringList();
        // Inner blocks are left out when they span several lines. This one opens and closes within
        // a line, so its statements end up among those of Item.
        QTest::newRow("a one-line block inside a block is read with it")
                << "Item {^\n    Timer { interval: 500; running: true }\n    |\n}$" << true << "Item"
                << PropertyValues{{"interval", "500"}, {"running", "true }"}} << QStringList();
        // The name is the last word before the colon, so "property int" is dropped. A line with a
        // second colon and a name with a dot give no entry at all.
        QTest::newRow("a typed property, a second colon, a grouped property")
                << "Item {^\n    property int level: 5\n    text: \"12:30\"\n    anchors.fill: parent|\n}$" << true
                << "Item" << PropertyValues{{"level", "5"}} << QStringList();
        QTest::newRow("a later statement replaces the value")
                << "Item {^\n    x: 1\n    x: 2 // two\n|}$" << true << "Item" << PropertyValues{{"x", "2"}}
                << QStringList();
        // Reading starts with the line of the opening brace, so the handler appears as a statement
        // of its own block with the brace as its value. For the same reason a function lists
        // itself in the rows below.
        QTest::newRow("a handler block")
                << "Timer {\n    onTriggered: {^\n        var x = 1|\n    }$\n}" << true << "onTriggered:"
                << PropertyValues{{"onTriggered", "{"}} << QStringList();
        QTest::newRow("a function without parameters")
                << "Item {\n    function toggle() {^\n        |\n    }$\n}" << true << "toggle()" << PropertyValues()
                << QStringList{"toggle"};
        // The last word of the line again: a blank between the parameters cuts the type down to
        // "b)".
        QTest::newRow("a function with parameters: the last word of its line")
                << "Item {\n    function set(a, b) {^\n        |\n    }$\n}" << true << "b)" << PropertyValues()
                << QStringList{"set"};
        // Names are listed in text order, while the statement inside the first function is not
        // read.
        QTest::newRow("functions declared in the block")
                << "Item {^\n    function set(a, b) {\n        x: 1\n    }\n    function get() {\n    }\n|}$" << true
                << "Item" << PropertyValues() << QStringList{"set", "get"};
        // A block without an end is still valid and has its type, but id is not reported:
        // statements need both ends of the block.
        QTest::newRow("a block never closed: its type, no statements")
                << "Item {^\n    id: foo\n    |" << true << "Item" << PropertyValues() << QStringList();
        QTest::newRow("no opening brace before the position")
                << "id: foo|\n}" << false << "" << PropertyValues() << QStringList();
        // These two rows fix the limit: a brace counts if it is before the position, so position 5
        // in "Item {" is outside the block and 6 is inside.
        QTest::newRow("the brace right after the position does not count")
                << "Item |{\n}" << false << "" << PropertyValues() << QStringList();
        QTest::newRow("the brace right before it does")
                << "Item {^|\n}$" << true << "Item" << PropertyValues() << QStringList();
        // Quotes are not looked at, so the brace in the string opens the block that is found, and
        // the type is made of what is left of that line.
        QTest::newRow("braces in comments and strings count")
                << "Item {\n    text: \"{^ \"|\n}$" << true << "\"\""
                << PropertyValues{{"text", "{ "}} << QStringList();
    }

    void theBlockAroundAPosition()
    {
        QFETCH(QString, script);
        QFETCH(bool, valid);
        QFETCH(QString, typeName);
        QFETCH(PropertyValues, propertyValues);
        QFETCH(QStringList, functionNames);

        const ScriptText text(script);
        QTextDocument document(text.text);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        // An arbitrary position, different from the one asked about in the rows, so that a scan
        // that moved the cursor would show at the end.
        completion.setCursorPosition(3);
        // A document's revision grows with each edit, so it also reveals a change that was taken
        // back again.
        const int revision = document.revision();

        const BlockInfo block = completion.getBlockInfo(text.cursor());
        QCOMPARE(block.valid, valid);
        QCOMPARE(block.typeName, typeName);
        QCOMPARE(block.propertyValues, propertyValues);
        QCOMPARE(block.functionNames, functionNames);
        // For a row without a block both marks are absent, and start and end must then be equally
        // unset.
        QCOMPARE(block.start, text.at('^'));
        QCOMPARE(block.end, text.at('$'));
        // A scan only reads.
        QCOMPARE(document.revision(), revision);
        QCOMPARE(completion.cursorPosition(), 3);
    }

    // The brace is at 0, so neither position has it in front. The negative one must be answered
    // without reading outside the document.
    void beforeTheDocumentStartThereIsNoBlock()
    {
        QTextDocument document(QStringLiteral("{ x: 1 }"));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QCOMPARE(completion.getBlockInfo(-1).valid, false);
        QCOMPARE(completion.getBlockInfo(0).valid, false);
    }

    void theIdsOfAScript()
    {
        QTextDocument document(ids);
        CodeCompletion completion;
        completion.setTextDocument(&document);

        QStringList found;
        for (const CompletionModel::Entry &entry : completion.getIds()) {
            // An id is offered under the text it inserts; there is nothing to append and no
            // further decoration.
            QCOMPARE(entry.text, entry.displayText);
            QCOMPARE(entry.decoration, QString("id"));
            QVERIFY(entry.decorationProperty.isEmpty() && entry.trailingText.isEmpty());
            found.append(entry.text);
        }
        // Each declaration, twice declared twice, in text order.
        QCOMPARE(found, (QStringList{"root", "lamp", "lamp", "wake"}));

        // The later declaration wins; a one-line block's type is its brace.
        const QHash<QString, QString> types{{"root", "Item"}, {"lamp", "Timer"}, {"wake", "}"}};
        // A hash has one entry for a name, so the lamp in Timer replaces the one in ThingAction.
        // getBlockPosition() decides the other way and takes the first declaration.
        QCOMPARE(completion.getIdTypes(), types);
    }

    void idsAreFoundAfreshAfterEdits()
    {
        // Lines scanned once are known by their text: an edit of a line, or
        // of its neighbours, finds what a first scan would.
        QTextDocument document(ids);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        // Reduces the entries to their names, which lets the edited document and the fresh one be
        // compared as plain lists.
        const auto found = [](const CodeCompletion &scanning) {
            QStringList names;
            for (const CompletionModel::Entry &entry : scanning.getIds())
                names.append(entry.text);
            return names;
        };
        QCOMPARE(found(completion), (QStringList{"root", "lamp", "lamp", "wake"}));

        // The edits build on each other: a renamed id, a second id on a line that had one, an id
        // that loses its name, and a line split in two with an id word at its end. The last two
        // make a result depend on the following line, which is itself unchanged.
        const QList<std::pair<QString, QString>> edits{
            {"id: root", "id: top"},
            {"    Alarm { id: wake }", "    Alarm { id: wake; id: late }"},
            {"        id: lamp\n    }\n    Timer", "        id\n    }\n    Timer"},
            {"width: 5", "width: 5; x: id\n    y: 1"},
        };
        for (const auto &[before, after] : edits) {
            // An index in the plain text can be used as a cursor position, as a line break is one
            // character in both.
            const int at = int(document.toPlainText().indexOf(before));
            // Guards the table: if an earlier edit had changed the text looked for, the index
            // would be -1 and the wrong place would be edited.
            QVERIFY(at >= 0);
            QTextCursor editor(&document);
            editor.setPosition(at);
            // Keeping the anchor selects the old text, which insertText() then replaces.
            editor.setPosition(at + int(before.length()), QTextCursor::KeepAnchor);
            editor.insertText(after);
            // The reference is a completion that has never scanned before. Comparing after every
            // edit shows which one left something outdated behind.
            QTextDocument fresh(document.toPlainText());
            CodeCompletion scanning;
            scanning.setTextDocument(&fresh);
            QCOMPARE(found(completion), found(scanning));
            QCOMPARE(completion.getIdTypes(), scanning.getIdTypes());
        }
        // An id word that ends its line names what follows it: the next
        // line's indentation, nothing.
        QCOMPARE(found(completion), (QStringList{"top", "", "", "lamp", "wake", "late"}));
    }

    void whereAnIdIsDeclared_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("position");

        // The position is the one right after the name, not its start: the first lamp begins at
        // 63, so 67 is expected.
        QTest::newRow("the first of two declarations") << "lamp" << int(ids.indexOf("lamp") + 4);
        QTest::newRow("in a one-line block") << "wake" << int(ids.indexOf("wake") + 4);
        // Matching id inside "width" would not be noticed with other names, so the value of that
        // line is asked for.
        QTest::newRow("a word that only contains id") << "5" << -1;
        QTest::newRow("never declared") << "nothing" << -1;
        // A lookup that ignored case would find lamp here.
        QTest::newRow("ids compare exactly") << "Lamp" << -1;
    }

    void whereAnIdIsDeclared()
    {
        QFETCH(QString, id);
        QFETCH(int, position);

        QTextDocument document(ids);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QCOMPARE(completion.getBlockPosition(id), position);
    }

    // The scripts are not always complete blocks: ids are found by the word alone, with or without
    // a block around them.
    void idsAcrossLineEndsAndAtTheEnd_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("at the end, without a line break") << "Item { id: last" << QStringList{"last"};
        QTest::newRow("the first word of the script") << "id: first\nItem {}" << QStringList{"first"};
        QTest::newRow("ids in a comment count too") << "// id: old\nItem { id: new }" << QStringList{"old", "new"};
        QTest::newRow("lines without ids between") << "a\nb\n\nid: x\nc\nid: y" << QStringList{"x", "y"};
        // The name is looked for across the line break. Here the next line starts with foo; had it
        // started with blanks, the name would be empty, as in the test of the edits.
        QTest::newRow("an id word at a line's end names the next line's first word")
                << "x: id\nfoo: 1" << QStringList{"foo"};
        QTest::newRow("none") << "Item {\n    width: 5\n}" << QStringList();
        QTest::newRow("an empty script") << "" << QStringList();
    }

    void idsAcrossLineEndsAndAtTheEnd()
    {
        QFETCH(QString, script);
        // Hides the script of the same name at the top of the file; here it is the list of
        // expected names.
        QFETCH(QStringList, ids);

        QTextDocument document(script);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QStringList found;
        for (const CompletionModel::Entry &entry : completion.getIds())
            found.append(entry.text);
        QCOMPARE(found, ids);
    }

    // Both numbers are differences: opening minus closing braces before the position, closing
    // minus opening ones after it. When they are equal, the block at the position needs no further
    // closing brace.
    void theBracesOpenedBeforeAndClosedAfterAPosition_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("openingBefore");
        QTest::addColumn<int>("closingAfter");

        QTest::newRow("two nested blocks around the position")
                << "Item {\n    Timer {\n        |\n    }\n}" << 2 << 2;
        QTest::newRow("two open, one closed") << "Item {\n    Timer {\n        |\n    }\n" << 2 << 1;
        // The braces of A cancel each other, which leaves Item's on both sides.
        QTest::newRow("a closed sibling counts out") << "Item {\n    A { }\n    |\n}" << 1 << 1;
        // Before the position there are two opening braces and one closing, which gives 1. After
        // it one of each gives 0, although the last one is in a comment.
        QTest::newRow("braces in comments and strings count")
                << "Item { // {\n    text: \"}\"|\n}\n// {" << 1 << 0;
        // The differences are not cut off at 0, so a caller has to expect negative numbers.
        QTest::newRow("more closing than opening before") << "} }|{" << -2 << -1;
        QTest::newRow("at the start") << "|{ }" << 0 << 0;
        QTest::newRow("at the end") << "{ {|" << 2 << 0;
    }

    void theBracesOpenedBeforeAndClosedAfterAPosition()
    {
        QFETCH(QString, script);
        QFETCH(int, openingBefore);
        QFETCH(int, closingAfter);

        const ScriptText text(script);
        QTextDocument document(text.text);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        QCOMPARE(completion.openingBlocksBefore(text.cursor()), openingBefore);
        QCOMPARE(completion.closingBlocksAfter(text.cursor()), closingAfter);
    }

    // The scans return their empty results: an invalid block, empty lists, a balance of 0, and -1
    // for a position, the same as for an id that is never declared.
    void withoutADocumentNothingIsFound()
    {
        CodeCompletion completion;
        QCOMPARE(completion.getBlockInfo(0).valid, false);
        QVERIFY(completion.getIds().isEmpty());
        QVERIFY(completion.getIdTypes().isEmpty());
        QCOMPARE(completion.getBlockPosition("root"), -1);
        QCOMPARE(completion.openingBlocksBefore(0), 0);
        QCOMPARE(completion.closingBlocksAfter(0), 0);
    }
};

// Supplies main() for this test program. The moc output has to follow the class, as the class is
// declared in a .cpp file.
QTEST_MAIN(TestCodeCompletionScans)

#include "tst_codecompletionscans.moc"
