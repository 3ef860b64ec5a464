/*
 * Serves an editable in-memory list of scripts through handlers registered on a TestServer. A
 * request's id is first turned into a row of the list, and new content passes the check function
 * before anything is stored. The notification of an accepted change is attached to its reply, so
 * both leave together. The handlers read the list and the check when a request arrives, so a
 * test's edits count from the next request on. They capture this object by pointer, so it has to
 * live as long as the server may still call them.
 */
#include "testscripts.h"

#include "testserver.h"

namespace {

const QString noError = QStringLiteral("ScriptErrorNoError");

TestServerReply scriptReply(const QString &error, const QVariantMap &more = {})
{
    // The error goes in last, so it replaces a "scriptError" that the extra params might carry.
    QVariantMap params = more;
    params.insert(QStringLiteral("scriptError"), error);
    return TestServerReply::success(params);
}

TestServerReply invalidScript(const QStringList &errors)
{
    return scriptReply(QStringLiteral("ScriptErrorInvalidScript"), {{QStringLiteral("errors"), errors}});
}

// Leaves the content out: a client that wants it has to ask for it with the script's id.
QVariantMap scriptMap(const TestScripts::Script &script)
{
    return {{QStringLiteral("id"), script.id}, {QStringLiteral("name"), script.name}};
}

} // namespace

TestScripts::TestScripts(TestServer *server)
    : scripts(fixtureScripts())
    , check(&TestScripts::checkBraces)
    , m_server(server)
{
    server->setHandler(QStringLiteral("Scripts.GetScripts"), [this](const TestServerRequest &) { return getScripts(); });
    server->setHandler(QStringLiteral("Scripts.GetScriptContent"),
                       [this](const TestServerRequest &request) { return getScriptContent(request); });
    server->setHandler(QStringLiteral("Scripts.AddScript"),
                       [this](const TestServerRequest &request) { return addScript(request); });
    server->setHandler(QStringLiteral("Scripts.EditScript"),
                       [this](const TestServerRequest &request) { return editScript(request); });
    server->setHandler(QStringLiteral("Scripts.RemoveScript"),
                       [this](const TestServerRequest &request) { return removeScript(request); });
}

// The ids are the same on every run, unlike those of added scripts, which are random.
QList<TestScripts::Script> TestScripts::fixtureScripts()
{
    return {
        {QUuid(QStringLiteral("{3a7c1f52-8d0e-4b6a-9e21-5c4d7f1a2b90}")), QStringLiteral("Heating schedule"),
         QStringLiteral("import QtQuick 2.0\n"
                        "import Zintu 1.0\n"
                        "\n"
                        "Item {\n"
                        "    // Warmer in the morning\n"
                        "    property int morningHour: 6\n"
                        "    ThingAction {\n"
                        "        id: heating\n"
                        "        thingId: \"{4d1b8a3e-5f2c-4e7a-b9d0-1c6e3a8f7b24}\"\n"
                        "        actionName: \"targetTemperature\"\n"
                        "    }\n"
                        "    Timer {\n"
                        "        interval: 60000; running: true; repeat: true\n"
                        "        onTriggered: {\n"
                        "            var hour = new Date().getHours()\n"
                        "            if (hour === morningHour)\n"
                        "                heating.execute({\"targetTemperature\": 21.5})\n"
                        "            console.log(\"checked at\", hour)\n"
                        "        }\n"
                        "    }\n"
                        "}\n")},
        {QUuid(QStringLiteral("{b2e6d4a1-7c3f-4a85-8f10-9d2c6b5e4a37}")), QStringLiteral("Garage door reminder"),
         QStringLiteral("import QtQuick 2.0\n"
                        "\n"
                        "Item {\n"
                        "    /* Warn when the door stays open */\n"
                        "    property bool open: false\n"
                        "    onOpenChanged: if (open) console.warn('The garage door is open')\n"
                        "}\n")},
    };
}

// Counts every brace, also those in strings and comments, so a quoted uuid passes only because its
// own braces pair up. Empty content splits into one empty line and is accepted.
QStringList TestScripts::checkBraces(const QString &content)
{
    const QStringList lines = content.split(QLatin1Char('\n'));
    int depth = 0;
    for (int line = 0; line < lines.count(); ++line) {
        for (const QChar character : lines.at(line)) {
            if (character == QLatin1Char('{'))
                ++depth;
            else if (character == QLatin1Char('}') && --depth < 0)
                return {QStringLiteral("%1: Unbalanced braces").arg(line + 1)};
        }
    }
    if (depth > 0)
        return {QStringLiteral("%1: Unbalanced braces").arg(lines.count())};
    return {};
}

