#ifndef JSONRPCCLIENT_H
#define JSONRPCCLIENT_H

#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpchandshake.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/tokenstore.h"
#include "connection/session/userinfo.h"
#include "connection/transport/zintuconnection.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariantMap>

class Connection;
class NetworkInformationSource;
class ZintuHost;

// The JSON-RPC endpoint of the main connection to one server. Every manager
// talks to the server through it. It owns the connection manager and puts
// together the two halves of a session: the message pump (framing, dispatch
// of replies and notifications, pending requests, reply cache) and the
// handshake (identity, version, certificate pinning, token and login).
class JsonRpcClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ZintuConnection::BearerTypes availableBearerTypes READ availableBearerTypes NOTIFY availableBearerTypesChanged)
    Q_PROPERTY(ZintuConnection::ConnectionStatus connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)
    // The proxy that the last attempt failed at, with ConnectionStatusProxyFailed.
    Q_PROPERTY(QString failedProxy READ failedProxy NOTIFY connectionStatusChanged)
    // What it said, when it said something.
    Q_PROPERTY(QString failedProxyReason READ failedProxyReason NOTIFY connectionStatusChanged)
    Q_PROPERTY(QString refusedUpgrade READ refusedUpgrade NOTIFY connectionStatusChanged)
    // Why the last attempt failed, kept while the next ones run (see
    // ZintuConnection::lastFailure).
    Q_PROPERTY(ZintuConnection::ConnectionStatus lastFailure READ lastFailure NOTIFY lastFailureChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ZintuHost *currentHost READ currentHost NOTIFY currentHostChanged)
    Q_PROPERTY(Connection *currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    // Where the current link leads, as a person types it; empty without one.
    Q_PROPERTY(QString currentAddress READ currentAddress NOTIFY currentConnectionChanged)
    // Where the server answered before its link was lost, when the session
    // came back to the same server (by the uuid of its handshake) at another
    // address, through whichever of its entries; empty otherwise, and again
    // once that link drops or the user leaves the server.
    Q_PROPERTY(QString previousAddress READ previousAddress NOTIFY previousAddressChanged)
    Q_PROPERTY(bool initialSetupRequired READ initialSetupRequired NOTIFY initialSetupRequiredChanged)
    Q_PROPERTY(bool authenticationRequired READ authenticationRequired NOTIFY authenticationRequiredChanged)
    Q_PROPERTY(bool pushButtonAuthAvailable READ pushButtonAuthAvailable NOTIFY pushButtonAuthAvailableChanged)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticatedChanged)
    Q_PROPERTY(QString serverVersion READ serverVersion NOTIFY handshakeReceived)
    Q_PROPERTY(QString jsonRpcVersion READ jsonRpcVersion NOTIFY handshakeReceived)
    Q_PROPERTY(QUuid serverUuid READ serverUuid NOTIFY handshakeReceived)
    Q_PROPERTY(QString serverName READ serverName NOTIFY serverNameChanged)
    Q_PROPERTY(QString serverQtVersion READ serverQtVersion NOTIFY serverQtVersionChanged)
    Q_PROPERTY(QString serverQtBuildVersion READ serverQtBuildVersion NOTIFY serverQtVersionChanged)
    Q_PROPERTY(QVariantMap certificateIssuerInfo READ certificateIssuerInfo NOTIFY currentConnectionChanged)
    Q_PROPERTY(QVariantMap experiences READ experiences NOTIFY currentConnectionChanged)
    Q_PROPERTY(UserInfo::PermissionScopes permissions READ permissions NOTIFY permissionsChanged)
    Q_PROPERTY(SessionError sessionError READ sessionError NOTIFY sessionErrorChanged)
    Q_PROPERTY(QString sessionErrorText READ sessionErrorText NOTIFY sessionErrorChanged)
    // What is wrong with the certificate the user is asked about, in words;
    // empty when it only changed or was never seen.
    Q_PROPERTY(QString certificateProblem READ certificateProblem NOTIFY sessionErrorChanged)
    // How safe the current link is; both false while no link is up.
    Q_PROPERTY(bool encrypted READ encrypted NOTIFY linkSecurityChanged)
    Q_PROPERTY(bool certificateVerified READ certificateVerified NOTIFY linkSecurityChanged)

