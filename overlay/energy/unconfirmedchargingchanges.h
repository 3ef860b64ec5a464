#ifndef UNCONFIRMEDCHARGINGCHANGES_H
#define UNCONFIRMEDCHARGINGCHANGES_H

#include <QList>
#include <QUuid>
#include <QVariantMap>

// The charger settings that requests have sent but the server has not yet
// confirmed. Every request carries a charger's whole configuration, so a
// request built only from the local copy would undo an earlier one still
// on its way; built over these changes, it carries them along.
//
// A change is settled by an error reply (it was refused), or by a changed
// notification of its charger that shows its values or that comes after its
// successful reply.
class UnconfirmedChargingChanges
{
public:
    void add(int commandId, const QUuid &evChargerThingId, const QVariantMap &changedKeys);

    // Writes the unsettled changes of the charger, oldest first, over an
    // object packed from the local copy; keys the object does not carry (of
    // the other wire generation) are left out.
    void applyTo(const QUuid &evChargerThingId, QVariantMap &object) const;

    void replySucceeded(int commandId);
    void replyFailed(int commandId);
    // The charger's configuration as the server reported it, packed.
    void changeNotified(const QUuid &evChargerThingId, const QVariantMap &reportedObject);

    bool isEmpty() const;
    void clear();

private:
    struct Change
    {
        int commandId;
        QUuid evChargerThingId;
        QVariantMap changedKeys;
        bool replied = false;
    };

    static bool shows(const QVariantMap &reportedObject, const QVariantMap &changedKeys);

    QList<Change> m_changes;
};

#endif // UNCONFIRMEDCHARGINGCHANGES_H
