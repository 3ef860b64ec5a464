/*
 * Keeps the push-notification state that QML sees: an enabled flag, a token and a client id. No
 * service is contacted; the flag and the token change only when a caller sets them, and a signal
 * then tells the bindings.
 */
#include "platform/pushnotifications.h"

#include "platform/platformhelper.h"

#include <QDebug>
#include <QQmlEngine>

PushNotifications::PushNotifications(QObject *parent)
    : QObject(parent)
{
}

PushNotifications *PushNotifications::instance()
{
    static PushNotifications *notifications = new PushNotifications();
    return notifications;
}

QObject *PushNotifications::pushNotificationsProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    PushNotifications *notifications = instance();
    // Outlives every QML engine.
    QQmlEngine::setObjectOwnership(notifications, QQmlEngine::CppOwnership);
    return notifications;
}

bool PushNotifications::enabled() const
{
    return m_enabled;
}

void PushNotifications::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

QString PushNotifications::service() const
{
    return QStringLiteral("None");
}

// Identifies the device by its serial, and creates the generic platform helper if none exists yet.
QString PushNotifications::clientId() const
{
    return PlatformHelper::instance(true)->deviceSerial();
}

QString PushNotifications::token() const
{
    return m_token;
}

void PushNotifications::registerForPush()
{
}

void PushNotifications::setFirebaseRegistrationToken(const QString &token)
{
    // The token itself is a credential and stays out of the log.
    qDebug() << "Received Firebase/APNS push notification token";
    m_token = token;
    // Sent for every token handed over, even one equal to the last.
    emit tokenChanged();
}
