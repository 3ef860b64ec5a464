/*
 * Filters a list of tags by up to four conditions, all of which must hold, and sorts the rest by
 * value. Each filter setter announces its property and then runs the filter again, while changes
 * of the source list arrive through the queued connections made in setTags(). The filter reads the
 * tag at a row straight from the source list. A condition left at a null id or an empty text lets
 * every tag pass.
 */
#include "things/tagsproxymodel.h"

#include "core/assignchanged.h"
#include "core/numbersfirst.h"
#include "things/tags.h"
#include "things/thingsloggingcategories.h"

namespace {

qint64 readInteger(const QString &text, bool *ok)
{
    return text.toLongLong(ok, 10);
}

} // namespace

TagsProxyModel::TagsProxyModel(QObject *parent)
    : ObjectListProxy(parent)
{
}

Tags *TagsProxyModel::tags() const
{
    return m_tags;
}

void TagsProxyModel::setTags(Tags *tags)
{
    if (m_tags == tags)
        return;
    // Without this the old list would go on triggering the filter of a proxy that no longer shows
    // it.
    if (m_tags)
        m_tags->disconnect(this);
    // Set before the source list, since filterAcceptsRow() reads its tags through this pointer and
    // may run during the switch.
    m_tags = tags;
    setSourceList(tags);
    if (tags) {
        // Queued: the list finishes its own change before the proxy looks.
        connect(tags, &Tags::countChanged, this, &TagsProxyModel::refilterAndAnnounce, Qt::QueuedConnection);
        connect(tags, &Tags::dataChanged, this, &TagsProxyModel::countChanged, Qt::QueuedConnection);
        // The QPointer is null already when destroyed() is emitted, so whoever reads the property
        // on this signal gets null.
        connect(tags, &QObject::destroyed, this, &TagsProxyModel::tagsChanged);
    }
    setSortRole(Tags::RoleValue);
    sort(0, Qt::AscendingOrder);
    emit tagsChanged();
    emit countChanged();
}

QString TagsProxyModel::filterTagId() const
{
    return m_filterTagId;
}

void TagsProxyModel::setFilterTagId(const QString &filterTagId)
{
    if (!assignChanged(m_filterTagId, filterTagId))
        return;
    // Built once for each new pattern, before the filter runs, because every row is matched
    // against it.
    m_tagIdExpression = QRegularExpression(QRegularExpression::anchoredPattern(filterTagId));
    emit filterTagIdChanged();
    refilterAndAnnounce();
}

QUuid TagsProxyModel::filterThingId() const
{
    return m_filterThingId;
}

void TagsProxyModel::setFilterThingId(const QUuid &filterThingId)
{
    if (!assignChanged(m_filterThingId, filterThingId))
        return;
    emit filterThingIdChanged();
    refilterAndAnnounce();
}

QUuid TagsProxyModel::filterRuleId() const
{
    return m_filterRuleId;
}

void TagsProxyModel::setFilterRuleId(const QUuid &filterRuleId)
{
    if (!assignChanged(m_filterRuleId, filterRuleId))
        return;
    emit filterRuleIdChanged();
    refilterAndAnnounce();
}

QString TagsProxyModel::filterValue() const
{
    return m_filterValue;
}

void TagsProxyModel::setFilterValue(const QString &filterValue)
{
    if (!assignChanged(m_filterValue, filterValue))
        return;
    emit filterValueChanged();
    refilterAndAnnounce();
}

Tag *TagsProxyModel::get(int index) const
{
    return ObjectListProxy::get(index);
}

Tag *TagsProxyModel::findTag(const QString &tagId) const
{
    // Goes through the rows as sorted, so among several tags with this id the one whose value
    // sorts first is returned.
    for (int row = 0; row < rowCount(); ++row) {
        Tag *tag = get(row);
        if (tag && tag->tagId() == tagId)
            return tag;
    }
    return nullptr;
}

void TagsProxyModel::refilterAndAnnounce()
{
    // Five rows before and five after are announced below; if four are left, refilter() has done
    // so, and a second signal would make the listeners work twice.
    const int before = rowCount();
    refilter();
    // refilter() has announced a changed count already.
    if (rowCount() == before)
        emit countChanged();
}

bool TagsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const Tag *tag = m_tags ? m_tags->get(sourceRow) : nullptr;
    if (!tag)
        return false;
    qCDebug(dcTags()) << "Filtering tag. ID:" << tag->tagId() << "Thing:" << tag->thingId() << "Value:"
                      << tag->value();
    qCDebug(dcTags()) << "Filter: ID:" << m_filterTagId << "Thing:" << m_filterThingId << "value:" << m_filterValue;
    if (!m_filterTagId.isEmpty()
        && (!m_tagIdExpression.isValid() || !m_tagIdExpression.match(tag->tagId()).hasMatch()))
        return false;
    if (!m_filterThingId.isNull() && tag->thingId() != m_filterThingId)
        return false;
    if (!m_filterRuleId.isNull() && tag->ruleId() != m_filterRuleId)
        return false;
    if (!m_filterValue.isEmpty() && tag->value() != m_filterValue)
        return false;
    qCDebug(dcTags()) << "Accepted!";
    return true;
}

// The values 10, b and 2 come out as 2, 10, b; compared as plain text, 10 would stand before 2.
bool TagsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The values decide, whatever the sort role says.
    return numbersFirstLess(sourceModel()->data(left, Tags::RoleValue).toString(),
                            sourceModel()->data(right, Tags::RoleValue).toString(), readInteger);
}
