/*
 * Forwards calls to a QNearFieldManager and relays its signals under the program's own interface.
 * State and stop signals pass unchanged, while targets are first turned into the program's target
 * type.
 */
#include "nfc/platformnearfieldmanager.h"

#include "nfc/platformnearfieldtarget.h"

PlatformNearFieldManager::PlatformNearFieldManager(QObject *parent)
    : NearFieldManager(parent)
    , m_manager(new QNearFieldManager(this))
{
    connect(m_manager, &QNearFieldManager::adapterStateChanged, this, &NearFieldManager::adapterStateChanged);
    connect(m_manager, &QNearFieldManager::targetDetectionStopped, this, &NearFieldManager::targetDetectionStopped);
    // Both target signals must yield the same object for the same tag, because
    // NfcThingActionWriter::targetLost() compares the pointer with the one it got on detection.
    connect(m_manager, &QNearFieldManager::targetDetected, this, [this](QNearFieldTarget *target) {
        emit targetDetected(PlatformNearFieldTarget::of(target));
    });
    connect(m_manager, &QNearFieldManager::targetLost, this, [this](QNearFieldTarget *target) {
        emit targetLost(PlatformNearFieldTarget::of(target));
    });
}

bool PlatformNearFieldManager::isEnabled() const
{
    return m_manager->isEnabled();
}

bool PlatformNearFieldManager::isSupported(QNearFieldTarget::AccessMethod accessMethod) const
{
    return m_manager->isSupported(accessMethod);
}

bool PlatformNearFieldManager::startTargetDetection(QNearFieldTarget::AccessMethod accessMethod)
{
    // The result is Qt's own, so callers learn here whether detection started.
    return m_manager->startTargetDetection(accessMethod);
}

void PlatformNearFieldManager::stopTargetDetection(const QString &errorMessage)
{
    m_manager->stopTargetDetection(errorMessage);
}
