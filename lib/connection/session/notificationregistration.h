#ifndef NOTIFICATIONREGISTRATION_H
#define NOTIFICATIONREGISTRATION_H

#include <QByteArray>
#include <QPointer>
#include <QStringList>

class JsonRpcClient;
class QObject;

// A handler's notifications from one client at a time: a member of the
// handler, which binds it to a client, moves it to another and, at the
// latest when the handler goes, unregisters it.
class NotificationRegistration
{
public:
    // Notifications of the namespaces will reach handler's slot (QVariantMap).
    NotificationRegistration(QObject *handler, const QStringList &namespaces, const char *slot);
    ~NotificationRegistration();

    NotificationRegistration(const NotificationRegistration &) = delete;
    NotificationRegistration &operator=(const NotificationRegistration &) = delete;

    // Unregisters from the client bound so far, then registers on this one;
    // null only unregisters.
    void bind(JsonRpcClient *client);
    void unbind();
    JsonRpcClient *client() const;

private:
    QObject *m_handler;
    QStringList m_namespaces;
    QByteArray m_slot;
    QPointer<JsonRpcClient> m_client;
};

#endif // NOTIFICATIONREGISTRATION_H
