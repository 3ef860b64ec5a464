// The editing keys of the script editor. Each operation edits through the
// document and then analyses once at the cursor where it left it, as after
// any other edit.

#include "scripts/codecompletion.h"

#include "scripts/scriptsloggingcategories.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// One step of indentation is four blanks. unindentLines() tests lines for exactly this text and
// the range arithmetic uses its length, so a change here carries through to both.
const QString indentation = QStringLiteral("    ");
const QString commentMarker = QStringLiteral("//");

// The marker, after blanks only.
QRegularExpressionMatch commentOf(const QTextBlock &line)
{
    // Code before the marker rules a match out. The match ends right behind the marker, and
    // toggleComment() relies on that to find the two characters to remove.
    static const QRegularExpression comment(QStringLiteral("^[ ]*//"));
    return comment.match(line.text());
}

// To the start of the next line; false at the last one.
bool nextLine(QTextCursor &cursor)
{
    // From the end of a line a single character step crosses the line break. The last line has
    // none, so the step fails and the loops of toggleComment() end.
    cursor.movePosition(QTextCursor::EndOfLine);
    return cursor.movePosition(QTextCursor::NextCharacter);
}

} // namespace

// The index is a row of m_proxy, not of the model behind it. An index out of range is logged and
// leaves the text alone.
void CodeCompletion::complete(int index)
{
    if (index < 0 || index >= m_proxy->rowCount()) {
        qCWarning(dcCodeCompletion) << "Invalid index for completion";
        return;
    }
    QTextDocument *document = textDocument();
    if (!document)
        return;
    const CompletionModel::Entry entry = m_proxy->get(index);
    {
        // The flag gets its former value back where this scope ends, which is before
        // analyseAfterEdit() runs. Moving the analysis into the scope would run it with the flag
        // still set.
        const QScopedValueRollback<bool> editing(m_editing, true);
        m_cursor.select(QTextCursor::WordUnderCursor);
        m_cursor.removeSelectedText();

        // A thing's name may hold blanks: all of it goes, up to the quote.
        static const QRegularExpression thingId(QStringLiteral(".*thingId: \"[a-zA-ZÀ-ž0-9- ]*"));
        if (thingId.match(lineText()).hasMatch()) {
            // With "Living ro" typed after the quote, the word removal above took only "ro". The
            // search back finds the opening quote, and its cursor stands behind that quote, so
            // "Living " goes and the quote stays.
            const QTextCursor quote = document->find(QStringLiteral("\""), m_cursor.position(),
                                                     QTextDocument::FindBackward);
            if (!quote.isNull()) {
                m_cursor.setPosition(quote.position(), QTextCursor::KeepAnchor);
                m_cursor.removeSelectedText();
            }
        }

        qCDebug(dcCodeCompletion) << "inserting:" << entry.text;
        m_cursor.insertText(entry.text);
        qCDebug(dcCodeCompletion) << "inserting after cursor:" << entry.trailingText;
        m_cursor.insertText(entry.trailingText);
        // The cursor ends between the two texts: with "a(" and ")" it stands inside the
        // parentheses. An empty trailing text moves it by nothing.
        m_cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor,
                              int(entry.trailingText.length()));
    }
    emit cursorPositionChanged();
    analyseAfterEdit();
}

void CodeCompletion::insertBeforeCursor(const QString &text)
{
    if (!textDocument())
        return;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        m_cursor.insertText(text);
    }
    analyseAfterEdit();
}

void CodeCompletion::insertAfterCursor(const QString &text)
{
    if (!textDocument())
        return;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        m_cursor.insertText(text);
        // Inserting carries the cursor behind the text, so it steps back over the full length to
        // where it was.
        m_cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, int(text.length()));
    }
    emit cursorPositionChanged();
    analyseAfterEdit();
}

