/*
 * Plays the server's side of the gateway LAN for a test server, around one configuration map. The
 * constructor fills the map and registers two method handlers, which look first for a scripted
 * error and then work on the map. A set request and change() both write to that map, so later
 * fetches and notifications show the result. The handlers hold a pointer to the object, so it must
 * live as long as the server may call them.
 */
#include "testngw.h"

#include "testserver.h"

#include <QPair>

namespace {

const QString noError = QStringLiteral("NgwErrorNoError");
const QString accessKey = QStringLiteral("gatewayServicesAccess");
// The values setLanConfiguration() accepts, compared as whole strings and with case.
const QStringList accessKeys = {QStringLiteral("GatewayServicesAccessDisabled"),
                                QStringLiteral("GatewayServicesAccessConfiguredPorts"),
                                QStringLiteral("GatewayServicesAccessAllPorts")};

// Errors too travel as a successful reply whose params name them. The two fixed keys are inserted
// last, so they win over equal keys in more.
TestServerReply ngwReply(const QString &error, const QString &message, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("ngwError"), error);
    params.insert(QStringLiteral("message"), message);
    return TestServerReply::success(params);
}

} // namespace

TestNgw::TestNgw(TestServer *server)
    : m_server(server)
{
    configuration = {{QStringLiteral("enabled"), true},
                     {accessKey, QStringLiteral("GatewayServicesAccessConfiguredPorts")},
                     {QStringLiteral("internetSharing"), false},
                     {QStringLiteral("lanInterface"), QStringLiteral("eth1")},
                     {QStringLiteral("wanInterface"), QStringLiteral("eth0")},
                     {QStringLiteral("configuredGatewayPorts"), QVariantList{80, 1883}},
                     {QStringLiteral("lanCidr"), QStringLiteral("10.10.0.0/24")},
                     {QStringLiteral("lanAddress"), QStringLiteral("10.10.0.1")},
                     {QStringLiteral("dhcpStart"), QStringLiteral("10.10.0.100")},
                     {QStringLiteral("dhcpEnd"), QStringLiteral("10.10.0.200")}};
    server->setExperience(QStringLiteral("Ngw"), QStringLiteral("1.0"));

    server->setHandler(QStringLiteral("Ngw.GetLanConfiguration"), [this](const TestServerRequest &request) {
        if (m_errors.contains(request.method))
            return scripted(request.method);
        // A copy takes the "ngwError" key, which keeps it out of the stored map and so out of the
        // notifications.
        QVariantMap params = configuration;
        params.insert(QStringLiteral("ngwError"), noError);
        return TestServerReply::success(params);
    });
    server->setHandler(QStringLiteral("Ngw.SetLanConfiguration"), [this](const TestServerRequest &request) {
        if (m_errors.contains(request.method))
            return scripted(request.method);
        return setLanConfiguration(request);
    });
}

void TestNgw::setError(const QString &method, const QString &error, const QString &message)
{
    if (error.isEmpty())
        m_errors.remove(method);
    else
        m_errors.insert(method, {error, message});
}

void TestNgw::change(const QString &key, const QVariant &value)
{
    // Stored before it is sent, because the notification carries the whole map and must show the
    // new value.
    configuration.insert(key, value);
    m_server->sendNotification(QStringLiteral("Ngw.LanConfigurationChanged"),
                               {{QStringLiteral("configuration"), configuration}});
}

TestServerReply TestNgw::setLanConfiguration(const TestServerRequest &request)
{
    // A request without the key reads as an empty string, which is not in the list, and is
    // refused.
    const QString access = request.params.value(accessKey).toString();
    if (!accessKeys.contains(access))
        return ngwReply(QStringLiteral("NgwErrorInvalidParameter"), QStringLiteral("Unknown gateway services access"));
    const bool enabled = request.params.value(QStringLiteral("enabled")).toBool();
    const bool internetSharing = request.params.value(QStringLiteral("internetSharing")).toBool();
    if (internetSharing && !enabled)
        return ngwReply(QStringLiteral("NgwErrorInvalidParameter"),
                        QStringLiteral("Internet sharing needs the LAN enabled"));
    // Both checks are done by now, so a refused request leaves the map untouched. Just these three
    // keys are taken over; others in the request are ignored.
    configuration.insert(QStringLiteral("enabled"), enabled);
    configuration.insert(accessKey, access);
    configuration.insert(QStringLiteral("internetSharing"), internetSharing);
    const QString portsKey = QStringLiteral("configuredGatewayPorts");
    TestServerReply reply = ngwReply(noError, QString(), {{portsKey, configuration.value(portsKey)}});
    if (notifyChanges) {
        reply = reply.coalescedWith(TestServer::notification(QStringLiteral("Ngw.LanConfigurationChanged"),
                                                             {{QStringLiteral("configuration"), configuration}}));
    }
    return reply;
}

TestServerReply TestNgw::scripted(const QString &method) const
{
    const QPair<QString, QString> error = m_errors.value(method);
    return ngwReply(error.first, error.second);
}
