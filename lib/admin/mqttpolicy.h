#ifndef MQTTPOLICY_H
#define MQTTPOLICY_H

#include <QObject>
#include <QString>
#include <QStringList>

// Which MQTT client may log in to the server's broker with which user name
// and password, and to which topic filters it may publish and subscribe. The
// client id is the server's key of a policy. The password is held as the
// server delivers it and never written to the log.
class MqttPolicy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId NOTIFY clientIdChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QStringList allowedPublishTopicFilters READ allowedPublishTopicFilters
                       WRITE setAllowedPublishTopicFilters NOTIFY allowedPublishTopicFiltersChanged)
    Q_PROPERTY(QStringList allowedSubscribeTopicFilters READ allowedSubscribeTopicFilters
                       WRITE setAllowedSubscribeTopicFilters NOTIFY allowedSubscribeTopicFiltersChanged)

public:
    explicit MqttPolicy(const QString &clientId = QString(), const QString &username = QString(),
                        const QString &password = QString(),
                        const QStringList &allowedPublishTopicFilters = QStringList(),
                        const QStringList &allowedSubscribeTopicFilters = QStringList(), QObject *parent = nullptr);

    QString clientId() const;
    void setClientId(const QString &clientId);

    QString username() const;
    void setUsername(const QString &username);

    QString password() const;
    void setPassword(const QString &password);

    // A list differs from another in any string or in the order.
    QStringList allowedPublishTopicFilters() const;
    void setAllowedPublishTopicFilters(const QStringList &allowedPublishTopicFilters);

    QStringList allowedSubscribeTopicFilters() const;
    void setAllowedSubscribeTopicFilters(const QStringList &allowedSubscribeTopicFilters);

    // A copy with the same values and no parent, which belongs to the caller
    // (to the script engine when the interface asks): a refresh or a removal
    // of this policy leaves a copy open in an editor alone.
    Q_INVOKABLE MqttPolicy *clone() const;

signals:
    void clientIdChanged();
    void usernameChanged();
    void passwordChanged();
    void allowedPublishTopicFiltersChanged();
    void allowedSubscribeTopicFiltersChanged();

private:
    QString m_clientId;
    QString m_username;
    QString m_password;
    QStringList m_allowedPublishTopicFilters;
    QStringList m_allowedSubscribeTopicFilters;
};

#endif // MQTTPOLICY_H
