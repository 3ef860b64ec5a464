#ifndef SOCKETDIALER_H
#define SOCKETDIALER_H

#include "connection/transport/addressrace.h"
#include "connection/transport/linklookup.h"

#include <QSslSocket>

#include <functional>

// Connects a socket to a server, directly or through a proxy, after
// LinkLookup has found what Qt would otherwise look up itself: Qt is given
// addresses only. The server's addresses are raced (AddressRace) and the
// socket takes over the link that came up first; TLS then starts on it and
// checks the certificate against the server's name all the same.
//
// While addresses are raced the socket stays unconnected and says nothing:
// an address that fails is not the link's failure. The owner hears
// connected() from here, not from the socket, and the failure of the last
// address through the Failed callback.
class SocketDialer : public QObject
{
    Q_OBJECT

public:
    // The lookups found nothing (LinkLookup::Target says how), or no
    // address could be reached.
    using Failed = std::function<void(QAbstractSocket::SocketError error)>;

    explicit SocketDialer(QSslSocket *socket, QObject *parent = nullptr);

    void dial(const QString &host, quint16 port, const QNetworkProxy &proxy, bool encrypted, const Failed &failed);
    // Nothing more is looked up or tried; the socket is left to its owner.
    // True when addresses were being raced: the attempt ends here, where
    // the socket would have said so had it been connecting.
    bool abort();
    // Looking up, or racing addresses.
    bool isDialing() const { return m_lookup.isLookingUp() || m_race.isRunning(); }
    // Why the lookups failed, or the last address; empty while they have not.
    QString errorText() const { return m_errorText; }

signals:
    // The socket is connected (its TLS handshake still to come).
    void connected();

private:
    void found(const LinkLookup::Target &target);
    void takeOver(QTcpSocket *link);
    void fail(QAbstractSocket::SocketError error);

    QSslSocket *m_socket = nullptr;
    LinkLookup m_lookup;
    AddressRace m_race;
    QString m_host;
    quint16 m_port = 0;
    bool m_encrypted = false;
    bool m_takingOver = false;
    QString m_errorText;
    Failed m_failed;
};

#endif // SOCKETDIALER_H
