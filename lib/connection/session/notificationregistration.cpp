/*
 * Every change of client goes through unbind(), and so does destruction: the handler is taken off
 * the old client before it is registered on the new one, once for each namespace.
 */
#include "connection/session/notificationregistration.h"

#include "connection/session/jsonrpcclient.h"

NotificationRegistration::NotificationRegistration(QObject *handler, const QStringList &namespaces, const char *slot)
    : m_handler(handler),
      m_namespaces(namespaces),
      m_slot(slot)
{
}

NotificationRegistration::~NotificationRegistration()
{
    unbind();
}

void NotificationRegistration::bind(JsonRpcClient *client)
{
    if (client == m_client)
        return;
    unbind();
    m_client = client;
    if (!client)
        return;
    const QString slot = QString::fromLatin1(m_slot);
    for (const QString &nameSpace : qAsConst(m_namespaces))
        client->registerNotificationHandler(m_handler, nameSpace, slot);
}

void NotificationRegistration::unbind()
{
    // The QPointer turns null when the client is destroyed, so a client that went first is not
    // called here.
    if (m_client)
        m_client->unregisterNotificationHandler(m_handler);
    m_client = nullptr;
}

JsonRpcClient *NotificationRegistration::client() const
{
    return m_client;
}
