#include "things/taglistmodel.h"

#include "things/tagsproxymodel.h"

#include <algorithm>

namespace {

bool samePair(const Tag *left, const Tag *right)
{
    return left->tagId() == right->tagId() && left->value() == right->value();
}

} // namespace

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

void TagListModel::update()
{
    if (!m_tagsProxy)
        return;
    QList<Tag *> shown;
    for (int row = 0; row < m_tagsProxy->rowCount(); ++row) {
        if (Tag *tag = m_tagsProxy->get(row))
            shown.append(tag);
    }

    for (const Tag *tag : qAsConst(shown)) {
        if (findFirst([tag](const Tag *entry) { return samePair(entry, tag); }))
            continue;
        auto *entry = new Tag(tag->tagId(), tag->value(), this);
        entry->setThingId(tag->thingId());
        entry->setRuleId(tag->ruleId());
        appendItem(entry);
    }

    const QList<Tag *> entries = items();
    for (Tag *entry : entries) {
        const bool stays = std::any_of(shown.cbegin(), shown.cend(),
                                       [entry](const Tag *tag) { return samePair(entry, tag); });
        if (!stays)
            removeFirst([entry](const Tag *listed) { return listed == entry; });
    }
}
