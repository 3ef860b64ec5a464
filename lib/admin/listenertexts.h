#ifndef LISTENERTEXTS_H
#define LISTENERTEXTS_H

#include <QObject>
#include <QString>
#include <QUrl>

class ServerConfigurations;
class ZintuConfiguration;

// What the settings pages need to know before they change the ways into the
// server: which listener this session came in through (that one is never
// deleted from here, nor changed so that it no longer lets the session in),
// what a listener's address lets in, and what a new listener starts with.
//
// A listener is named by its kind, as the pages name their sections:
// "tcp", "webSocket", "web", "mqtt" or "tunnelProxy".
class ListenerTexts : public QObject
{
    Q_OBJECT

public:
    explicit ListenerTexts(QObject *parent = nullptr);

    // Whether a session at sessionUrl may have come in through this
    // listener. Where the URL cannot tell (a host name against a listener on
    // one address, a URL without a port) it says yes: refusing a deletion
    // costs less than cutting the session that asked for it.
    Q_INVOKABLE static bool carriesSession(const QUrl &sessionUrl, const QString &kind, const QString &address,
                                           int port, bool sslEnabled);
    // Whether any listener of the list may carry the session.
    Q_INVOKABLE static bool anyCarriesSession(const QUrl &sessionUrl, const QString &kind,
                                              ServerConfigurations *configurations);
    // Why the page will not delete or cut the listener of this session.
    Q_INVOKABLE QString inUseText(const QString &kind) const;

    // Why the server refused to store or delete a listener or an MQTT
    // policy, from its error key; empty for no error and for a refusal that
    // named no reason ("ConfigurationErrorUnknown").
    Q_INVOKABLE QString refusalText(const QString &configurationError) const;

    // What an address opens the listener to, and what passes there without
    // a login or encryption; empty for an address only the server itself
    // reaches.
    Q_INVOKABLE QString exposureText(const QString &address, bool authenticationEnabled, bool sslEnabled) const;

    // A new listener is encrypted where the server can encrypt: when one of
    // its listeners already is, or this session is.
    Q_INVOKABLE static bool encryptionOffered(ZintuConfiguration *configuration, bool sessionEncrypted);

    static bool isLoopback(const QString &address);
};

#endif // LISTENERTEXTS_H
