#ifndef PLATFORMNEARFIELDMANAGER_H
#define PLATFORMNEARFIELDMANAGER_H

#include "nfc/nearfieldmanager.h"

// Qt Nfc's adapter. Where Qt has no NFC backend (desktop Linux) it reports
// no enabled adapter and detects nothing.
class PlatformNearFieldManager : public NearFieldManager
{
    Q_OBJECT

public:
    explicit PlatformNearFieldManager(QObject *parent = nullptr);

    bool isEnabled() const override;
    bool isSupported(QNearFieldTarget::AccessMethod accessMethod) const override;
    bool startTargetDetection(QNearFieldTarget::AccessMethod accessMethod) override;
    void stopTargetDetection(const QString &errorMessage) override;

private:
    QNearFieldManager *m_manager;
};

#endif // PLATFORMNEARFIELDMANAGER_H
