#include "logmanager.h"

LogManager::LogManager(JsonRpcClient *jsonRpcClient, QObject *parent)
    : QObject(parent)
    , m_notifications(this, {QStringLiteral("Logging")}, "notificationReceived")
{
    m_notifications.bind(jsonRpcClient);
}

LogManager::~LogManager() = default;

void LogManager::notificationReceived(const QVariantMap &data)
{
    // Every notification of the namespace carries one entry, whatever its name.
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    emit logEntryReceived(params.value(QStringLiteral("logEntry")).toMap());
}
