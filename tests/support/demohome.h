#ifndef DEMOHOME_H
#define DEMOHOME_H

#include "energyhome.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"
#include "testairconditioning.h"
#include "testzigbee.h"
#include "testzwave.h"

#include <QString>

class TestServer;

// The sample home as a running server shows it to the interface: the energy
// side with its chargers, the air-conditioning zones, the Zigbee networks,
// the Z-Wave network, actions that change the states they set, the server's
// network settings, and optionally a login. Used by the demo server and the
// interface's tests.
//
// Executing an action whose id is that of a state type (a writable state's
// set action) stores the value of its param of the same id and announces it
// with "Integrations.StateChanged", as the server does; other actions of a
// known thing succeed without effect. An unknown thing is answered
// "ThingErrorThingNotFound", an unknown action "ThingErrorActionTypeNotFound".
class DemoHome
{
public:
    explicit DemoHome(TestServer &server);

    // Asks for a login with these credentials: the handshake reports the
    // session unauthenticated unless it carries the token that a successful
    // "JSONRPC.Authenticate" handed out.
    void requireLogin(const QString &username, const QString &password);

    EnergyHome &energy() { return m_energy; }
    TestNetworkManager &networkManager() { return m_networkManager; }
    TestNetworkInfo &networkInfo() { return m_networkInfo; }
    TestAirConditioning &airConditioning() { return m_airConditioning; }
    // The server's Zigbee adapters and networks with their nodes.
    TestZigbee &zigbee() { return m_zigbee; }
    // The server's serial ports for Z-Wave and its network with its devices.
    TestZWave &zwave() { return m_zwave; }

    static QString demoToken() { return QStringLiteral("demo-session-token"); }

private:
    void installActions();

    TestServer &m_server;
    EnergyHome m_energy;
    TestNetworkManager m_networkManager;
    TestNetworkInfo m_networkInfo;
    TestAirConditioning m_airConditioning;
    TestZigbee m_zigbee;
    TestZWave m_zwave;
};

#endif // DEMOHOME_H
