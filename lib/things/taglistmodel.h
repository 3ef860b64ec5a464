#ifndef TAGLISTMODEL_H
#define TAGLISTMODEL_H

#include "things/tag.h"
#include "types/objectlist.h"

#include <QPointer>
#include <QString>

#include <utility>

class TagsProxyModel;

// The distinct pairs of tag id and value among the tags that a proxy lets
// through, in the order they first appeared: over the pattern "group-.*",
// the user's groups. Entries are the list's own tags, made once and never
// changed; a pair goes when no tag of the proxy has it any more.
class TagListModel : public ObjectList<Tag>
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/tagsproxymodel.h")
    Q_PROPERTY(TagsProxyModel *tagsProxy READ tagsProxy WRITE setTagsProxy NOTIFY tagsProxyChanged)

public:
    enum Roles {
        RoleTagId = Qt::UserRole,
        RoleValue
    };
    Q_ENUM(Roles)

    explicit TagListModel(QObject *parent = nullptr);

    TagsProxyModel *tagsProxy() const;
    void setTagsProxy(TagsProxyModel *tagsProxy);

    Q_INVOKABLE Tag *get(int index) const;
    Q_INVOKABLE bool containsId(const QString &tagId) const;
    Q_INVOKABLE bool containsValue(const QString &value) const;

signals:
    void tagsProxyChanged();

public slots:
    // Follows the proxy: new pairs are appended, vanished ones removed.
    void update();

private:
    using Pair = std::pair<QString, QString>;
    static Pair pairOf(const Tag *tag);

    QPointer<TagsProxyModel> m_tagsProxy;
    // The entries by tag id and value, which they never change.
    ObjectIndex<Tag, Pair> m_byPair{this, &TagListModel::pairOf};
};

#endif // TAGLISTMODEL_H
