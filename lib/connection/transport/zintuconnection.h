#ifndef ZINTUCONNECTION_H
#define ZINTUCONNECTION_H

#include "connection/hosts/connection.h"
#include "connection/hosts/zintuhost.h"
#include "connection/transport/certificatetrust.h"
#include "connection/transport/linklivenesswatch.h"

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>

#include <functional>

class NetworkInformationSource;
class NetworkReachabilityMonitor;
class ZintuTransportInterface;
class ZintuTransportInterfaceFactory;

// Turns "connect to this host" into one working transport: picks the host's
// connections worth trying for the bearers available now, races a transport
// for each, keeps the first that connects, moves to another live transport
// when the current one drops, and retries after the last one failed: 500 ms
// at first, then twice as long after each retry that failed, up to 30 s, or
// up to 10 s while a window shows the wait (someone is looking at it).
class ZintuConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ZintuHost *currentHost READ currentHost WRITE setCurrentHost NOTIFY currentHostChanged)
    Q_PROPERTY(Connection *currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    Q_PROPERTY(BearerTypes availableBearerTypes READ availableBearerTypes NOTIFY availableBearerTypesChanged)
    Q_PROPERTY(ConnectionStatus connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)
    Q_PROPERTY(QString failedProxy READ failedProxy NOTIFY connectionStatusChanged)
    Q_PROPERTY(QString failedProxyReason READ failedProxyReason NOTIFY connectionStatusChanged)
    Q_PROPERTY(QString refusedUpgrade READ refusedUpgrade NOTIFY connectionStatusChanged)
    Q_PROPERTY(ConnectionStatus lastFailure READ lastFailure NOTIFY lastFailureChanged)
    Q_PROPERTY(int secondsUntilRetry READ secondsUntilRetry NOTIFY secondsUntilRetryChanged)
    Q_PROPERTY(bool windowVisible READ windowVisible WRITE setWindowVisible NOTIFY windowVisibleChanged)

public:
    // The kinds of network this device has available (not the kind of one
    // connection, which is Connection::BearerType).
    enum BearerType {
        BearerTypeNone = 0,
        BearerTypeEthernet = 1,
        BearerTypeWiFi = 2,
        BearerTypeMobileData = 4,
        BearerTypeBluetooth = 8,
        BearerTypeAll = 15
    };
    Q_ENUM(BearerType)
    Q_DECLARE_FLAGS(BearerTypes, BearerType)
    Q_FLAG(BearerTypes)

    enum ConnectionStatus {
        ConnectionStatusUnconnected = 0,
        ConnectionStatusConnecting,
        ConnectionStatusNoBearerAvailable,
        ConnectionStatusBearerFailed,
        ConnectionStatusHostNotFound,
        ConnectionStatusConnectionRefused,
        ConnectionStatusRemoteHostClosed,
        ConnectionStatusTimeout,
        ConnectionStatusSslError,
        ConnectionStatusSslUntrusted,
        ConnectionStatusUnknownError,
        // Declared for the user interface; whether a link is up is told by
        // connected.
        ConnectionStatusConnected,
        // The proxy that the system names for the server could not be
        // reached or refused the link; failedProxy names it.
        ConnectionStatusProxyFailed,
        // The port took the connection but the TLS handshake never
        // completed: something there speaks no TLS.
        ConnectionStatusNoTls,
        // The server's address answered the WebSocket request with an HTTP
        // status instead of taking the link; refusedUpgrade says which.
        ConnectionStatusUpgradeRefused
    };
    Q_ENUM(ConnectionStatus)

    explicit ZintuConnection(QObject *parent = nullptr);
    // Whether a connection of that bearer can be reached over the device's
    // available bearers.
    static bool isConnectionBearerAvailable(Connection::BearerType connectionBearerType, BearerTypes available);

    // Reads the available bearers from source, and takes ownership of it.
    explicit ZintuConnection(NetworkInformationSource *source, QObject *parent = nullptr);
    ~ZintuConnection() override;

    // Takes ownership; the factory serves each of its schemes, replacing an
    // earlier factory for the same scheme.
    void registerTransport(ZintuTransportInterfaceFactory *factory);
    // The factory that serves the scheme, or null; it stays the connection
    // manager's.
    ZintuTransportInterfaceFactory *transportFactory(const QString &scheme) const;

    // What closeLink() does after closing.
    enum class AfterClose { RetryLater, WaitForUser };

    // connection, when given, is the only one tried while its bearer is
    // available. Naming the current host again while it has no link tries
    // it now.
    Q_INVOKABLE void connectToHost(ZintuHost *host, Connection *connection = nullptr);
    Q_INVOKABLE void disconnectFromHost();
    // Closes the link and every attempt but keeps the host: its owner gave
    // up on what this link brought. RetryLater tries the host again at the
    // reconnect pace; WaitForUser only once connectToHost() names it again.
    void closeLink(AfterClose after);

    // The next retry comes after the first delay again.
    void resetReconnectDelay();
    // The server on the link has proved to be the one expected: the attempt
    // succeeded. The retries start at the first delay again (not before: a
    // link that is closed again right after it came up keeps slowing them
    // down), and the last failure is over. With keepPace the retries go on
    // at the pace reached: the server answers but its session fails anyway.
    void attemptSucceeded(bool keepPace = false);
    // The wait before the next retry.
    int reconnectDelay() const;
    // 500 ms and 30 s unless set (tests shorten them). The longest wait
    // while a window is visible is the shorter of maximumMs and
    // visibleMaximumMs (10 s unless set).
    void setReconnectDelays(int firstMs, int maximumMs, int visibleMaximumMs = 10000);

    // Whether a window of the program is on screen: a person waiting for
    // the server sees the countdown, so the retries stay close together.
    bool windowVisible() const;
    void setWindowVisible(bool visible);
    // Whole seconds (rounded up) until the next retry; -1 when none waits.
    int secondsUntilRetry() const;
    // The retry that waits runs now. Nothing while a link is up or being
    // tried, or while a certificate waits for the user.
    Q_INVOKABLE void tryNow();

    // How long the current link may stay silent before the peer is asked
    // for a sign of life, and how long the answer may take before the link
    // counts as lost (30 s and 15 s unless set; zero turns it off).
    void setLivenessTimes(int idleMs, int answerMs);

    // How long an attempt may take from the start of its link to the
    // server's reply to the handshake (15 s unless set): the socket's
    // connect (through the proxy's tunnel, where one is on the way), TLS, a
    // WebSocket upgrade or a tunnel's registration, then the session's own
    // handshake. The lookup that decides whether the link goes through a
    // proxy comes before and is bounded by itself (ServerRouteLookup). An
    // attempt whose link is not up by then fails and is retried like any
    // other; one that still waits for its proxy fails as a failure at the
    // proxy.
    static constexpr int DefaultHandshakeTimeoutMs = 15000;
    void setHandshakeTimeout(int milliseconds);
    int handshakeTimeout() const;
    // What is left of that time for the current link; it counts from the
    // attempt's start, or from the moment a link already up took over.
    int remainingHandshakeTime() const;

    // Passed on to the current transport, and to each new one. False when
    // the current transport cannot pause.
    bool setReadingPaused(bool paused);
    void setMaximumMessageSize(qint64 size);

    bool connected() const;
    ZintuHost *currentHost() const;
    // The connection the caller of connectToHost() chose, tried first; null
    // when the best one is picked.
    Connection *preferredConnection() const;
    void setCurrentHost(ZintuHost *host);
    Connection *currentConnection() const;
    BearerTypes availableBearerTypes() const;
    ConnectionStatus connectionStatus() const;
    // Why the last attempt failed (a status of a failure), kept while the
    // attempts after it run, so that the wait can still name the reason;
    // ConnectionStatusUnconnected when none failed since the host was set
    // or since the last attempt that succeeded. A link that was up and
    // drops is no failed attempt.
    ConnectionStatus lastFailure() const;
    // The proxy of the last failure through one ("http://proxy:3128"), with
    // ConnectionStatusProxyFailed as the status or as the last failure;
    // empty otherwise.
    QString failedProxy() const;
    // What the proxy said, in the socket's words ("Proxy denied
    // connection"), or that it said nothing in time, with failedProxy;
    // empty when it said nothing else.
    QString failedProxyReason() const;
    // The HTTP status of the last refused WebSocket request ("404 Not
    // Found"), with ConnectionStatusUpgradeRefused as the status or as the
    // last failure; empty otherwise.
    QString refusedUpgrade() const;

    void sendData(const QByteArray &data);
    bool isEncrypted() const;
    QSslCertificate sslCertificate() const;

    // Where the certificate pinned for a server is read (its PEM, empty when
    // none), for the faults that only a pin can vouch for; and whether a
    // certificate is pinned for any server, for an address whose server is
    // not known yet.
    void setPinnedCertificates(const std::function<QByteArray(const QUuid &serverUuid)> &pinnedPem,
                               const std::function<bool(const QByteArray &pem)> &pinnedForAnyServer);
    // The user trusts this certificate for the current host, also before
    // its server is known by uuid; forgotten with the host.
    void trustCertificate(const QSslCertificate &certificate);
    bool isTrustedByUser(const QSslCertificate &certificate) const;
    // Nothing is tried until connectToHost() names the host again: the
    // session gave up on a link, or a certificate waits for the user.
    bool waitingForUser() const;

signals:
    void availableBearerTypesChanged();
    // Declared for the user interface; pinning belongs to the JSON-RPC client.
    void verifyConnectionCertificate(const QString &url, const QStringList &issuerInfo,
                                     const QByteArray &fingerprint, const QByteArray &pem);
    void currentHostChanged();
    void connectedChanged(bool connected);
    void connectionStatusChanged();
    void currentConnectionChanged();
    // Emitted from the event loop, never from inside a transport.
    void dataAvailable(const QByteArray &data);
    // The current transport refused a message above the maximum size; the
    // link goes down next.
    void receiveLimitExceeded();
    // A certificate with faults that the user must vouch for (or, with
    // ChangedPin, another than the one pinned): every attempt was closed,
    // and nothing is retried until the host is named again.
    void certificateQuestion(const QSslCertificate &certificate, const CertificateTrust::Decision &decision);
    // The current link has been silent and its transport cannot ask the
    // peer by itself: the owner sends a cheap request of its protocol.
    void livenessProbeWanted();
    // The peer of the current link was asked for a sign of life.
    void livenessProbeSent();
    void secondsUntilRetryChanged();
    void windowVisibleChanged();
    void lastFailureChanged();

private:
    struct Candidate {
        ZintuTransportInterface *transport = nullptr;
        QPointer<Connection> connection;
        // Started while the application was in the background, or before it
        // went there: such an attempt may hang on a network that has gone.
        bool stale = false;
        QElapsedTimer started;
    };

    void initialize();
    void connectInternal(ZintuHost *host);
    void connectInternal(Connection *connection);
    bool isConnectionBearerAvailable(Connection::BearerType connectionBearerType) const;

    int candidateIndex(const ZintuTransportInterface *transport) const;
    bool hasCandidateFor(const Connection *connection) const;
    // Takes the transport out of the race and deletes it later; nothing when
    // it is not (or no longer) a candidate.
    void discardCandidate(ZintuTransportInterface *transport);
    void discardAllTransports();
    // Closes a link still open politely (a WebSocket close frame, a TLS
    // close_notify), without hearing its closing signals, and deletes the
    // transport later.
    void retireTransport(ZintuTransportInterface *transport);
    // Ends every link politely, as retiring does, without a word to those
    // who follow this manager: the program is quitting.
    void closeLinksQuietly();
    void closeLinksAtQuit();
    void onLinkLost(ZintuTransportInterface *transport);
    // Fails the attempts whose link did not come up in time.
    void expireAttempts();
    void startAttemptTimer();
    // A candidate that will not make it: out of the race, and the retry is
    // scheduled once none is left.
    void failCandidate(ZintuTransportInterface *transport, ConnectionStatus status, const QString &reason);
    void setConnectionStatus(ConnectionStatus status);
    // An attempt failed for that reason (none: the last failure is over).
    void setLastFailure(ConnectionStatus failure);
    void setPreferredConnection(Connection *connection);
    void startReconnectTimer();
    void stopReconnectTimer();
    // The longest wait between retries as things are now.
    int reconnectDelayCap() const;
    // Ticks at each whole second of the wait, for the countdown.
    void followCountdown();
    // A failed attempt or a selection that found nothing: the first since
    // the last success is a warning, the others are only counted.
    void logFailure(const QString &text);

    void onSslErrors(ZintuTransportInterface *transport, const QList<QSslError> &errors);
    void onError(ZintuTransportInterface *transport, QAbstractSocket::SocketError error);
    void onRouteChosen(ZintuTransportInterface *transport);
    void onConnected(ZintuTransportInterface *transport);
    void onDisconnected(ZintuTransportInterface *transport);
    void onDataAvailable(ZintuTransportInterface *transport, const QByteArray &data);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onReconnectTimeout();
    void onAvailableBearerTypesUpdated();
    void hostConnectionsUpdated();
    void onCurrentHostDestroyed();

    CertificateTrust::Pin pinFor(const QSslCertificate &certificate) const;

    static ConnectionStatus statusForSocketError(QAbstractSocket::SocketError error);
    static bool isProxyError(QAbstractSocket::SocketError error);
    static bool isTlsError(QAbstractSocket::SocketError error);
    // A status that says why an attempt or a link failed.
    static bool isFailure(ConnectionStatus status);
    static bool isInBackground(Qt::ApplicationState state);

    ConnectionStatus m_connectionStatus = ConnectionStatusUnconnected;
    ConnectionStatus m_lastFailure = ConnectionStatusUnconnected;
    QString m_failedProxy;
    QString m_failedProxyReason;
    QString m_refusedUpgrade;
    Qt::ApplicationState m_applicationState = Qt::ApplicationInactive;
    bool m_waitingForUser = false;
    bool m_quitting = false;
    bool m_readingPaused = false;
    qint64 m_maximumMessageSize = -1;
    int m_firstReconnectDelay = 500;
    int m_maximumReconnectDelay = 30000;
    int m_visibleMaximumReconnectDelay = 10000;
    bool m_windowVisible = false;
    int m_reconnectDelay = 500;
    int m_failuresInARow = 0;
    NetworkReachabilityMonitor *m_reachabilityMonitor = nullptr;
    QHash<QString, ZintuTransportInterfaceFactory *> m_transportFactories;
    // Every transport created and not yet discarded, the current one
    // included, in the order they were started.
    QList<Candidate> m_candidates;
    ZintuTransportInterface *m_currentTransport = nullptr;
    QPointer<ZintuHost> m_currentHost;
    QPointer<Connection> m_preferredConnection;
    QMetaObject::Connection m_preferredConnectionWatch;
    QTimer m_reconnectTimer;
    QTimer m_countdownTimer;
    int m_handshakeTimeout = DefaultHandshakeTimeoutMs;
    QTimer m_attemptTimer;
    std::function<QByteArray(const QUuid &)> m_pinnedPem;
    std::function<bool(const QByteArray &)> m_pinnedForAnyServer;
    QList<QSslCertificate> m_trustedCertificates;
    LinkLivenessWatch m_livenessWatch;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZintuConnection::BearerTypes)

#endif // ZINTUCONNECTION_H
