// Runs the QML tests in qml/: the highlighter on the text document of a real
// TextEdit, as the script editor hands it over.

#include "scripts/scriptsregistration.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQuickTest>

// What the documents cannot read themselves: the formats of a line.
class TextFormatProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The foreground colour's name at that place; empty where the text has
    // its own colour.
    Q_INVOKABLE QString foregroundAt(QQuickTextDocument *document, int line, int column) const
    {
        const QTextBlock block = document->textDocument()->findBlockByNumber(line);
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            if (column >= range.start && column < range.start + range.length
                && range.format.hasProperty(QTextFormat::ForegroundBrush))
                return range.format.foreground().color().name();
        }
        return QString();
    }

    Q_INVOKABLE int lineState(QQuickTextDocument *document, int line) const
    {
        return document->textDocument()->findBlockByNumber(line).userState();
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerScriptsQmlTypes("Zintu"); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("probe"), new TextFormatProbe(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(scriptsyntaxhighlighterqml, Setup)

#include "tst_scriptsyntaxhighlighterqml.moc"
