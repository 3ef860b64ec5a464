#include "serverproxypolicy.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QRegularExpression>

#include <array>

namespace {

// The ranges of a home network: a proxy outside it cannot reach them.
// 100.64/10 is a carrier's shared space, which VPN meshes also hand out to
// the devices of one home.
const std::array<const char *, 9> localRanges = {
    "127.0.0.0/8", "10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "169.254.0.0/16", "100.64.0.0/10",
    "::1/128", "fc00::/7", "fe80::/10",
};

// Domains that no public name server answers: home routers and networks
// name their devices under them.
const std::array<const char *, 5> localDomains = {".local", ".localhost", ".lan", ".home.arpa", ".internal"};

// Port of a proxy named without one, as curl takes it.
constexpr int defaultProxyPort = 1080;

QString withoutBrackets(QString host)
{
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    return host;
}

QString withoutTrailingDot(QString text)
{
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// An IPv4 address written as IPv6 (::ffff:192.168.1.5) counts as its IPv4
// form, in both the host and no_proxy.
QHostAddress plainAddress(const QString &text)
{
    QHostAddress address(text);
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4 && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(v4);
    return address;
}

QString valueOf(const QProcessEnvironment &environment, const char *lower, const char *upper = nullptr)
{
    QString value = environment.value(QLatin1String(lower)).trimmed();
    if (value.isEmpty() && upper)
        value = environment.value(QLatin1String(upper)).trimmed();
    return value;
}

} // namespace

ServerProxyPolicy::Choice ServerProxyPolicy::choose(const QUrl &url)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Choice choice = choose(url, environment);
    // HTTP_PROXY in capitals counts as a proxy named by the environment, one
    // that is not used: the desktop's helper would read it and use it.
    if (choice.route == Route::Direct && !isLocalHost(url.host(QUrl::FullyDecoded))
        && proxyVariable(url.scheme(), environment).isEmpty()
        && valueOf(environment, "HTTP_PROXY").isEmpty()
        && valueOf(environment, "no_proxy", "NO_PROXY").isEmpty()) {
        return fromSystemSettings(url);
    }
    return choice;
}

ServerProxyPolicy::Choice ServerProxyPolicy::choose(const QUrl &url, const QProcessEnvironment &environment)
{
    const QString host = withoutBrackets(url.host(QUrl::FullyDecoded));
    if (host.isEmpty() || isLocalHost(host))
        return Choice();
    const QString variable = proxyVariable(url.scheme(), environment);
    if (variable.isEmpty())
        return Choice();
    if (noProxyMatches(valueOf(environment, "no_proxy", "NO_PROXY"), host, url.port()))
        return Choice();
    return proxyFromVariable(variable);
}

bool ServerProxyPolicy::isLocalHost(const QString &hostText)
{
    const QString host = withoutTrailingDot(withoutBrackets(hostText)).toLower();
    const QHostAddress address = plainAddress(host);
    if (!address.isNull())
        return isLocalAddress(address);
    // A name of one label is completed by the local resolver's search list,
    // never by a public name server.
    if (!host.contains(QLatin1Char('.')))
        return true;
    for (const char *domain : localDomains) {
        if (host.endsWith(QLatin1String(domain)))
            return true;
    }
    return false;
}

bool ServerProxyPolicy::isLocalAddress(const QHostAddress &hostAddress)
{
    const QHostAddress address = plainAddress(hostAddress.toString());
    for (const char *range : localRanges) {
        if (address.isInSubnet(QHostAddress::parseSubnet(QLatin1String(range))))
            return true;
    }
    return false;
}

bool ServerProxyPolicy::needsLookup(const QUrl &url, const Choice &choice)
{
    const QString host = withoutBrackets(url.host(QUrl::FullyDecoded));
    return choice.route == Route::ThroughProxy && !host.isEmpty() && plainAddress(host).isNull();
}

ServerProxyPolicy::Choice ServerProxyPolicy::afterLookup(const Choice &choice, const QList<QHostAddress> &addresses)
{
    for (const QHostAddress &address : addresses) {
        if (isLocalAddress(address))
            return Choice();
    }
    return choice;
}

