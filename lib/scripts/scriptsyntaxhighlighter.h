#ifndef SCRIPTSYNTAXHIGHLIGHTER_H
#define SCRIPTSYNTAXHIGHLIGHTER_H

#include <QColor>
#include <QObject>
#include <QPointer>

class QQuickTextDocument;
class QTextDocument;
class ScriptSyntaxHighlighterPrivate;

// Colours the script editor's text (a QML document with JavaScript): the
// editor hands over its text document and the style's background colour,
// and the highlighter picks a light or a dark palette from that colour's
// brightness.
class ScriptSyntaxHighlighter : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QQuickTextDocument>)
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    explicit ScriptSyntaxHighlighter(QObject *parent = nullptr);
    ~ScriptSyntaxHighlighter() override;

    QQuickTextDocument *document() const;
    // Highlights the item's text document; null detaches.
    void setDocument(QQuickTextDocument *document);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &backgroundColor);

    // The text document that is highlighted; null when none is.
    QTextDocument *textDocument() const;
    // Highlights a text document of no item, as the tests and the editor's
    // other helpers have them. setDocument() comes through here.
    void setTextDocument(QTextDocument *textDocument);

    // Whether text on that background wants the dark palette.
    static bool isDark(const QColor &backgroundColor);

signals:
    void documentChanged();
    void backgroundColorChanged();

private:
    ScriptSyntaxHighlighterPrivate *m_highlighter;
    QPointer<QQuickTextDocument> m_document;
    QColor m_backgroundColor;
};

#endif // SCRIPTSYNTAXHIGHLIGHTER_H
