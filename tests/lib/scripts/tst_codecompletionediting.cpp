/*
 * Runs the editing operations of CodeCompletion on small scripts and compares the resulting text,
 * the cursor and the signals with what is expected. Most cases are rows of one table: a row gives
 * the script before, the name of an operation, its argument, the script after and the signals, and
 * a single test function turns the name into the call. Marks inside the scripts stand for
 * positions: | is the cursor, < and > the ends of a selection. A completion must have its document
 * and cursor position set before an operation is called, and the recorder is attached after that,
 * so its list holds what the operation itself emitted. The remaining tests cover rows that do not
 * exist, typing a brace followed by return, and a completion without a document.
 */
#include "scripts/codecompletion.h"

#include "scripttext.h"

#include <QTextDocument>
#include <QtTest>

namespace {

using Move = CodeCompletion::MoveOperation;

// Rows put this id into the candidate's text as well as into the expected script, so both sides
// stay equal if it is changed.
const QString lampId = QStringLiteral("{a43b6b7a-308a-5467-961b-67add2c39e66}");

// Packs one candidate into a string list so that it fits the table's QVariant column. The order is
// the one in which the test reads the fields back by index; the fourth field is empty in every
// row.
QStringList entry(const QString &text, const QString &displayText, const QString &decoration,
                  const QString &trailingText = QString())
{
    return {text, displayText, decoration, QString(), trailingText};
}

// The operation is stored as an int and cast back in the test. The count is the number of lines
// for a relative move and the line number for MoveOperationAbsoluteLine.
QVariantList move(Move operation, int count = 1)
{
    return {int(operation), count};
}

// The signals of the object in the order emitted.
class SignalRecorder : public QObject
{
public:
    // The recorder is the context object of the connections, so they end with it. It lives in the
    // same thread as the completion, so the lambdas run during the emission and the list is
    // complete as soon as the operation returns.
    explicit SignalRecorder(CodeCompletion *completion)
    {
        connect(completion, &CodeCompletion::cursorPositionChanged, this,
                [this]() { emitted.append("cursorPositionChanged"); });
        connect(completion, &CodeCompletion::select, this,
                [this](int from, int to) { emitted.append(QStringLiteral("select %1 %2").arg(from).arg(to)); });
        connect(completion, &CodeCompletion::hint, this, [this]() { emitted.append("hint"); });
    }

    // One string for an emission; select carries its two positions, as in "select 0 11", so a
    // wrong range fails the comparison too.
    QStringList emitted;
};

} // namespace

class TestCodeCompletionEditing : public QObject
{
    Q_OBJECT

private slots:
    // The argument is a QVariant because the operations take different things: a candidate, a
    // string, a move, or nothing for those that work from the cursor or the selection.
    void eachOperationChangesTheTextAndTheCursor_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("emitted");

        // Exactly one emission: an operation that announced the cursor twice would fail its row.
        const QStringList moved{"cursorPositionChanged"};
        const QStringList none;

        // The candidate's text goes before the cursor and its trailing text after it. The word
        // replaced is "ex" and not "lamp.ex", as a dot ends it.
        QTest::newRow("complete: a method, the cursor between its parentheses")
                << "    lamp.ex|" << "complete" << QVariant(entry("execute(", "execute", "method", ")"))
                << "    lamp.execute(|)" << moved;
        QTest::newRow("complete: an object type, the cursor inside its braces")
                << "    Tim|" << "complete" << QVariant(entry("Timer {", "Timer", "type", "}")) << "    Timer {|}"
                << moved;
        QTest::newRow("complete: a keyword, the cursor after it")
                << "    pro|" << "complete" << QVariant(entry("property ", "property", "keyword"))
                << "    property |" << moved;
        // The cursor splits the word into "Ti" and "mr", and both halves go. Replacing just the
        // part before the cursor would leave "Timer {|}mr".
        QTest::newRow("complete: the word is replaced as a whole")
                << "    Ti|mr" << "complete" << QVariant(entry("Timer {", "Timer", "type", "}")) << "    Timer {|}"
                << moved;
        // Inside the quotes a blank does not end what is replaced, otherwise "Garage " would stay
        // in front of the id. The opening quote stays; the closing one comes with the candidate's
        // text, followed by the name as a comment.
        QTest::newRow("complete: a thing name of two words goes up to the quote")
                << "    thingId: \"Garage wa|" << "complete"
                << QVariant(entry(lampId + "\" // Garage wallbox", "Garage wallbox", "thing"))
                << "    thingId: \"" + lampId + "\" // Garage wallbox|" << moved;
        QTest::newRow("complete: a thing right after the quote")
                << "    thingId: \"|" << "complete"
                << QVariant(entry(lampId + "\" // Garage wallbox", "Garage wallbox", "thing"))
                << "    thingId: \"" + lampId + "\" // Garage wallbox|" << moved;

