/*
 * Keeps a local picture of the server's accounts: the signed-in account, all accounts and the
 * signed-in devices. Setting an engine empties that picture and reads it afresh, as far as the
 * account's permissions reach. Changes go out as commands whose ids come back with a reply signal.
 * The account rows are not touched by those replies but follow the server's notifications; a
 * removed device is the exception, its row goes with the successful reply. Each response method
 * reads its outcome through the shared binding.
 */
#include "admin/usermanager.h"

#include "admin/adminloggingcategories.h"
#include "admin/tokeninfos.h"
#include "admin/users.h"
#include "admin/usertexts.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/requestscopes.h"
#include "connection/session/userinfo.h"
#include "core/assignchanged.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

namespace {

// The account fields that the server may change: everything but the name.
void applyAccount(UserInfo *info, const QVariantMap &userMap)
{
    // A key missing from the map reads as empty and would blank the field, so callers pass the
    // whole account, not just what changed.
    info->setDisplayName(userMap.value(QStringLiteral("displayName")).toString());
    info->setEmail(userMap.value(QStringLiteral("email")).toString());
    info->setScopes(UserInfo::listToScopes(userMap.value(QStringLiteral("scopes")).toStringList()));
    QList<QUuid> thingIds;
    const QStringList ids = userMap.value(QStringLiteral("allowedThingIds")).toStringList();
    for (const QString &id : ids)
        thingIds.append(QUuid(id));
    info->setAllowedThingIds(thingIds);
}

// The name is set here because applyAccount() leaves it out. The object belongs to the caller;
// both callers hand it straight to the account list.
UserInfo *newAccount(const QVariantMap &userMap)
{
    auto *info = new UserInfo(userMap.value(QStringLiteral("username")).toString());
    applyAccount(info, userMap);
    return info;
}

// The server takes thing ids as uuid text with braces.
QStringList thingIdsOnTheWire(const QList<QUuid> &thingIds)
{
    QStringList ids;
    ids.reserve(thingIds.count());
    for (const QUuid &id : thingIds)
        ids.append(id.toString());
    return ids;
}

} // namespace

// The binding gets the notification handler by its name as text, which the compiler doesn't check:
// renaming notificationReceived() means changing it here too.
UserManager::UserManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcUserManager(), {QStringLiteral("Users")}, "notificationReceived"),
      m_userInfo(new UserInfo(this)),
      m_tokenInfos(new TokenInfos(this)),
      m_users(new Users(this))
{
}

UserManager::~UserManager() = default;

Engine *UserManager::engine() const
{
    return m_binding.engine();
}

void UserManager::setEngine(Engine *engine)
{
    // When the binding reports no change, nothing is forgotten or announced. The callback does the
    // same clean-up as the path below, in the same order: the data goes first, so that whoever
    // hears engineChanged() finds no rows of the old server.
    if (!m_binding.setEngine(engine, [this]() {
            forgetServer();
            emit engineChanged();
        })) {
        return;
    }
    // The previous server's replies are dropped with its channel, the
    // pending removals among them; what it listed is of no use to the next.
    forgetServer();
    emit engineChanged();
    if (!engine)
        return;

    m_binding.registerNotifications();
    // An administrator may give this account the right to read the others
    // while the page is open.
    m_permissionsWatch = connect(engine->jsonRpcClient(), &JsonRpcClient::permissionsChanged, this,
                                 [this]() { readAccounts(); });
    readAccounts();
}

// Sends those of the three reads that the permissions cover and that were not sent yet. It runs
// once per engine and again at each permission change, so m_read keeps a list from being fetched
// twice. It needs an engine: setEngine() calls it only with one, and the watch ends in
// forgetServer().
void UserManager::readAccounts()
{
    const UserInfo::PermissionScopes permissions = engine()->jsonRpcClient()->permissions();
    // One row of the table below: key and notLoaded go to the tracking of the fetches, the other
    // fields to send(). The key need not match the reply's own: the devices are tracked as
    // "tokens" but arrive as "tokenInfoList".
    struct Read
    {
        QString method;
        ReplyMethod replyMethod;
        QList<ReplyLists::List> lists;
        QString key;
        QString notLoaded;
    };
    const QList<Read> reads{
            {QStringLiteral("Users.GetUsers"), &UserManager::getUsersResponse, {{UserBudget, {"users"}}},
             QStringLiteral("users"), tr("The accounts could not be loaded.")},
            {QStringLiteral("Users.GetUserInfo"), &UserManager::getUserInfoResponse, {}, QStringLiteral("userInfo"),
             tr("Your account's details could not be loaded.")},
            {QStringLiteral("Users.GetTokens"), &UserManager::getTokensResponse, {{TokenBudget, {"tokenInfoList"}}},
             QStringLiteral("tokens"), tr("The signed-in devices could not be loaded.")},
    };
    for (const Read &read : reads) {
        // Other accounts are an administrator's to read.
        const bool covered = RequestScopes::covers(permissions, read.method);
        if (!covered || m_read.contains(read.method)) {
            // Read afresh once covered again.
            if (!covered)
                m_read.remove(read.method);
            continue;
        }
        // The closure copies its row, as the table is gone once this method returns while the
        // closure may be called later.
        const int commandId = m_listFetches.fetch(read.key, read.notLoaded, [this, read]() {
            return send(read.method, QVariantMap(), read.replyMethod, read.lists);
        });
        // A read that could not be sent stays unmarked, so the next permission change tries it
        // again.
        if (commandId >= 0)
            m_read.insert(read.method);
    }
}

