#include "registration/coreregistration.h"

#include "admin/adminregistration.h"
#include "appdata/appdata.h"
#include "connection/discovery/discoveryregistration.h"
#include "energy/energyregistration.h"
#include "engine/engineregistration.h"
#include "fieldbus/fieldbusregistration.h"
#include "logcapture/logcaptureregistration.h"
#include "logs/logsregistration.h"
#include "network/networkregistration.h"
#include "rules/rulesregistration.h"
#include "scripts/scriptsregistration.h"
#include "things/thingsregistration.h"
#include "types/typesregistration.h"
#include "utils/sortfilterproxymodel.h"

#include <QtQml>

namespace Zintu {
namespace Core {

void registerQmlTypes()
{
    const char *uri = "Zintu";
    // In the order the documents rely on: a later registration of a name
    // replaces an earlier one, so the interface catalogue's comes after the
    // things' (ParamTypes and ParamType are in both).
    registerLogCaptureQmlTypes(uri);
    registerCatalogueQmlTypes(uri);
    registerEngineQmlTypes(uri);
    registerThingsQmlTypes(uri);
    registerRulesQmlTypes(uri);
    registerAdminQmlTypes(uri);
    registerFieldbusQmlTypes(uri);
    registerLogsQmlTypes(uri);
    registerScriptsQmlTypes(uri);
    registerInterfaceQmlTypes(uri);
    registerNetworkQmlTypes(uri);
    registerDiscoveryQmlTypes(uri);
    registerEnergyQmlTypes(uri);
    // The interface's own: values it keeps on the server, and the proxy its
    // menus filter by role names.
    qmlRegisterType<AppData>(uri, 1, 0, "AppData");
    qmlRegisterType<SortFilterProxyModel>(uri, 1, 0, "SortFilterProxyModel");
}

} // namespace Core
} // namespace Zintu
