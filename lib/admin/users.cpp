/*
 * Backs the account list shown to the interface: each role reads its value straight from a
 * UserInfo, and the rows are kept by ObjectList. Accounts enter through one insertion path that
 * first subscribes to their changes, so a later setter on a listed account reaches the views as a
 * change of a single role. Lookups, the containment test and removal by name all go through one
 * index keyed by user name.
 */
#include "admin/users.h"

Users::Users(QObject *parent)
    : ObjectList({
          {RoleUsername, "username", [](const UserInfo *u) { return QVariant(u->username()); }},
          {RoleDisplayName, "displayName", [](const UserInfo *u) { return QVariant(u->displayName()); }},
          {RoleEmail, "email", [](const UserInfo *u) { return QVariant(u->email()); }},
          {RoleScopes, "scopes", [](const UserInfo *u) { return QVariant(int(u->scopes().toInt())); }},
          {RoleAllowedThingIds, "allowedThingIds",
           [](const UserInfo *u) { return QVariant::fromValue(u->allowedThingIds()); }},
      }, parent)
{
}

void Users::insertUser(UserInfo *info)
{
    insertUsers({info});
}

void Users::insertUsers(const QList<UserInfo *> &infos)
{
    for (UserInfo *info : infos) {
        // The role is captured by value, so each connection announces just its own role.
        const auto follow = [this, info](auto signal, int role) {
            connect(info, signal, this, [this, info, role]() { announceChange(info, role); });
        };
        follow(&UserInfo::displayNameChanged, RoleDisplayName);
        follow(&UserInfo::emailChanged, RoleEmail);
        follow(&UserInfo::scopesChanged, RoleScopes);
        follow(&UserInfo::allowedThingIdsChanged, RoleAllowedThingIds);
        // The index is keyed by the name, so it has to be told when a name changes, or lookups
        // would go on using the old key. No role change is announced here.
        connect(info, &UserInfo::usernameChanged, this, [this]() { m_byUsername.keyChanged(); });
    }
    appendItems({infos.cbegin(), infos.cend()});
}

void Users::removeUser(const QString &username)
{
    // The name is resolved to one object first and the removal then compares pointers, so exactly
    // the account the index found goes. An unknown name leaves the list untouched.
    if (const UserInfo *listed = getUserInfo(username))
        removeFirst([listed](const UserInfo *u) { return u == listed; });
}

void Users::clear()
{
    clearAndDeleteLater();
}

UserInfo *Users::get(int index) const
{
    return ObjectList::get(index);
}

UserInfo *Users::getUserInfo(const QString &username) const
{
    return m_byUsername.value(username);
}

bool Users::contains(const QString &username) const
{
    return getUserInfo(username) != nullptr;
}

void Users::announceChange(const UserInfo *info, int role)
{
    // An account already taken out of the list lives on until its deferred deletion and may still
    // signal; it has no row then, and nothing is announced.
    const int row = rowOf(info);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {role});
}
