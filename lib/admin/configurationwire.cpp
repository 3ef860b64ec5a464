/*
 * Translates between the server's key-value maps and the configuration objects, in both
 * directions. The overload is chosen by the static type of the object; those for web and tunnel
 * proxy listeners first run the general listener's overload and then add their own keys. The
 * directions are not mirror images: pack() writes the id or client id, while read() leaves it as
 * the target has it.
 */
#include "admin/configurationwire.h"

#include "admin/mqttpolicy.h"
#include "admin/tunnelproxyserverconfiguration.h"
#include "admin/webserverconfiguration.h"

namespace ConfigurationWire {

void read(const QVariantMap &map, ServerConfiguration *target)
{
    target->setAddress(map.value(QStringLiteral("address")).toString());
    // Text holding digits is converted too, so "4444" becomes 4444; anything that is no number
    // becomes 0.
    target->setPort(map.value(QStringLiteral("port")).toInt());
    target->setAuthenticationEnabled(map.value(QStringLiteral("authenticationEnabled")).toBool());
    target->setSslEnabled(map.value(QStringLiteral("sslEnabled")).toBool());
}

void read(const QVariantMap &map, WebServerConfiguration *target)
{
    // The cast selects the general overload. Without it the call would resolve to this very
    // function and never end.
    read(map, static_cast<ServerConfiguration *>(target));
    target->setPublicFolder(map.value(QStringLiteral("publicFolder")).toString());
    // The three proxy values go through one setter, so they are handed over together.
    target->setProxySettings(map.value(QStringLiteral("proxyPort")).toInt(),
                             map.value(QStringLiteral("proxySslEnabled")).toBool(),
                             map.value(QStringLiteral("proxyPathPrefix")).toString());
}

void read(const QVariantMap &map, TunnelProxyServerConfiguration *target)
{
    read(map, static_cast<ServerConfiguration *>(target));
    target->setIgnoreSslErrors(map.value(QStringLiteral("ignoreSslErrors")).toBool());
}

void read(const QVariantMap &map, MqttPolicy *target)
{
    target->setUsername(map.value(QStringLiteral("username")).toString());
    target->setPassword(map.value(QStringLiteral("password")).toString());
    // toStringList() accepts a list of variants as well as a string list, and turns a single
    // string into a list of one.
    target->setAllowedPublishTopicFilters(map.value(QStringLiteral("allowedPublishTopicFilters")).toStringList());
    target->setAllowedSubscribeTopicFilters(
            map.value(QStringLiteral("allowedSubscribeTopicFilters")).toStringList());
}

QVariantMap pack(const ServerConfiguration &configuration)
{
    return {{QStringLiteral("id"), configuration.id()},
            {QStringLiteral("address"), configuration.address()},
            {QStringLiteral("port"), configuration.port()},
            {QStringLiteral("authenticationEnabled"), configuration.authenticationEnabled()},
            {QStringLiteral("sslEnabled"), configuration.sslEnabled()}};
}

// Callers must pass the listener by its own type: through a ServerConfiguration reference the
// general overload is taken and "publicFolder" is left out.
QVariantMap pack(const WebServerConfiguration &configuration)
{
    // As in read(), the cast keeps this from calling itself.
    QVariantMap map = pack(static_cast<const ServerConfiguration &>(configuration));
    map.insert(QStringLiteral("publicFolder"), configuration.publicFolder());
    return map;
}

QVariantMap pack(const TunnelProxyServerConfiguration &configuration)
{
    // Starts from the general map, so a key added there is sent for tunnel proxies too.
    QVariantMap map = pack(static_cast<const ServerConfiguration &>(configuration));
    map.insert(QStringLiteral("ignoreSslErrors"), configuration.ignoreSslErrors());
    return map;
}

// The map carries the password as it is, so the rule that it stays out of the log holds for the
// packed request too.
QVariantMap pack(const MqttPolicy &policy)
{
    return {{QStringLiteral("clientId"), policy.clientId()},
            {QStringLiteral("username"), policy.username()},
            {QStringLiteral("password"), policy.password()},
            {QStringLiteral("allowedPublishTopicFilters"), policy.allowedPublishTopicFilters()},
            {QStringLiteral("allowedSubscribeTopicFilters"), policy.allowedSubscribeTopicFilters()}};
}

} // namespace ConfigurationWire
