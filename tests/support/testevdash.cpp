/*
 * Keeps a switch and a list of accounts in memory and has the test server answer requests from
 * them. The constructor registers every handler through one wrapper that looks for a scripted
 * error before the real answer runs. Changes take two paths over the same fields: a request is
 * checked and carries its notification along with the reply, while setEnabled(), addUser() and
 * removeUser() skip the checks and send the notification themselves. The handlers keep a pointer
 * to this object, so it has to live as long as requests can arrive.
 */
#include "testevdash.h"

#include "testserver.h"

namespace {

const QString noError = QStringLiteral("EvDashErrorNoError");

// A refusal is a successful reply too: the error is only a value in its params. It is inserted
// last, so it replaces an "evDashError" already in the extra params.
TestServerReply evDashReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("evDashError"), error);
    return TestServerReply::success(params);
}

QVariantMap userNotification(const QString &name, const QString &username)
{
    return TestServer::notification(name, {{QStringLiteral("username"), username}});
}

} // namespace

TestEvDash::TestEvDash(TestServer *server)
    : usernames({QStringLiteral("owner"), QStringLiteral("Guest")}),
      m_server(server)
{
    passwords.insert(QStringLiteral("owner"), QStringLiteral("owner-password"));
    passwords.insert(QStringLiteral("Guest"), QStringLiteral("guest-password"));
    server->setExperience(QStringLiteral("EvDash"), QStringLiteral("1.0"));

    // Each method answers with its scripted error first.
    const auto guarded = [this](const QString &method, auto answer) {
        // The method name and answer are captured by copy, because both are gone once the
        // constructor returns. The error is looked up per request, so setError() takes effect at
        // any time.
        m_server->setHandler(method, [this, method, answer](const TestServerRequest &request) {
            const QString error = m_errors.value(method);
            return error.isEmpty() ? answer(request) : evDashReply(error);
        });
    };
    guarded(QStringLiteral("EvDash.GetEnabled"), [this](const TestServerRequest &) {
        return evDashReply(noError, {{QStringLiteral("enabled"), enabled}});
    });
    guarded(QStringLiteral("EvDash.GetUsers"), [this](const TestServerRequest &) {
        return evDashReply(noError, {{QStringLiteral("usernames"), usernames}});
    });
    guarded(QStringLiteral("EvDash.SetEnabled"),
            [this](const TestServerRequest &request) { return setEnabledRequest(request); });
    guarded(QStringLiteral("EvDash.AddUser"),
            [this](const TestServerRequest &request) { return addUserRequest(request); });
    guarded(QStringLiteral("EvDash.RemoveUser"),
            [this](const TestServerRequest &request) { return removeUserRequest(request); });
}

void TestEvDash::setError(const QString &method, const QString &error)
{
    if (error.isEmpty())
        m_errors.remove(method);
    else
        m_errors.insert(method, error);
}

void TestEvDash::setEnabled(bool newEnabled)
{
    enabled = newEnabled;
    m_server->sendNotification(QStringLiteral("EvDash.EnabledChanged"), {{QStringLiteral("enabled"), enabled}});
}

void TestEvDash::addUser(const QString &username)
{
    // Takes a name already listed a second time, and stores no password for it.
    usernames.append(username);
    m_server->sendMessage(userNotification(QStringLiteral("EvDash.UserAdded"), username));
}

void TestEvDash::removeUser(const QString &username)
{
    usernames.removeAll(username);
    passwords.remove(username);
    m_server->sendMessage(userNotification(QStringLiteral("EvDash.UserRemoved"), username));
}

TestServerReply TestEvDash::setEnabledRequest(const TestServerRequest &request)
{
    // A request without "enabled" reads as false, and so asks for the switch to be off.
    const bool requested = request.params.value(QStringLiteral("enabled")).toBool();
    if (requested == enabled)
        return evDashReply(noError);
    enabled = requested;
    return evDashReply(noError).coalescedWith(
            TestServer::notification(QStringLiteral("EvDash.EnabledChanged"), {{QStringLiteral("enabled"), enabled}}));
}

TestServerReply TestEvDash::addUserRequest(const TestServerRequest &request)
{
    const QString username = request.params.value(QStringLiteral("username")).toString();
    const QString password = request.params.value(QStringLiteral("password")).toString();
    if (username.isEmpty())
        return evDashReply(QStringLiteral("EvDashErrorBackendError"));
    // The order of the checks decides the error: "owner" with the password "abc" is a duplicate,
    // not a bad password. Names compare case-sensitively, so "guest" is accepted beside "Guest".
    if (usernames.contains(username))
        return evDashReply(QStringLiteral("EvDashErrorDuplicateUser"));
    if (password.size() < MinimumPasswordLength)
        return evDashReply(QStringLiteral("EvDashErrorBadPassword"));
    usernames.append(username);
    passwords.insert(username, password);
    return evDashReply(noError).coalescedWith(userNotification(QStringLiteral("EvDash.UserAdded"), username));
}

TestServerReply TestEvDash::removeUserRequest(const TestServerRequest &request)
{
    const QString username = request.params.value(QStringLiteral("username")).toString();
    if (!usernames.contains(username))
        return evDashReply(QStringLiteral("EvDashErrorUserNotFound"));
    // The password goes with the name, so that the two fields keep describing the same accounts.
    usernames.removeAll(username);
    passwords.remove(username);
    return evDashReply(noError).coalescedWith(userNotification(QStringLiteral("EvDash.UserRemoved"), username));
}
