/*
 * Holds the values of one tag for the interface. Every setter stores through assignChanged() and
 * emits its signal only on a change, and updateFromVariantMap() passes the server's map through
 * these same setters, so a repeated map raises no signals.
 */
#include "experiences/rfid/rfidtaginfo.h"

#include "core/assignchanged.h"

RfidTagInfo::RfidTagInfo(QObject *parent)
    : QObject(parent)
{
}

QUuid RfidTagInfo::inventoryItemId() const
{
    return m_inventoryItemId;
}

void RfidTagInfo::setInventoryItemId(const QUuid &inventoryItemId)
{
    if (assignChanged(m_inventoryItemId, inventoryItemId))
        emit inventoryItemIdChanged();
}

QString RfidTagInfo::username() const
{
    return m_username;
}

void RfidTagInfo::setUsername(const QString &username)
{
    if (assignChanged(m_username, username))
        emit usernameChanged();
}

QString RfidTagInfo::displayName() const
{
    return m_displayName;
}

void RfidTagInfo::setDisplayName(const QString &displayName)
{
    if (assignChanged(m_displayName, displayName))
        emit displayNameChanged();
}

bool RfidTagInfo::enabled() const
{
    return m_enabled;
}

void RfidTagInfo::setEnabled(bool enabled)
{
    if (assignChanged(m_enabled, enabled))
        emit enabledChanged();
}

QString RfidTagInfo::tagHash() const
{
    return m_tagHash;
}

void RfidTagInfo::setTagHash(const QString &tagHash)
{
    if (assignChanged(m_tagHash, tagHash))
        emit tagHashChanged();
}

QVariantMap RfidTagInfo::profile() const
{
    return m_profile;
}

void RfidTagInfo::setProfile(const QVariantMap &profile)
{
    if (assignChanged(m_profile, profile))
        emit profileChanged();
}

// Signals go out key by key: a handler of usernameChanged can still read the previous enabled
// state or profile.
void RfidTagInfo::updateFromVariantMap(const QVariantMap &map)
{
    // An absent key keeps the value, while a present but empty one clears it: {"displayName": ""}
    // empties the name, and a map without that key leaves it.
    const auto value = [&map](const char *key, auto apply) {
        const auto it = map.constFind(QLatin1String(key));
        if (it != map.constEnd())
            apply(*it);
    };
    value("inventoryItemId", [this](const QVariant &v) { setInventoryItemId(v.toUuid()); });
    value("username", [this](const QVariant &v) { setUsername(v.toString()); });
    value("displayName", [this](const QVariant &v) { setDisplayName(v.toString()); });
    value("enabled", [this](const QVariant &v) { setEnabled(v.toBool()); });
    value("tagHash", [this](const QVariant &v) { setTagHash(v.toString()); });
    value("profile", [this](const QVariant &v) { setProfile(v.toMap()); });
}
