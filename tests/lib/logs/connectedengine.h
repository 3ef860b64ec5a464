#ifndef CONNECTEDENGINE_H
#define CONNECTEDENGINE_H

#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "testlogstore.h"
#include "testserver.h"

#include <QtTest>

// An engine connected to its own test server, which serves a log store.
struct ConnectedEngine
{
    TestServer server;
    TestLogStore store;
    ZintuHosts hosts;
    Engine engine;

    // Listens, installs the store and connects; false when the session did
    // not come up.
    bool start()
    {
        if (!server.listen())
            return false;
        store.install(&server);
        return connectAnother(&engine);
    }

    // Connects one more engine to the same server.
    bool connectAnother(Engine *other)
    {
        ZintuHost *host = hosts.createLanHost(QStringLiteral("Logs"), server.url(QStringLiteral("zintu")));
        host->setUuid(server.serverUuid());
        other->jsonRpcClient()->connectToHost(host);
        return QTest::qWaitFor([other]() { return other->jsonRpcClient()->connected(); }, 5000);
    }
};

#endif // CONNECTEDENGINE_H