TestScripts::Script TestScripts::script(const QUuid &id) const
{
    const int index = row(id);
    return index < 0 ? Script() : scripts.at(index);
}

// Neither the id nor the type is checked, so a test can also log for a script that is not listed.
void TestScripts::sendLogMessage(const QUuid &scriptId, const QString &type, const QString &message)
{
    m_server->sendNotification(QStringLiteral("Scripts.ScriptLogMessage"),
                               {{QStringLiteral("scriptId"), scriptId},
                                {QStringLiteral("type"), type},
                                {QStringLiteral("message"), message}});
}

TestServerReply TestScripts::getScripts() const
{
    QVariantList list;
    for (const Script &script : scripts)
        list.append(scriptMap(script));
    // This reply is built without scriptReply() and so carries no "scriptError".
    return TestServerReply::success({{QStringLiteral("scripts"), list}});
}

TestServerReply TestScripts::getScriptContent(const TestServerRequest &request) const
{
    // A request without an id ends up here as an invalid variant, which row() treats like an
    // unknown script.
    const int index = row(request.params.value(QStringLiteral("id")));
    if (index < 0)
        return scriptReply(QStringLiteral("ScriptErrorScriptNotFound"));
    return scriptReply(noError, {{QStringLiteral("content"), scripts.at(index).content}});
}

TestServerReply TestScripts::addScript(const TestServerRequest &request)
{
    const QString content = request.params.value(QStringLiteral("content")).toString();
    // A test may clear the check; calling an empty std::function would throw, so no check means no
    // errors.
    const QStringList errors = check ? check(content) : QStringList();
    if (!errors.isEmpty())
        return invalidScript(errors);
    // The name is taken as it comes: a missing one becomes empty, and one already in use is listed
    // a second time under a new id.
    const Script script{QUuid::createUuid(), request.params.value(QStringLiteral("name")).toString(), content};
    scripts.append(script);
    return scriptReply(noError, {{QStringLiteral("script"), scriptMap(script)},
                                 {QStringLiteral("errors"), QStringList()}})
            .coalescedWith(TestServer::notification(QStringLiteral("Scripts.ScriptAdded"),
                                        {{QStringLiteral("script"), scriptMap(script)}}));
}

TestServerReply TestScripts::editScript(const TestServerRequest &request)
{
    const int index = row(request.params.value(QStringLiteral("id")));
    if (index < 0)
        return scriptReply(QStringLiteral("ScriptErrorScriptNotFound"));
    // The reference points into the list, so nothing may add or remove scripts while it is in use,
    // the check function included.
    Script &script = scripts[index];
    if (request.params.contains(QStringLiteral("content"))) {
        const QString content = request.params.value(QStringLiteral("content")).toString();
        const QStringList errors = check ? check(content) : QStringList();
        // Leaves before the name is touched, so a refused request with both a new name and new
        // content changes neither.
        if (!errors.isEmpty())
            return invalidScript(errors);
        script.content = content;
    }
    // Presence decides, not the value: an empty name given in the request clears the name, a
    // missing one keeps it.
    if (request.params.contains(QStringLiteral("name")))
        script.name = request.params.value(QStringLiteral("name")).toString();
    return scriptReply(noError, {{QStringLiteral("errors"), QStringList()}})
            .coalescedWith(TestServer::notification(QStringLiteral("Scripts.ScriptChanged"),
                                        {{QStringLiteral("scriptId"), script.id},
                                         {QStringLiteral("name"), script.name}}));
}

TestServerReply TestScripts::removeScript(const TestServerRequest &request)
{
    const int index = row(request.params.value(QStringLiteral("id")));
    if (index < 0)
        return scriptReply(QStringLiteral("ScriptErrorScriptNotFound"));
    // The id is copied out of the removed entry, so the notification carries the stored uuid and
    // not the request's spelling of it.
    const QUuid id = scripts.takeAt(index).id;
    return scriptReply(noError).coalescedWith(
            TestServer::notification(QStringLiteral("Scripts.ScriptRemoved"), {{QStringLiteral("id"), id}}));
}

int TestScripts::row(const QVariant &id) const
{
    // Parsing makes both spellings of a uuid equal; text that is no uuid gives a null one.
    const QUuid wanted(id.toString());
    // Without this, a missing id would match a script that a test listed with a null id.
    if (wanted.isNull())
        return -1;
    for (int index = 0; index < scripts.count(); ++index) {
        if (scripts.at(index).id == wanted)
            return index;
    }
    return -1;
}
