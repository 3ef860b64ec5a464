#ifndef TAGS_H
#define TAGS_H

#include "core/idhash.h"
#include "things/tag.h"
#include "types/objectlist.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <utility>

// The tags of this application on the connected server, in the order
// added. The tags manager is the only writer; the list owns its tags and
// deletes those that leave it later, never at once.
class Tags : public ObjectList<Tag>
{
    Q_OBJECT

public:
    enum Roles {
        RoleThingId = Qt::UserRole,
        RoleRuleId,
        RoleTagId,
        RoleValue
    };
    Q_ENUM(Roles)

    explicit Tags(QObject *parent = nullptr);

    Q_INVOKABLE Tag *get(int index) const;
    // The first tag in row order with that thing id (rule id) and tag id, or
    // null. Rule tags carry the null thing id and thing tags the null rule id.
    Q_INVOKABLE Tag *findThingTag(const QUuid &thingId, const QString &tagId) const;
    Q_INVOKABLE Tag *findRuleTag(const QUuid &ruleId, const QString &tagId) const;
    // The tag with all three ids equal, or null.
    Tag *findTag(const QUuid &thingId, const QUuid &ruleId, const QString &tagId) const;

    void addTag(Tag *tag);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addTags(const QList<Tag *> &tags);
    void removeTag(Tag *tag);
    void clear();

    // The three ids of a tag: the server keeps one tag for each.
    struct Address
    {
        HashedUuid thingId;
        HashedUuid ruleId;
        QString tagId;

        friend bool operator==(const Address &a, const Address &b)
        {
            return a.thingId == b.thingId && a.ruleId == b.ruleId && a.tagId == b.tagId;
        }
        friend size_t qHash(const Address &a, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, a.thingId, a.ruleId, a.tagId);
        }
    };
    static Address addressOf(const Tag *tag) { return {tag->thingId(), tag->ruleId(), tag->tagId()}; }

private:
    // A thing id or a rule id with a tag id.
    using OwnerTag = std::pair<HashedUuid, QString>;

    void follow(Tag *tag);

    // A tag's ids are set before it is listed and never change there.
    ObjectIndex<Tag, Address> m_byAddress{this, &Tags::addressOf};
    ObjectIndex<Tag, OwnerTag> m_byThing{this, [](const Tag *t) { return OwnerTag(t->thingId(), t->tagId()); }};
    ObjectIndex<Tag, OwnerTag> m_byRule{this, [](const Tag *t) { return OwnerTag(t->ruleId(), t->tagId()); }};
};

#endif // TAGS_H
