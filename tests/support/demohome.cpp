#include "demohome.h"

#include "testserver.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString noError = QStringLiteral("ThingErrorNoError");

// Compares parsed uuids rather than text, so an id matches with or without braces. Returns a copy
// of the first match, and an empty map when there is none, which callers test with isEmpty();
// changing the result does not change the list.
QVariantMap findById(const QVariantList &list, const QString &id)
{
    const QUuid wanted(id);
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        if (QUuid(map.value(QStringLiteral("id")).toString()) == wanted)
            return map;
    }
    return {};
}

QVariantMap thingError(const QString &error)
{
    return {{QStringLiteral("thingError"), error}};
}

} // namespace

// Builds a rule whose condition nests two levels deep and uses both kinds of comparison: a state
// against a fixed value and a state against another state. It looks its ids up in the server's
// home, so the thermostat and the grid meter have to be there already.
QVariantMap DemoHome::warmBathRule() const
{
    const SampleHome &home = m_server.home();
    const QUuid thermostat = home.thingId(QStringLiteral("Bathroom thermostat"));
    // Leaves the right-hand side open: the caller adds either "value" or the pair "valueThingId"
    // and "valueStateTypeId".
    const auto state = [&home](const QUuid &thing, const QString &thingClass, const QString &state, const QString &op) {
        return QVariantMap{{QStringLiteral("thingId"), thing},
                           {QStringLiteral("stateTypeId"), home.stateTypeId(thingClass, state)},
                           {QStringLiteral("operator"), op}};
    };
    // A leaf carries a descriptor and no children; a group carries the blank descriptor and its
    // children. The operator of a leaf joins nothing, so the leaves below simply pass
    // StateOperatorAnd.
    const auto node = [](const QString &op, const QVariantMap &descriptor, const QVariantList &children) {
        return QVariantMap{{QStringLiteral("operator"), op},
                           {QStringLiteral("stateDescriptor"), descriptor},
                           {QStringLiteral("childEvaluators"), children}};
    };
    // A group compares nothing itself.
    const QVariantMap blank{{QStringLiteral("interface"), QString()},
                            {QStringLiteral("interfaceState"), QString()},
                            {QStringLiteral("operator"), QStringLiteral("ValueOperatorEquals")},
                            {QStringLiteral("valueThingId"), QUuid()},
                            {QStringLiteral("valueStateTypeId"), QUuid()}};
    QVariantMap surplus = state(home.thingId(QStringLiteral("Grid meter")), QStringLiteral("sampleEnergyMeter"),
                                QStringLiteral("currentPower"), QStringLiteral("ValueOperatorLess"));
    // Below zero the meter counts power flowing out to the grid, which is the surplus the rule is
    // named after.
    surplus.insert(QStringLiteral("value"), 0);
    QVariantMap colder = state(thermostat, QStringLiteral("sampleThermostat"), QStringLiteral("temperature"),
                               QStringLiteral("ValueOperatorLess"));
    // Compared with the thermostat's own target instead of a number, so the condition follows when
    // somebody changes the target.
    colder.insert(QStringLiteral("valueThingId"), thermostat);
    colder.insert(QStringLiteral("valueStateTypeId"),
                  home.stateTypeId(QStringLiteral("sampleThermostat"), QStringLiteral("targetTemperature")));
    QVariantMap windowShut = state(thermostat, QStringLiteral("sampleThermostat"), QStringLiteral("windowOpen"),
                                   QStringLiteral("ValueOperatorEquals"));
    windowShut.insert(QStringLiteral("value"), false);
    // Reads as: surplus and (colder than the target or window shut). With the meter at -500, a
    // temperature of 22 and a target of 21, the rule holds while the window is shut and fails once
    // it opens; at 20 degrees it holds either way.
    const QVariantMap tree = node(QStringLiteral("StateOperatorAnd"), blank,
                                  {node(QStringLiteral("StateOperatorAnd"), surplus, {}),
                                   node(QStringLiteral("StateOperatorOr"), blank,
                                        {node(QStringLiteral("StateOperatorAnd"), colder, {}),
                                         node(QStringLiteral("StateOperatorAnd"), windowShut, {})})});
    // Used twice below, as the action's type and as the type of its one parameter.
    // installActions() relies on the same pairing to find the new value.
    const QUuid target = home.actionTypeId(QStringLiteral("sampleThermostat"), QStringLiteral("targetTemperature"));
    return {{QStringLiteral("id"), warmBathRuleId()},
            {QStringLiteral("name"), QStringLiteral("Warm bath on surplus")},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("active"), false},
            {QStringLiteral("executable"), false},
            {QStringLiteral("stateEvaluator"), tree},
            {QStringLiteral("actions"),
             QVariantList{QVariantMap{{QStringLiteral("thingId"), thermostat},
                                      {QStringLiteral("actionTypeId"), target},
                                      {QStringLiteral("ruleActionParams"),
                                       QVariantList{QVariantMap{{QStringLiteral("paramTypeId"), target},
                                                                {QStringLiteral("value"), 23}}}}}}}};
}

