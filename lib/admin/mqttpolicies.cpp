/*
 * Keeps MQTT policies as list rows and passes on their own change signals as changes of single
 * roles. addPolicies() is the one way in: it appends the rows and then connects each policy, and
 * addPolicy() goes through it as well. m_byClientId serves lookups by client id and must be told
 * whenever a listed policy's id changes.
 */
#include "admin/mqttpolicies.h"

namespace {

// The list has no roles enum of its own; the numbers are the documents'.
enum Role {
    // The numbers count up from Qt::UserRole (256) to 260, so a role inserted in the middle would
    // shift those after it.
    RoleClientId = Qt::UserRole,
    RoleUsername,
    RolePassword,
    RoleAllowedPublishTopicFilters,
    RoleAllowedSubscribeTopicFilters
};

} // namespace

MqttPolicies::MqttPolicies(QObject *parent)
    : ObjectList({
          {RoleClientId, "clientId", [](const MqttPolicy *p) { return QVariant(p->clientId()); }},
          {RoleUsername, "username", [](const MqttPolicy *p) { return QVariant(p->username()); }},
          {RolePassword, "password", [](const MqttPolicy *p) { return QVariant(p->password()); }},
          {RoleAllowedPublishTopicFilters, "allowedPublishTopicFilters",
           [](const MqttPolicy *p) { return QVariant(p->allowedPublishTopicFilters()); }},
          {RoleAllowedSubscribeTopicFilters, "allowedSubscribeTopicFilters",
           [](const MqttPolicy *p) { return QVariant(p->allowedSubscribeTopicFilters()); }},
      }, parent)
{
}

MqttPolicy *MqttPolicies::get(int index) const
{
    return ObjectList::get(index);
}

MqttPolicy *MqttPolicies::getPolicy(const QString &clientId) const
{
    // Asks the index instead of walking the rows; an id it does not hold gives null.
    return m_byClientId.value(clientId);
}

void MqttPolicies::addPolicy(MqttPolicy *policy)
{
    addPolicies({policy});
}

void MqttPolicies::addPolicies(const QList<MqttPolicy *> &policies)
{
    // Appended before connecting, so a policy already has its row when its first change is
    // announced.
    appendItems({policies.cbegin(), policies.cend()});
    // Each policy should be added once: a second time would connect it again and announce its
    // changes twice.
    for (MqttPolicy *policy : policies) {
        connect(policy, &MqttPolicy::clientIdChanged, this, [this, policy]() {
            // The index is told first, so that whoever reacts to the announcement by calling
            // getPolicy() finds the policy under its new id.
            m_byClientId.keyChanged();
            announceItemChange(policy, {RoleClientId});
        });
        connect(policy, &MqttPolicy::usernameChanged, this,
                [this, policy]() { announceItemChange(policy, {RoleUsername}); });
        connect(policy, &MqttPolicy::passwordChanged, this,
                [this, policy]() { announceItemChange(policy, {RolePassword}); });
        connect(policy, &MqttPolicy::allowedPublishTopicFiltersChanged, this,
                [this, policy]() { announceItemChange(policy, {RoleAllowedPublishTopicFilters}); });
        connect(policy, &MqttPolicy::allowedSubscribeTopicFiltersChanged, this,
                [this, policy]() { announceItemChange(policy, {RoleAllowedSubscribeTopicFilters}); });
    }
}

void MqttPolicies::removePolicy(MqttPolicy *policy)
{
    // A policy that is not listed relies on removeItemAt() ignoring the row rowOf() gives for it.
    removeItemAt(rowOf(policy));
}

void MqttPolicies::clear()
{
    // The policies live on until the event loop deletes them; a pointer obtained from get() must
    // not be kept beyond that.
    clearItems(Disposal::DeleteLater);
}
