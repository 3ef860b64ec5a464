/*
 * Holds a tag's ids and text, of which only the text announces its changes. equals() builds on
 * sameTag(), which leaves the value out.
 */
#include "things/tag.h"

#include <QDebug>

Tag::Tag(const QString &tagId, const QString &value, QObject *parent)
    : QObject(parent)
    , m_tagId(tagId)
    , m_value(value)
{
}

QUuid Tag::thingId() const
{
    return m_thingId;
}

void Tag::setThingId(const QUuid &thingId)
{
    // No signal follows, because the property is declared constant: a binding that has already
    // read the id would not notice a later change.
    m_thingId = thingId;
}

QUuid Tag::ruleId() const
{
    return m_ruleId;
}

void Tag::setRuleId(const QUuid &ruleId)
{
    m_ruleId = ruleId;
}

QString Tag::tagId() const
{
    return m_tagId;
}

QString Tag::value() const
{
    return m_value;
}

void Tag::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    qDebug() << "tags value changed" << m_thingId.toString() << m_tagId << m_value;
    emit valueChanged();
}

bool Tag::equals(const Tag *other) const
{
    // A null tag equals nothing; the check comes first, as the rest reads through the pointer.
    return other && sameTag(other->m_thingId, other->m_ruleId, other->m_tagId) && m_value == other->m_value;
}

bool Tag::sameTag(const QUuid &thingId, const QUuid &ruleId, const QString &tagId) const
{
    return m_thingId == thingId && m_ruleId == ruleId && m_tagId == tagId;
}
