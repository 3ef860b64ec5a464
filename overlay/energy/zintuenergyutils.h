#ifndef ZINTUENERGYUTILS_H
#define ZINTUENERGYUTILS_H

#include <QObject>

// Carries the charging modes for the interface documents
// (ZintuEnergyUtils.ChargingModeEco); it has no instances. The modes cross
// the wire as their key names.
class ZintuEnergyUtils
{
    Q_GADGET

public:
    // A fixed underlying type, because an unknown key name is kept as -1.
    enum ChargingMode : int {
        ChargingModeNormal = 0,
        ChargingModeEco = 1,
        ChargingModeEcoWithTargetTime = 2
    };
    Q_ENUM(ChargingMode)
};

#endif // ZINTUENERGYUTILS_H
