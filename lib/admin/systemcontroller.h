#ifndef SYSTEMCONTROLLER_H
#define SYSTEMCONTROLLER_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;

// The client of the server's "System" namespace.
class SystemController : public QObject
{
    Q_OBJECT

public:
    SystemController(JsonRpcClient *client, QObject *parent = nullptr);
    ~SystemController() override;

    void init();

private slots:
    void notificationReceived(const QVariantMap &message);
    void getCapabilitiesResponse(int commandId, const QVariantMap &params);
    void getSystemInfoResponse(int commandId, const QVariantMap &params);

private:
    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
};

#endif // SYSTEMCONTROLLER_H
