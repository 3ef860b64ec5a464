/*
 * Plays the configuration part of a server for tests, with the whole state in plain variant maps
 * and lists that tests can also edit directly. The constructor fills in the fixture and registers
 * a handler for each method on the TestServer. Get handlers answer from the lists as they are at
 * that moment. A Set or Delete handler first takes a pending refusal, then changes its list, then
 * builds the reply through accepted(), which attaches the notification. The five listener kinds
 * share one pair of handlers, steered by a ListenerKind that points at the list to change.
 */
#include "testconfiguration.h"

#include "testserver.h"

namespace {

const QString noError = QStringLiteral("ConfigurationErrorNoError");

// A refusal by error code is still a success reply on the protocol level. The outcome is in
// "configurationError", so clients have to read that key even when the request itself succeeded.
TestServerReply configurationReply(const QString &error)
{
    return TestServerReply::success({{QStringLiteral("configurationError"), error}});
}

// Compares ids as text, so the same UUID written without braces or in another case does not match.
// The first match wins, and -1 stands for none, which callers must check before they index the
// list.
int rowOf(const QVariantList &list, const QString &id, const QString &key)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.at(row).toMap().value(key).toString() == id)
            return row;
    }
    return -1;
}

} // namespace

// The handlers capture this object, and the listener kinds hold pointers to its list members. It
// therefore has to stay alive and at the same address for as long as the server can receive
// requests.
TestConfiguration::TestConfiguration(TestServer *server)
    : m_server(server)
{
    tcpServerConfigurations = {listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f01}"),
                                        QStringLiteral("0.0.0.0"), 2222, true, true)};
    webSocketServerConfigurations = {listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f02}"),
                                              QStringLiteral("0.0.0.0"), 4444, true, true)};
    // The web server is built in steps because listener() gives just the five keys that all kinds
    // share. The proxy keys added here are the ones a later Set request may leave out without
    // losing them.
    QVariantMap web = listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f03}"), QStringLiteral("0.0.0.0"),
                               80, false, false);
    web.insert(QStringLiteral("publicFolder"), QStringLiteral("/var/www/"));
    web.insert(QStringLiteral("proxyPort"), 8443);
    web.insert(QStringLiteral("proxySslEnabled"), true);
    web.insert(QStringLiteral("proxyPathPrefix"), QStringLiteral("/zintu"));
    webServerConfigurations = {web};
    QVariantMap tunnel = listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f04}"),
                                  QStringLiteral("proxy.example.com"), 2213, true, true);
    tunnel.insert(QStringLiteral("ignoreSslErrors"), false);
    tunnelProxyServerConfigurations = {tunnel};
    mqttServerConfigurations = {listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f05}"),
                                         QStringLiteral("0.0.0.0"), 1883, false, false),
                                listener(QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f06}"),
                                         QStringLiteral("0.0.0.0"), 8883, true, true)};
    mqttPolicies = {policy(QStringLiteral("heatpump"), QStringLiteral("heatpump"), QStringLiteral("pump-secret-1"),
                           {QStringLiteral("heating/#")}, {QStringLiteral("heating/setpoint")}),
                    policy(QStringLiteral("dashboard"), QStringLiteral("viewer"), QStringLiteral("viewer-secret-2"),
                           {}, {QStringLiteral("#")})};

    // The Get handlers read the members when a request comes in, so a test's direct edit shows in
    // the next answer. They do not look at the refusals, so refuseNext() has no effect on them.
    server->setHandler(QStringLiteral("Configuration.GetConfigurations"),
                       [this](const TestServerRequest &) { return configurationsReply(); });
    server->setHandler(QStringLiteral("Configuration.GetMqttServerConfigurations"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("mqttServerConfigurations"), mqttServerConfigurations}});
    });
    server->setHandler(QStringLiteral("Configuration.GetMqttPolicies"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("mqttPolicies"), mqttPolicies}});
    });
    // Both basic settings go to one handler, which tells them apart by the method name in the
    // request.
    server->setHandler(QStringLiteral("Configuration.SetServerName"),
                       [this](const TestServerRequest &request) { return setBasic(request); });
    server->setHandler(QStringLiteral("Configuration.SetDebugServerEnabled"),
                       [this](const TestServerRequest &request) { return setBasic(request); });
    // The second text is the key of the changed entry in the notification, and the third is the
    // part that method and notification names share. They differ in the case of the first letter.
    installListenerKind({&tcpServerConfigurations, QStringLiteral("tcpServerConfiguration"),
                         QStringLiteral("TcpServerConfiguration")});
    installListenerKind({&webSocketServerConfigurations, QStringLiteral("webSocketServerConfiguration"),
                         QStringLiteral("WebSocketServerConfiguration")});
    installListenerKind({&webServerConfigurations, QStringLiteral("webServerConfiguration"),
                         QStringLiteral("WebServerConfiguration")});
    installListenerKind({&tunnelProxyServerConfigurations, QStringLiteral("tunnelProxyServerConfiguration"),
                         QStringLiteral("TunnelProxyServerConfiguration")});
    installListenerKind({&mqttServerConfigurations, QStringLiteral("mqttServerConfiguration"),
                         QStringLiteral("MqttServerConfiguration")});
    server->setHandler(QStringLiteral("Configuration.SetMqttPolicy"),
                       [this](const TestServerRequest &request) { return setPolicy(request); });
    server->setHandler(QStringLiteral("Configuration.DeleteMqttPolicy"),
                       [this](const TestServerRequest &request) { return deletePolicy(request); });
}

