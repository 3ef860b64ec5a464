#ifndef MQTTPOLICIES_H
#define MQTTPOLICIES_H

#include "admin/mqttpolicy.h"
#include "types/objectlist.h"

// The client policies of the server's MQTT broker, in the order added. The
// list owns its policies and announces a change of a policy's value as a
// data change of that role in its row.
class MqttPolicies : public ObjectList<MqttPolicy>
{
    Q_OBJECT

public:
    explicit MqttPolicies(QObject *parent = nullptr);

    Q_INVOKABLE MqttPolicy *get(int index) const;
    // The first policy with that client id, or null.
    Q_INVOKABLE MqttPolicy *getPolicy(const QString &clientId) const;

    void addPolicy(MqttPolicy *policy);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addPolicies(const QList<MqttPolicy *> &policies);
    // Removes that policy, which is deleted later; one not in the list
    // changes nothing.
    void removePolicy(MqttPolicy *policy);
    // Announces the reset and the count also when the list was empty.
    void clear();

private:
    // A policy may be given a new client id while listed.
    ObjectIndex<MqttPolicy, QString> m_byClientId{this, [](const MqttPolicy *p) { return p->clientId(); }};
};

#endif // MQTTPOLICIES_H
