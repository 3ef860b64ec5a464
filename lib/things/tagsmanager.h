#ifndef TAGSMANAGER_H
#define TAGSMANAGER_H

#include "connection/session/notificationregistration.h"

#include <QObject>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;

// The client of the server's "Tags" namespace.
class TagsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    TagsManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~TagsManager() override;

    bool busy() const;

    void clear();
    void init();

signals:
    void busyChanged();

private slots:
    void handleTagsNotification(const QVariantMap &message);
    // Also called, with empty params, for a request lost with the link.
    void getTagsResponse(int commandId, const QVariantMap &params);

private:
    void setBusy(bool busy);

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    bool m_busy = true;
};

#endif // TAGSMANAGER_H
