#ifndef JSONRPCHANDSHAKE_H
#define JSONRPCHANDSHAKE_H

#include "connection/session/certificatestore.h"
#include "connection/session/tokenstore.h"
#include "connection/session/userinfo.h"

#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QUuid>
#include <QVariantMap>
#include <QVersionNumber>

class JsonRpcMessagePump;
class JsonRpcReply;
class ZintuConnection;

// The session on top of the message pump: the Hello when a link comes up,
// the checks of the server's identity, protocol version and certificate, the
// token and when it may be sent, the login, and the notification request
// whose reply makes the session connected. It holds what the server said of
// itself and of the session user.
class JsonRpcHandshake : public QObject
{
    Q_OBJECT

public:
    // Why a handshake gave up on a link.
    enum class Failure {
        // No Hello reply in time, or only data that is no JSON-RPC before
        // the link dropped: something answers there, but no home server.
        NotAServer,
        // The Hello failed, and its retry too.
        HelloFailed,
        // The Hello reply names no valid server uuid.
        InvalidHello,
        // The certificate differs from the one pinned for the server.
        CertificateChanged,
        // A token is stored for the server but no certificate is pinned:
        // the user must accept this one before the token goes out.
        CertificateNotPinned,
    };
    Q_ENUM(Failure)

    JsonRpcHandshake(JsonRpcMessagePump &pump, ZintuConnection *connection, QObject *parent = nullptr);

    // A link came up: a new handshake on it.
    void start();
    // The link is gone: what it told of the session is forgotten, with the
    // change signals. connected stays until setConnected(false).
    void stop();
    void setConnected(bool connected);

    // Asks the server for the notifications of every registered namespace,
    // once the session passed the handshake.
    void setNotificationsEnabled();

    int createUser(const QString &username, const QString &password, const QString &displayName,
                   const QString &email);
    int authenticate(const QString &username, const QString &password, const QString &deviceName);
    int requestPushButtonAuth(const QString &deviceName);
    void acceptCertificate(const QUuid &serverUuid, const QByteArray &pem);

    bool ensureServerVersion(const QString &jsonRpcVersion) const;
    // Asks the server when the value is not known yet.
    QString serverQtVersion();
    QString serverQtBuildVersion() const;
    QVariantMap certificateIssuerInfo() const;
    // The certificate's issuer attributes, each with its values, and its
    // "fingerprint": the SHA-256 digest as upper-case byte pairs joined by
    // colons.
    static QVariantMap issuerInfo(const QSslCertificate &certificate);
    // The certificate of this link, once it was checked against (or pinned
    // as) the one known for the server; null before and on links that carry
    // none.
    QSslCertificate verifiedCertificate() const;

    // The session token, sent with every request on the normal path.
    QByteArray token() const;
    bool connected() const;
    bool initialSetupRequired() const;
    bool authenticationRequired() const;
    bool pushButtonAuthAvailable() const;
    bool authenticated() const;
    QString serverVersion() const;
    QString jsonRpcVersion() const;
    QVariantMap experiences() const;
    UserInfo::PermissionScopes permissions() const;
    QString username() const;

    TokenStore &tokenStore();
    const TokenStore &tokenStore() const;
    CertificateStore &certificateStore();

    // The server's certificate equalled the one pinned for it before this
    // link; false at first use and on links without a certificate.
    bool certificateVerified() const;

signals:
    // The handshake gave up on the link, which is still up unless the
    // failure was seen only as it dropped. The owner closes it.
    void failed(JsonRpcHandshake::Failure failure);
    // The server passed the identity, version and certificate checks.
    void serverVerified();
    void certificateVerifiedChanged();
    void connectedChanged(bool connected);
    void handshakeReceived();
    void newSslCertificate();
    void verifyConnectionCertificate(const QString &serverUuid, const QVariantMap &issuerInfo, const QByteArray &pem);
    void initialSetupRequiredChanged();
    void authenticationRequiredChanged();
    void pushButtonAuthAvailableChanged();
    void authenticatedChanged();
    void invalidMinimumVersion(const QString &actualVersion, const QString &minVersion);
    void invalidMaximumVersion(const QString &actualVersion, const QString &maxVersion);
    void invalidServerUuid(const QUuid &uuid);
    void authenticationFailed();
    void pushButtonAuthFailed();
    void createUserSucceeded();
    void createUserFailed(const QString &error);
    void serverQtVersionChanged();
    void permissionsChanged();

public slots:
    // Reply slots of the session's own requests, invoked by name.
    void helloReply(int commandId, const QVariantMap &params);
    void setNotificationsEnabledResponse(int commandId, const QVariantMap &params);
    void getVersionsReply(int commandId, const QVariantMap &data);
    void processAuthenticate(int commandId, const QVariantMap &data);
    void processCreateUser(int commandId, const QVariantMap &data);
    void processRequestPushButtonAuth(int commandId, const QVariantMap &data);
    // The "JSONRPC" notifications.
    void notificationReceived(const QVariantMap &data);

private:
    // The first Hello on a link goes without the token; withToken repeats it
    // with the token once the server proved to be the one it belongs to.
    void startHandshake(bool withToken);
    void sendHello(const QVariantMap &params, int timeoutMs);
    QByteArray tokenForHello(const QUuid &serverUuid) const;
    void onHelloTimeout();
    // A failed Hello is retried once, then the attempt ends; true for it.
    bool takeFailedHello(const JsonRpcReply &request);
    // False when the certificate changed and the link was closed.
    bool checkCertificate(const QUuid &serverUuid);
    void rejectToken(bool requestCarriedToken);
    void updateSessionUser(const QVariantMap &notification);
    void setAuthenticated(bool authenticated);
    void setInitialSetupRequired(bool required);
    int protocolMajorVersion() const;

    JsonRpcMessagePump &m_pump;
    QPointer<ZintuConnection> m_connection;
    TokenStore m_tokenStore;
    CertificateStore m_certificateStore;

    bool m_connected = false;
    bool m_initialSetupRequired = false;
    bool m_authenticationRequired = false;
    bool m_pushButtonAuthAvailable = false;
    bool m_authenticated = false;
    // The handshake passed its checks and no setup or login is pending: only
    // then are notifications enabled, whose reply completes the connection.
    bool m_sessionReady = false;
    bool m_helloCarriedToken = false;
    bool m_helloRetried = false;
    // The Hello with the token goes out once per link.
    bool m_helloWithTokenSent = false;
    // Data came that is no JSON-RPC while the Hello waited for its reply.
    bool m_invalidDataWhileWaiting = false;
    QTimer m_helloTimer;
    // The server whose certificate this link presented and that was checked
    // against (or pinned as) its known certificate.
    QUuid m_verifiedServer;
    QSslCertificate m_verifiedCertificate;
    bool m_certificateVerified = false;

    int m_pendingPushButtonTransaction = -1;
    QUuid m_serverUuid;
    QVersionNumber m_protocolVersion;
    QString m_protocolVersionText;
    QString m_serverVersion;
    QString m_serverQtVersion;
    QString m_serverQtBuildVersion;
    QByteArray m_token;
    QVariantMap m_experiences;
    UserInfo::PermissionScopes m_permissions = UserInfo::PermissionScopeNone;
    QString m_username;
};

#endif // JSONRPCHANDSHAKE_H
