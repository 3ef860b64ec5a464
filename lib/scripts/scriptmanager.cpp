#include "scriptmanager.h"

#include "connection/session/commandchannel.h"
#include "core/zintuloggingcategories.h"

Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcScripts)
ZINTU_LOGGING_CATEGORY(dcScripts, "Scripts")

ScriptManager::ScriptManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("Scripts")}, "onNotificationReceived")
{
    m_notifications.bind(client);
}

ScriptManager::~ScriptManager() = default;

bool ScriptManager::fetchingData() const
{
    return m_fetchingData;
}

void ScriptManager::init()
{
    m_channel->send(QStringLiteral("Scripts.GetScripts"), QVariantMap(), &ScriptManager::onScriptsFetched);
    setFetchingData(true);
}

void ScriptManager::onNotificationReceived(const QVariantMap &message)
{
    qCDebug(dcScripts()) << "Scripts notification" << message.value(QStringLiteral("notification")).toString();
}

void ScriptManager::onScriptsFetched(int commandId, const QVariantMap &params)
{
    if (m_channel->replyFailed())
        qCDebug(dcScripts()) << "Scripts request" << commandId << "failed";
    else
        qCDebug(dcScripts()) << "Scripts received:" << params.value(QStringLiteral("scripts")).toList().count();
    setFetchingData(false);
}

void ScriptManager::setFetchingData(bool fetchingData)
{
    if (m_fetchingData == fetchingData)
        return;
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}
