#ifndef LOGMANAGER_H
#define LOGMANAGER_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QVariantMap>

class JsonRpcClient;

// The receiver of the server's "Logging" notifications. One per engine; it
// keeps no state and sends nothing, it hands each notification's log entry
// on to the log models that listen.
class LogManager : public QObject
{
    Q_OBJECT

public:
    LogManager(JsonRpcClient *jsonRpcClient, QObject *parent = nullptr);
    ~LogManager() override;

signals:
    // The notification's "logEntry" map, unchecked; empty when it had none.
    void logEntryReceived(const QVariantMap &data);

private slots:
    void notificationReceived(const QVariantMap &data);

private:
    NotificationRegistration m_notifications;
};

#endif // LOGMANAGER_H
