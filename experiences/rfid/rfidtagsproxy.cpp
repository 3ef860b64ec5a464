/*
 * Narrows a tag list to the rows whose user name equals the chosen one, or passes them all while
 * none is chosen. The list is both the base's source and m_tags, which the filter reads, so
 * setTags changes the two together.
 */
#include "experiences/rfid/rfidtagsproxy.h"

#include "core/assignchanged.h"

RfidTagsProxy::RfidTagsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    // A changed user name moves a tag in or out of the rows shown.
    setFilterRole(RfidTags::RoleUsername);
    setDynamicSortFilter(true);
}

RfidTags *RfidTagsProxy::tags() const
{
    return m_tags;
}

void RfidTagsProxy::setTags(RfidTags *tags)
{
    if (m_tags == tags)
        return;
    // Without this, the replaced list's destruction would still announce a change here.
    if (m_tags)
        m_tags->disconnect(this);
    m_tags = tags;
    setSourceList(tags);
    // QPointer is cleared before destroyed is emitted, so tags() already reads null when
    // tagsChanged arrives.
    if (tags)
        connect(tags, &QObject::destroyed, this, &RfidTagsProxy::tagsChanged);
    emit tagsChanged();
}

QString RfidTagsProxy::username() const
{
    return m_username;
}

void RfidTagsProxy::setUsername(const QString &username)
{
    if (!assignChanged(m_username, username))
        return;
    emit usernameChanged();
    refilter();
}

RfidTagInfo *RfidTagsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool RfidTagsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const RfidTagInfo *tag = m_tags ? m_tags->get(sourceRow) : nullptr;
    return tag && (m_username.isEmpty() || tag->username() == m_username);
}
