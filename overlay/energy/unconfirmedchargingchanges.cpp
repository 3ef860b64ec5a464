/*
 * Keeps the changed keys of charger requests in sending order until something settles them. Before
 * a request is sent, applyTo() lays them over the configuration; replies find their entry by
 * command id, changed notifications by charger id. A successful reply only marks its entry, which
 * stays in force until the next changed notification of that charger removes it.
 */
#include "overlay/energy/unconfirmedchargingchanges.h"

#include <QJsonValue>

void UnconfirmedChargingChanges::add(int commandId, const QUuid &evChargerThingId, const QVariantMap &changedKeys)
{
    m_changes.append({commandId, evChargerThingId, changedKeys});
}

void UnconfirmedChargingChanges::applyTo(const QUuid &evChargerThingId, QVariantMap &object) const
{
    // Later entries overwrite earlier ones: if two waiting changes set the same key to 1 and then
    // to 2, the object ends up with 2.
    for (const Change &change : m_changes) {
        if (change.evChargerThingId != evChargerThingId)
            continue;
        for (auto it = change.changedKeys.constBegin(); it != change.changedKeys.constEnd(); ++it) {
            if (object.contains(it.key()))
                object.insert(it.key(), it.value());
        }
    }
}

void UnconfirmedChargingChanges::replySucceeded(int commandId)
{
    for (Change &change : m_changes) {
        if (change.commandId == commandId)
            change.replied = true;
    }
}

void UnconfirmedChargingChanges::replyFailed(int commandId)
{
    m_changes.erase(std::remove_if(m_changes.begin(), m_changes.end(),
                                   [commandId](const Change &change) { return change.commandId == commandId; }),
                    m_changes.end());
}

void UnconfirmedChargingChanges::changeNotified(const QUuid &evChargerThingId, const QVariantMap &reportedObject)
{
    m_changes.erase(std::remove_if(m_changes.begin(), m_changes.end(),
                                   [&](const Change &change) {
                                       // A change without a reply whose values are not shown
                                       // stays, since the notification may stem from an earlier
                                       // request.
                                       return change.evChargerThingId == evChargerThingId
                                               && (change.replied || shows(reportedObject, change.changedKeys));
                                   }),
                    m_changes.end());
}

bool UnconfirmedChargingChanges::isEmpty() const
{
    return m_changes.isEmpty();
}

void UnconfirmedChargingChanges::clear()
{
    m_changes.clear();
}

bool UnconfirmedChargingChanges::shows(const QVariantMap &reportedObject, const QVariantMap &changedKeys)
{
    for (auto it = changedKeys.constBegin(); it != changedKeys.constEnd(); ++it) {
        // Compared as they travel, so that 55 as int and as uint are equal.
        if (!reportedObject.contains(it.key())
            || QJsonValue::fromVariant(reportedObject.value(it.key())) != QJsonValue::fromVariant(it.value()))
            return false;
    }
    return true;
}
