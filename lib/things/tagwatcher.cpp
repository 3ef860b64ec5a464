/*
 * Keeps hold of the tag that matches a thing id, a rule id and a tag id. A changed input or a
 * changed count of the list leads to update(), which looks the tag up afresh, and updateTag()
 * announces the result only when it is another tag than before.
 */
#include "things/tagwatcher.h"

#include "core/assignchanged.h"
#include "things/tags.h"
#include "things/thingsloggingcategories.h"

TagWatcher::TagWatcher(QObject *parent)
    : QObject(parent)
{
}

Tags *TagWatcher::tags() const
{
    return m_tags;
}

void TagWatcher::setTags(Tags *tags)
{
    if (m_tags == tags)
        return;
    if (m_tags)
        disconnect(m_tags, &Tags::countChanged, this, &TagWatcher::update);
    m_tags = tags;
    emit tagsChanged();
    if (tags)
        connect(tags, &Tags::countChanged, this, &TagWatcher::update);
    // Runs for a null list too, so that a tag of the old list does not stay as the result.
    update();
}

QUuid TagWatcher::thingId() const
{
    return m_thingId;
}

void TagWatcher::setThingId(const QUuid &thingId)
{
    if (!assignChanged(m_thingId, thingId))
        return;
    emit thingIdChanged();
    update();
}

QUuid TagWatcher::ruleId() const
{
    return m_ruleId;
}

void TagWatcher::setRuleId(const QUuid &ruleId)
{
    if (!assignChanged(m_ruleId, ruleId))
        return;
    emit ruleIdChanged();
    update();
}

QString TagWatcher::tagId() const
{
    return m_tagId;
}

void TagWatcher::setTagId(const QString &tagId)
{
    if (!assignChanged(m_tagId, tagId))
        return;
    emit tagIdChanged();
    update();
}

Tag *TagWatcher::tag() const
{
    return m_tag;
}

void TagWatcher::update()
{
    qCDebug(dcTags()) << "Updating tag for watcher:" << m_tags.data() << m_thingId << m_tagId;
    // Stays null without a list, without a tag id, or when both the thing id and the rule id are
    // null.
    Tag *found = nullptr;
    if (m_tags && !m_tagId.isEmpty()) {
        // A null id stands for any, so each pair of inputs has its lookup.
        if (m_ruleId.isNull() && !m_thingId.isNull())
            found = m_tags->findThingTag(m_thingId, m_tagId);
        else if (m_thingId.isNull() && !m_ruleId.isNull())
            found = m_tags->findRuleTag(m_ruleId, m_tagId);
        else if (!m_thingId.isNull())
            found = m_tags->findTag(m_thingId, m_ruleId, m_tagId);
    }
    updateTag(found);
}

void TagWatcher::updateTag(Tag *tag)
{
    // Compares the pointers, so a new value on the same tag is not announced here.
    if (m_tag == tag)
        return;
    m_tag = tag;
    emit tagChanged();
}
