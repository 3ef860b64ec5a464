#ifndef LISTENERTEXTS_H
#define LISTENERTEXTS_H

#include <QObject>
#include <QString>

class ZintuConfiguration;

// The words of the settings pages that change the ways into the server: why
// the listener of this session stays (SessionListenerDecider tells which one
// that is), why the server refused a change, what a listener's address lets
// in; and what a new listener starts with.
//
// A listener is named by its kind, as the pages name their sections:
// "tcp", "webSocket", "web", "mqtt" or "tunnelProxy".
class ListenerTexts : public QObject
{
    Q_OBJECT

public:
    explicit ListenerTexts(QObject *parent = nullptr);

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
};

#endif // LISTENERTEXTS_H
