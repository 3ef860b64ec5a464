#ifndef ZINTUTRANSPORTINTERFACE_H
#define ZINTUTRANSPORTINTERFACE_H

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QUrl>

// One link to one server URL, passing raw bytes both ways. A transport serves
// one attempt: its owner creates it per attempt and deletes it (deferred)
// once the attempt failed, the link dropped or it is no longer wanted.
//
// connect() and disconnect() hide QObject's functions of the same names:
// a call of disconnect() on a transport always closes the link. Signal
// connections are made with QObject::connect spelt out.
class ZintuTransportInterface : public QObject
{
    Q_OBJECT

public:
    enum ConnectionState {
        ConnectionStateDisconnected = 0,
        ConnectionStateConnecting = 1,
        ConnectionStateConnected = 2
    };
    Q_ENUM(ConnectionState)

    explicit ZintuTransportInterface(QObject *parent = nullptr);
    ~ZintuTransportInterface() override;

    // False when this transport cannot handle the URL; otherwise an attempt
    // has started and its outcome is signalled later.
    virtual bool connect(const QUrl &url) = 0;
    virtual QUrl url() const = 0;
    virtual void disconnect() = 0;
    virtual ConnectionState connectionState() const = 0;
    virtual void sendData(const QByteArray &data) = 0;
    // Only effective when called while sslErrors() is being emitted.
    virtual void ignoreSslErrors(const QList<QSslError> &errors);
    virtual bool isEncrypted() const;
    virtual QSslCertificate serverCertificate() const;
    // The socket is connected and waits for the peer's side of the TLS
    // handshake: a peer that never answers it speaks no TLS.
    virtual bool awaitingTlsHandshake() const;
    // The link has not started yet: the transport is still finding out
    // whether it goes through a proxy (the server's name is being looked
    // up, within a bound of its own). routeChosen() follows.
    virtual bool choosingRoute() const;
    // The link goes through a proxy that has not opened the way to the
    // server yet: the proxy has not taken the connection, or has not
    // answered the request for the tunnel.
    virtual bool awaitingProxy() const;
    // The largest message accepted, for transports that assemble messages
    // themselves; a larger one ends the link after receiveLimitExceeded().
    // Byte-stream transports leave the limit to their owner.
    virtual void setMaximumMessageSize(qint64 size);
    // The most this link may hold to be written (see WriteBacklog); past it
    // the link fails with a time-out error, as a peer that does not answer.
    virtual void setWriteLimit(qint64 bytes);
    // While paused the transport takes nothing more from its link, so that
    // the network's flow control holds the server back. False from a
    // transport that cannot do so and goes on delivering: its owner must
    // bound what it keeps.
    virtual bool setReadingPaused(bool paused);
    // Asks the peer for a sign of life on a link that has been quiet; true
    // when the transport can (the answer comes as peerAnswered()), false
    // when its owner must ask through the protocol instead.
    virtual bool probePeer();
    // The proxy this link goes through, as messages name it; empty for a
    // direct link.
    virtual QString proxyName() const;
    // The last error as the link's socket put it ("Proxy denied
    // connection"); empty when it said nothing.
    virtual QString errorText() const;
    // The HTTP status with which the server's address answered the link's
    // opening request instead of taking the link ("404 Not Found" to a
    // WebSocket request: a front that serves other sites there); empty when
    // it did not.
    virtual QString refusedUpgrade() const;

signals:
    // The link starts now, directly or through a proxy; emitted also from
    // within connect() when there was nothing to find out.
    void routeChosen();
    // The link is up and data may be sent; on TLS links once the handshake
    // has completed.
    void connected();
    // The link went down, or an attempt ended without a link.
    void disconnected();
    void error(QAbstractSocket::SocketError error);
    void sslErrors(const QList<QSslError> &errors);
    // Bytes exactly as received; message boundaries are not kept.
    void dataReady(const QByteArray &data);
    // The server sent a message above the maximum size; disconnected()
    // follows.
    void receiveLimitExceeded();
    // The peer answered probePeer().
    void peerAnswered();
};

#endif // ZINTUTRANSPORTINTERFACE_H
