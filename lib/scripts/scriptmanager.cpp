#include "scriptmanager.h"

#include "connection/session/jsonrpcclient.h"
#include "core/zintuloggingcategories.h"

Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcScripts)
ZINTU_LOGGING_CATEGORY(dcScripts, "Scripts")

ScriptManager::ScriptManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Scripts"), QStringLiteral("onNotificationReceived"));
}

ScriptManager::~ScriptManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

bool ScriptManager::fetchingData() const
{
    return m_fetchingData;
}

void ScriptManager::init()
{
    m_client->sendCommand(QStringLiteral("Scripts.GetScripts"), this, QStringLiteral("onScriptsFetched"));
    setFetchingData(true);
}

void ScriptManager::onNotificationReceived(const QVariantMap &message)
{
    qCDebug(dcScripts()) << "Scripts notification" << message.value(QStringLiteral("notification")).toString();
}

void ScriptManager::onScriptsFetched(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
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
