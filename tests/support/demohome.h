#ifndef DEMOHOME_H
#define DEMOHOME_H

#include "energyhome.h"
#include "testappdatastore.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"
#include "testairconditioning.h"
#include "testchargingsessions.h"
#include "testevdash.h"
#include "testngw.h"
#include "testrfid.h"
#include "testzigbee.h"
#include "testzwave.h"
#include "testmodbusrtu.h"
#include "testconfiguration.h"
#include "testserverdebug.h"
#include "testscripts.h"
#include "testsystem.h"
#include "testusers.h"
#include "testtags.h"
#include "testbackups.h"
#include "testlogstore.h"
#include "testenergylogstore.h"
#include "testintegrations.h"
#include "testthingsetup.h"
#include "ruleserver.h"
#include "testpluginconfiguration.h"
#include "testthingediting.h"
#include "demowebsite.h"

#include <QString>

class TestServer;

// The sample home as a running server shows it to the interface: the energy
// side with its chargers, the air-conditioning zones, the charging-session
// reports and their profiles, the Zigbee networks, the Z-Wave network, a
// connected Modbus RTU master with free serial ports for more,
// actions that change the states they set, the server's network settings,
// the server's configuration with its MQTT broker, its debug logging
// categories, the scripts of TestScripts, the host system with its updates
// and clock, user accounts and tokens, its backups (which the program lists
// from protocol 9.0), the EV dashboard with its accounts, RFID tags with
// their enrollment at both wallboxes, the gateway LAN, the tags of favourites
// and groups, IO links and logging switches, the log in the newer format
// (the bathroom thermostat's last day and the server's own entries), things
// to add, pair and discover, things to rename, set, reconfigure and remove
// with a rule that uses one, plugins' configuration, the energy history, a
// stored dashboard with a web page of its own, and optionally a login. Used
// by the demo server and the interface's tests.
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
    // "JSONRPC.Authenticate" handed out. That user is the session's own
    // account, an administrator.
    void requireLogin(const QString &username, const QString &password);
    // Gives the session's own account these scope key names, as an
    // administrator would: the account changes, "Users.UserChanged" tells
    // every connection, and later handshakes and logins report them.
    void setSessionScopes(const QStringList &scopes);

    EnergyHome &energy() { return m_energy; }
    TestNetworkManager &networkManager() { return m_networkManager; }
    TestNetworkInfo &networkInfo() { return m_networkInfo; }
    TestAirConditioning &airConditioning() { return m_airConditioning; }
    // The charging-session reports with their profiles.
    TestChargingSessions &chargingSessions() { return m_chargingSessions; }
    // The server's Zigbee adapters and networks with their nodes.
    TestZigbee &zigbee() { return m_zigbee; }
    // The server's serial ports for Z-Wave and its network with its devices.
    TestZWave &zwave() { return m_zwave; }
    // The server's Modbus RTU master on a serial port, and the free ports.
    TestModbusRtu &modbus() { return m_modbus; }
    TestConfiguration &configuration() { return m_configuration; }
    TestServerDebug &serverDebug() { return m_serverDebug; }
    TestScripts &scripts() { return m_scripts; }
    TestSystem &system() { return m_system; }
    TestUsers &users() { return m_users; }
    // The tags of the applications: favourites and groups.
    TestTags &tags() { return m_tags; }
    TestEvDash &evDash() { return m_evDash; }
    TestRfid &rfid() { return m_rfid; }
    TestNgw &ngw() { return m_ngw; }
    TestBackups &backups() { return m_backups; }
    // Installed at construction; a test of an older server installs a store
    // of the older format over it.
    TestLogStore &logs() { return m_logs; }
    TestIntegrations &integrations() { return m_integrations; }
    // Adding, pairing and discovering things, with the classes to set up.
    TestThingSetup &thingSetup() { return m_thingSetup; }
    // Things renamed, set, reconfigured and removed; the rule "Evening
    // lights" uses the living room light; the plugins' configuration.
    RuleServer &rules() { return m_rules; }
    TestThingEditing &thingEditing() { return m_thingEditing; }
    TestPluginConfiguration &pluginConfiguration() { return m_pluginConfiguration; }
    static QUuid eveningLightsRuleId() { return QUuid(QStringLiteral("{6f1c4a52-0b7e-4d8e-9a51-3c2e7f0d1a11}")); }
    static QUuid warmBathRuleId() { return QUuid(QStringLiteral("{0c7d3e95-5f2a-4b8e-8d1c-7a4e6b2f9c30}")); }
    // A rule whose condition holds a group in a group and compares a state
    // with another state, as the rule editor shows and edits them.
    QVariantMap warmBathRule() const;
    // The energy history up to the construction: the last day at 15
    // minutes, a week hourly, a month every three hours, a year daily, for
    // the household and the two wallboxes.
    TestEnergyLogStore &energyLogs() { return m_energyLogs; }
    // What the program keeps on the server: the dashboard, filled with tiles
    // of the home at construction.
    TestAppDataStore &appData() { return m_appData; }
    // The web pages of the dashboard's web tile and of the weather
    // service's sign-in, which the OAuth pairings name.
    DemoWebSite &webSite() { return m_webSite; }

    static QString demoToken() { return QStringLiteral("demo-session-token"); }
    // Lists the TCP and WebSocket listeners as the server's plain ports,
    // where it listens now, so that the configuration shows the listener a
    // program is connected through. Call after the server listens.
    void showServerListeners();

private:
    void showScheduleToMidnight();
    void installActions();
    void installLogs();
    void installEnergyLogs();
    void installDashboard();
    void showCarportWallboxCharging();

    TestServer &m_server;
    EnergyHome m_energy;
    TestNetworkManager m_networkManager;
    TestNetworkInfo m_networkInfo;
    TestAirConditioning m_airConditioning;
    TestChargingSessions m_chargingSessions;
    TestZigbee m_zigbee;
    TestZWave m_zwave;
    TestModbusRtu m_modbus;
    TestConfiguration m_configuration;
    TestServerDebug m_serverDebug;
    TestScripts m_scripts;
    TestSystem m_system;
    TestUsers m_users;
    TestTags m_tags;
    TestEvDash m_evDash;
    TestRfid m_rfid;
    TestNgw m_ngw;
    TestBackups m_backups;
    TestLogStore m_logs;
    TestIntegrations m_integrations;
    TestThingSetup m_thingSetup;
    RuleServer m_rules;
    TestThingEditing m_thingEditing;
    TestPluginConfiguration m_pluginConfiguration;
    TestEnergyLogStore m_energyLogs;
    TestAppDataStore m_appData;
    DemoWebSite m_webSite;
};

#endif // DEMOHOME_H