public:
    // Why the session closed a link of the current host by itself. The host
    // stays current: the interface shows the reason, and the session tries
    // again at the reconnect pace, or, for a certificate, once the user
    // accepted it and chose the server again. Cleared by a completed
    // handshake, by choosing a server, and by disconnectFromHost().
    enum SessionError {
        SessionErrorNone = 0,
        // Something answers at the address, but not as a home server: no
        // handshake reply in time, or only data that is no JSON-RPC.
        SessionErrorNotAServer,
        // The server sent more than the receive limit at once.
        SessionErrorMessageTooLarge,
        // The server refused the handshake twice.
        SessionErrorHandshakeFailed,
        // The server's handshake named no valid server uuid.
        SessionErrorInvalidServerUuid,
        // The server's certificate is not the pinned one; the user decides.
        SessionErrorCertificateChanged,
        // A token is stored for the server, but no certificate was pinned;
        // the user decides before the token goes out.
        SessionErrorCertificateNotPinned,
        // A request of the first fetch was not answered in time.
        SessionErrorNoAnswer,
        // The certificate has faults that only the user can vouch for
        // (expired, not yet valid, an unknown authority); nothing is tried
        // until the user trusts it and chooses the server again.
        SessionErrorCertificateUntrusted,
        // The server's answer to a request of the first fetch could not be
        // read (a number out of range, far too many values): the session is
        // of no use without its things, and the next one fetches anew.
        SessionErrorUnreadableAnswer,
        // The server refused a request of the first fetch (the thing
        // classes or the things): the session is of no use without its
        // things, and the next one fetches anew.
        SessionErrorFetchRefused,
    };
    Q_ENUM(SessionError)

    explicit JsonRpcClient(QObject *parent = nullptr);
    // Reads the available bearers from source, and takes ownership of it.
    explicit JsonRpcClient(NetworkInformationSource *source, QObject *parent = nullptr);
    ~JsonRpcClient() override;

    // Sends a request, or answers it from the reply cache, and returns its
    // command id at once. The reply reaches the caller's slot callbackMethod
    // (int commandId, QVariantMap params), never from inside this call.
    int sendCommand(const QString &method, const QVariantMap &params, QObject *caller = nullptr,
                    const QString &callbackMethod = QString());
    int sendCommand(const QString &method, QObject *caller = nullptr, const QString &callbackMethod = QString());
    // As above, and a successful reply whose params are an object reaches
    // objectCallbackMethod (int commandId, WireObject params) as the lean
    // parser read it instead: large replies are read without building
    // variant maps. Errors, lost requests and replies from the cache still
    // reach callbackMethod. objectCallbackMethod may be empty.
    //
    // A reply that fills any of lists beyond its budget is refused before
    // anything of it is built: it reads as unreadable (replyUnreadable,
    // commandFailed, replyOverBudget), and the session is closed and tried
    // again with SessionErrorUnreadableAnswer, once the caller has had the
    // failure. The caller checks the lengths of the replies that come as
    // they are (small ones, and those from the cache) itself.
    int sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                    const QString &callbackMethod, const QString &objectCallbackMethod,
                    const ReplyLists &lists = ReplyLists());
    // The reply message whose callback is running ("id", "status", "params",
    // "error"); empty outside one.
    QVariantMap currentReply() const;
    // From an objectCallbackMethod that has read all it needs: lets go of
    // the parsed reply at once, instead of after the interface has shown what
    // came of it (see JsonRpcMessagePump::releaseObjectReply).
    bool releaseObjectReply();

    // Notifications of nameSpace reach handler's slot method (QVariantMap).
    void registerNotificationHandler(QObject *handler, const QString &nameSpace, const QString &method);
    void unregisterNotificationHandler(QObject *handler);

    Q_INVOKABLE void connectToHost(ZintuHost *host, Connection *connection = nullptr);
    Q_INVOKABLE void disconnectFromHost();
    Q_INVOKABLE void acceptCertificate(const QUuid &serverUuid, const QByteArray &pem);
    Q_INVOKABLE bool ensureServerVersion(const QString &jsonRpcVersion) const;
    Q_INVOKABLE bool tokenExists(const QString &serverUuid) const;
    Q_INVOKABLE void addToken(const QString &serverUuid, const QByteArray &token);
    Q_INVOKABLE int createUser(const QString &username, const QString &password,
                               const QString &displayName = QString(), const QString &email = QString());
    Q_INVOKABLE int authenticate(const QString &username, const QString &password, const QString &deviceName);
    Q_INVOKABLE int requestPushButtonAuth(const QString &deviceName);

    ZintuConnection *connection() const;
    ZintuConnection::BearerTypes availableBearerTypes() const;
    ZintuConnection::ConnectionStatus connectionStatus() const;
    QString failedProxy() const;
    QString failedProxyReason() const;
    QString refusedUpgrade() const;
    ZintuConnection::ConnectionStatus lastFailure() const;
    bool connected() const;
    ZintuHost *currentHost() const;
    Connection *currentConnection() const;
    QString currentAddress() const;
    QString previousAddress() const;
    bool initialSetupRequired() const;
    bool authenticationRequired() const;
    bool pushButtonAuthAvailable() const;
    bool authenticated() const;
    QString serverVersion() const;
    QString jsonRpcVersion() const;
    QUuid serverUuid() const;
    QString serverName() const;
    // Asks the server when the value is not known yet.
    QString serverQtVersion();
    QString serverQtBuildVersion() const;
    QVariantMap certificateIssuerInfo() const;
    // The certificate of the session's link once the server was verified
    // (its pinned one), else null: what a second link to the same server
    // must present. Not for the interface.
    QSslCertificate verifiedServerCertificate() const;
    QVariantMap experiences() const;
    UserInfo::PermissionScopes permissions() const;
    QString username() const;
    // Messages parsed since construction; each complete message is parsed
    // exactly once, however it was cut into pieces on the way.
    qint64 parsedMessageCount() const;

    TokenStore &tokenStore();
    CertificateStore &certificateStore();

    // The link is encrypted end to end, to the server itself: never through
    // a tunnel proxy, which ends the encryption.
    bool encrypted() const;
    // The server's certificate equalled the one pinned for it before this
    // link; false when it was pinned just now, and on unencrypted links.
    bool certificateVerified() const;

    SessionError sessionError() const;
    // A sentence for the user; empty without an error.
    QString sessionErrorText() const;
    QString certificateProblem() const;

    // How long an attempt may take from the socket's connect to the Hello
    // reply, on every transport (15 s unless set; see ZintuConnection).
    void setHelloTimeout(int milliseconds);
    // How long other requests may wait (see JsonRpcMessagePump); 0: for ever.
    void setRequestTimeouts(int normalMs, int longRunningMs);
    // Closes the link, shows error, and tries the server again at the
    // reconnect pace: for a session that cannot go on as it is.
    void retryLater(SessionError error);
    // The receive limit (64 MiB unless set): see JsonRpcMessagePump.
    void setMaximumMessageSize(qint64 bytes);
    qint64 maximumMessageSize() const;
    // The most bytes held for the server since the link came up.
    qint64 peakReceivedBytes() const;
    // Which parameter values never reach a log line: those of password
    // input, and of types not known. Without it no parameter value does.
    void setSecretParams(const std::function<bool(const QUuid &paramTypeId)> &isSecretParam);

