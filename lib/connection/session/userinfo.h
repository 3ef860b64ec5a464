#ifndef USERINFO_H
#define USERINFO_H

#include <QObject>
#include <QList>
#include <QStringList>
#include <QUuid>

// One user of a server: name, contact, permission scopes and the things the
// user may reach. Also the home of the scope flags that the session keeps for
// the signed-in user.
class UserInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(UserInfo::PermissionScopes scopes READ scopes WRITE setScopes NOTIFY scopesChanged)
    Q_PROPERTY(QList<QUuid> allowedThingIds READ allowedThingIds WRITE setAllowedThingIds NOTIFY allowedThingIdsChanged)

public:
    // Wider scopes include the bits of narrower ones: configuring things
    // includes controlling them, configuring rules includes executing them.
    enum PermissionScope {
        PermissionScopeNone = 0,
        PermissionScopeControlThings = 1,
        PermissionScopeConfigureThings = 3,
        PermissionScopeAccessAllThings = 4,
        PermissionScopeExecuteRules = 16,
        PermissionScopeConfigureRules = 48,
        PermissionScopeAdmin = 65535
    };
    Q_DECLARE_FLAGS(PermissionScopes, PermissionScope)
    Q_FLAG(PermissionScopes)

    explicit UserInfo(QObject *parent = nullptr);
    UserInfo(const QString &username, QObject *parent = nullptr);

    QString username() const;
    void setUsername(const QString &username);

    QString email() const;
    void setEmail(const QString &email);

    QString displayName() const;
    void setDisplayName(const QString &displayName);

    PermissionScopes scopes() const;
    void setScopes(PermissionScopes scopes);

    QList<QUuid> allowedThingIds() const;
    void setAllowedThingIds(const QList<QUuid> &allowedThingIds);

    Q_INVOKABLE bool thingAllowed(const QUuid &thingId) const;
    Q_INVOKABLE void allowThingId(const QUuid &thingId, bool allowed);

    // Scopes travel on the wire as lists of their key names.
    static QStringList scopesToList(PermissionScopes scopes);
    static PermissionScopes listToScopes(const QStringList &list);

signals:
    void usernameChanged();
    void emailChanged();
    void displayNameChanged();
    void scopesChanged();
    void allowedThingIdsChanged();

private:
    QString m_username;
    QString m_email;
    QString m_displayName;
    PermissionScopes m_scopes = PermissionScopeNone;
    QList<QUuid> m_allowedThingIds;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UserInfo::PermissionScopes)

#endif // USERINFO_H
