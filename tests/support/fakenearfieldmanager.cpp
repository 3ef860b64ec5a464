/*
 * Keeps an enabled flag and a detecting flag and turns a test's calls into adapter and tag
 * signals; tag signals go out whether or not detection is running.
 */
#include "fakenearfieldmanager.h"

FakeNearFieldManager::FakeNearFieldManager(bool enabled, QObject *parent)
    : NearFieldManager(parent)
    , m_enabled(enabled)
{
}

bool FakeNearFieldManager::isEnabled() const
{
    return m_enabled;
}

bool FakeNearFieldManager::isSupported(QNearFieldTarget::AccessMethod accessMethod) const
{
    Q_UNUSED(accessMethod)
    return m_enabled;
}

bool FakeNearFieldManager::startTargetDetection(QNearFieldTarget::AccessMethod accessMethod)
{
    // Recorded before the outcome is known, so a start refused by a disabled adapter counts too.
    m_detectionStarts.append(accessMethod);
    m_detecting = m_enabled;
    return m_detecting;
}

void FakeNearFieldManager::stopTargetDetection(const QString &errorMessage)
{
    m_detectionStops.append(errorMessage);
    m_detecting = false;
}

void FakeNearFieldManager::setAdapterEnabled(bool enabled)
{
    // Changed before the signal, so a slot that asks isEnabled() or starts detection meets the new
    // state.
    m_enabled = enabled;
    emit adapterStateChanged(enabled ? QNearFieldManager::AdapterState::Online
                                     : QNearFieldManager::AdapterState::Offline);
}

void FakeNearFieldManager::bringNear(NearFieldTarget *target)
{
    emit targetDetected(target);
}

void FakeNearFieldManager::takeAway(NearFieldTarget *target)
{
    emit targetLost(target);
}

void FakeNearFieldManager::stopDetectionByItself()
{
    // Unlike stopTargetDetection(), this leaves m_detectionStops alone.
    m_detecting = false;
    emit targetDetectionStopped();
}
