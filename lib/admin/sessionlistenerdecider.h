#ifndef SESSIONLISTENERDECIDER_H
#define SESSIONLISTENERDECIDER_H

#include <QObject>
#include <QString>
#include <QUrl>

class ServerConfigurations;

// Which listener this session came in through: that one is never deleted,
// nor changed so that it no longer lets the session in. The configuration
// manager refuses such requests; the pages ask the same questions to mark
// the listener and say why before anything is sent.
//
// A listener is named by its kind, as the pages name their sections:
// "tcp", "webSocket", "web", "mqtt" or "tunnelProxy".
class SessionListenerDecider : public QObject
{
    Q_OBJECT

public:
    explicit SessionListenerDecider(QObject *parent = nullptr);

    // Whether a session at sessionUrl may have come in through this
    // listener. Where the URL cannot tell (a host name against a listener on
    // one address, a URL without a port) it says yes: refusing a deletion
    // costs less than cutting the session that asked for it.
    Q_INVOKABLE static bool carriesSession(const QUrl &sessionUrl, const QString &kind, const QString &address,
                                           int port, bool sslEnabled);
    // Whether the session may come in through any listener of the list:
    // one carries it, or one is of the session's kind and encryption where
    // none is seen to carry it.
    Q_INVOKABLE static bool anyCarriesSession(const QUrl &sessionUrl, const QString &kind,
                                              const ServerConfigurations *configurations);

    // Whether the listed listener of that id may be the session's way in:
    // it carries the session, or none of the list is seen to and it is the
    // last one of the session's kind and encryption. A port mapping or a
    // relay in front of the server hides which listener the session reached,
    // and deleting the last one that can carry it would leave none.
    Q_INVOKABLE static bool mayCarrySession(const QUrl &sessionUrl, const QString &kind,
                                            const ServerConfigurations *configurations, const QString &id);

    // Whether storing these values for the listed listener of that id would
    // take the session's way in away. One whose carrying is only assumed
    // keeps its address, port and encryption; a new id cuts nothing.
    Q_INVOKABLE static bool changeCutsSession(const QUrl &sessionUrl, const QString &kind,
                                              const ServerConfigurations *configurations, const QString &id,
                                              const QString &address, int port, bool sslEnabled);

private:
    // Whether a listener of the list is seen to carry the session.
    static bool seenCarrying(const QUrl &sessionUrl, const QString &kind, const ServerConfigurations *configurations);
};

#endif // SESSIONLISTENERDECIDER_H
