#include "admin/adminregistration.h"

#include "admin/package.h"
#include "admin/packages.h"
#include "admin/packagesfiltermodel.h"
#include "admin/repositories.h"
#include "admin/repository.h"
#include "admin/systemcontroller.h"
#include "admin/tokeninfo.h"
#include "admin/tokeninfos.h"
#include "admin/usermanager.h"
#include "admin/users.h"
#include "connection/session/userinfo.h"

#include <QtQml>

void registerAdminQmlTypes(const char *uri)
{
    qmlRegisterUncreatableType<SystemController>(uri, 1, 0, "SystemController", QStringLiteral("Get it from Engine"));
    qmlRegisterUncreatableType<Packages>(uri, 1, 0, "Packages", QStringLiteral("Get it from SystemController"));
    qmlRegisterUncreatableType<Repositories>(uri, 1, 0, "Repositories",
                                             QStringLiteral("Get it from SystemController"));
    qmlRegisterUncreatableType<Package>(uri, 1, 0, "Package", QStringLiteral("Get it from Packages"));
    qmlRegisterUncreatableType<Repository>(uri, 1, 0, "Repository", QStringLiteral("Get it from Repositories"));
    qmlRegisterType<PackagesFilterModel>(uri, 1, 0, "PackagesFilterModel");

    qmlRegisterType<UserManager>(uri, 1, 0, "UserManager");
    qmlRegisterType<UserInfo>(uri, 1, 0, "UserInfo");
    qmlRegisterUncreatableType<Users>(uri, 1, 0, "Users", QStringLiteral("Get it from UserManager"));
    qmlRegisterUncreatableType<TokenInfos>(uri, 1, 0, "TokenInfos", QStringLiteral("Get it from UserManager"));
    qmlRegisterUncreatableType<TokenInfo>(uri, 1, 0, "TokenInfo", QStringLiteral("Get it from TokenInfos"));
}
