/*
 * Ties the editor's text document to a working cursor and decides when the line before it is
 * analysed. A change of document goes through attach(), which replaces the cursor and its watch
 * together. From then on the cursor of each edit arrives in followCursor(), is stored and leads to
 * update(), unless an operation of this object is editing. The model holds what was found, and the
 * editor reads it through the filtering proxy.
 */
#include "scripts/codecompletion.h"

#include "engine/engine.h"

#include <QQuickTextDocument>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

bool CodeCompletion::AnalysisKey::operator==(const AnalysisKey &other) const
{
    return document == other.document && position == other.position && revision == other.revision;
}

CodeCompletion::CodeCompletion(QObject *parent)
    : QObject(parent)
    , m_model(new CompletionModel(this))
    , m_proxy(new CompletionProxyModel(m_model, this))
{
    connect(m_proxy, &CompletionProxyModel::filterChanged, this, &CodeCompletion::currentWordChanged);
}

CodeCompletion::~CodeCompletion()
{
    disconnect(m_engineDestroyed);
    disconnect(m_cursorWatch);
}

Engine *CodeCompletion::engine() const
{
    return m_engine;
}

void CodeCompletion::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    disconnect(m_engineDestroyed);
    m_engine = engine;
    // The guarded pointer is already null when destroyed is emitted, so whoever reads engine() on
    // this signal gets null.
    if (engine)
        m_engineDestroyed = connect(engine, &QObject::destroyed, this, &CodeCompletion::engineChanged);
    emit engineChanged();
}

QQuickTextDocument *CodeCompletion::document() const
{
    return m_document;
}

void CodeCompletion::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    emit documentChanged();
    attach(document ? document->textDocument() : nullptr);
}

QTextDocument *CodeCompletion::textDocument() const
{
    return m_textDocument;
}

void CodeCompletion::setTextDocument(QTextDocument *textDocument)
{
    if (m_textDocument == textDocument)
        return;
    attach(textDocument);
}

void CodeCompletion::attach(QTextDocument *textDocument)
{
    disconnect(m_cursorWatch);
    m_textDocument = textDocument;
    m_cursor = textDocument ? QTextCursor(textDocument) : QTextCursor();
    // Whatever was analysed belongs to the earlier document.
    m_lastAnalysis = AnalysisKey();
    emit cursorPositionChanged();
    if (textDocument)
        m_cursorWatch = connect(textDocument, &QTextDocument::cursorPositionChanged, this,
                                &CodeCompletion::followCursor);
}

int CodeCompletion::cursorPosition() const
{
    // A cursor outlives its document as a null cursor.
    return m_textDocument ? m_cursor.position() : -1;
}

void CodeCompletion::setCursorPosition(int position)
{
    if (!validPosition(position) || position == m_cursor.position())
        return;
    // The document reports cursors for edits only, so this move does not come back through
    // followCursor().
    m_cursor.setPosition(position);
}

CompletionProxyModel *CodeCompletion::model() const
{
    return m_proxy;
}

QString CodeCompletion::currentWord() const
{
    return m_proxy->filter();
}

void CodeCompletion::followCursor(const QTextCursor &cursor)
{
    if (m_editing)
        return;
    m_cursor = cursor;
    update();
}

void CodeCompletion::analyseAfterEdit()
{
    if (!m_editing)
        update();
}

QString CodeCompletion::lineText() const
{
    const int position = m_cursor.position();
    const int lineStart = m_cursor.block().position();
    // With a block starting at 10 and the cursor at 14, this is the first four characters of the
    // block.
    return m_cursor.block().text().left(position - lineStart);
}

bool CodeCompletion::validPosition(int position) const
{
    // The count includes the final paragraph separator, so "abc" counts 4 and accepts 0 to 3, the
    // end of the text included.
    return m_textDocument && position >= 0 && position < m_textDocument->characterCount();
}
