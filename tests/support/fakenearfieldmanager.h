#ifndef FAKENEARFIELDMANAGER_H
#define FAKENEARFIELDMANAGER_H

#include "nfc/nearfieldmanager.h"

#include <QList>
#include <QStringList>

// An NFC adapter scripted by a test: it reports what the test set, announces
// tags and adapter changes when told, and records each start and stop of
// target detection.
class FakeNearFieldManager : public NearFieldManager
{
    Q_OBJECT

public:
    explicit FakeNearFieldManager(bool enabled = false, QObject *parent = nullptr);

    bool isEnabled() const override;
    bool isSupported(QNearFieldTarget::AccessMethod accessMethod) const override;
    // Starts only while the adapter is enabled, as Qt's does.
    bool startTargetDetection(QNearFieldTarget::AccessMethod accessMethod) override;
    void stopTargetDetection(const QString &errorMessage) override;

    // Switches the adapter on or off and announces its new state.
    void setAdapterEnabled(bool enabled);
    void bringNear(NearFieldTarget *target);
    void takeAway(NearFieldTarget *target);
    // The NFC stack ends detection on its own (a time-out, the user
    // dismissing the system's scan sheet).
    void stopDetectionByItself();

    bool detecting() const { return m_detecting; }
    QList<QNearFieldTarget::AccessMethod> detectionStarts() const { return m_detectionStarts; }
    // The message of every stop of target detection, in order.
    QStringList detectionStops() const { return m_detectionStops; }

private:
    bool m_enabled;
    bool m_detecting = false;
    QList<QNearFieldTarget::AccessMethod> m_detectionStarts;
    QStringList m_detectionStops;
};

#endif // FAKENEARFIELDMANAGER_H