        // The two insertions differ in where the cursor ends up: at 2, behind the new text, or
        // still at 1, in front of it. It is the second one, where the cursor keeps its number,
        // that emits cursorPositionChanged.
        QTest::newRow("insertBeforeCursor") << "a|b" << "insertBeforeCursor" << QVariant(".") << "a.|b" << none;
        QTest::newRow("insertAfterCursor") << "a|b" << "insertAfterCursor" << QVariant("}") << "a|}b" << moved;
        QTest::newRow("insertAfterCursor with nothing still announces the cursor")
                << "a|b" << "insertAfterCursor" << QVariant("") << "a|b" << moved;

        // Two lines are added: an inner one with the line's four blanks plus four more, and the
        // closing brace with the line's own four. The cursor then has to go back up to the inner
        // line, and the signal tells the editor so.
        QTest::newRow("newLine after an opening brace that nothing closes")
                << "    Timer {|" << "newLine" << QVariant() << "    Timer {\n        |\n    }" << moved;
        // The brace is already matched, so one indented line is enough; a second closing brace
        // here would unbalance the script.
        QTest::newRow("newLine after an opening brace closed further down")
                << "Item {|\n}" << "newLine" << QVariant() << "Item {\n    |\n}" << none;
        QTest::newRow("newLine between the braces that typing { made")
                << "    Timer {|}" << "newLine" << QVariant() << "    Timer {\n        |\n    }" << moved;
        // The new line takes over the four blanks of the line it was split from, and the rest of
        // that line follows the cursor.
        QTest::newRow("newLine in the middle of an indented line")
                << "    abc|def" << "newLine" << QVariant() << "    abc\n    |def" << none;
        // Indentation is counted in blanks: a leading tab is not carried over.
        QTest::newRow("newLine after a line indented with a tab")
                << "\tabc|" << "newLine" << QVariant() << "\tabc\n|" << none;
        // The brace has to be the last thing before the cursor. With a comment in between the line
        // counts as an ordinary one, so neither indentation nor a closing brace is added.
        QTest::newRow("newLine after a brace followed by a comment")
                << "Item { // x|" << "newLine" << QVariant() << "Item { // x\n|" << none;

        // Without a selection both ends of the range are the cursor, here 2, and the blanks go in
        // there and not at the line's start.
        QTest::newRow("indent without a selection: four blanks at the cursor")
                << "ab|c" << "indent" << QVariant() << "ab    |c" << none;
        // The first line gets its blanks where the selection starts, at 1, and the following lines
        // at their beginning. The cursor is carried along with the text after it.
        QTest::newRow("indent three lines from the middle of the first")
                << "a<bc\ndef\ngh>|i" << "indent" << QVariant() << "a    bc\n    def\n    gh|i" << none;
        QTest::newRow("indent: a selection that ends at a line's start leaves that line")
                << "<abc\n>|def" << "indent" << QVariant() << "    abc\n|def" << none;
        // Four blanks are taken from each line, so the line with six keeps two.
        QTest::newRow("unindent lines that all have four blanks, the last line too")
                << "<    a\n      b\n    c>|" << "unindent" << QVariant() << "a\n  b\nc|" << none;
        // All or nothing: the second line has two blanks, so the two lines that could be shortened
        // are left alone as well. This keeps the lines' relative indentation.
        QTest::newRow("unindent: one line short of four blanks changes nothing")
                << "<    a\n  b\n    c>|" << "unindent" << QVariant() << "    a\n  b\n    c|" << none;
        QTest::newRow("unindent without a selection")
                << "      x|" << "unindent" << QVariant() << "  x|" << none;
        QTest::newRow("unindent without a selection, fewer than four blanks")
                << "  x|" << "unindent" << QVariant() << "  x|" << none;

