#include "scripts/scriptsyntaxhighlighter.h"

#include "scripts/scriptsyntaxhighlighterprivate.h"

#include <QQuickTextDocument>

ScriptSyntaxHighlighter::ScriptSyntaxHighlighter(QObject *parent)
    : QObject(parent)
    , m_highlighter(new ScriptSyntaxHighlighterPrivate(this))
{
    // The light palette until a background colour is set.
    m_highlighter->update(false);
}

ScriptSyntaxHighlighter::~ScriptSyntaxHighlighter() = default;

QQuickTextDocument *ScriptSyntaxHighlighter::document() const
{
    return m_document;
}

void ScriptSyntaxHighlighter::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    setTextDocument(document ? document->textDocument() : nullptr);
    emit documentChanged();
}

QColor ScriptSyntaxHighlighter::backgroundColor() const
{
    return m_backgroundColor;
}

void ScriptSyntaxHighlighter::setBackgroundColor(const QColor &backgroundColor)
{
    if (m_backgroundColor == backgroundColor)
        return;
    m_backgroundColor = backgroundColor;
    emit backgroundColorChanged();
    m_highlighter->update(isDark(backgroundColor));
}

QTextDocument *ScriptSyntaxHighlighter::textDocument() const
{
    return m_highlighter->document();
}

void ScriptSyntaxHighlighter::setTextDocument(QTextDocument *textDocument)
{
    m_highlighter->setDocument(textDocument);
    // At once rather than at the next turn of the event loop, which is when
    // QSyntaxHighlighter would do it: the editor's helpers read the line
    // states right after attaching.
    if (textDocument)
        m_highlighter->rehighlight();
}

bool ScriptSyntaxHighlighter::isDark(const QColor &backgroundColor)
{
    const QColor rgb = backgroundColor.toRgb();
    return 0.2126 * rgb.red() + 0.7152 * rgb.green() + 0.0722 * rgb.blue() < 128.0;
}
