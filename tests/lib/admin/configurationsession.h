#ifndef CONFIGURATIONSESSION_H
#define CONFIGURATIONSESSION_H

#include "admin/zintuconfiguration.h"

#include "enginefixture.h"
#include "testconfiguration.h"

// One server with the "Configuration" namespace and an engine for it.
struct ConfigurationSession
{
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestConfiguration configuration{&server};

    ZintuConfiguration *manager() const { return fixture.engine->zintuConfiguration(); }

    // Connects and waits until the first fetch has been handled.
    bool start() { return fixture.connectAndFetch() && fixture.sync() && !manager()->fetchingData(); }

    // Drops the link; the engine connects again by itself and fetches anew.
    bool reconnect()
    {
        const int fetches = server.requestCount(QStringLiteral("Configuration.GetMqttPolicies"));
        server.closeConnections();
        return server.waitForRequests(QStringLiteral("Configuration.GetMqttPolicies"), fetches + 1, 10000)
                && QTest::qWaitFor([this]() { return fixture.engine->jsonRpcClient()->connected(); },
                        TestBounds::pageSettles())
                && fixture.sync();
    }
};

#endif // CONFIGURATIONSESSION_H
