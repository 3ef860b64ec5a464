#include "tagsmanager.h"

#include "connection/session/jsonrpcclient.h"
#include "core/zintuloggingcategories.h"

Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTags)
ZINTU_LOGGING_CATEGORY(dcTags, "Tags")

TagsManager::TagsManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    m_client->registerNotificationHandler(this, QStringLiteral("Tags"), QStringLiteral("handleTagsNotification"));
}

TagsManager::~TagsManager()
{
    if (m_client)
        m_client->unregisterNotificationHandler(this);
}

bool TagsManager::busy() const
{
    return m_busy;
}

void TagsManager::clear()
{
}

void TagsManager::init()
{
    m_busy = true;
    emit busyChanged();
    clear();
    m_client->sendCommand(QStringLiteral("Tags.GetTags"), this, QStringLiteral("getTagsResponse"));
}

void TagsManager::handleTagsNotification(const QVariantMap &message)
{
    qCDebug(dcTags()) << "Tags notification" << message.value(QStringLiteral("notification")).toString();
}

void TagsManager::getTagsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcTags()) << "Tags received:" << params.value(QStringLiteral("tags")).toList().count();
    setBusy(false);
}

void TagsManager::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
