/*
 * Turns what a NetworkInformationSource reports into the set of bearer types that count as
 * available. Each change signal of the source, and each change of the application state, ends in
 * updateActiveBearers(), which reads the source afresh and stores the result. The transport medium
 * gives the base set; the addresses on the interfaces can add to it when the platform reports
 * disconnected or unknown.
 */
#include "networkreachabilitymonitor.h"

#include "connection/transport/transportloggingcategories.h"
#include "connection/transport/platformnetworkinformationsource.h"

#include <QGuiApplication>

NetworkReachabilityMonitor::NetworkReachabilityMonitor(QObject *parent)
    : NetworkReachabilityMonitor(new PlatformNetworkInformationSource(), parent)
{
}

NetworkReachabilityMonitor::NetworkReachabilityMonitor(NetworkInformationSource *source, QObject *parent)
    : QObject(parent),
      m_source(source)
{
    // Parenting makes the source live as long as the monitor, so m_source needs no check later.
    // The source must not be null, as it is read right here.
    m_source->setParent(this);

    qCDebug(dcZintuConnection) << "Network infromation supported features:" << m_source->supportedFeatures();
    qCDebug(dcZintuConnection) << "Network reachability:" << m_source->reachability();
    qCDebug(dcZintuConnection) << "Network trasport medium changed:" << m_source->transportMedium();

    // The reported value is only logged. The evaluation reads the source again, so it gives the
    // same result whichever signal triggered it.
    connect(m_source, &NetworkInformationSource::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
        qCDebug(dcZintuConnection) << "Network reachability changed:" << reachability;
        updateActiveBearers();
    });
    connect(m_source, &NetworkInformationSource::transportMediumChanged, this,
            [this](QNetworkInformation::TransportMedium medium) {
        qCDebug(dcZintuConnection) << "Network trasport medium changed:" << medium;
        updateActiveBearers();
    });
    connect(m_source, &NetworkInformationSource::localNetworksChanged, this, [this]() {
        qCDebug(dcZintuConnection) << "Networks of this machine's interfaces changed:" << m_source->localNetworks();
        updateActiveBearers();
    });
    // Without a GUI (a test, a tool) there is no application state.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            qCDebug(dcZintuConnection) << "Application state changed to:" << state;
            updateActiveBearers();
        });
    }

    // Nobody can be connected to this object's signals yet, so a creator has to read
    // availableBearerTypes() for the first result and use the signals for later ones.
    updateActiveBearers();
}

ZintuConnection::BearerTypes NetworkReachabilityMonitor::availableBearerTypes() const
{
    return m_availableBearerTypes;
}

ZintuConnection::BearerType NetworkReachabilityMonitor::qBearerTypeToZintuBearerType(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return ZintuConnection::BearerTypeEthernet;
    case QNetworkInformation::TransportMedium::Cellular:
        return ZintuConnection::BearerTypeMobileData;
    case QNetworkInformation::TransportMedium::WiFi:
        return ZintuConnection::BearerTypeWiFi;
    case QNetworkInformation::TransportMedium::Bluetooth:
        return ZintuConnection::BearerTypeBluetooth;
    // An unknown or unlisted medium rules nothing out, so it maps to all bearers rather than none.
    default:
        return ZintuConnection::BearerTypeAll;
    }
}

ZintuConnection::BearerTypes NetworkReachabilityMonitor::localBearerTypes(const QList<LocalNetwork> &networks)
{
    ZintuConnection::BearerTypes bearerTypes = ZintuConnection::BearerTypeNone;
    for (const LocalNetwork &network : networks) {
        // Loopback exists without any network, so counting it would make a machine with no link
        // look connected.
        if (network.ip.isNull() || network.ip.isLoopback())
            continue;
        bearerTypes |= network.type == QNetworkInterface::Wifi ? ZintuConnection::BearerTypeWiFi
                                                               : ZintuConnection::BearerTypeEthernet;
    }
    return bearerTypes;
}

void NetworkReachabilityMonitor::updateActiveBearers()
{
    const QNetworkInformation::Reachability reachability = m_source->reachability();
    ZintuConnection::BearerTypes bearerTypes = ZintuConnection::BearerTypeNone;
    if (reachability == QNetworkInformation::Reachability::Disconnected) {
        qCDebug(dcZintuConnection) << "No reachable network transport medium available.";
    } else {
        // Unknown reachability also takes this branch, so an unknown medium then yields all
        // bearers; only an explicit "Disconnected" starts from none.
        bearerTypes = qBearerTypeToZintuBearerType(m_source->transportMedium());
    }
    // "Disconnected" may only mean no default route: a kiosk or a home
    // network without internet still has its servers next door. Where the
    // platform does not know better, an interface that is up with an
    // address is a network to look for them on.
    if (reachability == QNetworkInformation::Reachability::Disconnected
        || reachability == QNetworkInformation::Reachability::Unknown) {
        const ZintuConnection::BearerTypes local = localBearerTypes(m_source->localNetworks());
        // Logs only when the interfaces add something: disconnected with a Wi-Fi address goes from
        // none to WiFi, while a medium already reported as WiFi gains nothing.
        if (local & ~bearerTypes)
            qCDebug(dcZintuConnection) << "Local networks on this machine's interfaces:" << local;
        bearerTypes |= local;
    }

    if (bearerTypes != m_availableBearerTypes) {
        qCInfo(dcZintuConnection) << "Available Bearer Types changed to:" << bearerTypes;
        // Stored before the signal, so that slots reading the property see the new set.
        m_availableBearerTypes = bearerTypes;
        emit availableBearerTypesChanged();
    } else {
        qCDebug(dcZintuConnection) << "Available Bearer Types:" << bearerTypes;
    }
    // Emitted after every evaluation, and after the change signal if there is one, so a listener
    // waiting for a fresh look is also told when the set stayed the same.
    emit availableBearerTypesUpdated();
}
