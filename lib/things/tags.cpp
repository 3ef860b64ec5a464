/*
 * Keeps the tags as rows and finds them by their ids through indexes instead of walking the rows.
 * Both ways of adding first connect to the tag's value signal, so that a new value on a listed tag
 * is announced as a change of its row.
 */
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
    return m_byThing.value({thingId, tagId});
}

Tag *Tags::findRuleTag(const QUuid &ruleId, const QString &tagId) const
{
    return m_byRule.value({ruleId, tagId});
}

Tag *Tags::findTag(const QUuid &thingId, const QUuid &ruleId, const QString &tagId) const
{
    return m_byAddress.value({thingId, ruleId, tagId});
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
    const int row = rowOf(tag);
    if (row < 0) {
        qWarning() << "Don't know this tag. Can't remove";
        return;
    }
    // The tag outlives its row for a while, since the list deletes it later; without this, a new
    // value would still be announced for a row that is gone.
    tag->disconnect(this);
    removeItemAt(row);
}

void Tags::clear()
{
    clearAndDeleteLater();
}

void Tags::follow(Tag *tag)
{
    connect(tag, &Tag::valueChanged, this, [this, tag]() {
        qCInfo(dcTags()) << "Tag value in model changed";
        // The ids stay as they are while a tag is listed, so the value is the only role to
        // announce.
        announceItemChange(tag, {RoleValue});
    });
}
