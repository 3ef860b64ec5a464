#ifndef SCRIPTTEXT_H
#define SCRIPTTEXT_H

#include <QHash>
#include <QString>

// A script for the editor's tests, written with markers that are taken out:
// '|' where the cursor stands, '<' and '>' around a selection, '^' and '$'
// where a block starts and ends. The positions are those in the text
// without the markers; -1 for a marker that is not there.
struct ScriptText
{
    explicit ScriptText(const QString &marked)
    {
        for (const QChar character : marked) {
            if (QStringLiteral("|<>^$").contains(character))
                marks.insert(character, int(text.length()));
            else
                text.append(character);
        }
    }

    int at(QChar marker) const { return marks.value(marker, -1); }
    int cursor() const { return at(QLatin1Char('|')); }

    // The text with the cursor marked, as the tests expect it.
    static QString withCursor(const QString &text, int cursor)
    {
        return cursor < 0 ? text : QString(text).insert(cursor, QLatin1Char('|'));
    }

    QString text;
    QHash<QChar, int> marks;
};

#endif // SCRIPTTEXT_H
