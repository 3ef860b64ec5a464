#ifndef PUSHNOTIFICATIONS_H
#define PUSHNOTIFICATIONS_H

#include <QObject>

class QQmlEngine;
class QJSEngine;

// What the application would register with a push-notification service.
// No push service is present on the systems this build runs on.
class PushNotifications : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString service READ service CONSTANT)
    Q_PROPERTY(QString clientId READ clientId CONSTANT)
    Q_PROPERTY(QString token READ token NOTIFY tokenChanged)

public:
    static PushNotifications *instance();
    static QObject *pushNotificationsProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool enabled() const;
    void setEnabled(bool enabled);

    QString service() const;
    QString clientId() const;
    QString token() const;

    void registerForPush();

    // Where a platform push service hands over its registration token.
    void setFirebaseRegistrationToken(const QString &token);

signals:
    void enabledChanged();
    void tokenChanged();

private:
    explicit PushNotifications(QObject *parent = nullptr);

    bool m_enabled = false;
    QString m_token;
};

#endif // PUSHNOTIFICATIONS_H
