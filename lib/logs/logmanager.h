#ifndef LOGMANAGER_H
#define LOGMANAGER_H

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;

// The receiver of the server's "Logging" notifications.
class LogManager : public QObject
{
    Q_OBJECT

public:
    LogManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~LogManager() override;

private slots:
    void notificationReceived(const QVariantMap &message);

private:
    QPointer<JsonRpcClient> m_client;
};

#endif // LOGMANAGER_H
