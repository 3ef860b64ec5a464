#ifndef TESTCONFIGURATION_H
#define TESTCONFIGURATION_H

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Configuration" namespace on a TestServer: its name, the
// debug-server switch, its listeners and its MQTT broker with the client
// policies. Made on a server, it answers
//   "Configuration.GetConfigurations"            {"basicConfiguration", "tcpServerConfigurations",
//                                                 "webSocketServerConfigurations",
//                                                 "webServerConfigurations",
//                                                 "tunnelProxyServerConfigurations"}
//   "Configuration.GetMqttServerConfigurations"  {"mqttServerConfigurations"}
//   "Configuration.GetMqttPolicies"              {"mqttPolicies"}
//   every Set and Delete request                 {"configurationError"}
// and, as the server does, follows each accepted change with its
// notification in the same write, right after the reply: a listener or policy
// that is set is stored by its id (or client id) and announced as changed, a
// deleted one as removed, a new name or debug switch as a changed basic
// configuration. A web server keeps its proxy settings when it is set, as
// those are the server's own.
//
// On demand it refuses the next call of a method instead: an error reply or
// a "configurationError", and no notification. An unknown id is refused with
// "ConfigurationErrorInvalidId".
//
// The fixture: the server name "Test home", the debug server off, one TCP
// listener (port 2222), one WebSocket listener (4444), one web server (port
// 80, "/var/www/", behind a proxy on port 8443 with SSL and the prefix
// "/zintu"), one tunnel proxy ("proxy.example.com", 2213), two broker
// interfaces (1883 and 8883) and two policies ("heatpump" and "dashboard",
// each with a password).
class TestConfiguration
{
public:
    enum class Refusal { ErrorReply, ConfigurationError };

    explicit TestConfiguration(TestServer *server);

    // The server's state in the wire form; tests may edit it.
    QString serverName = QStringLiteral("Test home");
    bool debugServerEnabled = false;
    QVariantList tcpServerConfigurations;
    QVariantList webSocketServerConfigurations;
    QVariantList webServerConfigurations;
    QVariantList tunnelProxyServerConfigurations;
    QVariantList mqttServerConfigurations;
    QVariantList mqttPolicies;
    // False: accepted changes are answered but not announced, as when the
    // link goes before the notification.
    bool announceChanges = true;

    // The next call of that method is refused as given.
    void refuseNext(const QString &method, Refusal refusal = Refusal::ErrorReply);

    static QVariantMap listener(const QString &id, const QString &address, int port, bool authenticationEnabled,
                                bool sslEnabled);
    static QVariantMap policy(const QString &clientId, const QString &username, const QString &password,
                              const QStringList &publishFilters, const QStringList &subscribeFilters);
    // The listed entry with that id (client id for policies); empty when none.
    static QVariantMap find(const QVariantList &list, const QString &id, const QString &key = QStringLiteral("id"));

    // What "Configuration.GetConfigurations" answers now, for a test that
    // holds the request and answers it later.
    TestServerReply configurationsReply() const;

private:
    // One kind of listener: the list it lives in, the key of its change
    // notification's map and the name of its notifications.
    struct ListenerKind
    {
        QVariantList *list;
        QString notificationKey;
        QString name;
    };

    void installListenerKind(const ListenerKind &kind);
    TestServerReply setBasic(const TestServerRequest &request);
    TestServerReply setListener(const ListenerKind &kind, const TestServerRequest &request);
    TestServerReply deleteListener(const ListenerKind &kind, const TestServerRequest &request);
    TestServerReply setPolicy(const TestServerRequest &request);
    TestServerReply deletePolicy(const TestServerRequest &request);
    // The refusal of this call, if one was asked for; takes it.
    bool takeRefusal(const QString &method, TestServerReply *reply);
    TestServerReply accepted(const QString &notification, const QVariantMap &params) const;

    TestServer *m_server;
    QHash<QString, Refusal> m_refusals;
};

#endif // TESTCONFIGURATION_H
