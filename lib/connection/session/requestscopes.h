#ifndef REQUESTSCOPES_H
#define REQUESTSCOPES_H

#include "connection/session/userinfo.h"

#include <QString>

// The permission scopes the server asks of a request, for the requests that
// need more than a signed-in session: the administration's (the server's
// configuration with its MQTT passwords and backups, the scripts, the
// packages, other accounts) and setting things up (the plugins). A session
// asks at start only for what its scopes cover, and the server's
// "unauthorized" answer to a request they do not cover refuses that request;
// it says nothing about the token.
class RequestScopes
{
public:
    // PermissionScopeNone for a request every signed-in session may send,
    // and for every method not in the table.
    static UserInfo::PermissionScopes required(const QString &method);
    static bool covers(UserInfo::PermissionScopes permissions, const QString &method);
};

#endif // REQUESTSCOPES_H