// The server's home is changed here as well as read, and the hello values are used as they are at
// this moment: a name of the caller's own has to be set on the server before this object is made.
DemoHome::DemoHome(TestServer &server)
    : m_server(server)
    , m_energy(server)
    , m_networkManager(&server)
    , m_networkInfo(&server)
    , m_airConditioning(&server)
    , m_chargingSessions(&server)
    , m_zigbee(&server)
    , m_zwave(&server)
    , m_modbus(&server)
    , m_configuration(&server)
    , m_serverDebug(&server)
    , m_scripts(&server)
    , m_system(&server)
    , m_users(&server)
    , m_tags(&server)
    , m_evDash(&server)
    , m_rfid(&server)
    , m_ngw(&server)
    , m_backups(&server, &m_configuration)
    , m_integrations(&server)
    , m_thingSetup(&server)
    , m_rules(&server)
    , m_thingEditing(&server)
    , m_pluginConfiguration(&server)
{
    TestThingSetup::addSetupHome(server.home());
    m_thingSetup.setSignInUrl(m_webSite.signInPage().toString());
    // Both rules go in with one call. The first is also named below as a rule that uses the living
    // room light, so its id has to stay the same in both places.
    m_rules.setRules({RuleServer::rule(eveningLightsRuleId(), QStringLiteral("Evening lights")), warmBathRule()});
    m_thingEditing.setRuleServer(&m_rules);
    m_thingEditing.setRulesUsing(server.home().thingId(QStringLiteral("Living room light")),
                                 {eveningLightsRuleId().toString()});
    m_energy.install(QStringLiteral("1.1"));
    showCarportWallboxCharging();
    m_airConditioning.setVersion(QStringLiteral("1.1"));
    showScheduleToMidnight();
    m_chargingSessions.setVersion(QStringLiteral("0.2"));
    m_rfid.chargers.append(m_energy.carportWallboxId());
    // The server's clock runs with this one.
    m_system.time = quint32(QDateTime::currentSecsSinceEpoch());
    // Two updates, so that installing them names more than one.
    m_system.packages.append(TestSystem::packageMap(QStringLiteral("zintu-plugin-ocpp"), QStringLiteral("OCPP plugin"),
                                                    QStringLiteral("2.1.0"), QStringLiteral("2.2.0"), true, true));
    installActions();
    // Copied once; a hello name set later does not reach the configuration.
    m_configuration.serverName = server.helloParams().value(QStringLiteral("name")).toString();
    // No remote proxy: the program would try to reach it from this machine.
    m_configuration.tunnelProxyServerConfigurations.clear();
    installLogs();
    installEnergyLogs();
    installDashboard();
}

