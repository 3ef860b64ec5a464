#ifndef CHARGINGSTATES_H
#define CHARGINGSTATES_H

#include "overlay/energy/chargingstate.h"

#include "core/idhash.h"
#include "types/objectlist.h"

// The live charging states of the server's chargers, one per charger. Every
// field change of an entry is announced as a one-role change of its row.
class ChargingStates : public ObjectList<ChargingState>
{
    Q_OBJECT

public:
    explicit ChargingStates(QObject *parent = nullptr);

    Q_INVOKABLE ChargingState *getChargingState(const QUuid &evChargerThingId) const;

    // Takes the entry over as its parent and appends it.
    void addChargingState(ChargingState *state);
    // Removes the charger's entry and deletes it later; unknown ids are ignored.
    void removeChargingState(const QUuid &evChargerThingId);
    // Removes, in one pass, every entry of a charger not in listed, deleting
    // them later.
    void removeUnlisted(const IdSet &listed);
    // Removes every entry, deleting them later.
    void clear();

private:
    // A reply lists every charger, and each is looked up before it is taken in.
    ObjectIndex<ChargingState, HashedUuid> m_byCharger{
            this, [](const ChargingState *s) { return HashedUuid(s->evChargerThingId()); }};
};

#endif // CHARGINGSTATES_H
