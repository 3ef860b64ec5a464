#ifndef ENERGYHOME_H
#define ENERGYHOME_H

#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerRequest;

// The energy side of the sample home, served as the server's "ZintuEnergy"
// experience does (read from samplehome/energyhome.json): a second wallbox
// ("Carport wallbox") and two cars ("Family car", "Company car") join the
// server's things; both wallboxes have a charging configuration and a
// charging state; two spot-market providers and an enabled spot-market
// configuration; the household settings. Score entries and schedules start
// empty, as their times depend on the test's clock.
//
// install() announces the experience in the handshake and answers every
// "ZintuEnergy" request and "Energy.GetRootMeter" from the values below. Set
// requests change them and, as the server does, are answered with
// "energyError" followed by the matching changed notification; a set for an
// unknown charger is answered "EnergyErrorInvalidParameter". Configurations
// are kept in the "chargingConfiguration" form and served as "chargingInfo"
// objects to servers below "1.0". All values may be changed by a test.
class EnergyHome
{
public:
    explicit EnergyHome(TestServer &server);

    // Lists the experience with this version text (none when null) beside
    // "Energy" at energyVersion and the experiences listed already, and
    // installs the handlers.
    void install(const QString &version);

    // The "Energy" experience's version text; none listed when null.
    QString energyVersion = QStringLiteral("1.2");
    // The live power balance by wire key ("currentPowerConsumption" ...),
    // served by "Energy.GetPowerBalance".
    QVariantMap powerBalance;
    // Sends powerBalance as "Energy.PowerBalanceChanged".
    void pushPowerBalance();

    QVariantMap household;          // the "Get..." values by wire key
    QVariantList chargingConfigurations;
    QVariantList chargingStates;
    QVariantList chargingSchedules;
    QVariantList providers;
    QVariantMap spotMarketConfiguration;
    QVariantList scoreEntries;
    // Whether set requests are followed by their changed notifications.
    bool notifyChanges = true;

    QUuid garageWallboxId() const;
    QUuid carportWallboxId() const;
    QUuid familyCarId() const;
    QUuid companyCarId() const;

    // The configuration of a charger as stored; empty when unknown.
    QVariantMap chargingConfiguration(const QUuid &evChargerId) const;
    // A "chargingConfiguration" object in the older "chargingInfo" form.
    static QVariantMap toChargingInfo(const QVariantMap &chargingConfiguration);

private:
    void installGetters();
    void installSetters();
    void setHousehold(const QString &method, const QStringList &keys, const QString &notification);
    int indexOfCharger(const QUuid &evChargerId) const;

    TestServer &m_server;
};

#endif // ENERGYHOME_H
