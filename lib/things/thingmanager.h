#ifndef THINGMANAGER_H
#define THINGMANAGER_H

#include "types/thing.h"

#include <QObject>
#include <QUuid>
#include <QVariant>

class JsonRpcClient;

// The client of the server's "Integrations" namespace for one session.
class ThingManager : public QObject
{
    Q_OBJECT

public:
    explicit ThingManager(JsonRpcClient *jsonRpcClient, QObject *parent = nullptr);

    JsonRpcClient *jsonRpcClient() const;

    // Sends "Integrations.ExecuteAction" and returns its command id; the
    // reply comes as executeActionReply with that id.
    Q_INVOKABLE int executeAction(const QUuid &thingId, const QUuid &actionTypeId,
                                  const QVariantList &params = QVariantList());

signals:
    void executeActionReply(int commandId, Thing::ThingError thingError, const QString &displayMessage);

protected:
    // Sends one request over the session, naming the slot of this object that
    // receives the reply, and returns the command id; -1 when nothing was sent.
    virtual int sendCommand(const QString &method, const QVariantMap &params, const char *replySlot);

private slots:
    void executeActionResponse(int commandId, const QVariantMap &params);

private:
    JsonRpcClient *m_jsonRpcClient = nullptr;
};

#endif // THINGMANAGER_H