// Holds one refusal per method: a second call before the request arrives replaces the first and
// does not queue up. The refusal waits until that method is called, however many other requests
// come in between.
void TestConfiguration::refuseNext(const QString &method, Refusal refusal)
{
    m_refusals.insert(method, refusal);
}

QVariantMap TestConfiguration::listener(const QString &id, const QString &address, int port,
                                        bool authenticationEnabled, bool sslEnabled)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("address"), address},
            {QStringLiteral("port"), port},
            {QStringLiteral("authenticationEnabled"), authenticationEnabled},
            {QStringLiteral("sslEnabled"), sslEnabled}};
}

QVariantMap TestConfiguration::policy(const QString &clientId, const QString &username, const QString &password,
                                      const QStringList &publishFilters, const QStringList &subscribeFilters)
{
    return {{QStringLiteral("clientId"), clientId},
            {QStringLiteral("username"), username},
            {QStringLiteral("password"), password},
            {QStringLiteral("allowedPublishTopicFilters"), publishFilters},
            {QStringLiteral("allowedSubscribeTopicFilters"), subscribeFilters}};
}

// The row is checked first because rowOf() gives -1 for no match, which is not a valid index. The
// result is a copy, so changing it leaves the list as it was.
QVariantMap TestConfiguration::find(const QVariantList &list, const QString &id, const QString &key)
{
    const int row = rowOf(list, id, key);
    return row < 0 ? QVariantMap() : list.at(row).toMap();
}

// For the name "TcpServerConfiguration" this registers "Configuration.SetTcpServerConfiguration"
// and "Configuration.DeleteTcpServerConfiguration". The lambdas capture the kind by value, as the
// constructor passes temporaries that are gone when the first request arrives. The copied list
// pointer still refers to the member itself, so changes reach the real list.
void TestConfiguration::installListenerKind(const ListenerKind &kind)
{
    m_server->setHandler(QStringLiteral("Configuration.Set%1").arg(kind.name),
                         [this, kind](const TestServerRequest &request) { return setListener(kind, request); });
    m_server->setHandler(QStringLiteral("Configuration.Delete%1").arg(kind.name),
                         [this, kind](const TestServerRequest &request) { return deleteListener(kind, request); });
}

// Leaves out the MQTT interfaces and policies, which have Get methods of their own.
TestServerReply TestConfiguration::configurationsReply() const
{
    return TestServerReply::success(
            {{QStringLiteral("basicConfiguration"),
              QVariantMap{{QStringLiteral("serverName"), serverName},
                          {QStringLiteral("debugServerEnabled"), debugServerEnabled}}},
             {QStringLiteral("tcpServerConfigurations"), tcpServerConfigurations},
             {QStringLiteral("webSocketServerConfigurations"), webSocketServerConfigurations},
             {QStringLiteral("webServerConfigurations"), webServerConfigurations},
             {QStringLiteral("tunnelProxyServerConfigurations"), tunnelProxyServerConfigurations}});
}

TestServerReply TestConfiguration::setBasic(const TestServerRequest &request)
{
    TestServerReply refusal;
    // The refusal comes before any change, so a refused request leaves the state untouched and
    // sends no notification. The other Set and Delete handlers keep the same order.
    if (takeRefusal(request.method, &refusal))
        return refusal;
    if (request.method == QLatin1String("Configuration.SetServerName"))
        serverName = request.params.value(QStringLiteral("serverName")).toString();
    else
        debugServerEnabled = request.params.value(QStringLiteral("enabled")).toBool();
    // The notification carries both basic values, whichever was set, and is built after the
    // assignment so that it holds the new one.
    return accepted(QStringLiteral("Configuration.BasicConfigurationChanged"),
                    {{QStringLiteral("basicConfiguration"),
                      QVariantMap{{QStringLiteral("serverName"), serverName},
                                  {QStringLiteral("debugServerEnabled"), debugServerEnabled}}}});
}

