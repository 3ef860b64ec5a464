#include "scripts/scriptsyntaxhighlighterprivate.h"

#include <QColor>
#include <QTextDocument>

namespace {

// Each its own rule, in this order.
const char *const keywords[] = {
    "if", "else", "return", "import", "signal", "property", "function", "readonly", "alias",
    "for", "while", "break", "switch", "case", "default", "var", "null", "undefined",
    "string", "bool", "int", "real", "double", "date", "true", "false",
};

QTextCharFormat foreground(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    return format;
}

} // namespace

ScriptSyntaxHighlighterPrivate::ScriptSyntaxHighlighterPrivate(QObject *parent)
    : QSyntaxHighlighter(parent)
{
}

void ScriptSyntaxHighlighterPrivate::update(bool dark)
{
    const auto color = [dark](const QColor &light, const QColor &onDark) {
        return foreground(dark ? onDark : light);
    };

    QList<Rule> rules;
    rules.append({QRegularExpression(QStringLiteral("\\b[A-Z][a-zA-Z0-9_]+\\b")),
                  color(QColor(QStringLiteral("#800080")), QColor(QStringLiteral("#55fc49")))});
    rules.append({QRegularExpression(QStringLiteral("[a-zA-Z][a-zA-Z0-9_.]+:")),
                  color(QColor(QStringLiteral("#800000")), QColor(QStringLiteral("#ff5555")))});
    // No foreground: the line goes back to the text's own colour.
    rules.append({QRegularExpression(QStringLiteral("import .*$")), QTextCharFormat()});
    const QTextCharFormat keywordFormat = color(QColor(QStringLiteral("#80831a")), QColor(Qt::yellow));
    for (const char *keyword : keywords)
        rules.append({QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(keyword))), keywordFormat});
    // A quote not escaped by a backslash, as few characters as possible, and
    // the same quote again, not escaped either.
    rules.append({QRegularExpression(QStringLiteral("(?<!\\\\)([\"'])(.*?)(?<!\\\\)\\1"),
                                     QRegularExpression::DotMatchesEverythingOption
                                             | QRegularExpression::MultilineOption),
                  color(QColor(Qt::darkGreen), QColor(QStringLiteral("#e64ad7")))});
    const QTextCharFormat commentFormat = color(QColor(Qt::darkGray), QColor(Qt::cyan));
    rules.append({QRegularExpression(QStringLiteral("//.*$")), commentFormat});
    rules.append({QRegularExpression(QStringLiteral("/\\*.*\\*/")), commentFormat});
    m_rules = rules;

    // A document attached before the palette was known would otherwise
    // keep the old colours until its lines are edited.
    if (document())
        rehighlight();
}

void ScriptSyntaxHighlighterPrivate::highlightBlock(const QString &text)
{
    for (const Rule &rule : qAsConst(m_rules)) {
        QRegularExpressionMatchIterator matches = rule.pattern.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), rule.format);
        }
    }

    // Each line by itself: strings and block comments end with their line.
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("import")))
        setCurrentBlockState(BlockStateImport);
    else if (trimmed.startsWith(QLatin1String("Action")))
        setCurrentBlockState(BlockStateAction);
    else if (trimmed.startsWith(QLatin1String("thingId:")))
        setCurrentBlockState(BlockStateThingId);
    else
        setCurrentBlockState(BlockStateOther);

    emit contentChanged(text);
}
