#ifndef ZINTUCONFIGURATION_H
#define ZINTUCONFIGURATION_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;
class TransfersManager;

// The client of the server's "Configuration" namespace.
class ZintuConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)

public:
    ZintuConfiguration(JsonRpcClient *client, QObject *parent = nullptr);
    ~ZintuConfiguration() override;

    void setTransfersManager(TransfersManager *manager);

    bool fetchingData() const;

    void init();

signals:
    void fetchingDataChanged();

private slots:
    void notificationReceived(const QVariantMap &message);
    void getConfigurationsResponse(int commandId, const QVariantMap &params);
    void getMqttServerConfigsReply(int commandId, const QVariantMap &params);
    void getMqttPoliciesReply(int commandId, const QVariantMap &params);
    void getBackupFilesResponse(int commandId, const QVariantMap &params);

private:
    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    QPointer<TransfersManager> m_transfersManager;
    bool m_fetchingData = false;
};

#endif // ZINTUCONFIGURATION_H
