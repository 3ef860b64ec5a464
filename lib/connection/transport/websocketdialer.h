#ifndef WEBSOCKETDIALER_H
#define WEBSOCKETDIALER_H

#include "connection/transport/addressrace.h"
#include "connection/transport/linklookup.h"

#include <QUrl>

#include <functional>

class QWebSocket;

// Opens a WebSocket to a server after LinkLookup has found what Qt would
// otherwise look up itself. Given a name, QWebSocket would look it up again
// (as long again, with a slow name server) and walk its addresses with the
// system's whole connect time-out for each: it is given an address
// instead, the one found or, of several, the first to answer a race
// (AddressRace). It cannot take the link that won over and opens one of
// its own to that address. Over TLS it still checks the certificate
// against the server's name; the handshake's Host header names the
// address, as QWebSocket writes it from the URL and adds a Host given in
// the request as a second one.
class WebSocketDialer : public QObject
{
    Q_OBJECT

public:
    // The lookups found nothing, or no address could be reached.
    using Failed = std::function<void(QAbstractSocket::SocketError error, const QString &errorText)>;

    explicit WebSocketDialer(QWebSocket *socket, QObject *parent = nullptr);

    void dial(const QUrl &url, const QNetworkProxy &proxy, const Failed &failed);
    // Nothing more is looked up or tried; the WebSocket is left to its owner.
    void abort();
    bool isDialing() const { return m_lookup.isLookingUp() || m_race.isRunning(); }

signals:
    // The WebSocket is opening.
    void opened();

private:
    void found(const LinkLookup::Target &target);
    void open(const QHostAddress &address);
    void fail(QAbstractSocket::SocketError error, const QString &errorText);

    QWebSocket *m_socket = nullptr;
    LinkLookup m_lookup;
    AddressRace m_race;
    QUrl m_url;
    Failed m_failed;
};

#endif // WEBSOCKETDIALER_H