bool UserManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap UserManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap UserManager::listStates() const
{
    return m_listFetches.states();
}

void UserManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

UserInfo *UserManager::userInfo() const
{
    return m_userInfo;
}

TokenInfos *UserManager::tokenInfos() const
{
    return m_tokenInfos;
}

Users *UserManager::users() const
{
    return m_users;
}

int UserManager::createUser(const QString &username, const QString &password, const QString &displayName,
                            const QString &email, int permissionScopes, const QList<QUuid> &allowedThingIds)
{
    QVariantMap params{{QStringLiteral("username"), username}, {QStringLiteral("password"), password}};
    // The parameters grow with the server's version: before 6.0 it gets only name and password,
    // from 6.0 also display name, email and scopes, and from 8.4 the allowed things. A 7.0 server
    // thus gets five entries and no thing ids.
    if (serverAtLeast(QStringLiteral("6.0"))) {
        params.insert(QStringLiteral("displayName"), displayName);
        params.insert(QStringLiteral("email"), email);
        params.insert(QStringLiteral("scopes"), scopesOnTheWire(permissionScopes));
    }
    if (serverAtLeast(QStringLiteral("8.4")) && !allowedThingIds.isEmpty())
        params.insert(QStringLiteral("allowedThingIds"), thingIdsOnTheWire(allowedThingIds));
    // Names single values instead of logging params, which hold the password.
    qCDebug(dcUserManager()) << "Creating user" << username << permissionScopes << allowedThingIds;
    return send(QStringLiteral("Users.CreateUser"), params, &UserManager::createUserResponse);
}

int UserManager::changePassword(const QString &newPassword)
{
    return send(QStringLiteral("Users.ChangePassword"), {{QStringLiteral("newPassword"), newPassword}},
                &UserManager::changePasswordResponse);
}

int UserManager::removeToken(const QUuid &id)
{
    const int commandId = send(QStringLiteral("Users.RemoveToken"), {{QStringLiteral("tokenId"), id}},
                               &UserManager::removeTokenResponse);
    // The reply handler gets the token's id from this map, by command id. A command that was not
    // sent has no reply, and an entry for it would stay until the server is forgotten.
    if (commandId >= 0)
        m_pendingTokenRemovals.insert(commandId, id);
    return commandId;
}

int UserManager::removeUser(const QString &username)
{
    return send(QStringLiteral("Users.RemoveUser"), {{QStringLiteral("username"), username}},
                &UserManager::removeUserResponse);
}

// Refuses locally, with -1 and a text in refusal(), what would leave the server without an
// administrator; otherwise the server's answer comes with setUserScopesReply().
int UserManager::setUserScopes(const QString &username, int permissionScopes, const QList<QUuid> &allowedThingIds)
{
    QVariantMap params{{QStringLiteral("username"), username},
                       {QStringLiteral("scopes"), scopesOnTheWire(permissionScopes)}};
    // An empty list is sent too, whereas createUser() leaves the key out then.
    if (serverAtLeast(QStringLiteral("8.4")))
        params.insert(QStringLiteral("allowedThingIds"), thingIdsOnTheWire(allowedThingIds));
    if (takesLastAdministrator(username, permissionScopes)) {
        qCWarning(dcUserManager()) << "Not taking the admin scope from the last administrator" << username;
        setRefusal(UserTexts().lastAdministratorText());
        return -1;
    }
    // Clears the text of an earlier refusal, so it doesn't stand beside a request that went out.
    setRefusal(QString());
    qCDebug(dcUserManager()) << "Setting new permission scopes for user" << username << permissionScopes
                             << allowedThingIds;
    return send(QStringLiteral("Users.SetUserScopes"), params, &UserManager::setUserScopesResponse);
}