void CodeCompletion::newLine()
{
    if (!textDocument())
        return;
    bool closingLineAdded = false;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        // Position, line and the text before the cursor are read before the first insertion, as
        // the decisions below depend on the line as it was.
        const int position = m_cursor.position();
        qCDebug(dcCodeCompletion) << "Newline" << position;
        const QString line = m_cursor.block().text();
        const QString beforeCursor = lineText();
        // Only a block that nothing further down closes gets its brace.
        if (line.endsWith(QLatin1Char('{')) && closingBlocksAfter(position) < openingBlocksBefore(position)) {
            // With "Item {" and no brace below, 0 closing blocks stand against 1 open one and the
            // brace is added; a "}" further down makes it 1 against 1. Stepping back keeps the
            // cursor before the new brace, so the line break pushes the brace down.
            m_cursor.insertText(QStringLiteral("}"));
            m_cursor.movePosition(QTextCursor::PreviousCharacter);
        }

        // Blanks only: a tab does not indent the next line.
        static const QRegularExpression leadingBlanks(QStringLiteral("^[ ]+"));
        // Without leading blanks nothing is captured, the length is 0 and the new line starts at
        // the margin.
        const QString lineIndentation(int(leadingBlanks.match(line).capturedLength()), QLatin1Char(' '));
        m_cursor.insertText(QLatin1Char('\n') + lineIndentation);

        if (beforeCursor.endsWith(QLatin1Char('{'))) {
            m_cursor.insertText(indentation);
            // The brace may be the one just added or one that already stood behind the cursor.
            // From "    Item {" come a middle line of eight blanks and a last line "    }", with
            // the cursor at the end of the middle one.
            if (m_cursor.block().text().trimmed().endsWith(QLatin1Char('}'))) {
                m_cursor.insertText(QLatin1Char('\n') + lineIndentation);
                m_cursor.movePosition(QTextCursor::PreviousBlock);
                // PreviousBlock leads to the start of the middle line, so this step is needed to
                // get behind its blanks.
                m_cursor.movePosition(QTextCursor::EndOfLine);
                closingLineAdded = true;
            }
        }
    }
    if (closingLineAdded)
        emit cursorPositionChanged();
    analyseAfterEdit();
}

void CodeCompletion::indent(int from, int to)
{
    if (!validPosition(from))
        return;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        indentLines(from, to);
    }
    analyseAfterEdit();
}

void CodeCompletion::indentLines(int from, int to)
{
    // The lines are edited through a separate cursor. Qt shifts m_cursor along with the text, so
    // it keeps its place.
    QTextCursor cursor(textDocument());
    cursor.setPosition(from);
    // Without a range the step goes in at the position itself, also in the middle of a line.
    if (from == to) {
        cursor.insertText(indentation);
        return;
    }
    // The first step goes in at from itself, inside its line; the range
    // grows with each.
    while (cursor.position() < to) {
        cursor.insertText(indentation);
        // For lines starting at 0, 6 and 12 and a range from 0 to 12, the third line has moved to
        // 20 after two steps and so has the end, which leaves that line out.
        to += int(indentation.length());
        // In the last line the cursor stays put after its step. Without the break it and the end
        // would grow by four together and the loop would not finish.
        if (!cursor.movePosition(QTextCursor::NextBlock))
            break;
    }
}

void CodeCompletion::unindent(int from, int to)
{
    if (!validPosition(from))
        return;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        unindentLines(from, to);
    }
    analyseAfterEdit();
}

// Sets no editing flag and starts no analysis: unindent() and closeBlock() do both around it.
void CodeCompletion::unindentLines(int from, int to)
{
    QTextCursor cursor(textDocument());
    cursor.setPosition(from);
    cursor.movePosition(QTextCursor::StartOfBlock);
    const auto removeIndentation = [&cursor]() {
        // Removes whatever four characters follow, so the cursor must be at the start of a line
        // already known to begin with a full step.
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, int(indentation.length()));
        cursor.removeSelectedText();
    };
    if (from == to) {
        if (cursor.block().text().startsWith(indentation))
            removeIndentation();
        return;
    }
    // All lines or none: a line without a full step keeps the range as it
    // is.
    for (QTextBlock line = cursor.block(); line.isValid() && line.position() < to; line = line.next()) {
        if (!line.text().startsWith(indentation))
            return;
    }
    while (cursor.position() < to) {
        removeIndentation();
        // Line starts and the end shrink alike, so this loop meets the same lines as the check
        // above. With starts at 0, 10 and 20 and the end at 20, both the third line and the end
        // arrive at 12.
        to -= int(indentation.length());
        if (!cursor.movePosition(QTextCursor::NextBlock))
            break;
    }
}

