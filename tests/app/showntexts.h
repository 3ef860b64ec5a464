#ifndef SHOWNTEXTS_H
#define SHOWNTEXTS_H

#include <QQuickItem>
#include <QStringList>

// The texts that the item and what it holds show: not those of a
// transparent item (the pages under the picture of a session that ended).
inline QStringList shownTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item->isVisible() || item->opacity() <= 0)
        return texts;
    if (item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        texts += shownTexts(child);
    return texts;
}

#endif // SHOWNTEXTS_H
