/*
 * Takes a list of tag entries as its source and shows it sorted by tag id without regard to letter
 * case; the sorting is set up each time another list is assigned.
 */
#include "things/taglistproxymodel.h"

#include "things/taglistmodel.h"

TagListProxyModel::TagListProxyModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

TagListModel *TagListProxyModel::tagListModel() const
{
    return m_tagListModel;
}

void TagListProxyModel::setTagListModel(TagListModel *tagListModel)
{
    if (m_tagListModel == tagListModel)
        return;
    m_tagListModel = tagListModel;
    setSourceList(tagListModel);
    emit tagListModelChanged();
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(TagListModel::RoleTagId);
    sort(0, Qt::AscendingOrder);
}

Tag *TagListProxyModel::get(int index) const
{
    return ObjectListProxy::get(index);
}
