#ifndef TAGWATCHER_H
#define TAGWATCHER_H

#include "things/tag.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

class Tags;

// The one tag with a given tag id on a given thing or rule, or null: a page
// binds to tag and its value, for example to show whether a thing is a
// favourite. It looks again whenever an input changes and whenever the list
// gains or loses a tag; a new value of the tag it holds needs no new look.
class TagWatcher : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/tags.h")
    Q_PROPERTY(Tags *tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(QUuid thingId READ thingId WRITE setThingId NOTIFY thingIdChanged)
    Q_PROPERTY(QUuid ruleId READ ruleId WRITE setRuleId NOTIFY ruleIdChanged)
    Q_PROPERTY(QString tagId READ tagId WRITE setTagId NOTIFY tagIdChanged)
    Q_PROPERTY(Tag *tag READ tag NOTIFY tagChanged)

public:
    explicit TagWatcher(QObject *parent = nullptr);

    Tags *tags() const;
    void setTags(Tags *tags);

    // A null id stands for any thing (rule); a watcher needs at least one.
    QUuid thingId() const;
    void setThingId(const QUuid &thingId);
    QUuid ruleId() const;
    void setRuleId(const QUuid &ruleId);

    QString tagId() const;
    void setTagId(const QString &tagId);

    Tag *tag() const;

public slots:
    void update();
    void updateTag(Tag *tag);

signals:
    void tagsChanged();
    void thingIdChanged();
    void ruleIdChanged();
    void tagIdChanged();
    void tagChanged();

private:
    QPointer<Tags> m_tags;
    QUuid m_thingId;
    QUuid m_ruleId;
    QString m_tagId;
    QPointer<Tag> m_tag;
};

#endif // TAGWATCHER_H
