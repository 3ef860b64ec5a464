#ifndef CHARGERPANELHOME_H
#define CHARGERPANELHOME_H

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class EnergyHome;
class SampleHome;

// What the chargers' status panels read, beside the energy home (classes
// and things from samplehome/chargerpanelhome.json):
//   - "Pool house charger", connected with a car plugged in, of a class that
//     implements "hlccharger"; it gets a configuration (eco, no car) and a
//     charging state in the energy home;
//   - "Basement storage" (40 %) and "Attic storage" (51 %), of a class with
//     the interface "energystorage" and the state "batteryLevel".
// The energy home's schedules stay for the tests to fill (their times follow
// the test's clock), with schedule() below.
class ChargerPanelHome
{
public:
    static void addTo(SampleHome &home, EnergyHome &energy);

    static QUuid poolHouseChargerId();
    static QString basementStorage() { return QStringLiteral("Basement storage"); }
    static QString atticStorage() { return QStringLiteral("Attic storage"); }

    // A charging state in the wire form: idle, nothing active, no lock, with
    // the given keys put over it ("mode", "waitingReason", ...).
    static QVariantMap chargingState(const QUuid &evChargerId, const QVariantMap &changes = {});
    // A planned window in the wire form; issuer is the key name
    // ("ChargingActionIssuerSpotMarketCharging", ...).
    static QVariantMap schedule(const QUuid &evChargerId, const QString &issuer, const QDateTime &start,
                                const QDateTime &end);
};

#endif // CHARGERPANELHOME_H
