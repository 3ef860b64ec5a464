/*
 * Holds one user's account data as observable properties and converts permission scopes to and
 * from lists of names. Each setter returns early on an equal value; otherwise it stores first and
 * signals afterwards, so a slot that reads the property back sees the new value. The allowed
 * things can be replaced as a whole or changed one id at a time, and both ways emit the same
 * signal.
 */
#include "userinfo.h"

#include "core/wireenum.h"

UserInfo::UserInfo(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<UserInfo::PermissionScopes>("UserInfo.PermissionScopes");
}

UserInfo::UserInfo(const QString &username, QObject *parent)
    : QObject(parent)
    , m_username(username)
{
}

QString UserInfo::username() const
{
    return m_username;
}

void UserInfo::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
}

QString UserInfo::email() const
{
    return m_email;
}

void UserInfo::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    emit emailChanged();
}

QString UserInfo::displayName() const
{
    return m_displayName;
}

void UserInfo::setDisplayName(const QString &displayName)
{
    if (m_displayName == displayName)
        return;
    m_displayName = displayName;
    emit displayNameChanged();
}

UserInfo::PermissionScopes UserInfo::scopes() const
{
    return m_scopes;
}

void UserInfo::setScopes(PermissionScopes scopes)
{
    if (m_scopes == scopes)
        return;
    m_scopes = scopes;
    emit scopesChanged();
}

QList<QUuid> UserInfo::allowedThingIds() const
{
    return m_allowedThingIds;
}

void UserInfo::setAllowedThingIds(const QList<QUuid> &allowedThingIds)
{
    // The comparison includes order: the same ids in another sequence count as a change.
    if (m_allowedThingIds == allowedThingIds)
        return;
    m_allowedThingIds = allowedThingIds;
    emit allowedThingIdsChanged();
}

bool UserInfo::thingAllowed(const QUuid &thingId) const
{
    // Looks at the list only; the scopes, PermissionScopeAccessAllThings among them, play no part
    // in the answer.
    return m_allowedThingIds.contains(thingId);
}

void UserInfo::allowThingId(const QUuid &thingId, bool allowed)
{
    if (allowed && !m_allowedThingIds.contains(thingId)) {
        m_allowedThingIds.append(thingId);
        emit allowedThingIdsChanged();
    } else if (!allowed && m_allowedThingIds.contains(thingId)) {
        // A list given to setAllowedThingIds() may hold an id twice; removing just one copy would
        // leave thingAllowed() true.
        m_allowedThingIds.removeAll(thingId);
        emit allowedThingIdsChanged();
    }
}

QStringList UserInfo::scopesToList(PermissionScopes scopes)
{
    return WireEnum::toKeys(scopes);
}

UserInfo::PermissionScopes UserInfo::listToScopes(const QStringList &list)
{
    return WireEnum::fromKeys<PermissionScopes>(list);
}
