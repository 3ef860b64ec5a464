#ifndef SCRIPTSYNTAXHIGHLIGHTERPRIVATE_H
#define SCRIPTSYNTAXHIGHLIGHTERPRIVATE_H

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// The highlighting of ScriptSyntaxHighlighter: an ordered list of rules, each
// a pattern and the format of what it matches, applied to every line by
// itself. Later rules overwrite earlier ones where they overlap, which is
// what resets an import line and lets strings and comments win over the
// words inside them.
class ScriptSyntaxHighlighterPrivate : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The line states that the editor reads: what a trimmed line starts with.
    enum BlockState {
        BlockStateOther = 0,
        BlockStateImport = 1,
        BlockStateAction = 2,
        BlockStateThingId = 3
    };

    explicit ScriptSyntaxHighlighterPrivate(QObject *parent = nullptr);

    // Takes the palette for a dark or a light background, and highlights an
    // attached document again with it.
    void update(bool dark);

signals:
    // Each highlighted line's text.
    void contentChanged(const QString &text);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    QList<Rule> m_rules;
};

#endif // SCRIPTSYNTAXHIGHLIGHTERPRIVATE_H
