#include "things/tags.h"

#include "things/thingsloggingcategories.h"

#include <QDebug>

Tags::Tags(QObject *parent)
    : ObjectList({
          {RoleThingId, "thingId", [](const Tag *tag) { return QVariant(tag->thingId()); }},
          {RoleRuleId, "ruleId", [](const Tag *tag) { return QVariant(tag->ruleId()); }},
          {RoleTagId, "tagId", [](const Tag *tag) { return QVariant(tag->tagId()); }},
          {RoleValue, "value", [](const Tag *tag) { return QVariant(tag->value()); }},
      }, parent)
{
}

Tag *Tags::get(int index) const
{
    return ObjectList::get(index);
}

Tag *Tags::findThingTag(const QUuid &thingId, const QString &tagId) const
{
    return findFirst([&](const Tag *tag) { return tag->thingId() == thingId && tag->tagId() == tagId; });
}

Tag *Tags::findRuleTag(const QUuid &ruleId, const QString &tagId) const
{
    return findFirst([&](const Tag *tag) { return tag->ruleId() == ruleId && tag->tagId() == tagId; });
}

Tag *Tags::findTag(const QUuid &thingId, const QUuid &ruleId, const QString &tagId) const
{
    return findFirst([&](const Tag *tag) { return tag->sameTag(thingId, ruleId, tagId); });
}

void Tags::addTag(Tag *tag)
{
    follow(tag);
    appendItem(tag);
    qDebug() << "tags count changed";
}

void Tags::addTags(const QList<Tag *> &tags)
{
    if (tags.isEmpty())
        return;
    QList<QObject *> rows;
    rows.reserve(tags.count());
    for (Tag *tag : tags) {
        follow(tag);
        rows.append(tag);
    }
    appendItems(rows);
}

void Tags::removeTag(Tag *tag)
{
    if (!removeFirst([tag](const Tag *listed) { return listed == tag; }))
        qWarning() << "Don't know this tag. Can't remove";
}

void Tags::clear()
{
    clearAndDeleteLater();
}

void Tags::follow(Tag *tag)
{
    connect(tag, &Tag::valueChanged, this, [this, tag]() {
        qCInfo(dcTags()) << "Tag value in model changed";
        announceItemChange(tag, {RoleValue});
    });
}
