#ifndef ENGINEFIXTURE_H
#define ENGINEFIXTURE_H

#include "connection/session/certificatestore.h"
#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "types/vendors.h"

#include "syncsession.h"
#include "testbounds.h"
#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// An engine connected to a fresh test server, with no token, pinned
// certificate or cached reply left from an earlier test.
struct EngineFixture
{
    EngineFixture()
    {
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
        server.listen();
    }

    ~EngineFixture()
    {
        delete engine;
    }

    // Starts connecting; the host knows the server's uuid.
    void connectTo(const QString &scheme = QStringLiteral("zintu"))
    {
        host = startConnecting(engine, scheme);
    }

    // Connects and waits until the session is up (the first fetch may still
    // be running).
    bool connect(const QString &scheme = QStringLiteral("zintu"))
    {
        connectTo(scheme);
        return QTest::qWaitFor([this]() { return engine->jsonRpcClient()->connected(); }, TestBounds::sessionStarts());
    }

    // Connects one more engine to the same server, and waits until its
    // session is up.
    bool connectAnother(Engine *other, const QString &scheme = QStringLiteral("zintu"))
    {
        startConnecting(other, scheme);
        return QTest::qWaitFor([other]() { return other->jsonRpcClient()->connected(); }, TestBounds::sessionStarts());
    }

    // Connects and waits until the vendors, the end of the first fetch, are in.
    bool connectAndFetch(const QString &scheme = QStringLiteral("zintu"))
    {
        connectTo(scheme);
        return QTest::qWaitFor([this]() { return thingManager()->vendors()->rowCount() > 0; }, TestBounds::sessionStarts());
    }

    bool sync() { return syncSession(engine->jsonRpcClient()); }

    // The namespaces of the latest notification subscription the server got.
    QStringList notificationNamespaces() const
    {
        return server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                .params.value(QStringLiteral("namespaces"))
                .toStringList();
    }

    ThingManager *thingManager() const { return engine->thingManager(); }
    Thing *thing(const QString &name) const
    {
        return thingManager()->things()->getThing(server.home().thingId(name));
    }

    ZintuHost *startConnecting(Engine *target, const QString &scheme)
    {
        ZintuHost *newHost = hosts.createLanHost(QStringLiteral("Test server"), server.url(scheme));
        newHost->setUuid(server.serverUuid());
        target->jsonRpcClient()->connectToHost(newHost);
        return newHost;
    }

    TestServer server;
    ZintuHosts hosts;
    ZintuHost *host = nullptr;
    Engine *engine = new Engine();
};

#endif // ENGINEFIXTURE_H
