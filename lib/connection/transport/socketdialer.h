#ifndef SOCKETDIALER_H
#define SOCKETDIALER_H

#include "connection/transport/addressrace.h"
#include "connection/transport/linklookup.h"

#include <QSslSocket>

#include <functional>

// Opens a link to a server, directly or through a proxy, after LinkLookup
// has found what Qt would otherwise look up itself: Qt is given addresses
// only, or a name that the proxy looks up. The server's addresses are raced
// (AddressRace) with sockets of the link's own kind, and the socket that
// connected first is the link: it is handed to the owner as it is, whatever
// it went through. Over TLS the handshake then starts on it and checks the
// certificate against the server's name, which it also names to the server
// (SNI).
//
// While addresses are raced the owner has no socket yet and hears nothing:
// an address that fails is not the link's failure. It hears connected()
// with its socket, and the failure of the last address through the Failed
// callback.
class SocketDialer : public QObject
{
    Q_OBJECT

public:
    // The lookups found nothing (LinkLookup::Target says how), or no
    // address could be reached.
    using Failed = std::function<void(QAbstractSocket::SocketError error)>;

    explicit SocketDialer(QObject *parent = nullptr);

    void dial(const QString &host, quint16 port, const QNetworkProxy &proxy, bool encrypted, const Failed &failed);
    // Nothing more is looked up or tried. True when a link was being
    // opened: the attempt ends here, without a word from any socket.
    bool abort();
    // Looking up, or opening the link.
    bool isDialing() const { return m_lookup.isLookingUp() || m_race.isRunning(); }
    // Why the lookups failed, or the last address; empty while they have not.
    QString errorText() const { return m_errorText; }

signals:
    // The link is connected (its TLS handshake still to come). The receiver
    // makes the socket its own (a parent of its own) and connects to its
    // signals before returning; the handshake starts after that.
    void connected(QSslSocket *link);

private:
    void found(const LinkLookup::Target &target);
    void handOver(QSslSocket *link);
    void fail(QAbstractSocket::SocketError error);

    LinkLookup m_lookup;
    AddressRace m_race;
    QString m_host;
    quint16 m_port = 0;
    bool m_encrypted = false;
    QString m_errorText;
    Failed m_failed;
};

#endif // SOCKETDIALER_H