        // On a line of blanks the brace takes the place of the last four, one level of
        // indentation. Eight blanks become four and the brace; two blanks or a line with text lose
        // nothing.
        QTest::newRow("closeBlock on a line of blanks") << "    |" << "closeBlock" << QVariant() << "}|" << none;
        QTest::newRow("closeBlock on a deeper line")
                << "    x\n        |" << "closeBlock" << QVariant() << "    x\n    }|" << none;
        QTest::newRow("closeBlock with fewer than four blanks")
                << "  |" << "closeBlock" << QVariant() << "  }|" << none;
        QTest::newRow("closeBlock after text") << "    x|" << "closeBlock" << QVariant() << "    x}|" << none;

        // The text grows from 5 to 11 characters, two for each of three lines, and the select
        // signal carries the new end so that a second call meets the same lines.
        QTest::newRow("comment three lines, selected again six longer")
                << "<a\nb\nc>" << "toggleComment" << QVariant() << "//a\n//b\n//c" << QStringList{"select 0 11"};
        QTest::newRow("uncomment three lines, selected again six shorter")
                << "<//a\n//b\n//c>" << "toggleComment" << QVariant() << "a\nb\nc" << QStringList{"select 0 5"};
        // Lines are uncommented if every one of them has a marker. One bare line makes the call
        // add a marker everywhere, also in front of existing ones, so that a second call gives
        // back the same text: 9 characters become 15.
        QTest::newRow("one line without a comment comments all")
                << "<//a\nb\n//c>" << "toggleComment" << QVariant() << "////a\n//b\n////c"
                << QStringList{"select 0 15"};
        // The marker's two characters go and the blank behind it stays, which leaves five blanks
        // before the a, 6 characters in all.
        QTest::newRow("blanks before the marker: only the marker goes")
                << "<    // a>" << "toggleComment" << QVariant() << "     a" << QStringList{"select 0 6"};
        QTest::newRow("a marker after text is no comment")
                << "<a // b>" << "toggleComment" << QVariant() << "//a // b" << QStringList{"select 0 8"};
        // No selection means no select signal; the cursor moves with its text, from 4 to 6.
        QTest::newRow("the cursor's line alone, nothing to select again")
                << "x\nab|c" << "toggleComment" << QVariant() << "x\n//ab|c" << none;
        // The marker goes to the start of the line although the selection starts at 3, behind the
        // b. That start is reported unchanged, while the end moves by two markers, from 6 to 10.
        QTest::newRow("a selection from the middle of a line takes the whole line")
                << "a\nb<c\nd>" << "toggleComment" << QVariant() << "a\n//bc\n//d" << QStringList{"select 3 10"};