bool ServerProxyPolicy::noProxyMatches(const QString &noProxy, const QString &hostText, int port)
{
    const QString list = noProxy.trimmed();
    if (list.isEmpty())
        return false;
    if (list == QLatin1String("*"))
        return true;

    const QString host = withoutTrailingDot(withoutBrackets(hostText)).toLower();
    const QHostAddress hostAddress = plainAddress(host);
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList tokens = list.split(separators, Qt::SkipEmptyParts);
    for (const QString &rawToken : tokens) {
        QString entry = rawToken;
        // "host:port", "[v6]:port" or "1.2.3.4:port": that port only. A bare
        // IPv6 address has more than one colon and no port.
        const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
        const bool bracketed = entry.startsWith(QLatin1Char('['));
        if (colon > 0 && (bracketed ? entry.at(colon - 1) == QLatin1Char(']') : entry.count(QLatin1Char(':')) == 1)) {
            bool isNumber = false;
            const int entryPort = entry.mid(colon + 1).toInt(&isNumber);
            if (!isNumber || (port >= 0 && entryPort != port))
                continue;
            entry.truncate(colon);
        }
        QString token = withoutTrailingDot(withoutBrackets(entry)).toLower();
        // "*.example" names the domain as ".example" does.
        if (token.startsWith(QLatin1String("*.")))
            token.remove(0, 1);
        if (token.isEmpty())
            continue;
        if (!hostAddress.isNull()) {
            // An address is named by an address or a range, never by a
            // name's suffix.
            if (token.contains(QLatin1Char('/'))) {
                const auto subnet = QHostAddress::parseSubnet(token);
                if (!subnet.first.isNull() && hostAddress.isInSubnet(subnet))
                    return true;
            } else if (plainAddress(token) == hostAddress) {
                return true;
            }
            continue;
        }
        const QString domain = token.startsWith(QLatin1Char('.')) ? token.mid(1) : token;
        if (domain.isEmpty())
            continue;
        if (host == domain || host.endsWith(QLatin1Char('.') + domain))
            return true;
    }
    return false;
}

ServerProxyPolicy::Choice ServerProxyPolicy::proxyFromVariable(const QString &value)
{
    const QString text = value.trimmed();
    QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text);
    const QString scheme = url.scheme().toLower();
    Choice choice;
    choice.route = Route::ThroughProxy;
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (shown.port() < 0)
        shown.setPort(defaultProxyPort);
    choice.name = shown.toString();

    if (!url.isValid() || url.host().isEmpty()) {
        choice.route = Route::Unusable;
        choice.name = text.contains(QLatin1Char('@')) ? text.section(QLatin1Char('@'), -1) : text;
        return choice;
    }
    const QString user = url.userName(QUrl::FullyDecoded);
    const QString password = url.password(QUrl::FullyDecoded);
    const quint16 port = quint16(url.port(defaultProxyPort));
    if (scheme == QLatin1String("http")) {
        choice.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, url.host(QUrl::FullyDecoded), port, user, password);
    } else if (scheme == QLatin1String("socks5") || scheme == QLatin1String("socks5h")) {
        choice.proxy = QNetworkProxy(QNetworkProxy::Socks5Proxy, url.host(QUrl::FullyDecoded), port, user, password);
        // socks5h leaves the name to the proxy; socks5 looks it up here.
        if (scheme == QLatin1String("socks5"))
            choice.proxy.setCapabilities(choice.proxy.capabilities() & ~QNetworkProxy::HostNameLookupCapability);
    } else {
        choice.route = Route::Unusable;
        choice.proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    }
    return choice;
}

void ServerProxyPolicy::makeDirectTheApplicationDefault()
{
    // Qt's default asks the system for every socket that names no proxy:
    // the environment as libproxy reads it, HTTP_PROXY in capitals
    // included, and for a UDP socket's bind too, which a SOCKS proxy turns
    // into a UDP ASSOCIATE that blocks the thread for a round trip. The
    // web view's engine follows this default as well.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

bool ServerProxyPolicy::isEncryptedScheme(const QString &scheme)
{
    return scheme == QLatin1String("zintus") || scheme == QLatin1String("wss") || scheme == QLatin1String("https")
           || scheme == QLatin1String("ssl") || scheme == QLatin1String("tunnels");
}

QString ServerProxyPolicy::proxyVariable(const QString &scheme, const QProcessEnvironment &environment)
{
    // curl does not read HTTP_PROXY in capitals: a web server's CGI
    // environment puts a request's "Proxy:" header there.
    QString value = isEncryptedScheme(scheme) ? valueOf(environment, "https_proxy", "HTTPS_PROXY")
                                              : valueOf(environment, "http_proxy");
    if (value.isEmpty())
        value = valueOf(environment, "all_proxy", "ALL_PROXY");
    // As Qt reads the environment: a system that names only an HTTP proxy
    // sends every link through it.
    if (value.isEmpty())
        value = valueOf(environment, "http_proxy");
    return value;
}

ServerProxyPolicy::Choice ServerProxyPolicy::fromSystemSettings(const QUrl &url)
{
    const QNetworkProxyQuery query(url.host(QUrl::FullyDecoded), url.port(), QString(),
                                   QNetworkProxyQuery::TcpSocket);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
    for (const QNetworkProxy &proxy : proxies) {
        if (proxy.type() == QNetworkProxy::NoProxy)
            return Choice();
        if (proxy.type() != QNetworkProxy::HttpProxy && proxy.type() != QNetworkProxy::Socks5Proxy)
            continue;
        Choice choice;
        choice.route = Route::ThroughProxy;
        choice.proxy = proxy;
        choice.name = QStringLiteral("%1://%2:%3")
                              .arg(proxy.type() == QNetworkProxy::HttpProxy ? QStringLiteral("http")
                                                                           : QStringLiteral("socks5"),
                                   proxy.hostName())
                              .arg(proxy.port());
        return choice;
    }
    return Choice();
}
