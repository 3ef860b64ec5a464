#ifndef TESTEVDASH_H
#define TESTEVDASH_H

#include <QHash>
#include <QString>
#include <QStringList>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "EvDash" experience on a TestServer: the switch of the EV
// dashboard and the accounts that may log in to it. Made on a server, it
// lists "EvDash" in the handshake's experiences and answers
//   "EvDash.GetEnabled"   {"evDashError", "enabled"}
//   "EvDash.GetUsers"     {"evDashError", "usernames"}
//   "EvDash.SetEnabled", "EvDash.AddUser", "EvDash.RemoveUser"
//                         {"evDashError"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply:
// "EvDash.EnabledChanged" {"enabled"} (only for a real change),
// "EvDash.UserAdded" and "EvDash.UserRemoved" {"username"}.
//
// Errors: a method given an error with setError() answers with it every
// time and changes nothing; otherwise "EvDashErrorDuplicateUser" for a name
// taken, "EvDashErrorUserNotFound" for an unknown one,
// "EvDashErrorBadPassword" for a password shorter than
// MinimumPasswordLength and "EvDashErrorBackendError" for an empty name.
//
// The fixture: the dashboard is on, with the accounts "owner" and "Guest".
class TestEvDash
{
public:
    static constexpr int MinimumPasswordLength = 4;

    explicit TestEvDash(TestServer *server);

    // The server's state; tests may edit it.
    bool enabled = true;
    QStringList usernames;
    // The password of each account, as the requests set it.
    QHash<QString, QString> passwords;

    // Every call of the method answers with this "evDashError" until
    // cleared with an empty one.
    void setError(const QString &method, const QString &error);

    // Server-side changes, each announced to every connection.
    void setEnabled(bool enabled);
    void addUser(const QString &username);
    void removeUser(const QString &username);

private:
    TestServerReply setEnabledRequest(const TestServerRequest &request);
    TestServerReply addUserRequest(const TestServerRequest &request);
    TestServerReply removeUserRequest(const TestServerRequest &request);

    TestServer *m_server;
    QHash<QString, QString> m_errors;
};

#endif // TESTEVDASH_H
