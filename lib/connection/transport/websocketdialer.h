#ifndef WEBSOCKETDIALER_H
#define WEBSOCKETDIALER_H

#include "connection/transport/addressrace.h"
#include "connection/transport/linklookup.h"

#include <QUrl>

#include <functional>

class QWebSocket;

// Opens a WebSocket to a server after LinkLookup has found what Qt would
// otherwise look up itself. The opening request names the server's name
// (a front that serves several sites on one port routes by it, and over TLS
// the certificate is checked against it), so the WebSocket is opened by
// name wherever the name's first address answers: a name with one address,
// or several whose race (AddressRace) the first address won. QWebSocket
// then finds the name's addresses in Qt's host cache, where NameLookup
// left them, and connects to the first.
//
// Only when an earlier address failed is the WebSocket opened on the
// address that answered: given the name, it would try the dead address
// again for the system's whole connect time-out. Its request then names
// the address (QWebSocket writes Host from the URL and sends a Host of the
// request as a second line), which the log says; over TLS the certificate
// is still checked against the name, and the name goes out as SNI.
// QWebSocket cannot take the race's link over: it opens one of its own.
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

    // The HTTP status ("404 Not Found") with which the server's address
    // answered the WebSocket's opening request, when that is the error the
    // WebSocket just signalled; empty otherwise.
    static QString refusedUpgrade(const QWebSocket *socket, QAbstractSocket::SocketError error);
    // The same in words, for the log and the owner's error text.
    static QString refusedUpgradeText(const QString &status);

signals:
    // The WebSocket is opening.
    void opened();

private:
    void found(const LinkLookup::Target &target);
    void open(const QUrl &url);
    void openAt(const QHostAddress &address);
    void fail(QAbstractSocket::SocketError error, const QString &errorText);

    QWebSocket *m_socket = nullptr;
    LinkLookup m_lookup;
    AddressRace m_race;
    QUrl m_url;
    Failed m_failed;
};

#endif // WEBSOCKETDIALER_H
