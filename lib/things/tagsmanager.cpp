#include "tagsmanager.h"

#include "connection/session/commandchannel.h"
#include "core/zintuloggingcategories.h"

Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTags)
ZINTU_LOGGING_CATEGORY(dcTags, "Tags")

TagsManager::TagsManager(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("Tags")}, "handleTagsNotification")
{
    m_notifications.bind(client);
}

TagsManager::~TagsManager() = default;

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
    m_channel->send(QStringLiteral("Tags.GetTags"), QVariantMap(), &TagsManager::getTagsResponse);
}

void TagsManager::handleTagsNotification(const QVariantMap &message)
{
    qCDebug(dcTags()) << "Tags notification" << message.value(QStringLiteral("notification")).toString();
}

void TagsManager::getTagsResponse(int commandId, const QVariantMap &params)
{
    if (m_channel->replyFailed())
        qCDebug(dcTags()) << "Tags request" << commandId << "failed";
    else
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
