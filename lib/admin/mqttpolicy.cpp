/*
 * Holds one policy's values and signals each real change. The setters share one pattern:
 * assignChanged() stores the value and says whether it differed, and the signal follows only then.
 * MqttPolicies builds its row updates on these signals, and a refresh that assigns the same values
 * again stays silent.
 */
#include "admin/mqttpolicy.h"

#include "core/assignchanged.h"

// Sets the members directly, so building a policy emits nothing. The first three arguments are all
// strings: the compiler will not notice a swapped order.
MqttPolicy::MqttPolicy(const QString &clientId, const QString &username, const QString &password,
                       const QStringList &allowedPublishTopicFilters, const QStringList &allowedSubscribeTopicFilters,
                       QObject *parent)
    : QObject(parent),
      m_clientId(clientId),
      m_username(username),
      m_password(password),
      m_allowedPublishTopicFilters(allowedPublishTopicFilters),
      m_allowedSubscribeTopicFilters(allowedSubscribeTopicFilters)
{
}

QString MqttPolicy::clientId() const
{
    return m_clientId;
}

void MqttPolicy::setClientId(const QString &clientId)
{
    // The new value is in place before the signal, so a slot that calls clientId() reads it.
    // MqttPolicies renews its index on this signal; changing the member without it would leave
    // lookups on the old id.
    if (assignChanged(m_clientId, clientId))
        emit clientIdChanged();
}

QString MqttPolicy::username() const
{
    return m_username;
}

void MqttPolicy::setUsername(const QString &username)
{
    if (assignChanged(m_username, username))
        emit usernameChanged();
}

QString MqttPolicy::password() const
{
    return m_password;
}

void MqttPolicy::setPassword(const QString &password)
{
    if (assignChanged(m_password, password))
        emit passwordChanged();
}

QStringList MqttPolicy::allowedPublishTopicFilters() const
{
    return m_allowedPublishTopicFilters;
}

void MqttPolicy::setAllowedPublishTopicFilters(const QStringList &allowedPublishTopicFilters)
{
    // The same filters in another order count as a change: "a", "b" replaced by "b", "a" emits the
    // signal.
    if (assignChanged(m_allowedPublishTopicFilters, allowedPublishTopicFilters))
        emit allowedPublishTopicFiltersChanged();
}

QStringList MqttPolicy::allowedSubscribeTopicFilters() const
{
    return m_allowedSubscribeTopicFilters;
}

void MqttPolicy::setAllowedSubscribeTopicFilters(const QStringList &allowedSubscribeTopicFilters)
{
    if (assignChanged(m_allowedSubscribeTopicFilters, allowedSubscribeTopicFilters))
        emit allowedSubscribeTopicFiltersChanged();
}

MqttPolicy *MqttPolicy::clone() const
{
    // Going through the constructor copies values but no connections, so edits of the copy do not
    // show in a list holding this policy. A new member has to be added here too, or copies would
    // lose it.
    return new MqttPolicy(m_clientId, m_username, m_password, m_allowedPublishTopicFilters,
                          m_allowedSubscribeTopicFilters);
}
