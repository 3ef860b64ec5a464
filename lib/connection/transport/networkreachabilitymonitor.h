#ifndef NETWORKREACHABILITYMONITOR_H
#define NETWORKREACHABILITYMONITOR_H

#include "connection/transport/localnetworkwatcher.h"
#include "connection/transport/zintuconnection.h"

#include <QNetworkInformation>
#include <QObject>

class NetworkInformationSource;

// Tells which kinds of network this device can use right now. Re-evaluates
// on every change of reachability, transport medium, the networks on this
// machine's interfaces and application state; a platform that cannot tell
// (reachability unknown or disconnected) does not hide a local network that
// the interfaces show.
class NetworkReachabilityMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ZintuConnection::BearerTypes availableBearerTypes READ availableBearerTypes NOTIFY availableBearerTypesChanged)

public:
    // Reads the application-wide network information.
    explicit NetworkReachabilityMonitor(QObject *parent = nullptr);
    // Reads source, and takes ownership of it.
    explicit NetworkReachabilityMonitor(NetworkInformationSource *source, QObject *parent = nullptr);

    ZintuConnection::BearerTypes availableBearerTypes() const;

    static ZintuConnection::BearerType qBearerTypeToZintuBearerType(QNetworkInformation::TransportMedium medium);
    // The kinds of the networks on this machine's interfaces.
    static ZintuConnection::BearerTypes localBearerTypes(const QList<LocalNetwork> &networks);

signals:
    void availableBearerTypesChanged();
    // An evaluation finished, whether or not the set changed.
    void availableBearerTypesUpdated();

private slots:
    void updateActiveBearers();

private:
    NetworkInformationSource *m_source = nullptr;
    ZintuConnection::BearerTypes m_availableBearerTypes = ZintuConnection::BearerTypeNone;
};

#endif // NETWORKREACHABILITYMONITOR_H
