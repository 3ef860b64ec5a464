#ifndef ADMINPAGEACCESS_H
#define ADMINPAGEACCESS_H

#include "connection/session/userinfo.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Which administration pages, and which parts of them, the session user may
// use: the scopes that the server asks of the requests each one sends. A
// page the server would refuse is not offered at all, so a user without the
// scopes never meets a form that can only fail. Names not in the table need
// every scope, so a page added without an entry stays an administrator's.
class AdminPageAccess : public QObject
{
    Q_OBJECT
    // The session user's scopes, as JsonRpcClient::permissions holds them.
    Q_PROPERTY(int permissions READ permissions WRITE setPermissions NOTIFY permissionsChanged)
    // Every name of the table -> whether the scopes allow it; pages bind to
    // "allowed.<name>".
    Q_PROPERTY(QVariantMap allowed READ allowed NOTIFY permissionsChanged)

public:
    explicit AdminPageAccess(QObject *parent = nullptr);

    int permissions() const { return int(m_permissions); }
    void setPermissions(int permissions);
    QVariantMap allowed() const;

    Q_INVOKABLE bool allows(const QString &name) const { return allows(name, m_permissions); }

    static QStringList names();
    static UserInfo::PermissionScopes requiredScopes(const QString &name);
    static bool allows(const QString &name, UserInfo::PermissionScopes permissions);

signals:
    void permissionsChanged();

private:
    UserInfo::PermissionScopes m_permissions = UserInfo::PermissionScopeNone;
};

#endif // ADMINPAGEACCESS_H
