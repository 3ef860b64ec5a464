#ifndef SOCKETDIALER_H
#define SOCKETDIALER_H

#include "connection/transport/linklookup.h"

#include <QSslSocket>
#include <QTimer>

#include <functional>

// Connects a socket to a server, directly or through a proxy, after
// LinkLookup has found what Qt would otherwise look up itself: Qt is given
// addresses only. The server's addresses are tried in order, the next when
// one cannot be reached; TLS checks the certificate against the server's
// name all the same.
//
// The socket's owner hears the socket as before, but for one thing: the
// failure of an address that is followed by the next is not the link's.
// The owner asks triesNextAddress() first in its handlers of the socket's
// errorOccurred() and of its stateChanged() to UnconnectedState, and lets
// pass what it says yes to.
class SocketDialer : public QObject
{
    Q_OBJECT

public:
    // The lookups found nothing (LinkLookup::Target says how).
    using Failed = std::function<void(QAbstractSocket::SocketError error)>;

    explicit SocketDialer(QSslSocket *socket, QObject *parent = nullptr);

    void dial(const QString &host, quint16 port, const QNetworkProxy &proxy, bool encrypted, const Failed &failed);
    // Nothing more is looked up or tried; the socket is left to its owner.
    void abort();
    // Looking up, or between two addresses.
    bool isDialing() const { return m_lookup.isLookingUp() || m_nextAddress.isActive(); }
    bool triesNextAddress();
    // Why the lookups failed; empty while they have not.
    QString errorText() const { return m_errorText; }

private:
    void found(const LinkLookup::Target &target);
    void connectToNextAddress();

    QSslSocket *m_socket = nullptr;
    LinkLookup m_lookup;
    QTimer m_nextAddress;
    QString m_host;
    quint16 m_port = 0;
    bool m_encrypted = false;
    QList<QHostAddress> m_addresses;
    QString m_errorText;
    Failed m_failed;
};

#endif // SOCKETDIALER_H
