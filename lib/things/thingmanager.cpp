#include "things/thingmanager.h"

#include "things/thingsloggingcategories.h"

#include <QMetaEnum>

ThingManager::ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent)
    : QObject(parent)
    , m_jsonRpcClient(jsonRpcClient)
{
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
    Q_UNUSED(params)
    Q_UNUSED(replySlot)
    qCWarning(dcThingManager()) << "No JSON-RPC session to send" << method << "over";
    return -1;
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
