#include "admin/adminpageaccess.h"

#include <array>

namespace {

struct Entry
{
    const char *name;
    UserInfo::PermissionScopes scopes;
};

// The server serves its configuration, system, users, networks, field
// buses, scripts, debug interface and the experiences' settings to
// administrators only.
// Plugins are part of setting things up; the server's log tells of every
// thing; a user's own account (name, password, signed-in devices) is open
// to everyone signed in. Controls inside pages everyone sees: adding and
// removing things, making and switching rules, and the charging reports'
// profiles.
const std::array<Entry, 25> table{{
        {"network", UserInfo::PermissionScopeAdmin},
        {"zigbee", UserInfo::PermissionScopeAdmin},
        {"zwave", UserInfo::PermissionScopeAdmin},
        {"modbus", UserInfo::PermissionScopeAdmin},
        {"configuration", UserInfo::PermissionScopeAdmin},
        {"mqtt", UserInfo::PermissionScopeAdmin},
        {"logging", UserInfo::PermissionScopeAdmin},
        {"developerTools", UserInfo::PermissionScopeAdmin},
        {"plugins", UserInfo::PermissionScopeConfigureThings},
        {"backups", UserInfo::PermissionScopeAdmin},
        {"scripts", UserInfo::PermissionScopeAdmin},
        {"system", UserInfo::PermissionScopeAdmin},
        {"updates", UserInfo::PermissionScopeAdmin},
        {"users", UserInfo::PermissionScopeNone},
        {"userAccounts", UserInfo::PermissionScopeAdmin},
        {"serverLog", UserInfo::PermissionScopeAccessAllThings},
        {"airConditioning", UserInfo::PermissionScopeControlThings},
        {"airConditioningSetup", UserInfo::PermissionScopeConfigureThings},
        {"evDash", UserInfo::PermissionScopeAdmin},
        {"rfid", UserInfo::PermissionScopeAdmin},
        {"ngw", UserInfo::PermissionScopeAdmin},
        {"serverSettings", UserInfo::PermissionScopeNone},
        {"thingSetup", UserInfo::PermissionScopeConfigureThings},
        {"ruleSetup", UserInfo::PermissionScopeConfigureRules},
        {"chargingReportProfiles", UserInfo::PermissionScopeAdmin},
}};

} // namespace

AdminPageAccess::AdminPageAccess(QObject *parent)
    : QObject(parent)
{
}

void AdminPageAccess::setPermissions(int permissions)
{
    const UserInfo::PermissionScopes scopes = UserInfo::PermissionScopes::fromInt(permissions);
    if (scopes == m_permissions)
        return;
    m_permissions = scopes;
    emit permissionsChanged();
}

QVariantMap AdminPageAccess::allowed() const
{
    QVariantMap map;
    for (const Entry &entry : table)
        map.insert(QString::fromLatin1(entry.name), allows(QString::fromLatin1(entry.name), m_permissions));
    return map;
}

QStringList AdminPageAccess::names()
{
    QStringList list;
    for (const Entry &entry : table)
        list << QString::fromLatin1(entry.name);
    return list;
}

UserInfo::PermissionScopes AdminPageAccess::requiredScopes(const QString &name)
{
    for (const Entry &entry : table) {
        if (name == QLatin1String(entry.name))
            return entry.scopes;
    }
    return UserInfo::PermissionScopeAdmin;
}

bool AdminPageAccess::allows(const QString &name, UserInfo::PermissionScopes permissions)
{
    const UserInfo::PermissionScopes required = requiredScopes(name);
    return (permissions & required) == required;
}
