#ifndef TESTINTEGRATIONS_H
#define TESTINTEGRATIONS_H

#include <QString>
#include <QUuid>

class SampleHome;
class TestServer;

// The server's IO links and logging switches over the test server's home:
//   - "Integrations.ConnectIO" lists a new link in the home and is followed
//     by "Integrations.IOConnectionAdded"; "Integrations.DisconnectIO" of a
//     listed link by "Integrations.IOConnectionRemoved", an unknown one is
//     refused with "ThingErrorItemNotFound";
//   - "Integrations.SetStateLogging", "SetActionLogging" and
//     "SetEventLogging" change the thing's logged type ids and are followed
//     by "Integrations.ThingChanged" with the thing; an unknown thing is
//     refused with "ThingErrorThingNotFound".
// The notifications go out in the same write as the reply, to the session
// that asked.
class TestIntegrations
{
public:
    explicit TestIntegrations(TestServer *server);

    // Things for the interface views beside the sample home's own (read from
    // samplehome/interfacehome.json): "Kitchen light", a light whose
    // brightness runs from 0 to 254 (the sample home's runs to 100), and the
    // climate sensors "Bedroom sensor" and "Cellar sensor".
    static void addInterfaceHome(SampleHome &home);

private:
    void installIOConnections();
    void installLoggingSwitch(const QString &method, const QString &typeIdKey, const QString &listKey);

    TestServer *m_server;
};

#endif // TESTINTEGRATIONS_H
