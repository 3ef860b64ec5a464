#ifndef TAGSPROXYMODEL_H
#define TAGSPROXYMODEL_H

#include "core/objectlistproxy.h"
#include "things/tag.h"

#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QUuid>

class Tags;

// The tags of a list that match a tag id pattern, a thing, a rule and a
// value, sorted by value: values that read as whole numbers first, by
// number, then the others by text. The favourites view sorts its things by
// the "favorites" tag this way.
//
// The proxy re-filters and announces its count a turn of the event loop
// after its list changed, and announces it also when only tag values
// changed, so that views built on that announcement (TagListModel) follow.
class TagsProxyModel : public ObjectListProxy<Tag>
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/tags.h")
    Q_PROPERTY(Tags *tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(QString filterTagId READ filterTagId WRITE setFilterTagId NOTIFY filterTagIdChanged)
    Q_PROPERTY(QUuid filterThingId READ filterThingId WRITE setFilterThingId NOTIFY filterThingIdChanged)
    Q_PROPERTY(QUuid filterRuleId READ filterRuleId WRITE setFilterRuleId NOTIFY filterRuleIdChanged)
    Q_PROPERTY(QString filterValue READ filterValue WRITE setFilterValue NOTIFY filterValueChanged)

public:
    explicit TagsProxyModel(QObject *parent = nullptr);

    Tags *tags() const;
    void setTags(Tags *tags);

    // A regular expression that must match the whole tag id: "favorites"
    // takes that id alone, "group-.*" every id that begins with "group-".
    // Text of the user's put into a pattern must be escaped. A pattern that
    // does not compile lets no tag through.
    QString filterTagId() const;
    void setFilterTagId(const QString &filterTagId);

    QUuid filterThingId() const;
    void setFilterThingId(const QUuid &filterThingId);

    QUuid filterRuleId() const;
    void setFilterRuleId(const QUuid &filterRuleId);

    QString filterValue() const;
    void setFilterValue(const QString &filterValue);

    // The tag shown at that row; null out of range.
    Q_INVOKABLE Tag *get(int index) const;
    // The first tag in the shown order with exactly that tag id, or null.
    Q_INVOKABLE Tag *findTag(const QString &tagId) const;

signals:
    void tagsChanged();
    void filterTagIdChanged();
    void filterThingIdChanged();
    void filterRuleIdChanged();
    void filterValueChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // Runs the filter again and announces the count once, changed or not.
    void refilterAndAnnounce();

    QPointer<Tags> m_tags;
    QString m_filterTagId;
    QRegularExpression m_tagIdExpression;
    QUuid m_filterThingId;
    QUuid m_filterRuleId;
    QString m_filterValue;
};

#endif // TAGSPROXYMODEL_H
