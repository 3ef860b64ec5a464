#ifndef SCRIPTMANAGER_H
#define SCRIPTMANAGER_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;

// The client of the server's "Scripts" namespace.
class ScriptManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)

public:
    ScriptManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~ScriptManager() override;

    bool fetchingData() const;

    void init();

signals:
    void fetchingDataChanged();

private slots:
    void onNotificationReceived(const QVariantMap &message);
    // Also called, with empty params, for a request lost with the link.
    void onScriptsFetched(int commandId, const QVariantMap &params);

private:
    void setFetchingData(bool fetchingData);

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    bool m_fetchingData = false;
};

#endif // SCRIPTMANAGER_H