        // A move by lines ends at the start of the line it reaches; the column is not kept.
        QTest::newRow("moveCursor one line up by default")
                << "a\nb|" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousLine)) << "|a\nb"
                << moved;
        QTest::newRow("moveCursor down stops at the last line")
                << "|a\nb\nc" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextLine, 5))
                << "a\nb\n|c" << moved;
        // With no line to go to the column stays as it is, yet the signal is still emitted.
        QTest::newRow("moveCursor up on the first line stays")
                << "a|b" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousLine)) << "a|b"
                << moved;
        QTest::newRow("moveCursor to line 1 is the start")
                << "a\nb|" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationAbsoluteLine, 1)) << "|a\nb"
                << moved;
        QTest::newRow("moveCursor to line 3")
                << "a|\nb\nc" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationAbsoluteLine, 3))
                << "a\nb\n|c" << moved;
        // A line number that is too large is cut to the last line, here 9 to 2.
        QTest::newRow("moveCursor to a line after the last")
                << "a|\nb" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationAbsoluteLine, 9)) << "a\n|b"
                << moved;
        QTest::newRow("next word stops before a capital")
                << "st|ateTypeId" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextWord))
                << "state|TypeId" << moved;
        // The character right after the cursor is skipped in the search. Without that, repeating
        // the move would stay in front of the same capital for ever.
        QTest::newRow("next word passes the capital right after the cursor")
                << "state|TypeId" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextWord))
                << "stateType|Id" << moved;
        QTest::newRow("next word stops before a dot, a colon, a bracket")
                << "|a.b: c[d]" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextWord))
                << "a|.b: c[d]" << moved;
        QTest::newRow("previous word stops after a capital")
                << "stateTypeI|d" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousWord))
                << "stateT|ypeId" << moved;
        QTest::newRow("previous word passes the stop right before the cursor")
                << "x.a.|" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousWord)) << "x.|a."
                << moved;
        // When no stop is found the cursor does not jump to the end of the text in that direction;
        // it stays and is announced.
        QTest::newRow("previous word without a stop stays")
                << "abc|" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousWord)) << "abc|"
                << moved;
        QTest::newRow("next word without a stop stays")
                << "|abc" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextWord)) << "|abc" << moved;
        QTest::newRow("next word at the end stays")
                << "ab|" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationNextWord)) << "ab|" << moved;
        QTest::newRow("previous word at the start stays")
                << "|A" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperationPreviousWord)) << "|A" << moved;
        // Unlike a move that finds no target, a value that is no known operation does not even
        // emit the signal.
        QTest::newRow("an unknown move does nothing")
                << "a|b" << "moveCursor" << QVariant(move(CodeCompletion::MoveOperation(9))) << "a|b" << none;
    }

    void eachOperationChangesTheTextAndTheCursor()
    {
        QFETCH(QString, before);
        QFETCH(QString, operation);
        QFETCH(QVariant, argument);
        QFETCH(QString, after);
        QFETCH(QStringList, emitted);

        const ScriptText start(before);
        QTextDocument document(start.text);
        CodeCompletion completion;
        completion.setTextDocument(&document);
        // Rows that mark a selection but no cursor start at 0.
        completion.setCursorPosition(qMax(0, start.cursor()));
        // Without selection marks both ends fall back to the cursor, which is how the rows without
        // a selection reach indent, unindent and toggleComment.
        const int from = start.at('<') >= 0 ? start.at('<') : start.cursor();
        const int to = start.at('>') >= 0 ? start.at('>') : start.cursor();

        const SignalRecorder recorder(&completion);
        if (operation == "complete") {
            const QStringList fields = argument.toStringList();
            // The model that the completion hands out is a view on another one. Candidates go into
            // the source, while complete() takes a row of the view.
            auto *candidates = qobject_cast<CompletionModel *>(completion.model()->sourceModel());
            candidates->update({{fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4)}});
            completion.complete(0);
        } else if (operation == "insertBeforeCursor") {
            completion.insertBeforeCursor(argument.toString());
        } else if (operation == "insertAfterCursor") {
            completion.insertAfterCursor(argument.toString());
        } else if (operation == "newLine") {
            completion.newLine();
        } else if (operation == "closeBlock") {
            completion.closeBlock();
        } else if (operation == "indent") {
            completion.indent(from, to);
        } else if (operation == "unindent") {
            completion.unindent(from, to);
        } else if (operation == "toggleComment") {
            completion.toggleComment(from, to);
        } else if (operation == "moveCursor") {
            const QVariantList moveArguments = argument.toList();
            completion.moveCursor(Move(moveArguments.at(0).toInt()), moveArguments.at(1).toInt());
        } else {
            // Stops the row, so a misspelled name in the table cannot pass as an operation that
            // changes nothing.
            QFAIL("unknown operation");
        }

        const ScriptText expected(after);
        // Text and cursor are compared as one string, which makes a failure readable. If the
        // expected script marks no cursor, the actual position is put on both sides, and the text
        // alone decides.
        QCOMPARE(ScriptText::withCursor(document.toPlainText(), completion.cursorPosition()),
                 ScriptText::withCursor(expected.text, expected.cursor() >= 0 ? expected.cursor()
                                                                              : completion.cursorPosition()));
        QCOMPARE(recorder.emitted, emitted);
    }

    // There is one candidate, so 0 is the one valid row and these are its two neighbours.
    void aRowOutsideTheViewCompletesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("negative") << -1;
        QTest::newRow("after the last") << 1;
    }

    void aRowOutsideTheViewCompletesNothing()
    {
        QFETCH(int, row);
        QTextDocument document(QStringLiteral("Tim"));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        completion.setCursorPosition(3);
        qobject_cast<CompletionModel *>(completion.model()->sourceModel())
                ->update({{"Timer {", "Timer", "type", QString(), "}"}});
        // Created after the cursor is set, so that it counts what complete() emits.
        QSignalSpy moved(&completion, &CodeCompletion::cursorPositionChanged);

        // Has to be set before the call. It also demands the warning: the test fails if the
        // message does not come.
        QTest::ignoreMessage(QtWarningMsg, "Invalid index for completion");
        completion.complete(row);
        QCOMPARE(document.toPlainText(), QString("Tim"));
        QCOMPARE(moved.count(), 0);
    }

    void typingABraceAndReturnGivesThreeLines()
    {
        QTextDocument document(QStringLiteral("Item {\n    Timer "));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        // characterCount() includes the separator that ends the last block, so the last cursor
        // position is one less: 17 for 18 characters.
        completion.setCursorPosition(document.characterCount() - 1);

        // As the editor does it: the closing brace first, then the key.
        completion.insertAfterCursor(QStringLiteral("}"));
        // Stands in for the editor's own cursor. The brace inserted after the cursor left the
        // position at 17, so the typed one lands in front of it.
        QTextCursor editor(&document);
        editor.setPosition(completion.cursorPosition());
        editor.insertText(QStringLiteral("{"));
        // The position is now 18, between the two braces, where newLine() has to start to split
        // them over three lines.
        completion.setCursorPosition(editor.position());
        completion.newLine();

        QCOMPARE(ScriptText::withCursor(document.toPlainText(), completion.cursorPosition()),
                 QString("Item {\n    Timer {\n        |\n    }"));
    }

    // The candidate makes row 0 exist and the ranges are not all empty, so it is the absent
    // document that keeps these calls from doing anything.
    void withoutADocumentNoOperationDoesAnything()
    {
        CodeCompletion completion;
        qobject_cast<CompletionModel *>(completion.model()->sourceModel())
                ->update({{"Timer {", "Timer", "type", QString(), "}"}});
        const SignalRecorder recorder(&completion);

        completion.complete(0);
        completion.insertBeforeCursor(".");
        completion.insertAfterCursor("}");
        completion.newLine();
        completion.indent(0, 0);
        completion.unindent(0, 4);
        completion.closeBlock();
        completion.toggleComment(0, 3);
        completion.moveCursor(CodeCompletion::MoveOperationNextLine);
        completion.update();
        QCOMPARE(recorder.emitted, QStringList());
        // The position of a completion that was given neither a document nor a cursor.
        QCOMPARE(completion.cursorPosition(), -1);
    }
};

// Supplies main(), which runs the private slots as tests, a slot with a _data twin once for each
// row. The class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestCodeCompletionEditing)

#include "tst_codecompletionediting.moc"
