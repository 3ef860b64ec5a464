#ifndef USERS_H
#define USERS_H

#include "connection/session/userinfo.h"
#include "types/objectlist.h"

// The server's user accounts in the order they arrived. A change of an
// account's display name, e-mail, scopes or things is announced as a change
// of its one role; a change of the user name is not. Accounts that leave the
// list are deleted later.
class Users : public ObjectList<UserInfo>
{
    Q_OBJECT

public:
    enum Roles {
        RoleUsername = Qt::UserRole,
        RoleDisplayName = Qt::UserRole + 1,
        RoleEmail = Qt::UserRole + 2,
        // The scopes as an int.
        RoleScopes = Qt::UserRole + 3,
        // A list of QUuid values.
        RoleAllowedThingIds = Qt::UserRole + 4
    };
    Q_ENUM(Roles)

    explicit Users(QObject *parent = nullptr);

    // Takes ownership and appends.
    void insertUser(UserInfo *info);
    // All of them as one insertion of rows; an empty list changes nothing.
    void insertUsers(const QList<UserInfo *> &infos);
    // Removes the first account of that name; nothing when there is none.
    void removeUser(const QString &username);
    void clear();

    Q_INVOKABLE UserInfo *get(int index) const;
    // The first account whose user name is exactly that (case-sensitive), or null.
    Q_INVOKABLE UserInfo *getUserInfo(const QString &username) const;
    Q_INVOKABLE bool contains(const QString &username) const;

private:
    void announceChange(const UserInfo *info, int role);

    ObjectIndex<UserInfo, QString> m_byUsername{this, [](const UserInfo *u) { return u->username(); }};
};

#endif // USERS_H
