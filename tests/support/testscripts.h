#ifndef TESTSCRIPTS_H
#define TESTSCRIPTS_H

#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Scripts" namespace on a TestServer: the server's scripts with
// their content. Made on a server, it answers
//   "Scripts.GetScripts"        {"scripts": [{"id", "name"}]}
//   "Scripts.GetScriptContent"  {"scriptError", "content"}
//   "Scripts.AddScript"         {"scriptError", "script": {"id", "name"}, "errors"}
//   "Scripts.EditScript"        {"scriptError", "errors"} ("name" or "content")
//   "Scripts.RemoveScript"      {"scriptError"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply:
// "Scripts.ScriptAdded" {"script"}, "Scripts.ScriptChanged" {"scriptId",
// "name"} (after a rename and after a new content) and
// "Scripts.ScriptRemoved" {"id"}. Ids are compared as uuids, with or
// without braces.
//
// Content goes through check() first: when it lists errors, the request is
// answered "ScriptErrorInvalidScript" with them and nothing changes. The
// check from the start refuses content whose braces do not pair up.
// "ScriptErrorScriptNotFound" answers an unknown id.
//
// The fixture: fixtureScripts(), "Heating schedule" and "Garage door
// reminder", each with a short script.
class TestScripts
{
public:
    // The errors the server reports for a content; empty when it accepts it.
    using Check = std::function<QStringList(const QString &content)>;

    explicit TestScripts(TestServer *server);

    struct Script
    {
        QUuid id;
        QString name;
        QString content;
    };
    QList<Script> scripts;
    Check check;

    static QList<Script> fixtureScripts();
    // The check from the start: "<line>: Unbalanced braces" for the first
    // line where a closing brace has no opening one, or for the last line
    // when braces are left open.
    static QStringList checkBraces(const QString &content);

    // The listed script with that id; null id when there is none.
    Script script(const QUuid &id) const;

    // Server-side events, announced to every connection.
    void sendLogMessage(const QUuid &scriptId, const QString &type, const QString &message);

private:
    TestServerReply getScripts() const;
    TestServerReply getScriptContent(const TestServerRequest &request) const;
    TestServerReply addScript(const TestServerRequest &request);
    TestServerReply editScript(const TestServerRequest &request);
    TestServerReply removeScript(const TestServerRequest &request);

    int row(const QVariant &id) const;

    TestServer *m_server;
};

#endif // TESTSCRIPTS_H
