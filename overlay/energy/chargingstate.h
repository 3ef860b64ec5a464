/*
 * Declares the observable state of one charger, with properties that documents can bind to. The
 * values are filled in through the setters, and each notify signal tells the readers to call the
 * getter again. Until a setter is called, the members hold defaults that stand for an idle charger
 * with nothing known about it. Mode and overload protection activity have no WRITE accessor, so a
 * document can read them but only C++ code can set them.
 */
#ifndef CHARGINGSTATE_H
#define CHARGINGSTATE_H

#include <QObject>
#include <QUuid>

// What the server's energy manager is doing with one charger right now.
class ChargingState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid evChargerThingId READ evChargerThingId CONSTANT)
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool overloadProtectionActive READ overloadProtectionActive NOTIFY overloadProtectionActiveChanged)
    Q_PROPERTY(double overloadProtectionThrottle READ overloadProtectionThrottle WRITE setOverloadProtectionThrottle NOTIFY overloadProtectionThrottleChanged)
    Q_PROPERTY(int targetTimeOvershot READ targetTimeOvershot WRITE setTargetTimeOvershot NOTIFY targetTimeOvershotChanged)
    Q_PROPERTY(bool targetPercentageReached READ targetPercentageReached WRITE setTargetPercentageReached NOTIFY targetPercentageReachedChanged)
    Q_PROPERTY(int powerLockSeconds READ powerLockSeconds WRITE setPowerLockSeconds NOTIFY powerLockSecondsChanged)
    Q_PROPERTY(int powerLockDuration READ powerLockDuration WRITE setPowerLockDuration NOTIFY powerLockDurationChanged)
    Q_PROPERTY(bool batteryLevelConsiderationActive READ batteryLevelConsiderationActive WRITE setBatteryLevelConsiderationActive NOTIFY batteryLevelConsiderationActiveChanged)
    Q_PROPERTY(WaitingReason waitingReason READ waitingReason WRITE setWaitingReason NOTIFY waitingReasonChanged)
    Q_PROPERTY(double surplusCoverage READ surplusCoverage WRITE setSurplusCoverage NOTIFY surplusCoverageChanged)

public:
    // Fixed underlying types, because an unknown mode key is kept as -1.
    enum Mode : int {
        // The numbers are written out because they leave the class as plain integers through the
        // list's mode role; renumbering would change what a document receives.
        ModeIdle = 0,
        ModeSurplusCharging = 1,
        ModeSpotMarketCharging = 2,
        ModeTimeRequirement = 3,
        ModeDischarging = 4
    };
    // Puts the key names into the meta-object, so that a key can be looked up as text and
    // documents can write ChargingState.ModeIdle.
    Q_ENUM(Mode)

    enum WaitingReason : int {
        // Also handed out as a plain integer by the list, so these numbers must stay as they are
        // too.
        WaitingReasonNone = 0,
        WaitingReasonSurplusPower = 1,
        WaitingReasonHomeBattery = 2,
        WaitingReasonSpotMarketWindow = 3,
        WaitingReasonTargetTimeWindow = 4,
        WaitingReasonChargerUnavailable = 5,
        WaitingReasonVehicleNotPluggedIn = 6,
        WaitingReasonVehicleUnavailable = 7,
        WaitingReasonPhasePowerLimit = 8
    };
    Q_ENUM(WaitingReason)

    explicit ChargingState(const QUuid &evChargerThingId, QObject *parent = nullptr);

    // The property is CONSTANT and has no notify signal: the list of states uses this id as its
    // lookup key, so it must not change during the object's life.
    QUuid evChargerThingId() const;

    Mode mode() const;
    // Neither a slot nor invokable, hence out of reach for documents.
    void setMode(Mode mode);

    bool overloadProtectionActive() const;
    void setOverloadProtectionActive(bool overloadProtectionActive);

    // A fraction of 1; negative when unknown.
    double overloadProtectionThrottle() const;
    void setOverloadProtectionThrottle(double overloadProtectionThrottle);

    int targetTimeOvershot() const;
    void setTargetTimeOvershot(int targetTimeOvershot);

    bool targetPercentageReached() const;
    void setTargetPercentageReached(bool targetPercentageReached);

    // Negative when the charging mode is not locked.
    int powerLockSeconds() const;
    void setPowerLockSeconds(int powerLockSeconds);

    int powerLockDuration() const;
    void setPowerLockDuration(int powerLockDuration);

    bool batteryLevelConsiderationActive() const;
    void setBatteryLevelConsiderationActive(bool batteryLevelConsiderationActive);

    WaitingReason waitingReason() const;
    void setWaitingReason(WaitingReason waitingReason);

    // A fraction of 1; negative when unknown.
    double surplusCoverage() const;
    void setSurplusCoverage(double surplusCoverage);

signals:
    // The signals carry no value; a receiver reads the getter, which already returns the new one.
    void modeChanged();
    void overloadProtectionActiveChanged();
    void overloadProtectionThrottleChanged();
    void targetTimeOvershotChanged();
    void targetPercentageReachedChanged();
    void powerLockSecondsChanged();
    void powerLockDurationChanged();
    void batteryLevelConsiderationActiveChanged();
    void waitingReasonChanged();
    void surplusCoverageChanged();

private:
    QUuid m_evChargerThingId;
    Mode m_mode = ModeIdle;
    bool m_overloadProtectionActive = false;
    // Starts as unknown and not as 0.0, which would read as a known throttle of zero.
    double m_overloadProtectionThrottle = -1.0;
    int m_targetTimeOvershot = 0;
    bool m_targetPercentageReached = false;
    // Negative from the start, so a new state counts as not locked.
    int m_powerLockSeconds = -1;
    // Stands at 300 until a setter call brings another value; being told 300 first emits no
    // signal.
    int m_powerLockDuration = 300;
    bool m_batteryLevelConsiderationActive = false;
    WaitingReason m_waitingReason = WaitingReasonNone;
    double m_surplusCoverage = -1.0;
};

#endif // CHARGINGSTATE_H
