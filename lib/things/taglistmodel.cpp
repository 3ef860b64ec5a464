/*
 * Lists the distinct pairs of tag id and value found in a TagsProxyModel, so the same tag on
 * several things or rules appears once. update() runs when the proxy is set and whenever its count
 * changes. It compares the proxy's rows with the entries held, then adds and removes only the
 * difference. The entries are copies parented to this model, not the proxy's own tags.
 */
#include "things/taglistmodel.h"

#include "things/tagsproxymodel.h"

#include <QSet>

TagListModel::TagListModel(QObject *parent)
    : ObjectList({
          {RoleTagId, "tagId", [](const Tag *tag) { return QVariant(tag->tagId()); }},
          {RoleValue, "value", [](const Tag *tag) { return QVariant(tag->value()); }},
      }, parent)
{
}

TagsProxyModel *TagListModel::tagsProxy() const
{
    return m_tagsProxy;
}

void TagListModel::setTagsProxy(TagsProxyModel *tagsProxy)
{
    if (m_tagsProxy == tagsProxy)
        return;
    if (m_tagsProxy)
        m_tagsProxy->disconnect(this);
    m_tagsProxy = tagsProxy;
    emit tagsProxyChanged();
    if (tagsProxy)
        connect(tagsProxy, &TagsProxyModel::countChanged, this, &TagListModel::update);
    update();
}

Tag *TagListModel::get(int index) const
{
    return ObjectList::get(index);
}

bool TagListModel::containsId(const QString &tagId) const
{
    return findFirst([&tagId](const Tag *entry) { return entry->tagId() == tagId; });
}

bool TagListModel::containsValue(const QString &value) const
{
    return findFirst([&value](const Tag *entry) { return entry->value() == value; });
}

TagListModel::Pair TagListModel::pairOf(const Tag *tag)
{
    return {tag->tagId(), tag->value()};
}

void TagListModel::update()
{
    if (!m_tagsProxy)
        return;
    QSet<Pair> shown;
    QList<QObject *> added;
    for (int row = 0; row < m_tagsProxy->rowCount(); ++row) {
        const Tag *tag = m_tagsProxy->get(row);
        if (!tag)
            continue;
        const Pair pair = pairOf(tag);
        // Rows (a, 1) on one thing, (a, 1) on another and (a, 2) yield two entries; the first row
        // of a pair supplies the thing and rule ids.
        if (shown.contains(pair))
            continue;
        // Recorded before the check for an existing entry, because the removal at the end drops
        // whatever is not in this set.
        shown.insert(pair);
        if (m_byPair.value(pair))
            continue;
        auto *entry = new Tag(tag->tagId(), tag->value(), this);
        entry->setThingId(tag->thingId());
        entry->setRuleId(tag->ruleId());
        added.append(entry);
    }
    // New entries go to the end, whatever their row in the proxy, and entries that stay keep their
    // objects.
    appendItems(added);
    removeAll([&shown](const Tag *entry) { return !shown.contains(pairOf(entry)); });
}