signals:
    void availableBearerTypesChanged();
    void connectionStatusChanged();
    void connectedChanged(bool connected);
    void currentHostChanged();
    void currentConnectionChanged();
    void handshakeReceived();
    void newSslCertificate();
    void verifyConnectionCertificate(const QString &serverUuid, const QVariantMap &issuerInfo, const QByteArray &pem);
    void initialSetupRequiredChanged();
    void authenticationRequiredChanged();
    void pushButtonAuthAvailableChanged();
    void authenticatedChanged();
    void tokenChanged();
    void invalidMinimumVersion(const QString &actualVersion, const QString &minVersion);
    void invalidMaximumVersion(const QString &actualVersion, const QString &maxVersion);
    void invalidServerUuid(const QUuid &uuid);
    void authenticationFailed();
    void pushButtonAuthFailed();
    void createUserSucceeded();
    void createUserFailed(const QString &error);
    void serverQtVersionChanged();
    void serverNameChanged();
    void permissionsChanged();
    void commandFailed(int commandId, const QString &error);
    // A request was not answered in time; commandFailed() follows unless a
    // receiver closed the link, which fails every request.
    void requestTimedOut(int commandId, const QString &method);
    // A reply came but could not be read; commandFailed follows for it.
    void replyUnreadable(int commandId);
    // After commandFailed: the unreadable reply was refused for a list over
    // its budget (see sendCommand).
    void replyOverBudget(int commandId);
    void responseReceived(int commandId, const QVariantMap &response);
    void sessionErrorChanged();
    void linkSecurityChanged();
    void lastFailureChanged();
    void previousAddressChanged();

public slots:
    // The session's own reply and notification slots. The handshake receives
    // its replies itself; these stay for callers that name them.
    void helloReply(int commandId, const QVariantMap &params);
    void setNotificationsEnabledResponse(int commandId, const QVariantMap &params);
    void getVersionsReply(int commandId, const QVariantMap &data);
    void processAuthenticate(int commandId, const QVariantMap &data);
    void processCreateUser(int commandId, const QVariantMap &data);
    void processRequestPushButtonAuth(int commandId, const QVariantMap &data);
    void notificationReceived(const QVariantMap &data);

private slots:
    void onInterfaceConnectedChanged(bool connected);
    void dataReceived(const QByteArray &data);

private:
    void initialize();
    void onHandshakeFailed(JsonRpcHandshake::Failure failure);
    void onCertificateQuestion(const QSslCertificate &certificate, const CertificateTrust::Decision &decision);
    void setSessionError(SessionError error);
    void setEncrypted(bool encrypted);
    // A session came up: notes where its server answered, and whether that
    // is elsewhere than before the link was lost.
    void noteSessionAddress();
    void setPreviousAddress(const QString &address);

    QPointer<ZintuConnection> m_connection;
    // Members, so that both are gone before the connection manager, a child
    // deleted after the members; the handshake, which works on the pump, is
    // declared after it and so goes first.
    JsonRpcMessagePump m_pump;
    JsonRpcHandshake m_handshake;
    SessionError m_sessionError = SessionErrorNone;
    QList<CertificateTrust::Finding> m_certificateFindings;
    bool m_encrypted = false;
    // The server of the last session and where it answered; kept across a
    // lost link, forgotten when the user leaves.
    QUuid m_lastServer;
    QString m_lastAddress;
    QString m_previousAddress;
};

#endif // JSONRPCCLIENT_H