void CodeCompletion::closeBlock()
{
    if (!textDocument())
        return;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        m_cursor.insertText(QStringLiteral("}"));
        // Only a brace alone on its line steps back, as in "        }" becoming "    }". Equal
        // positions select the single-line case, which leaves a line with less than a full step as
        // it is.
        if (m_cursor.block().text().trimmed() == QLatin1String("}"))
            unindentLines(m_cursor.position(), m_cursor.position());
    }
    analyseAfterEdit();
}

// One pass decides, a second one edits. If a single line lacks the marker, each line gets one at
// its very start, so a commented line then has two; the next toggle takes one off again.
void CodeCompletion::toggleComment(int from, int to)
{
    if (!validPosition(from))
        return;
    int end = to;
    {
        const QScopedValueRollback<bool> editing(m_editing, true);
        QTextCursor cursor(textDocument());
        cursor.setPosition(from);
        cursor.movePosition(QTextCursor::StartOfBlock);
        const int firstLineStart = cursor.position();

        bool allCommented = true;
        // The body runs before the range is tested, so the line of the cursor counts even when
        // from equals to.
        do {
            allCommented = allCommented && commentOf(cursor.block()).hasMatch();
        } while (nextLine(cursor) && cursor.position() < to);
        qCDebug(dcCodeCompletion) << "All lines have comments:" << allCommented;

        cursor.setPosition(firstLineStart);
        do {
            if (allCommented) {
                const QTextBlock line = cursor.block();
                const QRegularExpressionMatch comment = commentOf(line);
                // A line that the moving end takes in only now may have none.
                if (comment.hasMatch()) {
                    // Going back from behind the marker selects the marker alone. The blanks on
                    // both sides stay: "    // x" becomes "     x".
                    cursor.setPosition(line.position() + int(comment.capturedEnd()));
                    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                                        int(commentMarker.length()));
                    cursor.removeSelectedText();
                    end -= int(commentMarker.length());
                }
            } else {
                cursor.insertText(commentMarker);
                end += int(commentMarker.length());
            }
        } while (nextLine(cursor) && cursor.position() < end);
    }
    // A plain cursor does not turn into a selection. For a range, end has followed the markers put
    // in or taken out.
    if (from != to)
        emit select(from, end);
    analyseAfterEdit();
}

// Moves without editing, so it signals the new position but starts no analysis. The word moves
// ignore count and go one stop per call.
void CodeCompletion::moveCursor(CodeCompletion::MoveOperation moveOperation, int count)
{
    QTextDocument *document = textDocument();
    if (!document)
        return;
    // Stops at capitals, so that camel-case names are walked part by part.
    static const QRegularExpression previousWordStop(QStringLiteral("[A-Z\\.:\"'\\(\\)\\[\\]^ ]"));
    static const QRegularExpression nextWordStop(QStringLiteral("[A-Z\\.:\"'\\(\\)\\[\\]$ ]"));
    switch (moveOperation) {
    case MoveOperationPreviousLine:
        m_cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::MoveAnchor, count);
        break;
    case MoveOperationNextLine:
        m_cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, count);
        break;
    case MoveOperationPreviousWord: {
        // Starting one position back keeps a stop right before the cursor from being found again,
        // which would hold the cursor in place. Without the case flag the capitals in the pattern
        // would match small letters too.
        const QTextCursor found = document->find(previousWordStop, m_cursor.position() - 1,
                                                 QTextDocument::FindBackward | QTextDocument::FindCaseSensitively);
        qCDebug(dcCodeCompletion) << "found at" << found.position() << "starting at" << m_cursor.position();
        if (!found.isNull())
            m_cursor.setPosition(found.position());
        break;
    }
    case MoveOperationNextWord: {
        const QTextCursor found = document->find(nextWordStop, m_cursor.position() + 1,
                                                 QTextDocument::FindCaseSensitively);
        // The match is one character long and its cursor stands behind it, so one less lands
        // before the stop. In "fooBar" from 0 the match ends at 4 and the cursor goes to 3.
        if (!found.isNull())
            m_cursor.setPosition(found.position() - 1);
        break;
    }
    case MoveOperationAbsoluteLine:
        m_cursor.movePosition(QTextCursor::Start);
        // Lines count from 1 here: a count of 1 stays on the first line.
        m_cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, count - 1);
        break;
    default:
        return;
    }
    emit cursorPositionChanged();
}
