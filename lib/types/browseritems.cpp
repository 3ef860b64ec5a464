/*
 * Holds the entries found under one browsed node and exposes them to views as a list model. The
 * constructor hands the base list a table of roles, and rows are then added, looked up by id or
 * dropped through the base class. A refresh can add new entries, find existing ones by id and
 * finally drop those it no longer saw with keepOnly().
 */
#include "types/browseritems.h"

#include "core/assignchanged.h"

// Each table row ties a role number to the name views use and to a getter, so a new role needs
// both an enum value and a row here.
BrowserItems::BrowserItems(const QUuid &thingId, const QString &itemId, QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const BrowserItem *i) { return QVariant(i->id()); }},
          {RoleDisplayName, "displayName", [](const BrowserItem *i) { return QVariant(i->displayName()); }},
          {RoleDescription, "description", [](const BrowserItem *i) { return QVariant(i->description()); }},
          {RoleIcon, "icon", [](const BrowserItem *i) { return QVariant(i->icon()); }},
          {RoleThumbnail, "thumbnail", [](const BrowserItem *i) { return QVariant(i->thumbnail()); }},
          {RoleBrowsable, "browsable", [](const BrowserItem *i) { return QVariant(i->browsable()); }},
          {RoleExecutable, "executable", [](const BrowserItem *i) { return QVariant(i->executable()); }},
          {RoleDisabled, "disabled", [](const BrowserItem *i) { return QVariant(i->disabled()); }},
          {RoleActionTypeIds, "actionTypeIds", [](const BrowserItem *i) { return QVariant(i->actionTypeIds()); }},
          {RoleMediaIcon, "mediaIcon", [](const BrowserItem *i) { return QVariant(i->mediaIcon()); }},
      }, parent)
    , m_thingId(thingId)
    , m_itemId(itemId)
{
}

QUuid BrowserItems::thingId() const
{
    return m_thingId;
}

QString BrowserItems::itemId() const
{
    return m_itemId;
}

bool BrowserItems::busy() const
{
    return m_busy;
}

void BrowserItems::setBusy(bool busy)
{
    if (assignChanged(m_busy, busy))
        emit busyChanged();
}

QList<BrowserItem *> BrowserItems::list() const
{
    return items();
}

void BrowserItems::addBrowserItem(BrowserItem *item)
{
    appendItem(item);
}

BrowserItem *BrowserItems::get(int index) const
{
    // The qualified call is required: a plain get(index) would call this override again without
    // end.
    return ObjectList::get(index);
}

BrowserItem *BrowserItems::getBrowserItem(const QString &itemId) const
{
    return m_byId.value(itemId);
}

void BrowserItems::removeItem(BrowserItem *item)
{
    removeItemAt(rowOf(item));
}

void BrowserItems::keepOnly(const QSet<const BrowserItem *> &kept)
{
    // Items are compared by pointer, not by id, so an equal copy does not protect a row. An empty
    // set removes every row.
    removeAll([&kept](const BrowserItem *item) { return !kept.contains(item); });
}
