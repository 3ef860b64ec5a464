#ifndef CHARGERSTATUSLINE_H
#define CHARGERSTATUSLINE_H

#include <QObject>
#include <QString>

// The one line under a charger that says what it is doing now, in words:
// "Charging at 11.0 kW", "Waiting for the car", "Charging from surplus
// (75 %)". Whatever the charger's mode and state, some line is given, so
// that a card never stands blank while a car charges in the normal mode
// (where the energy manager has nothing of its own to report).
//
// The inputs are plain values so that a card binds them from the charger's
// thing (connected, plugged in, charging, power) and from the server's
// charging configuration and state; -1 stands for "not known" in the
// enumerations and in the power.
class ChargerStatusLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool chargerConnected READ chargerConnected WRITE setChargerConnected NOTIFY inputChanged)
    Q_PROPERTY(bool carConnected READ carConnected WRITE setCarConnected NOTIFY inputChanged)
    Q_PROPERTY(bool charging READ charging WRITE setCharging NOTIFY inputChanged)
    Q_PROPERTY(bool chargingEnabled READ chargingEnabled WRITE setChargingEnabled NOTIFY inputChanged)
    Q_PROPERTY(double power READ power WRITE setPower NOTIFY inputChanged)
    Q_PROPERTY(int chargingMode READ chargingMode WRITE setChargingMode NOTIFY inputChanged)
    Q_PROPERTY(int stateMode READ stateMode WRITE setStateMode NOTIFY inputChanged)
    Q_PROPERTY(int waitingReason READ waitingReason WRITE setWaitingReason NOTIFY inputChanged)
    Q_PROPERTY(double surplusCoverage READ surplusCoverage WRITE setSurplusCoverage NOTIFY inputChanged)
    Q_PROPERTY(bool overloadProtectionActive READ overloadProtectionActive WRITE setOverloadProtectionActive NOTIFY inputChanged)
    Q_PROPERTY(bool targetPercentageReached READ targetPercentageReached WRITE setTargetPercentageReached NOTIFY inputChanged)
    Q_PROPERTY(int powerLockSeconds READ powerLockSeconds WRITE setPowerLockSeconds NOTIFY inputChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    struct Situation
    {
        bool chargerConnected = false;
        bool carConnected = false;
        bool charging = false;
        // Whether the charger is switched on to charge at all.
        bool chargingEnabled = true;
        double power = -1;         // W; negative when not known
        int chargingMode = -1;     // ZintuEnergyUtils::ChargingMode
        int stateMode = -1;        // ChargingState::Mode
        int waitingReason = -1;    // ChargingState::WaitingReason
        double surplusCoverage = -1;
        bool overloadProtectionActive = false;
        bool targetPercentageReached = false;
        int powerLockSeconds = -1;
    };

    explicit ChargerStatusLine(QObject *parent = nullptr);

    static QString describe(const Situation &situation);
    // A power in words: watts below one kilowatt, else kilowatts with one
    // decimal ("740 W", "11.0 kW").
    Q_INVOKABLE static QString powerText(double watts);
    // The car at the charger with its charge level ("Family car, 64 %");
    // the level is left out when negative (not known), the name when empty.
    Q_INVOKABLE static QString carText(const QString &name, double batteryLevel, bool pluggedIn);
    // The running session from the charger's own states: its energy in kWh
    // and, when the charger reports it (else negative), its duration in
    // minutes: "12.4 kWh in 1 h 25 min".
    Q_INVOKABLE static QString sessionText(double kilowattHours, double minutes);

    bool chargerConnected() const { return m_situation.chargerConnected; }
    void setChargerConnected(bool value);
    bool carConnected() const { return m_situation.carConnected; }
    void setCarConnected(bool value);
    bool charging() const { return m_situation.charging; }
    void setCharging(bool value);
    bool chargingEnabled() const { return m_situation.chargingEnabled; }
    void setChargingEnabled(bool value);
    double power() const { return m_situation.power; }
    void setPower(double value);
    int chargingMode() const { return m_situation.chargingMode; }
    void setChargingMode(int value);
    int stateMode() const { return m_situation.stateMode; }
    void setStateMode(int value);
    int waitingReason() const { return m_situation.waitingReason; }
    void setWaitingReason(int value);
    double surplusCoverage() const { return m_situation.surplusCoverage; }
    void setSurplusCoverage(double value);
    bool overloadProtectionActive() const { return m_situation.overloadProtectionActive; }
    void setOverloadProtectionActive(bool value);
    bool targetPercentageReached() const { return m_situation.targetPercentageReached; }
    void setTargetPercentageReached(bool value);
    int powerLockSeconds() const { return m_situation.powerLockSeconds; }
    void setPowerLockSeconds(int value);

    QString text() const;

signals:
    void inputChanged();
    void textChanged();

private:
    template<typename T>
    void change(T &field, T value);

    Situation m_situation;
    QString m_text;
};

#endif // CHARGERSTATUSLINE_H
