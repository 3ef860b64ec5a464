/*
 * Checks the colours and line states that ScriptSyntaxHighlighter gives to a QTextDocument. The
 * tests set a document and a background colour on the highlighter and then read the formats back
 * from the layout of each text block, since highlighting does not alter the document's own
 * character formats. An invalid QColor stands for text without a colour of its own throughout. The
 * data tables give a position as a column and a length, together with one colour for light and one
 * for dark backgrounds.
 */
#include "scripts/scriptsyntaxhighlighter.h"
#include "scripts/scriptsyntaxhighlighterprivate.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// The foreground that the highlighter gave the character; invalid where it
// gave none.
QColor colourAt(const QTextDocument &document, int line, int column)
{
    // A block is one line of the text, counted from 0.
    const QTextBlock block = document.findBlockByNumber(line);
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // A range covers its start but not its end: start 6 and length 7 mean columns 6 to 12. The
        // first range that holds the column decides.
        if (column >= range.start && column < range.start + range.length)
            return range.format.hasProperty(QTextFormat::ForegroundBrush) ? range.format.foreground().color()
                                                                          : QColor();
    }
    return QColor();
}

// The columns of the range whose colour is not the expected one.
QList<int> otherColumns(const QTextDocument &document, int line, int from, int length, const QColor &expected)
{
    // Returning the columns instead of a bool lets a failed comparison show how many columns are
    // wrong. An empty result means that the whole range has the expected colour.
    QList<int> columns;
    for (int column = from; column < from + length; ++column) {
        if (colourAt(document, line, column) != expected)
            columns.append(column);
    }
    return columns;
}

} // namespace

