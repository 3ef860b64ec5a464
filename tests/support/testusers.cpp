/*
 * Simulates user account administration on a test server by keeping accounts and login tokens in
 * two in-memory lists. The constructor fills both lists and registers the handlers. Reading calls
 * return the current lists, while changing calls pass through answer(), which checks for a
 * scripted error, edits the list and builds the reply together with its notification. The public
 * functions that change accounts edit the same list but send their notification through the server
 * straight away. Rows are looked up by name or id on each call, so no index outlives a change to
 * the list.
 */
#include "testusers.h"

#include "testserver.h"

namespace {

const QString noError = QStringLiteral("UserErrorNoError");

// A refused call is still a success at the protocol level. The outcome travels in the "error" key,
// which also has to be present when nothing went wrong.
TestServerReply userReply(const QString &error)
{
    return TestServerReply::success({{QStringLiteral("error"), error}});
}

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

} // namespace

TestUsers::TestUsers(TestServer *server)
    : m_server(server)
{
    // The rows are maps wrapped in QVariant. Changing one therefore means copying the map out,
    // editing it and storing it back, as changeUser() and changeAccount() do.
    users = {userMap(QStringLiteral("tester"), QStringLiteral("Test Person"), QStringLiteral("tester@example.com"),
                     {QStringLiteral("PermissionScopeAdmin")}),
             userMap(QStringLiteral("guest"), QStringLiteral("Guest"), QString(),
                     {QStringLiteral("PermissionScopeControlThings")},
                     {guestThingId(0).toString(), guestThingId(1).toString()})};
    tokens = {tokenMap(tokenId(0), QStringLiteral("tester"), QStringLiteral("Kitchen tablet"), 1700000000),
              tokenMap(tokenId(1), QStringLiteral("tester"), QStringLiteral("Phone"), 1710000000)};

    // The handlers capture this and read the members when a request arrives, so a test's edits
    // show up in the next reply. The object has to stay alive for as long as the server may call
    // them.
    server->setHandler(QStringLiteral("Users.GetUsers"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("users"), users}});
    });
    // If sessionUser names no listed account, the reply is still a success, with an empty
    // "userInfo" map.
    server->setHandler(QStringLiteral("Users.GetUserInfo"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("userInfo"), user(sessionUser)}});
    });
    server->setHandler(QStringLiteral("Users.GetTokens"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("tokenInfoList"), tokens}});
    });
    // These methods share one handler, and answer() tells them apart by name. A name added here
    // needs its own branch there, because whatever matches no branch is treated like
    // "Users.SetUserInfo".
    for (const QString &method :
         {QStringLiteral("Users.CreateUser"), QStringLiteral("Users.ChangePassword"), QStringLiteral("Users.RemoveToken"),
          QStringLiteral("Users.RemoveUser"), QStringLiteral("Users.SetUserScopes"), QStringLiteral("Users.SetUserInfo")})
        server->setHandler(method, [this](const TestServerRequest &request) { return answer(request); });
}

QVariantMap TestUsers::userMap(const QString &username, const QString &displayName, const QString &email,
                               const QStringList &scopes, const QStringList &allowedThingIds)
{
    return {{QStringLiteral("username"), username},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("email"), email},
            {QStringLiteral("scopes"), scopes},
            {QStringLiteral("allowedThingIds"), allowedThingIds}};
}

QVariantMap TestUsers::tokenMap(const QUuid &id, const QString &username, const QString &deviceName,
                                qint64 creationTime)
{
    return {{QStringLiteral("id"), id.toString()},
            {QStringLiteral("username"), username},
            {QStringLiteral("deviceName"), deviceName},
            {QStringLiteral("creationTime"), creationTime}};
}

// The index becomes the last two decimal digits, so 1 ends in "01". Keep it between 0 and 99, or
// the last group no longer has its twelve digits.
QUuid TestUsers::guestThingId(int index)
{
    return QUuid(QStringLiteral("{6a1e2c3d-0000-4000-8000-0000000000%1}").arg(index, 2, 10, QLatin1Char('0')));
}

QUuid TestUsers::tokenId(int index)
{
    return QUuid(QStringLiteral("{7b2f3d4e-0000-4000-8000-0000000000%1}").arg(index, 2, 10, QLatin1Char('0')));
}

// The key is the full method name, such as "Users.RemoveUser". Errors are looked up in answer(),
// so the three reading calls are not affected by them.
void TestUsers::setError(const QString &method, const QString &error)
{
    if (error.isEmpty())
        m_errors.remove(method);
    else
        m_errors.insert(method, error);
}

QVariantMap TestUsers::user(const QString &username) const
{
    const int row = userRow(username);
    return row < 0 ? QVariantMap() : users.at(row).toMap();
}

bool TestUsers::hasToken(const QUuid &id) const
{
    return tokenRow(id) >= 0;
}

void TestUsers::addUser(const QVariantMap &user)
{
    users.append(user);
    m_server->sendNotification(QStringLiteral("Users.UserAdded"), {{QStringLiteral("userInfo"), user}});
}

void TestUsers::removeUser(const QString &username)
{
    const int row = userRow(username);
    // The notification below goes out even when no row matched, so a test can announce the removal
    // of an account that was not listed.
    if (row >= 0)
        users.removeAt(row);
    m_server->sendNotification(QStringLiteral("Users.UserRemoved"), {{QStringLiteral("username"), username}});
}

