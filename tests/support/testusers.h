#ifndef TESTUSERS_H
#define TESTUSERS_H

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Users" namespace on a TestServer: the user accounts, the
// signed-in user's own account and the login tokens. Made on a server, it
// answers
//   "Users.GetUsers"       {"users"}
//   "Users.GetUserInfo"    {"userInfo"}: the account named sessionUser
//   "Users.GetTokens"      {"tokenInfoList"}
//   "Users.CreateUser", "ChangePassword", "RemoveToken", "RemoveUser",
//   "SetUserScopes", "SetUserInfo"
//                          {"error"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply: "Users.UserAdded",
// "Users.UserRemoved" or "Users.UserChanged" (a removed token has none).
//
// Errors: a method given an error with setError() answers with it every time
// and changes nothing; otherwise "UserErrorDuplicateUserId" for a name taken,
// "UserErrorInvalidUserId" for an unknown account, "UserErrorBadPassword" for
// a password shorter than MinimumPasswordLength, "UserErrorTokenNotFound" for
// an unknown token. Token ids are compared as uuids, with or without braces.
//
// The fixture: the accounts "tester" (the session's user, admin, with the
// scope key "PermissionScopeAdmin") and "guest" (controls two things), and
// two tokens of "tester".
class TestUsers
{
public:
    static constexpr int MinimumPasswordLength = 4;

    explicit TestUsers(TestServer *server);

    // The accounts and tokens in the wire form; tests may edit them.
    QVariantList users;
    QVariantList tokens;
    QString sessionUser = QStringLiteral("tester");
    // The password the last accepted "Users.ChangePassword" set.
    QString password;

    static QVariantMap userMap(const QString &username, const QString &displayName, const QString &email,
                               const QStringList &scopes, const QStringList &allowedThingIds = {});
    static QVariantMap tokenMap(const QUuid &id, const QString &username, const QString &deviceName,
                                qint64 creationTime);
    static QUuid guestThingId(int index);
    static QUuid tokenId(int index);

    // Every call of the method answers with this "error" key until cleared
    // with an empty one.
    void setError(const QString &method, const QString &error);

    // The listed account of that name; empty when there is none.
    QVariantMap user(const QString &username) const;
    bool hasToken(const QUuid &id) const;

    // Server-side changes, each announced to every connection.
    void addUser(const QVariantMap &user);
    void removeUser(const QString &username);
    // Sets one field of an account; false for an unknown name.
    bool changeUser(const QString &username, const QString &key, const QVariant &value);

private:
    TestServerReply answer(const TestServerRequest &request);
    TestServerReply createUser(const QVariantMap &params);
    TestServerReply changeAccount(const QVariantMap &params, const QStringList &keys);

    int userRow(const QString &username) const;
    int tokenRow(const QUuid &id) const;

    TestServer *m_server;
    QHash<QString, QString> m_errors;
};

#endif // TESTUSERS_H
