#ifndef DISCOVERYBACKEND_H
#define DISCOVERYBACKEND_H

#include <QObject>

// One way of finding servers (SSDP, mDNS, Bluetooth), as the discovery
// coordinator switches it on and off.
class DiscoveryBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool discovering() const = 0;
    // Back-ends that run for as long as they exist (mDNS browsing) ignore
    // these.
    Q_INVOKABLE virtual void discover() {}
    Q_INVOKABLE virtual void stopDiscovery() {}
};

#endif // DISCOVERYBACKEND_H
