#ifndef SERVERPROXYPOLICY_H
#define SERVERPROXYPOLICY_H

#include <QHostAddress>
#include <QList>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

// Whether a link to a server goes through a proxy, and through which one.
// Every socket that the program opens towards a server, a tunnel proxy or
// an outside web service takes its proxy from here; Qt's application-wide
// default is no proxy, so that everything else (discovery, the home
// network, this machine) goes direct.
//
// A server in the home network is reached directly whatever the system
// says: addresses of loopback, link-local, private and shared ranges (10/8,
// 172.16/12, 192.168/16, 100.64/10, fc00::/7), names of one label and names
// under ".local", ".localhost", ".lan", ".home.arpa" or ".internal". A
// proxy on the way to such an address cannot reach it, or would see the
// session in the clear. Any other name that a proxy would carry is looked
// up first (ServerRouteLookup): one that names an address of those ranges
// (a router's own domain, say) is reached directly too.
//
// Other links honour the system proxy as the environment names it:
// https_proxy / HTTPS_PROXY for encrypted links, http_proxy for plain ones,
// then all_proxy / ALL_PROXY, then http_proxy for every link. no_proxy
// (or NO_PROXY) is read as curl reads it: "*" alone for every host, exact
// host names, domain suffixes (with or without a leading dot or "*."),
// exact addresses and CIDR ranges, each optionally with ":port". When the
// environment names no proxy at all, the desktop's settings are asked.
class ServerProxyPolicy
{
public:
    enum class Route {
        Direct,
        ThroughProxy,
        // The environment names a proxy that cannot be used (a scheme other
        // than http, socks5 or socks5h): the link is not opened rather than
        // opened around the proxy that the user set.
        Unusable
    };

    struct Choice {
        Route route = Route::Direct;
        // NoProxy for a direct link, the proxy otherwise.
        QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        // The proxy as messages name it, without credentials
        // ("http://proxy.example:3128"); empty for a direct link.
        QString name;
    };

    // For a URL of a server ("zintu", "zintus", "ws", "wss"), of a tunnel
    // proxy ("tcp", "ssl", "ws", "wss") or of a web service ("http",
    // "https"), from the process environment.
    static Choice choose(const QUrl &url);
    // The same from the given environment; an environment without any proxy
    // variable gives a direct link here (the desktop is not asked).
    static Choice choose(const QUrl &url, const QProcessEnvironment &environment);

    // A host that is always reached directly.
    static bool isLocalHost(const QString &host);
    static bool isLocalAddress(const QHostAddress &address);
    // Whether the choice for the URL waits for the host's addresses: a name
    // that would go through a proxy.
    static bool needsLookup(const QUrl &url, const Choice &choice);
    // The choice once the name is known to stand for these addresses.
    static Choice afterLookup(const Choice &choice, const QList<QHostAddress> &addresses);
    // Whether no_proxy's value names the host (on that port, where an entry
    // names one; -1 for any).
    static bool noProxyMatches(const QString &noProxy, const QString &host, int port = -1);
    // The proxy named by a variable's value ("proxy:3128",
    // "http://user:secret@proxy:3128", "socks5h://proxy").
    static Choice proxyFromVariable(const QString &value);

    // Makes no proxy Qt's application-wide default in place of the
    // system's, so that a socket or request that chooses no proxy of its
    // own goes direct. Called at the start, before any socket exists.
    static void makeDirectTheApplicationDefault();

private:
    static bool isEncryptedScheme(const QString &scheme);
    static QString proxyVariable(const QString &scheme, const QProcessEnvironment &environment);
    static Choice fromSystemSettings(const QUrl &url);
};

#endif // SERVERPROXYPOLICY_H
