/*
 * Makes the administration's C++ classes known to QML under one module URI, all as version 1.0.
 * Classes that pages may instantiate themselves are registered as creatable; objects that C++ code
 * owns and hands out are registered as uncreatable, with a message naming where to get them.
 * Registering creates no object, it only adds type names to the QML type system. It has to happen
 * before the engine loads a document that imports the module and uses these names.
 */
#include "admin/adminregistration.h"

#include "admin/adminpageaccess.h"
#include "admin/backupuploadcheck.h"
#include "admin/backupfilesproxymodel.h"
#include "admin/backuptexts.h"
#include "admin/listenertexts.h"
#include "admin/sessionlistenerdecider.h"
#include "admin/timezonesproxy.h"
#include "admin/updatetexts.h"
#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/serverdebugmanager.h"
#include "admin/serverloggingcategoriesproxy.h"
#include "admin/transfersmanager.h"
#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "admin/zintuconfiguration.h"
#include "admin/package.h"
#include "admin/packages.h"
#include "admin/packagesfiltermodel.h"
#include "admin/repositories.h"
#include "admin/repository.h"
#include "admin/systemcontroller.h"
#include "admin/tokeninfo.h"
#include "admin/tokeninfos.h"
#include "admin/tokeninfosproxy.h"
#include "admin/usermanager.h"
#include "admin/users.h"
#include "admin/usertexts.h"
#include "admin/userthingchoice.h"
#include "connection/session/userinfo.h"

#include <QtQml>

// The URI must match the import in the QML documents exactly. A class added to the administration
// needs a line here before QML can name it, whether to create it, to type a property with it or to
// read its enums.
void registerAdminQmlTypes(const char *uri)
{
    // An uncreatable type can still be named in QML, so its enums and its use as a property type
    // work. The last argument is the error text that QML reports when a document tries to
    // instantiate it.
    qmlRegisterUncreatableType<ZintuConfiguration>(uri, 1, 0, "ZintuConfiguration",
                                                   QStringLiteral("Get it from Engine"));
    // One message serves the whole group, as these objects are all reached through the
    // configuration object.
    const QString fromConfiguration = QStringLiteral("Get it from ZintuConfiguration");
    qmlRegisterUncreatableType<ServerConfiguration>(uri, 1, 0, "ServerConfiguration", fromConfiguration);
    qmlRegisterUncreatableType<ServerConfigurations>(uri, 1, 0, "ServerConfigurations", fromConfiguration);
    qmlRegisterUncreatableType<WebServerConfiguration>(uri, 1, 0, "WebServerConfiguration", fromConfiguration);
    qmlRegisterUncreatableType<WebServerConfigurations>(uri, 1, 0, "WebServerConfigurations", fromConfiguration);
    qmlRegisterUncreatableType<TunnelProxyServerConfiguration>(uri, 1, 0, "TunnelProxyServerConfiguration",
                                                               fromConfiguration);
    qmlRegisterUncreatableType<TunnelProxyServerConfigurations>(uri, 1, 0, "TunnelProxyServerConfigurations",
                                                                fromConfiguration);
    qmlRegisterUncreatableType<MqttPolicy>(uri, 1, 0, "MqttPolicy", fromConfiguration);
    qmlRegisterUncreatableType<MqttPolicies>(uri, 1, 0, "MqttPolicies", fromConfiguration);
    // Creatable types are built by the QML engine without arguments, so their constructors must be
    // callable with none; a parent that defaults to null meets this.
    qmlRegisterType<ListenerTexts>(uri, 1, 0, "ListenerTexts");
    qmlRegisterType<SessionListenerDecider>(uri, 1, 0, "SessionListenerDecider");

    // The manager, the list and the single file cannot be made by a page, while the proxy and the
    // two helpers after them can.
    qmlRegisterUncreatableType<TransfersManager>(uri, 1, 0, "TransfersManager", QStringLiteral("Get it from Engine"));
    qmlRegisterUncreatableType<BackupFile>(uri, 1, 0, "BackupFile", QStringLiteral("Get it from BackupFiles"));
    qmlRegisterUncreatableType<BackupFiles>(uri, 1, 0, "BackupFiles", fromConfiguration);
    qmlRegisterType<BackupFilesProxyModel>(uri, 1, 0, "BackupFilesProxyModel");
    qmlRegisterType<BackupTexts>(uri, 1, 0, "BackupTexts");
    qmlRegisterType<BackupUploadCheck>(uri, 1, 0, "BackupUploadCheck");

    // Unlike TransfersManager and SystemController, which come from Engine, this manager is
    // instantiated by the page that needs it; its categories are then reached through it.
    qmlRegisterType<ServerDebugManager>(uri, 1, 0, "ServerDebugManager");
    qmlRegisterType<ServerLoggingCategoriesProxy>(uri, 1, 0, "ServerLoggingCategoriesProxy");
    const QString fromDebugManager = QStringLiteral("Get it from ServerDebugManager");
    qmlRegisterUncreatableType<ServerLoggingCategory>(uri, 1, 0, "ServerLoggingCategory", fromDebugManager);
    qmlRegisterUncreatableType<ServerLoggingCategories>(uri, 1, 0, "ServerLoggingCategories", fromDebugManager);
    qmlRegisterUncreatableType<SystemController>(uri, 1, 0, "SystemController", QStringLiteral("Get it from Engine"));
    qmlRegisterUncreatableType<Packages>(uri, 1, 0, "Packages", QStringLiteral("Get it from SystemController"));
    qmlRegisterUncreatableType<Repositories>(uri, 1, 0, "Repositories",
                                             QStringLiteral("Get it from SystemController"));
    qmlRegisterUncreatableType<Package>(uri, 1, 0, "Package", QStringLiteral("Get it from Packages"));
    qmlRegisterUncreatableType<Repository>(uri, 1, 0, "Repository", QStringLiteral("Get it from Repositories"));
    qmlRegisterType<PackagesFilterModel>(uri, 1, 0, "PackagesFilterModel");
    qmlRegisterType<UpdateTexts>(uri, 1, 0, "UpdateTexts");
    qmlRegisterType<TimeZonesProxy>(uri, 1, 0, "TimeZonesProxy");

    // Also created by the page, and the source of the Users and TokenInfos registered below.
    qmlRegisterType<UserManager>(uri, 1, 0, "UserManager");
    // Declared with the session code rather than the administration, but registered here, and
    // creatable, unlike TokenInfo.
    qmlRegisterType<UserInfo>(uri, 1, 0, "UserInfo");
    qmlRegisterType<UserTexts>(uri, 1, 0, "UserTexts");
    qmlRegisterType<UserThingChoice>(uri, 1, 0, "UserThingChoice");
    qmlRegisterType<AdminPageAccess>(uri, 1, 0, "AdminPageAccess");
    qmlRegisterUncreatableType<Users>(uri, 1, 0, "Users", QStringLiteral("Get it from UserManager"));
    qmlRegisterUncreatableType<TokenInfos>(uri, 1, 0, "TokenInfos", QStringLiteral("Get it from UserManager"));
    qmlRegisterUncreatableType<TokenInfo>(uri, 1, 0, "TokenInfo", QStringLiteral("Get it from TokenInfos"));
    qmlRegisterType<TokenInfosProxy>(uri, 1, 0, "TokenInfosProxy");
}