// True when the account administers now, would not with the new scopes, and no other known account
// does. With anna as administrator and ben without the scope, taking it from anna gives true; once
// ben has it too, the loop meets him and gives false.
bool UserManager::takesLastAdministrator(const QString &username, int permissionScopes) const
{
    const auto administers = [](UserInfo::PermissionScopes scopes) {
        // Admin spans several bits, so all of them must be set. A plain test for non-zero would
        // take an account holding just one of them for an administrator.
        return (scopes & UserInfo::PermissionScopeAdmin) == UserInfo::PermissionScopeAdmin;
    };
    if (administers(UserInfo::PermissionScopes::fromInt(permissionScopes)))
        return false;
    // The own account is looked at apart from the list, which stays empty when this account may
    // not read the others. For an account present in both, either copy holding admin is enough.
    bool administering = isOwnAccount(username) && administers(m_userInfo->scopes());
    for (const UserInfo *user : m_users->items()) {
        if (user->username() == username)
            administering = administering || administers(user->scopes());
        else if (administers(user->scopes()))
            return false;
    }
    // The own account counts as another administrator even when the list doesn't hold it.
    if (!isOwnAccount(username) && administers(m_userInfo->scopes()))
        return false;
    // Still false for an account that is neither listed nor the own one: the request then goes
    // out, and the server decides.
    return administering;
}

bool UserManager::isOwnAccount(const QString &username) const
{
    // The own name is empty until it has been read and after forgetServer(); without the first
    // test an empty name would match it.
    return !username.isEmpty() && username == m_userInfo->username();
}

QString UserManager::refusal() const
{
    return m_refusal;
}

void UserManager::setRefusal(const QString &refusal)
{
    if (assignChanged(m_refusal, refusal))
        emit refusalChanged();
}

int UserManager::setUserInfo(const QString &username, const QString &displayName, const QString &email)
{
    qCDebug(dcUserManager()) << "Setting new info for user" << username << displayName << email;
    return send(QStringLiteral("Users.SetUserInfo"),
                {{QStringLiteral("username"), username},
                 {QStringLiteral("displayName"), displayName},
                 {QStringLiteral("email"), email}},
                &UserManager::setUserInfoResponse);
}

// Keeps the rows in step with the server, whoever made the change. A notification of another name
// is logged and otherwise ignored.
void UserManager::notificationReceived(const QVariantMap &data)
{
    qCDebug(dcUserManager()).noquote() << "Users notification" << loggableJson(data);
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    if (notification == QLatin1String("Users.UserAdded"))
        addOrUpdateUser(params.value(QStringLiteral("userInfo")).toMap());
    else if (notification == QLatin1String("Users.UserRemoved"))
        m_users->removeUser(params.value(QStringLiteral("username")).toString());
    else if (notification == QLatin1String("Users.UserChanged"))
        updateUser(params.value(QStringLiteral("userInfo")).toMap());
}

void UserManager::getUsersResponse(int commandId, const QVariantMap &params)
{
    // The named object lives until the method returns, so its destructor runs only after the rows
    // are in place. A temporary would be gone before the list is filled.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcUserManager()).noquote() << "Get users response:" << commandId << loggableJson(params);
    const QVariantList users = params.value(QStringLiteral("users")).toList();
    // Both tests come before clear(): a reply that is too long or failed leaves the rows listed so
    // far.
    if (m_binding.admits(UserBudget, users.size()) && !m_binding.replyFailed()) {
        m_users->clear();
        QList<UserInfo *> accounts;
        accounts.reserve(users.count());
        for (const QVariant &user : users)
            accounts.append(newAccount(user.toMap()));
        m_users->insertUsers(accounts);
    }
}

void UserManager::getUserInfoResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcUserManager()).noquote() << "User info reply" << commandId << loggableJson(params);
    if (!m_binding.replyFailed()) {
        const QVariantMap userMap = params.value(QStringLiteral("userInfo")).toMap();
        // Fills the existing object rather than a new one, so a pointer from userInfo() stays
        // good. The name needs its own call, as applyAccount() doesn't set it.
        m_userInfo->setUsername(userMap.value(QStringLiteral("username")).toString());
        applyAccount(m_userInfo, userMap);
    }
}

void UserManager::getTokensResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList tokens = params.value(QStringLiteral("tokenInfoList")).toList();
    // As with the accounts, the old rows go only once the reply has passed both tests.
    if (m_binding.admits(TokenBudget, tokens.size()) && !m_binding.replyFailed()) {
        m_tokenInfos->clear();
        QList<TokenInfo *> read;
        read.reserve(tokens.count());
        for (const QVariant &element : tokens) {
            const QVariantMap token = element.toMap();
            // Seconds since the epoch, read wide enough to pass 2038.
            const QDateTime creationTime =
                    QDateTime::fromSecsSinceEpoch(token.value(QStringLiteral("creationTime")).toLongLong());
            read.append(new TokenInfo(token.value(QStringLiteral("id")).toUuid(),
                                      token.value(QStringLiteral("username")).toString(),
                                      token.value(QStringLiteral("deviceName")).toString(), creationTime));
        }
        m_tokenInfos->addTokens(read);
    }
}

