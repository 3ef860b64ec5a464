#ifndef NEARFIELDMANAGER_H
#define NEARFIELDMANAGER_H

#include <QNearFieldManager>
#include <QNearFieldTarget>
#include <QObject>
#include <QString>

#include <functional>

class NearFieldTarget;

// The device's NFC adapter and its target detection, as far as the tag
// reader and the tag writer use them. The program uses Qt Nfc
// (PlatformNearFieldManager); tests put a scripted adapter behind it.
class NearFieldManager : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<NearFieldManager *(QObject *parent)>;

    // A new manager with that parent: Qt Nfc's, unless a test replaced the
    // factory.
    static NearFieldManager *create(QObject *parent);
    // Managers made from now on come from factory; an empty one brings back
    // Qt Nfc's. For tests, before the objects that use NFC are made.
    static void setFactory(Factory factory);

    virtual bool isEnabled() const = 0;
    virtual bool isSupported(QNearFieldTarget::AccessMethod accessMethod) const = 0;
    virtual bool startTargetDetection(QNearFieldTarget::AccessMethod accessMethod) = 0;
    // errorMessage, when not empty, tells the user why detection ended.
    virtual void stopTargetDetection(const QString &errorMessage) = 0;

signals:
    void adapterStateChanged(QNearFieldManager::AdapterState state);
    void targetDetectionStopped();
    // The target belongs to the manager and may go any time after
    // targetLost.
    void targetDetected(NearFieldTarget *target);
    void targetLost(NearFieldTarget *target);

protected:
    explicit NearFieldManager(QObject *parent = nullptr);
};

#endif // NEARFIELDMANAGER_H
