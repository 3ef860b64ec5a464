// The structure of a script as the completion and the editing operations see
// it: braces counted and lines split as they stand, in comments and strings
// too.

#include "scripts/codecompletion.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QString idWord = QStringLiteral("id");

// The statements of one line that the block reads: name: value pairs and
// function declarations.
void readLine(const QString &text, BlockInfo &info)
{
    const QStringList statements = text.split(QLatin1Char(';'));
    for (const QString &statement : statements) {
        const QStringList parts = statement.split(QLatin1Char(':'));
        if (parts.count() == 2) {
            // "property int level" names level.
            const QString name = parts.at(0).trimmed().split(QLatin1Char(' ')).last();
            // Grouped properties ("anchors.fill") are not the block's own.
            if (name.contains(QLatin1Char('.')))
                continue;
            QString value = parts.at(1).split(QStringLiteral("//")).first().trimmed();
            value.remove(QLatin1Char('"'));
            info.propertyValues.insert(name, value);
        }
        const QStringList words = statement.trimmed().split(QLatin1Char(' '));
        if (words.count() >= 2 && words.first() == QLatin1String("function"))
            info.functionNames.append(words.at(1).trimmed().section(QLatin1Char('('), 0, 0));
    }
}

QString typeNameOf(const QTextBlock &line)
{
    static const QRegularExpression brace(QStringLiteral(" *\\{ *"));
    static const QRegularExpression upToLastBlank(QStringLiteral(".* "));
    QString text = line.text();
    text.remove(brace);
    while (text.contains(QLatin1Char(' ')))
        text.remove(upToLastBlank);
    return text;
}

} // namespace

BlockInfo CodeCompletion::getBlockInfo(int position) const
{
    return blockInfo(position, true);
}

BlockInfo CodeCompletion::blockInfo(int position, bool withContents) const
{
    BlockInfo info;
    const QTextDocument *document = textDocument();
    if (!document)
        return info;
    const QString openingBrace = QStringLiteral("{");
    const QString closingBrace = QStringLiteral("}");

    QTextCursor opening = document->find(openingBrace, position, QTextDocument::FindBackward);
    QTextCursor closing = document->find(closingBrace, position, QTextDocument::FindBackward);
    // A closed sibling block before the position: both steps back pair up
    // its braces.
    while (!opening.isNull() && opening.position() < closing.position()) {
        opening = document->find(openingBrace, opening, QTextDocument::FindBackward);
        closing = document->find(closingBrace, closing, QTextDocument::FindBackward);
    }
    if (opening.isNull())
        return info;
    info.valid = true;
    info.start = opening.position();
    info.typeName = typeNameOf(opening.block());
    if (!withContents)
        return info;

    QTextCursor scan = opening;
    QTextCursor matching = opening;
    while (!scan.isNull() && matching.position() >= scan.position()) {
        scan = document->find(openingBrace, scan);
        matching = document->find(closingBrace, matching);
    }

    info.end = matching.isNull() ? -1 : matching.position();

    int depth = 0;
    QTextBlock line = opening.block();
    int lineStart = opening.position();
    while (line.isValid() && lineStart < info.end) {
        const QString text = line.text();
        const bool opens = text.contains(openingBrace) && !text.contains(closingBrace);
        const bool closes = text.contains(closingBrace) && !text.contains(openingBrace);
        if (closes) {
            --depth;
        } else {
            if (opens)
                ++depth;
            // The block's own lines, and the first line of a function
            // declared in it.
            if (depth < 2 || (depth == 2 && text.trimmed().startsWith(QLatin1String("function"))))
                readLine(text, info);
        }
        line = line.next();
        lineStart = line.position();
    }
    return info;
}

