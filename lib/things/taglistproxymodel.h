#ifndef TAGLISTPROXYMODEL_H
#define TAGLISTPROXYMODEL_H

#include "core/objectlistproxy.h"
#include "things/tag.h"

#include <QPointer>

class TagListModel;

// The entries of a TagListModel by tag id, without regard to letter case:
// the groups in alphabetical order. It filters nothing.
class TagListProxyModel : public ObjectListProxy<Tag>
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/taglistmodel.h")
    Q_PROPERTY(TagListModel *tagListModel READ tagListModel WRITE setTagListModel NOTIFY tagListModelChanged)

public:
    explicit TagListProxyModel(QObject *parent = nullptr);

    TagListModel *tagListModel() const;
    void setTagListModel(TagListModel *tagListModel);

    // The entry shown at that row; null out of range.
    Q_INVOKABLE Tag *get(int index) const;

signals:
    void tagListModelChanged();

private:
    QPointer<TagListModel> m_tagListModel;
};

#endif // TAGLISTPROXYMODEL_H