// Each test makes its own document and highlighter, so there is no shared state and no init(). The
// document is declared first and so outlives the highlighter that works on it.
class TestScriptSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void eachRuleColoursItsRangeInBothPalettes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");

        // Default-constructed and so invalid, which is what colourAt() returns for plain text.
        const QColor none;
        const QColor typeLight("#800080"), typeDark("#55fc49");
        const QColor propertyLight("#800000"), propertyDark("#ff5555");
        const QColor keywordLight("#80831a"), keywordDark(Qt::yellow);
        const QColor stringLight(Qt::darkGreen), stringDark("#e64ad7");
        const QColor commentLight(Qt::darkGray), commentDark(Qt::cyan);

        QTest::newRow("type name") << "Item {" << 0 << 4 << typeLight << typeDark;
        // The neighbour of the rule above: a single capital letter is not enough for a type name.
        QTest::newRow("one capital is no type name") << "x = A" << 4 << 1 << none << none;
        QTest::newRow("property with its colon") << "    width: 20" << 4 << 6 << propertyLight << propertyDark;
        QTest::newRow("dotted property") << "anchors.fill: parent" << 0 << 13 << propertyLight << propertyDark;
        QTest::newRow("import, the keyword") << "import QtQuick" << 0 << 6 << keywordLight << keywordDark;
        // "QtQuick" starts with a capital, yet it stays plain after import. The 12 columns are the
        // blank before it, its 7 letters, another blank and "2.0".
        QTest::newRow("import, the rest plain") << "import QtQuick 2.0" << 6 << 12 << none << none;
        for (const char *keyword : {"if", "else", "return", "import", "signal", "property", "function", "readonly",
                                    "alias", "for", "while", "break", "switch", "case", "default", "var", "null",
                                    "undefined", "string", "bool", "int", "real", "double", "date", "true",
                                    "false"}) {
            // The keyword stands between two plain letters and starts at column 2, after "a" and a
            // blank, so the length of the word is the length of the range.
            QTest::addRow("keyword %s", keyword) << QStringLiteral("a %1 b").arg(QLatin1String(keyword)) << 2
                                                 << int(qstrlen(keyword)) << keywordLight << keywordDark;
        }
        QTest::newRow("keyword within a word") << "x = iffy" << 4 << 4 << none << none;
        QTest::newRow("string with its quotes") << "text: \"Hello World\"" << 6 << 13 << stringLight << stringDark;
        QTest::newRow("single-quoted string") << "x = 'A b'" << 4 << 5 << stringLight << stringDark;
        QTest::newRow("thingId: with its colon") << "thingId: \"abc\"" << 0 << 8 << propertyLight << propertyDark;
        QTest::newRow("thingId's quoted value") << "thingId: \"abc\"" << 9 << 5 << stringLight << stringDark;
        // The rules overlap here: words that would be keywords elsewhere must take the colour of
        // the string around them.
        QTest::newRow("keywords in a string") << "s: \"if else\"" << 3 << 9 << stringLight << stringDark;
        QTest::newRow("line comment from the slashes") << "x = 1 // note" << 6 << 7 << commentLight << commentDark;
        QTest::newRow("line comment, before it") << "x = 1 // note" << 0 << 6 << none << none;
        QTest::newRow("words in a line comment") << "// return Item" << 0 << 14 << commentLight << commentDark;
        QTest::newRow("block comment") << "x = 1 /* note */" << 6 << 10 << commentLight << commentDark;
        QTest::newRow("block comment, before it") << "x = 1 /* note */" << 0 << 6 << none << none;
        QTest::newRow("block comments, first to last") << "a /* b */ c /* d */" << 2 << 17 << commentLight
                                                       << commentDark;
        // The 16 columns include the backslashes and run from the outer quote to the last one, so
        // an escaped quote must not end the range early.
        QTest::newRow("escaped quotes stay in the string") << "text: \"say \\\"hi\\\" now\"" << 6 << 16 << stringLight
                                                           << stringDark;
        QTest::newRow("a single quote does not end a double-quoted string")
                << "x = \"it's\" + y" << 4 << 6 << stringLight << stringDark;
        // Shows that the string ends at its double quote; the apostrophe inside it must not open
        // another string that runs on to the end of the line.
        QTest::newRow("after that string") << "x = \"it's\" + y" << 10 << 4 << none << none;
        QTest::newRow("web address, before the slashes") << "url: \"http://example.com\"" << 5 << 6 << stringLight
                                                         << stringDark;
        QTest::newRow("web address, from the slashes") << "url: \"http://example.com\"" << 11 << 14 << commentLight
                                                       << commentDark;
    }

    void eachRuleColoursItsRangeInBothPalettes()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        // Guards the table itself. Columns past the end of the text have no colour, so a row that
        // expects none would pass there without testing anything.
        QCOMPARE(from + length <= text.length(), true);

        QTextDocument document(text);
        ScriptSyntaxHighlighter highlighter;
        highlighter.setTextDocument(&document);
        // No background has been set yet, so this also fixes the light palette as the default. The
        // colours are read without returning to the event loop, so the setters have to highlight
        // before they return.
        QCOMPARE(otherColumns(document, 0, from, length, light), QList<int>());

        highlighter.setBackgroundColor(black);
        QCOMPARE(otherColumns(document, 0, from, length, dark), QList<int>());
        // Going back to white shows that no dark colour is left behind from the step before.
        highlighter.setBackgroundColor(white);
        QCOMPARE(otherColumns(document, 0, from, length, light), QList<int>());
    }

    void theBrightnessOfTheBackgroundChoosesThePalette_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("dark");

        QTest::newRow("white") << white << false;
        QTest::newRow("black") << black << true;
        // This row and the next enclose the limit: 127 is still dark and 128 is already bright.
        QTest::newRow("grey 127") << QColor(127, 127, 127) << true;
        QTest::newRow("grey 128") << QColor(128, 128, 128) << false;
        // Green and red both have one channel at 255 and two at 0, so a plain average would be 85
        // for each. They must come out differently, so the channels have to count with different
        // weights.
        QTest::newRow("pure green is bright") << QColor(0, 255, 0) << false;
        QTest::newRow("pure red is dark") << QColor(255, 0, 0) << true;
        QTest::newRow("the dark style") << QColor("#1d2127") << true;
        // This colour has no RGB components of its own and must be converted before its brightness
        // is judged. Saturation 0 and value 200 make a grey of 200.
        QTest::newRow("given as HSV") << QColor::fromHsv(0, 0, 200) << false;
    }

    void theBrightnessOfTheBackgroundChoosesThePalette()
    {
        QFETCH(QColor, background);
        QFETCH(bool, dark);
        QCOMPARE(ScriptSyntaxHighlighter::isDark(background), dark);

        QTextDocument document(QStringLiteral("Item {}"));
        ScriptSyntaxHighlighter highlighter;
        // The background is set before there is a document, so the highlighter must remember it
        // and use it once the document arrives.
        highlighter.setBackgroundColor(background);
        highlighter.setTextDocument(&document);
        QCOMPARE(colourAt(document, 0, 0), dark ? QColor("#55fc49") : QColor("#800080"));
    }

    void lineStatesTellWhatALineStartsWith_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("state");

        QTest::newRow("import") << "import QtQuick 2.0" << 1;
        // Blanks before the word do not count; the state depends on the first thing after them.
        QTest::newRow("indented import") << "   import Zintu 1.0  " << 1;
        // The word must be what the line starts with, so "ThingAction" gives 0. In the next row
        // "ActionType" gives 2, as the beginning of a word is enough.
        QTest::newRow("Action") << "    ThingAction {" << 0;
        QTest::newRow("Action at the start") << "\tActionType {" << 2;
        QTest::newRow("thingId") << "        thingId: \"{4d1b8a3e-5f2c-4e7a-b9d0-1c6e3a8f7b24}\"" << 3;
        QTest::newRow("thingId without its colon") << "thingId = 1" << 0;
        QTest::newRow("case matters") << "Import QtQuick" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void lineStatesTellWhatALineStartsWith()
    {
        QFETCH(QString, line);
        QFETCH(int, state);
        // The tested line is the middle one of three, so it becomes block 1, with a line on either
        // side that has no special start.
        QTextDocument document(QStringLiteral("Item {\n") + line + QStringLiteral("\n}"));
        ScriptSyntaxHighlighter highlighter;
        highlighter.setTextDocument(&document);
        QCOMPARE(document.findBlockByNumber(1).userState(), state);
        // QTextBlock reports -1 when no state was set, so the 0 shows that the highlighter has
        // processed this line too and given it a state.
        QCOMPARE(document.findBlockByNumber(0).userState(), 0);
    }

    void whatSpansTwoLinesIsLeftUncoloured_data()
    {
        QTest::addColumn<QString>("text");
        // Where it starts on the first line, and ends on the second.
        QTest::addColumn<int>("from");
        // The end is exclusive and counted from the start of the second line: 5 for the string
        // covers "ends" with its closing quote, columns 0 to 4.
        QTest::addColumn<int>("to");

        QTest::newRow("block comment") << "x = 1 /* starts here\nand ends */ y = 2" << 6 << 12;
        QTest::newRow("string") << "s = \"starts\nends\" " << 4 << 5;
    }

    void whatSpansTwoLinesIsLeftUncoloured()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QTextDocument document(text);
        ScriptSyntaxHighlighter highlighter;
        highlighter.setTextDocument(&document);
        // The distance from the start of the comment or string to the line break. For the string
        // row the break is at index 11 and the start at 4, which gives 7 columns.
        const int firstLength = int(text.indexOf(QLatin1Char('\n'))) - from;
        QCOMPARE(otherColumns(document, 0, from, firstLength, QColor()), QList<int>());
        QCOMPARE(otherColumns(document, 1, 0, to, QColor()), QList<int>());
    }

    void aNewBackgroundColourHighlightsTheDocumentAgain()
    {
        QTextDocument document(QStringLiteral("Item {\n    width: 20\n}"));
        ScriptSyntaxHighlighter highlighter;
        highlighter.setTextDocument(&document);
        QCOMPARE(colourAt(document, 0, 0), QColor("#800080"));

        QSignalSpy backgroundChanged(&highlighter, &ScriptSyntaxHighlighter::backgroundColorChanged);
        highlighter.setBackgroundColor(black);
        QCOMPARE(backgroundChanged.count(), 1);
        QCOMPARE(colourAt(document, 0, 0), QColor("#55fc49"));
        // A second line is checked as well, because the new palette must reach the whole document
        // and not just its first block.
        QCOMPARE(colourAt(document, 1, 4), QColor("#ff5555"));
    }

    void theSameBackgroundAgainDoesNothing()
    {
        QTextDocument document(QStringLiteral("Item {\n}"));
        ScriptSyntaxHighlighter highlighter;
        highlighter.setBackgroundColor(black);
        highlighter.setTextDocument(&document);
        // The worker is a QObject child of the highlighter. Its signal reports each line as it is
        // highlighted, which makes repeated work visible even when the colours stay the same.
        auto *worker = highlighter.findChild<ScriptSyntaxHighlighterPrivate *>();
        QVERIFY(worker);
        QSignalSpy backgroundChanged(&highlighter, &ScriptSyntaxHighlighter::backgroundColorChanged);
        QSignalSpy highlighted(worker, &ScriptSyntaxHighlighterPrivate::contentChanged);

        // A separate object with an equal value: the setter must compare colours and then neither
        // announce a change nor highlight again.
        highlighter.setBackgroundColor(QColor(0, 0, 0));
        QCOMPARE(backgroundChanged.count(), 0);
        QCOMPARE(highlighted.count(), 0);

        // Another colour of the same palette highlights again.
        highlighter.setBackgroundColor(QColor(10, 10, 10));
        QCOMPARE(backgroundChanged.count(), 1);
        // One signal for each of the two lines, so the document was gone through exactly once.
        QCOMPARE(highlighted.count(), 2);
        QCOMPARE(highlighted.at(0).at(0).toString(), QStringLiteral("Item {"));
        QCOMPARE(highlighted.at(1).at(0).toString(), QStringLiteral("}"));
    }

    void editsAreHighlightedAsTheyComeAndADetachedDocumentIsLeftPlain()
    {
        QTextDocument document(QStringLiteral("x = 1"));
        ScriptSyntaxHighlighter highlighter;
        highlighter.setTextDocument(&document);
        QCOMPARE(highlighter.textDocument(), &document);
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        // A document announces edits only once it has a layout, as every
        // shown one has.
        document.documentLayout();
        // The text "x = 1" has 5 characters, so the inserted blank takes column 5 and the slashes
        // begin at column 6, the column checked next.
        cursor.insertText(QStringLiteral(" // set"));
        QCOMPARE(colourAt(document, 0, 6), QColor(Qt::darkGray));

        // Detaching must also remove the colours already given, not just stop further
        // highlighting.
        highlighter.setTextDocument(nullptr);
        QVERIFY(!highlighter.textDocument());
        QCOMPARE(colourAt(document, 0, 6), QColor());
        cursor.insertText(QStringLiteral(" Item"));
        // The text now reads "x = 1 // set Item", and column 14 lies in the new word. It would
        // have the comment colour if the highlighter were still following the document.
        QCOMPARE(colourAt(document, 0, 14), QColor());
    }
};

// Laying out text needs fonts and with them a GUI application, so the variant without a GUI would
// not do here.
QTEST_MAIN(TestScriptSyntaxHighlighter)
#include "tst_scriptsyntaxhighlighter.moc"
