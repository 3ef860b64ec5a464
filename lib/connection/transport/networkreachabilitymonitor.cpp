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
    m_source->setParent(this);

    qCDebug(dcZintuConnection) << "Network infromation supported features:" << m_source->supportedFeatures();
    qCDebug(dcZintuConnection) << "Network reachability:" << m_source->reachability();
    qCDebug(dcZintuConnection) << "Network trasport medium changed:" << m_source->transportMedium();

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
    // Without a GUI (a test, a tool) there is no application state.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            qCDebug(dcZintuConnection) << "Application state changed to:" << state;
            updateActiveBearers();
        });
    }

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
    default:
        return ZintuConnection::BearerTypeAll;
    }
}

void NetworkReachabilityMonitor::updateActiveBearers()
{
    ZintuConnection::BearerTypes bearerTypes = ZintuConnection::BearerTypeNone;
    if (m_source->reachability() == QNetworkInformation::Reachability::Disconnected) {
        qCDebug(dcZintuConnection) << "No reachable network transport medium available.";
    } else {
        bearerTypes = qBearerTypeToZintuBearerType(m_source->transportMedium());
    }

    if (bearerTypes != m_availableBearerTypes) {
        qCInfo(dcZintuConnection) << "Available Bearer Types changed to:" << bearerTypes;
        m_availableBearerTypes = bearerTypes;
        emit availableBearerTypesChanged();
    } else {
        qCDebug(dcZintuConnection) << "Available Bearer Types:" << bearerTypes;
    }
    emit availableBearerTypesUpdated();
}
