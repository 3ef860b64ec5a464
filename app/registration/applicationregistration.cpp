#include "registration/applicationregistration.h"

#include "hosts/configuredhostsmodel.h"
#include "hosts/certificatefingerprint.h"
#include "hosts/configuredhostsproxymodel.h"
#include "hosts/hostaddressmatcher.h"
#include "hosts/hostcache.h"
#include "hosts/offeredserversmodel.h"
#include "nfc/nfchelper.h"
#include "nfc/nfcthingactionwriter.h"
#include "platform/platformhelper.h"
#include "platform/platformpermissions.h"
#include "platform/pushnotifications.h"

#include <QtQml>

namespace {
const char *const uri = "Zintu";
const char *const utilsUri = "ZintuApp.Utils";
}

void registerStyleTypes(const QString &style)
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///styles/%1/Style.qml").arg(style)), uri, 1, 0, "Style");
    qmlRegisterType(QUrl(QStringLiteral("qrc:///styles/%1/Background.qml").arg(style)), uri, 1, 0, "Background");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///ui/Configuration.qml")), uri, 1, 0, "Configuration");
}

void registerApplicationTypes()
{
    // In the order the documents rely on; types join at their place as they
    // are built (the dashboard after the push notifications, then the
    // utilities and the configured hosts).
    qmlRegisterSingletonType<PlatformHelper>(uri, 1, 0, "PlatformHelper", PlatformHelper::platformHelperProvider);
    qmlRegisterSingletonType<PlatformPermissions>(uri, 1, 0, "PlatformPermissions",
                                                  PlatformPermissions::qmlProvider);
    qmlRegisterSingletonType<NfcHelper>(uri, 1, 0, "NfcHelper", NfcHelper::nfcHelperProvider);
    qmlRegisterType<NfcThingActionWriter>(uri, 1, 0, "NfcThingActionWriter");
    qmlRegisterSingletonType<PushNotifications>(uri, 1, 0, "PushNotifications",
                                                PushNotifications::pushNotificationsProvider);

    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///ui/utils/ZintuUtils.qml")), utilsUri, 1, 0, "ZintuUtils");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///ui/utils/AirQualityIndex.qml")), utilsUri, 1, 0,
                             "AirQualityIndex");

    qmlRegisterType<ConfiguredHostsModel>(uri, 1, 0, "ConfiguredHostsModel");
    qmlRegisterType<ConfiguredHostsProxyModel>(uri, 1, 0, "ConfiguredHostsProxyModel");
    qmlRegisterUncreatableType<ConfiguredHost>(uri, 1, 0, "ConfiguredHost",
                                               QStringLiteral("Get them from ConfiguredHostsModel"));

    // The servers reached before and the hosts made from typed addresses, and
    // the certificate dialog's fingerprint.
    qmlRegisterType<HostCache>(uri, 1, 0, "HostCache");
    qmlRegisterType<OfferedServersModel>(uri, 1, 0, "OfferedServersModel");
    qmlRegisterSingletonType<CertificateFingerprint>(uri, 1, 0, "CertificateFingerprint",
                                                     [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                         return new CertificateFingerprint();
                                                     });
    // The Wi-Fi set-up finds the server it put on the network by its address.
    qmlRegisterSingletonType<HostAddressMatcher>(uri, 1, 0, "HostAddressMatcher",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new HostAddressMatcher();
                                                 });
}