// Gives the zone a period that ends at "00:00", an end that sorts before its start of "18:00". A
// client that compares the two as plain times of day would take the period for empty or reversed.
void DemoHome::showScheduleToMidnight()
{
    // The bathroom warms into the weekend nights until midnight, "00:00".
    const QVariantList weekend = {
            TestAirConditioning::entry(QStringLiteral("07:30"), QStringLiteral("12:00"), 22.0),
            TestAirConditioning::entry(QStringLiteral("18:00"), QStringLiteral("00:00"), 21.5)};
    QVariantMap bathroom = m_airConditioning.zone(TestAirConditioning::bathroomZoneId());
    QVariantList week = bathroom.value(QStringLiteral("weekSchedule")).toList();
    // Saturday and Sunday, in a week counted from Monday at 0. Each assignment replaces the whole
    // day with a list of two periods, and the week must already hold seven days, since operator[]
    // does not extend a list.
    week[5] = weekend;
    week[6] = weekend;
    // The zone and its week above are local copies, so nothing is changed until this call writes
    // the week back.
    m_airConditioning.changeZone(TestAirConditioning::bathroomZoneId(), QStringLiteral("weekSchedule"), week);
}

// Puts the ports the server really got into its configuration, so it belongs after the server has
// started to listen. In each of the two lists the first listener alone is rewritten; an empty list
// or a port of 0 leaves that list as it was.
void DemoHome::showServerListeners()
{
    // Plain, as the server's own plain ports are.
    const auto atPort = [](QVariantList &listeners, quint16 port) {
        if (listeners.isEmpty() || port == 0)
            return;
        QVariantMap first = listeners.first().toMap();
        first.insert(QStringLiteral("port"), port);
        first.insert(QStringLiteral("sslEnabled"), false);
        // The map taken out above is a copy, so it has to be stored again.
        listeners.first() = first;
    };
    atPort(m_configuration.tcpServerConfigurations, m_server.port(QStringLiteral("zintu")));
    atPort(m_configuration.webSocketServerConfigurations, m_server.port(QStringLiteral("ws")));
}

// Fills the energy history up to now, in seconds, and then derives the current figures from the
// same moment, so that history and live values end together.
void DemoHome::installEnergyLogs()
{
    m_energyLogs.install(&m_server);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 24 * 3600;
    const QList<QUuid> wallboxes{m_energy.garageWallboxId(), m_energy.carportWallboxId()};
    // Coarser samples reach further back, which keeps the number of samples per rate alike: 2 days
    // of quarter hours and 8 days of hours make about 192 each, 31 days of three hours about 248,
    // and 366 days one per day.
    const QList<QPair<QString, qint64>> rates{{QStringLiteral("SampleRate15Mins"), 2 * day},
                                              {QStringLiteral("SampleRate1Hour"), 8 * day},
                                              {QStringLiteral("SampleRate3Hours"), 31 * day},
                                              {QStringLiteral("SampleRate1Day"), 366 * day}};
    for (const auto &rate : rates) {
        m_energyLogs.fillPowerBalance(rate.first, now - rate.second, now);
        // The index sets the power: 3700 for the garage and 3700 + 3700 * 1 = 7400 for the
        // carport. The current entries below use the same formula and have to be changed along
        // with it.
        for (int i = 0; i < wallboxes.count(); ++i)
            m_energyLogs.fillThingPower(rate.first, wallboxes.at(i), 3700 + 3700 * i, now - rate.second, now);
    }
    for (int i = 0; i < wallboxes.count(); ++i)
        m_energyLogs.currentEntries.insert(wallboxes.at(i),
                                           TestEnergyLogStore::thingPowerSample(wallboxes.at(i), now, 3700 + 3700 * i));
    const QVariantMap balance = TestEnergyLogStore::powerBalanceSample(now);
    // The store and the energy interface name the four current values differently, as
    // "consumption" and "currentPowerConsumption"; the totals keep their names.
    m_energy.powerBalance = {
            {QStringLiteral("currentPowerConsumption"), balance.value(QStringLiteral("consumption"))},
            {QStringLiteral("currentPowerProduction"), balance.value(QStringLiteral("production"))},
            {QStringLiteral("currentPowerAcquisition"), balance.value(QStringLiteral("acquisition"))},
            {QStringLiteral("currentPowerStorage"), balance.value(QStringLiteral("storage"))},
            {QStringLiteral("totalConsumption"), balance.value(QStringLiteral("totalConsumption"))},
            {QStringLiteral("totalProduction"), balance.value(QStringLiteral("totalProduction"))},
            {QStringLiteral("totalAcquisition"), balance.value(QStringLiteral("totalAcquisition"))},
            {QStringLiteral("totalReturn"), balance.value(QStringLiteral("totalReturn"))},
    };
}

