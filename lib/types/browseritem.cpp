/*
 * Stores the values of one entry; a setter passes the member and the new value to assignChanged()
 * and emits its signal only if that reports a change, so filling an item again with equal values
 * stays quiet.
 */
#include "types/browseritem.h"

#include "core/assignchanged.h"

// The id has no setter and no signal, so it must be right when the item is created.
BrowserItem::BrowserItem(const QString &id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

QString BrowserItem::id() const
{
    return m_id;
}

QString BrowserItem::displayName() const
{
    return m_displayName;
}

void BrowserItem::setDisplayName(const QString &displayName)
{
    // The signal follows the assignment, so a handler that reads displayName() gets the new text.
    if (assignChanged(m_displayName, displayName))
        emit displayNameChanged();
}

QString BrowserItem::description() const
{
    return m_description;
}

void BrowserItem::setDescription(const QString &description)
{
    if (assignChanged(m_description, description))
        emit descriptionChanged();
}

QString BrowserItem::icon() const
{
    return m_icon;
}

void BrowserItem::setIcon(const QString &icon)
{
    if (assignChanged(m_icon, icon))
        emit iconChanged();
}

QString BrowserItem::thumbnail() const
{
    return m_thumbnail;
}

void BrowserItem::setThumbnail(const QString &thumbnail)
{
    if (assignChanged(m_thumbnail, thumbnail))
        emit thumbnailChanged();
}

bool BrowserItem::executable() const
{
    return m_executable;
}

// The three flags are independent: setting one never adjusts another, so the caller chooses the
// combination.
void BrowserItem::setExecutable(bool executable)
{
    if (assignChanged(m_executable, executable))
        emit executableChanged();
}

bool BrowserItem::browsable() const
{
    return m_browsable;
}

void BrowserItem::setBrowsable(bool browsable)
{
    if (assignChanged(m_browsable, browsable))
        emit browsableChanged();
}

bool BrowserItem::disabled() const
{
    return m_disabled;
}

void BrowserItem::setDisabled(bool disabled)
{
    if (assignChanged(m_disabled, disabled))
        emit disabledChanged();
}

QStringList BrowserItem::actionTypeIds() const
{
    return m_actionTypeIds;
}

// Replaces the whole list; to add one id, pass a list that also holds the old ones.
void BrowserItem::setActionTypeIds(const QStringList &actionTypeIds)
{
    if (assignChanged(m_actionTypeIds, actionTypeIds))
        emit actionTypeIdsChanged();
}

QString BrowserItem::mediaIcon() const
{
    return m_mediaIcon;
}

void BrowserItem::setMediaIcon(const QString &mediaIcon)
{
    if (assignChanged(m_mediaIcon, mediaIcon))
        emit mediaIconChanged();
}
