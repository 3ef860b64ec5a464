#ifndef CONFIGURATIONWIRE_H
#define CONFIGURATIONWIRE_H

#include <QVariantMap>

class MqttPolicy;
class ServerConfiguration;
class TunnelProxyServerConfiguration;
class WebServerConfiguration;

// The "Configuration" namespace's wire form of listeners and MQTT policies:
// readers that assign a map's values through the record's setters (so that a
// listed record announces only what changed), and the packers of the set
// requests. A missing key reads as an empty text, 0, false or an empty list.
namespace ConfigurationWire {

// Address, port, authentication and SSL flags, in this order.
void read(const QVariantMap &map, ServerConfiguration *target);
// The listener's values, then the public folder and the proxy settings.
void read(const QVariantMap &map, WebServerConfiguration *target);
// The listener's values, then whether SSL errors are ignored.
void read(const QVariantMap &map, TunnelProxyServerConfiguration *target);
// User name, password and both topic-filter lists; the client id, the key,
// is the caller's.
void read(const QVariantMap &map, MqttPolicy *target);

// Exactly "id", "address", "port", "authenticationEnabled", "sslEnabled".
QVariantMap pack(const ServerConfiguration &configuration);
// The listener's keys and "publicFolder"; the proxy settings are the
// server's own and never sent.
QVariantMap pack(const WebServerConfiguration &configuration);
// The listener's keys and "ignoreSslErrors".
QVariantMap pack(const TunnelProxyServerConfiguration &configuration);
// "clientId", "username", "password" and both filter lists as string arrays.
QVariantMap pack(const MqttPolicy &policy);

} // namespace ConfigurationWire

#endif // CONFIGURATIONWIRE_H
