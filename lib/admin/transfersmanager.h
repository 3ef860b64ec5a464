#ifndef TRANSFERSMANAGER_H
#define TRANSFERSMANAGER_H

#include <QObject>
#include <QPointer>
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
    QPointer<JsonRpcClient> m_client;
};

#endif // TRANSFERSMANAGER_H
