#ifndef THINGMANAGER_H
#define THINGMANAGER_H

#include "types/thing.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>

class JsonRpcClient;

// The client of the server's "Integrations" namespace for one session.
class ThingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)

public:
    explicit ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent = nullptr);
    ~ThingManager() override;

    JsonRpcClient *jsonRpcClient() const;

    // True from construction and from init() until the things have arrived.
    bool fetchingData() const;

    // Forgets everything fetched from the server.
    void clear();
    // Fetches the server's thing classes, then its things.
    void init();

    // Sends "Integrations.ExecuteAction" and returns its command id; the
    // reply comes as executeActionReply with that id.
    Q_INVOKABLE int executeAction(const QUuid &thingId, const QUuid &actionTypeId,
                                  const QVariantList &params = QVariantList());

signals:
    void fetchingDataChanged();
    void executeActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

protected:
    // Sends one request over the session, naming the slot of this object that
    // receives the reply, and returns the command id; -1 when nothing was sent.
    virtual int sendCommand(const QString &method, const QVariantMap &params, const char *replySlot);

private slots:
    void notificationReceived(const QVariantMap &message);
    void getThingClassesResponse(int commandId, const QVariantMap &params);
    void getThingsResponse(int commandId, const QVariantMap &params);
    void executeActionResponse(int commandId, const QVariantMap &params);

private:
    QPointer<JsonRpcClient> m_jsonRpcClient;
    bool m_fetchingData = true;
};

#endif // THINGMANAGER_H