// Stores a dashboard in the app data, with one tile of several kinds: a thing, a state, a graph, a
// folder and a web page. The ids come from the sample home, so the tiles point at things the
// client also gets from the server.
void DemoHome::installDashboard()
{
    const SampleHome &home = m_server.home();
    const auto id = [](const QUuid &uuid) { return uuid.toString(QUuid::WithoutBraces); };
    const QString thermostat = id(home.thingId(QStringLiteral("Bathroom thermostat")));
    const QString temperature = id(home.thingStateTypeId(QStringLiteral("Bathroom thermostat"), QStringLiteral("temperature")));
    const QString light = id(home.thingId(QStringLiteral("Living room light")));
    const QString meter = id(home.thingId(QStringLiteral("Grid meter")));
    const QJsonArray tiles{
            QJsonObject{{"type", "thing"}, {"thingId", light}},
            QJsonObject{{"type", "state"}, {"thingId", thermostat}, {"stateTypeId", temperature}},
            QJsonObject{{"type", "graph"}, {"thingId", thermostat}, {"stateTypeId", temperature}, {"columnSpan", 2}},
            QJsonObject{{"type", "folder"}, {"name", "Energy"}, {"icon", "folder"},
                        {"model", QJsonArray{QJsonObject{{"type", "thing"}, {"thingId", meter}}}}},
            QJsonObject{{"type", "webview"}, {"url", m_webSite.weatherPage().toString()}, {"columnSpan", 2}, {"rowSpan", 2}},
    };
    // The layout is stored as a string of JSON text, not as a structured value, so a client has to
    // parse it after fetching it.
    m_appData.setValue(QStringLiteral("dashboard-1"), QStringLiteral("dashboardConfig"),
                       QString::fromUtf8(QJsonDocument(tiles).toJson(QJsonDocument::Compact)));
    m_appData.install(&m_server);
}

// Adds a day of the thermostat's values and a few messages of the server itself. Times here are in
// milliseconds, unlike the seconds of installEnergyLogs().
void DemoHome::installLogs()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 hour = 3600 * 1000;
    const QUuid thermostat = m_server.home().thingId(QStringLiteral("Bathroom thermostat"));
    m_logs.addEntries(TestLogStore::thermostatDay(thermostat, now));
    m_logs.addEntries(TestLogStore::thermostatModes(thermostat, now));
    const QString core = QStringLiteral("core");
    const QString message = QStringLiteral("message");
    // Some messages lie 26 hours back, so a view of the last 24 hours leaves them out. The
    // thermostat drops out 6 hours ago and returns 40 minutes later, 5 hours and 20 minutes before
    // now.
    m_logs.addEntries({
            {core, now - 26 * hour, {{message, QStringLiteral("Server started")}}},
            {core, now - 26 * hour + 2000, {{message, QStringLiteral("Loaded 4 things")}}},
            {core, now - 9 * hour, {{message, QStringLiteral("Time synchronized")}}},
            {core, now - 6 * hour, {{message, QStringLiteral("Bathroom thermostat disconnected")}}},
            {core, now - 6 * hour + 40 * 60 * 1000, {{message, QStringLiteral("Bathroom thermostat connected")}}},
            {core, now - hour, {{message, QStringLiteral("Backup written")}}},
    });
    m_logs.install(&m_server);
}

