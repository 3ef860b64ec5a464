/*
 * Sends script requests over a command channel and turns their replies into signals, while the
 * list of scripts follows a fetch and the server's notifications. Requests go through send(),
 * which names the slot that gets the reply; the slots for single scripts read the outcome with
 * replyStatus() and pass the command id on, so that a caller can match reply and request. The list
 * fetch runs under m_listFetches instead, which keeps its state and failure. Fetched and announced
 * scripts both pass through updateOrCreateScript(), so that an id has one row whichever comes
 * first.
 */
#include "scripts/scriptmanager.h"

#include "connection/session/commandchannel.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "scripts/script.h"
#include "scripts/scripts.h"
#include "scripts/scriptsloggingcategories.h"

ScriptManager::ScriptManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("Scripts")}, "onNotificationReceived")
    , m_scripts(new Scripts(this))
{
    // Bound last, when m_scripts exists, because the notification handler changes that list.
    m_notifications.bind(client);
}

ScriptManager::~ScriptManager() = default;

Scripts *ScriptManager::scripts() const
{
    return m_scripts;
}

bool ScriptManager::fetchingData() const
{
    return m_fetchingData;
}

QVariantMap ScriptManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ScriptManager::listStates() const
{
    return m_listFetches.states();
}

void ScriptManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

void ScriptManager::init()
{
    // Emptied here because onScriptsFetched() only adds and renames: a script that the server no
    // longer has would otherwise keep its row.
    m_scripts->clear();
    m_listFetches.clear();
    m_listFetches.fetch(QStringLiteral("scripts"), tr("The scripts could not be loaded."), [this]() {
        const int commandId = send(QStringLiteral("Scripts.GetScripts"), QVariantMap(),
                                   &ScriptManager::onScriptsFetched, {{ScriptBudget, {"scripts"}}});
        // Raised only for a request that went out. Without one no reply comes, and
        // onScriptsFetched(), which lowers the flag, would not run.
        if (commandId >= 0)
            setFetchingData(true);
        return commandId;
    });
}

int ScriptManager::addScript(const QString &name, const QString &content)
{
    return send(QStringLiteral("Scripts.AddScript"),
                {{QStringLiteral("name"), name}, {QStringLiteral("content"), content}}, &ScriptManager::onScriptAdded);
}

int ScriptManager::renameScript(const QUuid &id, const QString &name)
{
    // Renaming and editing share one server method. The map holds just the field to change, and
    // the reply slot decides which of the two signals reports the outcome.
    return send(QStringLiteral("Scripts.EditScript"), {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}},
                &ScriptManager::onScriptRenamed);
}

int ScriptManager::editScript(const QUuid &id, const QString &content)
{
    return send(QStringLiteral("Scripts.EditScript"),
                {{QStringLiteral("id"), id}, {QStringLiteral("content"), content}}, &ScriptManager::onScriptEdited);
}

int ScriptManager::removeScript(const QUuid &id)
{
    return send(QStringLiteral("Scripts.RemoveScript"), {{QStringLiteral("id"), id}}, &ScriptManager::onScriptRemoved);
}

int ScriptManager::fetchScript(const QUuid &id)
{
    return send(QStringLiteral("Scripts.GetScriptContent"), {{QStringLiteral("id"), id}},
                &ScriptManager::onScriptFetched);
}

int ScriptManager::send(const QString &method, const QVariantMap &params, ReplySlot replySlot,
                        const QList<ReplyLists::List> &lists)
{
    const int commandId = m_channel->send(method, params, replySlot, ReplyLists(dcScriptManager(), lists));
    if (commandId < 0)
        qCWarning(dcScriptManager()).noquote() << "Not sending" << method << "without a connection to a server";
    return commandId;
}

ScriptManager::ScriptError ScriptManager::replyStatus(int commandId, const QVariantMap &params) const
{
    const ReplyOutcome &reply = m_channel->reply();
    // A lost request has empty params and so reads as -1, which also differs from
    // ScriptErrorNoError. The test for a lost one therefore comes first, or it would be logged as
    // refused by the server.
    const auto status = reply.error<ScriptError>(params, u"scriptError");
    if (reply.isLost())
        qCWarning(dcScriptManager()) << "Scripts request" << commandId << "was lost with the connection";
    else if (status != ScriptErrorNoError)
        qCWarning(dcScriptManager()).noquote() << "Scripts request" << commandId << "failed:" << loggableJson(params);
    return status;
}

