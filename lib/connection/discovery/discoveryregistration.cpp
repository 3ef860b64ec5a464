/*
 * Makes the discovery types known to QML, and must run before a QML document that imports the
 * module is loaded. Only the discovery and its filter model can be created there; the others are
 * registered so that QML can use instances handed out by C++.
 */
#include "connection/discovery/discoveryregistration.h"

#include "connection/discovery/zintudiscovery.h"
#include "connection/discovery/zintuhostsfiltermodel.h"
#include "connection/hosts/connection.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QtQml>

void registerDiscoveryQmlTypes(const char *uri)
{
    qmlRegisterType<ZintuDiscovery>(uri, 1, 0, "ZintuDiscovery");
    qmlRegisterType<ZintuHostsFilterModel>(uri, 1, 0, "ZintuHostsFilterModel");
    // An attempt to create one of these types in QML fails with the given text, which names the
    // object to get it from: discovery, then hosts, then host, then connection.
    qmlRegisterUncreatableType<ZintuHosts>(uri, 1, 0, "ZintuHosts",
                                           QStringLiteral("Get it from ZintuDiscovery"));
    qmlRegisterUncreatableType<ZintuHost>(uri, 1, 0, "ZintuHost",
                                          QStringLiteral("Get it from ZintuHosts"));
    qmlRegisterUncreatableType<Connection>(uri, 1, 0, "Connection",
                                           QStringLiteral("Get it from ZintuHost"));
}
