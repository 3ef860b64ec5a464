/*
 * Judges from a session's URL whether the session depends on a listener, without keeping state
 * between calls. The scheme must first agree with the listener's kind and encryption;
 * carriesSession then compares port and address. mayCarrySession widens this to the whole list for
 * listeners that do not match outright, and changeCutsSession builds on both to compare stored
 * values with new ones.
 */
#include "admin/sessionlistenerdecider.h"

#include "admin/listeneraddress.h"
#include "admin/serverconfiguration.h"
#include "admin/serverconfigurations.h"

#include <QHostAddress>

#include <algorithm>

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

// Whether a listener of that kind and encryption could carry the session,
// wherever it listens.
bool ofSessionsKind(const QUrl &sessionUrl, const QString &kind, bool sslEnabled)
{
    const QString scheme = sessionUrl.scheme().toLower();
    // An empty kind is refused first: a scheme without a listener kind also yields an empty
    // string, and the two would compare equal. No scheme yields "web" or "mqtt", so those never
    // match.
    return !kind.isEmpty() && kindOfScheme(scheme) == kind && sslEnabled == encryptedScheme(scheme);
}

} // namespace

SessionListenerDecider::SessionListenerDecider(QObject *parent)
    : QObject(parent)
{
}

bool SessionListenerDecider::carriesSession(const QUrl &sessionUrl, const QString &kind, const QString &address,
                                            int port, bool sslEnabled)
{
    if (!ofSessionsKind(sessionUrl, kind, sslEnabled))
        return false;
    // QUrl gives -1 for a URL without a port, and the port then rules nothing out. With a port of
    // 4444 in the URL, a listener on 4445 is ruled out.
    if (sessionUrl.port() >= 0 && sessionUrl.port() != port)
        return false;

    const QString host = sessionUrl.host();
    if (kind == QLatin1String("tunnelProxy")) {
        // The session's URL was built from this entry's address.
        const QHostAddress proxy = ListenerAddress::literal(address);
        const QHostAddress reached = ListenerAddress::literal(host);
        // Two literals are compared as addresses, so two spellings of one IPv6 address agree. If
        // either is a name, the text decides.
        if (!proxy.isNull() && !reached.isNull())
            return proxy.isEqual(reached);
        return address.trimmed().compare(host, Qt::CaseInsensitive) == 0;
    }

    if (ListenerAddress::listensEverywhere(address))
        return true;
    const QHostAddress listening = ListenerAddress::literal(address);
    const QHostAddress reached = ListenerAddress::literal(host);
    // Comes before the loopback test below, so a host name also matches a listener on a loopback
    // address.
    if (reached.isNull() && !ListenerAddress::isLoopback(host))
        return true; // a host name: it may stand for that address
    if (ListenerAddress::isLoopback(address) || ListenerAddress::isLoopback(host))
        return ListenerAddress::isLoopback(address) && ListenerAddress::isLoopback(host);
    if (listening.isNull())
        return true; // the server listens on a name: it may be this one
    return listening.isEqual(reached);
}

bool SessionListenerDecider::anyCarriesSession(const QUrl &sessionUrl, const QString &kind,
                                               const ServerConfigurations *configurations)
{
    if (!configurations)
        return false;
    const QList<ServerConfiguration *> listeners = configurations->items();
    return std::any_of(listeners.cbegin(), listeners.cend(), [&](const ServerConfiguration *listener) {
        return ofSessionsKind(sessionUrl, kind, listener->sslEnabled());
    });
}

// The list must not be null; mayCarrySession has already found the id in it when it calls this.
bool SessionListenerDecider::seenCarrying(const QUrl &sessionUrl, const QString &kind,
                                          const ServerConfigurations *configurations)
{
    const QList<ServerConfiguration *> listeners = configurations->items();
    return std::any_of(listeners.cbegin(), listeners.cend(), [&](const ServerConfiguration *listener) {
        return carriesSession(sessionUrl, kind, listener->address(), listener->port(), listener->sslEnabled());
    });
}

bool SessionListenerDecider::mayCarrySession(const QUrl &sessionUrl, const QString &kind,
                                             const ServerConfigurations *configurations, const QString &id)
{
    const ServerConfiguration *listed = configurations ? configurations->getConfiguration(id) : nullptr;
    if (!listed || !ofSessionsKind(sessionUrl, kind, listed->sslEnabled()))
        return false;
    if (carriesSession(sessionUrl, kind, listed->address(), listed->port(), listed->sslEnabled()))
        return true;
    // The listed one was just found not to carry the session, so a hit here is another listener.
    if (seenCarrying(sessionUrl, kind, configurations))
        return false;
    // Of two such listeners neither is held back, since the other remains; a single one is.
    for (const ServerConfiguration *other : configurations->items()) {
        if (other != listed && ofSessionsKind(sessionUrl, kind, other->sslEnabled()))
            return false;
    }
    return true;
}

bool SessionListenerDecider::changeCutsSession(const QUrl &sessionUrl, const QString &kind,
                                               const ServerConfigurations *configurations, const QString &id,
                                               const QString &address, int port, bool sslEnabled)
{
    // Also makes sure that the id is in the list, which the lookup below relies on.
    if (!mayCarrySession(sessionUrl, kind, configurations, id))
        return false;
    const ServerConfiguration *listed = configurations->getConfiguration(id);
    // A listener seen to carry the session may change as long as the new values still carry it,
    // for example from one address to all of them.
    if (carriesSession(sessionUrl, kind, listed->address(), listed->port(), listed->sslEnabled()))
        return !carriesSession(sessionUrl, kind, address, port, sslEnabled);
    // Spaces around the address are no change.
    return address.trimmed() != listed->address().trimmed() || port != listed->port()
            || sslEnabled != listed->sslEnabled();
}
