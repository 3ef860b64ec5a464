// The server configuration manager against the test server: the fetch and
// what a failed one keeps, the requests in their wire form, the factories,
// and every "Configuration" notification.

#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "admin/zintuconfiguration.h"

#include "configurationsession.h"
#include "testlogcapture.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The default test configuration carries its entries under these ids, and the tests compare
// against them or delete by them. A change on one side has to be made on the other too.
const QString tcpId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f01}");
const QString webSocketId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f02}");
const QString webId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f03}");
const QString tunnelId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f04}");
const QString mqttId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f05}");

using Session = ConfigurationSession;

// Each list's entries as "id address port auth ssl", in row order.
QStringList describe(const ServerConfigurations *list)
{
    // An entry with nothing set reads "  0 false false": empty id and address leave their two
    // spaces in front of the port. missingKeysReadAsEmptyZeroAndFalse compares with exactly that
    // text.
    QStringList result;
    for (const ServerConfiguration *c : list->items())
        result << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(c->id(), c->address())
                          .arg(c->port())
                          .arg(c->authenticationEnabled() ? "true" : "false",
                               c->sslEnabled() ? "true" : "false");
    return result;
}

// Everything the manager mirrors, as text, to see that nothing moved.
QStringList snapshot(const ZintuConfiguration *manager)
{
    // The order matters to callers: name, debug state, then the TCP entries come first, and
    // aFailedFetchKeepsWhatWasKnown cuts out the first three. The "|" after each list makes an
    // entry that slips into the neighbouring list show up as a difference.
    QStringList result{manager->serverName(), manager->debugServerEnabled() ? "debug" : "no debug"};
    // A braced list in a range loop needs one common type, hence the casts of the two derived
    // lists to their base.
    for (const ServerConfigurations *list :
         {manager->tcpServerConfigurations(), manager->webSocketServerConfigurations(),
          static_cast<ServerConfigurations *>(manager->webServerConfigurations()),
          static_cast<ServerConfigurations *>(manager->tunnelProxyServerConfigurations()),
          manager->mqttServerConfigurations()})
        result << describe(list) << "|";
    // Policies are recorded by client id only, so a changed user name or filter does not show in a
    // snapshot.
    for (const MqttPolicy *policy : manager->mqttPolicies()->items())
        result << policy->clientId();
    return result;
}

// Comparing as compact JSON text makes the comparison independent of the variant types: a
// QStringList and a QVariantList with the same texts come out alike, and so do objects whose keys
// were inserted in another order.
QByteArray json(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}

using Request = std::function<int(ZintuConfiguration *)>;
// Something done to the manager before a notification, or checked after it.
using Step = std::function<void(ZintuConfiguration *)>;
using Prepare = Step;
using Check = Step;

} // namespace

// Needed to carry the functions through addColumn and QFETCH. Prepare and Check are aliases of
// Step, so its declaration covers them; declaring them again would define the same specialization
// twice.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Step)

class TestZintuConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // Follows one complete fetch from connecting to the filled lists, and then checks the values
    // that describe() leaves out, such as the web server's proxy settings and the policies'
    // filters.
    void theFetchMirrorsTheServer()
    {
        Session session;
        ZintuConfiguration *manager = session.manager();
        // Records the state at each signal instead of counting signals, so the comparison below
        // proves both the number and the order: on once, then off once. The connection has to be
        // made before the session starts, or the first change is missed.
        QList<bool> fetching;
        connect(manager, &ZintuConfiguration::fetchingDataChanged, this,
                [&]() { fetching.append(manager->fetchingData()); });
        // The testers are attached while the lists are still empty, so they watch the filling
        // itself. Each has its list as parent and goes away with it. The element type is spelled
        // out because the lists are of different classes.
        for (QAbstractItemModel *list :
             std::initializer_list<QAbstractItemModel *>{manager->tcpServerConfigurations(),
                                                         manager->webSocketServerConfigurations(),
                                                         manager->webServerConfigurations(),
                                                         manager->tunnelProxyServerConfigurations(),
                                                         manager->mqttServerConfigurations(), manager->mqttPolicies()})
            new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::QtTest, list);
        // Debug output of the category is switched on before the start, because the lines checked
        // at the end are written during the fetch.
        TestLogCapture log(QStringLiteral("ZintuConfiguration.debug=true"));

        QVERIFY(session.start());
        QCOMPARE(fetching, (QList<bool>{true, false}));
        QCOMPARE(manager->serverName(), QStringLiteral("Test home"));
        QVERIFY(!manager->debugServerEnabled());
        QCOMPARE(describe(manager->tcpServerConfigurations()), QStringList{tcpId + " 0.0.0.0 2222 true true"});
        QCOMPARE(describe(manager->webSocketServerConfigurations()),
                 QStringList{webSocketId + " 0.0.0.0 4444 true true"});
        QCOMPARE(describe(manager->webServerConfigurations()), QStringList{webId + " 0.0.0.0 80 false false"});
        WebServerConfiguration *web = manager->webServerConfigurations()->getWebServerConfiguration(0);
        QCOMPARE(web->publicFolder(), QStringLiteral("/var/www/"));
        QCOMPARE(web->proxyPort(), 8443);
        QVERIFY(web->proxySslEnabled());
        QCOMPARE(web->proxyPathPrefix(), QStringLiteral("/zintu"));
        QCOMPARE(describe(manager->tunnelProxyServerConfigurations()),
                 QStringList{tunnelId + " proxy.example.com 2213 true true"});
        QVERIFY(!manager->tunnelProxyServerConfigurations()->getTunnelProxyServerConfiguration(0)->ignoreSslErrors());
        // Two interfaces and two policies are the starting counts that other tests build on, for
        // instance when one entry is removed and the count must fall to 1.
        QCOMPARE(manager->mqttServerConfigurations()->count(), 2);
        QCOMPARE(manager->mqttPolicies()->count(), 2);
        QCOMPARE(manager->mqttPolicies()->get(0)->allowedPublishTopicFilters(), QStringList{"heating/#"});

        const QStringList lines = log.lines(QStringLiteral("ZintuConfiguration"));
        // The default configuration has one entry of each of these four kinds, so one line of each
        // is expected. A second line would mean that an entry was handled twice.
        for (const char *text : {"TCP server config:", "WebSocket server config:", "WebServer server config:",
                                 "Tunnel server config:"}) {
            QVERIFY2(lines.filter(QLatin1String(text)).count() == 1, text);
        }
        QVERIFY(lines.filter("WebServer server config:").first().contains("/var/www/"));
    }

    // Holds back the three replies of a second fetch and releases them one at a time, out of
    // order. That shows what init leaves alone, which lists a reply replaces, and which reply ends
    // the fetch.
    void initEmptiesNoListAndEachReplyReplacesItsLists()
    {
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        const QStringList before = snapshot(manager);

        // The server changed meanwhile; its replies are held.
        session.configuration.serverName = QStringLiteral("Renamed home");
        // Each part is made shorter than what the manager holds: TCP goes from 1 to 0, broker
        // interfaces from 2 to 1, policies from 2 to 1. The effect of each reply can then be read
        // from a count.
        session.configuration.tcpServerConfigurations.clear();
        session.configuration.mqttServerConfigurations.removeLast();
        session.configuration.mqttPolicies.removeFirst();
        QList<TestServerRequest> held;
        // Returning none leaves the request unanswered, and the stored request lets the test
        // answer it later. As long as nothing is released, the manager stays in the middle of its
        // fetch.
        const auto hold = [&held](const TestServerRequest &request) {
            held.append(request);
            return TestServerReply::none();
        };
        for (const char *method : {"Configuration.GetConfigurations", "Configuration.GetMqttServerConfigurations",
                                   "Configuration.GetMqttPolicies"})
            session.server.setHandler(QLatin1String(method), 2, hold);
        QSignalSpy fetching(manager, &ZintuConfiguration::fetchingDataChanged);

        manager->init();
        // The fetching state is on as soon as init returns, before the server has seen anything,
        // so no waiting is needed here.
        QVERIFY(manager->fetchingData());
        QCOMPARE(fetching.count(), 1);
        QTRY_COMPARE(held.count(), 3);
        // The round trip gives a premature change time to arrive. Without it the comparison could
        // pass simply because nothing had been processed yet.
        QVERIFY(session.fixture.sync());
        QCOMPARE(snapshot(manager), before);

        // The requests are held in the order they were sent: index 0 is the configurations, 1 the
        // broker interfaces, 2 the policies. backupFilesAreAskedForFromProtocol9 pins that order.
        session.server.reply(held.at(1), TestServerReply::success(
                {{"mqttServerConfigurations", session.configuration.mqttServerConfigurations}}));
        QTRY_COMPARE(manager->mqttServerConfigurations()->count(), 1);
        QCOMPARE(manager->mqttPolicies()->count(), 2);
        QCOMPARE(manager->tcpServerConfigurations()->count(), 1);

        session.server.reply(held.at(2),
                             TestServerReply::success({{"mqttPolicies", session.configuration.mqttPolicies}}));
        QTRY_COMPARE(manager->mqttPolicies()->count(), 1);
        // The new name travels in the configurations reply, which is still held, so the old one
        // must remain although two replies have been handled.
        QCOMPARE(manager->serverName(), QStringLiteral("Test home"));
        // Two of three replies do not end the fetch. In this test it ends with the configurations
        // reply, which is the last to be released.
        QVERIFY(manager->fetchingData());

        session.server.reply(held.at(0), session.configuration.configurationsReply());
        QTRY_VERIFY(!manager->fetchingData());
        QCOMPARE(manager->serverName(), QStringLiteral("Renamed home"));
        QCOMPARE(manager->tcpServerConfigurations()->count(), 0);
        // The WebSocket entry was not touched on the server, so a count of 1 shows that the reply
        // fills this list again and does not merely empty lists.
        QCOMPARE(manager->webSocketServerConfigurations()->count(), 1);
        // One signal for switching on and one for switching off; the two earlier replies caused
        // none.
        QCOMPARE(fetching.count(), 2);
    }

    void missingKeysReadAsEmptyZeroAndFalse()
    {
        Session session;
        // Debugging starts out enabled so that falling back to false is a visible change. With the
        // default of false, a manager that ignored the missing key would pass as well.
        session.configuration.debugServerEnabled = true;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        QVERIFY(manager->debugServerEnabled());
        // The reply has a single key, holding one listener without any values. This covers both
        // cases at once: missing keys of the reply itself, and missing keys inside an entry.
        session.server.setReply("Configuration.GetConfigurations",
                                TestServerReply::success({{"tcpServerConfigurations", QVariantList{QVariantMap{}}}}));
        QSignalSpy name(manager, &ZintuConfiguration::serverNameChanged);
        QSignalSpy debug(manager, &ZintuConfiguration::debugServerEnabledChanged);

        manager->init();
        QTRY_VERIFY(!manager->fetchingData());
        QCOMPARE(manager->serverName(), QString());
        QVERIFY(!manager->debugServerEnabled());
        QCOMPARE(name.count(), 1);
        QCOMPARE(debug.count(), 1);
        // The empty record still becomes a row, with empty texts, port 0 and both flags false. It
        // is not skipped for having no id.
        QCOMPARE(describe(manager->tcpServerConfigurations()), QStringList{"  0 false false"});
        // A list whose key is missing from a successful reply is emptied, from 1 to 0 here. That
        // differs from a failed reply, which leaves the lists as they were.
        QCOMPARE(manager->webServerConfigurations()->count(), 0);
        QCOMPARE(manager->tunnelProxyServerConfigurations()->count(), 0);
    }

    // Fetches the same values a second time. The spies are created after the first fetch, so the
    // single signal of each kind belongs to a reply that changed nothing; code that listens must
    // not take the signal as proof of a new value.
    void theBasicSignalsComeWithEveryReplyAlsoWithoutAChange()
    {
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        QSignalSpy name(manager, &ZintuConfiguration::serverNameChanged);
        QSignalSpy debug(manager, &ZintuConfiguration::debugServerEnabledChanged);
        manager->init();
        QTRY_VERIFY(!manager->fetchingData());
        QCOMPARE(name.count(), 1);
        QCOMPARE(debug.count(), 1);
    }

    void backupFilesAreAskedForFromProtocol9_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<bool>("asked");

        QTest::newRow("8.4") << "8.4" << false;
        QTest::newRow("9.0") << "9.0" << true;
        // Guards against comparing versions as text, where "10.0" would sort before "9.0" and the
        // backup files would not be asked for.
        QTest::newRow("10.0 is above 9.0") << "10.0" << true;
    }

    void backupFilesAreAskedForFromProtocol9()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(bool, asked);
        Session session;
        // The version is part of the server's greeting, so it has to be set before the session
        // starts.
        session.server.setHelloValue("protocol version", protocolVersion);
        QVERIFY(session.start());
        QCOMPARE(session.server.requestCount("Configuration.GetBackupFiles"), asked ? 1 : 0);
        // Only the first three requests are compared, because from protocol 9.0 on the request for
        // the backup files is also in this list. The three come first and in this order for the
        // old and the new versions alike.
        QStringList configuration = session.server.methods().filter("Configuration.");
        QCOMPARE(configuration.mid(0, 3), (QStringList{"Configuration.GetConfigurations",
                                                       "Configuration.GetMqttServerConfigurations",
                                                       "Configuration.GetMqttPolicies"}));
    }

    // A row names a call on the manager, the method and parameters that must reach the server, and
    // the beginning of the log line for the reply. The log texts are matched letter by letter, so
    // they have to change together with the manager's own.
    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("logged");

        // The five values common to all kinds of listener. The web server and tunnel rows further
        // down copy this map and add their own key, so a new common value only needs to be entered
        // here.
        const QVariantMap listener{{"id", "{id}"}, {"address", "10.0.0.1"}, {"port", 2222},
                                   {"authenticationEnabled", true}, {"sslEnabled", false}};
        // Makes a new record for each call. The lambdas capture it by copy because they run later,
        // when this function has long returned, and a unique_ptr in the lambda deletes the record
        // after the call.
        const auto plain = []() { return new ServerConfiguration("{id}", "10.0.0.1", 2222, true, false); };

        // This setter and the one for the debug server give no command id, so their lambdas return
        // 0. The test takes 0 as "nothing to compare" and checks only what was sent.
        QTest::newRow("server name") << Request([](ZintuConfiguration *m) { m->setServerName("Cellar"); return 0; })
                                     << "Configuration.SetServerName" << QVariantMap{{"serverName", "Cellar"}}
                                     << "Server name set:";
        QTest::newRow("debug server")
                << Request([](ZintuConfiguration *m) { m->setDebugServerEnabled(true); return 0; })
                << "Configuration.SetDebugServerEnabled" << QVariantMap{{"enabled", true}} << "Debug server set:";
        QTest::newRow("time zone") << Request([](ZintuConfiguration *m) { return m->setTimezone("Europe/Vienna"); })
                                   << "System.SetTimeZone" << QVariantMap{{"timeZone", "Europe/Vienna"}}
                                   << "Set timezone response";
        QTest::newRow("TCP") << Request([plain](ZintuConfiguration *m) {
            std::unique_ptr<ServerConfiguration> c(plain());
            return m->setTcpServerConfiguration(c.get());
        }) << "Configuration.SetTcpServerConfiguration" << QVariantMap{{"configuration", listener}}
           << "Set TCP server config reply";
        QTest::newRow("WebSocket") << Request([plain](ZintuConfiguration *m) {
            std::unique_ptr<ServerConfiguration> c(plain());
            return m->setWebSocketServerConfiguration(c.get());
        }) << "Configuration.SetWebSocketServerConfiguration" << QVariantMap{{"configuration", listener}}
           << "set websocket config reply";
        // The expected map has the public folder but no proxy key, while the record below does get
        // proxy settings. The row fails if port 8443 or the prefix ever finds its way into the
        // request.
        QVariantMap web = listener;
        web.insert("publicFolder", "/srv/www");
        QTest::newRow("web server without its proxy settings") << Request([](ZintuConfiguration *m) {
            WebServerConfiguration c("{id}", "10.0.0.1", 2222, true, false);
            c.setPublicFolder("/srv/www");
            c.setProxySettings(8443, true, "/zintu");
            return m->setWebServerConfiguration(&c);
        }) << "Configuration.SetWebServerConfiguration" << QVariantMap{{"configuration", web}}
           << "set web server config reply";
        QVariantMap tunnel = listener;
        tunnel.insert("ignoreSslErrors", true);
        // The record lives on the stack and is gone when the lambda returns, before the test looks
        // at the request. The manager must therefore have read its values during the call.
        QTest::newRow("tunnel proxy") << Request([](ZintuConfiguration *m) {
            TunnelProxyServerConfiguration c("{id}", "10.0.0.1", 2222, true, false, true);
            return m->setTunnelProxyServerConfiguration(&c);
        }) << "Configuration.SetTunnelProxyServerConfiguration" << QVariantMap{{"configuration", tunnel}}
           << "Set tunnel proxy server config reply";
        QTest::newRow("MQTT broker") << Request([plain](ZintuConfiguration *m) {
            std::unique_ptr<ServerConfiguration> c(plain());
            return m->setMqttServerConfiguration(c.get());
        }) << "Configuration.SetMqttServerConfiguration" << QVariantMap{{"configuration", listener}}
           << "Set mqtt config reply";
        QTest::newRow("delete TCP") << Request([](ZintuConfiguration *m) { return m->deleteTcpServerConfiguration(tcpId); })
                                    << "Configuration.DeleteTcpServerConfiguration" << QVariantMap{{"id", tcpId}}
                                    << "Deöete  TCP server config reply";
        QTest::newRow("delete WebSocket")
                << Request([](ZintuConfiguration *m) { return m->deleteWebSocketServerConfiguration(webSocketId); })
                << "Configuration.DeleteWebSocketServerConfiguration" << QVariantMap{{"id", webSocketId}}
                << "Delete web socket server config reply";
        QTest::newRow("delete web server")
                << Request([](ZintuConfiguration *m) { return m->deleteWebServerConfiguration(webId); })
                << "Configuration.DeleteWebServerConfiguration" << QVariantMap{{"id", webId}}
                << "Delete web server config reply";
        QTest::newRow("delete tunnel proxy")
                << Request([](ZintuConfiguration *m) { return m->deleteTunnelProxyServerConfiguration(tunnelId); })
                << "Configuration.DeleteTunnelProxyServerConfiguration" << QVariantMap{{"id", tunnelId}}
                << "Delete tunnel proxy server config reply";
        QTest::newRow("delete MQTT broker")
                << Request([](ZintuConfiguration *m) { return m->deleteMqttServerConfiguration(mqttId); })
                << "Configuration.DeleteMqttServerConfiguration" << QVariantMap{{"id", mqttId}}
                << "Delete Mqtt Broker config reply:";
        // The subscribe filters are left empty on purpose: they must go out as an empty list under
        // their key, not be left out.
        QTest::newRow("MQTT policy") << Request([](ZintuConfiguration *m) {
            MqttPolicy policy("heatpump", "pump", "new-secret", {"a", "b"}, {});
            return m->updateMqttPolicy(&policy);
        }) << "Configuration.SetMqttPolicy"
           << QVariantMap{{"policy", QVariantMap{{"clientId", "heatpump"}, {"username", "pump"},
                                                 {"password", "new-secret"},
                                                 {"allowedPublishTopicFilters", QStringList{"a", "b"}},
                                                 {"allowedSubscribeTopicFilters", QStringList{}}}}}
           << "Set MQTT policy reply";
        QTest::newRow("delete MQTT policy")
                << Request([](ZintuConfiguration *m) { return m->deleteMqttPolicy("dashboard"); })
                << "Configuration.DeleteMqttPolicy" << QVariantMap{{"clientId", "dashboard"}}
                << "Delete MQTT policy reply";
    }

    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QString, logged);
        Session session;
        QVERIFY(session.start());
        const QStringList before = snapshot(session.manager());
        // The test server would otherwise announce the change, and the notification would update
        // the manager. With announcements off, a changed snapshot could only come from the request
        // or its reply.
        session.configuration.announceChanges = false;
        TestLogCapture log(QStringLiteral("ZintuConfiguration.debug=true"));

        const int commandId = request(session.manager());
        QVERIFY(session.server.waitForRequest(method));
        const TestServerRequest sent = session.server.lastRequest(method);
        // The id handed to the caller must be the one on the wire, because callers use it to match
        // the reply to their request.
        if (commandId != 0)
            QCOMPARE(commandId, sent.commandId());
        QCOMPARE(json(sent.params), json(params));
        // Waits until the reply has been handled, since both the unchanged snapshot and the log
        // line below are about the time after it.
        QVERIFY(session.fixture.sync());
        // The reply is only logged; the mirror waits for the notification.
        QCOMPARE(snapshot(session.manager()), before);
        const QStringList lines = log.lines(QStringLiteral("ZintuConfiguration")).filter(logged);
        QCOMPARE(lines.count(), 1);
        // The line starts with the text followed by the command id, for example "Set TCP server
        // config reply 12" for command 12, so a line about another request does not pass.
        QVERIFY2(lines.first().startsWith(logged + QStringLiteral(" %1").arg(sent.commandId())),
                 qPrintable(lines.first()));
    }

    // The listener this session may have come in through is neither
    // deleted nor changed so that it no longer lets the session in: the
    // manager sends nothing and says why. Behind a port mapping the session's
    // listener cannot be told, and the last one of its kind is kept.
    void theListenerOfTheSessionIsKept_data()
    {
        QTest::addColumn<QString>("scheme");
        // The TCP listeners by port, all plain on every address; 0 stands
        // for the port the session reaches.
        QTest::addColumn<QList<int>>("tcpPorts");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("sent");

        // Deletes whichever listener is in row 0. The id is looked up when the request runs,
        // because the test gives its listeners random ids that are unknown here.
        const auto deleteFirst = Request([](ZintuConfiguration *m) {
            return m->deleteTcpServerConfiguration(m->tcpServerConfigurations()->get(0)->id());
        });
        // Wraps one change of the first listener into a request. The change is made on a clone, so
        // the manager's own entry keeps its old values and can still be compared with the wanted
        // ones.
        const auto changeFirst = [](std::function<void(ServerConfiguration *)> change) {
            return Request([change](ZintuConfiguration *m) {
                std::unique_ptr<ServerConfiguration> copy(m->tcpServerConfigurations()->get(0)->clone());
                change(copy.get());
                return m->setTcpServerConfiguration(copy.get());
            });
        };
        const QString deleteTcp = QStringLiteral("Configuration.DeleteTcpServerConfiguration");
        const QString setTcp = QStringLiteral("Configuration.SetTcpServerConfiguration");

        QTest::newRow("delete the session's listener") << "zintu" << QList<int>{0} << deleteFirst << deleteTcp << false;
        // Port 45839 is not the one the session connected to, so the manager finds no listener
        // that matches. With only one TCP listener left, it has to be the one in use and the
        // deletion is refused.
        QTest::newRow("delete the last one behind a port mapping")
                << "zintu" << QList<int>{45839} << deleteFirst << deleteTcp << false;
        // Here a second listener remains after the deletion, and the request goes out although it
        // is just as unknown which of the two carries the session.
        QTest::newRow("delete one of two behind a port mapping")
                << "zintu" << QList<int>{45839, 45840} << deleteFirst << deleteTcp << true;
        // Row 0 has port 45839 and row 1 the port the session reaches. The session's listener is
        // recognized in row 1, so row 0 may be deleted.
        QTest::newRow("delete another than the session's")
                << "zintu" << QList<int>{45839, 0} << deleteFirst << deleteTcp << true;
        // The scheme decides which list is protected: a session over WebSocket does not depend on
        // a TCP listener, so even the last of them can go.
        QTest::newRow("delete the last TCP listener of a WebSocket session")
                << "ws" << QList<int>{45839} << deleteFirst << deleteTcp << true;
        // Moving the port, switching encryption on and binding to one address are refused, as the
        // session could not come in the same way again. The rows that only turn the authentication
        // flag are sent.
        QTest::newRow("move the session's listener")
                << "zintu" << QList<int>{0} << changeFirst([](ServerConfiguration *c) { c->setPort(2999); }) << setTcp
                << false;
        QTest::newRow("encrypt the session's listener")
                << "zintu" << QList<int>{0} << changeFirst([](ServerConfiguration *c) { c->setSslEnabled(true); })
                << setTcp << false;
        QTest::newRow("ask a login on the session's listener")
                << "zintu" << QList<int>{0}
                << changeFirst([](ServerConfiguration *c) { c->setAuthenticationEnabled(false); }) << setTcp << true;
        QTest::newRow("move the last one behind a port mapping")
                << "zintu" << QList<int>{45839} << changeFirst([](ServerConfiguration *c) { c->setPort(45840); })
                << setTcp << false;
        QTest::newRow("bind the last one behind a port mapping to one address")
                << "zintu" << QList<int>{45839}
                << changeFirst([](ServerConfiguration *c) { c->setAddress("192.168.1.5"); }) << setTcp << false;
        QTest::newRow("ask a login on the last one behind a port mapping")
                << "zintu" << QList<int>{45839}
                << changeFirst([](ServerConfiguration *c) { c->setAuthenticationEnabled(false); }) << setTcp << true;
    }

    void theListenerOfTheSessionIsKept()
    {
        QFETCH(QString, scheme);
        QFETCH(QList<int>, tcpPorts);
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(bool, sent);
        Session session;
        session.configuration.tcpServerConfigurations.clear();
        // Replaces the marker 0 by the real port, which is known only once the session's server
        // exists. That is why the data rows cannot hold it. Each listener has authentication on
        // and encryption off.
        for (int port : tcpPorts) {
            const QString id = QUuid::createUuid().toString();
            session.configuration.tcpServerConfigurations.append(TestConfiguration::listener(
                    id, QStringLiteral("0.0.0.0"), port ? port : session.server.port(QStringLiteral("zintu")), true,
                    false));
        }
        // Connects with the scheme of the row instead of using start(), because the scheme decides
        // which kind of listener the session came in through.
        QVERIFY(session.fixture.connectAndFetch(scheme) && session.fixture.sync());
        ZintuConfiguration *manager = session.manager();
        QCOMPARE(manager->tcpServerConfigurations()->count(), tcpPorts.count());
        QSignalSpy refusalChanged(manager, &ZintuConfiguration::refusalChanged);

        const int commandId = request(manager);
        // Only after a round trip does a request count of 0 mean that nothing was sent, rather
        // than that it is still on its way.
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requestCount(method), sent ? 1 : 0);
        // A refused request gives a negative id and a sent one an id of 0 or more, so callers can
        // tell the two apart without looking at the refusal text.
        QCOMPARE(commandId >= 0, sent);
        QCOMPARE(manager->refusal(),
                 sent ? QString()
                      : QStringLiteral("This app is connected to the server through this listener, so it cannot be "
                                       "deleted or cut off from here. Connect through another listener first."));
        // A refusal is signalled once. A request that goes out leaves the text empty and gives no
        // signal, as there was no earlier refusal to clear.
        QCOMPARE(refusalChanged.count(), sent ? 0 : 1);
    }

    // Turning the remote connection off deletes every tunnel the server
    // has, taking the ids before any answer changes the list.
    void endingTheRemoteConnectionDeletesEveryTunnel()
    {
        Session session;
        // The second tunnel is a copy of the first with another id. The ids alone tell them apart,
        // so deleting by address or port could not pass.
        QVariantMap second = session.configuration.tunnelProxyServerConfigurations.first().toMap();
        const QString secondId = QStringLiteral("{6b1b6bbd-1e0f-4d3a-8f3e-2b4c5d6e7f09}");
        second.insert(QStringLiteral("id"), secondId);
        session.configuration.tunnelProxyServerConfigurations.append(second);
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        QCOMPARE(manager->tunnelProxyServerConfigurations()->count(), 2);
        // Taken from the list before the deletion, because the rows are gone afterwards. The order
        // is kept to check that the requests follow the rows.
        const QStringList ids{manager->tunnelProxyServerConfigurations()->get(0)->id(),
                              manager->tunnelProxyServerConfigurations()->get(1)->id()};
        QVERIFY(ids.contains(secondId));

        const QList<int> commandIds = manager->deleteTunnelProxyServerConfigurations();
        QCOMPARE(commandIds.count(), 2);
        // -1 stands for a request that was not sent, so one of them in the result would mean a
        // tunnel was left out.
        QVERIFY(!commandIds.contains(-1));
        QVERIFY(session.fixture.sync());
        const QList<TestServerRequest> sent
                = session.server.requests(QStringLiteral("Configuration.DeleteTunnelProxyServerConfiguration"));
        QCOMPARE(sent.count(), 2);
        QCOMPARE((QStringList{sent.at(0).params.value("id").toString(), sent.at(1).params.value("id").toString()}), ids);
        // The rows disappear through the server's notifications, which have arrived by the time
        // the sync is answered.
        QCOMPARE(manager->tunnelProxyServerConfigurations()->count(), 0);
        // With no tunnel left the call returns an empty list, which is a normal result and not an
        // error.
        QCOMPARE(manager->deleteTunnelProxyServerConfigurations(), QList<int>());
    }

    void nullRecordsWarnAndSendNothing_data()
    {
        QTest::addColumn<Request>("request");

        QTest::newRow("TCP") << Request([](ZintuConfiguration *m) { return m->setTcpServerConfiguration(nullptr); });
        QTest::newRow("WebSocket")
                << Request([](ZintuConfiguration *m) { return m->setWebSocketServerConfiguration(nullptr); });
        QTest::newRow("web") << Request([](ZintuConfiguration *m) { return m->setWebServerConfiguration(nullptr); });
        QTest::newRow("tunnel")
                << Request([](ZintuConfiguration *m) { return m->setTunnelProxyServerConfiguration(nullptr); });
        QTest::newRow("MQTT broker")
                << Request([](ZintuConfiguration *m) { return m->setMqttServerConfiguration(nullptr); });
        QTest::newRow("MQTT policy") << Request([](ZintuConfiguration *m) { return m->updateMqttPolicy(nullptr); });
        // Renaming takes the old client id as well. The valid "heatpump" together with a null
        // policy shows that the null check comes before anything is sent, so the old policy is not
        // deleted on the way.
        QTest::newRow("MQTT rename")
                << Request([](ZintuConfiguration *m) { return m->renameMqttPolicy("heatpump", nullptr); });
    }

    void nullRecordsWarnAndSendNothing()
    {
        QFETCH(Request, request);
        Session session;
        QVERIFY(session.start());
        // Counted after the start, so the requests of the fetch are part of the base. One more is
        // expected at the end: the Test.Sync that sync() itself sends.
        const int requests = session.server.requests().count();
        // The test fails if this warning does not come, so the row checks the message as well as
        // the silence on the wire. The pattern stops after "Set" because the methods differ from
        // row to row.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not sending \"Configuration\\.Set"));
        QCOMPARE(request(session.manager()), -1);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requests().count(), requests + 1);
        QCOMPARE(session.server.requests().constLast().method, QStringLiteral("Test.Sync"));
    }

    void factoriesGiveTheirDefaults()
    {
        // An engine alone is enough: the factories build their records locally, without a
        // connection or a session.
        Engine engine;
        ZintuConfiguration *manager = engine.zintuConfiguration();
        const QRegularExpression bracedUuid("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");

        // The interface calls the shortest forms through the meta-object.
        ServerConfiguration *plain = nullptr;
        // Calling through the meta-object without arguments works only while the parameters have
        // default values. Direct C++ calls would not notice if the method stopped being invokable.
        QVERIFY(QMetaObject::invokeMethod(manager, "createServerConfiguration",
                                          Q_RETURN_ARG(ServerConfiguration *, plain)));
        // The record has no parent, so it belongs to the caller; a manager that kept it as a child
        // would delete it a second time. The unique_ptr also frees it when a check below ends the
        // test early.
        std::unique_ptr<ServerConfiguration> ownedPlain(plain);
        QVERIFY(!plain->parent());
        QVERIFY(bracedUuid.match(plain->id()).hasMatch());
        QCOMPARE(plain->address(), QStringLiteral("0.0.0.0"));
        QCOMPARE(plain->port(), 0);
        QVERIFY(!plain->authenticationEnabled());
        QVERIFY(!plain->sslEnabled());

        std::unique_ptr<WebServerConfiguration> web(manager->createWebServerConfiguration());
        QVERIFY(!web->parent());
        QVERIFY(bracedUuid.match(web->id()).hasMatch());
        // The pattern alone would also accept one fixed id used for all records. Comparing two of
        // them shows that a new one is made each time.
        QVERIFY(web->id() != plain->id());
        QCOMPARE(web->address(), QStringLiteral("0.0.0.0"));
        QCOMPARE(web->publicFolder(), QString());
        QCOMPARE(web->proxyPort(), 0);
        QVERIFY(!web->proxySslEnabled());
        QCOMPARE(web->proxyPathPrefix(), QString());
        std::unique_ptr<WebServerConfiguration> folder(
                manager->createWebServerConfiguration("0.0.0.0", 81, false, false, "/var/www/"));
        QCOMPARE(folder->publicFolder(), QStringLiteral("/var/www/"));
        QCOMPARE(folder->port(), 81);

        TunnelProxyServerConfiguration *tunnel = nullptr;
        // Only address and port are given. The tunnel's defaults are stricter than those of a
        // plain listener: authentication and encryption are on, and errors of the encryption are
        // not ignored.
        QVERIFY(QMetaObject::invokeMethod(manager, "createTunnelProxyServerConfiguration",
                                          Q_RETURN_ARG(TunnelProxyServerConfiguration *, tunnel),
                                          Q_ARG(QString, "proxy.example.com"), Q_ARG(int, 2213)));
        std::unique_ptr<TunnelProxyServerConfiguration> ownedTunnel(tunnel);
        QVERIFY(!tunnel->parent());
        QVERIFY(bracedUuid.match(tunnel->id()).hasMatch());
        QCOMPARE(tunnel->address(), QStringLiteral("proxy.example.com"));
        QCOMPARE(tunnel->port(), 2213);
        QVERIFY(tunnel->authenticationEnabled());
        QVERIFY(tunnel->sslEnabled());
        QVERIFY(!tunnel->ignoreSslErrors());

        // A policy has no generated id. Its client id stays empty until someone enters it, unlike
        // the ids of the listeners above.
        std::unique_ptr<MqttPolicy> policy(manager->createMqttPolicy());
        QVERIFY(!policy->parent());
        QCOMPARE(policy->clientId(), QString());
        QCOMPARE(policy->username(), QString());
        QCOMPARE(policy->password(), QString());
        QCOMPARE(policy->allowedPublishTopicFilters(), QStringList());
        QCOMPARE(policy->allowedSubscribeTopicFilters(), QStringList());
    }

    // Each row sends one notification and lists all it may cause: rows inserted and removed in the
    // named list, changed roles in order, signals for name and debug state, a log text and a
    // warning. An empty list name means that none of the lists may change.
    void everyNotificationIsHandledByItsRow_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<int>("basicSignals");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("warned");
        QTest::addColumn<Check>("check");

        // Rows without a step still need a function that can be called, because the test runs both
        // steps unconditionally and an empty std::function would throw.
        const Prepare nothing = [](ZintuConfiguration *) {};
        const Check noCheck = [](ZintuConfiguration *) {};
        // Same id and flags as the listener the manager has, with port 2300 instead of 2222. Only
        // the role "port" can then be reported.
        const QVariantMap tcp = TestConfiguration::listener(tcpId, "0.0.0.0", 2300, true, true);
        const QVariantMap newTcp = TestConfiguration::listener("{new}", "127.0.0.1", 2224, false, false);
        // Two values differ from the tunnel already known: the address and the ignoring of errors.
        // Only "address" appears among the expected roles, so the other value has to be read from
        // the record itself in the check.
        QVariantMap tunnel = TestConfiguration::listener(tunnelId, "proxy2.example.com", 2213, true, true);
        tunnel.insert("ignoreSslErrors", true);
        QVariantMap newTunnel = TestConfiguration::listener("{new}", "proxy3.example.com", 443, true, true);
        // The five common values repeat what the manager already has, so the folder and the proxy
        // settings are the only news and no role is signalled.
        QVariantMap web = TestConfiguration::listener(webId, "0.0.0.0", 80, false, false);
        web.insert("publicFolder", "/srv/www/");
        web.insert("proxyPort", 9443);
        web.insert("proxySslEnabled", true);
        web.insert("proxyPathPrefix", "/home");

        QTest::newRow("basic configuration changed")
                << "Configuration.BasicConfigurationChanged"
                << QVariantMap{{"basicConfiguration", QVariantMap{{"serverName", "Cellar"}, {"debugServerEnabled", true}}}}
                << nothing << "" << 0 << 0 << QStringList() << 2
                << "Basic configuration changed. Server name: \"Cellar\" Debug server enabled: true" << ""
                << Check([](ZintuConfiguration *m) {
                       QCOMPARE(m->serverName(), QStringLiteral("Cellar"));
                       QVERIFY(m->debugServerEnabled());
                   });
        // The debug key is missing and reads as false, which is also the current state. Still 2
        // signals are expected, one for the name and one for the debug state.
        QTest::newRow("basic configuration unchanged still signals")
                << "Configuration.BasicConfigurationChanged"
                << QVariantMap{{"basicConfiguration", QVariantMap{{"serverName", "Test home"}}}} << nothing << "" << 0
                << 0 << QStringList() << 2 << "Basic configuration changed." << "" << noCheck;
        // The backup notifications are recognized: no warning is expected for them, in contrast to
        // the unknown notification in the last row.
        QTest::newRow("backup configuration: no listener or name changes")
                << "Configuration.BackupConfigurationChanged" << QVariantMap{{"maxCount", 3}} << nothing << "" << 0
                << 0 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("backup files: no listener or name changes")
                << "Configuration.BackupFilesChanged" << QVariantMap{{"backupFiles", QVariantList()}} << nothing << ""
                << 0 << 0 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("a known TCP listener changes in place, one role")
                << "Configuration.TcpServerConfigurationChanged" << QVariantMap{{"tcpServerConfiguration", tcp}}
                << nothing << "tcp" << 0 << 0 << QStringList{"port"} << 0 << "" << ""
                << Check([](ZintuConfiguration *m) { QCOMPARE(m->tcpServerConfigurations()->get(0)->port(), 2300); });
        QTest::newRow("a new TCP listener is added")
                << "Configuration.TcpServerConfigurationChanged" << QVariantMap{{"tcpServerConfiguration", newTcp}}
                << nothing << "tcp" << 1 << 0 << QStringList() << 0 << "" << ""
                << Check([](ZintuConfiguration *m) {
                       QCOMPARE(describe(m->tcpServerConfigurations()).last(),
                                QStringLiteral("{new} 127.0.0.1 2224 false false"));
                   });
        QTest::newRow("a new WebSocket listener is added")
                << "Configuration.WebSocketServerConfigurationChanged"
                << QVariantMap{{"webSocketServerConfiguration", newTcp}} << nothing << "webSocket" << 1 << 0
                << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("a known web server takes its folder and proxy settings, no role")
                << "Configuration.WebServerConfigurationChanged" << QVariantMap{{"webServerConfiguration", web}}
                << nothing << "web" << 0 << 0 << QStringList() << 0 << "" << ""
                << Check([](ZintuConfiguration *m) {
                       WebServerConfiguration *w = m->webServerConfigurations()->getWebServerConfiguration(0);
                       QCOMPARE(w->publicFolder(), QStringLiteral("/srv/www/"));
                       QCOMPARE(w->proxyPort(), 9443);
                       QCOMPARE(w->proxyPathPrefix(), QStringLiteral("/home"));
                   });
        // The step beforehand puts a plain record with the same id into the web list. The manager
        // cannot give it a folder, so it adds a second row: row 0 yields no web server, row 1 has
        // the new folder. The insertion made by the step itself is not counted.
        QTest::newRow("a web id held by another class counts as new")
                << "Configuration.WebServerConfigurationChanged" << QVariantMap{{"webServerConfiguration", web}}
                << Prepare([](ZintuConfiguration *m) {
                       m->webServerConfigurations()->removeConfiguration(webId);
                       m->webServerConfigurations()->addConfiguration(new ServerConfiguration(webId));
                   })
                << "web" << 1 << 0 << QStringList() << 0 << "" << ""
                << Check([](ZintuConfiguration *m) {
                       QVERIFY(!m->webServerConfigurations()->getWebServerConfiguration(0));
                       QCOMPARE(m->webServerConfigurations()->getWebServerConfiguration(1)->publicFolder(),
                                QStringLiteral("/srv/www/"));
                   });
        QTest::newRow("a known tunnel proxy changes in place without the adding line")
                << "Configuration.TunnelProxyServerConfigurationChanged"
                << QVariantMap{{"tunnelProxyServerConfiguration", tunnel}} << nothing << "tunnel" << 0 << 0
                << QStringList{"address"} << 0 << "" << ""
                << Check([](ZintuConfiguration *m) {
                       QVERIFY(m->tunnelProxyServerConfigurations()->getTunnelProxyServerConfiguration(0)->ignoreSslErrors());
                   });
        // The line ends with port, authentication, encryption and ignoring of errors: 443 true
        // true false. The last is false because the notification leaves that key out.
        QTest::newRow("a new tunnel proxy is added with its line")
                << "Configuration.TunnelProxyServerConfigurationChanged"
                << QVariantMap{{"tunnelProxyServerConfiguration", newTunnel}} << nothing << "tunnel" << 1 << 0
                << QStringList() << 0
                << "Adding tunnel proxy connection: \"{new}\" \"proxy3.example.com\" 443 true true false" << ""
                << noCheck;
        QTest::newRow("a new MQTT broker interface is added")
                << "Configuration.MqttServerConfigurationChanged" << QVariantMap{{"mqttServerConfiguration", newTcp}}
                << nothing << "mqtt" << 1 << 0 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("TCP removed") << "Configuration.TcpServerConfigurationRemoved" << QVariantMap{{"id", tcpId}}
                                     << nothing << "tcp" << 0 << 1 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("WebSocket removed")
                << "Configuration.WebSocketServerConfigurationRemoved" << QVariantMap{{"id", webSocketId}} << nothing
                << "webSocket" << 0 << 1 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("tunnel proxy removed")
                << "Configuration.TunnelProxyServerConfigurationRemoved" << QVariantMap{{"id", tunnelId}} << nothing
                << "tunnel" << 0 << 1 << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("web server removed") << "Configuration.WebServerConfigurationRemoved"
                                            << QVariantMap{{"id", webId}} << nothing << "web" << 0 << 1
                                            << QStringList() << 0 << "" << "" << noCheck;
        QTest::newRow("MQTT broker interface removed")
                << "Configuration.MqttServerConfigurationRemoved" << QVariantMap{{"id", mqttId}} << nothing << "mqtt"
                << 0 << 1 << QStringList() << 0 << "" << "" << noCheck;
        // Removing an id that is not in the list must neither touch a row nor warn. For policies
        // it is different: an unknown client id does give a warning.
        QTest::newRow("an unknown id is removed silently")
                << "Configuration.TcpServerConfigurationRemoved" << QVariantMap{{"id", "{never}"}} << nothing << "tcp"
                << 0 << 0 << QStringList() << 0 << "" << "" << noCheck;
        // The row is inserted first and its values are set afterwards, one signal each. The
        // publish filters are empty, as in a new policy, so their role is missing from the
        // expected ones.
        QTest::newRow("a new policy: its row, then each value that is not empty")
                << "Configuration.MqttPolicyChanged"
                << QVariantMap{{"policy", TestConfiguration::policy("new", "someone", "pw", {}, {"x"})}} << nothing
                << "policies" << 1 << 0 << QStringList{"username", "password", "allowedSubscribeTopicFilters"} << 0
                << "MQTT policy changed \"new\" \"someone\"" << "" << noCheck;
        // The values equal those of the policy the manager already has, so no role is signalled,
        // but the log line is still written.
        QTest::newRow("a repeated policy changes nothing but is logged")
                << "Configuration.MqttPolicyChanged"
                << QVariantMap{{"policy", TestConfiguration::policy("dashboard", "viewer", "viewer-secret-2", {},
                                                                    {"#"})}}
                << nothing << "policies" << 0 << 0 << QStringList() << 0
                << "MQTT policy changed \"dashboard\" \"viewer\"" << "" << noCheck;
        // The step sets the publish filters to "a", "heating/#" and the notification brings
        // "heating/#" alone. The other values agree, so exactly one role changes.
        QTest::newRow("a policy filter list in another order is a change")
                << "Configuration.MqttPolicyChanged"
                << QVariantMap{{"policy", TestConfiguration::policy("heatpump", "heatpump", "pump-secret-1",
                                                                    {"heating/#"}, {"heating/setpoint"})}}
                << Prepare([](ZintuConfiguration *m) {
                       m->mqttPolicies()->get(0)->setAllowedPublishTopicFilters({"a", "heating/#"});
                   })
                << "policies" << 0 << 0 << QStringList{"allowedPublishTopicFilters"} << 0 << "MQTT policy changed" << ""
                << noCheck;
        QTest::newRow("a policy removed") << "Configuration.MqttPolicyRemoved" << QVariantMap{{"clientId", "heatpump"}}
                                          << nothing << "policies" << 0 << 1 << QStringList() << 0
                                          << "MQTT policy removed \"heatpump\" \"heatpump\"" << "" << noCheck;
        QTest::newRow("an unknown policy removed")
                << "Configuration.MqttPolicyRemoved" << QVariantMap{{"clientId", "never"}} << nothing << "policies" << 0
                << 0 << QStringList() << 0 << ""
                << "Reveived a policy removed notification for apolicy we don't know" << noCheck;
        QTest::newRow("an unknown notification") << "Configuration.SomethingNew" << QVariantMap{{"x", 1}} << nothing
                                                 << "" << 0 << 0 << QStringList() << 0 << ""
                                                 << "Unhandled Configuration notification" << noCheck;
    }

    void everyNotificationIsHandledByItsRow()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(Prepare, prepare);
        QFETCH(QString, list);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(QStringList, roles);
        QFETCH(int, basicSignals);
        QFETCH(QString, logged);
        QFETCH(QString, warned);
        QFETCH(Check, check);

        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        // Runs before the signals are connected, so that the changes it makes do not end up in the
        // counters.
        prepare(manager);
        const QHash<QString, QAbstractItemModel *> lists{
                {"tcp", manager->tcpServerConfigurations()},
                {"webSocket", manager->webSocketServerConfigurations()},
                {"web", manager->webServerConfigurations()},
                {"tunnel", manager->tunnelProxyServerConfigurations()},
                {"mqtt", manager->mqttServerConfigurations()},
                {"policies", manager->mqttPolicies()}};
        // By name, as the interface documents read them.
        QStringList changedRoles;
        int rowsInserted = 0;
        int rowsRemoved = 0;
        int otherListsChanged = 0;
        // Watches all six lists, not only the one the row names, so a notification that reaches
        // the wrong list is noticed. For the other lists, changes, insertions and removals all go
        // into one counter that must stay 0.
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            new QAbstractItemModelTester(it.value(), QAbstractItemModelTester::FailureReportingMode::QtTest, this);
            const bool target = it.key() == list;
            const QAbstractItemModel *model = it.value();
            // The flag and the model are captured by value because they belong to one pass of the
            // loop; the counters are captured by reference because they are read after it.
            connect(it.value(), &QAbstractItemModel::dataChanged, this,
                    [&, target, model](const QModelIndex &, const QModelIndex &, const QList<int> &changed) {
                        if (!target)
                            return void(++otherListsChanged);
                        for (int role : changed)
                            changedRoles << QString::fromLatin1(model->roleNames().value(role));
                    });
            connect(it.value(), &QAbstractItemModel::rowsInserted, this,
                    [&, target]() { target ? void(++rowsInserted) : void(++otherListsChanged); });
            connect(it.value(), &QAbstractItemModel::rowsRemoved, this,
                    [&, target]() { target ? void(++rowsRemoved) : void(++otherListsChanged); });
            // Counts for the named list too: a notification must change single rows, as a reset
            // would cost views their selection and scroll position.
            connect(it.value(), &QAbstractItemModel::modelReset, this, [&]() { ++otherListsChanged; });
        }
        QSignalSpy name(manager, &ZintuConfiguration::serverNameChanged);
        QSignalSpy debug(manager, &ZintuConfiguration::debugServerEnabledChanged);
        // Started after the fetch, so the captured lines begin with the notification. The check on
        // the first line depends on that.
        TestLogCapture log(QStringLiteral("ZintuConfiguration.debug=true"));

        session.server.sendNotification(notification, params);
        QVERIFY(session.fixture.sync());

        QCOMPARE(rowsInserted, inserted);
        QCOMPARE(rowsRemoved, removed);
        // Compares the order as well, so the roles must be signalled in the sequence the row
        // gives.
        QCOMPARE(changedRoles, roles);
        QCOMPARE(otherListsChanged, 0);
        QCOMPARE(name.count() + debug.count(), basicSignals);
        const QStringList lines = log.lines(QStringLiteral("ZintuConfiguration"));
        QVERIFY2(lines.first().startsWith("Config notification received"), qPrintable(lines.first()));
        if (!logged.isEmpty())
            QVERIFY2(!lines.filter(logged).isEmpty(), qPrintable(log.text()));
        // The adding line may appear only for a tunnel that is new. The row with the known tunnel
        // expects 0 of them, although it is the same notification.
        QCOMPARE(lines.filter("Adding tunnel proxy connection:").count(),
                 logged.startsWith("Adding tunnel proxy connection:") ? 1 : 0);
        // Without an expected text a single warning of any kind fails the row. With one, there
        // must be exactly one warning and it must contain the text.
        if (warned.isEmpty())
            QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join('\n')));
        else
            QVERIFY2(log.warnings().count() == 1 && log.warnings().first().contains(warned),
                     qPrintable(log.warnings().join('\n')));
        // Comes last because a failed comparison inside the function leaves only that function,
        // not this test; no later step could run on a wrong state.
        check(manager);
    }

    // Deletes the tunnel outside a fetch and waits for the server's announcement to remove the
    // row. The count goes from 1 to 0 with a single countChanged, and the server's own list is
    // empty as well.
    void aRemovalWhileIdleLowersTheTunnelCount()
    {
        Session session;
        QVERIFY(session.start());
        TunnelProxyServerConfigurations *tunnels = session.manager()->tunnelProxyServerConfigurations();
        QSignalSpy count(tunnels, &ServerConfigurations::countChanged);
        QVERIFY(session.manager()->deleteTunnelProxyServerConfiguration(tunnelId) > 0);
        QTRY_COMPARE(tunnels->count(), 0);
        QCOMPARE(count.count(), 1);
        QVERIFY(session.configuration.tunnelProxyServerConfigurations.isEmpty());
    }

    // Refuses each of the three requests in turn, and in the last row leaves all of them
    // unanswered and closes the link instead.
    void aFailedFetchKeepsWhatWasKnown_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("dropTheLink");

        QTest::newRow("configurations refused") << "Configuration.GetConfigurations" << false;
        QTest::newRow("broker interfaces refused") << "Configuration.GetMqttServerConfigurations" << false;
        QTest::newRow("policies refused") << "Configuration.GetMqttPolicies" << false;
        QTest::newRow("link dropped during the configurations") << "Configuration.GetConfigurations" << true;
    }

    void aFailedFetchKeepsWhatWasKnown()
    {
        QFETCH(QString, method);
        QFETCH(bool, dropTheLink);
        Session session;
        // Enabled so that a failed reply read as an empty one would show: it would turn the debug
        // state to false.
        session.configuration.debugServerEnabled = true;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        const QStringList before = snapshot(manager);
        QVERIFY(manager->debugServerEnabled());
        // The server has nothing to say any more, and says so as an error.
        session.configuration.tcpServerConfigurations.clear();
        // The server's lists are emptied so that a request that does get through changes the
        // manager visibly, while a refused one must leave the old entries.
        session.configuration.mqttPolicies.clear();
        session.configuration.mqttServerConfigurations.clear();
        int held = 0;
        // Counts the requests in both cases. An error is answered at once; with the link to be
        // dropped nothing is answered, so the fetch can end only through the disconnection.
        const auto refuse = [&](const TestServerRequest &) {
            ++held;
            return dropTheLink ? TestServerReply::none() : TestServerReply::error("Not now");
        };
        // With the link dropped, nothing of the fetch is answered.
        const QStringList refused = dropTheLink ? QStringList{"Configuration.GetConfigurations",
                                                              "Configuration.GetMqttServerConfigurations",
                                                              "Configuration.GetMqttPolicies"}
                                                : QStringList{method};
        for (const QString &each : refused)
            session.server.setHandler(each, 2, refuse);
        QSignalSpy fetching(manager, &ZintuConfiguration::fetchingDataChanged);

        manager->init();
        // Waits until the server has the requests before closing. Closing earlier would test a
        // fetch that never got out, not one that was interrupted.
        QTRY_COMPARE(held, refused.count());
        // Closed for good, so that no new connection fetches again.
        if (dropTheLink)
            session.server.close();
        QTRY_VERIFY(!manager->fetchingData());
        // A failed fetch must also end: one signal on, one off. If it stayed on, the interface
        // would wait for ever.
        QTRY_COMPARE(fetching.count(), 2);
        QVERIFY(!dropTheLink || !session.fixture.engine->jsonRpcClient()->connected());
        // A sync needs an answer from the server, so it is possible only while the link is up.
        if (!dropTheLink)
            QVERIFY(session.fixture.sync());

        // What the failing request would have replaced stays; the others may
        // have arrived.
        const QStringList after = snapshot(manager);
        if (method == "Configuration.GetConfigurations") {
            // The first three texts are the name, the debug state and the TCP listener. The broker
            // interfaces and policies behind them may have been emptied by their own replies, so
            // the whole snapshot cannot be compared here.
            QCOMPARE(after.mid(0, 3), before.mid(0, 3));
            QVERIFY(manager->debugServerEnabled());
            QCOMPARE(manager->tunnelProxyServerConfigurations()->count(), 1);
            QCOMPARE(manager->webServerConfigurations()->count(), 1);
        }
        if (method == "Configuration.GetMqttServerConfigurations")
            QCOMPARE(manager->mqttServerConfigurations()->count(), 2);
        if (method == "Configuration.GetMqttPolicies")
            QCOMPARE(manager->mqttPolicies()->count(), 2);
        // Without any reply nothing may have changed, so here the complete snapshot has to match.
        if (dropTheLink)
            QCOMPARE(after, before);
    }
};

// Runs with a QCoreApplication and needs no display. The include below brings in the meta-object
// code, which is necessary because the test class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestZintuConfiguration)
#include "tst_zintuconfiguration.moc"
