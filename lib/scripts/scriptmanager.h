#ifndef SCRIPTMANAGER_H
#define SCRIPTMANAGER_H

#include <QObject>
#include <QPointer>
#include <QVariantMap>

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
    void onScriptsFetched(int commandId, const QVariantMap &params);

private:
    void setFetchingData(bool fetchingData);

    QPointer<JsonRpcClient> m_client;
    bool m_fetchingData = false;
};

#endif // SCRIPTMANAGER_H
