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
    // Removes that policy, which is deleted later; one not in the list
    // changes nothing.
    void removePolicy(MqttPolicy *policy);
    // Announces the reset and the count also when the list was empty.
    void clear();
};

#endif // MQTTPOLICIES_H