void UserManager::createUserResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Create user response:" << commandId << loggableJson(params);
    emit createUserReply(commandId, replyError(params));
}

void UserManager::changePasswordResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Change password reply" << commandId << loggableJson(params);
    emit changePasswordReply(commandId, replyError(params));
}

void UserManager::removeTokenResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Delete token reply" << commandId << loggableJson(params);
    // Taken out whatever the outcome, so a failed removal leaves no entry behind.
    const QUuid tokenId = m_pendingTokenRemovals.take(commandId);
    const UserError error = replyError(params);
    // The signal goes out before the row does: a handler still finds the token in the list. After
    // an error the row stays.
    emit removeTokenReply(commandId, error);
    if (error == UserErrorNoError)
        m_tokenInfos->removeToken(tokenId);
}

void UserManager::removeUserResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Remove user response:" << commandId << loggableJson(params);
    emit removeUserReply(commandId, replyError(params));
}

void UserManager::setUserScopesResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Set user scopes response:" << commandId << loggableJson(params);
    emit setUserScopesReply(commandId, replyError(params));
}

void UserManager::setUserInfoResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcUserManager()).noquote() << "Set user info response:" << commandId << loggableJson(params);
    emit setUserInfoReply(commandId, replyError(params));
}

// Passes every command of this class to the binding, with the member that takes its reply. Callers
// treat a negative id as not sent. The lists name those in the reply that have a budget.
int UserManager::send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                      const QList<ReplyLists::List> &lists)
{
    return m_binding.send(method, params, replyMethod, lists);
}

bool UserManager::serverAtLeast(const QString &version) const
{
    const Engine *engine = m_binding.engine();
    // Without an engine the answer is false, so callers fall back to the parameters of the oldest
    // servers.
    return engine && engine->jsonRpcClient()->ensureServerVersion(version);
}

QStringList UserManager::scopesOnTheWire(int permissionScopes) const
{
    QStringList scopes = UserInfo::scopesToList(UserInfo::PermissionScopes::fromInt(permissionScopes));
    // Servers before 8.4 know no per-thing access. The key goes from the
    // names, not its bit from the value: without that bit the value would no
    // longer hold "PermissionScopeAdmin", and admin could not be granted.
    if (!serverAtLeast(QStringLiteral("8.4")))
        scopes.removeAll(QStringLiteral("PermissionScopeAccessAllThings"));
    return scopes;
}

// Turns the reply's "error" entry into this class's enum; only the response methods call it, for
// the reply they are handling.
UserManager::UserError UserManager::replyError(const QVariantMap &params) const
{
    return m_binding.reply().error<UserError>(params, u"error");
}

// Returns to the state before any server. Clearing m_read matters as much as clearing the rows: a
// method still marked there would not be read from the next server. On the first call there is no
// watch yet, and disconnecting an empty connection does nothing.
void UserManager::forgetServer()
{
    m_pendingTokenRemovals.clear();
    disconnect(m_permissionsWatch);
    m_read.clear();
    m_listFetches.clear();
    m_users->clear();
    m_tokenInfos->clear();
    // Emptied field by field, not replaced, because the object is handed out by userInfo().
    m_userInfo->setUsername(QString());
    m_userInfo->setDisplayName(QString());
    m_userInfo->setEmail(QString());
    m_userInfo->setScopes(UserInfo::PermissionScopeNone);
    m_userInfo->setAllowedThingIds(QList<QUuid>());
}

void UserManager::addOrUpdateUser(const QVariantMap &userMap)
{
    // An account that a read listed already keeps its one row.
    if (UserInfo *listed = m_users->getUserInfo(userMap.value(QStringLiteral("username")).toString()))
        applyAccount(listed, userMap);
    else
        m_users->insertUser(newAccount(userMap));
}

void UserManager::updateUser(const QVariantMap &userMap)
{
    const QString username = userMap.value(QStringLiteral("username")).toString();
    // The signed-in account has an object of its own besides its row in the list, so one
    // notification may have to update both.
    if (m_userInfo->username() == username)
        applyAccount(m_userInfo, userMap);
    // A row may also be missing because the accounts were never read: the own details are then
    // updated above, and the warning is logged all the same.
    if (UserInfo *listed = m_users->getUserInfo(username))
        applyAccount(listed, userMap);
    else
        qCWarning(dcUserManager()) << "Received a change notification for a user we don't know:" << username;
}
