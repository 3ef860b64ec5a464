#ifndef UPCOMINGWATERINGS_H
#define UPCOMINGWATERINGS_H

#include "core/objectlistproxy.h"
#include "things/tag.h"

#include <QDateTime>
#include <QPointer>

class Rules;
class TagsProxyModel;

// The one-shot waterings of a thing that are still to come or under way:
// the tags of a proxy of one-shot tags whose rule waters until after `now`.
// A tag whose rule is not known here stays listed, since nothing says that
// it has watered.
class UpcomingWaterings : public ObjectListProxy<Tag>
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/tagsproxymodel.h")
    Q_MOC_INCLUDE("types/rules.h")
    Q_PROPERTY(TagsProxyModel *waterings READ waterings WRITE setWaterings NOTIFY wateringsChanged)
    Q_PROPERTY(Rules *rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)

public:
    explicit UpcomingWaterings(QObject *parent = nullptr);

    TagsProxyModel *waterings() const;
    void setWaterings(TagsProxyModel *waterings);
    Rules *rules() const;
    void setRules(Rules *rules);
    QDateTime now() const;
    void setNow(const QDateTime &now);

    Q_INVOKABLE Tag *get(int index) const;

signals:
    void wateringsChanged();
    void rulesChanged();
    void nowChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<TagsProxyModel> m_waterings;
    QPointer<Rules> m_rules;
    QDateTime m_now = QDateTime::currentDateTime();
};

#endif // UPCOMINGWATERINGS_H
