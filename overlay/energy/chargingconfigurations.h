#ifndef CHARGINGCONFIGURATIONS_H
#define CHARGINGCONFIGURATIONS_H

#include "overlay/energy/chargingconfiguration.h"

#include "core/idhash.h"
#include "types/objectlist.h"

// The charging configurations of the server's chargers, one per charger.
// Every field change of an entry is announced as a one-role change of its
// row (repeat days have no role; views follow the entry's own signal).
class ChargingConfigurations : public ObjectList<ChargingConfiguration>
{
    Q_OBJECT

public:
    explicit ChargingConfigurations(QObject *parent = nullptr);

    Q_INVOKABLE ChargingConfiguration *getChargingConfiguration(const QUuid &evChargerThingId) const;

    // Takes the entry over as its parent and appends it.
    void addChargingConfiguration(ChargingConfiguration *configuration);
    // Removes the charger's entry and deletes it later; unknown ids are ignored.
    void removeChargingConfiguration(const QUuid &evChargerThingId);
    // Removes, in one pass, every entry of a charger not in listed, deleting
    // them later.
    void removeUnlisted(const IdSet &listed);
    // Removes every entry, deleting them later.
    void clear();

private:
    // A reply lists every charger, and each is looked up before it is taken in.
    ObjectIndex<ChargingConfiguration, HashedUuid> m_byCharger{
            this, [](const ChargingConfiguration *c) { return HashedUuid(c->evChargerThingId()); }};
};

#endif // CHARGINGCONFIGURATIONS_H
