#ifndef TESTNGW_H
#define TESTNGW_H

#include <QHash>
#include <QPair>
#include <QString>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Ngw" experience on a TestServer: the gateway LAN. Made on a
// server, it lists "Ngw" in the handshake's experiences and answers
//   "Ngw.GetLanConfiguration"  the configuration, flat: "enabled",
//                              "gatewayServicesAccess", "internetSharing",
//                              "lanInterface", "wanInterface",
//                              "configuredGatewayPorts", "lanCidr",
//                              "lanAddress", "dhcpStart", "dhcpEnd",
//                              with "ngwError"
//   "Ngw.SetLanConfiguration"  {"ngwError", "message", "configuredGatewayPorts"}
// and, as the server does, follows an accepted change with
// "Ngw.LanConfigurationChanged" {"configuration"} in the same write, right
// after the reply, unless notifyChanges is false.
//
// Errors: a method given an error with setError() answers with that
// "ngwError" and message every time and changes nothing; otherwise an
// access that is no key of the server's ("GatewayServicesAccess...")
// answers "NgwErrorInvalidParameter" with the message "Unknown gateway
// services access", and internet sharing without the LAN answers
// "NgwErrorInvalidParameter" with "Internet sharing needs the LAN enabled".
//
// The fixture: the LAN on "eth1" (WAN "eth0"), subnet "10.10.0.0/24" with
// the server at "10.10.0.1", DHCP from "10.10.0.100" to "10.10.0.200",
// enabled, with access to the configured ports 80 and 1883 and without
// internet sharing.
class TestNgw
{
public:
    explicit TestNgw(TestServer *server);

    // The configuration in the wire form; tests may edit it.
    QVariantMap configuration;
    // Whether accepted changes are followed by their notification.
    bool notifyChanges = true;

    // Every call of the method answers with this "ngwError" and message
    // until cleared with an empty error.
    void setError(const QString &method, const QString &error, const QString &message = QString());

    // Sets a key of the configuration and announces it to every connection.
    void change(const QString &key, const QVariant &value);

private:
    TestServerReply setLanConfiguration(const TestServerRequest &request);
    TestServerReply scripted(const QString &method) const;

    TestServer *m_server;
    QHash<QString, QPair<QString, QString>> m_errors;
};

#endif // TESTNGW_H