bool TestUsers::changeUser(const QString &username, const QString &key, const QVariant &value)
{
    const int row = userRow(username);
    if (row < 0)
        return false;
    // This is a copy. The list keeps the old values until the row is assigned below, and the
    // notification then carries the complete new account.
    QVariantMap changed = users.at(row).toMap();
    changed.insert(key, value);
    users[row] = changed;
    m_server->sendNotification(QStringLiteral("Users.UserChanged"), {{QStringLiteral("userInfo"), changed}});
    return true;
}

TestServerReply TestUsers::answer(const TestServerRequest &request)
{
    // The scripted error comes before all parameter checks and edits. A method without one yields
    // an empty string here, which is why setError() removes an entry instead of storing an empty
    // text.
    const QString scripted = m_errors.value(request.method);
    if (!scripted.isEmpty())
        return userReply(scripted);

    const QVariantMap &params = request.params;
    if (request.method == QLatin1String("Users.CreateUser"))
        return createUser(params);
    if (request.method == QLatin1String("Users.ChangePassword")) {
        // A missing parameter reads as an empty string and is refused as too short. "abc" is
        // refused with its 3 characters, "abcd" is accepted with 4.
        const QString newPassword = params.value(QStringLiteral("newPassword")).toString();
        if (newPassword.size() < MinimumPasswordLength)
            return userReply(QStringLiteral("UserErrorBadPassword"));
        password = newPassword;
        return userReply(noError);
    }
    if (request.method == QLatin1String("Users.RemoveToken")) {
        const int row = tokenRow(QUuid(params.value(QStringLiteral("tokenId")).toString()));
        if (row < 0)
            return userReply(QStringLiteral("UserErrorTokenNotFound"));
        tokens.removeAt(row);
        return userReply(noError);
    }
    if (request.method == QLatin1String("Users.RemoveUser")) {
        const QString username = params.value(QStringLiteral("username")).toString();
        const int row = userRow(username);
        if (row < 0)
            return userReply(QStringLiteral("UserErrorInvalidUserId"));
        users.removeAt(row);
        return userReply(noError).coalescedWith(
                notification(QStringLiteral("Users.UserRemoved"), {{QStringLiteral("username"), username}}));
    }
    if (request.method == QLatin1String("Users.SetUserScopes"))
        return changeAccount(params, {QStringLiteral("scopes"), QStringLiteral("allowedThingIds")});
    return changeAccount(params, {QStringLiteral("displayName"), QStringLiteral("email")});
}

// The order of the checks decides which error is reported: creating "guest" with the password "x"
// answers "UserErrorDuplicateUserId", not "UserErrorBadPassword".
TestServerReply TestUsers::createUser(const QVariantMap &params)
{
    const QString username = params.value(QStringLiteral("username")).toString();
    if (username.isEmpty())
        return userReply(QStringLiteral("UserErrorInvalidUserId"));
    if (userRow(username) >= 0)
        return userReply(QStringLiteral("UserErrorDuplicateUserId"));
    if (params.value(QStringLiteral("password")).toString().size() < MinimumPasswordLength)
        return userReply(QStringLiteral("UserErrorBadPassword"));
    // The password is checked for its length and then dropped; the stored account has no key for
    // it.
    const QVariantMap created = userMap(username, params.value(QStringLiteral("displayName")).toString(),
                                        params.value(QStringLiteral("email")).toString(),
                                        params.value(QStringLiteral("scopes")).toStringList(),
                                        params.value(QStringLiteral("allowedThingIds")).toStringList());
    users.append(created);
    return userReply(noError).coalescedWith(
            notification(QStringLiteral("Users.UserAdded"), {{QStringLiteral("userInfo"), created}}));
}

// Copies the named keys from the request into the account, and ignores other parameters. With
// "scopes" and "allowedThingIds" as keys, a request for "guest" that holds just "scopes" leaves
// the allowed things as they were.
TestServerReply TestUsers::changeAccount(const QVariantMap &params, const QStringList &keys)
{
    const int row = userRow(params.value(QStringLiteral("username")).toString());
    if (row < 0)
        return userReply(QStringLiteral("UserErrorInvalidUserId"));
    QVariantMap changed = users.at(row).toMap();
    for (const QString &key : keys) {
        // The test is for presence, not for content: an empty value that was sent overwrites the
        // old one, while an absent key keeps it.
        if (params.contains(key))
            changed.insert(key, params.value(key));
    }
    users[row] = changed;
    return userReply(noError).coalescedWith(
            notification(QStringLiteral("Users.UserChanged"), {{QStringLiteral("userInfo"), changed}}));
}

// Names are compared exactly, including case, and the first match wins. The returned row holds
// until the list next changes.
int TestUsers::userRow(const QString &username) const
{
    for (int row = 0; row < users.count(); ++row) {
        if (users.at(row).toMap().value(QStringLiteral("username")).toString() == username)
            return row;
    }
    return -1;
}

int TestUsers::tokenRow(const QUuid &id) const
{
    for (int row = 0; row < tokens.count(); ++row) {
        if (QUuid(tokens.at(row).toMap().value(QStringLiteral("id")).toString()) == id)
            return row;
    }
    return -1;
}