// Adds or updates by id: an id that is not in the list becomes a new entry at the end, while a
// known one keeps its row. No value is validated here; a test that wants a rejection asks for it
// with refuseNext().
TestServerReply TestConfiguration::setListener(const ListenerKind &kind, const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    QVariantMap configuration = request.params.value(QStringLiteral("configuration")).toMap();
    const int row = rowOf(*kind.list, configuration.value(QStringLiteral("id")).toString(), QStringLiteral("id"));
    if (row < 0) {
        kind.list->append(configuration);
    } else {
        // What the request does not carry (a web server's proxy settings)
        // stays as the server had it.
        QVariantMap stored = kind.list->at(row).toMap();
        // Values from the request win over stored ones. If the fixture's web server is set with
        // port 8080 and no proxy keys, the entry ends up with port 8080 and still has proxyPort
        // 8443.
        stored.insert(configuration);
        // The merged map replaces the request's, so that the stored entry and the notification are
        // the same and the client also learns the kept values.
        configuration = stored;
        (*kind.list)[row] = configuration;
    }
    return accepted(QStringLiteral("Configuration.%1Changed").arg(kind.name),
                    {{kind.notificationKey, configuration}});
}

TestServerReply TestConfiguration::deleteListener(const ListenerKind &kind, const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QString id = request.params.value(QStringLiteral("id")).toString();
    const int row = rowOf(*kind.list, id, QStringLiteral("id"));
    // An unknown id returns before accepted(), so nothing is announced. Deleting the same id twice
    // therefore succeeds once and then fails.
    if (row < 0)
        return configurationReply(QStringLiteral("ConfigurationErrorInvalidId"));
    kind.list->removeAt(row);
    return accepted(QStringLiteral("Configuration.%1Removed").arg(kind.name), {{QStringLiteral("id"), id}});
}

// Unlike a listener, a known policy is replaced as a whole, so a key missing from the request is
// gone afterwards. Policies are matched by client id: setting one under a changed client id adds a
// second policy and leaves the old one in place.
TestServerReply TestConfiguration::setPolicy(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QVariantMap policy = request.params.value(QStringLiteral("policy")).toMap();
    const int row = rowOf(mqttPolicies, policy.value(QStringLiteral("clientId")).toString(),
                          QStringLiteral("clientId"));
    if (row < 0)
        mqttPolicies.append(policy);
    else
        mqttPolicies[row] = policy;
    return accepted(QStringLiteral("Configuration.MqttPolicyChanged"), {{QStringLiteral("policy"), policy}});
}

TestServerReply TestConfiguration::deletePolicy(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QString clientId = request.params.value(QStringLiteral("clientId")).toString();
    const int row = rowOf(mqttPolicies, clientId, QStringLiteral("clientId"));
    if (row < 0)
        return configurationReply(QStringLiteral("ConfigurationErrorInvalidId"));
    mqttPolicies.removeAt(row);
    // The notification names the policy by "clientId", where a removed listener is named by "id".
    return accepted(QStringLiteral("Configuration.MqttPolicyRemoved"), {{QStringLiteral("clientId"), clientId}});
}

// Fills the reply and returns true when a refusal was pending. Otherwise the reply is left as it
// was, and the caller goes on with the request.
bool TestConfiguration::takeRefusal(const QString &method, TestServerReply *reply)
{
    const auto it = m_refusals.constFind(method);
    if (it == m_refusals.constEnd())
        return false;
    *reply = *it == Refusal::ErrorReply
            ? TestServerReply::error(QStringLiteral("Refused by the test"))
            : configurationReply(QStringLiteral("ConfigurationErrorInvalidConfiguration"));
    // Erased after its value was read, since the iterator is invalid from here on. This makes the
    // refusal count for one call, and a retry of the same request is handled normally.
    m_refusals.erase(it);
    return true;
}

// Callers change the state first and pass the new values in params, since nothing is looked up
// here. With announceChanges off the change still stands and is confirmed, but the client gets no
// notification of it.
TestServerReply TestConfiguration::accepted(const QString &notification, const QVariantMap &params) const
{
    const TestServerReply reply = configurationReply(noError);
    if (!announceChanges)
        return reply;
    return reply.coalescedWith(
            QVariantMap{{QStringLiteral("notification"), notification}, {QStringLiteral("params"), params}});
}
