#ifndef TRANSFERSMANAGER_H
#define TRANSFERSMANAGER_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QVariantMap>

class JsonRpcClient;

// The client of the server's "Transfers" namespace: backup file transfers.
class TransfersManager : public QObject
{
    Q_OBJECT

public:
    TransfersManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~TransfersManager() override;

private slots:
    void notificationReceived(const QVariantMap &message);
    void onConnectedChanged(bool connected);

private:
    NotificationRegistration m_notifications;
};

#endif // TRANSFERSMANAGER_H
