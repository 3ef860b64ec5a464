/*
 * Looks up in a fixed table which permission scopes a request method needs, and tells whether
 * given permissions include them. A method that matches no row needs none.
 */
#include "connection/session/requestscopes.h"

#include <array>

namespace {

struct Entry
{
    // A whole namespace when it ends with a dot.
    const char *method;
    UserInfo::PermissionScopes scopes;
};

// The size has to grow with each row added, or the table does not compile.
const std::array<Entry, 10> table{{
        {"Configuration.", UserInfo::PermissionScopeAdmin},
        {"Scripts.", UserInfo::PermissionScopeAdmin},
        {"System.GetPackages", UserInfo::PermissionScopeAdmin},
        {"System.GetRepositories", UserInfo::PermissionScopeAdmin},
        {"System.GetUpdateStatus", UserInfo::PermissionScopeAdmin},
        {"Users.GetUsers", UserInfo::PermissionScopeAdmin},
        {"Users.CreateUser", UserInfo::PermissionScopeAdmin},
        {"Users.RemoveUser", UserInfo::PermissionScopeAdmin},
        {"Users.SetUserScopes", UserInfo::PermissionScopeAdmin},
        {"Integrations.GetPlugins", UserInfo::PermissionScopeConfigureThings},
}};

} // namespace

UserInfo::PermissionScopes RequestScopes::required(const QString &method)
{
    for (const Entry &entry : table) {
        const QLatin1String name(entry.method);
        // "Scripts.Foo" matches the row "Scripts.", while "Users.GetUsersFoo" does not match
        // "Users.GetUsers". The first match decides, so of two overlapping rows the narrower must
        // come first.
        if (name.endsWith(QLatin1Char('.')) ? method.startsWith(name) : method == name)
            return entry.scopes;
    }
    return UserInfo::PermissionScopeNone;
}

bool RequestScopes::covers(UserInfo::PermissionScopes permissions, const QString &method)
{
    const UserInfo::PermissionScopes needed = required(method);
    // Comparing with needed asks for every needed bit, not just one of them.
    return (permissions & needed) == needed;
}