void CodeCompletion::visitIdDeclarations(const std::function<bool(const QString &, int)> &visit) const
{
    QTextDocument *document = textDocument();
    if (!document)
        return;
    // Word moves stay within a line until its end, so the scan of a line
    // from its start finds what its text alone holds, and leaves it at the
    // next line's start: lines without an id word, and lines scanned before,
    // are passed over whole. Only an id at a line's end reaches into the
    // next line; such a line is scanned every time.
    QTextCursor cursor(document);
    QTextBlock line = document->firstBlock();
    while (line.isValid()) {
        const QString text = line.text();
        if (!text.contains(idWord)) {
            line = line.next();
            continue;
        }
        const auto known = m_lineIds.constFind(text);
        if (known != m_lineIds.constEnd()) {
            for (const auto &[id, end] : *known) {
                if (!visit(id, line.position() + end))
                    return;
            }
            line = line.next();
            continue;
        }

        QList<std::pair<QString, int>> found;
        bool onlyThisLine = true;
        cursor.setPosition(line.position());
        do {
            const int before = cursor.position();
            cursor.movePosition(QTextCursor::StartOfWord);
            cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            if (cursor.selectedText() == idWord) {
                cursor.movePosition(QTextCursor::NextWord);
                cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
                const QString id = cursor.selectedText();
                onlyThisLine = onlyThisLine && cursor.block() == line;
                found.append({id, cursor.position() - line.position()});
                if (!visit(id, cursor.position()))
                    return;
            }
            cursor.movePosition(QTextCursor::NextWord);
            // Not seen, but an endless loop would freeze the editor.
            if (cursor.position() <= before && !cursor.movePosition(QTextCursor::NextCharacter))
                return;
        } while (!cursor.atEnd() && cursor.position() != cursor.block().position());
        if (cursor.atEnd())
            return;
        if (onlyThisLine) {
            // Scripts are short; a few thousand lines will do.
            if (m_lineIds.size() > 4096)
                m_lineIds.clear();
            m_lineIds.insert(text, found);
        }
        line = cursor.block();
    }
}

QList<CompletionModel::Entry> CodeCompletion::getIds() const
{
    QList<CompletionModel::Entry> ids;
    visitIdDeclarations([&ids](const QString &id, int) {
        ids.append({id, id, QStringLiteral("id"), QString(), QString()});
        return true;
    });
    return ids;
}

QHash<QString, QString> CodeCompletion::getIdTypes() const
{
    QHash<QString, QString> types;
    visitIdDeclarations([this, &types](const QString &id, int end) {
        const QString typeName = getBlockInfo(end).typeName;
        if (!typeName.isEmpty())
            types.insert(id, typeName);
        return true;
    });
    return types;
}

QString CodeCompletion::idType(const QString &id) const
{
    // getIdTypes().value(id), without looking into the blocks of the other
    // ids.
    QString type;
    visitIdDeclarations([this, &id, &type](const QString &declared, int end) {
        if (declared == id) {
            const QString typeName = getBlockInfo(end).typeName;
            if (!typeName.isEmpty())
                type = typeName;
        }
        return true;
    });
    return type;
}

int CodeCompletion::getBlockPosition(const QString &id) const
{
    int position = -1;
    visitIdDeclarations([&id, &position](const QString &declared, int end) {
        if (declared != id)
            return true;
        position = end;
        return false;
    });
    return position;
}

int CodeCompletion::openingBlocksBefore(int position) const
{
    return countBraces(position, true);
}

int CodeCompletion::closingBlocksAfter(int position) const
{
    return -countBraces(position, false);
}

int CodeCompletion::countBraces(int position, bool backwards) const
{
    const QTextDocument *document = textDocument();
    if (!validPosition(position))
        return 0;
    static const QRegularExpression brace(QStringLiteral("[{}]"));
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    cursor.setPosition(position);
    int opened = 0;
    while (!(cursor = document->find(brace, cursor, flags)).isNull()) {
        if (cursor.selectedText() == QLatin1String("{"))
            ++opened;
        else
            --opened;
    }
    return opened;
}