// Edits three lists that describe the same wallbox: the thing with its states, its charging
// configuration and its charging state. The three have to agree, or a client would show a charger
// that is charging in one place and idle in another.
void DemoHome::showCarportWallboxCharging()
{
    // Reachable, charging the company car in the normal mode at 11 kW with a
    // session running, and its mode lock has just run out: the energy
    // manager has no message of its own about it, while the garage's charges
    // from surplus under a power lock.
    SampleHome &home = m_server.home();
    const QString carport = QStringLiteral("Carport wallbox");
    const QString wallbox = QStringLiteral("sampleWallbox");
    const auto state = [&home, &wallbox](const QString &name, const QVariant &value) {
        return QVariantMap{{QStringLiteral("stateTypeId"), home.stateTypeId(wallbox, name)},
                           {QStringLiteral("value"), value}};
    };
    // Each entry is a QVariant whose toMap() gives a copy, so the loops take the entry by
    // reference and assign the changed map back. Without that assignment the edits would be lost.
    for (QVariant &entry : home.things) {
        QVariantMap thing = entry.toMap();
        if (thing.value(QStringLiteral("name")).toString() != carport)
            continue;
        // Replaces the whole list of states: a state of the wallbox that is not named here is no
        // longer in it.
        thing.insert(QStringLiteral("states"),
                     QVariantList{state(QStringLiteral("connected"), true), state(QStringLiteral("power"), true),
                                  state(QStringLiteral("pluggedIn"), true), state(QStringLiteral("charging"), true),
                                  state(QStringLiteral("currentPower"), 11000.0),
                                  state(QStringLiteral("sessionEnergy"), 12.4)});
        entry = thing;
    }
    for (QVariant &entry : m_energy.chargingConfigurations) {
        QVariantMap configuration = entry.toMap();
        // These lists name the charger by id and not by name; parsing both sides makes braces
        // irrelevant.
        if (QUuid(configuration.value(QStringLiteral("evChargerId")).toString()) != m_energy.carportWallboxId())
            continue;
        configuration.insert(QStringLiteral("assignedCarId"), m_energy.companyCarId().toString());
        entry = configuration;
    }
    for (QVariant &entry : m_energy.chargingStates) {
        QVariantMap chargingState = entry.toMap();
        if (QUuid(chargingState.value(QStringLiteral("evChargerId")).toString()) != m_energy.carportWallboxId())
            continue;
        chargingState.insert(QStringLiteral("waitingReason"), QStringLiteral("WaitingReasonNone"));
        chargingState.insert(QStringLiteral("powerLockSeconds"), 0);
        entry = chargingState;
    }
}

