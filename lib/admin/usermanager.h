#ifndef USERMANAGER_H
#define USERMANAGER_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <QVariantMap>

class Engine;
class TokenInfos;
class UserInfo;
class Users;

// The client of the server's "Users" namespace: the server's user accounts,
// the signed-in user's own account and the login tokens, and the requests
// that create and remove accounts, change the own password, an account's
// details or scopes, and revoke tokens.
//
// The interface creates it and hands it an engine; each page makes its own.
// An engine reads the three lists once; afterwards the accounts follow the
// notifications, and the tokens change only when a removal by this manager
// succeeds. Another engine starts over with empty lists, and what the
// previous one still had to answer is dropped. The engine is held weakly.
class UserManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("admin/users.h")
    Q_MOC_INCLUDE("admin/tokeninfos.h")
    Q_MOC_INCLUDE("connection/session/userinfo.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why a list could not be loaded, in words, by its key: "users",
    // "userInfo", "tokens"; a list goes from here once it is asked for again.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(UserInfo *userInfo READ userInfo CONSTANT)
    Q_PROPERTY(TokenInfos *tokenInfos READ tokenInfos CONSTANT)
    Q_PROPERTY(Users *users READ users CONSTANT)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    // What one reply may make this program build (see BuildBudget): a home
    // has a handful of users, each with a token per device they signed in on.
    // A token costs the interface some 9 us to take in: 20 000 take a fifth
    // of a second.
    static constexpr BuildBudget UserBudget{"users", 10000};
    static constexpr BuildBudget TokenBudget{"tokens", 20000};

    // On the wire as the key name in "error"; -1 for a missing or unknown
    // key, which is also what a request lost with the link reports.
    enum UserError : int {
        UserErrorNoError = 0,
        UserErrorBackendError = 1,
        UserErrorInvalidUserId = 2,
        UserErrorDuplicateUserId = 3,
        UserErrorBadPassword = 4,
        UserErrorTokenNotFound = 5,
        UserErrorPermissionDenied = 6,
        UserErrorInconsistantScopes = 7
    };
    Q_ENUM(UserError)

    explicit UserManager(QObject *parent = nullptr);
    ~UserManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // True from a new engine until its three reads have been answered or
    // have failed.
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for every list whose request failed.
    Q_INVOKABLE void fetchAgain();
    UserInfo *userInfo() const;
    TokenInfos *tokenInfos() const;
    Users *users() const;

    // Each request returns its command id, which the matching reply signal
    // carries; -1, with a warning and nothing sent, without an engine.
    //
    // Below protocol 6.0 only the user name and the password are sent; the
    // thing ids from 8.4 on, and then only when there are any. The scopes
    // default to admin.
    Q_INVOKABLE int createUser(const QString &username, const QString &password, const QString &displayName,
                               const QString &email, int permissionScopes = 65535,
                               const QList<QUuid> &allowedThingIds = QList<QUuid>());
    Q_INVOKABLE int changePassword(const QString &newPassword);
    Q_INVOKABLE int removeToken(const QUuid &id);
    Q_INVOKABLE int removeUser(const QString &username);
    // From protocol 8.4 the thing ids are always sent, also an empty list.
    // Taking the admin scope from the last account that has it is refused:
    // nothing is sent, -1, and refusal() says why.
    Q_INVOKABLE int setUserScopes(const QString &username, int permissionScopes,
                                  const QList<QUuid> &allowedThingIds = QList<QUuid>());
    Q_INVOKABLE int setUserInfo(const QString &username, const QString &displayName, const QString &email);

    // Whether these scopes for that account would leave no account that may
    // administer the server: nobody could give the right back then. The
    // account list and the own account are what is known of the others.
    Q_INVOKABLE bool takesLastAdministrator(const QString &username, int permissionScopes) const;
    // Whether that account is the session's own.
    Q_INVOKABLE bool isOwnAccount(const QString &username) const;
    // Why the last request asked of it was not sent; empty when it was.
    QString refusal() const;

signals:
    void engineChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void refusalChanged();
    void createUserReply(int id, UserManager::UserError error);
    void changePasswordReply(int id, UserManager::UserError error);
    void removeTokenReply(int id, UserManager::UserError error);
    void removeUserReply(int id, UserManager::UserError error);
    void setUserScopesReply(int id, UserManager::UserError error);
    void setUserInfoReply(int id, UserManager::UserError error);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    Q_INVOKABLE void getUsersResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getUserInfoResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getTokensResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void createUserResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void changePasswordResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeTokenResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeUserResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void setUserScopesResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void setUserInfoResponse(int commandId, const QVariantMap &params);

    using ReplyMethod = void (UserManager::*)(int commandId, const QVariantMap &params);

    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
             const QList<ReplyLists::List> &lists = {});
    // Whether the engine's server speaks at least this protocol version.
    bool serverAtLeast(const QString &version) const;
    // The scopes as the server expects them in "scopes".
    QStringList scopesOnTheWire(int permissionScopes) const;
    // The reply's "error"; never no-error for a request that failed.
    UserError replyError(const QVariantMap &params) const;
    void forgetServer();
    void setRefusal(const QString &refusal);
    // Sends the reads the session's scopes cover and that were not made.
    void readAccounts();
    void addOrUpdateUser(const QVariantMap &userMap);
    void updateUser(const QVariantMap &userMap);

    EngineBinding m_binding;
    UserInfo *m_userInfo;
    TokenInfos *m_tokenInfos;
    Users *m_users;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // The reads made for this engine, by method.
    QSet<QString> m_read;
    QMetaObject::Connection m_permissionsWatch;
    QString m_refusal;
    // Token removals in flight: command id -> token id.
    QHash<int, QUuid> m_pendingTokenRemovals;
};

#endif // USERMANAGER_H
