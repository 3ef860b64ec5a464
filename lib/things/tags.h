#ifndef TAGS_H
#define TAGS_H

#include "things/tag.h"
#include "types/objectlist.h"

#include <QList>
#include <QUuid>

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

private:
    void follow(Tag *tag);
};

#endif // TAGS_H
