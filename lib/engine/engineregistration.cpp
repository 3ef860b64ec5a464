/*
 * Makes the session types known to QML under the module uri. Only the engine and the connection
 * retry can be created there; the client and the connection can be named and used, but not
 * instantiated.
 */
#include "engine/engineregistration.h"

#include "connection/session/connectionretry.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/liststate.h"
#include "connection/session/replyindelivery.h"
#include "connection/transport/zintuconnection.h"
#include "engine/engine.h"

#include <QtQml>

void registerEngineQmlTypes(const char *uri)
{
    qmlRegisterType<Engine>(uri, 1, 0, "Engine");
    qmlRegisterUncreatableType<JsonRpcClient>(uri, 1, 0, "JsonRpcClient",
                                              QStringLiteral("Can't create this in QML. Get it from the Engine."));
    // QML calls this factory on first use, once per QML engine, and that engine owns the object
    // returned.
    qmlRegisterSingletonType<ReplyInDelivery>(uri, 1, 0, "ReplyInDelivery", [](QQmlEngine *, QJSEngine *) -> QObject * {
        return new ReplyInDelivery;
    });
    // Registers a bare meta-object, which gives QML the enum names without any instance.
    qmlRegisterUncreatableMetaObject(ListState::staticMetaObject, uri, 1, 0, "ListState",
                                     QStringLiteral("ListState only names how a list stands."));
    qmlRegisterType<ConnectionRetry>(uri, 1, 0, "ConnectionRetry");
    qmlRegisterUncreatableType<ZintuConnection>(uri, 1, 0, "ZintuConnection",
                                                QStringLiteral("Can't create this in QML. Get it from the Engine."));
}
