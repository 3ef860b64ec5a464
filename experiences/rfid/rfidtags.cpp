#include "experiences/rfid/rfidtags.h"

#include <algorithm>
#include <utility>

namespace {

QString sortKey(const RfidTagInfo *tag)
{
    const QString displayName = tag->displayName().trimmed();
    if (!displayName.isEmpty())
        return displayName;
    const QString username = tag->username().trimmed();
    if (!username.isEmpty())
        return username;
    return tag->tagHash();
}

bool comesBefore(const RfidTagInfo *first, const RfidTagInfo *second)
{
    const int order = QString::localeAwareCompare(sortKey(first), sortKey(second));
    if (order != 0)
        return order < 0;
    // The same name twice still lands in the same order on every client.
    return first->inventoryItemId().toString() < second->inventoryItemId().toString();
}

} // namespace

RfidTags::RfidTags(QObject *parent)
    : QAbstractListModel(parent)
{
}

int RfidTags::count() const
{
    return int(m_tags.count());
}

int RfidTags::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : count();
}

QVariant RfidTags::data(const QModelIndex &index, int role) const
{
    const RfidTagInfo *tag = index.isValid() ? get(index.row()) : nullptr;
    if (!tag)
        return QVariant();
    switch (role) {
    case RoleInventoryItemId:
        return tag->inventoryItemId();
    case RoleUsername:
        return tag->username();
    case RoleDisplayName:
        return tag->displayName();
    case RoleEnabled:
        return tag->enabled();
    case RoleTagHash:
        return tag->tagHash();
    case RoleProfile:
        return tag->profile();
    }
    return QVariant();
}

QHash<int, QByteArray> RfidTags::roleNames() const
{
    return {{RoleInventoryItemId, "inventoryItemId"}, {RoleUsername, "username"},
            {RoleDisplayName, "displayName"},         {RoleEnabled, "enabled"},
            {RoleTagHash, "tagHash"},                 {RoleProfile, "profile"}};
}

RfidTagInfo *RfidTags::get(int index) const
{
    if (index < 0 || index >= m_tags.count())
        return nullptr;
    return m_tags.at(index);
}

RfidTagInfo *RfidTags::getTagInfo(const QUuid &inventoryItemId) const
{
    if (!m_indexed)
        buildIndex();
    return m_firstById.value(inventoryItemId);
}

void RfidTags::buildIndex() const
{
    m_firstById.clear();
    m_moreWithId.clear();
    m_firstById.reserve(m_tags.count());
    for (RfidTagInfo *tag : m_tags) {
        const HashedUuid id = tag->inventoryItemId();
        if (m_firstById.contains(id))
            ++m_moreWithId[id];
        else
            m_firstById.insert(id, tag);
    }
    m_indexed = true;
}

void RfidTags::setTags(const QVariantList &tags)
{
    beginResetModel();
    qDeleteAll(std::exchange(m_tags, {}));
    for (const QVariant &tag : tags)
        m_tags.append(createTag(tag.toMap()));
    std::stable_sort(m_tags.begin(), m_tags.end(), comesBefore);
    m_inOrder = true;
    m_indexed = false;
    endResetModel();
    emit countChanged();
}

void RfidTags::upsertTag(const QVariantMap &tag)
{
    const QUuid inventoryItemId = tag.value(QStringLiteral("inventoryItemId")).toUuid();
    if (inventoryItemId.isNull())
        return;
    if (RfidTagInfo *listed = getTagInfo(inventoryItemId)) {
        const bool othersInOrder = m_inOrder;
        listed->updateFromVariantMap(tag);
        beginResetModel();
        if (othersInOrder)
            reorder(listed);
        else
            std::stable_sort(m_tags.begin(), m_tags.end(), comesBefore);
        m_inOrder = true;
        // Sorted all over, any id listed twice may have another first row
        // now; moved alone, only the tag's own.
        if (othersInOrder ? m_moreWithId.contains(inventoryItemId) : !m_moreWithId.isEmpty())
            m_indexed = false;
        endResetModel();
        return;
    }
    RfidTagInfo *added = createTag(tag);
    const auto place = std::lower_bound(m_tags.begin(), m_tags.end(), added, comesBefore);
    const int row = int(place - m_tags.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_tags.insert(row, added);
    // No row had its id: it is the first.
    if (m_indexed)
        m_firstById.insert(inventoryItemId, added);
    endInsertRows();
    emit countChanged();
}

void RfidTags::reorder(RfidTagInfo *tag)
{
    // The others are in order: taking the tag out and putting it in before
    // those that sort as it does (the same names and id) is what sorting
    // them all would do, as it was the first row with its id.
    m_tags.removeAt(m_tags.indexOf(tag));
    const auto place = std::lower_bound(m_tags.begin(), m_tags.end(), tag, comesBefore);
    m_tags.insert(place - m_tags.begin(), tag);
}

void RfidTags::removeTag(const QUuid &inventoryItemId)
{
    RfidTagInfo *tag = getTagInfo(inventoryItemId);
    if (!tag)
        return;
    const int row = int(m_tags.indexOf(tag));
    beginRemoveRows(QModelIndex(), row, row);
    m_tags.removeAt(row);
    if (m_moreWithId.contains(inventoryItemId))
        m_indexed = false;
    else
        m_firstById.remove(inventoryItemId);
    // Out of the list, it speaks for no row until it is gone.
    tag->disconnect(this);
    tag->deleteLater();
    endRemoveRows();
    emit countChanged();
}

void RfidTags::connectTag(RfidTagInfo *tag)
{
    connect(tag, &RfidTagInfo::inventoryItemIdChanged, this, [this]() {
        m_indexed = false;
        m_inOrder = false;
    });
    // Also when the list itself applies a change: it then puts the tag in its place.
    for (const auto signal : {&RfidTagInfo::usernameChanged, &RfidTagInfo::displayNameChanged,
                              &RfidTagInfo::tagHashChanged})
        connect(tag, signal, this, [this]() { m_inOrder = false; });
    connect(tag, &RfidTagInfo::usernameChanged, this, [this, tag]() { announce(tag, RoleUsername); });
    connect(tag, &RfidTagInfo::displayNameChanged, this, [this, tag]() { announce(tag, RoleDisplayName); });
    connect(tag, &RfidTagInfo::enabledChanged, this, [this, tag]() { announce(tag, RoleEnabled); });
    connect(tag, &RfidTagInfo::tagHashChanged, this, [this, tag]() { announce(tag, RoleTagHash); });
    connect(tag, &RfidTagInfo::profileChanged, this, [this, tag]() { announce(tag, RoleProfile); });
}

void RfidTags::announce(const RfidTagInfo *tag, int role)
{
    const int row = int(m_tags.indexOf(const_cast<RfidTagInfo *>(tag)));
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {role});
}

RfidTagInfo *RfidTags::createTag(const QVariantMap &tag)
{
    auto *created = new RfidTagInfo(this);
    created->updateFromVariantMap(tag);
    connectTag(created);
    return created;
}
