#ifndef CHARGINGACTION_H
#define CHARGINGACTION_H

#include <QObject>

// What a charger does in one planned window, and why. Copied by value.
class ChargingAction
{
    Q_GADGET
    Q_PROPERTY(bool chargingEnabled READ chargingEnabled WRITE setChargingEnabled)
    Q_PROPERTY(double maxChargingCurrent READ maxChargingCurrent WRITE setMaxChargingCurrent)
    Q_PROPERTY(ChargingActionIssuer issuer READ issuer WRITE setIssuer)

public:
    // A fixed underlying type, because an unknown key name is kept as -1.
    enum ChargingActionIssuer : int {
        ChargingActionIssuerUnknown = 0,
        ChargingActionIssuerSurplusCharging = 1,
        ChargingActionIssuerSpotMarketCharging = 2,
        ChargingActionIssuerTimeRequirement = 3
    };
    Q_ENUM(ChargingActionIssuer)

    ChargingAction() = default;
    ChargingAction(bool chargingEnabled, double maxChargingCurrent, ChargingActionIssuer issuer);

    bool chargingEnabled() const;
    void setChargingEnabled(bool chargingEnabled);

    double maxChargingCurrent() const;
    void setMaxChargingCurrent(double maxChargingCurrent);

    ChargingActionIssuer issuer() const;
    void setIssuer(ChargingActionIssuer issuer);

private:
    bool m_chargingEnabled = false;
    double m_maxChargingCurrent = 0.0;
    ChargingActionIssuer m_issuer = ChargingActionIssuerUnknown;
};

Q_DECLARE_METATYPE(ChargingAction)

#endif // CHARGINGACTION_H