// Turns the open server into one that asks for a login. A client first gets a hello with
// "authenticated" false, sends the credentials to JSONRPC.Authenticate, and gets a token that
// makes its next hello answer true. The credentials are copied into the handler, while the session
// user and the hello values are read anew for each request.
void DemoHome::requireLogin(const QString &username, const QString &password)
{
    // A user that exists already keeps its scopes; a new one becomes an administrator.
    if (m_users.user(username).isEmpty())
        m_users.users.prepend(
                TestUsers::userMap(username, username, QString(), {QStringLiteral("PermissionScopeAdmin")}));
    m_users.sessionUser = username;
    m_server.setHelloValue(QStringLiteral("authenticationRequired"), true);
    m_server.setHandler(QStringLiteral("JSONRPC.Hello"), [this](const TestServerRequest &request) {
        QVariantMap params = m_server.helloParams();
        const bool authenticated = request.hasToken && request.token == demoToken();
        params.insert(QStringLiteral("authenticated"), authenticated);
        // Before the login the client must not learn whose session it would be or what that user
        // may do. The params are a copy, so the server's own hello values keep both entries for
        // later requests.
        if (!authenticated) {
            params.remove(QStringLiteral("username"));
            params.remove(QStringLiteral("permissionScopes"));
        } else {
            // The token is the session user's.
            params.insert(QStringLiteral("username"), m_users.sessionUser);
        }
        return TestServerReply::success(params);
    });
    m_server.setHandler(QStringLiteral("JSONRPC.Authenticate"),
                        [this, username, password](const TestServerRequest &request) {
                            if (request.params.value(QStringLiteral("username")) != username
                                || request.params.value(QStringLiteral("password")) != password) {
                                // Wrong credentials still make a successful call; the refusal is
                                // in the "success" field, and no token comes with it.
                                return TestServerReply::success({{QStringLiteral("success"), false}});
                            }
                            return TestServerReply::success({
                                    {QStringLiteral("success"), true},
                                    {QStringLiteral("token"), demoToken()},
                                    {QStringLiteral("username"), username},
                                    {QStringLiteral("scopes"), m_users.user(username)
                                                                       .value(QStringLiteral("scopes"))
                                                                       .toStringList()},
                            });
                        });
}

// Changes the scopes in both places a client can read them, the hello values and the list of
// users, so that the two do not contradict each other. A session user missing from the list is
// added first, so that there is an entry for changeUser() to change.
void DemoHome::setSessionScopes(const QStringList &scopes)
{
    if (m_users.user(m_users.sessionUser).isEmpty())
        m_users.users.prepend(TestUsers::userMap(m_users.sessionUser, m_users.sessionUser, QString(), scopes));
    m_server.setHelloValue(QStringLiteral("permissionScopes"), scopes);
    m_users.changeUser(m_users.sessionUser, QStringLiteral("scopes"), scopes);
}

// Carries out actions by changing the state that belongs to them. The thing is found first, then
// its class, then the action type within that class; a missing thing or action type is reported as
// a "thingError" inside a successful reply.
void DemoHome::installActions()
{
    m_server.setHandler(QStringLiteral("Integrations.ExecuteAction"), [this](const TestServerRequest &request) {
        const QString thingId = request.params.value(QStringLiteral("thingId")).toString();
        const QString actionTypeId = request.params.value(QStringLiteral("actionTypeId")).toString();
        SampleHome &home = m_server.home();
        const QVariantMap thing = findById(home.things, thingId);
        if (thing.isEmpty())
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
        const QVariantMap thingClass = findById(home.thingClasses, thing.value(QStringLiteral("thingClassId")).toString());
        if (findById(thingClass.value(QStringLiteral("actionTypes")).toList(), actionTypeId).isEmpty())
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorActionTypeNotFound")));

        // A state that can be set shares its id with the action that sets it, so the action's id
        // is looked up among the state types. An action without such a state succeeds and changes
        // nothing.
        const QVariantMap stateType = findById(thingClass.value(QStringLiteral("stateTypes")).toList(), actionTypeId);
        if (stateType.isEmpty())
            return TestServerReply::success(thingError(noError));
        const QVariantList params = request.params.value(QStringLiteral("params")).toList();
        for (const QVariant &param : params) {
            const QVariantMap map = param.toMap();
            // The new value is the parameter whose type id equals the action's id: setting the
            // target temperature to 23 sends that id twice, once for the action and once beside
            // the 23. Other parameters are skipped, and without a match the action succeeds with
            // the state unchanged.
            if (QUuid(map.value(QStringLiteral("paramTypeId")).toString()) != QUuid(actionTypeId))
                continue;
            m_server.changeState(thing.value(QStringLiteral("name")).toString(),
                                 stateType.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("value")));
            break;
        }
        return TestServerReply::success(thingError(noError));
    });
}