void ScriptManager::setFetchingData(bool fetchingData)
{
    if (m_fetchingData == fetchingData)
        return;
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

Script *ScriptManager::updateOrCreateScript(const QVariantMap &scriptMap, IdHash<Script *> *created)
{
    const QUuid id = scriptMap.value(QStringLiteral("id")).toUuid();
    // A missing or malformed id also reads as a null uuid.
    if (id.isNull()) {
        qCWarning(dcScriptManager()) << "Not listing a script without an id";
        return nullptr;
    }
    const QString name = scriptMap.value(QStringLiteral("name")).toString();
    Script *known = m_scripts->getScript(id);
    // Scripts built from the reply at hand are not in m_scripts until its loop has ended, so they
    // are looked up in created. With two entries of one id, named "a" and then "b", the first
    // makes the script and the second renames it: one row, "b".
    if (!known && created)
        known = created->value(id);
    if (known) {
        known->setName(name);
        return nullptr;
    }
    // Made without a parent; the caller must hand it to m_scripts, which takes it over.
    auto *script = new Script(id);
    script->setName(name);
    if (created)
        created->insert(id, script);
    return script;
}

// A listed script skips the budget test, so a full list still takes a new name for it. A new one
// is counted as if added already: at 20000 rows the test is for 20001.
void ScriptManager::upsertScript(const QVariantMap &scriptMap)
{
    // A notification adds one at a time, and a full list takes no more.
    if (!m_scripts->getScript(scriptMap.value(QStringLiteral("id")).toUuid())
        && !ScriptBudget.admits(m_scripts->rowCount() + 1, dcScriptManager()))
        return;
    // Null means that the script was renamed in place or had no id; either way there is nothing to
    // add.
    if (Script *script = updateOrCreateScript(scriptMap, nullptr))
        m_scripts->addScript(script);
}

void ScriptManager::onScriptsFetched(int commandId, const QVariantMap &params)
{
    qCDebug(dcScriptManager()) << "Scripts fetched";
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList scripts = params.value(QStringLiteral("scripts")).toList();
    // Tested before any script is built. A reply that is too long or failed is dropped whole,
    // never taken in part.
    if (!m_channel->admits(ScriptBudget, scripts.size(), dcScriptManager()) || m_channel->replyFailed()) {
        qCWarning(dcScriptManager()) << "Scripts request" << commandId << "failed";
    } else {
        // A script that a notification listed meanwhile keeps its row, and
        // one listed twice is one row with the later name; the new ones come
        // as one insertion.
        IdHash<Script *> created;
        // Keeps the order of the reply for the rows; created serves only to find a script by its
        // id.
        QList<Script *> added;
        for (const QVariant &element : scripts) {
            if (Script *script = updateOrCreateScript(element.toMap(), &created))
                added.append(script);
        }
        m_scripts->addScripts(added);
    }
    // Said as failed, or taken in, before the list stops loading.
    fetched.endAsDelivered();
    // Lowered after a failure too, and only once the rows are in, so that whoever waits for this
    // signal finds the list filled.
    setFetchingData(false);
}

void ScriptManager::onScriptFetched(int commandId, const QVariantMap &params)
{
    // Content is empty after a lost request, just as for an empty script; only the status tells
    // the two apart.
    emit fetchScriptReply(commandId, replyStatus(commandId, params), params.value(QStringLiteral("content")).toString());
}

void ScriptManager::onScriptAdded(int commandId, const QVariantMap &params)
{
    const ScriptError status = replyStatus(commandId, params);
    // A missing step gives an empty value, so a reply without a script yields a null id.
    const QUuid scriptId = params.value(QStringLiteral("script")).toMap().value(QStringLiteral("id")).toUuid();
    emit addScriptReply(commandId, status, scriptId, params.value(QStringLiteral("errors")).toStringList());
}

void ScriptManager::onScriptEdited(int commandId, const QVariantMap &params)
{
    emit editScriptReply(commandId, replyStatus(commandId, params), params.value(QStringLiteral("errors")).toStringList());
}

void ScriptManager::onScriptRenamed(int commandId, const QVariantMap &params)
{
    emit renameScriptReply(commandId, replyStatus(commandId, params));
}

void ScriptManager::onScriptRemoved(int commandId, const QVariantMap &params)
{
    emit removeScriptReply(commandId, replyStatus(commandId, params));
}

void ScriptManager::onNotificationReceived(const QVariantMap &message)
{
    const QString notification = message.value(QStringLiteral("notification")).toString();
    qCDebug(dcScriptManager()) << "noticication" << notification;
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("Scripts.ScriptLogMessage")) {
        emit scriptMessage(params.value(QStringLiteral("scriptId")).toUuid(),
                           params.value(QStringLiteral("type")).toString(),
                           params.value(QStringLiteral("message")).toString());
    } else if (notification == QLatin1String("Scripts.ScriptAdded")) {
        // Also for a script listed already, by the fetch or an earlier
        // notification: it keeps its one row.
        upsertScript(params.value(QStringLiteral("script")).toMap());
    } else if (notification == QLatin1String("Scripts.ScriptRemoved")) {
        // The id is under "id" here, but under "scriptId" in the log and change notifications.
        m_scripts->removeScript(params.value(QStringLiteral("id")).toUuid());
    } else if (notification == QLatin1String("Scripts.ScriptChanged")) {
        // A change of an unlisted script is dropped; it does not add a row.
        if (Script *script = m_scripts->getScript(params.value(QStringLiteral("scriptId")).toUuid()))
            script->setName(params.value(QStringLiteral("name")).toString());
    } else {
        qCWarning(dcScriptManager()) << "Unhandled notification" << notification;
    }
}
