#include "admin/listenertexts.h"

#include "admin/serverconfiguration.h"
#include "admin/serverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "admin/zintuconfiguration.h"

#include <QHash>
#include <QHostAddress>

namespace {

// The listener kind a session of that scheme comes in through; empty for a
// link that no listener of the configuration carries (Bluetooth).
QString kindOfScheme(const QString &scheme)
{
    if (scheme == QLatin1String("zintu") || scheme == QLatin1String("zintus"))
        return QStringLiteral("tcp");
    if (scheme == QLatin1String("ws") || scheme == QLatin1String("wss"))
        return QStringLiteral("webSocket");
    if (scheme == QLatin1String("tunnel") || scheme == QLatin1String("tunnels"))
        return QStringLiteral("tunnelProxy");
    return QString();
}

bool encryptedScheme(const QString &scheme)
{
    return scheme == QLatin1String("zintus") || scheme == QLatin1String("wss") || scheme == QLatin1String("tunnels");
}

// The address as a literal, with IPv4 inside IPv6 taken as IPv4; null for a
// host name.
QHostAddress literal(const QString &text)
{
    QString bare = text.trimmed();
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    QHostAddress address;
    if (!address.setAddress(bare))
        return QHostAddress();
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

bool listensEverywhere(const QString &address)
{
    if (address.trimmed().isEmpty())
        return true;
    const QHostAddress host = literal(address);
    return host == QHostAddress(QHostAddress::AnyIPv4) || host == QHostAddress(QHostAddress::AnyIPv6);
}

} // namespace

ListenerTexts::ListenerTexts(QObject *parent)
    : QObject(parent)
{
}

bool ListenerTexts::isLoopback(const QString &address)
{
    if (address.trimmed().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress host = literal(address);
    return !host.isNull() && host.isLoopback();
}

bool ListenerTexts::carriesSession(const QUrl &sessionUrl, const QString &kind, const QString &address, int port,
                                   bool sslEnabled)
{
    const QString scheme = sessionUrl.scheme().toLower();
    if (kind.isEmpty() || kindOfScheme(scheme) != kind)
        return false;
    if (sslEnabled != encryptedScheme(scheme))
        return false;
    if (sessionUrl.port() >= 0 && sessionUrl.port() != port)
        return false;

    const QString host = sessionUrl.host();
    if (kind == QLatin1String("tunnelProxy")) {
        // The session's URL was built from this entry's address.
        const QHostAddress proxy = literal(address);
        const QHostAddress reached = literal(host);
        if (!proxy.isNull() && !reached.isNull())
            return proxy.isEqual(reached);
        return address.trimmed().compare(host, Qt::CaseInsensitive) == 0;
    }

    if (listensEverywhere(address))
        return true;
    const QHostAddress listening = literal(address);
    const QHostAddress reached = literal(host);
    if (reached.isNull() && !isLoopback(host))
        return true; // a host name: it may stand for that address
    if (isLoopback(address) || isLoopback(host))
        return isLoopback(address) && isLoopback(host);
    if (listening.isNull())
        return true; // the server listens on a name: it may be this one
    return listening.isEqual(reached);
}

bool ListenerTexts::anyCarriesSession(const QUrl &sessionUrl, const QString &kind,
                                      ServerConfigurations *configurations)
{
    if (!configurations)
        return false;
    for (int row = 0; row < configurations->rowCount(); ++row) {
        const ServerConfiguration *listener = configurations->get(row);
        if (listener
            && carriesSession(sessionUrl, kind, listener->address(), listener->port(), listener->sslEnabled()))
            return true;
    }
    return false;
}

QString ListenerTexts::refusalText(const QString &configurationError) const
{
    static const QHash<QString, const char *> reasons = {
            {QStringLiteral("ConfigurationErrorInvalidId"), QT_TR_NOOP("the server does not have it (any more).")},
            {QStringLiteral("ConfigurationErrorInvalidPort"), QT_TR_NOOP("the port cannot be used.")},
            {QStringLiteral("ConfigurationErrorInvalidHostAddress"), QT_TR_NOOP("the address is not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidParameter"), QT_TR_NOOP("one of the values is not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidConfiguration"), QT_TR_NOOP("the settings are not valid.")},
            {QStringLiteral("ConfigurationErrorInvalidCertificate"),
             QT_TR_NOOP("the server has no certificate for encryption.")}};
    // No reason to give: no error, or a refusal without a key.
    if (configurationError.isEmpty() || configurationError == QLatin1String("ConfigurationErrorNoError")
        || configurationError == QLatin1String("ConfigurationErrorUnknown"))
        return QString();
    const char *reason = reasons.value(configurationError);
    return reason ? tr(reason) : tr("the server gave a reason this app does not know.");
}

QString ListenerTexts::inUseText(const QString &kind) const
{
    if (kind == QLatin1String("tunnelProxy"))
        return tr("This app reaches the server through the remote proxy, so the remote connection stays on. "
                  "Connect to the server in its own network first, then switch it off.");
    return tr("This app is connected to the server through this listener, so it cannot be deleted or cut off "
              "from here. Connect through another listener first.");
}

QString ListenerTexts::exposureText(const QString &address, bool authenticationEnabled, bool sslEnabled) const
{
    if (isLoopback(address))
        return QString();
    QString text = listensEverywhere(address)
            ? tr("Open to every network the server is on.")
            : tr("Open to the network of %1.").arg(address.trimmed());
    if (!authenticationEnabled)
        text += QLatin1Char(' ') + tr("Anyone there can use the server without a login.");
    if (!sslEnabled)
        text += QLatin1Char(' ') + tr("What passes is not encrypted.");
    return text;
}

bool ListenerTexts::encryptionOffered(ZintuConfiguration *configuration, bool sessionEncrypted)
{
    if (sessionEncrypted)
        return true;
    if (!configuration)
        return false;
    const QList<const ServerConfigurations *> lists{
            configuration->tcpServerConfigurations(), configuration->webSocketServerConfigurations(),
            configuration->webServerConfigurations(), configuration->mqttServerConfigurations()};
    for (const ServerConfigurations *list : lists) {
        for (int row = 0; list && row < list->rowCount(); ++row) {
            if (list->get(row) && list->get(row)->sslEnabled())
                return true;
        }
    }
    return false;
}
