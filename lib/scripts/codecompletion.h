#ifndef CODECOMPLETION_H
#define CODECOMPLETION_H

#include "scripts/blockinfo.h"
#include "scripts/classinfo.h"
#include "scripts/completionmodel.h"
#include "scripts/completionproxymodel.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTextCursor>

#include <functional>
#include <optional>
#include <utility>

class Engine;
class QQuickTextDocument;
class QTextDocument;

// Code completion and the editing keys of the script editor. The editor binds
// the engine whose things are offered, its text document and its cursor
// position; after every edit the object looks at the line before the cursor,
// offers what fits there through model, and emits hint() where the editor
// should open its box at once. Its editing operations (Return with
// indentation, closing braces, Tab, comments, moves by word stops) act on the
// same document.
//
// The scripts are QML documents that the server runs. Nothing here parses
// them: blocks, ids and properties are found by counting braces and looking
// at words, in comments and strings alike.
//
// Neither the engine nor the document is owned; the editor's text can go
// before this object does, and then reads as none. Without a document every
// operation does nothing, and without an engine nothing is offered.
class CodeCompletion : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE(<QQuickTextDocument>)
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(CompletionProxyModel *model READ model CONSTANT)
    Q_PROPERTY(QString currentWord READ currentWord NOTIFY currentWordChanged)

public:
    enum MoveOperation {
        MoveOperationPreviousLine,
        MoveOperationNextLine,
        MoveOperationPreviousWord,
        MoveOperationNextWord,
        MoveOperationAbsoluteLine
    };
    Q_ENUM(MoveOperation)

    explicit CodeCompletion(QObject *parent = nullptr);
    ~CodeCompletion() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    QQuickTextDocument *document() const;
    // Works on the item's text document from now on, with the cursor at its
    // start; the cursor changes of an earlier document no longer count.
    void setDocument(QQuickTextDocument *document);

    // The text document worked on; null when there is none or it is gone.
    QTextDocument *textDocument() const;
    // Works on a text document of no item, as the tests have them;
    // setDocument() comes through here.
    void setTextDocument(QTextDocument *textDocument);

    // -1 without a document.
    int cursorPosition() const;
    // Moves the working cursor, without a selection, without analysing.
    void setCursorPosition(int position);

    CompletionProxyModel *model() const;
    // The word being completed: the filter of the model.
    QString currentWord() const;

    // The vocabulary, the same for every object. Object types a script may
    // declare as blocks:
    const QHash<QString, ClassInfo> &classes() const;
    // Names followed by a dot; "Alarm" and "Thing" are here with other
    // records than in classes().
    const QHash<QString, ClassInfo> &attachedClasses() const;
    // Global script objects.
    const QHash<QString, ClassInfo> &jsClasses() const;
    // Block-level and statement keywords, with the text that completing each
    // inserts.
    const QHash<QString, QString> &keywords() const;
    const QHash<QString, QString> &jsKeywords() const;

    // The structure of the script, read afresh on each call. The block
    // that encloses the position; not valid when there is none.
    BlockInfo getBlockInfo(int position) const;
    // One "id" entry per id declaration, duplicates included, in text order.
    QList<CompletionModel::Entry> getIds() const;
    // Each id to the type name of the block that declares it, the last
    // declaration winning; ids of blocks without a type name left out.
    QHash<QString, QString> getIdTypes() const;
    // Just after the first declaration of id; -1 when there is none.
    int getBlockPosition(const QString &id) const;
    // Opening minus closing braces before the position.
    int openingBlocksBefore(int position) const;
    // Closing minus opening braces from the position on.
    int closingBlocksAfter(int position) const;

public slots:
    // Offers what fits the line before the cursor. Runs after every edit;
    // asked again with neither the cursor nor the text changed, it does
    // nothing.
    void update();

    // Replaces the word at the cursor by the entry at that row of model.
    void complete(int index);
    // Breaks the line, indented like it, one step deeper after an opening
    // brace, whose closing brace gets a line of its own when it is missing.
    void newLine();
    // Four blanks at from, and at the start of each further line up to to.
    void indent(int from, int to);
    // Four leading blanks off each line from from to to, when every line has
    // them.
    void unindent(int from, int to);
    // A closing brace at the cursor, a step back on a line of its own.
    void closeBlock();
    void insertBeforeCursor(const QString &text);
    // Inserts the text and keeps the cursor before it.
    void insertAfterCursor(const QString &text);
    // Comments the lines from from to to, or uncomments them when all are
    // commented; select() then asks the editor to select them again.
    void toggleComment(int from, int to);
    void moveCursor(CodeCompletion::MoveOperation moveOperation, int count = 1);

signals:
    void engineChanged();
    void documentChanged();
    // The working cursor moved; the editor takes cursorPosition over.
    void cursorPositionChanged();
    void currentWordChanged();
    // A fresh list of things, types or interfaces is ready to be shown.
    void hint();
    void select(int from, int to);

private:
    struct Offer
    {
        QList<CompletionModel::Entry> entries;
        // None keeps the filter as it is.
        std::optional<QString> filter;
        bool caseSensitive = true;
        bool hint = false;
    };
    enum class TypeKind { State, Action, Event };
    struct AnalysisKey
    {
        const QTextDocument *document = nullptr;
        int position = -1;
        int revision = -1;
        bool operator==(const AnalysisKey &other) const;
    };

    void attach(QTextDocument *textDocument);
    void followCursor(const QTextCursor &cursor);
    void analyseAfterEdit();
    QString lineText() const;

    // The context analysis: what to offer for the line, or none when the
    // context found leaves everything as it is.
    std::optional<Offer> analyse(const QString &line) const;
    Offer thingOffer(const QString &filter) const;
    std::optional<Offer> typeIdOffer(TypeKind kind, const QString &filter) const;
    std::optional<Offer> typeNameOffer(TypeKind kind, const QString &filter) const;
    Offer interfaceOffer(const QString &filter) const;
    Offer propertyValueOffer() const;
    Offer dotExpressionOffer(const QString &line) const;
    Offer scriptOrObjectOffer(const QString &line) const;
    // What follows "execute(" for the action of an id's block.
    QString executeTemplate(const BlockInfo &block, int blockPosition) const;
    QString idType(const QString &id) const;

    // getBlockInfo(); without the contents only valid, typeName and start,
    // which is all that the blocks around a block are asked for.
    BlockInfo blockInfo(int position, bool withContents) const;
    // The id declarations in text order, each with the position just after
    // the id, until visit returns false.
    void visitIdDeclarations(const std::function<bool(const QString &id, int end)> &visit) const;
    int countBraces(int position, bool backwards) const;

    // The editing operations without the analysis that follows them.
    void indentLines(int from, int to);
    void unindentLines(int from, int to);
    bool validPosition(int position) const;

    QPointer<Engine> m_engine;
    QMetaObject::Connection m_engineDestroyed;
    QPointer<QQuickTextDocument> m_document;
    QPointer<QTextDocument> m_textDocument;
    QMetaObject::Connection m_cursorWatch;
    QTextCursor m_cursor;
    CompletionModel *m_model;
    CompletionProxyModel *m_proxy;
    AnalysisKey m_lastAnalysis;
    // The id declarations of the lines scanned before, by the line's text:
    // each id with the offset just after it in its line.
    mutable QHash<QString, QList<std::pair<QString, int>>> m_lineIds;
    // While an operation of this object edits, the cursors that the document
    // reports are its own; the operation decides where the cursor ends.
    bool m_editing = false;
};

#endif // CODECOMPLETION_H
