#include "things/thingmanager.h"

#include "connection/jsonrpcclient.h"
#include "things/thingsloggingcategories.h"

#include <QMetaEnum>

ThingManager::ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent)
    : QObject(parent)
    , m_jsonRpcClient(jsonRpcClient)
{
    if (m_jsonRpcClient)
        m_jsonRpcClient->registerNotificationHandler(this, QStringLiteral("Integrations"),
                                                     QStringLiteral("notificationReceived"));
}

ThingManager::~ThingManager()
{
    if (m_jsonRpcClient)
        m_jsonRpcClient->unregisterNotificationHandler(this);
}

bool ThingManager::fetchingData() const
{
    return m_fetchingData;
}

void ThingManager::clear()
{
}

void ThingManager::init()
{
    m_fetchingData = true;
    emit fetchingDataChanged();
    sendCommand(QStringLiteral("Integrations.GetThingClasses"), QVariantMap(), "getThingClassesResponse");
}

void ThingManager::notificationReceived(const QVariantMap &message)
{
    Q_UNUSED(message)
}

void ThingManager::getThingClassesResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
    sendCommand(QStringLiteral("Integrations.GetThings"), QVariantMap(), "getThingsResponse");
}

void ThingManager::getThingsResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    Q_UNUSED(params)
    m_fetchingData = false;
    emit fetchingDataChanged();
}

JsonRpcClient *ThingManager::jsonRpcClient() const
{
    return m_jsonRpcClient;
}

int ThingManager::executeAction(const QUuid &thingId, const QUuid &actionTypeId, const QVariantList &params)
{
    QVariantMap request;
    request.insert(QStringLiteral("thingId"), thingId.toString());
    request.insert(QStringLiteral("actionTypeId"), actionTypeId.toString());
    if (!params.isEmpty())
        request.insert(QStringLiteral("params"), params);
    qCDebug(dcThingManager()) << "Executing action" << thingId << actionTypeId;
    return sendCommand(QStringLiteral("Integrations.ExecuteAction"), request, "executeActionResponse");
}

int ThingManager::sendCommand(const QString &method, const QVariantMap &params, const char *replySlot)
{
    if (!m_jsonRpcClient) {
        qCWarning(dcThingManager()) << "No JSON-RPC session to send" << method << "over";
        return -1;
    }
    return m_jsonRpcClient->sendCommand(method, params, this, QString::fromLatin1(replySlot));
}

void ThingManager::executeActionResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcThingManager()) << "Execute Action response" << params;
    // A key that names no error converts to -1.
    const QByteArray errorKey = params.value(QStringLiteral("thingError")).toString().toUtf8();
    const auto thingError = static_cast<Thing::ThingError>(
            QMetaEnum::fromType<Thing::ThingError>().keyToValue(errorKey.constData()));
    emit executeActionReply(commandId, thingError, params.value(QStringLiteral("displayMessage")).toString());
}
