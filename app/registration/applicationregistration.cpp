/*
 * Tells the QML engine which names the interface documents may use and what stands behind them: a
 * document of the resources, a C++ class or a function that makes a singleton. Registering only
 * records this; objects come into being when documents use the names, so both functions have to
 * run before the root document loads. The style's names depend on the style chosen at start and
 * have a function to themselves, while the rest is the same for each run. A name registered twice
 * in one module and version goes to the later registration.
 */
#include "registration/applicationregistration.h"

#include "dashboard/dashboardfolderitem.h"
#include "dashboard/dashboardgraphitem.h"
#include "dashboard/dashboardmodel.h"
#include "dashboard/dashboardsceneitem.h"
#include "dashboard/dashboardsensoritem.h"
#include "dashboard/dashboardstateitem.h"
#include "dashboard/dashboardthingitem.h"
#include "dashboard/dashboardwebviewitem.h"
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
#include "utils/inputnavigation.h"
#include "utils/mouseobserver.h"
#include "utils/privacypolicyhelper.h"
#include "utils/qhashqml.h"
#include "utils/stillpicture.h"
#include "utils/webaddresses.h"

#include <QtQml>

namespace {
// These two strings are what documents write after "import", each with version 1.0. Changing one
// breaks the documents that import it.
const char *const uri = "Zintu";
const char *const utilsUri = "ZintuApp.Utils";
}

void registerStyleTypes(const QString &style)
{
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///styles/%1/Style.qml").arg(style)), uri, 1, 0, "Style");
    qmlRegisterType(QUrl(QStringLiteral("qrc:///styles/%1/Background.qml").arg(style)), uri, 1, 0, "Background");
    // The one path without the style in it: all styles share this document.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:///ui/Configuration.qml")), uri, 1, 0, "Configuration");
}

void registerApplicationTypes()
{
    // In the order the documents rely on; types join at their place as they
    // are built.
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

    qmlRegisterType<DashboardModel>(uri, 1, 0, "DashboardModel");
    // The model hands the tiles out; Qt puts its own text in place of an
    // empty reason.
    const QString noReason;
    // Documents can name an uncreatable type, for instance for a property or an enum value, but
    // writing it as an element is an error.
    qmlRegisterUncreatableType<DashboardItem>(uri, 1, 0, "DashboardItem", noReason);
    qmlRegisterUncreatableType<DashboardThingItem>(uri, 1, 0, "DashboardThingItem", noReason);
    qmlRegisterUncreatableType<DashboardFolderItem>(uri, 1, 0, "DashboardFolderItem", noReason);
    qmlRegisterUncreatableType<DashboardGraphItem>(uri, 1, 0, "DashboardGraphItem", noReason);
    qmlRegisterUncreatableType<DashboardSceneItem>(uri, 1, 0, "DashboardSceneItem", noReason);
    qmlRegisterUncreatableType<DashboardWebViewItem>(uri, 1, 0, "DashboardWebViewItem", noReason);
    qmlRegisterUncreatableType<DashboardStateItem>(uri, 1, 0, "DashboardStateItem", noReason);
    qmlRegisterUncreatableType<DashboardSensorItem>(uri, 1, 0, "DashboardSensorItem", noReason);
    qmlRegisterSingletonType<PrivacyPolicyHelper>(utilsUri, 1, 0, "PrivacyPolicyHelper",
                                                  PrivacyPolicyHelper::qmlProvider);
    // The name for documents differs from the class name here, so documents write QHash.
    qmlRegisterType<QHashQml>(utilsUri, 1, 0, "QHash");
    qmlRegisterType<InputNavigation>(utilsUri, 1, 0, "InputNavigation");
    qmlRegisterType<MouseObserver>(uri, 1, 0, "MouseObserver");
    qmlRegisterType<StillPicture>(uri, 1, 0, "StillPicture");

    // Start-up makes one of these itself and hands it to the root document as
    // startupConfiguredHosts; the registration lets documents name the type and its members.
    qmlRegisterType<ConfiguredHostsModel>(uri, 1, 0, "ConfiguredHostsModel");
    qmlRegisterType<ConfiguredHostsProxyModel>(uri, 1, 0, "ConfiguredHostsProxyModel");
    // Has its own reason, which Qt shows when a document tries to create one.
    qmlRegisterUncreatableType<ConfiguredHost>(uri, 1, 0, "ConfiguredHost",
                                               QStringLiteral("Get them from ConfiguredHostsModel"));

    // The servers reached before and the hosts made from typed addresses, and
    // the certificate dialog's fingerprint.
    qmlRegisterType<HostCache>(uri, 1, 0, "HostCache");
    qmlRegisterType<OfferedServersModel>(uri, 1, 0, "OfferedServersModel");
    qmlRegisterSingletonType<CertificateFingerprint>(uri, 1, 0, "CertificateFingerprint",
                                                     [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                         // Made without a parent, since the QML engine takes
                                                         // ownership of what a singleton's provider returns
                                                         // and deletes it with itself. A second engine would
                                                         // get its own object.
                                                         return new CertificateFingerprint();
                                                     });
    // The Wi-Fi set-up finds the server it put on the network by its address.
    qmlRegisterSingletonType<HostAddressMatcher>(uri, 1, 0, "HostAddressMatcher",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new HostAddressMatcher();
                                                 });
    // What the web views load, and what the browser is asked to open.
    qmlRegisterSingletonType<WebAddresses>(uri, 1, 0, "WebAddresses", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new WebAddresses();
    });
}
